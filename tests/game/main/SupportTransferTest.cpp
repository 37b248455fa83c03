// The support transfer against a fake transport: the package and its items
// as they are posted, the download's addresses, retries that go on with the
// items left, and the write-back that checks a package whole before it
// writes anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/base/JSystem.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/online/Http.h"
#include "game/main/LegacyUpload.h"
#include "game/main/SupportPackage.h"
#include "game/main/SupportTransfer.h"
#include "game/main/SupportWriteBack.h"
#include "tests/game/main/SupportTestSupport.h"

namespace support_transfer_test {

using namespace ardel;
using namespace ardel::game;
using namespace support_test;
using stage::io::RecordStore;

namespace {

// The fixture gives each test its own fake transport and its own transfer on top of the store that
// the base fixture prepares. The address, the date, the device and the error log are set by hand,
// so the posted addresses and the info text can be compared letter by letter.
class SupportTransferTest : public SupportStoreFixture {
 protected:
  // Held as a shared pointer that the transfer is built on too, so a test can swap the answers or
  // read the requests after SetUp.
  std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
  std::unique_ptr<SupportTransfer> transfer;
  void SetUp() override {
    // The base SetUp comes first: the transfer below works on the store and the AppData that it
    // prepares.
    SupportStoreFixture::SetUp();
    transfer = std::make_unique<SupportTransfer>(transport);
    // The base address already holds a query, so what the transfer adds starts with "&".
    transfer->baseUrl_ = u"https://support.example.invalid/tok/save.php?pid=25";
    transfer->date_ = u"2025.03.07_09.05.00";
    transfer->device_ = u"dev1";
    transfer->errorLog_ = u"boom";
  }
  // Returns the posts in the order they were sent, as copies, so a later clear of the transport's
  // log does not touch them.
  std::vector<Request> Posts() const {
    std::vector<Request> out;
    for (const Request& r : transport->requests) {
      if (r.post) out.push_back(r);
    }
    return out;
  }
  // The posted bytes without the 4-byte end mark.
  static std::vector<uint8_t> Unmarked(const ByteArray& body) {
    std::vector<uint8_t> v = Vec(body);
    EXPECT_GE(v.size(), 4u);
    // The number stands high byte first, 0x499602D2. A test that compares a body has to take this
    // mark off first, or the four bytes would count as payload.
    const std::vector<uint8_t> mark{0x49, 0x96, 0x02, 0xD2};  // 1234567890
    EXPECT_TRUE(std::equal(mark.begin(), mark.end(), v.end() - 4)) << "the end mark follows the body";
    v.resize(v.size() - 4);
    return v;
  }
};

TEST_F(SupportTransferTest, AWholeStoreUploadSendsTheInfoTextThenThePackageOfEveryRecord) {
  transfer->mode_ = SupportTransfer::Mode::SEND;
  transfer->Run();
  // Fatal on purpose: after a failed run the posts indexed below might not be there.
  ASSERT_TRUE(transfer->Succeeded());
  const std::vector<Request> posts = Posts();
  ASSERT_EQ(posts.size(), 2u);
  const std::string common = "https://support.example.invalid/tok/save.php?pid=25&ver=148";
  EXPECT_EQ(posts[0].url, common + "&file=info&index=0&date=(2025.03.07_09.05.00)");
  EXPECT_EQ(posts[1].url, common + "&file=save&index=0&date=(2025.03.07_09.05.00)");
  const std::vector<uint8_t> info = Unmarked(posts[0].body);
  EXPECT_EQ(std::string(info.begin(), info.end()), "dev=dev1\nver=148\nerr=boom\nsystem");

  // "save", '0', the Android type, kind 0xFF, then one block per record.
  const std::vector<uint8_t> package = Unmarked(posts[1].body);
  // The check stops the test before the slice of seven bytes below could run past the end of a
  // short package.
  ASSERT_GE(package.size(), 7u);
  EXPECT_EQ(std::vector<uint8_t>(package.begin(), package.begin() + 7),
            (std::vector<uint8_t>{'s', 'a', 'v', 'e', 0x30, 0x02, 0xFF}));
  const SupportPackage::Contents c = SupportPackage::Read(ByteArray::FromVector(package));
  // The kind byte 0xFF reads back as a signed number, so a whole-store package has kind -1, while
  // packages of a single game have their id from 0 up.
  EXPECT_EQ(c.kind, -1);
  EXPECT_EQ(c.blocks.size(), 6u);
  const auto records = Records();
  // Bounded by both sizes, because the count check above does not stop the test when it fails.
  for (size_t r = 0; r < c.blocks.size() && r < records.size(); ++r) {
    EXPECT_EQ(Vec(c.blocks[r]), records[r]) << "record " << r << " goes as its plain payload";
  }
  EXPECT_EQ(transfer->Percent(), 100);
}

// The lengths stand on both sides of the limit: an empty package gives no save item at all, a full
// chunk still fits in one item, and a single byte more opens a second.
TEST(SupportPackageTest, APackageIsCutIntoItemsOfAtMostTheChunkSize) {
  struct Case {
    int32_t length;
    size_t saveItems;
  } cases[] = {{0, 0}, {1, 1}, {SupportPackage::CHUNK_SIZE, 1}, {SupportPackage::CHUNK_SIZE + 1, 2}};
  for (const Case& c : cases) {
    ByteArray package(c.length);
    // The pattern repeats only after 256 bytes and neighbours differ, so a byte lost or doubled
    // where two items meet shows in the joined bytes.
    for (int32_t i = 0; i < c.length; ++i) package[i] = static_cast<uint8_t>(i * 7);
    const auto items = SupportPackage::Items(Bytes("i"), package);
    // One more than the save items, since the info item leads even when the package is empty.
    ASSERT_EQ(items.size(), c.saveItems + 1) << c.length;
    EXPECT_EQ(items[0].file, u"info");
    std::vector<uint8_t> joined;
    for (size_t k = 1; k < items.size(); ++k) {
      EXPECT_EQ(items[k].file, u"save");
      // Save items count from 0 on their own, without the info item before them: the item at
      // position 1 has index 0.
      EXPECT_EQ(items[k].index, String::FromUtf8(std::to_string(k - 1)));
      const auto v = Vec(items[k].bytes);
      joined.insert(joined.end(), v.begin(), v.end());
    }
    EXPECT_EQ(joined, Vec(package)) << "the items put together are the package";
  }
}

// The name stands in both paths and once by itself. A path shrinks to its last part, with either
// kind of slash, and the name left alone becomes the placeholder; the line break between the two
// entries stays.
TEST(SupportPackageTest, TheSentErrorLogHasNoAbsolutePathsOrUserNames) {
  const String log = u"IOException: /home/kaito/.config/ardel/0001 not found\nat C:\\Users\\kaito\\x.cpp kaito";
  const String cleaned = SupportPackage::CleanErrorLog(log, {u"kaito"});
  EXPECT_EQ(cleaned.ToUtf8(), "IOException: 0001 not found\nat x.cpp <user>");
}

TEST(SupportPackageTest, TheDateStampReadsTheProgramsClockInLocalTime) {
  // A stepped run stamps its uploads with the stepped time, not the machine's.
  const char* oldTz = std::getenv("TZ");
  // Copied into a string at once, because the pointer from getenv may no longer hold after setenv
  // changes the same variable.
  const std::string savedTz = oldTz ? oldTz : "";
  // The stamp is in local time, so the zone is fixed to make the expected text the same on any
  // machine; tzset makes the C library take up the change.
  setenv("TZ", "UTC", 1);
  tzset();
  java::lang::JSystem::UseSteppedClock(1797721509000);  // 2026-12-19 23:05:09 UTC
  EXPECT_EQ(SupportPackage::DateStamp().ToUtf8(), "2026.12.19_23.05.09");
  // An hour and a minute more carry 23:05:09 over midnight to 00:06:09, so the day has to move on
  // as well.
  java::lang::JSystem::AdvanceSteppedClock(3'600'000 + 60'000);
  EXPECT_EQ(SupportPackage::DateStamp().ToUtf8(), "2026.12.20_00.06.09");
  // The stepped clock and the zone belong to the whole process and would reach into later tests.
  // The checks above are non-fatal, so this clean-up runs even when one of them fails.
  java::lang::JSystem::StopSteppedClock();
  // A variable that was not set is removed again rather than set to an empty text, which is a
  // different state.
  if (oldTz)
    setenv("TZ", savedTz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

// Ids from 0 name the saves and ids from 10 the autos, both counted from 1 in the name: id 11 is
// auto2, whose game is record 2. Id 12 is auto3, a slot above 2, so it falls back to record 1.
TEST_F(SupportTransferTest, ASingleGamePackageCarriesTheSlotItNames) {
  struct Case {
    int32_t id;
    const char* name;
    int32_t record;
  } cases[] = {{0, "save1", 1},
               {1, "save2", 2},
               {11, "auto2", 2},
               // A slot above 2 has no record of its own: the first slot's
               // game, never the system backup or a slot's backup.
               {2, "save3", 1},
               {12, "auto3", 1},
               {3, "save4", 1},
               {19, "auto10", 1}};
  for (const Case& c : cases) {
    // One transfer and one transport serve all the cases; without the clear, Posts() would still
    // hold the two posts of the case before.
    transport->requests.clear();
    transfer->Reset();
    transfer->commandId_ = c.id;
    transfer->mode_ = SupportTransfer::Mode::SEND;
    transfer->Run();
    ASSERT_TRUE(transfer->Succeeded());
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    const auto info = Unmarked(posts[0].body);
    // The line break is part of the comparison, so the slot's name must be the whole last line of
    // the info text and not just the end of a longer one.
    EXPECT_TRUE(std::string(info.begin(), info.end()).ends_with(std::string("\n") + c.name));
    const SupportPackage::Contents p = SupportPackage::Read(ByteArray::FromVector(Unmarked(posts[1].body)));
    EXPECT_EQ(p.kind, c.id);
    ASSERT_EQ(p.blocks.size(), 1u);
    EXPECT_EQ(Vec(p.blocks[0]), Records()[static_cast<size_t>(c.record)]) << c.name;
  }
}

// Not even the info item may go out, so the records have to be read and checked before the first
// post.
TEST_F(SupportTransferTest, ARecordThatFailsItsCheckValueStopsTheUploadBeforeAnythingIsSent) {
  const auto file = RecordFile(2);
  ASSERT_FALSE(file.empty());
  {
    // Opened for reading and writing, since opening for output alone would empty the file. The
    // inner block closes the stream, so the changed byte is on disk before the upload reads the
    // record.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(12);
    f.put('\x5A');
  }
  transfer->mode_ = SupportTransfer::Mode::SEND;
  transfer->Run();
  EXPECT_FALSE(transfer->Succeeded());
  EXPECT_TRUE(transport->requests.empty());
}

// The download's addresses: the code encoded with its suffix, the empty code
// as save.bin, and the delete request only with DEBUG off and a code.
TEST_F(SupportTransferTest, TheInquiryCodeIsEncodedAndTheDeleteFollowsOnlyWithoutDebug) {
  // Letters and digits go as a percent sign and their hex code while the dot stays: "a" is 0x61,
  // so ab1 with its suffix becomes %61%62%31.%62%69%6E. The empty code gives the plain save.bin,
  // and the third row shows that it sends no delete even with DEBUG off.
  struct Case {
    const char16_t* code;
    bool debug;
    const char* load;
    bool deletes;
  } cases[] = {{u"ab1", true, "&load=%61%62%31.%62%69%6E", false},
               {u"", true, "&load=save.bin", false},
               {u"", false, "&load=save.bin", false},
               {u"ab1", false, "&load=%61%62%31.%62%69%6E", true}};
  const std::string common = "https://support.example.invalid/tok/save.php?pid=25&ver=148";
  for (const Case& c : cases) {
    stage::Config::DEBUG = c.debug;
    transport->requests.clear();
    // The size reply "3" matches the three bytes of "abc", so a single chunk request, pos 0 and
    // len 3, completes the download.
    transport->answer = [](const Request& r) {
      if (r.url.ends_with("&size=1")) return Bytes("3");
      if (r.url.find("&delete=") != std::string::npos) return Bytes("OK\n");
      return Bytes("abc");
    };
    transfer->Reset();
    transfer->recvDataId_ = c.code;
    transfer->mode_ = SupportTransfer::Mode::RECV;
    transfer->Run();
    ASSERT_TRUE(transfer->Succeeded());
    EXPECT_EQ(AsText(transfer->Received()), "abc");
    std::vector<std::string> urls;
    for (const Request& r : transport->requests) urls.push_back(r.url);
    std::vector<std::string> expected{common + c.load + "&size=1", common + c.load + "&pos=0&len=3"};
    // The lists are compared in order, so the delete has to come last, once the data has been
    // fetched.
    if (c.deletes) expected.push_back(common + "&delete=%61%62%31.%62%69%6E");
    EXPECT_EQ(urls, expected) << "debug " << c.debug;
  }
}

// Replies of the download that must fail, with the code the screen gets.
TEST_F(SupportTransferTest, BadDownloadRepliesFailWithTheirCode) {
  // A reply whose first line is NG is an error, with the code on its second line, so -7 reaches
  // the screen as it is; NG without a code counts as ERROR_WORKING. Replies that are merely
  // malformed give 0: text that is no number, a negative size, 16777217 (2^24 + 1), or a chunk
  // whose length is not the one asked for.
  struct Case {
    const char* size;
    const char* chunk;
    int32_t code;
  } cases[] = {
      {"NG\n-200\nno data", "", SupportTransfer::ERROR_NO_DATA},
      {"NG", "", SupportTransfer::ERROR_WORKING},
      {"twelve", "", 0},
      {"-5", "", 0},
      {"16777217", "", 0},
      {"4", "abcde", 0},  // longer than the room
      {"4", "abc", 0},    // shorter than asked for
      {"4", "NG\n-7\nbroken", -7},
  };
  for (const Case& c : cases) {
    // The same replies serve both steps: the size question is told by the end of its address, and
    // anything else gets the chunk.
    transport->answer = [&c](const Request& r) { return Bytes(r.url.ends_with("&size=1") ? c.size : c.chunk); };
    transfer->Reset();
    transfer->mode_ = SupportTransfer::Mode::RECV;
    transfer->Run();
    EXPECT_FALSE(transfer->Succeeded()) << c.size << " / " << c.chunk;
    EXPECT_EQ(transfer->ErrorCode(), c.code) << c.size << " / " << c.chunk;
  }
}

TEST_F(SupportTransferTest, ARetryAfterAFailedItemSendsOnlyTheItemsLeftAndACrashReportMarksEveryItem) {
  // A store whose package needs four save items: five items with the info.
  ByteArray big(17'000'000);
  // The largest product, about 527 million, still fits in 32 bits, so the pattern is well defined
  // over the whole array.
  for (int32_t i = 0; i < big.Length(); ++i) big[i] = static_cast<uint8_t>(i * 31 + 7);
  // Record 6 comes behind the six records the fixture starts with, and a whole-store upload takes
  // it in too.
  RecordStore::WriteRecord(0, 6, big);
  transfer->crashReport_ = true;
  transfer->mode_ = SupportTransfer::Mode::SEND;
  int calls = 0;
  // The counter is not set back for the retry, whose requests are numbers 4 to 6, so only the
  // third request of the test fails.
  transport->answer = [&calls](const Request&) {
    if (++calls == 3) throw IOException("connection reset");
    return Bytes("OK\n");
  };
  transfer->Run();
  ASSERT_FALSE(transfer->Succeeded());
  // The connection broke without a reply from the server, so there is no code to report.
  EXPECT_EQ(transfer->ErrorCode(), stage::system::Http::NO_CODE);
  EXPECT_EQ(transfer->TaskMax(), 5);
  // The info item and save item 0 got through before the third request failed: 5 - 2 = 3 items are
  // left, and 2 of 5 done is 40 percent.
  EXPECT_EQ(transfer->ItemsLeft(), 3);
  EXPECT_EQ(transfer->Percent(), 40);

  transport->requests.clear();
  // No Reset in between: the transfer keeps its cut items and its date, so the three requests
  // carry on at index 1 under the stamp of the first run.
  transfer->Run();  // the retry: a new run over what is left
  ASSERT_TRUE(transfer->Succeeded());
  std::vector<std::string> tails;
  for (const Request& r : transport->requests) {
    EXPECT_NE(r.url.find("&err=-1&file="), std::string::npos) << r.url;
    // Only the part from the file name on is kept, which is where the items differ; the mark
    // before it is checked on the line above.
    tails.push_back(r.url.substr(r.url.find("&file=")));
  }
  const std::string date = "&date=(2025.03.07_09.05.00)";
  EXPECT_EQ(tails, (std::vector<std::string>{"&file=save&index=1" + date, "&file=save&index=2" + date,
                                             "&file=save&index=3" + date}));
}

// Checked apart from the retry test, which clears its log after the info item has gone out and so
// never sees that address.
TEST_F(SupportTransferTest, AnInfoItemOfACrashReportCarriesTheErrorMark) {
  transfer->crashReport_ = true;
  transfer->mode_ = SupportTransfer::Mode::SEND;
  transfer->Run();
  ASSERT_TRUE(transfer->Succeeded());
  ASSERT_FALSE(transport->requests.empty());
  EXPECT_NE(transport->requests[0].url.find("&err=-1&file=info&index=0"), std::string::npos);
}

// ---- write-back ----

TEST_F(SupportTransferTest, WritingBackAGameRecordSetsTheSlotSummaryInTheStoredSystemSave) {
  struct Case {
    ByteArray package;
    int32_t slot;
  } cases[] = {
      {GameRecord(u"はまべ", 3, 2, 5, 123456789012LL), 1},  // a bare record is slot 1
      {SupportPackage::Pack(2, 1, {GameRecord(u"はまべ", 3, 2, 5, 123456789012LL)}), 2},
      // A slot above 2 writes back to the first slot, whose game it carries.
      {SupportPackage::Pack(2, 12, {GameRecord(u"はまべ", 3, 2, 5, 123456789012LL)}), 1},
      {SupportPackage::Pack(2, 3, {GameRecord(u"はまべ", 3, 2, 5, 123456789012LL)}), 1},
  };
  for (const Case& c : cases) {
    // Read anew for each case, as the cases before have already changed the store.
    const auto before = Records();
    SupportWriteBack::Run(c.package);
    // Only the slot's game record is replaced (the system save and its
    // backup take the summary).
    const auto after = Records();
    // Starts behind record 0: the system save is expected to change, and its fields are checked
    // below instead.
    for (size_t r = 1; r < after.size(); ++r) {
      if (static_cast<int32_t>(r) != c.slot && static_cast<int32_t>(r) != AppData::RSSYS_SYSSAVE_BACKUP) {
        EXPECT_EQ(after[r], before[r]) << "record " << r << ", slot " << c.slot;
      }
    }
    const auto sys = AppData::LoadSystemSave(RecordStore::ReadRecord(0, 0));
    // The summary fields of the slots follow one another, so slot 2 is found one place after the
    // SAVE1 constants.
    const int32_t s = c.slot - 1;
    // The date is packed into decimal digits: 3, 2 and 5 become 30205.
    EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE1_DATE + s], 3 * 10000 + 2 * 100 + 5);
    // The money is held as text; this amount would not fit in a 32-bit number.
    EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE1_MONEY + s], u"123456789012");
    EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE1_NAME + s], u"はまべ");
    EXPECT_EQ(AppData::LoadGameSave(RecordStore::ReadRecord(0, c.slot)).strs[AppData::SAVES_NAME], u"はまべ");
    EXPECT_TRUE(RecordStore::ExistBackup(0, c.slot)) << "the replaced record is kept";
  }
}

TEST_F(SupportTransferTest, AWholeStorePackageIsWrittenWholeWithTheOldRecordsKept) {
  std::vector<ByteArray> blocks;
  stage::util::Property sys = AppData::NewSystemSave();
  // This text marks the incoming system save, so the check at the end can tell it from the one the
  // store had before.
  sys.strs[AppData::SYSSAVES_ERROR] = u"from support";
  blocks.push_back(sys.ToByteArray());
  blocks.push_back(GameRecord(u"あさ", 1, 1, 1, 1));
  blocks.push_back(GameRecord(u"よる", 2, 2, 2, 2));
  blocks.push_back(sys.ToByteArray());
  blocks.push_back(GameRecord(u"あさ", 1, 1, 0, 1));
  // A block of length zero is valid and stands for an empty record. A missing block is something
  // else and is refused, as the damaged packages show.
  blocks.push_back(ByteArray(0));
  const auto before = Records();
  SupportWriteBack::Run(SupportPackage::Pack(2, -1, blocks));
  const auto after = Records();
  // The two system saves, records 0 and 3, are not compared byte for byte. The stored one gains
  // the slots' summaries, which the packed one lacks, so it is checked by its fields below.
  for (size_t r = 1; r < 6; ++r) {
    if (r != 3) {
      EXPECT_EQ(after[r], Vec(blocks[r])) << "record " << r;
    }
    // A backup is asked for only where the store held something before; an empty record leaves
    // nothing to keep.
    EXPECT_TRUE(RecordStore::ExistBackup(0, static_cast<int32_t>(r)) || before[r].empty()) << r;
  }
  const auto stored = AppData::LoadSystemSave(RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(stored.strs[AppData::SYSSAVES_ERROR], u"from support");
  EXPECT_EQ(stored.strs[AppData::SYSSAVES_SAVE2_NAME], u"よる");
  // The packed system save was a new one, so this summary must come from the game of slot 2: 2, 2
  // and 2 become 20202.
  EXPECT_EQ(stored.ints[AppData::SYSSAVEI_SAVE2_DATE], 20202);
}

// A game record whose frame reads while its event list does not load (a
// count far beyond its bytes), and a system record whose high scores do
// not.
ByteArray UnloadableGame() {
  // Starts from a good record and swaps one field, so the frame built by ToByteArray is sound and
  // only loading the contents can find the damage. The four bytes ask for 0x7F000000 entries, over
  // two billion, with nothing behind them.
  stage::util::Property save = AppData::LoadGameSave(GameRecord(u"あさ", 1, 1, 1, 1));
  save.bins[AppData::SAVEB_EVENT] = ByteArray::FromVector(std::vector<uint8_t>{0x7f, 0, 0, 0});
  return save.ToByteArray();
}
ByteArray UnloadableSystem() {
  stage::util::Property sys = AppData::NewSystemSave();
  sys.bins[AppData::SYSSAVEB_HIGH_SCORE] = ByteArray::FromVector(std::vector<uint8_t>{0, 0, 0, 2, 0, 0, 0, 4});
  return sys.ToByteArray();
}

TEST_F(SupportTransferTest, ADamagedPackageWritesNothing) {
  const ByteArray sys = AppData::NewSystemSave().ToByteArray();
  const ByteArray game = GameRecord(u"あさ", 1, 1, 1, 1);
  // The package that would pass. The cases below mostly change one thing in it, so a refusal
  // points to that one change.
  const ByteArray whole = SupportPackage::Pack(2, -1, {sys, game, game, sys, game, ByteArray(0)});
  ByteArray cut(whole.Length() - 10);
  for (int32_t i = 0; i < cut.Length(); ++i) cut[i] = whole[i];
  ByteArray negative = SupportPackage::Pack(2, -1, {sys});
  // Bytes 7 to 10 follow the seven-byte header and hold the first block's length. Four times 0xF0
  // sets the top bit, so it reads as a negative length.
  for (int32_t i = 7; i < 11; ++i) negative[i] = 0xF0;
  // The damage often sits behind blocks that are good by themselves. A write-back that stored
  // blocks as it read them would already have changed the store by then, so the whole package has
  // to be checked before the first write.
  const ByteArray cases[] = {
      cut,                                             // a block cut short
      SupportPackage::Pack(2, -1, {sys, game, game}),  // fewer records than the store
      SupportPackage::Pack(2, -1,
                           {sys, Bytes("garbage!"), game, sys, game, ByteArray(0)}),     // a slot that does not read
      SupportPackage::Pack(2, -1, {ByteArray(0), game, game, sys, game, ByteArray(0)}),  // no system save
      SupportPackage::Pack(2, -1, {sys, ByteArray(), game, sys, game, ByteArray(0)}),    // a missing block
      negative, SupportPackage::Pack(2, 0, {}),  // a game package without its record
      SupportPackage::Pack(2, -3, {game}),       // a kind with nowhere to go
      SupportPackage::Pack(2, -128, {sys, game}),
      Bytes("not a save"),  // a bare record that does not read
      // Records whose frame reads but whose contents do not load.
      SupportPackage::Pack(2, -1, {sys, game, UnloadableGame(), sys, game, ByteArray(0)}),     // a slot's lists
      SupportPackage::Pack(2, -1, {sys, game, game, sys, UnloadableGame(), ByteArray(0)}),     // a backup's lists
      SupportPackage::Pack(2, -1, {UnloadableSystem(), game, game, sys, game, ByteArray(0)}),  // the high scores
      SupportPackage::Pack(2, -1, {sys, game, game, UnloadableSystem(), game, ByteArray(0)}),  // the copy's
      SupportPackage::Pack(2, 1, {UnloadableGame()}),                                          // a game package
      UnloadableGame(),                                                                        // a bare record
  };
  // Taken once for all cases: as no case may write, the store has to match this same state each
  // time.
  const auto before = Records();
  const String logBefore = AppData::GetInstance().sysSave_.strs[AppData::SYSSAVES_ERROR];
  int index = 0;
  for (const ByteArray& package : cases) {
    EXPECT_THROW(SupportWriteBack::Run(package), IOException) << "case " << index;
    EXPECT_EQ(Records(), before) << "case " << index;
    ++index;
  }
  // The system save held in memory must stay as it was too, not just the stored records.
  EXPECT_EQ(AppData::GetInstance().sysSave_.strs[AppData::SYSSAVES_ERROR], logBefore);
}

// ---- the legacy upload ----

TEST(LegacyUploadTest, TheDataGoesInChunksAfterTheHeaderChunk) {
  // A data chunk holds up to 51200 bytes and the header chunk is counted on top: 51200 bytes make
  // two chunks, and one byte more makes three.
  struct Case {
    int32_t length;
    size_t chunks;
  } cases[] = {{51200, 2}, {51201, 3}, {1, 2}};
  for (const Case& c : cases) {
    const auto chunks =
        LegacyUpload::Chunks(u"みなと", LegacyUpload::HeaderText(u"dev1", u"note", true), ByteArray(c.length));
    ASSERT_EQ(chunks.size(), c.chunks) << c.length;
    // The name forms the first line and the header text follows it.
    EXPECT_EQ(AsText(chunks[0].bytes), "みなと\ndev=dev1\nver=148\nnote\nAllSp");
    EXPECT_EQ(chunks[0].file, u"info");
    EXPECT_EQ(chunks.back().file, u"save");
    // The last index is two below the count, one for the header chunk and one for counting from 0:
    // of three chunks the last has index 1.
    EXPECT_EQ(chunks.back().index, String::FromUtf8(std::to_string(c.chunks - 2)));
  }
  EXPECT_EQ(LegacyUpload::Address(u"save", u"1", u"2025.03.07_09.05.00").ToUtf8(),
            "save.php?uid=VPOXHZEJSSXS&gm=13&ver=148&file=save&index=1&date=(2025.03.07_09.05.00)");
}

// The loop as the boot error screen runs it: the decide key starts it; the
// slot in play goes out after its header chunk and the error log is cleared
// only when every chunk got through; a refused retry ends it with the log kept.
class LegacyUploadLoopTest : public SupportStoreFixture {
 protected:
  std::shared_ptr<stage::ui::ScriptedDialogServices> dialogs = std::make_shared<stage::ui::ScriptedDialogServices>();
  // Has to stand after the dialogs, since members are set up in the order they are declared and
  // this one is built from that pointer.
  ScopedService<stage::ui::DialogServices> dialogScope{dialogs};
  std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
  void SetUp() override {
    SupportStoreFixture::SetUp();
    // These are statics of LegacyUpload that outlive the fixture, so TearDown clears them again;
    // otherwise a later test would post through this transport.
    LegacyUpload::transport_ = transport;
    LegacyUpload::baseUrl_ = u"https://legacy.example.invalid/";
    // The player presses the decide key once the loop waits for it.
    LegacyUpload::onPass_ = [] { stage::ui::Canvas::GetInstance()->KeyClick(stage::ui::Canvas::KEY_SELECT); };
  }
  void TearDown() override {
    LegacyUpload::transport_ = nullptr;
    LegacyUpload::onPass_ = nullptr;
    LegacyUpload::baseUrl_ = String::Empty();
    SupportStoreFixture::TearDown();
  }
  static String StoredLog() {
    // Reads the stored record and not the AppData in memory, so a log that was cleared but never
    // saved would be noticed.
    return AppData::LoadSystemSave(RecordStore::ReadRecord(0, 0)).strs[AppData::SYSSAVES_ERROR];
  }
};

TEST_F(LegacyUploadLoopTest, TheSlotInPlayGoesOutAndTheLogIsClearedAfterTheLastChunk) {
  LegacyUpload::SendSaveData(u"ERR[x]");
  ASSERT_EQ(transport->requests.size(), 2u);
  // The test sets no date here, so the address is compared only as far as the bracket that opens
  // it.
  EXPECT_NE(transport->requests[0].url.find(
                "https://legacy.example.invalid/save.php?uid=VPOXHZEJSSXS&gm=13&ver=148&file=info&index=0&date=("),
            std::string::npos);
  std::vector<uint8_t> data = Vec(transport->requests[1].body);
  data.resize(data.size() - 4);  // the end mark
  EXPECT_EQ(data, Records()[1]);
  EXPECT_EQ(StoredLog(), u"");
}

TEST_F(LegacyUploadLoopTest, ARefusedRetryEndsTheUploadWithTheLogKept) {
  // Fails each request. The return type is spelled out because a body that only throws would
  // otherwise be taken to return nothing.
  transport->answer = [](const Request&) -> ByteArray { throw IOException("no network"); };
  // The answers are used up in order: the first failure is answered with yes and leads to one
  // retry, the second with no and ends the loop, which makes two requests.
  dialogs->Answer(stage::ui::Dialog::BUTTON_YES);  // once more
  dialogs->Answer(stage::ui::Dialog::BUTTON_NO);
  LegacyUpload::SendSaveData(u"ERR[x]");
  EXPECT_EQ(transport->requests.size(), 2u) << "the first chunk, then its retry";
  // The stored log is still the one from before the call, not the text handed to SendSaveData.
  EXPECT_EQ(StoredLog(), u"boom");
}

}  // namespace

}  // namespace support_transfer_test

// DEBUG changes only the script's name in the address; host, folder and query stay the same. The
// settings are statics, so they are put back to their defaults before and after, to keep this test
// and others from affecting each other.
TEST(SupportAddressTest, TheScreensAddressIsTheOnlineClientsSupportAddress) {
  ardel::stage::Config::ResetToDefaults();
  ardel::stage::Config::DEBUG = false;
  ardel::stage::Config::SUPPORT_HOST = u"sp.example.invalid";
  EXPECT_EQ(ardel::game::SupportTransfer::SupportUrl().ToUtf8(), "https://sp.example.invalid/Rz5kQe2N/save.php?pid=25");
  ardel::stage::Config::DEBUG = true;
  EXPECT_EQ(ardel::game::SupportTransfer::SupportUrl().ToUtf8(),
            "https://sp.example.invalid/Rz5kQe2N/save_debug.php?pid=25");
  ardel::stage::Config::ResetToDefaults();
}
