// Drawing a balloon on the screen: the font fitted to the width limit, the
// box placed over the tail's point and kept inside the borders, cut by the
// clip rectangle and the masks, then the box (a template copy or nine
// pieces), the shadowed text and the side pictures.
#include <algorithm>
#include <cmath>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/rich/Balloon.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::ui {

namespace {

// No device of this build is flagged as weak at drawing, so the shadow is
// always drawn twice.
constexpr bool kWeakDrawDevice = false;

}  // namespace

// Frame 9, the tail, is the highest one drawn, hence ten frames. Place and DrawScreen both ask
// this, so a sprite that fails gives corners of size 0 and no box.
bool Balloon::IsBalloonSprite(const ui::Seb* seb) {
  return seb != nullptr && seb->GetMaxFrame() >= 10 && seb->GetLayersNum() >= 1;
}

int32_t Balloon::BodyWidth(int32_t textWidth) {
  const int32_t w = textWidth - 3;
  // Clearing the lowest bit rounds down to even: a text 20 wide gives 17, then 16; one 2 wide
  // gives 0.
  return w < 0 ? 0 : w & ~1;
}

int32_t Balloon::FitFontSize(Font& font) const {
  int32_t size = fontSize_;
  if (widthMax_ <= 0) return size;
  font.SetSize(size, true);
  const float room = scale_ * scale2_ * static_cast<float>(widthMax_);
  // Tries one size after another and stops at the first that fits. If 6 is still too wide, the
  // loop ends with 5; a balloon set to a size below 6 keeps it.
  while (size >= 6) {
    if (room >= static_cast<float>(font.StringWidth(text_))) break;
    --size;
    font.SetSize(size, true);
  }
  return size;
}

// Takes a mapped coordinate relative to the draw position and into the units Place compares in.
// With scale_ 2, scale2_ 1, px 80 and x0 40 it gives 20 - 10 = 10.
float Balloon::FrameX(float px, float x0) const { return px / scale_ / scale_ - x0 / scale_ / scale_ / scale2_; }
float Balloon::FrameY(float py, float y0) const { return py / scale_ / scale_ - y0 / scale_ / scale_ / scale2_; }

// Maps two opposite corners only, so the matrix has to keep rectangles upright and unmirrored for
// left and top to stay the smaller edges.
graphics::RectangleF Balloon::MapRect(float l, float t, float r, float b, float x0, float y0,
                                      const backend::Matrix4& m) const {
  float ax = l, ay = t, az = 0, bx = r, by = b, bz = 0;
  m.Map(ax, ay, az);
  m.Map(bx, by, bz);
  return {FrameX(ax, x0), FrameY(ay, y0), FrameX(bx, x0), FrameY(by, y0)};
}

// Centres the box over the tail's point, then applies borders, clip and masks in that order. With
// corners 5 wide, a text of 20 and no spaces, totalW is 5 + 16 + 5 = 26, and a tail at x = 100
// puts left at 100 - 13 - 1 = 86.
Balloon::Placement Balloon::Place(int32_t textW, float x, float y, float x0, float y0,
                                  const backend::Matrix4& matrix) const {
  Placement p;
  p.textW = textW;
  if (IsBalloonSprite(seb_.get())) {
    p.lw = seb_->GetBRect(0).Width;
    p.rw = seb_->GetBRect(2).Width;
    p.th = seb_->GetBRect(0).Height;
    p.bh = seb_->GetBRect(6).Height;
  }
  p.bodyW = BodyWidth(textW);
  p.totalW = p.lw + p.bodyW + p.rw + leftSpace_ + rightSpace_;
  p.totalH = p.th + p.bh + topSpace_ + bottomSpace_;
  float left = x - static_cast<float>(p.totalW / 2) - 1;
  float top = y - static_cast<float>(p.totalH) - 2;

  auto borderX = [&](float border) {
    float px = border, py = 0, pz = 0;
    matrix.Map(px, py, pz);
    return FrameX(px, x0);
  };
  auto borderY = [&](float border) {
    float px = 0, py = border, pz = 0;
    matrix.Map(px, py, pz);
    return FrameY(py, y0);
  };
  // The right border is applied after the left and the bottom after the top, so when the box is
  // larger than the gap, the right and bottom borders win.
  if (!std::isnan(borderLeft_)) left = std::max(left, borderX(borderLeft_));
  if (!std::isnan(borderRight_)) left = std::min(left, borderX(borderRight_) - static_cast<float>(p.totalW));
  if (!std::isnan(borderTop_)) top = std::max(top, borderY(borderTop_));
  if (!std::isnan(borderBottom_)) top = std::min(top, borderY(borderBottom_) - static_cast<float>(p.totalH));
  p.hasBorder =
      !std::isnan(borderLeft_) || !std::isnan(borderRight_) || !std::isnan(borderTop_) || !std::isnan(borderBottom_);
  p.left = left, p.top = top;
  p.right = left + static_cast<float>(p.totalW);
  p.bottom = top + static_cast<float>(p.totalH);

  // L, T, R and B are the part of the box still visible, with 2 more below for the tail; cL to cB
  // are the region that will be pushed as clip. The region starts 200 beyond the box on each side,
  // which leaves room for what the callbacks draw outside it.
  float L = p.left / scale_, T = p.top / scale_, R = p.right / scale_;
  float B = (isTail_ ? p.bottom + 2 : p.bottom) / scale_;
  float cL = L - 200, cT = T - 200, cR = R + 200, cB = B + 200;
  if (isClip_) {
    const RectangleF c = MapRect(clip_.left, clip_.top, clip_.right, clip_.bottom, x0, y0, matrix);
    // The far edge is narrowed first and then caps the near one, so a clip that misses the box
    // gives an empty region, never a negative width: with cR 300 and a clip from 400 to 500, both
    // edges end at 300.
    cR = std::min(cR, c.right);
    cL = std::min(cR, std::max(cL, c.left));
    cB = std::min(cB, c.bottom);
    cT = std::min(cB, std::max(cT, c.top));
    L = std::max(L, cL), T = std::max(T, cT), R = std::min(R, cR), B = std::min(B, cB);
  }
  for (const graphics::Rectangle& mask : maskList_) {
    const RectangleF m = MapRect(static_cast<float>(mask.left), static_cast<float>(mask.top),
                                 static_cast<float>(mask.right), static_cast<float>(mask.bottom), x0, y0, matrix);
    // Edges that merely touch count as overlapping.
    const bool overlaps = m.left <= R && m.right >= L && m.top <= B && m.bottom >= T;
    if (overlaps) {
      const bool coversLeft = m.left <= L && L <= m.right, coversRight = m.left <= R && R <= m.right;
      const bool coversTop = m.top <= T && T <= m.bottom, coversBottom = m.top <= B && B <= m.bottom;
      // A mask that ends above the bottom edge can only take off the top of the box, and only
      // across its full width. Any other such mask, even one in the middle, hides the whole
      // balloon, since the rest would not be one rectangle.
      if (!coversBottom) {
        if (coversLeft && coversRight && coversTop)
          T = cT = m.bottom;  // the upper part is cut off
        else
          p.hidden = true;
      } else if (coversLeft + coversRight + coversTop == 2) {
        // The bottom and two more edges are covered, so what remains is a strip along the one
        // uncovered edge. With T 0, B 40 and a mask from 25 down over the full width, the box is
        // kept from 0 to 25.
        if (!coversTop)
          B = cB = m.top;
        else if (!coversRight)
          L = cL = m.right;
        else
          R = cR = m.left;
      } else {
        // Either every edge is covered, or too few are for the rest to be a rectangle.
        p.hidden = true;
      }
      continue;
    }
    // The mask lies clear of the box. If it is straight to one side, the margin on that side is
    // pulled in to the mask's edge: with R 100, cR 300 and a mask starting at 150, cR becomes 150.
    // A mask lying diagonally counts two sides and changes nothing.
    const int32_t sides = (m.right < L) + (m.left > R) + (m.bottom < T) + (m.top > B);
    if (sides != 1) continue;
    if (cL < m.right && m.right < L) cL = m.right;
    if (R < m.left && m.left < cR) cR = m.left;
    if (cT < m.bottom && m.bottom < T) cT = m.bottom;
    if (B < m.top && m.top < cB) cB = m.top;
  }
  p.cL = cL, p.cT = cT, p.cR = cR, p.cB = cB;
  return p;
}

// The first entry wide enough is taken, so the list is expected in rising width. Boxes up to 24
// wide need an exact match; wider ones may use a larger entry: with entries of 24 and 34, a box of
// 26 takes the 34.
int32_t Balloon::TemplateEntry(int32_t totalW, int32_t totalH) {
  if (!HasTemplate() || totalH != balloonTemplateHeight_) return -1;
  for (size_t i = 0; i < balloonTemplateList_.size(); ++i) {
    const type::Rect& e = balloonTemplateList_[i];
    if (e.Width < totalW) continue;
    if (totalW <= 24 && e.Width != totalW) return -1;
    return static_cast<int32_t>(i);
  }
  return -1;
}

void Balloon::Draw(Graphics& g, float x, float y) { Draw(g, x, y, backend::Matrix4::Identity()); }

// The matrix serves the screen path only; a queued balloon is handed just the context and the
// position.
void Balloon::Draw(Graphics& g, float x, float y, const backend::Matrix4& matrix) {
  if (g.IsGUI())
    DrawScreen(g, x, y, matrix);
  else
    Queue(g, x, y);
}

void Balloon::DrawText(Graphics& g, const String& text, float x, float y) {
  // Decided for each text drawn, so a shadow text that still has a "<" after its colour tags are
  // removed takes DrawString2 as well.
  if (!text.IsNull() && text.str().find(u'<') != std::u16string::npos)
    g.DrawString2(text, x, y);
  else
    g.DrawString(text, x, y);
}

void Balloon::DrawScreen(Graphics& g, float x, float y, const backend::Matrix4& matrix) {
  SetText(text_);  // a stored text follows a change of display language
  // Kept because x and y are handed by pointer to BeginLocalCoordination, while Place needs the
  // position as passed too.
  const float x0 = x, y0 = y;
  const float s = scale_ * scale2_;
  const Matrix scale = Matrix::Scale(s, s);
  g.PushMatrix(&scale);
  bool fontPushed = false, local = false;
  // Runs on every way out, the return for a hidden balloon included, so frame_ counts hidden draws
  // too. It undoes the steps in reverse, and the flags limit it to those that apply.
  ScopeExit end{[&] {
    if (fontPushed) g.PopFont();
    if (local) g.EndLocalCoordination();
    g.PopMatrix();
    ++frame_;
  }};
  local = g.CheckLocalMatrix();
  g.BeginLocalCoordination(&x, &y);
  if (!fontBuf_) fontBuf_ = std::make_unique<Font>();
  const int32_t size = FitFontSize(g.GetFont(*fontBuf_));
  g.PushFont(size);
  fontPushed = true;
  // Measured again after PushFont, so that the box is laid out for the fitted size and not for
  // fontSize_.
  const int32_t textW = g.GetFont(*fontBuf_).StringWidth(text_);

  const Placement p = Place(textW, x, y, x0, y0, matrix);
  if (p.hidden) return;
  // Multiplying by scale_ undoes the division made in Place.
  g.ClipRect(p.cL * scale_, p.cT * scale_, (p.cR - p.cL) * scale_, (p.cB - p.cT) * scale_, true);
  // Declared after the first guard and therefore run before it: the clip is popped while the font
  // and matrix are still pushed.
  ScopeExit popClip{[&] { g.PopClip(); }};

  if (IsBalloonSprite(seb_.get())) {
    // A template box has its tail drawn in at the centre, so it serves only a balloon with a tail
    // and the very same sprite, and no borders, which could push the box sideways from its tail.
    const int32_t entry =
        !p.hasBorder && isTail_ && seb_ == balloonTemplateSeb_ ? TemplateEntry(p.totalW, p.totalH) : -1;
    if (entry >= 0) {
      const type::Rect& e = balloonTemplateList_[static_cast<size_t>(entry)];
      // A wider entry is centred on the box: 34 for a box of 26 starts 4 further left.
      g.DrawImage(balloonTemplateImage_, p.left - static_cast<float>((e.Width - p.totalW) / 2), p.top,
                  static_cast<float>(e.X), static_cast<float>(e.Y), static_cast<float>(e.Width),
                  static_cast<float>(e.Height));
    } else {
      DrawBox(g, *seb_, p.left, p.top, p.totalW, p.totalH, isTail_ ? x - 5 : kNone);
    }
  }

  // The body is narrower than the text, so the text reaches into both corners by half the
  // difference: 20 over 16 starts 2 before the body.
  const float textX = p.left + static_cast<float>(p.lw + leftSpace_ - (p.textW - p.bodyW) / 2);
  const float lineY = p.top + 4 + static_cast<float>(topSpace_);
  // Sizes below 9 are lowered to stay centred in the line: size 7 moves down by 1.
  const float textY = lineY + static_cast<float>(9 - size) / 2;
  // Colour tags are removed so that the shadow keeps its single colour, and pictographs are off
  // for these passes only; the guard restores the setting before the text itself is drawn.
  if (isShadow_) {
    const bool pictographs = TextLayout::IsPictographVisible();
    TextLayout::SetPictographVisible(false);
    ScopeExit restore{[pictographs] { TextLayout::SetPictographVisible(pictographs); }};
    g.SetColor(shadowColor_);
    const String plain = TextLayout::RemoveColorTag(text_);
    DrawText(g, plain, textX, textY + 0.5f);
    if (!kWeakDrawDevice) DrawText(g, plain, textX, textY + 0.25f);
  }
  g.SetColor(textColor_);
  DrawText(g, text_, textX, textY);
  DrawSides(g, p, lineY);
}

// Has to follow the measuring in DrawScreen, which fills fontBuf_; its height centres the pictures
// on the line. The shift by half matches that of the text, so pictures and text keep their
// distance.
void Balloon::DrawSides(Graphics& g, const Placement& p, float lineY) {
  const int32_t half = (p.textW - p.bodyW) / 2;
  const float lx = p.left + static_cast<float>(p.lw - half);
  const float rx = p.right - static_cast<float>(p.rw + rightSpace_ - half);
  const int32_t fontH = fontBuf_ ? fontBuf_->GetHeight() : 0;
  if (leftSpaceSeb_) {
    const type::Rect b = leftSpaceSeb_->GetBRect(leftSpaceSebFrame_);
    // Subtracting b.X and b.Y cancels the frame's own offset. A picture 5 high beside a font 9
    // high sits 2 below the line's top.
    leftSpaceSeb_->Draw(g, lx - static_cast<float>(b.X), lineY - static_cast<float>(b.Y - (fontH - b.Height) / 2),
                        leftSpaceSebFrame_, -1);
  }
  if (rightSpaceSeb_) {
    const type::Rect b = rightSpaceSeb_->GetBRect(rightSpaceSebFrame_);
    rightSpaceSeb_->Draw(g, rx - static_cast<float>(b.X) + 1, lineY - static_cast<float>(b.Y - (fontH - b.Height) / 2),
                         rightSpaceSebFrame_, -1);
  }
  const float top = p.top + static_cast<float>(p.th) - 4, bottom = p.bottom - static_cast<float>(p.bh) + 5;
  leftSpaceRect_.Set(lx, top, lx + static_cast<float>(leftSpace_), bottom);
  rightSpaceRect_.Set(rx, top, rx + static_cast<float>(rightSpace_), bottom);
  // The SetSpace overloads leave at most one callback set. frame_ rises only after the draw, so
  // the first draw after Init passes 0.
  if (render2_)
    render2_(g, lineY, leftSpaceRect_, rightSpaceRect_, frame_);
  else if (render_)
    render_(g, lineY, leftSpaceRect_, rightSpaceRect_);
}

void Balloon::DrawBox(Graphics& g, ui::Seb& seb, float left, float top, int32_t totalW, int32_t totalH, float tx) {
  const int32_t lw = seb.GetBRect(0).Width, rw = seb.GetBRect(2).Width;
  const int32_t th = seb.GetBRect(0).Height, bh = seb.GetBRect(6).Height;
  // The middle takes what the corners leave, spaces included: 26 - 5 - 5 = 16. The edges are tiled
  // along one axis and pass -1 for the other.
  const int32_t iw = totalW - lw - rw, ih = totalH - th - bh;
  const float right = left + static_cast<float>(totalW), bottom = top + static_cast<float>(totalH);
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  seb.Draw(g, left, top, 0, -1);
  DrawRepeat(g, left + f(lw), top, iw, -1, seb, 1);
  seb.Draw(g, right - f(rw), top, 2, -1);
  DrawRepeat(g, left, top + f(th), -1, ih, seb, 3);
  DrawRepeat(g, left + f(lw), top + f(th), iw, ih, seb, 4);
  DrawRepeat(g, right - f(rw), top + f(th), -1, ih, seb, 5);
  seb.Draw(g, left, bottom - f(bh), 6, -1);
  DrawRepeat(g, left + f(lw), bottom - f(bh), iw, -1, seb, 7);
  seb.Draw(g, right - f(rw), bottom - f(bh), 8, -1);
  if (std::isnan(tx)) return;
  const int32_t tailW = seb.GetBRect(9).Width;
  // The tail is drawn last, over the bottom edge, which it overlaps by 4. For a box from 86 to 112
  // it must lie between 90 and 108: at 95 a tail 10 wide ends at 105 and is drawn; one that
  // borders have left outside is dropped.
  if (tx >= left + 4 && tx + f(tailW) <= right - 4) seb.Draw(g, tx, bottom - 4, 9, -1);
}

}  // namespace ardel::stage::ui
