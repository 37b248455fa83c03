// Names of the render-state values and the one-line form of a state.
#include "framework/graphics/backend/RenderState.h"

namespace ardel::stage::ui::backend {

// Turns a RenderState into one line of text, with blend, depth, stencil and mask in a fixed order,
// so that recorded states can be compared as strings. Describe calls the Name overloads, picked by
// enum type, for the enum values it prints. They answer string literals, so the caller frees
// nothing, and those built on a switch answer "?" for a value outside the enum.
const char* Name(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero:
      return "Zero";
    case BlendFactor::One:
      return "One";
    case BlendFactor::SrcAlpha:
      return "SrcAlpha";
    case BlendFactor::OneMinusSrcAlpha:
      return "OneMinusSrcAlpha";
    case BlendFactor::DstAlpha:
      return "DstAlpha";
    case BlendFactor::OneMinusDstAlpha:
      return "OneMinusDstAlpha";
  }
  return "?";
}

const char* Name(BlendEquation equation) { return equation == BlendEquation::Add ? "Add" : "RevSub"; }

const char* Name(CompareFunction function) {
  switch (function) {
    case CompareFunction::Always:
      return "Always";
    case CompareFunction::Never:
      return "Never";
    case CompareFunction::Less:
      return "Less";
    case CompareFunction::LessEqual:
      return "LessEqual";
    case CompareFunction::Equal:
      return "Equal";
    case CompareFunction::NotEqual:
      return "NotEqual";
    case CompareFunction::GreaterEqual:
      return "GreaterEqual";
    case CompareFunction::Greater:
      return "Greater";
  }
  return "?";
}

const char* Name(StencilOperation operation) {
  switch (operation) {
    case StencilOperation::Keep:
      return "Keep";
    case StencilOperation::Replace:
      return "Replace";
    case StencilOperation::Zero:
      return "Zero";
  }
  return "?";
}

// The stencil masks and the fail operation are not printed, so two unequal states can read the
// same; operator== tells them apart.
std::string RenderState::Describe() const {
  std::string s = "blend=";
  if (!blend.enabled) {
    s += "off";
  } else {
    s += std::string(Name(blend.srcColor)) + "," + Name(blend.dstColor) + "/" + Name(blend.srcAlpha) + "," +
         Name(blend.dstAlpha) + ":" + Name(blend.colorEquation) + "/" + Name(blend.alphaEquation);
  }
  s += " depth=";
  s += depth.test ? Name(depth.function) : "off";
  // Printed whether or not the test is on, so "depth=off,write" can appear.
  if (depth.write) s += ",write";
  s += " stencil=";
  if (!stencil.enabled) {
    s += "off";
  } else {
    s += std::string(Name(stencil.function)) + "," + std::to_string(stencil.reference) + "," + Name(stencil.pass);
  }
  s += " mask=";
  // A mask without channels reads "mask=0" rather than ending in nothing; red and alpha alone read
  // "mask=RA".
  if (!colorMask.Any()) s += "0";
  if (colorMask.red) s += "R";
  if (colorMask.green) s += "G";
  if (colorMask.blue) s += "B";
  if (colorMask.alpha) s += "A";
  return s;
}

}  // namespace ardel::stage::ui::backend
