// The house screen's fields class (its fields, the title with its page,
// the gauges in hundredths, the arrangement's flags) and its rules: the
// town's occupied houses a page, the gathering of a house's figures and
// residents, the resident's profile or request list, and the house's
// command pop-up.
#include "game/screens/facilities/SubFormHouse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/data/TownData.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Key.h"
#include "game/hud/SubFormCommand.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/PetSteps.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

// Sizes the pointer tables in InitHouse and bounds the index given to GetParam, so it must equal
// the number of citizenParamNList_ fields and of their maximum flags.
constexpr int32_t kHouseParams = 4;

// A figure cell's text: the blue label and the black value.
String CellCaption(const char16_t* label, const String& value) {
  // Only the label goes through LT. The value is inserted as it stands, so callers format it
  // first, with YEN for money and FormatInt for plain numbers.
  return String(u"<co=0070BE>") + MyFormBase::LT(label) + u"</co> <co=000000>" + value + u"</co>";
}

// Reads a row without trusting the index: a null array, a negative index or one past the end gives
// T{}, which is false for a flag. Derive relies on this, because it also runs before a house has
// been gathered and for a house with no residents.
template <class T>
T RowAt(const Array<T>& a, int32_t i) {
  return !a.IsNull() && i >= 0 && i < a.Length() ? a[i] : T{};
}

}  // namespace

// ---- The fields class ----

SubFormHouse::SubFormHouse() : LayoutScreen(layout::kSubFormHouse, SOFT::MODORU, SOFT::COMMAND) {
  using Self = SubFormHouse;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {BUILDING_SEB_ID, &Self::buildingSebId_},
      {BUILDING_IMG_ID, &Self::buildingImgId_},
      {IS_ABSENCE, &Self::isAbsence_},
      {LAND_PRICE_TEXT, &Self::landPriceText_},
      {COMFORT_TEXT, &Self::comfortableLivingText_},
      {MONEY_TEXT, &Self::moneyText_},
      {IS_LAND_PRICE_MAX, &Self::isLandPriceMax_},
      {IS_COMFORT_MAX, &Self::isComfortableLivingMax_},
      {LIVING_MAX, &Self::livingMax_},
      {IS_LIVING_ALONE, &Self::isLivingAlone_},
      {NOT_LIVING_ALONE, &Self::notLivingAlone_},
      {LETTER_NUM, &Self::letterNum_},
      {VIEW_PET, &Self::viewPet_},
      {PET_IMG_ID, &Self::petImgId_},
      {PET_FRAME, &Self::petFrame_},
      {HAS_PARTNER, &Self::hasPartner_},
      {PARTNER_HEAD_IMG_ID, &Self::partnerHeadImgId_},
      {PARTNER_TINT, &Self::partnerTint_},
      {TOP_SLOT, &Self::topSlot_},
      {IS_BABY, &Self::isBabyList_},
      {NAME_LIST, &Self::citizenNameList_},
      {SEB_LIST, &Self::citizenSebIdList_},
      {HEAD_LIST, &Self::citizenHeadImgIdList_},
      {TINT_LIST, &Self::citizenTintList_},
      {ARM_LIST, &Self::citizenArmImgIdList_},
      {BODY_LIST, &Self::citizenBodyImgIdList_},
      {PARAM1_LIST, &Self::citizenParam1List_},
      {PARAM2_LIST, &Self::citizenParam2List_},
      {PARAM3_LIST, &Self::citizenParam3List_},
      {PARAM4_LIST, &Self::citizenParam4List_},
      {HAPPINESS_GAUGE, &Self::happiness_},
      {IS_HAPPINESS_MAX, &Self::isCitizenHappinessMaxList_},
      {LEVEL_LIST, &Self::citizenLevelList_},
      {HAS_REQUEST, &Self::hasRequestList_},
      {VIEW_HOBBY, &Self::viewHobbyIconList_},
      {HOBBY_FRAME, &Self::hobbyIconFrameList_},
      {VIEW_ICON1, &Self::viewIconList1_},
      {VIEW_ICON2, &Self::viewIconList2_},
      {VIEW_ICON3, &Self::viewIconList3_},
      {VIEW_ICON4, &Self::viewIconList4_},
      {VIEW_ICON5, &Self::viewIconList5_},
      {ICON_FRAME1, &Self::iconFrameList1_},
      {ICON_FRAME2, &Self::iconFrameList2_},
      {ICON_FRAME3, &Self::iconFrameList3_},
      {ICON_FRAME4, &Self::iconFrameList4_},
      {ICON_FRAME5, &Self::iconFrameList5_},
      {BALLOON, &Self::balloon_},
      {IS_PARAM1_MAX, &Self::isCitizenParam1MaxList_},
      {IS_PARAM2_MAX, &Self::isCitizenParam2MaxList_},
      {IS_PARAM3_MAX, &Self::isCitizenParam3MaxList_},
      {IS_PARAM4_MAX, &Self::isCitizenParam4MaxList_},
      {SHOW_REBUILD, &Self::showRebuild_},
      {ALONE_FIGURE, &Self::aloneFigure_},
      {ALONE_BABY, &Self::aloneBaby_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // viewCitizenList_ is not bound to the table; Derive turns it into topSlot_ and the two alone
  // flags, which are.
  viewCitizenList_ = Array<bool>(kTopSlots);
  isBabyList_ = Array<bool>(kTopSlots);
  // The rules' constructor gathers the house only after this one has ended, so the values worked
  // out here are the empty screen's. The next Update or UpdatePage brings them up to date.
  Derive();
}

// Left and right (with repeat) turn to the previous and the next house;
// the pet's wait runs on.
bool SubFormHouse::Update() {
  // While the screen fades or is hidden, neither the page keys nor the pet's frame counter run.
  const auto state = GetState();
  if (state != STATE::FADE_IN && state != STATE::FADE_OUT && state != STATE::HIDE) {
    // With a pop-up on top the keys belong to that form, and a single house has no page to turn
    // to. If both keys repeat at once, left wins.
    if (isTouchEnableEx_ && IsTopForm() && maxPage_ > 1) {
      auto host = surface::ScreenHostServices::Get();
      if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::LEFT))) {
        MinusPage();
      } else if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::RIGHT))) {
        PlusPage();
      }
    }
    // Outside the key test, so the pet keeps moving while another form is on top. InitHouse does
    // not reset the counter, so it carries over from one house to the next.
    if (viewPet_) ++petFrame_;
  }
  // Runs in every state and after a possible page turn, so the base Update already finds the new
  // title and flags. showRebuild_ depends on IsTopForm, which can change without a page turn.
  Derive();
  return LayoutScreen::Update();
}

// The rules' override calls InitHouse before this, so Derive reads the new house's figures.
// Calling this alone recomputes the derived values but gathers nothing.
void SubFormHouse::UpdatePage() {
  ResetKeyFocus(true);
  LayoutScreen::UpdatePage();
  Derive();
}

// What the table reads worked out from the fields; the title is made again
// only when the page or the number of houses changed.
void SubFormHouse::Derive() {
  notLivingAlone_ = !isLivingAlone_;
  // The row of top slots and the single large figure exclude each other. With three residents the
  // slots marked in viewCitizenList_ show and both alone flags are false; with one resident every
  // slot is false and isBabyList_[0] picks aloneBaby_ or aloneFigure_. An empty house shows
  // neither.
  for (int32_t i = 0; i < kTopSlots; ++i) topSlot_[i] = !isLivingAlone_ && RowAt(viewCitizenList_, i);
  aloneFigure_ = isLivingAlone_ && RowAt(viewCitizenList_, 0) && !RowAt(isBabyList_, 0);
  aloneBaby_ = isLivingAlone_ && RowAt(viewCitizenList_, 0) && RowAt(isBabyList_, 0);
  const int32_t n = citizenHappinessGaugeList_.IsNull() ? 0 : citizenHappinessGaugeList_.Length();
  // Allocated again only when the number of residents changes, since this runs on every update.
  if (happiness_.IsNull() || happiness_.Length() != n) happiness_ = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    const float f = citizenHappinessGaugeList_[i];
    // The finite test comes first because clamp lets NaN through and lround has no defined result
    // for it. For example 37 of 80 is 0.4625, which becomes 46, and a ratio of 1.3 is held at 100.
    happiness_[i] = std::isfinite(f) ? static_cast<int32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 100)) : 0;
  }
  // Only the first resident's line reaches the balloon, though InitHouse stores one for each
  // resident. With no residents RowAt gives a default String.
  const String shown = RowAt(fukidashiList_, 0);
  if (!(balloon_ == shown)) balloon_ = shown;
  showRebuild_ = isPossibleRebuilding_ && IsTopForm();
  // The null test forces the first build, whatever values derivedPage_ and derivedMaxPage_ start
  // with. pageNum_ counts from 0, so page 2 of 7 houses reads 3 / 7; with no houses the title is
  // the bare word.
  if (derivedPage_ != pageNum_ || derivedMaxPage_ != maxPage_ || title_.IsNull()) {
    derivedPage_ = pageNum_, derivedMaxPage_ = maxPage_;
    String title = LT(u"住宅");
    if (maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
    title_ = title;
  }
}

// ---- The rules ----

std::vector<std::shared_ptr<MapBuilding>> SubFormHouseSub::OccupiedHouses() {
  // The result is a snapshot that shares ownership: a house that empties or leaves the map later
  // still keeps its page and stays alive as long as the list does.
  std::vector<std::shared_ptr<MapBuilding>> out;
  for (const auto& b : Map::GetAllBuildingList(false))
    if (b != nullptr && b->IsHouse() && !b->IsEmpty()) out.push_back(b);
  return out;
}

// The house is matched by pointer, not by contents. One that is not in the list opens page 0; an
// empty list gives maxPage_ 0, and InitHouse then returns without touching a field.
SubFormHouseSub::SubFormHouseSub(std::shared_ptr<Map> map, std::vector<std::shared_ptr<MapBuilding>> buildingList,
                                 std::shared_ptr<MapBuilding> building)
    : map_(std::move(map)), buildingList_(std::move(buildingList)) {
  const auto at = std::find(buildingList_.begin(), buildingList_.end(), building);
  pageNum_ = at == buildingList_.end() ? 0 : static_cast<int32_t>(at - buildingList_.begin());
  maxPage_ = static_cast<int32_t>(buildingList_.size());
  // Must come last, because Shown picks the house by pageNum_ out of buildingList_.
  InitHouse();
}

// Gives null for an empty list or a page out of range, so callers test the result before using it.
std::shared_ptr<MapBuilding> SubFormHouseSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(buildingList_.size())) return nullptr;
  return buildingList_[static_cast<size_t>(pageNum_)];
}

// Gathers everything anew from the shown house; the constructor, a page turn and the first draw
// back on top all use it. Without a house or its model data the former figures stay. It does not
// refresh what Derive works out, so a Derive must follow before the table shows the new values.
void SubFormHouseSub::InitHouse() {
  const auto h = Shown();
  if (h == nullptr || h->modelData_ == nullptr) return;
  const ChipModelData& m = *h->modelData_;
  buildingSebId_ = m.GetPrevSebId();
  buildingImgId_ = m.GetImageId();
  isAbsence_ = h->IsAbsence();
  landPrice_ = h->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
  landPriceMax_ = h->GetBonusMax(AreaBonusData::TYPE::LAND_PRICE);
  isLandPriceMax_ = landPrice_ >= landPriceMax_;
  landPriceText_ = CellCaption(u"地価", YEN(landPrice_));
  comfortableLiving_ = h->GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
  comfortableLivingMax_ = h->GetBonusMax(AreaBonusData::TYPE::COMFORTABLE_LIVING);
  isComfortableLivingMax_ = comfortableLiving_ >= comfortableLivingMax_;
  comfortableLivingText_ = CellCaption(u"住み心地", FormatInt(comfortableLiving_));
  citizenList_.assign(h->citizenList_.begin(), h->citizenList_.end());
  // Null entries go before anything is counted, so later code may dereference each resident. A
  // list of A, null, B gives livingNum_ 2, and row 1 is B in every per-resident array.
  citizenList_.erase(std::remove(citizenList_.begin(), citizenList_.end(), nullptr), citizenList_.end());
  livingNum_ = static_cast<int32_t>(citizenList_.size());
  livingMax_ = h->GetCitizenMax();
  // This exact count is what allows citizenList_.front() below; an empty house is not counted as
  // living alone.
  isLivingAlone_ = livingNum_ == 1;
  citizenMoney_ = h->GetAllCitizenMoney();
  moneyText_ = CellCaption(u"貯金", YEN(citizenMoney_));
  letterNum_ = static_cast<int32_t>(h->letterList_.size());
  viewPet_ = h->pet_ != nullptr;
  if (viewPet_) {
    const ProductData* pet = PetSteps::GetData(*h->pet_);
    petImgId_ = pet != nullptr ? pet->imgId_ : -1;
  }
  // Cleared first, so a house with several residents does not keep the partner mark of the page
  // before.
  hasPartner_ = false;
  if (isLivingAlone_) {
    const Citizen& c = *citizenList_.front();
    hasPartner_ = Friendship::HasPartner(c);
    if (hasPartner_) {
      // GetPartner is dereferenced only because HasPartner was true. The partner's citizen may
      // still not be found; then the head is -1 and the tint 0, while hasPartner_ stays true.
      const auto partner = Friendship::FriendCitizen(*Friendship::GetPartner(c));
      partnerHeadImgId_ = partner != nullptr && partner->data_ != nullptr
                              ? partner->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, partner->age_)
                              : -1;
      partnerTint_ = partner != nullptr ? CitizenData::FigureTint(partner->id_, partner->age_) : 0;
    }
  }
  // These two have a fixed kTopSlots length, unlike the lists below, which have one row per
  // resident. Residents beyond the slots appear in the lists only.
  viewCitizenList_ = Array<bool>(kTopSlots);
  isBabyList_ = Array<bool>(kTopSlots);
  for (int32_t i = 0; i < livingNum_ && i < kTopSlots; ++i) {
    viewCitizenList_[i] = true;
    isBabyList_[i] = citizenList_[static_cast<size_t>(i)]->IsAge(CitizenData::AGE::BABY);
  }
  const int32_t n = livingNum_;
  citizenNameList_ = Array<String>(n), fukidashiList_ = Array<String>(n);
  citizenSebIdList_ = Array<int32_t>(n), citizenHeadImgIdList_ = Array<int32_t>(n),
  citizenTintList_ = Array<int32_t>(n);
  citizenArmImgIdList_ = Array<int32_t>(n), citizenBodyImgIdList_ = Array<int32_t>(n);
  // The order of the pointers is the parameter index given to GetParam below, so swapping two
  // entries would show values under the wrong label.
  Array<int32_t>* params[kHouseParams] = {&citizenParam1List_, &citizenParam2List_, &citizenParam3List_,
                                          &citizenParam4List_};
  Array<bool>* paramMax[kHouseParams] = {&isCitizenParam1MaxList_, &isCitizenParam2MaxList_, &isCitizenParam3MaxList_,
                                         &isCitizenParam4MaxList_};
  // New arrays also drop the former house's rows, which matters because the loop below sets some
  // cells only under a condition.
  for (int32_t k = 0; k < kHouseParams; ++k) *params[k] = Array<int32_t>(n), *paramMax[k] = Array<bool>(n);
  citizenHappinessGaugeList_ = Array<float>(n), isCitizenHappinessMaxList_ = Array<bool>(n);
  citizenLevelList_ = Array<int32_t>(n);
  Array<bool>* views[5] = {&viewIconList1_, &viewIconList2_, &viewIconList3_, &viewIconList4_, &viewIconList5_};
  Array<int32_t>* frames[5] = {&iconFrameList1_, &iconFrameList2_, &iconFrameList3_, &iconFrameList4_,
                               &iconFrameList5_};
  for (int32_t k = 0; k < 5; ++k) *views[k] = Array<bool>(n), *frames[k] = Array<int32_t>(n);
  hasRequestList_ = Array<bool>(n), viewHobbyIconList_ = Array<bool>(n), hobbyIconFrameList_ = Array<int32_t>(n);
  // The wait motion's figure (none when the motion table lacks it).
  const MotionData* wait = Data::GetInstance().motionData().TryAt(MotionData::ID::WAIT);
  for (int32_t i = 0; i < n; ++i) {
    const Citizen& c = *citizenList_[static_cast<size_t>(i)];
    citizenNameList_[i] = Resident::GetName(c);
    // The figure depends on age, so residents of one house can have different sprites.
    citizenSebIdList_[i] = wait != nullptr ? wait->GetSebId(c.age_) : -1;
    if (c.data_ != nullptr) {
      citizenHeadImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_);
      citizenTintList_[i] = CitizenData::FigureTint(c.id_, c.age_);
      citizenArmImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::ARM, c.age_);
      citizenBodyImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, c.age_);
    }
    for (int32_t k = 0; k < kHouseParams; ++k) {
      const CitizenParam* p = c.GetParam(k);
      (*params[k])[i] = p != nullptr ? p->GetValue() : 0;
      // The mark of a parameter at its level's maximum (none without one).
      (*paramMax[k])[i] = p != nullptr && Resident::GetParamValueMax(c, k) > 0 && Resident::IsParamValueMax(c, k);
    }
    const int32_t happinessMax = Resident::GetHappinessMax(c);
    // The cast comes before the division, which would otherwise be a whole-number one and give 0
    // for anything below the maximum. 30 of 40 gives 0.75, shown as 75 by Derive; a maximum of 0
    // gives an empty gauge.
    citizenHappinessGaugeList_[i] = happinessMax > 0 ? static_cast<float>(c.happiness_) / happinessMax : 0.0f;
    isCitizenHappinessMaxList_[i] = Resident::IsHappinessMax(c);
    citizenLevelList_[i] = c.GetLevel();
    fukidashiList_[i] =
        c.citizenPersonalityData_ != nullptr ? c.citizenPersonalityData_->GetHouseFukidashi() : String::Empty();
    std::array<int32_t, Requests::ICON_KINDS> icons{};
    const int32_t count = Requests::GetIconList(c, icons);
    // There are five icon columns, so further icons are dropped: a count of 7 fills columns 1 to
    // 5, a count of 2 fills the first two and leaves the others' view flags unset.
    for (int32_t k = 0; k < 5 && k < count; ++k) (*views[k])[i] = true, (*frames[k])[i] = icons[static_cast<size_t>(k)];
    hasRequestList_[i] = Requests::HasAnyRequest(c);
    viewHobbyIconList_[i] = c.HasHobby();
    // hobbyData_ is read only once HasHobby has confirmed it; the frame 0 otherwise goes with a
    // false view flag.
    hobbyIconFrameList_[i] = c.HasHobby() ? c.hobbyData_->id_ : 0;
  }
  // Derive joins this with IsTopForm, so the rebuild mark disappears while the command pop-up
  // covers the screen.
  isPossibleRebuilding_ = h->isPossibleRebuilding_;
}

// Drawn only while it or its own command pop-up is on top; the first draw
// on top again gathers afresh (a screen above may have changed requests,
// money or happiness).
void SubFormHouseSub::Draw(Graphics& g) {
  // Being covered by any form marks the figures as stale, even when nothing is drawn because that
  // form is not the command pop-up.
  if (!IsTopForm()) {
    isUpdate_ = true;
    if (commandSub_ != nullptr && surface::ScreenHostServices::Get()->TopForm() == commandSub_) SubFormHouse::Draw(g);
    return;
  }
  if (isUpdate_) {
    isUpdate_ = false;
    InitHouse();
    // The class is named to skip the override below, which would run InitHouse a second time. The
    // key focus is reset here too, so returning to this screen starts with a fresh focus.
    SubFormHouse::UpdatePage();
  }
  SubFormHouse::Draw(g);
}

// Gathering comes first, since the base version derives the title, gauges and flags from these
// fields.
void SubFormHouseSub::UpdatePage() {
  InitHouse();
  SubFormHouse::UpdatePage();
}

// A resident with requests opens the request list of every resident with
// requests, this one first; any other the profile over all residents.
// The house screen stays open beneath.
bool SubFormHouseSub::OnSelectedScrollList(int32_t id) {
  SubFormHouse::OnSelectedScrollList(id);
  // The id is a row of citizenList_ as InitHouse left it, the same index the per-resident arrays
  // use.
  if (id < 0 || id >= static_cast<int32_t>(citizenList_.size())) return false;
  const auto& c = citizenList_[static_cast<size_t>(id)];
  ScreenHost::PlaySe(AppData::SeClickAndOpen);
  std::vector<String> ids = {c->id_};
  // The choice follows the flag gathered with the page, so it agrees with the mark on the row,
  // while the other residents are asked afresh in the loop.
  if (RowAt(hasRequestList_, id)) {
    for (const auto& r : Map::GetAllCitizenList())
      if (r != nullptr && Requests::HasAnyRequest(*r)) ids.push_back(r->id_);
    ScreenRegistry::MakeAndPush(ResidentRequestsScreen(ResidentIdText(ids)));
  } else {
    for (const auto& r : Map::GetAllCitizenList())
      if (r != nullptr) ids.push_back(r->id_);
    ScreenRegistry::MakeAndPush(ResidentInfoScreen(ResidentIdText(ids)));
  }
  return false;
}

// The left soft key while it offers the commands: the house's command
// pop-up, which closes this screen once a rebuild made through it changed
// the house.
bool SubFormHouseSub::OnTouch(KeyID keyId) {
  // SOFT::MAX means that no label has been set over the default, so the constructor's COMMAND
  // applies.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::COMMAND) {
    if (const auto h = Shown()) {
      // The pop-up's callback holds the screen weakly. The screen already owns the pop-up through
      // commandSub_, and a strong pointer back could keep both alive after closing.
      std::weak_ptr<SubFormHouseSub> weak = std::static_pointer_cast<SubFormHouseSub>(shared_from_this());
      // Draw compares commandSub_ with the top form to go on drawing beneath the pop-up, so the
      // pointer has to be stored here.
      commandSub_ = SubFormCommandSub::Open(*this, SubForm::Create<SubFormCommandSub>(h, [weak] {
        if (auto screen = weak.lock()) screen->Pop(false);
      }));
    }
  }
  // The base handling runs for every key, also after the pop-up has been opened.
  SubFormHouse::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
