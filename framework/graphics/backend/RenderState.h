// The fixed-function state that a draw runs with: blending, depth, stencil and
// the colour mask. A shader carries one of these; the back end applies it
// before each draw. Face culling is always off in the drawing layer.
#pragma once

#include <cstdint>
#include <string>

namespace ardel::stage::ui::backend {

enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha };
enum class BlendEquation : uint8_t { Add, ReverseSubtract };
enum class CompareFunction : uint8_t { Always, Never, Less, LessEqual, Equal, NotEqual, GreaterEqual, Greater };
enum class StencilOperation : uint8_t { Keep, Replace, Zero };

struct BlendState {
  bool enabled = false;
  BlendFactor srcColor = BlendFactor::One;
  BlendFactor dstColor = BlendFactor::Zero;
  BlendFactor srcAlpha = BlendFactor::One;
  BlendFactor dstAlpha = BlendFactor::Zero;
  BlendEquation colorEquation = BlendEquation::Add;
  BlendEquation alphaEquation = BlendEquation::Add;

  friend bool operator==(const BlendState&, const BlendState&) = default;
};

struct DepthState {
  bool test = true;  // with `function`
  CompareFunction function = CompareFunction::LessEqual;
  bool write = true;

  friend bool operator==(const DepthState&, const DepthState&) = default;
};

struct StencilState {
  bool enabled = false;
  CompareFunction function = CompareFunction::Always;
  int32_t reference = 0;
  uint8_t readMask = 0xFF;
  uint8_t writeMask = 0xFF;
  StencilOperation pass = StencilOperation::Keep;  // on stencil and depth passing
  StencilOperation fail = StencilOperation::Keep;  // on stencil or depth failing

  friend bool operator==(const StencilState&, const StencilState&) = default;
};

struct ColorMask {
  bool red = true;
  bool green = true;
  bool blue = true;
  bool alpha = true;

  bool Any() const { return red || green || blue || alpha; }
  friend bool operator==(const ColorMask&, const ColorMask&) = default;
};

struct RenderState {
  BlendState blend;
  DepthState depth;
  StencilState stencil;
  ColorMask colorMask;

  friend bool operator==(const RenderState&, const RenderState&) = default;

  // A one-line description for logs and recorded draw lists, such as
  // "blend=SrcAlpha,OneMinusSrcAlpha/One,OneMinusSrcAlpha:Add/Add depth=LessEqual,write
  // stencil=off mask=RGBA".
  std::string Describe() const;
};

const char* Name(BlendFactor factor);
const char* Name(BlendEquation equation);
const char* Name(CompareFunction function);
const char* Name(StencilOperation operation);

}  // namespace ardel::stage::ui::backend
