// The building item use: its fields bound, the icon drop and the sparkles,
// the ground under the preview, the floating difference; the value bar
// before and after, the effect applied by the item's category at `p2`
// (the rank-up celebration pushed on top for a rank item), the figures
// refreshed at `settled`, and the closing by a tap or the select key once
// the end is reached (four steps a frame while held).
#include "game/screens/items/SubFormUseItemBuilding.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <string>
#include <utility>

#include "framework/app/Canvas.h"
#include "game/data/ChipModelData.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/SebImage.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/construction/SubFormBuildingRankUpSub.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/data/LibRandom.h"

namespace ardel::game {

using USE_CAT = ItemData::CATEGORY;

namespace {
// The preview's box (element 40) is 91 high: the building fits 81.
constexpr int32_t kUsePreviewBox = 81;
int32_t UseClamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
}  // namespace

SubFormUseItemBuilding::SubFormUseItemBuilding() : LayoutScreen(layout::kSubFormUseItemBuilding, SOFT::NONE, SOFT::NONE) {
  Bind(BUILDING_NAME, buildingName_);
  Bind(VALUE_NAME, valueName_);
  Bind(VALUE_TEXT, valueText_);
  Bind(BUILDING_SEB_ID, buildingSebId_);
  Bind(BUILDING_IMG_ID, buildingImgId_);
  Bind(RANK, rank_);
  Bind(LAND_PRICE, landPrice_);
  Bind(POPULAR, popular_);
  Bind(VISIT_PRICE, visitPrice_);
  Bind(COMFORT, comfortableLiving_);
  Bind(ITEM_ICON, itemIcon_);
  Bind(IS_HOUSE, isHouse_);
  Bind(FUKIDASHI, fukidashi_);
  Bind(HAS_FUKIDASHI, hasFukidashi_);
  Bind(VIEW_BUILDING_RANK, viewBuildingRank_);
  Bind(BUILDING_RANK_FRAME, buildingRankFrame_);
  sparkles_.reserve(SPARKLE_COUNT + 1);
}

void SubFormUseItemBuilding::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->uid == PREVIEW_UID) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
}

void SubFormUseItemBuilding::UpdateAnimation() {
  // Nothing moves while the screen fades in or out.
  if (GetState() != STATE::STAY) return;
  // An emitter that is not shown drops its particles.
  if (!Elem(DROP_UID).drawn.visible) {
    dropAge_.reset();
  } else if (!dropEmitted_) {
    dropEmitted_ = true;
    dropAge_ = 0;
  } else if (dropAge_ && ++*dropAge_ >= DROP_LIFE) {
    dropAge_.reset();
  }
  if (!Elem(SPARKLES_UID).drawn.visible) {
    sparkles_.clear();
    return;
  }
  for (auto& s : sparkles_) ++s.age;
  std::erase_if(sparkles_, [](const Sparkle& s) { return s.age >= SPARKLE_LIFE; });
  ++sparkleCounter_;
  if (sparkleCounter_ >= 2 && sparkleCounter_ % 3 == 0 && sparkles_.size() < 6 && sparklesEmitted_ < SPARKLE_COUNT) {
    const auto& box = Elem(SPARKLES_UID);
    Sparkle s;
    s.x = LibRandom::Random(box.def->width + 1);
    s.y = LibRandom::Random(box.def->height + 1);
    sparkles_.push_back(s);
    ++sparklesEmitted_;
  }
}

void SubFormUseItemBuilding::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  auto res = LayoutResourceServices::Get();
  if (hook == PLUS_VALUE) {
    OnDrawPlusValue(g, e.x, e.y);
    return;
  }
  if (!res) return;
  if (hook == ICON_DROP && dropAge_) {
    auto pack = res->GetPack(layout::PACK::GAME);
    const int32_t y = e.y + RuDoviRediro::MyMath::GetPosConstSpeed(DROP_LIFE, *dropAge_, 0, e.drawn.height);
    if (pack) RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(e.x + 8), static_cast<float>(y + 8),
                                           Res::RESGAME_SEB::ITEM_ICON_0, itemIcon_, -1);
  } else if (hook == SPARKLES) {
    auto pack = res->GetPack(layout::PACK::EFFECT);
    const int32_t frames = res->SpriteFrameCount(layout::PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_0);
    for (const auto& s : sparkles_) {
      const int32_t frame = frames > 0 && s.age >= frames ? 0 : s.age;
      // Offset by the particle picture's (-2, -6); the sparkle's 60 x 60 centred there.
      if (pack) RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(e.x + s.x - 2 + 30),
                                             static_cast<float>(e.y + s.y - 6 + 30), Res::RESEFFECT_SEB::KIRARIN_0,
                                             frame, -1);
    }
  }
}

SubFormUseItemBuildingSub::SubFormUseItemBuildingSub(std::shared_ptr<Item> item, std::shared_ptr<ChipModel> chipModel,
                                                     int32_t itemNum, callback cb)
    : item_(std::move(item)), itemNum_(std::max(itemNum, 1)), chipModel_(std::move(chipModel)), callback_(std::move(cb)) {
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
    addValue_ = UseClamp32(static_cast<int64_t>(item_->data_->value_) * itemNum_);
    fukidashi_ = item_->data_->useItemFukidashi_;
    hasFukidashi_ = !fukidashi_.IsNullOrEmpty();
  }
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
  if (c == USE_CAT::BUILDING_LAND_PRICE || c == USE_CAT::BUILDING_POPULAR || c == USE_CAT::BUILDING_COMFORTABLE_LIVING) {
    const int32_t t = item_->GetBonusType();
    if (t >= 0 && t < 3) valueName_ = String(AreaBonusData::TYPE_NAME[static_cast<size_t>(t)]);
    values_[0][column] = chipModel_->GetBonus(t);
  } else if (c == USE_CAT::BUILDING_VISIT_PRICE) {
    valueName_ = LT(u"利用料金");
    values_[0][column] = chipModel_->GetVisitPriceDetail().ActualPrice;
  } else if (c == USE_CAT::BUILDING_RANK_UP) {
    if (!isAfter) {
      valueName_ = LT(u"ランク");
      viewBuildingRank_ = true;
      buildingRankFrame_ = std::max(chipModel_->GetRankId(), 0);
    }
    UpdateValueText(values_[0][column]);
    return;
  } else {
    return;
  }
  if (isAfter && values_[0][0] != values_[0][1]) {
    variator_ = std::make_unique<RuDoviRediro::LibPreview::Variator>();
    variator_->Start(values_, 0, AppData::SeVariator, RuDoviRediro::LibPreview::Variator::None);
    return;
  }
  UpdateValueText(values_[0][column]);
}

void SubFormUseItemBuildingSub::UpdateValueText(int32_t value) {
  if (!item_ || !item_->data_) return;
  const int32_t c = item_->data_->category_;
  if (c == USE_CAT::BUILDING_LAND_PRICE || c == USE_CAT::BUILDING_POPULAR || c == USE_CAT::BUILDING_COMFORTABLE_LIVING) {
    valueText_ = item_->GetBonusType() == 0 ? YEN(value) : String::FromUtf8(std::to_string(value));
  } else if (c == USE_CAT::BUILDING_VISIT_PRICE) {
    valueText_ = YEN(value);
  }
}

void SubFormUseItemBuildingSub::UpdateBuildingInfo() {
  if (!chipModel_) return;
  rank_ = std::max(chipModel_->GetRankId(), 0);
  landPrice_ = chipModel_->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
  popular_ = chipModel_->GetBonus(AreaBonusData::TYPE::POPULAR);
  comfortableLiving_ = chipModel_->GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
  visitPrice_ = chipModel_->GetVisitPriceDetail().ActualPrice;
  if (chipModel_->HasRank()) buildingRankFrame_ = chipModel_->GetRankId();
}

void SubFormUseItemBuildingSub::Apply() {
  if (applied_ || !item_ || !item_->data_ || !chipModel_) return;
  applied_ = true;
  const int32_t c = item_->data_->category_;
  // Every town map's buildings of the type take their new bonuses.
  auto update = [this] {
    for (const auto& map : Map::MapList())
      if (map) map->UpdateBuildingBonuses(*chipModel_);
  };
  if (c == USE_CAT::BUILDING_LAND_PRICE || c == USE_CAT::BUILDING_POPULAR || c == USE_CAT::BUILDING_COMFORTABLE_LIVING) {
    chipModel_->AddBonus(item_->GetBonusType(), addValue_);
    update();
  } else if (c == USE_CAT::BUILDING_VISIT_PRICE) {
    chipModel_->AddVisitPrice(addValue_);
  } else if (c == USE_CAT::BUILDING_RANK_UP) {
    for (int32_t i = 0; i < itemNum_; ++i) chipModel_->RankUp();
    update();
    CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormBuildingRankUpSub>(*chipModel_));
  }
  InitUseItemBuilding(true);
  item_->AddHaveNum(-itemNum_);
  GameSoundServices::Get()->PlaySe(AppData::SeKiran, -1, 0);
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
  auto host = surface::ScreenHostServices::Get();
  const int32_t select = stage::ui::Canvas::KEY_SELECT;
  const bool pressed = canButtonExit_ ? host->IsKeyPulse(select) : host->IsKeyHeld(select);
  if (!pressed && isFixed_) canButtonExit_ = true;
  if (pressed && canButtonExit_) {
    Touch(true);
    return true;
  }
  const int32_t steps = pressed || isTouch_ ? 4 : 1;
  for (int32_t i = 0; i < steps; ++i) {
    if (variator_) {
      variator_->Update();
      if (!variator_->CurrentValues().empty()) UpdateValueText(variator_->CurrentValues()[0]);
    }
    SubFormUseItemBuilding::Update();
  }
  return true;
}

bool SubFormUseItemBuildingSub::OnTouchEvent(stage::surface::TouchEvent& e) {
  RuDoviRediro::LibPreview::UpdateTouchState(e, static_cast<int32_t>(KeyID::_0), [this](bool down) {
    isTouch_ = down;
    if (down && isFixed_) canExit_ = true;
  });
  return SubFormUseItemBuilding::OnTouchEvent(e);
}

bool SubFormUseItemBuildingSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_0 && canExit_) {
    Touch(false);
    return true;
  }
  SubFormUseItemBuilding::OnTouch(keyId);
  return false;
}

void SubFormUseItemBuildingSub::Touch(bool isButton) {
  GameSoundServices::Get()->PlaySe(AppData::SeCloseSubForm, -1, 0);
  if (isButton) Pop(false);
}

// (size + 1) x (size + 1) ground tiles 13 scaled pixels under the building.
void SubFormUseItemBuildingSub::OnDrawBackGround(const ModelDrawData& d) {
  if (!d.g || !groundModel_ || !chipModel_ || !chipModel_->data_) return;
  RuDoviRediro::LibPreview::DrawGroundUnder(*d.g, d.x, d.y, groundModel_, chipModel_->data_->size_ + 1,
                                            buildingScale_);
}

void SubFormUseItemBuildingSub::OnDrawPlusValue(Graphics& g, int32_t x, int32_t y) {
  if (variator_) variator_->DrawPlus(g, x, y, 0, -1, 0);
}

}  // namespace ardel::game
