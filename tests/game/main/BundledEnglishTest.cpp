// The English of the bundled data: every text of the built master tables
// that is written in Japanese (a name, an introduction, a balloon, a toast,
// a name of a resident) turns into English through the English text table
// of the built archive, as the game's translation reads it (the language
// start-up's loader, the translator's lookup), and so does every soft key's
// caption through the soft-key table; none shows in Japanese.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "framework/text/services/LanguageHostServices.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/hud/SubFormTalk.h"
#include "tests/support/ScopedEnglish.h"

using namespace ardel;

namespace bundled_english {

// Kana (the half-width ones too) and the common kanji.
bool Japanese(const std::u16string& s) {
  for (char16_t c : s)
    if ((c >= 0x3040 && c <= 0x30ff) || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xff61 && c <= 0xff9f)) return true;
  return false;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every Japanese cell of every table of the built master archive (the two
// text tables aside).
std::vector<std::u16string> JapaneseCells() {
  const std::string xls = ReadAll(std::string(ARDEL_BUILD_ASSET_DIR) + "/Data/xls.dat");
  std::vector<std::u16string> texts;
  if (xls.empty()) return texts;
  stage::util::JarInflater jar(ByteArray::FromRange(xls.begin(), xls.end()));
  for (const String& name : jar.GetFiles()) {
    const std::u16string n = name.OrEmpty();
    if (n == u"text.txt" || n == u"softkey.txt" || !n.ends_with(u".txt")) continue;
    const ByteArray bytes = jar.GetData(name);
    const std::string utf8(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(bytes.Length()));
    std::u16string all = String::FromUtf8(utf8).OrEmpty();
    size_t from = 0;
    while (from <= all.size()) {
      size_t end = all.find_first_of(u"\t\r\n", from);
      if (end == std::u16string::npos) end = all.size();
      std::u16string cell = all.substr(from, end - from);
      if (Japanese(cell)) texts.push_back(std::move(cell));
      from = end + 1;
    }
  }
  jar.Close();
  return texts;
}

TEST(BundledEnglishTest, EveryJapaneseTextOfTheTablesHasItsEnglish) {
  const std::vector<std::u16string> texts = JapaneseCells();
  ASSERT_GT(texts.size(), 900u) << "the tables' Japanese texts were read";

  const ardel::testing::ScopedEnglish english;
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  stage::util::LanguageStartup::LoadTranslateTable();
  int32_t missing = 0;
  for (const std::u16string& t : texts) {
    const std::u16string english = stage::util::Language::TranslateText(String(t), true).OrEmpty();
    if (!Japanese(english)) continue;
    if (++missing <= 20) ADD_FAILURE() << "no English for " << String(t).ToUtf8();
  }
  EXPECT_EQ(missing, 0);
  // Every soft key's caption, through the soft-key table.
  using RuDoviRediro::SoftLabel;
  for (int32_t id = 0; id < SoftLabel::COUNT; ++id) {
    const String& caption = SoftLabel::Text(static_cast<SoftLabel::SOFT>(id));
    const std::u16string english = stage::util::Language::TranslateSoftLabel(caption).OrEmpty();
    EXPECT_FALSE(Japanese(english)) << "no English for the soft key " << caption.ToUtf8();
  }
  stage::io::PackagedAssetStore::SetRoot({});
}

// A talk of several pages shows one page at a time and translates the page
// alone, so every page of every multi-page text of the tables has its own
// English, split as the talk window splits it.
TEST(BundledEnglishTest, EveryPageOfATalkHasItsEnglish) {
  std::vector<String> pages;
  for (const std::u16string& t : JapaneseCells()) {
    if (t.find(u"<np>") == std::u16string::npos) continue;
    const Array<String> split = ardel::game::SubFormTalkSub::GetTalkTextList(Array<String>{String(t)});
    for (int32_t i = 0; i < split.Length(); ++i) pages.push_back(split[i]);
  }
  ASSERT_GT(pages.size(), 40u) << "the tables' multi-page texts were read";

  const ardel::testing::ScopedEnglish english;
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  stage::util::LanguageStartup::LoadTranslateTable();
  int32_t missing = 0;
  for (const String& page : pages) {
    if (!Japanese(stage::util::Language::TranslateText(page, true).OrEmpty())) continue;
    if (++missing <= 20) ADD_FAILURE() << "no English for the page " << page.ToUtf8();
  }
  EXPECT_EQ(missing, 0);
  stage::io::PackagedAssetStore::SetRoot({});
}

}  // namespace bundled_english
