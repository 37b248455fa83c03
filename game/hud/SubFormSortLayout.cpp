// The layout of SubFormSort: the secretary beside the window, the window
// with its "検索" title, the name field (its caption above it, the entered
// text in it, the touch area around it) and the "決定" button.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/hud/SubFormSort.h"

namespace ardel::game::layout {

namespace {
// Lays out the search dialog as a constant table whose rows hang from one another by uid, each
// parent standing above its children. Row 13 takes its text from the bound field TEXT, so the
// entered text needs no change here. Input comes from two rows only: the touch area (uid 8) gives
// key _1 and the button (uid 5) key _2. SortRgb makes a colour opaque, so 0x006FC4 is stored as
// 0xFF006FC4.
constexpr int32_t SortRgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
using SortID = RuDoviRediro::Key::ID;

// clang-format off
constexpr Element kSortRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -52, .width = 240, .height = 300},
    {.uid = 19, .kind = KIND::SPRITE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dx = -38, .dy = -33,
     .width = 30, .height = 30, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_HISYO_DATA2},
    {.uid = 4, .kind = KIND::WINDOW, .parent = 2, .width = 146, .height = 114, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .chips = 30, .text = u""},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::BOTTOM_CENTRE, .dy = -10, .width = 87,
     .height = 24, .key = static_cast<int16_t>(SortID::_2), .focusUid = 5, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUTTON_00},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 5, .place = PLACE::CENTRE, .width = 81, .height = 10,
     .text = u"決定", .fontSize = 10, .anchor = 34},
    {.uid = 7, .kind = KIND::BOX, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = 1, .dy = 46, .width = 105,
     .height = 15, .boxOuter = SortRgb(0x333333), .boxFill = SortRgb(0xFFFFFF)},
    {.uid = 9, .kind = KIND::TEXT, .parent = 7, .dx = 51, .dy = -8, .text = u"名前", .fontSize = 10, .anchor = 34},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 7, .dx = 1, .dy = 3, .width = 102, .height = 10,
     .text = u"<0>", .args = {{SubFormSort::TEXT}}, .fontSize = 10, .anchor = 34},
    {.uid = 8, .kind = KIND::BOX, .parent = 4, .dx = 12, .dy = 29, .width = 123, .height = 40,
     .key = static_cast<int16_t>(SortID::_1), .focusUid = 8},
    {.uid = 10, .kind = KIND::TEXT, .parent = 4, .dx = 72, .dy = 14, .text = u"検索", .fontSize = 12, .anchor = 34,
     .color = SortRgb(0x006FC4)},
};
// clang-format on
}  // namespace

// The window size repeats the 146 by 114 of row uid 4, so change both together. The extern
// declaration in SubFormSort.h gives this const external linkage; without it the name would stay
// private to its translation unit.
const Layout kSubFormSort{.name = u"SubFormSort",
                          .elements = kSortRows,
                          .elementCount = CountOf(kSortRows),
                          .windowWidth = 146,
                          .windowHeight = 114,
                          .maxEventId = SubFormSort::MAX_ID};

}  // namespace ardel::game::layout
