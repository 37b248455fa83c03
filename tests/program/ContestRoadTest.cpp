// A contest as a player enters it: a town of the kept second road continues
// from the store its game wrote, where a resident whose hobby has grown full
// asks for its contest; the player opens the main menu's "相談一覧", its
// contest tab and the request, which opens the entry; "出発" pays the fee and
// the show, the result and (after a win) the resident's rank-up play, tapped
// through; back in the town the game saves. With the resident strengthened
// for it, on a winning seed the saved resident stands a level higher with its
// maxima raised and the contest's points in the town; the resident as the
// town has it loses, the saved resident is as it was, and the fee is gone.
// Player input is SDL events pushed into the host's queue;
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/io/stream/InputStream.h"
#include "game/data/LibRandom.h"
#include "game/main/FormManager.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Records.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"
#include "tests/program/RequestTab.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace contest_road {

using All = SubFormAllCitizenRequestListSub;
constexpr int32_t kDepart = 0x10000 | 1;
// The kept town's contest, the book report: one judged parameter (the
// second, 50 wanted), a fee of 10 of the first points; a win brings 20 of
// the fourth points and raises the judged parameter's maximum by 10, a loss
// brings nothing.
constexpr int32_t kContest = 0;
// The resident's taste and care, as a share of what the contest wants: the
// win is likely, not certain.
constexpr int32_t kShare = 85;
// The first kept session whose town asks for it (the request list unlocked
// by the game, the contest tab holding that one request).
constexpr int32_t kContestSession = 29;

// A resident as the saved game holds it.
struct Resident_ {
  int32_t level = -1, hobbyExp = -1;
  std::array<int32_t, 4> maxima{-1, -1, -1, -1};
};
Resident_ Of(const Citizen& c) {
  Resident_ r{c.GetLevel(), c.hobbyExp_, {}};
  for (int32_t i = 0; i < 4; ++i) r.maxima[i] = c.GetParam(i) ? c.GetParam(i)->valueMax_ : -1;
  return r;
}

// What one run saw and saved.
struct Entered {
  bool asked = false;
  String id;
  Resident_ before;
  std::array<int32_t, 4> pointsBefore{};
  int32_t fee = -1, feeKind = -1, winsBefore = -1, departedAt = -1;
  std::vector<std::string> tops;
  std::map<std::string, stage::ui::RgbaPixels> shots;
  ByteArray record;
};

// The resident of the kept town who asks for the contest, its hobby grown
// full in the town's own years; `strengthened`: its judged parameters put at
// `kShare` per cent of what the contest wants (the kept town's residents
// are far below it and could not win).
bool FindTheRequest(Entered& run, bool strengthened) {
  AppData& app = AppData::GetInstance();
  if (kContest >= static_cast<int32_t>(app.contestList_.size())) return false;
  const auto& contest = app.contestList_[kContest];
  if (!contest || !contest->data_) return false;
  const ContestData& d = *contest->data_;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c) continue;
    bool asks = false;
    for (const auto& r : Requests::GetRequestList(*c))
      asks = asks || (r.type_ == CitizenRequest::TYPE::CONTEST && r.contest_ == contest);
    if (!asks) continue;
    if (strengthened)
      for (int32_t i = 0; i < 4 && i < d.paramList_.Length(); ++i)
        if (CitizenParam* p = c->GetParam(i); p && d.paramList_[i] > 0) {
          p->valueMax_ = std::max(p->valueMax_, d.paramList_[i] * kShare / 100);
          p->value_ = d.paramList_[i] * kShare / 100;
        }
    run.id = c->id_;
    run.before = Of(*c);
    run.fee = d.costPointValue_;
    run.feeKind = d.costPointId_;
    // The kept town holds the fee's points itself.
    return run.feeKind >= 0 && run.feeKind < static_cast<int32_t>(app.pointList_.size()) &&
           app.pointList_[static_cast<size_t>(run.feeKind)]->value_ >= run.fee;
  }
  return false;
}

class ContestRoadTest : public PushedInputTest {
 protected:
  Entered Enter(bool strengthened, int64_t seed) {
    LayStore(KeptSessionStore(kContestSession));
    Entered run;
    int32_t town = -1, since = 0;
    KeySave save;
    // "メニュー", its first group, "相談一覧", the contest tab, the request.
    RequestTabOpener opener(All::CONTEST);
    std::string last;
    Player player;
    PlayTown(player, town, [&](const std::u16string& top16, platform::SdlHost& host) {
      AppData& app = AppData::GetInstance();
      const std::string top = String(top16).ToUtf8();
      since = top == last ? since + 1 : 0;
      if (top != last) run.tops.push_back(top);
      last = top;
      if (town == 5) {
        run.asked = FindTheRequest(run, strengthened);
        for (int32_t i = 0; i < 4 && i < static_cast<int32_t>(app.pointList_.size()); ++i)
          run.pointsBefore[i] = app.pointList_[i]->value_;
        run.winsBefore = app.SaveI(AppData::SAVEI_CONTEST_WIN_COUNT);
      }
      opener.Frame(player, town);
      if (top == "SubFormContestTopSub" && since == 30) {
        run.shots["entry"] = host.Device()->ReadScreen();
        // The judgement's draws come from the game's generator, from here
        // on from the run's seed.
        LibRandom::SetRandSeed(seed);
      }
      if (top == "SubFormContestTopSub") player.ClickArea(40, since, kDepart);
      if (run.departedAt < 0 && top == "SubFormContestExecutedSub") run.departedAt = town;
      // The show, the result and the celebration, tapped through.
      if (top != "GameForm" && top != "SubFormAllCitizenRequestListSub" && top != "SubFormContestTopSub" &&
          run.departedAt >= 0 && !save.Started()) {
        if (since == 28 && top == "SubFormContestResultSub") run.shots["result"] = host.Device()->ReadScreen();
        // The show is held down (it runs four times as fast while held),
        // let go every 40 frames so that a fresh tap moves its waits on;
        // the result and the celebration are tapped.
        if (top == "SubFormContestExecutedSub") {
          if (since % 40 == 1) PushMouse(SDL_MOUSEBUTTONDOWN, 320, 300);
          if (since % 40 == 36) PushMouse(SDL_MOUSEBUTTONUP, 320, 300);
        } else if (since > 20) {
          player.Click(20 + 15 * ((since - 20) / 15), since, 320, 300);
        }
      }
      if (run.departedAt >= 0 && top == "SubFormAllCitizenRequestListSub") player.Key(20, since, SDLK_ESCAPE);
      // Back in the town, the menu's save by keys.
      if (save.Frame(run.departedAt >= 0 && top == "GameForm" && since == 20)) run.record = SavedRecord();
      if (save.Done()) host.Quit();
      if (town == 4000) host.Quit();
    });
    return run;
  }
};

// The saved resident of `id`.
std::optional<Resident_> SavedResident(const ByteArray& record, const String& id) {
  for (const auto& m : SavedMaps(record))
    for (const auto& b : m ? m->buildingList_ : ArenaList<std::shared_ptr<MapBuilding>>{})
      for (const auto& c : b ? b->citizenList_ : ArenaList<std::shared_ptr<Citizen>>{})
        if (c && c->id_ == id) return Of(*c);
  return std::nullopt;
}

std::array<int32_t, 4> SavedPoints(const stage::util::Property& saved) {
  std::array<int32_t, 4> out{-1, -1, -1, -1};
  const auto points = SavedList<Point>(saved.bins[AppData::SAVEB_POINT]);
  for (size_t i = 0; i < 4 && i < points.size(); ++i) out[i] = points[i]->value_;
  return out;
}

// The dark pixels of the result's message box, where its closing line is
// written.
int32_t MessagePixels(const stage::ui::RgbaPixels& p) {
  return CountPixels(p, 110, 365, 530, 400,
                     [](int32_t r, int32_t g, int32_t b) { return r < 90 && g < 90 && b < 140; });
}

std::string Path(const Entered& run) {
  std::string path;
  for (const auto& t : run.tops) path += t + " ";
  return path;
}

TEST_F(ContestRoadTest, AWonContestRaisesTheSavedResidentAndALostOneOnlyCostsTheFee) {
  stage::ui::RgbaPixels wonResult, lostResult;
  // A seed whose judgement of the strengthened resident wins; the resident
  // as the kept town has it scores too low to win on any.
  constexpr int64_t kWinSeed = 3, kLoseSeed = 1;
  {
    const Entered run = Enter(true, kWinSeed);
    for (const auto& [k, p] : run.shots) KeepCapture(p, "contest-won-" + k + ".png");
    SCOPED_TRACE("won: " + Path(run));
    if (run.shots.count("result")) wonResult = run.shots.at("result");
    ASSERT_TRUE(run.asked) << "a resident of the kept town asks for the contest, whose fee the town holds";
    ASSERT_GE(run.departedAt, 0) << "the entry departed";
    ASSERT_GT(run.record.Length(), 0) << "the game saved";
    EXPECT_NE(std::find(run.tops.begin(), run.tops.end(), "SubFormCitizenRankUpSub"), run.tops.end())
        << "the new level was celebrated";
    const auto resident = SavedResident(run.record, run.id);
    ASSERT_TRUE(resident.has_value());
    EXPECT_EQ(resident->level, run.before.level + 1) << "a level higher";
    if (resident->level == Resident::GetLevelMax()) {
      EXPECT_EQ(resident->hobbyExp, run.before.hobbyExp) << "at the top level the hobby stays full";
    } else {
      EXPECT_LT(resident->hobbyExp, run.before.hobbyExp) << "the hobby starts again";
    }
    EXPECT_EQ(resident->maxima[0], run.before.maxima[0]);
    EXPECT_EQ(resident->maxima[1], run.before.maxima[1] + 10) << "the judged parameter's maximum raised";
    EXPECT_EQ(resident->maxima[2], run.before.maxima[2]);
    const stage::util::Property saved = AppData::LoadGameSave(run.record);
    EXPECT_EQ(saved.ints[AppData::SAVEI_CONTEST_WIN_COUNT], run.winsBefore + 1);
    const auto points = SavedPoints(saved);
    EXPECT_EQ(points[run.feeKind], run.pointsBefore[run.feeKind] - run.fee) << "the fee paid";
    EXPECT_EQ(points[3], run.pointsBefore[3] + 20) << "the win's points for the town";
  }
  ardel::testing::EndProgramRun(folder_);
  {
    const Entered run = Enter(false, kLoseSeed);
    for (const auto& [k, p] : run.shots) KeepCapture(p, "contest-lost-" + k + ".png");
    SCOPED_TRACE("lost: " + Path(run));
    if (run.shots.count("result")) lostResult = run.shots.at("result");
    ASSERT_TRUE(run.asked);
    ASSERT_GE(run.departedAt, 0) << "the entry departed";
    ASSERT_GT(run.record.Length(), 0) << "the game saved";
    EXPECT_NE(std::find(run.tops.begin(), run.tops.end(), "SubFormContestResultSub"), run.tops.end());
    EXPECT_EQ(std::find(run.tops.begin(), run.tops.end(), "SubFormCitizenRankUpSub"), run.tops.end());
    const auto resident = SavedResident(run.record, run.id);
    ASSERT_TRUE(resident.has_value());
    EXPECT_EQ(resident->level, run.before.level) << "the resident is as it was";
    EXPECT_EQ(resident->hobbyExp, run.before.hobbyExp);
    EXPECT_EQ(resident->maxima, run.before.maxima);
    const stage::util::Property saved = AppData::LoadGameSave(run.record);
    EXPECT_EQ(saved.ints[AppData::SAVEI_CONTEST_WIN_COUNT], run.winsBefore);
    const auto points = SavedPoints(saved);
    EXPECT_EQ(points[run.feeKind], run.pointsBefore[run.feeKind] - run.fee) << "the fee is gone";
    EXPECT_EQ(points[3], run.pointsBefore[3]) << "no win's points";
  }
  {
    SCOPED_TRACE("the result's closing lines: 受賞おめでとうございます, またのご参加をお待ちしています");
    ASSERT_GT(wonResult.width, 0);
    ASSERT_EQ(lostResult.width, wonResult.width);
    EXPECT_GT(MessagePixels(wonResult), 400);
    EXPECT_GT(MessagePixels(lostResult), 400);
    int32_t differ = 0;
    for (int32_t y = 365; y < 400; ++y)
      for (int32_t x = 110; x < 530; ++x)
        differ += wonResult.data[wonResult.Offset(x, y)] != lostResult.data[lostResult.Offset(x, y)];
    EXPECT_GT(differ, 400) << "each outcome writes its own line";
  }
}

}  // namespace contest_road
