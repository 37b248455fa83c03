// The resident candidate book as a player reaches it, from a continued town
// (the golden store): "メニュー" clicked, the information group and "図鑑"
// clicked open the book on its candidates. The candidate living in the town
// is selected (clicked once unless the pointer, resting where "図鑑" was,
// has selected its cell) and the footer says "町に住んでいます"; a click on
// the selected cell chooses it: the roster of its residents opens above the
// book, and the back key returns to the book. Each tab clicked in turn shows
// its page, its tab drawn chosen; the back key returns to the town. Then
// the same candidate, given in memory a satisfaction not yet full (the kept
// town has no visiting candidate), shows the follow badge, since its
// residents walk the map: chosen, the book closes and the town follows that
// walker, the camera (the saved state's cursor) coming to rest on it.
// ARDEL_KEEP_CAPTURE=<folder> keeps the frames looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/forms/surfaces/GameView.h"
#include "game/hud/MenuSub.h"
#include "game/map/Map.h"
#include "game/map/services/Walker.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/visitors/SubFormPreCitizenBook.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/town/GameForm.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace candidate_book_road {

using CandidateBookRoadTest = PushedInputTest;
using B = MenuSub::BUTTON_ID;
using Book = game::SubFormPreCitizenBookSub;

bool Orange(int32_t r, int32_t g, int32_t b) { return r > 235 && g > 170 && g < 210 && b > 70 && b < 115; }

// The point of cell `cell` of the book's grid, in window pixels, from the
// selected cell's touch area (the only cell drawing one) and the grid's
// touch area (the widest drawn at the selected cell's top).
std::optional<std::pair<int32_t, int32_t>> CellPoint(int32_t selected, int32_t cell) {
  auto view = surface::GameView::GetInstance();
  const int32_t s = 640 / view->GetGameWidth();
  int32_t cx = 0, cy = 0, cw = 0, ch = 0, gw = 0;
  for (const auto& c : view->Components())
    if (c->value == (0x20000 | selected)) cx = c->x, cy = c->y, cw = c->width, ch = c->height;
  if (cw <= 0) return std::nullopt;
  for (const auto& c : view->Components())
    if (c->width > gw && c->x <= cx && c->y <= cy && c->x + c->width >= cx + cw) gw = c->width;
  const int32_t perRow = gw >= cw ? gw / cw : 1;
  const int32_t x0 = cx - (selected % perRow) * cw, y0 = cy - (selected / perRow) * ch;
  return std::make_pair((x0 + (cell % perRow) * cw + cw / 2) * s, (y0 + (cell / perRow) * ch + ch / 2) * s);
}

// The frames of the walk, counted from the town's first.
constexpr int32_t kBook = 140, kRoster = 200, kBack = 240, kTab0 = 260, kTown = 420, kAgain = 430, kFollowed = 560,
                  kRest = 640;

TEST_F(CandidateBookRoadTest, TheMainMenuOpensTheBookItsTabsTurnAndAVisitorIsFollowed) {
  LayStore(GoldenStore());
  std::map<int32_t, std::u16string> tops;
  std::map<int32_t, int32_t> pages;
  stage::ui::RgbaPixels book, footer;
  std::vector<stage::ui::RgbaPixels> tabs(4);
  int32_t town = -1, living = -1, candidates = -1, selectedAtBook = -1;
  std::optional<std::pair<int32_t, int32_t>> livingCell, firstCell;
  bool badge = false;
  std::shared_ptr<game::Psnger> followed;
  double restDistance = -1;
  Player player;
  const auto openBook = [&](int32_t at) {
    player.Click(at, town, 605, 452);
    player.ClickArea(at + 40, town, 0x30000 | static_cast<int32_t>(B::MAIN_2));
    player.ClickArea(at + 60, town, 0x30000 | static_cast<int32_t>(B::PRECITIZEN_BOOK));
  };
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    tops[town] = top;
    auto* shown = dynamic_cast<Book*>(TopForm());
    if (shown) pages[town] = shown->Page();
    openBook(40);
    if (shown && town == kBook) {
      book = host.Device()->ReadScreen();
      candidates = shown->list_.Length();
      for (int32_t i = 0; i < candidates; ++i)
        if (shown->isLivingList_[i] && living < 0) living = i;
      if (shown->List()) selectedAtBook = shown->List()->GetSelectId(false);
      if (living >= 0 && selectedAtBook >= 0 && living != selectedAtBook)
        livingCell = CellPoint(selectedAtBook, living);
    }
    if (living >= 0) {
      // The living candidate: selected (a click on its cell when the key
      // focus has not selected it), then chosen.
      if (livingCell) player.Click(kBook + 10, town, livingCell->first, livingCell->second);
      if (town == kBook + 25) footer = host.Device()->ReadScreen();
      player.ClickArea(kBook + 30, town, 0x20000 | living);
      player.Key(kRoster, town, SDLK_ESCAPE);
      // The tabs, the candidates' last; a tab's touch value follows the
      // page's element count.
      for (int32_t t = 0; t < 4; ++t) {
        const int32_t tab = (t + 1) % 4, at = kBack + 20 + 30 * t;
        const int32_t rows = shown && shown->ListOf() ? shown->ListOf()->rows : 0;
        player.ClickArea(at, town, 0x20000 | (rows + tab));
        if (town == at + 20) tabs[static_cast<size_t>(tab)] = host.Device()->ReadScreen();
      }
      player.Key(kTown - 20, town, SDLK_ESCAPE);
    }
    // Its satisfaction not yet full: the residents' walkers make it a visitor.
    if (town == kAgain - 5 && living >= 0) {
      for (const auto& c : game::AppData::GetInstance().preCitizenList_)
        if (c && c->data_ && c->isFind_ && c->isSatisfactionMax_ &&
            c->data_->type_ == game::CitizenData::TYPE::CITIZEN) {
          c->isSatisfactionMax_ = false;
          c->satisfaction_ = 0;
          break;
        }
    }
    if (town > kRest + 2000) host.Quit();  // a walk gone wrong still ends
    openBook(kAgain);
    if (shown && town == kAgain + 100) {
      badge = shown->viewFocusList_[0];
      const int32_t selected = shown->List() ? shown->List()->GetSelectId(false) : -1;
      firstCell = selected >= 0 ? CellPoint(selected, 0) : std::nullopt;
    }
    // The first cell: selected by the click when it is not (the second
    // click chooses it), chosen by it when it is.
    if (firstCell) player.Click(kAgain + 105, town, firstCell->first, firstCell->second);
    player.ClickArea(kAgain + 115, town, 0x20000 | 0);
    if (town == kFollowed && game::GameForm::current_) followed = game::GameForm::current_->focusPsnger_;
    if (town == kRest && followed) {
      const auto& app = game::AppData::GetInstance();
      const double dx = app.SaveI(game::AppData::SAVEI_CURSOR_X) - followed->crntX_;
      const double dy = app.SaveI(game::AppData::SAVEI_CURSOR_Y) - (followed->crntY_ - followed->highY_);
      restDistance = std::sqrt(dx * dx + dy * dy);
      host.Quit();
    }
  });
  KeepCapture(book, "candidate-book.png");
  KeepCapture(footer, "candidate-book-footer.png");
  for (int32_t t = 0; t < 4; ++t)
    KeepCapture(tabs[static_cast<size_t>(t)], "candidate-book-tab" + std::to_string(t) + ".png");
  ASSERT_GE(town, 0) << "the continued town opened";
  ASSERT_EQ(String(tops[kBook]).ToUtf8(), "SubFormPreCitizenBookSub") << "the menu's 図鑑 opens the book";
  ASSERT_GE(living, 0) << "the kept town's first resident type lives in the town";
  ASSERT_TRUE(living == selectedAtBook || livingCell) << "the living candidate's cell found";
  EXPECT_EQ(String(tops[kRoster - 5]).ToUtf8(), "SubFormCitizenListSub") << "choosing it opens the roster";
  EXPECT_EQ(String(tops[kBack]).ToUtf8(), "SubFormPreCitizenBookSub") << "the back key returns to the book";
  for (int32_t t = 0; t < 4; ++t) {
    const int32_t tab = (t + 1) % 4, at = kBack + 20 + 30 * t;
    EXPECT_EQ(pages[at + 20], tab) << "tab " << tab << " turns to its page";
  }
  EXPECT_EQ(String(tops[kTown]).ToUtf8(), "GameForm") << "the back key closes the book";
  EXPECT_TRUE(badge) << "a found candidate with a walker on the map offers 追跡する";
  EXPECT_EQ(String(tops[kFollowed]).ToUtf8(), "GameForm") << "following closes the book";
  ASSERT_TRUE(followed) << "the town follows a walker";
  EXPECT_GE(restDistance, 0);
  EXPECT_LT(restDistance, 8) << "the camera rests on the followed walker";
  ASSERT_GT(book.width, 0);
  const int32_t k = book.width / surface::GameView::GetInstance()->GetGameWidth();
  const int32_t x0 = (book.width - 240 * k) / 2, y0 = (book.height - 232 * k) / 2;
  {
    SCOPED_TRACE("the footer's plate says 町に住んでいます");
    ASSERT_GT(footer.width, 0);
    EXPECT_GT(CountPixels(footer, x0 + 134 * k, y0 + 216 * k, x0 + 227 * k, y0 + 229 * k, Dark), 20 * k * k);
  }
  for (int32_t t = 0; t < 4; ++t) {
    SCOPED_TRACE("tab " + std::to_string(t));
    const auto& p = tabs[static_cast<size_t>(t)];
    ASSERT_GT(p.width, 0);
    for (int32_t u = 0; u < 4; ++u) {
      const int32_t tx = x0 + (6 + 55 * u) * k, ty = y0 + 30 * k;
      const int32_t orange = CountPixels(p, tx, ty, tx + 54 * k, ty + 18 * k, Orange);
      if (u == t)
        EXPECT_GT(orange, 54 * 18 * k * k / 3) << "the chosen tab";
      else
        EXPECT_LT(orange, 54 * 18 * k * k / 10) << "tab " << u << " not chosen";
    }
  }
}

}  // namespace candidate_book_road
