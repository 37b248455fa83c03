// The resident roster: its fields, the rows filled from the residents
// shown, the six column pages, the name search, a row opening the
// resident's information (or, picking an item's target, using the item on
// the resident) and the refresh when the roster is on top again.
#include "game/screens/residents/SubFormCitizenList.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/TownData.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/hud/NameSearch.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

// Helpers named apart from the other screens' (one unity batch).
namespace roster {

using EV = SubFormCitizenList::TimeLineEventId;

// The name of a building's type as the town shows it.
String TypeName(MapBuilding& b) {
  // The chip model's type name comes first. A building without a chip model falls back to its own
  // model data, and one with neither gives an empty string.
  if (auto type = b.GetChipModel()) return type->GetName();
  return b.modelData_ ? b.modelData_->name_ : String();
}

}  // namespace roster

using roster::EV;

// Ties each FIELD id the layout refers to with the member holding its value. The per-parameter
// arrays are bound as runs of PARAMS consecutive ids, so PARAM1_LIST + 2 reads paramList_[2]. A
// new field needs an id, a member and a row here.
SubFormCitizenList::SubFormCitizenList() : LayoutScreen(layout::kSubFormCitizenList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormCitizenList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {PAGE_SHOWN, &Self::pageShown_},
      {PARAM_NAME_LIST, &Self::paramNameList_},
      {CITIZEN_NAME, &Self::citizenName_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {IS_BABY, &Self::isBaby_},
      {SEB_LIST, &Self::citizenSebIdList_},
      {HEAD_LIST, &Self::citizenHeadImgIdList_},
      {BODY_LIST, &Self::citizenBodyImgIdList_},
      {TOP_LIST, &Self::citizenTopList_},
      {ARM_LIST, &Self::citizenArmImgIdList_},
      {HAPPINESS_PERCENT_LIST, &Self::happinessPercentList_},
      {LEVEL_LIST, &Self::levelList_},
      {CONDITION_ICON_FRAME_LIST, &Self::conditionIconFrameList_},
      {BOTTOM_TEXT, &Self::bottomText_},
      {LAND_PRICE_LIST, &Self::landPriceText_},
      {COMFORTABLE_LIVING_LIST, &Self::comfortableLivingList_},
      {FRIEND_NUM_LIST, &Self::friendNumList_},
      {WORK_PLACE_NAME_LIST, &Self::workPlaceNameList_},
      {MONEY_LIST, &Self::moneyText_},
      {PERSONALITY_NAME_LIST, &Self::personalityNameList_},
      {HOBBY_NAME_LIST, &Self::hobbyNameList_},
      {VIEW_ITEM_HAVE_NUM, &Self::viewItemHaveNum_},
      {ITEM_HAVE_NUM, &Self::itemHaveNum_},
      {RELATIONSHIP_LIST, &Self::relationshipList_},
      {ITEM_NAME, &Self::itemName_},
      {ITEM_ICON_FRAME, &Self::itemIconFrame_},
      {HOUSE_NAME_LIST, &Self::houseNameList_},
      {HAS_REQUEST_LIST, &Self::hasRequestList_},
      {REQUEST_NUM_LIST, &Self::requestNumList_},
      {IS_HAPPINESS_MAX_LIST, &Self::isHappinessMaxList_},
      {IS_MONEY_MAX_LIST, &Self::isMoneyMaxList_},
      {IS_JP, &Self::isJp_},
      {IS_NOT_JP, &Self::isNotJp_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // clang-format off
  static constexpr FieldRunRow<Self, PARAMS> kRuns[] = {
      {PARAM1_LIST, &Self::paramList_},
      {PARAM1_MAX_LIST, &Self::isParamMaxList_},
      {VIEW_PARAM1_RECT, &Self::viewParamRect_},
  };
  // clang-format on
  BindFields(*this, kRuns);
  // Placeholder texts. The derived constructor replaces bottomText_ in both modes, but itemName_
  // only when an item is being used.
  bottomText_ = LT(u"0");
  itemName_ = LT(u"0");
  ShowPage();
}

bool SubFormCitizenList::Init() {
  const bool ok = LayoutScreen::Init();
  // The search button's press picture.
  RegisterKeyImage(KeyID::_1, layout::PACK::GAME, Res::RESGAME_IMG::RESEARCH_ON, 40, 30, 0, 0, false, -1, -1, false);
  return ok;
}

// Works from pageNum_ alone, so it has to be called again after each change of that index. Both
// the derived constructor and UpdatePage do so.
void SubFormCitizenList::ShowPage() {
  // One flag per page, with only the current one true. The layout hangs each page's columns on its
  // flag, so this is what switches the columns.
  for (int32_t p = 0; p < PAGES; ++p) pageShown_[p] = p == pageNum_;
  title_ = LT(u"住民一覧");
  // pageNum_ counts from 0 and the counter from 1: page index 2 of 6 reads "3 / 6".
  if (isDispPageNumber_ && maxPage_ > 0)
    title_ = title_ + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
}

// Runs after the raw arrays are filled. The row count is taken from citizenName_, and a source
// array shorter than that gives 0 for the rows it lacks.
void SubFormCitizenList::FormatRows() {
  const int32_t n = citizenName_.IsNull() ? 0 : citizenName_.Length();
  happinessPercentList_ = Array<int32_t>(n);
  moneyText_ = Array<String>(n);
  landPriceText_ = Array<String>(n);
  for (int32_t i = 0; i < n; ++i) {
    const float gauge = i < citizenHappinessGaugeList_.Length() ? citizenHappinessGaugeList_[i] : 0.0f;
    // The clamp keeps the bar within the layout's gaugeMax of 100, and the cast drops the
    // fraction: a gauge of 0.756 gives 75.
    happinessPercentList_[i] = static_cast<int32_t>(std::clamp(gauge, 0.0f, 1.0f) * 100.0f);
    moneyText_[i] = Comma(i < moneyList_.Length() ? moneyList_[i] : 0);
    landPriceText_[i] = Comma(i < landPriceList_.Length() ? landPriceList_[i] : 0);
  }
}

// Picks the page whose columns show what the item changes, such as p5 with land price and comfort
// for the building items. The result is a zero-based page index. Other categories, including the
// four parameter items, open on the parameter page p1.
int32_t SubFormCitizenListSub::StartPageOf(int32_t itemCategory) {
  using CAT = ItemData::CATEGORY;
  switch (itemCategory) {
    case CAT::BUILDING_LAND_PRICE:
    case CAT::BUILDING_COMFORTABLE_LIVING:
      return EV::p5;
    case CAT::CITIZEN_CURE:
      return EV::p2;
    case CAT::CITIZEN_FRIENDSHIP:
    case CAT::CITIZEN_FIRED:
      return EV::p4;
    case CAT::CITIZEN_MONEY:
      return EV::p6;
    default:
      return EV::p1;
  }
}

// Sets the page and the item mode first, because InitCitizenList at the end reads pageNum_, item_
// and viewItemHaveNum_ while it fills the rows.
SubFormCitizenListSub::SubFormCitizenListSub(Citizens citizenList, std::shared_ptr<Item> item, callback onUpdate)
    : callback_(std::move(onUpdate)),
      allCitizenList_(std::move(citizenList)),
      map_(ScreenHost::Get()->TownMap()),
      item_(std::move(item)) {
  pageNum_ = 0;
  maxPage_ = PAGES;
  // Item mode needs both the item and its data. Code that finds viewItemHaveNum_ set relies on
  // this and uses item_ without a null check.
  if (item_ && item_->data_) {
    viewItemHaveNum_ = true;
    pageNum_ = StartPageOf(item_->data_->category_);
  }
  // The layout's timeline has one stopping frame per page, so the page index serves as the frame
  // number.
  GotoTimeLineFrame(pageNum_, false);
  ShowPage();
  const auto& params = Data::GetInstance().citizenParamData();
  for (int32_t k = 0; k < PARAMS; ++k) {
    const CitizenParamData* p = params.Find(k);
    // A parameter without a record gets an empty heading, and its column stays in place.
    paramNameList_[k] = p ? p->name_ : String();
  }
  bottomText_ = u" ";
  if (viewItemHaveNum_) {
    itemName_ = item_->data_->name_;
    itemIconFrame_ = item_->data_->icon_;
  }
  // The full list stays in allCitizenList_ for later searches, while citizenList_ becomes the part
  // that is shown.
  InitCitizenList(allCitizenList_);
}

// Rebuilds every per-resident array from scratch, so that index i means the same resident in all
// of them and in citizenList_. OnSelectedScrollList depends on that match when it turns a row
// number into a resident.
void SubFormCitizenListSub::InitCitizenList(const Citizens& citizens) {
  // Draw and UpdatePage pass citizenList_ itself to refresh the rows in place, and then there is
  // nothing to copy.
  if (&citizens != &citizenList_) citizenList_ = citizens;
  // Residents whose record went missing are left out.
  citizenList_.erase(std::remove(citizenList_.begin(), citizenList_.end(), nullptr), citizenList_.end());
  // Counted after the null entries are removed. Counting earlier would make the arrays longer than
  // the list and the loop below run past its end.
  const auto n = static_cast<int32_t>(citizenList_.size());
  citizenName_ = Array<String>(n);
  isBaby_ = Array<bool>(n);
  citizenSebIdList_ = Array<int32_t>(n), citizenHeadImgIdList_ = Array<int32_t>(n);
  citizenBodyImgIdList_ = Array<int32_t>(n), citizenArmImgIdList_ = Array<int32_t>(n);
  citizenTopList_ = Array<int32_t>(n);
  levelList_ = Array<int32_t>(n);
  for (int32_t k = 0; k < PARAMS; ++k) {
    paramList_[k] = Array<int32_t>(n), isParamMaxList_[k] = Array<bool>(n), viewParamRect_[k] = Array<bool>(n);
  }
  citizenHappinessGaugeList_ = Array<float>(n), isHappinessMaxList_ = Array<bool>(n);
  conditionIconFrameList_ = Array<int32_t>(n);
  hasRequestList_ = Array<bool>(n), requestNumList_ = Array<int32_t>(n);
  personalityNameList_ = Array<String>(n), hobbyNameList_ = Array<String>(n);
  workPlaceNameList_ = Array<String>(n), friendNumList_ = Array<int32_t>(n), relationshipList_ = Array<String>(n);
  landPriceList_ = Array<int32_t>(n), comfortableLivingList_ = Array<int32_t>(n);
  moneyList_ = Array<int32_t>(n), isMoneyMaxList_ = Array<bool>(n), houseNameList_ = Array<String>(n);
  // The column of the parameter the item raises.
  int32_t itemParam = -1;
  // The item's category becomes a column index by subtraction: CITIZEN_PARAM_1 gives 0. Any other
  // category, or no item, leaves -1, which matches no column, so no box is drawn.
  if (item_ && item_->data_) {
    const int32_t cat = item_->data_->category_;
    if (cat >= ItemData::CATEGORY::CITIZEN_PARAM_1 && cat <= ItemData::CATEGORY::CITIZEN_PARAM_4)
      itemParam = cat - ItemData::CATEGORY::CITIZEN_PARAM_1;
  }
  // Requests are gathered only while the second page is current, the one page that draws them.
  // Turning to that page must therefore refill the rows, which UpdatePage does.
  const bool requestPage = pageNum_ == EV::p2;
  const MotionData* wait = Data::GetInstance().motionData().TryAt(MotionData::ID::WAIT);
  const String none = LT(u"なし");
  for (int32_t i = 0; i < n; ++i) {
    Citizen& c = *citizenList_[static_cast<size_t>(i)];
    citizenName_[i] = Resident::GetName(c);
    isBaby_[i] = c.IsAge(CitizenData::AGE::BABY);
    // The motion depends on the resident's age. Without the waiting motion's record the id is -1.
    citizenSebIdList_[i] = wait ? wait->GetSebId(c.age_) : -1;
    if (c.data_) {
      citizenHeadImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_);
      citizenBodyImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::BODY, c.age_);
      citizenTopList_[i] = CitizenData::FigureTint(c.id_, c.age_);
      citizenArmImgIdList_[i] = c.data_->GetImgId(CitizenData::IMG_ID_PARTS::ARM, c.age_);
    }
    levelList_[i] = c.GetLevel();
    for (int32_t k = 0; k < PARAMS; ++k) {
      const CitizenParam* p = c.GetParam(k);
      paramList_[k][i] = p ? p->GetValue() : 0;
      // A parameter whose maximum is 0 or less is not marked "MAX", whatever its value.
      isParamMaxList_[k][i] = p && Resident::GetParamValueMax(c, k) > 0 && Resident::IsParamValueMax(c, k);
      viewParamRect_[k][i] = k == itemParam;
    }
    const int32_t happinessMax = Resident::GetHappinessMax(c);
    // The test avoids dividing by zero. Happiness 45 with a maximum of 60 gives 0.75, which
    // FormatRows turns into 75.
    citizenHappinessGaugeList_[i] = happinessMax > 0 ? static_cast<float>(c.happiness_) / happinessMax : 0.0f;
    isHappinessMaxList_[i] = happinessMax > 0 && Resident::IsHappinessMax(c);
    conditionIconFrameList_[i] = c.condition_ ? Resident::GetConditionId(*c.condition_) : CitizenCondition::ID::NORMAL;
    if (requestPage) {
      const auto requests = Requests::GetRequestList(c);
      hasRequestList_[i] = !requests.empty();
      requestNumList_[i] = static_cast<int32_t>(requests.size());
    }
    personalityNameList_[i] = c.citizenPersonalityData_ ? c.citizenPersonalityData_->name_ : String();
    hobbyNameList_[i] = c.hobbyData_ ? c.hobbyData_->name_ : none;
    // The workplace is held weakly, so a building that no longer exists reads the same as having
    // no job.
    auto work = c.workBuilding_.lock();
    workPlaceNameList_[i] = work ? roster::TypeName(*work) : none;
    friendNumList_[i] = static_cast<int32_t>(c.friendList_.size());
    // The order matters: the family text is written last and replaces the partner text when both
    // tests hold.
    relationshipList_[i] = u" ";
    if (Friendship::HasPartner(c)) relationshipList_[i] = LT(u"恋人あり");
    if (Friendship::IsMarried(c)) relationshipList_[i] = LT(u"家族あり");
    // House values are written only for a resident who has a house. The others keep what the new
    // arrays hold.
    if (auto house = Map::GetHouse(c.id_)) {
      landPriceList_[i] = house->GetBonus(AreaBonusData::TYPE::LAND_PRICE);
      comfortableLivingList_[i] = house->GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
      houseNameList_[i] = roster::TypeName(*house);
    }
    moneyList_[i] = c.money_;
    isMoneyMaxList_[i] = c.GetMoneyMax() > 0 && c.IsMoneyMax();
  }
  isListZero_ = n == 0;
  if (viewItemHaveNum_) itemHaveNum_ = item_->haveNum_;
  // Has to come last, since it formats the happiness, money and land price values filled above.
  FormatRows();
}

// Counts down the pause between two item uses, one step per update. The base class's result is
// dropped and true is returned.
bool SubFormCitizenListSub::Update() {
  if (itemLockCount_ > 0) --itemLockCount_;
  SubFormCitizenList::Update();
  return true;
}

// Left and right (with repeat) turn the column pages.
bool SubFormCitizenList::Update() {
  const auto state = GetState();
  // Keys turn pages only when the form is on top, accepts touches and is neither fading nor
  // hidden. If both keys are down, left wins.
  if (state != STATE::FADE_IN && state != STATE::FADE_OUT && state != STATE::HIDE && isTouchEnableEx_ && IsTopForm()) {
    auto host = surface::ScreenHostServices::Get();
    if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::LEFT))) {
      MinusPage();
    } else if (host->IsKeyRepeat(RuDoviRediro::Key::CanvasKeyId(KeyID::RIGHT))) {
      PlusPage();
    }
  }
  return LayoutScreen::Update();
}

void SubFormCitizenListSub::Draw(Graphics& g) {
  // Back on top after another screen: the rows as they are now.
  if (!IsTopForm()) {
    // Set on each draw while another form is on top, so the first draw after returning refills the
    // rows once and later draws don't.
    isUpdate_ = true;
  } else if (isUpdate_) {
    isUpdate_ = false;
    InitCitizenList(citizenList_);
  }
  SubFormCitizenList::Draw(g);
}

// Refills the rows before showing the page, because their content depends on pageNum_. It also
// runs after an item is used, to show the new values and the number left.
void SubFormCitizenListSub::UpdatePage() {
  InitCitizenList(citizenList_);
  GotoTimeLineFrame(pageNum_, false);
  ShowPage();
  LayoutScreen::UpdatePage();
  // The last of the item used: the roster's work is done.
  if (viewItemHaveNum_ && item_->haveNum_ <= 0) Pop(false);
  // Runs even when the roster has just been popped because the item ran out, so the opener hears
  // of the last use too.
  if (callback_) callback_();
  if (auto* list = List()) list->SetIsKeyFocus(true);
}

bool SubFormCitizenListSub::OnSelectedScrollList(int32_t id) {
  // An id outside the list does nothing here but is still passed on to the base class below.
  if (id >= 0 && id < static_cast<int32_t>(citizenList_.size())) {
    // A copy of the pointer keeps this resident alive even if citizenList_ is rebuilt before the
    // call ends.
    const std::shared_ptr<Citizen> c = citizenList_[static_cast<size_t>(id)];
    if (viewItemHaveNum_) {
      // A row chosen during the pause is ignored without a sound or message.
      if (itemLockCount_ <= 0) {
        if (Requests::GetPossibleUseItemNum(*item_, *c) <= 0) {
          ScreenHost::PlaySe(AppData::SeWarn);
          Toast::Add(TOAST_CANNOT_USE, this);
        } else {
          // Set before the item is used, so a second touch within the next 15 updates can't spend
          // another one.
          itemLockCount_ = ITEM_LOCK_FRAMES;
          // The callback holds the roster weakly: it doesn't keep a closed roster alive, and does
          // nothing once the roster is gone.
          std::weak_ptr<SubFormCitizenListSub> self =
              std::static_pointer_cast<SubFormCitizenListSub>(shared_from_this());
          Requests::UseItem(this, *c, item_, [self] {
            if (auto list = self.lock()) list->UpdatePage();
          });
        }
      }
    } else {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      // The resident first, then the residents the information pages step
      // through: the roster as shown.
      std::vector<String> ids = {c->id_};
      // The chosen resident appears twice, in front and again in place: choosing B from A, B, C
      // gives B, A, B, C.
      for (const auto& r : citizenList_) ids.push_back(r->id_);
      ScreenRegistry::MakeAndPush(ResidentInfoScreen(ResidentIdText(ids)));
    }
  }
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

// Key 1 is the one the layout gives the search button. The dialog's answer arrives later through
// OnNameFilter, if the roster still exists by then.
bool SubFormCitizenListSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_1) {
    std::weak_ptr<SubFormCitizenListSub> self = std::static_pointer_cast<SubFormCitizenListSub>(shared_from_this());
    ScreenHost::Get()->PushSortDialog(*this, [self](int32_t result, const String& text) {
      if (auto list = self.lock()) list->OnNameFilter(result, text);
    });
  }
  return SubFormCitizenList::OnClick(keyId);
}

// Each search starts from allCitizenList_, so a second search doesn't narrow the first. Any other
// result leaves the roster as it was.
void SubFormCitizenListSub::OnNameFilter(int32_t result, const String& text) {
  Citizens found;
  if (result == SEARCH_NONE || result == SEARCH_RESET) {
    found = allCitizenList_;
  } else if (result == SEARCH_CHANGED) {
    // The full list may still hold null entries, since InitCitizenList removes them only from the
    // shown list.
    for (const auto& c : allCitizenList_)
      if (c && NameSearch::Contains(Resident::GetName(*c), text)) found.push_back(c);
  } else {
    return;
  }
  // The matches become citizenList_, so later refreshes keep the filter. The scroll list is set up
  // afterwards because its row count comes from the rebuilt citizenName_.
  InitCitizenList(found);
  InitScrollList();
  // Calls the base version on purpose: this class's UpdatePage would fill the rows again and run
  // callback_, though no item was used.
  LayoutScreen::UpdatePage();
}

}  // namespace ardel::game
