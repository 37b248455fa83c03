// Drawing the frames of a pack's sprite animations with an image override for
// one or all layers, a scale, an anchor, a flip and an origin kind; an
// integer-scaled drawing; the pop-out scale curve; and the per-image
// animation hints of a pack's picture list.
//
// `source` is the pack whose `seb` list holds the animation `sebId` and
// whose `img` list holds the pictures. Bad input draws nothing rather than
// failing: an animation number without an animation, frame counts of 0 or
// less, negative frames, layers without a record or with texture id -1, and
// picture numbers without a picture (these log "error").
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"

namespace ardel::RuDoviRediro {

class ResourceManagerExtension {
 public:
  using ResourcePack = stage::ui::ResourcePack;
  using Graphics = stage::ui::Graphics;

  enum class FLIP_MODE : int32_t { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };
  // Only CENTER and LEFT change where a horizontally flipped piece lands.
  enum class SEB_ORIGIN_KIND : int32_t { NONE = -1, CENTER = 0, LEFT_OLD = 1, DEFAULT = 2, LEFT = 3 };

  // Position, scale (percent) and angle of an animated piece.
  struct AnimationTransform {
    int32_t x = 0;
    int32_t y = 0;
    int32_t scaleX = 100;
    int32_t scaleY = 100;
    int32_t angle = 0;
  };

  // The core: one layer of a frame, or every layer with -1; `imgId` (not -1)
  // replaces the picture of every drawn layer. With scale, scaleW and scaleH
  // all 1 the anchor places the piece and it is drawn unscaled; otherwise
  // the anchor is ignored and the piece is drawn scaled. Answers
  // (int)(scale × 100).
  static int32_t DrawSebImg(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                            int32_t imgId, int32_t layer = -1, float scale = 1, int32_t anchor = 17,
                            int32_t flipMode = 0, SEB_ORIGIN_KIND sebOriginKind = SEB_ORIGIN_KIND::CENTER,
                            float scaleW = 1, float scaleH = 1);
  // Loads, ahead of their first draw, the pictures an animation draws in
  // any of its frames: each layer's own or, with `imgId` not -1, that one.
  // Answers how many pictures that is.
  static int32_t ReadySebPictures(ResourcePack& source, int32_t sebId, int32_t imgId = -1);
  // The core with a percent scale.
  static int32_t DrawSebImg(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                            int32_t imgId, int32_t layer, int32_t scale, int32_t anchor = 17, int32_t flipMode = 0,
                            SEB_ORIGIN_KIND sebOriginKind = SEB_ORIGIN_KIND::CENTER);
  static int32_t DrawSebImg(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                            int32_t layerId, int32_t imageId, FLIP_MODE flipMode,
                            SEB_ORIGIN_KIND sebOriginKind = SEB_ORIGIN_KIND::CENTER);
  static int32_t DrawSebImg(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId, int32_t frame,
                            int32_t imageId, FLIP_MODE flipMode,
                            SEB_ORIGIN_KIND sebOriginKind = SEB_ORIGIN_KIND::CENTER);
  // Each layer whose entry is 0 or more with that picture; negative entries
  // are not drawn.
  static void DrawSebImg(ResourcePack& source, Graphics& g, int32_t x, int32_t y, int32_t sebId, int32_t frame,
                         const Array<int32_t>& imgIds, int32_t scale = 100);
  // Frame -1 is the animation's current frame; every layer with its own picture.
  static void DrawSebEx(ResourcePack& source, Graphics& g, int32_t x, int32_t y, int32_t sebId, int32_t frame = -1,
                        int32_t scale = 100, int32_t anchor = 17,
                        SEB_ORIGIN_KIND sebOriginKind = SEB_ORIGIN_KIND::CENTER);

  // Integer-scaled drawing: sizes and offsets in whole pixels at `scale`
  // percent; no flip, anchor or override.
  static void DrawScaledSeb(ResourcePack& source, Graphics& g, int32_t x, int32_t y, int32_t sebId, int32_t frame,
                            int32_t layer, int32_t scale);
  static void DrawScaledSeb(ResourcePack& source, Graphics& g, int32_t x, int32_t y, int32_t sebId, int32_t frame,
                            int32_t scale) {
    DrawScaledSeb(source, g, x, y, sebId, frame, -1, scale);
  }
  static void DrawScaledSeb(ResourcePack& source, Graphics& g, int32_t x, int32_t y, int32_t sebId, int32_t scale) {
    DrawScaledSeb(source, g, x, y, sebId, 0, -1, scale);
  }

  // The pop-out curve: 60 % rising past 110, settling through 95 and 106 to
  // 100 from frame 18. Answers this thread's shared transform, which the
  // next call overwrites.
  static const AnimationTransform& PopOut(int32_t frame);

  // One {a, 0} per picture of the pack: a is the number after the first
  // field beginning with "a" (any case) after the first field of the
  // picture's list line, else 0.
  static Array<Array<int32_t>> LoadImageAnimationInfos(const ResourcePack& source);

  // The animation `sebId` of the pack, or nullptr.
  static stage::ui::Seb* SebOf(ResourcePack& source, int32_t sebId);
  // The picture `index` of the pack (custom pictures first), or nullptr.
  static std::shared_ptr<stage::ui::Image> ImageOf(const ResourcePack& source, int32_t index);
  // The sprite frame for `frame` in an animation of `count` frames: the
  // remainder, the frame itself for a count of 0, 0 for a negative count;
  // never negative.
  static int32_t WrapFrame(int32_t frame, int32_t count);
};

}  // namespace ardel::RuDoviRediro
