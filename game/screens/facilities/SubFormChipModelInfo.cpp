// The vacant lot, nature and decoration information's fields class (its
// fields, the title with its page, the grouped land price, the rates'
// colours, the ground under the preview) and its rules: the objects of the
// tapped one's kind a page, the gathering of the shown object's figures,
// the page that offers the commands when the type can be rebuilt, the
// camera's following and the command pop-up.
#include "game/screens/facilities/SubFormChipModelInfo.h"

#include <algorithm>
#include <cmath>

#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/data/TownData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"
#include "game/hud/SubFormCommand.h"
#include "game/main/AppUtil.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {
constexpr int32_t kRates = 3;
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu), kGrey = static_cast<int32_t>(0xFF828282u);
// The preview box is 206 wide; the object fits 60 less, at most at full size.
constexpr int32_t kObjectPreviewWidth = 206 - 60, kObjectPreviewScaleCap = 100;
}  // namespace

// ---- The fields class ----

SubFormChipModelInfo::SubFormChipModelInfo() : LayoutScreen(layout::kSubFormChipModelInfo, SOFT::MODORU, SOFT::FOCUS) {
  using Self = SubFormChipModelInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
      {BUILDING_INTRO, &Self::buildingIntro_},
      {LAND_PRICE, &Self::landPriceText_},
      {COST, &Self::costText_},
      {AREA_BONUS, &Self::addAreaBonusList_},
      {AREA_BONUS_ON, &Self::areaBonusOn_},
      {VIEW_RANK, &Self::viewRank_},
      {RANK, &Self::rank_},
  };
  // clang-format on
  BindFields(*this, kFields);
  Derive();
}

// Left and right (with repeat) turn to the previous and the next object.
bool SubFormChipModelInfo::Update() {
  TurnPageByLeftRight();
  Derive();
  return LayoutScreen::Update();
}

void SubFormChipModelInfo::UpdatePage() {
  LayoutScreen::UpdatePage();
  Derive();
}

void SubFormChipModelInfo::Derive() {
  for (int32_t i = 0; i < kRates; ++i)
    areaBonusOn_[i] =
        !addAreaBonusColorList_.IsNull() && i < addAreaBonusColorList_.Length() && addAreaBonusColorList_[i] == kWhite;
  String title = LT(buildingName_);
  if (maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == title_)) title_ = title;
  const String land = Comma(landPrice_), cost = FormatInt(buildingCost_);
  if (!(land == landPriceText_)) landPriceText_ = land;
  if (!(cost == costText_)) costText_ = cost;
}

void SubFormChipModelInfo::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == 5) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100));
}

void SubFormChipModelInfo::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != HOOK_GROUND) return;
  RuDoviRediro::LibPreview::DrawGroundUnder(g, e.x, e.y + static_cast<int32_t>(std::lround(12 * buildingScale_)),
                                            groundModel_, buildingSize_ + 1, buildingScale_);
}

// ---- The rules ----

std::vector<std::shared_ptr<MapBuilding>> SubFormChipModelInfoSub::ListFor(
    const std::shared_ptr<MapBuilding>& building) {
  std::vector<std::shared_ptr<MapBuilding>> out;
  if (building == nullptr || building->modelData_ == nullptr) return out;
  const ChipModelData& m = *building->modelData_;
  const bool vacant = m.IsModelCategory(ChipModelData::CATEGORY::VACANT);
  const bool nature = building->IsNature();
  const bool decoration = m.isModelType(ChipModelData::TYPE::DECORATION);
  if (!vacant && !nature && !decoration) return {building};
  for (const auto& b : Map::GetAllBuildingList(false)) {
    if (b == nullptr || b->modelData_ == nullptr) continue;
    if (vacant   ? b->modelData_->IsModelCategory(ChipModelData::CATEGORY::VACANT)
        : nature ? b->IsNature()
                 : b->modelData_->isModelType(ChipModelData::TYPE::DECORATION))
      out.push_back(b);
  }
  if (std::find(out.begin(), out.end(), building) == out.end()) out.insert(out.begin(), building);
  return out;
}

SubFormChipModelInfoSub::SubFormChipModelInfoSub(std::vector<std::shared_ptr<MapBuilding>> buildingList,
                                                 std::shared_ptr<MapBuilding> building)
    : buildingList_(std::move(buildingList)) {
  map_ = ScreenHost::Get()->TownMap();
  const auto at = std::find(buildingList_.begin(), buildingList_.end(), building);
  pageNum_ = at == buildingList_.end() ? 0 : static_cast<int32_t>(at - buildingList_.begin());
  maxPage_ = static_cast<int32_t>(buildingList_.size());
  InitChipModelInfo();
}

std::shared_ptr<MapBuilding> SubFormChipModelInfoSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(buildingList_.size())) return nullptr;
  return buildingList_[static_cast<size_t>(pageNum_)];
}

bool SubFormChipModelInfoSub::CanRebuild() const {
  const auto b = Shown();
  if (b == nullptr || b->modelData_ == nullptr) return false;
  if (map_ != nullptr && !map_->GetRebuildingList(b.get(), *b->modelData_, true).empty()) return true;
  for (const auto& r : AppData::GetInstance().rebuildingList_)
    if (r != nullptr && r->IsFrom(*b->modelData_) && r->isPossibleViewCond_) return true;
  return false;
}

void SubFormChipModelInfoSub::InitChipModelInfo() {
  const auto b = Shown();
  if (b == nullptr || b->modelData_ == nullptr) return;
  chipModel_ = b->GetChipModel();
  const ChipModelData& type = *b->modelData_;
  buildingName_ = chipModel_ != nullptr ? chipModel_->GetName() : type.name_;
  buildingSebId_ = type.GetPrevSebId();
  buildingImgId_ = b->GetNatureImgId();
  buildingScale_ = 1;
  buildingSize_ = std::clamp(type.size_, 0, 3);
  buildingIntro_ = type.intro_;
  landPrice_ = b->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
  buildingCost_ = b->GetCost();
  addAreaBonusList_ = Array<int32_t>(kRates);
  addAreaBonusColorList_ = Array<int32_t>(kRates);
  for (int32_t i = 0; i < kRates; ++i) {
    const int32_t rate = !type.areaBonusRate_.IsNull() && i < type.areaBonusRate_.Length() ? type.areaBonusRate_[i] : 0;
    addAreaBonusList_[i] = rate;
    addAreaBonusColorList_[i] = rate != 0 ? kWhite : kGrey;
  }
  // A type without a rank keeps the badge's last frame, hidden.
  viewRank_ = b->HasRank();
  if (viewRank_) rank_ = b->GetRank();
  groundModel_ = type.GetGroundInPreview();
  GotoTimeLineFrame(CanRebuild() ? p2 : p1, false);
}

// Drawn only while it or its own command pop-up is on top.
void SubFormChipModelInfoSub::Draw(Graphics& g) {
  const bool commandTop = commandSub_ != nullptr && surface::ScreenHostServices::Get()->TopForm() == commandSub_;
  if (!IsTopForm() && !commandTop) return;
  SubFormChipModelInfo::Draw(g);
}

void SubFormChipModelInfoSub::UpdatePage() {
  InitChipModelInfo();
  SubFormChipModelInfo::UpdatePage();
}

// The left soft key: the commands on the second page, else the camera
// follows the object (the town screen becomes current, which finishes this
// screen).
bool SubFormChipModelInfoSub::OnTouch(KeyID keyId) {
  SubFormChipModelInfo::OnTouch(keyId);
  const auto b = Shown();
  if (keyId != KeyID::SOFT1 || b == nullptr) return false;
  if (GetTimeLineEventId() == p2) {
    std::weak_ptr<SubFormChipModelInfoSub> weak = std::static_pointer_cast<SubFormChipModelInfoSub>(shared_from_this());
    commandSub_ = SubFormCommandSub::Open(*this, SubForm::Create<SubFormCommandSub>(b, [weak] {
      if (auto screen = weak.lock()) screen->Pop(false);
    }));
  } else if (GameForm* town = GameForm::current_) {
    town->StartFocusBuilding(*b);
    AppUtil::ChangeCurrentForm(town->shared_from_this());
  }
  return false;
}

}  // namespace ardel::game
