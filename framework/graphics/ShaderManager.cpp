// The shader registry.
#include "framework/graphics/ShaderManager.h"

namespace ardel::stage::ui {

// Keeps one process-wide table of shaders by name, which Regist fills directly and Find extends
// from the installed source.
ShaderManager& ShaderManager::GetInstance() {
  static ShaderManager instance;
  return instance;
}

std::shared_ptr<Shader> ShaderManager::Find(const String& name) {
  auto it = shaders_.find(name);
  if (it != shaders_.end()) return it->second;
  if (prebuilt_) {
    if (std::shared_ptr<Shader> shader = prebuilt_(name)) {
      // Kept, so later lookups skip the source; a miss is not remembered.
      shaders_[name] = shader;
      return shader;
    }
  }
  return nullptr;
}

void ShaderManager::Regist(const std::shared_ptr<Shader>& shader) {
  if (shader) shaders_[shader->Name()] = shader;
}

}  // namespace ardel::stage::ui
