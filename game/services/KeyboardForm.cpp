#include "game/services/KeyboardForm.h"

#include "framework/app/Canvas.h"

namespace ardel::game {

std::shared_ptr<KeyboardForm> KeyboardForm::MakeKeyboardForm(int32_t inputID, const String& title, const String& text,
                                                             int32_t maxLength) {
  auto form = std::make_shared<KeyboardForm>();
  form->inputID_ = inputID;
  form->title_ = title;
  form->text_ = text;
  form->maxLength_ = maxLength;
  return form;
}

bool KeyboardForm::Init() {
  MyFormBase::Init();
  frame_ = 0;
  SetSoftLabel(String::Empty(), String::Empty(), String(), String());
  return true;
}

void KeyboardForm::OnPanelFinished(const String& text) {
  if (!text.IsNull()) {
    isChange_ = true;
    resultText_ = text;
  } else {
    resultText_ = text_;
  }
}

bool KeyboardForm::Update() {
  MyFormBase::Update();
  frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
  // The panel shown and waited for: the call returns once the player has
  // closed it (the host shows it over the last frame meanwhile).
  panel_ = std::make_shared<panel::MainPanel>(title_, text_, maxLength_);
  OnPanelFinished(panel_->Show(stage::ui::Canvas::GetInstance()));
  panel_.reset();
  return Pop();
}

}  // namespace ardel::game
