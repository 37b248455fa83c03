// The layout of SubFormChangeLayerSelect: a 181 x 180 window with the
// raise, lower and reset buttons, their marks, the message and two
// residents either side of it.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/construction/SubFormChangeLayerSelect.h"

namespace ardel::game::layout {

namespace {
using ID = RuDoviRediro::Key::ID;
// K1, K2 and K3 go to the raise, lower and reset rows in that order, the order in which OnClick of
// SubFormChangeLayerSelectSub turns keys _1, _2 and _3 into UP, DOWN and FLAT. Swapping two here
// without changing OnClick would make a button report the other one's mode. The key sits on the
// nine-slice row; the text and arrow rows placed on it carry none.
constexpr auto K1 = static_cast<int16_t>(ID::_1), K2 = static_cast<int16_t>(ID::_2), K3 = static_cast<int16_t>(ID::_3);
// Shared by the three keyed nine-slice rows so that raise, lower and reset keep the same expand
// value; the remaining rows leave that field at its default. A fourth button would need it too, to
// match its neighbours.
constexpr float kExpand = 0.945f;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 181, .height = 180},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 181, .height = 180, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"土地の高さ"},
    // Raise: 5 wider left, right and above, 2 below.
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 28, .dy = 29, .width = 125, .height = 32, .key = K1,
     .touchLeft = 5, .touchTop = 5, .touchGrowW = 10, .touchGrowH = 7, .focusUid = 4, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_07, .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_07_A,
     .expand = kExpand},
    {.uid = 5, .kind = KIND::TEXT, .parent = 4, .width = 125, .height = 32, .text = u"上げる", .fontSize = 10,
     .anchor = 34, .inBox = true},
    // Lower: 5 wider left and right, 5 below.
    {.uid = 6, .kind = KIND::NINE_SLICE, .parent = 4, .dy = 41, .width = 125, .height = 32, .key = K2,
     .touchLeft = 5, .touchGrowW = 10, .touchGrowH = 5, .focusUid = 6, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_07, .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_07_A,
     .expand = kExpand},
    {.uid = 7, .kind = KIND::TEXT, .parent = 6, .width = 125, .height = 32, .text = u"下げる", .fontSize = 10,
     .anchor = 34, .inBox = true},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 6, .dx = 11, .dy = 10, .pack = PACK::COM,
     .image = Res::RESCOM_IMG::YAZIRUSI2, .sebId = Res::RESCOM_SEB::YAZIRUSI, .frame = 1},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 4, .dx = 12, .dy = 9, .pack = PACK::COM,
     .image = Res::RESCOM_IMG::YAZIRUSI2, .sebId = Res::RESCOM_SEB::YAZIRUSI, .frame = 0},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 28, .dy = 145, .width = 125, .height = 29,
     .text = u"高さを変更できます\nどちらにしますか", .fontSize = 9, .anchor = 34},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 3, .dx = 166, .dy = 174, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1},
    {.uid = 11, .kind = KIND::SPRITE, .parent = 3, .dx = 16, .dy = 174, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_00, .sebId = Res::RESGAME_SEB::CHARA_WAIT},
    // Reset keeps its plain picture when touched or focused.
    {.uid = 14, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 28, .dy = 110, .width = 125, .height = 32, .key = K3,
     .touchLeft = 5, .touchGrowW = 10, .touchGrowH = 5, .focusUid = 14, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_07, .expand = kExpand},
    {.uid = 15, .kind = KIND::TEXT, .parent = 14, .dx = 1, .width = 125, .height = 32, .text = u"リセット",
     .fontSize = 10, .anchor = 34, .inBox = true},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 14, .dx = 10, .dy = 10, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::YAZIRUSI, .frame = 2},
};
// clang-format on
}  // namespace

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this file and the screen's constructor could not link to it. It points at
// kRows, which has static storage and so outlives the screens using it. CountOf follows the table
// when rows are added, but 181 x 180 is written again in rows 2 and 3 and must be changed in step.
const Layout kSubFormChangeLayerSelect{.name = u"SubFormChangeLayerSelect",
                                       .elements = kRows,
                                       .elementCount = CountOf(kRows),
                                       .windowWidth = 181,
                                       .windowHeight = 180};

}  // namespace ardel::game::layout
