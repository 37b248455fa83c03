/*
 * Draws sprite-animation frames layer by layer, readies their pictures, and supplies a pop-out
 * scale curve and per-picture hints read from list lines. The DrawSebImg variants and DrawSebEx
 * end in the float-scale variant, which finds the animation with SebOf, the frame with WrapFrame
 * and the pictures with ImageOf. DrawScaledSeb goes its own way in integer arithmetic and picks
 * frames by a different rule. Apart from the thread-local transform in PopOut the code keeps no
 * state of its own, and the float-scale variant puts the flip mode of the Graphics back to 0 when
 * it is done.
 */
#include "game/forms/widgets/ResourceManagerExtension.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "framework/base/ScopeExit.h"
#include "framework/base/graph/Graph.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/ScreenArith.h"

namespace ardel::RuDoviRediro {

using stage::ui::Image;
using stage::ui::Seb;
using stage::util::Log;

namespace {

// Anchor bits tested by the unscaled drawing. The default anchor 17 is 16 + 1 and holds none of
// them, so it leaves the piece at its base point.
constexpr int32_t kAnchorCenter = 2;
constexpr int32_t kAnchorRight = 4;
constexpr int32_t kAnchorMiddle = 32;
constexpr int32_t kAnchorBottom = 64;

}  // namespace

Seb* ResourceManagerExtension::SebOf(ResourcePack& source, int32_t sebId) {
  if (sebId < 0 || sebId >= static_cast<int32_t>(source.seb.size())) return nullptr;
  return source.seb[static_cast<size_t>(sebId)].get();
}

std::shared_ptr<Image> ResourceManagerExtension::ImageOf(const ResourcePack& source, int32_t index) {
  if (index < 0 || index >= source.ImageCount()) return nullptr;
  return source.GetPackImage(index);
}

// A count of 0 skips the remainder, which would divide by zero. C++ gives a remainder the sign of
// its dividend, hence the final test: with 8 frames, 10 becomes 2 and -3 becomes 0.
int32_t ResourceManagerExtension::WrapFrame(int32_t frame, int32_t count) {
  if (count < 0) return 0;
  if (count > 0) frame %= count;
  return frame < 0 ? 0 : frame;
}

int32_t ResourceManagerExtension::ReadySebPictures(ResourcePack& source, int32_t sebId, int32_t imgId) {
  Seb* seb = SebOf(source, sebId);
  if (!seb) return 0;
  std::vector<int32_t> readied;
  // A count of 0 or less still gets one pass, because WrapFrame turns frame 0 of such an animation
  // into sprite frame 0, which the drawing does look up.
  const int32_t frames = std::max(1, seb->GetMaxFrame());
  for (int32_t f = 0; f < frames; ++f) {
    for (const int32_t* sp : seb->GetSprites(f)) {
      if (!sp || sp[Seb::SP_TEX_ID] == -1) continue;
      const int32_t index = imgId != -1 ? imgId : sp[Seb::SP_TEX_ID];
      // A picture shared by several layers or frames is readied and counted once. One that ImageOf
      // cannot find is not recorded, so it does not count.
      if (std::find(readied.begin(), readied.end(), index) != readied.end()) continue;
      if (const auto image = ImageOf(source, index)) image->CheckUse(), readied.push_back(index);
    }
  }
  return static_cast<int32_t>(readied.size());
}

int32_t ResourceManagerExtension::DrawSebImg(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId,
                                             int32_t frame, int32_t imgId, int32_t layer, float scale, int32_t anchor,
                                             int32_t flipMode, SEB_ORIGIN_KIND sebOriginKind, float scaleW,
                                             float scaleH) {
  // Worked out before the lookup, so a missing animation still answers the scale: 0.5 gives 50.
  const int32_t result = game::ScreenInt(static_cast<double>(scale * 100.0f));
  Seb* seb = SebOf(source, sebId);
  if (!seb) return result;
  if (frame == -1) frame = 0;
  const int32_t spriteFrame = WrapFrame(frame, seb->GetMaxFrame());
  const std::vector<int32_t*>& records = seb->GetSprites(spriteFrame);
  const int32_t layers = static_cast<int32_t>(records.size());
  const int32_t first = layer == -1 ? 0 : layer;
  const int32_t last = layer == -1 ? layers - 1 : layer;

  g.SetFlipMode(flipMode);
  // The loop sets a flip mode per layer, so the reset is tied to leaving the scope and undoes
  // whatever the last drawn layer left behind.
  ScopeExit unflip{[&] { g.SetFlipMode(0); }};
  const bool unscaled = scale == 1.0f && scaleW == 1.0f && scaleH == 1.0f;
  for (int32_t l = first; l <= last; ++l) {
    if (l < 0 || l >= layers) continue;
    const int32_t* sp = records[static_cast<size_t>(l)];
    if (!sp || sp[Seb::SP_TEX_ID] == -1) continue;
    const int32_t index = imgId != -1 ? imgId : sp[Seb::SP_TEX_ID];
    // An override or texture id below -1 is skipped without a log line; a number of 0 or more that
    // has no picture is logged further down.
    if (index < 0) continue;
    const int32_t tx = sp[Seb::SP_TRANS_X], ty = sp[Seb::SP_TRANS_Y];
    const int32_t w = sp[Seb::SP_W], h = sp[Seb::SP_H];

    float d = baseX;
    // Shifts the base so that adding tx later lands the piece on its mirrored side. Unscaled, with
    // tx 10 and w 20, the piece normally covers 10 to 30 right of baseX; CENTER puts it at -30 to
    // -10, and LEFT starts it at -10.
    if (flipMode == 1) {
      if (sebOriginKind == SEB_ORIGIN_KIND::CENTER) {
        if (!seb->IsFlipHorizontal()) d = baseX - static_cast<float>(2 * tx + w);
      } else if (sebOriginKind == SEB_ORIGIN_KIND::LEFT) {
        d = baseX - static_cast<float>(2 * tx);
      }
    }
    // A horizontal flip of a record that is already reversed cancels out, while the vertical flags
    // are merely combined. One mode is set per layer, and horizontal wins when both apply.
    const bool flipH = (flipMode == 1) != (sp[Seb::SP_REVERS_U] != 0);
    const bool flipV = flipMode == 2 || sp[Seb::SP_REVERS_V] != 0;
    g.SetFlipMode(flipH ? 1 : flipV ? 2 : 0);

    std::shared_ptr<Image> image = ImageOf(source, index);
    if (unscaled) {
      // Halving is done on integers, so a width of 15 moves the piece 7 pixels. The centre bit is
      // tested first and wins over the right bit.
      if ((anchor & kAnchorCenter) != 0)
        d -= static_cast<float>(w / 2);
      else if ((anchor & kAnchorRight) != 0)
        d -= static_cast<float>(w);
      float e = baseY;
      if ((anchor & kAnchorMiddle) != 0)
        e = baseY - static_cast<float>((h - ty) / 2);
      else if ((anchor & kAnchorBottom) != 0)
        e = baseY - static_cast<float>(h - ty);
      if (!image) {
        Log::Info(u"error");
        continue;
      }
      g.DrawImage(image, d + static_cast<float>(tx), e + static_cast<float>(ty), static_cast<float>(sp[Seb::SP_U]),
                  static_cast<float>(sp[Seb::SP_V]), static_cast<float>(w), static_cast<float>(h));
      continue;
    }
    const float sw = static_cast<float>(w) * scale * scaleW;
    const float sh = static_cast<float>(h) * scale * scaleH;
    float x = d + static_cast<float>(tx) * scale * scaleW;
    float y = baseY + static_cast<float>(ty) * scale * scaleH;
    // A flipped piece also moves by the difference between its drawn and source size: a width of
    // 40 at scale 1.5 is drawn 60 wide and moves 20 right, at 0.5 it is drawn 20 wide and moves 20
    // left.
    if (flipH) {
      x += sw - static_cast<float>(w);
    } else if (flipV) {
      y += sh - static_cast<float>(h);
    } else if (flipMode == 3) {
      x += sw - static_cast<float>(w);
      y += sh - static_cast<float>(h);
    }
    if (!image) {
      Log::Info(u"error");
      continue;
    }
    g.DrawScaledImage(image, x, y, sw, sh, static_cast<float>(sp[Seb::SP_U]), static_cast<float>(sp[Seb::SP_V]),
                      static_cast<float>(w), static_cast<float>(h));
  }
  return result;
}

// The type of the scale argument picks the variant: an int 1 means 1 percent, a float 1 full size.
// 100 / 100.0f is exactly 1, so 100 percent passes the equality test for unscaled drawing and the
// anchor takes effect.
int32_t ResourceManagerExtension::DrawSebImg(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId,
                                             int32_t frame, int32_t imgId, int32_t layer, int32_t scale, int32_t anchor,
                                             int32_t flipMode, SEB_ORIGIN_KIND sebOriginKind) {
  return DrawSebImg(source, g, baseX, baseY, sebId, frame, imgId, layer, static_cast<float>(scale) / 100.0f, anchor,
                    flipMode, sebOriginKind, 1.0f, 1.0f);
}

// Here the layer comes before the picture, the reverse of the variants that take a scale. Both are
// plain integers, so the compiler accepts them swapped.
int32_t ResourceManagerExtension::DrawSebImg(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId,
                                             int32_t frame, int32_t layerId, int32_t imageId, FLIP_MODE flipMode,
                                             SEB_ORIGIN_KIND sebOriginKind) {
  return DrawSebImg(source, g, baseX, baseY, sebId, frame, imageId, layerId, 100, 17, static_cast<int32_t>(flipMode),
                    sebOriginKind);
}

int32_t ResourceManagerExtension::DrawSebImg(ResourcePack& source, Graphics& g, float baseX, float baseY, int32_t sebId,
                                             int32_t frame, int32_t imageId, FLIP_MODE flipMode,
                                             SEB_ORIGIN_KIND sebOriginKind) {
  return DrawSebImg(source, g, baseX, baseY, sebId, frame, imageId, -1, 100, 17, static_cast<int32_t>(flipMode),
                    sebOriginKind);
}

void ResourceManagerExtension::DrawSebImg(ResourcePack& source, Graphics& g, int32_t x, int32_t y, int32_t sebId,
                                          int32_t frame, const Array<int32_t>& imgIds, int32_t scale) {
  if (imgIds == nullptr) return;
  for (int32_t l = 0; l < imgIds.Length(); ++l) {
    // The position in the array is the layer: {5, -1, 7} draws layer 0 with picture 5 and layer 2
    // with picture 7. Passing -1 on would make the core draw that layer with its own picture
    // instead.
    if (imgIds[l] < 0) continue;
    DrawSebImg(source, g, static_cast<float>(x), static_cast<float>(y), sebId, frame, imgIds[l], l, scale, 17, 0,
               SEB_ORIGIN_KIND::CENTER);
  }
}

void ResourceManagerExtension::DrawSebEx(ResourcePack& source, Graphics& g, int32_t x, int32_t y, int32_t sebId,
                                         int32_t frame, int32_t scale, int32_t anchor, SEB_ORIGIN_KIND sebOriginKind) {
  // Resolved here because the core would turn -1 into frame 0.
  if (frame == -1) {
    Seb* seb = SebOf(source, sebId);
    if (!seb) return;
    frame = seb->GetCurFrame();
  }
  DrawSebImg(source, g, static_cast<float>(x), static_cast<float>(y), sebId, frame, -1, -1, scale, anchor, 0,
             sebOriginKind);
}

void ResourceManagerExtension::DrawScaledSeb(ResourcePack& source, Graphics& g, int32_t x, int32_t y, int32_t sebId,
                                             int32_t frame, int32_t layer, int32_t scale) {
  Seb* seb = SebOf(source, sebId);
  if (!seb) return;
  // Unlike WrapFrame, this takes the distance from zero: frame -3 of 8 draws sprite frame 3, not
  // 0. The value is widened first because the smallest int32_t has no positive counterpart in 32
  // bits.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(frame));
  const int32_t count = seb->GetMaxFrame();
  int32_t spriteFrame = 0;
  if (count == 0)
    spriteFrame = static_cast<int32_t>(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max()));
  else if (count > 0)
    spriteFrame = static_cast<int32_t>(magnitude % count);
  const std::vector<int32_t*>& records = seb->GetSprites(spriteFrame);
  const int32_t layers = static_cast<int32_t>(records.size());
  for (int32_t l = layer == -1 ? 0 : layer; l <= (layer == -1 ? layers - 1 : layer); ++l) {
    if (l < 0 || l >= layers) continue;
    const int32_t* sp = records[static_cast<size_t>(l)];
    if (!sp || sp[Seb::SP_TEX_ID] < 0) continue;
    const int64_t w = sp[Seb::SP_W], h = sp[Seb::SP_H];
    const int64_t dw = int64_t{scale} * w / 100;
    const int64_t dh = int64_t{scale} * h / 100;
    // The offsets use the percentage left after the size was cut to whole pixels, so they shrink
    // in step with it. Width 15 at scale 50 gives dw 7 and px 46, and an offset of 30 becomes 13
    // rather than 15. A zero size gets 0 to avoid dividing by it.
    const int64_t px = w == 0 ? 0 : dw * 100 / w;
    const int64_t py = h == 0 ? 0 : dh * 100 / h;
    const int64_t dx = x + int64_t{sp[Seb::SP_TRANS_X]} * px / 100;
    const int64_t dy = y + int64_t{sp[Seb::SP_TRANS_Y]} * py / 100;
    std::shared_ptr<Image> image = ImageOf(source, sp[Seb::SP_TEX_ID]);
    if (!image) {
      Log::Info(u"error");
      continue;
    }
    g.DrawScaledImage(image, static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dw),
                      static_cast<float>(dh), static_cast<float>(sp[Seb::SP_U]), static_cast<float>(sp[Seb::SP_V]),
                      static_cast<float>(w), static_cast<float>(h));
  }
}

// The answer refers to one object per thread, so a caller that needs two frames at once must copy
// the first before asking for the second.
const ResourceManagerExtension::AnimationTransform& ResourceManagerExtension::PopOut(int32_t frame) {
  thread_local AnimationTransform animationTrans;
  int32_t value;
  // Every branch counts the frame from the start of its own stretch: frame 8 enters the curve from
  // 110 to 95 as 1, and frame 11 enters the last curve as 0.
  if (frame <= 6)
    value = stage::graph::Graph::Easing(60, 110, 5, frame - 2, 80);
  else if (frame <= 8)
    value = stage::graph::Graph::Easing(110, 95, 2, frame - 7, 80);
  else if (frame <= 10)
    value = stage::graph::Graph::Easing(95, 106, 2, frame - 9, 80);
  else
    value = stage::graph::Graph::Easing(106, 100, 7, frame - 11, 0);
  animationTrans.x = animationTrans.y = animationTrans.angle = 0;
  animationTrans.scaleX = animationTrans.scaleY = value;
  return animationTrans;
}

Array<Array<int32_t>> ResourceManagerExtension::LoadImageAnimationInfos(const ResourcePack& source) {
  const int32_t count = source.ImageCount();
  Array<Array<int32_t>> infos(count);
  const std::vector<String>& lines = source.GetLoadFileList(ResourcePack::RES_IMAGE);
  for (int32_t j = 0; j < count; ++j) {
    // The row is made before the line is checked, so a picture without a list line still has two
    // entries to read.
    infos[j] = Array<int32_t>(2);
    if (j >= static_cast<int32_t>(lines.size()) || lines[static_cast<size_t>(j)].IsNull()) continue;
    std::u16string_view line = lines[static_cast<size_t>(j)].view();
    // The search starts at the first comma, which keeps a first field beginning with "a" from
    // being taken for a hint. "pic,3,a12" passes over "3" and yields 12.
    size_t start = line.find(u',');
    while (start != std::u16string_view::npos) {
      const size_t next = line.find(u',', start + 1);
      std::u16string_view field = line.substr(start + 1, next == std::u16string_view::npos ? next : next - start - 1);
      start = next;
      if (field.empty() || (field[0] != u'a' && field[0] != u'A')) continue;
      // The number after the "a"; a field that holds none counts as 0.
      int64_t n = 0;
      bool negative = false;
      size_t k = 1;
      if (k < field.size() && field[k] == u'-') negative = true, ++k;
      bool digits = false;
      for (; k < field.size() && field[k] >= u'0' && field[k] <= u'9'; ++k) {
        digits = true;
        n = n * 10 + (field[k] - u'0');
        // Stopping here keeps n far from overflowing 64 bits however many digits follow; the range
        // test below then rejects it.
        if (n > std::numeric_limits<int32_t>::max()) break;
      }
      // The digits must reach the end of the field: "a-5" gives -5, but "a12b" leaves 0.
      if (digits && k == field.size() && n <= std::numeric_limits<int32_t>::max()) {
        infos[j][0] = static_cast<int32_t>(negative ? -n : n);
      }
      // The first field beginning with "a" ends the search even if it held no usable number.
      break;
    }
  }
  return infos;
}

}  // namespace ardel::RuDoviRediro
