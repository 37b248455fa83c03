// The news as a player meets it: a continued town kept just before nine in
// the second season of its second year runs the tourist news at nine; the
// television intro stops with the headline, a tap shows the news window with
// the town's name in its text, and the next tap closes it with the town
// running on below. Player input is SDL events pushed into the host's queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/Define.h"
#include "game/screens/reports/SubFormNews.h"
#include "game/state/AppData.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace news_road {

using NewsRoadTest = PushedInputTest;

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
  stage::util::Property save = AppData::LoadGameSave(GoldenRecord());
  save.ints[AppData::SAVEI_YEAR] = 2;
  save.ints[AppData::SAVEI_MONTH] = 1;
  save.ints[AppData::SAVEI_HOUR] = 8;
  save.ints[AppData::SAVEI_TIME] = Define::TIME_FRAME - 40;
  LayStore(GoldenStore(save.ToByteArray()));
  int32_t town = -1, openedAt = -1, tvAt = -1, mainAt = -1, closedAt = -1, ink = 0, framesAfter = 0;
  std::string page, townName;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    if (auto news = TopNews()) {
      if (openedAt < 0) openedAt = town;
      if (tvAt < 0 && news->GetCurrentFrameEvent() == SubFormNews::TV) {
        tvAt = town;
        KeepCapture(host.Device()->ReadScreen(), "news-intro.png");
      }
      if (mainAt < 0 && news->GetCurrentFrameEvent() == SubFormNews::MAIN) mainAt = town;
      if (mainAt > 0 && town == mainAt + 10) {
        const auto shot = host.Device()->ReadScreen();
        ink = InkOfPage(shot, *news);
        page = news->newsText_.ToUtf8();
        KeepCapture(shot, "news-page.png");
      }
      // Taps after the intro line is whole: one to the page, one to close.
      if (tvAt > 0) player.Click(tvAt + 30, town, 320, 240);
      if (mainAt > 0) player.Click(mainAt + 20, town, 320, 240);
    } else if (openedAt > 0 && top == u"GameForm") {
      if (closedAt < 0) closedAt = town;
      ++framesAfter;
    }
    townName = AppData::GetInstance().save_.strs[AppData::SAVES_NAME].ToUtf8();
    if (town == (closedAt > 0 ? closedAt + 20 : 600)) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_GT(openedAt, 0) << "the news opened at nine in the second season of the second year";
  ASSERT_GT(tvAt, openedAt) << "the intro stopped for the player";
  ASSERT_GT(mainAt, tvAt) << "a tap showed the news window";
  EXPECT_NE(page.find(townName), std::string::npos) << page;
  EXPECT_GT(ink, 20) << "the page's text drawn where the layout puts it";
  ASSERT_GT(closedAt, mainAt) << "the next tap closed the one-page news";
  EXPECT_GE(framesAfter, 15) << "the town runs on";
}

}  // namespace news_road
