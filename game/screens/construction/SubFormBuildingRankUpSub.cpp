// The building rank-up screen's rules: the type's name, preview, scale and
// the two rank badges, the ground under the building, the jingle, the
// rank-up sound with the sparkle restarted, and closing.
#include "game/screens/construction/SubFormBuildingRankUpSub.h"

#include <algorithm>

#include "game/data/ChipModelData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/ChipModel.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
constexpr int32_t kJingleBuildingRankUp = 20;
constexpr int32_t kSparkle = 37;
}  // namespace

SubFormBuildingRankUpSub::SubFormBuildingRankUpSub(const ChipModel& chipModel) : chipModel_(&chipModel) {
  if (const ChipModelData* d = chipModel.data_.get()) {
    buildingName_ = chipModel.GetName();
    buildingSebId_ = d->GetPrevSebId();
    buildingImgId_ = d->GetImageId();
    buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(d->size_, 90, 100);
    groundModel_ = d->GetGroundInPreview();
  }
  // The rank is already the new one.
  const int32_t r = chipModel.GetRankId();
  prevRankFrame_ = std::clamp(r - 1, 0, 6);
  nextRankFrame_ = std::clamp(r, 0, 6);
}

bool SubFormBuildingRankUpSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(kJingleBuildingRankUp, 0, 20);
  }
  SubFormBuildingRankUp::Update();
  return true;
}

// Frame 38: the rank-up sound, and the sparkle plays once from its start.
void SubFormBuildingRankUpSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == p1) {
    ScreenHost::PlaySe(AppData::SeRankUp);
    Elem(kSparkle).frame = 0;
    Elem(kSparkle).loopNum = 0;
  }
  SubFormBuildingRankUp::OnTimeLineEventId(eventId);
}

// SELECT closes the screen once the back caption shows (frame 39).
bool SubFormBuildingRankUpSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SELECT) return softId2_ == SOFT::MODORU;
  SubFormBuildingRankUp::OnTouch(keyId);
  return false;
}

// A block of (size + 1) x (size + 1) ground tiles 13 scaled pixels under
// the building's point.
void SubFormBuildingRankUpSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!d.g || !groundModel_) return;
  const int32_t size = chipModel_->data_ ? chipModel_->data_->size_ : 0;
  RuDoviRediro::LibPreview::DrawGroundUnder(*d.g, d.x, d.y, groundModel_, size + 1, buildingScale_);
}

}  // namespace ardel::game
