// One render pass of a draw: the render mode pushed while it runs, the colour
// and alpha weights applied to the draw's colours, the forced material and
// the opaque/translucent half of a split picture. A draw's passes come from
// Graphics::GetRenderPass, which reuses the same objects for every draw, so a
// draw finishes with its passes before it asks for new ones. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/base/type/EngineColor.h"

namespace ardel::stage::ui {

class Graphics;
class Material;

class RenderPass {
 public:
  // A pass with a forced material (operator 0, source 255, destination 0).
  void Init(Graphics* g, std::shared_ptr<Material> material, std::span<const EngineColor> colors);
  // A weighted pass; operator -1 keeps the context's render mode.
  void Init(Graphics* g, int32_t renderOperator, int32_t srcRatio, int32_t dstRatio, int32_t colorRatio,
            int32_t alphaRatio, std::span<const EngineColor> colors);
  // The same with one colour.
  void Init(Graphics* g, std::shared_ptr<Material> material, const EngineColor& color) {
    Init(g, std::move(material), std::span<const EngineColor>(&color, 1));
  }
  void Init(Graphics* g, int32_t renderOperator, int32_t srcRatio, int32_t dstRatio, int32_t colorRatio,
            int32_t alphaRatio, const EngineColor& color) {
    Init(g, renderOperator, srcRatio, dstRatio, colorRatio, alphaRatio, std::span<const EngineColor>(&color, 1));
  }
  // Every field but the own colour slot.
  void Copy(const RenderPass& from);
  // Starts the pass for untextured geometry (the blend colour mixes in) or a
  // picture (its material tints), returning the colours to emit.
  std::span<const EngineColor> BeginShape();
  std::span<const EngineColor> Begin();
  // Ends the pass; also to be called when the emission failed.
  void End();

  bool IsDestinationPass() const { return RenderSrcRatio == 0 && RenderDstRatio < 255; }
  int32_t OpaqueTransOrder() const { return opaqueTransOrder_; }
  void SetOpaqueTransOrder(int32_t order) { opaqueTransOrder_ = order; }
  int32_t ColorRatio() const { return colorRatio_; }
  int32_t AlphaRatio() const { return alphaRatio_; }

  int32_t RenderOperator = -1;
  int32_t RenderSrcRatio = 255, RenderDstRatio = 255;
  std::span<const EngineColor> Colors;
  std::shared_ptr<ui::Material> PassMaterial;  // the forced material, or none

 private:
  void BeginCommon();
  std::span<const EngineColor> Result(bool shape);
  void SetColors(std::span<const EngineColor> colors);

  Graphics* g_ = nullptr;
  EngineColor OneColors[1]{};
  int32_t opaqueTransOrder_ = -1;
  bool pushBlendColor_ = false;
  bool begun_ = false;
  int32_t colorRatio_ = 255, alphaRatio_ = 255;
  std::vector<EngineColor>* resultColors_ = nullptr;
};

}  // namespace ardel::stage::ui
