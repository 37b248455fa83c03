// The lineup's entries and show counts without a network: a field's pieces
// and weights, the weight an app gets from its pairs, refused picture names,
// malformed fields, the show-count block, and the usable entries of the
// current language from a cached list.
#include "framework/online/Lineup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/Storage.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"
#include "tests/framework/online/OnlineTestSupport.h"
#include "tests/support/JarBytes.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::GameAppli;
using ardel::stage::system::ServiceClient;
using ardel::stage::system::lineup::ui::LineupData;
using ardel::stage::system::lineup::ui::LineupManager;

namespace {

// The configuration and the priority language are global, so they are put back on both sides of
// each test. A new fixture object, and with it a new TempFolders, is made for each test, so no
// cached list passes from one to the next.
class LineupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    Config::PID = 40;
  }
  void TearDown() override {
    // Undoes the language that one of the tests sets, which ResetToDefaults is not relied on to
    // do.
    stage::util::Language::priorityLanguage_ = -1;
    Config::ResetToDefaults();
  }
  static GameAppli App(int32_t pid) {
    GameAppli app;
    app.Pid = pid;
    return app;
  }
  static std::vector<GameAppli> Apps(std::initializer_list<int32_t> pids) {
    std::vector<GameAppli> out;
    for (int32_t p : pids) out.push_back(App(p));
    return out;
  }
  TempFolders folders;
};

// A field is explanation, link, picture suffix, priority and weight pairs, parted by '@'. A pair
// is an app id and a weight. App 40 has no pair of its own in the first field and gets the 5 of id
// 0; app 42 gets 20 and neither the 5 nor the -1. A negative weight such as -3 counts as 0.
TEST_F(LineupTest, AnEntrysWeightComesFromItsPairsForThisApp) {
  struct Case {
    const char* field;
    int32_t pid;   // this app
    int32_t game;  // the entry's app
    std::vector<int32_t> listed;
    int32_t weight;
  } cases[] = {
      {"Bay@http://b/@@0@0,5&42,-1&42,20", 42, 7, {7}, 20},
      {"Bay@http://b/@@0@0,5&42,-1&42,20", 40, 7, {7}, 5},
      {"Bay@http://b/@@0@0,-3", 40, 7, {7}, 0},
      {"Bay@http://b/@@0@0,5", 40, 7, {8}, 0},    // not in the app list
      {"Bay@http://b/@@0@0,5", 40, 40, {40}, 0},  // this app itself
      {"@http://b/@@0@0,5", 40, 7, {7}, 0},       // no explanation
      {"Bay@@@0@0,5", 40, 7, {7}, 0},             // no link
  };
  for (const Case& c : cases) {
    // Set before both Load and GetRatio, so the case's app is in force whichever of them reads it.
    Config::PID = c.pid;
    LineupData d;
    d.Load(c.game, String::FromUtf8(c.field));
    std::vector<GameAppli> apps;
    for (int32_t p : c.listed) apps.push_back(App(p));
    EXPECT_EQ(d.GetRatio(apps), c.weight) << c.field << " in " << c.pid;
  }
}

TEST_F(LineupTest, FieldsThatFailAndPictureNamesThatLeaveTheFolder) {
  // In order: a piece is missing, the priority is no number, a pair has no weight, a weight is no
  // number.
  for (const char* bad : {"Bay@http://b/@@0", "Bay@http://b/@@x@0,5", "Bay@http://b/@@0@0", "Bay@http://b/@@0@0,y"}) {
    LineupData d;
    EXPECT_THROW(d.Load(7, String::FromUtf8(bad)), Exception) << bad;
  }
  LineupData ok;
  // Blanks around each piece are trimmed, also around the numbers in a pair, while the one inside
  // "Bay isle" stays. The picture's name is built from the id and the suffix: 7 and "_x" give
  // "gm7_x.png".
  ok.Load(7, u" Bay isle @ http://b/ @ _x @ 2 @ 0 , 5 ");
  EXPECT_EQ(ok.GetFileName(), u"gm7_x.png");
  EXPECT_EQ(ok.GetExplain(), u"Bay isle");
  EXPECT_EQ(ok.GetPriority(), 2);
  // Either kind of slash, two dots in a row or an empty name is enough for a refusal.
  for (const char16_t* name : {u"gm7/../../x.png", u"gm7\\x.png", u"gm7..png", u""})
    EXPECT_FALSE(LineupManager::SafeFileName(name)) << String(name);
  EXPECT_TRUE(LineupManager::SafeFileName(u"gm7_x.png"));
}

TEST_F(LineupTest, TheShowCountBlockKeepsTheLowByteAndAMalformedBlockChangesNothing) {
  // No client is needed, as this test only reads and writes the block.
  LineupManager m(nullptr);
  // The block is a two-byte count, high byte first, and then one byte per app. The length is
  // passed to the string because the first byte is zero and would end it.
  m.Load(Bytes(std::string("\x00\x03\x01\x00\x05", 5)));
  EXPECT_EQ(m.ShowCounts(), (std::vector<int32_t>{1, 0, 5}));
  // Announces nine counts but holds one. The counts loaded before must stay whole, not be partly
  // replaced.
  m.Load(Bytes(std::string("\x00\x09\x01", 3)));  // shorter than its count
  EXPECT_EQ(m.ShowCounts(), (std::vector<int32_t>{1, 0, 5}));
  // A count byte is read as signed, so 0xff becomes -1; Write gives the same byte back.
  m.Load(Bytes(std::string("\x00\x02\x00\xff", 4)));
  EXPECT_EQ(m.ShowCounts(), (std::vector<int32_t>{0, -1}));
  EXPECT_EQ(Str(m.Write()), std::string("\x00\x02\x00\xff", 4));
}

TEST_F(LineupTest, TheUsableEntriesFallBackToTheNearestLowerLanguageAndABarePackageBecomesTheStoreLink) {
  // The app list cached as the service keeps it; the archive present.
  std::string apps = Int32(30) + Int32(0) + "0,2,1,12\n41,Cove,,3\n42,Bay,,3";
  // The second four bytes of the header hold the length of what follows its 8 bytes. They are
  // filled in afterwards, once the text is complete.
  apps.replace(4, 4, Int32(static_cast<uint32_t>(apps.size() - 8)));
  ByteArray cache = Bytes(apps);
  // Encodes the array in place, so it has to run before the array is written.
  stage::util::Encrypter::Encode(cache);
  stage::io::Storage::Write(stage::io::Storage::MEDIA_DATAFOLDER, true, ServiceClient::APPLIST_FILE, cache);
  std::ofstream(folders.Root() / "assets" / "Data" / "lineup.dat", std::ios::binary) << Str(ardel::testing::JarOf({}));
  // Comes after lineup.dat is written, so that the reader starts afresh with the archive in place.
  stage::io::AssetReader::ResetToDefaults();
  auto client = std::make_shared<ServiceClient>(std::make_shared<ListTransport>(), u"https://h.example.invalid/");
  // The stored list is compressed text with one entry per line: the app's id, a tab and its field.
  LineupManager::PutPreferences(u"list.bin", stage::util::Compressor::Compress(
                                                 Bytes("41\tCove@jp.example.cove@@1@0,5\n42\tBay@http://b/@@1@0,5")));
  stage::util::Language::priorityLanguage_ = 2;  // entries only for language 0
  LineupManager m(client);
  const auto usable = m.GetLineups();
  ASSERT_EQ(usable.size(), 2u);
  // The bare package name has turned into a store address with a referrer. Only its beginning is
  // compared; the entry with a full link below keeps it unchanged.
  EXPECT_EQ(usable[0]->GetURL().ToUtf8().rfind("market://details?id=jp.example.cove&referrer=utm_source%3Dappli", 0),
            0u);
  EXPECT_EQ(usable[1]->GetURL(), u"http://b/");
  stage::io::AssetReader::ResetToDefaults();
}

// The block's count has two bytes and so ends at 65535. An app is counted at the index of its id,
// which makes 65534 the last id that fits; 65535 would need 65536 counts.
TEST_F(LineupTest, AnAppWhoseIdTheShowCountsCannotHoldIsLeftOut) {
  // Each listed app is in the cached app list, so only its id decides.
  std::string apps = Int32(30) + Int32(0) + "0,2,1,12\n41,Cove,,3\n65534,Last,,3\n65535,Past,,3\n2147483647,Far,,3";
  apps.replace(4, 4, Int32(static_cast<uint32_t>(apps.size() - 8)));
  ByteArray cache = Bytes(apps);
  stage::util::Encrypter::Encode(cache);
  stage::io::Storage::Write(stage::io::Storage::MEDIA_DATAFOLDER, true, ServiceClient::APPLIST_FILE, cache);
  std::ofstream(folders.Root() / "assets" / "Data" / "lineup.dat", std::ios::binary) << Str(ardel::testing::JarOf({}));
  stage::io::AssetReader::ResetToDefaults();
  auto client = std::make_shared<ServiceClient>(std::make_shared<ListTransport>(), u"https://h.example.invalid/");
  LineupManager::PutPreferences(u"list.bin", stage::util::Compressor::Compress(Bytes(
                                                 "41\tCove@http://c/@@1@0,5\n65534\tLast@http://l/@@1@0,5\n"
                                                 "65535\tPast@http://p/@@1@0,5\n2147483647\tFar@http://f/@@1@0,5")));
  LineupManager m(client);
  std::vector<int32_t> ids;
  for (const auto& e : m.GetLineups()) ids.push_back(e->GetGameId());
  // An ASSERT, because the size checked after the draw only means something if 65534 is the
  // highest id in the list.
  ASSERT_EQ(ids, (std::vector<int32_t>{41, 65534}));
  // A draw counts each shown app where its block keeps it.
  m.Start(2, 7);
  // Indexes 0 to 65534 make 65535 counts, so the list has grown to hold the highest id.
  EXPECT_EQ(m.ShowCounts().size(), 65535u);
  stage::io::AssetReader::ResetToDefaults();
}

}  // namespace
