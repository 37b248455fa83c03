// A headless game day of the bundled town with residents out on its roads:
// no walker is stuck for good, and a save made in the middle of the day
// loads back to the same walkers, where they stood and with the same steps
// queued, and saves again to the same bytes.
#include <gtest/gtest.h>

#include <ostream>

#include "game/data/LibRandom.h"
#include "game/map/MapTownServices.h"
#include "game/people/PeopleMapServices.h"
#include "game/state/TownDriver.h"
#include "tests/game/people/PeopleRunFixture.h"

namespace ardel::game::testing {
namespace {

constexpr int32_t kDayHouseModel = 1001;

// Where a walker stands and what it is about to do.
struct WalkerState {
  String id;
  int32_t type, x, y, cellX, cellY;
  std::vector<int32_t> steps;
  bool operator==(const WalkerState&) const = default;
};

void PrintTo(const WalkerState& s, std::ostream* os) {
  *os << s.id.ToUtf8() << " type " << s.type << " at " << s.x << "," << s.y << " cell " << s.cellX << "," << s.cellY
      << " steps";
  for (int32_t id : s.steps) *os << " " << id;
}

std::vector<WalkerState> StatesOf(const Map& map) {
  std::vector<WalkerState> out;
  for (const auto& w : map.psnger_) {
    if (!w) continue;
    WalkerState s{w->citizenId_, w->type_, w->crntX_, w->crntY_, w->GetCrntPos().X, w->GetCrntPos().Y, {}};
    for (const auto& step : w->script_) s.steps.push_back(step->id_);
    out.push_back(std::move(s));
  }
  return out;
}

class WalkerDayTest : public PeopleRunFixture {};

TEST_F(WalkerDayTest, WalkersWalkTheRoadsForADayAndAMidDaySaveLoadsBackToTheSameWalkers) {
  LibRandom::SetRandSeed(7);
  int32_t guid = 0;
  Map::GuidSource() = [&guid](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid)); };
  AppData& app = NewGameOnBundledMap();
  Map& map = *app.mapList_.front();
  auto& people = *Service<MapServices>::Get();
  for (const POS& at : {POS(8, 16), POS(8, 19)}) {
    map.Build(at, 2, kDayHouseModel, false, 0, 0, false, true);
    auto house = map.FindBuilding(at.X, at.Y);
    ASSERT_TRUE(house);
    for (int32_t k = 0; k < 2; ++k) {
      const String id = Map::GetNewCitizenId();
      auto c = people.NewCitizen(k, CitizenData::AGE::ADULT, id, String());
      map.AddNewCitizen(*house, c);
      map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, k, id, CitizenData::AGE::ADULT, at, c,
                    nullptr);
    }
  }
  // The day's end saves on its own; the slot keeps the mid-day save.
  app.SetSysSaveI(AppData::SYSSAVEI_AUTO_SAVE, 0);
  TownDriver driver;
  // A day: until the hour comes round to where it started.
  const int32_t startHour = app.GetHour();
  bool newDay = false, saved = false, walkedOut = false;
  std::vector<uint8_t> midDay;
  std::vector<WalkerState> before;
  int32_t pass = 0;
  for (; pass < 200000 && !(newDay && app.GetHour() >= startHour); ++pass) {
    const int32_t hour = app.GetHour();
    driver.Pass(true);
    driver.Frame();
    newDay = newDay || app.GetHour() < hour;
    for (const auto& w : map.psnger_) {
      ASSERT_LT(w->stackFrame_, 30) << "a walker got stuck at " << w->GetCrntPos().X << "," << w->GetCrntPos().Y
                                    << " in hour " << app.GetHour();
      if (w->type_ == CitizenData::TYPE::CITIZEN && !w->isInside_ && w->isView()) walkedOut = true;
    }
    // In the middle of the day, with residents out: save.
    if (!saved && walkedOut && app.GetHour() >= startHour + 3) {
      app.SaveGame(false, true);
      midDay = StoredRecord(AppData::RSSYS_SAVE1);
      before = StatesOf(map);
      saved = true;
    }
  }
  EXPECT_TRUE(newDay);
  EXPECT_TRUE(walkedOut);
  ASSERT_TRUE(saved);
  ASSERT_FALSE(midDay.empty());
  int32_t residents = 0;
  for (const auto& w : map.psnger_) residents += w->type_ == CitizenData::TYPE::CITIZEN ? 1 : 0;
  EXPECT_EQ(residents, 4);

  // Restore the mid-day save into a fresh game state and save it again.
  Map::GuidSource() = [&guid](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid)); };
  AppData& loaded = FreshState();
  loaded.LoadGame(0);
  ASSERT_FALSE(loaded.mapList_.empty());
  EXPECT_EQ(StatesOf(*loaded.mapList_.front()), before);
  loaded.SaveGame(false, true);
  EXPECT_EQ(StoredRecord(AppData::RSSYS_SAVE1), midDay);
}

}  // namespace
}  // namespace ardel::game::testing
