// A mission's completion as a player meets it: a town of the kept second
// road continues from the store its game wrote while the first mission (a
// flower bed), started there at the town hall, was running; the town's
// notices are tapped away as they come, and when its time is up on the
// game's clock the town hall's notice opens with the mission's name, the
// completion pays its reward, and taps close the notice (the first
// completing the name's reveal) and the reward's pop-up, with the town
// running on. Player input is SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screens/missions/SubFormMissionComplete.h"
#include "game/state/AppData.h"
#include "game/state/Mission.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace mission_complete_road {

using MissionCompleteRoadTest = PushedInputTest;
// The kept session that opens with the first mission running, started by
// the road's player, and most of its hours still to run.
constexpr int32_t kRunningSession = 10;

std::shared_ptr<SubFormMissionCompleteSub> TopNotice() {
  return std::dynamic_pointer_cast<SubFormMissionCompleteSub>(FormManager::GetInstance()->GetTopForm());
}

// Dark pixels of the name's line, where the layout puts it.
int32_t InkOfName(const stage::ui::RgbaPixels& shot, const SubFormMissionCompleteSub& s) {
  const auto& t = s.Elem(SubFormMissionComplete::kText);
  int32_t ink = 0;
  for (int32_t x = t.x * 2; x < (t.x + t.drawn.width) * 2; ++x)
    for (int32_t y = t.y * 2; y < (t.y + 13) * 2; ++y) {
      const int64_t i = shot.Offset(x, y);
      const auto c = [&](int k) { return static_cast<int32_t>(static_cast<uint8_t>(shot.data[i + k])); };
      ink += c(0) < 80 && c(1) < 80 && c(2) < 80 ? 1 : 0;
    }
  return ink;
}

TEST_F(MissionCompleteRoadTest, TheTownHallAnnouncesTheCompletedMissionAndPaysItsReward) {
  LayStore(KeptSessionStore(kRunningSession));
  int32_t town = -1, openedAt = -1, closedAt = -1, ink = 0, framesAfter = 0;
  int64_t moneyBefore = -1, moneyAtNotice = -1;
  std::string name, below;
  bool completed = false, running = false;
  Player player;
  // Until the notice: the town's own notices tapped away.
  EventPlayer waiting;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    auto& app = AppData::GetInstance();
    Mission* mission = Mission::Get(0);
    if (!mission) return host.Quit();
    if (town == 1) running = mission->state_ == Mission::STAT::RUNNING && mission->time_ < mission->GetTimeMax();
    if (openedAt < 0 && !TopNotice()) {
      moneyBefore = app.GetMoney();
      waiting.Frame(town);
    }
    if (auto notice = TopNotice()) {
      if (openedAt < 0) openedAt = town, moneyAtNotice = app.GetMoney(), completed = mission->isComplete_;
      name = notice->Elem(SubFormMissionComplete::kText).shown.ToUtf8();
      if (town == openedAt + 40) {
        const auto shot = host.Device()->ReadScreen();
        ink = InkOfName(shot, *notice);
        KeepCapture(shot, "mission-complete.png");
      }
      // Taps until it closes: the first may only complete the reveal.
      for (int32_t k = 0; k < 6; ++k) player.Click(openedAt + 41 + 20 * k, town, 320, 240);
    } else if (openedAt > 0) {
      if (closedAt < 0) closedAt = town, below = String(top).ToUtf8();
      // The reward's pop-up, under the notice, takes its own taps.
      for (int32_t k = 0; k < 4; ++k) player.Click(closedAt + 30 + 30 * k, town, 320, 240);
      if (top == u"GameForm") ++framesAfter;
    }
    if (town == (framesAfter > 20 ? town : 4000)) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_TRUE(running) << "the kept town's mission runs";
  ASSERT_GT(openedAt, 1) << "the notice opened when the mission's time was up";
  EXPECT_TRUE(completed);
  EXPECT_EQ(moneyAtNotice, moneyBefore + 100) << "the completion paid its reward";
  EXPECT_EQ(name, "花壇を建てよう\nが完了しました");
  EXPECT_GT(ink, 20) << "the name drawn where the layout puts it";
  ASSERT_GT(closedAt, openedAt) << "taps closed the notice";
  EXPECT_EQ(below, "SubFormGetSub") << "the reward's pop-up under it";
  EXPECT_GE(framesAfter, 15) << "the town runs on once the reward is taken";
}

}  // namespace mission_complete_road
