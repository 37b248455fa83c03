// The form behind the title screen: it plays the title music, hosts the
// title screen, handles the two soft keys (the maker's site and quit, which
// asks first) and draws the language button over the title and, in the
// debug configuration while the on-screen pad shows, a version stamp.
#pragma once

#include <cstdint>
#include <memory>

#include "game/forms/MyFormBase.h"

namespace ardel::game {

class SubFormTitleSub;

class TitleForm : public MyFormBase {
 public:
  static constexpr int32_t STATE_MENU = 0;

  TitleForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  String ToString() override;

  void ChangeState(int32_t state);
  const std::shared_ptr<SubFormTitleSub>& TitleSub() const { return titleSub_; }
  // A pending data transfer held the title in its last update: the title
  // screen takes no choice.
  bool TransferHeld() const { return transferHeld_; }

  int32_t state_ = STATE_MENU;
  // Set once the form has been the top form; the title screen clears it
  // when it opens the slot list.
  bool isDraw_ = false;

 private:
  std::shared_ptr<SubFormTitleSub> titleSub_;
  bool quitAsked_ = false;
  bool transferHeld_ = false;
};

}  // namespace ardel::game
