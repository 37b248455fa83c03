// The entry screens' entries in the screen factory and the screen registry.
#include "game/main/EntryScreens.h"

#include "game/forms/common/SubFormDialog.h"
#include "game/main/FormManager.h"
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
  SubFormEx::RegisterFormEditor(SubFormSaveSlot::FORM_EDITOR_SAVE_SLOT, [] { return std::make_shared<SubFormSaveSlot>(); });
  SubFormEx::RegisterFormEditor(SubFormGameStart::FORM_EDITOR_GAME_START,
                                [] { return std::make_shared<SubFormGameStart>(); });
  ScreenRegistry::Register(u"SubFormManualSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormManualSub>();
  });
  ScreenRegistry::Register(u"SubFormReviewSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormReviewSub>();
  });
  // The main menu's settings and its quit question.
  ScreenRegistry::Register(u"SettingSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SettingSub>();
  });
  ScreenRegistry::Register(u"SubFormDialogSub", [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return FormManager::MakeQuitDialog();
  });
}

}  // namespace ardel::game
