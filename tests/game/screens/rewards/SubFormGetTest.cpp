// The reward notice: what its constructors credit (money, points with their
// ceiling, items with theirs) against what it shows, the layout of each kind
// on its timeline frame, the jingle once, the close keys (not while the
// window opens), and the game state's reward requests making and stacking
// notices through the registered maker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/io/runtime/Log.h"
#include "game/data/EventTables.h"
#include "game/forms/layout/Res.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/state/AppData.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

class RecordingJingles : public FakeSound {
 public:
  std::vector<std::array<int32_t, 3>> jingles;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override { jingles.push_back({j, volume, wait}); }
};

class RewardNoticeTest : public GameScreenTest {
 protected:
  std::shared_ptr<RecordingJingles> jingles = std::make_shared<RecordingJingles>();
  ScopedService<GameSoundServices> jingleScope{jingles};
  AppData* app = nullptr;

  void SetUp() override {
    GameScreenTest::SetUp();
    app = &AppData::Create();
    for (int i = 0; i < 4; ++i) app->pointList_.push_back(std::make_shared<Point>());
    auto data = std::make_shared<ItemData>();
    data->name_ = u"肥料";
    data->icon_ = 7;
    auto item = std::make_shared<Item>();
    item->data_ = data;
    app->itemList_.push_back(item);
    ScreenRegistry::Clear();
    RegisterRewardScreens();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // Shown element uids of one drawn frame.
  std::vector<int32_t> ShownNow(LayoutScreen& s) {
    DrawList(s);
    return Shown(s);
  }
};

TEST_F(RewardNoticeTest, ConstructionCreditsAndEachKindShowsItsOwnFrame) {
  struct Case {
    const char* what;
    int32_t type, amount;
    int64_t money;
    std::array<int32_t, 4> points;
    int32_t frame, iconFrame;
    std::vector<int32_t> shown, hidden;
  } cases[] = {
      {"money", AppData::PROPERTY_TYPE::MONEY, 1200, 1700, {0, 0, 0, 0}, 0, 0, {23, 13, 15}, {25, 16, 17, 19}},
      {"PTS3", AppData::PROPERTY_TYPE::PTS3, 30, 500, {0, 0, 30, 0}, 1, 2, {25, 16, 17}, {23, 13, 19}},
      {"negative money", AppData::PROPERTY_TYPE::MONEY, -800, -300, {0, 0, 0, 0}, 0, 0, {13, 15}, {16}},
      {"unknown type", 9, 77, 500, {0, 0, 0, 0}, 0, 0, {23, 13, 15}, {16, 19}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app = &AppData::Create();
    for (int i = 0; i < 4; ++i) app->pointList_.push_back(std::make_shared<Point>());
    auto s = SubForm::Create<SubFormGetSub>(c.type, c.amount, false);
    // The credit is made before anything is seen (a new game holds 500).
    EXPECT_EQ(app->GetMoney(), c.money);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(app->pointList_[i]->value_, c.points[i]) << i;
    EXPECT_EQ(s->value_, c.amount);
    host->top = s;
    while (s->LoopCounterEx() <= 8) Frame(*s);
    EXPECT_EQ(s->CurrentTimeLineFrame(), c.frame);
    const auto shown = ShownNow(*s);
    for (int32_t uid : c.shown) EXPECT_TRUE(Has(shown, uid)) << uid;
    for (int32_t uid : c.hidden) EXPECT_FALSE(Has(shown, uid)) << uid;
    if (c.frame == 1) {
      EXPECT_EQ(s->Elem(16).drawn.frame, c.iconFrame);
    }
  }
}

TEST_F(RewardNoticeTest, TheAmountShownIsThePassedOneEvenBeyondTheCeilings) {
  app->pointList_[3]->value_ = 9999;
  auto pts = SubForm::Create<SubFormGetSub>(AppData::PROPERTY_TYPE::PTS4, 50, false);
  EXPECT_EQ(app->pointList_[3]->value_, 9999);
  EXPECT_EQ(pts->value_, 50);

  auto& item = *app->itemList_[0];
  item.haveNum_ = 98;
  auto notice = SubForm::Create<SubFormGetSub>(app->itemList_[0], 3);
  EXPECT_EQ(item.haveNum_, 99);
  EXPECT_TRUE(item.isFind_);
  EXPECT_EQ(notice->CurrentTimeLineFrame(), 2);
  EXPECT_EQ(notice->itemName_, String(u"肥料"));
  EXPECT_EQ(notice->itemIcon_, 7);
  host->top = notice;
  while (notice->LoopCounterEx() <= 8) Frame(*notice);
  const auto shown = ShownNow(*notice);
  // The item's plate, icon, name and sparkle; never the count.
  for (int32_t uid : {19, 20, 18, 25}) EXPECT_TRUE(Has(shown, uid)) << uid;
  for (int32_t uid : {13, 15, 16, 17, 23}) EXPECT_FALSE(Has(shown, uid)) << uid;
  EXPECT_EQ(notice->Elem(20).drawn.frame, 7);
}

TEST_F(RewardNoticeTest, ThePrizeLineReplacesTheGainLine) {
  for (bool prize : {false, true}) {
    auto s = Open<SubFormGetSub>(AppData::PROPERTY_TYPE::MONEY, 10, prize);
    const auto shown = ShownNow(*s);
    EXPECT_EQ(Has(shown, 7), !prize);
    EXPECT_EQ(Has(shown, 27), prize);
  }
}

TEST_F(RewardNoticeTest, JingleOnceAfterTheFirstUpdate) {
  auto s = SubForm::Create<SubFormGetSub>(AppData::PROPERTY_TYPE::MONEY, 1, false);
  host->top = s;
  for (int i = 0; i < 30; ++i) Frame(*s);
  ASSERT_EQ(jingles->jingles.size(), 1u);
  EXPECT_EQ(jingles->jingles[0], (std::array<int32_t, 3>{58, 0, 20}));
}

TEST_F(RewardNoticeTest, CloseKeysWaitForTheWindowToOpen) {
  const int32_t back = stage::ui::Canvas::KEY_BACK, select = stage::ui::Canvas::KEY_SELECT;
  for (int32_t key : {int32_t{back}, int32_t{select}}) {
    auto s = SubForm::Create<SubFormGetSub>(AppData::PROPERTY_TYPE::MONEY, 1, false);
    host->top = s;
    Frame(*s);
    ASSERT_TRUE(s->IsOpenEffect());
    Frame(*s, key);
    EXPECT_FALSE(Closing(*s));
    while (s->IsOpenEffect()) Frame(*s);
    Frame(*s, key);
    EXPECT_TRUE(Closing(*s));
  }
}

// A tap anywhere is the right soft key, which carries the back caption.
TEST_F(RewardNoticeTest, ATapAnywhereIsTheBackSoftKey) {
  auto s = Open<SubFormGetSub>(AppData::PROPERTY_TYPE::MONEY, 1, false);
  for (int i = 0; i < 3; ++i) Frame(*s);
  host->keys.clear();
  PutFinger(5, 5);
  Frame(*s);
  LiftFinger();
  const int32_t soft2 = stage::ui::Canvas::KEY_SOFT2;
  EXPECT_NE(std::find(host->keys.begin(), host->keys.end(), "click " + FakeHost::Hex(soft2)), host->keys.end());
  EXPECT_FALSE(Closing(*s));
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  Frame(*s, soft2);
  EXPECT_TRUE(Closing(*s));
}

// A script row that grants money opens no screen of its own; its notice
// still credits, and two notices from one pass stack the first on top.
TEST_F(RewardNoticeTest, RequestsOfTheGameStateCreditAndStackInOrder) {
  auto below = std::make_shared<TableForm>();
  host->top = below;
  auto screens = ScriptScreenServices::Get();
  auto first = screens->PushPropertyReward(AppData::PROPERTY_TYPE::MONEY, 300);
  auto second = screens->PushItemReward(0, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(app->GetMoney(), 800);
  EXPECT_EQ(app->itemList_[0]->haveNum_, 2);
  EXPECT_NE(std::dynamic_pointer_cast<SubFormGetSub>(first), nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<SubFormGetSub>(second)->value_, 2);

  // The same through an action row of an event script.
  app->ExecuteScript(Array<int32_t>{5, 450}, 5, String(), false);
  EXPECT_EQ(app->GetMoney(), 1250);
  // A request for an item that does not exist makes nothing.
  EXPECT_EQ(screens->PushItemReward(5, 1), nullptr);
}

// A request for a property type that is neither money nor one of the four
// points is refused with a logged error: no notice, no credit.
TEST_F(RewardNoticeTest, ARequestForAnUnknownPropertyTypeIsRefusedWithALoggedError) {
  struct Log : stage::util::LogListener {
    std::vector<std::string> lines;
    void OnRecvLog(const String& text) override { lines.push_back(text.ToUtf8()); }
  };
  auto log = std::make_shared<Log>();
  stage::util::Log::SetListener(log);
  auto below = std::make_shared<TableForm>();
  host->top = below;
  auto screens = ScriptScreenServices::Get();
  for (int32_t type : {5, -2, 99}) {
    SCOPED_TRACE(type);
    log->lines.clear();
    EXPECT_EQ(screens->PushPropertyReward(type, 300), nullptr);
    EXPECT_EQ(host->top, below);
    EXPECT_EQ(app->GetMoney(), 500);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(app->pointList_[i]->value_, 0) << i;
    EXPECT_TRUE(std::any_of(log->lines.begin(), log->lines.end(),
                            [](const std::string& l) { return l.find("no such property type") != std::string::npos; }));
  }
  stage::util::Log::SetListener(nullptr);
  EXPECT_NE(screens->PushPropertyReward(AppData::PROPERTY_TYPE::PTS4, 3), nullptr);
}

}  // namespace
