/*
 * Shows a help screen for the cursor mode over the dimmed game, and closes it once that mode ends
 * or the player presses select or back. Start pushes it at most once while disp stays set; after
 * that Update counts the animation frame and decides on closing, and Draw paints the window, the
 * text and two animated pictures from the library pack.
 */
#include "framework/form/screens/ControllerForm.h"

#include <memory>

#include "framework/app/Canvas.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/screens/LibraryScreenArea.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::form {
namespace {

using R::Library::Ardellib;
using ui::Canvas;
using ui::Graphics;

const char16_t* const CONTROLLER_BACK_LABEL = u"戻る";

}  // namespace

void ControllerForm::Start() {
  // The exchange sets the flag and reads its old value in one step, so two calls at the same time
  // cannot both push the screen.
  if (disp.exchange(true)) return;
  if (std::shared_ptr<FormManagerBase> m = FormManagerBase::GetInstance()) m->Push(std::make_shared<ControllerForm>());
}

bool ControllerForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  SetSoftLabel(u"", CONTROLLER_BACK_LABEL, String(), String());
  return true;
}

bool ControllerForm::Update() {
  LibraryFormBase::Update();
  frame_ = (frame_ + 1) % FRAME_MAX;
  Canvas& canvas = *Canvas::GetInstance();
  // Leaving cursor mode by other means also closes the screen, as its help no longer applies.
  if (!canvas.IsScreenCursor() || canvas.CheckKeyPulse(Canvas::KEY_SELECT) ||
      IsPushSoftLabel(CONTROLLER_BACK_LABEL, 0)) {
    Pop();
  }
  return true;
}

void ControllerForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  const float ox = static_cast<float>(g.GetOriginX()), oy = static_cast<float>(g.GetOriginY());
  g.SetOrigin(0, 0);
  ScopeExit restore{[&g, ox, oy] { g.SetOrigin(ox, oy); }};
  const auto area = LibraryGameArea();
  const int32_t W = area[0], H = area[1];
  // The top byte 0x80 is the alpha, about half, so what was drawn before stays visible but darker.
  g.FillRect(0, 0, static_cast<float>(W), static_cast<float>(H), static_cast<int32_t>(0x80000000));
  const int32_t x = W / 2 - 155, y = H / 2 - 85;
  const bool pack = Ardellib::resource() != nullptr;
  if (pack) {
    Ardellib::ScreenCursor().Draw(g, static_cast<float>(x), static_cast<float>(y), 0, Ardellib::SCREEN_CURSOR_WINDOW);
  }
  ui::TextLayout::Draw(
      g,
      LT(u"<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/<btn=29,0>でカーソルを移動して"
         u"<br><btn=3>/<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<btn=10>ボタンを押すと"
         u"元に戻ります。"),
      static_cast<float>(x + 24), static_cast<float>(y + 16), 263, 80, Graphics::GetColorOfRGB(30, 30, 30), 6, 0,
      false);
  if (pack) {
    ui::Seb& cursor = Ardellib::ScreenCursor();
    // Scales around the picture's own position, so it shrinks in place; scaling around the origin
    // would move it as well.
    const ui::Matrix half = ui::Matrix::Scale(0.5f, 0.5f, static_cast<float>(x + 100), static_cast<float>(y + 120));
    g.PushMatrix(&half);
    // The picture changes every 12 updates: frame_ 0 to 11 gives 0, 12 to 23 gives 1.
    cursor.Draw(g, static_cast<float>(x + 100), static_cast<float>(y + 120), frame_ / 12,
                Ardellib::SCREEN_CURSOR_FINGER);
    g.PopMatrix();
    cursor.Draw(g, static_cast<float>(x + 171), static_cast<float>(y + 102), frame_ / 12,
                Ardellib::SCREEN_CURSOR_ZURIZURE_PS4);
  }
  // Registered outside the pack check, so the whole screen takes touches even when no pictures are
  // drawn.
  AddTouch(ID_DLGCMD, nullptr);
}

}  // namespace ardel::stage::form
