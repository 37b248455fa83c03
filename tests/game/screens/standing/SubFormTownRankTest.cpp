// The town rank screen and its celebration: the conditions with their
// names, current values and latched marks; the button by opener; the
// refused apply (warning and toast, nothing changed); the apply that raises
// the rank, empties the conditions, removes the town's report and opens the
// celebration above; the highest rank's congratulation; and the
// celebration's name, jingle and closing once its animation stopped.
#include <gtest/gtest.h>

#include "game/data/OwnerTables.h"
#include "game/screens/standing/SubFormRankUpReport.h"
#include "game/screens/standing/SubFormTownRank.h"
#include "game/screens/standing/SubFormTownRankUp.h"
#include "game/state/Toast.h"
#include "game/state/TownRank.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace town_rank_test {

// Keeps the jingles in the order played and counts the stops; volume and wait are ignored.
class JingleSound : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  int32_t stops = 0;
  void PlayJingle(int32_t jingle, int32_t volumeScale, int32_t wait) override {
    (void)volumeScale, (void)wait, jingles.push_back(jingle);
  }
  void StopJingle() override { ++stops; }
};

// Fixture with a table of just two ranks, where the town stands on the lower one. Conditions are
// put straight into AppData, and a screen opened afterwards shows them.
class TownRankTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<JingleSound> jingle = std::make_shared<JingleSound>();
  // Has to stay below `jingle`: members are initialised in the order of their declaration, and
  // this one takes that pointer.
  ScopedService<GameSoundServices> jingleScope{jingle};
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    TownRankData low, high;
    low.id_ = 0, high.id_ = 1;
    low.name_ = u"村", high.name_ = u"町";
    // Both ranks are written out as lines of the rank table. With ids 0 and 1, a single step up
    // already reaches the highest rank.
    LoadTypes({}, "", "", 500, 1, {{"TownRank.txt", ToLine(low) + "\n" + ToLine(high) + "\n"}});
    map = StartMap(Layout(10, 10));
    town->town = std::make_shared<GameForm>();
    town->town->map_ = map;
    AppData::GetInstance().SetSaveI(AppData::SAVEI_TOWN_RANK, 0);
    // Toasts are kept outside the fixture, and the refusal below counts exactly one message.
    Toast::Clear();
  }
  // Money conditions of these targets, the first `done` latched.
  ArenaList<std::shared_ptr<TownRankCond>> Conditions(std::vector<int32_t> targets, size_t done) {
    AppData& app = AppData::GetInstance();
    // A new object for each call, so conditions of an earlier call do not add up with these.
    app.townRank_ = std::make_shared<TownRank>();
    for (size_t i = 0; i < targets.size(); ++i) {
      auto d = std::make_shared<TownRankCondData>();
      d->type_ = TownRankCondData::TYPE::MONEY;
      d->value_ = targets[i];
      d->name_ = u"お金を<0>円にしよう";
      d->intro_ = u"お金を貯めよう";
      auto c = std::make_shared<TownRankCond>();
      c->data_ = d;
      // The mark is set by position, without a look at the money: with `done` at 1 the first
      // condition counts as met and the second does not.
      c->isComplete_ = i < done;
      app.townRank_->condList_.push_back(c);
    }
    return app.townRank_->condList_;
  }
};

TEST_F(TownRankTest, TheConditionsShowTheirTargetsValuesAndMarksAndTheButtonByOpener) {
  // `viewBtn` is what the opener passes in. The button needs both that and at least one condition,
  // so the empty case hides it although the opener asked for it. `possible` needs all marks set: 5
  // of 5 gives true, 1 of 2 false. Five rows can be scrolled, two cannot.
  struct Case {
    std::vector<int32_t> targets;
    size_t done;
    bool viewBtn;
    bool list, button, empty, possible, bar;
  } cases[] = {
      {{100000, 5000000}, 1, true, true, true, false, false, false},
      {{100000, 5000000}, 1, false, true, false, false, false, false},  // from the event engine
      {{100000, 200, 300, 400, 500}, 5, true, true, true, false, true, true},
      {{}, 0, true, false, false, true, false, false},
  };
  // Lies between the first two targets, 100000 and 5000000.
  AppData::GetInstance().SetMoney(1234567);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targets.size());
    Conditions(c.targets, c.done);
    auto s = Open<SubFormTownRankSub>(c.viewBtn);
    EXPECT_EQ(s->viewList_, c.list);
    EXPECT_EQ(s->viewBtn_, c.button);
    EXPECT_EQ(s->isListZero_, c.empty);
    EXPECT_EQ(s->isPossibleRankUp_, c.possible);
    EXPECT_EQ(s->townRankName_, String(u"村"));
    ASSERT_EQ(s->condNameList_.Length(), static_cast<int32_t>(c.targets.size()));
    for (size_t i = 0; i < c.targets.size(); ++i) {
      const auto k = static_cast<int32_t>(i);
      // The target goes into the name as plain digits, 100000, while the current value below is
      // grouped with commas, 1,234,567.
      EXPECT_EQ(s->condNameList_[k], MyFormBase::Replace(MyFormBase::LT(u"お金を<0>円にしよう"),
                                                         String::FromUtf8(std::to_string(c.targets[i]))));
      // All conditions here are about money, so each row shows the same current value.
      EXPECT_EQ(s->currentValueList_[i], 1234567);
      EXPECT_EQ(s->currentValueTextList_[k], MyFormBase::Replace(MyFormBase::LT(u"現在　<0>"), String(u"1,234,567")));
      EXPECT_EQ(s->isCondOKList_[k], i < c.done) << "the latched flag, whatever the value now";
    }
    DrawList(*s);
    const auto shown = Shown(*s);
    EXPECT_EQ(Has(shown, 4), c.list);
    EXPECT_EQ(Has(shown, 5), c.button);
    EXPECT_EQ(Has(shown, 30), c.empty) << "まだ何も届いていません";
    EXPECT_FALSE(Has(shown, 31)) << "no congratulation below the highest rank";
    EXPECT_EQ(s->List()->IsScrollEnable(), c.bar);
  }
}

TEST_F(TownRankTest, ApplyingIsRefusedUntilEveryConditionIsMetThenRaisesTheRankAndCelebrates) {
  // One of two conditions is met, so the apply must be refused.
  Conditions({100, 5000}, 1);
  auto s = Open<SubFormTownRankSub>(true);
  // Emptied after the opening, so that the list holds just what the click plays.
  jingle->se.clear();
  s->OnClick(static_cast<SubFormEx::KeyID>(SubFormTownRank::KEY_APPLY));
  EXPECT_EQ(jingle->se, std::vector<int32_t>{AppData::SeWarn});
  ASSERT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK), 0);
  EXPECT_TRUE(common->pushed.empty());

  auto conds = Conditions({100, 5000}, 2);
  // A panel is put in place first; without it the later check for null would hold even if the
  // apply removed nothing.
  town->town->uiTownRankUpReportSub_ = std::make_shared<TownHudPanel>();
  // The screen is opened again because Conditions has put a new rank object in place of the one
  // the first screen was opened with.
  s = Open<SubFormTownRankSub>(true);
  jingle->se.clear();
  s->OnClick(static_cast<SubFormEx::KeyID>(SubFormTownRank::KEY_APPLY));
  EXPECT_EQ(AppData::GetInstance().SaveI(AppData::SAVEI_TOWN_RANK), 1) << "the rank rose";
  EXPECT_TRUE(AppData::GetInstance().townRank_->condList_.empty());
  EXPECT_EQ(town->town->uiTownRankUpReportSub_, nullptr) << "the town's report is gone";
  // Checked before the cast, which reads the first entry.
  ASSERT_EQ(common->pushed.size(), 1u);
  auto up = std::dynamic_pointer_cast<SubFormTownRankUpSub>(common->pushed[0]);
  ASSERT_NE(up, nullptr) << "the celebration opens above";
  // The celebration names the rank just reached, id 1, and not the one left behind.
  EXPECT_EQ(up->townRankName_, String(u"町"));
  EXPECT_EQ(up->townRankFrame_, 1);
  EXPECT_TRUE(Closing(*s));
  EXPECT_TRUE(jingle->se.empty()) << "the apply itself plays nothing";

  // At the highest rank: the congratulation box, no list, no button.
  auto top = Open<SubFormTownRankSub>(true);
  EXPECT_EQ(top->GetTimeLineEventId(), SubFormTownRank::TimeLineEventId::max);
  DrawList(*top);
  const auto shown = Shown(*top);
  EXPECT_TRUE(Has(shown, 31));
  EXPECT_TRUE(Has(shown, 18));
  EXPECT_FALSE(Has(shown, 4));
  EXPECT_FALSE(Has(shown, 5));
  EXPECT_TRUE(Has(shown, 22)) << "高みを目指そう";
}

TEST_F(TownRankTest, TheCelebrationPlaysItsJingleAndClosesOnlyOnceItsAnimationStopped) {
  TownRankData next;
  next.id_ = 1;
  next.name_ = u"町";
  // The rank is handed over directly, so no conditions and no apply are needed here.
  auto s = Open<SubFormTownRankUpSub>(next);
  int32_t frames = 0;
  // The cap of 200 ends the loop if the timeline never reaches p2.
  while (s->GetTimeLineEventId() != SubFormTownRankUp::p2 && frames < 200) {
    // The select key is pushed once, on frame 60, in the middle of the animation, and must not
    // close the screen.
    Frame(*s, frames == 60 ? RuDoviRediro::Key::CanvasKeyId(RuDoviRediro::Key::ID::SELECT) : 0);
    ++frames;
    ASSERT_FALSE(Closing(*s)) << "no close before the stop, frame " << frames;
  }
  EXPECT_GE(frames, 85) << "70 frames of animation and a wait on frame 70";
  EXPECT_EQ(jingle->jingles, std::vector<int32_t>{AppData::JingleTownRankUp});
  Frame(*s, 0);
  Frame(*s, RuDoviRediro::Key::CanvasKeyId(RuDoviRediro::Key::ID::SELECT));
  // Closing may start a few frames after the key, so up to eight are allowed.
  for (int i = 0; i < 8 && !Closing(*s); ++i) Frame(*s, 0);
  EXPECT_TRUE(Closing(*s)) << "the select key closes it from frame 71";
  // Called by hand, because the loop above stops when the closing starts and does not run it to
  // its end.
  s->OnFinish();
  EXPECT_GE(jingle->stops, 1) << "closing stops the jingle";
}

}  // namespace town_rank_test
