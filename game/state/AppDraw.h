// The small drawing operations of the game state object that the town's
// renderer, the map, the screens and the state's own notices share: one part
// of a sprite frame, numbers made of digit sprites, text in a box, the
// evening and night tint, anchor points stored in sprite frames, and the
// straight glide of the cursor.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/layout/Res.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
class Seb;
class ResourcePack;
}  // namespace ardel::stage::ui

namespace ardel::game {

class AppDraw {
 public:
  using Graphics = stage::ui::Graphics;
  using ImageRef = std::shared_ptr<stage::ui::Image>;

  // Anchors of the drawing context.
  static constexpr int32_t ANCHOR_LEFT = 1, ANCHOR_CENTER = 2, ANCHOR_RIGHT = 4, ANCHOR_TOP = 16, ANCHOR_MIDDLE = 32,
                           ANCHOR_BOTTOM = 64;

  // The digit sheets of the number pack, and its pictures; the pictures'
  // MAX_ID stands for each sheet's own pictures.
  using RESNUM_SEB = Res::RESNUM_SEB;
  using RESNUM_IMG = Res::RESNUM_IMG;

  // The evening row and the night row of the tint, {r, g, b, a}.
  static constexpr std::array<std::array<int32_t, 4>, 2> BRIGHTNESS = {{{255, 255, 255, 180}, {255, 230, 180, 210}}};
  // The tint for the time zone: the evening row in the evening, else the night row.
  static const std::array<int32_t, 4>& GetBrightness(int32_t timeZone);
  // The same for the clock's current time zone.
  static const std::array<int32_t, 4>& GetBrightness();

  // Part `layer` of frame `frame` of `seb` with the picture `img` at (x, y);
  // nothing without a sheet, without such a part or when the part has no picture.
  static void DrawSeb(Graphics& g, float x, float y, stage::ui::Seb* seb, const ImageRef& img, int32_t frame,
                      int32_t layer);
  // One part record: its source region of `img` at (x, y) plus its offset,
  // flipped as the record says for this draw only.
  static void DrawImage(Graphics& g, const int32_t* sp, const ImageRef& img, float x, float y);
  // Sprite animation `id` of a pack, or null (no pack, no such number).
  static stage::ui::Seb* SebOf(const std::shared_ptr<stage::ui::ResourcePack>& pack, int32_t id);
  // Reads and decodes the picture of every part of every frame of `seb`
  // (nothing without a sheet), so that its first draw reads no pack.
  static void ReadySebPictures(stage::ui::Seb* seb);
  // The anchor offset of part `layer` of the frame, or none.
  struct TransPos {
    int32_t X = 0, Y = 0;
  };
  static std::optional<TransPos> GetTransPosOnSeb(stage::ui::Seb* seb, int32_t frame, int32_t layer);

  // `text` in the box (x, y, w, h) in font size `size` and colour `color`,
  // placed by `anchor`: laid out over lines with `linespace` extra spacing
  // when `isTextLayout`, else one line drawn at the box's anchor point, its
  // size 4 larger for Thai while `thaiLarger` (the town screen on top).
  static void DrawTextLayout(Graphics& g, const String& text, float x, float y, float w, float h, int32_t size,
                             int32_t color, int32_t anchor, bool isTextLayout, int32_t linespace,
                             bool thaiLarger = false);

  // One glyph of a number: the sheet's frame and where it goes.
  struct NumGlyph {
    int32_t frame;
    float x, y;
  };
  // Where each glyph of `value` goes on sheet `sebId`, digit cell cellW x
  // cellH; `frameWidth` answers the width of a frame's part 0 (the signs that
  // advance by their own width). Answers the nominal width.
  template <class FrameWidth>
  static float LayoutNumImage(int32_t sebId, int32_t cellW, int32_t cellH, const String& value, float x, float y,
                              int32_t padding, int32_t anchor, FrameWidth frameWidth, std::vector<NumGlyph>& out);
  // The frame a character is drawn with on a sheet (-1: a space), and
  // whether it advances by its own width.
  static int32_t NumFrame(int32_t sebId, char16_t c, bool& ownWidth);
  // `value` in digit sprites of the number pack: with RESNUM_IMG::MAX_ID
  // every part of each frame with the sheet's own pictures, else part 0 with
  // the pack's picture `imgId`. Answers the nominal width.
  static float DrawNumImage(Graphics& g, int32_t sebId, int32_t imgId, const String& value, float x, float y,
                            int32_t padding, int32_t anchor);
  static float DrawNumImage(Graphics& g, int32_t sebId, const String& value, float x, float y, int32_t padding,
                            int32_t anchor) {
    return DrawNumImage(g, sebId, RESNUM_IMG::MAX_ID, value, x, y, padding, anchor);
  }

  // A gauge of the gauge pack: part 0 of frame 0 of sheet `sebId` is the
  // frame, part 1 the fill, both of picture `imgId` (-1: part 0's own), the
  // fill cut to val of max (at least 1 pixel for a positive val) and, with
  // `rightAlign`, emptying from the left.
  // Reads and decodes every picture of the gauge pack (the buildings' head
  // marks, the walkers' pop-ups and conditions draw from it), so that the
  // first gauge a frame draws reads nothing from the pack.
  static void ReadyGaugePictures();
  static void DrawGauge(Graphics& g, float x, float y, int32_t sebId, int32_t imgId, int32_t val, int32_t max,
                        float scale, int32_t anchor, bool rightAlign);

  // A linear glide from a start point to an end point in `len_` steps.
  struct Straight {
    bool arrive_ = false;
    float crntX_ = 0, crntY_ = 0, startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
    int32_t frame_ = 0, len_ = 0;
    void Set(float sx, float sy, float ex, float ey, int32_t len);
    void Update();
  };
};

template <class FrameWidth>
float AppDraw::LayoutNumImage(int32_t sebId, int32_t cellW, int32_t cellH, const String& value, float x, float y,
                              int32_t padding, int32_t anchor, FrameWidth frameWidth, std::vector<NumGlyph>& out) {
  out.clear();
  const int32_t length = value.IsNull() ? 0 : value.Length();
  const float step = static_cast<float>(cellW + padding);
  const float width = step * static_cast<float>(length) - static_cast<float>(padding);
  float px = x;
  if ((anchor & ANCHOR_CENTER) != 0) {
    px = x - width / 2;
  } else if ((anchor & ANCHOR_RIGHT) != 0) {
    px = x - width;
  }
  float py = y;
  if ((anchor & ANCHOR_MIDDLE) != 0) {
    py = y - static_cast<float>(cellH / 2);
  } else if ((anchor & ANCHOR_BOTTOM) != 0) {
    py = y - static_cast<float>(cellH);
  }
  for (int32_t i = 0; i < length; ++i) {
    bool ownWidth = false;
    const int32_t frame = NumFrame(sebId, value[i], ownWidth);
    if (frame < 0) {
      px += step;
      continue;
    }
    out.push_back({frame, px, py});
    px += ownWidth ? static_cast<float>(frameWidth(frame) + padding) : step;
  }
  return width;
}

}  // namespace ardel::game
