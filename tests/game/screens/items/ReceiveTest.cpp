// The found items: one row per waiting record in the order found (name,
// count, icon, where it was found, a blank place for a type the player has
// no record of), the jingle on the second update, and collecting by the
// right soft key or a tap: every count added to its item (within 99), the
// waiting list emptied, the screen closing; choosing a row does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/forms/SubForm.h"
#include "game/map/ChipModel.h"
#include "game/map/Rebuilding.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormReceive.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/items/ItemScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace receive_test {

constexpr int32_t kDrink = 1, kShell = 32, kCafe = 3000;

class ReceiveTest : public ItemScreenTest {
 protected:
  void SetUp() override {
    ItemScreenTest::SetUp();
    AppData::GetInstance().treasureList_.clear();
  }
  static void Found(int32_t item, int32_t num, int32_t modelId) {
    auto t = std::make_shared<Treasure>();
    std::shared_ptr<ChipModelData> model;
    if (auto m = Model(modelId)) model = m->data_;
    if (!model && modelId >= 0) {
      model = std::make_shared<ChipModelData>();
      model->id_ = modelId;
    }
    t->Init(ItemOf(item)->data_, num, model);
    AppData::GetInstance().treasureList_.push_back(t);
  }
};

TEST_F(ReceiveTest, TheRowsFollowTheRecordsAndCollectingAddsEveryCountWithinNinetyNine) {
  struct Case {
    const char* name;
    int32_t drinkBefore, shellBefore;
    int32_t drinkAfter, shellAfter;
  } cases[] = {
      {"two records of the drink and one of the shell", 0, 0, 2, 3},
      {"the drink held 98 times", 98, 0, 99, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ItemOf(kDrink)->haveNum_ = c.drinkBefore;
    ItemOf(kShell)->haveNum_ = c.shellBefore;
    AppData::GetInstance().treasureList_.clear();
    Found(kDrink, 1, kCafe);
    Found(kShell, 3, 987654);  // a type the player has no record of
    Found(kDrink, 1, kCafe);
    auto s = Open<SubFormReceiveSub>();
    ASSERT_EQ(s->itemNameList_.Length(), 3);
    EXPECT_EQ(s->itemNameList_[0], ItemOf(kDrink)->data_->name_);
    EXPECT_EQ(s->itemNameList_[1], ItemOf(kShell)->data_->name_);
    EXPECT_EQ(s->itemNumList_[1], 3);
    EXPECT_EQ(s->itemIconFrameList_[1], ItemOf(kShell)->data_->icon_);
    EXPECT_EQ(s->locationNameList_[0].ToUtf8(), Model(kCafe)->data_->name_.ToUtf8() + "から取得");
    EXPECT_EQ(s->locationNameList_[1].ToUtf8(), " ") << "no record of the type: a blank place";
    Frame(*s);
    EXPECT_FALSE(s->OnSelectedScrollList(0)) << "choosing a row does nothing";
    EXPECT_EQ(AppData::GetInstance().treasureList_.size(), 3u);
    s->OnTouch(SubFormEx::KeyID::SOFT2);
    EXPECT_EQ(ItemOf(kDrink)->haveNum_, c.drinkAfter);
    EXPECT_EQ(ItemOf(kShell)->haveNum_, c.shellAfter);
    EXPECT_TRUE(ItemOf(kShell)->isFind_);
    EXPECT_TRUE(AppData::GetInstance().treasureList_.empty()) << "the records are gone";
    EXPECT_TRUE(Closing(*s));
  }
}

TEST_F(ReceiveTest, OtherKeysNeitherCollectNorClose) {
  Found(kDrink, 2, kCafe);
  auto s = Open<SubFormReceiveSub>();
  Frame(*s);
  s->OnTouch(SubFormEx::KeyID::_0);
  s->OnTouch(SubFormEx::KeyID::SOFT1);
  EXPECT_EQ(AppData::GetInstance().treasureList_.size(), 1u);
  EXPECT_FALSE(Closing(*s));
}

TEST_F(ReceiveTest, TheRegistryMakesItForTheTopBar) {
  RegisterItemScreens();
  auto maker = ScreenRegistry::Find(String(u"SubFormReceiveSub"));
  ASSERT_TRUE(maker);
  Found(kShell, 1, kCafe);
  auto s =
      std::dynamic_pointer_cast<SubFormReceiveSub>(maker(ScreenRequest{String(u"SubFormReceiveSub"), {}, String()}));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->itemNameList_.Length(), 1);
}

}  // namespace receive_test
