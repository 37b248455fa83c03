// The building categories: the town's buildings sorted into the four
// categories once, at opening, with their rebuild counts, and a category
// opening its building list.
#include "game/screens/buildings/SubFormBuildingTypeList.h"

#include <algorithm>

#include "game/data/ChipModelData.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/screens/buildings/SubFormBuildingList.h"
#include "game/screens/services/ScreenHost.h"

namespace ardel::game {

namespace {

// Sorts the map's buildings into one list per row while the form is constructed, then derives each
// row's mark and count from those lists. The base constructor binds the layout's fields to
// members, so the derived class only has to fill the arrays. A row's index ties everything
// together: name, mark, count and building list share it. Choosing a row hands its list to a new
// form pushed above this one.
constexpr int32_t kCategories = 4;

// Each category is tested on its own, so a building passing no test lands in no list. One without
// model data is refused first, because the last case reads the model. Category 3 is handled by the
// default branch.
bool InCategory(const MapBuilding& b, int32_t category) {
  if (!b.modelData_) return false;
  switch (category) {
    case 0:
      return b.IsBuilding();
    case 1:
      return b.IsHouse();
    case 2:
      return b.IsNature();
    default:
      return b.modelData_->isModelType(ChipModelData::TYPE::DECORATION);
  }
}

}  // namespace

SubFormBuildingTypeList::SubFormBuildingTypeList() : LayoutScreen(layout::kSubFormBuildingTypeList) {
  using Self = SubFormBuildingTypeList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAME_LIST, &Self::NameList_},
      {VIEW_REBUILDING_MARK_LIST, &Self::viewRebuildingMarkList_},
      {REBUILDING_NUM_LIST, &Self::rebuildingNumList_},
      {IS_TOP, &Self::isTop_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormBuildingTypeList::Draw(Graphics& g) {
  // Refreshed before the base draws, since the layout shows the secretary by this field.
  isTop_ = IsTopForm();
  LayoutScreen::Draw(g);
}

SubFormBuildingTypeListSub::SubFormBuildingTypeListSub() {
  // The order must match the cases of InCategory: index 1 is the house row there and here.
  NameList_ = Array<String>{String(u"建物"), String(u"家"), String(u"植物"), String(u"飾り")};
  const Buildings all = Map::GetAllBuildingList(false);
  for (int32_t c = 0; c < kCategories; ++c) {
    Buildings list;
    for (const auto& b : all) {
      // Null entries are dropped here, which lets the sort and the count below dereference without
      // a check.
      if (b && InCategory(*b, c)) list.push_back(b);
    }
    // Buildings that can be rebuilt now first; decorations stay in map order.
    if (c < 3) {
      // Stability keeps map order within both groups: flags no, yes, no, yes give the order 2nd,
      // 4th, 1st, 3rd.
      std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->isPossibleRebuilding_ && !b->isPossibleRebuilding_;
      });
    }
    allbuildingList_.push_back(std::move(list));
  }
  viewRebuildingMarkList_ = Array<bool>(kCategories);
  rebuildingNumList_ = Array<int32_t>(kCategories);
  for (int32_t c = 0; c < kCategories; ++c) {
    const Buildings& list = allbuildingList_[static_cast<size_t>(c)];
    const auto n = static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const auto& b) { return b->isPossibleRebuilding_; }));
    rebuildingNumList_[c] = n;
    // A row with no such building has count 0 and no mark.
    viewRebuildingMarkList_[c] = n > 0;
  }
}

bool SubFormBuildingTypeListSub::OnSelectedScrollList(int32_t id) {
  // An id outside 0 to 3 opens nothing, but the base class is still told of it below.
  if (id >= 0 && id < kCategories) {
    CommonScreenServices::Get()->PushAbove(
        *this, SubForm::Create<SubFormBuildingListSub>(allbuildingList_[static_cast<size_t>(id)]));
  }
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

}  // namespace ardel::game
