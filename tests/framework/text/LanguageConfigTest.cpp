// The language settings file: sections by build tag, priorities, flags, the
// load error and the lookup of a code.
#include "framework/text/LanguageConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/io/runtime/Config.h"
#include "framework/text/TextOps.h"

namespace ardel::stage::util {
namespace {

ByteArray Bytes(const std::u16string& s) { return text::EncodeUtf8(s); }

// Config and the setting cache are static, so they outlive a test. Both are reset before and after
// each one; otherwise a LANGUAGE set here could decide which sections a later test reads.
class LanguageConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    LanguageConfig::ClearSettingCache();
  }
  void TearDown() override {
    Config::ResetToDefaults();
    LanguageConfig::ClearSettingCache();
  }
};

TEST_F(LanguageConfigTest, GlobalSectionsFollowTheBuildTag) {
  // The tagged section comes last and its flag replaces the plain one: with LANGUAGE 1 the result
  // is Create alone, not Switch and Create together. With LANGUAGE 0 the section tagged "en" is
  // skipped and Switch stays.
  const std::u16string file = u"[global settings]\nflag = switch\n[global settings en]\nflag = create\n";
  struct Case {
    int32_t language;
    int32_t flag;
  } cases[] = {{1, LanguageConfig::Create}, {0, LanguageConfig::Switch}};
  for (const Case& c : cases) {
    Config::LANGUAGE = c.language;
    LanguageConfig config;
    config.Load(Bytes(file));
    EXPECT_EQ(config.flag_, c.flag) << c.language;
  }
}

TEST_F(LanguageConfigTest, PrioritiesRankEarlierEntriesHigher) {
  LanguageConfig a;
  a.Load(Bytes(u"[language settings]\ncode = fr\ncode = de\n"));
  ASSERT_EQ(a.settings_.size(), 2u);
  // Without a priority line the rank counts down to 0 at the last entry, so the first of two gets
  // 1.
  EXPECT_EQ(a.settings_[0].priority_, 1);
  EXPECT_EQ(a.settings_[1].priority_, 0);
  LanguageConfig b;
  b.Load(Bytes(u"[language settings]\ncode = fr\ncode = de\npriority = 2\n"));
  EXPECT_EQ(b.settings_[0].priority_, 1);
  // An explicit priority counts in hundreds, plus the entry's place counted from the end: 2 on the
  // last entry gives 2 * 100 + 1 = 201. The entry without one keeps its plain rank.
  EXPECT_EQ(b.settings_[1].priority_, 201);
}

TEST_F(LanguageConfigTest, BangDisablesAndLaterFlagsAdd) {
  LanguageConfig config;
  // A key before the first section is passed over without an error. The "!" is cut from the code
  // and becomes Disable, and the later flag line is added to it with OR instead of replacing it.
  config.Load(Bytes(u"; comment\nignored = 1\n[language settings]\ncode = ko!\nflag = switch\n"));
  ASSERT_EQ(config.settings_.size(), 1u);
  EXPECT_EQ(config.settings_[0].code_, u"ko");
  EXPECT_EQ(config.settings_[0].flag_, LanguageConfig::Disable | LanguageConfig::Switch);
}

TEST_F(LanguageConfigTest, MalformedLinesNameTheirNumber) {
  struct Case {
    const char16_t* file;
    const char16_t* message;
  } cases[] = {
      {u"[language settings]\n\ncode = fr\nflag = switch | loud\n",
       u"Failed to load language setting.\r\n3:flag = switch | loud"},
      {u"[config]\nversion = x\n", u"Failed to load language setting.\r\n2:version = x"},
      {u"[language settings]\npriority = 1\n", u"Failed to load language setting.\r\n2:priority = 1"},
      {u"[config]\n\tnot a key\n", u"Failed to load language setting.\r\n2:not a key"},
  };
  for (const Case& c : cases) {
    LanguageConfig config;
    try {
      config.Load(Bytes(c.file));
      // Reached only when Load returns normally; without it a file that is wrongly accepted would
      // pass the test.
      ADD_FAILURE() << "no error for " << String(c.file);
    } catch (const FormatException& e) {
      EXPECT_EQ(e.Message(), String(c.message));
    }
  }
}

TEST_F(LanguageConfigTest, CodeLookupPrefersTheWholeCodeThenTheLanguage) {
  Config::LANGUAGE = 1;
  LanguageConfig config;
  config.enable_ = true;
  config.Load(Bytes(u"[language settings]\ncode = zh\npriority = 3\ncode = zh-tw\npriority = 5\n"));
  // The file writes "zh-tw", so the match ignores case. "zh-CN" has no entry of its own and falls
  // back to "zh", whose priority is 3 * 100 + 2 = 302 as the first of two.
  EXPECT_EQ(config.GetLanguageSettings(u"zh-TW")->priority_, 501);
  EXPECT_EQ(config.GetLanguageSettings(u"zh-CN")->priority_, 302);
  // Where the file is silent the English build's defaults apply.
  auto fr = config.GetLanguageSettings(u"fr-FR");
  EXPECT_EQ(fr->priority_, 0);
  EXPECT_EQ(fr->flag_, LanguageConfig::Switch | LanguageConfig::Create);
  // By default the English build ranks its own language at 200, above the 0 given to French.
  EXPECT_EQ(config.GetLanguageSettings(u"en-US")->priority_, 200);
}

TEST_F(LanguageConfigTest, JapaneseBuildWithoutArchiveDisablesOthers) {
  Config::LANGUAGE = 0;
  // No file is loaded, so both answers come from the defaults of LANGUAGE 0: Japanese carries no
  // flag and English is disabled.
  LanguageConfig config;
  EXPECT_EQ(config.GetLanguageSettings(u"ja-JP")->flag_, 0);
  EXPECT_TRUE(config.GetLanguageSettings(u"en-US")->Check(LanguageConfig::Disable));
}

}  // namespace
}  // namespace ardel::stage::util
