// The mission complete notice's fields class: the mission's name bound
// to the layout.
#include "game/screens/missions/SubFormMissionComplete.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Mission.h"

namespace ardel::game {

SubFormMissionComplete::SubFormMissionComplete()
    : LayoutScreen(layout::kSubFormMissionComplete, SOFT::NONE, SOFT::MODORU) {
  using Self = SubFormMissionComplete;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MISSION_NAME, &Self::missionName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The mission complete notice's rules.
SubFormMissionCompleteSub::SubFormMissionCompleteSub(const Mission& mission) { missionName_ = mission.GetName(); }

bool SubFormMissionCompleteSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleMissionComplete, 0, 20);
  }
  SubFormMissionComplete::Update();
  return true;
}

// Soft key 2 (a tap anywhere, or the back label) and the back key close it
// with the back sound once the name is whole.
bool SubFormMissionCompleteSub::OnTouch(KeyID keyId) {
  if ((keyId == KeyID::SOFT2 || keyId == KeyID::BACK) && softId2_ == SOFT::MODORU && !closing_ &&
      isTouchEnableByLayoutText_) {
    closing_ = true;
    // The back key has already clicked, as on every screen.
    if (keyId == KeyID::SOFT2) ScreenHost::PlaySe(AppData::SeCloseSubForm);
    Pop(false);
  }
  SubFormMissionComplete::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
