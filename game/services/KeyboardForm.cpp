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
  ended_ = true;
}

bool KeyboardForm::Update() {
  MyFormBase::Update();
  frame_ = frame_ == INT32_MAX ? 0 : frame_ + 1;
  if (!shown_) {
    shown_ = true;
    panel_ = std::make_shared<panel::MainPanel>(title_, text_, maxLength_);
    std::weak_ptr<KeyboardForm> self = std::static_pointer_cast<KeyboardForm>(shared_from_this());
    panel_->Show(stage::ui::Canvas::GetInstance(), [self](const String& text) {
      if (auto form = self.lock()) form->OnPanelFinished(text);
    });
    return true;
  }
  if (!ended_) return true;
  return Pop();
}

}  // namespace ardel::game
