// The layout of SubFormPreCitizenList: the 240 x 232 window titled
// "入居希望者" with its page and arrows; with applicants the list frame and
// its four 213 x 42 rows (the house behind the row, the generation, the
// bonus frame with "入居金" and the amount, the lead's head and rank, its
// balloon, the partner's mirrored head with "パートナー", "ここに住みたい";
// rows past the last group grey), the decline button "全員お断り" and the
// guide asking "誰に住んでもらいますか？"; without them the message, the
// vacant house, the guide, the land price and comfort and "アイテムを使う".
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"

namespace ardel::game::layout {

namespace pre_citizen_list {
using F = SubFormPreCitizenList::FIELD;
using W = Res::RESWINDOW_IMG;
using ID = RuDoviRediro::Key::ID;
// Forces the top byte to FF, so a colour is written as six hex digits and comes out opaque:
// Rgb(0x0070BE) gives 0xFF0070BE. The OR runs on unsigned values because 0xFF000000 does not fit a
// signed 32-bit number; the cast then keeps the same bits, which makes each result negative.
// Anything a caller puts above the low 24 bits is overwritten, so a translucent colour cannot be
// made this way; the elements here use their alpha field for that.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// The uid of the list's row template. Three places must agree on it: the ROW element carries it,
// the pieces drawn once per applicant group name it as their parent (directly, or through frames
// 58 and 29), and the list's rowTemplate points to it. The value lies far above the other uids of
// this table, whose highest is 58, so a new element can take the next number without colliding
// with it.
constexpr int16_t kRow = 1000;
// Both go through Rgb, because a plain 0 for black would carry a zero alpha byte. The partner
// colour is used by one label, uid 53; the other labels fall back to black through the default
// argument below.
constexpr int32_t kBlack = Rgb(0x000000), kPartner = Rgb(0x0070BE);

// Builds one text element for the table, and is constexpr so that kRows can stay a compile-time
// array. Sums in the calls show how an offset was reached: the land price passes 208 - 13 - 14 =
// 181 with width 14 and the comfort 208 - 13 - 4 = 191 with width 4, so both end at 195, 13 short
// of the 208 wide frame. When such a width changes, change the sum with it or the two numbers stop
// lining up.
constexpr Element Label(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t dy, int16_t w, int16_t h,
                        const char16_t* text, int8_t size, int16_t anchor, Ref arg = {}, Ref show = {},
                        ROWS rows = ROWS::ALL, int32_t color = kBlack) {
  // The empty braces give each member its default, so whatever is not assigned below, such as the
  // scale, touch area or key, stays as in an element written out by hand that leaves it unset.
  Element e{};
  // The parent is given by uid, not by position in the table. In kRows each parent stands before
  // its children; keep that order when adding a label.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = place, e.dx = dx, e.dy = dy, e.width = w;
  // Only the first argument slot is filled, so a label's text can hold <0> and no further
  // placeholder: a generation count of 3 turns "<0>代目" into "3代目". A text with two values needs a
  // written-out element.
  e.height = h, e.text = text, e.args[0] = arg, e.fontSize = size, e.anchor = anchor, e.color = color;
  // An empty show adds no condition of its own: the price label, for instance, depends on group 47
  // above it for IS_LIST_ZERO. Labels inside the row template pass ROWS::DATA instead of the
  // default. With three groups the fourth cell is only a grey filler, and a label left at ALL
  // would ask for an entry its field list does not have.
  e.inBox = true, e.show = show, e.rows = rows;
  return e;
}

// The same as a laid-out text (its picture markup drawn).
constexpr Element Laid(Element e) {
  // Works on its own copy and must wrap the finished Label, since Label itself sets the plain text
  // kind and inBox. Place, size, argument and row choice carry over unchanged; the living bonus
  // amount, uid 22, is built this way.
  e.kind = KIND::TEXT_LAYOUT, e.inBox = false;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 8, .dy = 63, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::WINDOW,
     .image = W::WINDOW_RANK, .chips = 40, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 4, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 30, .touchTop = 10,
     .touchGrowW = 60, .touchGrowH = 10},
    // ---- with applicants ----
    {.uid = 13, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = 1, .dy = 21, .width = 223,
     .height = 179, .show = {F::HAS_LIST}, .pack = PACK::WINDOW, .image = W::NINE_SLICE_14_A},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 13, .dx = 5, .dy = 5, .width = 213, .height = 168, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 28, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 213, .height = 42,
     .rows = ROWS::EMPTY, .boxOuter = Rgb(0xD6D6D6), .boxFill = Rgb(0xE4E4E4)},
    {.uid = 58, .kind = KIND::BOX, .parent = kRow, .dx = 30, .dy = -1, .width = 100, .height = 42,
     .rows = ROWS::DATA, .clip = true},
    {.uid = 57, .kind = KIND::SPRITE, .parent = 58, .dx = 45, .dy = 46, .alpha = 130, .pack = PACK::CHIPS,
     .sebId = Res::RESCHIPS_SEB::SIZE_3X3, .scale = 50, .imageRef = {F::HOUSE_IMG_ID_LIST}},
    Label(51, kRow, PLACE::MIDDLE_LEFT, 97, -13, 43, 16, u"<0>代目", 10, 36, {F::GENELATION_COUNT_LIST},
          {F::VIEW_GENELATION_COUNT_LIST}, ROWS::DATA),
    {.uid = 32, .kind = KIND::IMAGE, .parent = kRow, .dx = 7, .dy = 22, .width = 16, .height = 12,
     .rows = ROWS::DATA, .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_MAKURA_0},
    {.uid = 29, .kind = KIND::NINE_SLICE, .parent = kRow, .place = PLACE::MIDDLE_RIGHT, .dx = -3, .width = 68,
     .height = 32, .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = W::NINE_SLICE_01},
    Label(26, 29, PLACE::TOP_CENTRE, 0, 4, 64, 10, u"入居金", 10, 34, {}, {}, ROWS::DATA),
    Laid(Label(22, 29, PLACE::TOP_CENTRE, 0, 15, 48, 14, u"<0>", 10, 34, {F::LIVING_BONUS_TEXT_LIST}, {},
               ROWS::DATA)),
    {.uid = 16, .kind = KIND::SPRITE, .parent = kRow, .dx = 14, .dy = 22, .rows = ROWS::DATA, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .imageRef = {F::CITIZEN1_HEAD_IMG_ID_LIST},
     .tint = {F::CITIZEN1_TINT_LIST}},
    {.uid = 19, .kind = KIND::SPRITE, .parent = kRow, .dx = 17, .dy = 26, .rows = ROWS::DATA, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::CITIZEN1_LEVEL_LIST}},
    Label(20, kRow, PLACE::MIDDLE_LEFT, 36, 0, 103, 16, u"<0>", 9, 36, {F::CITIZEN1_FUKIDASHI_LIST}, {},
          ROWS::DATA),
    {.uid = 52, .kind = KIND::SPRITE, .parent = kRow, .dx = 131, .dy = 34, .show = {F::VIEW_CITIZEN2_LIST},
     .rows = ROWS::DATA, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .flipMode = 1,
     .imageRef = {F::CITIZEN2_HEAD_IMG_ID_LIST}, .tint = {F::CITIZEN2_TINT_LIST}},
    Label(53, kRow, PLACE::PARENT, 131 - 45 - 63 + 36, 34 - 3 - 4, 63, 9, u"パートナー", 8, 36, {},
          {F::VIEW_CITIZEN2_LIST}, ROWS::DATA, kPartner),
    {.uid = 56, .kind = KIND::BALLOON, .parent = kRow, .dx = 6, .dy = 19, .width = 89, .height = 16,
     .rows = ROWS::DATA, .text = u"ここに住みたい", .fontSize = 9, .anchor = 65, .color = Rgb(0x0C45FB)},
    {.uid = 14, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -81, .dy = 202,
     .width = 61, .height = 25, .show = {F::HAS_LIST}, .key = static_cast<int16_t>(ID::_1), .focusUid = 14,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_22,
     .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_22_A},
    Label(12, 14, PLACE::CENTRE, 0, 0, 57, 12, u"全員お断り", 8, 34),
    {.uid = 27, .kind = KIND::IMAGE, .parent = 14, .dx = -3, .dy = -2, .width = 13, .height = 13,
     .pack = PACK::FORM_EDITOR, .image = Res::RESFORMEDITOR_IMG::CANCEL_BUTTON},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 3, .dx = 226, .dy = 234, .show = {F::HAS_LIST}, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1, .clipSprite = true, .clipLeft = 10, .clipTop = 32,
     .clipGrowW = 21, .clipGrowH = -8},
    {.uid = 7, .kind = KIND::BALLOON, .parent = 6, .dx = -8, .dy = -19, .width = 107, .height = 9,
     .text = u"誰に住んでもらいますか？", .fontSize = 9, .anchor = 36, .color = Rgb(0x0C45FB)},
    // ---- nobody applies yet ----
    {.uid = 47, .kind = KIND::GROUP, .parent = 3, .width = 240, .height = 232, .show = {F::IS_LIST_ZERO}},
    {.uid = 49, .kind = KIND::SPRITE, .parent = 47, .dx = 123, .dy = 138, .pack = PACK::CHIPS, .image = Res::RESCHIPS_IMG::VACANT_3X3_00, .sebId = Res::RESCHIPS_SEB::HOUSE_3X3},
    {.uid = 50, .kind = KIND::NINE_SLICE, .parent = 47, .place = PLACE::TOP_CENTRE, .dy = 25, .width = 214,
     .height = 45, .pack = PACK::WINDOW, .image = W::NINE_SLICE_00},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 50, .place = PLACE::CENTRE, .width = 199, .height = 38,
     .text = u"まだ入居希望者はいません\n住み心地を高めましょう", .fontSize = 10, .lineSpace = 3, .anchor = 34},
    {.uid = 48, .kind = KIND::SPRITE, .parent = 47, .dx = 55, .dy = 134, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .anim = ANIM::LOOP},
    {.uid = 45, .kind = KIND::NINE_SLICE, .parent = 47, .place = PLACE::CENTRE, .dy = 34, .width = 208,
     .height = 30, .pack = PACK::WINDOW, .image = W::NINE_SLICE_04},
    Label(40, 45, PLACE::PARENT, 208 - 13 - 14, 10, 14, 10, u"<0>万", 10, 36, {F::LAND_PRICE}),
    Label(42, 45, PLACE::PARENT, 11, 10, 20, 10, u"地価", 10, 33),
    {.uid = 46, .kind = KIND::NINE_SLICE, .parent = 47, .place = PLACE::CENTRE, .dy = 61, .width = 208,
     .height = 30, .pack = PACK::WINDOW, .image = W::NINE_SLICE_04},
    Label(34, 46, PLACE::PARENT, 208 - 13 - 4, 10, 4, 10, u"<0>", 10, 36, {F::COMFORTABLE_LIVING}),
    Label(36, 46, PLACE::PARENT, 11, 10, 40, 10, u"住み心地", 10, 33),
    {.uid = 43, .kind = KIND::IMAGE, .parent = 47, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 100,
     .height = 32, .key = static_cast<int16_t>(ID::_2), .touchLeft = 40, .touchTop = 20, .touchGrowW = 80,
     .touchGrowH = 50, .focusUid = 43, .pack = PACK::WINDOW, .image = W::BUTTON_01, .pressedImage = W::BUTTON_01_A},
    Label(44, 43, PLACE::CENTRE, 0, 0, 70, 10, u"アイテムを使う", 10, 34),
};
// clang-format on

// One column of four 213 x 42 rows, decided by one touch; the bar shows
// only for five groups or more; the cells white, the chosen one
// (255, 221, 141), framed (226, 216, 205).
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::CITIZEN1_HEAD_IMG_ID_LIST},
                            .visibleRows = 4,
                            .cellWidth = 213,
                            .cellHeight = 42,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .focusLeaves = true,
                            .barOffset = 1,
                            .selectedColor = Rgb(0xFFDD8D),
                            .frameColor = Rgb(0xE2D8CD),
                            .minCells = 4}};
}  // namespace pre_citizen_list

// The extern declaration in the header gives this const object external linkage; without that
// include it would be private to this file and the form's constructor could not link to it.
// Applicants and empty state share one element table, switched by HAS_LIST and IS_LIST_ZERO, so
// the two fields have to be opposites or both halves show at once, or neither. The window size
// repeats that of uid 3 and group 47, and the page keys 8 and 9 go with KEY_PAGE_LEFT and
// KEY_PAGE_RIGHT; change them together. CountOf lets the tables grow without touching the counts.
const Layout kSubFormPreCitizenList{.name = u"SubFormPreCitizenList",
                                    .elements = pre_citizen_list::kRows,
                                    .elementCount = CountOf(pre_citizen_list::kRows),
                                    .windowWidth = 240,
                                    .windowHeight = 232,
                                    .lists = pre_citizen_list::kLists,
                                    .listCount = CountOf(pre_citizen_list::kLists),
                                    .maxEventId = SubFormPreCitizenList::MAX_ID,
                                    .windowCancel = true,
                                    .pageCount = 2,
                                    .pageKeyLeft = 8,
                                    .pageKeyRight = 9};

}  // namespace ardel::game::layout
