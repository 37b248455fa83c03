// The ranking tier list's fields class (its fields, the lower tiers'
// faded background, the tag's bob) and its rules: one row per tier, the
// highest first, from the tier table and the player's per-tier records;
// the crowning of a won tier and the reveal of the next one.
#include "game/screens/standing/SubFormRankingList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/OwnerTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"

namespace ardel::game {

namespace {
// Fills parallel arrays, indexed by list row, that the layout reads to draw the ranking tiers. The
// base class binds them to field ids and adjusts a few elements as they are drawn; the derived
// constructor sorts the tiers, matches the player's records and sets the flags. After a win the
// list first shows the won tier as current, and timeline events then flip flags to bring in the
// next one. rankings_ and the arrays must keep the same row order.
constexpr int32_t kTierVisibleRows = 5;
constexpr int32_t kTierFaded = 128;
}  // namespace

SubFormRankingList::SubFormRankingList() : LayoutScreen(layout::kSubFormRankingList) {
  using Self = SubFormRankingList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAMES, &Self::rankingNameList_},
      {IS_FOUND, &Self::isFoundList_},
      {VIEW_ACTIVE, &Self::viewActiveList_},
      {VIEW_NORMAL, &Self::viewNormalList_},
      {VIEW_WIN, &Self::viewWinList_},
      {VIEW_BEST_RANK, &Self::viewBestRankList_},
      {BEST_RANKS, &Self::bestRankList_},
      {VIEW_MODEL, &Self::viewModelList_},
      {MODEL_SEB_IDS, &Self::modelSebIdList_},
      {MODEL_IMG_IDS, &Self::modelImgIdList_},
      {VIEW_PREV, &Self::viewPrevList_},
      {VIEW_NEXT, &Self::viewNextList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormRankingList";
}

void SubFormRankingList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // Has to agree with visibleRows in the layout's list entry: five tiers fit without a bar, six
  // turn it on.
  list.SetEnableScrollBar(!rankingNameList_.IsNull() && rankingNameList_.Length() > kTierVisibleRows);
}

void SubFormRankingList::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (uid == 36) {
    // The backdrop covers the whole view.
    auto view = surface::GameView::GetInstance();
    e.x = 0, e.y = 0;
    e.drawn.width = view->GetGameWidth() + 1;
    e.drawn.height = view->GetGameHeight();
  } else if (uid == 56) {
    // Only the derived class allocates brightList_, so a plain base form keeps the layout's alpha,
    // as does a row outside the array.
    const int32_t row = CurrentRow();
    if (!brightList_.IsNull() && row >= 0 && row < brightList_.Length()) e.drawn.alpha = brightList_[row];
  } else if (uid == 35) {
    // The tag bobs a pixel over 18 updates.
    e.y += static_cast<int32_t>(std::sin(20.0 * lastLoop_ * std::numbers::pi / 180.0));
    lastLoop_ = loopCounterEx_;
  }
}

SubFormRankingListSub::SubFormRankingListSub(int32_t prevRankingId) {
  AppData& app = AppData::GetInstance();
  // The tiers present, the highest first, each with the player's record.
  std::vector<std::shared_ptr<RankingData>> tiers;
  for (const auto& d : Data::GetInstance().rankingData().Slots())
    if (d) tiers.push_back(d);
  std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a->id_ > b->id_; });
  for (const auto& d : tiers) {
    std::shared_ptr<Ranking> found;
    for (const auto& r : app.rankingList_) {
      if (r && r->data_ && r->data_->id_ == d->id_) {
        found = r;
        break;
      }
    }
    // A tier without a record still needs a row, so it gets a fresh Ranking that is held here and
    // not added to the app's list.
    if (!found) {
      found = std::make_shared<Ranking>();
      found->Init(d);
    }
    rankings_.push_back(found);
  }
  currentId_ = app.ranking_ && app.ranking_->data_ ? app.ranking_->data_->id_ : -1;
  if (prevRankingId < 0) {
    type_ = TYPE::Browse;
    // The layout puts this event on frame 60 and stops there, so browsing skips the crowning and
    // the reveal.
    GotoTimeLineFrame(TimeLineEventId::browse, false, false);
  } else {
    type_ = TYPE::RankUp;
    currentId_ = prevRankingId;
  }
  const auto n = static_cast<int32_t>(rankings_.size());
  rankingNameList_ = Array<String>(n);
  isFoundList_ = Array<bool>(n);
  viewActiveList_ = Array<bool>(n);
  brightList_ = Array<int32_t>(n);
  viewNormalList_ = Array<bool>(n);
  viewWinList_ = Array<bool>(n);
  viewBestRankList_ = Array<bool>(n);
  bestRankList_ = Array<int32_t>(n);
  viewModelList_ = Array<bool>(n);
  modelSebIdList_ = Array<int32_t>(n);
  modelImgIdList_ = Array<int32_t>(n);
  viewPrevList_ = Array<bool>(n);
  viewNextList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    const Ranking& r = *rankings_[static_cast<size_t>(i)];
    const int32_t id = r.data_->id_;
    maxId_ = std::max(maxId_, id);
    rankingNameList_[i] = r.data_->name_;
    // With ids 4 to 0 and currentId_ 2, rows 0 and 1 (ids 4 and 3) are locked and faded, row 2 is
    // active, and rows 3 and 4 are reached.
    const bool found = id <= currentId_;
    isFoundList_[i] = found;
    viewActiveList_[i] = id == currentId_;
    brightList_[i] = id > currentId_ ? kTierFaded : 255;
    viewNormalList_[i] = true;
    const bool won = r.winYear_ >= 1;
    viewWinList_[i] = found && won;
    viewBestRankList_[i] = found && !won && r.bestRank_ >= 0;
    // Both badges read this list: winYear_ 3 stores 3 for the year badge, while winYear_ 0 with
    // bestRank_ 4 stores 4 for the place badge.
    bestRankList_[i] = found ? (won ? r.winYear_ : r.bestRank_) : 0;
    viewModelList_[i] = found && r.modelData_ != nullptr;
    if (r.modelData_) {
      modelSebIdList_[i] = r.modelData_->GetPrevSebId();
      modelImgIdList_[i] = r.modelData_->img_.IsNull() ? -1 : r.modelData_->GetImageId();
    }
    if (type_ == TYPE::RankUp) {
      viewPrevList_[i] = id == currentId_;
      // The next tier is matched by id + 1, so the reveal relies on consecutive ids; for the
      // highest tier no row is flagged.
      viewNextList_[i] = id == currentId_ + 1;
    }
  }
  UpdatePage();
}

bool SubFormRankingListSub::Update() {
  SubFormRankingList::Update();
  return true;
}

void SubFormRankingListSub::OnTimeLineEventId(int32_t eventId) {
  const int32_t n = rankingNameList_.IsNull() ? 0 : rankingNameList_.Length();
  switch (eventId) {
    case TimeLineEventId::kiran:
      // The flash plays only once, so it is rewound to start on the frame where its key shows it.
      if (HasElem(27)) Elem(27).frame = 0, Elem(27).loopNum = 0;
      ScreenHost::PlaySe(AppData::SeKiran);
      break;
    case TimeLineEventId::next_rank:
      if (currentId_ < maxId_) {
        GameSoundServices::Get()->PlayJingle(AppData::JingleNewRanking, 0, 20);
        // Hides the next tier's ordinary row so that its sliding copy enters an empty place. The
        // flag stays off afterwards, as the copy remains shown where the timeline stops.
        for (int32_t i = 0; i < n; ++i) viewNormalList_[i] = !viewNextList_[i];
      }
      break;
    case TimeLineEventId::next_rank_end:
      if (currentId_ < maxId_) {
        // Once the copy has slid in, the active flag and with it the tag pass from the won tier to
        // the next one.
        for (int32_t i = 0; i < n; ++i)
          viewActiveList_[i] = rankings_[static_cast<size_t>(i)]->data_->id_ == currentId_ + 1;
      }
      break;
    default:
      break;
  }
  SubFormRankingList::OnTimeLineEventId(eventId);
}

}  // namespace ardel::game
