/*
 * Turns data series into pixel positions inside a fixed plot and paints them in layers:
 * background, frame, grid, scales, series, then the selected column and its finger. Draw also
 * registers the plot with a KeyFocus that is asking for rectangles, which is how the pad can reach
 * the graph. While keyFocus_ is set, Update gives an empty selection its starting column and
 * OnClick moves it or gives the keys back. SelectingId is -1 while nothing is selected, and Draw
 * then leaves out highlight and finger.
 */
#include "game/forms/widgets/GraphManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/Utility.h"

namespace ardel::RuDoviRediro {

MyGraphData::MyGraphData(SCALE_TEXT_PLACE scaleTextPlace, DISP_TYPE dispType, int32_t minValue, int32_t maxValue,
                         bool isMaxValueTopY, int32_t scaleValue, bool isDispScaleLine, int32_t colorLine,
                         int32_t colorFill, int32_t width)
    : MinValue(minValue),
      MaxValue(maxValue),
      IsMaxValueTopY(isMaxValueTopY),
      ScaleTextPlace(scaleTextPlace),
      DispType(dispType),
      ScaleValue(scaleValue),
      IsDispScaleLine(isDispScaleLine),
      ColorLine(colorLine),
      ColorFill(colorFill),
      Width(width) {
  // This covers construction only: a later SetValues may still make the two equal, for instance
  // minimum 0 with automatic maximum and all values 0, so Draw and ScaleMarks test the range
  // again.
  if (maxValue == minValue) throw ArgumentException("graph: the maximum equals the minimum");
  if (scaleValue == 0) throw ArgumentException("graph: scale step of 0");
}

void MyGraphData::SetValues(Array<int32_t> values) {
  Values = std::move(values);
  // The -1 is used up by the first call: {3, 9, 4} sets the maximum to 9, and a later {20} leaves
  // it at 9.
  if (MaxValue != -1) return;
  int32_t m = 0;
  for (int32_t i = 0; Values != nullptr && i < Values.Length(); ++i) m = std::max(m, Values[i]);
  MaxValue = m;
}

float MyGraphData::GetValue(int32_t index) const {
  if (index < 0) return 0;
  // The lookup falls through per index, not per series: with 3 integer and 5 fractional values,
  // column 4 comes from fValues.
  if (Values != nullptr && index < Values.Length()) return static_cast<float>(Values[index]);
  if (fValues != nullptr && index < fValues.Length()) return fValues[index];
  return 0;
}

GraphManager::GraphManager(int32_t uid, int32_t width, int32_t height, int32_t colorScaleLine, int32_t colorScaleText,
                           int32_t colorBg, int32_t colorSelect, int32_t graphHorizontalNum, bool isEnableSelect,
                           bool isVisibleSplitLine, int32_t splitNum, int32_t colorSplitLine, bool isVisibleFrameLine,
                           int32_t colorFrameLine, int32_t splitLineNumYoko, int32_t fontSizeScale,
                           int32_t firstSelectId)
    : Width(width),
      Height(height),
      ColorScaleLine(colorScaleLine),
      ColorScaleText(colorScaleText),
      ColorBg(colorBg),
      ColorSelect(colorSelect),
      GraphHorizontalNum(graphHorizontalNum),
      IsEnableSelect(isEnableSelect),
      Uid(uid),
      IsVisibleSplitLine(isVisibleSplitLine),
      SplitLineNum(splitNum),
      SplitLineNumYoko(splitLineNumYoko),
      ColorSplitLine(colorSplitLine),
      IsVisibleFrameLine(isVisibleFrameLine),
      ColorFrameLine(colorFrameLine),
      FontSizeScale(fontSizeScale),
      FirstSelectId(firstSelectId) {}

GraphManager::~GraphManager() {
  // The focus keeps raw pointers to this graph in its rectangles. The graph's own pointers are raw
  // too, so a focus it registered with must outlive it. The second test avoids telling the same
  // focus twice.
  if (registeredWith_) registeredWith_->Forget(this);
  if (keyFocus_ && keyFocus_ != registeredWith_) keyFocus_->Forget(this);
}

bool GraphManager::Update() {
  if (!keyFocus_ || SelectingId != -1) return false;
  // The start is FirstSelectId, which need not be column 0. True is answered just for a call that
  // assigned it.
  SelectingId = FirstSelectId;
  return true;
}

int32_t GraphManager::OnClick(Key::ID keyId) {
  if (!keyFocus_) return -1;
  switch (keyId) {
    case Key::ID::LEFT:
      // With 5 columns LEFT goes from 0 to 4 and RIGHT from 4 to 0. From no selection (-1), LEFT
      // picks the last column and RIGHT the first.
      SelectingId = SelectingId - 1 < 0 ? GraphHorizontalNum - 1 : SelectingId - 1;
      return SelectingId;
    case Key::ID::RIGHT:
      SelectingId = SelectingId + 1 >= GraphHorizontalNum ? 0 : SelectingId + 1;
      return SelectingId;
    case Key::ID::UP:
    case Key::ID::DOWN:
      // With keyFocus_ null, Update and OnClick do nothing until SetKeyFocus is called again; the
      // -1 then makes Update start over at FirstSelectId.
      keyFocus_ = nullptr;
      SelectingId = -1;
      IsKeyFocus = false;
      return -1;
    default:
      return -1;
  }
}

// Both ends are marked even when they are no multiple of the step. For 0 to 100, step 30, height
// 200 and the maximum on top, the marks are (100, 0), (90, 20), (60, 80), (30, 140), (0, 200).
std::vector<GraphManager::Mark> GraphManager::ScaleMarks(const MyGraphData& d) const {
  std::vector<Mark> marks;
  const bool top = d.IsMaxValueTopY;
  marks.push_back({top ? d.MaxValue : d.MinValue, 0});
  const int64_t lo = std::min(d.MinValue, d.MaxValue), hi = std::max(d.MinValue, d.MaxValue);
  const int64_t step = d.ScaleValue < 0 ? -int64_t{d.ScaleValue} : int64_t{d.ScaleValue};
  // The sign is kept: with the maximum below the minimum, v - MinValue is negative as well, so the
  // quotient still falls between 0 and Height. 64 bits hold the difference of any two int32
  // values.
  const int64_t range = int64_t{d.MaxValue} - d.MinValue;
  // Marks strictly between the ends; more of them than the plot has pixel
  // rows would only fill it solid, so such a scale shows the ends alone.
  if (step != 0 && range != 0 && (hi - lo) / step <= std::max<int64_t>(Height, 0) + 1) {
    // The multiples of the step strictly inside (lo, hi), walking away from the first mark.
    const auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && (a < 0)); };
    // Plain division rounds towards zero, which would lose marks below 0: for lo -25 and step 10
    // the floor is -3 and first is -20, where truncation would give -10. Using hi - 1 keeps hi
    // itself out, since it gets its own end mark.
    const int64_t first = (floorDiv(lo, step) + 1) * step, last = (floorDiv(hi - 1, step)) * step;
    std::vector<int64_t> values;
    for (int64_t v = first; v <= last; v += step) values.push_back(v);
    if (top) std::reverse(values.begin(), values.end());
    for (int64_t v : values) {
      const int64_t p = (v - d.MinValue) * Height / range;
      marks.push_back({static_cast<int32_t>(v), static_cast<int32_t>(top ? Height - p : p)});
    }
  }
  marks.push_back({top ? d.MinValue : d.MaxValue, Height});
  return marks;
}

float GraphManager::FingerY(float y, int32_t imageHeight, int32_t frameCounter) {
  // For y 100 and an image 20 high the top is 76 at frame 0 and 84 at frame 6.
  return y - static_cast<float>(imageHeight) -
         static_cast<float>(4 * std::cos(static_cast<double>(frameCounter) * std::numbers::pi / 6));
}

int32_t GraphManager::Draw(Graphics& g, float x, float y, int32_t frameCounter, float mouseX, float mouseY,
                           KeyFocus* keyFocus) {
  (void)mouseX, (void)mouseY;
  const float W = static_cast<float>(Width), H = static_cast<float>(Height);
  if (keyFocus && keyFocus->IsRequested()) {
    // The origin is added because drawing is relative to it, while the focus compares rectangles
    // of different widgets with each other and with the screen size.
    keyFocus->Add(KeyFocusRect(x + static_cast<float>(g.GetOriginX()), y + static_cast<float>(g.GetOriginY()), Width,
                               Height, Uid, this));
    registeredWith_ = keyFocus;
  }
  g.SetColor(ColorBg);
  g.FillRect(x, y, W, H);
  if (IsVisibleFrameLine) {
    g.DrawLine(x, y, x + W, y, 1, ColorFrameLine);
    g.DrawLine(x, y, x, y + H, 1, ColorFrameLine);
    g.DrawLine(x + W, y, x + W, y + H, 1, ColorFrameLine);
    g.DrawLine(x, y + H, x + W, y + H, 1, ColorFrameLine);
  }
  if (IsVisibleSplitLine) {
    for (int32_t i = 1; i <= SplitLineNum; ++i) {
      // Lines divide the plot evenly without touching its edges: 3 lines on a height of 100 lie at
      // 25, 50 and 75.
      const float ly = y + static_cast<float>(int64_t{Height} * i / (int64_t{SplitLineNum} + 1));
      g.DrawLine(x, ly, x + W, ly, 1, ColorSplitLine);
    }
    for (int32_t j = 1; j <= SplitLineNumYoko; ++j) {
      const float lx = x + static_cast<float>(int64_t{Width} * j / (int64_t{SplitLineNumYoko} + 1));
      g.DrawLine(lx, y, lx, y + H, 1, ColorSplitLine);
    }
  }
  // IsVisible is not consulted here; it hides a series' columns, not its scale.
  for (const auto& d : listGraphData_)
    for (const Mark& m : ScaleMarks(*d)) DrawGraphComponentScale(g, *d, m.value, x, y + static_cast<float>(m.offset));
  const float w = GraphHorizontalNum >= 1 ? W / static_cast<float>(GraphHorizontalNum) : 0;
  for (const auto& d : listGraphData_) {
    if (!d->IsVisible || GraphHorizontalNum < 1 || d->MaxValue == d->MinValue) continue;
    float cx = x + w / 2, prevY = 0;
    const float range = static_cast<float>(int64_t{d->MaxValue} - d->MinValue);
    for (int32_t k = 0; k < GraphHorizontalNum; ++k) {
      const float h = (d->GetValue(k) - static_cast<float>(d->MinValue)) * H / range;
      // The clamp works at the minimum's edge only. With H 200, range 0 to 100 and the maximum on
      // top, 25 lies at y + 150, -10 is held at y + 200, and 150 rises above the plot to y - 100.
      const float py = d->IsMaxValueTopY ? std::min(y + H - h, y + H) : std::max(y + h, y);
      if (d->DispType == MyGraphData::DISP_TYPE::棒グラフ) {
        const float bh = y + H - py;
        if (bh > 0) {
          const float bx = cx - static_cast<float>(d->Width / 2), bw = static_cast<float>(d->Width);
          g.SetColor(d->ColorFill);
          g.FillRect(bx, py, bw, bh);
          g.SetColor(d->ColorLine);
          g.DrawRect(bx, py, bw, bh);
        }
      } else {
        g.SetColor(d->ColorLine);
        g.FillRect(cx - 2, py - 2, 4, 4);
        // Each segment runs back to the previous column's point, so the first column has none;
        // prevY holds no point yet.
        if (k > 0) g.DrawLine(cx, py, cx - w, prevY, 2, d->ColorLine);
      }
      prevY = py;
      cx += w;
    }
  }
  if (IsEnableSelect && SelectingId != -1) {
    const float sx = x + w * static_cast<float>(SelectingId);
    g.SetColor(ColorSelect);
    g.FillRect(sx, y, w, H);
    // An image set on the graph takes precedence over the form-editor one; if neither exists, just
    // the highlight is drawn.
    const auto finger = FingerImage ? FingerImage : game::GameDataServices::Get()->GetFormEditorImage(IMG_FINGER_DOWN);
    if (finger)
      g.DrawImage(finger, sx + (w - static_cast<float>(finger->Width())) / 2,
                  FingerY(y, finger->Height(), frameCounter));
  }
  return -1;
}

void GraphManager::DrawGraphComponentScale(Graphics& g, const MyGraphData& data, int32_t value, float leftX,
                                           float lineY) {
  if (data.IsDispScaleLine) g.DrawLine(leftX, lineY, leftX + static_cast<float>(Width - 1), lineY, 1, ColorScaleLine);
  // Leaving before PushFont keeps the font pushes and pops paired.
  if (data.ScaleTextPlace != MyGraphData::SCALE_TEXT_PLACE::左 &&
      data.ScaleTextPlace != MyGraphData::SCALE_TEXT_PLACE::右)
    return;
  const bool left = data.ScaleTextPlace == MyGraphData::SCALE_TEXT_PLACE::左;
  g.PushFont(FontSizeScale);
  g.SetColor(ColorScaleText);
  g.DrawString(Utility::Comma(value), left ? leftX - 2 : leftX + static_cast<float>(Width) + 2, lineY, left ? 36 : 33);
  g.PopFont();
}

}  // namespace ardel::RuDoviRediro
