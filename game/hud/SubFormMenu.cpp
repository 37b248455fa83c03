// The town status panel's fields class (its fields bound to the layout,
// the corner places, the happiness gauge) and the figures taken from the
// town when the menu opens.
#include "game/hud/SubFormMenu.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/data/OwnerTables.h"
#include "game/data/TownData.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/Map.h"
#include "game/people/PeopleRecords.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"
#include "game/state/TownRank.h"

namespace ardel::game {

SubFormMenu::SubFormMenu() : LayoutScreen(layout::kSubFormMenu, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormMenu;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TOWN_RANK, &Self::townRank_},
      {TOWN_RANK_NAME, &Self::townRankName_},
      {CITIZEN_NUM, &Self::citizenNum_},
      {LAND_PRICE, &Self::landPrice_},
      {POPULAR, &Self::popular_},
      {COMFORTABLE_LIVING, &Self::comfortableLiving_},
      {COST, &Self::cost_},
      {IS_CITIZEN_MAX, &Self::isCitizenMax_},
      {PRE_CITIZEN_NUM, &Self::preCitizenNum_},
      {VIEW_PRE_CITIZEN_NUM, &Self::viewPreCitizenNum_},
      {CITIZEN_TEXT, &Self::citizenNumText_},
      {LAND_PRICE_TEXT, &Self::landPriceText_},
      {POPULAR_TEXT, &Self::popularText_},
      {COMFORT_TEXT, &Self::comfortableLivingText_},
      {COST_TEXT, &Self::costText_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The window and the gauge stand in the game view's bottom-right corner.
void SubFormMenu::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  if (e.def->uid == 135) e.x = leftX_ + w - 121, e.y = topY_ + h - 104 - 37;
  if (e.def->uid == 177) e.x = leftX_ + w - 94, e.y = topY_ + h - 20 - 135;
}

// The gauge picture's upper half is the frame, the lower half the fill.
void SubFormMenu::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  (void)hook;
  auto image = LayoutResourceServices::Get()->GetImage(layout::PACK::GAUGE, Res::RESGAUGE_IMG::GAUGE5);
  if (!image) return;
  const float value = std::clamp(happinessGauge_, 0.0f, 1.0f);
  const float w = static_cast<float>(e.drawn.width), h = static_cast<float>(e.drawn.height);
  const float sw = static_cast<float>(image->GetWidth()), sh = static_cast<float>(image->GetHeight()) / 2;
  g.DrawScaledImage(image, static_cast<float>(e.x), static_cast<float>(e.y), w, h, 0, 0, sw, sh);
  const float fill = static_cast<float>(static_cast<int32_t>(w * value));
  if (fill > 0)
    g.DrawScaledImage(image, static_cast<float>(e.x), static_cast<float>(e.y), fill, h, 0, sh, sw * value, sh);
}

SubFormMenuSub::SubFormMenuSub() {
  townRank_ = TownRank::GetTownRank();
  const TownRankData* rank = TownRank::GetTownRankData();
  if (rank) townRankName_ = rank->name_;
  citizenNum_ = static_cast<int32_t>(Map::GetAllCitizenList().size());
  landPrice_ = Map::GetTotalBonus(AreaBonusData::TYPE::LAND_PRICE);
  popular_ = Map::GetTotalBonus(AreaBonusData::TYPE::POPULAR);
  comfortableLiving_ = Map::GetTotalBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
  cost_ = Map::GetTotalCost();
  isCitizenMax_ = rank && citizenNum_ >= rank->citizenMax_;
  const int32_t feverMax = Fever::GetMax();
  const auto& fever = AppData::GetInstance().fever_;
  happinessGauge_ = feverMax != 0 && fever ? static_cast<float>(fever->value_) / static_cast<float>(feverMax) : 0.0f;
  // The prospective residents waiting: found residents-to-be (no tourists)
  // not yet fully satisfied (one at full satisfaction is moving in).
  preCitizenNum_ = 0;
  for (const auto& pre : AppData::GetInstance().preCitizenList_) {
    if (pre && pre->data_ && pre->data_->IsType(CitizenData::TYPE::CITIZEN) && pre->isFind_ &&
        !pre->IsSatisfactionMax()) {
      ++preCitizenNum_;
    }
  }
  viewPreCitizenNum_ = preCitizenNum_ > 0;
  citizenNumText_ = MyFormBase::Comma(citizenNum_);
  landPriceText_ = MyFormBase::Comma(landPrice_);
  popularText_ = MyFormBase::Comma(popular_);
  comfortableLivingText_ = MyFormBase::Comma(comfortableLiving_);
  costText_ = MyFormBase::Comma(cost_);
}

}  // namespace ardel::game
