// The town screen's soft keys: the two captions of each state, and what a
// press of each does (the main menu, the inside-of-buildings switch, the
// build menu, and going back to the main state).
#include "framework/app/Canvas.h"
#include "framework/text/Language.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {
// Indices into the game's soft-key texts.
constexpr int32_t kSoftNone = 0, kSoftModoru = 2, kSoftMenu = 3, kSoftChipModel = 6, kSoftSwitch = 7;
constexpr int32_t kSeOpenMenu = 8, kSeCloseSubForm = 7;

String TownSoftText(int32_t index) {
  const auto& texts = SubForm::SoftLabelTexts();
  return index >= 0 && index < texts.Length() ? texts[index] : String();
}

// True when the side's soft key shows the text `index` and was pressed this
// frame.
bool IsTownSoftKeyPushed(int32_t index) {
  const String label = TownSoftText(index);
  if (label.IsNullOrEmpty()) return false;
  auto canvas = stage::ui::Canvas::GetInstance();
  auto shows = [&](const String& shown) {
    return shown == label || shown == stage::util::Language::TranslateSoftLabel(label);
  };
  return (shows(canvas->GetSoftLabelL()) && canvas->CheckKeyPulse(stage::ui::Canvas::KEY_SOFT1)) ||
         (shows(canvas->GetSoftLabelR()) && canvas->CheckKeyPulse(stage::ui::Canvas::KEY_SOFT2));
}

void PlayTownSoftKeySe(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }
}  // namespace

std::array<int32_t, 2> GameForm::StateSoftLabels(int32_t state) {
  static constexpr std::array<std::array<int32_t, 2>, 10> table{{{kSoftSwitch, kSoftMenu},
                                                                 {kSoftChipModel, kSoftModoru},
                                                                 {kSoftChipModel, kSoftModoru},
                                                                 {kSoftChipModel, kSoftModoru},
                                                                 {kSoftChipModel, kSoftModoru},
                                                                 {kSoftNone, kSoftNone},
                                                                 {kSoftNone, kSoftNone},
                                                                 {kSoftNone, kSoftNone},
                                                                 {kSoftNone, kSoftModoru},
                                                                 {kSoftSwitch, kSoftModoru}}};
  if (state < 0 || state >= static_cast<int32_t>(table.size())) return {kSoftNone, kSoftNone};
  return table[static_cast<size_t>(state)];
}

// Shown while the town is the top form: a state entered under another
// screen (the build menu starts a placement) shows its captions once that
// screen has closed.
void GameForm::ShowStateSoftLabels() {
  if (!IsTop()) return;
  const auto row = StateSoftLabels(state_);
  const String left = TownSoftText(row[0]), right = TownSoftText(row[1]);
  if (GetLeftSoftLabel() != left || GetRightSoftLabel() != right) SetSoftLabel(left, right, String(), String());
}

void GameForm::UpdateSoftKeys() {
  if (!IsTop()) return;
  ShowStateSoftLabels();
  AppData& app = AppData::GetInstance();
  switch (state_) {
    case STATE_MAIN:
      if (IsTownSoftKeyPushed(kSoftSwitch)) {
        app.SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 1 ? 0 : 1);
        resetOffscreen_ = true;
      } else if (IsTownSoftKeyPushed(kSoftMenu)) {
        PlayTownSoftKeySe(kSeOpenMenu);
        ScreenRegistry::MakeAndPush(ScreenRequest{u"MenuSub", {}, String()});
      }
      break;
    case STATE_BUILD:
    case STATE_DESTROY:
    case STATE_CHANGE_LAYER:
    case STATE_REPLACE:
      if (IsTownSoftKeyPushed(kSoftChipModel)) {
        PlayTownSoftKeySe(SeClickAndOpen);
        ScreenRegistry::MakeAndPush(ScreenRequest{u"SubFormChipModelListSub", {}, String()});
      } else if (IsTownSoftKeyPushed(kSoftModoru)) {
        PlayTownSoftKeySe(kSeCloseSubForm);
        if (state_ != STATE_REPLACE && buildStartPos_ != nullptr) {
          buildStartPos_ = nullptr;
        } else if (state_ != STATE_REPLACE || buildStartPos_ == nullptr || replaceType_ != REPLACE_TYPE::NORMAL) {
          ChangeState(STATE_MAIN);
        }
      }
      break;
    case STATE_RESTORE_HOUSE:
    case STATE_ANALYTICS:
      if (IsTownSoftKeyPushed(kSoftModoru)) ChangeState(STATE_MAIN);
      break;
    default:
      break;
  }
}

}  // namespace ardel::game
