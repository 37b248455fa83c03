// The fever notice's fields class: its start text bound to the layout,
// and the bob of "FEVER".
#include "game/screens/reports/SubFormFever.h"

#include <cmath>

#include "framework/app/Canvas.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/main/AppRes.h"
#include "game/state/AppData.h"

namespace ardel::game {

SubFormFever::SubFormFever() : LayoutScreen(layout::kSubFormFever, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormFever;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {START_TEXT, &Self::startText_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Its place plus 4 sin(frame counter x pi / 20).
void SubFormFever::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != 4) return;
  e.y += ScreenInt(4 * std::sin(static_cast<double>(e.frameAmplitude) * 3.14159265358979323846 / 20));
}

// The fever notice's rules.
SubFormFeverSub::SubFormFeverSub(const String& startText) {
  startText_ = startText.IsNull() ? String::Empty() : startText;
}

bool SubFormFeverSub::Update() {
  // SELECT closes, without a sound, once the back label shows.
  if (softId2_ == SOFT::MODORU && surface::ScreenHostServices::Get()->IsKeyPulse(stage::ui::Canvas::KEY_SELECT)) {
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
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleFeverStart, 0, 20);
  }
  SubFormFever::OnTimeLineEventId(eventId);
}

void SubFormFeverSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->StopJingle();
  SubFormFever::OnFinish();
}

}  // namespace ardel::game
