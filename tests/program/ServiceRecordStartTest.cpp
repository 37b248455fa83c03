// The service record outlives a restart of the shipped program: the first
// start on an empty data folder writes it (the start count 1), a record
// holding a pending transfer code and a friend name is found again by the
// next start, which counts itself (2) and writes the record back with both;
// a damaged record is left out and the service starts at its defaults.
// Each start is the program's own process on the same data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/services/ArdelService.h"
#include "game/services/FriendData.h"
#include "game/services/Migration.h"
#include "tests/program/ContinueRun.h"
#include "tests/program/ServiceRecord.h"

using namespace ardel::testing::replay;

namespace service_record_start {

using ardel::game::ArdelService;
using ardel::game::FriendData;
using ardel::game::MyMigration;

class ServiceRecordStartTest : public ProgramReplayTest {
 protected:
  fs::path Data() const { return folder_ / "data"; }
  // One start of the shipped program on the data folder, a few frames long.
  void Start() {
    std::cout.flush();
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
      ::setenv("ARDEL_DATA_DIR", Data().c_str(), 1);
      ::setenv("ARDEL_ASSET_DIR", ARDEL_BUILD_ASSET_DIR, 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) std::_Exit(126);
      ::execl(ARDEL_ISLAND_PROGRAM, "island", "--headless", "--fixed-step", "--frames", "20", nullptr);
      std::_Exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program ran (status " << status << ")";
  }
  ByteArray Stored() {
    OpenedRecords opened(Data());
    return stage::io::RecordStore::ReadRecord(ArdelService::RECORD_STORE, ArdelService::RECORD);
  }
  void Store(const ByteArray& record) {
    OpenedRecords opened(Data());
    stage::io::RecordStore::WriteRecord(ArdelService::RECORD_STORE, ArdelService::RECORD, record);
  }
  // What a stored record holds, as the service reads it back.
  struct Read {
    int32_t starts = -1, transferState = -9;
    std::string code, friendName;
  };
  static Read ReadBack(const ByteArray& record) {
    MyMigration::Dispose();
    ArdelService reader;
    reader.Load(record);
    Read r;
    r.starts = reader.GetStartCount();
    r.transferState = MyMigration::GetInstance()->State();
    r.code = MyMigration::GetInstance()->Code().ToUtf8();
    r.friendName = FriendData::GetInstance()->GetFriendName().ToUtf8();
    return r;
  }
  static ByteArray Record(int32_t starts, const String& code, const String& name) {
    return ardel::testing::ServiceRecordWith(starts, code, name);
  }
  void TearDown() override {
    MyMigration::Dispose();
    ProgramReplayTest::TearDown();
  }
};

TEST_F(ServiceRecordStartTest, TheTransferCodeAndTheFriendNameOutliveARestart) {
  fs::create_directories(Data());
  ASSERT_NO_FATAL_FAILURE(Start());
  const ByteArray first = Stored();
  ASSERT_GT(first.Length(), 0) << "the first start wrote the service record";
  EXPECT_EQ(ReadBack(first).starts, 1);
  EXPECT_EQ(ReadBack(first).transferState, -1) << "no transfer yet";

  Store(Record(1, u"K7Q2M9XW", u"ミナト"));
  ASSERT_NO_FATAL_FAILURE(Start());
  const Read second = ReadBack(Stored());
  EXPECT_EQ(second.starts, 2) << "the stored record was read and counted on";
  EXPECT_EQ(second.transferState, 0) << "the pending transfer is still pending";
  EXPECT_EQ(second.code, "K7Q2M9XW");
  EXPECT_EQ(second.friendName, "ミナト");

  // A record cut short: the next start leaves it out and starts afresh.
  const ByteArray whole = Record(5, u"K7Q2M9XW", u"ミナト");
  ByteArray cut(12);
  std::copy(whole.begin(), whole.begin() + 12, cut.begin());
  Store(cut);
  ASSERT_NO_FATAL_FAILURE(Start());
  const Read third = ReadBack(Stored());
  EXPECT_EQ(third.starts, 1) << "a record that does not read is left out";
  EXPECT_EQ(third.transferState, -1);
}

}  // namespace service_record_start
