// The shell's routines, stepped once a frame: the order of their steps, a
// routine started during a step, one that ends, and one that fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/Routine.h"
#include "framework/app/TestHost.h"
#include "framework/base/Exceptions.h"

namespace {

using ardel::Exception;
using ardel::stage::ui::Routine;
using ardel::stage::ui::TestHost;

// A routine of `steps` steps, each written to `log` as its name and step
// number; `onStep` runs at every step (it may start another routine or fail).
class Steps : public Routine {
 public:
  Steps(std::string name, int steps, std::vector<std::string>& log, std::function<void(int)> onStep = {})
      : name_(std::move(name)), steps_(steps), log_(log), onStep_(std::move(onStep)) {}
  bool MoveNext() override {
    ++done_;
    log_.push_back(name_ + std::to_string(done_));
    if (onStep_) onStep_(done_);
    return done_ < steps_;
  }

 private:
  std::string name_;
  int steps_, done_ = 0;
  std::vector<std::string>& log_;
  std::function<void(int)> onStep_;
};

// Steps `frames` frames and returns the log of each, joined by spaces.
std::vector<std::string> Frames(TestHost& host, std::vector<std::string>& log, int frames) {
  std::vector<std::string> out;
  for (int f = 0; f < frames; ++f) {
    log.clear();
    host.ResumeRoutines();
    std::string line;
    for (const auto& s : log) line += (line.empty() ? "" : " ") + s;
    out.push_back(line + " |" + std::to_string(host.RunningRoutines()));
  }
  return out;
}

TEST(RoutineStepTest, RoutinesStepInOrderAndOneStartedDuringAStepRunsFromTheNextFrame) {
  TestHost host;
  std::vector<std::string> log;
  host.StartRoutine(std::make_shared<Steps>("a", 3, log, [&](int step) {
    if (step == 1) host.StartRoutine(std::make_shared<Steps>("c", 2, log));
  }));
  host.StartRoutine(std::make_shared<Steps>("b", 1, log));
  // Many frames in a row, so the step's kept lists are reused each time.
  const std::vector<std::string> want = {"a1 b1 |2", "a2 c1 |2", "a3 c2 |0", " |0", " |0"};
  EXPECT_EQ(Frames(host, log, 5), want);
  host.StartRoutine(std::make_shared<Steps>("d", 2, log));
  EXPECT_EQ(Frames(host, log, 3), (std::vector<std::string>{"d1 |1", "d2 |0", " |0"}));
}

TEST(RoutineStepTest, AFailingStepEndsItsRoutineAndTheRestWaitForTheNextFrame) {
  TestHost host;
  std::vector<std::string> log;
  host.StartRoutine(std::make_shared<Steps>("a", 5, log));
  host.StartRoutine(std::make_shared<Steps>("x", 5, log, [&](int step) {
    if (step == 2) {
      host.StartRoutine(std::make_shared<Steps>("n", 1, log));
      throw Exception("the step failed");
    }
  }));
  host.StartRoutine(std::make_shared<Steps>("b", 5, log));
  EXPECT_EQ(Frames(host, log, 1), (std::vector<std::string>{"a1 x1 b1 |3"}));
  log.clear();
  EXPECT_THROW(host.ResumeRoutines(), Exception);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "x2"})) << "the routines after the failing one wait";
  EXPECT_EQ(host.RunningRoutines(), 3) << "a and b kept, x gone, n started";
  EXPECT_EQ(Frames(host, log, 2), (std::vector<std::string>{"a3 b2 n1 |2", "a4 b3 |2"}));
}

}  // namespace
