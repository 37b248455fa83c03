// Town meeting topics: the hourly hand-out, the open list and the outlook.
#include "game/state/TownMeeting.h"

#include <algorithm>
#include <string>

#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/state/AppData.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

// Hands open topics to residents at the meeting hours and estimates how a vote on a topic would
// go. The hourly event lists the topics whose condition holds, skips those a resident already
// carries and gives each other one to the first resident who can take it. For the outlook,
// GetAgreeRatio turns each voter's agree rate into a chance, and GetResultText replays a batch of
// trial votes from the topic's seed and picks a text by how many pass.
String TownMeeting::GetName() const { return data_ ? LT(data_->name_, data_->arg_) : String::Empty(); }

// A topic without data fails, which keeps it out of the open list.
bool TownMeeting::CheckTerm() const { return data_ && apdat_().CheckTerm(data_->termScript_, true); }

// One list shared by all calls, holding plain pointers into townMeetingList_; it is refilled
// before each use, and between hours its contents may be stale.
std::vector<TownMeeting*>& TownMeeting::HourlyTopics() {
  static std::vector<TownMeeting*> topics;
  return topics;
}

void TownMeeting::ReadyHourlyEvent() {
  // The open topics are a subset of the full list, so this room is enough while that list does not
  // grow.
  HourlyTopics().reserve(apdat_().townMeetingList_.size());
  (void)TownServices::Get()->GetMeetingCitizens();
}

void TownMeeting::ExecuteHourlyEvent() {
  const int32_t hour = apdat_().GetHour();
  if (std::find(Define::TOWN_MEETING_HOUR.begin(), Define::TOWN_MEETING_HOUR.end(), hour) ==
      Define::TOWN_MEETING_HOUR.end()) {
    return;
  }
  std::vector<TownMeeting*>& topics = HourlyTopics();
  GetTownMeetingList(topics);
  const std::vector<TownMeetingCitizen*>& citizens = TownServices::Get()->GetMeetingCitizens();
  for (TownMeeting* t : topics) {
    if (!t->data_) continue;
    // Held means that a resident carries the very same data record, compared by address.
    const bool held = std::any_of(citizens.begin(), citizens.end(), [&](const TownMeetingCitizen* c) {
      return c && c->GetTownMeetingData() == t->data_.get();
    });
    if (held) continue;
    for (TownMeetingCitizen* c : citizens) {
      // A topic that no resident can take is left alone and can be tried again at a later meeting
      // hour.
      if (!c || !c->IsPossibleHaveTownMeeting(t->data_->citizenPeriod_)) continue;
      c->SetTownMeetingData(t->data_);
      c->PushTalk(LT(t->data_->talk_, t->data_->word_));
      break;
    }
  }
}

std::vector<TownMeeting*> TownMeeting::GetTownMeetingList() {
  std::vector<TownMeeting*> out;
  GetTownMeetingList(out);
  return out;
}

void TownMeeting::GetTownMeetingList(std::vector<TownMeeting*>& out) {
  out.clear();
  for (const auto& t : apdat_().townMeetingList_) {
    if (t && !t->isExecuted_ && t->CheckTerm()) out.push_back(t.get());
  }
}

std::vector<TownMeetingCitizen*> TownMeeting::GetCitienList() {
  std::vector<TownMeetingCitizen*> out;
  for (TownMeetingCitizen* c : TownServices::Get()->GetMeetingCitizens()) {
    if (c && c->IsPossibleJoinTownMeeting()) out.push_back(c);
  }
  return out;
}

int32_t TownMeeting::GetAgreeRatio(const TownMeetingCitizen& citizen) const {
  if (!data_) return 0;
  const int32_t rate = citizen.GetTownMeetingAgreeRate(*data_);
  // A full rate skips the halving and ignores momentum.
  if (rate >= 100) return 100;
  // A rate of 60 gives 20 and a rate of 10 gives -5. The negative value is kept until the clamp,
  // so momentum 10 lifts it to 5.
  int32_t r = (rate - 20) / 2;
  if (citizen.HasAura()) r += AppData::GetRateValue(Define::TOWN_MEETING_AURA_RATE, r);
  return std::clamp(r + momentum_, 0, 100);
}

String TownMeeting::GetResultText(const std::vector<TownMeetingCitizen*>* citizens, String& debugText,
                                  bool forFukidashi) {
  // Stays empty when there is no data or there are too few voters.
  debugText = String::Empty();
  String result = String::Empty();
  if (!data_) return result;
  LibRandom::Replay(randSeed_, [&] {
    std::vector<TownMeetingCitizen*> voters;
    if (citizens) {
      voters = *citizens;
    } else {
      voters = GetCitienList();
      // The stable sort keeps list order among equal rates, so ties at the cut below fall the same
      // way for the same list.
      std::stable_sort(voters.begin(), voters.end(), [&](const TownMeetingCitizen* a, const TownMeetingCitizen* b) {
        return a->GetTownMeetingAgreeRate(*data_) > b->GetTownMeetingAgreeRate(*data_);
      });
    }
    if (static_cast<int32_t>(voters.size()) < data_->needCitizenNum_) {
      const ToastData* toast = Data::GetInstance().toastData().TryAt(TOAST_FEW_CITIZENS);
      const String text = toast ? LT(toast->text_, String()) : String::Empty();
      result = forFukidashi ? text : LT(String(u"<co=ff4040><0></co>"), text);
      return;
    }
    // Drops the tail after the head count was checked; in the sorted case those are the lowest
    // rates.
    if (voters.size() > static_cast<size_t>(VOTER_MAX)) voters.resize(VOTER_MAX);
    std::vector<int32_t> ratios;
    for (const TownMeetingCitizen* c : voters) ratios.push_back(c ? GetAgreeRatio(*c) : 0);
    int32_t k = 0;
    for (int32_t trial = 0; trial < TRIALS; ++trial) {
      int32_t agree = 0;
      for (int32_t r : ratios) {
        // A ratio of 100 agrees without drawing, so it does not advance the replayed random
        // sequence.
        if (r >= 100 || LibRandom::Random(100) < r) ++agree;
      }
      if (agree >= data_->needAgreeNum_) ++k;
    }
    const std::string dbg = "[debug]randSeed=" + std::to_string(randSeed_ % 10000) + "\n" + std::to_string(k) + "/" +
                            std::to_string(TRIALS);
    debugText = String(std::u16string(dbg.begin(), dbg.end()));
    const int32_t n = static_cast<int32_t>(Define::TOWN_MEETING_RESULT_TEXT.size());
    // The clamp matters when all trials pass: k of 100 gives n, one past the last text.
    const int32_t index = std::clamp(n * (k * 100 / 100) / 100, 0, n - 1);
    result = String(Define::TOWN_MEETING_RESULT_TEXT[index]);
  });
  return result;
}

}  // namespace ardel::game
