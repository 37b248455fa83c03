// Captures of the construction screens in the running program (headless
// host, real packs and fonts): the build menu over the title, and the
// placement bar's road prompt. The pictures are written beside the build's
// data (construction-build-menu.png, construction-build-info.png) to be
// looked at; the tests check that something was drawn where they stand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
#include "game/data/BuildingData.h"
#include "game/data/Data.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/screens/construction/ConstructionScreens.h"
#include "game/screens/construction/SubFormBuildingRankUp.h"
#include "game/screens/construction/SubFormBuildingRoad.h"
#include "game/screens/construction/SubFormBuildingTargetAllComplete.h"
#include "game/screens/construction/SubFormBuildingTargetComplete.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/screens/construction/SubFormRebuildingList.h"
#include "game/screens/construction/SubFormUIBuildInfo.h"
#include "game/state/AppData.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "platform/image/StbImageCodec.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace construction_capture_test {

// A plain form that draws the placement bar over a white screen.
class BarHost : public MyFormBase {
 public:
  BarHost() : MyFormBase(90) {}
  std::shared_ptr<SubFormUIBuildInfoSub> bar;
  bool Update() override {
    MyFormBase::Update();
    if (bar) bar->Update();
    return true;
  }
  void Draw(Graphics& g) override {
    MyFormBase::Draw(g);
    g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
    g.FillRect(0, 0, 2000, 2000);
    if (bar) bar->Draw(g);
  }
};

class ConstructionCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  ConstructionCaptureTest() : ProgramFolderTest("construction-capture") {}
  // The game's building-type records, once the boot has loaded the tables,
  // with the cafe, the bakery and the road found.
  static void FindSomeTypes() {
    AppData& app = AppData::GetInstance();
    if (app.chipModelList_.empty()) {
      for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
        if (!p) continue;
        auto m = std::make_shared<ChipModel>();
        m->Init(p);
        app.chipModelList_.push_back(m);
      }
    }
    for (const auto& m : app.chipModelList_) {
      if (m->data_->isOnLineup_ && m->data_->tab_ == 0) m->isFind_ = true;
    }
    if (auto road = ChipModel::GetInstance(1)) road->isFind_ = true;
  }
  // The placement bar's road page in a form of its own.
  static std::shared_ptr<BarHost> RoadBarHost() {
    FindSomeTypes();
    auto form = std::make_shared<BarHost>();
    form->bar = SubForm::Create<SubFormUIBuildInfoSub>(SubFormUIBuildInfoSub::PAGE::ROAD, nullptr,
                                                       ChipModel::GetInstance(1), std::nullopt, std::nullopt, 0, false,
                                                       SubFormUIBuildInfoSub::OverrideIntro());
    form->bar->Init();
    return form;
  }
  // The screen made by `open` over the title, with the construction screens.
  std::string Capture(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name,
                      int32_t showFrames = 40) {
    return ardel::testing::CaptureOverTitle(folder_, open, name, showFrames, [] { RegisterConstructionScreens(); });
  }
  // Captures the screen made by `open` (see Capture) into `p`, with `k` the
  // screen pixels a game pixel spans (0: nothing was captured).
  void Shoot(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name,
             int32_t showFrames = 40) {
    p = ardel::testing::CapturePixels(Capture(open, name, showFrames));
    const int32_t across = surface::GameView::GetInstance()->GetGameWidth();
    k = p.width > 0 && across > 0 ? p.width / across : 0;
  }
  stage::ui::RgbaPixels p;
  int32_t k = 0;
  static size_t ColoursIn(const stage::ui::RgbaPixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return ardel::testing::ColoursIn(p, x0, y0, x1, y1);
  }
  // Whether a pixel lies within `tolerance` of the colour `rgb` in each channel.
  static bool Near(int32_t r, int32_t g, int32_t b, uint32_t rgb, int32_t tolerance = 14) {
    return std::abs(r - static_cast<int32_t>(rgb >> 16 & 0xFF)) < tolerance &&
           std::abs(g - static_cast<int32_t>(rgb >> 8 & 0xFF)) < tolerance &&
           std::abs(b - static_cast<int32_t>(rgb & 0xFF)) < tolerance;
  }
};

TEST_F(ConstructionCaptureTest, TheBuildMenuOverTheTitle) {
  static std::shared_ptr<SubFormChipModelListSub> menu;
  Shoot(
      [] {
        FindSomeTypes();
        menu = SubForm::Create<SubFormChipModelListSub>();
        // The pad's finger and frame around the focused tab dip into the
        // first row's name strip; the cells' pictures are looked at without
        // them.
        menu->KeyFocus_().SetIsShowRect(false);
        return menu;
      },
      "construction-build-menu.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  // The tabs' names stand along the window's top.
  EXPECT_GT(ColoursIn(p, p.width / 6, 0, p.width * 5 / 6, p.height / 8), 10u);
  // In the Japanese UI the cells name the road entry and the empty house in
  // Japanese, as the tabs above them.
  ASSERT_TRUE(menu);
  const auto& names = menu->Elem(18).rows;
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0].old.ToUtf8(), "道");
  EXPECT_EQ(names[1].old.ToUtf8(), "空き家");
  // The first row's cell (the road entry) and the second's (the empty
  // house), in the picture's pixels: each picture stands whole in the lower
  // part of its cell, below the name strip and down to the cell's bottom.
  const auto& list = menu->Elem(15);
  // Darker pixels (walls, door, asphalt) in a box of game pixels; the cells'
  // frames are near white inside.
  const auto Dark = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return ardel::testing::PixelsIn(p, k, x0, y0, x1, y1,
                                    [](int32_t r, int32_t g, int32_t b) { return r + g + b < 3 * 170; });
  };
  // The clip areas (108 x 44 at 1, 1 of the 111 x 47 cells), the name strip
  // their top 14 pixels.
  const int32_t roadX = list.x + 1, houseX = list.x + 112, top = list.y + 1, bottom = top + 44;
  // The road's icon: below the name strip, centred across its cell (the
  // first row, where the focus starts, is chosen: its frame's orange
  // border runs 3 pixels inside the cell's edges).
  EXPECT_GT(Dark(roadX + 36, top + 14, roadX + 72, bottom), 20);
  EXPECT_EQ(Dark(roadX + 4, top + 14, roadX + 30, bottom - 4), 0);
  EXPECT_EQ(Dark(roadX + 78, top + 14, roadX + 104, bottom - 4), 0);
  EXPECT_EQ(Dark(roadX + 36, top + 1, roadX + 72, top + 12), 0) << "the icon reaches into the name strip";
  // The house stands on the cell's bottom: its walls and door fill the
  // lowest pixels across the cell's middle.
  EXPECT_GT(Dark(houseX + 36, bottom - 6, houseX + 72, bottom - 1), 30);
  // Our house is taller than a tile: it is drawn small enough to stay below
  // the name strip, whose name reads over the card and not over the roof.
  // (Its roof is a lighter grey than the walls: anything but the strip's
  // near white counts.)
  const int32_t roof = ardel::testing::PixelsIn(p, k, houseX + 36, top + 1, houseX + 72, top + 14,
                                                [](int32_t r, int32_t g, int32_t b) { return r + g + b < 3 * 215; });
  EXPECT_EQ(roof, 0) << "the house reaches into the name strip";
  // The house's price "100万" ends at the clip's last shown column (106):
  // its digits reach it and nothing of them is cut there, so the column
  // itself stays clear of them (the house is narrower than the cell).
  EXPECT_GT(Dark(houseX + 100, top + 30, houseX + 106, top + 42), 10) << "the price is not right-aligned";
  EXPECT_EQ(Dark(houseX + 106, top + 28, houseX + 107, top + 43), 0) << "the price is cut at the cell's edge";
  // The window's cancel button (2 in from its top-right corner, drawn
  // smaller than its picture): the last tab reaches under its left part,
  // which shows its red over the tab, and the tab's name "交通" stands
  // whole left of it.
  const auto cancel = LayoutResourceServices::Get()->GetImage(layout::PACK::FORM_EDITOR, 2);
  ASSERT_TRUE(cancel);
  const int32_t scale = SubFormChipModelList::CANCEL_SCALE;
  const int32_t cancelW = scale * cancel->GetWidth() / 100, cancelH = scale * cancel->GetHeight() / 100;
  const auto& window = menu->Elem(3);
  const int32_t cancelX = window.x + window.drawn.width - cancelW - 2, cancelY = window.y + 2;
  const int32_t tabsRight = list.x + list.drawn.width, tabsTop = list.y - 22;
  ASSERT_LT(cancelX + 4, tabsRight) << "the tab no longer reaches under the button";
  const auto Red = [](int32_t r, int32_t g, int32_t b) { return r > 180 && g < 140 && b < 120; };
  const int32_t red = ardel::testing::PixelsIn(p, k, cancelX, std::max(cancelY, tabsTop), tabsRight,
                                               std::min(cancelY + cancelH, list.y), Red);
  EXPECT_GT(red, (tabsRight - cancelX) * 10 * k * k) << "the last tab covers the cancel button";
  const int32_t lastTabX = list.x + list.drawn.width * 3 / 4, lastTabCentre = lastTabX + list.drawn.width / 8;
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, lastTabX, tabsTop, cancelX, list.y, Red), 0)
      << "the cancel button reaches left of its place";
  // The name's ink: its right glyph ("通", 12 wide) right of the tab's
  // centre and left of the button.
  EXPECT_GT(ardel::testing::PixelsIn(p, k, lastTabCentre + 2, tabsTop + 4, lastTabCentre + 12, list.y - 4,
                                     [](int32_t r, int32_t g, int32_t b) { return r + g + b < 150; }),
            10 * k * k)
      << "no name on the last tab";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, lastTabCentre - 13, tabsTop, lastTabCentre + 13, list.y, Red), 0)
      << "the cancel button over the last tab's name";
  // Drawn twice, the button takes the back key's taps through one touch
  // area of the last frame, the window's.
  int32_t backAreas = 0;
  for (const auto& c : surface::GameView::GetInstance()->Components())
    backAreas += c->value == (surface::GameView::VALUE_KEY | static_cast<int32_t>(SubFormEx::KeyID::BACK));
  EXPECT_EQ(backAreas, 1);
  menu.reset();
}

// The menu opens with no row chosen and no focus shown: no finger at the
// first row, beside the "切替" toggle or over the tabs, and no strip. (The
// first arrow puts the focus down on the first row: the build menu's road
// tests press it.) The toggle shows whole beside the search button, below
// the strip: its border and caption are drawn.
TEST_F(ConstructionCaptureTest, TheBuildMenuOpensWithNoFocusAndTheToggleShowsWhole) {
  static std::shared_ptr<SubFormChipModelListSub> menu;
  Shoot(
      [] {
        FindSomeTypes();
        menu = SubForm::Create<SubFormChipModelListSub>();
        return menu;
      },
      "construction-build-menu-toggle.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(menu);
  const auto& toggle = menu->Elem(195);
  const auto& list = menu->Elem(15);
  const int32_t tx = toggle.x, ty = toggle.y, tw = toggle.drawn.width, th = toggle.drawn.height;
  // Whole on the screen, below the list's strip (17 high at the window's
  // 190) and the list's first three lines.
  EXPECT_GE(tx, 0);
  EXPECT_LE(ty + th, surface::GameView::GetInstance()->GetGameHeight());
  EXPECT_GE(ty, menu->Elem(3).y + 190 + 17);
  EXPECT_GE(ty, list.y + 47 * 3) << "over the list's first three lines";
  // Its teal border runs along its top and its caption is inked inside.
  const auto Teal = [](int32_t r, int32_t g, int32_t b) { return r < 80 && g > 130 && b > 130 && g - r > 60; };
  EXPECT_GT(ardel::testing::PixelsIn(p, k, tx + 10, ty, tx + tw - 10, ty + 3, Teal), (tw - 20) * k * 2)
      << "the toggle is hidden";
  // (The caption is centred right of the secretary's box corner, whose
  // left part shows her dark hair.)
  EXPECT_GT(ardel::testing::PixelsIn(p, k, tx + 26, ty + 4, tx + 64, ty + 16,
                                     [](int32_t r, int32_t g, int32_t b) { return r + g + b < 150; }),
            10)
      << "no caption";
  // The secretary looks out of the box at the button's left: her face and
  // hair fill its left half, clear of the caption and the mode on its
  // right, and nothing of her shows below the box, which clips her.
  const auto Face = [](int32_t r, int32_t g, int32_t b) { return Near(r, g, b, 0xF4D0AA); };
  // (Her hair is bluish black: the caption's grey edges are not.)
  const auto Hair = [](int32_t r, int32_t g, int32_t b) { return Near(r, g, b, 0x2A2030) && b - g >= 8; };
  const auto Her = [&](int32_t r, int32_t g, int32_t b) {
    return Face(r, g, b) || Hair(r, g, b) || Near(r, g, b, 0x3A5AA8);
  };
  const auto& box = menu->Elem(214);
  const int32_t bx = box.x, by = box.y, bw = box.drawn.width, bh = box.drawn.height;
  EXPECT_GT(ardel::testing::PixelsIn(p, k, bx + 1, by + 1, bx + 24, by + bh - 1, Face), 20 * k * k) << "no face";
  EXPECT_GT(ardel::testing::PixelsIn(p, k, bx + 1, by + 1, bx + 24, by + bh - 1, Hair), 20 * k * k) << "no hair";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, bx + 24, by, bx + bw, by + bh, Her), 0) << "the secretary under the caption";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, bx, by + bh, bx + bw, ty + th, Her), 0) << "the secretary below her box";
  // No finger: none left of the first row, none beside the toggle, none
  // over the tabs; no row chosen, so no strip.
  const auto Skin = [](int32_t r, int32_t g, int32_t b) {
    return r > 220 && g > 180 && g < 215 && b > 140 && r - b > 75;
  };
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, std::max(0, list.x - 30), list.y, list.x, list.y + 47, Skin), 0)
      << "a finger at the first row";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, std::max(0, tx - 30), ty, tx, ty + th, Skin), 0) << "a finger at the toggle";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, list.x, list.y - 22, list.x + list.drawn.width, list.y, Skin), 0)
      << "a finger over the tabs";
  EXPECT_EQ(menu->List()->SelectedId(), -1) << "a row is chosen at the opening";
  EXPECT_FALSE(menu->viewBottom1_) << "a strip without a chosen row";
  menu.reset();
}

// The build menu with its second row (the empty house) chosen, so that the
// strip under the list describes it.
class ChoosingMenu : public SubFormChipModelListSub {
 public:
  bool Update() override {
    if (List() != nullptr && List()->SelectedId() != 1) List()->SetSelectedId(1);
    return SubFormChipModelListSub::Update();
  }
};

TEST_F(ConstructionCaptureTest, TheBuildMenusStripDescribesTheChosenRow) {
  static std::shared_ptr<ChoosingMenu> menu;
  Shoot(
      [] {
        FindSomeTypes();
        menu = SubForm::Create<ChoosingMenu>();
        return menu;
      },
      "construction-build-menu-strip.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->viewBottom1_);
  // Text pixels (black glyphs; the panel's border is lighter) in a box of
  // game pixels.
  const auto Ink = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return ardel::testing::PixelsIn(p, k, x0, y0, x1, y1,
                                    [](int32_t r, int32_t g, int32_t b) { return r + g + b < 300; });
  };
  const auto& strip = menu->Elem(100);
  const auto& panel = menu->Elem(140);
  const int32_t px = panel.x, py = panel.y, pw = panel.drawn.width, ph = panel.drawn.height;
  // The description stands inside its panel: below the top border with a
  // clear line, and right of the left border.
  EXPECT_GT(Ink(px + 1, py + 1, px + pw - 20, py + ph - 1), 20) << "no description";
  EXPECT_EQ(Ink(px + 1, py, px + pw - 20, py + 2), 0) << "the description touches the panel's top border";
  EXPECT_EQ(Ink(px - 6, py + 1, px + 1, py + ph - 1), 0) << "the description crosses the panel's left border";
  // "設置数 1" stands inside the white strip, left of the panel.
  EXPECT_GT(Ink(strip.x, strip.y + 1, px - 1, strip.y + strip.drawn.height - 1), 10) << "no count";
  EXPECT_EQ(Ink(strip.x - 3, strip.y, strip.x + 1, strip.y + strip.drawn.height), 0)
      << "the count starts outside the strip";
  menu.reset();
}

// Eight rows (the road, then the empty house seven times) with the second
// chosen: three full lines of cells, 141 high, with the scroll bar for the
// fourth, and the strip describing the house where the layout places it, at
// the window's 190, below the third line: the third line's names show whole,
// and between the list and the strip nothing but white (no cell, no strip
// over a row).
TEST_F(ConstructionCaptureTest, TheBuildMenuShowsThreeLinesAboveItsStrip) {
  static std::shared_ptr<ChoosingMenu> menu;
  Shoot(
      [] {
        FindSomeTypes();
        menu = SubForm::Create<ChoosingMenu>();
        auto& entries = menu->structChipModelList_[0];
        const auto house = entries.back();
        entries.resize(1);
        while (entries.size() < 8) entries.push_back(house);
        menu->SwitchTab(0);
        menu->KeyFocus_().SetIsShowRect(false);
        return menu;
      },
      "construction-build-menu-three-lines.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->viewBottom1_) << "the strip is not shown";
  const auto& list = menu->Elem(SubFormChipModelList::LIST_UID);
  const auto& strip = menu->Elem(100);
  EXPECT_EQ(list.drawn.height, 3 * 47);
  EXPECT_EQ(strip.y, menu->Elem(3).y + 190);
  EXPECT_GE(strip.y, list.y + list.drawn.height) << "the strip over the third line";
  EXPECT_TRUE(menu->List()->IsDrawScrollBar()) << "eight rows take a fourth line";
  // The names "空き家" of rows 4 and 5, the third line, inked whole.
  const auto Name = [&](int32_t row) {
    const int32_t x = list.x + 111 * (row % 2) + 1, top = list.y + 47 * (row / 2) + 1;
    return ardel::testing::PixelsIn(p, k, x + 2, top + 1, x + 60, top + 13,
                                    [](int32_t r, int32_t g, int32_t b) { return r + g + b < 3 * 120; });
  };
  EXPECT_GT(Name(5), 10 * k) << "no name on the third line";
  EXPECT_EQ(Name(5), Name(3)) << "the third line's name is cut";
  // Below the list and above the strip, inside the white box behind them:
  // nothing but white.
  const auto NotWhite = [](int32_t r, int32_t g, int32_t b) { return r + g + b < 3 * 250; };
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, list.x + 1, list.y + list.drawn.height + 1, list.x + list.drawn.width - 1,
                                     strip.y - 1, NotWhite),
            0)
      << "a cell below the list";
  menu.reset();
}

// The build menu with the pad's focus on its first tab, "建築".
class TabFocusMenu : public SubFormChipModelListSub {
 public:
  bool Update() override {
    const bool kept = SubFormChipModelListSub::Update();
    if (auto* list = List()) {
      list->SetKeyFocusMode(RuDoviRediro::ScrollList::KEY_FOCUS_MODE::TAB);
      list->UpdateKeyFocus(true);
      KeyFocus_().isVisible_ = true;
    }
    return kept;
  }
};

// The focus frame and the finger stand around the tab as it is drawn (22
// high over the list, a quarter of its width): not above it, at the top
// of the screen, nor down over the cells' names.
TEST_F(ConstructionCaptureTest, TheKeyFocusFrameFitsTheFocusedTab) {
  static std::shared_ptr<TabFocusMenu> menu;
  Shoot(
      [] {
        FindSomeTypes();
        menu = SubForm::Create<TabFocusMenu>();
        return menu;
      },
      "construction-build-menu-tab-focus.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(menu);
  const auto& list = menu->Elem(SubFormChipModelList::LIST_UID);
  const int32_t x = list.x, w = list.drawn.width / 4, top = list.y - 22, bottom = list.y;
  ASSERT_GE(top, 8);
  // The frame's dark and bright rings (it breathes 2 pixels in and out
  // from 4 outside the rectangle).
  const auto Frame = [](int32_t r, int32_t g, int32_t b) {
    return Near(r, g, b, 0xD86A10, 8) || Near(r, g, b, 0xFFC840, 8);
  };
  EXPECT_GT(ardel::testing::PixelsIn(p, k, x - 6, top, x, bottom, Frame), 20 * k * k) << "no frame left of the tab";
  EXPECT_GT(ardel::testing::PixelsIn(p, k, x + w, top, x + w + 6, bottom, Frame), 20 * k * k)
      << "no frame right of the tab";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, x - 6, 0, x + w + 6, top - 6, Frame), 0)
      << "the frame reaches above the tab";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, x - 6, bottom + 6, x + w + 6, bottom + 20, Frame), 0)
      << "the frame reaches down over the cells";
  // The finger points at the tab from its left, within its height.
  const auto Skin = [](int32_t r, int32_t g, int32_t b) {
    return r > 220 && g > 180 && g < 215 && b > 140 && r - b > 75;
  };
  EXPECT_GT(ardel::testing::PixelsIn(p, k, 0, top, x, bottom, Skin), 20) << "no finger";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, 0, 0, x, top, Skin), 0) << "the finger points above the tab";
  menu.reset();
}

// The build menu with twelve rows (the empty house again and again), so
// that its list scrolls, and the pad scrolling it by its bar: the bar is
// the focus and select was pressed over it.
class ScrollingMenu : public SubFormChipModelListSub {
 public:
  bool Update() override {
    const bool kept = SubFormChipModelListSub::Update();
    auto* list = List();
    if (list == nullptr) return kept;
    using RuDoviRediro::KeyFocusRect;
    using C = KeyFocusRect::CUSTOM_KEY_ID;
    const auto none = RuDoviRediro::Key::ID::MAX;
    const auto& e = Elem(LIST_UID);
    // (Put back every frame: the list's first drawing moves a focus it
    // holds onto its focused row.)
    auto& focus = KeyFocus_();
    focus.SetRectFocus(KeyFocusRect(static_cast<float>(e.x + e.drawn.width + 2), static_cast<float>(e.y), 6,
                                    e.drawn.height, LIST_UID, list, none, C::MAX, -1, false, false,
                                    KeyFocusRect::OPTION::SCROLL_BAR, false, false, none, C::MAX, none, C::MAX, false,
                                    true, true, true, true, false, false, KeyFocusRect::FINGER_POS::AUTO, 100));
    focus.isVisible_ = true;
    if (!focus.IsSelectingScrollBar()) focus.OnTouch(RuDoviRediro::Key::ID::SELECT, false);
    return kept;
  }
};

// The arrows the pad scrolls the list by stand right of its bar, above and
// below the bar's middle: the way back (the list is at its top) in the
// grey cell, the way on in the lit one.
TEST_F(ConstructionCaptureTest, ThePadsScrollBarArrowsBesideTheBuildMenusList) {
  static std::shared_ptr<ScrollingMenu> menu;
  Shoot(
      [] {
        FindSomeTypes();
        menu = SubForm::Create<ScrollingMenu>();
        auto& entries = menu->structChipModelList_[0];
        const auto house = entries.back();
        while (entries.size() < 12) entries.push_back(house);
        menu->SwitchTab(0);
        // The first row chosen and the list's focus on it, in view.
        menu->List()->SetKeyFocusId(0);
        menu->List()->SetSelectedId(0);
        return menu;
      },
      "construction-build-menu-scroll-bar.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(menu);
  auto view = surface::GameView::GetInstance();
  const auto& focus = menu->KeyFocus_();
  ASSERT_TRUE(focus.IsSelectingScrollBar());
  ASSERT_TRUE(menu->List()->IsDrawScrollBar()) << "the list does not scroll";
  EXPECT_EQ(focus.lastArrowsActive_, (std::array<bool, 2>{false, true}));
  const auto& list = menu->Elem(SubFormChipModelList::LIST_UID);
  const int32_t barRight = list.x + list.drawn.width + 2 + 6, middle = list.y + list.drawn.height / 2;
  const auto& a = focus.lastArrows_;
  // Our arrows' cells are 16 x 16.
  for (const int32_t x : {a[0], a[2]}) {
    EXPECT_GE(x, barRight) << "an arrow over the bar";
    EXPECT_LE(x + 16, view->GetGameWidth()) << "an arrow off the screen";
  }
  EXPECT_LE(a[1] + 16, middle) << "the way back below the bar's middle";
  EXPECT_GE(a[3], middle) << "the way on above the bar's middle";
  // (The grey disc is bluish; the arrows' dark rims are neutral.)
  const auto Grey = [](int32_t r, int32_t g, int32_t b) { return Near(r, g, b, 0xA0A8B0) && b - r >= 10; };
  const auto Lit = [](int32_t r, int32_t g, int32_t b) { return Near(r, g, b, 0x3A70C0); };
  const auto In = [&](int32_t x, int32_t y, const auto& is) {
    return ardel::testing::PixelsIn(p, k, x, y, x + 16, y + 16, is);
  };
  EXPECT_GT(In(a[0], a[1], Grey), 60 * k * k) << "the way back is not drawn grey";
  EXPECT_EQ(In(a[0], a[1], Lit), 0) << "the way back is lit at the list's top";
  EXPECT_GT(In(a[2], a[3], Lit), 60 * k * k) << "the way on is not lit";
  EXPECT_EQ(In(a[2], a[3], Grey), 0);
  // Each arrow is the pale part of its disc, its head wider than its stem
  // (two pixels wide, in the cell's middle columns): beside the stem, the
  // way back is pale only in its cell's upper half, the way on only in its
  // lower half.
  const auto Pale = [](int32_t r, int32_t g, int32_t b) { return r > 215 && g > 215 && b > 215; };
  const auto Head = [&](int32_t x, int32_t y, bool upper) {
    const int32_t y0 = y + (upper ? 4 : 8), y1 = y0 + 4;
    return ardel::testing::PixelsIn(p, k, x + 4, y0, x + 7, y1, Pale) +
           ardel::testing::PixelsIn(p, k, x + 9, y0, x + 12, y1, Pale);
  };
  EXPECT_GT(Head(a[0], a[1], true), k * k) << "the way back does not point up";
  EXPECT_EQ(Head(a[0], a[1], false), 0) << "the way back does not point up";
  EXPECT_GT(Head(a[2], a[3], false), k * k) << "the way on does not point down";
  EXPECT_EQ(Head(a[2], a[3], true), 0) << "the way on does not point down";
  menu.reset();
}

// The ground chooser with the pad's focus on its second cell ("道").
class GroundFocusChooser : public SubFormBuildingRoadSub {
 public:
  using SubFormBuildingRoadSub::SubFormBuildingRoadSub;
  bool Update() override {
    const bool kept = SubFormBuildingRoadSub::Update();
    if (auto* list = List()) {
      if (!list->IsKeyFocus() || list->KeyFocusId() != 1) {
        list->SetIsKeyFocus(true);
        list->SetKeyFocusId(1);
        list->SetSelectedId(1);
      }
      KeyFocus_().isVisible_ = true;
    }
    return kept;
  }
};

// Every found ground type in the chooser, the pad's focus on "道": the
// finger points at that cell from beside it, within its height, and covers
// no cell's price digits (the neighbours' stand at their right edges).
TEST_F(ConstructionCaptureTest, TheGroundChoosersFingerPointsAtTheFocusedCell) {
  static std::shared_ptr<GroundFocusChooser> chooser;
  Shoot(
      [] {
        FindSomeTypes();
        std::vector<std::shared_ptr<ChipModel>> grounds;
        for (const auto& m : AppData::GetInstance().chipModelList_) {
          if (m && m->data_ && m->data_->isModelType(ChipModelData::TYPE::ROAD)) {
            m->isFind_ = true;
            grounds.push_back(m);
          }
        }
        chooser = SubForm::Create<GroundFocusChooser>(grounds, nullptr);
        return chooser;
      },
      "construction-ground-chooser.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(chooser);
  ASSERT_GE(chooser->chipModelNameList_.Length(), 3);
  EXPECT_EQ(chooser->chipModelNameList_[1].ToUtf8(), "道");
  const auto& list = chooser->Elem(SubFormBuildingRoad::LIST_UID);
  ASSERT_TRUE(chooser->KeyFocus_().IsFingerShown()) << "no finger";
  const auto Skin = [](int32_t r, int32_t g, int32_t b) {
    return r > 220 && g > 180 && g < 215 && b > 140 && r - b > 75;
  };
  // The focused cell, 55 x 47, second in the first line.
  const int32_t cx = list.x + 55, cy = list.y;
  const int32_t skin = ardel::testing::PixelsIn(p, k, cx - 30, cy, cx + 55 + 30, cy + 47, Skin);
  EXPECT_GT(skin, 40 * k * k) << "no finger at the focused cell";
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, 0, 0, p.width / k, cy, Skin), 0) << "a finger above the cell's line";
  // The prices: digits 5 x 7 right-aligned at 50, 24 in each cell.
  for (int32_t cell = 0; cell < 4; ++cell) {
    const int32_t x = list.x + 55 * cell;
    EXPECT_EQ(ardel::testing::PixelsIn(p, k, x + 30, cy + 22, x + 52, cy + 33, Skin), 0)
        << "the finger over cell " << cell << "'s price";
  }
  // Nor over a name plate (the white strip along each cell's bottom).
  EXPECT_EQ(ardel::testing::PixelsIn(p, k, list.x, cy + 33, list.x + 220, cy + 47, Skin), 0)
      << "the finger over the names";
  chooser.reset();
}

TEST_F(ConstructionCaptureTest, ThePlacementBarsRoadPrompt) {
  static std::shared_ptr<SubFormUIBuildInfoSub> bar;
  Shoot(
      [] {
        auto form = RoadBarHost();
        bar = form->bar;
        return form;
      },
      "construction-build-info.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  // The bar along the bottom carries the prompt; the top of the screen is white.
  EXPECT_GT(ColoursIn(p, 0, p.height - p.height / 5, p.width, p.height), 10u);
  EXPECT_EQ(ColoursIn(p, 0, p.height / 4, p.width, p.height / 2), 1u);
  // The road's picture is its flat tile, whole above the picture's point:
  // grey asphalt there (all the ground's heights drawn together showed the
  // soil sides of the highest block).
  ASSERT_TRUE(bar);
  const auto& tile = bar->Elem(18);
  int32_t grey = 0;
  for (int32_t y = (tile.y - 10) * k; y < tile.y * k; ++y)
    for (int32_t x = (tile.x - 10) * k; x < (tile.x + 10) * k; ++x) {
      const int32_t i = static_cast<int32_t>(p.Offset(x, y));
      const int32_t r = static_cast<uint8_t>(p.data[i]), g = static_cast<uint8_t>(p.data[i + 1]),
                    b = static_cast<uint8_t>(p.data[i + 2]);
      grey += r < 200 && std::abs(r - g) < 16 && std::abs(g - b) < 16;
    }
  EXPECT_GT(grey, 40 * k * k);
  bar.reset();
}

// The model page of a type in a combination: its "ｺﾝﾎﾞ適用 0件" balloon
// rises from its corner above the bar, clear of "地価 11" on the bar.
TEST_F(ConstructionCaptureTest, ThePlacementBarsComboBalloonStandsAboveTheBar) {
  static std::shared_ptr<SubFormUIBuildInfoSub> bar;
  Shoot(
      [] {
        auto form = RoadBarHost();
        form->bar->landPrice_ = 11;
        form->bar->matchingNum_ = 0;
        form->bar->viewMatchingNum_ = true;
        form->bar->GotoTimeLineFrame(SubFormUIBuildInfo::TimeLineEventId::p1, false);
        bar = form->bar;
        return form;
      },
      "construction-build-info-combo.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(bar);
  // The balloon's box edge and tail are drawn in (96, 104, 120).
  const auto Edge = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return ardel::testing::PixelsIn(p, k, x0, y0, x1, y1,
                                    [](int32_t r, int32_t g, int32_t b) { return r == 96 && g == 104 && b == 120; });
  };
  const auto& balloon = bar->Elem(23);
  const int32_t stripTop = bar->Elem(4).y;
  EXPECT_EQ(balloon.y, stripTop) << "the key frame puts the balloon's corner on the bar's top edge";
  EXPECT_GT(Edge(balloon.x - 8, stripTop - 40, balloon.x + 80, stripTop), 40) << "no balloon above the bar";
  EXPECT_EQ(Edge(balloon.x - 8, stripTop, balloon.x + 80, stripTop + 42), 0) << "the balloon lies over the bar";
  // "地価 11" on the bar shows its black glyphs.
  const auto& price = bar->Elem(5);
  EXPECT_GT(ardel::testing::PixelsIn(p, k, price.x, price.y, price.x + price.drawn.width, price.y + price.drawn.height,
                                     [](int32_t r, int32_t g, int32_t b) { return r + g + b < 200; }),
            10 * k * k);
  bar.reset();
}

TEST_F(ConstructionCaptureTest, TheRebuildScreensRevealedConditions) {
  static std::shared_ptr<Map> map;
  Shoot(
      [] {
        FindSomeTypes();
        map = std::make_shared<Map>();
        // The bundled sample recipe of the cafe, its conditions revealed.
        std::vector<std::shared_ptr<Rebuilding>> list;
        for (const auto& d : Data::GetInstance().rebuildingData().Slots()) {
          if (!d) continue;
          auto r = std::make_shared<Rebuilding>();
          r->data_ = d;
          r->isPossibleViewCond_ = true;
          list.push_back(r);
        }
        return SubForm::Create<SubFormRebuildingSub>(*map, ChipModel::GetInstance(3000), list, nullptr);
      },
      "construction-rebuilding.png");
  map.reset();
  ASSERT_GE(k, 1) << "nothing was captured";
  // The window with its preview and condition panel stands left of the centre.
  EXPECT_GT(ColoursIn(p, p.width / 8, p.height / 4, p.width / 2, p.height * 3 / 4), 10u);
}

TEST_F(ConstructionCaptureTest, TheRebuildCandidateList) {
  Shoot(
      [] {
        FindSomeTypes();
        AppData& app = AppData::GetInstance();
        app.rebuildingList_.clear();
        for (const auto& d : Data::GetInstance().rebuildingData().Slots()) {
          if (!d) continue;
          auto r = std::make_shared<Rebuilding>();
          r->data_ = d;
          r->isPossibleViewCond_ = true;
          app.rebuildingList_.push_back(r);
        }
        if (auto cafe = ChipModel::GetInstance(3000)) cafe->isFind_ = true;
        return SubForm::Create<SubFormRebuildingListSub>();
      },
      "construction-rebuilding-list.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height / 2), 10u);
}

// A product target of the first type that has one, reached: the notice
// once its product has slid in.
TEST_F(ConstructionCaptureTest, ATargetsNoticeWithItsNewProduct) {
  Shoot(
      []() -> std::shared_ptr<stage::form::FormBase> {
        FindSomeTypes();
        for (const auto& m : AppData::GetInstance().chipModelList_) {
          const auto& d = *m->data_;
          if (!d.HasBuildingTarget() || d.buildingTargetResultList_.IsNull() || d.GetProductIdList().Length() == 0)
            continue;
          for (int32_t i = 0; i < d.buildingTargetResultList_.Length(); ++i) {
            if (d.buildingTargetResultList_[i] != BuildingTargetResultData::ID::ADD_PRODUCT) continue;
            const auto* target = Data::GetInstance().buildingTargetData().TryAt(d.buildingTargetList_[i]);
            const auto* result = Data::GetInstance().buildingTargetResultData().TryAt(d.buildingTargetResultList_[i]);
            if (!target || !result) continue;
            m->targetIndex_ |= 1 << i;
            return SubForm::Create<SubFormBuildingTargetCompleteSub>(*m, *target, result);
          }
        }
        return nullptr;
      },
      "construction-target-complete.png", 240);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 10u);
}

TEST_F(ConstructionCaptureTest, TheAllTargetsNotice) {
  Shoot(
      [] {
        FindSomeTypes();
        return SubForm::Create<SubFormBuildingTargetAllCompleteSub>(*ChipModel::GetInstance(3000));
      },
      "construction-target-all-complete.png", 240);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 10u);
}

// The cafe raised to its second rank, past the badge swap.
TEST_F(ConstructionCaptureTest, TheCafesRankUp) {
  Shoot(
      []() -> std::shared_ptr<stage::form::FormBase> {
        FindSomeTypes();
        auto cafe = ChipModel::GetInstance(3000);
        if (!cafe->rankData_) {
          auto rank = std::make_shared<BuildingRankData>();
          rank->id_ = 1;
          cafe->rankData_ = rank;
        }
        return SubForm::Create<SubFormBuildingRankUpSub>(*cafe);
      },
      "construction-rank-up.png", 75);
  ASSERT_GE(k, 1) << "nothing was captured";
  EXPECT_GT(ColoursIn(p, p.width / 4, p.height / 4, p.width * 3 / 4, p.height * 3 / 4), 10u);
}

// The facilities' tab: the town hall, the park and the wedding hall each
// show a picture of their own (the park and the wedding hall once showed the
// cafe's): the three cells' pictures are drawn and differ pixel by pixel.
TEST_F(ConstructionCaptureTest, TheFacilitiesTabShowsEachTypeWithItsOwnPicture) {
  static std::shared_ptr<SubFormChipModelListSub> menu;
  Shoot(
      [] {
        FindSomeTypes();
        for (const auto& m : AppData::GetInstance().chipModelList_) {
          if (m->data_->isOnLineup_ && m->data_->tab_ == 2) m->isFind_ = true;
        }
        menu = SubForm::Create<SubFormChipModelListSub>();
        menu->KeyFocus_().SetIsShowRect(false);
        menu->SwitchTab(2);
        return menu;
      },
      "construction-build-menu-facilities.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(menu);
  // (The tree, of which a new game holds some, comes first.)
  const auto& names = menu->Elem(18).rows;
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[0].old.ToUtf8(), "木");
  EXPECT_EQ(names[1].old.ToUtf8(), "役場");
  EXPECT_EQ(names[2].old.ToUtf8(), "公園");
  EXPECT_EQ(names[3].old.ToUtf8(), "結婚式場");
  // Each cell's picture area (below its 14-pixel name strip) in screen
  // pixels; cells are 111 x 47 game pixels, two to a row.
  const auto& list = menu->Elem(15);
  auto area = [&](int32_t cell) {
    const int32_t x0 = (list.x + 1 + 111 * (cell % 2)) * k, y0 = (list.y + 1 + 47 * (cell / 2) + 14) * k;
    std::vector<uint8_t> px;
    int32_t ink = 0;
    for (int32_t y = y0; y < y0 + 30 * k; ++y) {
      for (int32_t x = x0; x < x0 + 106 * k; ++x) {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
        const int32_t r = p.data[static_cast<int32_t>(at)], g = p.data[static_cast<int32_t>(at + 1)],
                      b = p.data[static_cast<int32_t>(at + 2)];
        ink += r + g + b < 3 * 200;
        px.insert(px.end(), {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
      }
    }
    return std::make_pair(px, ink);
  };
  const auto hall = area(1), park = area(2), wedding = area(3);
  for (const auto* a : {&hall, &park, &wedding}) EXPECT_GT(a->second, 40 * k * k) << "a cell without its picture";
  EXPECT_NE(hall.first, park.first);
  EXPECT_NE(park.first, wedding.first);
  EXPECT_NE(hall.first, wedding.first);
  menu.reset();
}

}  // namespace construction_capture_test

namespace construction_capture_test {

TEST_F(ConstructionCaptureTest, TheShopsTabsEntriesShowTheirWholeSunIcon) {
  static std::shared_ptr<SubFormChipModelListSub> menu;
  Shoot(
      [] {
        FindSomeTypes();
        for (const auto& m : AppData::GetInstance().chipModelList_) {
          if (m->data_->isOnLineup_ && m->data_->tab_ == 1) m->isFind_ = true;
        }
        menu = SubForm::Create<SubFormChipModelListSub>();
        menu->KeyFocus_().SetIsShowRect(false);
        menu->SwitchTab(1);
        return menu;
      },
      "construction-build-menu-shops.png");
  ASSERT_GE(k, 1) << "nothing was captured";
  ASSERT_TRUE(menu);
  // The first shops' hobby icons, the sun's yellow disc and rays at the
  // left end of each cell's clip (108 x 44 at the cell's corner, cells 111
  // x 47, two to a row): the whole sun, as tall as it is wide, inside the
  // clip and standing on its bottom.
  const auto& list = menu->Elem(15);
  int32_t suns = 0;
  for (int32_t cell = 0; cell < 4; ++cell) {
    SCOPED_TRACE(cell);
    const int32_t cx = list.x + 1 + 111 * (cell % 2), cy = list.y + 1 + 47 * (cell / 2);
    int32_t left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    for (int32_t y = cy * k; y < (cy + 44) * k; ++y)
      for (int32_t x = (cx - 12) * k; x < (cx + 30) * k; ++x) {
        const int32_t at = static_cast<int32_t>(p.Offset(x, y));
        const auto c = [&](int32_t i) { return static_cast<int32_t>(static_cast<uint8_t>(p.data[at + i])); };
        if (!Near(c(0), c(1), c(2), 0xf0c030, 24)) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    if (right < 0) continue;
    ++suns;
    EXPECT_GE(left, (cx + 1) * k) << "the icon runs out of the cell's left edge";
    EXPECT_LT(bottom, (cy + 44) * k);
    EXPECT_GE(bottom, (cy + 36) * k) << "the icon stands on the cell's bottom";
    EXPECT_GE(right - left + 2 * k, bottom - top) << "the icon cut at its left";
  }
  EXPECT_GE(suns, 1) << "no shop of the tab shows its hobby icon";
  menu.reset();
}

}  // namespace construction_capture_test
