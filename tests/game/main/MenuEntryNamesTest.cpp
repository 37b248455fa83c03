// The main menu's entries as the bundled texts name them: every talk, hint
// and how-to-play page of the built master tables that points the player
// at an entry of the main menu ("メニューの「…」", "「<group>」の「…」",
// "「<group>」に「…」") names a caption the menu draws, and where the menu
// draws that caption in English, the page's English names it by the
// English caption, in quotes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/io/archive/JarInflater.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "game/hud/MenuSub.h"
#include "game/hud/SubFormTalk.h"
#include "tests/game/screens/ScreenTestFixture.h"
#include "tests/support/ScopedEnglish.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace menu_entry_names {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A caption without the outline markup the menu wraps it in.
std::u16string Plain(const String& s) {
  std::u16string out;
  bool tag = false;
  for (char16_t c : s.OrEmpty()) {
    if (c == u'<') tag = true;
    if (!tag) out += c;
    if (c == u'>') tag = false;
  }
  return out;
}

// Every page of every cell of the built master archive that quotes a name
// in 「」, with the table it came from ("Talk.txt" …).
std::vector<std::pair<std::string, String>> QuotingPages() {
  const std::string xls = ReadAll(std::string(ARDEL_BUILD_ASSET_DIR) + "/Data/xls.dat");
  std::vector<std::pair<std::string, String>> pages;
  if (xls.empty()) return pages;
  stage::util::JarInflater jar(ByteArray::FromRange(xls.begin(), xls.end()));
  for (const String& name : jar.GetFiles()) {
    const std::u16string n = name.OrEmpty();
    if (n == u"text.txt" || n == u"softkey.txt" || !n.ends_with(u".txt")) continue;
    const ByteArray bytes = jar.GetData(name);
    const std::u16string all =
        String::FromUtf8(std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(bytes.Length())))
            .OrEmpty();
    size_t from = 0;
    while (from <= all.size()) {
      size_t end = all.find_first_of(u"\t\r\n", from);
      if (end == std::u16string::npos) end = all.size();
      const std::u16string cell = all.substr(from, end - from);
      from = end + 1;
      if (cell.find(u'「') == std::u16string::npos) continue;
      const Array<String> split = SubFormTalkSub::GetTalkTextList(Array<String>{String(cell)});
      for (int32_t i = 0; i < split.Length(); ++i) pages.emplace_back(name.ToUtf8(), split[i]);
    }
  }
  jar.Close();
  return pages;
}

struct Quote {
  std::u16string name;    // what stands between 「 and 」
  std::u16string before;  // the text before the 「
};
std::vector<Quote> Quotes(const std::u16string& text) {
  std::vector<Quote> out;
  for (size_t open = text.find(u'「'); open != std::u16string::npos; open = text.find(u'「', open + 1)) {
    const size_t close = text.find(u'」', open);
    if (close == std::u16string::npos) break;
    out.push_back({text.substr(open + 1, close - open - 1), text.substr(0, open)});
  }
  return out;
}

class MenuEntryNamesTest : public GameScreenTest {
 protected:
  // The captions of every button of a menu built now, top-level buttons
  // first (in the menu's order, each followed by its entries).
  static std::vector<std::pair<std::u16string, bool>> Captions() {
    std::vector<std::pair<std::u16string, bool>> out;
    auto menu = SubForm::Create<MenuSub>();
    for (const auto& group : menu->listMenuButtons_) {
      if (!group) continue;
      out.emplace_back(Plain(group->DispText), !group->ListChildren.empty());
      for (const auto& entry : group->ListChildren)
        if (entry) out.emplace_back(Plain(entry->DispText), false);
    }
    return out;
  }
};

TEST_F(MenuEntryNamesTest, TextsNameTheMenusEntriesByTheCaptionsItDraws) {
  const auto pages = QuotingPages();
  ASSERT_GT(pages.size(), 20u) << "the tables' quoting pages were read";

  const auto japanese = Captions();
  std::set<std::u16string> captions, groups;
  for (const auto& [caption, group] : japanese) {
    captions.insert(caption);
    if (group) groups.insert(caption);
  }
  ASSERT_TRUE(captions.count(u"ランクアップ") && groups.count(u"行動")) << "the menu's captions were read";

  // A name the text places in the main menu: right after "メニューの" or
  // "メニューに" (the build menu, "建築メニュー", has entries of its own), or
  // after a group's caption and "の" or "に".
  const auto inTheMenu = [&](const std::u16string& before) {
    for (const std::u16string tail : {u"メニューの", u"メニューに"})
      if (before.ends_with(tail)) return !before.ends_with(u"建築" + tail);
    for (const std::u16string& g : groups)
      for (const std::u16string tail : {u"の", u"に"})
        if (before.ends_with(u"「" + g + u"」" + tail)) return true;
    return false;
  };
  int32_t named = 0;
  for (const auto& [table, page] : pages) {
    for (const Quote& q : Quotes(page.OrEmpty())) {
      if (!inTheMenu(q.before)) continue;
      ++named;
      EXPECT_TRUE(captions.count(q.name))
          << table << ": 「" << String(q.name).ToUtf8() << "」 is no caption of the main menu, in: " << page.ToUtf8();
    }
  }
  EXPECT_GE(named, 3) << "the texts that place an entry in the menu were found";

  // In English: the menu's captions as it draws them there, and each
  // page's English.
  const ardel::testing::ScopedEnglish english;
  stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
  stage::util::LanguageStartup::LoadTranslateTable();
  const auto translated = Captions();
  ASSERT_EQ(translated.size(), japanese.size());
  std::map<std::u16string, std::u16string> inEnglish;
  for (size_t i = 0; i < japanese.size(); ++i) inEnglish[japanese[i].first] = translated[i].first;
  ASSERT_EQ(inEnglish[u"ランクアップ"], u"Rank up");
  int32_t quoted = 0;
  for (const auto& [table, page] : pages) {
    const std::u16string shown = stage::util::Language::TranslateText(page, true).OrEmpty();
    for (const Quote& q : Quotes(page.OrEmpty())) {
      const auto e = inEnglish.find(q.name);
      // A caption the menu draws untranslated: the English says it in words.
      if (e == inEnglish.end() || e->second == q.name) continue;
      ++quoted;
      EXPECT_NE(shown.find(u"\"" + e->second + u"\""), std::u16string::npos)
          << table << ": the English names \"" << String(e->second).ToUtf8() << "\": " << String(shown).ToUtf8();
    }
  }
  EXPECT_GE(quoted, 3);
  stage::io::PackagedAssetStore::SetRoot({});
}

}  // namespace menu_entry_names
