// The entry screens' entries in the screen factory and the screen registry.
#include "game/main/EntryScreens.h"

#include "game/forms/common/SubFormDialog.h"
#include "game/main/SettingSub.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormManual.h"
#include "game/main/SubFormReview.h"
#include "game/main/SubFormSaveSlot.h"
#include "game/main/SubFormSaveSlotSelect.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

void RegisterEntryScreens() {
  SubFormEx::RegisterFormEditor(SubFormSaveSlotSelect::FORM_EDITOR_SAVE_SLOT_SELECT,
                                [] { return std::make_shared<SubFormSaveSlotSelect>(); });
  SubFormEx::RegisterFormEditor(SubFormSaveSlot::FORM_EDITOR_SAVE_SLOT,
                                [] { return std::make_shared<SubFormSaveSlot>(); });
  SubFormEx::RegisterFormEditor(SubFormGameStart::FORM_EDITOR_GAME_START,
                                [] { return std::make_shared<SubFormGameStart>(); });
  ScreenRegistry::Register(u"SubFormManualSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormManualSub>();
  });
  ScreenRegistry::Register(u"SubFormReviewSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormReviewSub>();
  });
  // The main menu's settings.
  ScreenRegistry::Register(
      u"SettingSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef { return SubForm::Create<SettingSub>(); });
  // The yes/no dialog by name: with a number, the dialog table's record of
  // that number (its "<0>" filled with the text), else the text itself; the
  // answer (0 YES, 1 NO) goes to the request's answer with the text. A
  // number outside the table makes nothing.
  ScreenRegistry::Register(u"SubFormDialogSub", [](const ScreenRequest& request) -> ScreenRegistry::FormRef {
    auto answer = request.answer;
    const String text = request.text.IsNull() ? String::Empty() : request.text;
    auto report = [answer, text](SubFormDialogSub::PUSH push) {
      if (answer) answer({static_cast<int64_t>(push)}, text);
    };
    if (request.args.empty()) return SubForm::Create<SubFormDialogSub>(text, report);
    const int64_t id = request.args.front();
    if (id < 0 || id >= SubFormDialogSub::DIALOG_ID_COUNT) return nullptr;
    return SubForm::Create<SubFormDialogSub>(static_cast<int32_t>(id), text, report);
  });
}

}  // namespace ardel::game
