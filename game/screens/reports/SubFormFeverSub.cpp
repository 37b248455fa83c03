// The fever notice's rules.
#include "game/screens/reports/SubFormFeverSub.h"

#include "framework/app/Canvas.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/main/AppRes.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Runs the notice on top of SubFormFever's timeline: the overrides add the sound and the closing,
// then hand on to the base, save when SELECT closes. A null start text becomes an empty one.
SubFormFeverSub::SubFormFeverSub(const String& startText) {
  startText_ = startText.IsNull() ? String::Empty() : startText;
}

bool SubFormFeverSub::Update() {
  // SELECT closes, without a sound, once the back label shows.
  if (softId2_ == SOFT::MODORU && surface::ScreenHostServices::Get()->IsKeyPulse(stage::ui::Canvas::KEY_SELECT)) {
    // Returns straight after the Pop, so the base Update is skipped on this path.
    Pop(false);
    return true;
  }
  SubFormFever::Update();
  return true;
}

bool SubFormFeverSub::OnTouch(KeyID keyId) {
  SubFormFever::OnTouch(keyId);
  return false;
}

void SubFormFeverSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == P1) {
    AppRes::StopBgm();
    // Without a sound service the notice runs on, just with no jingle.
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleFeverStart, 0, 20);
  }
  SubFormFever::OnTimeLineEventId(eventId);
}

void SubFormFeverSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->StopJingle();
  SubFormFever::OnFinish();
}

}  // namespace ardel::game
