// The marriage celebration: the spouses taken once when made, the curtain
// over the view, the jingle, and the tap that closes from frame 24.
#include "game/screens/weddings/SubFormMarryEvent.h"

#include "game/forms/services/GameSoundServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/weddings/WeddingFigure.h"
#include "game/state/AppData.h"

namespace ardel::game {

// The five lists are bound by id here and filled by the derived constructor. Entry 0 is the first
// spouse and entry 1 the second, and the layout picks them by those fixed indices.
SubFormMarryEvent::SubFormMarryEvent() : LayoutScreen(layout::kSubFormMarryEvent, SOFT::NONE, SOFT::NONE) {
  isIncludeKeyInputOnTouch_ = true;
  using Self = SubFormMarryEvent;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {SEBS, &Self::citizenSebIdList_},
      {HEADS, &Self::citizenHeadImgIdList_},
      {BODIES, &Self::citizenBodyImgIdList_},
      {ARMS, &Self::citizenArmImgIdList_},
      {NAMES, &Self::citizenName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormMarryEvent::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // 11 is the curtain's uid in the layout and must match it. Other elements keep the geometry the
  // layout gave them.
  if (e.def->uid != 11) return;
  auto view = surface::GameView::GetInstance();
  // Set on each draw, so the curtain follows the view's current size; for a view 240 wide it is
  // drawn 241 wide.
  e.x = 0, e.y = 0;
  e.drawn.width = view->GetGameWidth() + 1, e.drawn.height = view->GetGameHeight();
}

SubFormMarryEventSub::SubFormMarryEventSub(const Citizen& citizen1, const Citizen& citizen2) {
  citizenSebIdList_ = Array<int32_t>(2);
  citizenHeadImgIdList_ = Array<int32_t>(2);
  citizenBodyImgIdList_ = Array<int32_t>(2);
  citizenArmImgIdList_ = Array<int32_t>(2);
  citizenName_ = Array<String>(2);
  // Only the figures' values are kept, so the residents need not outlive this constructor.
  const WeddingFigure f[2] = {WeddingFigure::Dressed(citizen1), WeddingFigure::Dressed(citizen2)};
  for (int32_t i = 0; i < 2; ++i) {
    citizenSebIdList_[i] = f[i].sebId;
    citizenHeadImgIdList_[i] = f[i].headImgId;
    citizenBodyImgIdList_[i] = f[i].bodyImgId;
    citizenArmImgIdList_[i] = f[i].armImgId;
    citizenName_[i] = f[i].name;
  }
}

bool SubFormMarryEventSub::Update() {
  // Tied to the first update, so the jingle starts once and does not restart when the timeline
  // loops.
  if (UpdateCount() == 1) GameSoundServices::Get()->PlayJingle(AppData::JingleMarryEvent, 0, 20);
  SubFormMarryEvent::Update();
  return true;
}

bool SubFormMarryEventSub::OnTouch(KeyID keyId) {
  // _0 is the layout's full-screen tap key. These keys return true without reaching the base; all
  // others go to it and return false.
  if (keyId == KeyID::_0 || (keyId == KeyID::SELECT && softId2_ == SOFT::MODORU)) {
    ScreenHost::PlaySe(AppData::SeCloseSubForm);
    return true;
  }
  SubFormMarryEvent::OnTouch(keyId);
  return false;
}

// Stops the jingle here, not in OnTouch, so it ends with the scene however the scene is closed.
void SubFormMarryEventSub::OnFinish() {
  GameSoundServices::Get()->StopJingle();
  SubFormMarryEvent::OnFinish();
}

}  // namespace ardel::game
