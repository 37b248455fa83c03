// The yes/no dialog's rules: the message from a dialog record or a text, the
// warning sound of the second staying update, and the answer to the opener.
#include "game/forms/common/SubFormDialog.h"

#include <utility>

#include "framework/base/Exceptions.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/Sound.h"

namespace ardel::game {

namespace {
// Both sizes repeat values of DialogRows, the mark's 20 and the button's 34, and must follow them.
constexpr int32_t kMarkSize = 20;
constexpr int32_t kButtonHeight = 34;
}  // namespace

// The binding holds a pointer to the member, not the text, so subclasses may assign msg_ after
// this constructor has run.
SubFormDialog::SubFormDialog(const String& msg, const layout::Layout& table) : LayoutScreen(table), msg_(msg) {
  subFormName_ = u"SubFormDialog";
  using Self = SubFormDialog;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MSG, &Self::msg_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The marks beside the button labels sit centred on the button's height at
// their drawn (scaled) size.
void SubFormDialog::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->kind != layout::KIND::SPRITE) return;
  // 0.67 * 20 is cut to 13, so the mark moves down by (34 - 13) / 2 = 10.
  const int32_t drawn = static_cast<int32_t>(0.67 * kMarkSize);
  e.y += (kButtonHeight - drawn) / 2;
}

// The base starts with an empty text because the message comes from the record. The id is checked
// before the lookup, and one outside 0 to DIALOG_ID_COUNT - 1 throws.
SubFormDialogSub::SubFormDialogSub(int32_t id, const String& arg, callback cb)
    : SubFormDialog(String::Empty()), callback_(std::move(cb)) {
  answersTheBackKey_ = true;  // its "no"
  if (id < 0 || id >= DIALOG_ID_COUNT) throw ArgumentOutOfRangeException(u"dialog id outside the dialog table");
  const auto record = CommonScreenServices::Get()->GetDialogRecord(id);
  msg_ = LT(record.text, arg);
  needsWarnSe_ = record.warnSe;
}

SubFormDialogSub::SubFormDialogSub(const String& msg, callback cb, const layout::Layout& table)
    : SubFormDialog(msg, table), callback_(std::move(cb)) {
  answersTheBackKey_ = true;  // its "no"
}

void SubFormDialogSub::InitDialog(const String& msg, callback cb) {
  msg_ = msg;
  callback_ = std::move(cb);
}

bool SubFormDialogSub::Update() {
  // Tested for one exact count, so the warning does not repeat on each update.
  if (needsWarnSe_ && update_ == 1) RuDoviRediro::Sound::PlaySe(Res::RES_SND::SE_WARN);
  LayoutScreen::Update();
  return true;
}

// The answer is given before the dialog is popped, and a null callback just closes it. The back
// key takes the same path as "no", including the close sound.
bool SubFormDialogSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_0) {
    if (callback_) callback_(PUSH::YES);
    return Pop(false);
  }
  if (keyId == KeyID::_1 || keyId == KeyID::BACK) {
    RuDoviRediro::Sound::PlaySe(Res::RES_SND::SE_CLOSE);
    if (callback_) callback_(PUSH::NO);
    return Pop(false);
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

SubFormDialogOK::SubFormDialogOK(const String& msg, const layout::Layout& table)
    : SubFormDialogSub(msg, nullptr, table) {}

bool SubFormDialogOK::OnTouch(KeyID keyId) {
  // Consumed here, so these keys reach neither the answers nor the base class.
  if (keyId == KeyID::USER1 || keyId == KeyID::USER2) return true;
  return SubFormDialogSub::OnTouch(keyId);
}

// This callback_ is the class's own and takes no answer; the one in SubFormDialogSub stays null.
SubFormDialogOKSub::SubFormDialogOKSub(const String& msg, callback cb)
    : SubFormDialogOK(msg), callback_(std::move(cb)) {}

// Whichever key is clicked, the callback runs and then the dialog closes.
bool SubFormDialogOKSub::OnClick(KeyID keyId) {
  (void)keyId;
  if (callback_) callback_();
  return Pop(false);
}

SubFormDialogSave::SubFormDialogSave(const String& msg) : SubFormDialogSub(msg, nullptr, layout::kSubFormDialogSave) {}

bool SubFormDialogSave::OnTouch(KeyID keyId) {
  if (keyId == KeyID::USER1 || keyId == KeyID::USER2) return true;
  return SubFormDialogSub::OnTouch(keyId);
}

}  // namespace ardel::game
