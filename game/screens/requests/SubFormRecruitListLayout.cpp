// The layout of SubFormRecruitList: the window "面接できるお店" with its page
// number, the resident's figure, name and balloon, the framed list of five
// 219 x 24 shop rows under the heads "成功率", "給料" and "費用" (the shop's
// type and name, the rate, the salary, the fee's point kind and amount,
// the "面接済" shade) and the strip of the four parameter marks below.
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormRecruitList.h"

namespace ardel::game::layout {

namespace recruit_list {
using F = SubFormRecruitList::FIELD;
// The uid of the row template. The list names it in rowTemplate and the cells of a shop row name
// it as their parent, so the three uses must agree. It lies well above the other uids, which end
// at 60, and so cannot clash with them.
constexpr int16_t kRow = 1000;
// Colours are signed 32-bit values with alpha in the top byte. The literals do not fit a signed
// int, so they are written unsigned and cast; opaque white becomes -1.
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u), kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Puts alpha above the 24 colour bits and is opaque unless told otherwise. Rgb(0xFF0000) gives
// 0xFFFF0000, and the shade over a tried shop, Rgb(0x000000, 99), gives 0x63000000, a black
// through which the row still shows. The colour must stay within 24 bits, since higher bits would
// mix into the alpha.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// kShort colours element 15, which takes the place of element 14 in the fee column. Both read
// POINTS and test POINTS_SHORT, 14 with showNot set, so exactly one of them is shown for a row. A
// change to the position of one has to be made to the other, or the amount will jump when the
// balance no longer covers it.
constexpr int32_t kHead = Rgb(0x0070BE), kShort = Rgb(0xFF0000);

// Makes one column head above the shop rows; only the uid, the horizontal place, the width, the
// text and the anchor differ between heads.
constexpr Element HeadText(int16_t uid, int16_t dx, int16_t w, const char16_t* text, int16_t anchor) {
  Element e{};
  // Parent 20 is the frame around the list, so dx counts from the frame and not from the window.
  // With dy 4 and height 10 a head ends at 14, just above the scroll list, which starts at 16 in
  // the same frame. The widest reach is that of the last head, 177 + 43 = 220, within the frame's
  // 224.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = 20, e.dx = dx, e.dy = 4, e.width = w, e.height = 10, e.text = text;
  e.fontSize = 10, e.anchor = anchor, e.color = kHead, e.inBox = true;
  return e;
}
// Makes the icon of one resident parameter in the bottom strip. The frame is fixed and equals the
// parameter's index, 0 to 3, in the same order as InitBottom fills the marks.
constexpr Element Param(int16_t uid, int16_t dx, int16_t frame) {
  Element e{};
  // Parent 25 is the strip shown by VIEW_BOTTOM, so the icons go with it when no shop is
  // highlighted. The four calls place them 40 apart, at 63, 103, 143 and 183.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 25, e.dx = dx, e.dy = 10, e.width = 15, e.height = 15;
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PARAM, e.frame = frame;
  return e;
}
// Makes the mark beside a parameter icon. `parent` is the uid of that icon, so the mark moves with
// it: Mark(42, 40, 3) hangs on the icon at 183 and lands at 183 + 18 = 201 in the strip.
constexpr Element Mark(int16_t uid, int16_t parent, int8_t p) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = 18, e.width = 16, e.height = 16;
  // The frame is read from entry p of paramResultFrames_ instead of being fixed, so the mark
  // changes with the highlighted shop without the layout being touched. That array has four
  // entries, so p must stay within 0 to 3 and match the frame given to the icon.
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_CONTEST_MARK, e.frameRef = {F::PARAM_FRAMES, p};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 24, .kind = KIND::SPRITE, .parent = 3, .dx = 26, .dy = 56, .width = 16, .height = 6, .pack = PACK::HUMAN,
     .sebRef = {F::CITIZEN_SEB}, .layers = {{}, {F::CITIZEN_BODY}, {F::CITIZEN_ARM}, {F::CITIZEN_HEAD}}, .tint = {F::CITIZEN_TOP}},
    {.uid = 20, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = -2, .dy = 50, .width = 224,
     .height = 140, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .chips = 10},
    HeadText(17, 64, 55, u"成功率", 34),
    HeadText(23, 124, 51, u"給料", 34),
    HeadText(18, 177, 43, u"費用", 36),
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 20, .dx = 2, .dy = 16, .width = 219, .height = 120, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 11, .kind = KIND::SPRITE, .parent = kRow, .dx = 173 + 10, .dy = 2 + 10, .width = 20, .height = 20,
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PTS, .frameRef = {F::POINT_ICONS}},
    {.uid = 14, .kind = KIND::NUMBER, .parent = kRow, .place = PLACE::TOP_RIGHT, .dx = -5, .dy = 7, .width = 8,
     .height = 10, .show = {F::POINTS_SHORT}, .showNot = true, .rows = ROWS::DATA, .pack = PACK::NUM, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::POINTS}},
    // A fee the player cannot pay is written in red.
    {.uid = 15, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::TOP_RIGHT, .dx = -5, .dy = 7, .width = 20,
     .height = 10, .show = {F::POINTS_SHORT}, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::POINTS}},
     .fontSize = 10, .anchor = 20, .color = kShort, .inBox = false},
    {.uid = 6, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 6, .dy = -4, .width = 70,
     .height = 14, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::BASE_NAMES}}, .fontSize = 10, .anchor = 33,
     .color = kBlack, .inBox = true},
    {.uid = 19, .kind = KIND::TEXT, .parent = kRow, .dx = 92, .dy = 12, .width = 19, .height = 10, .rows = ROWS::DATA,
     .text = u"<0>%", .args = {{F::RATES}}, .fontSize = 10, .anchor = 34, .color = kBlack},
    {.uid = 22, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 129, .width = 42, .height = 12,
     .rows = ROWS::DATA, .text = u"<0>万", .args = {{F::SALARIES}}, .fontSize = 10, .anchor = 34, .color = kBlack,
     .inBox = true, .comma = true},
    {.uid = 46, .kind = KIND::TEXT, .parent = kRow, .dx = 7, .dy = 16, .width = 67, .height = 6, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 6, .anchor = 33, .color = kBlack},
    {.uid = 9, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 219, .height = 24, 
     .show = {F::GRAY_OUTS}, .rows = ROWS::DATA, .boxFill = Rgb(0x000000, 99)},
    {.uid = 10, .kind = KIND::TEXT, .parent = 9, .width = 219, .height = 24, .text = u"面接済", .fontSize = 10,
     .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 25, .kind = KIND::CLIP, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = -3, .dy = -2, .width = 221,
     .height = 30, .show = {F::VIEW_BOTTOM}},
    {.uid = 28, .kind = KIND::TEXT, .parent = 25, .dx = 7, .dy = 18, .width = 20, .height = 10, .text = u"評価",
     .fontSize = 10, .anchor = 33, .color = kBlack},
    Param(29, 63, 0), Mark(30, 29, 0), Param(32, 103, 1), Mark(34, 32, 1),
    Param(36, 143, 2), Mark(38, 36, 2), Param(40, 183, 3), Mark(42, 40, 3),
    {.uid = 27, .kind = KIND::TEXT, .parent = 3, .dx = 224, .dy = 39, .width = 19, .height = 10, .text = u"<0>",
     .args = {{F::CITIZEN_NAME}}, .fontSize = 10, .anchor = 36, .color = kBlack},
    {.uid = 45, .kind = KIND::BALLOON, .parent = 3, .dx = 35, .dy = 38, .width = 53, .height = 9,
     .text = u"がんばります", .fontSize = 9, .anchor = 33, .color = Rgb(0x0C45FB)},
    {.uid = 60, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140},
};
// clang-format on

constexpr List kLists[] = {{.uid = 5,
                            .count = {F::BASE_NAMES},
                            .visibleRows = SubFormRecruitList::SHOWN,
                            .cellWidth = 219,
                            .cellHeight = 24,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .selectedColor = Rgb(0xFFDD8D),
                            .frameColor = Rgb(0xEEEEEE),
                            .minCells = SubFormRecruitList::SHOWN}};
}  // namespace recruit_list

// A const at namespace scope is private to its source file unless declared extern before; the
// declaration in SubFormRecruitList.h gives this one the linkage that the screen's constructor
// needs, so that include must stay. The list takes its row count from the length of BASE_NAMES,
// and its five visible rows of 24 fill the scroll element's height of 120 exactly. A change to
// SHOWN or to the cell height therefore needs the height of element 5 changed too.
const Layout kSubFormRecruitList{.name = u"SubFormRecruitList",
                                 .elements = recruit_list::kRows,
                                 .elementCount = CountOf(recruit_list::kRows),
                                 .windowWidth = 240,
                                 .windowHeight = 216,
                                 .lists = recruit_list::kLists,
                                 .listCount = CountOf(recruit_list::kLists),
                                 .maxEventId = SubFormRecruitList::MAX_ID,
                                 .titleX = 45,
                                 .pageCount = 1,
                                 .pageKeyLeft = 8,
                                 .pageKeyRight = 9};

}  // namespace ardel::game::layout
