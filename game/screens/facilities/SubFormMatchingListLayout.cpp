// The layout of SubFormMatchingList: the 240 x 216 window titled with the
// count of completed combinations, the combination mark by the title, the
// column heads, the list's frame holding eight rows of 219 x 19 (a faint
// row for a combination not completed, an orange one with white names and
// the mark between them for a completed one; the added land price and
// popularity as "p" and the value in number sprite set 5), and the footer.
#include "game/forms/layout/Res.h"
#include "game/screens/facilities/SubFormMatchingList.h"

namespace ardel::game::layout {

namespace matching_list {
using F = SubFormMatchingList::FIELD;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t Argb(uint8_t a, uint32_t rgb) { return static_cast<int32_t>((uint32_t{a} << 24) | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kHead = Rgb(0x404040);
constexpr int32_t kNumberGrey = Rgb(0x868686), kNameGrey = Rgb(0xA5A5A5), kOrange = Rgb(0xF28733);
constexpr int16_t kRow = 1000;

constexpr Element Text(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                       int8_t size, int32_t color, Ref arg = {}, Ref show = {}, bool showNot = false,
                       int16_t anchor = 33) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.text = text, e.args[0] = arg, e.fontSize = size, e.color = color, e.anchor = anchor, e.inBox = true;
  e.show = show, e.showNot = showNot, e.rows = ROWS::DATA;
  return e;
}
// A column head; `show` and `showNot` pick the languages it is shown in.
constexpr Element Head(int16_t uid, int16_t dx, const char16_t* text, Ref show = {}, bool showNot = false) {
  Element e = Text(uid, 3, dx, 29, 40, 12, text, 10, kHead, {}, show, showNot);
  e.rows = ROWS::ALL, e.anchor = 17, e.inBox = false;
  return e;
}
// An added value, its right end `right` from the row's right end.
constexpr Element Value(int16_t uid, int16_t right, Ref value) {
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = kRow, e.dx = static_cast<int16_t>(219 - right), e.dy = 5;
  e.rows = ROWS::DATA, e.pack = PACK::NUM, e.anchor = 20, e.sebId = Res::RESNUM_SEB::NUM_8X10, e.value = value;
  e.prefix = u"p";
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 216},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"コンボ一覧　<0>", .args = {{F::NUM_TEXT}}},
    {.uid = 57, .kind = KIND::SPRITE, .parent = 3, .dx = 24, .dy = -6, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_TOWN},
    Head(6, 7, u"No."),
    Head(7, 43, u"組み合わせ"),
    Head(8, 156, u"地価", {F::IS_JP}),
    // The other languages' land price head is a longer word: it begins
    // further left, over the end of the names' column, and ends before the
    // popularity head.
    Head(60, 140, u"地価", {F::IS_JP}, true),
    Head(9, 197, u"人気"),
    {.uid = 15, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -3, .dy = 42,
     .width = 224, .height = 160, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 15, .dx = 2, .dy = 3, .width = 219, .height = 152, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    // The row's background: faint while not completed, orange once it is
    // (rows past the last combination show only the faint one).
    {.uid = 10, .kind = KIND::BOX, .parent = kRow, .width = 219, .height = 19, .show = {F::IS_FOUND_LIST},
     .showNot = true, .boxFill = Argb(16, 0x000000)},
    {.uid = 11, .kind = KIND::BOX, .parent = kRow, .width = 219, .height = 18, .show = {F::IS_FOUND_LIST},
     .rows = ROWS::DATA, .boxFill = kOrange},
    Text(12, kRow, 3, 0, 16, 19, u"<0>", 8, kNumberGrey, {F::NUMBER_LIST}, {F::IS_FOUND_LIST}, true),
    Text(13, kRow, 3, 0, 16, 18, u"<0>", 8, kWhite, {F::NUMBER_LIST}, {F::IS_FOUND_LIST}),
    Text(14, kRow, 19, 3, 64, 12, u"<0>", 8, kNameGrey, {F::NAME0_LIST}, {F::IS_FOUND_LIST}, true),
    Text(16, kRow, 17, 2, 60, 14, u"<0>", 9, kWhite, {F::NAME0_LIST}, {F::IS_FOUND_LIST}),
    {.uid = 17, .kind = KIND::SPRITE, .parent = kRow, .dx = 86, .dy = 9, .show = {F::IS_FOUND_LIST},
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_TOWN, .scale = 50},
    Text(18, kRow, 92, 3, 64, 12, u"<0>", 8, kNameGrey, {F::NAME1_LIST}, {F::IS_FOUND_LIST}, true),
    Text(19, kRow, 96, 2, 58, 14, u"<0>", 9, kWhite, {F::NAME1_LIST}, {F::IS_FOUND_LIST}),
    Value(20, 37, {F::PARAM0_LIST}),
    Value(21, 3, {F::PARAM1_LIST}),
    // The footer.
    {.uid = 33, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -6, .width = 218, .height = 13,
     .text = u"コンボは施設を移動しても効果があります", .fontSize = 10, .anchor = 34, .color = kBlack,
     .inBox = true},
};
// clang-format on

// Eight rows seen, up and down scrolling; a touch only moves the selection.
constexpr List kLists[] = {
    {.uid = 5,
     .count = {F::NAME0_LIST},
     .visibleRows = 8,
     .cellWidth = 219,
     .cellHeight = 19,
     .rowTemplate = kRow,
     .twoStep = true,
     .mouseOver = false,
     .cellBackground = false,
     .cellFrame = false,
     .listFrame = false,
     .minCells = 8},
};
}  // namespace matching_list

const Layout kSubFormMatchingList{.name = u"SubFormMatchingList",
                                  .elements = matching_list::kRows,
                                  .elementCount = CountOf(matching_list::kRows),
                                  .windowWidth = 240,
                                  .windowHeight = 216,
                                  .lists = matching_list::kLists,
                                  .listCount = CountOf(matching_list::kLists),
                                  .maxEventId = SubFormMatchingList::MAX_ID};

}  // namespace ardel::game::layout
