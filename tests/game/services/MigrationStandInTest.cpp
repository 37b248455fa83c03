// Data transfer between two data folders on one machine through the
// stand-in: the saves sent for a data code are received by that code into
// an empty folder byte for byte (the second slot too); a wrong or used code
// is refused with the service's text and the receiving saves stay; a
// download without both saves is never marked taken. A receive killed at
// any step, then started again, has either its old saves and a code that
// still waits, or the new saves and a code taken; a write that fails sends
// nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/base/Service.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/stream/OutputStream.h"
#include "game/services/Migration.h"
#include "game/state/AppData.h"
#include "tests/support/standin/StandInFixture.h"

using namespace ardel;
using namespace online_test;
using ardel::game::MigrationForm;
using ardel::game::MigrationRecords;
using ardel::game::MyMigration;
using ardel::stage::io::RecordStore;
namespace fs = std::filesystem;

namespace {

int ThreadCount() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// The threads a process keeps beside its own: ThreadSanitizer's runtime
// runs a background thread of its own, which it takes care of at a fork.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ARDEL_TEST_THREAD_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ARDEL_TEST_THREAD_SANITIZED 1
#endif
#ifdef ARDEL_TEST_THREAD_SANITIZED
constexpr int kRuntimeThreads = 1;
#else
constexpr int kRuntimeThreads = 0;
#endif

class MigrationStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Config::PID = 169;
    stage::io::Http::SetTransport(CurlTransport::ForLoopbackTests());
    stage::io::Http::SetIsRetryEnable(false);
    client = NewClient();
    Service<stage::system::ArdelBaseServices>::Install(client);
    MyMigration::Dispose();
    game::Migration::saveSystem_ = [this] { ++saves; };
    MigrationForm::reboot_ = [this] { ++reboots; };
    // The game records' whole load needs the master tables: here every
    // block loads but one that begins with "damaged".
    MigrationRecords::checkRecord_ = [](int32_t, const ByteArray& block) {
      if (Str(block).rfind("damaged", 0) == 0) throw IOException("does not load");
    };
  }
  void TearDown() override {
    MigrationRecords::WaitForSender();
    MigrationRecords::afterStep_ = nullptr;
    MigrationRecords::checkRecord_ = nullptr;
    game::Migration::saveSystem_ = nullptr;
    MigrationForm::reboot_ = nullptr;
    MyMigration::Dispose();
    Service<stage::system::ArdelBaseServices>::Install(nullptr);
    stage::io::Http::SetTransport(nullptr);
    stage::io::Http::SetIsRetryEnable(true);
    RecordStore::ResetToDefaults();
    StandInFixture::TearDown();
  }
  // The data folder in use (a fresh one when it did not exist).
  void Use(const std::string& name) {
    const fs::path folder = folders.Root() / name;
    fs::create_directories(folder);
    stage::io::DataFolder::Set(folder);
    RecordStore::ResetToDefaults();
    RecordStore::Setup();
  }
  // The stored bytes of records 0 to 2 of the folder in use ("-" missing).
  std::vector<std::string> Saves() {
    std::vector<std::string> out;
    auto store = RecordStore::OpenRecordStore(0);
    for (int32_t k = 0; k < 3; ++k) out.push_back(store->ExistRecord(k) ? Str(store->ReadRecord(k)) : "-");
    return out;
  }
  // One worker-only screen run to its end.
  std::shared_ptr<MigrationForm> Run(int32_t mode, const std::string& code) {
    auto form = MigrationForm::CreateMigrationThread(mode, String::FromUtf8(code));
    form->Init();
    // The requests' replies pass through the UI thread's tasks.
    EXPECT_TRUE(WaitFor([&] {
      app.DrainUiTasks();
      return form->ThState() != MigrationForm::THSTATE_RUN;
    }));
    form->Update();
    WaitForTheCompleteSent();
    return form;
  }
  // The worker that marks a received code taken, run to its end.
  void WaitForTheCompleteSent() {
    EXPECT_TRUE(WaitFor([&] {
      app.DrainUiTasks();
      return !MigrationRecords::IsSending();
    }));
    MigrationRecords::WaitForSender();
  }
  // A start of the program on the folder in use: the store opened again,
  // a cut-short write finished, a pending code marked taken.
  void Start(const std::string& name) {
    Use(name);
    MigrationRecords::Recover();
    MigrationRecords::SendPending();
    WaitForTheCompleteSent();
  }
  // The path of a record's file in the folder in use.
  fs::path RecordFile(const std::string& name, int32_t store, int32_t record) {
    const std::string file = RecordStore::GetFileName(store, record).ToUtf8();
    for (const auto& e : fs::recursive_directory_iterator(folders.Root() / name))
      if (e.path().filename() == file) return e.path();
    return {};
  }
  // A record's file made a folder, so that writing it fails as on a full
  // disk; undone by Unblock.
  void Block(const fs::path& file) {
    fs::remove(file);
    fs::create_directories(file / "blocked");
  }
  static void Unblock(const fs::path& file) { fs::remove_all(file); }
  std::string Journal() {
    return Str(RecordStore::ReadRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD));
  }
  // Records 0 to 2 of a sender's folder, sent; the code.
  std::string Send(const std::string& name, const std::vector<std::string>& records) {
    Use(name);
    for (size_t k = 0; k < records.size(); ++k) RecordStore::WriteRecord(0, static_cast<int32_t>(k), Bytes(records[k]));
    Run(MigrationForm::THMODE_MIG_START, "");
    return MyMigration::GetInstance()->Code().ToUtf8();
  }
  std::string Taken(const std::string& code) {
    return state.One("SELECT CAST(state AS TEXT) FROM migrations WHERE tag = ?1 AND code = ?2", {tag, code});
  }
  stage::ui::TestHost app;
  std::shared_ptr<ServiceClient> client;
  int saves = 0, reboots = 0;
};

TEST_F(MigrationStandInTest, ASentGameIsReceivedByItsCodeIntoAnEmptyFolderByteForByte) {
  Use("sender");
  stage::util::Property system = game::AppData::NewSystemSave();
  system.strs[game::AppData::SYSSAVES_SAVE1_NAME] = u"潮見町";
  RecordStore::WriteRecord(0, game::AppData::RSSYS_SYSSAVE, system.ToByteArray());
  RecordStore::WriteRecord(0, game::AppData::RSSYS_SAVE1, Bytes(std::string("slot one\0 bytes", 15)));
  RecordStore::WriteRecord(0, game::AppData::RSSYS_SAVE2, Bytes("slot two"));
  const std::vector<std::string> sent = Saves();

  auto send = Run(MigrationForm::THMODE_MIG_START, "");
  auto mig = MyMigration::GetInstance();
  ASSERT_EQ(mig->State(), 0) << send->FailureText().ToUtf8();
  const std::string code = mig->Code().ToUtf8();
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(saves, 1) << "the state and code are saved";
  EXPECT_EQ(Taken(code), "0");

  Use("receiver");
  ASSERT_EQ(Saves(), (std::vector<std::string>{"-", "-", "-"}));
  auto receive = Run(MigrationForm::THMODE_MIG_READ, code);
  EXPECT_TRUE(receive->FailureText().IsNullOrEmpty()) << receive->FailureText().ToUtf8();
  EXPECT_EQ(Saves(), sent) << "the system save and both slots, as sent";
  EXPECT_EQ(RecordStore::ReadRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD).Length(), 0);
  EXPECT_EQ(reboots, 1);
  EXPECT_TRUE(MigrationForm::migrationReboot_.load());
  EXPECT_EQ(Taken(code), "1") << "the code is taken";

  // The sender's poll learns that the code was taken.
  Use("sender");
  Run(MigrationForm::THMODE_MIG_STATE, code);
  EXPECT_EQ(mig->State(), 1);
  EXPECT_EQ(saves, 2);
  Run(MigrationForm::THMODE_MIG_STATE, code);
  EXPECT_EQ(saves, 2) << "an answer equal to the state saves nothing";
}

TEST_F(MigrationStandInTest, AWrongOrUsedCodeIsRefusedAndTheReceivingSavesStay) {
  Use("sender");
  RecordStore::WriteRecord(0, 0, Bytes("sys"));
  RecordStore::WriteRecord(0, 1, Bytes("one"));
  Run(MigrationForm::THMODE_MIG_START, "");
  const std::string used = MyMigration::GetInstance()->Code().ToUtf8();
  Use("first");
  Run(MigrationForm::THMODE_MIG_READ, used);
  ASSERT_EQ(Taken(used), "1");
  Run(MigrationForm::THMODE_MIG_START, "");
  const std::string cancelled = MyMigration::GetInstance()->Code().ToUtf8();
  Run(MigrationForm::THMODE_MIG_CANCEL, cancelled);
  EXPECT_EQ(MyMigration::GetInstance()->State(), -1) << "the cancel's answer ends the transfer";

  Use("second");
  RecordStore::WriteRecord(0, 0, Bytes("my sys"));
  RecordStore::WriteRecord(0, 1, Bytes("my one"));
  RecordStore::WriteRecord(0, 2, Bytes("my two"));
  const std::vector<std::string> mine = Saves();
  for (const std::string& code : {std::string("M999999"), used, cancelled}) {
    reboots = 0;
    auto form = Run(MigrationForm::THMODE_MIG_READ, code);
    EXPECT_EQ(form->FailureText().ToUtf8(), "ﾃﾞｰﾀｺｰﾄﾞが見つかりません") << code;
    EXPECT_EQ(Saves(), mine) << code;
    EXPECT_EQ(reboots, 0) << code;
  }
}

TEST_F(MigrationStandInTest, ADownloadWithoutBothSavesFailsAndIsNotMarkedTaken) {
  Use("receiver");
  RecordStore::WriteRecord(0, 0, Bytes("my sys"));
  RecordStore::WriteRecord(0, 1, Bytes("my one"));
  const std::vector<std::string> mine = Saves();
  auto upload = [](const std::vector<std::string>& parts) {
    java::io::ByteArrayOutputStream out;
    for (const auto& p : parts) stage::util::StreamUtil::Write(out, Bytes(p), true);
    return out.ToByteArray();
  };
  for (const auto& parts : std::vector<std::vector<std::string>>{{"sys"}, {"sys", ""}, {"", "one"}}) {
    const std::string code = client->ConnectMigrationStart(upload(parts)).ToUtf8();
    auto form = Run(MigrationForm::THMODE_MIG_READ, code);
    EXPECT_EQ(form->FailureText().ToUtf8(), "エラーが発生しました") << parts.size();
    EXPECT_EQ(Taken(code), "0") << "the code still waits";
    EXPECT_EQ(Saves(), mine);
    EXPECT_EQ(reboots, 0);
  }
}

TEST_F(MigrationStandInTest, ATransferWhoseBlocksDoNotLoadIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> sent;
  } cases[] = {
      {"the system save", {"damaged sys", "sent one"}},
      {"the first slot", {"sent sys", "damaged one", "sent two"}},
      {"the second slot", {"sent sys", "sent one", "damaged two"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string code = Send("sender" + std::to_string(n), c.sent);
    ASSERT_FALSE(code.empty()) << c.name;
    Use("receiver" + std::to_string(n++));
    for (int32_t k = 0; k < 6; ++k) RecordStore::WriteRecord(0, k, Bytes("mine " + std::to_string(k)));
    auto records = [] {
      std::vector<std::string> out;
      for (int32_t k = 0; k < 6; ++k) out.push_back(Str(RecordStore::ReadRecord(0, k)));
      return out;
    };
    const std::vector<std::string> mine = records();
    reboots = 0;
    auto form = Run(MigrationForm::THMODE_MIG_READ, code);
    EXPECT_EQ(form->FailureText().ToUtf8(),
              "受け取ったデータはセーブデータとして\n読み込めないため、データ移行を中止しました")
        << c.name;
    EXPECT_EQ(records(), mine) << "the saves and their backups, byte for byte: " << c.name;
    EXPECT_EQ(Journal(), "") << c.name;
    EXPECT_EQ(reboots, 0) << c.name;
    EXPECT_EQ(Taken(code), "0") << "the code still waits: " << c.name;
  }
}

// A service that fails while the transfer is received (the connection
// closed half-way, a late answer past the request's limit, an error status,
// a reply far over the limit, a cut reply, a refusal) leaves the receiving
// saves and their backups byte for byte and shows one message.
TEST_F(MigrationStandInTest, AServiceThatFailsDuringTheReceiveChangesNoSaveAndShowsOneMessage) {
  const std::string code = Send("sender", {"sent sys", "sent one"});
  ASSERT_FALSE(code.empty());
  client->requestTimeout_ = 1500;
  for (const char* mode : {"close", "slow", "500", "garbage", "cut", "code2"}) {
    Use(std::string("receiver-") + mode);
    for (int32_t k = 0; k < 6; ++k) RecordStore::WriteRecord(0, k, Bytes("mine " + std::to_string(k)));
    auto records = [] {
      std::vector<std::string> out;
      for (int32_t k = 0; k < 6; ++k) out.push_back(Str(RecordStore::ReadRecord(0, k)));
      return out;
    };
    const std::vector<std::string> mine = records();
    state.SetFault(tag, mode, 100);
    reboots = 0;
    auto form = Run(MigrationForm::THMODE_MIG_READ, code);
    state.SetFault(tag, "", 0);
    const std::string shown = form->FailureText().ToUtf8();
    EXPECT_FALSE(shown.empty()) << mode;
    EXPECT_LE(shown.size(), 3 * 200u + 16) << "bounded: " << mode;
    EXPECT_EQ(records(), mine) << mode;
    EXPECT_EQ(Journal(), "") << mode;
    EXPECT_EQ(reboots, 0) << mode;
    EXPECT_EQ(Taken(code), "0") << "the code still waits: " << mode;
  }
}

TEST_F(MigrationStandInTest, AReceiveKilledAtAnyStepKeepsTheOldSavesAndTheCodeOrHasTheNewSavesAndTheCodeTaken) {
  const std::vector<std::string> mine{"my sys", "my one", "my two"};
  const std::vector<std::string> sent{std::string("sent sys\0", 9), "sent one", "sent two"};
  struct Case {
    const char* name;
    int32_t killAt;
    bool received;
  } cases[] = {
      {"after the download, before any write", MigrationRecords::STEP_BEGIN, false},
      {"after the journal", MigrationRecords::STEP_JOURNAL, true},
      {"after the system save", 1, true},
      {"after the first slot", 2, true},
      {"after the second slot", 3, true},
      {"after the journal kept the code alone", MigrationRecords::STEP_WRITTEN, true},
      {"after the service's answer", MigrationRecords::STEP_ANSWERED, true},
      {"after the journal's removal", MigrationRecords::STEP_CLEARED, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string code = Send("sender" + std::to_string(n), sent);
    ASSERT_FALSE(code.empty()) << c.name;
    const std::string receiver = "receiver" + std::to_string(n++);
    Use(receiver);
    for (size_t k = 0; k < mine.size(); ++k) RecordStore::WriteRecord(0, static_cast<int32_t>(k), Bytes(mine[k]));
    // A lock another thread holds at the fork would stay held in the
    // child: the clock's counter is stopped and the fork waits for this
    // thread to be the only one.
    ardel::stage::util::ClockTime::ResetForTesting();
    ASSERT_TRUE(WaitFor([] { return ThreadCount() <= 1 + kRuntimeThreads; })) << c.name;

    std::cout.flush();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      MigrationRecords::afterStep_ = [&c](int32_t step) {
        if (step == c.killAt) raise(SIGKILL);
      };
      Run(MigrationForm::THMODE_MIG_READ, code);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the receive was killed " << c.name;

    Start(receiver);
    EXPECT_EQ(Saves(), c.received ? sent : mine) << c.name;
    EXPECT_EQ(Taken(code), c.received ? "1" : "0") << c.name;
    EXPECT_EQ(Journal(), "") << c.name;
    // A second start finds nothing left to do.
    EXPECT_FALSE(MigrationRecords::Recover()) << c.name;
    EXPECT_TRUE(MigrationRecords::PendingCode().IsNullOrEmpty()) << c.name;
  }
}

TEST_F(MigrationStandInTest, AReceiveWhoseWriteFailsSendsNothingAndAStartWithRoomFinishesIt) {
  const std::vector<std::string> mine{"my sys", "my one", "my two"};
  const std::vector<std::string> sent{"sent sys", "sent one", "sent two"};
  struct Case {
    const char* name;
    int32_t store, record;
  } cases[] = {
      {"the journal cannot be written", MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD},
      {"the first slot cannot be written", 0, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string code = Send("sender" + std::to_string(n), sent);
    const std::string receiver = "receiver" + std::to_string(n++);
    Use(receiver);
    for (size_t k = 0; k < mine.size(); ++k) RecordStore::WriteRecord(0, static_cast<int32_t>(k), Bytes(mine[k]));
    RecordStore::WriteRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD, ByteArray(0));
    const fs::path blocked = RecordFile(receiver, c.store, c.record);
    ASSERT_FALSE(blocked.empty()) << c.name;
    Block(blocked);
    reboots = 0;
    auto form = Run(MigrationForm::THMODE_MIG_READ, code);
    EXPECT_EQ(form->FailureText().ToUtf8(), "エラーが発生しました") << c.name;
    EXPECT_EQ(reboots, 0) << c.name;
    EXPECT_EQ(Taken(code), "0") << "nothing is marked taken: " << c.name;
    Unblock(blocked);
    if (c.store == MigrationRecords::JOURNAL_STORE) {
      EXPECT_EQ(Saves(), mine) << c.name;
    }

    // With room again, the next start has either nothing to finish or
    // finishes the write and marks the code taken.
    Start(receiver);
    const bool journalled = c.store != MigrationRecords::JOURNAL_STORE;
    EXPECT_EQ(Saves(), journalled ? sent : mine) << c.name;
    EXPECT_EQ(Taken(code), journalled ? "1" : "0") << c.name;
    EXPECT_EQ(Journal(), "") << c.name;
  }
}

}  // namespace
