// A save killed at any point leaves a loadable game save: the test runs this
// executable again as a child that saves over and over, kills it at a
// random moment, and loads what is left, fifty times.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "framework/io/codec/Encrypter.h"
#include "framework/io/storage/DataFolder.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

constexpr const char* kKillSafetyDir = "ARDEL_KILL_SAFETY_DIR";

// The child: saves with a growing amount of money until it is killed.
TEST(KillSafetyChild, SavesUntilKilled) {
  const char* dir = std::getenv(kKillSafetyDir);
  if (!dir) GTEST_SKIP() << "runs only as the child of the kill test";
  stage::io::DataFolder::Set(dir);
  stage::util::Encrypter::SetEncryptionKey(ByteArray::FromRange(stage::util::Encrypter::DEFAULT_RECORD_KEY.begin(),
                                                                stage::util::Encrypter::DEFAULT_RECORD_KEY.end()));
  stage::io::RecordStore::Setup();
  InstallMapSavePasses();
  AppData& app = NewGameOnBundledMap();
  // Ready once its first save stands: every kill then falls on a later one.
  app.SetMoney(2);
  app.SaveGame(false, true);
  std::cout << "ready" << std::endl;
  for (int64_t money = 3;; ++money) {
    app.SetMoney(money);
    app.SaveGame(false, true);
  }
}

class KillSafetyTest : public GameRunFixture {};

TEST_F(KillSafetyTest, ASaveKilledAtRandomAlwaysLeavesTheOldOrTheNewSaveLoadable) {
  AppData& first = NewGameOnBundledMap();
  first.SetMoney(1);
  first.SaveGame(false, true);
  std::mt19937 pick(44);
  for (int run = 0; run < 50; ++run) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      setenv(kKillSafetyDir, dataDir_.c_str(), 1);
      execl("/proc/self/exe", "kill-safety-child", "--gtest_filter=KillSafetyChild.SavesUntilKilled", nullptr);
      _exit(127);
    }
    close(out[1]);
    // Wait for the child's word that it saves, then let it save a while.
    std::string line;
    char c = 0;
    while (line.find("ready\n") == std::string::npos && read(out[0], &c, 1) == 1) line += c;
    close(out[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(pick)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_NE(line.find("ready"), std::string::npos) << "run " << run;

    stage::io::RecordStore::Setup();
    AppData& app = FreshState();
    ASSERT_NO_THROW(app.LoadGame(0)) << "run " << run;
    EXPECT_GE(app.GetMoney(), 2) << "run " << run;
    EXPECT_NO_THROW(AppData::LoadSystemSave(stage::io::RecordStore::OpenRecordStore(0)->ReadRecord(0)));
  }
}

}  // namespace
}  // namespace ardel::game::testing
