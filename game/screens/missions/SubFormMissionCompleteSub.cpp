// The mission complete notice's rules.
#include "game/screens/missions/SubFormMissionCompleteSub.h"

#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/Mission.h"

namespace ardel::game {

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
