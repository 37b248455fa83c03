/*
 * Turns the different ways of naming pictures for an animation frame into calls to
 * Ext::DrawSebImg, which does the actual drawing. The overloads that take an int32_t scale convert
 * it and forward, and two more only rearrange arguments, so the real choices sit in two bodies:
 * one for a single image id and one for an id per layer. In both, an id or layer of -1 passed to
 * DrawSebImg stands for no particular choice. Nothing is kept between calls.
 */
#include "game/forms/widgets/SebImage.h"

#include <algorithm>

#include "framework/graphics/seb/Seb.h"

namespace ardel::RuDoviRediro {

using Ext = ResourceManagerExtension;

// Passing the origin kind as a SEB_ORIGIN_KIND and the scale as a float selects the overload
// below, so this does not call itself. A scale of 150 becomes 1.5.
void SebImage::Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                    int32_t imgId, int32_t layer, int32_t scale, int32_t anchor, int32_t flipMode, float scaleW,
                    float scaleH) {
  Draw(source, g, baseX, baseY, sebId, frame, imgId, layer, static_cast<float>(scale) / 100.0f, anchor, flipMode,
       SEB_ORIGIN_KIND::CENTER, scaleW, scaleH);
}

void SebImage::Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                    int32_t imgId, int32_t layer, float scale, int32_t anchor, int32_t flipMode,
                    SEB_ORIGIN_KIND sebOriginKind, float scaleW, float scaleH) {
  if (frame < 0) frame = 0;
  // This path needs no lookup of the Seb, since the layer count is used only by the loop further
  // down.
  if (layer == -1) {
    Ext::DrawSebImg(source, g, baseX, baseY, sebId, frame, imgId, -1, scale, anchor, flipMode, sebOriginKind, scaleW,
                    scaleH);
    return;
  }
  stage::ui::Seb* seb = Ext::SebOf(source, sebId);
  if (!seb) return;
  const int32_t layers = seb->GetLayersNum();
  for (int32_t l = 0; l < layers; ++l) {
    // A `layer` outside 0 to layers - 1 matches no pass, so `imgId` is then not used and each
    // layer is drawn with -1.
    Ext::DrawSebImg(source, g, baseX, baseY, sebId, frame, l == layer ? imgId : -1, l, scale, anchor, flipMode,
                    sebOriginKind, scaleW, scaleH);
  }
}

void SebImage::Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                    const Array<int32_t>& imgId, float scale, int32_t anchor, int32_t flipMode,
                    SEB_ORIGIN_KIND originKind, float scaleW, float scaleH) {
  Draw(source, g, baseX, baseY, sebId, frame, imgId, scale, anchor, flipMode, Array<bool>(), originKind, scaleW,
       scaleH);
}

void SebImage::Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                    const Array<int32_t>& imgId, float scale, int32_t anchor, int32_t flipMode,
                    const Array<bool>& isVisibleLayers, SEB_ORIGIN_KIND originKind, float scaleW, float scaleH) {
  stage::ui::Seb* seb = Ext::SebOf(source, sebId);
  if (!seb) return;
  // Clamping has to come before the wrap, because % keeps the sign of a negative frame.
  if (frame < 0) frame = 0;
  const int32_t count = seb->GetMaxFrame();
  // With 5 frames, frame 7 becomes 2. The test on `count` avoids a division by zero.
  if (count > 0) frame %= count;
  if (imgId == nullptr) {
    Ext::DrawSebImg(source, g, baseX, baseY, sebId, frame, -1, -1, scale, anchor, flipMode, originKind, scaleW, scaleH);
    return;
  }
  // Three ids for a five-layer Seb draw layers 0 to 2 only, and an array of length 0 draws
  // nothing, unlike a null one.
  const int32_t layers = std::min(imgId.Length(), seb->GetLayersNum());
  for (int32_t l = 0; l < layers; ++l) {
    // Layers past the end of a shorter visibility array are drawn.
    if (isVisibleLayers != nullptr && l < isVisibleLayers.Length() && !isVisibleLayers[l]) continue;
    Ext::DrawSebImg(source, g, baseX, baseY, sebId, frame, imgId[l], l, scale, anchor, flipMode, originKind, scaleW,
                    scaleH);
  }
}

void SebImage::Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                    const Array<int32_t>& imgId, float scale, int32_t anchor, int32_t flipMode,
                    SEB_ORIGIN_KIND originKind, const Array<bool>& isVisibleLayers, float scaleW, float scaleH) {
  Draw(source, g, baseX, baseY, sebId, frame, imgId, scale, anchor, flipMode, isVisibleLayers, originKind, scaleW,
       scaleH);
}

void SebImage::Draw(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                    const Array<int32_t>& imgId, int32_t scale, int32_t anchor, int32_t flipMode,
                    const Array<bool>& isVisibleLayers, float scaleW, float scaleH) {
  Draw(source, g, baseX, baseY, sebId, frame, imgId, static_cast<float>(scale) / 100.0f, anchor, flipMode,
       isVisibleLayers, SEB_ORIGIN_KIND::CENTER, scaleW, scaleH);
}

}  // namespace ardel::RuDoviRediro
