// The resident information screen's fields class (its fields, the press
// pictures, the title with the position in the list, the gauges in
// hundredths) and its rules: one resident of the list a page, the six
// pages on the tab bar's choice (and up and down), the gathering of the
// resident's figures, the family tree's child slot turning by itself, and
// the diary list, the item list, the workplace and the command pop-up.
#include "game/screens/residents/SubFormCitizenInfo.h"

#include <algorithm>
#include <cmath>

#include "framework/base/NumberText.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/hud/SubFormCommand.h"
#include "game/main/AppUtil.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/residents/DiaryRows.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Records.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace citizen_info {

using EV = SubFormCitizenInfo::TimeLineEventId;

// Non-finite input is turned away first, because a NaN passes through std::clamp and has no
// defined rounding. The rest is clamped, then rounded to the nearest: 0.876 gives 88, 1.7 gives
// 100 and -0.2 gives 0.
int32_t Hundredths(float fraction) {
  if (!std::isfinite(fraction)) return 0;
  return static_cast<int32_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 100));
}

// The name of a building's type as the town shows it.
String TypeName(MapBuilding& b) {
  // The chip model's name goes before the name in the building's own model data; with neither, the
  // result is a default String.
  if (auto type = b.GetChipModel()) return type->GetName();
  return b.modelData_ ? b.modelData_->name_ : String();
}

// The waiting motion's animation for an age, or -1 when the motion table has no WAIT entry.
int32_t WaitSeb(int32_t age) {
  const MotionData* wait = Data::GetInstance().motionData().TryAt(MotionData::ID::WAIT);
  return wait ? wait->GetSebId(age) : -1;
}

// A resident's picture depends on its age as well as on the part; a resident without data gets 0.
int32_t ImgId(const Citizen& c, int32_t part) { return c.data_ ? c.data_->GetImgId(part, c.age_) : 0; }

}  // namespace citizen_info

// ---- The fields class ----

SubFormCitizenInfo::SubFormCitizenInfo() : LayoutScreen(layout::kSubFormCitizenInfo, SOFT::MODORU, SOFT::COMMAND) {
  using Self = SubFormCitizenInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_MONEY, &Self::citizenMoney_},
      {IS_MONEY_MAX, &Self::isCitizenMoneyMax_},
      {SEB, &Self::citizenSebId_},
      {HEAD, &Self::citizenHeadImgId_},
      {BODY, &Self::citizenBodyImgId_},
      {ARM, &Self::citizenArmImgId_},
      {TOP, &Self::citizenTop_},
      {IS_BABY, &Self::isBaby_},
      {IS_NOT_BABY, &Self::isNotBaby_},
      {DISTANCE_TEXT, &Self::citizenDistanceText_},
      {PARTNER_NAME, &Self::partnerName_},
      {PARTNER_PERIOD, &Self::partnerPeriod_},
      {PARTNER_RELATION, &Self::partnerRelation_},
      {HAS_PARTNER, &Self::hasPartner_},
      {NO_PARTNER, &Self::noPartner_},
      {PARTNER_HEAD, &Self::partnerHeadImg_},
      {PARTNER_TINT, &Self::partnerTint_},
      {PARTNER_ICON_FRAME, &Self::partnerIconFrame_},
      {HOUSE_SEB, &Self::houseSebId_},
      {HOUSE_IMG, &Self::houseImgId_},
      {HAPPINESS, &Self::happiness_},
      {HAPPINESS_GAUGE, &Self::happinessPercent_},
      {IS_HAPPINESS_MAX, &Self::isCitizenHappinessMax_},
      {CONDITION_ICON_FRAME, &Self::conditionIconFrame_},
      {CONDITION_NAME, &Self::conditionName_},
      {CONDITION_GAUGE, &Self::conditionPercent_},
      {WORK_PLACE_NAME, &Self::workPlaceName_},
      {VIEW_WORK_PLACE_TOUCH, &Self::viewWorkPlaceTouch_},
      {VIEW_ICON, &Self::viewIcon_},
      {LEVEL, &Self::citizenLevel_},
      {HAS_HOBBY, &Self::hasHobby_},
      {NO_HOBBY, &Self::noHobby_},
      {HOBBY_NAME, &Self::hobbyName_},
      {HOBBY_ICON, &Self::hobbyIcon_},
      {HOBBY_GAUGE, &Self::hobbyPercent_},
      {PERSONALITY_NAME, &Self::citizenPersonalityName_},
      {ITEM_NUM, &Self::itemNum_},
      {VIEW_ITEM_BTN, &Self::viewItemBtn_},
      {NO_ITEM_BTN, &Self::noItemBtn_},
      {HAS_REQUEST, &Self::hasRequest_},
      {REQUEST_NUM, &Self::requestNum_},
      {SCROLL_MAX, &Self::scrollMax_},
      {PARAM_ID_LIST, &Self::paramIdList_},
      {PARAM_NAME_LIST, &Self::paramNameList_},
      {PARAM_LIST, &Self::paramList_},
      {IS_PARAM_MAX_LIST, &Self::isParamMaxList_},
      {FRIEND_SEB_LIST, &Self::friendCitizenSebIdList_},
      {FRIEND_HEAD_LIST, &Self::friendCitizenHeadImgList_},
      {FRIEND_BODY_LIST, &Self::friendCitizenBodyImgList_},
      {FRIEND_TOP_LIST, &Self::friendCitizenTopList_},
      {FRIEND_ARM_LIST, &Self::friendCitizenArmImgList_},
      {FRIENDSHIP_GAUGE_LIST, &Self::friendshipPercent_},
      {FRIEND_NAME_LIST, &Self::friendNameList_},
      {FRIEND_RELATION_LIST, &Self::friendRelationshipList_},
      {FRIEND_GRAY_LIST, &Self::friendCitizenIsGrayOutList_},
      {TOTAL_FRIEND_NUM, &Self::totalFriendNum_},
      {IS_FRIEND_ZERO, &Self::isCitizenFriendZero_},
      {GENERATION_COUNT, &Self::generationCount_},
      {VIEW_GENERATION_LIST, &Self::viewGenerationList_},
      {GENERATION_HEAD_LIST, &Self::generationHeadImgIdList_},
      {GENERATION_NAME_LIST, &Self::generationNameList_},
      {DIARY_YEAR_LIST, &Self::diaryYearList_},
      {DIARY_SEASON_LIST, &Self::diarySeasonList_},
      {DIARY_HOLIDAY_LIST, &Self::diaryHolidayList_},
      {DIARY_NAME_LIST, &Self::diaryNameList_},
      {DIARY_HAPPINESS_LIST, &Self::diaryAddHappinessList_},
      {DIARY_EFFECT_LIST, &Self::diaryEffectList_},
      {VIEW_DIARY_HEAD_LIST, &Self::viewDiaryHeadList_},
      {DIARY_HEAD_LIST, &Self::diaryHeadImgIdList_},
      {GO_OUT_TEXT, &Self::goOutNumText_},
      {EATING_TEXT, &Self::eatingNumText_},
      {VEHICLE_NAME_LIST, &Self::vehicleNameList_},
      {VIEW_VEHICLE_LIST, &Self::viewVehicleList_},
      {VEHICLE_SEB_LIST, &Self::vehicleSebIdList_},
      {VEHICLE_IMG_LIST, &Self::vehicleImgIdList_},
      {IS_VEHICLE_FIND_LIST, &Self::isVehicleFindList_},
      {IS_VEHICLE_GRAY_LIST, &Self::isVehicleGrayOutList_},
      {PRODUCT_NAME_LIST, &Self::productNameList_},
      {PRODUCT_ICON_LIST, &Self::productIconList_},
      {VIEW_PRODUCT_NUM_LIST, &Self::viewProductHaveNumList_},
      {PRODUCT_NUM_LIST, &Self::productHaveNumList_},
      {PRODUCT_HAVE_NUM, &Self::productHaveNum_},
      {PRODUCT_HAVE_NUM_MAX, &Self::productHaveNumMax_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // The blank is one space, the same text InitGeneration compares with and writes into empty
  // slots.
  for (int32_t k = 0; k < SLOTS; ++k) generationNameList_[k] = u" ";
  // A starting value only: the rules' constructor puts the list's size here, and the next Derive
  // then makes the title again because the maximum differs from the remembered one.
  maxPage_ = 2;
  Derive();
}

// The key images are registered after the base's Init and whatever it answers; that answer is
// handed on unchanged.
bool SubFormCitizenInfo::Init() {
  const bool ok = LayoutScreen::Init();
  using R = Res::RESWINDOW_IMG;
  RegisterKeyImage(KEY_ITEM, layout::PACK::WINDOW, R::NINE_SLICE_01_A, 99, 22, 30, 3, true, 30, 30, true);
  RegisterKeyImage(KEY_DIARY, layout::PACK::WINDOW, R::BUTTON_00_A, 111, 26, 30, 2, false, 94, 24, true);
  return ok;
}

// Left and right (with repeat) turn to the previous and the next resident.
bool SubFormCitizenInfo::Update() {
  // Comes before the base's Update, so that figures gathered since the last frame are already
  // converted when the layout works with them.
  Derive();
  TurnPageByLeftRight();
  return LayoutScreen::Update();
}

// The pages hold different choosable elements, so the focus starts afresh whenever the time line
// reaches another page.
void SubFormCitizenInfo::OnTimeLineEventId(int32_t eventId) {
  (void)eventId;
  ResetKeyFocus(true);
}

// Derive comes last, so the converted fields and the title match the resident just turned to
// instead of waiting for the next Update.
void SubFormCitizenInfo::UpdatePage() {
  ResetKeyFocus(true);
  LayoutScreen::UpdatePage();
  Derive();
}

// What the table reads worked out from the fields; the title is made again
// only when the position changes, so a steady frame makes nothing.
void SubFormCitizenInfo::Derive() {
  // Each opposite is a field of its own, bound beside its original, so it has to be worked out
  // again whenever the original changes.
  isNotBaby_ = !isBaby_;
  noPartner_ = !hasPartner_;
  noHobby_ = !hasHobby_;
  noItemBtn_ = !viewItemBtn_;
  happinessPercent_ = citizen_info::Hundredths(happinessGauge_);
  hobbyPercent_ = citizen_info::Hundredths(hobbyGauge_);
  conditionPercent_ = citizen_info::Hundredths(conditionGaugeValue_);
  // The gauge list is still null when the constructor first calls Derive, before any rules have
  // filled it; that counts as no friends.
  const int32_t friends = friendshipGaugeList_.IsNull() ? 0 : friendshipGaugeList_.Length();
  if (friendshipPercent_.IsNull() || friendshipPercent_.Length() != friends)
    friendshipPercent_ = Array<int32_t>(friends);
  // The array is replaced only when the number of friends changes; otherwise the values are
  // written over in place.
  for (int32_t i = 0; i < friends; ++i) friendshipPercent_[i] = citizen_info::Hundredths(friendshipGaugeList_[i]);
  // The page and maximum last used are the key of the made title. A null title forces the first
  // making.
  if (derivedPage_ != pageNum_ || derivedMaxPage_ != maxPage_ || title_.IsNull()) {
    derivedPage_ = pageNum_, derivedMaxPage_ = maxPage_;
    String title = LT(u"住民情報");
    // pageNum_ counts from 0 and the title from 1: page 2 of 12 residents reads "住民情報 3 / 12".
    // With no pages the position is left out.
    if (isDispPageNumber_ && maxPage_ > 0)
      title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
    title_ = title;
  }
}

// ---- The rules ----

SubFormCitizenInfoSub::SubFormCitizenInfoSub(std::shared_ptr<Map> map, Citizens citizenList,
                                             std::shared_ptr<Citizen> citizen)
    : citizenList_(std::move(citizenList)), map_(std::move(map)) {
  // With the nulls gone, every index within the list names a resident, which Shown relies on. The
  // order of the others is kept.
  citizenList_.erase(std::remove(citizenList_.begin(), citizenList_.end(), nullptr), citizenList_.end());
  // The search is by pointer. A resident missing from the list is put at the front and shown
  // first; a null `citizen` can match nothing after the erase and opens page 0.
  auto at = std::find(citizenList_.begin(), citizenList_.end(), citizen);
  if (at == citizenList_.end() && citizen) {
    citizenList_.insert(citizenList_.begin(), citizen);
    at = citizenList_.begin();
  }
  // `at` was set again after the insertion, since inserting invalidates iterators. The third
  // resident of the list gives page 2.
  pageNum_ = at == citizenList_.end() ? 0 : static_cast<int32_t>(at - citizenList_.begin());
  maxPage_ = static_cast<int32_t>(citizenList_.size());
  // Gathers the found items that a resident can be given, once for the screen's life. Only their
  // stock is read again later, in InitCitizenInfo.
  for (const auto& item : AppData::GetInstance().itemList_) {
    if (!item || !item->data_ || !item->isFind_) continue;
    if (item->data_->IsCitizenItem() || item->data_->category_ == ItemData::CATEGORY::BUILDING_COMFORTABLE_LIVING)
      itemList_.push_back(item);
  }
  scrollMax_ = PAGES;
  // Has to come last: it reads the page, the resident list and the item list set above.
  InitCitizenInfo();
}

// The resident of the current page, or null when the list is empty or the page lies outside it.
// Callers must check.
std::shared_ptr<Citizen> SubFormCitizenInfoSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(citizenList_.size())) return nullptr;
  return citizenList_[static_cast<size_t>(pageNum_)];
}

// Gathers the figures of all the pages for the shown resident: at construction, at each page turn
// and after an item is used. With nobody shown the fields stay as they were. Fields written only
// inside a branch, such as the partner's name or the hobby's, keep the former resident's values,
// so readers must go by hasPartner_, hasHobby_ and hasRequest_.
void SubFormCitizenInfoSub::InitCitizenInfo() {
  using citizen_info::ImgId;
  using citizen_info::WaitSeb;
  using PARTS = CitizenData::IMG_ID_PARTS;
  const auto shown = Shown();
  if (!shown) return;
  Citizen& r = *shown;
  // Counts the kinds of item in stock, not the pieces: five of one and none of another make 1.
  itemNum_ = 0;
  for (const auto& item : itemList_)
    if (item->haveNum_ > 0) ++itemNum_;
  // The header.
  citizenName_ = Resident::GetName(r);
  citizenMoney_ = r.money_;
  citizenMoneyMax_ = r.GetMoneyMax();
  // A maximum of 0 does not count as reached; the happiness and the parameters below follow the
  // same rule.
  isCitizenMoneyMax_ = citizenMoneyMax_ > 0 && r.IsMoneyMax();
  citizenSebId_ = WaitSeb(r.age_);
  citizenHeadImgId_ = ImgId(r, PARTS::HEAD);
  citizenBodyImgId_ = ImgId(r, PARTS::BODY);
  citizenArmImgId_ = ImgId(r, PARTS::ARM);
  citizenTop_ = CitizenData::FigureTint(r.id_, r.age_);
  isBaby_ = r.IsAge(CitizenData::AGE::BABY);
  // The partner.
  hasPartner_ = false;
  // The friend record alone is not enough: the partner must also be found as a resident, or the
  // page shows no partner.
  if (CitizenFriend* partner = Friendship::GetPartner(r)) {
    if (auto p = Map::GetCitizen(partner->citizenId_)) {
      const bool married = Friendship::IsMarried(r);
      hasPartner_ = true;
      partnerIconFrame_ = married ? 1 : 0;
      partnerHeadImg_ = ImgId(*p, PARTS::HEAD);
      partnerTint_ = CitizenData::FigureTint(p->id_, p->age_);
      partnerName_ = Resident::GetName(*p);
      partnerPeriod_ = partner->partnerPeriod_;
      partnerRelation_ = married ? LT(u"夫婦") : LT(u"恋人");
    }
  }
  // The house.
  const auto house = Map::GetHouse(r.id_);
  if (house && house->modelData_) {
    houseSebId_ = house->modelData_->GetPrevSebId();
    houseImgId_ = house->modelData_->GetImageId();
  }
  // -1 stands for no limit; any other distance is written in squares.
  const int32_t distance = Resident::GetDistance(r);
  citizenDistanceText_ = distance == -1 ? LT(u"制限なし") : LT(u"<0>マス", static_cast<int64_t>(distance));
  citizenPersonalityName_ = r.citizenPersonalityData_ ? r.citizenPersonalityData_->name_ : String();
  hasHobby_ = r.HasHobby();
  if (hasHobby_) {
    hobbyName_ = r.hobbyData_->name_;
    hobbyIcon_ = r.hobbyData_->id_;
    const int32_t max = Resident::GetHobbyExpMax(r);
    // The casts avoid an integer division, which would give 0 until the gauge is full. An
    // experience of 30 out of 120 gives 0.25, which Derive turns into 25; a maximum of 0 gives an
    // empty gauge.
    hobbyGauge_ = max > 0 ? static_cast<float>(r.hobbyExp_) / static_cast<float>(max) : 0.0f;
  }
  happiness_ = r.happiness_;
  happinessMax_ = Resident::GetHappinessMax(r);
  happinessGauge_ = happinessMax_ > 0 ? static_cast<float>(happiness_) / static_cast<float>(happinessMax_) : 0.0f;
  isCitizenHappinessMax_ = happinessMax_ > 0 && Resident::IsHappinessMax(r);
  citizenLevel_ = r.GetLevel();
  // The parameters.
  const auto& params = Data::GetInstance().citizenParamData();
  // The slot number is the parameter's id, so every slot is written even when something is
  // missing: no table entry leaves the name blank, and no value on the resident shows 0.
  for (int32_t id = 0; id < PARAMS; ++id) {
    paramIdList_[id] = id;
    const CitizenParamData* p = params.Find(id);
    paramNameList_[id] = p ? p->name_ : String();
    const CitizenParam* value = r.GetParam(id);
    paramList_[id] = value ? value->GetValue() : 0;
    isParamMaxList_[id] = value && Resident::GetParamValueMax(r, id) > 0 && Resident::IsParamValueMax(r, id);
  }
  // The condition: full at a value of 0 or less, empty at the maximum.
  const int32_t condition = r.condition_ ? Resident::GetConditionId(*r.condition_) : CitizenCondition::ID::NORMAL;
  conditionIconFrame_ = condition;
  // Only the ids 0 to 3 have a text; the bounds check keeps any other id from reading past the
  // table and gives an empty name.
  conditionName_ = condition >= 0 && condition < 4 ? String(CitizenCondition::CONDITION_TEXT[condition]) : String();
  // A resident without a condition, or one whose maximum is 0, keeps the full gauge. Otherwise a
  // value of 30 with a maximum of 40 leaves 0.25.
  conditionGaugeValue_ = 1.0f;
  if (r.condition_ && r.condition_->max_ > 0)
    conditionGaugeValue_ = std::clamp(
        1.0f - static_cast<float>(r.condition_->value_) / static_cast<float>(r.condition_->max_), 0.0f, 1.0f);
  // The resident holds its workplace weakly, so a building that no longer exists reads as having
  // no work.
  auto work = r.workBuilding_.lock();
  workPlaceName_ = work ? citizen_info::TypeName(*work) : LT(u"なし");
  InitIcon();
  // The age decides whether items can be used; OnClick tests this same field before it opens the
  // inventory.
  viewItemBtn_ = CitizenData::IsPossibleUseItem(r.age_);
  const auto requests = Requests::GetRequestList(r);
  hasRequest_ = !requests.empty();
  if (hasRequest_) requestNum_ = static_cast<int32_t>(requests.size());
  // The friends: the closest 8.
  std::vector<CitizenFriend*> friends;
  // The pointers are borrowed from friendList_, which must not change until the arrays below are
  // filled.
  for (const auto& f : r.friendList_)
    if (f) friends.push_back(f.get());
  // The sort is stable, so friends of equal friendship keep the order of friendList_ and do not
  // change places between two gatherings.
  std::stable_sort(friends.begin(), friends.end(),
                   [](const CitizenFriend* a, const CitizenFriend* b) { return a->friendship_ > b->friendship_; });
  if (friends.size() > static_cast<size_t>(FRIENDS_SHOWN)) friends.resize(FRIENDS_SHOWN);
  // The number after the cut is the common length of all the friend arrays below, which are read
  // side by side by index.
  const auto nf = static_cast<int32_t>(friends.size());
  totalFriendNum_ = nf;
  isCitizenFriendZero_ = nf == 0;
  // New arrays each time, so a slot that the loop leaves early holds nothing of the former
  // resident's friends.
  friendCitizenSebIdList_ = Array<int32_t>(nf), friendCitizenHeadImgList_ = Array<int32_t>(nf);
  friendCitizenBodyImgList_ = Array<int32_t>(nf), friendCitizenArmImgList_ = Array<int32_t>(nf);
  friendCitizenTopList_ = Array<int32_t>(nf);
  friendshipGaugeImgIdList_ = Array<int32_t>(nf);
  friendshipGaugeList_ = Array<float>(nf);
  friendNameList_ = Array<String>(nf), friendRelationshipList_ = Array<String>(nf);
  friendCitizenIsGrayOutList_ = Array<bool>(nf);
  for (int32_t i = 0; i < nf; ++i) {
    const CitizenFriend& f = *friends[static_cast<size_t>(i)];
    // A friendship of 100 fills the gauge: 65 gives 0.65, and Derive makes it 65 again after
    // clamping.
    friendshipGaugeList_[i] = static_cast<float>(f.friendship_) / 100.0f;
    friendshipGaugeImgIdList_[i] = Friendship::GetHeartGaugeImgId(f, r);
    // Set before the lookup, so that a friend who cannot be found, or one who is neither family
    // nor partner, still has a blank text.
    friendRelationshipList_[i] = u" ";
    const auto c = Map::GetCitizen(f.citizenId_);
    // The gauge is already written and stays; the name, the figure and the gray flag keep the new
    // arrays' defaults.
    if (!c) continue;
    friendCitizenSebIdList_[i] = WaitSeb(c->age_);
    friendCitizenHeadImgList_[i] = ImgId(*c, PARTS::HEAD);
    friendCitizenBodyImgList_[i] = ImgId(*c, PARTS::BODY);
    friendCitizenArmImgList_[i] = ImgId(*c, PARTS::ARM);
    friendCitizenTopList_[i] = CitizenData::FigureTint(c->id_, c->age_);
    friendNameList_[i] = Resident::GetName(*c);
    // Living in the same house is tested first, so a partner who shares the house reads as family
    // and "恋人" is left for one who lives elsewhere.
    if (house && house->IsLiving(c->id_)) {
      friendRelationshipList_[i] = LT(u"家族");
    } else if (f.isPartner_) {
      friendRelationshipList_[i] = LT(u"恋人");
    }
    // A friend is grayed when either side is no longer single, unless the friend is the partner.
    // For a married resident that grays every found friend but the partner.
    friendCitizenIsGrayOutList_[i] = !f.isPartner_ && (!Friendship::IsSingle(*c) || !Friendship::IsSingle(r));
  }
  // The family tree.
  generationCount_ = r.generationCount_;
  // The turning of the child slot starts again from the first child with a full wait, and the
  // children are counted anew, so no index from a resident with more children is carried over.
  viewGenerationFrame_ = VIEW_GENERATION_FRAME_MAX;
  generationIndex_ = 0;
  generationIndexMax_ = 0;
  for (const auto& g : r.generationList_)
    if (g && g->type_ == CitizenGeneration::TYPE::CHILD) ++generationIndexMax_;
  // Must follow the reset above, as it picks the child by generationIndex_.
  InitGeneration();
  // The diary: the five newest, newest first.
  DiaryRows rows(r.diaryList_, DIARY_SHOWN);
  diaryYearList_ = rows.year, diarySeasonList_ = rows.season, diaryHolidayList_ = rows.holiday;
  diaryNameList_ = rows.text, diaryAddHappinessList_ = rows.happiness, diaryEffectList_ = rows.effect;
  viewDiaryHeadList_ = rows.viewHead, diaryHeadImgIdList_ = rows.head;
  // Meals and outings.
  eatingNum_ = r.eatingNum_, totalEatingNum_ = r.totalEatingNum_;
  goOutNum_ = r.goOutNum_, totalGoOutNum_ = r.totalGoOutNum_;
  // Makes a blue label and a black count: a total of 12 and a current number of 2 give "12回(+2)".
  // The total is put in first; being digits only, it cannot be taken for the second mark.
  const auto count = [](const char16_t* what, int32_t total, int32_t today) {
    return String(u"<co=006FC4>") + LT(what) + u"</co> <co=000000>" +
           Replace(Replace(LT(u"<0>回(+<1>)"), u"<0>", FormatInt(total)), u"<1>", FormatInt(today)) + u"</co>";
  };
  eatingNumText_ = count(u"食事", totalEatingNum_, eatingNum_);
  goOutNumText_ = count(u"外出", totalGoOutNum_, goOutNum_);
  // The vehicles: every vehicle product, in table order.
  const auto& vehicles = ProductData::GetTypeDataList(ProductData::TYPE::VEHICLE);
  // Each slot belongs to one entry of the vehicle table, so an empty entry is skipped without
  // closing the gap.
  const auto nv = static_cast<int32_t>(vehicles.size());
  vehicleNameList_ = Array<String>(nv), viewVehicleList_ = Array<bool>(nv), isVehicleFindList_ = Array<bool>(nv);
  isVehicleGrayOutList_ = Array<bool>(nv), vehicleSebIdList_ = Array<int32_t>(nv),
  vehicleImgIdList_ = Array<int32_t>(nv);
  const auto& products = AppData::GetInstance().productList_;
  for (int32_t k = 0; k < nv; ++k) {
    const ProductData* v = vehicles[static_cast<size_t>(k)].get();
    if (!v) continue;
    vehicleSebIdList_[k] = v->sebId1_;
    vehicleImgIdList_[k] = v->imgId_;
    // Depends on the resident alone, so either all the vehicles are grayed or none.
    isVehicleGrayOutList_[k] = !r.IsPossibleUseVehicle();
    if (Resident::HasProduct(r, *v)) {
      viewVehicleList_[k] = true;
      vehicleNameList_[k] = v->GetName();
    } else {
      vehicleNameList_[k] = u"???";
      for (const auto& p : products)
        if (p && p->data_.get() == v) isVehicleFindList_[k] = p->isFind_;
    }
  }
  // The belongings: food, then goods; the limited ones first.
  std::vector<CitizenProduct*> owned;
  // The check that grays the vehicles also decides about the belongings: a resident who fails it
  // has an empty list.
  if (r.IsPossibleUseVehicle()) {
    for (int32_t type : {ProductData::TYPE::FOOD, ProductData::TYPE::GOODS})
      for (CitizenProduct* p : Resident::GetProductList(r, type))
        if (p && p->data_ && !(p->data_->isLimited_ && p->haveNum_ == 0)) owned.push_back(p);
    // Stable, so food stays before goods within each half: unlimited food A, limited food B and
    // limited goods C become B, C, A.
    std::stable_partition(owned.begin(), owned.end(), [](const CitizenProduct* p) { return p->data_->isLimited_; });
  }
  const auto np = static_cast<int32_t>(owned.size());
  productNameList_ = Array<String>(np), productIconList_ = Array<int32_t>(np);
  viewProductHaveNumList_ = Array<bool>(np), productHaveNumList_ = Array<int32_t>(np);
  for (int32_t k = 0; k < np; ++k) {
    const CitizenProduct& p = *owned[static_cast<size_t>(k)];
    productNameList_[k] = p.data_->GetName();
    productIconList_[k] = p.data_->imgId_;
    viewProductHaveNumList_[k] = p.data_->isLimited_;
    productHaveNumList_[k] = p.haveNum_;
  }
  // The number of entries listed, not the sum of their pieces.
  productHaveNum_ = np;
  productHaveNumMax_ = r.levelData_ ? r.levelData_->productMax_ : 0;
  // The workplace's touch mark depends on both the resident and the page, so it is worked out
  // again after the gathering.
  UpdateCitizenInfo();
}

void SubFormCitizenInfoSub::InitIcon() {
  // A new array clears the former resident's icons. Kinds outside the icon range are passed over,
  // since the array has no slot for them.
  viewIcon_ = Array<bool>(ICONS);
  const auto shown = Shown();
  if (!shown) return;
  for (int32_t kind : Requests::GetIconList(*shown))
    if (kind >= 0 && kind < ICONS) viewIcon_[kind] = true;
}

// Fills one slot for each type of relative; the children share a single slot, and generationIndex_
// chooses which of them it shows.
void SubFormCitizenInfoSub::InitGeneration() {
  using TYPE = CitizenGeneration::TYPE;
  // The slots are filled again every 21 updates: a name is written only
  // when it changes, so a steady frame makes no text.
  static const String kBlank(u" ");
  // Remembers the slots filled in this pass; it decides between two relatives of one type and
  // tells the last loop which slots to blank.
  bool seen[SLOTS] = {};
  const auto put = [this, &seen](int32_t t, const String& name) {
    seen[t] = true;
    viewGenerationList_[t] = true;
    if (!(generationNameList_[t] == name)) generationNameList_[t] = name;
  };
  const auto shown = Shown();
  int32_t child = 0;
  // With nobody shown the loop walks an empty list, and every slot is blanked below.
  for (const auto& g : shown ? shown->generationList_ : ArenaList<std::shared_ptr<CitizenGeneration>>{}) {
    if (!g || g->type_ < 0 || g->type_ >= SLOTS) continue;
    const int32_t t = g->type_;
    // Counts the children in list order and passes over all but the chosen one: with three
    // children and an index of 1, the second is taken. The count moves only for children, because
    // the type is tested first.
    if (t == TYPE::CHILD && child++ != generationIndex_) continue;
    // For any other type the first entry in the list keeps the slot.
    if (t != TYPE::CHILD && seen[t]) continue;
    put(t, g->name_);
    // The relative's age: its own while it lives in the town.
    int32_t age = t <= TYPE::MOTHER_GRAND_MOTHER ? CitizenData::AGE::AGED
                  : t == TYPE::CHILD             ? CitizenData::AGE::CHILD
                                                 : CitizenData::AGE::ADULT;
    // The age assumed above is only for a relative who is not found. It rests on the order of the
    // types: everything up to MOTHER_GRAND_MOTHER counts as aged, so a new type must be placed
    // with that in mind.
    if (auto c = Map::GetCitizen(g->citizenId_)) age = c->age_;
    generationHeadImgIdList_[t] = g->data_ ? g->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, age) : 0;
  }
  for (int32_t t = 0; t < SLOTS; ++t) {
    // Slots without a relative are hidden and their names blanked; the head picture keeps its old
    // value behind the cleared view flag.
    if (seen[t]) continue;
    viewGenerationList_[t] = false;
    if (!(generationNameList_[t] == kBlank)) generationNameList_[t] = kBlank;
  }
}

// The workplace can be touched only on page p1 and only while the building exists, so this must
// run again after a change of page or resident.
void SubFormCitizenInfoSub::UpdateCitizenInfo() {
  const auto shown = Shown();
  viewWorkPlaceTouch_ = shown && GetTimeLineEventId() == TimeLineEventId::p1 && shown->workBuilding_.lock() != nullptr;
}

bool SubFormCitizenInfoSub::Update() {
  // The tab bar chooses the page (by touch, and one tab a press of up or
  // down); its choice arrives through OnChangedNumByScrollBar.
  if (chosenTab_ != GetTimeLineEventId() && chosenTab_ >= 0 && chosenTab_ < PAGES) {
    // The time line moves first, because UpdateCitizenInfo asks it for the current page. Both
    // happen before the base's Update, so the new page takes effect in this same update.
    GotoTimeLineFrame(chosenTab_, false);
    UpdateCitizenInfo();
  }
  // The child slot of the family tree turns every 21 updates.
  if (viewGenerationFrame_ > 0) {
    // The wait takes VIEW_GENERATION_FRAME_MAX updates to count down, and the turn comes in the
    // one after, which finds 0.
    --viewGenerationFrame_;
  } else {
    // The test keeps the remainder from dividing by 0 when there are no children. Three children
    // turn 0, 1, 2, 0; a single one stays at 0.
    if (generationIndexMax_ >= 1) generationIndex_ = (generationIndex_ + 1) % generationIndexMax_;
    viewGenerationFrame_ = VIEW_GENERATION_FRAME_MAX;
    InitGeneration();
  }
  // The base's answer is dropped: this screen reports true at every update.
  SubFormCitizenInfo::Update();
  return true;
}

void SubFormCitizenInfoSub::OnChangedNumByScrollBar(int32_t num, int32_t scrollBarId) {
  SubFormCitizenInfo::OnChangedNumByScrollBar(num, scrollBarId);
  // The choice is only noted here, and the next Update moves the time line to it. Other scroll
  // bars do not touch the page.
  if (scrollBarId == 0) chosenTab_ = num;
}

int32_t SubFormCitizenInfoSub::TabBarKeyStep(int32_t bar, int32_t step) {
  // Down turns the tab only from the page's lowest choosable element, so
  // that the focus reaches each of them first (the profile's item button,
  // the diary's "もっと見る").
  return bar == 0 ? StepDownFromTheLowest(step) : step;
}

// Drawn only while it or its own command pop-up is on top.
void SubFormCitizenInfoSub::Draw(Graphics& g) {
  const bool top = IsTopForm();
  // The null test is needed first: without it, a missing pop-up would equal a missing top form and
  // the screen would be drawn.
  const bool commandTop = commandSub_ != nullptr && surface::ScreenHostServices::Get()->TopForm() == commandSub_;
  if (!top && !commandTop) return;
  SubFormCitizenInfo::Draw(g);
}

void SubFormCitizenInfoSub::UpdatePage() {
  // The gathering goes before the base's UpdatePage, whose Derive converts the figures; the other
  // way round it would convert those of the former resident.
  InitCitizenInfo();
  SubFormCitizenInfo::UpdatePage();
}

bool SubFormCitizenInfoSub::OnClick(KeyID keyId) {
  const auto shown = Shown();
  if (shown && keyId == KEY_DIARY) {
    ScreenHost::PlaySe(AppData::SeClickAndOpen);
    ScreenRegistry::MakeAndPush(ResidentDiaryScreen(shown->id_));
  } else if (shown && keyId == KEY_ITEM && viewItemBtn_) {
    ScreenHost::PlaySe(AppData::SeClickAndOpen);
    // The inventory for this resident; after each use the figures again.
    ScreenRequest request = ItemListForResidentScreen(shown->id_);
    // The answer holds the screen weakly, so the request does not keep it alive, and an answer
    // that comes after the screen is gone does nothing.
    std::weak_ptr<SubFormCitizenInfoSub> self = std::static_pointer_cast<SubFormCitizenInfoSub>(shared_from_this());
    request.answer = [self](const std::vector<int64_t>&, const String&) {
      if (auto screen = self.lock()) screen->InitCitizenInfo();
    };
    ScreenRegistry::MakeAndPush(request);
  } else if (shown && keyId == KEY_WORK_PLACE && map_) {
    if (auto work = shown->workBuilding_.lock()) {
      // The workplace is looked up among the map's buildings, and the town is focused on it only
      // when it is found there. Without a current town form nothing happens.
      for (const auto& b : map_->GetBuildingList(false)) {
        if (b != work) continue;
        if (GameForm* town = GameForm::current_) {
          town->StartFocusBuilding(*b);
          AppUtil::ChangeCurrentForm(town->shared_from_this());
        }
        break;
      }
    }
  }
  // Runs for every key, including those handled above.
  return SubFormCitizenInfo::OnClick(keyId);
}

// The left soft key while it offers the commands: the resident's command
// pop-up, whose answer closes this screen.
bool SubFormCitizenInfoSub::OnTouch(KeyID keyId) {
  // The base handles the key first, but its answer is dropped and this method returns false in
  // every case.
  SubFormCitizenInfo::OnTouch(keyId);
  // SOFT::MAX means that no label is set over the default one, so the default decides what the key
  // does.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::COMMAND) {
    if (const auto shown = Shown()) {
      // The pop-up's answer may run after this screen is gone, so it too holds the screen weakly.
      // commandSub_ is kept because Draw goes on drawing this screen beneath the pop-up.
      std::weak_ptr<SubFormCitizenInfoSub> weak = std::static_pointer_cast<SubFormCitizenInfoSub>(shared_from_this());
      commandSub_ = SubFormCommandSub::Open(*this, SubForm::Create<SubFormCommandSub>(citizenList_, shown, [weak] {
        if (auto screen = weak.lock()) screen->Pop(false);
      }));
    }
  }
  return false;
}

}  // namespace ardel::game
