// The new-building celebration's fields class: its fields bound to the
// layout, and the bob of "NEW".
#include "game/screens/construction/SubFormNewBuilding.h"

#include <cmath>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

SubFormNewBuilding::SubFormNewBuilding() : LayoutScreen(layout::kSubFormNewBuilding, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormNewBuilding;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME, &Self::buildingName_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
      {PARAM_NAME, &Self::paramName_},
      {PARAM_ICON, &Self::paramIcon_},
      {PARAM_VALUE, &Self::paramValue_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_ARM_IMG_ID_LIST, &Self::citizenArmImgIdList_},
      {CITIZEN_BODY_IMG_ID_LIST, &Self::citizenBodyImgIdList_},
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
      {CITIZEN_FRAME_LIST, &Self::citizenFrameList_},
      {CITIZEN_SEB_ID_LIST, &Self::citizenSebIdList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The clip's top plus 2 sin(frame counter x pi / 20).
void SubFormNewBuilding::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid != 64) return;
  const auto& clip = Elem(4);
  e.y = clip.y + ScreenInt(2 * std::sin(static_cast<double>(e.frameAmplitude) * 0.15707963267948966));
}

// The new-building celebration's rules: the type's preview and bonus, the
// residents drawn at random into six slots, their animation counters, the
// ground under the building, the jingle and the closing tap.
namespace {

constexpr int32_t kJingleNewBuilding = 32;
// The message object, whose typing gates closing.
constexpr int32_t kMessage = 7;

// The residents' order is a display choice only: it is shuffled by a
// generator of its own so the game's seeded generator sees no draw, and the
// order still differs from one opening to the next within a run while a
// recorded run replays the same pictures.
std::mt19937& ShuffleGenerator() {
  static std::mt19937 gen(0x5eed1e5u);
  return gen;
}

}  // namespace

SubFormNewBuildingSub::SubFormNewBuildingSub(const ChipModel& chipModel) {
  // The building.
  chipModelData_ = chipModel.data_.get();
  if (chipModelData_) {
    const ChipModelData& d = *chipModelData_;
    buildingName_ = d.name_;
    buildingSebId_ = d.GetPrevSebId();
    buildingImgId_ = d.GetImageId();
    sizeIndex_ = std::clamp(d.size_, 0, 3);
    groundModel_ = d.GetGroundInPreview();
    // The bonus.
    if (d.newBuildingParamId_ != -1) {
      const CitizenParamData* p = Data::GetInstance().citizenParamData().Find(d.newBuildingParamId_);
      if (p) paramName_ = p->name_;
      paramIcon_ = d.newBuildingParamId_;
      paramValue_ = d.newBuildingParamValue_;
    }
  }
  // The residents: every one but babies, shuffled.
  std::vector<std::shared_ptr<Citizen>> list;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (c && !c->IsAge(CitizenData::AGE::BABY)) list.push_back(c);
  }
  std::shuffle(list.begin(), list.end(), ShuffleGenerator());
  viewCitizenList_ = Array<bool>(SLOTS);
  citizenSebIdList_ = Array<int32_t>(SLOTS);
  citizenHeadImgIdList_ = Array<int32_t>(SLOTS);
  citizenArmImgIdList_ = Array<int32_t>(SLOTS);
  citizenBodyImgIdList_ = Array<int32_t>(SLOTS);
  citizenFrameList_ = Array<int32_t>(SLOTS);
  const int32_t n = GetMotionMaxFrame();
  for (int32_t i = 0; i < SLOTS && i < static_cast<int32_t>(list.size()); ++i) {
    const Citizen& r = *list[static_cast<size_t>(i)];
    viewCitizenList_[i] = true;
    citizenSebIdList_[i] = MotionData::GetData(MotionData::ID::WAIT).GetSebId(r.age_);
    const auto part = [&](int32_t p) { return r.data_ ? r.data_->GetImgId(p, r.age_) : -1; };
    citizenHeadImgIdList_[i] = part(CitizenData::IMG_ID_PARTS::HEAD);
    citizenArmImgIdList_[i] = part(CitizenData::IMG_ID_PARTS::ARM);
    citizenBodyImgIdList_[i] = part(CitizenData::IMG_ID_PARTS::BODY);
    frameList_[static_cast<size_t>(i)] = n > 0 ? LibRandom::Random(n) : 0;
    citizenFrameList_[i] = n > 0 ? frameList_[static_cast<size_t>(i)] % n : 0;
  }
}

int32_t SubFormNewBuildingSub::GetMotionMaxFrame() const {
  auto res = LayoutResourceServices::Get();
  return res ? res->SpriteFrameCount(layout::PACK::HUMAN, Res::RESHUMAN_SEB::MT_WAIT_FRONT) : 0;
}

bool SubFormNewBuildingSub::MessageDone() {
  const auto& layout = Elem(kMessage).textLayout;
  return !layout || layout->IsEnd();
}

bool SubFormNewBuildingSub::Update() {
  if (!MessageDone()) canBack_ = true;
  defaultSoftId2_ = canBack_ ? SOFT::MODORU : SOFT::NONE;
  const int32_t n = GetMotionMaxFrame();
  for (int32_t i = 0; i < SLOTS; ++i) {
    int32_t& f = frameList_[static_cast<size_t>(i)];
    f = static_cast<int32_t>((static_cast<int64_t>(f) + 1) % std::numeric_limits<int32_t>::max());
    citizenFrameList_[i] = n > 0 ? f % n : 0;
  }
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(kJingleNewBuilding, 0, 20);
  }
  SubFormNewBuilding::Update();
  return true;
}

// A block of (size + 1) x (size + 1) ground tiles 13 scaled pixels under
// the building's point.
void SubFormNewBuildingSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!d.g) return;
  RuDoviRediro::LibPreview::DrawGroundUnder(*d.g, d.x, d.y, groundModel_, sizeIndex_ + 1,
                                            static_cast<float>(Elem(5).scale) / 100.0f);
}

bool SubFormNewBuildingSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::SELECT || keyId == KeyID::_0) {
    if (MessageDone()) {
      ScreenHost::PlaySe(AppData::SeCloseSubForm);
      Pop(false);
    } else {
      Elem(kMessage).textLayout->Flush();
    }
  }
  return SubFormNewBuilding::OnClick(keyId);
}

}  // namespace ardel::game
