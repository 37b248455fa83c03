// The single building list: its fields, the rows of a page by the type's
// kind, paging, the column switch, a row sending the camera to its
// building or opening its rename, and a confirmed rename using up an item.
#include "game/screens/buildings/SubFormBuildingDetailList.h"

#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/TownData.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/screens/buildings/SubFormChipModelRename.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/Item.h"
#include "game/state/Toast.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using DE = SubFormBuildingDetailList::TimeLineEventId;
// Shows one page of buildings at a time as parallel arrays that the layout reads through bound
// fields. FillPage picks the column set from the page's first building, fills one entry per
// building in each array, and ends in ShowRows, which derives the title and the texts. Turning the
// page, switching columns and a confirmed rename all go through FillPage again. Whether an item
// was given decides what choosing a row does: without one the town's camera moves to the building,
// with one the rename screen opens.
constexpr int32_t kNoWorkerHead = 13;  // the head of nobody
constexpr int32_t kToastRenamed = 5;
constexpr int32_t kCoordinatesShown = 4;

}  // namespace

// The coordinates and the land price numbers are not bound here; ShowRows turns them into the text
// arrays that are.
SubFormBuildingDetailList::SubFormBuildingDetailList()
    : LayoutScreen(layout::kSubFormBuildingDetailList, SOFT::MODORU, SOFT::KIRIKAE) {
  using Self = SubFormBuildingDetailList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {COLUMN_SHOWN, &Self::columnShown_},
      {BUILDING_NAME_LIST, &Self::buildingNameList_},
      {POS_TEXT_LIST, &Self::posText_},
      {VISIT_PRICE_LIST, &Self::buildingVisitPriceList_},
      {VIEW_CITIZEN_HEAD_LIST, &Self::viewCitizenHeadList_},
      {CITIZEN_HEAD_IMG_ID_LIST, &Self::citizenHeadImgIdList_},
      {CITIZEN_TINT_LIST, &Self::citizenTintList_},
      {LAND_PRICE_TEXT_LIST, &Self::landPriceText_},
      {BUILDING_POPULAR_LIST, &Self::buildingPopularList_},
      {COMFORTABLE_LIVING_LIST, &Self::comfortableLivingList_},
      {PRE_CITIZEN_NUM_LIST, &Self::preCitizenNumList_},
      {IS_POSSIBLE_REBUILDING_LIST, &Self::isPossibleRebuildingList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormBuildingDetailList::ShowRows() {
  const int32_t event = GetTimeLineEventId();
  for (int32_t p = 0; p < 4; ++p) columnShown_[p] = p == event;
  // The coordinates share a flag of their own because several column sets show them; p2 does not.
  columnShown_[kCoordinatesShown] = event == DE::p1 || event == DE::p3 || event == DE::p4;
  title_ = LT(buildingBaseName_);
  // The page number counts from 0, so page 0 of 3 reads "1 / 3"; with no pages the title is the
  // name alone.
  if (maxPage_ > 0) title_ = title_ + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  // The name list's length serves for the position and price arrays too, so FillPage must give
  // them all the same size.
  const int32_t n = buildingNameList_.IsNull() ? 0 : buildingNameList_.Length();
  posText_ = Array<String>(n);
  landPriceText_ = Array<String>(n);
  for (int32_t i = 0; i < n; ++i) {
    posText_[i] = Comma(buildingPosXList_[i]) + u"," + FormatInt(buildingPosYList_[i]);
    landPriceText_[i] = Comma(landPriceList_[i]);
  }
}

SubFormBuildingDetailListSub::SubFormBuildingDetailListSub(std::vector<Buildings> allBuildingList, int32_t index,
                                                           std::shared_ptr<Item> item, callback cb)
    : allBuildingList_(std::move(allBuildingList)), item_(std::move(item)), callback_(std::move(cb)) {
  maxPage_ = static_cast<int32_t>(allBuildingList_.size());
  // With 3 pages an index of 7 becomes 2. With none, the inner max keeps the upper bound at 0,
  // since std::clamp needs it not to be below the lower one.
  pageNum_ = std::clamp(index, 0, std::max(maxPage_ - 1, 0));
  FillPage();
}

void SubFormBuildingDetailListSub::FillPage() {
  const Buildings empty;
  // A page number out of range reads as an empty page, which gives arrays of no rows and the p4
  // columns.
  const Buildings& page =
      pageNum_ >= 0 && pageNum_ < maxPage_ ? allBuildingList_[static_cast<size_t>(pageNum_)] : empty;
  const MapBuilding* first = page.empty() ? nullptr : page.front().get();
  // The column page by the first building's kind.
  int32_t event = DE::p4;
  // The empty house is tested before IsBuilding, so it gets p3 whatever the column switch says.
  if (first && first->modelData_ && first->modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE)) {
    event = DE::p3;
  } else if (first && first->IsBuilding()) {
    event = index_ == 0 ? DE::p1 : DE::p2;
  }
  // This must come before ShowRows, which reads the event back to decide the visible columns.
  GotoTimeLineFrame(event, false);

  const auto n = static_cast<int32_t>(page.size());
  buildingNameList_ = Array<String>(n);
  buildingPosXList_ = Array<int32_t>(n);
  buildingPosYList_ = Array<int32_t>(n);
  buildingVisitPriceList_ = Array<int32_t>(n);
  viewCitizenHeadList_ = Array<bool>(n);
  citizenHeadImgIdList_ = Array<int32_t>(n), citizenTintList_ = Array<int32_t>(n);
  landPriceList_ = Array<int32_t>(n);
  buildingPopularList_ = Array<int32_t>(n);
  comfortableLivingList_ = Array<int32_t>(n);
  preCitizenNumList_ = Array<int32_t>(n);
  isPossibleRebuildingList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    MapBuilding& b = *page[static_cast<size_t>(i)];
    const std::shared_ptr<ChipModel> type = b.GetChipModel();
    const ChipModelData* data = b.modelData_.get();
    String name = type ? type->GetName() : (data ? data->name_ : String());
    // Kept before the row's own name may replace it, so the title names the type while the rows
    // name single buildings. Each row overwrites it, and the last one stays.
    buildingBaseName_ = name;
    if (b.IsBuilding() && data && !data->IsModelCategory(ChipModelData::CATEGORY::VACANT)) {
      name = b.name_;
    } else if (b.IsHouse() && !b.citizenList_.empty() && b.citizenList_.front()) {
      name = LT(u"<0>の家", b.citizenList_.front()->familyName_);
    }
    buildingNameList_[i] = name;
    if (b.pos_) buildingPosXList_[i] = b.pos_->X, buildingPosYList_[i] = b.pos_->Y;
    buildingVisitPriceList_[i] = b.GetVisitPrice();
    landPriceList_[i] = b.GetBonus(AreaBonusData::TYPE::LAND_PRICE);
    buildingPopularList_[i] = b.GetBonus(AreaBonusData::TYPE::POPULAR);
    if (event == DE::p1 && data && data->IsPossibleWork() && type &&
        type->IsReceivedTargetReward(ChipModel::TARGET_REWARD::UNLOCK_RECRUIT)) {
      viewCitizenHeadList_[i] = true;
      // The head of nobody is set first, so it remains when there is no worker or the worker's id
      // finds no resident with data.
      citizenHeadImgIdList_[i] = kNoWorkerHead;
      if (b.HasWorker()) {
        const auto worker = Map::GetCitizen(b.workerList_.front());
        if (worker && worker->data_) {
          citizenHeadImgIdList_[i] = worker->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, worker->age_);
          citizenTintList_[i] = CitizenData::FigureTint(worker->id_, worker->age_);
        }
      }
    }
    if (data && data->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE)) {
      comfortableLivingList_[i] = b.GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING);
      preCitizenNumList_[i] = static_cast<int32_t>(b.preCitizenList_.size());
    }
    isPossibleRebuildingList_[i] = b.isPossibleRebuilding_;
  }
  ShowRows();
}

void SubFormBuildingDetailListSub::UpdatePage() {
  LayoutScreen::UpdatePage();
  FillPage();
  InitScrollList();
}

bool SubFormBuildingDetailListSub::OnTouch(KeyID keyId) {
  // MAX means that no soft key was set over the default, so the default one decides.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::KIRIKAE && GetTimeLineEventId() != DE::p3) {
    // Flips between the two column sets: 0 gives 3 % 2 = 1, and 1 gives 4 % 2 = 0. The choice
    // outlives the page, as FillPage reads it again for the next one.
    index_ = (index_ + 3) % 2;
    FillPage();
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

bool SubFormBuildingDetailListSub::OnSelectedScrollList(int32_t id) {
  const Buildings* page =
      pageNum_ >= 0 && pageNum_ < maxPage_ ? &allBuildingList_[static_cast<size_t>(pageNum_)] : nullptr;
  if (page && id >= 0 && id < static_cast<int32_t>(page->size()) && (*page)[static_cast<size_t>(id)]) {
    const std::shared_ptr<MapBuilding>& building = (*page)[static_cast<size_t>(id)];
    if (!item_) {
      // The town's camera glides to the building; every screen closes.
      if (auto town = ScreenHost::Get()->TownForm()) {
        town->StartFocusBuilding(*building);
        ScreenHost::Get()->ChangeCurrentForm(town);
      }
    } else {
      // The rename screen's callback holds the list weakly, so it does not keep the list alive and
      // does nothing once the list is gone. The list itself must be owned by a shared_ptr for
      // shared_from_this to work.
      std::weak_ptr<SubFormBuildingDetailListSub> self =
          std::static_pointer_cast<SubFormBuildingDetailListSub>(shared_from_this());
      CommonScreenServices::Get()->PushAbove(*this,
                                             SubForm::Create<SubFormChipModelRenameSub>(building, [self](bool c) {
                                               if (auto list = self.lock()) list->OnRenamed(c);
                                             }));
    }
  }
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

void SubFormBuildingDetailListSub::OnRenamed(bool isChange) {
  // A rename that changed nothing costs no item.
  if (!isChange || !item_) return;
  item_->AddHaveNum(-1);
  Toast::Add(kToastRenamed, this);
  // The rows hold copies of the names, so the page is filled again to show the new one, and the
  // scroll list restarts on the fresh rows.
  LayoutScreen::UpdatePage();
  FillPage();
  InitScrollList();
  if (callback_) callback_();
  // The count is read after the callback has run. Going from 2 to 1 leaves the list open for
  // another rename; going from 1 to 0 closes it.
  if (item_->haveNum_ <= 0) Pop(false);
}

}  // namespace ardel::game
