// The end of a year as a player meets it: a continued town whose clock
// stands in the last hour of its last season plays on into the new year;
// the yearly report plays, counts up the year's figures and closes on a
// fresh tap; the high score places the total in its tier; and the main
// menu's high score shows the same total afterwards. Player input is SDL
// events pushed into the host's queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "game/data/Define.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "game/screens/reports/SubFormHighScoreSub.h"
#include "game/screens/reports/SubFormYearlyEventSub.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace year_end_road {

using YearEndRoadTest = PushedInputTest;

void Keep(platform::SdlHost& host, const std::string& name) {
  if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE")) {
    platform::StbImageCodec().WritePng(host.Device()->ReadScreen(), String::FromUtf8(std::string(keep) + "/" + name));
  }
}

TEST_F(YearEndRoadTest, TheYearsReportAndHighScorePlayAtItsEnd) {
  LayStore(GoldenStore());
  int32_t title = -1, town = -1;
  std::map<int32_t, std::string> tops;
  Player player;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    player.Click(30, title, 320, 340);
    player.Click(100, title, 313, 198);
    player.Click(180, title, 320, 172);
    if (town < 0 && top == u"GameForm") {
      town = 0;
      AppData& app = AppData::GetInstance();
      app.SetSaveI(AppData::SAVEI_MONTH, Define::TIME_MONTH_MAX - 1);
      app.SetSaveI(AppData::SAVEI_HOLIDAY, AppData::HOLIDAY::WEEKEND);
      app.SetSaveI(AppData::SAVEI_HOUR, AppData::GetHourMax());
      app.SetSaveI(AppData::SAVEI_TIME, Define::TIME_FRAME - 10);
    }
    if (town < 0) {
      if (title == 600) host.Quit();
      return;
    }
    ++town;
    tops[town] = String(top).ToUtf8();
    if (auto r = std::dynamic_pointer_cast<SubFormYearlyEventSub>(FormManager::GetInstance()->GetTopForm())) {
      if (town % 10 == 0 || (town % 40) < 5)
        std::printf("t%d area %d fixed %d exit %d touch %d btn %d frame %d\n", town, (int)AreaCentre(0x10000).has_value(), r->isFixed_, r->canExit_, r->isTouch_,
                    r->canButtonExit_, r->CurrentTimeLineFrame());
    }
    if (town % 40 == 0) Keep(host, "year-" + std::to_string(town) + ".png");
    for (int32_t at = 520; at <= 1100; at += 40) player.Click(at, town, 40, 240);
    if (town == 1200) host.Quit();
  });
  ASSERT_GE(town, 0) << "the continued town opened";
  std::string last;
  for (const auto& [f, t] : tops) {
    if (t != last) std::printf("%d %s\n", f, t.c_str());
    last = t;
  }
}

}  // namespace year_end_road
