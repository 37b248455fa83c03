// Shader text and the lazy program build.
#include "framework/graphics/Shader.h"

namespace ardel::stage::ui {

using namespace backend;

namespace {

// Turns a shader's state and GLSL into one text, and keeps its built program matched to the
// installed back end. ToText reads only the ShaderSource, while Program asks RenderBackend for the
// current back end and its generation on every call.
std::string BlendText(const BlendState& b) {
  if (!b.enabled) return "Blend Off\n";
  return std::string("Blend ") + Name(b.srcColor) + " " + Name(b.dstColor) + ", " + Name(b.srcAlpha) + " " +
         Name(b.dstAlpha) + "\nBlendOp " + Name(b.colorEquation) + ", " + Name(b.alphaEquation) + "\n";
}

}  // namespace

std::string ShaderSource::ToText() const {
  std::string t = "Shader \"" + name + "\" {\n";
  t += "Properties {\n_MainTex (\"Texture\", 2D) = \"white\"\n";
  if (blendProperties)
    t += "_BlendColor (\"Blend Color\", Color) = (1, 1, 1, 1)\n_BlendAlpha (\"Blend Alpha\", Range(0, 1)) = 1\n";
  t += "}\n";
  t += "Queue " + std::to_string(renderQueue) + "\n";
  t += "Cull Off\nLighting Off\n";
  t += std::string("ZTest ") + (state.depth.test ? Name(state.depth.function) : "Always") + "\n";
  t += std::string("ZWrite ") + (state.depth.write ? "On" : "Off") + "\n";
  t += BlendText(state.blend);
  std::string mask;
  if (state.colorMask.red) mask += "R";
  if (state.colorMask.green) mask += "G";
  if (state.colorMask.blue) mask += "B";
  if (state.colorMask.alpha) mask += "A";
  // A mask with no channel is written as "0", since the keyword needs a value; red and alpha alone
  // give "RA".
  t += "ColorMask " + (mask.empty() ? std::string("0") : mask) + "\n";
  if (state.stencil.enabled) {
    t += "Stencil {\nRef " + std::to_string(state.stencil.reference) + "\nComp " + Name(state.stencil.function) +
         "\nPass " + Name(state.stencil.pass) + "\n}\n";
  }
  t += "GLSLPROGRAM vertex {\n" + vertex + "}\n";
  t += "GLSLPROGRAM fragment {\n" + fragment + "}\n";
  t += "}\n";
  return t;
}

const std::shared_ptr<IBackendProgram>& Shader::Program() {
  IRenderBackend* b = RenderBackend::Current();
  const uint64_t generation = RenderBackend::Generation();
  // A new generation drops the old program even when no back end is present; the second test
  // covers a back end whose program is still absent.
  if (generation != builtFor_ || (b && !program_)) {
    program_.reset();
    // Recorded before CreateProgram, so if that throws, program_ stays empty and the next call
    // tries again.
    builtFor_ = generation;
    if (b) program_ = b->CreateProgram(ProgramSource{source_.name, source_.vertex, source_.fragment});
  }
  return program_;
}

}  // namespace ardel::stage::ui
