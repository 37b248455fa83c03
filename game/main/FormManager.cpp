// The game's form stack: the top-form watch, the pass counter, the pass's
// sound effects and the quit question.
#include "game/main/FormManager.h"

#include "framework/base/JSystem.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/text/Language.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/SubForm.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/main/AppIds.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"

namespace ardel::game {

namespace {
// The focus id of the yes/no dialog's "いいえ" button.
constexpr int32_t kQuitDialogNoUid = 11;

// Returns a reference to the one static pointer, so that GetInstance can fill it and Reset can
// clear it.
std::shared_ptr<FormManager>& Instance() {
  static std::shared_ptr<FormManager> instance;
  return instance;
}
}  // namespace

FormManager::FormManager() { SetTargetFps(20); }

std::shared_ptr<FormManager> FormManager::GetInstance() {
  auto& instance = Instance();
  if (!instance) {
    instance = std::make_shared<FormManager>();
    FormManagerBase::Install(instance);
  }
  return instance;
}

// Takes the manager out of the framework before dropping it here; the next GetInstance builds and
// installs a fresh one.
void FormManager::Reset() {
  if (Instance()) FormManagerBase::Install(nullptr);
  Instance().reset();
}

bool FormManager::DoTerminationDialog() {
  stage::ui::Dialog dialog(stage::ui::Dialog::DIALOG_YESNO, MyFormBase::LT(u"確認"));
  dialog.SetText(MyFormBase::LT(u"ゲームを終了します"));
  return dialog.Show() == stage::ui::Dialog::BUTTON_YES;
}

std::shared_ptr<SubFormDialogSub> FormManager::MakeQuitDialog() {
  auto dialog =
      SubForm::Create<SubFormDialogSub>(MyFormBase::LT(u"ゲームを終了します"), [](SubFormDialogSub::PUSH push) {
        // The manager is looked up when the answer arrives, so the dialog holds no reference to
        // it.
        if (push == SubFormDialogSub::PUSH::YES) GetInstance()->RemoveAllForms();
      });
  // The keys start on "いいえ": a Return pressed by habit keeps the game.
  dialog->KeyFocus_().firstFocusUid_ = kQuitDialogNoUid;
  return dialog;
}

// False means no question of the game's own could be shown: no pictures yet, no top form, or a
// refused push.
bool FormManager::ShowOwnTerminationDialog() {
  if (!AppRes::resCom_) return false;
  const FormRef top = GetTopForm();
  if (!top) return false;
  // Only a weak reference is kept, so a destroyed dialog reads as closed. One already in finish
  // mode counts as closed too, and a new question may follow.
  if (const auto open = quitDialog_.lock(); open && open->GetProcessMode() != stage::form::FormModes::MODE_FINISH) {
    return true;
  }
  auto dialog = MakeQuitDialog();
  if (!top->Push(dialog)) return false;
  // Remembered only after the push succeeded; a refused dialog must not count as open.
  quitDialog_ = dialog;
  return true;
}

void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  const FormRef top = GetTopForm();
  if (!top) return;
  if (top->GetId() == FORMID_SUB) {
    auto* sub = dynamic_cast<SubForm*>(top.get());
    if (sub) {
      if (lastTopFormId_ == FORMID_GAME) {
        // Stamps the moment a talk window replaced the town on top.
        if (sub->type_ == SubForm::TYPE_TALK) sub->touchInvalidTime_ = java::lang::JSystem::CurrentTimeMillis();
        AppSetup::NotifyTownTopFormChangedToSubForm();
      }
      if (lastTopFormId_ == FORMID_SUB && sub->type_ == SubForm::TYPE_TALK && lastTopFormType_ == SubForm::TYPE_TALK) {
        sub->wait_ = 5;
      }
      lastTopFormType_ = sub->type_;
    }
  }
  // Written last, because the tests above compare with the previous pass's top form. A pass
  // without a top form returns early and keeps the old values.
  lastTopFormId_ = top->GetId();
}

void FormManager::Updated() {
  // Wraps before the int32 limit: 2147483645 steps to 2147483646, and the next pass gives 0, so
  // the counter never turns negative.
  loopCounter_ = loopCounter_ >= 2147483646 ? 0 : loopCounter_ + 1;
  AppRes::PlaySeFinal();
  FormManagerBase::Updated();
}

}  // namespace ardel::game
