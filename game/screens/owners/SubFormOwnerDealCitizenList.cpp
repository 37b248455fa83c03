// The negotiator choice's fields class: its fields bound to the layout.
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"

#include <algorithm>
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"

namespace ardel::game {

// Connects the negotiator list with its layout, fills it and reports the choice. The base
// constructor ties field ids to members; the derived constructor then fills one entry per
// candidate in parallel arrays, so row i, list id i and citizenList_[i] stand for the same
// resident. Nothing here refreshes the rows later. A selection travels from the id through the
// callback to the caller, and then the form pops.
SubFormOwnerDealCitizenList::SubFormOwnerDealCitizenList()
    : LayoutScreen(layout::kSubFormOwnerDealCitizenList, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormOwnerDealCitizenList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_HEAD_IMG_IDS, &Self::citizenHeadImgIdList_},
      {CITIZEN_TINTS, &Self::citizenTintList_},
      {CITIZEN_NAMES, &Self::citizenNameList_},
      {VIEW_HOBBY_ICONS, &Self::viewHobbyIconList_},
      {HOBBY_ICONS, &Self::hobbyIconList_},
      {HOBBY_NAMES, &Self::hobbyNameList_},
      {PERSONALITY_NAMES, &Self::personalityNameList_},
      {VIEW_HINTS, &Self::viewHintList_},
      {HINT_TEXT, &Self::hintText_},
      {OWNER_NAME, &Self::ownerName_},
      {OWNER_IMG_ID, &Self::ownerImgId_},
      {OWNER_SATISFACTION, &Self::ownerSatisfaction_},
      {OWNER_HOBBY_ICON, &Self::ownerHobbyIcon_},
      {OWNER_HOBBY_NAME, &Self::ownerHobbyName_},
      {OWNER_PERSONALITY_NAME, &Self::ownerPersonalityName_},
      {VIEW_OWNER_HOBBY_ICON, &Self::viewOwnerHobbyIcon_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormOwnerDealCitizenList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // A null array counts as no rows and is never asked for its length. Six names leave the bar off,
  // seven turn it on.
  list.SetEnableScrollBar(!citizenNameList_.IsNull() && citizenNameList_.Length() > VISIBLE_ROWS);
}

// The negotiator choice's rules.
namespace {

// The id is compared with each record's id_, not used as an index; an unknown id gives a default
// String.
String OwnerHobbyName(int32_t hobbyId) {
  for (const auto& h : Data::GetInstance().hobbyData())
    if (h && h->id_ == hobbyId) return h->name_;
  return String();
}

// The first record of the group lends its name, so table order decides when several personalities
// share a group.
String OwnerPersonalityName(EnumData::PersonalityGroup group) {
  for (const auto& p : Data::GetInstance().citizenPersonaliryData())
    if (p && p->group_ == group) return p->name_;
  return String();
}

}  // namespace

String SubFormOwnerDealCitizenListSub::GetColoredText(const String& text, bool colored) {
  return colored ? String(u"<co=4040ff>") + text + String(u"</co>") : text;
}

// Null entries are dropped here, which the constructor relies on, since it dereferences every
// candidate unchecked.
std::vector<std::shared_ptr<Citizen>> SubFormOwnerDealCitizenListSub::Candidates() {
  std::vector<std::shared_ptr<Citizen>> out;
  for (const auto& c : Map::GetAllCitizenList())
    if (c && (c->age_ == CitizenData::AGE::ADULT || c->age_ == CitizenData::AGE::AGED)) out.push_back(c);
  return out;
}

// The owner is kept as a plain pointer, not owned. The list parameter is moved from, so the body
// reads the member citizenList_ instead.
SubFormOwnerDealCitizenListSub::SubFormOwnerDealCitizenListSub(Owner& owner,
                                                               std::vector<std::shared_ptr<Citizen>> citizenList,
                                                               callback callback)
    : owner_(&owner), citizenList_(std::move(citizenList)), callback_(std::move(callback)) {
  const OwnerData* od = owner.data_.get();
  const int32_t n = static_cast<int32_t>(citizenList_.size());
  citizenHeadImgIdList_ = Array<int32_t>(n), citizenTintList_ = Array<int32_t>(n);
  citizenNameList_ = Array<String>(n);
  viewHobbyIconList_ = Array<bool>(n);
  hobbyIconList_ = Array<int32_t>(n);
  hobbyNameList_ = Array<String>(n);
  personalityNameList_ = Array<String>(n);
  viewHintList_ = Array<bool>(n);
  // Gates only the colouring of matches; the hint mark of a row ignores it.
  const bool dealt = owner.dealCount_ >= 1;
  for (int32_t i = 0; i < n; ++i) {
    const Citizen& c = *citizenList_[static_cast<size_t>(i)];
    citizenNameList_[i] = Resident::GetName(c);
    citizenHeadImgIdList_[i] = c.data_ ? c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_) : -1;
    citizenTintList_[i] = CitizenData::FigureTint(c.id_, c.age_);
    hobbyNameList_[i] = MyFormBase::LT(u"なし");
    bool hobbyMatch = false;
    if (c.HasHobby()) {
      viewHobbyIconList_[i] = true;
      hobbyIconList_[i] = c.hobbyData_->id_;
      hobbyMatch = od && c.hobbyData_->id_ == od->hobbyId_;
      hobbyNameList_[i] = GetColoredText(c.hobbyData_->name_, hobbyMatch && dealt);
    }
    const CitizenPersonaliryData* p = c.citizenPersonalityData_.get();
    // Groups are compared, not names, so differently named personalities of one group still match.
    const bool personalityMatch = p && od && p->group_ == od->citizenPrsonalityGroup_;
    personalityNameList_[i] = GetColoredText(p ? p->name_ : String(), personalityMatch && dealt);
    viewHintList_[i] = hobbyMatch && personalityMatch;
  }
  ownerImgId_ = owner.GetImgId();
  ownerName_ = od ? od->name_ : String();
  // Both conditions must hold to hide the traits: with no deal yet but a loop number of 1 they are
  // shown, while the rows stay uncoloured.
  if (!dealt && AppData::GetInstance().SaveI(AppData::SAVEI_GAME_LOOP_NUM) < 1) {
    ownerHobbyName_ = String(u"???");
    ownerPersonalityName_ = String(u"???");
  } else {
    viewOwnerHobbyIcon_ = true;
    ownerHobbyIcon_ = od ? od->hobbyId_ : 0;
    ownerHobbyName_ = od ? OwnerHobbyName(od->hobbyId_) : String();
    ownerPersonalityName_ = od ? OwnerPersonalityName(od->citizenPrsonalityGroup_) : String();
  }
  ownerSatisfaction_ = owner.dealSatisfaction_;
  // A fraction held within 0 to 1: 65 gives 0.65 and 130 gives 1.0, while ownerSatisfaction_ keeps
  // the raw number.
  ownerGaugeValue_ = std::clamp(static_cast<float>(owner.dealSatisfaction_) / 100.0f, 0.0f, 1.0f);
  hintText_ = String(u" ");
}

bool SubFormOwnerDealCitizenListSub::Update() {
  // Limits the music change to a single update, so the track is not restarted every frame.
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) {
      sound->StopJingle();
      sound->PlayBgm(AppData::BgmOwnerDeal, true);
    }
  }
  SubFormOwnerDealCitizenList::Update();
  return true;
}

bool SubFormOwnerDealCitizenListSub::OnSelectedScrollList(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(citizenList_.size())) return false;
  // Runs before Pop, while this form still holds the list. An empty callback is skipped and the
  // form closes all the same.
  if (callback_) callback_(citizenList_[static_cast<size_t>(id)]);
  Pop(false);
  SubFormOwnerDealCitizenList::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
