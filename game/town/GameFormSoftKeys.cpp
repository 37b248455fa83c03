// The town screen's soft keys: the pair of texts each state shows, and what
// a pressed one does (the view switch and the main menu in the main state,
// the build menu and back in the placement states, the distribution map's
// switch), and the land-height bar's cost text.
#include <algorithm>
#include <string>

#include "framework/app/Canvas.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/state/AppData.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"
#include "game/town/services/TownHudServices.h"

namespace ardel::game {

namespace {

// UpdateSoftKeys compares these by pointer, not by text, so the label table and the key checks
// must both use these same constants. A repeated literal with equal text may have another address
// and never match.
constexpr const char16_t *kNone = u"", *kBack = u"戻る", *kMenu = u"メニュー", *kList = u"一覧", *kSwitch = u"切替";

void Se(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

// A decimal with thousands separators.
String Grouped(int64_t value) {
  // The sign is taken off before grouping and put back at the end. Left in, it would count as a
  // digit and -123 would come out as "-,123".
  std::string digits = std::to_string(value < 0 ? -value : value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The i > 0 test stops 123456
    // from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return String::FromUtf8((value < 0 ? "-" : "") + out);
}

}  // namespace

// Indexed by analyticsType_, so the order here must follow that type's values.
const std::array<const char16_t*, 4> GameForm::ANALITICS_NAME = {u"地価", u"人気", u"住み心地", u"年間の売上"};

// One {left, right} pair per state, with the state's number as the row index. A new or renumbered
// state needs its row moved to match.
std::array<std::array<const char16_t*, 2>, 10> GameForm::SoftLabelsOf() {
  return {{{kSwitch, kMenu},
           {kList, kBack},
           {kList, kBack},
           {kList, kBack},
           {kList, kBack},
           {kNone, kNone},
           {kNone, kNone},
           {kNone, kNone},
           {kNone, kBack},
           {kSwitch, kBack}}};
}

void GameForm::SetStateSoftLabels() {
  if (!IsTop()) return;
  const auto labels = SoftLabelsOf();
  const auto& pair = labels[static_cast<size_t>(std::clamp(state_, 0, 9))];
  const String left = MyFormBase::LT(pair[0]), right = MyFormBase::LT(pair[1]);
  // Labels are set only when one differs, so calling this on every update costs no repeated
  // SetSoftLabel.
  if (GetLeftSoftLabel() != left || GetRightSoftLabel() != right) SetSoftLabel(left, right, String(), String());
}

bool GameForm::UpdateSoftKeys() {
  if (!IsTop()) return false;
  SetStateSoftLabels();
  const auto labels = SoftLabelsOf();
  const auto& pair = labels[static_cast<size_t>(std::clamp(state_, 0, 9))];
  const auto host = surface::ScreenHostServices::Get();
  // Finds the key from the label: a text counts as pressed only if the current state shows it on
  // the side whose key pulsed. Blank labels never fire.
  const auto pressed = [&](const char16_t* text) {
    if (text[0] == u'\0') return false;
    if (pair[0] == text && host->IsKeyPulse(stage::ui::Canvas::KEY_SOFT1)) return true;
    return pair[1] == text && host->IsKeyPulse(stage::ui::Canvas::KEY_SOFT2);
  };
  AppData& app = AppData::GetInstance();
  switch (state_) {
    case STATE_MAIN:
      if (pressed(kSwitch)) {
        app.SetSaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING, app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 1 ? 0 : 1);
        ResetOffscreen();
        return true;
      }
      if (pressed(kMenu)) {
        Se(AppData::SeOpenMenu);
        ScreenRegistry::MakeAndPush(MenuScreen());
        return true;
      }
      return false;
    case STATE_BUILD:
    case STATE_DESTROY:
    case STATE_REPLACE:
    case STATE_CHANGE_LAYER:
      if (pressed(kList)) {
        Se(AppData::SeOpenMenu);
        ScreenRegistry::MakeAndPush(ChipModelListScreen());
        return true;
      }
      if (!pressed(kBack)) return false;
      Se(SeCloseSubForm);
      // Back works in two steps here: the first press drops the picked-up building but stays in
      // the state, and the next, with no start position left, returns to the main state.
      if (state_ == STATE_REPLACE && buildStartPos_ != nullptr && replaceType_ == REPLACE_TYPE::NORMAL) {
        // The building picked up goes back where it stood.
        buildStartPos_ = nullptr;
        buildChipModel_ = nullptr;
        buildModel_ = nullptr;
        buildPosList_.clear();
        buildingToCombinations_.clear();
        matchingNum_ = 0;
        // Cancels only the started placement; buildChipModel_ stays, so the chosen model is kept
        // for another try.
        ResetOffscreen();
      } else if (state_ != STATE_REPLACE && buildStartPos_ != nullptr) {
        buildStartPos_ = nullptr;
        buildPosList_.clear();
      } else {
        ChangeState(STATE_MAIN);
      }
      return true;
    case STATE_RESTORE_HOUSE:
      if (!pressed(kBack)) return false;
      ChangeState(STATE_MAIN);
      return true;
    case STATE_ANALYTICS:
      if (pressed(kSwitch)) {
        // Steps to the next map and wraps to 0 after the last. The result indexes ANALITICS_NAME
        // unchecked, so MAX must not exceed its four entries.
        analyticsType_ = (analyticsType_ + 1) % ANALYTICS_TYPE::MAX;
        if (uiBuildInfoSub_ != nullptr) {
          uiBuildInfoSub_->SetAnalyticsName(MyFormBase::LT(ANALITICS_NAME[static_cast<size_t>(analyticsType_)]));
        }
        app.SetSaveI(AppData::SAVEI_BUILD_ASSIST_BTN, BUILD_ASSIST_BTN::HIDE);
        ResetOffscreen();
        return true;
      }
      if (!pressed(kBack)) return false;
      ChangeState(STATE_MAIN);
      return true;
    default:
      return false;
  }
}

String GameForm::ChangeLayerCostText() const { return MyFormBase::LT(u"費用 <0>万", Grouped(GetChangeLayerCost())); }

}  // namespace ardel::game
