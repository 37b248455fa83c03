// Gathering one request row: the cost by kind and the preview block.
#include "game/screens/requests/RequestRow.h"

#include <algorithm>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/OwnerTables.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/screens/contests/SubFormContestTop.h"
#include "game/screens/requests/SubFormRecruitList.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "game/state/TownMeeting.h"

namespace ardel::game {

// costType is an AppData property id, used both for the text and for the amount held. The
// comparison is strict, so holding exactly the cost counts as enough: with 500 held, a cost of 500
// is black and 501 is red.
void FillRequestCost(RequestRow& row, int32_t cost, int32_t costType) {
  row.viewCost = true;
  row.cost = AppData::GetPropertyString(costType, cost);
  row.costColor = AppData::GetInstance().GetProperty(costType) < cost ? 0xFF0000 : 0x000000;
}

namespace {

void GatherPropose(RequestRow& row, Citizen& c) {
  auto candidates = Friendship::GetProposeList(c, false);
  // Empty entries must go before the sort, whose comparison dereferences both sides.
  std::erase(candidates, nullptr);
  // Highest friendship first; the stable sort leaves equal candidates in the order GetProposeList
  // gave them.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const CitizenFriend* a, const CitizenFriend* b) { return a->friendship_ > b->friendship_; });
  row.hasCandidate = !candidates.empty();
  row.propose = row.hasCandidate;
  if (!row.hasCandidate) return;
  const CitizenFriend& f = *candidates.front();
  // If the candidate is not found, the name stays empty and the head image -1, while the gauge
  // below is still filled.
  if (auto other = Map::GetCitizen(f.citizenId_)) {
    row.friendName = Resident::GetName(*other);
    row.friendHeadImgId = other->data_ ? other->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, other->age_) : -1;
  }
  row.friendGaugeImgId = Friendship::GetHeartGaugeImgId(f, c);
  // Scaled so that a friendship of 75 gives 0.75 and 100 gives a full gauge.
  row.friendGaugeValue = static_cast<float>(f.friendship_) / 100.0f;
}

void GatherRecruit(RequestRow& row, Citizen& c, const CitizenRequest& q) {
  row.recruit = true;
  // The cheapest interview first: the shops' rank records by point kind.
  std::vector<const BuildingRankData*> ranks;
  for (const auto& shop : q.buildingList_) {
    if (!shop) continue;
    auto model = shop->GetChipModel();
    if (model && model->rankData_) ranks.push_back(model->rankData_.get());
  }
  std::stable_sort(ranks.begin(), ranks.end(), [](const BuildingRankData* a, const BuildingRankData* b) {
    return a->recruitPointId_ < b->recruitPointId_;
  });
  if (!ranks.empty()) {
    // Adding 1 turns a point kind into its property id, as GatherContest does too: kind 0 reads
    // property 1.
    FillRequestCost(row, ranks.front()->recruitPoint_, ranks.front()->recruitPointId_ + 1);
    if (ranks.front()->recruitPoint_ < ranks.back()->recruitPoint_) row.cost = row.cost + u"～";
  }
  std::vector<int32_t> rates;
  for (const auto& shop : q.buildingList_) {
    if (!shop) continue;
    // Shops with a rate of 0 or less are dropped, so they do not count as a differing rate below.
    const int32_t rate = SubFormRecruitListSub::GetSuccessRatio(*shop, c, true);
    if (rate > 0) rates.push_back(rate);
  }
  std::sort(rates.begin(), rates.end());
  if (rates.empty()) {
    row.recruitResultText = String(u"0%");
  } else {
    const String top = String::FromUtf8(std::to_string(rates.back()));
    // The best rate is shown, with "～" in front only when the rates differ: 20 and 45 give "～45%",
    // 45 alone or twice gives "45%".
    row.recruitResultText = rates.front() == rates.back() ? top + u"%" : String(u"～") + top + u"%";
  }
}

void GatherTownMeeting(RequestRow& row, const CitizenRequest& q) {
  row.townMeeting = true;
  // The block stays switched on without a forecast or cost when the request carries no meeting.
  if (!q.townMeeting_) return;
  String debug;
  row.townMeetingResultText = q.townMeeting_->GetResultText(nullptr, debug, false);
  if (q.townMeeting_->data_) FillRequestCost(row, q.townMeeting_->data_->cost_, AppData::PROPERTY_TYPE::MONEY);
}

void GatherContest(RequestRow& row, Citizen& c, const CitizenRequest& q) {
  row.contest = true;
  // Worked out before the early return, so a sick resident's row is shaded even without contest
  // data.
  row.grayOut = c.condition_ && c.condition_->sickPeriod_ > 0;
  if (!q.contest_ || !q.contest_->data_) return;
  const ContestData& d = *q.contest_->data_;
  row.contestRankFrame = d.citizenLevelId_;
  FillRequestCost(row, d.costPointValue_, d.costPointId_ + 1);
  const Array<int32_t> info = SubFormContestTopSub::GetParameterInfo(*q.contest_, c);
  // A null or short array reads as 0. Two groups of three are expected; entries 0 and 2 of the
  // first and 3 and 5 of the second are used.
  auto at = [&](int32_t i) { return !info.IsNull() && i < info.Length() ? info[i] : 0; };
  row.contestIconFrame0 = at(0), row.contestMarkIconFrame0 = at(2);
  row.contestIconFrame1 = at(3), row.contestMarkIconFrame1 = at(5);
}

}  // namespace

// The row starts from its defaults and one gatherer fills its own block, so a type without a case
// yields just the caption.
RequestRow GatherRequestRow(Citizen& c, const CitizenRequest& request) {
  RequestRow row;
  row.text = request.GetText();
  switch (request.type_) {
    case CitizenRequest::TYPE::PROPOSE:
      GatherPropose(row, c);
      break;
    case CitizenRequest::TYPE::RECRUIT:
      GatherRecruit(row, c, request);
      break;
    case CitizenRequest::TYPE::TOWN_MEETING:
      GatherTownMeeting(row, request);
      break;
    case CitizenRequest::TYPE::CONTEST:
      GatherContest(row, c, request);
      break;
    default:
      break;
  }
  return row;
}

}  // namespace ardel::game
