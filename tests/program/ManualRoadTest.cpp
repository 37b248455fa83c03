// The how-to-play guide as a keyboard player reads it, in Japanese and in
// English: in the continued town the main menu opens with a click on
// "メニュー", the arrows walk to "ｼｽﾃﾑ" and its "遊び方", Return opens the
// guide; then every chapter is chosen by Down and Return and every page
// turned by Right. Each page's text must stand inside its box as the
// program lays it out, and the guide must tell a new player what the town
// screen's captions and the quit entry do, and where the town rank is
// applied for, by the captions the program shows. Escape closes it onto
// the town.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/templates/MenuBase.h"
#include "game/main/SubFormManual.h"
#include "game/services/LanguageForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace manual_road {

using game::MenuSub;
using game::SubFormManualSub;

// What one reading of the guide met.
struct Reading {
  int32_t chapters = 0;                  // chapters the guide lists
  std::set<int32_t> chaptersShown;       // chapters whose pages were shown
  std::vector<std::string> overflowing;  // "chapter/page: height > box"
  std::u16string allText;                // every page shown, one after another
  int32_t pagesShown = 0;
  bool titleCardShown = false;
  bool closedOntoTown = false;
};

// The keys from the main menu, on top since `menuAt`, to the guide: down
// to "ｼｽﾃﾑ", right into it, down to "遊び方" and Return, 8 frames apart
// from 30 frames on. Answers the Return's frame.
int32_t KeysToTheGuide(Player& player, int32_t menuAt, int32_t town) {
  int32_t at = menuAt + 30;
  for (int32_t i = 0; i < 4; ++i) player.Key(at += 8, town, SDLK_DOWN);
  player.Key(at += 8, town, SDLK_RIGHT);
  const int32_t before = MenuEntriesBefore({MenuSub::BUTTON_ID::ARDELPLAZA, MenuSub::BUTTON_ID::SETTINGS});
  for (int32_t i = 0; i < before; ++i) player.Key(at += 8, town, SDLK_DOWN);
  player.Key(at += 8, town, SDLK_RETURN);
  return at;
}

class GuideReader {
 public:
  explicit GuideReader(Reading& r) : r_(r) {}

  // One frame of the town run: opens the guide from the menu, then reads
  // it page by page and closes it.
  void Frame(int32_t town, const std::u16string& top, platform::SdlHost& host, Player& player) {
    now_ = town;
    if (held_ != 0 && town >= releaseAt_) PushKey(held_, false), held_ = 0;
    player.Click(40, town, 605, 452);
    // The keys start once the menu has stood on top for 30 frames.
    if (menuAt_ < 0 && top == u"MenuSub") menuAt_ = town;
    if (menuAt_ < 0) {
      if (town > 600) host.Quit();
      return;
    }
    const int32_t at = KeysToTheGuide(player, menuAt_, town);
    if (town < at) return;
    auto guide = Top<SubFormManualSub>();
    if (!guide) {
      if (opened_ && top == u"GameForm") {
        r_.closedOntoTown = true;
        if (held_ == 0) host.Quit();
      }
      if (town > at + 400) host.Quit();
      return;
    }
    // A screen takes keys from its eleventh update on, and draws once its
    // window has opened.
    if (!opened_) opened_ = true, r_.chapters = guide->titleList_.Length(), next_ = town + 30;
    if (town > at + 3000) host.Quit();  // the guide kept the keys
    if (town < next_) return;
    next_ = town + 12;
    if (down_) {  // the focus moved down a row: decide it
      down_ = false;
      Press(SDLK_RETURN);
      return;
    }
    Read(*guide, host);
    if (guide->manualId_ + 1 == r_.chapters) {
      if (r_.titleCardShown) Press(SDLK_ESCAPE);
      r_.titleCardShown = true;
      return;
    }
    if (guide->pageNum_ + 1 < guide->maxPage_) {
      Press(SDLK_9);  // the page arrow's key
    } else {
      Press(SDLK_DOWN);
      down_ = true;
    }
  }

 private:
  void Read(SubFormManualSub& guide, platform::SdlHost& host) {
    if (guide.manualId_ + 1 == r_.chapters) return;
    const std::string page = std::to_string(guide.manualId_) + "/" + std::to_string(guide.pageNum_);
    if (!seen_.insert(page).second) return;
    r_.chaptersShown.insert(guide.manualId_);
    ++r_.pagesShown;
    auto& text = guide.Elem(16);
    r_.allText += guide.manualText_.OrEmpty() + u"\n";
    if (text.textLayout && text.textLayout->GetRenderingHeight() > text.height)
      r_.overflowing.push_back(page + ": " + std::to_string(text.textLayout->GetRenderingHeight()) + " > " +
                               std::to_string(text.height));
    KeepCapture(host.Device()->ReadScreen(),
                "manual-" + std::to_string(guide.manualId_) + "-" + std::to_string(guide.pageNum_) + ".png");
  }

  // A key held three frames, as a player presses it.
  void Press(SDL_Keycode key) {
    PushKey(key, true);
    held_ = key;
    releaseAt_ = now_ + 3;
  }

  Reading& r_;
  SDL_Keycode held_ = 0;
  int32_t now_ = 0, releaseAt_ = 0, menuAt_ = -1;
  bool opened_ = false, down_ = false;
  int32_t next_ = 0;
  std::set<std::string> seen_;
};

class ManualRoadTest : public PushedInputTest {
 protected:
  // The guide read through in the continued town, in Japanese or in
  // English as chosen on the title and kept in the preferences.
  void ReadTheGuide(bool english) {
    // The menu's selection as a new process starts it (an earlier run of
    // this process left it where its walk ended).
    RuDoviRediro::MenuBase::selectingMenuButtonId_ = {0, 0, 0};
    LayStore(GoldenStore());
    if (english) ChooseEnglishOnTheTitle();
    Reading r;
    GuideReader reader(r);
    Player player;
    int32_t town = -1;
    PlayTown(player, town,
             [&](const std::u16string& top, platform::SdlHost& host) { reader.Frame(town, top, host, player); });
    const int32_t chapters = game::Data::GetInstance().manualData().Length();
    ASSERT_GT(chapters, 1);
    EXPECT_EQ(r.chapters, chapters) << "the guide lists every chapter";
    EXPECT_EQ(static_cast<int32_t>(r.chaptersShown.size()), chapters - 1) << "every chapter's pages were reached";
    EXPECT_TRUE(r.titleCardShown) << "the last chapter, the title card, was reached";
    EXPECT_TRUE(r.overflowing.empty()) << ::testing::PrintToString(r.overflowing);
    EXPECT_TRUE(r.closedOntoTown) << "Escape closes the guide onto the town";
    EXPECT_EQ(r.allText.find(u"<np>"), std::u16string::npos) << "a page holds no page mark";
    // The captions a new player meets in the town, the way out, and where
    // the town rank is applied for (the menu's group, its entry and the
    // screen's button), as the program shows them in this language.
    for (const char16_t* caption : {u"切替", u"メニュー", u"建築", u"セーブ", u"ゲーム終了", u"入居希望者", u"行動",
                                    u"ランクアップ", u"申請する"}) {
      const std::u16string shown = stage::util::Language::TranslateText(caption, true).OrEmpty();
      if (english && shown == caption) continue;  // no English caption: the pages say it in words
      EXPECT_NE(r.allText.find(shown), std::u16string::npos) << "the guide names \"" << String(shown).ToUtf8() << "\"\n"
                                                             << String(r.allText).ToUtf8();
    }
    if (english) {
      EXPECT_EQ(r.allText.find(u"。"), std::u16string::npos) << "every page is in English";
    }
  }
};

TEST_F(ManualRoadTest, EveryPageFitsItsBoxAndTellsWhatTheTownsCaptionsAndQuittingDoInJapanese) { ReadTheGuide(false); }

TEST_F(ManualRoadTest, EveryPageFitsItsBoxAndTellsWhatTheTownsCaptionsAndQuittingDoInEnglish) { ReadTheGuide(true); }

// The guide in the player's program, where the number keys do not reach the
// screens (only the editor takes them): with the focus on the chapter list,
// Right turns the shown chapter's page on and Left back, both wrapping, so
// a keyboard player reads every page. The first chapter's three pages are
// told apart by the text drawn in the page box.
TEST_F(ManualRoadTest, LeftAndRightTurnThePagesInThePlayersProgram) {
  RuDoviRediro::MenuBase::selectingMenuButtonId_ = {0, 0, 0};
  LayStore(GoldenStore());
  // The page shown after each key, and the page box's pixels on each page.
  static const SDL_Keycode kKeys[] = {SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_LEFT, SDLK_LEFT};
  std::vector<int32_t> pages;
  std::vector<stage::ui::RgbaPixels> boxes;
  int32_t pageCount = -1, menuAt = -1, openedAt = -1;
  size_t step = 0;
  bool closedOntoTown = false;
  int32_t town = -1;
  Player player;
  PlayTown(
      player, town,
      [&](const std::u16string& top, platform::SdlHost& host) {
        player.Frame(town);
        if (town > 3000) host.Quit();
        player.Click(40, town, 605, 452);
        if (menuAt < 0 && top == u"MenuSub") menuAt = town;
        if (menuAt < 0) return;
        KeysToTheGuide(player, menuAt, town);
        auto guide = Top<SubFormManualSub>();
        if (!guide) {
          if (openedAt > 0 && top == u"GameForm") closedOntoTown = true, host.Quit();
          return;
        }
        if (openedAt < 0) openedAt = town, pageCount = guide->maxPage_;
        // Each key 20 frames after the last, once the screen takes keys.
        const int32_t next = openedAt + 40 + static_cast<int32_t>(step) * 20;
        if (town != next) return;
        pages.push_back(guide->pageNum_);
        if (boxes.size() < 3) boxes.push_back(host.Device()->ReadScreen());
        player.Press(step < std::size(kKeys) ? kKeys[step] : SDLK_ESCAPE, 3);
        ++step;
      },
      [](platform::HostOptions& o) { o.editor = false; });
  ASSERT_EQ(pageCount, 3) << "the first chapter has three pages";
  EXPECT_EQ(pages, (std::vector<int32_t>{0, 1, 2, 0, 2, 1})) << "the pages before each key and after the last";
  ASSERT_EQ(boxes.size(), 3u);
  // The page box (the text's part of the window), one page against the next.
  const auto differing = [](const stage::ui::RgbaPixels& a, const stage::ui::RgbaPixels& b) {
    int32_t n = 0;
    for (int32_t y = 65; y < 300; ++y)
      for (int32_t x = 245; x < 550; ++x)
        n += std::memcmp(&a.data[a.Offset(x, y)], &b.data[b.Offset(x, y)], 3) != 0 ? 1 : 0;
    return n;
  };
  EXPECT_GT(differing(boxes[0], boxes[1]), 500) << "the second page's text is drawn";
  EXPECT_GT(differing(boxes[1], boxes[2]), 500) << "the third page's text is drawn";
  EXPECT_TRUE(closedOntoTown) << "Escape closes the guide onto the town";
}

}  // namespace manual_road
