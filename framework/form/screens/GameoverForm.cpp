// The restart notice.
#include "framework/form/screens/GameoverForm.h"

#include "framework/form/screens/DialogFrame.h"
#include "framework/graphics/Graphics.h"

namespace ardel::stage::form {

// Shows a fixed notice: Update only advances a frame counter, and Draw dims the area and centres
// one window in it.
bool GameoverForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  SetSoftLabel(String::Empty(), String::Empty(), String::Empty(), String::Empty());
  return true;
}

bool GameoverForm::Update() {
  LibraryFormBase::Update();
  frame_ = (frame_ + 1) % FRAME_MAX;
  return true;
}

void GameoverForm::Draw(ui::Graphics& g) {
  LibraryFormBase::Draw(g);
  int32_t w = 0, h = 0;
  auto origin = DialogFrame::OpenGameArea(g, w, h);
  DialogFrame::Dim(g, w, h, 192);
  const int32_t x = w / 2 - 100, y = h / 2 - 55;
  DialogFrame::DrawWindow(g, x, y, 200, 110);
  DialogFrame::DrawTitle(g, LT(u"メッセージ"), w / 2, y + 5);
  // The text box starts below the 21 pixel title strip and takes the remaining 110 - 21 = 89
  // pixels of the window.
  DialogFrame::DrawCentred(g, LT(u"ゲームを再起動して下さい。"), x, y + 21, 200, 89, DialogFrame::TEXT_COLOR);
}

}  // namespace ardel::stage::form
