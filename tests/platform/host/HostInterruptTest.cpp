// A termination asked of the process while a modal box waits: the box is
// shown, as SDL shows one, from a copy of the process it forks and waits
// for (the wait goes on through signals); the termination stops the copy,
// the box's wait returns at once with the escape answer, no process is left
// behind, and the note stays for the main loop, which ends the program.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/host/HostInterrupt.h"

using namespace ardel::platform;

namespace {

constexpr int32_t kEscape = 8, kShown = 4;

// A box that waits for a forked copy of this process that never answers.
int32_t ForkedBox(pid_t& copy) {
  copy = ::fork();
  if (copy == 0) {
    for (;;) ::pause();
  }
  int status = 0;
  pid_t rc;
  do {
    rc = ::waitpid(copy, &status, 0);
  } while (rc == -1 && errno == EINTR);
  return kShown;
}

TEST(HostInterruptTest, ATerminationWhileAForkedBoxWaitsEndsItAndLeavesNoProcess) {
  struct Case {
    const char* name;
    int signal;
  };
  for (const Case c : {Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT}}) {
    SCOPED_TRACE(c.name);
    const InterruptScope scope;
    pid_t copy = -1;
    std::thread asker([&c] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ::kill(::getpid(), c.signal);
    });
    const auto begin = std::chrono::steady_clock::now();
    const int32_t answer = ShowUnlessInterrupted([&copy] { return ForkedBox(copy); }, kEscape);
    const auto spent = std::chrono::steady_clock::now() - begin;
    asker.join();
    EXPECT_EQ(answer, kEscape) << "the escape answer";
    EXPECT_LT(spent, std::chrono::seconds(3)) << "the box ended promptly";
    ASSERT_GT(copy, 0);
    errno = 0;
    EXPECT_EQ(::waitpid(copy, nullptr, WNOHANG), -1) << "the copy was reaped";
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(::kill(copy, 0), -1) << "no process left behind";
    EXPECT_TRUE(TakeInterrupt()) << "the note stays for the main loop";
  }
}

TEST(HostInterruptTest, ABoxIsNotShownOnceATerminationWasAskedAndShowsAsBeforeWithoutOne) {
  const InterruptScope scope;
  bool shown = false;
  EXPECT_EQ(ShowUnlessInterrupted([&shown] { return shown = true, kShown; }, kEscape), kShown);
  EXPECT_TRUE(shown);
  shown = false;
  ::kill(::getpid(), SIGTERM);
  for (int i = 0; i < 100 && !InterruptAsked(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ShowUnlessInterrupted([&shown] { return shown = true, kShown; }, kEscape), kEscape);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(TakeInterrupt());
}

}  // namespace
