// The applicants screen on the bundled tables, as tables of cases: an empty
// house with no applicants (the message, the land price and comfort, the
// item button, no list), one group and several (a pair among them) with
// their heads, partners and bonuses, the pages over every empty house, the
// window placed alike in a portrait and a landscape view; a group whose
// lead walker has left is refused with nothing changed; declining sends
// every group away and closes the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/hud/SubFormCommand.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/people/Action.h"
#include "game/people/Resident.h"
#include "game/people/Walker.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace pre_citizen_list_test {

using S = SubFormPreCitizenList;

// Fixture for the applicants screen: a fresh 20 x 20 map for each test, helpers that put empty
// houses and waiting groups on it, and Open, which hands the screen to the host. SetUp may leave
// `kind` null when the tables hold no citizen row, so the tests assert it before they call
// Applicant, which reads kind->id_.
class PreCitizenListTest : public GameScreenTest {
 protected:
  std::shared_ptr<Map> map;
  std::shared_ptr<CitizenData> kind;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    map = StartMap(Layout(20, 20));
    // Takes the first row of type CITIZEN and skips empty slots. It has to follow LoadBundled,
    // which provides the tables; `!kind` keeps later rows from replacing the first match.
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && d->type_ == CitizenData::TYPE::CITIZEN && !kind) kind = d;
  }
  // Builds the empty-house model at `p` and returns what the map then finds on that cell. A
  // refused build therefore shows up as a failed look-up, which is why the callers assert the
  // result.
  std::shared_ptr<MapBuilding> EmptyHouse(POS p) {
    const ChipModelData* empty = ChipModelData::GetEmptyHouseModel();
    map->Build(p, empty->size_, empty->id_, false, 0, 0, false, true);
    return map->FindBuilding(p.X, p.Y);
  }
  // A group waiting at `house` as a visitor whose preview was accepted
  // leaves it; `walker` false: its lead walker has left the map.
  void Applicant(const std::shared_ptr<MapBuilding>& house, const char16_t* id, bool pair, bool walker = true) {
    // One person is two objects: the Citizen who would move in and the Psnger who walks the map.
    // They share the id and the table row, and tmpCitizen_ ties the walker to its resident. The
    // walker starts on the house's own cell.
    auto person = [&](const String& who) {
      auto c = std::make_shared<Citizen>();
      Resident::Init(*c, kind, CitizenData::AGE::ADULT, who, String(), nullptr, Array<String>(0));
      auto w = std::make_shared<Psnger>();
      Walker::Init(*w, CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, map.get(), kind->id_, who,
                   CitizenData::AGE::ADULT, *house->pos_);
      w->tmpCitizen_ = c;
      return w;
    };
    auto lead = person(String(id));
    // The array holds the same Citizen objects as the walkers' tmpCitizen_, not copies, so a group
    // in the house's list can be matched to its walkers by identity.
    Array<std::shared_ptr<Citizen>> group(pair ? 2 : 1);
    group[0] = lead->tmpCitizen_;
    if (pair) {
      // The partner's id is the lead's with "-b" added, so the pair made from "pb" is "pb" and
      // "pb-b". The partner is not put into map->psnger_; it is reached through the lead's
      // buddyPsnger_.
      lead->buddyPsnger_ = person(String(id) + String(u"-b"));
      group[1] = lead->buddyPsnger_->tmpCitizen_;
    }
    Action::InitGoal(*lead, house, house->pos_->X, house->pos_->Y, ChipModelData::ACTION::PREVIEW, 10);
    // With `walker` false the group still joins the house's list below but its lead is missing
    // from map->psnger_, which is exactly the state the refusal test needs.
    if (walker) map->psnger_.push_back(lead);
    house->preCitizenList_.push_back(group);
  }
  std::shared_ptr<SubFormPreCitizenListSub> Open(const std::vector<std::shared_ptr<MapBuilding>>& houses,
                                                 const std::shared_ptr<MapBuilding>& shown) {
    // The form must be the host's top before the frames run. Twelve frames give the opening time
    // to pass, so the tests start with a screen that takes keys.
    auto s = SubForm::Create<SubFormPreCitizenListSub>(map, houses, shown);
    host->top = s;
    for (int i = 0; i < 12; ++i) Frame(*s);
    return s;
  }
};

TEST_F(PreCitizenListTest, TheRowsFollowTheHousesGroups) {
  ASSERT_TRUE(kind);
  struct Case {
    std::vector<bool> pairs;  // one entry a group
  } cases[] = {{{}}, {{false}}, {{false, true, false}}, {{true, true, false, false}}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pairs.size());
    // The houses of earlier cases stay on the shared map, so each case gets its own plot four
    // cells from the next: n = 0 to 3 gives (4,4), (8,4), (12,4) and (4,8).
    auto house = EmptyHouse(POS{4 + 4 * (n % 3), 4 + 4 * (n / 3)});
    ++n;
    ASSERT_TRUE(house);
    // Ids must differ across cases because earlier walkers are still on the map. `n` is already
    // raised here, so the second case makes "ga2" and the third "ga3", "gb3" and "gc3".
    for (size_t i = 0; i < c.pairs.size(); ++i)
      Applicant(house,
                (u"g" + std::u16string(1, static_cast<char16_t>(u'a' + i)) +
                 std::u16string(1, static_cast<char16_t>(u'0' + n)))
                    .c_str(),
                c.pairs[i]);
    auto s = Open({house}, house);
    const int32_t rows = static_cast<int32_t>(c.pairs.size());
    EXPECT_EQ(s->citizen1HeadImgIdList_.Length(), rows);
    EXPECT_EQ(s->isListZero_, rows == 0);
    DrawList(*s);
    const auto shown = Shown(*s);
    EXPECT_EQ(Has(shown, S::UID_LIST), rows > 0) << "the list";
    EXPECT_EQ(Has(shown, S::UID_DECLINE), rows > 0) << "\"全員お断り\"";
    EXPECT_EQ(Has(shown, S::UID_EMPTY), rows == 0) << "the empty state";
    EXPECT_EQ(Has(shown, S::UID_ITEM), rows == 0) << "\"アイテムを使う\"";
    // Both values are compared with the house's own bonuses instead of fixed numbers, so a change
    // in the bundled tables does not break the test.
    EXPECT_EQ(s->landPrice_, house->GetBonus(ChipModel::BONUS::LAND_PRICE));
    EXPECT_EQ(s->comfortableLiving_, house->GetBonus(ChipModel::BONUS::COMFORTABLE_LIVING));
    for (int32_t i = 0; i < rows; ++i) {
      EXPECT_EQ(s->viewCitizen2List_[i], c.pairs[static_cast<size_t>(i)]) << "the partner of row " << i;
      // All applicants come from `kind` as adults, so a single head image id is right for every
      // row.
      EXPECT_EQ(s->citizen1HeadImgIdList_[i], kind->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT));
      const auto bonus = s->livingBonusList_[static_cast<size_t>(i)];
      // The bonus type decides the wording: PTS is formatted as PTS4 and anything else as MONEY.
      // The text is rebuilt from the row's own type and value, since the test does not fix which
      // bonus a group brings.
      EXPECT_EQ(String(s->livingBonusTextList_[i]).ToUtf8(),
                String(AppData::GetPropertyString(bonus.type_ == MoveIn::LIVING_BONUS_TYPE::PTS
                                                      ? AppData::PROPERTY_TYPE::PTS4
                                                      : AppData::PROPERTY_TYPE::MONEY,
                                                  bonus.value_))
                    .ToUtf8());
      EXPECT_GT(bonus.value_, 0);
    }
  }
}

TEST_F(PreCitizenListTest, ThePagesRunOverEveryEmptyHouseAndTheWindowIsCentredEitherWay) {
  ASSERT_TRUE(kind);
  // `a` stays without applicants and `b` gets one pair, so the two pages differ in a way the test
  // can see: one row against the empty state.
  auto a = EmptyHouse(POS{4, 4}), b = EmptyHouse(POS{10, 10});
  ASSERT_TRUE(a && b);
  Applicant(b, u"pb", true);
  struct Case {
    int32_t w, h;
  } views[] = {{240, 320}, {320, 240}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.w);
    view->SetSize(v.w, v.h);
    auto s = Open({a, b}, b);
    DrawList(*s);
    EXPECT_EQ(s->Shown(), b) << "opened on the tapped house";
    // The list counts groups, not people: the pair in `b` is two residents but one row.
    EXPECT_EQ(s->citizen1HeadImgIdList_.Length(), 1);
    const auto& window = s->Elem(3);
    // Centring uses the size actually drawn and integer division: a window 200 wide in a 240 view
    // would stand at x = 20.
    EXPECT_EQ(window.x, (v.w - window.drawn.width) / 2);
    EXPECT_EQ(window.y, (v.h - window.drawn.height) / 2);
    // The pages follow the order of the vector passed to Open, so `b` was page 1 and page 0 is
    // `a`. Setting pageNum_ alone is not enough; UpdatePage loads the other house's data.
    s->pageNum_ = 0;
    s->UpdatePage();
    Frame(*s);
    EXPECT_EQ(s->Shown(), a);
    EXPECT_TRUE(s->isListZero_) << "the other house has nobody yet";
  }
}

TEST_F(PreCitizenListTest, AGroupWhoseLeadHasLeftIsRefusedAndDecliningSendsEveryGroupAway) {
  ASSERT_TRUE(kind);
  auto house = EmptyHouse(POS{6, 6});
  ASSERT_TRUE(house);
  // The order matters: "gone" is group 0, the one MoveInGroup is called with below, while "here"
  // still has its lead on the map.
  Applicant(house, u"gone", false, false);
  Applicant(house, u"here", false);
  auto s = Open({house}, house);
  const int64_t money = AppData::GetInstance().GetMoney();
  // MoveInGroup has to find the lead before it changes anything. The checks after it cover what a
  // half-done move could touch: the waiting groups, the house's model, its residents and the
  // money.
  EXPECT_FALSE(s->MoveInGroup(0)) << "the lead walker left the map";
  EXPECT_EQ(house->preCitizenList_.size(), 2u);
  EXPECT_TRUE(house->modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE));
  EXPECT_TRUE(house->citizenList_.empty());
  EXPECT_EQ(AppData::GetInstance().GetMoney(), money);
  EXPECT_FALSE(Closing(*s));
  s->OnClick(S::KEY_DECLINE);
  EXPECT_TRUE(house->preCitizenList_.empty()) << "every group declined";
  EXPECT_TRUE(house->citizenList_.empty());
  // The list is emptied at once by the click, but closing takes frames. The bound of 30 makes a
  // form that never finishes fail the next check instead of hanging the test.
  for (int i = 0; i < 30 && !s->IsFinished(); ++i) Frame(*s);
  EXPECT_TRUE(Closing(*s));
}

// With nobody applying, "アイテムを使う" opens the items for the house, and
// each item used there shows the house's new values.
TEST_F(PreCitizenListTest, TheItemButtonOfAHouseNobodyAppliesForOpensItsItemsAndShowsTheirEffect) {
  ASSERT_TRUE(kind);
  auto house = EmptyHouse(POS{6, 6});
  ASSERT_TRUE(house);
  std::vector<ScreenRequest> asked;
  ScreenRegistry::Register(u"SubFormItemListSub", [&](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    asked.push_back(r);
    // Returning null opens no form: the test keeps the request and later plays the item screen's
    // part itself through its `answer`.
    return nullptr;
  });
  auto s = Open({house}, house);
  ASSERT_TRUE(s->isListZero_);
  Frame(*s, Mask(S::KEY_ITEM));
  Frame(*s);
  // The registry is shared and the maker refers to the local `asked`, so it is dropped before the
  // assertions below can leave the test early.
  ScreenRegistry::Clear();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].args, (std::vector<int64_t>{house->pos_->X, house->pos_->Y, 0})) << "the house's cell and map";
  ASSERT_TRUE(asked[0].answer);
  // The report of an item used: the house's values are read again.
  s->comfortableLiving_ = -1, s->landPrice_ = -1;
  // Both fields were set to -1 just before, so they can match the house again only if the answer
  // reads its bonuses anew.
  asked[0].answer({}, String());
  EXPECT_EQ(s->comfortableLiving_, house->GetBonus(ChipModel::BONUS::COMFORTABLE_LIVING));
  EXPECT_EQ(s->landPrice_, house->GetBonus(ChipModel::BONUS::LAND_PRICE));
  EXPECT_FALSE(Closing(*s));
}

// The left soft key reads "ｺﾏﾝﾄﾞ" and opens the house's command pop-up,
// under which the screen stays drawn; its report closes the screen.
TEST_F(PreCitizenListTest, TheLeftSoftKeyOpensTheHousesCommandPopUpWhoseReportClosesTheScreen) {
  ASSERT_TRUE(kind);
  auto house = EmptyHouse(POS{6, 6});
  ASSERT_TRUE(house);
  Applicant(house, u"cmd", false);
  auto s = Open({house}, house);
  EXPECT_EQ(s->defaultSoftId1_, SubFormEx::SOFT::COMMAND);
  // Forgets what was pushed while opening, so that entry 0 below is the pop-up opened by the key.
  common->pushed.clear();
  Frame(*s, Mask(KeyID::SOFT1));
  ASSERT_NE(s->commandSub_, nullptr);
  ASSERT_EQ(common->pushed.size(), 1u);
  EXPECT_EQ(common->pushed[0], s->commandSub_);
  EXPECT_EQ(s->commandSub_->building_, house);
  EXPECT_EQ(sound->Count(AppData::SeClickAndOpen), 1);
  EXPECT_FALSE(Closing(*s));
  // Puts the pop-up on top by hand, as the host would, to check that the covered screen still
  // draws.
  host->top = s->commandSub_;
  EXPECT_FALSE(DrawList(*s).empty()) << "drawn under its own pop-up";
  ASSERT_TRUE(s->commandSub_->callback_);
  s->commandSub_->callback_();
  for (int i = 0; i < 4; ++i) Frame(*s);
  EXPECT_TRUE(Closing(*s));
}

// Up from "全員お断り" lands on the last row, however long the list.
TEST_F(PreCitizenListTest, UpFromTheDeclineButtonLandsOnTheLastRow) {
  ASSERT_TRUE(kind);
  int n = 0;
  for (const int32_t groups : {2, 6}) {
    SCOPED_TRACE(groups);
    auto house = EmptyHouse(POS{4 + 6 * n, 4});
    ++n;
    ASSERT_TRUE(house);
    for (int32_t i = 0; i < groups; ++i)
      Applicant(house,
                (u"u" + std::u16string(1, static_cast<char16_t>(u'0' + n)) +
                 std::u16string(1, static_cast<char16_t>(u'a' + i)))
                    .c_str(),
                false);
    auto s = Open({house}, house);
    auto& focus = s->KeyFocus_();
    // Each press is followed by a frame without keys, so that it counts as a new press. Twelve
    // presses are enough for the six-row list; the assertion after the loop catches a focus that
    // never arrives.
    for (int i = 0; i < 12 && focus.GetFocusUId() != S::UID_DECLINE; ++i) {
      Frame(*s, Mask(KeyID::DOWN));
      Frame(*s);
    }
    ASSERT_EQ(focus.GetFocusUId(), S::UID_DECLINE);
    Frame(*s, Mask(KeyID::UP));
    Frame(*s);
    EXPECT_EQ(focus.GetFocusUId(), S::UID_LIST);
    ASSERT_NE(s->List(), nullptr);
    // Row ids start at 0: two groups end on row 1, six on row 5.
    EXPECT_EQ(s->List()->KeyFocusId(), groups - 1);
    EXPECT_EQ(s->List()->GetLastContentsNum(true), groups) << "the last row in view";
  }
}

}  // namespace pre_citizen_list_test
