// A shader of the drawing layer: its name, render queue and render state and
// the GLSL of its program, which is built by the installed back end on first
// use. Shaders are shared by the materials that use them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/String.h"
#include "framework/graphics/backend/IRenderBackend.h"

namespace ardel::stage::ui {

struct ShaderSource {
  std::string name;
  int32_t renderQueue = 2000;
  backend::RenderState state;
  bool blendProperties = false;  // declares "_BlendColor" and "_BlendAlpha"
  std::string vertex;
  std::string fragment;

  // The source as one text: the render state, the properties and both
  // programs, in the layout that the shader files are written in.
  std::string ToText() const;
};

class Shader {
 public:
  explicit Shader(ShaderSource source) : source_(std::move(source)), name_(String::FromUtf8(source_.name)) {}

  const String& Name() const { return name_; }
  const std::string& NameUtf8() const { return source_.name; }
  int32_t RenderQueue() const { return source_.renderQueue; }
  const backend::RenderState& State() const { return source_.state; }
  const ShaderSource& Source() const { return source_; }

  // The program on the installed back end, built on first use (and again
  // after a new back end is installed); none without a back end. A program
  // that does not build raises the back end's GraphicsDeviceException.
  const std::shared_ptr<backend::IBackendProgram>& Program();

 private:
  ShaderSource source_;
  String name_;
  std::shared_ptr<backend::IBackendProgram> program_;
  uint64_t builtFor_ = 0;  // the back-end generation the program belongs to
};

}  // namespace ardel::stage::ui
