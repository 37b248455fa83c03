// The command pop-up over a building or a resident: the page its target
// gives (buttons drawn where each page puts them, the numbers on the
// rebuild button and the consult badge), the refusal of a rebuild with no
// recipe on offer, and each command's screen pushed above the pop-up with
// the opener's notice: the real rebuild screen reports a rebuild in place
// and not a bought hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/BuildingData.h"
#include "game/hud/SubFormCommand.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/people/Requests.h"
#include "game/screens/construction/ConstructionScreens.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace command_pop_up_test {

constexpr int32_t VILLA = 1002;
using T = ChipModelData::TYPE;

// The house's residents as the command window takes them.
std::vector<std::shared_ptr<Citizen>> Residents(const MapBuilding& house) {
  return {house.citizenList_.begin(), house.citizenList_.end()};
}

class CommandPopUpTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<MapBuilding> house;
  int notices = 0;
  std::vector<ScreenRequest> requests;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    auto villa = Listed(VILLA, T::HOUSE, 0, u"別荘");
    villa->size_ = 2;
    Start({villa});
    map->Build(POS(3, 3), 2, ids::HOUSE, false, 1, 0, false, true);
    house = map->FindBuilding(3, 3);
    ASSERT_NE(house, nullptr);
    auto c = std::make_shared<Citizen>();
    c->id_ = u"a";
    map->AddNewCitizen(*house, c);
    auto& points = AppData::GetInstance().pointList_;
    points.clear();
    for (int i = 0; i < 4; ++i) points.push_back(std::make_shared<Point>()), points.back()->value_ = 100;
    AppData::GetInstance().rebuildingList_.clear();
    Toast::Clear();
    RegisterConstructionScreens();
    // The screens of the other commands: a plain screen that records its request.
    for (const char16_t* name : {u"SubFormAreaBonusSub", u"SubFormCitizenRequestListSub"}) {
      ScreenRegistry::Register(name, [this](const ScreenRequest& r) -> ScreenRegistry::FormRef {
        requests.push_back(r);
        return SubForm::Create<RecordingScreen>();
      });
    }
  }
  void TearDown() override {
    for (const char16_t* name : {u"SubFormAreaBonusSub", u"SubFormCitizenRequestListSub"})
      ScreenRegistry::Register(name, {});
    ConstructionRulesTest::TearDown();
  }
  // A recipe from the house to the villa, possible now unless it waits.
  static void Recipe(int32_t number, bool possible, int32_t hintRank = -1) {
    auto d = std::make_shared<RebuildingData>();
    d->number_ = number;
    d->beforeModelId_ = ids::HOUSE;
    d->afterModelId_ = VILLA;
    d->cost_ = Array<int32_t>{1, 0, 0, 0};
    d->hintCost_ = Array<int32_t>{5, 5, 5, 5};
    d->cond_ = Array<int32_t>{0, 0, 0, 0, 0};
    d->period_ = possible ? 0 : 999;
    d->hintTownRank_ = hintRank;
    auto r = std::make_shared<Rebuilding>();
    r->data_ = d;
    AppData::GetInstance().rebuildingList_.push_back(r);
  }
  std::shared_ptr<SubFormCommandSub> ForHouse() {
    return Open<SubFormCommandSub>(house, [this] { ++notices; });
  }
  // The buttons drawn (uid and y inside the window), top to bottom.
  std::vector<std::string> Buttons(SubFormCommandSub& s) {
    DrawList(s);
    const auto& window = s.Elem(16);
    std::vector<std::pair<int32_t, int32_t>> shown;
    for (int32_t uid : {4, 6, 8, 12})
      if (s.Elem(uid).shownThisFrame) shown.emplace_back(s.Elem(uid).y - window.y, uid);
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> out;
    for (const auto& [y, uid] : shown) out.push_back(std::to_string(uid) + "@" + std::to_string(y));
    return out;
  }
  // Touches `key` as a click and lets the press effect run out.
  void Click(SubFormCommandSub& s, KeyID key) {
    s.OnClick(key);
    for (int i = 0; i < 8 && !Closing(s); ++i) Frame(s);
  }
  std::vector<ScreenRegistry::FormRef> Pushed() const { return common->pushed; }
};

TEST_F(CommandPopUpTest, EachTargetShowsItsPage) {
  struct Case {
    const char* what;
    std::vector<bool> recipes;  // one per recipe: possible now
    bool resident;
    int32_t page;
    std::vector<std::string> buttons;
    int32_t number;
  } cases[] = {
      {"a type without recipes: follow and influence", {}, false, SubFormCommand::p2, {"8@36", "4@86"}, 0},
      {"recipes, none on offer: the rebuild button shows 0",
       {false},
       false,
       SubFormCommand::p1,
       {"8@19", "6@60", "4@100"},
       0},
      {"two on offer", {true, true}, false, SubFormCommand::p1, {"8@19", "6@60", "4@100"}, 2},
      {"a resident: follow and consult", {}, true, SubFormCommand::p3, {"8@36", "12@86"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AppData::GetInstance().rebuildingList_.clear();
    for (size_t i = 0; i < c.recipes.size(); ++i) Recipe(static_cast<int32_t>(i + 1), c.recipes[i]);
    auto s = c.resident ? Open<SubFormCommandSub>(Residents(*house), house->citizenList_.front(), nullptr) : ForHouse();
    EXPECT_EQ(s->GetTimeLineEventId(), c.page);
    EXPECT_EQ(Buttons(*s), c.buttons);
    EXPECT_EQ(c.resident ? s->requestNum_ : s->rebuildingNum_, c.number);
    // Every button drawn takes touches under its key, none other.
    std::vector<int32_t> keys;
    for (const auto& a : KeyAreas()) keys.push_back(a->value & 0xFFFF);
    std::sort(keys.begin(), keys.end());
    std::vector<int32_t> expected;
    for (const auto& b : c.buttons) expected.push_back(b[0] == '1' ? 4 : b[0] == '4' ? 1 : b[0] == '6' ? 2 : 3);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
  }
}

TEST_F(CommandPopUpTest, ANumberIsDrawnOnTheRebuildButtonAndTheBadge) {
  Recipe(1, true);
  auto s = ForHouse();
  DrawList(*s);
  EXPECT_TRUE(s->Elem(11).shownThisFrame);
  EXPECT_EQ(s->Elem(11).numberText, String(u"1"));
  auto r = Open<SubFormCommandSub>(Residents(*house), house->citizenList_.front(), nullptr);
  DrawList(*r);
  EXPECT_TRUE(r->Elem(14).shownThisFrame);
  EXPECT_TRUE(r->Elem(15).shownThisFrame);
  EXPECT_EQ(r->requestNum_, static_cast<int32_t>(Requests::GetRequestList(*house->citizenList_.front()).size()));
}

TEST_F(CommandPopUpTest, ARebuildWithNothingOnOfferIsRefusedAndThePopUpStays) {
  Recipe(1, false);
  auto s = ForHouse();
  Click(*s, SubFormCommand::KEY_REBUILD);
  EXPECT_EQ(sound->Count(AppData::SeWarn), 1);
  EXPECT_EQ(Toast::Messages().size(), 1u);
  EXPECT_FALSE(Closing(*s));
  EXPECT_TRUE(Pushed().empty());
  EXPECT_EQ(notices, 0);
}

TEST_F(CommandPopUpTest, EachCommandOpensItsScreenAboveAndCloses) {
  struct Case {
    const char* what;
    KeyID key;
    bool resident;
    const char16_t* screen;
  } cases[] = {
      {"influence", SubFormCommand::KEY_INFLUENCE, false, u"SubFormAreaBonusSub"},
      {"consult", SubFormCommand::KEY_CONSULT, true, u"SubFormCitizenRequestListSub"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    common->pushed.clear();
    requests.clear();
    sound->se.clear();
    auto s = c.resident ? Open<SubFormCommandSub>(Residents(*house), house->citizenList_.front(), [this] { ++notices; })
                        : ForHouse();
    Click(*s, c.key);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, String(c.screen));
    ASSERT_EQ(Pushed().size(), 1u);
    EXPECT_TRUE(Closing(*s));
    EXPECT_EQ(sound->Count(AppData::SeClickAndOpen), 1);
  }
  // The influence screen gets the building's cell; the request list the resident.
  EXPECT_EQ(requests[0].text, String(u"a\ta"));
  // The request list's notice reaches the opener.
  requests[0].notice(false);
  EXPECT_EQ(notices, 1);
}

TEST_F(CommandPopUpTest, TheRebuildScreenTellsTheOpenerOnlyOfARebuild) {
  Recipe(1, true);
  auto s = ForHouse();
  Click(*s, SubFormCommand::KEY_REBUILD);
  EXPECT_TRUE(Closing(*s));
  ASSERT_EQ(Pushed().size(), 1u);
  auto rebuild = std::dynamic_pointer_cast<SubFormRebuildingSub>(Pushed()[0]);
  ASSERT_NE(rebuild, nullptr);
  EXPECT_EQ(rebuild->building_, house);
  // A bought hint changes nothing for the opener; a rebuild in place does.
  rebuild->callback_(false);
  EXPECT_EQ(notices, 0);
  host->top = rebuild;
  while (rebuild->LoopCounterEx() <= 8 && !rebuild->IsFinished()) Frame(*rebuild);
  rebuild->OnClick(SubFormRebuilding::KEY_REBUILD);
  for (int i = 0; i < 8 && !Closing(*rebuild); ++i) Frame(*rebuild);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(map->FindBuilding(3, 3)->modelData_->id_, VILLA);
}

TEST_F(CommandPopUpTest, FollowingWithoutAWalkerOnlyCloses) {
  auto s = Open<SubFormCommandSub>(Residents(*house), house->citizenList_.front(), [this] { ++notices; });
  Click(*s, SubFormCommand::KEY_FOLLOW);
  EXPECT_TRUE(Closing(*s));
  EXPECT_TRUE(Pushed().empty());
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(sound->se, std::vector<int32_t>{});
}

}  // namespace command_pop_up_test
