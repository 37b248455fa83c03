// The resource archive reader: lookups on the fixture archive that the archive
// tool wrote, the name rules (letter case, blanks, extension mapping,
// duplicates), compressed entries, the language-pack rewrite, Close, and
// damaged archives, which must fail with the framework's errors before
// anything is allocated for a stored length, and never read past the bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/StringEx.h"
#include "framework/base/Utf.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/text/Language.h"
#include "tests/framework/io/runtime/RecordingLog.h"

namespace jar_inflater_test {

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::util::JarInflater;
using ardel::stage::util::Language;
using ardel::stage::util::LanguageServices;
using ardel::testing::RecordingLog;
using ::testing::ElementsAre;

namespace {

ByteArray ReadFixtureArchive() {
  std::ifstream in(ARDEL_FIXTURE_ARCHIVE, std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing " << ARDEL_FIXTURE_ARCHIVE;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ByteArray::FromVector(bytes);
}

std::string AsText(const ByteArray& a) { return a.IsNull() ? "<absent>" : std::string(a.begin(), a.end()); }

std::vector<std::string> Names(const Array<String>& names) {
  std::vector<std::string> out;
  for (const String& s : names) out.push_back(s.ToUtf8());
  return out;
}

// Archive bytes written by hand, so that the reader is checked against the
// stored form itself and can be given what no tool writes.
struct RawEntry {
  RawEntry(std::string n, std::string c, uint8_t f = 0, std::optional<int32_t> s = std::nullopt,
           std::optional<int32_t> o = std::nullopt)
      : name(std::move(n)), content(std::move(c)), flag(f), size(s), offset(o) {}
  std::string name;
  std::string content;
  uint8_t flag;
  std::optional<int32_t> size;    // the size table's value (default: the content's)
  std::optional<int32_t> offset;  // the offset table's value (default: where it is)
};

void PutInt(std::vector<uint8_t>& out, int64_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(u >> shift));
}

ByteArray RawArchive(const std::vector<RawEntry>& entries, std::optional<int32_t> count = std::nullopt) {
  std::vector<uint8_t> data;
  std::vector<int32_t> offsets;
  for (const RawEntry& e : entries) {
    offsets.push_back(e.offset.value_or(static_cast<int32_t>(data.size())));
    PutInt(data, static_cast<int64_t>(e.content.size()));
    data.insert(data.end(), e.content.begin(), e.content.end());
  }
  std::vector<uint8_t> out;
  PutInt(out, 0x12345678);
  PutInt(out, static_cast<int64_t>(data.size()));
  PutInt(out, count.value_or(static_cast<int32_t>(entries.size())));
  for (const RawEntry& e : entries) {
    PutInt(out, static_cast<int64_t>(e.name.size()));
    out.insert(out.end(), e.name.begin(), e.name.end());
  }
  for (int32_t o : offsets) PutInt(out, o);
  for (const RawEntry& e : entries) PutInt(out, e.size.value_or(static_cast<int32_t>(e.content.size())));
  for (const RawEntry& e : entries) out.push_back(e.flag);
  out.insert(out.end(), data.begin(), data.end());
  return ByteArray::FromVector(out);
}

class JarInflaterTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<LanguageServices> languageScope_;
  void SetUp() override { log_ = RecordingLog::Install(); }
  void TearDown() override { RecordingLog::Remove(); }
  std::shared_ptr<RecordingLog> log_;
};

TEST_F(JarInflaterTest, ReadsTheFixtureArchiveThatTheToolWrote) {
  JarInflater jar(ReadFixtureArchive());
  EXPECT_THAT(Names(jar.GetFiles()), ElementsAre("empty.bin", "img.inf", "map/a01.txt", "text.txt", "title.png",
                                                 "ui/btn.png", "x.png", "日本語/名前.txt"));
  EXPECT_EQ(AsText(jar.GetData(u"map/a01.txt")), "w\t3\nh\t2\n0\t1\t0\n");
  EXPECT_EQ(AsText(jar.GetData(u"日本語/名前.txt")), "島の町\n");
  EXPECT_EQ(AsText(jar.GetData(u"empty.bin")), "");
  EXPECT_EQ(jar.GetSize(u"text.txt"), 31);
  EXPECT_EQ(jar.GetSize(u"empty.bin"), 0);
  EXPECT_TRUE(jar.Exist(u"ui/btn.png"));
  EXPECT_TRUE(jar.GetDirectory().IsNull());
  EXPECT_TRUE(log_->Entries().empty());
}

// A shared entry holds what a copy holds, but where the archive keeps it: two
// reads of one entry are one array, a copy is an array of its own, and the
// shared one stays whole after Close and after the reader is gone.
TEST_F(JarInflaterTest, SharedEntriesHoldWhatCopiesHoldAndOutliveTheReader) {
  ByteArray kept, keptAfterClose;
  {
    JarInflater jar(ReadFixtureArchive());
    for (const String& name : jar.GetFiles()) {
      const ByteArray shared = jar.GetShared(name);
      const ByteArray copy = jar.GetData(name);
      EXPECT_TRUE(ElementsEqual(shared, copy)) << name;
      EXPECT_TRUE(shared.SameAs(jar.GetShared(name))) << name;
      EXPECT_FALSE(copy.SameAs(jar.GetData(name))) << name;
      EXPECT_FALSE(copy.SameAs(shared)) << name;
    }
    EXPECT_EQ(AsText(jar.GetShared(u"EMPTY.bin")), "");
    EXPECT_TRUE(jar.GetShared(u"none.txt").IsNull());
    kept = jar.GetShared(u" Map/A01.txt ");
    keptAfterClose = jar.GetShared(u"日本語/名前.txt");
    jar.Close();
    EXPECT_TRUE(jar.GetShared(u"map/a01.txt").IsNull());
    EXPECT_EQ(AsText(keptAfterClose), "島の町\n");
  }
  EXPECT_EQ(AsText(kept), "w\t3\nh\t2\n0\t1\t0\n");
  EXPECT_EQ(AsText(keptAfterClose), "島の町\n");

  // Read in place: the same entries, and a shared one keeps the bytes
  // after their array and the reader are gone.
  ByteArray fromInPlace;
  {
    const ByteArray bytes = ReadFixtureArchive();
    const JarInflater copied(bytes);
    const JarInflater inPlace(bytes, JarInflater::InPlace{});
    for (const String& name : copied.GetFiles()) {
      EXPECT_TRUE(ElementsEqual(inPlace.GetData(name), copied.GetData(name))) << name;
      EXPECT_TRUE(ElementsEqual(inPlace.GetShared(name), copied.GetData(name))) << name;
    }
    fromInPlace = inPlace.GetShared(u"map/a01.txt");
  }
  EXPECT_EQ(AsText(fromInPlace), "w\t3\nh\t2\n0\t1\t0\n");
  EXPECT_THROW(JarInflater(ByteArray(), JarInflater::InPlace{}), NullReferenceException);
}

TEST_F(JarInflaterTest, ReadsAnArchiveFromAStreamAndHandsOutEntriesAsStreams) {
  const ByteArray bytes = ReadFixtureArchive();
  java::io::ByteArrayInputStream source(bytes);
  JarInflater jar(source);
  EXPECT_EQ(jar.GetFiles().Length(), 8);

  std::unique_ptr<java::io::InputStream> entry = jar.GetInputStream(u"Map/A01.txt");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(AsText(stage::util::StreamUtil::Read(*entry)), "w\t3\nh\t2\n0\t1\t0\n");
  EXPECT_EQ(jar.GetInputStream(u"nothing.txt"), nullptr);
  EXPECT_TRUE(log_->Entries().empty());  // only GetData logs a miss

  // A stream that ends inside the archive fails as the exact read does.
  java::io::ByteArrayInputStream cut(bytes, 0, 18);
  try {
    JarInflater damaged(cut);
    ADD_FAILURE() << "a cut archive was accepted";
  } catch (const EOFException& e) {
    EXPECT_EQ(e.Message(), u"request[9] read[2]");
  }
}

TEST_F(JarInflaterTest, NamesAreFoundWhateverTheirCaseAndBlanks) {
  JarInflater jar(ReadFixtureArchive());
  for (const char16_t* query : {u"map/a01.txt", u"MAP/A01.TXT", u"  MAP/A01.TXT \t", u"Map/A01.txt\u3000"}) {
    EXPECT_TRUE(jar.Exist(query)) << String(query);
    EXPECT_EQ(AsText(jar.GetData(query)), "w\t3\nh\t2\n0\t1\t0\n") << String(query);
    EXPECT_EQ(jar.GetSize(query), 14) << String(query);
  }
}

TEST_F(JarInflaterTest, PicturesAskedAsGifAreReadAsPngInTheNewerApplicationTypes) {
  JarInflater jar(ReadFixtureArchive());
  for (int32_t type : {Config::APPLITYPE_ANDROID, Config::APPLITYPE_IPHONE, Config::APPLITYPE_STEAM}) {
    Config::APPLI_TYPE = type;
    EXPECT_EQ(AsText(jar.GetData(u"x.gif")), "x picture\n") << type;
    EXPECT_EQ(jar.GetSize(u" x.gif"), 10) << type;
  }
  Config::APPLI_TYPE = Config::APPLITYPE_DOCOMO;
  EXPECT_FALSE(jar.Exist(u"x.gif"));
}

TEST_F(JarInflaterTest, AnArchiveFileReaderDoesNotReadInfAsTxt) {
  JarInflater jar(ReadFixtureArchive());
  EXPECT_TRUE(jar.Exist(u"img.inf"));
  EXPECT_FALSE(jar.Exist(u"img.txt"));
}

TEST_F(JarInflaterTest, AMissingEntryIsAbsentWithOneLogLine) {
  JarInflater jar(ReadFixtureArchive());
  EXPECT_TRUE(jar.GetData(u"nothing.txt").IsNull());
  EXPECT_THAT(log_->Entries(), ElementsAre("JarInflater.getData: [nothing.txt]が見つかりません"));
  EXPECT_EQ(jar.GetSize(u"nothing.txt"), -1);
  EXPECT_FALSE(jar.Exist(u"nothing.txt"));
  EXPECT_FALSE(jar.Exist(String()));
  EXPECT_EQ(jar.GetSize(String()), -1);

  log_->Clear();
  Config::PRINT = false;
  EXPECT_TRUE(jar.GetData(u"nothing.txt").IsNull());
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(JarInflaterTest, AnEmptyArchiveMissesEveryLookup) {
  JarInflater jar(RawArchive({}));
  ASSERT_FALSE(jar.GetFiles().IsNull());
  EXPECT_EQ(jar.GetFiles().Length(), 0);
  EXPECT_FALSE(jar.Exist(u"a.txt"));
  EXPECT_EQ(jar.GetSize(u"a.txt"), -1);
}

TEST_F(JarInflaterTest, NamesThatLowerCaseAlikeAreOneEntryAndTheLaterWins) {
  JarInflater jar(RawArchive({
      {"Title.PNG", "first", 0},
      {"a.txt", "a", 0},
      {"title.png", "second!", 0xFE},
  }));
  EXPECT_THAT(Names(jar.GetFiles()), ElementsAre("title.png", "a.txt"));
  EXPECT_EQ(AsText(jar.GetData(u"TITLE.png")), "second!");
  EXPECT_EQ(jar.GetSize(u"title.png"), 7);
}

TEST_F(JarInflaterTest, ANameMayBeginWithAByteOrderMark) {
  JarInflater jar(RawArchive({{"\xEF\xBB\xBFlist.txt", "x", 0}}));
  EXPECT_THAT(Names(jar.GetFiles()), ElementsAre("list.txt"));
  EXPECT_TRUE(jar.Exist(u"list.txt"));
}

TEST_F(JarInflaterTest, CompressedEntriesAreRefusedUnlessEmpty) {
  JarInflater jar(RawArchive({
      {"empty.bin", "as stored", 0xFF, 0},
      {"packed.bin", "12345", 0xFF, 5},
      {"other.bin", "fine", 0x02},  // only bit 0 marks compression
  }));
  EXPECT_EQ(AsText(jar.GetData(u"empty.bin")), "as stored");  // the content comes from its own length
  try {
    jar.GetData(u"packed.bin");
    ADD_FAILURE() << "a compressed entry was handed out";
  } catch (const NotSupportedException& e) {
    EXPECT_EQ(e.Message(), u"JarInflater.getInputStream() 圧縮には対応していません");
  }
  EXPECT_THROW(jar.GetInputStream(u"packed.bin"), NotSupportedException);
  EXPECT_EQ(jar.GetSize(u"packed.bin"), 5);
  EXPECT_EQ(AsText(jar.GetData(u"other.bin")), "fine");
}

class RewritingLanguage : public LanguageServices {
 public:
  ByteArray ConvertLanguagePack(const String& file, const ByteArray& bytes) override {
    files.push_back(file.ToUtf8());
    std::string text = "[" + std::string(bytes.begin(), bytes.end()) + "]";
    return ByteArray::FromRange(text.begin(), text.end());
  }
  std::vector<std::string> files;
};

TEST_F(JarInflaterTest, ContentsPassThroughTheLanguagePackWhileSwitchedOn) {
  auto language = std::make_shared<RewritingLanguage>();
  Service<LanguageServices>::Install(language);
  JarInflater jar(ReadFixtureArchive());
  EXPECT_TRUE(jar.UseLanguagePack());
  EXPECT_EQ(AsText(jar.GetData(u"x.gif")), "[x picture\n]");
  EXPECT_THAT(language->files, ElementsAre("x.png"));

  jar.SetUseLanguagePack(false);
  EXPECT_EQ(AsText(jar.GetData(u"x.png")), "x picture\n");
  EXPECT_EQ(language->files.size(), 1u);

  // A shared read passes through it as well (the rewrite is an array of its own).
  jar.SetUseLanguagePack(true);
  EXPECT_EQ(AsText(jar.GetShared(u"x.gif")), "[x picture\n]");
  EXPECT_THAT(language->files, ElementsAre("x.png", "x.png"));
}

TEST_F(JarInflaterTest, AfterCloseEveryLookupMisses) {
  JarInflater jar(ReadFixtureArchive());
  jar.Close();
  EXPECT_FALSE(jar.Exist(u"x.png"));
  EXPECT_EQ(jar.GetSize(u"x.png"), -1);
  EXPECT_TRUE(jar.GetData(u"x.png").IsNull());
  EXPECT_TRUE(jar.GetFiles().IsNull());
  jar.Dispose();  // a second close does nothing
  EXPECT_FALSE(jar.Exist(u"x.png"));
}

// ---- Damaged archives ----

// Read both with a copy of the data block and in place.
template <class E>
void ExpectFailure(const ByteArray& bytes, const std::u16string& message) {
  for (const bool inPlace : {false, true}) {
    try {
      if (inPlace) {
        JarInflater jar(bytes, JarInflater::InPlace{});
      } else {
        JarInflater jar(bytes);
      }
      ADD_FAILURE() << "the archive was accepted" << (inPlace ? " in place" : "");
    } catch (const E& e) {
      EXPECT_EQ(e.Message(), String(message)) << (inPlace ? "in place" : "copied");
    }
  }
}

TEST_F(JarInflaterTest, DamagedTablesFailTheConstructor) {
  EXPECT_THROW(JarInflater{ByteArray()}, NullReferenceException);
  ExpectFailure<IOException>(RawArchive({{"a", "x"}}, -1), u"Jarファイルが破損しています");
  ExpectFailure<IOException>(RawArchive({}, std::numeric_limits<int32_t>::min()), u"Jarファイルが破損しています");

  // A name length below 0.
  ByteArray negativeName = RawArchive({{"a", "x"}});
  negativeName[12] = 0xFF;
  ExpectFailure<IOException>(negativeName, u"Jarファイルが破損しています");

  // A data size below 0.
  ByteArray negativeData = RawArchive({{"a", "x"}});
  negativeData[4] = 0x80;
  ExpectFailure<IOException>(negativeData, u"Jarファイルが破損しています");

  // Lengths far beyond the bytes fail as the exact read that finds too few
  // bytes, before anything is allocated for them.
  ByteArray hugeName = RawArchive({{"a", "x"}});
  hugeName[12] = 0x7F;
  ExpectFailure<EOFException>(hugeName, u"request[2130706433] read[15]");
  ByteArray hugeData = RawArchive({{"a", "x"}});
  hugeData[4] = 0x7F;
  ExpectFailure<EOFException>(hugeData, u"request[2130706437] read[5]");
  ExpectFailure<EOFException>(RawArchive({}, 100000000), u"request[4] read[0]");
}

TEST_F(JarInflaterTest, TruncatedArchivesFailWithTheExactReadMessage) {
  const ByteArray whole = RawArchive({{"ab", "xyz"}});
  ExpectFailure<EOFException>(ByteArray::FromRange(whole.begin(), whole.begin() + 2), u"request[4] read[2]");
  ExpectFailure<EOFException>(ByteArray::FromRange(whole.begin(), whole.begin() + 17), u"request[2] read[1]");
  ExpectFailure<EOFException>(ByteArray::FromRange(whole.begin(), whole.end() - 1), u"request[7] read[6]");
}

TEST_F(JarInflaterTest, EntriesOutsideTheDataBlockFailWhenReadAndOthersStayReadable) {
  JarInflater jar(RawArchive({
      {"good.txt", "good"},
      {"negative.txt", "x", 0, std::nullopt, -4},
      {"past.txt", "x", 0, std::nullopt, 1000},
      {"edge.txt", "x", 0, std::nullopt, 21},  // 2 bytes before the end: no room for a length
  }));
  for (const char16_t* name : {u"negative.txt", u"past.txt", u"edge.txt"}) {
    EXPECT_THROW(jar.GetData(name), IOException) << String(name);
    EXPECT_THROW(jar.GetShared(name), IOException) << String(name);
    EXPECT_TRUE(jar.Exist(name));
  }
  EXPECT_EQ(AsText(jar.GetData(u"good.txt")), "good");
  EXPECT_EQ(AsText(jar.GetShared(u"good.txt")), "good");

  // A length prefix that counts past the end of the block.
  ByteArray longPrefix = RawArchive({{"a.txt", "abc"}});
  longPrefix[longPrefix.Length() - 4] = 4;
  JarInflater damaged(longPrefix);
  EXPECT_THROW(damaged.GetData(u"a.txt"), IOException);
  EXPECT_THROW(damaged.GetShared(u"a.txt"), IOException);
}

// Truncated, bit-flipped and random archives: the reader opens them or
// refuses them with an I/O error; what it opens hands out entries or refuses
// them, never anything else.
TEST_F(JarInflaterTest, DamagedAndRandomArchivesNeverCrash) {
  Config::PRINT = false;
  const ByteArray fixture = ReadFixtureArchive();
  auto tryArchive = [](const ByteArray& bytes) {
    try {
      JarInflater jar(bytes);
      const Array<String> files = jar.GetFiles();
      for (const String& name : files) {
        try {
          const ByteArray data = jar.GetData(name);
          if (!data.IsNull()) {
            EXPECT_LE(data.Length(), bytes.Length());
          }
        } catch (const IOException&) {
        } catch (const NotSupportedException&) {
        }
      }
    } catch (const IOException&) {
    }
  };
  for (int32_t n = 0; n < fixture.Length(); ++n) tryArchive(ByteArray::FromRange(fixture.begin(), fixture.begin() + n));
  std::mt19937 random(3);
  for (int round = 0; round < 3000; ++round) {
    ByteArray bytes = fixture.Clone();
    for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
      bytes[static_cast<int32_t>(random() % static_cast<uint32_t>(bytes.Length()))] = static_cast<uint8_t>(random());
    }
    tryArchive(bytes);
  }
  for (int round = 0; round < 2000; ++round) {
    ByteArray bytes(static_cast<int32_t>(random() % 80));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() % 4 == 0 ? random() : random() % 3);
    tryArchive(bytes);
  }
}

// The table against a plain reading of the same bytes: every stored name
// decoded and lower-cased by the full mapping, kept in a map where the later
// of two alike names wins at the earlier one's place. Random names mix ASCII
// of both cases with letters whose lower case is not ASCII's, byte order
// marks and broken UTF-8; every name, in other letter case too, is asked.
TEST_F(JarInflaterTest, RandomTablesMatchAPlainReading) {
  Config::PRINT = false;
  const std::vector<std::string> pieces = {
      "a",        "B",        "z",    "Z",     "0",   "9", "_", "-", "\xC3\xA9", "\xC3\x89", "\xE3\x81\x82",
      "\xC4\xB0", "\xCE\xA9", "\xFF", "Entry", "PACK"};
  std::mt19937 random(17);
  for (int round = 0; round < 60; ++round) {
    std::vector<RawEntry> entries;
    std::vector<std::string> stems;
    const int count = 1 + static_cast<int>(random() % (round < 30 ? 12 : 400));
    for (int i = 0; i < count; ++i) {
      std::string stem;
      if (!stems.empty() && random() % 4 == 0) {
        // A name met before, in other letter case.
        stem = stems[random() % stems.size()];
        for (char& c : stem) {
          if (random() % 2 == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        }
      } else {
        for (int k = 1 + static_cast<int>(random() % 6); k > 0; --k) stem += pieces[random() % pieces.size()];
      }
      stems.push_back(stem);
      const std::string bom = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
      entries.emplace_back(bom + stem + ".txt", std::string(random() % 20, static_cast<char>('a' + i % 26)));
    }
    const JarInflater jar(RawArchive(entries));

    std::vector<std::u16string> order;
    std::unordered_map<std::u16string, std::string> plain;
    for (const RawEntry& e : entries) {
      std::string name = e.name;
      if (name.rfind("\xEF\xBB\xBF", 0) == 0) name = name.substr(3);
      const std::u16string key = java::lang::StringEx::ToLowerCase(String(Utf8ToUtf16(name))).str();
      if (plain.find(key) == plain.end()) order.push_back(key);
      plain[key] = e.content;
    }
    std::vector<std::string> expected;
    for (const std::u16string& key : order) expected.push_back(String(key).ToUtf8());
    ASSERT_EQ(Names(jar.GetFiles()), expected) << "round " << round;
    for (int ask = 0; ask < 2; ++ask) {  // the second time from the answers kept
      for (const std::string& stem : stems) {
        const String name = String::FromUtf8(stem + ".txt");
        const std::u16string key = java::lang::StringEx::ToLowerCase(name).str();
        EXPECT_EQ(AsText(jar.GetData(name)), plain.at(key)) << stem;
        EXPECT_EQ(jar.GetSize(java::lang::StringEx::ToUpperCase(name)), static_cast<int64_t>(plain.at(key).size()))
            << stem;
      }
      EXPECT_EQ(jar.GetSize(String::FromUtf8("missing" + std::to_string(round) + ".txt")), -1);
    }
  }
}

}  // namespace

}  // namespace jar_inflater_test
