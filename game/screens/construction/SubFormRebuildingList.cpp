// The rebuild candidate list: its fields, and the rules that order the
// candidate types, count their buildings and recipes, write the footer and
// open the rebuild screen of a found type.
#include "game/screens/construction/SubFormRebuildingList.h"

#include <algorithm>
#include <set>

#include "framework/base/NumberText.h"
#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

// Turns the game's recipes into rows of building types and opens the rebuild screen for a chosen
// row. UpdateList does the main work: it filters the recipes, collects the types they start from,
// sorts those and fills one array per column, so index i means the same type in chipModels_ and in
// every column. It runs on construction and again whenever the opened screen reports back.
// Selection relies on that shared index to get from a row to its type and recipes.
constexpr int32_t kVisibleRows = 6;

// Scans the whole list on each call, skipping empty entries and buildings without model data. The
// sort in UpdateList calls it twice for a comparison between two types that are both found or both
// not found.
int32_t BuiltNum(const std::vector<std::shared_ptr<MapBuilding>>& all, int32_t id) {
  return static_cast<int32_t>(std::count_if(all.begin(), all.end(), [&](const std::shared_ptr<MapBuilding>& b) {
    return b && b->modelData_ && b->modelData_->id_ == id;
  }));
}

}  // namespace

SubFormRebuildingList::SubFormRebuildingList() : LayoutScreen(layout::kSubFormRebuildingList) {
  using Self = SubFormRebuildingList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CHIP_MODEL_NAMES, &Self::chipModelNames_},
      {CHIP_MODEL_SEB_IDS, &Self::chipModelSebIds_},
      {CHIP_MODEL_IMG_IDS, &Self::chipModelImgIds_},
      {BUILT_NUMS, &Self::builtNums_},
      {IS_FIND_LIST, &Self::isFindList_},
      {LOCK_NUM_LIST, &Self::lockNumList_},
      {DATA_COUNTS, &Self::dataCounts_},
      {VIEW_LOCK_LIST, &Self::viewLockList_},
      {FOOTER_TEXT, &Self::footerText_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormRebuildingList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!chipModelNames_.IsNull() && chipModelNames_.Length() > kVisibleRows);
}

SubFormRebuildingListSub::SubFormRebuildingListSub() { UpdateList(); }

bool SubFormRebuildingListSub::Update() {
  // Repeats the test made at creation, because UpdateList can change the number of rows while the
  // list exists. Six rows leave the bar off, seven turn it on.
  if (auto* list = List()) {
    list->SetEnableScrollBar(!chipModelNames_.IsNull() && chipModelNames_.Length() > kVisibleRows);
  }
  SubFormRebuildingList::Update();
  return true;
}

void SubFormRebuildingListSub::UpdateList() {
  AppData& app = AppData::GetInstance();
  // The recipes for sale as hints, then the revealed ones.
  rebuidingList_.clear();
  // Entries without data are dropped here, which is why the later loops read r->data_ unchecked.
  for (const auto& r : app.rebuildingList_) {
    if (r && r->data_ && (r->IsPossiblePurchaseHint() || r->isPossibleViewCond_)) rebuidingList_.push_back(r);
  }
  // Being stable, the sort keeps the game's order inside each group: revealed A, hint B, revealed
  // C, hint D becomes B, D, A, C.
  std::stable_sort(rebuidingList_.begin(), rebuidingList_.end(),
                   [](const auto& a, const auto& b) { return !a->isPossibleViewCond_ && b->isPossibleViewCond_; });
  // The types rebuilt from, found first, then by their buildings in town.
  std::set<int32_t> ids;
  // The set merges recipes that start from the same type and yields ascending ids, the order that
  // remains between types the later sort finds equal.
  for (const auto& r : rebuidingList_) ids.insert(r->data_->beforeModelId_);
  const auto all = Map::GetAllBuildingList(false);
  chipModels_.clear();
  for (int32_t id : ids) {
    for (const auto& m : app.chipModelList_) {
      if (m && m->data_ && m->data_->id_ == id) {
        chipModels_.push_back(m);
        break;
      }
    }
  }
  // Found types with 3 and 5 buildings and an unfound one with 9 come out as 5, 3, 9.
  std::stable_sort(chipModels_.begin(), chipModels_.end(), [&](const auto& a, const auto& b) {
    if (a->isFind_ != b->isFind_) return a->isFind_;
    return BuiltNum(all, a->data_->id_) > BuiltNum(all, b->data_->id_);
  });
  // Counted from the models and not from the ids, since an id without a matching model gets no
  // row.
  const auto n = static_cast<int32_t>(chipModels_.size());
  chipModelNames_ = Array<String>(n);
  chipModelSebIds_ = Array<int32_t>(n);
  chipModelImgIds_ = Array<int32_t>(n);
  builtNums_ = Array<int32_t>(n);
  isFindList_ = Array<bool>(n);
  lockNumList_ = Array<int32_t>(n);
  dataCounts_ = Array<int32_t>(n);
  viewLockList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    const ChipModel& t = *chipModels_[static_cast<size_t>(i)];
    const ChipModelData& d = *t.data_;
    chipModelNames_[i] = d.name_;
    chipModelSebIds_[i] = d.GetPrevSebId();
    chipModelImgIds_[i] = d.GetImageId();
    builtNums_[i] = BuiltNum(all, d.id_);
    isFindList_[i] = t.isFind_;
    // A type not yet found keeps the initial values in its three recipe columns; its row is veiled
    // anyway.
    if (!t.isFind_) continue;
    int32_t recipes = 0, locked = 0;
    for (const auto& r : rebuidingList_) {
      if (r->data_->beforeModelId_ != d.id_) continue;
      ++recipes;
      if (!r->isPossibleViewCond_) ++locked;
    }
    lockNumList_[i] = locked;
    dataCounts_[i] = recipes - locked;
    viewLockList_[i] = locked > 0;
  }
  // The footer: the current map's buildings that can be rebuilt now.
  int32_t possible = 0;
  // Without a town map the count stays 0 and the footer says there is nothing to rebuild.
  if (auto map = ScreenHost::Get()->TownMap()) {
    for (const auto& b : map->buildingList_) possible += b && b->isPossibleRebuilding_ ? 1 : 0;
  }
  footerText_ = possible < 1 ? LT(u"建替情報はありません") : LT(u"町に<0>件の建替可能な建物があります", possible);
}

bool SubFormRebuildingListSub::OnSelectedScrollList(int32_t id) {
  if (id >= 0 && id < static_cast<int32_t>(chipModels_.size()) && isFindList_[id]) {
    const std::shared_ptr<ChipModel>& t = chipModels_[static_cast<size_t>(id)];
    std::vector<std::shared_ptr<Rebuilding>> recipes;
    // The opened screen gets its own vector, as its report makes UpdateList clear rebuidingList_.
    for (const auto& r : rebuidingList_) {
      if (r->data_->beforeModelId_ == t->data_->id_) recipes.push_back(r);
    }
    if (auto map = ScreenHost::Get()->TownMap()) {
      ScreenHost::PlaySe(Res::RES_SND::SE_CLICK_LOW);
      // The callback holds a weak pointer, so it does not keep this list alive and does nothing
      // once the list is gone.
      std::weak_ptr<SubFormRebuildingListSub> self =
          std::static_pointer_cast<SubFormRebuildingListSub>(shared_from_this());
      CommonScreenServices::Get()->PushAbove(*this,
                                             SubForm::Create<SubFormRebuildingSub>(*map, t, recipes, [self](bool) {
                                               if (auto list = self.lock()) list->UpdateList();
                                             }));
    }
  }
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
