// The settings window as a keyboard player of the released program meets
// it: in the continued town the main menu opens with a click on "メニュー",
// the arrows walk to "ｼｽﾃﾑ" and its "設定", Return opens the window. Every
// row of two choices ("向き", "画面", "ｽﾋﾟｰﾄﾞ", "自動ｾｰﾌﾞ") must show which
// of its two buttons is chosen, on the drawn screen; Up takes the
// selection from the first row round to "自動ｾｰﾌﾞ", and an arrow to the
// other button moves the mark there. The locked "ｽﾋﾟｰﾄﾞ" row (until the
// game is cleared) draws its buttons at half strength: each half its own
// colour and half the panel's behind it, not darkened.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "game/forms/templates/MenuBase.h"
#include "game/forms/templates/SettingBase.h"
#include "game/hud/MenuSub.h"
#include "tests/program/PushedInput.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace settings_road {

using RuDoviRediro::SettingBase;
using Id = RuDoviRediro::SETTING_ITEM_ID;

// The pixels of a radio button in the orange that marks the chosen one
// (paler on a locked row), set apart from the white, grey and cream
// around it by its hue.
int32_t MarkedPixels(const stage::ui::RgbaPixels& p, const AreaRect& b) {
  return CountPixels(p, b.x0, b.y0, b.x1, b.y1,
                     [](uint8_t r, uint8_t g, uint8_t bl) { return r >= 100 && g < r && r - bl > 80; });
}

// Which button of the radio row `item` shows the mark: 0 or 1, -1 when
// neither or both do. A button is marked when most of it is orange and
// unmarked when next to none of it is.
int32_t MarkedButton(const stage::ui::RgbaPixels& p, Id id, std::string& why) {
  const int32_t item = static_cast<int32_t>(id);
  std::array<int32_t, 2> marked{};
  for (int32_t k = 0; k < 2; ++k) {
    const auto box = AreaBox(0x30000 | (item * 10 + k + 1));
    if (!box) {
      why += " row " + std::to_string(item) + " button " + std::to_string(k) + " not drawn;";
      return -1;
    }
    const int32_t area = (box->x1 - box->x0) * (box->y1 - box->y0);
    const int32_t n = MarkedPixels(p, *box);
    why += " row " + std::to_string(item) + " button " + std::to_string(k) + ": " + std::to_string(n) + "/" +
           std::to_string(area) + ";";
    marked[static_cast<size_t>(k)] = n * 2 > area ? 1 : n * 50 < area ? 0 : -1;
  }
  if (marked[0] == 1 && marked[1] == 0) return 0;
  if (marked[0] == 0 && marked[1] == 1) return 1;
  return -1;
}

// The colour most pixels of the box have (a button's face, beside its
// letters and rim), as 0xRRGGBB.
int32_t FaceColour(const stage::ui::RgbaPixels& p, const AreaRect& b) {
  std::map<int32_t, int32_t> counts;
  for (int32_t y = std::max(b.y0, 0); y < std::min(b.y1, p.height); ++y)
    for (int32_t x = std::max(b.x0, 0); x < std::min(b.x1, p.width); ++x) {
      const size_t i = p.Offset(x, y);
      ++counts[static_cast<uint8_t>(p.data[i]) << 16 | static_cast<uint8_t>(p.data[i + 1]) << 8 |
               static_cast<uint8_t>(p.data[i + 2])];
    }
  int32_t best = -1, most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) best = colour, most = n;
  return best;
}

// The face of each button of the locked row against the same kind of button
// (chosen or not) of the free "自動ｾｰﾌﾞ" row: half that face and half the
// panel under the buttons, within a few steps; "" when every face is so.
std::string HalfStrengthFaults(const stage::ui::RgbaPixels& p, int32_t lockedChosen, int32_t freeChosen) {
  std::string faults;
  const auto box = [](Id id, int32_t k) { return AreaBox(0x30000 | (static_cast<int32_t>(id) * 10 + k + 1)); };
  const auto second = box(Id::AUTOSAVE, 1);
  if (!second) return "the free row's buttons were not drawn";
  // Between the two buttons: the panel.
  const AreaRect gap{second->x0 - 1, (second->y0 + second->y1) / 2, second->x0, (second->y0 + second->y1) / 2 + 1};
  const int32_t panel = FaceColour(p, gap);
  for (int32_t k = 0; k < 2; ++k) {
    const int32_t freeK = k == lockedChosen ? freeChosen : 1 - freeChosen;
    const auto locked = box(Id::SPEED, k), free = box(Id::AUTOSAVE, freeK);
    if (!locked || !free) return "a button was not drawn";
    const int32_t face = FaceColour(p, *locked), full = FaceColour(p, *free);
    for (int32_t shift : {16, 8, 0}) {
      const int32_t want = (((full >> shift) & 255) + ((panel >> shift) & 255)) / 2;
      if (std::abs(((face >> shift) & 255) - want) > 12) {
        char line[160];
        std::snprintf(line, sizeof line, " button %d: %06x, its free face %06x over the panel %06x;", k, face, full,
                      panel);
        faults += line;
        break;
      }
    }
  }
  return faults;
}

using SettingsRoadTest = PushedInputTest;

TEST_F(SettingsRoadTest, EveryRowOfTwoChoicesShowsItsChosenButtonAndTheMarkFollowsTheArrows) {
  RuDoviRediro::MenuBase::selectingMenuButtonId_ = {0, 0, 0};
  LayStore(GoldenStore());
  constexpr std::array<Id, 4> kRows = {Id::ROTATION, Id::PRIORITY, Id::SPEED, Id::AUTOSAVE};
  std::array<int32_t, 4> shownAtOpen{-1, -1, -1, -1}, heldAtOpen{-1, -1, -1, -1};
  int32_t autoSaveAfter = -1, heldAfter = -1;
  Id selectedAfter = Id::MAX;
  std::string whyOpen, whyAfter, halfStrength = "not read";
  bool speedLocked = false;
  Player player;
  int32_t town = -1, openedAt = -1;
  PlayTown(
      player, town,
      [&](const std::u16string& top, platform::SdlHost& host) {
        // "メニュー", then down to "ｼｽﾃﾑ", into it, past "アーデルプラザ" to
        // "設定" and Return.
        player.Click(40, town, 605, 452);
        int32_t at = 70;
        for (int32_t i = 0; i < 4; ++i) player.Key(at += 8, town, SDLK_DOWN);
        player.Key(at += 8, town, SDLK_RIGHT);
        const int32_t before = MenuEntriesBefore({game::MenuSub::BUTTON_ID::ARDELPLAZA});
        for (int32_t i = 0; i < before; ++i) player.Key(at += 8, town, SDLK_DOWN);
        player.Key(at += 8, town, SDLK_RETURN);
        if (town > 900) host.Quit();
        auto* settings = dynamic_cast<SettingBase*>(TopForm());
        if (settings == nullptr || top != u"SettingSub") return;
        if (openedAt < 0) openedAt = town;
        // The window has opened and takes keys 30 frames on.
        const int32_t on = town - openedAt;
        if (on == 30) {
          const stage::ui::RgbaPixels p = host.Device()->ReadScreen();
          KeepCapture(p, "settings-opened.png");
          for (size_t i = 0; i < kRows.size(); ++i) {
            shownAtOpen[i] = MarkedButton(p, kRows[i], whyOpen);
            heldAtOpen[i] = settings->Item(kRows[i])->SelectingValue;
          }
          speedLocked = settings->Item(Id::SPEED)->IsLocked;
          halfStrength = HalfStrengthFaults(p, heldAtOpen[2], heldAtOpen[3]);
        }
        // Up from the first row to "自動ｾｰﾌﾞ", then the arrow towards its
        // other button.
        player.Key(openedAt + 32, town, SDLK_UP);
        player.Key(openedAt + 50, town, heldAtOpen[3] == 0 ? SDLK_RIGHT : SDLK_LEFT);
        if (on == 70) {
          const stage::ui::RgbaPixels p = host.Device()->ReadScreen();
          KeepCapture(p, "settings-chosen.png");
          autoSaveAfter = MarkedButton(p, Id::AUTOSAVE, whyAfter);
          heldAfter = settings->Item(Id::AUTOSAVE)->SelectingValue;
          selectedAfter = settings->ItemIdSelect;
          host.Quit();
        }
      },
      [](platform::HostOptions& o) { o.editor = false; });
  ASSERT_GE(openedAt, 0) << "設定 opened from the menu by keys";
  for (size_t i = 0; i < kRows.size(); ++i) {
    ASSERT_GE(heldAtOpen[i], 0);
    EXPECT_EQ(shownAtOpen[i], heldAtOpen[i])
        << "row " << static_cast<int32_t>(kRows[i]) << " shows its chosen button:" << whyOpen;
  }
  EXPECT_TRUE(speedLocked) << "the kept town has not cleared the game";
  EXPECT_EQ(halfStrength, "") << "the locked row's buttons at half strength";
  EXPECT_TRUE(selectedAfter == Id::AUTOSAVE) << "Up from the first row selects the last";
  EXPECT_EQ(heldAfter, 1 - heldAtOpen[3]) << "the arrow chose the other button";
  EXPECT_EQ(autoSaveAfter, heldAfter) << "the mark moved to the chosen button:" << whyAfter;
}

}  // namespace settings_road
