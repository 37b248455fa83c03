// The service layer's blocks in the service record and the game block: their
// order and framing, the transfer bit that says whether the record carries
// the transfer block, the friend property starting from its defaults, and
// the online screens' translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"
#include "game/services/ArdelService.h"
#include "game/services/FriendData.h"
#include "game/services/HttpForm.h"
#include "game/services/InstallManager.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using ardel::game::ArdelService;
using ardel::game::FriendData;
using online_test::ListTransport;

namespace {

// The .invalid domain is reserved and never resolves, so no test here can reach a real server by
// this address.
constexpr const char16_t* HOST = u"https://h.example.invalid/";

// One byte per char, taken as unsigned, so zero bytes and UTF-8 sequences pass through unchanged;
// Str turns them back.
ByteArray Bytes(const std::string& s) {
  ByteArray b(static_cast<int32_t>(s.size()));
  for (size_t i = 0; i < s.size(); ++i) b[static_cast<int32_t>(i)] = static_cast<uint8_t>(s[i]);
  return b;
}
// The null check comes before Length, and a null array gives the same empty string as an empty
// one, so comparing through Str does not tell the two apart.
std::string Str(const ByteArray& b) {
  std::string s;
  for (int32_t i = 0; !b.IsNull() && i < b.Length(); ++i) s += static_cast<char>(b[i]);
  return s;
}

// The service with its hooks in reach.
class OpenService : public ArdelService {
 public:
  using ArdelService::ArdelService;
  using ArdelService::OnLoad;
  using ArdelService::OnWrite;
};

// The hook tables are static members of ArdelService and the friend data is a single shared
// instance, so both are cleared before and after each test. The tests' hooks capture local
// variables by reference; one left installed would refer to variables that are gone by the next
// test.
class ServiceBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    FriendData::SetInstance(nullptr);
    ArdelService::migration_ = {};
    ArdelService::billing_ = {};
    ArdelService::billingGame_ = {};
    transport = std::make_shared<ListTransport>();
  }
  void TearDown() override {
    FriendData::SetInstance(nullptr);
    ArdelService::migration_ = {};
    ArdelService::billing_ = {};
    ArdelService::billingGame_ = {};
  }
  // Makes a new service on the shared transport and starts it with the given record, so
  // Made(record) stands for a later start of the program reading its save. Without an argument the
  // record is a null array, a start with nothing stored.
  std::shared_ptr<OpenService> Made(const ByteArray& record = ByteArray()) {
    auto s = std::make_shared<OpenService>(transport, HOST);
    s->Init(148, HOST, HOST, record, stage::system::ServiceClient::NETLEVEL_LOW);
    return s;
  }
  // The blocks as the hooks write them.
  static ByteArray Blocks(OpenService& s) {
    java::io::ByteArrayOutputStream out;
    s.OnWrite(out);
    return out.ToByteArray();
  }
  std::shared_ptr<ListTransport> transport;
};

TEST_F(ServiceBlocksTest, SaveAllWritesTheRecordWithTheManagersBlocksAtOnce) {
  online_test::TempFolders folders;
  stage::io::RecordStore::Setup();
  ArdelService::billing_.write = [] { return online_test::Bytes("consumed marks"); };
  auto s = Made();
  // The record is put there with zero bytes first, so the marks found in it below can only have
  // come from SaveAll.
  stage::io::RecordStore::WriteRecord(ArdelService::RECORD_STORE, ArdelService::RECORD, ByteArray(0));
  // As the install bonus and the store call it.
  ArdelService& service = *s;
  service.SaveAll();
  const std::string stored =
      online_test::Str(stage::io::RecordStore::ReadRecord(ArdelService::RECORD_STORE, ArdelService::RECORD));
  // The marks are searched for rather than compared with the whole record, since other blocks are
  // stored around them.
  EXPECT_NE(stored.find("consumed marks"), std::string::npos) << "the record with the store's block is on disk";
  // This runs while the temporary folders still exist: they are removed from scope only after the
  // last statement of the test.
  stage::io::RecordStore::ResetToDefaults();
}

TEST_F(ServiceBlocksTest, TheInstallBonusRidesInTheRecordOnceItsManagerExistsAndReadsBackFromIt) {
  using game::InstallManager;
  using game::MyInstall;
  // The fixture does not reset the install manager, so the test drops it itself, here to begin
  // without one and at the end to leave none behind.
  MyInstall::Dispose();
  const ByteArray without = Made()->Write();
  EXPECT_FALSE(Made(without)->Check(ArdelService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA))
      << "no manager, no block: the record is as before";
  // InstallManager::GetInstance only hands out a manager that exists, while MyInstall::GetInstance
  // below makes one. Asking through the latter here would create what the check wants absent.
  EXPECT_EQ(InstallManager::GetInstance(), nullptr) << "reading it made no manager";

  auto m = MyInstall::GetInstance();
  m->lastReceivedTimeMillis_ = 1772964000000LL;
  m->state_ = InstallManager::STATE_RECEIVE;
  m->installList_ = {{12, 1772964000000LL}};
  const ByteArray with = Made()->Write();
  // The manager is dropped between writing and reading, so the values checked below come from the
  // record and not from the instance that was filled above.
  MyInstall::Dispose();
  auto back = Made(with);
  EXPECT_TRUE(back->Check(ArdelService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
  auto read = InstallManager::GetInstance();
  ASSERT_NE(read, nullptr) << "the record's block made the manager";
  EXPECT_EQ(read->lastReceivedTimeMillis_, 1772964000000LL) << "the day's mark";
  EXPECT_EQ(read->state_, InstallManager::STATE_RECEIVE);
  ASSERT_NE(read->SearchInstallDataInfo(12), nullptr) << "the install data rewarded";
  // Written again by the service that read it, the block is still there.
  const ByteArray again = back->Write();
  MyInstall::Dispose();
  // The service made here is gone at the end of the statement; the manager it created from the
  // record stays, as it is held apart from the service.
  Made(again);
  ASSERT_NE(InstallManager::GetInstance(), nullptr);
  EXPECT_NE(InstallManager::GetInstance()->SearchInstallDataInfo(12), nullptr);
  MyInstall::Dispose();
}

// Both load hooks append to one list, so the test sees which hook got which block and also in what
// order they ran.
TEST_F(ServiceBlocksTest, TheRecordReadsTheTransferBlockOnlyWhenItsBitIsSet) {
  std::vector<std::string> loaded;
  ArdelService::migration_.load = [&](const ByteArray& b) { loaded.push_back("migration:" + Str(b)); };
  ArdelService::billing_.load = [&](const ByteArray& b) { loaded.push_back("billing:" + Str(b)); };
  struct Case {
    const char* name;
    // This bit decides how the first block is taken. In the older stream B comes first; a reader
    // that ignored the cleared bit would hand B to the transfer hook and every later block would
    // be off by one.
    bool bit;
    std::vector<std::string> blocks;  // in the stream, in order
    std::vector<std::string> expected;
  } cases[] = {
      {"with the bit: transfer, store, friends, lineup", true, {"M", "B", "", ""}, {"migration:M", "billing:B"}},
      {"without it (an older record): store, friends, lineup", false, {"B", "", ""}, {"billing:B"}},
  };
  for (const Case& c : cases) {
    loaded.clear();
    auto s = Made();
    // OnLoad is handed the blocks alone, without the record's flags, so the bit has to be in place
    // on the service before the call.
    if (c.bit)
      s->On(ArdelService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
    else
      s->Off(ArdelService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
    java::io::ByteArrayOutputStream out;
    for (const std::string& b : c.blocks) stage::util::StreamUtil::Write(out, Bytes(b), true);
    java::io::ByteArrayInputStream in(out.ToByteArray());
    s->OnLoad(in);
    EXPECT_EQ(loaded, c.expected) << c.name;
  }
}

TEST_F(ServiceBlocksTest, AFreshRecordCarriesTheTransferBitAndReadsBackByteForByte) {
  ArdelService::migration_.write = [] { return Bytes("transfer"); };
  std::string readBack;
  ArdelService::migration_.load = [&](const ByteArray& b) { readBack = Str(b); };
  auto s = Made();
  FriendData::GetInstance()->Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL] = 75;
  FriendData::GetInstance()->Save().strs[FriendData::FRISAVES_FRIEND_NAME] = u"潮見";
  const ByteArray record = s->Write();
  EXPECT_TRUE(s->Check(ArdelService::FLAG_MIGRATION_SYSTEM_SAVE_DATA));

  // Dropping the instance makes the next one start from its defaults, so the 75 minutes and the
  // name can only come from the record.
  FriendData::SetInstance(nullptr);
  auto copy = Made(record);
  EXPECT_EQ(readBack, "transfer") << "the first record already says it carries the transfer block";
  auto& save = FriendData::GetInstance()->Save();
  EXPECT_EQ(save.ints[FriendData::FRISAVEI_MINUTE_TOTAL], 75);
  // The test never set the previous minutes before writing; loading copies the total into them,
  // which gives 75 here.
  EXPECT_EQ(save.ints[FriendData::FRISAVEI_MINUTE_PREVIOUS], 75) << "the previous minutes are the total read";
  EXPECT_EQ(save.strs[FriendData::FRISAVES_FRIEND_NAME].ToUtf8(), "潮見");
  // A record whose previous minutes are its total reads back as its bytes.
  save.ints[FriendData::FRISAVEI_MINUTE_PREVIOUS] = 75;
  // The first record was written before the previous minutes had followed the total, so its bytes
  // would change on a second writing. This one is taken after both are 75 and is therefore the one
  // to compare.
  const ByteArray settled = copy->Write();
  auto again = Made();
  again->Load(settled);
  EXPECT_EQ(Str(again->Write()), Str(settled));
}

TEST_F(ServiceBlocksTest, TheFriendPropertyStartsFromItsDefaultsAndTakesAnOlderBlock) {
  struct Case {
    const char* name;
    ByteArray data;
    int32_t total;
  } cases[] = {
      {"nothing stored", ByteArray(), 0},
      {"an empty block", ByteArray(0), 0},
  };
  for (const Case& c : cases) {
    FriendData f;
    // A value left from before, which Load has to replace even when it is given nothing to read.
    f.Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL] = 99;
    f.Load(c.data);
    EXPECT_EQ(f.Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL], c.total) << c.name;
    // The arrays have their full length after an empty load too, so code may index them by any of
    // the constants without asking what the save held.
    EXPECT_EQ(f.Save().ints.Length(), FriendData::FRISAVEI_END) << c.name;
    EXPECT_EQ(f.Save().bins.Length(), FriendData::FRISAVEB_END) << c.name;
  }
  // A block of an older build with three ints and no texts: the rest at
  // their defaults.
  Array<int32_t> ints(3);
  // A shorter array fills the slots from the front: 1 goes to the flag and 20 to the player's own
  // minutes. The total lies beyond these three and must become 0, although f holds 42 at that
  // moment.
  ints[0] = 1, ints[1] = 20, ints[2] = 5;
  const stage::util::Property older(Array<std::shared_ptr<stage::util::Property>>(0), ints, Array<int64_t>(0),
                                    Array<String>(0), Array<ByteArray>(0));
  FriendData f;
  f.Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL] = 42;
  f.Load(older.ToByteArray());
  EXPECT_EQ(f.Save().ints[FriendData::FRISAVEI_FLAG], 1);
  EXPECT_EQ(f.Save().ints[FriendData::FRISAVEI_MINUTE_MY], 20);
  EXPECT_EQ(f.Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL], 0) << "from the defaults, not from before";
  EXPECT_EQ(f.Save().ints[FriendData::FRISAVEI_MINUTE_PREVIOUS], 0);
  EXPECT_EQ(f.Save().strs[FriendData::FRISAVES_FRIEND_NAME].ToUtf8(), "");
  // Written and read again: the same bytes.
  const ByteArray bytes = f.Write();
  FriendData g;
  g.Load(bytes);
  // The two written forms are compared with each other and not with the older block, because f
  // holds its arrays at full length after the load.
  EXPECT_EQ(Str(g.Write()), Str(bytes));
}

TEST_F(ServiceBlocksTest, TheGameBlockEndsWithAnEmptyFriendBlockAndSkipsWhateverOneHolds) {
  auto s = Made();
  // Set so that the load further down has something to clear; the flag is not stored in the game
  // block, as the zero bytes written next show.
  FriendData::GetInstance()->alreadyCheckPlayTimeBonus_ = true;
  const ByteArray game = s->WriteGame();
  // Three parts of 4 bytes each: the flags as an int of 0, then for each of the two empty blocks a
  // length of 0.
  EXPECT_EQ(Str(game), std::string(12, '\0')) << "flags, an empty store block, an empty friend block";
  java::io::ByteArrayOutputStream out;
  // A single flag, bit 21, which the check after the load finds as the install bonus bit of the
  // game save.
  stage::util::StreamUtil::WriteInt(out, 0x200000);
  stage::util::StreamUtil::Write(out, Bytes("S"), true);
  // These bytes are no valid friend property, so the load passes only if it steps over the block
  // without parsing it.
  stage::util::StreamUtil::Write(out, Bytes("whatever"), true);
  std::string store;
  ArdelService::billingGame_.load = [&](const ByteArray& b) { store = Str(b); };
  s->LoadGame(out.ToByteArray());
  EXPECT_EQ(store, "S");
  EXPECT_TRUE(s->Check(ArdelService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA));
  EXPECT_FALSE(FriendData::GetInstance()->alreadyCheckPlayTimeBonus_);
}

TEST_F(ServiceBlocksTest, TheOnlineScreensTranslation) {
  using game::ArdelText;
  stage::util::Language::ResetState();
  ArdelText::TRANSLATE_TABLE = {{u"一行目\n二行目", u"first<br>second"}, {u"だけ"}};
  ArdelText::ResetTable();
  // In Japanese the class's table is not used.
  EXPECT_EQ(ArdelText::LT(u"一行目\n二行目").ToUtf8(), "一行目\n二行目");
  // A number is put in for <0>. In the next check a single text carries several arguments parted
  // by tabs: a goes to <0> and b to <1>.
  EXPECT_EQ(ArdelText::LT(u"ﾁｹｯﾄ <0>枚", 3).ToUtf8(), "ﾁｹｯﾄ 3枚");
  EXPECT_EQ(ArdelText::LT(u"<0>と<1>", u"a\tb").ToUtf8(), "aとb");
  ArdelText::TRANSLATE_TABLE.clear();
}

// The samples are frames 1, 5, 9, 13 and 17. Divided by 4 they give 0 to 4, and the remainder by 4
// is the number of dots, so frame 17 is back at none.
TEST(HttpFormTest, TheIndicatorsDotsCycleEveryFourFrames) {
  const char* expected[] = {"Transmission", "Transmission.", "Transmission..", "Transmission...", "Transmission"};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(game::HttpForm::IndicatorText(i * 4 + 1).ToUtf8(), expected[i]) << i;
}

}  // namespace
