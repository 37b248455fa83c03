// The people's rules ask for the count picker and the resident item use
// through the program's people screens: each request reaches the item
// screens' own makers, which read the item's id first and the use mode, so
// the screen made is for that item, count and resident (or residents, or
// friends), and its report reaches the rule's callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"
#include "game/screens/items/SubFormUseItemCitizen.h"
#include "game/screens/visitors/PeopleScreens.h"
#include "tests/game/screens/items/ItemScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace people_item_requests_test {

constexpr int32_t kDrink = 1;

// Every test here asks through PeopleScreenServices and then inspects the form that landed in
// `made`. The item screens' makers stay the real ones and are only wrapped, so what is checked is
// the form they build from the request.
class PeopleItemRequestsTest : public ItemScreenTest {
 protected:
  // Put in place before SetUp runs and held for the whole test, so PeopleScreenServices::Get()
  // hands out the program's own screens.
  ScopedService<PeopleScreenServices> people{std::make_shared<ProgramPeopleScreens>()};
  std::vector<ScreenRegistry::FormRef> made;

  void SetUp() override {
    ItemScreenTest::SetUp();
    map = StartMap(Layout(6, 6));
    // Must come before the loop below, which looks up the makers registered here in order to wrap
    // them.
    RegisterItemScreens();
    // The real makers, each form they make kept.
    for (const char16_t* name : {u"SubFormPurchaseItemSelectSub", u"SubFormUseItemCitizenSub"}) {
      // Held by value in the wrapper: registering under the same name replaces the entry, and a
      // lookup made inside the wrapper would find the wrapper itself.
      auto real = ScreenRegistry::Find(String(name));
      ScreenRegistry::Register(String(name), [this, real](const ScreenRequest& r) -> ScreenRegistry::FormRef {
        auto form = real(r);
        made.push_back(form);
        return form;
      });
    }
  }
  // Needs the map SetUp started. The resident is listed there under its id, so a maker given only
  // an id can reach this same object, which the tests compare by pointer.
  std::shared_ptr<Citizen> Resident(const char16_t* id) {
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    c->age_ = CitizenData::AGE::ADULT;
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    return c;
  }
};

TEST_F(PeopleItemRequestsTest, TheCountPickerIsMadeForTheItemInUseModeAndItsCountAnswers) {
  auto drink = ItemOf(kDrink);
  drink->haveNum_ = 6;
  std::vector<int32_t> counts;
  // The start 1, the limit 4 and the 6 held are all different, so a mix-up between them shows in
  // the checks below.
  PeopleScreenServices::Get()->PushItemCount(nullptr, drink, 1, 4, [&](int32_t n) { counts.push_back(n); });
  ASSERT_EQ(made.size(), 1u);
  auto picker = std::dynamic_pointer_cast<SubFormPurchaseItemSelectSub>(made[0]);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->mode_, SubFormPurchaseItemSelectSub::Mode::Use);
  EXPECT_EQ(picker->itemName_, drink->data_->name_);
  EXPECT_EQ(picker->itemHaveNum_, 6);
  EXPECT_EQ(picker->selectNum_, 1);
  EXPECT_EQ(picker->selectMax_, 4);
  ASSERT_TRUE(picker->callback_);
  picker->callback_(3);
  EXPECT_EQ(counts, std::vector<int32_t>{3});
}

TEST_F(PeopleItemRequestsTest, TheUseScreenIsMadeForTheItemTheCountAndTheResidentOrResidents) {
  auto drink = ItemOf(kDrink);
  drink->haveNum_ = 5;
  auto a = Resident(u"resident-a"), b = Resident(u"resident-b");
  Friendship::AddFriend(*a, nullptr, b->id_);
  struct Case {
    const char* name;
    int32_t mode;  // 0 one resident, 1 with friends, 2 every resident
    int32_t count;
  };
  for (const Case& c : {Case{"one resident", 0, 2}, Case{"with friends", 1, 1}, Case{"every resident", 2, 3}}) {
    SCOPED_TRACE(c.name);
    // Forms of the previous pass are dropped, so the size check below counts this request alone.
    made.clear();
    int32_t reports = 0;
    auto screens = PeopleScreenServices::Get();
    const auto friends = Friendship::GetSingleFriendList(*a);
    if (c.mode == 2)
      screens->PushUseItemAll(nullptr, drink, {a, b}, c.count, [&] { ++reports; });
    else
      screens->PushUseItem(nullptr, drink, *a, c.count, c.mode == 1 ? &friends : nullptr, [&] { ++reports; });
    ASSERT_EQ(made.size(), 1u);
    auto use = std::dynamic_pointer_cast<SubFormUseItemCitizenSub>(made[0]);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->item_, drink);
    EXPECT_EQ(use->itemNum_, c.count);
    // Modes 0 and 1 both go through PushUseItem for one resident; a friend list does not turn the
    // use into a group one.
    EXPECT_EQ(use->isIndividual_, c.mode != 2);
    if (c.mode == 2) {
      int32_t listed = 0;
      // Slots holding neither resident add 0, so the row may be longer than the two asked for.
      for (const auto& slot : use->citizens_) listed += slot == a || slot == b ? 1 : 0;
      EXPECT_EQ(listed, 2) << "both residents in the row";
    } else {
      EXPECT_EQ(use->citizen_, a);
      EXPECT_EQ(use->hasFriendList_, c.mode == 1);
    }
    ASSERT_TRUE(use->callback_);
    use->callback_();
    EXPECT_EQ(reports, 1) << "the use screen's report reaches the rule";
  }
}

}  // namespace people_item_requests_test
