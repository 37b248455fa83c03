// Following a house from its applicants, as a player does it in a continued
// town (the golden store) with something found waiting at the top bar's
// treasure icon, by SDL events pushed into the host's queue: a click on a
// house with an applicant opens the applicants, "コマンド" (the left soft
// key) the command pop-up, "追跡する" follows the house. The town's state
// changes for the follow and back: each change builds the top bar again,
// and the bar, which takes no keys of its own, shows no focus frame or
// finger on the treasure icon after the follow.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/hud/SubFormCommand.h"
#include "game/map/ChipModel.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/town/GameForm.h"
#include "tests/program/Applicants.h"
#include "tests/program/PushedInput.h"
#include "tests/program/TownCells.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace follow_from_applicants_road {

using FollowFromApplicantsRoadTest = PushedInputTest;
constexpr int32_t kShell = 32, kCafe = 3000;

// The focus frame's orange (its breathing keeps it in this range), and the
// finger's skin beside it.
bool FrameOrange(int32_t r, int32_t g, int32_t b) { return r > 220 && g > 110 && g < 210 && b < 90; }
bool FingerSkin(int32_t r, int32_t g, int32_t b) { return r > 230 && g > 180 && g < 225 && b > 130 && b < 190; }

TEST_F(FollowFromApplicantsRoadTest, NoFocusFrameOrFingerStandsOnTheTreasureIconAfterFollowingAHouse) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, std::pair<int32_t, int32_t>> marks;  // frame: {orange, skin} at the right edge
  int32_t town = -1;
  bool followed = false;
  std::pair<int32_t, int32_t> door{-1, -1};
  POS at{-1, -1};
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 15) {
      Map& map = *GameForm::current_->map_;
      auto house = EmptyHouseBesideTheRoad(map, at);
      ASSERT_TRUE(house) << "an empty house beside the road";
      Applicant(map, house, u"app-solo", false);
      std::shared_ptr<Item> shell;
      for (const auto& i : AppData::GetInstance().itemList_)
        if (i && i->data_ && i->data_->id_ == kShell) shell = i;
      ASSERT_TRUE(shell);
      auto t = std::make_shared<Treasure>();
      auto cafe = ChipModel::GetInstance(kCafe);
      t->Init(shell->data_, 2, cafe ? cafe->data_ : nullptr);
      AppData::GetInstance().treasureList_.push_back(t);
      door = CellCentre(host, at);
    }
    player.Click(20, town, door.first, door.second);
    player.Click(80, town, 40, 452);
    player.ClickArea(130, town, 0x10000 | static_cast<int32_t>(SubFormCommand::KEY_FOLLOW));
    if (town > 130 && town < 200 && GameForm::current_ && GameForm::current_->isFocus_) followed = true;
    for (int32_t f : {18, 200, 300}) {
      if (town != f) continue;
      const auto p = host.Device()->ReadScreen();
      marks[f] = {CountPixels(p, p.width - 110, 130, p.width, 240, FrameOrange),
                  CountPixels(p, p.width - 110, 130, p.width, 240, FingerSkin)};
      KeepCapture(p, "follow-" + std::to_string(f) + ".png");
    }
    if (town == 300) host.Quit();
  });
  ASSERT_GE(town, 300) << "the continued town ran";
  EXPECT_EQ(String(tops[60]).ToUtf8(), "SubFormPreCitizenListSub") << "the house's tap opens the applicants";
  EXPECT_EQ(String(tops[120]).ToUtf8(), "SubFormCommandSub") << "コマンド opens the command pop-up";
  EXPECT_EQ(String(tops[200]).ToUtf8(), "GameForm") << "追跡する closes the screens";
  EXPECT_TRUE(followed) << "the town follows the house";
  // Town frame 18: the icon drawn (its gift box has some of the orange),
  // before any change of the town's state. The frame adds some 700 pixels
  // of orange, the finger some 450 of skin; the town under the edge moves
  // with the follow by a few.
  const auto base = marks[18];
  EXPECT_GT(base.first, 20) << "the treasure icon is drawn";
  for (int32_t frame : {200, 300}) {
    EXPECT_LE(marks[frame].first, base.first + 60) << "no focus frame on the treasure icon at town frame " << frame;
    EXPECT_LE(marks[frame].second, base.second + 60) << "no finger beside the treasure icon at town frame " << frame;
  }
}

}  // namespace follow_from_applicants_road
