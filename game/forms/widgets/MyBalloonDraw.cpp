// The balloon's drawing: measuring the text, placing the box by the anchor,
// clipping and masks, then the frame, the tail, the text and the spaces.
#include <algorithm>
#include <cmath>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageIds.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/widgets/MyBalloon.h"
#include "game/forms/widgets/Shape.h"

namespace ardel::RuDoviRediro {

namespace {

// An anchor is a sum of these bits: 18, the default of Draw, is centre (2) plus top (16). Middle
// decides between two sets of rules, a box beside the point or one above or below it.
constexpr int32_t kBalloonLeft = 1, kBalloonCenter = 2, kBalloonRight = 4;
constexpr int32_t kBalloonTop = 16, kBalloonMiddle = 32, kBalloonBottom = 64;
// The tail cells are squares lying side by side in one picture, so cell 3 starts at 24.
constexpr int32_t kTailSize = 8;
constexpr int32_t kSmallestFont = 5;
// Bold copy of laid-out texts: black at alpha 128.
constexpr int32_t kLayoutBold = static_cast<int32_t>(0x80000000u);

// The widest line, "<br>" read as a line break.
int32_t TextWidth(stage::ui::Graphics& g, const String& text) {
  // Works on a copy, measured with the font now pushed, so the caller has to push the right one
  // first. A null text is measured as one empty line.
  std::u16string s(text.OrEmpty());
  for (size_t at = s.find(u"<br>"); at != std::u16string::npos; at = s.find(u"<br>", at)) s.replace(at, 4, u"\n");
  int32_t widest = 0;
  size_t start = 0;
  while (true) {
    const size_t end = s.find(u'\n', start);
    const std::u16string line = s.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
    widest = std::max(widest, g.StringWidth(String(line)));
    if (end == std::u16string::npos) break;
    start = end + 1;
  }
  return widest;
}

bool HasTag(const String& text) { return text.OrEmpty().find(u'<') != std::u16string::npos; }

void DrawLine(stage::ui::Graphics& g, const String& text, float x, float y) {
  // One '<' anywhere, even that of a "<br>", sends the text to DrawString2.
  if (HasTag(text))
    g.DrawString2(text, x, y, 17);
  else
    g.DrawString(text, x, y, 17);
}

// The left edge of a box M wide at x for the anchor's horizontal bits.
float BoxLeft(int32_t anchor, float x, int32_t m, int32_t leftSpace, int32_t rightSpace, int32_t l0, int32_t r2) {
  // Above or below the point, the box reaches past it on both sides. For x 100, a box 60 wide,
  // edges of 6 and no spaces, centre gives 70, left 94 and right 48. Centre wins if several bits
  // are set, and no horizontal bit counts as right.
  if ((anchor & kBalloonMiddle) == 0) {
    if ((anchor & kBalloonCenter) != 0) return x - static_cast<float>(m / 2);
    if ((anchor & kBalloonLeft) != 0) return x - static_cast<float>(leftSpace + l0);
    return x - static_cast<float>(m) + static_cast<float>(rightSpace + r2 + 2);
  }
  // Beside the point, the box keeps clear of it. With the same numbers, left gives 105, and right
  // gives 37, so that the box ends at 97.
  if ((anchor & kBalloonCenter) != 0) return x - static_cast<float>(m / 2);
  if ((anchor & kBalloonLeft) != 0) return x + static_cast<float>(l0 - 1);
  return x - static_cast<float>(m + r2) + 3;
}

// The top of a box h high at y for the anchor's vertical bits.
float BoxTop(int32_t anchor, float y, int32_t h) {
  // For y 100 and a height of 30, middle gives 85, top gives 104 below the point, and the last
  // case gives 66, which ends 4 above it. An anchor with neither middle nor top counts as bottom.
  if ((anchor & kBalloonMiddle) != 0) return y - static_cast<float>(h / 2);
  return (anchor & kBalloonTop) != 0 ? y + 4 : y - static_cast<float>(h) - 4;
}

}  // namespace

// Works out positions without drawing. The box serves the text, the clip and the right space, the
// frame serves the nine-slice picture; they differ once a layout gives the size. Margins move just
// the tail here, because Draw itself widens the frame by them.
MyBalloon::Placement MyBalloon::Place(const Metrics& m, float x, float y, int32_t anchor, int32_t marginLeft,
                                      int32_t marginRight, int32_t marginTop, int32_t marginBottom) const {
  Placement p;
  // A text width of 50 gives 46, and halfSlack below is then 2, half of what the rounding took
  // off. Widths under 5 give 0, never a negative width.
  p.t = std::max(0, ((m.tw - 3) / 2) * 2);
  p.boxW = m.l0 + m.r2 + p.t + leftSpace_ + rightSpace_;
  // Each line break adds a line height and the line spacing. With h0 8, a line height of 12, one
  // break, a spacing of 2 and no spaces, the height is 8 + 12 + 14 - 1 = 33.
  p.boxH = bottomSpace_ + m.h0 + topSpace_ + m.u + addLineNum_ * (m.u + LineSpace) - 1;
  p.boxX = BoxLeft(anchor, x, p.boxW, leftSpace_, rightSpace_, m.l0, m.r2);
  p.boxY = BoxTop(anchor, y, p.boxH);
  const float halfSlack = static_cast<float>(m.tw - p.t) * 0.5f;
  // The layout's own size replaces the measured text here. The 8 makes room for the 4 above the
  // text, where DrawText starts it, and 4 below.
  if (m.hasLayout) {
    p.frameW = m.layoutWidth + m.l0 + m.r2;
    p.frameH = m.layoutHeight + 8;
    p.frameX = BoxLeft(anchor, x, p.frameW, leftSpace_, rightSpace_, m.l0, m.r2);
    p.frameY = BoxTop(anchor, y, p.frameH);
  } else {
    p.frameW = p.boxW;
    p.frameH = p.boxH;
    p.frameX = p.boxX + static_cast<float>(m.l0) - halfSlack - 4;
    p.frameY = p.boxY + static_cast<float>(topSpace_);
  }
  int32_t dx, dy;
  // The offsets of -4 centre the 8-wide cell on the point. The others push the cell into the
  // frame's near edge so that no gap shows: below the point the frame starts at y + 4 while the
  // tail covers y to y + 8.
  if ((anchor & kBalloonMiddle) != 0) {
    p.tailCell = (anchor & kBalloonLeft) != 0 ? 0 : 1;
    dx = (anchor & kBalloonLeft) != 0 ? 1 : -6;
    dy = -4;
  } else {
    p.tailCell = (anchor & kBalloonTop) != 0 ? 2 : 3;
    dx = -4;
    dy = (anchor & kBalloonTop) != 0 ? 0 : -7;
  }
  // Draw grows the frame outwards by the margins, so the tail has to follow the edge it sits on. A
  // left anchor moves it out by the left margin; a centred one moves by half the difference, so
  // margins of 4 and 10 give 3 to the right.
  if ((anchor & kBalloonLeft) != 0)
    dx -= marginLeft;
  else if ((anchor & kBalloonRight) != 0)
    dx += marginRight;
  else
    dx += (marginRight - marginLeft) / 2;
  // The same rule for the vertical: the bottom margin pushes the frame's lower edge down and the
  // tail with it.
  if ((anchor & kBalloonBottom) != 0)
    dy += marginBottom;
  else if ((anchor & kBalloonTop) != 0)
    dy -= marginTop;
  else
    dy += (marginBottom - marginTop) / 2;
  p.tailX = x + static_cast<float>(dx);
  p.tailY = y + static_cast<float>(dy);
  // Without a layout and a left space this is frameX + 4, and textY is frameY + 4, so the text
  // keeps the same distance from both edges.
  p.textX = p.boxX + static_cast<float>(m.l0) - halfSlack + static_cast<float>(leftSpace_);
  p.textY = p.boxY + static_cast<float>(topSpace_ + 4);
  if (stage::util::Language::GetLanguage() == stage::util::Languages::Thai) p.textY -= 2;
  return p;
}

void MyBalloon::Draw(Graphics& g, float x, float y, int32_t anchor, int32_t marginLeft, int32_t marginRight,
                     int32_t marginTop, int32_t marginBottom) {
  Draw(g, x, y, Matrix(), anchor, marginLeft, marginRight, marginTop, marginBottom);
}

void MyBalloon::Draw(Graphics& g, float x, float y, const Matrix& matrix, int32_t anchor, int32_t marginLeft,
                     int32_t marginRight, int32_t marginTop, int32_t marginBottom) {
  // Declared first, so it runs last and on each way out, even when the masks hide the balloon.
  // Frame thus counts calls of Draw, and render2_ sees the value from before the step.
  ScopeExit countDraw{[this] { Frame = game::NextCount(Frame); }};
  // Translated again only when the text or the language changed.
  const String language = stage::util::Language::GetLanguageCode();
  // If the translation equals the kept text, SetText returns at once and the reveal goes on; a
  // different one restarts it. The key is stored after SetText so that it holds the new text.
  if (cache_.translatedText.IsNull() || text_ != cache_.translatedText || language != cache_.translatedLanguage) {
    SetText(stage::util::Language::LT(text_, String()));
    cache_.translatedText = text_, cache_.translatedLanguage = language;
    cache_.measuredFontSize = -1;  // another language may draw in another font
  }

  Metrics m = MeasureFrame();
  // Measured again (the font shrunk until the text fits the widest allowed)
  // only when the text, the size or the limit changed.
  const float limit = WidthMax > 0 ? Scale * scale2_ * static_cast<float>(WidthMax) : -1.0f;
  // The limit is compared exactly, which works because unchanged inputs give the same float; -1
  // stands for no limit.
  if (cache_.measuredFontSize != FontSize || cache_.measuredLimit != limit || text_ != cache_.measuredText) {
    int32_t size = FontSize;
    g.PushFont(size);
    int32_t tw = TextWidth(g, text_);
    // Each round pops before it pushes, so one font is on the stack at the end and the single
    // PopFont below matches it. A text still too wide at the smallest size is kept as wide as it
    // is.
    if (limit >= 0) {
      while (static_cast<float>(tw) > limit && size > kSmallestFont) {
        g.PopFont();
        g.PushFont(--size);
        tw = TextWidth(g, text_);
      }
    }
    g.PopFont();
    cache_.measuredText = text_;
    // The key is the size asked for, not the shrunk one; with the shrunk size as key, a shrunk
    // text would be measured again on each draw.
    cache_.measuredFontSize = FontSize, cache_.measuredLimit = limit;
    cache_.measuredSize = size, cache_.measuredWidth = tw;
  }
  m.tw = cache_.measuredWidth;
  // This font stays in force for the placing and the drawing below, and the guard takes it off
  // again on the early return as well.
  g.PushFont(cache_.measuredSize);
  ScopeExit popFont{[&g] { g.PopFont(); }};
  m.u = g.GetFont().GetHeight();

  // The width is read with the area as wide as textWidth_, the height with the area back at its
  // own size, which also restores the layout for drawing. The whole text is measured, not the
  // revealed part, so the frame keeps its size during the reveal.
  if (textLayout_) {
    textLayout_->SetText(text_);
    const float w = textLayout_->GetRenderingWidthF(), h = textLayout_->GetRenderingHeightF();
    textLayout_->SetSize(static_cast<float>(textWidth_), h);
    textLayout_->SetText(text_);
    m.layoutWidth = textLayout_->GetTextWidth();
    textLayout_->SetSize(w, h);
    textLayout_->SetText(text_);
    m.layoutHeight = textLayout_->GetHeight();
    m.hasLayout = true;
  }
  const Placement p = Place(m, x, y, anchor, marginLeft, marginRight, marginTop, marginBottom);

  // The clip, in the balloon's unscaled coordinates: the box with room to spare.
  const float scale = Scale == 0 ? 1.0f : Scale;
  RectF box{p.boxX / scale, p.boxY / scale, (p.boxX + static_cast<float>(p.boxW)) / scale,
            (p.boxY + static_cast<float>(p.boxH + (isTail_ ? 2 : 0))) / scale};
  // The 200 leaves room for the tail, the margins and the shadow, which may stick out of the box.
  // ApplyMasks then pulls in the edges that a clip or a mask limits.
  RectF clip{box.left - 200, box.top - 200, box.right + 200, box.bottom + 200};
  // This return comes before ClipRect, so no PopClip is owed.
  if (!ApplyMasks(matrix, box, clip)) return;
  // Within the clip already set, so a balloon in a clipped area stays inside it.
  g.ClipRect(clip.left * scale, clip.top * scale, (clip.right - clip.left) * scale, (clip.bottom - clip.top) * scale,
             true);
  ScopeExit popClip{[&g] { g.PopClip(); }};

  const String& shown = Revealed();
  // The measuring animation merely decides whether a frame is drawn; the pictures come from the
  // game data. Without it the text and the spaces are still drawn.
  if (Seb) {
    auto data = game::GameDataServices::Get();
    Shape::DrawNineSlice(g, data->GetFormEditorImage(IMG_NINE_SLICE_00), p.frameX - static_cast<float>(marginLeft),
                         p.frameY - static_cast<float>(marginTop),
                         static_cast<float>(marginLeft + marginRight + p.frameW),
                         static_cast<float>(marginTop + marginBottom + p.frameH));
    if (isTail_) {
      if (auto tail = data->GetFormEditorImage(IMG_NINE_SLICE)) {
        g.DrawImage(tail, p.tailX, p.tailY, static_cast<float>(p.tailCell * kTailSize), 0, kTailSize, kTailSize);
      }
    }
  }
  // Drawn after the frame, so that the text and then the spaces lie on top of it.
  DrawText(g, p, shown);
  DrawSpaces(g, p, m);
}

void MyBalloon::DrawText(Graphics& g, const Placement& p, const String& text) {
  if (isShadow_) {
    // The pictograph switch and the line spacing are static settings shared with other drawing.
    // The guard puts them back at the end of this block, before the coloured text is drawn, so
    // that pictographs are left out of the shadow alone.
    const bool pictographs = stage::ui::TextLayout::IsPictographVisible();
    stage::ui::TextLayout::SetPictographVisible(false);
    Graphics::SetLineSpace(LineSpace);
    ScopeExit restore{[pictographs] {
      stage::ui::TextLayout::SetPictographVisible(pictographs);
      Graphics::SetLineSpace(0);
    }};
    // The text without its colour tags, worked out again only when it changes.
    if (cache_.shadowText.IsNull() || text != cache_.shadowText) {
      cache_.shadowText = text;
      cache_.shadowPlain = stage::ui::TextLayout::RemoveColorTag(text);
    }
    const String& plain = cache_.shadowPlain;
    // The copy has no colour tags, so none of them can override the shadow colour.
    g.SetColor(shadowColor_);
    DrawLine(g, plain, p.textX, p.textY + 0.5f);
    DrawLine(g, plain, p.textX, p.textY + 0.25f);  // a second pass (no device here is too weak for it)
  }
  // The layout takes the revealed part here, after Draw measured it with the whole text. The sized
  // Init turns isShadow_ off, and the layout is told to draw a shadow of its own instead.
  if (textLayout_) {
    textLayout_->SetIsShadow(true);
    textLayout_->SetLineSpace(LineSpace);
    textLayout_->SetColor(textColor_);
    textLayout_->SetText(text);
    textLayout_->Draw(g, p.frameX + static_cast<float>(MeasureFrame().l0), p.frameY + 4, kLayoutBold);
    return;
  }
  g.SetColor(textColor_);
  Graphics::SetLineSpace(LineSpace);
  // The spacing is static, so leaving it set would space out texts drawn later by others.
  ScopeExit noSpacing{[] { Graphics::SetLineSpace(0); }};
  DrawLine(g, text, p.textX, p.textY);
}

void MyBalloon::DrawSpaces(Graphics& g, const Placement& p, const Metrics& m) {
  // A space picture's frame placed by its bounding box; answers the x it went to.
  auto drawPicture = [&g, &m, &p](const SebRef& seb, int32_t frame, float x) {
    // A missing picture still answers x, so the right rectangle gets a place even when the space
    // is drawn by a callback alone.
    if (!seb || frame < 0 || frame >= seb->GetMaxFrame()) return x;
    const auto& r = seb->GetBoundingRect(frame);
    // The bounding box's offset is taken off, so that the visible part, not the frame's origin,
    // starts at x. Vertically it is centred in the line height: a picture 8 high in a line of 12
    // goes 2 down.
    const float px = x - static_cast<float>(r[0]);
    seb->Draw(g, px, p.frameY - static_cast<float>(r[1]) + static_cast<float>((m.u - r[3]) / 2), frame, -1);
    return px;
  };
  drawPicture(leftSpaceSeb_, leftSpaceSebFrame_, p.frameX);
  // This comes out 1 past the end of the widest line. With box x 70, width 58, r2 6, no spaces, a
  // text width of 50 and t 46, it is 70 + 52 + 2 + 1 = 125, and the text runs from 74 to 124.
  const float rightStart =
      p.boxX + static_cast<float>(p.boxW - m.r2 - rightSpace_) + static_cast<float>(m.tw - p.t) * 0.5f + 1;
  const float rightX = drawPicture(rightSpaceSeb_, rightSpaceSebFrame_, rightStart);
  if (!render_ && !render2_) return;
  const float top = p.frameY + static_cast<float>(m.h0 - 4);
  const float bottom = p.frameY + static_cast<float>(p.frameH - 3);
  leftSpaceRect_ = {p.frameX, top, p.frameX + static_cast<float>(leftSpace_), bottom};
  rightSpaceRect_ = {rightX, top, rightX + static_cast<float>(rightSpace_), bottom};
  // SetSpace leaves at most one of the two callbacks set. They get references to members that the
  // next draw overwrites, so a callback must copy a rectangle it wants to keep.
  if (render2_)
    render2_(g, p.frameY, leftSpaceRect_, rightSpaceRect_, Frame);
  else
    render_(g, p.frameY, leftSpaceRect_, rightSpaceRect_);
}

// Narrows clip to what may be drawn and box to what is left of the balloon; false means draw
// nothing. Both are in unscaled coordinates, so the clip and the masks are mapped and then divided
// by the scale before they are compared.
bool MyBalloon::ApplyMasks(const Matrix& matrix, RectF& box, RectF& clip) const {
  const float scale = Scale == 0 ? 1.0f : Scale;
  auto mapped = [&matrix, scale](float l, float t, float r, float b) {
    float x0 = l, y0 = t, x1 = r, y1 = b;
    matrix.MapPoints(x0, y0);
    matrix.MapPoints(x1, y1);
    // A matrix that mirrors swaps the corners, so the edges are sorted again; the tests below need
    // left before right and top before bottom.
    return RectF{std::min(x0, x1) / scale, std::min(y0, y1) / scale, std::max(x0, x1) / scale,
                 std::max(y0, y1) / scale};
  };
  if (isClip_) {
    const RectF c = mapped(clip_.left, clip_.top, clip_.right, clip_.bottom);
    box = {std::max(box.left, c.left), std::max(box.top, c.top), std::min(box.right, c.right),
           std::min(box.bottom, c.bottom)};
    clip = {std::max(clip.left, c.left), std::max(clip.top, c.top), std::min(clip.right, c.right),
            std::min(clip.bottom, c.bottom)};
    if (clip.right <= clip.left || clip.bottom <= clip.top) return false;
  }
  // Each mask is tested against the box as the clip and the earlier masks left it, so the order of
  // adding can matter.
  for (const Rect& r : maskList_) {
    const RectF k = mapped(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.width),
                           static_cast<float>(r.y + r.height));
    const bool overlaps = k.left < box.right && box.left < k.right && k.top < box.bottom && box.top < k.bottom;
    // Touching edges count as no overlap. For a box from 0 to 60 and a mask from 80 to 100 beside
    // it, clip.right comes in from 260 to 80; the box stays whole.
    if (!overlaps) {
      // Wholly on one side: the clip's edge on that side comes in to it.
      if (k.right <= box.left)
        clip.left = std::max(clip.left, k.right);
      else if (k.left >= box.right)
        clip.right = std::min(clip.right, k.left);
      else if (k.bottom <= box.top)
        clip.top = std::max(clip.top, k.bottom);
      else if (k.top >= box.bottom)
        clip.bottom = std::min(clip.bottom, k.top);
      continue;
    }
    const bool left = k.left <= box.left, right = k.right >= box.right, top = k.top <= box.top,
               bottom = k.bottom >= box.bottom;
    // One rectangle has to describe what remains, so just masks that cut a full strip off the box
    // are handled. One across the top lowers clip.top. One reaching the bottom and two other sides
    // leaves a strip: if it covers the left up to 20 of a box from 0 to 60, then 20 to 60 remains.
    if (left && right && top && !bottom) {
      clip.top = std::max(clip.top, k.bottom);
    } else if (bottom && (left + right + top) == 2) {
      // Cut back on the side the mask leaves uncovered.
      if (!left)
        box.right = clip.right = std::min(clip.right, k.left);
      else if (!right)
        box.left = clip.left = std::max(clip.left, k.right);
      else
        box.bottom = clip.bottom = std::min(clip.bottom, k.top);
    } else {
      // Other overlaps, such as a mask over the whole box, over one corner or in its middle, hide
      // the balloon altogether.
      return false;
    }
  }
  // Several masks together may have closed the clip even though each one alone left something.
  return clip.right > clip.left && clip.bottom > clip.top;
}

void MyBalloon::DrawRepeat(Graphics& g, float x, float y, int32_t width, int32_t height, stage::ui::Seb& seb,
                           int32_t frame) {
  using stage::ui::Seb;
  if (frame < 0 || frame >= seb.GetMaxFrame()) return;
  const auto& sprites = seb.GetSprites(frame);
  // A frame without sprites, or whose first one has no texture, draws nothing.
  if (sprites.empty() || !sprites[0] || sprites[0][Seb::SP_TEX_ID] < 0) return;
  const int32_t* sp = sprites[0];
  const std::shared_ptr<stage::ui::Image> image = seb.GetImage(sp[Seb::SP_TEX_ID]);
  const int32_t sw = sp[Seb::SP_W], sh = sp[Seb::SP_H];
  // A sprite size of 0 or less must stop here, since the loops below step by it and would not end.
  if (!image || sw <= 0 || sh <= 0) return;
  if (width == -1) width = sw;
  if (height == -1) height = sh;
  for (int32_t row = 0; row < height; row += sh) {
    for (int32_t col = 0; col < width; col += sw) {
      // A width of 50 with a sprite 20 wide gives pieces of 20, 20 and 10; the last one is cut
      // off, not squeezed.
      const int32_t w = std::min(sw, width - col), h = std::min(sh, height - row);
      g.DrawImage(image, x + static_cast<float>(col), y + static_cast<float>(row), static_cast<float>(sp[Seb::SP_U]),
                  static_cast<float>(sp[Seb::SP_V]), static_cast<float>(w), static_cast<float>(h));
    }
  }
}

}  // namespace ardel::RuDoviRediro
