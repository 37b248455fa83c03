// The news as a player meets it: a town of the kept second road, continued
// from the store its game wrote at the start of the second season of its
// second year, plays on by the game's clock (the town's notices tapped away
// as they come) and runs the tourist news at nine; the
// television intro stops with the headline, a tap shows the news window with
// the town's name in its text, and the next tap closes it with the town
// running on below. Player input is SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screens/reports/SubFormNews.h"
#include "game/state/AppData.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace news_road {

using NewsRoadTest = KeptTownTest;
// The kept session that opens on the morning of the second year's second
// season.
constexpr int32_t kSecondSeasonSession = 13;

std::shared_ptr<SubFormNewsSub> TopNews() {
  return std::dynamic_pointer_cast<SubFormNewsSub>(FormManager::GetInstance()->GetTopForm());
}

// Dark pixels of the news text's first line, where the layout puts it.
int32_t InkOfPage(const stage::ui::RgbaPixels& shot, const SubFormNewsSub& s) {
  const auto& t = s.Elem(SubFormNews::kPage);
  int32_t ink = 0;
  for (int32_t x = t.x * 2; x < (t.x + t.drawn.width) * 2; ++x)
    for (int32_t y = t.y * 2; y < (t.y + 12) * 2; ++y) {
      const int64_t i = shot.Offset(x, y);
      const auto c = [&](int k) { return static_cast<int32_t>(static_cast<uint8_t>(shot.data[i + k])); };
      ink += c(0) < 80 && c(1) < 80 && c(2) < 80 ? 1 : 0;
    }
  return ink;
}

TEST_F(NewsRoadTest, TheSecondYearsTouristNewsIsBroadcastAndClosedByTaps) {
  int32_t openedAt = -1, tvAt = -1, mainAt = -1, closedAt = -1, ink = 0, framesAfter = 0, year = -1, season = -1;
  std::string page, townName;
  EventPlayer player;
  // The news takes the test's own taps.
  player.answers["SubFormNewsSub"] = [](EventPlayer&) {};
  const int32_t town = PlayFrom(
      kSecondSeasonSession, player,
      [&](platform::SdlHost& host) {
        const int32_t now = player.Now();
        if (auto news = TopNews()) {
          if (openedAt < 0)
            openedAt = now, year = AppData::GetInstance().GetYear(), season = AppData::GetInstance().GetMonth();
          if (tvAt < 0 && news->GetCurrentFrameEvent() == SubFormNews::TV) {
            tvAt = now;
            KeepCapture(host.Device()->ReadScreen(), "news-intro.png");
          }
          if (mainAt < 0 && news->GetCurrentFrameEvent() == SubFormNews::MAIN) mainAt = now;
          if (mainAt > 0 && now == mainAt + 10) {
            const auto shot = host.Device()->ReadScreen();
            ink = InkOfPage(shot, *news);
            page = news->newsText_.ToUtf8();
            KeepCapture(shot, "news-page.png");
          }
          // Taps after the intro line is whole: one to the page, one to close.
          if (tvAt > 0 && now == tvAt + 30) player.Click(320, 240);
          if (mainAt > 0 && now == mainAt + 20) player.Click(320, 240);
        } else if (openedAt > 0 && TopName() == "GameForm") {
          if (closedAt < 0) closedAt = now;
          ++framesAfter;
        }
        townName = AppData::GetInstance().save_.strs[AppData::SAVES_NAME].ToUtf8();
        return closedAt > 0 && now >= closedAt + 20;
      },
      3000);
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_GT(openedAt, 0) << "the news opened at nine in the second season of the second year";
  EXPECT_EQ(year, 2);
  EXPECT_EQ(season, 1);
  ASSERT_GT(tvAt, openedAt) << "the intro stopped for the player";
  ASSERT_GT(mainAt, tvAt) << "a tap showed the news window";
  EXPECT_NE(page.find(townName), std::string::npos) << page;
  EXPECT_GT(ink, 20) << "the page's text drawn where the layout puts it";
  ASSERT_GT(closedAt, mainAt) << "the next tap closed the one-page news";
  EXPECT_GE(framesAfter, 15) << "the town runs on";
}

}  // namespace news_road
