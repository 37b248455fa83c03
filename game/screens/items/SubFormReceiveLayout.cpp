// The layout of SubFormReceive: the window "受け取り画面", the white box
// with the list of found items (icon, name, count, where it was found, a
// separator under each row), the caption bar "町の施設や自然から見つかりました"
// and a character peeking over the window's lower edge. A tap anywhere
// presses the right soft key; so does Return, the rows being only shown
// (the list takes no key focus).
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/items/SubFormReceive.h"

namespace ardel::game::layout {

namespace receive {
using F = SubFormReceive::FIELD;
constexpr int16_t kRow = 1000;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 200, .height = 224, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .chips = 40, .text = u"受け取り画面"},
    {.uid = 4, .kind = KIND::BOX, .parent = 3, .place = PLACE::CENTRE, .dy = -4, .width = 186, .height = 180,
     .boxOuter = Rgb(0xA59985), .boxFill = Rgb(0xFFFFFF)},
    {.uid = SubFormReceive::LIST_UID, .kind = KIND::SCROLL_LIST, .parent = 4, .place = PLACE::CENTRE, .width = 182,
     .height = 176, .list = 0},
    // ---- the row template: row i reads record i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = SubFormReceive::LIST_UID},
    {.uid = 14, .kind = KIND::BOX, .parent = kRow, .place = PLACE::BOTTOM_LEFT, .dy = -1, .width = 180, .height = 1,
     .rows = ROWS::DATA, .boxFill = Rgb(0xDDD9D8)},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 21, .dy = -3,
     .width = 97, .height = 12, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 10,
     .anchor = 33},
    {.uid = 7, .kind = KIND::NUMBER, .parent = kRow, .place = PLACE::MIDDLE_RIGHT, .dx = -3, .width = 8,
     .height = 10, .rows = ROWS::DATA, .pack = PACK::NUM, .anchor = 36, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::NUMS}},
    // The 16 x 16 icon's centre 8 in from (3, centred - 2).
    {.uid = 8, .kind = KIND::SPRITE, .parent = kRow, .dx = 3 + 8, .dy = 11 - 2, .width = 16, .height = 16,
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .frameRef = {F::ICONS}},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::BOTTOM_RIGHT, .dx = -19, .width = 97,
     .height = 9, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::LOCATIONS}}, .fontSize = 7, .anchor = 36,
     .color = Rgb(0x4C4C4C)},
    {.uid = 11, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = 9, .dy = -5, .width = 169,
     .height = 18, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_01, .expand = 0.945f},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 11, .place = PLACE::CENTRE, .width = 168, .height = 12,
     .text = u"町の施設や自然から見つかりました", .fontSize = 10, .anchor = 34},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 3, .place = PLACE::BOTTOM_LEFT, .dx = 15, .dy = 34, .width = 30,
     .height = 30, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_FROMT_WAIT, .clipSprite = true,
     .clipLeft = 10, .clipTop = 30, .clipGrowW = 10, .clipGrowH = -11},
};
// clang-format on

// One column of 182 x 22 rows, eight shown; the scroll bar always drawn 4
// pixels right of the list.
constexpr List kLists[] = {{.uid = SubFormReceive::LIST_UID,
                            .count = {F::NAMES},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = SubFormReceive::SHOWN,
                            .cellWidth = 182,
                            .cellHeight = 22,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .barAlways = true,
                            .cellFrame = false,
                            .listFrame = false,
                            .minCells = SubFormReceive::SHOWN,
                            .noFocus = true}};
}  // namespace receive

const Layout kSubFormReceive{.name = u"SubFormReceive",
                             .elements = receive::kRows,
                             .elementCount = CountOf(receive::kRows),
                             .windowWidth = 200,
                             .windowHeight = 224,
                             .lists = receive::kLists,
                             .listCount = CountOf(receive::kLists),
                             .maxEventId = SubFormReceive::MAX_ID,
                             .fullScreenTapKey = receive::kSoft2,
                             // The white box starts 18 below the window's
                             // top: the title stands in the band above it.
                             .titleHeight = 18};

}  // namespace ardel::game::layout
