// The packaged asset reader: density classes, candidate paths, the store's
// lookup without the last extension, unscrambling of top-level data files,
// the shipped file list, override files and the trip to the UI thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/io/archive/CheckTable.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/stream/InputStream.h"
#include "tests/framework/io/archive/AssetLookupFakes.h"
#include "tests/framework/io/storage/StorageTestSupport.h"
#include "tests/support/CountedNew.h"

using namespace ardel;
using namespace asset_lookup_test;
using namespace storage_test;
using ardel::stage::Config;
using ardel::stage::io::AssetReader;
using ardel::stage::native::DisplayMetrics;
using ardel::stage::native::DisplayMetricsServices;
using ardel::stage::util::Encrypter;
using ardel::stage::util::Language;
using ardel::stage::util::LanguageServices;

namespace {

class AssetReaderTest : public StorageFixture {
 protected:
  static void UseDensity(float d) {
    AssetReader::ResetToDefaults();
    Service<DisplayMetricsServices>::Install(std::make_shared<FixedDensity>(d));
  }
  static std::vector<std::string> Candidates(const char16_t* file) {
    std::vector<std::string> out;
    for (const String& s : AssetReader::GetAccessFilesList(file)) out.push_back(s.ToUtf8());
    return out;
  }
  static ByteArray Scrambled(const std::string& s) {
    ByteArray b = BytesOf(s);
    Encrypter::Encode(b);
    return b;
  }
};

TEST_F(AssetReaderTest, DensityClasses) {
  // clang-format off
  const std::pair<float, int32_t> cases[] = {
      {0.75f, AssetReader::DPI_LDPI},  // 120
      {0.5f, AssetReader::DPI_LDPI},   // 80
      {0.875f, AssetReader::DPI_MDPI}, // 140
      {1.0f, AssetReader::DPI_MDPI},   // 160
      {1.1f, AssetReader::DPI_MDPI},   // 176
      {1.1875f, AssetReader::DPI_HDPI},// 190
      {1.5f, AssetReader::DPI_HDPI},   // 240
      {1.5625f, AssetReader::DPI_XHDPI}, // 250
      {2.0f, AssetReader::DPI_XHDPI},  // 320
      {1.15f, AssetReader::DPI_LDPI},  // 184: no class, stays as on a fresh start
      {INFINITY, AssetReader::DPI_LDPI}, // the smallest int: no class either
  };
  // clang-format on
  for (const auto& [density, dpi] : cases) {
    SCOPED_TRACE(density);
    UseDensity(density);
    AssetReader::GetAccessFilesList(u"x.png");
    EXPECT_EQ(AssetReader::Dpi(), dpi);
  }
}

TEST_F(AssetReaderTest, TheTenCandidatesOfAPictureOnAnHdpiDeviceWithEnglish) {
  UseDensity(1.5f);
  Service<LanguageServices>::Install(std::make_shared<EnglishBase>());
  EXPECT_EQ(Candidates(u"ui/btn.png"), (std::vector<std::string>{
                                           "ui/drawable-hdpi/English.lproj/btn.png",
                                           "ui/drawable-hdpi/btn.png",
                                           "ui/drawable-xhdpi/English.lproj/btn.png",
                                           "ui/drawable-xhdpi/btn.png",
                                           "ui/drawable-mdpi/English.lproj/btn.png",
                                           "ui/drawable-mdpi/btn.png",
                                           "ui/drawable-ldpi/English.lproj/btn.png",
                                           "ui/drawable-ldpi/btn.png",
                                           "ui/English.lproj/btn.png",
                                           "ui/btn.png",
                                       }));
}

TEST_F(AssetReaderTest, DensityLoopsAtBothEndsAndTheExtensionMapping) {
  UseDensity(0.75f);
  EXPECT_EQ(Candidates(u"a.gif"),
            (std::vector<std::string>{
                "drawable-ldpi/Japanese.lproj/a.png", "drawable-ldpi/a.png", "drawable-mdpi/Japanese.lproj/a.png",
                "drawable-mdpi/a.png", "drawable-hdpi/Japanese.lproj/a.png", "drawable-hdpi/a.png",
                "drawable-xhdpi/Japanese.lproj/a.png", "drawable-xhdpi/a.png", "Japanese.lproj/a.png", "a.png"}));
  UseDensity(2.0f);
  EXPECT_EQ(Candidates(u"a/b/c.txt"),
            (std::vector<std::string>{"a/b/drawable-xhdpi/Japanese.lproj/c.txt", "a/b/drawable-xhdpi/c.txt",
                                      "a/b/drawable-hdpi/Japanese.lproj/c.txt", "a/b/drawable-hdpi/c.txt",
                                      "a/b/drawable-mdpi/Japanese.lproj/c.txt", "a/b/drawable-mdpi/c.txt",
                                      "a/b/drawable-ldpi/Japanese.lproj/c.txt", "a/b/drawable-ldpi/c.txt",
                                      "a/b/Japanese.lproj/c.txt", "a/b/c.txt"}));
}

TEST_F(AssetReaderTest, LanguagePackFoldersComeFirstUnlessTheThreadSwitchedThemOff) {
  UseDensity(2.0f);
  Language::langPackFolders_ = Array<String>{u"packA", u"packB"};
  std::vector<std::string> c = Candidates(u"t.txt");
  ASSERT_EQ(c.size(), 20u);
  EXPECT_EQ(c[0], "drawable-xhdpi/packA/t.txt");
  EXPECT_EQ(c[1], "drawable-xhdpi/packB/t.txt");
  EXPECT_EQ(c[2], "drawable-xhdpi/Japanese.lproj/t.txt");
  EXPECT_EQ(c[16], "packA/t.txt");
  EXPECT_EQ(c[19], "t.txt");

  std::thread other([] {
    Language::SetUseResourceLanguage(false);
    EXPECT_EQ(AssetReader::GetAccessFilesList(u"t.txt").Length(), 10);
  });
  other.join();
  EXPECT_EQ(AssetReader::GetAccessFilesList(u"t.txt").Length(), 20);
}

TEST_F(AssetReaderTest, GetDataReadsTheFirstStoredCandidate) {
  UseDensity(1.5f);
  PutAsset("Data/ui/btn.png", "plain");
  PutAsset("Data/ui/drawable-mdpi/btn.png", "mdpi");
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"ui/btn.png"), BytesOf("mdpi")));
  PutAsset("Data/ui/drawable-xhdpi/Japanese.lproj/btn.png", "xhdpi-ja");
  ReindexAssets();
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"ui/btn.png"), BytesOf("xhdpi-ja")));
  PutAsset("Data/ui/drawable-hdpi/btn.png", "hdpi");
  ReindexAssets();
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"ui/btn.png"), BytesOf("hdpi")));
  EXPECT_TRUE(AssetReader::GetData(u"ui/none.png").IsNull());
}

// A lookup tries its candidates in place: one that finds its file at the
// last of twenty allocates no more than one that finds it at the first (the
// bytes read and the language's folder name), and a miss through all twenty
// no more than that either. The bytes are those of the candidate found.
TEST_F(AssetReaderTest, ALookupMakesNoTextForItsCandidates) {
  UseDensity(2.0f);
  Language::langPackFolders_ = Array<String>{u"packA", u"packB"};
  PutAsset("Data/ui/drawable-xhdpi/packA/first.png", "first");
  PutAsset("Data/ui/last.png", "last");
  ReindexAssets();
  ASSERT_EQ(Candidates(u"ui/last.png").size(), 20u);
  ASSERT_EQ(Candidates(u"ui/last.png").back(), "ui/last.png");
  const auto read = [](const char16_t* file, const char* expected) {
    const uint64_t before = ardel::testing::NewCount();
    const ByteArray data = AssetReader::GetData(file);
    const uint64_t made = ardel::testing::NewCount() - before;
    if (expected == nullptr)
      EXPECT_TRUE(data.IsNull()) << String(file);
    else
      EXPECT_TRUE(ElementsEqual(data, BytesOf(expected))) << String(file);
    return made;
  };
  read(u"ui/first.png", "first");  // the thread's buffers made
  const uint64_t first = read(u"ui/first.png", "first");
  const uint64_t last = read(u"ui/last.png", "last");
  const uint64_t none = read(u"ui/none.png", nullptr);
  if (!ardel::testing::NewCounted()) return;
  EXPECT_EQ(last, first);
  EXPECT_LE(none, first);
  EXPECT_LE(first, 4u);
}

TEST_F(AssetReaderTest, StoredFilesAnswerWithoutTheirLastExtension) {
  PutAsset("Data/img.inf.bytes", "list");
  PutAsset("Data/title.png", "picture");
  PutAsset("Data/x.png", "converted");
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"img.inf"), BytesOf("list")));
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"title.png"), BytesOf("picture")));
  // The store path is cut before its last ".", so another extension finds it too.
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"title.jpg"), BytesOf("picture")));
  // Application types 2 to 4 read pictures asked as .gif from their .png.
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"x.gif"), BytesOf("converted")));
  // Names are trimmed.
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u" title.png "), BytesOf("picture")));
}

TEST_F(AssetReaderTest, TheRootFolderPrefixesStorePaths) {
  PutAsset("Data/game2/x.txt", "hosted");
  PutAsset("Data/x.txt", "root");
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"x.txt"), BytesOf("root")));
  Config::ROOT_FOLDER = u"game2/";
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"x.txt"), BytesOf("hosted")));
}

TEST_F(AssetReaderTest, TopLevelDataFilesAreUnscrambled) {
  struct Case {
    const char* stored;
    const char16_t* file;
    bool debug;
    bool unscrambled;
  };
  // clang-format off
  const Case cases[] = {
      {"Data/language.dat", u"language.dat", true, true},
      {"Data/table.bytes", u"table.bytes", true, true},
      {"Data/map/map.dat", u"map/map.dat", true, false},  // inside a folder
      {"Data/img.inf", u"img.inf", true, false},          // another extension
      {"Data/save.bytes", u"save.bytes", true, false},    // test data of a DEBUG build
      {"Data/save.bytes", u"save.bytes", false, true},
  };
  // clang-format on
  Encrypter::SetEncryptionKey(Bytes({0x11, 0x22, 0x33}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Config::DEBUG = c.debug;
    AssetReader::SetSecurity(nullptr, true);
    const ByteArray stored = Scrambled("secret");
    PutAsset(c.stored, std::string(reinterpret_cast<const char*>(stored.data()), stored.Length()));
    ReindexAssets();
    const ByteArray read = AssetReader::GetData(c.file);
    EXPECT_TRUE(ElementsEqual(read, c.unscrambled ? BytesOf("secret") : stored));
    // Without the security flag nothing is unscrambled.
    AssetReader::SetSecurity(nullptr, false);
    EXPECT_TRUE(ElementsEqual(AssetReader::GetData(c.file), stored));
  }
}

// With the check table in force (the player's configuration) a top-level
// data file reads only when the table names it with the size and check
// value of its stored bytes; any other is refused by name, a shorter one as
// cut short. Files inside folders and of other kinds are not checked, and
// without a table (or with the check values alone) nothing is.
TEST_F(AssetReaderTest, TheCheckTableRefusesAChangedOrUnlistedDataFileByName) {
  using ardel::stage::io::CheckTable;
  using ardel::stage::util::IllegalFileException;
  PutAsset("Data/xls.dat", "tables");
  PutAsset("Data/map/map.dat", "inside");
  PutAsset("Data/img.inf", "other kind");
  PutAsset("Data/extra.bytes", "not in the table");
  ReindexAssets();
  const std::optional<CheckTable> table =
      CheckTable::Parse(BytesOf(CheckTable::Write({{"xls.dat", 6, stage::util::CRC64::GetValue(BytesOf("tables"))}})));
  ASSERT_TRUE(table);
  struct Case {
    const char* stored;  // what the store holds for the file now (nullptr: as put above)
    const char16_t* file;
    const char* refusal;  // nullptr: read as stored
    bool cut = false;
  };
  // clang-format off
  const Case cases[] = {
      {nullptr, u"xls.dat", nullptr},
      {"tablez", u"xls.dat", "the packaged file xls.dat does not match its check value"},
      {"tables ", u"xls.dat", "the packaged file xls.dat does not match its check value"},
      {"table", u"xls.dat", "the packaged file xls.dat is cut short: 5 of 6 bytes", true},
      {nullptr, u"extra.bytes", "the packaged file extra.bytes has no check value in the check table checktable.txt"},
      {nullptr, u"map/map.dat", nullptr},
      {nullptr, u"img.inf", nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.file).ToUtf8());
    if (c.stored) {
      PutAsset("Data/xls.dat", c.stored);
      ReindexAssets();
    }
    AssetReader::SetSecurity(*table, false);
    if (c.refusal) {
      try {
        AssetReader::GetData(c.file);
        ADD_FAILURE() << "read";
      } catch (const Exception& e) {
        EXPECT_EQ(dynamic_cast<const EOFException*>(&e) != nullptr, c.cut);
        EXPECT_EQ(dynamic_cast<const IllegalFileException*>(&e) != nullptr, !c.cut);
        EXPECT_NE(String(e.Message()).ToUtf8().find(c.refusal), std::string::npos) << String(e.Message()).ToUtf8();
      }
    } else {
      EXPECT_FALSE(AssetReader::GetData(c.file).IsNull());
    }
    // Without a table (a DEBUG build), or with the values alone, every file
    // reads as stored.
    AssetReader::SetSecurity(nullptr, false);
    EXPECT_FALSE(AssetReader::GetData(c.file).IsNull());
    AssetReader::SetSecurity(table->values, false);
    EXPECT_FALSE(AssetReader::GetData(c.file).IsNull());
    PutAsset("Data/xls.dat", "tables");
    ReindexAssets();
  }
}

// The stored form of the check table: sorted lines of name and decimal value,
// read back as written; anything else is no table.
TEST_F(AssetReaderTest, TheCheckTablesStoredForm) {
  using ardel::stage::io::CheckTable;
  const std::string text =
      CheckTable::Write({{"xls.dat", 2147483647, 4294967295}, {"chips.dat", 0, 0}, {"a.bytes", 3, 12}});
  EXPECT_EQ(text, "a.bytes\t3\t12\nchips.dat\t0\t0\nxls.dat\t2147483647\t4294967295\n");
  const std::optional<CheckTable> table = CheckTable::Parse(BytesOf(text));
  ASSERT_TRUE(table);
  ASSERT_EQ(table->names.Length(), 3);
  EXPECT_EQ(table->names[2], String(u"xls.dat"));
  EXPECT_EQ(table->sizes[2], 2147483647);
  EXPECT_EQ(table->values[2], 4294967295);
  EXPECT_EQ(CheckTable::Parse(BytesOf(""))->names.Length(), 0);
  for (const char* bad : {"xls.dat\t1 12\n", "\t1\t12\n", "xls.dat\t12\n", "xls.dat\t1\t\n", "xls.dat\t\t1\n",
                          "xls.dat\t1\t-1\n", "xls.dat\t1\t4294967296\n", "xls.dat\t2147483648\t1\n",
                          "xls.dat\t1\t1x\n", "a\t1\t1\na\t1\t2\n", "xls.dat\t1\t99999999999\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(CheckTable::Parse(BytesOf(bad)));
  }
}

TEST_F(AssetReaderTest, ExistenceByTheShippedFileList) {
  PutAsset("Data/filelist", "title.png\n  ui/title.png \r\n\nsound/bgm\nnot/stored.txt\n");
  PutAsset("Data/btn.png", "stored but not listed");
  const std::pair<const char16_t*, bool> cases[] = {
      {u"title.png", true},     {u"title.jpg", true},        {u"title", true},
      {u"ui/title.png", true},  {u"ui/title", true},         {u"sound/bgm.ogg", true},
      {u"sound/bgm.mld", true}, {u"not/stored.txt", true},   {u"btn.png", false},
      {u"ui/btn.png", false},   {u"other/title.png", false},
  };
  for (const auto& [name, exists] : cases) {
    SCOPED_TRACE(String(name).ToUtf8());
    EXPECT_EQ(AssetReader::Exist(name), exists);
  }
}

TEST_F(AssetReaderTest, WithoutAFileListExistenceReadsTheFile) {
  PutAsset("Data/a.png", "A");
  EXPECT_TRUE(AssetReader::Exist(u"a.png"));
  EXPECT_TRUE(AssetReader::Exist(u"a.gif"));
  EXPECT_FALSE(AssetReader::Exist(u"b.png"));
  // Only the name itself: no density or language candidates.
  PutAsset("Data/drawable-mdpi/c.png", "C");
  ReindexAssets();
  EXPECT_FALSE(AssetReader::Exist(u"c.png"));
  EXPECT_TRUE(ElementsEqual(AssetReader::GetData(u"c.png"), BytesOf("C")));
}

TEST_F(AssetReaderTest, AnEmptiedFileListHandsExistenceToReading) {
  PutAsset("Data/filelist", "listed.png\n");
  PutAsset("Data/unlisted.png", "U");
  EXPECT_FALSE(AssetReader::Exist(u"unlisted.png"));
  AssetReader::ResetFileList();
  EXPECT_TRUE(AssetReader::Exist(u"unlisted.png"));
  EXPECT_FALSE(AssetReader::Exist(u"listed.png"));
}

TEST_F(AssetReaderTest, AStreamOverAnExistingFile) {
  PutAsset("Data/s.txt", "abc");
  std::shared_ptr<ardel::java::io::InputStream> in = AssetReader::GetInputStream(u"s.txt");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->Available(), 3);
  EXPECT_EQ(in->Read(), 'a');
  EXPECT_EQ(AssetReader::GetInputStream(u"none.txt"), nullptr);
}

TEST_F(AssetReaderTest, OverrideFilesOfAnEmbeddedArchive) {
  UseDensity(1.0f);
  AssetReader::SetSecurity(nullptr, true);
  PutAsset("Data/pack/sub/drawable-mdpi/x.dat", "override");
  EXPECT_TRUE(ElementsEqual(AssetReader::GetCustomResource(u"pack\\sub", u"x.dat"), BytesOf("override")));
  EXPECT_TRUE(AssetReader::GetCustomResource(u"pack", u"x.dat").IsNull());
}

TEST_F(AssetReaderTest, AWorkerWaitsForTheUiThreadToRead) {
  PutAsset("Data/w.txt", "from the UI thread");
  ardel::stage::ui::TestHost host;
  std::atomic<bool> done{false};
  ByteArray read;
  std::thread worker([&] {
    read = AssetReader::GetData(u"w.txt");
    done = true;
  });
  while (!done) host.DrainUiTasks();
  worker.join();
  EXPECT_TRUE(ElementsEqual(read, BytesOf("from the UI thread")));
}

}  // namespace
