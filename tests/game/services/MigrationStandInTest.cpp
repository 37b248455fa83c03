// Data transfer between two data folders on one machine through the
// stand-in: the saves sent for a data code are received by that code into
// an empty folder byte for byte (the second slot too); a wrong or used code
// is refused with the service's text and the receiving saves stay; a
// download without both saves is never marked taken.
#include <gtest/gtest.h>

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
  }
  void TearDown() override {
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
    return form;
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

}  // namespace
