// The tourist information's fields class (its fields bound to the table,
// the darkened pictures, the sparkle's counters) and its rules: the rows
// gathered once from the tourist table and the player's facility records,
// and a chosen kind explained by the secretary.
#include "game/screens/facilities/SubFormTouristInfo.h"

#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/ChipModel.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
// A picture not built draws with its colours scaled to 97 / 255.
constexpr int32_t kNotBuiltRatio = 97;
bool IsDarkened(int32_t uid) { return uid >= 100 && uid < 200 && uid % 20 == 4; }
}  // namespace

// ---- The fields class ----

SubFormTouristInfo::SubFormTouristInfo() : LayoutScreen(layout::kSubFormTouristInfo, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormTouristInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAME_LIST, &Self::nameList_},
      {SPARKLE_FRAME, &Self::sparkleFrame_},
  };
  static constexpr FieldRunRow<Self, SLOTS> kSlots[] = {
      {SlotField(0, VIEW_LEVEL), &Self::viewLevel_, SLOT_FIELDS},
      {SlotField(0, VIEW_BUILDING), &Self::viewBuilding_, SLOT_FIELDS},
      {SlotField(0, SEB_ID), &Self::sebId_, SLOT_FIELDS},
      {SlotField(0, IMG_ID), &Self::imgId_, SLOT_FIELDS},
      {SlotField(0, VIEW_EFFECT), &Self::viewEffect_, SLOT_FIELDS},
  };
  // clang-format on
  BindFields(*this, kFields);
  BindFields(*this, kSlots);
}

// Each slot column's sparkle plays once, a frame every second update of
// the open screen, then rests on its first frame.
bool SubFormTouristInfo::Update() {
  const auto state = GetState();
  if (state != STATE::FADE_IN && state != STATE::FADE_OUT && state != STATE::HIDE && loopCounterEx_ % 2 == 0) {
    const int32_t frames =
        LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_0);
    for (int32_t k = 0; k < SLOTS; ++k) {
      if (sparkleLoop_[static_cast<size_t>(k)] != 0) continue;
      if (++sparkleFrame_[k] >= frames) sparkleFrame_[k] = 0, sparkleLoop_[static_cast<size_t>(k)] = 1;
    }
  }
  LayoutScreen::Update();
  return true;
}

void SubFormTouristInfo::OnDrawData(Graphics& g, ElementState& e) {
  if (IsDarkened(e.def->uid)) g.SetRenderMode(Graphics::OP_REPL, kNotBuiltRatio);
}

void SubFormTouristInfo::OnDrawElement(Graphics& g, ElementState& e) {
  LayoutScreen::OnDrawElement(g, e);
  if (IsDarkened(e.def->uid)) g.SetRenderMode();
}

// ---- The rules ----

SubFormTouristInfoSub::SubFormTouristInfoSub(std::shared_ptr<ChipModel> newChipModel)
    : newChipModel_(std::move(newChipModel)) {
  const auto& table = Data::GetInstance().touristData().Slots();
  const int32_t n = static_cast<int32_t>(table.size());
  nameList_ = Array<String>(n);
  for (int32_t k = 0; k < SLOTS; ++k) {
    const auto i = static_cast<size_t>(k);
    viewLevel_[i] = Array<bool>(n), viewBuilding_[i] = Array<bool>(n), viewEffect_[i] = Array<bool>(n);
    sebId_[i] = Array<int32_t>(n), imgId_[i] = Array<int32_t>(n);
    // A slot without a type draws no picture.
    for (int32_t r = 0; r < n; ++r) sebId_[i][r] = -1;
  }
  for (int32_t i = 0; i < n; ++i) {
    // A gap in the table, or a listed type without a player record, leaves
    // its row or slot empty (the not-built look).
    const auto& r = table[static_cast<size_t>(i)];
    if (r == nullptr) continue;
    nameList_[i] = r->name_;
    if (r->modelIdList_.IsNull()) continue;
    for (int32_t j = 0; j < r->modelIdList_.Length() && j < SLOTS; ++j) {
      const auto model = ChipModel::GetInstance(r->modelIdList_[j]);
      if (model != nullptr && model->data_ != nullptr) InitBuilding(*model, i, j);
    }
  }
  UpdatePage();
}

void SubFormTouristInfoSub::InitBuilding(const ChipModel& chipModel, int32_t index, int32_t slot) {
  const auto k = static_cast<size_t>(slot);
  const ChipModelData& d = *chipModel.data_;
  sebId_[k][index] = d.GetPrevSebId();
  imgId_[k][index] = d.GetImageId();
  if (newChipModel_ != nullptr && newChipModel_->data_ != nullptr && newChipModel_->data_->id_ == d.id_)
    viewEffect_[k][index] = true;
  if (!chipModel.isNewBuilding_) viewLevel_[k][index] = viewBuilding_[k][index] = true;
}

// A kind chosen: the secretary explains it above this screen.
bool SubFormTouristInfoSub::OnSelectedScrollList(int32_t id) {
  const auto* r = Data::GetInstance().touristData().TryAt(id);
  if (r != nullptr && id < nameList_.Length()) {
    ScreenHost::PlaySe(Res::RES_SND::SE_CLICK_LOW);
    ScreenHost::Get()->PushTalk(*this, LT(r->intro_, LT(nameList_[id])));
  }
  SubFormTouristInfo::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
