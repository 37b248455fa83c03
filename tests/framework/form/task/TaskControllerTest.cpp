/*
 * Runs a TaskController through Update passes and compares the handler calls with the expected
 * order. A pass runs a task's children before the task and goes on to the successor once the task
 * is finished. Frame starts at -1 and rises before a run, so the first call sees 0. Where Add puts
 * a task depends on the state: an open child line, insert mode, a running handler, or else the
 * end. The last tests cover TaskFrameChecker, which splits a task's Frame into consecutive
 * segments.
 */
#include "framework/form/task/TaskController.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"

namespace ardel::stage::task {
namespace {

Task::Ref Make(int32_t id) { return std::make_shared<Task>(ui::Id(id), Array<int32_t>()); }

// A handler that records each call as "id@frame" and finishes a task once
// it has run `runs[id]` times (1 when not given).
struct Recorder {
  std::vector<std::string> calls;
  std::function<void(TaskController&, const Task::Ref&)> extra;
  std::map<int32_t, int32_t> runs;

  // The delegate captures this, so the Recorder must stay in place and outlive the controller; the
  // tests declare it before the controller, so it is destroyed after it.
  TaskController::DoTaskDelegate Handler() {
    return [this](TaskController& c, const Task::Ref& t, bool& finish) {
      calls.push_back(std::to_string(t->Id.Value()) + "@" + std::to_string(t->Frame));
      if (extra) extra(c, t);
      auto it = runs.find(t->Id.Value());
      // Frame counts from 0, so a task with 2 runs finishes at Frame 1.
      finish = t->Frame + 1 >= (it == runs.end() ? 1 : it->second);
      return true;
    };
  }
};

TEST(TaskControllerTest, AFinishedTaskLetsItsSuccessorRunInTheSamePass) {
  Recorder r;
  r.runs = {{2, 2}};
  TaskController c(r.Handler());
  const Task::Ref first = c.Add(Make(1));
  c.Add(Make(2));
  c.Add(Make(3));
  c.Update();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"1@0", "2@0"}));
  EXPECT_EQ(first->Frame, 0);
  EXPECT_EQ(c.FirstId().Value(), 2);
  c.Update();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"1@0", "2@0", "2@1", "3@0"}));
  EXPECT_TRUE(c.Empty());
  EXPECT_EQ(c.FirstId().Value(), -1);
  c.Update();
  EXPECT_EQ(r.calls.size(), 4u);
}

TEST(TaskControllerTest, ChildrenMadeByTheHandlerRunAtOnceAndTheTaskAgain) {
  Recorder r;
  r.runs = {{1, 3}, {10, 2}};
  r.extra = [](TaskController& c, const Task::Ref& t) {
    // Without the Frame test, task 1 would add two more children at each of its three runs.
    if (t->Id.Value() == 1 && t->Frame == 0) {
      c.BeginChilds();
      c.Add(Make(10));
      c.Add(Make(11));
      c.EndChilds();
    }
  };
  TaskController c(r.Handler());
  c.Add(Make(1));
  c.Update();
  // The new children run before the pass moves on, and 1 then runs a second time; 11 waits because
  // 10 needs two runs.
  EXPECT_EQ(r.calls, (std::vector<std::string>{"1@0", "10@0", "1@1"}));
  c.Update();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"1@0", "10@0", "1@1", "10@1", "11@0", "1@2"}));
  EXPECT_TRUE(c.Empty());
}

TEST(TaskControllerTest, RemoveWaitsForLiveChildren) {
  Recorder r;
  r.runs = {{1, 100}, {10, 3}};
  TaskController c(r.Handler());
  const Task::Ref parent = c.Add(Make(1));
  c.BeginChilds();
  c.Add(Make(10));
  c.EndChilds();
  c.Add(Make(2));
  c.Update();
  // Remove ends the parent without another run (1@1 does not appear), but it keeps its place until
  // 10 is through, holding back task 2.
  TaskController::Remove(*parent);
  c.Update();
  EXPECT_EQ(c.First(), parent);
  c.Update();  // the child finishes, then the parent is done and 2 runs
  EXPECT_EQ(r.calls, (std::vector<std::string>{"10@0", "1@0", "10@1", "10@2", "2@0"}));
  EXPECT_TRUE(c.Empty());
}

TEST(TaskControllerTest, AddAppendsOutsideAHandlerAndInsertsAfterTheRunningTask) {
  Recorder r;
  r.extra = [](TaskController& c, const Task::Ref& t) {
    if (t->Id.Value() == 1) {
      // Inside a handler Add inserts behind the running task, and 6 goes behind 5 rather than in
      // front of it, so both run before 2.
      c.Add(Make(5));
      c.Add(Make(6));
    }
  };
  TaskController c(r.Handler());
  c.Add(Make(1));
  c.Add(Make(2));
  c.Update();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"1@0", "5@0", "6@0", "2@0"}));

  TaskController plain(nullptr);
  plain.Add(Make(1));
  plain.Add(Make(2));
  plain.BeginInsert();
  plain.Add(Make(0));
  const auto line = [](int32_t i, int32_t id) {
    return String(u"[") + String::FromUtf8(std::to_string(i)) + u"] [" + ui::Id(id).ToString() + u",Frame=-1] ";
  };
  EXPECT_EQ(plain.ToString(), line(0, 0) + u"\n" + line(1, 1) + u"\n" + line(2, 2));
  EXPECT_EQ(plain.GetTotal(), 3);
  EXPECT_EQ(plain.Last()->Id.Value(), 2);
  // Without a handler every task finishes at its first run.
  plain.Update();
  EXPECT_TRUE(plain.Empty());
}

TEST(TaskControllerTest, SearchIsDepthFirstWithChildrenAfterTheirTask) {
  TaskController c;
  c.Add(Make(1));
  c.BeginChilds();
  c.Add(Make(7));
  c.EndChilds();
  c.Add(Make(7));
  const auto all = c.SearchAll(7);
  ASSERT_EQ(all.size(), 2u);
  // Childs[0] is the head of the child line, not a child; the first child is its Next.
  EXPECT_EQ(all[0], c.First()->Childs[0]->Next);
  EXPECT_EQ(all[1], c.First()->Next);
  EXPECT_EQ(c.Search(7), all[0]);
  EXPECT_EQ(c.Search(8), nullptr);
}

TEST(TaskControllerTest, HandlerExceptionReachesTheCallerAndClearsTheCursor) {
  TaskController c([](TaskController&, const Task::Ref& t, bool&) -> bool {
    if (t->Id.Value() == 1) throw InvalidOperationException("broken");
    return true;
  });
  c.Add(Make(1));
  EXPECT_THROW(c.Update(), InvalidOperationException);
  // The cursor is gone: a new task goes to the end.
  c.Add(Make(2));
  EXPECT_EQ(c.First()->Next->Id.Value(), 2);
}

TEST(TaskControllerTest, PaintWithAutoResetIsResetBeforeEachRun) {
  std::vector<int32_t> seen;
  TaskController c([&](TaskController&, const Task::Ref& t, bool& finish) {
    seen.push_back(t->Paint->Seb);
    t->Paint->SetSeb(9, 3);
    t->Paint->Pos = type::PointF(1, 2, 3);
    finish = t->Frame == 1;
    return true;
  });
  auto t = Make(1);
  t->Paint = std::make_shared<Task::PaintInfo>(true);
  t->Paint->SetArgs(Array<int32_t>({4}));
  c.Add(t);
  c.Update();
  c.Update();
  // The second run sees Seb -1 again although the first set 9; Args is outside the reset and keeps
  // its 4.
  EXPECT_EQ(seen, (std::vector<int32_t>{-1, -1}));
  EXPECT_EQ(t->Paint->Args[0], 4);
}

struct Segment {
  int32_t taskFrame;
  bool first;   // Check(5)
  bool second;  // Check(10) after it
  // Frame() after both checks, counted from the start of the second segment: task frame 14 gives
  // 14 - 5 = 9. Past the end it keeps that start, so 15 gives 10.
  int32_t frameInSecond;
};

TEST(TaskFrameCheckerTest, ConsecutiveSegments) {
  const std::vector<Segment> cases = {
      {0, true, false, -5}, {4, true, false, -1}, {5, false, true, 0}, {14, false, true, 9}, {15, false, false, 10},
  };
  for (const Segment& s : cases) {
    Task t;
    t.Frame = s.taskFrame;
    TaskFrameChecker& fc = t.FrameChecker();
    fc.Init(t);
    EXPECT_EQ(fc.Check(5), s.first) << s.taskFrame;
    EXPECT_EQ(fc.Check(10), s.second) << s.taskFrame;
    EXPECT_EQ(fc.Frame(), s.frameInSecond) << s.taskFrame;
    EXPECT_EQ(static_cast<int32_t>(fc), s.frameInSecond);
    EXPECT_EQ(fc.Length(), 15);
    EXPECT_EQ(fc.IsFinished(), s.taskFrame >= 15) << s.taskFrame;
  }
}

// A segment of length 0 matches at its start alone, frame 3 here. End tests the start and no upper
// limit: End(3) is still true at frame 4, End(1) starts at 3 and End(0) at 4.
TEST(TaskFrameCheckerTest, ZeroLengthAndEnd) {
  for (int32_t frame : {2, 3, 4}) {
    Task t;
    t.Frame = frame;
    TaskFrameChecker& fc = t.FrameChecker();
    fc.Init(t);
    fc.Check(3);
    EXPECT_EQ(fc.Check(0), frame == 3) << frame;
    // Init drops the lengths added by the checks above; otherwise End(3) would start at 3 and be
    // false at frame 2.
    fc.Init(t);
    EXPECT_EQ(fc.End(3), true);
    EXPECT_EQ(fc.End(1), frame >= 3) << frame;
    EXPECT_EQ(fc.End(0), frame == 4) << frame;
  }
}

}  // namespace
}  // namespace ardel::stage::task
