// The town rank-up celebration's fields class (the curtain's size, the
// light's turn, the icon's bob) and its rules: the new rank's name and
// icon, the jingle, closing.
#include "game/screens/standing/SubFormTownRankUp.h"

#include <cmath>
#include <numbers>

#include "game/data/OwnerTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/state/AppData.h"

namespace ardel::game {

SubFormTownRankUp::SubFormTownRankUp() : LayoutScreen(layout::kSubFormTownRankUp, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormTownRankUp;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TOWN_RANK_NAME, &Self::townRankName_},
      {TOWN_RANK_FRAME, &Self::townRankFrame_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormTownRankUp";
}

bool SubFormTownRankUp::Update() {
  if (GetState() == STATE::STAY) rotRate29_ += 2;
  return LayoutScreen::Update();
}

void SubFormTownRankUp::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  switch (e.def->uid) {
    case 12: {
      // The curtain covers the whole view, whatever its size.
      auto view = surface::GameView::GetInstance();
      e.x = 0, e.y = 0;
      e.drawn.width = view->GetGameWidth() + 1;
      e.drawn.height = view->GetGameHeight();
      break;
    }
    case 29:
      e.drawn.rotate = rotRate29_ % 360;
      break;
    case 28:
      // Settled from frame 28, the icon bobs two pixels over 40 draws.
      if (currentTimeLineFrameId_ >= 28)
        e.y += static_cast<int32_t>(2.0 * std::sin(e.frameAmplitude * std::numbers::pi / 20.0));
      break;
    default:
      break;
  }
}

SubFormTownRankUpSub::SubFormTownRankUpSub(const TownRankData& townRankData) {
  townRankName_ = townRankData.name_;
  townRankFrame_ = townRankData.id_;
}

bool SubFormTownRankUpSub::Update() {
  if (update_ == 1) GameSoundServices::Get()->PlayJingle(AppData::JingleTownRankUp, 0, 20);
  SubFormTownRankUp::Update();
  return true;
}

// The select key closes it once the back caption shows (frame 71).
bool SubFormTownRankUpSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SELECT && softId2_ == SOFT::MODORU) Pop(false);
  SubFormEx::OnTouch(keyId);
  return false;
}

void SubFormTownRankUpSub::OnFinish() {
  GameSoundServices::Get()->StopJingle();
  SubFormTownRankUp::OnFinish();
}

}  // namespace ardel::game
