// The mission list's fields class (its fields, the scroll bar, the
// buildings' scales) and its rules: the rows of a tab, ordered and filled,
// their NEW marks cleared once listed; a row opening the mission screen;
// the list rebuilt, or closed at the limit, once a mission has started.
#include "game/screens/missions/SubFormMissionList.h"

#include <algorithm>
#include <cmath>

#include <memory>
#include "framework/base/NumberText.h"

#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/SubForm.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/screens/missions/SubFormMission.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/Toast.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {
constexpr int32_t kRowRed = 0xFF0000, kRowBlack = 0x000000;
// Must equal visibleRows in the list's layout, where four cells of 48 fill the list's height of
// 192.
constexpr int32_t kVisibleRows = 4;

}  // namespace

// Ties the FIELD numbers used by the layout to the members holding their values. The list members
// hold one value per row. The buildings' scales have no FIELD; OnDrawData applies them.
SubFormMissionList::SubFormMissionList() : LayoutScreen(layout::kSubFormMissionList) {
  using Self = SubFormMissionList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {INTROS, &Self::missionIntroList_},
      {IS_EXECUTE, &Self::isMissionExecuteList_},
      {GAUGES, &Self::missionGaugeList_},
      {COSTS, &Self::missionCostList_},
      {COST_COLORS, &Self::missionCostColorList_},
      {IS_NEW, &Self::isNewList_},
      {MISSION_REMAIN, &Self::missionRemain_},
      {IS_MISSION_MAX, &Self::isMissionMax_},
      {IS_GRAY_OUT, &Self::isGrayOutList_},
      {VIEW_CITIZEN, &Self::viewCitizenList_},
      {HEADS, &Self::citizenHeadImgIdList_},
      {ARMS, &Self::citizenArmImgIdList_},
      {BODIES, &Self::citizenBodyImgIdList_},
      {VIEW_CHARACTER, &Self::viewCharacterList_},
      {CHARACTER_IMGS, &Self::characterImgIdList_},
      {VIEW_OWNER_DEAL, &Self::viewOwnerDealList_},
      {OWNER_GAUGES, &Self::ownerGaugeValueList_},
      {VIEW_BUILDING, &Self::viewBuildingList_},
      {BUILDING_SEBS, &Self::buildingSebIdList_},
      {BUILDING_IMGS, &Self::buildingImgIdList_},
      {VIEW_BUILDING_NUM, &Self::viewBuildingNumList_},
      {BUILDING_NUMS, &Self::buildingNumList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormMissionList";
}

// Scrolling only with more rows than are seen (the bar always stands).
void SubFormMissionList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // The null test comes first so that Length is asked only of a real array. Four rows leave
  // scrolling off, five turn it on.
  list.SetEnableScrollBar(!missionIntroList_.IsNull() && missionIntroList_.Length() > kVisibleRows);
}

// Gives the building sprite its own row's scale, in whole percent: 0.456 becomes 46. The row is
// checked at both ends before it indexes the vector.
void SubFormMissionList::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t row = CurrentRow();
  if (e.def->uid == kBuilding && row >= 0 && row < static_cast<int32_t>(buildingScaleList_.size()))
    e.drawn.scale = static_cast<int32_t>(std::lround(buildingScaleList_[static_cast<size_t>(row)] * 100.0f));
}

// Keeps the whole offer in allMissionList_, from which every tab's rows are picked. The pointers
// are not owned, so the missions must outlive the list.
SubFormMissionListSub::SubFormMissionListSub(const MissionTabData& missionTabData, std::vector<Mission*> missionList)
    : allMissionList_(std::move(missionList)) {
  // At least one page, even with no tabs, because std::clamp below needs its upper bound not to be
  // under 0. With three tabs an id of 7 opens page index 2.
  maxPage_ = std::max<int32_t>(1, static_cast<int32_t>(Data::GetInstance().missionTabData().Length()));
  pageNum_ = std::clamp(missionTabData.id_, 0, maxPage_ - 1);
  InitMissionList();
}

// Rebuilds the current tab from scratch: pick, sort, size the arrays, fill. Index i means the same
// mission in missionList_ and in every array, and OnSelectedScrollList relies on that.
void SubFormMissionListSub::InitMissionList() {
  AppData& app = AppData::GetInstance();
  missionRemain_ = Mission::GetMissionRemine();
  isMissionMax_ = missionRemain_ <= 0;
  const MissionTabData* tab = Data::GetInstance().missionTabData().TryAt(pageNum_);
  title_ = (tab ? LT(tab->name_) : String::Empty()) + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  missionList_.clear();
  // Drops null missions and those without data, so the sort and the fill can use data_ unchecked.
  for (Mission* m : allMissionList_)
    if (m && m->data_ && m->data_->tab_ == pageNum_) missionList_.push_back(m);
  // Running missions first, then the lower weight; equal ones keep the order of the offer. A
  // running mission of weight 5 precedes idle ones of weights 1 and 3.
  std::stable_sort(missionList_.begin(), missionList_.end(), [](const Mission* a, const Mission* b) {
    const bool ra = a->state_ == Mission::STAT::RUNNING, rb = b->state_ == Mission::STAT::RUNNING;
    if (ra != rb) return ra;
    return a->data_->weight_ < b->data_->weight_;
  });
  isListZero_ = missionList_.empty();
  const auto n = static_cast<int32_t>(missionList_.size());
  missionIntroList_ = Array<String>(n);
  missionCostList_ = Array<String>(n);
  // Fresh arrays for each build: the fill mostly writes only what applies to a row and counts on
  // the rest being false or zero.
  for (Array<bool>* a : {&isMissionExecuteList_, &isNewList_, &isGrayOutList_, &viewCitizenList_, &viewCharacterList_,
                         &viewOwnerDealList_, &viewBuildingList_, &viewBuildingNumList_})
    *a = Array<bool>(n);
  for (Array<int32_t>* a : {&missionGaugeList_, &missionCostColorList_, &citizenHeadImgIdList_, &citizenArmImgIdList_,
                            &citizenBodyImgIdList_, &characterImgIdList_, &ownerGaugeValueList_, &buildingSebIdList_,
                            &buildingImgIdList_, &buildingNumList_})
    *a = Array<int32_t>(n);
  buildingScaleList_.assign(static_cast<size_t>(n), 1.0f);
  const std::shared_ptr<Map> map = ScreenHost::Get()->TownMap();
  const Data& data = Data::GetInstance();
  for (int32_t i = 0; i < n; ++i) {
    Mission& m = *missionList_[static_cast<size_t>(i)];
    const MissionData& d = *m.data_;
    // The mark is copied before it is cleared, so this build shows NEW and the next one does not.
    isNewList_[i] = m.isNew_;
    m.isNew_ = false;
    missionIntroList_[i] = LT(d.intro_, d.word_);
    missionCostList_[i] = AppData::GetPropertyString(d.costType_, d.cost_);
    // Having exactly the cost is enough: 100 against 100 stays black, 99 turns red.
    missionCostColorList_[i] = app.GetProperty(d.costType_) < d.cost_ ? kRowRed : kRowBlack;
    // At the limit every row is veiled first; the running ones are then unveiled, so this order
    // matters.
    if (isMissionMax_) isGrayOutList_[i] = true;
    if (m.state_ == Mission::STAT::RUNNING) {
      isGrayOutList_[i] = false;
      isMissionExecuteList_[i] = true;
      // Clamped before scaling so that the gauge stays within 0 to 1000: a progress of 0.4567
      // gives 457.
      missionGaugeList_[i] = static_cast<int32_t>(
          std::lround(std::clamp(m.GetTimeProgress(), 0.0f, 1.0f) * static_cast<float>(kGaugeScale)));
    }
    if (d.humanType_ == MissionData::HUMAN_TYPE::CHARACTER) {
      if (const CharacterData* c = data.characterData().TryAt(d.humanDataId_)) {
        viewCharacterList_[i] = true;
        characterImgIdList_[i] = c->imgId_;
      }
    } else if (d.humanType_ == MissionData::HUMAN_TYPE::CITIZEN) {
      if (const CitizenData* c = data.citizenData().TryAt(d.humanDataId_)) {
        viewCitizenList_[i] = true;
        citizenHeadImgIdList_[i] = c->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT);
        citizenArmImgIdList_[i] = c->GetImgId(CitizenData::IMG_ID_PARTS::ARM, CitizenData::AGE::ADULT);
        citizenBodyImgIdList_[i] = c->GetImgId(CitizenData::IMG_ID_PARTS::BODY, CitizenData::AGE::ADULT);
      }
    }
    // The deal's owner is found by the character the mission names. The first match ends the
    // search, and a satisfaction below 1 leaves the heart and gauge hidden.
    if (d.IsType(MissionData::TYPE::DEAL)) {
      for (const auto& owner : app.ownerList_) {
        if (!owner || !owner->data_ || owner->data_->characterDataId_ != d.humanDataId_) continue;
        if (owner->dealSatisfaction_ >= 1) {
          viewOwnerDealList_[i] = true;
          // Capped at 100 and multiplied before the integer division: 45 gives 450, 130 gives
          // 1000.
          ownerGaugeValueList_[i] = std::min(owner->dealSatisfaction_, 100) * kGaugeScale / 100;
        }
        break;
      }
    }
    if (d.chipModelId_ >= 0) {
      // An unknown model leaves the person set above in place.
      if (const ChipModelData* model = ChipModelData::FindData(d.chipModelId_)) {
        // The building stands in for the person.
        viewCitizenList_[i] = viewCharacterList_[i] = false;
        viewBuildingList_[i] = viewBuildingNumList_[i] = true;
        buildingSebIdList_[i] = model->GetPrevSebId();
        buildingImgIdList_[i] = model->GetImageId();
        buildingScaleList_[static_cast<size_t>(i)] = RuDoviRediro::LibPreview::GetBuildingScale(model->size_, 38, 80);
        int32_t count = 0;
        // Without a map the count stays 0. Buildings are matched by model id, not by pointer.
        if (map) {
          for (const auto& b : map->GetBuildingList(false))
            count += b && b->modelData_ && b->modelData_->id_ == model->id_;
        }
        buildingNumList_[i] = count;
      }
    }
  }
}

// The rows are rebuilt before the scroll list, whose scrolling depends on their number. The new
// tab then starts at its top.
void SubFormMissionListSub::UpdatePage() {
  InitMissionList();
  InitScrollList(-1, -1, -1);
  LayoutScreen::UpdatePage();
  if (ScrollList* list = List()) list->SetScroll(0);
}

bool SubFormMissionListSub::Update() {
  TurnPageByLeftRight();
  SubFormMissionList::Update();
  return true;
}

// The id is an index into missionList_. A running row is ignored silently, while a start at the
// limit gives a warning sound and a toast.
bool SubFormMissionListSub::OnSelectedScrollList(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(missionList_.size())) return false;
  Mission* m = missionList_[static_cast<size_t>(id)];
  if (m->state_ == Mission::STAT::RUNNING) return false;
  if (Mission::IsMissionMax()) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(TOAST_MISSION_MAX, this);
    return false;
  }
  // The callback holds the list weakly: if the list is gone when a mission starts, the cast yields
  // null and nothing is called.
  std::weak_ptr<FormBase> self = shared_from_this();
  // The mission screen takes its list by value, so re-sorting the rows here later does not reorder
  // its pages.
  Present(SubForm::Create<SubFormMissionSub>(missionList_, m, [self]() {
    if (auto list = std::dynamic_pointer_cast<SubFormMissionListSub>(self.lock())) list->OnStarted();
  }));
  SubFormMissionList::OnSelectedScrollList(id);
  return false;
}

// The rows are rebuilt in place (their count stays: the offered missions
// are those taken at opening), or the list closes once no more can run.
void SubFormMissionListSub::OnStarted() {
  if (Mission::IsMissionMax()) {
    Pop(false);
    return;
  }
  // The mission just started now sorts among the running rows, and the number that can still run
  // is read anew.
  InitMissionList();
}

}  // namespace ardel::game
