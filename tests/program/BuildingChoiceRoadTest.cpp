// The building choice as a player meets it, from a store with the road's
// saved town in slot 1, by SDL clicks pushed into the host's queue.
// A nursery (a two-by-two building) is set beside the road and an office on
// a raised cell just in front of it, as a player would have built them
// before the run continues. Two clicks where the office's raised top covers
// the nursery's front cell offer the choice of both, front first; the
// nursery's row clicked twice opens the nursery. Two clicks on the middle
// of the nursery, where only its own cells lie, open it at once: one
// building is never offered as a choice of itself.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/map/Building.h"
#include "game/screens/buildings/SubFormSelectBuildingList.h"
#include "game/screens/facilities/SubFormPlantZone.h"
#include "tests/program/PushedInput.h"
#include "tests/program/TownCells.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace building_choice_road {

using BuildingChoiceRoadTest = PushedInputTest;

constexpr int32_t kNursery = 4003, kOffice = 3008;

// The blue rim of a row's plate, not the window's pale ground.
bool Rim(int32_t r, int32_t g, int32_t b) { return b > 150 && r < 110 && g < 170 && b - r > 80; }

TEST_F(BuildingChoiceRoadTest, ATapOnTwoBuildingsOffersBothAndOneLargeBuildingOpensAtOnce) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  stage::ui::RgbaPixels choice;
  int32_t town = -1, k = 1;
  std::optional<POS> nursery;
  POS office{-1, -1};
  std::pair<int32_t, int32_t> both{-1, -1}, middle{-1, -1}, row0{-1, -1}, row1{-1, -1};
  std::vector<std::string> offered, expected;
  int32_t plates0 = -1, plates1 = -1, plates2 = -1;
  bool openedTheNursery = false, openedAtOnce = false;
  Player player;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    if (town == 15) {
      k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
      Map& map = *GameForm::current_->map_;
      // A lot with a bare cell in front of its base cell, for the raised
      // office.
      struct Front {
        int32_t dx, dy;
      };
      constexpr Front kFronts[] = {{1, 1}, {1, 0}, {0, 1}};
      const Front* front = nullptr;
      for (const POS& lot : BareLotsInView(host, 1)) {
        for (const Front& f : kFronts)
          if (!front && BareFootprint(map, lot.X + f.dx, lot.Y + f.dy, 0)) front = &f;
        if (!front) continue;
        map.Build(lot, 1, kNursery, false, 0, 0, false, true);
        auto b = map.FindBuilding(lot.X, lot.Y);
        if (b && map.HasWay(*b)) {
          nursery = lot;
          break;
        }
        map.Destroy(lot, 1, true);
        front = nullptr;
      }
      ASSERT_TRUE(nursery) << "a lot for the nursery beside the road with a bare cell in front";
      office = POS(nursery->X + front->dx, nursery->Y + front->dy);
      // Halfway from the middle of the nursery's base cell to the middle of
      // the office's top, a layer above its ground: both cover it.
      const auto ground = CellCentre(host, office), base = CellCentre(host, *nursery);
      both = {(ground.first + base.first) / 2, (ground.second - 12 * k + base.second) / 2};
      map.GetChip(office.X, office.Y).layer_ = 1;
      map.Build(office, 0, kOffice, false, 0, 0, false, true);
      GameForm::current_->ResetOffscreen();
      for (const POS& at : {office, *nursery}) expected.push_back(map.FindBuilding(at.X, at.Y)->GetBaseName().ToUtf8());
      middle = LotCentre(host, *nursery, 1);
    }
    player.Click(20, town, both.first, both.second);
    player.Click(35, town, both.first, both.second);
    if (town == 60) {
      if (auto s = Top<SubFormSelectBuildingListSub>()) {
        choice = host.Device()->ReadScreen();
        KeepCapture(choice, "building-choice.png");
        for (int32_t i = 0; i < s->buildingBaseNameList_.Length(); ++i)
          offered.push_back(s->buildingBaseNameList_[i].ToUtf8());
        const auto& list = s->Elem(4);
        auto rowAt = [&](int32_t row) { return std::make_pair((list.x + 75) * k, (list.y + 35 * row + 17) * k); };
        row0 = rowAt(0), row1 = rowAt(1);
        // The rims of the rows' plates, across each row's right half.
        auto plates = [&](int32_t row) {
          const int32_t y = (list.y + 35 * row) * k;
          return CountPixels(choice, (list.x + 75) * k, y, (list.x + 150) * k, y + 35 * k, Rim);
        };
        plates0 = plates(0), plates1 = plates(1), plates2 = plates(2);
      }
    }
    // The nursery's row: marked, then chosen.
    player.Click(70, town, row1.first, row1.second);
    player.Click(85, town, row1.first, row1.second);
    if (town == 110) openedTheNursery = Top<SubFormPlantZoneSub>() != nullptr;
    player.Click(115, town, 605, 452);
    player.Click(150, town, middle.first, middle.second);
    player.Click(165, town, middle.first, middle.second);
    if (town == 190) openedAtOnce = Top<SubFormPlantZoneSub>() != nullptr;
    if (town == 195) host.Quit();
  });
  ASSERT_GE(town, 195) << "the continued town ran";
  ASSERT_TRUE(nursery);
  EXPECT_EQ(String(tops[55]).ToUtf8(), "SubFormSelectBuildingListSub") << "the tap on both offers the choice";
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered, expected) << "the office in front first, then the nursery";
  EXPECT_GT(plates0, 0) << "the first row's plate is drawn";
  EXPECT_GT(plates1, 0) << "the second row's plate is drawn";
  EXPECT_EQ(plates2, 0) << "no plate where no building is listed";
  EXPECT_TRUE(openedTheNursery) << "the nursery's row opens the nursery";
  EXPECT_EQ(String(tops[180]).ToUtf8(), "SubFormPlantZoneSub") << "one large building opens without a choice";
  EXPECT_TRUE(openedAtOnce);
}

}  // namespace building_choice_road
