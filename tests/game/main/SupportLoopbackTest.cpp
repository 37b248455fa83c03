// The support transfer over libcurl against a support server the test runs
// on loopback: the whole store goes up and comes back by an inquiry code,
// and a damaged download leaves every record as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/io/storage/RecordStore.h"
#include "framework/online/CurlTransport.h"
#include "game/main/SupportTransfer.h"
#include "game/main/SupportWriteBack.h"
#include "tests/game/main/SupportServer.h"
#include "tests/game/main/SupportTestSupport.h"

using namespace ardel;
using namespace ardel::game;
using namespace support_test;
using stage::io::RecordStore;

namespace {

class SupportLoopbackTest : public SupportStoreFixture {
 protected:
  SupportServer server;
  std::unique_ptr<SupportTransfer> transfer;
  void SetUp() override {
    SupportStoreFixture::SetUp();
    ASSERT_TRUE(server.Ok());
    transfer = std::make_unique<SupportTransfer>(stage::system::CurlTransport::ForLoopbackTests());
    transfer->baseUrl_ = String::FromUtf8(server.ScriptUrl());
    transfer->date_ = u"2025.03.07_09.05.00";
    transfer->device_ = u"desktop";
  }
  // One operation on the transfer thread, waited for.
  bool RunThread(SupportTransfer::Mode mode) {
    transfer->Reset();
    transfer->mode_ = mode;
    transfer->Start();
    transfer->Join();
    return transfer->Succeeded();
  }
};

TEST_F(SupportLoopbackTest, TheWholeStoreGoesUpAndComesBackByItsInquiryCode) {
  const auto uploadedRecords = Records();
  ASSERT_TRUE(RunThread(SupportTransfer::Mode::SEND));
  EXPECT_EQ(server.Uploaded("info/0"), "dev=desktop\nver=148\nerr=\nsystem");
  const std::string package = server.UploadedPackage();
  ASSERT_GT(package.size(), 7u);

  // The player plays on; support hands the uploaded package back.
  RecordStore::WriteRecord(0, 1, GameRecord(u"べつの町", 9, 9, 9, 9));
  RecordStore::WriteRecord(0, 2, ByteArray(0));
  server.Serve(package);
  transfer->recvDataId_ = u"ab1";
  ASSERT_TRUE(RunThread(SupportTransfer::Mode::RECV));
  EXPECT_EQ(AsText(transfer->Received()), package);
  SupportWriteBack::Run(transfer->Received());

  const auto back = Records();
  for (size_t r : {1u, 2u, 4u, 5u}) EXPECT_EQ(back[r], uploadedRecords[r]) << "record " << r;
  const auto sys = AppData::LoadSystemSave(RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE1_NAME], u"みなと");
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE2_NAME], u"やま");
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE2_DATE], 70109);
  bool asked = false;
  for (const std::string& t : server.Targets())
    asked |= t.find("&load=%61%62%31.%62%69%6E&size=1") != std::string::npos;
  EXPECT_TRUE(asked);
}

TEST_F(SupportLoopbackTest, ADamagedDownloadLeavesEveryRecordUntouched) {
  ASSERT_TRUE(RunThread(SupportTransfer::Mode::SEND));
  std::string package = server.UploadedPackage();
  package.resize(package.size() - 20);  // the last record cut short
  RecordStore::WriteRecord(0, 1, GameRecord(u"べつの町", 9, 9, 9, 9));
  const auto before = Records();
  server.Serve(package);
  ASSERT_TRUE(RunThread(SupportTransfer::Mode::RECV));
  EXPECT_THROW(SupportWriteBack::Run(transfer->Received()), IOException);
  EXPECT_EQ(Records(), before);
}

}  // namespace
