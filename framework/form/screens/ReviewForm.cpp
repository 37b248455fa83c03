// The review request window: fade-in, keys, drawing.
#include "framework/form/screens/ReviewForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/ReviewManager.h"
#include "framework/base/graph/Graph.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/library/ArdellibPainter.h"
#include "framework/form/screens/DialogFrame.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/io/runtime/Config.h"
#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::form {

using R::Library::Ardellib;
using R::Library::ArdellibPainter;
using ui::Canvas;

ReviewForm::ReviewForm(int32_t viewW, int32_t viewH, int32_t touchDlgCmd)
    : LibraryFormBase(FORMID_REVIEW), viewW_(viewW), viewH_(viewH), touchDlgCmd_(touchDlgCmd) {}

void ReviewForm::SetFukidashiColor(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  fukidashiColor_ = ui::Graphics::GetColorOfRGB(red, green, blue, alpha);
}
void ReviewForm::SetTitleColor(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  titleColor_ = ui::Graphics::GetColorOfRGB(red, green, blue, alpha);
}
void ReviewForm::SetSelectColor(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  selectColor_ = ui::Graphics::GetColorOfRGB(red, green, blue, alpha);
}
void ReviewForm::SetWriteColor(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  writeColor_ = ui::Graphics::GetColorOfRGB(red, green, blue, alpha);
}

// Leaves fadeFrame_ alone so that a StartFade made before the push still counts. During a fade the
// back label stays blank; Update sets it when the fade ends.
bool ReviewForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  result_ = RESLUT_NONE;
  SetSoftLabel(String::Empty(), fadeFrame_ < 0 ? String(u"戻る") : String::Empty(), String::Empty(), String::Empty());
  return true;
}

bool ReviewForm::Update() {
  LibraryFormBase::Update();
  if (fadeFrame_ >= 0) {
    // Counting from 0, the 20th update ends the fade. Until then Update returns early, so neither
    // select nor back is handled.
    if (++fadeFrame_ > FRAME_MAX - 1) {
      fadeFrame_ = -1;
      canvas_->SetInputGuard(100);
      SetSoftLabel(String::Empty(), u"戻る", String::Empty(), String::Empty());
    }
    return true;
  }
  // Runs from 0 to 19. The mascot's 20-frame cycle and the hand's 10-frame cycle both fit into
  // that evenly, so the wrap causes no visible jump.
  frame_ = (frame_ + 1) % FRAME_MAX;
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    // result_ also serves as the window's state: the first select opens the store page and
    // switches the texts, the second one finds RESLUT_REVIEW and closes the window.
    if (result_ == RESLUT_REVIEW) {
      Pop();
      return true;
    }
    Canvas::OpenBrowser(Config::URL_REVIEW);
    result_ = RESLUT_REVIEW;
    // The prompt is finished as soon as the page is opened, so it does not depend on the player
    // coming back to close the window.
    ui::ReviewManager::ChangeState(ui::ReviewManager::STATE_FINISH, 0);
  } else if (IsPushSoftLabel(u"戻る", 0)) {
    result_ = RESLUT_CANCEL;
    ui::ReviewManager::ChangeState(ui::ReviewManager::STATE_FINISH, 0);
    Pop();
  }
  return true;
}

bool ReviewForm::OnTouchEvent(surface::TouchEvent& e) {
  // The component can be null, so it is tested before its id is read. Touches with another id go
  // to the base form.
  if (e.component && e.component->id == touchDlgCmd_) {
    OnTouchDlgCmd(e.type, e.component->value, e);
    return false;
  }
  return LibraryFormBase::OnTouchEvent(e);
}

// The window's nine-slice of 16-pixel cells, with a title bar of 20-pixel
// cells over its top row.
void ReviewForm::DrawWindow(ui::Graphics& g, int32_t cx, int32_t cy) {
  const std::shared_ptr<ui::ResourcePack>& pack = Ardellib::resource();
  // Without the skin only the frame is missing; Draw still shows the texts and the button.
  if (!pack || pack->img.size() <= static_cast<size_t>(IMG_WINDOW) || !pack->img[IMG_WINDOW]) return;
  const std::shared_ptr<ui::Image>& skin = pack->img[IMG_WINDOW];
  ArdellibPainter& painter = *Service<ArdellibPainter>::Get();
  // Draws one strip as two fixed 16-pixel ends and a middle stretched to 168, 200 pixels in all.
  auto row = [&](int32_t sy, int32_t sh, int32_t dy, int32_t dh) {
    painter.DrawImage(g, skin, 0, sy, 16, sh, static_cast<float>(cx - 100), static_cast<float>(dy), 16,
                      static_cast<float>(dh));
    painter.DrawImage(g, skin, 16, sy, 16, sh, static_cast<float>(cx - 84), static_cast<float>(dy), 168,
                      static_cast<float>(dh));
    painter.DrawImage(g, skin, 32, sy, 16, sh, static_cast<float>(cx + 84), static_cast<float>(dy), 16,
                      static_cast<float>(dh));
  };
  row(0, 16, cy - 65, 16);
  // Stretches a 16-pixel source strip to 98, which makes the window 16 + 98 + 16 = 130 high.
  row(16, 16, cy - 49, 98);
  row(32, 16, cy + 49, 16);
  // Must come last: it covers the top strip and the first 4 pixels of the middle one.
  row(48, 20, cy - 65, 20);
}

void ReviewForm::Draw(ui::Graphics& g) {
  LibraryFormBase::Draw(g);
  int32_t w = 0, h = 0;
  auto origin = DialogFrame::OpenGameArea(g, w, h);
  if (fadeFrame_ >= 0) {
    // The dimming rises toward 128, the value used once the window is up, and no window or touch
    // area exists before then.
    DialogFrame::Dim(g, w, h, graph::Graph::Easing(0, 128, 10, fadeFrame_, 0));
    return;
  }
  DialogFrame::Dim(g, w, h, 128);
  const int32_t cx = viewW_ / 2, cy = viewH_ / 2;
  DrawWindow(g, cx, cy);
  g.SetColor(titleColor_);
  g.DrawString(titleMessage_, static_cast<float>(cx), static_cast<float>(cy - 61), ui::GraphicsServices::ANCHOR_CENTER);
  const std::shared_ptr<ui::ResourcePack>& pack = Ardellib::resource();
  // Without the sprite set the mascot, balloon and hand are skipped, while the texts and the
  // button remain usable.
  const bool mascot = pack && pack->seb.size() > static_cast<size_t>(Ardellib::REVIEW) && pack->seb[Ardellib::REVIEW];
  ArdellibPainter& painter = *Service<ArdellibPainter>::Get();
  if (mascot) {
    // Frames 0 to 9 show layer 12 and frames 10 to 19 show layer 13.
    painter.DrawSeb(g, Ardellib::Review(), 0, LAYER_MASCOT + (frame_ / 10) % 2, static_cast<float>(cx - 90),
                    static_cast<float>(cy - 43));
  }
  const bool reviewed = result_ == RESLUT_REVIEW;
  if (fukidashiVisible_) {
    const int32_t bx = cx + fukidashiOffsetX_, by = cy + fukidashiOffsetY_;
    if (mascot) {
      painter.DrawSeb(g, Ardellib::Review(), 0, LAYER_BALLOON, static_cast<float>(bx - 90),
                      static_cast<float>(by - 34));
    }
    // The text follows the balloon's offset and changes to the thanks once the page has been
    // opened.
    DialogFrame::DrawCentred(g, reviewed ? thanksMessage_ : fukidashiMessage_, bx - 84, by - 30, 168, 14,
                             fukidashiColor_);
  }
  g.SetColor(selectColor_);
  g.FillRect(static_cast<float>(cx - 60), static_cast<float>(cy + 43), 120, 16);
  DialogFrame::DrawCentred(g, reviewed ? endMessage_ : writeMessage_, cx - 60, cy + 43, 120, 16, writeColor_);
  if (mascot) {
    // The hand moves one pixel sideways every 5 frames to point at the button.
    painter.DrawSeb(g, Ardellib::Review(), 0, LAYER_HAND, static_cast<float>(cx - 74 + (frame_ / 5) % 2),
                    static_cast<float>(cy + 46));
  }
  if (reviewed) {
    // After the page has been opened, a tap anywhere in the view counts as the button. Before that
    // the area is the window plus 16 pixels below it: 146 high against 130.
    AddTouch(touchDlgCmd_, 0, 0, viewW_, viewH_, VALUE_SELECT, nullptr);
  } else {
    AddTouch(touchDlgCmd_, cx - 100, cy - 65, 200, 146, VALUE_SELECT, nullptr);
  }
}

}  // namespace ardel::stage::form
