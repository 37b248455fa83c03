// The building list: its fields, the grouping of the category's buildings
// by type with the figures of each page, the totals, the pages, the name
// search and a type opening its single building list.
#include "game/screens/buildings/SubFormBuildingList.h"

#include <algorithm>
#include <unordered_map>

#include "framework/base/ArrayUtil.h"
#include "framework/base/NumberText.h"
#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/hud/NameSearch.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/screens/buildings/SubFormBuildingDetailList.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using Buildings = SubFormBuildingListSub::Buildings;
using EV = SubFormBuildingList::TimeLineEventId;
// Must agree with the five entries of pageShown_ and the layout's pageCount, since ShowPage writes
// one flag for each page index 0 to 4.
constexpr int32_t kPages = 5;
constexpr int32_t kReceivable = 255, kNotReceivable = 100;

// The -1 for a building without model data never becomes a group key, because the grouping loop
// skips such buildings first.
int32_t ModelId(const MapBuilding& b) { return b.modelData_ ? b.modelData_->id_ : -1; }

}  // namespace

SubFormBuildingList::SubFormBuildingList() : LayoutScreen(layout::kSubFormBuildingList) {
  using Self = SubFormBuildingList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {PAGE_SHOWN, &Self::pageShown_},
      {BUILDING_NAME_LIST, &Self::buildingNameList_},
      {BUILDING_RANK_LIST, &Self::buildingRankList_},
      {BUILDING_NUM_LIST, &Self::buildingNumList_},
      {BUILDING_NUM_TEXT_LIST, &Self::buildingNumText_},
      {BUILDING_LEVEL_LIST, &Self::buildingLevelList_},
      {HAS_LEVEL_LIST, &Self::hasLevelList_},
      {IS_BUILDING_LEVEL_LOCK_LIST, &Self::isBuildingLevelLockList_},
      {BUILDING_POPULAR_LIST, &Self::buildingPopularList_},
      {LAND_PRICE_TEXT_LIST, &Self::landPriceText_},
      {SALES_TEXT_LIST, &Self::salesText_},
      {COST_TEXT_LIST, &Self::costText_},
      {VISIT_PRICE_TEXT_LIST, &Self::visitPriceText_},
      {VIEW_WORKER_ICON_LIST, &Self::viewWorkerIconList_},
      {WORKER_NUM_LIST, &Self::workerNumList_},
      {IS_POSSIBLE_REBUILDING_LIST, &Self::isPossibleRebuildingList_},
      {IS_BUILDING_LIST_ZERO, &Self::isBuildingListZero_},
      {TOTAL_MODEL_NUM, &Self::totalModelNum_},
      {TOTAL_SALES_TEXT, &Self::totalSalesText_},
      {PRESENT_BOX_NUM, &Self::presentBoxNum_},
      {PRESENT_BOX_MAX, &Self::presentBoxMax_},
      {PRESENT_RECEIVABLE_NUM, &Self::presentReceivableNum_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // clang-format off
  static constexpr FieldRunRow<Self, kBoxes> kRuns[] = {
      {VIEW_PRESENT_BOX_LIST1, &Self::viewPresentBoxList_},
      {PRESENT_BOX_FRAME_LIST1, &Self::presentBoxFrameList_},
  };
  // clang-format on
  BindFields(*this, kRuns);
  // maxPage_ gets its value in the derived constructor, which calls ShowPage again, so the title
  // set here is provisional.
  ShowPage();
}

bool SubFormBuildingList::Init() {
  // The base runs first and its result is handed back unchanged. Key 1 below is the key that the
  // layout gives the search button and that OnClick tests.
  const bool ok = LayoutScreen::Init();
  // The search button's press picture.
  RegisterKeyImage(KeyID::_1, layout::PACK::GAME, Res::RESGAME_IMG::RESEARCH_ON, 40, 30, 0, 0, false, -1, -1, false);
  return ok;
}

void SubFormBuildingList::ShowPage() {
  // pageNum_ counts from 0 and the title from 1: with pageNum_ 2, entry 2 alone is true and the
  // counter reads "3 / 5".
  for (int32_t p = 0; p < kPages; ++p) pageShown_[p] = p == pageNum_;
  title_ = LT(u"建物一覧") + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
}

// Expects the figure lists to be as long as the name list, as InitBuildingList allocates them; a
// null name list gives empty text lists.
void SubFormBuildingList::FormatFigures() {
  const int32_t n = buildingNameList_.IsNull() ? 0 : buildingNameList_.Length();
  buildingNumText_ = Array<String>(n);
  landPriceText_ = Array<String>(n);
  salesText_ = Array<String>(n);
  costText_ = Array<String>(n);
  visitPriceText_ = Array<String>(n);
  for (int32_t i = 0; i < n; ++i) {
    buildingNumText_[i] = Comma(buildingNumList_[i]);
    landPriceText_[i] = Comma(buildingLandPriceList_[i]);
    salesText_[i] = Comma(buildingSalesList_[i]);
    costText_[i] = Comma(buildingCostList_[i]);
    visitPriceText_[i] = Comma(buildingVisitPriceList_[i]);
  }
  totalSalesText_ = Comma(totalSales_);
}

void SubFormBuildingList::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // A target box stands at full opacity while its target can be received.
  const int32_t uid = e.def->uid;
  // Box k of the layout has the uid at index k, so this order has to follow the Box rows there.
  static constexpr int32_t kBoxUids[kBoxes] = {125, 126, 127, 128, 131};
  for (int32_t k = 0; k < kBoxes; ++k) {
    if (uid != kBoxUids[k]) continue;
    const Array<int32_t>& render = presentBoxRenderList_[k];
    const int32_t row = CurrentRow();
    const int32_t a = !render.IsNull() && row >= 0 && row < render.Length() ? render[row] : kNotReceivable;
    // Scales the alpha already there instead of replacing it: 255 becomes 100 for a box that is
    // not receivable. Multiplying comes first because 100 / 255 alone is 0 in integers.
    e.drawn.alpha = e.drawn.alpha * std::clamp(a, 0, 255) / 255;
  }
}

SubFormBuildingListSub::SubFormBuildingListSub(Buildings allBuildingList)
    : map_(ScreenHost::Get()->TownMap()), allBuildingList_(std::move(allBuildingList)) {
  pageNum_ = 0;
  maxPage_ = kPages;
  // The order matters: the timeline must stand on page 1 before InitBuildingList asks for its
  // event, and maxPage_ must be set before ShowPage writes the title.
  GotoTimeLineFrame(EV::p1, false);
  ShowPage();
  InitBuildingList(allBuildingList_);
}

void SubFormBuildingListSub::InitBuildingList(const Buildings& buildings) {
  // A page turn passes buildings_ itself, which needs no copy; the constructor and the search pass
  // another list.
  if (&buildings != &buildings_) buildings_ = buildings;
  // Groups by type, in order of first appearance.
  buildingList_.clear();
  // Holds indices into buildingList_. Types 7, 3, 7 give group 0 with two buildings and group 1
  // with one, as try_emplace keeps the index already stored for 7.
  std::unordered_map<int32_t, size_t> groupOf;  // type id -> its group
  for (const auto& b : buildings_) {
    // Skipping null and model-less entries here lets the sort and the figures loop use front() and
    // modelData_ unchecked: each group has at least one building with a model.
    if (!b || !b->modelData_) continue;
    const auto [at, added] = groupOf.try_emplace(ModelId(*b), buildingList_.size());
    if (added) {
      buildingList_.push_back({b});
    } else {
      buildingList_[at->second].push_back(b);
    }
  }
  // Empty houses first, then types whose first building can be rebuilt,
  // then by the type's name; ties keep their first appearance.
  enumerableBuildingList_ = buildingList_;
  // The culture's collation of texts.
  static const auto byName = stage::util::ArrayUtil::GetCompareMethod(std::vector<String>{});
  std::stable_sort(enumerableBuildingList_.begin(), enumerableBuildingList_.end(),
                   [](const Buildings& a, const Buildings& b) {
                     const MapBuilding& x = *a.front();
                     const MapBuilding& y = *b.front();
                     const bool ex = x.modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE);
                     const bool ey = y.modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE);
                     // When just one of the two is an empty house, returning ex puts that one
                     // first; equal keys fall through to the next test.
                     if (ex != ey) return ex;
                     if (x.isPossibleRebuilding_ != y.isPossibleRebuilding_) return x.isPossibleRebuilding_;
                     return byName(x.modelData_->name_, y.modelData_->name_) < 0;
                   });

  // Row i of every list below belongs to enumerableBuildingList_[i], the index a selected row
  // reports back. Fresh arrays on each call also drop the flags that another page had set.
  const auto n = static_cast<int32_t>(enumerableBuildingList_.size());
  buildingNameList_ = Array<String>(n);
  buildingRankList_ = Array<int32_t>(n);
  buildingNumList_ = Array<int32_t>(n);
  buildingVisitPriceList_ = Array<int32_t>(n);
  hasLevelList_ = Array<bool>(n);
  buildingLevelList_ = Array<int32_t>(n);
  isBuildingLevelLockList_ = Array<bool>(n);
  buildingPopularList_ = Array<int32_t>(n);
  buildingLandPriceList_ = Array<int32_t>(n);
  buildingSalesList_ = Array<int64_t>(n);
  buildingCostList_ = Array<int32_t>(n);
  isPossibleRebuildingList_ = Array<bool>(n);
  viewWorkerIconList_ = Array<bool>(n);
  workerNumList_ = Array<int32_t>(n);
  for (int32_t k = 0; k < kBoxes; ++k) {
    viewPresentBoxList_[k] = Array<bool>(n);
    presentBoxFrameList_[k] = Array<int32_t>(n);
    presentBoxRenderList_[k] = Array<int32_t>(n);
  }
  // The loop below adds to these totals, and it runs again on each page turn and search, so they
  // restart from zero.
  presentBoxMax_ = presentBoxNum_ = presentReceivableNum_ = 0;
  totalSales_ = 0;
  // The level columns follow the timeline's event, the worker column follows pageNum_; callers
  // move the timeline before they rebuild.
  const bool levelPage = GetTimeLineEventId() == EV::p1;
  const bool workerPage = pageNum_ == EV::p4;
  const auto& results = Data::GetInstance().buildingTargetResultData();
  for (int32_t i = 0; i < n; ++i) {
    const Buildings& group = enumerableBuildingList_[static_cast<size_t>(i)];
    // The first building stands for its type in name, rank, price and level; the other figures are
    // gathered from the whole group.
    MapBuilding& first = *group.front();
    const ChipModelData& data = *first.modelData_;
    const std::shared_ptr<ChipModel> type = first.GetChipModel();
    buildingNameList_[i] = type ? type->GetName() : data.name_;
    // The layout uses the rank as a sprite frame, so a negative rank is shown as frame 0.
    buildingRankList_[i] = std::max(first.GetRank(), 0);
    buildingNumList_[i] = static_cast<int32_t>(group.size());
    buildingVisitPriceList_[i] = type ? type->GetVisitPriceDetail().ActualPrice : 0;
    // The layout shows the level text by hasLevelList_ alone, with no page test of its own, so the
    // flag may be set on page 1 only.
    if (levelPage && type) {
      hasLevelList_[i] = data.hasLevel_;
      buildingLevelList_[i] = type->GetLevel();
      isBuildingLevelLockList_[i] = type->IsLevelLimited();
    }
    int32_t popular = 0, landPrice = 0, cost = 0, workers = 0;
    int64_t sales = 0;
    bool rebuild = false;
    for (const auto& b : group) {
      // Popularity and land price take the group's highest value, while sales, cost and workers
      // are summed: popularity 3 and 5 shows 5, sales 100 and 250 show 350. As the maximum starts
      // at 0, negative bonuses show as 0.
      popular = std::max(popular, b->GetBonus(AreaBonusData::TYPE::POPULAR));
      landPrice = std::max(landPrice, b->GetBonus(AreaBonusData::TYPE::LAND_PRICE));
      sales += b->dailySales_;
      cost += b->GetCost();
      // One rebuildable building is enough to mark the row, whereas the sort looks at the group's
      // first building.
      rebuild = rebuild || b->isPossibleRebuilding_;
      workers += static_cast<int32_t>(b->workerList_.size());
    }
    buildingPopularList_[i] = popular;
    buildingLandPriceList_[i] = landPrice;
    buildingSalesList_[i] = sales;
    buildingCostList_[i] = cost;
    isPossibleRebuildingList_[i] = rebuild;
    totalSales_ += sales;
    if (workerPage && data.IsPossibleWork() && type &&
        type->IsReceivedTargetReward(ChipModel::TARGET_REWARD::UNLOCK_RECRUIT)) {
      // As with the level, this flag alone shows the icon, hence the page test above. The layout
      // prints workers over buildings: two workers in three buildings read 2/3.
      viewWorkerIconList_[i] = true;
      workerNumList_[i] = workers;
    }
    // The type's growth targets: one box per result, the completed ones
    // in their second look, the receivable ones at full opacity.
    if (data.HasBuildingTarget() && type && !data.buildingTargetResultList_.IsNull()) {
      // Without a map no target counts as receivable; the boxes still appear, all at the lower
      // opacity.
      const auto receivable = map_ ? first.GetReceivableTargetList(*map_) : std::vector<MapBuilding::TargetResult>{};
      for (int32_t t = 0; t < data.buildingTargetResultList_.Length(); ++t) {
        ++presentBoxMax_;
        const BuildingTargetResultData* result = results.TryAt(data.buildingTargetResultList_[t]);
        // Bit t of targetIndex_ marks target t as done: the value 5 (binary 101) means targets 0
        // and 2. The bound on t keeps the shift in range.
        const bool done = t < 31 && (type->targetIndex_ >> t & 1) != 0;
        // The completed look lies three frames after the plain one, so icon frame 1 becomes 4. A
        // result missing from the table counts as frame 0.
        const int32_t frame = (result ? result->iconFrame_ : 0) + (done ? 3 : 0);
        const bool now = std::any_of(receivable.begin(), receivable.end(),
                                     [t](const MapBuilding::TargetResult& r) { return r.index == t; });
        if (now) ++presentReceivableNum_;
        // A row has room for kBoxes boxes, but the totals count each target: with seven targets,
        // five are drawn and presentBoxMax_ grows by 7.
        if (t < kBoxes) {
          viewPresentBoxList_[t][i] = true;
          presentBoxFrameList_[t][i] = frame;
          presentBoxRenderList_[t][i] = now ? kReceivable : kNotReceivable;
        }
      }
      presentBoxNum_ += type->GetRemainTargetNum();
    }
  }
  isBuildingListZero_ = n == 0;
  totalModelNum_ = n;
  // Comes last because it turns the finished lists and totalSales_ into texts.
  FormatFigures();
}

void SubFormBuildingListSub::Draw(Graphics& g) {
  // Under the search dialog or the single building list nothing shows.
  if (!IsTopForm()) return;
  SubFormBuildingList::Draw(g);
}

void SubFormBuildingListSub::UpdatePage() {
  GotoTimeLineFrame(pageNum_, false);
  ShowPage();
  // Rebuilds from buildings_, not allBuildingList_, so a search result survives turning the page.
  InitBuildingList(buildings_);
}

bool SubFormBuildingListSub::OnSelectedScrollList(int32_t id) {
  // The whole sorted list goes along with the row's index, so the opened screen can page through
  // the other types. The null arguments mean no rename item and no callback.
  if (id >= 0 && id < static_cast<int32_t>(enumerableBuildingList_.size())) {
    CommonScreenServices::Get()->PushAbove(
        *this, SubForm::Create<SubFormBuildingDetailListSub>(enumerableBuildingList_, id, nullptr, nullptr));
  }
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

bool SubFormBuildingListSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_1) {
    // The dialog's callback holds a weak pointer, so it does not keep this screen alive; if the
    // screen is gone when the answer comes, the answer is dropped.
    std::weak_ptr<SubFormBuildingListSub> self = std::static_pointer_cast<SubFormBuildingListSub>(shared_from_this());
    ScreenHost::Get()->PushSortDialog(*this, [self](int32_t result, const String& text) {
      if (auto list = self.lock()) list->OnNameFilter(result, text);
    });
  }
  return SubFormBuildingList::OnClick(keyId);
}

void SubFormBuildingListSub::OnNameFilter(int32_t result, const String& text) {
  constexpr int32_t kNone = 0, kReset = 1, kChanged = 2;
  Buildings found;
  if (result == kNone || result == kReset) {
    found = allBuildingList_;
  } else if (result == kChanged) {
    // Each search starts from the full category, so a second search does not narrow the first
    // one's result.
    for (const auto& b : allBuildingList_) {
      if (b && NameSearch::Contains(b->GetBaseName(), text)) found.push_back(b);
    }
  } else {
    return;
  }
  InitBuildingList(found);
  // The scroll list takes its row count from the name list, which InitBuildingList has just
  // replaced.
  InitScrollList();
  // The qualified call bypasses this class's own UpdatePage, which would group and sum everything
  // a second time.
  LayoutScreen::UpdatePage();
}

}  // namespace ardel::game
