// The ending's fields class: its score bound to the layout, and the
// background sized to the view as it draws.
#include "game/screens/reports/SubFormEnding.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

SubFormEnding::SubFormEnding() : LayoutScreen(layout::kSubFormEnding, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormEnding;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {SCORE, &Self::score_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormEnding::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != kBackground) return;
  e.x = leftX_ - 4, e.y = topY_ + 1;
  e.drawn.width = GetGameWidth() + 5, e.drawn.height = GetGameHeight() - 1;
}

// The ending's rules.
SubFormEndingSub::SubFormEndingSub() { score_ = AppData::GetInstance().save_.lngs[AppData::SAVEL_HIGH_SCORE]; }

bool SubFormEndingSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleEnding, 0, 20);
  }
  SubFormEnding::Update();
  return true;
}

bool SubFormEndingSub::OnTouch(KeyID keyId) {
  // Soft key 2 (a tap anywhere) under the back label is the back: its sound
  // and the close at once.
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU && !IsFinished()) {
    ScreenHost::PlaySe(AppData::SeCloseSubForm);
    Pop(false);
  }
  if (keyId == KeyID::SELECT && softId2_ == SOFT::MODORU) Pop(false);
  SubFormEnding::OnTouch(keyId);
  return false;
}

void SubFormEndingSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->StopJingle();
  SubFormEnding::OnFinish();
}

}  // namespace ardel::game
