// The common yes/no, OK and save dialogs. SubFormDialog is the table-driven
// layout (three tables: the yes/no one and the two one-button variants, whose
// "いいえ" button is hidden and whose first button is centred and says "OK");
// the ...Sub classes hold the rules and report to the opener's callback just
// before the dialog closes: YES 0 or NO 1, or, for the OK message, nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormDialog;
extern const Layout kSubFormDialogOK;
extern const Layout kSubFormDialogSave;
}  // namespace layout

class SubFormDialog : public LayoutScreen {
 public:
  enum FIELD : int16_t { MSG };
  static constexpr int32_t FORM_EDITOR_DIALOG = 13, FORM_EDITOR_DIALOG_OK = 11, FORM_EDITOR_DIALOG_SAVE = 12;

  explicit SubFormDialog(const String& msg, const layout::Layout& table = layout::kSubFormDialog);

  String msg_;

 protected:
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormDialogSub : public SubFormDialog {
 public:
  enum class PUSH : int32_t { NONE = -1, YES = 0, NO = 1 };
  using callback = std::function<void(PUSH)>;
  static constexpr int32_t DIALOG_ID_COUNT = 11;

  // Record `id` (0 to 10) of the dialog table, its "<0>" filled with `arg`;
  // another id is an ArgumentOutOfRangeException.
  SubFormDialogSub(int32_t id, const String& arg, callback cb);
  SubFormDialogSub(const String& msg, callback cb, const layout::Layout& table = layout::kSubFormDialog);

  void InitDialog(const String& msg, callback cb);
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormEx::OnTouch;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  callback callback_;
  bool needsWarnSe_ = false;
};

// The one-button variants: keys USER1 and USER2 close, the rest go to the
// yes/no handler.
class SubFormDialogOK : public SubFormDialogSub {
 public:
  explicit SubFormDialogOK(const String& msg, const layout::Layout& table = layout::kSubFormDialogOK);
  bool OnTouch(KeyID keyId) override;
  using SubFormEx::OnTouch;
};

class SubFormDialogOKSub : public SubFormDialogOK {
 public:
  using callback = std::function<void()>;
  SubFormDialogOKSub(const String& msg, callback cb);
  // Every key that reaches the click calls the callback and closes.
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormDialogOK::OnTouch(keyId), false; }
  using SubFormEx::OnTouch;

  callback callback_;
};

class SubFormDialogSave : public SubFormDialogSub {
 public:
  explicit SubFormDialogSave(const String& msg);
  bool OnTouch(KeyID keyId) override;
  using SubFormEx::OnTouch;
};

// Saves the running game in its second update and shows how it went.
class SubFormDialogSaveSub : public SubFormDialogSave {
 public:
  enum class STAT : int32_t { NONE = -1, SAVING = 0, START_LOAD = 1, LOADING = 2, FINISH = 3 };
  SubFormDialogSaveSub();
  bool Update() override;
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override { return SubFormDialogSave::OnTouch(keyId), false; }
  using SubFormEx::OnTouch;

  STAT stat_ = STAT::NONE;
};

// Registers the bare dialog layouts, the message box and the loading screen
// with the screen factory by id.
void RegisterCommonScreens();

}  // namespace ardel::game
