// The registry of shaders by name. A name is looked up among the registered
// shaders, then among the shaders shipped pre-built with the program (none
// are shipped in this build; a source of them can be installed), which are
// registered when found. Names and shaders stay for the whole run.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "framework/base/String.h"
#include "framework/graphics/Shader.h"

namespace ardel::stage::ui {

class ShaderManager {
 public:
  using PrebuiltSource = std::function<std::shared_ptr<Shader>(const String& name)>;

  static ShaderManager& GetInstance();

  // The shader of that name, or none.
  std::shared_ptr<Shader> Find(const String& name);
  // Registers the shader under its own name, replacing an earlier one.
  void Regist(const std::shared_ptr<Shader>& shader);
  // Where pre-built shaders come from (none: nowhere).
  void SetPrebuiltSource(PrebuiltSource source) { prebuilt_ = std::move(source); }
  std::size_t Count() const { return shaders_.size(); }

 private:
  std::unordered_map<String, std::shared_ptr<Shader>> shaders_;
  PrebuiltSource prebuilt_;
};

}  // namespace ardel::stage::ui
