// The base of every game screen that lies over another form (form id 4). It
// carries a kind, a position, a frame counter, a select index and a text,
// and can itself be one of three small built-in dialogs drawn with plain
// shapes: a choice dialog with a row of buttons, a yes/no dialog whose first
// answer opens the maker's site, and a one-line mini message.
//
// Construction is in two phases: the constructor only stores fields; the
// factory Create<T>() then runs the virtual Init() of the finished object,
// which is when a derived screen's Init first runs. The form manager runs
// Init() again when the screen is pushed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

class SubForm : public MyFormBase {
 public:
  static constexpr int32_t TYPE_TALK = 0, TYPE_DIALOG = 1, TYPE_MINI_DIALOG = 2, TYPE_SYSTEM_MENU = 3, TYPE_CONFIG = 4,
                           TYPE_NO_MYMENU = 6;
  static constexpr int32_t FORM_ID = 4;
  // Rows (left, right) of indices into SoftLabelTexts(), one per kind 0 to 6.
  static constexpr std::array<std::array<int32_t, 2>, 7> softLabels_{
      {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 2}, {0, 0}, {0, 0}}};
  // The game's soft-key caption table.
  static const Array<String>& SoftLabelTexts();

  // The address the yes/no dialog's first answer opens: a setting (https
  // only; empty opens nothing).
  static inline String SITE_URL = String::Empty();
  // Builds the OK message screen of MakeDialog(text); the common dialogs
  // install theirs. Without one a choice dialog with one button serves.
  static inline std::function<std::shared_ptr<SubForm>(const String&)> okDialogMaker_;

  // Constructs T and runs its Init() (the construction-time Init).
  template <class T, class... A>
  static std::shared_ptr<T> Create(A&&... args) {
    auto form = std::make_shared<T>(std::forward<A>(args)...);
    form->Init();
    return form;
  }

  SubForm() : MyFormBase(FORM_ID) {}
  SubForm(int32_t type, int32_t x, int32_t y) : MyFormBase(FORM_ID), type_(type), x_(x), y_(y) {}

  static std::shared_ptr<SubForm> MakeDialog(const String& text);
  static std::shared_ptr<SubForm> MakeDialog(const String& text, const String& buttons, int32_t defaultSelect);
  static std::shared_ptr<SubForm> MakeNoMymenu(const String& text);
  static std::shared_ptr<SubForm> MakeMiniDialog(const String& text);
  void InitDialog(const String& text, const String& buttons);

  String ToString() override;
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override { return MyFormBase::Finish(), true; }
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;

  void SetSoftLabel(int32_t state);
  using FormBase::SetSoftLabel;
  bool IsViewSoftLabel();
  bool UpdateSave();
  void DrawBlackBack(Graphics& g);

  int32_t type_ = -1;
  int32_t x_ = 0, y_ = 0;
  int32_t frame_ = 0;
  bool untilActiveHide_ = false;
  int32_t jingle_ = -1;
  String text_;
  int32_t value1_ = 0;
  int32_t wait_ = 0;
  int32_t dialogId_ = 0;
  int64_t touchInvalidTime_ = 0;
  int32_t select_ = 0;
  // The button a choice dialog opens on (MakeDialog's); 0 for the others.
  int32_t defaultSelect_ = 0;
  int32_t selected_ = 0;
  int32_t scrollValue_ = 0;
  int32_t page_ = 0;
  Array<String> selectButtons_;
  int32_t saveState_ = 0;

 protected:
  void UpdateDialog();
  void UpdateMiniDialog();
  void DrawDialog(Graphics& g);
  void DrawMiniDialog(Graphics& g);
  void PopTop();
};

}  // namespace ardel::game
