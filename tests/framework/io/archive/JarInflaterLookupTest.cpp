// Lookups by name through the candidate paths: every candidate position, the
// same answers when a name is asked again, and answers that follow what the
// candidate paths depend on (density, base language, language packs, the
// per-thread switch, the build's extension mapping) as it changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Service.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/DisplayMetricsServices.h"
#include "tests/framework/io/archive/AssetLookupFakes.h"

using namespace ardel;
using namespace asset_lookup_test;
using ardel::stage::Config;
using ardel::stage::io::AssetReader;
using ardel::stage::native::DisplayMetricsServices;
using ardel::stage::util::JarInflater;
using ardel::stage::util::LanguageServices;

namespace {

void PutInt(std::vector<uint8_t>& out, std::size_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// An archive in the stored form whose entries' contents are their names.
ByteArray ArchiveOf(const std::vector<std::string>& names) {
  std::vector<uint8_t> data;
  std::vector<std::size_t> offsets;
  for (const std::string& n : names) {
    offsets.push_back(data.size());
    PutInt(data, n.size());
    data.insert(data.end(), n.begin(), n.end());
  }
  std::vector<uint8_t> out;
  PutInt(out, 1);
  PutInt(out, data.size());
  PutInt(out, names.size());
  for (const std::string& n : names) {
    PutInt(out, n.size());
    out.insert(out.end(), n.begin(), n.end());
  }
  for (std::size_t o : offsets) PutInt(out, o);
  for (const std::string& n : names) PutInt(out, n.size());
  for (std::size_t i = 0; i < names.size(); ++i) out.push_back(0);
  out.insert(out.end(), data.begin(), data.end());
  return ByteArray::FromVector(out);
}

std::string Text(const ByteArray& a) { return a.IsNull() ? "<absent>" : std::string(a.begin(), a.end()); }

std::vector<std::string> Candidates(const std::u16string& file) {
  std::vector<std::string> out;
  for (const String& s : AssetReader::GetAccessFilesList(file)) out.push_back(s.ToUtf8());
  return out;
}

class JarInflaterLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::PRINT = false;
    UseDensity(1.5f);
  }
  void TearDown() override {
    Service<LanguageServices>::Install(nullptr);
    LanguageServices::langPackFolders_ = Array<String>();
    LanguageServices::SetUseResourceLanguage(true);
    Config::APPLI_TYPE = appliType_;
    AssetReader::ResetToDefaults();
    Config::PRINT = true;
  }
  static void UseDensity(float d) {
    AssetReader::ResetToDefaults();
    Service<DisplayMetricsServices>::Install(std::make_shared<FixedDensity>(d));
  }
  int32_t appliType_ = Config::APPLI_TYPE;
};

}  // namespace

// With only the k-th candidate stored, the lookup finds it, first and again.
TEST_F(JarInflaterLookupTest, EveryCandidatePositionIsFound) {
  const std::vector<std::string> candidates = Candidates(u"ui/btn.png");
  ASSERT_EQ(candidates.size(), 10u);
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const JarInflater jar(ArchiveOf({"ui/other.png", candidates[k]}));
    for (int again = 0; again < 3; ++again) {
      EXPECT_EQ(Text(jar.GetData(u"UI/Btn.png ")), candidates[k]) << k;
      EXPECT_EQ(jar.GetSize(u"ui/btn.png"), static_cast<int64_t>(candidates[k].size()));
      EXPECT_TRUE(jar.Exist(u"ui/btn.png"));
      EXPECT_FALSE(jar.Exist(u"ui/none.png"));
    }
  }
}

// Every candidate of both languages and all densities stored: each answer is
// the first candidate of the moment, also right after a change.
TEST_F(JarInflaterLookupTest, AnswersFollowWhatTheCandidatesDependOn) {
  std::vector<std::string> all;
  for (const char* density : {"drawable-ldpi/", "drawable-mdpi/", "drawable-hdpi/", "drawable-xhdpi/", ""}) {
    for (const char* language : {"Japanese.lproj/", "English.lproj/", "pack1/", "pack2/", ""}) {
      all.push_back(std::string("ui/") + density + language + "btn.png");
    }
  }
  const JarInflater jar(ArchiveOf(all));
  auto expectFirstCandidate = [&](const char* what) {
    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(Text(jar.GetData(u"ui/btn.png")), Candidates(u"ui/btn.png").front()) << what;
    }
  };
  expectFirstCandidate("hdpi, Japanese");
  Service<LanguageServices>::Install(std::make_shared<EnglishBase>());
  expectFirstCandidate("English");
  UseDensity(2.0f);
  expectFirstCandidate("xhdpi, English");
  UseDensity(0.75f);
  expectFirstCandidate("ldpi");
  LanguageServices::langPackFolders_ = Array<String>{u"pack2", u"pack1"};
  expectFirstCandidate("a language pack");
  LanguageServices::langPackFolders_[0] = u"pack1";  // changed in place
  expectFirstCandidate("a language pack changed in place");
  LanguageServices::SetUseResourceLanguage(false);
  expectFirstCandidate("language packs switched off");
  // On another thread the switch is on.
  std::string other;
  std::thread([&] { other = Text(jar.GetData(u"ui/btn.png")); }).join();
  EXPECT_EQ(other, "ui/drawable-ldpi/pack1/btn.png");
  LanguageServices::SetUseResourceLanguage(true);
  Service<LanguageServices>::Install(nullptr);
  expectFirstCandidate("Japanese again");
}

// Services whose base language changes while they stay installed: the
// answers follow them, and the translator's own services alike.
namespace {
class SwitchingBase : public LanguageServices {
 public:
  bool japanese = true;
  bool Japanese() override { return japanese; }
};
}  // namespace

TEST_F(JarInflaterLookupTest, AnswersFollowAFolderThatChangesWithoutAnInstall) {
  const JarInflater jar(
      ArchiveOf({"ui/drawable-hdpi/Japanese.lproj/btn.png", "ui/drawable-hdpi/English.lproj/btn.png"}));
  auto switching = std::make_shared<SwitchingBase>();
  Service<LanguageServices>::Install(switching);
  for (const bool japanese : {true, false, true, false}) {
    switching->japanese = japanese;
    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(Text(jar.GetData(u"ui/btn.png")), Candidates(u"ui/btn.png").front()) << japanese;
      EXPECT_EQ(Text(jar.GetData(u"ui/btn.png")),
                japanese ? "ui/drawable-hdpi/Japanese.lproj/btn.png" : "ui/drawable-hdpi/English.lproj/btn.png");
    }
  }
  Service<LanguageServices>::Install(nullptr);
  EXPECT_EQ(Text(jar.GetData(u"ui/btn.png")), "ui/drawable-hdpi/Japanese.lproj/btn.png");
}

// A name asked as ".gif" is read as ".png" only in the newer application
// types; the answer changes with the type.
TEST_F(JarInflaterLookupTest, AnswersFollowTheExtensionMapping) {
  const JarInflater jar(ArchiveOf({"pic.png"}));
  Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
  EXPECT_EQ(Text(jar.GetData(u"pic.gif")), "pic.png");
  Config::APPLI_TYPE = Config::APPLITYPE_ANDROID - 1;
  EXPECT_EQ(Text(jar.GetData(u"pic.gif")), "<absent>");
  Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
  EXPECT_EQ(Text(jar.GetData(u"pic.gif")), "pic.png");
}

// An archive without folders finds a name only under itself, trimmed and
// lower-cased, after the mapping of the moment (a ".GIF" lower-cases into a
// name the mapping changes); a name with a folder is none of its entries.
TEST_F(JarInflaterLookupTest, AnArchiveWithoutFoldersFindsANameUnderItselfOnly) {
  // Names of 64 and 65 units: short ASCII names are lower-cased in place.
  const std::string long64 = std::string(60, 'a') + ".txt", long65 = std::string(61, 'b') + ".txt";
  const std::u16string upper64 = u"A" + std::u16string(59, u'a') + u".TXT",
                       upper65 = u"B" + std::u16string(60, u'b') + u".TXT";
  const JarInflater jar(ArchiveOf({"pic.png", "table.txt", "表.txt", long64, long65}));
  const struct {
    int32_t appliType;
    const char16_t* name;
    const char* found;
  } cases[] = {
      {Config::APPLITYPE_ANDROID, u" Table.TXT ", "table.txt"},
      {Config::APPLITYPE_ANDROID, u"PIC.GIF", "pic.png"},
      {Config::APPLITYPE_ANDROID - 1, u"PIC.GIF", "<absent>"},
      {Config::APPLITYPE_ANDROID - 1, u"pic.png", "pic.png"},
      {Config::APPLITYPE_ANDROID, u"ui/table.txt", "<absent>"},
      {Config::APPLITYPE_ANDROID, u"", "<absent>"},
      {Config::APPLITYPE_ANDROID, u"Table.txt", "table.txt"},
      {Config::APPLITYPE_ANDROID, u"\ttable.txt", "table.txt"},
      {Config::APPLITYPE_ANDROID, u"table.txt\u3000", "table.txt"},
      {Config::APPLITYPE_ANDROID, u"pic.gif", "pic.png"},
      {Config::APPLITYPE_ANDROID - 1, u"pic.gif", "<absent>"},
      {Config::APPLITYPE_ANDROID, u"表.TXT", "表.txt"},
      {Config::APPLITYPE_ANDROID, upper64.c_str(), long64.c_str()},
      {Config::APPLITYPE_ANDROID, upper65.c_str(), long65.c_str()},
      {Config::APPLITYPE_ANDROID, u"table.txt/", "<absent>"},
  };
  for (int again = 0; again < 2; ++again) {
    for (const auto& c : cases) {
      Config::APPLI_TYPE = c.appliType;
      const std::string found = c.found;
      EXPECT_EQ(Text(jar.GetData(c.name)), found) << String(c.name).ToUtf8() << " type " << c.appliType;
      EXPECT_EQ(jar.Exist(c.name), found != "<absent>") << String(c.name).ToUtf8();
      EXPECT_EQ(jar.GetSize(c.name), found == "<absent>" ? -1 : static_cast<int64_t>(found.size()));
    }
  }
}
