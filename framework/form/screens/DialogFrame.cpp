// The framework windows' shared skin and game area.
#include "framework/form/screens/DialogFrame.h"

#include "framework/app/IApplication.h"
#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::form {

using R::Library::Ardellib;

// Measures the drawing area and paints the window parts used by the message forms. A form's Draw
// first calls OpenGameArea, keeps the returned guard while it draws, and places its window from
// the size it received. The window and bar helpers draw nothing when the skin is absent, while
// title, text and dimming do not depend on it.
void DialogFrame::GameArea(ui::Graphics& g, int32_t& w, int32_t& h) {
  w = h = 0;
  int32_t pw = 0, ph = 0;
  if (const std::shared_ptr<ui::Image>& target = g.RenderTarget()) {
    pw = target->GetWidth(), ph = target->GetHeight();
  } else if (ui::IApplication* app = ui::IApplication::GetCurrentApp()) {
    pw = app->GetWidth(), ph = app->GetHeight();
  }
  const float ratio = ui::IApplication::GetScaleRatio(false);
  // Without a usable ratio the size stays 0 x 0, and the division below is never reached with
  // zero.
  if (ratio <= 0) return;
  // At a ratio of 200, a target 1280 pixels wide is 640 game pixels wide.
  w = static_cast<int32_t>(static_cast<float>(pw) * 100.0f / ratio);
  h = static_cast<int32_t>(static_cast<float>(ph) * 100.0f / ratio);
}

void DialogFrame::OriginPop::operator()() const { g->PopOrigin(); }

ScopeExit<DialogFrame::OriginPop> DialogFrame::OpenGameArea(ui::Graphics& g, int32_t& w, int32_t& h) {
  g.PushOrigin(0, 0, false);
  // The guard does not exist yet while the size is read, so a throw has to pop the origin here to
  // keep pushes and pops balanced.
  try {
    GameArea(g, w, h);
  } catch (...) {
    g.PopOrigin();
    throw;
  }
  return ScopeExit<OriginPop>{OriginPop{&g}};
}

namespace {

bool HasSkin() {
  // The size is checked before the index, so a pack with too few entries counts as having no skin.
  const std::shared_ptr<ui::ResourcePack>& pack = Ardellib::resource();
  return pack && pack->seb.size() > static_cast<size_t>(Ardellib::WINDOW) && pack->seb[Ardellib::WINDOW];
}

}  // namespace

void DialogFrame::DrawWindow(ui::Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (!HasSkin()) return;
  ui::Seb& skin = Ardellib::Window();
  // Eight pixels on each side make the frame of a 200 x 110 window 216 x 126.
  skin.DrawRectLayer(g, static_cast<float>(x - 8), static_cast<float>(y - 8), static_cast<float>(w + 16),
                     static_cast<float>(h + 16), 0, 0);
  skin.DrawHorizontalLayer(g, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), 0, 9);
}

void DialogFrame::DrawBar(ui::Graphics& g, int32_t x, int32_t y, int32_t w, int32_t frame) {
  if (!HasSkin()) return;
  Ardellib::Window().DrawHorizontalLayer(g, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), frame,
                                         0);
}

void DialogFrame::DrawTitle(ui::Graphics& g, const String& title, int32_t cx, int32_t y) {
  g.SetColor(TITLE_COLOR);
  g.DrawString(title, static_cast<float>(cx), static_cast<float>(y), ui::GraphicsServices::ANCHOR_CENTER);
}

void DialogFrame::DrawCentred(ui::Graphics& g, const String& text, int32_t x, int32_t y, int32_t w, int32_t h,
                              int32_t color, int32_t lineSpace) {
  ui::TextLayout::Draw(g, text, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                       static_cast<float>(h), color, lineSpace, 34, false);
}

void DialogFrame::Dim(ui::Graphics& g, int32_t w, int32_t h, int32_t alpha) {
  // Only the low eight bits of alpha count: 192 gives 0xC0000000, and 256 would give a clear
  // colour. The shift is done unsigned so that it cannot overflow a signed value.
  g.SetColor(static_cast<int32_t>(static_cast<uint32_t>(alpha & 0xFF) << 24));
  g.FillRect(0, 0, static_cast<float>(w), static_cast<float>(h));
}

}  // namespace ardel::stage::form
