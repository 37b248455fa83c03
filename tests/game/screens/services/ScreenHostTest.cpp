// The screens' host: a tap's request names the building at its cell, on
// the map of its index or else the town's (a cell past the numbers a cell
// can have names none, so nothing opens), and a request's text names
// resident ids between tabs.
#include "game/screens/services/ScreenHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/Building.h"
#include "game/screens/standing/StandingScreens.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace screen_host_test {

class ScreenHostTest : public ConstructionRulesTest {
 protected:
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    LoadTypes();
    map = StartMap(Layout(10, 10));
    town->town = std::make_shared<GameForm>();
    town->town->map_ = map;
    map->Build(POS(4, 4), 0, ids::SHOP, false, 0, 0, false, true);
  }
};

TEST_F(ScreenHostTest, ATapsRequestNamesTheBuildingAtItsCellAndOpensItsScreen) {
  RegisterStandingScreens();
  const auto shop = map->FindBuilding(4, 4);
  ASSERT_NE(shop, nullptr);
  constexpr int64_t kWrap = int64_t{1} << 32;
  struct Case {
    const char* what;
    std::vector<int64_t> args;
    bool found;
  } cases[] = {
      {"the cell on the town's map", {4, 4}, true},
      {"a map index past the maps: the town's", {4, 4, 7}, true},
      {"an empty cell", {1, 1}, false},
      {"x alone", {4}, false},
      {"x past the numbers of a cell", {4 + kWrap, 4}, false},
      {"y past the numbers of a cell", {4, 4 - kWrap}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenRequest request{u"SubFormAreaBonusSub", c.args, String()};
    const Tapped tapped = ScreenHost::Get()->TappedBuilding(request);
    EXPECT_EQ(tapped.building, c.found ? shop : nullptr);
    EXPECT_EQ(ScreenRegistry::Find(u"SubFormAreaBonusSub")(request) != nullptr, c.found) << "the area bonus opens";
  }
}

TEST(ScreenHostIdsTest, ARequestsTextNamesResidentIdsBetweenTabs) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> ids;
  };
  // clang-format off
  const Case cases[] = {
      {u"", {u""}},
      {u"a1", {u"a1"}},
      {u"a1\tb2", {u"a1", u"b2"}},
      {u"a1\t\tb2", {u"a1", u"", u"b2"}},
      {u"a1,b2", {u"a1,b2"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::vector<std::u16string> ids;
    for (const String& id : ResidentIds(String(c.text))) ids.push_back(id.OrEmpty());
    EXPECT_EQ(ids, c.ids) << String(c.text).ToUtf8();
    // The twin makes the same text again from the ids.
    std::vector<String> given(c.ids.begin(), c.ids.end());
    EXPECT_EQ(ResidentIdText(given).OrEmpty(), c.text) << String(c.text).ToUtf8();
  }
  EXPECT_TRUE(ResidentIdText({}).IsNull()) << "no residents make no text";
}

}  // namespace screen_host_test
