// A town meeting as a player holds it: a town of the kept second road
// continues from the store its game wrote, where a working resident asks
// for the bench's meeting among the town's other requests; the player opens the
// main menu's "相談一覧", its town-meeting tab and the request, which opens
// the proposal; "開催する" pays the cost and runs the vote in the hall, which
// the player taps through to its result and the proposer's line; back in
// the town the game saves. The saved record holds the money paid, the topic
// held with its reward building in stock and the request answered; a second
// run from the same save with the same seed saves the same bytes. Player
// input is SDL events pushed into the host's queue; ARDEL_KEEP_CAPTURE=
// <folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/io/stream/InputStream.h"
#include "game/data/ChipModelData.h"
#include "game/data/LibRandom.h"
#include "game/main/FormManager.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/screens/meetings/SubFormTownMeetingInfo.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/state/AppData.h"
#include "game/state/TownMeeting.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"
#include "tests/program/RequestTab.h"
#include "tests/support/Sanitized.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace meeting_road {

using All = SubFormAllCitizenRequestListSub;
constexpr int32_t kHold = 0x10000 | 1;
// The bench's topic: four participants, three agreeing, 80 to hold; its
// reward is one bench.
constexpr int32_t kTopic = 1;
// The kept session whose town asks for it: the request list unlocked by the
// game, and the bench's request the first of the meeting tab's three.
constexpr int32_t kMeetingSession = 9;
// A seed whose vote passes.
constexpr int64_t kSeed = 7;

// What one run saw and saved.
struct Held {
  bool asked = false;
  int32_t residents = -1, heldAt = -1;
  int64_t cost = -1, moneyBeforeHold = -1, moneyAfterHold = -1, moneySaved = -1;
  int32_t meetingsBefore = -1, successesBefore = -1, rewardModel = -1, stockBefore = -1;
  bool success = false;
  // The meeting requests of the town (before: all; after: the topic's).
  size_t requestsBefore = 0, requestsAfter = 99, othersAfter = 99;
  std::vector<std::string> tops;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  // The proposal's needed abilities at its shot: the value's right end and
  // the highlight's top, in game pixels.
  struct Ability {
    int32_t k, numberRight, rowTop;
  };
  std::vector<Ability> abilities;
  int32_t scale = 1;
  ByteArray record;
};

// The town's requests for a meeting, for the topic of index `topic` (-1:
// any).
size_t MeetingRequests(int32_t topic) {
  size_t n = 0;
  const auto& list = AppData::GetInstance().townMeetingList_;
  for (const auto& [c, r] : Requests::GetAllRequestList())
    if (r.type_ == CitizenRequest::TYPE::TOWN_MEETING &&
        (topic < 0 || (r.townMeeting_ && r.townMeeting_ == list[static_cast<size_t>(topic)])))
      ++n;
  return n;
}

// The topic's request as the kept town holds it: the resident who asks for
// it, and the town's residents who may join.
bool FindTheRequest(Held& run) {
  AppData& app = AppData::GetInstance();
  if (kTopic >= static_cast<int32_t>(app.townMeetingList_.size())) return false;
  const auto& topic = app.townMeetingList_[kTopic];
  if (!topic || !topic->data_ || topic->isExecuted_) return false;
  run.residents = 0;
  for (const auto& c : Map::GetAllCitizenList())
    if (c && Requests::IsPossibleJoinTownMeeting(*c)) ++run.residents;
  run.cost = topic->data_->cost_;
  run.requestsBefore = MeetingRequests(-1);
  for (const auto& c : Map::GetAllCitizenList())
    if (c && Requests::IsRequestTownMeeting(*c, *topic)) return run.residents >= topic->data_->needCitizenNum_;
  return false;
}

class MeetingRoadTest : public PushedInputTest {
 protected:
  Held Hold() {
    LayStore(KeptSessionStore(kMeetingSession));
    Held run;
    int32_t town = -1, since = 0;
    KeySave save;
    // "メニュー", its first group, "相談一覧", the town-meeting tab, the request.
    RequestTabOpener opener(All::TOWN_MEETING);
    std::string last;
    Player player;
    PlayTown(player, town, [&](const std::u16string& top16, platform::SdlHost& host) {
      AppData& app = AppData::GetInstance();
      const std::string top = String(top16).ToUtf8();
      since = top == last ? since + 1 : 0;
      if (top != last) run.tops.push_back(top);
      last = top;
      if (town == 5) {
        run.asked = FindTheRequest(run);
        run.meetingsBefore = app.SaveI(AppData::SAVEI_TOWN_MEETING_COUNT);
        run.successesBefore = app.SaveI(AppData::SAVEI_TOWN_MEETING_SUCCESS_NUM);
        run.rewardModel = app.townMeetingList_[kTopic]->data_->modelId_;
        // The reward bench is a type held in stock: the reward shows in the
        // count the town keeps.
        if (auto m = ChipModel::GetInstance(run.rewardModel); m && m->data_) {
          EXPECT_TRUE(m->data_->isStocked_);
          run.stockBefore = m->haveNum_;
        }
      }
      opener.Frame(player, town);
      if (top == "SubFormTownMeetingInfoSub" && since == 30) {
        run.shots["proposal"] = host.Device()->ReadScreen();
        run.scale = run.shots["proposal"].width / surface::GameView::GetInstance()->GetGameWidth();
        if (auto* info = dynamic_cast<SubFormTownMeetingInfoSub*>(FormManager::GetInstance()->GetTopForm().get())) {
          constexpr int32_t kHighlight[4] = {122, 124, 126, 128}, kNumber[4] = {20, 24, 28, 32};
          for (int32_t k = 0; k < 4; ++k)
            if (!info->isParamGrayOutList_[k] && info->paramList_[k] > 0)
              run.abilities.push_back({k, info->Elem(kNumber[k]).x, info->Elem(kHighlight[k]).y});
        }
        // The vote's draws come from the game's generator, from here on
        // from the test's seed.
        LibRandom::SetRandSeed(kSeed);
        run.moneyBeforeHold = app.GetMoney();
      }
      if (top == "SubFormTownMeetingInfoSub") player.ClickArea(40, since, kHold);
      if (run.heldAt < 0 && top == "SubFormTownMeetingExecuteSub") {
        run.heldAt = town;
        run.moneyAfterHold = app.GetMoney();
      }
      // The hall, its result and the proposer's line, tapped through.
      if (top != "GameForm" && top != "SubFormAllCitizenRequestListSub" && top != "SubFormTownMeetingInfoSub" &&
          run.heldAt >= 0 && !save.Started()) {
        if (since == 60 && top == "SubFormTownMeetingExecuteSub" && !run.shots.count("hall"))
          run.shots["hall"] = host.Device()->ReadScreen();
        if (since == 50 && top == "SubFormTownMeetingResultSub") run.shots["result"] = host.Device()->ReadScreen();
        if (since > 20) player.Click(20 + 8 * ((since - 20) / 8), since, 320, 300);
      }
      if (run.heldAt >= 0 && top == "SubFormAllCitizenRequestListSub") player.Key(20, since, SDLK_ESCAPE);
      const bool back = run.heldAt >= 0 && top == "GameForm" && since == 20;
      if (back && !save.Started()) {
        const auto& topic = app.townMeetingList_[kTopic];
        run.success = topic && topic->isExecuted_;
        run.requestsAfter = MeetingRequests(kTopic);
        run.othersAfter = MeetingRequests(-1);
      }
      // Back in the town, the menu's save by keys.
      if (save.Frame(back)) {
        run.moneySaved = app.GetMoney();
        run.record = SavedRecord();
      }
      if (save.Done()) host.Quit();
      if (town == 3000) host.Quit();
    });
    return run;
  }
};

TEST_F(MeetingRoadTest, AHeldMeetingPaysAppliesItsTopicAndAnswersTheRequestTheSameWayEachRun) {
  const Held run = Hold();
  for (const auto& [k, p] : run.shots) KeepCapture(p, "meeting-" + k + ".png");
  std::string path;
  for (const auto& t : run.tops) path += t + " ";
  SCOPED_TRACE(path);
  ASSERT_TRUE(run.asked) << "a resident of the kept town asks for the topic, which the town can join";
  {
    // A needed ability's value sits on its row: its digits' grey ink lies
    // in the row's highlight, none in the 3 pixels above it. The upper rows
    // and the right column are checked (above them lie only the panel and
    // a covered value); the topic needs 知性 (upper left) and 才能 (lower right).
    const auto& shot = run.shots.at("proposal");
    const int32_t m = run.scale;
    const auto grey = [](int32_t r, int32_t g, int32_t b) {
      return r < 130 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
    };
    int32_t looked = 0;
    for (const auto& a : run.abilities) {
      if (a.k == 2) continue;
      SCOPED_TRACE("ability " + std::to_string(a.k));
      const int32_t x0 = (a.numberRight - 24) * m, x1 = a.numberRight * m;
      EXPECT_EQ(ardel::testing::PixelsWhere(shot, x0, (a.rowTop - 3) * m, x1, a.rowTop * m, grey), 0)
          << "no digit above its row";
      EXPECT_GT(ardel::testing::PixelsWhere(shot, x0, a.rowTop * m, x1, (a.rowTop + 16) * m, grey), 6 * m * m)
          << "the value drawn in its row";
      ++looked;
    }
    EXPECT_GE(looked, 2) << "the topic's needed abilities were looked at";
  }
  ASSERT_GE(run.heldAt, 0) << "the proposal held the meeting";
  EXPECT_EQ(run.moneyAfterHold, run.moneyBeforeHold - run.cost) << "holding paid the cost";
  ASSERT_GT(run.record.Length(), 0) << "the game saved";
  EXPECT_TRUE(run.success) << "the seed's vote passed";
  EXPECT_EQ(run.requestsAfter, 0u) << "the request is answered";
  EXPECT_EQ(run.othersAfter, run.requestsBefore - 1) << "the town's other requests stay";
  const stage::util::Property saved = AppData::LoadGameSave(run.record);
  EXPECT_EQ(saved.lngs[AppData::SAVEL_MONEY], run.moneySaved);
  EXPECT_EQ(saved.ints[AppData::SAVEI_TOWN_MEETING_COUNT], run.meetingsBefore + 1);
  EXPECT_EQ(saved.ints[AppData::SAVEI_TOWN_MEETING_SUCCESS_NUM], run.successesBefore + 1);
  const auto topics = SavedList<TownMeeting>(saved.bins[AppData::SAVEB_TOWN_MEETING]);
  ASSERT_GT(topics.size(), static_cast<size_t>(kTopic));
  EXPECT_TRUE(topics[kTopic]->isExecuted_) << "the saved topic is held";
  ASSERT_GE(run.stockBefore, 0);
  int32_t stock = -1;
  for (const auto& m : SavedList<ChipModel>(saved.bins[AppData::SAVEB_CHIP_MODEL]))
    if (m->data_ && m->data_->id_ == run.rewardModel) stock = m->haveNum_;
  EXPECT_EQ(stock, run.stockBefore + 1) << "the reward's bench is in the saved stock";
  // The repeat checks the run's determinism only: the plain build takes it.
  if (!ardel::testing::kSanitized) {
    SCOPED_TRACE("the same save and seed again: the same saved bytes");
    ardel::testing::EndProgramRun(folder_);
    const Held again = Hold();
    ASSERT_GT(again.record.Length(), 0);
    EXPECT_TRUE(again.record.ToVector() == run.record.ToVector());
    EXPECT_EQ(again.heldAt, run.heldAt);
  }
}

}  // namespace meeting_road
