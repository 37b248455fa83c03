// A received transfer stopped right after its journal was written (the
// process killed before any save was replaced) is finished by the next start
// of the shipped program: the program boots on the received saves, the slot
// holds the sent game byte for byte and the journal is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "game/services/Migration.h"
#include "tests/program/ContinueRun.h"

using namespace ardel::testing::replay;

namespace transfer_start {

using ardel::game::MigrationRecords;

class TransferStartTest : public ContinueRunTest {
 protected:
  // The records of `files` as the store reads them: 0 (the system save), 1.
  std::vector<ByteArray> Payloads(const std::vector<RecordFile>& files) {
    const fs::path scratch = folder_ / "sent";
    fs::create_directories(scratch / "rs");
    for (const auto& f : files)
      std::ofstream(scratch / "rs" / f.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    OpenedRecords opened(scratch);
    return {stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SYSSAVE),
            stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SAVE1)};
  }
};

TEST_F(TransferStartTest, ATransferStoppedAfterItsJournalIsFinishedByTheNextStart) {
  const std::vector<ByteArray> sent = Payloads(GoldenStore());
  const fs::path data = folder_ / "data";
  fs::create_directories(data / "rs");

  // The receiving side killed right after the journal.
  std::cout.flush();
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    OpenedRecords opened(data);
    MigrationRecords::afterStep_ = [](int32_t step) {
      if (step == 0) ::raise(SIGKILL);
    };
    MigrationRecords::Write(sent);
    std::_Exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status));
  {
    OpenedRecords opened(data);
    ASSERT_FALSE(stage::io::RecordStore::OpenRecordStore(0)->ExistRecord(AppData::RSSYS_SAVE1))
        << "no save written yet";
  }

  const pid_t program = ::fork();
  if (program == 0) {
    ::setenv("ARDEL_DATA_DIR", data.c_str(), 1);
    ::setenv("ARDEL_ASSET_DIR", ARDEL_BUILD_ASSET_DIR, 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
    ::execl(ARDEL_ISLAND_PROGRAM, "island", "--headless", "--fixed-step", "--frames", "30", nullptr);
    std::_Exit(127);
  }
  ASSERT_EQ(::waitpid(program, &status, 0), program);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program ran (status " << status << ")";

  OpenedRecords opened(data);
  const ByteArray slot = stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SAVE1);
  EXPECT_TRUE(slot.Length() == sent[1].Length() && std::equal(slot.begin(), slot.end(), sent[1].begin()))
      << "the slot holds the sent game";
  const stage::util::Property sys =
      AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SYSSAVE));
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE1_NAME].ToUtf8(),
            AppData::LoadGameSave(sent[1]).strs[AppData::SAVES_NAME].ToUtf8())
      << "the received system save shows the slot";
  EXPECT_EQ(
      stage::io::RecordStore::ReadRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD).Length(), 0)
      << "the journal is gone";
}

}  // namespace transfer_start
