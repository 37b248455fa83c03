// The building information screen's fields class (its fields, the item
// button's press picture, the title with its page, the grouped amounts, the
// ground under the picture and the souvenirs' pictures) and its rules: the
// town's facilities a page, the four tabs on the tab bar's choice, the
// gathering of a facility's figures, the reached targets received, and the
// item list, the command pop-up and the following of an employee.
#include "game/screens/facilities/SubFormBuildingInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/base/NumberText.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/Language.h"
#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"
#include "game/hud/SubFormCommand.h"
#include "game/main/AppUtil.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

// These size the arrays filled in InitBuildingInfo: kParams is the exact number of resident
// parameters, kPoints the least number of point rows, kChemistryRows the ages in one sex's half of
// the chemistry arrays.
constexpr int32_t kParams = 4, kPoints = 4, kChemistryRows = 3;
// The preview box is 94 wide; the building fits 20 less, at most at full size.
constexpr int32_t kPreviewWidth = 94 - 20, kPreviewScaleCap = 100;

// The caption of a value box: the blue label and the black value.
String Caption(const char16_t* label, const String& value) {
  // The label goes through LT here, while the value is joined as it is, so callers must pass it
  // already formatted, as with YEN or FormatInt.
  return String(u"<co=006FC4>") + MyFormBase::LT(label) + u"</co> <co=000000>" + value + u"</co>";
}

template <class T>
void SetIfChanged(T& field, T value) {
  if (!(field == value)) field = std::move(value);
}

// Turns a gauge's fraction into 0 to 100: 0.256 gives 26 and 1.7 gives 100. NaN and infinity are
// caught first, because clamp lets NaN through and lround has no defined result for it.
int32_t Hundredths(float fraction) {
  if (!std::isfinite(fraction)) return 0;
  return static_cast<int32_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 100));
}

// Reads a table list that may be null or shorter than expected; a missing entry gives T's default
// value. Calls can therefore be nested: when the inner call finds no pair, the outer one reads 0
// from an empty array.
template <class T>
T At(const Array<T>& a, int32_t i) {
  return !a.IsNull() && i >= 0 && i < a.Length() ? a[i] : T{};
}

}  // namespace

// ---- The fields class ----

SubFormBuildingInfo::SubFormBuildingInfo() : LayoutScreen(layout::kSubFormBuildingInfo, SOFT::MODORU, SOFT::COMMAND) {
  using Self = SubFormBuildingInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {BUILDING_NAME, &Self::buildingName_},
      {BUILDING_INTRO, &Self::buildingIntro_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {RANK, &Self::rank_},
      {HAS_RANK, &Self::hasRank_},
      {VIEW_HOBBY_ICON, &Self::viewHobbyIcon_},
      {HOBBY_ICON_FRAME, &Self::hobbyIconFrame_},
      {HOBBY_NAME, &Self::hobbyName_},
      {IS_POSSIBLE_RECRUIT, &Self::isPossibleRecruit_},
      {WORKER_NAME, &Self::workerName_},
      {WORKER_HEAD_IMG_ID, &Self::workerHeadImgId_},
      {WORKER_TINT, &Self::workerTint_},
      {VIEW_WORKER, &Self::viewWorker_},
      {IS_WORKER_LOCK, &Self::isWorkerLock_},
      {VIEW_WORKER_TOUCH, &Self::viewWorkerTouch_},
      {HAS_BUILDING_LEVEL, &Self::hasBuildingLevel_},
      {BUILDING_LEVEL, &Self::buildingLevel_},
      {BUILDING_EXP_GAUGE, &Self::expGauge_},
      {BUILDING_REMAIN_EXP, &Self::remainExpText_},
      {IS_BUILDING_LEVEL_LOCK, &Self::isBuildingLevelLock_},
      {EXP_PARAM_ID, &Self::expParamId_},
      {EXP_PARAM_VALUE, &Self::expParamValue_},
      {LAND_PRICE_TEXT, &Self::landPriceText_},
      {POPULAR_TEXT, &Self::popularText_},
      {BIG_PURCHASE_TEXT, &Self::bigPurchaseText_},
      {VISIT_PRICE_TEXT, &Self::buildingVisitPriceText_},
      {IS_LAND_PRICE_MAX, &Self::isBuildingLandPriceMax_},
      {IS_POPULAR_MAX, &Self::isBuildingPopularMax_},
      {VISIT_PRICE_WORKER_BONUS, &Self::buildingVisitPriceWorkerBonus_},
      {VISIT_PRICE_POPULAR_BONUS, &Self::buildingVisitPricePopularBonus_},
      {YEARLY_SALES, &Self::yearlySalesText_},
      {COST, &Self::costText_},
      {SALARY, &Self::salaryText_},
      {ITEM_NUM, &Self::itemNum_},
      {PARAM_NAME_LIST, &Self::buildingParamNameList_},
      {ADD_PARAM_VALUE_LIST, &Self::buildingAddParamValueList_},
      {VIEW_PARAM_LIST, &Self::viewBuildingParamList_},
      {POINT_NAME_LIST, &Self::buildingPointNameList_},
      {ADD_POINT_VALUE_LIST, &Self::buildingAddPointValueList_},
      {VIEW_POINT_LIST, &Self::viewBuildingPointList_},
      {HAS_PRODUCT, &Self::hasProduct_},
      {PRODUCT_NAME_LIST, &Self::productNameList_},
      {IS_PRODUCT_LOCK_LIST, &Self::isProductLockList_},
      {IS_TARGET_LIST_ZERO, &Self::isTargetListZero_},
      {TARGET_NAME_LIST, &Self::targetNameList_},
      {TARGET_RESULT_LIST, &Self::targetResultList_},
      {TARGET_COND_VALUE_LIST, &Self::targetCondValueList_},
      {IS_TARGET_COMPLETE_LIST, &Self::isTargetCompleteList_},
      {TARGET_ICON_FRAME_LIST, &Self::targetIconFrameList_},
      {CHEMISTRY_GAUGES, &Self::chemistryGauges_},
      {SCROLL_MAX, &Self::scrollMax_},
      {IS_EN, &Self::isEn_},
      {IS_NOT_EN, &Self::isNotEn_},
      {NO_LEVEL, &Self::noLevel_},
      {NOT_LEVEL_LOCK, &Self::notLevelLock_},
      {NO_PRODUCT, &Self::noProduct_},
      {CHEMISTRY_HEADS, &Self::chemistryHeadImgList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // The men's gauges lie at 0 to 2 and the women's at 3 to 5. The array must exist before Derive
  // runs, which writes all six places without checking the length.
  chemistryGauges_ = Array<int32_t>(2 * kChemistryRows);
  // The gathered lists may still be empty at this point; Derive reads them through At, so their
  // gauges come out as 0.
  Derive();
}

// The item button's press picture: nine slices of a 30 x 30 source, its
// touch area grown 79 to the left and 16 up, in the window.
bool SubFormBuildingInfo::Init() {
  // The base's Init goes first and its result is what the caller gets; the press picture is
  // registered whatever that result is.
  const bool result = LayoutScreen::Init();
  RegisterKeyImage(KEY_ITEM, layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_07, 85, 21, 79, 16, true, 30, 30,
                   true);
  return result;
}

// Left and right (with repeat) turn to the previous and the next facility.
bool SubFormBuildingInfo::Update() {
  // Deriving comes before the base's Update, so that fields changed since the last update are
  // already turned into texts and flags; a page change derives again through UpdatePage.
  Derive();
  TurnPageByLeftRight();
  return LayoutScreen::Update();
}

int32_t SubFormBuildingInfo::TabBarKeyStep(int32_t bar, int32_t step) { return (void)bar, StepDownFromTheLowest(step); }

// Whichever tab was entered, the key focus starts afresh, since the focused element may belong to
// the tab just left.
void SubFormBuildingInfo::OnTimeLineEventId(int32_t eventId) {
  (void)eventId;
  ResetKeyFocus(true);
}

// Derive comes last because it works from the raw fields. The rules class fills them in
// InitBuildingInfo before it calls this method, so the new facility's texts are ready at once.
void SubFormBuildingInfo::UpdatePage() {
  ResetKeyFocus(true);
  LayoutScreen::UpdatePage();
  Derive();
}

// What the table reads worked out from the fields; each text is made again
// only when what it shows has changed, so a steady frame makes none.
void SubFormBuildingInfo::Derive() {
  // Made once and kept, because this method runs on each update.
  static const String kEnglish(u"en-US");
  const String code = stage::util::Language::GetLanguageCode();
  const bool en = code == kEnglish;
  isEn_ = en, isNotEn_ = !en;
  noLevel_ = !hasBuildingLevel_;
  notLevelLock_ = !isBuildingLevelLock_;
  noProduct_ = !hasProduct_;
  hasRank_ = rank_ >= 0;
  // A locked level shows an empty gauge whatever experience has been gathered.
  expGauge_ = isBuildingLevelLock_ ? 0 : Hundredths(buildingExpGauge_);
  // Joins the two lists into one array, the women's half shifted by three: row 1 of the men goes
  // to place 1, row 1 of the women to place 4.
  for (int32_t i = 0; i < kChemistryRows; ++i) {
    chemistryGauges_[i] = Hundredths(At(chemistryManGaugeList_, i));
    chemistryGauges_[kChemistryRows + i] = Hundredths(At(chemistryWomanGaugeList_, i));
  }
  // The page, the page count, the name and the language together decide whether the title is
  // stale. The null test forces the first making, when the remembered values could happen to equal
  // the current ones.
  if (derivedPage_ != pageNum_ || derivedMaxPage_ != maxPage_ || !(derivedBaseName_ == buildingBaseName_) ||
      !(derivedLanguage_ == code) || title_.IsNull()) {
    derivedPage_ = pageNum_, derivedMaxPage_ = maxPage_;
    derivedBaseName_ = buildingBaseName_, derivedLanguage_ = code;
    String title = LT(buildingBaseName_);
    // pageNum_ counts from 0 and is shown from 1: pageNum_ 2 with maxPage_ 12 adds " 3 / 12". With
    // no pages the name stands alone.
    if (isDispPageNumber_ && maxPage_ > 0)
      title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
    title_ = title;
  }
  // The two arrays run in parallel with derivedAmounts_, so a new amount needs its place in all
  // three and in the loop's bound.
  const int32_t amounts[4] = {buildingRemainExp_, buildingYearlySales_, buildingCost_, buildingSalary_};
  String* texts[4] = {&remainExpText_, &yearlySalesText_, &costText_, &salaryText_};
  for (int32_t i = 0; i < 4; ++i) {
    // The null test makes a text the first time even when the amount equals the remembered one, as
    // an amount of 0 might.
    if (derivedAmounts_[i] == amounts[i] && !texts[i]->IsNull()) continue;
    derivedAmounts_[i] = amounts[i];
    *texts[i] = Comma(amounts[i]);
  }
}

void SubFormBuildingInfo::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // Element 13 gets its scale from the facility instead of the layout. The field is a fraction and
  // the element takes a percentage, so 0.74 becomes 74.
  if (e.def->uid == 13) e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100));
}

// The ground under the picture, and a souvenir's own picture.
void SubFormBuildingInfo::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  // buildingSize_ is held to 0 to 3, so the ground is drawn for a size of 1 to 4. It takes the
  // same scale as the picture, which keeps the two matched.
  if (hook == HOOK_GROUND) {
    // The building stands 2 above the hook's point.
    RuDoviRediro::LibPreview::DrawGroundUnder(g, e.x, e.y - 2, groundModel_, buildingSize_ + 1, buildingScale_);
    return;
  }
  if (hook == HOOK_PRODUCT) {
    // CurrentRow picks the product whose row is being drawn. A negative id means no picture, which
    // InitBuildingInfo stores for locked and unknown products.
    const int32_t id = At(productImgIdList_, CurrentRow());
    if (id < 0) return;
    // An image that can't be had is skipped and leaves the place blank. Otherwise the whole image
    // is stretched or shrunk to the element's drawn size.
    auto image = LayoutResourceServices::Get()->GetImage(layout::PACK::HUMAN, id);
    if (image)
      g.DrawScaledImage(image, static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.drawn.width),
                        static_cast<float>(e.drawn.height), 0, 0, static_cast<float>(image->GetWidth()),
                        static_cast<float>(image->GetHeight()));
  }
}

// ---- The rules ----

SubFormBuildingInfoSub::SubFormBuildingInfoSub(std::shared_ptr<MapBuilding> building, callback cb)
    : callback_(std::move(cb)) {
  // The town's map is the first guess. It is kept if the given facility stands there at its own
  // cell, or if no facility or position is given.
  map_ = ScreenHost::Get()->TownMap();
  if (building != nullptr && building->pos_ != nullptr &&
      (map_ == nullptr || map_->FindBuilding(building->pos_->X, building->pos_->Y) != building)) {
    // The search compares the object itself, not just the cell, since another map may have a
    // different building at the same coordinates. If no map has it, the first guess stays.
    for (const auto& m : AppData::GetInstance().mapList_)
      if (m != nullptr && m->FindBuilding(building->pos_->X, building->pos_->Y) == building) map_ = m;
  }
  // The town's facilities in the map's order, those being built included;
  // the town office has a screen of its own.
  if (map_ != nullptr) {
    // map_ must be settled by now, because the pages come from that one map. Objects that aren't
    // buildings, such as vacant lots, are passed over.
    for (const auto& b : map_->GetBuildingList(false)) {
      if (b == nullptr || !b->IsBuilding()) continue;
      if (b->modelData_->IsModelCategory(ChipModelData::CATEGORY::YAKUBA)) continue;
      buildingList_.push_back(b);
    }
  }
  // A facility not among them (of another map, or the town office) shows
  // the first one.
  const auto at = std::find(buildingList_.begin(), buildingList_.end(), building);
  // The page is the facility's place in the list, counted from 0: the third facility opens on page
  // 2.
  pageNum_ = at == buildingList_.end() ? 0 : static_cast<int32_t>(at - buildingList_.begin());
  maxPage_ = static_cast<int32_t>(buildingList_.size());
  // Every found building item, held or not.
  for (const auto& item : AppData::GetInstance().itemList_)
    if (item != nullptr && item->isFind_ && item->data_ != nullptr && item->data_->IsBuildingItem())
      itemList_.push_back(item);
  // The chemistry rows' heads: the first resident kind of each sex, as a
  // child, an adult and in old age.
  const int32_t ages[kChemistryRows] = {CitizenData::AGE::CHILD, CitizenData::AGE::ADULT, CitizenData::AGE::AGED};
  // The heads are stored as the gauges are, three ages for sex 0 and then three for sex 1, so a
  // head and the gauge of the same index belong together. An adult of sex 1 is 1 * 3 + 1 = 4.
  for (int32_t sex = 0; sex < 2; ++sex) {
    for (const auto& c : Data::GetInstance().citizenData().Slots()) {
      if (c == nullptr || c->type_ != CitizenData::TYPE::CITIZEN || !c->IsGender(sex)) continue;
      for (int32_t i = 0; i < kChemistryRows; ++i)
        chemistryHeadImgList_[sex * kChemistryRows + i] = c->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, ages[i]);
      // The first fitting kind gives all three ages; without the break later kinds would overwrite
      // its heads.
      break;
    }
  }
  // The order matters: the tab bar reports a position, and Update uses it as the index into this
  // list. Position 2 stands for p3.
  timeLineList_ = {p1, p2, p3, p4};
  scrollMax_ = static_cast<int32_t>(timeLineList_.size());
  // The tab has to be set before the figures are gathered, since InitBuildingInfo asks for the
  // current tab to decide whether to fill the employee's fields.
  GotoTimeLineFrame(p1, false);
  InitBuildingInfo();
}

// Null when the page lies outside the list, which includes an empty list; callers must test for
// it.
std::shared_ptr<MapBuilding> SubFormBuildingInfoSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(buildingList_.size())) return nullptr;
  return buildingList_[static_cast<size_t>(pageNum_)];
}

// The reason is logged on each call, but the closing is started once. closing_ is set before
// Final, so that a call made again while closing ends at the test above it.
void SubFormBuildingInfoSub::CloseBroken(const char* why) {
  stage::util::Log::HostLog(String::FromUtf8(std::string("BuildingInfo: ") + why));
  if (closing_) return;
  closing_ = true;
  Final(false);
}

// The shown facility's figures into the fields, step by step; a step that
// fails leaves its number in the system save's error text and passes the
// failure on. A facility whose type has gone from the tables closes the
// screen instead.
void SubFormBuildingInfoSub::InitBuildingInfo() {
  // Declared outside the try block so that the handler can still read how far the gathering came.
  // A new part should set its own number before its first call that can fail.
  int32_t step = 0;
  try {
    AppData& app = AppData::GetInstance();
    const Data& data = Data::GetInstance();
    itemNum_ = 0;
    // Counts the kinds of item held, not the pieces: holdings of 5, 0 and 2 give 2.
    for (const auto& item : itemList_) itemNum_ += item->haveNum_ > 0 ? 1 : 0;
    const auto building = Shown();
    if (building == nullptr) {
      CloseBroken("no facility to show");
      return;
    }
    // The type is looked up again on each run, and a building without model data counts as having
    // none. The reference taken below relies on both tests.
    chipModel_ = building->modelData_ != nullptr ? building->GetChipModel() : nullptr;
    if (chipModel_ == nullptr || chipModel_->data_ == nullptr) {
      CloseBroken("the facility's type is missing from the tables");
      return;
    }
    const ChipModelData& type = *chipModel_->data_;
    step = 1;
    step = 2;
    viewHobbyIcon_ = type.HasHobby();
    if (viewHobbyIcon_) {
      // When the hobby's entry is missing from the table the icon is hidden, so the name and frame
      // of an earlier facility aren't shown.
      if (const HobbyData* hobby = data.hobbyData().TryAt(type.hobbyDataId_)) {
        hobbyIconFrame_ = hobby->id_;
        hobbyName_ = hobby->name_;
      } else {
        viewHobbyIcon_ = false;
      }
    }
    step = 3;
    // A negative rank means none; Derive turns that into hasRank_.
    rank_ = building->GetRank();
    step = 4;
    buildingBaseName_ = chipModel_->GetName();
    buildingName_ = building->name_;
    step = 5;
    buildingSebId_ = type.GetPrevSebId();
    buildingImgId_ = type.GetImageId();
    // The scale is worked out from the type's own size, while the size kept for drawing the ground
    // is held to 0 to 3.
    buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(type.size_, kPreviewWidth, kPreviewScaleCap);
    buildingSize_ = std::clamp(type.size_, 0, 3);
    step = 6;
    groundModel_ = type.GetGroundInPreview();
    buildingIntro_ = type.intro_;
    step = 8;
    buildingCost_ = building->GetCost();
    step = 9;
    // The level fields are written just for a type that has levels. For others they keep their
    // earlier values, so read them together with hasBuildingLevel_.
    hasBuildingLevel_ = type.hasLevel_;
    if (hasBuildingLevel_) {
      buildingLevel_ = FormatInt(chipModel_->GetLevel());
      buildingRemainExp_ = chipModel_->GetRemainExp();
      isBuildingLevelLock_ = chipModel_->IsLevelLimited();
      expParamId_ = type.expCondParamId_;
      expParamValue_ = chipModel_->GetCondParamValueToGetExp();
      // The gauge is the share of the next level's experience: 30 of 120 gives 0.25, which Derive
      // turns into 25. A locked level or a need of 0 or less gives 0 and avoids the division.
      const int32_t next = chipModel_->GetNextExp();
      buildingExpGauge_ =
          isBuildingLevelLock_ || next <= 0 ? 0.0f : static_cast<float>(chipModel_->exp_) / static_cast<float>(next);
    }
    buildingYearlySales_ = building->yearlySales_;
    step = 11;
    buildingLandPrice_ = building->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
    buildingLandPriceMax_ = building->GetBonusMax(AreaBonusData::TYPE::LAND_PRICE);
    isBuildingLandPriceMax_ = buildingLandPrice_ >= buildingLandPriceMax_;
    landPriceText_ = Caption(u"地価", YEN(buildingLandPrice_));
    step = 12;
    buildingPopular_ = building->GetBonus(AreaBonusData::TYPE::POPULAR);
    buildingPopularMax_ = building->GetBonusMax(AreaBonusData::TYPE::POPULAR);
    isBuildingPopularMax_ = buildingPopular_ >= buildingPopularMax_;
    popularText_ = Caption(u"人気", FormatInt(buildingPopular_));
    step = 13;
    const auto detail = building->GetVisitPriceDetail();
    buildingVisitPrice_ = detail.ActualPrice;
    buildingVisitPriceWorkerBonus_ = detail.WorkerBonus;
    buildingVisitPricePopularBonus_ = detail.PopularBonus;
    buildingVisitPriceText_ = Caption(u"利用料金", YEN(buildingVisitPrice_));
    // A facility that charges nothing shows a rate of 0 without asking for it. The rate fills the
    // <0> of the text, so 15 reads 15%.
    buildingBigPurchaseRate_ = buildingVisitPrice_ != 0 ? building->GetBigPurchaseRate() : 0;
    bigPurchaseText_ = Caption(u"大量購入率", LT(u"<0>%", static_cast<int64_t>(buildingBigPurchaseRate_)));
    step = 14;
    // Cleared for all tabs first, because the part below runs on two of them; on the others these
    // two flags stay false.
    isPossibleRecruit_ = false;
    viewWorkerTouch_ = false;
    const int32_t tab = GetTimeLineEventId();
    // Tabs p1 and p3 take the employee's data, which is why a tab change gathers the figures
    // again. A type that can't employ anyone reads as none, one whose recruiting reward isn't
    // received yet is locked, and an open post shows either the text for recruiting or the
    // employee.
    if (tab == p1 || tab == p3) {
      isPossibleRecruit_ = chipModel_->IsReceivedTargetReward(ChipModel::TARGET_REWARD::UNLOCK_RECRUIT);
      isWorkerLock_ = false;
      viewWorker_ = false;
      if (type.IsPossibleWork()) {
        buildingSalary_ = building->GetSalary();
        if (isPossibleRecruit_) {
          // The first entry of workerList_ is the one shown. An id that finds no resident is
          // treated like an empty post.
          std::shared_ptr<Citizen> worker =
              building->workerList_.empty() ? nullptr : Map::GetCitizen(building->workerList_.front());
          if (worker == nullptr) {
            workerName_ = LT(u"募集中");
          } else {
            viewWorker_ = true;
            workerHeadImgId_ =
                worker->data_ ? worker->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, worker->age_) : 0;
            workerTint_ = CitizenData::FigureTint(worker->id_, worker->age_);
            workerName_ = Resident::GetName(*worker);
          }
        } else {
          isWorkerLock_ = true;
        }
      } else {
        workerName_ = LT(u"なし");
        buildingSalary_ = 0;
      }
      // The touch mark needs tab p3 and an employee actually shown; an open or locked post offers
      // nothing to follow.
      if (tab == p3) viewWorkerTouch_ = isPossibleRecruit_ && viewWorker_;
    }
    step = 15;
    step = 16;
    const int32_t n = type.buildingTargetList_.IsNull() ? 0 : type.buildingTargetList_.Length();
    isTargetListZero_ = n == 0;
    // New arrays are made for each run, so a target missing from the table leaves its row without
    // the previous facility's text.
    targetNameList_ = Array<String>(n);
    targetCondValueList_ = Array<int32_t>(n);
    isTargetCompleteList_ = Array<bool>(n);
    targetResultList_ = Array<String>(n);
    targetIconFrameList_ = Array<int32_t>(n);
    for (int32_t j = 0; j < n; ++j) {
      const BuildingTargetData* target = data.buildingTargetData().TryAt(type.buildingTargetList_[j]);
      if (target == nullptr) continue;
      targetNameList_[j] = target->GetText();
      if (map_ != nullptr) targetCondValueList_[j] = building->GetTargetValueList(*map_, *target)[0];
      // Completion is asked for by the target's place in the type's list, not by its id, so the
      // order of that list matters.
      isTargetCompleteList_[j] = chipModel_->IsTargetDone(j);
      const int32_t resultId = At(type.buildingTargetResultList_, j);
      if (const BuildingTargetResultData* result = data.buildingTargetResultData().TryAt(resultId)) {
        targetResultList_[j] = result->name_;
        targetIconFrameList_[j] = result->iconFrame_;
      }
    }
    step = 17;
    buildingParamNameList_ = Array<String>(kParams);
    buildingAddParamValueList_ = Array<int32_t>(kParams);
    viewBuildingParamList_ = Array<bool>(kParams);
    for (int32_t j = 0; j < kParams; ++j) {
      if (const CitizenParamData* param = data.citizenParamData().TryAt(j)) buildingParamNameList_[j] = param->name_;
      // Each parameter has a pair of numbers, from which the building works out its bonus. A
      // missing pair counts as 0 and 0, and a result of 0 or less hides the row.
      const Array<int32_t> pair = At(type.getCitizenParamValueList_, j);
      const int32_t value = building->GetLevelBonusValue(At(pair, 0), At(pair, 1));
      viewBuildingParamList_[j] = value > 0;
      if (value > 0) buildingAddParamValueList_[j] = value;
    }
    step = 18;
    // There are at least four rows even when fewer points exist: 2 points still make 4 entries,
    // and 6 make 6. The loop below fills just the existing points.
    const int32_t points = std::max<int32_t>(kPoints, static_cast<int32_t>(app.pointList_.size()));
    buildingPointNameList_ = Array<String>(points);
    buildingAddPointValueList_ = Array<int32_t>(points);
    viewBuildingPointList_ = Array<bool>(points);
    for (int32_t i = 0; i < static_cast<int32_t>(app.pointList_.size()); ++i) {
      const auto& point = app.pointList_[static_cast<size_t>(i)];
      if (point != nullptr && point->data_ != nullptr) buildingPointNameList_[i] = point->data_->name_;
      const Array<int32_t> pair = At(type.getPointList_, i);
      const int32_t value = building->GetLevelBonusValue(At(pair, 0), At(pair, 1));
      viewBuildingPointList_[i] = value > 0;
      if (value > 0) buildingAddPointValueList_[i] = value;
    }
    step = 19;
    const Array<int32_t> ids = type.GetProductIdList();
    const int32_t products = ids.IsNull() ? 0 : ids.Length();
    hasProduct_ = products > 0;
    productNameList_ = Array<String>(products);
    productIconFrameList_ = Array<int32_t>(products);
    isProductLockList_ = Array<bool>(products);
    productImgIdList_ = Array<int32_t>(products);
    if (hasProduct_) {
      // Fetched once before the loop, as each product is looked for in it.
      const auto unlocked = chipModel_->GetUnlockProductList();
      for (int32_t j = 0; j < products; ++j) {
        // Set before the lookups so that both ways of being locked leave it in place. 0 wouldn't
        // do, because OnDrawHook takes it for a picture's id.
        productImgIdList_[j] = -1;
        const ProductData* product = data.productData().TryAt(ids[j]);
        if (product == nullptr) {
          isProductLockList_[j] = true;
          continue;
        }
        // The entries are compared by address, not by id, so the unlocked list has to point at the
        // table's own entries.
        if (std::find(unlocked.begin(), unlocked.end(), product) != unlocked.end()) {
          productIconFrameList_[j] = product->type_;
          productNameList_[j] = product->GetName();
          productImgIdList_[j] = product->imgId_;
        } else {
          isProductLockList_[j] = true;
        }
      }
    }
    step = 20;
    chemistryManGaugeList_ = Array<float>(kChemistryRows);
    chemistryWomanGaugeList_ = Array<float>(kChemistryRows);
    for (int32_t i = 0; i < kChemistryRows; ++i) {
      // Entry 0 of the list is skipped, so the three ages sit at 1 to 3. A pair of 60 and 40 at
      // entry 2 gives the adult row 0.6 for men and 0.4 for women, which Derive stores as 60 at
      // place 1 and 40 at place 4.
      const Array<int32_t> pair = At(type.visitChemistryList_, i + 1);
      chemistryManGaugeList_[i] = static_cast<float>(At(pair, 0)) / 100.0f;
      chemistryWomanGaugeList_[i] = static_cast<float>(At(pair, 1)) / 100.0f;
    }
    // Asks the next Update to look for reached targets. It is set at the very end, so a gathering
    // that failed or closed the screen doesn't ask for it.
    isCheckTarget_ = true;
  } catch (...) {
    AppData& app = AppData::GetInstance();
    // The place is tested first so that recording the failure can't go out of range. A failure in
    // step 14 leaves "BuildingInfo_Err:14" between two line breaks.
    if (!app.sysSave_.strs.IsNull() && app.sysSave_.strs.Length() > AppData::SYSSAVES_ERROR)
      app.sysSave_.strs[AppData::SYSSAVES_ERROR] = String(u"\nBuildingInfo_Err:") + FormatInt(step) + u"\n";
    throw;
  }
}

bool SubFormBuildingInfoSub::Update() {
  // With nothing to show, or once closing, the rules below are skipped and just the base keeps
  // running.
  if (closing_ || buildingList_.empty()) {
    if (!closing_) CloseBroken("the town has no facility");
    return SubFormBuildingInfo::Update();
  }
  if (isCheckTarget_) {
    // Cleared before the check because UpdatePage gathers the figures again and sets it anew.
    // Targets are thus looked for once more on the next update, until a check receives none;
    // clearing it afterwards would stop that after one round.
    isCheckTarget_ = false;
    if (const auto building = Shown(); building != nullptr && map_ != nullptr) {
      if (building->ExecuteReceiveTarget(*map_)) UpdatePage();
    }
  }
  // The range test covers a choice outside the four tabs, and the comparison keeps an unchanged
  // choice from gathering the figures on each update.
  if (chosenTab_ >= 0 && chosenTab_ < static_cast<int32_t>(timeLineList_.size()) &&
      timeLineList_[static_cast<size_t>(chosenTab_)] != GetTimeLineEventId()) {
    // The tab moves first, since InitBuildingInfo reads it to choose what to gather.
    GotoTimeLineFrame(timeLineList_[static_cast<size_t>(chosenTab_)], false);
    InitBuildingInfo();
  }
  SubFormBuildingInfo::Update();
  return true;
}

void SubFormBuildingInfoSub::OnChangedNumByScrollBar(int32_t num, int32_t scrollBarId) {
  SubFormBuildingInfo::OnChangedNumByScrollBar(num, scrollBarId);
  // Bar 0 is the tab bar. The choice is just noted here and carried out by the next Update.
  if (scrollBarId == 0) chosenTab_ = num;
}

// Drawn only while it or its own command pop-up is on top.
void SubFormBuildingInfoSub::Draw(Graphics& g) {
  const bool top = IsTopForm();
  // commandSub_ holds the pop-up opened in OnTouch; comparing it with the top form keeps this
  // screen visible behind its own pop-up but not behind other forms.
  const bool commandTop = commandSub_ != nullptr && surface::ScreenHostServices::Get()->TopForm() == commandSub_;
  if (!top && !commandTop) return;
  SubFormBuildingInfo::Draw(g);
}

void SubFormBuildingInfoSub::UpdatePage() {
  if (buildingList_.empty()) {
    CloseBroken("the town has no facility");
    return;
  }
  // The raw figures must be in place before the base's UpdatePage, which derives the texts from
  // them.
  InitBuildingInfo();
  SubFormBuildingInfo::UpdatePage();
}

bool SubFormBuildingInfoSub::OnClick(KeyID keyId) {
  const auto building = Shown();
  if (keyId == KEY_ITEM && building != nullptr && building->pos_ != nullptr) {
    // The item list of the facility: its cell and map.
    const int64_t index = Map::IndexOf(map_.get());
    ScreenRequest request = ItemListForBuildingScreen(building->pos_->X, building->pos_->Y, index);
    // After each item used there, the figures are gathered again.
    std::weak_ptr<SubFormBuildingInfoSub> self = std::static_pointer_cast<SubFormBuildingInfoSub>(shared_from_this());
    // The answer holds the screen weakly, so a request that outlives the screen neither keeps it
    // alive nor touches it after it has gone.
    request.answer = [self](const std::vector<int64_t>&, const String&) {
      if (auto screen = self.lock()) screen->InitBuildingInfo();
    };
    ScreenRegistry::MakeAndPush(request);
  } else if (keyId == KEY_WORKER && building != nullptr && !building->workerList_.empty() && map_ != nullptr) {
    // The camera follows the employee's walker in the town.
    const String& id = building->workerList_.front();
    // Residents and their walkers are tied by id. When no walker has the employee's id nothing
    // moves, and the first match ends the search.
    for (const auto& p : map_->psnger_) {
      if (p == nullptr || !(p->citizenId_ == id)) continue;
      // Without a current town form there is nothing to switch to. The focus is set before the
      // town becomes the current form.
      if (GameForm* town = GameForm::current_) {
        town->StartFocusPsnger(p);
        AppUtil::ChangeCurrentForm(town->shared_from_this());
      }
      break;
    }
  }
  // The base gets the click in every case, also after an item list was opened or the town was
  // brought forward.
  return SubFormBuildingInfo::OnClick(keyId);
}

// The left soft key while it offers the commands: the facility's command
// pop-up, which closes this screen when a rebuild made through it changed
// the facility.
bool SubFormBuildingInfoSub::OnTouch(KeyID keyId) {
  SubFormBuildingInfo::OnTouch(keyId);
  // SOFT::MAX marks a key without a setting of its own, for which the default applies. The
  // resolved value is tested, so the key opens the pop-up just while it stands for COMMAND.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::COMMAND) {
    if (const auto building = Shown()) {
      auto self = std::static_pointer_cast<SubFormBuildingInfoSub>(shared_from_this());
      // This screen keeps the pop-up in commandSub_ and the pop-up keeps the callback, so a strong
      // reference captured there would make a ring that holds both in memory.
      std::weak_ptr<SubFormBuildingInfoSub> weak = self;
      commandSub_ = SubFormCommandSub::Open(*this, SubForm::Create<SubFormCommandSub>(building, [weak] {
        if (auto screen = weak.lock()) screen->Pop(false);
      }));
    }
  }
  return false;
}

}  // namespace ardel::game
