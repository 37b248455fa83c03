// The loading screen: the load waits for the opening effect, falls back to
// the slot's backup (rewriting the slot only after the backup loaded), fails
// once with one message and no second load, the frame rates, and the
// animation step.
#include <gtest/gtest.h>

#include "game/forms/common/SubFormDialog.h"
#include "game/forms/common/SubFormLoading.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using STATUS = SubFormLoadingSub::STATUS;

namespace {

// Drives the loading screen frame by frame against fake services and reads the result from what
// they record: calls in log, target rates in fps, opened forms in pushed. A load test fills
// common->records, opens the screen with Start and lets the worker run to its end; a further Frame
// then lets the screen act on the outcome. Slot n has its record at key n + 1 and its backup at n
// + 4, so slot 1 uses 2 and 5.
class LoadingTest : public CommonScreenTest {
 protected:
  std::shared_ptr<SubFormLoadingSub> Start(int32_t slot) {
    auto s = SubForm::Create<SubFormLoadingSub>(slot);
    host->top = s;
    return s;
  }
  // Frames until the worker has been started, then waits for it.
  void RunLoad(SubFormLoadingSub& s) {
    // The bound of 40 frames keeps a load that never starts from looping forever.
    for (int i = 0; i < 40 && s.Status() == STATUS::NONE; ++i) Frame(s);
    s.JoinWorker();
  }
};

TEST_F(LoadingTest, TheLoadStartsOnlyAfterTheOpeningEffect) {
  common->records[1] = FakeCommon::Bytes("Gslot");
  auto s = Start(0);
  int frames = 0;
  while (s->IsOpenEffect() && frames < 40) {
    Frame(*s);
    // Asked again because the effect can end inside this Frame, and the load may then already have
    // started.
    if (s->IsOpenEffect()) EXPECT_EQ(s->Status(), STATUS::NONE) << frames;
    ++frames;
  }
  EXPECT_GT(frames, 1);
  // The load may begin in the frame that ends the effect or in the one after it; both pass.
  if (s->Status() == STATUS::NONE) Frame(*s);
  EXPECT_NE(s->Status(), STATUS::NONE);
  s->JoinWorker();
  EXPECT_EQ(s->Status(), STATUS::FINISH);
  EXPECT_EQ(common->log, (std::vector<std::string>{"load 0"}));
}

TEST_F(LoadingTest, ADamagedSlotLoadsFromItsBackupAndTheSlotThenEqualsIt) {
  common->records[2] = FakeCommon::Bytes("broken");
  common->records[5] = FakeCommon::Bytes("Gbackup of slot 1");
  auto s = Start(1);
  RunLoad(*s);
  EXPECT_EQ(s->Status(), STATUS::FINISH);
  EXPECT_EQ(common->log, (std::vector<std::string>{"load 1", "load 1 data", "write 2"}));
  const auto& slot = common->records[2];
  const auto& backup = common->records[5];
  ASSERT_EQ(slot.Length(), backup.Length());
  for (int32_t i = 0; i < slot.Length(); ++i) EXPECT_EQ(slot[i], backup[i]) << i;
  // Drops the rates of the loading phase, so back() below can only come from the next frame.
  common->fps.clear();
  Frame(*s);
  EXPECT_EQ(common->townChanges, 1);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(common->pushed.size(), 0u) << "no message when the backup loads";
  EXPECT_EQ(common->clears, 0);
  ASSERT_FALSE(common->fps.empty());
  EXPECT_EQ(common->fps.back(), 20) << "the normal rate again before the town form runs";
}

TEST_F(LoadingTest, BadRecordsAndBackupsFailOnceWithOneMessage) {
  struct Case {
    const char* name;
    const char* slot;    // nullptr: missing
    const char* backup;  // nullptr: missing
    bool refuse;         // the game refuses the parsed backup
    std::vector<std::string> log;
  } cases[] = {
      {"both missing", nullptr, nullptr, false, {"load 0"}},
      {"backup damaged", "bad", "bad too", false, {"load 0"}},
      {"an error inside the restore", nullptr, "Gbackup", true, {"load 0", "load 0 data"}},
  };
  for (const auto& c : cases) {
    // The fakes outlive a case, so leftovers would spoil the exact log and the counts of 1.
    common->records.clear();
    common->log.clear();
    common->pushed.clear();
    common->clears = 0;
    if (c.slot) common->records[1] = FakeCommon::Bytes(c.slot);
    if (c.backup) common->records[4] = FakeCommon::Bytes(c.backup);
    common->refuseData = c.refuse;
    auto s = Start(0);
    RunLoad(*s);
    EXPECT_EQ(s->Status(), STATUS::FAILED) << c.name;
    EXPECT_EQ(common->clears, 0) << "the worker leaves the save alone";
    // Ten frames after the failure give a repeated load, clear or message the chance to show up;
    // the counts must stay at 1.
    for (int i = 0; i < 10; ++i) Frame(*s);
    EXPECT_EQ(common->log, c.log) << c.name << ": no second load";
    EXPECT_EQ(common->clears, 1) << c.name;
    ASSERT_EQ(common->pushed.size(), 1u) << c.name;
    auto ok = std::dynamic_pointer_cast<SubFormDialogOKSub>(common->pushed[0]);
    ASSERT_TRUE(ok) << c.name;
    EXPECT_EQ(ok->msg_.ToUtf8(), "ロードに失敗しました");
    EXPECT_TRUE(Closing(*s)) << c.name;
    // count comes first because operator[] would insert an empty record for a missing slot. Only
    // lengths are compared: 3 for "bad", 0 for a missing slot.
    EXPECT_EQ(common->records.count(1) ? common->records[1].Length() : 0,
              c.slot ? static_cast<int32_t>(std::string(c.slot).size()) : 0)
        << "the slot is never rewritten from a backup that did not load";
  }
}

TEST_F(LoadingTest, TheTargetRateIs120WhileLoading) {
  common->records[1] = FakeCommon::Bytes("Gslot");
  auto s = Start(0);
  for (int i = 0; i < 5; ++i) Frame(*s);
  for (int32_t f : common->fps) EXPECT_EQ(f, 120);
  RunLoad(*s);
  Frame(*s);
  EXPECT_EQ(common->fps.back(), 20);
}

TEST_F(LoadingTest, TheAnimationAdvancesEvery12LoopCountsAndWraps) {
  common->frames = 3;
  auto s = SubForm::Create<SubFormLoading>();
  host->top = s;
  std::vector<std::pair<int32_t, int32_t>> changes;  // (loop count, frame)
  int32_t last = s->Elem(5).frame;
  for (int i = 0; i < 120; ++i) {
    Frame(*s);
    if (s->Elem(5).frame != last) {
      last = s->Elem(5).frame;
      changes.emplace_back(s->LoopCounterEx(), last);
    }
  }
  ASSERT_GE(changes.size(), 4u);
  // The spacing is measured in loop counts, not in frames run, and between neighbouring changes,
  // so the first change is not checked against the start.
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i].first - changes[i - 1].first, 12);
  // 0 -> 1 -> 2 -> 0: the wrap counts a loop.
  EXPECT_EQ(changes[0].second, 1);
  EXPECT_EQ(changes[1].second, 2);
  EXPECT_EQ(changes[2].second, 0);
  // At least 1 rather than exactly 1, since more wraps can follow within the 120 frames.
  EXPECT_GE(s->Elem(5).loopNum, 1);
}

TEST_F(LoadingTest, ASpriteWithoutFramesStaysOnFrameZero) {
  // A count of 0 leaves no frame to step to, so the index has to hold at 0 through all the
  // updates.
  common->frames = 0;
  auto s = SubForm::Create<SubFormLoading>();
  host->top = s;
  for (int i = 0; i < 50; ++i) Frame(*s);
  EXPECT_EQ(s->Elem(5).frame, 0);
}

}  // namespace
