// The building rank-up screen's fields class: its fields bound to the
// layout, the building's scale and the two badges' motion.
#include "game/screens/construction/SubFormBuildingRankUp.h"

#include <cmath>

#include <algorithm>
#include "game/data/ChipModelData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/widgets/SebImage.h"
#include "game/map/ChipModel.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

SubFormBuildingRankUp::SubFormBuildingRankUp() : LayoutScreen(layout::kSubFormBuildingRankUp, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormBuildingRankUp;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME, &Self::buildingName_},
      {BUILDING_RANK_NAME, &Self::buildingRankName_},
      {PREV_RANK_FRAME, &Self::prevRankFrame_},
      {NEXT_RANK_FRAME, &Self::nextRankFrame_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormBuildingRankUp::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == 32) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

// Both badges are frames of the common pack's rank sprite, centred in their
// 32 x 32 box. The old one turns about its upright axis once every 14
// draws (its width follows sin(a pi / 7), mirrored on the back half); the
// new one bobs two pixels down and up over 20 draws.
void SubFormBuildingRankUp::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  constexpr double kPi = 3.14159265358979323846;
  auto res = LayoutResourceServices::Get();
  auto pack = res ? res->GetPack(layout::PACK::COM) : nullptr;
  // The element's frame counter starts at its height (32) and rises with
  // every draw.
  const double a = static_cast<double>(e.frameAmplitude);
  const float cx = static_cast<float>(e.x) + 16, cy = static_cast<float>(e.y) + 16;
  if (hook == OLD_BADGE) {
    lastBadgeWidth_ = static_cast<float>(std::sin(a * kPi / 7));
    if (pack)
      RuDoviRediro::SebImage::Draw(*pack, g, cx, cy, Res::RESCOM_SEB::RANK, prevRankFrame_, -1, -1, 100, 17, 0,
                                   lastBadgeWidth_, 1.0f);
  } else {
    lastBadgeDrop_ = static_cast<float>(2 * std::sin(a * kPi / 10));
    if (pack)
      RuDoviRediro::SebImage::Draw(*pack, g, cx, cy + lastBadgeDrop_, Res::RESCOM_SEB::RANK, nextRankFrame_, -1, -1,
                                   100, 17, 0, 1.0f, 1.0f);
  }
}

// The building rank-up screen's rules: the type's name, preview, scale and
// the two rank badges, the ground under the building, the jingle, the
// rank-up sound with the sparkle restarted, and closing.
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
