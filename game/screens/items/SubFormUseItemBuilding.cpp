// The building item use: its fields bound, the icon drop and the sparkles,
// the ground under the preview, the floating difference; the value bar
// before and after, the effect applied by the item's category at `p2`
// (the rank-up celebration pushed on top for a rank item), the figures
// refreshed at `settled`, and the closing by a tap or the select key once
// the end is reached (four steps a frame while held).
#include "game/screens/items/SubFormUseItemBuilding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "game/data/ChipModelData.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/construction/SubFormBuildingRankUp.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"

namespace ardel::game {

using USE_CAT = ItemData::CATEGORY;

namespace {
// The preview's box (element 40) is 91 high: the building fits 81.
constexpr int32_t kUsePreviewBox = 81;
// Using an item on a building type is played as a timed scene: the constructor takes the figures
// before the change, event p2 runs Apply, settled refreshes the building's figures and end marks
// the scene as fixed. values_ holds the affected value in two columns, before and after, and
// InitUseItemBuilding fills one of them per call, so it has to run once on each side of the
// change. Update then moves the displayed number along with the scene. The helper here limits a
// 64-bit result to the int32_t range.
int32_t UseClamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

SubFormUseItemBuilding::SubFormUseItemBuilding()
    : UseItemScene(layout::kSubFormUseItemBuilding, DROP_UID, SPARKLES_UID) {
  using Self = SubFormUseItemBuilding;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME, &Self::buildingName_},
      {VALUE_NAME, &Self::valueName_},
      {VALUE_TEXT, &Self::valueText_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
      {RANK, &Self::rank_},
      {LAND_PRICE, &Self::landPrice_},
      {POPULAR, &Self::popular_},
      {VISIT_PRICE, &Self::visitPrice_},
      {COMFORT, &Self::comfortableLiving_},
      {ITEM_ICON, &Self::itemIcon_},
      {IS_HOUSE, &Self::isHouse_},
      {FUKIDASHI, &Self::fukidashi_},
      {HAS_FUKIDASHI, &Self::hasFukidashi_},
      {VIEW_BUILDING_RANK, &Self::viewBuildingRank_},
      {BUILDING_RANK_FRAME, &Self::buildingRankFrame_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormUseItemBuilding::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // The drawn scale is a whole percentage. Rounding takes 0.756 to 76, where a plain cast would
  // give 75.
  if (e.def->uid == PREVIEW_UID) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

// A count of 0 or less is taken as 1. A null item or model is accepted: its block is skipped, and
// Apply later does nothing.
SubFormUseItemBuildingSub::SubFormUseItemBuildingSub(std::shared_ptr<Item> item, std::shared_ptr<ChipModel> chipModel,
                                                     int32_t itemNum, callback cb)
    : item_(std::move(item)),
      itemNum_(std::max(itemNum, 1)),
      chipModel_(std::move(chipModel)),
      callback_(std::move(cb)) {
  if (chipModel_ && chipModel_->data_) {
    const ChipModelData& d = *chipModel_->data_;
    buildingName_ = d.name_;
    buildingSebId_ = d.GetPrevSebId();
    buildingImgId_ = d.GetImageId();
    groundModel_ = d.GetGroundInPreview();
    buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(d.size_, kUsePreviewBox, 100);
    isHouse_ = d.isModelType(ChipModelData::TYPE::HOUSE);
  }
  if (item_ && item_->data_) {
    itemIcon_ = item_->data_->icon_;
    // Multiplied in 64 bits and then clamped: 50,000 x 50,000 is 2,500,000,000, which would
    // overflow int32_t and is held at 2,147,483,647 instead.
    addValue_ = UseClamp32(static_cast<int64_t>(item_->data_->value_) * itemNum_);
    fukidashi_ = item_->data_->useItemFukidashi_;
    hasFukidashi_ = !fukidashi_.IsNullOrEmpty();
  }
  // One row with two columns, before and after. It must exist before InitUseItemBuilding, which
  // writes straight into it.
  values_ = Array<Array<int32_t>>(1);
  values_[0] = Array<int32_t>(2);
  InitUseItemBuilding(false);
  UpdateBuildingInfo();
}

void SubFormUseItemBuildingSub::InitUseItemBuilding(bool isAfter) {
  valueText_ = String(u" ");
  if (!item_ || !item_->data_ || !chipModel_) return;
  const int32_t column = isAfter ? 1 : 0;
  const int32_t c = item_->data_->category_;
  if (c == USE_CAT::BUILDING_LAND_PRICE || c == USE_CAT::BUILDING_POPULAR ||
      c == USE_CAT::BUILDING_COMFORTABLE_LIVING) {
    const int32_t t = item_->GetBonusType();
    // The range test protects the lookup in TYPE_NAME. Outside 0 to 2 the name is left as it was.
    if (t >= 0 && t < 3) valueName_ = String(AreaBonusData::TYPE_NAME[static_cast<size_t>(t)]);
    values_[0][column] = chipModel_->GetBonus(t);
  } else if (c == USE_CAT::BUILDING_VISIT_PRICE) {
    valueName_ = LT(u"利用料金");
    values_[0][column] = chipModel_->GetVisitPriceDetail().ActualPrice;
  } else if (c == USE_CAT::BUILDING_RANK_UP) {
    if (!isAfter) {
      valueName_ = LT(u"ランク");
      viewBuildingRank_ = true;
      // A negative rank id is shown as frame 0.
      buildingRankFrame_ = std::max(chipModel_->GetRankId(), 0);
    }
    // UpdateValueText has no case for the rank category, so the text stays the single space set
    // above and the rank badge carries the information. The return also keeps a rank item from
    // starting a count-up.
    UpdateValueText(values_[0][column]);
    return;
  } else {
    return;
  }
  // If a count-up starts, the text is left for Update to write step by step. Otherwise the final
  // value is shown at once.
  if (isAfter && StartCountUp()) return;
  UpdateValueText(values_[0][column]);
}

void SubFormUseItemBuildingSub::UpdateValueText(int32_t value) {
  if (!item_ || !item_->data_) return;
  const int32_t c = item_->data_->category_;
  if (c == USE_CAT::BUILDING_LAND_PRICE || c == USE_CAT::BUILDING_POPULAR ||
      c == USE_CAT::BUILDING_COMFORTABLE_LIVING) {
    // Bonus type 0 is an amount of money and gets the yen format; the other bonus types are plain
    // numbers.
    valueText_ = item_->GetBonusType() == 0 ? YEN(value) : String::FromUtf8(std::to_string(value));
  } else if (c == USE_CAT::BUILDING_VISIT_PRICE) {
    valueText_ = YEN(value);
  }
}

// Called from the constructor and at settled, not from Apply, so these figures keep their old
// values while the change is being played.
void SubFormUseItemBuildingSub::UpdateBuildingInfo() {
  if (!chipModel_) return;
  rank_ = std::max(chipModel_->GetRankId(), 0);
  landPrice_ = chipModel_->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
  popular_ = chipModel_->GetBonus(AreaBonusData::TYPE::POPULAR);
  comfortableLiving_ = chipModel_->GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
  visitPrice_ = chipModel_->GetVisitPriceDetail().ActualPrice;
  // A building type without a rank leaves the badge frame as InitUseItemBuilding set it.
  if (chipModel_->HasRank()) buildingRankFrame_ = chipModel_->GetRankId();
}

void SubFormUseItemBuildingSub::Apply() {
  // applied_ lets the effect through once. A repeated p2 would otherwise add the bonus and take
  // the items a second time.
  if (applied_ || !item_ || !item_->data_ || !chipModel_) return;
  applied_ = true;
  const int32_t c = item_->data_->category_;
  // Every town map's buildings of the type take their new bonuses.
  auto update = [this] {
    for (const auto& map : Map::MapList())
      if (map) map->UpdateBuildingBonuses(*chipModel_);
  };
  if (c == USE_CAT::BUILDING_LAND_PRICE || c == USE_CAT::BUILDING_POPULAR ||
      c == USE_CAT::BUILDING_COMFORTABLE_LIVING) {
    // The model is changed first, since the update that follows hands that same model to each map.
    chipModel_->AddBonus(item_->GetBonusType(), addValue_);
    update();
  } else if (c == USE_CAT::BUILDING_VISIT_PRICE) {
    chipModel_->AddVisitPrice(addValue_);
  } else if (c == USE_CAT::BUILDING_RANK_UP) {
    // Each item used raises the rank by one step, so three items make three calls. addValue_ plays
    // no part here.
    for (int32_t i = 0; i < itemNum_; ++i) chipModel_->RankUp();
    update();
    CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormBuildingRankUpSub>(*chipModel_));
  }
  // Has to follow the change, as it reads the model again for the second column. If the bonus went
  // from 10 to 15, values_ now holds 10 and 15.
  InitUseItemBuilding(true);
  item_->AddHaveNum(-itemNum_);
  ScreenHost::PlaySe(AppData::SeKiran);
  // A copy runs: the opener's refresh may drop this screen's callback.
  if (const callback run = callback_) run();
}

void SubFormUseItemBuildingSub::OnTimeLineEventId(int32_t eventId) {
  if (eventId == p2) Apply();
  if (eventId == settled) UpdateBuildingInfo();
  if (eventId == end) isFixed_ = true;
  SubFormUseItemBuilding::OnTimeLineEventId(eventId);
}

bool SubFormUseItemBuildingSub::Update() {
  // The count-up and the base Update advance together in each step, so the number keeps pace with
  // the scene when several steps run in one frame.
  const int32_t steps = SettleSteps();
  for (int32_t i = 0; i < steps; ++i) {
    // StepCountUp gives null when there is no new number to show. Index 0 is the single row of
    // values_.
    if (const auto* now = StepCountUp()) UpdateValueText((*now)[0]);
    SubFormUseItemBuilding::Update();
  }
  return true;
}

// (size + 1) x (size + 1) ground tiles 13 scaled pixels under the building.
void SubFormUseItemBuildingSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!d.g || !groundModel_ || !chipModel_ || !chipModel_->data_) return;
  // Takes the same buildingScale_ as the preview, so ground and building shrink together. A
  // building of size 1 stands on 2 x 2 tiles.
  RuDoviRediro::LibPreview::DrawGroundUnder(*d.g, d.x, d.y, groundModel_, chipModel_->data_->size_ + 1, buildingScale_);
}

}  // namespace ardel::game
