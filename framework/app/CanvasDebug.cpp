// The canvas's debug overlays (debug builds only): the screen, keyboard and
// controller state, and the forms of the stack with their soft labels, each
// line in white on a half-transparent black box. Drawing errors end an
// overlay quietly.
#include <cstdio>
#include <exception>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::ui {

namespace {

// Draws two stacks of diagnostic text over the canvas, and does nothing when Config::DEBUG is off.
// DrawDebugInfo writes lines from a right edge and DrawDebugForm writes one line per form from the
// left. Both keep their own y, send each line through DrawStringBG, and push a font that a
// ScopeExit pops on every way out, an exception included.
constexpr int32_t kText = static_cast<int32_t>(0xffffffffu);
// The top byte is the alpha: 0x80 is 128 of 255 over black. The cast keeps the bit pattern, so the
// value is negative as an int32_t.
constexpr int32_t kBox = static_cast<int32_t>(0x80000000u);

String Decimal(int32_t v) { return String::FromUtf8(std::to_string(v)); }

String TwoDecimals(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return String::FromUtf8(buf);
}

// Prefers the manager of the running application and falls back to the registered service when
// there is no application or it has no manager.
std::shared_ptr<FormStackServices> Stack() {
  IApplication* app = IApplication::GetCurrentApp();
  std::shared_ptr<FormStackServices> m = app ? app->GetFormManager() : nullptr;
  return m ? m : Service<FormStackServices>::Get();
}

// Shared by both tables below: index goes to GetJoystickAxis for kAxes and to GetJoystickButton
// for kButtons.
struct AxisLine {
  const char16_t* label;
  int32_t index;
};

constexpr AxisLine kAxes[] = {{u"L-Stick-LR", 16}, {u"L-Stick-UD", 17}, {u"R-Stick-LR", 20}, {u"R-Stick-UD", 21}};
constexpr AxisLine kButtons[] = {{u"Button A", 0},     {u"Button B", 1},   {u"Button X", 2},    {u"Button Y", 3},
                                 {u"Button L", 6},     {u"Button R", 7},   {u"Button ZL", 8},   {u"Button ZR", 9},
                                 {u"Button +", 10},    {u"Button -", 11},  {u"D-Pad Left", 12}, {u"D-Pad Up", 13},
                                 {u"D-Pad Right", 14}, {u"D-Pad Down", 15}};

}  // namespace

void Canvas::DrawStringBG(Graphics& g, const String& text, int32_t x, int32_t y, int32_t fontSize, int32_t textColor,
                          int32_t bgColor, int32_t anchor) {
  if (!Config::DEBUG) return;
  const int32_t w = g.StringWidth(text);
  // FillRect needs a left edge, while DrawString applies the anchor itself and so still gets x.
  // Right-anchored at x 1272 with a text 200 wide, the box starts at 1072.
  const int32_t left = (anchor & Graphics::ANCHOR_RIGHT) != 0 ? x - w : x;
  g.SetColor(bgColor);
  g.FillRect(static_cast<float>(left), static_cast<float>(y + 1), static_cast<float>(w), static_cast<float>(fontSize));
  g.SetColor(textColor);
  g.DrawString(text, static_cast<float>(x), static_cast<float>(y), anchor);
}

void Canvas::DrawDebugInfo(Graphics& g, int32_t dx, int32_t dy) {
  if (!Config::DEBUG) return;
  constexpr int32_t size = 36, step = 38;
  const int32_t anchor = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP;
  g.PushFont(size);
  ScopeExit font{[&g] { g.PopFont(); }};
  try {
    // -1 asks for the default place: on a canvas 1280 wide the lines end at 1272.
    const int32_t x = dx == -1 ? GetWidth() - 8 : dx;
    int32_t y = dy == -1 ? 112 : dy;
    auto host = Service<HostServices>::Get();
    const auto line = [&](const String& text) {
      DrawStringBG(g, text, x, y, size, kText, kBox, anchor);
      y += step;
    };
    const int32_t top = y;
    line(String(u"Screen(") + Decimal(host->ScreenWidth()) + u"," + Decimal(host->ScreenHeight()) + u")");
    line(String(u"Keyboard[") + host->TypedText().OrEmpty() + u"]");
    line(String(u"hasJoystick_[") + (HasJoystick() ? u"True" : u"False") + u"]");
    if (!Config::JOYSTICK_ENABLE) return;
    // 114 is three steps of 38, so the axes start right under the three lines above: from a top of
    // 112 that is 226. Adding a line above means raising this number.
    y = top + 114;
    for (const AxisLine& a : kAxes) line(String(a.label) + u"[" + TwoDecimals(GetJoystickAxis(a.index)) + u"]");
    for (const AxisLine& b : kButtons) {
      line(String(b.label) + u"[" + (GetJoystickButton(b.index, false) ? u"o" : u"x") + u"]");
    }
  } catch (const std::exception&) {
    // The overlay ends here; the frame goes on.
  }
}

void Canvas::DrawDebugForm(Graphics& g) {
  if (!Config::DEBUG) return;
  // The font follows the scale ratio: 100 gives 12, 150 gives 18. The row pitch below is derived
  // from it, so lines keep a gap of 2 at each scale.
  const int32_t size = static_cast<int32_t>(ApplicationCalls::GetScaleRatio(false) * 12 / 100);
  g.PushFont(size);
  ScopeExit font{[&g] { g.PopFont(); }};
  try {
    int32_t y = 112;
    for (const std::shared_ptr<FormServices>& form : Stack()->GetFormServicesList()) {
      if (!form) continue;
      const String text = form->GetFormText().OrEmpty() + u"    SoftKey(" + form->GetLeftSoftLabelText().OrEmpty() +
                          u"," + form->GetRightSoftLabelText().OrEmpty() + u")";
      DrawStringBG(g, text, 8, y, size, kText, kBox, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
      y += size + 2;
    }
  } catch (const std::exception&) {
    // The overlay ends here; the frame goes on.
  }
}

}  // namespace ardel::stage::ui
