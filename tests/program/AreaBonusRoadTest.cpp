// The area bonus breakdown as a player reaches it: in the continued town (the
// golden store) a click on the cafe opens its information, the left soft key
// its command pop-up, and the pop-up's influence button the breakdown of the
// cafe's area bonuses, titled with the cafe's name; "戻る" closes it and the
// information is on top again.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frame looked at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/form/FormManagerBase.h"
#include "game/hud/SubFormCommand.h"
#include "game/screens/standing/SubFormAreaBonus.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace area_bonus_road {

using AreaBonusRoadTest = PushedInputTest;

TEST_F(AreaBonusRoadTest, TheCafesCommandPopUpOpensItsAreaBonusBreakdown) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::string receiver;
  bool receives = false;
  int32_t rows = -1;
  std::pair<int32_t, int32_t> cafe{-1, -1};
  int32_t town = -1;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 15) cafe = TownFrameNow(host).centres.at({kCafeCell.X, kCafeCell.Y});
    if (town == 20) PushMouse(SDL_MOUSEBUTTONDOWN, cafe.first, cafe.second);
    if (town == 23) PushMouse(SDL_MOUSEBUTTONUP, cafe.first, cafe.second);
    // The information's left soft key: the command pop-up; its influence button.
    player.Click(80, town, 40, 452);
    player.ClickArea(130, town, 0x10000 | static_cast<int32_t>(SubFormCommand::KEY_INFLUENCE));
    if (town == 190) {
      KeepCapture(host.Device()->ReadScreen(), "area-bonus.png");
      auto form = stage::form::FormManagerBase::GetInstance()->GetTopForm();
      if (auto* s = dynamic_cast<SubFormAreaBonusSub*>(form.get())) {
        receiver = s->receiveBonusBuildingName_.ToUtf8();
        receives = s->isReseiveAreaBonus_;
        rows = s->giveBonusBuildingNames_.IsNull() ? 0 : s->giveBonusBuildingNames_.Length();
      }
    }
    // "戻る".
    player.Click(200, town, 605, 452);
    if (town == 250) host.Quit();
  });
  ASSERT_GE(town, 250) << "the continued town ran";
  EXPECT_EQ(String(tops[70]).ToUtf8(), "SubFormBuildingInfoSub");
  EXPECT_EQ(String(tops[120]).ToUtf8(), "SubFormCommandSub");
  EXPECT_EQ(String(tops[190]).ToUtf8(), "SubFormAreaBonusSub");
  EXPECT_NE(receiver.find("喫茶店"), std::string::npos) << receiver;
  EXPECT_TRUE(receives) << "the cafe receives area bonuses";
  EXPECT_GE(rows, 1) << "at least the total row";
  EXPECT_EQ(String(tops[245]).ToUtf8(), "SubFormBuildingInfoSub");
}

}  // namespace area_bonus_road
