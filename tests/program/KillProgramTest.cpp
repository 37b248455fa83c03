// The built program killed while it saves: its store holds a game in slot 1
// and a system save that has lost the slot's summary, so each start rebuilds
// the summary and saves the system save (the old one kept as its backup).
// The program is started headless on that store, killed with SIGKILL at a
// seeded random moment around that save, and then the store must still load
// (the system save or its backup, the slot's game unchanged), and a new
// start of the program must boot on it and write the slot's summary back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace kill_program {

using Clock = std::chrono::steady_clock;

class KillProgramTest : public ContinueRunTest {
 protected:
  fs::path data_;
  std::vector<RecordFile> store_;

  // The store in `data_`'s record folder afresh.
  void PutStore() {
    fs::remove_all(data_);
    fs::create_directories(data_ / "rs");
    for (const auto& f : store_) {
      std::ofstream(data_ / "rs" / f.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    }
  }
  // The program started headless on `data_` for `frames` stepped frames.
  pid_t Start(int32_t frames) {
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
      ::setenv("ARDEL_DATA_DIR", data_.c_str(), 1);
      ::setenv("ARDEL_ASSET_DIR", ARDEL_BUILD_ASSET_DIR, 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      const std::string n = std::to_string(frames);
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
      ::execl(ARDEL_ISLAND_PROGRAM, "island", "--headless", "--fixed-step", "--frames", n.c_str(), nullptr);
      std::_Exit(127);
    }
    return child;
  }
  // The sizes and times of the record files: what a write changes.
  std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Files() const {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> out;
    std::error_code e;
    for (const auto& f : fs::directory_iterator(data_ / "rs", e)) {
      out[f.path().filename().string()] = {f.file_size(e), f.last_write_time(e)};
    }
    return out;
  }
  // The store as the game reads it: the system save or its backup, and the
  // slot's game or its backup; answers the slot's record and the system save.
  ByteArray LoadStore(const std::string& when, stage::util::Property* sys = nullptr) {
    stage::io::DataFolder::Set(data_);
    stage::io::RecordStore::Setup();
    stage::util::Encrypter::SetEncryptionKey(game::AppSetup::RecordKey());
    auto store = stage::io::RecordStore::OpenRecordStore(0);
    bool system = false;
    for (int32_t id : {AppData::RSSYS_SYSSAVE, AppData::RSSYS_SYSSAVE_BACKUP}) {
      try {
        const stage::util::Property loaded = AppData::LoadSystemSave(store->ReadRecord(id));
        if (sys) *sys = loaded;
        system = true;
        break;
      } catch (const std::exception&) {
      }
    }
    EXPECT_TRUE(system) << "the system save loads " << when;
    ByteArray slot;
    for (int32_t id : {AppData::RSSYS_SAVE1, AppData::RSSYS_SAVE1_BACKUP}) {
      try {
        const ByteArray record = store->ReadRecord(id);
        AppData::LoadGameSave(record);
        slot = record;
        break;
      } catch (const std::exception&) {
      }
    }
    stage::io::RecordStore::ResetToDefaults();
    stage::io::DataFolder::Set({});
    return slot;
  }
};

TEST_F(KillProgramTest, KilledWhileItSavesTheProgramLeavesAStoreThatLoadsAndBootsAgain) {
  data_ = folder_ / "data";
  // The slot's summary is gone from the system save: the boot rebuilds it
  // from the slot's game and saves.
  store_ = GoldenStore(GoldenRecord(), false);
  const ByteArray golden = GoldenRecord();
  // How long the program takes to reach its save, once, on this machine.
  PutStore();
  const auto before = Files();
  const auto start = Clock::now();
  const pid_t first = Start(60);
  Clock::duration saveAt{};
  int status = 0;
  while (::waitpid(first, &status, WNOHANG) == 0) {
    if (saveAt == Clock::duration{} && Files() != before) saveAt = Clock::now() - start;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program ran (status " << status << ")";
  ASSERT_GT(saveAt.count(), 0) << "the program saved";
  const int64_t money = AppData::LoadGameSave(golden).lngs[AppData::SAVEL_MONEY];
  auto same = [&golden](const ByteArray& slot) {
    return slot.Length() == golden.Length() && std::equal(golden.begin(), golden.end(), slot.begin());
  };
  // Killed at seeded moments from before the save to after it.
  std::mt19937 pick(57);
  std::uniform_real_distribution<double> around(0.6, 1.4);
  for (int32_t kill = 0; kill < 6; ++kill) {
    const std::string when = "after kill " + std::to_string(kill);
    SCOPED_TRACE(when);
    PutStore();
    const auto delay = std::chrono::duration_cast<Clock::duration>(saveAt * around(pick));
    const pid_t killed = Start(400);
    std::this_thread::sleep_for(delay);
    ::kill(killed, SIGKILL);
    ::waitpid(killed, &status, 0);
    EXPECT_TRUE(same(LoadStore(when))) << "the slot's game is kept";
    // The program starts again on what the kill left, boots and writes the
    // slot's summary back.
    const pid_t again = Start(60);
    ::waitpid(again, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program started again (status " << status << ")";
    stage::util::Property sys;
    EXPECT_TRUE(same(LoadStore(when + " and a new start", &sys))) << "the slot's game is kept";
    EXPECT_NE(sys.ints[AppData::SYSSAVEI_SAVE1_DATE], -1) << "slot 1 shows its game";
    EXPECT_EQ(String(sys.strs[AppData::SYSSAVES_SAVE1_MONEY]).ToUtf8(), std::to_string(money)) << "slot 1's money";
  }
}

}  // namespace kill_program
