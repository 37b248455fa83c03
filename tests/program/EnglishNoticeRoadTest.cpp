// A notice naming two residents, as a player reads it in English and in
// Japanese: the kept town of the wedding's day is continued from the title
// (in English after the title's language button chose it), and the town's
// own wedding booking slides out its notice with the couple's two heads,
// under the top bar's found-items button. Once the notice stands out, its
// words are read from the drawn frame where they land: drawn, ending left
// of the button (nothing of them behind it), inside the notice (no line cut
// off by its edge), and on lines as tall as letters a player reads at a
// glance (9 twelfths of their own 8 pixels), not shrunk onto one line.
// ARDEL_KEEP_CAPTURE=<folder> keeps notice-<language>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/io/services/RgbaPixels.h"
#include "game/forms/surfaces/GameView.h"
#include "game/hud/TownHudPanels.h"
#include "game/state/AppData.h"
#include "game/state/PopUp.h"
#include "game/town/GameForm.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace english_notice_road {

using game::PopUp;
using game::PopUpData;

// A pixel of the words: the notices write in black, drawn smooth (their
// softened edges too, darker than the found-items caption's grey shadow).
bool Ink(const stage::ui::RgbaPixels& shot, int32_t x, int32_t y, int32_t darker = 100) {
  if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return false;
  const uint8_t* p = &shot.data[static_cast<size_t>(shot.Offset(x, y))];
  return std::max({p[0], p[1], p[2]}) < darker;
}
constexpr int32_t kSoftened = 120;

// Where the first notice and the found-items button stand, in game pixels.
struct Seen {
  int32_t left = 0, top = 0, width = 0, height = 0;  // the notice
  int32_t words = 0;                                 // where its words may begin
  int32_t button = -1, buttonTop = 0;                // the button's left edge and top (-1: none)
  stage::ui::RgbaPixels shot;
};

// How the notice's words fail a reader (empty: they do not), from the
// frame's pixels (`s` screen pixels a game pixel).
std::vector<std::string> Faults(const Seen& n, int32_t s) {
  std::vector<std::string> faults;
  const int32_t right = n.button >= 0 ? n.button : n.left + n.width;
  // The rows of ink between the words' start and the button.
  std::vector<bool> inked(static_cast<size_t>(n.height * s), false);
  bool any = false;
  for (int32_t y = n.top * s; y < (n.top + n.height) * s; ++y)
    for (int32_t x = n.words * s; x < (right - 2) * s; ++x)
      if (Ink(n.shot, x, y)) inked[static_cast<size_t>(y - n.top * s)] = true, any = true;
  if (!any) return {"no words drawn"};
  // Nothing of them against or behind the button: the two columns next to
  // it on every row, and the button's columns on the rows above it.
  if (n.button >= 0) {
    for (int32_t y = n.top * s; y < (n.top + n.height) * s; ++y) {
      const int32_t end = y < n.buttonTop * s ? (n.left + n.width - 4) * s : n.button * s;
      for (int32_t x = (n.button - 2) * s; x < end; ++x)
        if (Ink(n.shot, x, y, kSoftened)) {
          faults.push_back("words reach the found-items button (row " + std::to_string(y / s - n.top) + ")");
          y = (n.top + n.height) * s;
          break;
        }
    }
  }
  // No line cut by the notice's lower edge.
  for (int32_t y = (n.top + n.height - 3) * s; y < (n.top + n.height) * s; ++y)
    if (inked[static_cast<size_t>(y - n.top * s)]) {
      faults.push_back("a line is cut by the notice's edge");
      break;
    }
  // The lines: runs of inked rows. The tallest holds the letters that
  // rise and fall (or the full-size characters): 17 twentieths of the
  // letters' size, at no less than 9 twelfths of their own 8 pixels.
  int32_t tallest = 0, run = 0, lines = 0;
  for (bool row : inked) {
    run = row ? run + 1 : 0;
    if (run == 1) ++lines;
    tallest = std::max(tallest, run);
  }
  const int32_t legible = 8 * 9 * 17 * s / (12 * 20);
  if (tallest < legible)
    faults.push_back("drawn " + std::to_string(tallest) + " screen pixels tall, under the " + std::to_string(legible) +
                     " of letters a player reads (" + std::to_string(lines) + " lines)");
  return faults;
}

// English (true) or Japanese (false).
class EnglishNoticeRoadTest : public PushedInputTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The first frame on which the wedding's notice stands out, on top of
  // the town, read; `english` chooses English on the title first.
  Seen ReadTheWeddingNotice(bool english) {
    LayStore(ParseReplay(ReadFile(fs::path(ARDEL_GOLDEN_DIR) / "due-wedding.bin")).files);
    if (english) ChooseEnglishOnTheTitle();
    Seen seen;
    int32_t town = -1, out = 0;
    Player player;
    EventPlayer events;
    PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
      if (town > 600) return host.Quit();
      events.Frame(town);
      const auto& queue = game::AppData::GetInstance().popUpList_;
      const bool wedding = !queue.empty() && queue[0]->data_ && queue[0]->data_->id_ == PopUpData::ID::START_WEDDING;
      out = wedding && queue[0]->y_ == PopUp::GetHeight() && top == u"GameForm" ? out + 1 : 0;
      if (out != 2) return;
      const game::GameForm& form = *game::GameForm::current_;
      const auto* panel = dynamic_cast<const game::TownTopBarPanel*>(form.mainTopBarSub_.get());
      if (!panel) return host.Quit();
      seen.width = PopUp::GetWidth(), seen.height = PopUp::GetHeight();
      seen.left = surface::GameView::GetInstance()->GetGameWidth() - seen.width;
      seen.top = panel->GetHeight3() + queue[0]->startY_;
      // The couple's two heads come first.
      seen.words = seen.left + 38;
      // The button, and its caption 2 above it.
      for (const auto& e : panel->Bar().Elements())
        if (e.def->uid == 144 && e.shownThisFrame) seen.button = e.x, seen.buttonTop = e.y - 2;
      seen.shot = host.Device()->ReadScreen();
      KeepCapture(seen.shot, english ? "notice-english.png" : "notice-japanese.png");
      host.Quit();
    });
    return seen;
  }
};

TEST_P(EnglishNoticeRoadTest, AWeddingNoticeReadsWholeClearOfTheFoundItemsButton) {
  const Seen seen = ReadTheWeddingNotice(GetParam());
  ASSERT_GT(seen.shot.width, 0) << "the wedding's notice slid out";
  ASSERT_GE(seen.button, 0) << "the kept town shows its found-items button";
  const int32_t s = seen.shot.width / surface::GameView::GetInstance()->GetGameWidth();
  const std::vector<std::string> faults = Faults(seen, s);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, EnglishNoticeRoadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "English" : "Japanese");
                         });

}  // namespace english_notice_road
