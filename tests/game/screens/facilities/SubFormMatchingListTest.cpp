// The combination list on the town map tests' types: the names hidden as
// "???" until a combination is completed (or, from the second playthrough
// on, completed in the one before, still in the grey style and not
// counted), the count in the title, the eight row backgrounds with fewer
// combinations, the completed rows' orange style and mark, a touch that
// only moves the selection, and the maker the main menu's entry runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/BuildingData.h"
#include "game/map/MapSavePasses.h"
#include "game/map/Matching.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/facilities/SubFormMatchingList.h"
#include "game/state/AppData.h"
#include "game/state/Loop.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace matching_list_test {

using List = SubFormMatchingListSub;
constexpr int32_t CAFE = 3100, FLOWERS = 8100, BAKERY = 3101;

// The list noting the cells its row elements are drawn in.
class SeenList : public List {
 public:
  std::vector<std::pair<int32_t, int32_t>> cells;  // uid, row
  int32_t CellsOf(int32_t uid) const {
    int32_t n = 0;
    for (const auto& c : cells) n += c.first == uid ? 1 : 0;
    return n;
  }
  bool InRow(int32_t uid, int32_t row) const {
    for (const auto& c : cells)
      if (c.first == uid && c.second == row) return true;
    return false;
  }

 protected:
  void OnDrawElement(Graphics& g, ElementState& e) override {
    List::OnDrawElement(g, e);
    if (CurrentRow() >= 0) cells.emplace_back(e.def->uid, CurrentRow());
  }
};

class MatchingListTest : public GameScreenTest {
 protected:
  ScopedService<SavePassServices> passes;

  static std::shared_ptr<ChipModelData> Named(int32_t id, int32_t type, const char16_t* name) {
    auto d = Type(id, type, 0);
    d->name_ = name;
    return d;
  }
  static std::string Combination(int32_t id, int32_t a, int32_t b, int32_t land, int32_t popular) {
    MatchingData m;
    m.id_ = id;
    m.modelIdList_ = Array<int32_t>{a, b};
    m.range_ = 2;
    m.addLandPrice_ = land;
    m.addPopular_ = popular;
    m.execScript_ = Array<Array<int32_t>>(0);
    return ToLine(m) + "\n";
  }
  // The three combinations (café and flowers, bakery and flowers, café and
  // bakery).
  void SetUp() override {
    GameScreenTest::SetUp();
    InstallMapSavePasses();
    using T = ChipModelData::TYPE;
    LoadTypes({Named(CAFE, T::BUILDING_1x1, u"喫茶店"), Named(BAKERY, T::BUILDING_1x1, u"パン屋"),
               Named(FLOWERS, T::DECORATION, u"花壇")},
              Combination(0, CAFE, FLOWERS, 5, 3) + Combination(1, BAKERY, FLOWERS, 12, 0) +
                  Combination(2, CAFE, BAKERY, 30, 40));
  }
  void TearDown() override {
    AppData::GetInstance().loop_ = nullptr;
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  static std::vector<std::shared_ptr<Matching>>& Matchings() { return AppData::GetInstance().matchingList_; }
  // The carry-over of a playthrough that completed combination `id`.
  static void CompletedBefore(int32_t id) {
    AppData& app = AppData::GetInstance();
    Matchings()[static_cast<size_t>(id)]->isComplete_ = true;
    app.loop_ = std::make_shared<Loop>();
    app.loop_->Save();
    Matchings()[static_cast<size_t>(id)]->isComplete_ = false;
  }
  static std::vector<std::string> Names(const Array<String>& a) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < a.Length(); ++i) out.push_back(a[i].ToUtf8());
    return out;
  }
};

TEST_F(MatchingListTest, TheNamesShowOnceCompletedOrCompletedInTheLastPlaythrough) {
  struct Row {
    const char* name;
    std::vector<int32_t> completed;
    int32_t before;  // completed in the carry-over (-1: none)
    int32_t loops;
    std::vector<std::string> first, second;
    std::vector<bool> found;
    std::string count;
  };
  // clang-format off
  const std::vector<Row> rows = {
      {"nothing completed", {}, -1, 0, {"???", "???", "???"}, {"???", "???", "???"}, {false, false, false}, "0/3"},
      {"one completed", {1}, -1, 0, {"???", "パン屋", "???"}, {"???", "花壇", "???"}, {false, true, false}, "1/3"},
      {"two completed",
       {0, 2},
       -1,
       0,
       {"喫茶店", "???", "喫茶店"},
       {"花壇", "???", "パン屋"},
       {true, false, true},
       "2/3"},
      {"the last playthrough's, second playthrough",
       {},
       2,
       1,
       {"???", "???", "喫茶店"},
       {"???", "???", "パン屋"},
       {false, false, false},
       "0/3"},
      {"the last playthrough's, first playthrough", {}, 2, 0, {"???", "???", "???"}, {"???", "???", "???"},
       {false, false, false}, "0/3"},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    AppData& app = AppData::GetInstance();
    for (const auto& m : Matchings()) m->isComplete_ = false;
    app.loop_ = nullptr;
    if (r.before >= 0) CompletedBefore(r.before);
    app.SetSaveI(AppData::SAVEI_GAME_LOOP_NUM, r.loops);
    for (int32_t i : r.completed) Matchings()[static_cast<size_t>(i)]->isComplete_ = true;
    auto s = Open<SeenList>();
    Frame(*s);
    EXPECT_EQ(Names(s->chipNameList0_), r.first);
    EXPECT_EQ(Names(s->chipNameList1_), r.second);
    for (int32_t i = 0; i < 3; ++i) {
      EXPECT_EQ(s->isFoundList_[i], r.found[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(s->idList_[i], i);
      // A completed row draws orange with white names and the mark; the
      // others grey, without the mark.
      EXPECT_EQ(s->InRow(11, i), r.found[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(s->InRow(17, i), r.found[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(s->InRow(14, i), !r.found[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(s->numText_.ToUtf8(), r.count);
    app.SetSaveI(AppData::SAVEI_GAME_LOOP_NUM, 0);
  }
}

TEST_F(MatchingListTest, FewerThanEightCombinationsStillDrawEightRowBackgrounds) {
  auto s = Open<SeenList>();
  s->cells.clear();
  Frame(*s);
  // Three combinations: eight faint backgrounds, three numbers and values.
  EXPECT_EQ(s->CellsOf(10), 8);
  EXPECT_EQ(s->CellsOf(12), 3);
  EXPECT_EQ(s->CellsOf(20), 3);
  EXPECT_EQ(s->CellsOf(21), 3);
  EXPECT_FALSE(s->InRow(12, 3)) << "a row past the last combination shows only its background";
  EXPECT_EQ(s->paramList0_[2], 30);
  EXPECT_EQ(s->paramList1_[2], 40);
}

TEST_F(MatchingListTest, TheMenuEntryMakesItAndBackClosesIt) {
  RegisterFacilityScreens();
  const auto maker = ScreenRegistry::Find(u"SubFormMatchingListSub");
  ASSERT_TRUE(maker);
  auto screen = std::dynamic_pointer_cast<List>(maker(ScreenRequest{String(u"SubFormMatchingListSub"), {}, String()}));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->numText_.ToUtf8(), "0/3");
  auto s = Open<List>();
  // A touch or the select key on a row only moves the selection.
  Frame(*s, Mask(KeyID::DOWN));
  Frame(*s);
  Frame(*s, Mask(KeyID::SELECT));
  Frame(*s);
  EXPECT_FALSE(Closing(*s));
  Frame(*s, Mask(KeyID::SOFT2));
  Frame(*s);
  EXPECT_TRUE(Closing(*s));
}

}  // namespace matching_list_test
