// The layout of SubFormPtsPurchase: the window "ポイントの売却" with its
// column titles, the framed rows of the four point kinds (a value setter,
// the kind's icon and the points held), the prices, the total with its
// unit sign, and the button "売却する".
#include "game/forms/layout/Res.h"
#include "game/screens/items/SubFormPtsPurchase.h"

namespace ardel::game::layout {

namespace pts_purchase {
using F = SubFormPtsPurchase::FIELD;
// Builds the point sale's element table, using small constexpr functions for the parts that repeat
// per point kind. One index, 0 to 3, ties a kind together: it is the setter's hook number, the
// icon's frame and the entry read from VALUES, HAVE_NUMS and PRICES. Elements are placed relative
// to their parent, and each kind's row is a child of the row before it, so moving one row moves
// all those below.
constexpr int32_t kBlue = static_cast<int32_t>(0xFF0070BEu);
// The sell button's key; it has to be the number of KEY_SELL, which the screen's OnClick waits
// for.
constexpr int16_t kSell = 1;

// A point kind's row: its setter (a hook), the setter's value, the icon and
// the points held.
constexpr Element Row(int16_t uid, int16_t parent, int16_t dy) {
  Element e{};
  // Only the first row sits directly in the frame 151 and takes the indent of 7; the others
  // inherit it, and repeating it would shift each row further right. The dy values add up the same
  // way: 7, 31, 32 and 32 put the rows at 7, 38, 70 and 102.
  e.uid = uid, e.kind = KIND::GROUP, e.parent = parent, e.dx = parent == 151 ? 7 : 0, e.dy = dy;
  e.width = 213, e.height = 24;
  return e;
}
constexpr Element Setter(int16_t uid, int16_t row, int16_t kind) {
  Element e{};
  // The size must match kSetterWidth and kSetterHeight, which the drawing code uses instead of the
  // element's own size. The dy of -3 centres the 30-high setter on the 24-high row. The uid must
  // be entry `kind` of SETTER_UIDS, or focus and input miss this setter.
  e.uid = uid, e.kind = KIND::HOOK, e.parent = row, e.dx = -4, e.dy = -3, e.width = 186, e.height = 30;
  e.hook = kind;
  return e;
}
constexpr Element Value(int16_t uid, int16_t setter, int8_t kind) {
  Element e{};
  // The point (93, 15) is the middle of the 186 x 30 setter.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = setter, e.dx = 93, e.dy = 15, e.text = u"<0>";
  e.args[0] = Ref{F::VALUES, kind};
  e.fontSize = 12, e.anchor = 34;
  return e;
}
constexpr Element Icon(int16_t uid, int16_t row, int16_t frame) {
  Element e{};
  // A sprite is placed by its centre, so half of its 20 x 20 is added to the corner (28, 2).
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = row, e.dx = 28 + 10, e.dy = 2 + 10, e.width = 20, e.height = 20;
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PTS, e.frame = frame;
  return e;
}
constexpr Element Held(int16_t uid, int16_t row, int8_t kind, int16_t dy) {
  Element e{};
  // The digits are 10 high, so 5 is taken off their middle line: a dy of 11 puts their top at 8.
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = row, e.dx = 28 + 121, e.dy = static_cast<int16_t>(2 + dy - 5);
  e.width = 8, e.height = 10, e.pack = PACK::NUM, e.anchor = 20, e.sebId = Res::RESNUM_SEB::NUM_8X10;
  e.value = Ref{F::HAVE_NUMS, kind};
  return e;
}
constexpr Element Price(int16_t uid, int16_t dy, int8_t kind) {
  Element e{};
  // Prices hang from the frame and not from the rows, so they do not follow when a row moves.
  // Their dy of 14, 45, 77 and 109 is each 7 below its row's top, which centres the 10-high text
  // in the 24-high row.
  e.uid = uid, e.kind = KIND::TEXT_LAYOUT, e.parent = 151, e.place = PLACE::TOP_RIGHT, e.dx = -6, e.dy = dy;
  // A price of 5 reads "x5万".
  e.width = 31, e.height = 10, e.text = u"x<0>万", e.fontSize = 10, e.anchor = 34;
  e.args[0] = Ref{F::PRICES, kind};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"ポイントの売却"},
    {.uid = 20, .kind = KIND::TEXT, .parent = 3, .dx = 140, .dy = 184, .text = u"買取合計", .fontSize = 10,
     .anchor = 20},
    {.uid = 23, .kind = KIND::NUMBER, .parent = 3, .dx = 130, .dy = 198, .width = 8, .height = 10, .pack = PACK::NUM,
     .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::TOTAL, 0}},
    {.uid = 22, .kind = KIND::SPRITE, .parent = 23, .dx = 2 + 4, .dy = 5, .width = 8, .height = 10,
     .pack = PACK::NUM, .sebId = Res::RESNUM_SEB::NUM_8X10, .frame = 16},
    {.uid = 88, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 196, .dy = 32, .width = 32, .height = 10,
     .text = u"価値", .fontSize = 10, .anchor = 34, .color = kBlue},
    {.uid = SubFormPtsPurchase::SELL_UID, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 145, .dy = 181, .width = 86,
     .height = 30, .key = kSell, .touchLeft = 80, .touchGrowW = 90, .touchGrowH = 30,
     .focusUid = SubFormPtsPurchase::SELL_UID, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01,
     .pressedImage = Res::RESWINDOW_IMG::BUTTON_01_A},
    {.uid = 24, .kind = KIND::TEXT_LAYOUT, .parent = SubFormPtsPurchase::SELL_UID, .place = PLACE::CENTRE,
     .width = 48, .height = 12, .text = u"売却する", .fontSize = 12, .anchor = 34},
    {.uid = 149, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 47, .dy = 32, .width = 116, .height = 10,
     .text = u"売却数 / 所持数", .fontSize = 10, .anchor = 34, .color = kBlue},
    {.uid = 151, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 8, .dy = 44, .width = 225, .height = 137,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20},
    Row(91, 151, 7),
    Setter(141, 91, 0),
    Value(142, 141, 0),
    Icon(92, 91, 0),
    Held(93, 91, 0, 11),
    Row(99, 91, 31),
    Setter(143, 99, 1),
    Value(144, 143, 1),
    Icon(101, 99, 1),
    Held(103, 99, 1, 10),
    Row(113, 99, 32),
    Setter(145, 113, 2),
    Value(146, 145, 2),
    Icon(115, 113, 2),
    Held(117, 113, 2, 9),
    Row(127, 113, 32),
    Setter(147, 127, 3),
    Value(148, 147, 3),
    Icon(129, 127, 3),
    Held(131, 127, 3, 9),
    Price(94, 14, 0),
    Price(105, 45, 1),
    Price(119, 77, 2),
    Price(133, 109, 3),
};
// clang-format on
}  // namespace pts_purchase

// The four kinds are fixed elements, so the layout names no scroll list.
const Layout kSubFormPtsPurchase{.name = u"SubFormPtsPurchase",
                                 .elements = pts_purchase::kRows,
                                 .elementCount = CountOf(pts_purchase::kRows),
                                 .windowWidth = 240,
                                 .windowHeight = 217,
                                 .maxEventId = SubFormPtsPurchase::MAX_ID};

}  // namespace ardel::game::layout
