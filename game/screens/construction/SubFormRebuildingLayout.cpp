// The layout of SubFormRebuilding: the 236 x 232 window "建替え" with its
// cancel button and page arrows, the preview of the type rebuilt to with
// its name bar and marks, the point costs, the house or facility condition
// panel with its check marks, the figures strip, the rank mark, and the
// rebuild button or the hint cover with its button.
#include "game/forms/layout/Res.h"
#include "game/screens/construction/SubFormRebuilding.h"

namespace ardel::game::layout {

namespace rebuilding {
using F = SubFormRebuilding::FIELD;
// Lays the rebuild screen out as constant data: small constexpr makers build the repeated
// elements, and kRows joins their results with the rows written out in full. A row hangs from its
// parent by uid, and in this table a parent always stands before its children. Changing values are
// named by FIELD references, so the table keeps no state and the fields of SubFormRebuilding
// supply them while the screen runs. Where two rows share a place, a field and its showNot twin,
// or a separate dim flag, picks the one that shows.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// K1 sits on the rebuild button (uid 6) and K2 on the hint button (uid 84), in the order of
// KEY_REBUILD and KEY_HINT. The dim copies, uids 106 and 184, carry no key, so a greyed button has
// nothing to report.
constexpr int16_t K1 = 1, K2 = 2;
// Pictures of the packs this screen names beyond the shared ones.
constexpr int16_t kNineSlice06 = 15, kBgTatekae = 14, kMugen = 19, kLearning3 = 8;
// Both take the default alpha, so the top byte is 0xFF: yellow becomes 0xFFFFFF00 and white
// 0xFFFFFFFF, negative once cast to a signed value. See-through rows keep such opaque colours and
// set the element's own alpha instead.
constexpr int32_t kYellow = Rgb(0xFFFF00), kWhite = Rgb(0xFFFFFF);

// A check mark beside a condition line, its frame the entry of the list.
constexpr Element Mark(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int8_t entry, Ref show2 = {}) {
  // Starting from an empty element matters here, since whatever a maker does not assign keeps the
  // default of Element. A mark thus has no text, no key and no first show condition of its own.
  Element e{};
  // The offsets count from the text the mark belongs to, so a mark follows its line when that
  // moves. The second building's mark in the house panel hangs from the first mark instead, 11
  // lower, which equals the font size 8 plus the line space 3 of the building names.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = dx, e.dy = dy, e.width = 10, e.height = 10;
  // The entry picks a place in condFrameList_, which therefore needs six values: 0 for the land
  // price, 1 for comfort, 2 for savings, 3 for the number of residents, 4 and 5 for the nearby
  // buildings. Both panels read 4 and 5, and entry 5 also waits for VIEW_SECOND_COND_BUILDING
  // through show2.
  e.pack = PACK::COM, e.sebId = kLearning3, e.frameRef = {F::COND_FRAME_LIST, entry}, e.show = show2;
  return e;
}
// A point-type icon of the cost row with its amount (a hook draws the
// amount in its own digit picture).
constexpr Element CostIcon(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t frame) {
  Element e{};
  // Each icon after the first has the icon before it as parent, so dx is a step and not a window
  // position. With 20, 49, 51 and 49 the icons start at 20, 69, 120 and 169, and moving the first
  // one shifts the whole row.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = dx, e.dy = dy, e.width = 20, e.height = 20;
  // The frame chooses the picture within the shared ICON_PTS set, and the four calls pass 0 to 3.
  // All four icons wait for the same field, so the cost row appears or disappears as a whole.
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PTS, e.frame = frame, e.show = {F::VIEW_REBUILDING_COST};
  return e;
}
// Reserves the place of an amount beside its icon, without any text or value. The type becomes the
// hook number that OnDrawHook receives, so it has to agree with the frame of the parent icon:
// CostIcon 33 has frame 2 and its CostNumber 35 passes type 2. Swapping one without the other
// would put an amount beside the wrong point type.
constexpr Element CostNumber(int16_t uid, int16_t icon, int16_t type) {
  Element e{};
  e.uid = uid, e.kind = KIND::HOOK, e.parent = icon, e.dx = 46, e.dy = 6, e.width = 8, e.height = 10;
  e.hook = type;
  return e;
}
// A small condition text of a panel.
constexpr Element CondText(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, const char16_t* text,
                           Ref arg) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = 8;
  // The text holds a single placeholder, filled from args[0]. With "1,200" in COND_CITIZEN_MONEY,
  // the savings line reads 貯金 1,200万以上. A text with a second placeholder would need another
  // argument set here.
  e.text = text, e.args[0] = arg, e.fontSize = 8, e.anchor = 17;
  return e;
}
// "条件" and "周囲施設": white with a black outline, right-aligned in the box.
constexpr Element CondHead(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, const char16_t* text) {
  Element e{};
  // Position and width work together, because the text is aligned to the right edge of its box. In
  // both panels the two headings end at 67: 16 + 51 and 0 + 67 for a house, 16 + 51 and 3 + 64 for
  // a facility. Changing one number alone breaks that common edge.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = 8;
  e.text = text, e.fontSize = 8, e.anchor = 20, e.color = kWhite, e.bold = true, e.inBox = true;
  return e;
}
// Makes the frame for one set of conditions. The house panel (height 58) and the facility panel
// (height 41) are both built here with the same place, so they overlap and rely on IS_HOUSE to
// keep them apart. With house true the panel shows while the field is set; with false, showNot
// turns the test round, so one of the two is visible at a time.
constexpr Element Panel(int16_t uid, int16_t height, bool house) {
  Element e{};
  e.uid = uid, e.kind = KIND::BOX, e.parent = 3, e.place = PLACE::TOP_CENTRE, e.dy = 26, e.width = 183;
  // The height must hold the lowest child: the building names end at 36 + 20 = 56 in the house
  // panel and at 16 + 22 = 38 in the facility one. Half alpha keeps the preview visible, as both
  // begin 26 below the window's top.
  e.height = height, e.alpha = 128, e.boxOuter = Rgb(0x7F5015), e.boxFill = Rgb(0xFFF6D2);
  e.show = {F::IS_HOUSE}, e.showNot = !house;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -230, .dy = 82, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dy = -5, .width = 236, .height = 232, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"<0>", .args = {{F::WINDOW_TITLE}}},
    {.uid = 42, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 22, .width = 230,
     .height = 151, .pack = PACK::WINDOW, .image = kNineSlice06},
    // The rebuild button: keyed while it takes input, a dim copy otherwise.
    {.uid = 6, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 120,
     .height = 30, .show = {F::VIEW_REBUILD_BTN}, .show2 = {F::REBUILD_BTN_VALID}, .key = K1, .touchLeft = 30,
     .touchTop = 10, .touchGrowW = 60, .touchGrowH = 40, .focusUid = 6, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUTTON_01},
    {.uid = 7, .kind = KIND::TEXT, .parent = 6, .width = 120, .height = 30, .text = u"建替え", .fontSize = 12,
     .anchor = 34, .inBox = true},
    {.uid = 106, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 120,
     .height = 30, .alpha = 128, .show = {F::REBUILD_BTN_DIM}, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUTTON_01},
    {.uid = 107, .kind = KIND::TEXT, .parent = 106, .width = 120, .height = 30, .alpha = 128, .text = u"建替え",
     .fontSize = 12, .anchor = 34, .inBox = true},
    // The preview.
    {.uid = 4, .kind = KIND::BOX, .parent = 3, .dx = 12, .dy = 26, .width = 216, .height = 117,
     .boxFill = kWhite, .clip = true},
    {.uid = 41, .kind = KIND::IMAGE, .parent = 4, .dx = -6, .dy = -1, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = kBgTatekae},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 4, .dx = 106, .dy = 105, .pack = PACK::CHIPS,
     .sebRef = {F::AFTER_MODEL_SEB_ID}, .imageRef = {F::AFTER_MODEL_IMG_ID}},
    {.uid = 9, .kind = KIND::BOX, .parent = 4, .place = PLACE::CENTRE, .width = 216, .height = 117, .alpha = 135,
     .show = {F::VIEW_REBUILD_BTN}, .showNot = true, .boxFill = Rgb(0x000000)},
    // The name bar and its marks.
    {.uid = 48, .kind = KIND::BOX, .parent = 3, .place = PLACE::CENTRE, .dy = 18, .width = 100, .height = 14,
     .alpha = 160, .boxFill = Rgb(0x85DEFF)},
    {.uid = 40, .kind = KIND::TEXT, .parent = 48, .place = PLACE::CENTRE, .width = 86, .height = 12, .text = u"<0>",
     .args = {{F::AFTER_MODEL_NAME}}, .fontSize = 12, .anchor = 34, .inBox = true},
    {.uid = 78, .kind = KIND::TEXT, .parent = 48, .dx = 97, .dy = -1, .width = 21, .height = 14,
     .show = {F::IS_AFTER_MODEL_NEW}, .blink = true, .text = u"NEW", .fontSize = 14, .anchor = 34,
     .color = kYellow, .bold = true, .inBox = true, .outline = Rgb(0xFF0000)},
    {.uid = 92, .kind = KIND::TEXT, .parent = 48, .dx = 111, .dy = 3, .width = 46, .height = 10, .show = {F::ONCE},
     .text = u"1回限り", .fontSize = 10, .anchor = 36, .color = kYellow, .bold = true, .inBox = true},
    {.uid = 90, .kind = KIND::TEXT, .parent = 48, .dx = 111, .dy = -10, .width = 46, .height = 10,
     .show = {F::ONCE_EXECUTED}, .text = u"建替え済み", .fontSize = 8, .anchor = 36, .color = Rgb(0xF7902F),
     .bold = true, .inBox = true},
    {.uid = 89, .kind = KIND::IMAGE, .parent = 48, .dx = 142, .dy = 5, .width = 16, .height = 12,
     .show = {F::ONCE}, .showNot = true, .pack = PACK::NUM, .image = kMugen},
    // The cost row.
    CostIcon(26, 3, 20, 176, 0), CostNumber(27, 26, 0), CostIcon(29, 26, 49, 0, 1), CostNumber(31, 29, 1),
    CostIcon(33, 29, 51, 0, 2), CostNumber(35, 33, 2), CostIcon(37, 33, 49, 0, 3), CostNumber(39, 37, 3),
    // The house condition panel.
    Panel(65, 58, true),
    CondHead(67, 65, 16, 3, 51, u"条件"),
    CondText(69, 65, 82, 3, 99, u"住み心地 <0>以上", {F::COND_COMFORTABLE_LIVING}),
    Mark(93, 69, -6, 4, 1),
    CondHead(71, 65, 0, 36, 67, u"周囲施設"),
    {.uid = 73, .kind = KIND::TEXT_LAYOUT, .parent = 65, .dx = 82, .dy = 36, .width = 98, .height = 20,
     .text = u"<0>", .args = {{F::COND_BUILDING_NAME}}, .fontSize = 8, .lineSpace = 3, .anchor = 17},
    Mark(96, 73, -6, 4, 4),
    Mark(99, 96, 0, 11, 5, {F::VIEW_SECOND_COND_BUILDING}),
    CondText(75, 65, 82, 14, 99, u"貯金 <0>万以上", {F::COND_CITIZEN_MONEY}),
    Mark(94, 75, -6, 4, 2),
    CondText(77, 65, 82, 25, 99, u"入居数 <0>人以上", {F::COND_LIVING_NUM}),
    Mark(95, 77, -6, 4, 3),
    // The facility condition panel.
    Panel(50, 41, false),
    CondHead(53, 50, 16, 3, 51, u"条件"),
    CondText(55, 50, 81, 3, 96, u"地価 <0>万以上", {F::COND_LAND_PRICE}),
    Mark(97, 55, -6, 3, 0),
    CondHead(57, 50, 3, 16, 64, u"周囲施設"),
    {.uid = 59, .kind = KIND::TEXT_LAYOUT, .parent = 50, .dx = 81, .dy = 16, .width = 96, .height = 22,
     .text = u"<0>", .args = {{F::COND_BUILDING_NAME}}, .fontSize = 8, .lineSpace = 3, .anchor = 17},
    Mark(98, 59, -6, 3, 4),
    Mark(100, 50, 75, 31, 5, {F::VIEW_SECOND_COND_BUILDING}),
    // The figures strip.
    {.uid = 47, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 146, .width = 160, .height = 24,
     .alpha = 80, .boxFill = kWhite},
    {.uid = 43, .kind = KIND::TEXT, .parent = 47, .place = PLACE::TOP_RIGHT, .dx = -4, .dy = 1, .width = 77,
     .height = 8, .show = {F::VIEW_VISIT_PRICE}, .text = u"利用料金 <0>万～", .args = {{F::VISIT_PRICE}},
     .fontSize = 8, .anchor = 20, .inBox = true},
    {.uid = 61, .kind = KIND::TEXT, .parent = 47, .place = PLACE::TOP_RIGHT, .dx = -4, .dy = 1, .width = 73,
     .height = 8, .show = {F::VIEW_VISIT_PRICE}, .showNot = true, .text = u"利用料金 なし", .fontSize = 8,
     .anchor = 20, .inBox = true},
    {.uid = 63, .kind = KIND::TEXT, .parent = 47, .place = PLACE::BOTTOM_RIGHT, .dx = -4, .dy = -2, .width = 73,
     .height = 8, .show = {F::VIEW_SALARY}, .text = u"給与 <0>万～", .args = {{F::SALARY}}, .fontSize = 8,
     .anchor = 20, .inBox = true},
    {.uid = 44, .kind = KIND::TEXT, .parent = 47, .place = PLACE::BOTTOM_RIGHT, .dx = -4, .dy = -2, .width = 78,
     .height = 8, .show = {F::VIEW_SALARY}, .showNot = true, .text = u"給与 なし", .fontSize = 8, .anchor = 20,
     .inBox = true},
    {.uid = 46, .kind = KIND::TEXT, .parent = 47, .dx = 4, .dy = 2, .width = 70, .height = 8, .show = {F::VIEW_COST},
     .text = u"維持費 <0>万", .args = {{F::COST}}, .fontSize = 8, .anchor = 17},
    {.uid = 49, .kind = KIND::SPRITE, .parent = 3, .dx = 55, .dy = 113, .width = 32, .height = 32,
     .show = {F::VIEW_RANK}, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 80,
     .frameRef = {F::RANK}},
    {.uid = 79, .kind = KIND::TEXT, .parent = 3, .dx = 11, .dy = 28, .width = 32, .height = 12,
     .show = {F::VIEW_REBUILD_BTN}, .text = u"発見済", .fontSize = 9, .anchor = 34, .color = kYellow,
     .bold = true, .inBox = true},
    {.uid = 82, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 85, .width = 104, .height = 17,
     .alpha = 171, .show = {F::IS_AFTER_MODEL_NEW}, .boxOuter = Rgb(0x898888), .boxFill = Rgb(0xD1D1D1)},
    {.uid = 83, .kind = KIND::TEXT, .parent = 82, .place = PLACE::CENTRE, .width = 91, .height = 14,
     .text = u"建てたことがありません", .fontSize = 8, .anchor = 34, .inBox = true},
    // The hint cover and its button.
    {.uid = 80, .kind = KIND::BOX, .parent = 3, .dx = 5, .dy = 24, .width = 226, .height = 146,
     .show = {F::VIEW_HINT_BTN}, .boxOuter = Rgb(0x808080), .boxInner = Rgb(0xFFFFFF), .boxFill = Rgb(0x9C9C9C)},
    {.uid = 81, .kind = KIND::TEXT_LAYOUT, .parent = 80, .place = PLACE::CENTRE, .dy = 5, .width = 153,
     .height = 52, .text = u"#<0> <1>\n発見条件を購入", .args = {{F::REBUILDING_NUMBER}, {F::AFTER_MODEL_NAME}},
     .fontSize = 12, .lineSpace = 3, .anchor = 34, .color = kWhite, .bold = true},
    {.uid = 84, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 58, .dy = 197, .width = 120, .height = 30,
     .show = {F::VIEW_HINT_BTN}, .show2 = {F::REBUILD_BTN_VALID}, .key = K2, .focusUid = 84, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUTTON_01},
    {.uid = 85, .kind = KIND::TEXT, .parent = 84, .width = 120, .height = 30, .text = u"ヒントを購入", .fontSize = 10,
     .anchor = 34, .inBox = true},
    {.uid = 184, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 58, .dy = 197, .width = 120, .height = 30,
     .alpha = 128, .show = {F::HINT_BTN_DIM}, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01},
    {.uid = 185, .kind = KIND::TEXT, .parent = 184, .width = 120, .height = 30, .alpha = 128,
     .text = u"ヒントを購入", .fontSize = 10, .anchor = 34, .inBox = true},
    // The message when neither button shows.
    {.uid = 88, .kind = KIND::GROUP, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .width = 193, .height = 36,
     .show = {F::VIEW_HINT_BTN}, .showNot = true},
    {.uid = 86, .kind = KIND::TEXT, .parent = 88, .place = PLACE::CENTRE, .dy = -15, .width = 211, .height = 19,
     .show = {F::VIEW_NO_BUTTON}, .text = u"条件を満たすと建替えできます", .fontSize = 10, .anchor = 34,
     .inBox = true},
    // The page arrows, 70 either side of the centre at the window's y + 100.
    {.uid = 140, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 100, .width = 140, .touchLeft = 40, .touchTop = 20,
     .touchGrowW = 80, .touchGrowH = 40},
};
// clang-format on
}  // namespace rebuilding

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this file and the screen's constructor could not link to it. The window
// size repeats the 236 x 232 of the WINDOW row, so the two must change together. CountOf follows
// the table, so added rows need no count kept by hand. The page keys 8 and 9 stay clear of the
// button keys 1 and 2.
const Layout kSubFormRebuilding{.name = u"SubFormRebuilding",
                                .elements = rebuilding::kRows,
                                .elementCount = CountOf(rebuilding::kRows),
                                .windowWidth = 236,
                                .windowHeight = 232,
                                .titleX = 43,
                                .windowCancel = true,
                                .pageCount = 2,
                                .pageKeyLeft = 8,
                                .pageKeyRight = 9};

}  // namespace ardel::game::layout
