// Drawing a pack's sprite animation frames for the layout screens: one
// image id for one or all layers (B, and A with a percent scale), or an
// image id per layer with optional layer visibility (D, and C, E, F, which
// forward to it). All of them end in ResourceManagerExtension's core.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "game/forms/widgets/ResourceManagerExtension.h"

namespace ardel::RuDoviRediro {

class SebImage {
 public:
  using ResourcePack = stage::ui::ResourcePack;
  using Graphics = stage::ui::Graphics;
  using SEB_ORIGIN_KIND = ResourceManagerExtension::SEB_ORIGIN_KIND;

  // A: B with scale / 100 and origin kind CENTER.
  static void Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                   int32_t imgId, int32_t layer = -1, int32_t scale = 100, int32_t anchor = 17, int32_t flipMode = 0,
                   float scaleW = 1, float scaleH = 1);
  // B: a negative frame is 0. Layer -1 draws every layer with `imgId`;
  // otherwise every layer in turn, layer `layer` with `imgId` and the others
  // with their own pictures.
  static void Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                   int32_t imgId, int32_t layer, float scale, int32_t anchor = 17, int32_t flipMode = 0,
                   SEB_ORIGIN_KIND sebOriginKind = SEB_ORIGIN_KIND::CENTER, float scaleW = 1, float scaleH = 1);
  // C: D without a visibility array.
  static void Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                   const Array<int32_t>& imgId, float scale, int32_t anchor, int32_t flipMode,
                   SEB_ORIGIN_KIND originKind, float scaleW, float scaleH);
  // D: a negative frame is 0, then the frame wraps into the frame count.
  // Without ids every layer with its own picture; otherwise the first
  // min(ids, layers) layers, each with its id (-1: its own picture),
  // leaving out layers whose visibility entry is false.
  static void Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                   const Array<int32_t>& imgId, float scale = 1, int32_t anchor = 17, int32_t flipMode = 0,
                   const Array<bool>& isVisibleLayers = Array<bool>(),
                   SEB_ORIGIN_KIND originKind = SEB_ORIGIN_KIND::CENTER, float scaleW = 1, float scaleH = 1);
  // E: D with the origin kind before the visibility array.
  static void Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                   const Array<int32_t>& imgId, float scale, int32_t anchor, int32_t flipMode,
                   SEB_ORIGIN_KIND originKind, const Array<bool>& isVisibleLayers, float scaleW = 1, float scaleH = 1);
  // F: D with scale / 100 and origin kind CENTER.
  static void Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                   const Array<int32_t>& imgId, int32_t scale, int32_t anchor = 17, int32_t flipMode = 0,
                   const Array<bool>& isVisibleLayers = Array<bool>(), float scaleW = 1, float scaleH = 1);
};

}  // namespace ardel::RuDoviRediro
