// The combination list's fields class (its fields bound to the table)
// and its rules: the rows filled once from the game's combinations, the
// names shown once a combination is completed, or in a later playthrough
// when the carry-over of the one before completed it, and the count.
#include "game/screens/facilities/SubFormMatchingList.h"

#include "framework/base/NumberText.h"
#include "game/data/BuildingData.h"
#include "game/map/ChipModel.h"
#include "game/map/Matching.h"
#include "game/people/PeopleLoop.h"
#include "game/state/AppData.h"
#include "game/state/Loop.h"

namespace ardel::game {

// ---- The fields class ----

SubFormMatchingList::SubFormMatchingList() : LayoutScreen(layout::kSubFormMatchingList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormMatchingList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NUM_TEXT, &Self::numText_},
      {NAME0_LIST, &Self::chipNameList0_},
      {NAME1_LIST, &Self::chipNameList1_},
      {PARAM0_LIST, &Self::paramList0_},
      {PARAM1_LIST, &Self::paramList1_},
      {NUMBER_LIST, &Self::numberList_},
      {IS_FOUND_LIST, &Self::isFoundList_},
      {IS_JP, &Self::isJp_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// ---- The rules ----

namespace {

// The carry-over's combination of record `id` was completed.
bool CompletedBefore(const AppData& app, int32_t id) {
  if (app.SaveI(AppData::SAVEI_GAME_LOOP_NUM) < 1 || app.loop_ == nullptr || app.loop_->lists_ == nullptr) return false;
  const LoopLists* lists = app.loop_->lists_.get();
  if (const auto* people = dynamic_cast<const PeopleLoopLists*>(lists)) lists = &people->inner();
  return Matching::IsCompleteIn(*lists, id);
}

String TypeName(const MatchingData& d, int32_t entry) {
  if (d.modelIdList_.IsNull() || entry >= d.modelIdList_.Length()) return String(u"???");
  const auto model = ChipModel::GetInstance(d.modelIdList_[entry]);
  if (model == nullptr || model->data_ == nullptr) return String(u"???");
  return model->data_->name_;
}

}  // namespace

SubFormMatchingListSub::SubFormMatchingListSub() { UpdateList(); }

void SubFormMatchingListSub::UpdateList() {
  AppData& app = AppData::GetInstance();
  matchings_.clear();
  for (const auto& m : app.matchingList_)
    if (m != nullptr && m->data_ != nullptr) matchings_.push_back(m);
  const int32_t n = static_cast<int32_t>(matchings_.size());
  chipNameList0_ = Array<String>(n), chipNameList1_ = Array<String>(n);
  paramList0_ = Array<int32_t>(n), paramList1_ = Array<int32_t>(n), idList_ = Array<int32_t>(n);
  numberList_ = Array<int32_t>(n);
  isFoundList_ = Array<bool>(n);
  int32_t completed = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Matching& m = *matchings_[static_cast<size_t>(i)];
    const MatchingData& d = *m.data_;
    const bool shown = m.isComplete_ || CompletedBefore(app, d.id_);
    chipNameList0_[i] = shown ? TypeName(d, 0) : String(u"???");
    chipNameList1_[i] = shown ? TypeName(d, 1) : String(u"???");
    paramList0_[i] = d.addLandPrice_;
    paramList1_[i] = d.addPopular_;
    idList_[i] = d.id_;
    numberList_[i] = d.id_ + 1;
    isFoundList_[i] = m.isComplete_;
    if (m.isComplete_) ++completed;
  }
  numText_ = LT(u"<0>/<1>", FormatInt(completed) + u"\t" + FormatInt(n));
  UpdatePage();
}

}  // namespace ardel::game
