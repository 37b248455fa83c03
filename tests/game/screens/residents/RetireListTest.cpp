// The retired residents list on the bundled tables: the empty list's four
// framed rows, the happiest first with its verdict (comment and trophy) and
// gauge, "MAX" at the level's maximum, the BEST marks against the kind's
// stored best (only when asked for, blinking), a list longer than its four
// rows, and the makers for the menu and the year's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/graphics/RecordingGraphics.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/residents/SubFormCitizenRetireList.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace retire_list_test {

using Retired = SubFormCitizenRetireListSub;

class RetireListTest : public GameScreenTest {
 protected:
  std::shared_ptr<CitizenData> kind;
  std::shared_ptr<CitizenLevelData> level;
  int32_t made = 0;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && !kind) kind = d;
    for (const auto& l : Data::GetInstance().citizenLevelData().Slots())
      if (l && !level) level = l;
    ASSERT_TRUE(kind && level);
    level->happinessMax_ = 100;
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    AppData::GetInstance().preCitizenList_.clear();
    AppData::GetInstance().retireCitizenList_.clear();
    GameScreenTest::TearDown();
  }
  std::shared_ptr<Citizen> Aged(int32_t happiness) {
    auto c = std::make_shared<Citizen>();
    c->id_ = String::FromUtf8("retired-" + std::to_string(++made));
    c->data_ = kind;
    c->familyName_ = u"老";
    c->lastName_ = String::FromUtf8(std::to_string(made));
    c->age_ = CitizenData::AGE::AGED;
    c->levelData_ = level;
    c->happiness_ = happiness;
    return c;
  }
  static const CitizenResultData& Verdict(int32_t index) {
    return *Data::GetInstance().citizenResultData().Find(index);
  }
  static std::shared_ptr<TrophyData> TrophyRef(int32_t id) {
    for (const auto& t : Data::GetInstance().trophyData().Slots())
      if (t && t->id_ == id) return t;
    return nullptr;
  }
  std::vector<std::string> Texts(LayoutScreen& s) {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s.Draw(rg);
    std::vector<std::string> out;
    for (const auto& c : rg.Calls())
      if (c.rfind("DrawString(", 0) == 0) out.push_back(c.substr(11));
    return out;
  }
  static int32_t Times(const std::vector<std::string>& texts, const std::string& t) {
    return static_cast<int32_t>(
        std::count_if(texts.begin(), texts.end(), [&](const std::string& c) { return c.rfind(t + ",", 0) == 0; }));
  }
};

TEST_F(RetireListTest, TheHappiestComesFirstWithItsVerdictGaugeAndMax) {
  struct Case {
    std::vector<int32_t> happiness;  // as given
    std::vector<int32_t> shown;      // in display order
    std::vector<int32_t> verdicts;   // the result record of each shown row
  };
  // clang-format off
  const Case cases[] = {
      {{}, {}, {}},
      {{80, 95}, {95, 80}, {9, 8}},
      {{100, 30, 60}, {100, 60, 30}, {10, 6, 3}},
      // Above the level's maximum: the last verdict, its comment and trophy.
      {{130, 250}, {250, 130}, {10, 10}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.happiness.size());
    Retired::Citizens list;
    for (int32_t h : c.happiness) list.push_back(Aged(h));
    auto s = Open<Retired>(list, false);
    const auto n = static_cast<int32_t>(c.shown.size());
    ASSERT_EQ(s->citizenNameList_.Length(), n);
    for (int32_t i = 0; i < n; ++i) {
      EXPECT_EQ(s->citizenHappinessList_[i], c.shown[static_cast<size_t>(i)]);
      EXPECT_FLOAT_EQ(s->citizenHappinessGaugeList_[i], std::min(c.shown[static_cast<size_t>(i)], 100) / 100.0f);
      const auto& v = Verdict(c.verdicts[static_cast<size_t>(i)]);
      EXPECT_EQ(s->citizenTextList_[i], v.text_);
      EXPECT_EQ(s->trophyFrameList_[i], Data::GetInstance().trophyData().Find(v.trophyId_)->iconFrame_);
      EXPECT_EQ(s->isHappinessMaxList_[i], c.shown[static_cast<size_t>(i)] >= 100);
      EXPECT_FALSE(s->isHappinesBest_[i]) << "no BEST marks from the menu";
    }
    // The rows seen draw the names; the comment of the happiest is drawn.
    const auto texts = Texts(*s);
    // (an outlined text is drawn nine times, its outline first)
    EXPECT_EQ(Times(texts, "MAX") > 0, !c.shown.empty() && c.shown[0] >= 100);
    EXPECT_EQ(Times(texts, "幸福度"), n);
    ASSERT_NE(s->List(), nullptr);
    DrawList(*s);
    EXPECT_FALSE(s->List()->IsScrollEnable()) << "four rows or fewer do not scroll";
  }
}

TEST_F(RetireListTest, BestMarksBeatTheKindsStoredBestOnlyWhenAskedFor) {
  auto pre = std::make_shared<PreCitizen>();
  pre->data_ = kind;
  pre->trophyData_ = TrophyRef(Verdict(6).trophyId_);
  ASSERT_TRUE(pre->trophyData_);
  AppData::GetInstance().preCitizenList_ = {pre};
  struct Case {
    int32_t happiness;
    bool best;
  };
  for (const Case& c : {Case{100, Verdict(10).trophyId_ > Verdict(6).trophyId_}, Case{65, false}, Case{0, false}}) {
    SCOPED_TRACE(c.happiness);
    auto marked = Open<Retired>(Retired::Citizens{Aged(c.happiness)}, true);
    EXPECT_EQ(marked->isHappinesBest_[0], c.best);
    auto plain = Open<Retired>(Retired::Citizens{Aged(c.happiness)}, false);
    EXPECT_FALSE(plain->isHappinesBest_[0]);
  }
  // A kind without a stored best: its first retiree gets no mark.
  pre->trophyData_ = nullptr;
  EXPECT_FALSE(Open<Retired>(Retired::Citizens{Aged(100)}, true)->isHappinesBest_[0]);
  // The mark blinks: shown twenty frames of every forty.
  pre->trophyData_ = TrophyRef(Verdict(0).trophyId_);
  auto s = Open<Retired>(Retired::Citizens{Aged(100)}, true);
  if (s->isHappinesBest_[0]) {
    int32_t shown = 0;
    for (int32_t f = 0; f < 40; ++f) {
      Frame(*s);
      shown += Times(Texts(*s), "BEST") > 0 ? 1 : 0;
    }
    EXPECT_EQ(shown, 20);
  }
}

TEST_F(RetireListTest, ALongListScrollsAndTheMakersReadTheMenusOrTheYearsResidents) {
  Retired::Citizens many;
  for (int32_t i = 0; i < 6; ++i) many.push_back(Aged(10 * i));
  AppData::GetInstance().retireCitizenList_ = many;
  RegisterResidentScreens();
  const auto maker = ScreenRegistry::Find(u"SubFormCitizenRetireListSub");
  ASSERT_TRUE(maker);
  auto menu = std::dynamic_pointer_cast<Retired>(maker(ScreenRequest{u"SubFormCitizenRetireListSub", {}, String()}));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->citizenNameList_.Length(), 6);
  EXPECT_EQ(menu->citizenHappinessList_[0], 50) << "the happiest first";
  host->top = menu;
  for (int32_t f = 0; f < 10; ++f) Frame(*menu);
  EXPECT_TRUE(menu->List()->IsScrollEnable()) << "six rows scroll in four";
  // The year's end: the residents it names (unknown ids left out), marked.
  auto year = std::dynamic_pointer_cast<Retired>(
      maker(ScreenRequest{u"SubFormCitizenRetireListSub", {1}, many[1]->id_ + u"\tnobody\t" + many[4]->id_}));
  ASSERT_NE(year, nullptr);
  ASSERT_EQ(year->citizenNameList_.Length(), 2);
  EXPECT_EQ(year->citizenList_[0], many[4]);
  EXPECT_FALSE(year->OnSelectedScrollList(0)) << "a row does nothing";
  EXPECT_FALSE(Closing(*year));
}

}  // namespace retire_list_test
