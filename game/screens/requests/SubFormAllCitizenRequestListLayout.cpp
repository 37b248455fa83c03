// The layout of SubFormAllCitizenRequestList: the window "相談一覧", the
// list of four 221 x 41 rows under its four tabs (each with its count), a
// row being the resident's figure and name, the caption in a balloon, the
// cost and the block of the request's kind, and the line of an empty tab.
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormAllCitizenRequestList.h"

namespace ardel::game::layout {

namespace all_requests {
using F = SubFormAllCitizenRequestList::FIELD;
// These two uids name templates, not elements drawn once: kLists passes them as rowTemplate and
// tabTemplate, and elements reach them through .parent. They sit well above the highest plain uid,
// 77, because a shared number would make a .parent ambiguous. Under kRow the four kind blocks (41,
// 45, 55 and 59) fill the same 154 x 19 rectangle at 2, 22, so a row must have at most one of the
// IS_TOWN_MEETING, IS_CONTEST, IS_RECRUIT and IS_PROPOSE flags set, or blocks overlap. Each FIELD
// array used under kRow needs an entry for every name in CITIZEN_NAME_LIST, which gives the row
// count.
constexpr int16_t kRow = 1000, kTab = 1001;
// Takes a plain 24-bit colour and forces the top byte to FF, so the result is opaque whatever that
// byte held: Rgb(0x9A9A9A) is 0xFF9A9A9A, stored as the negative int32_t -6645094. Colour fields
// should therefore not be tested by sign. A translucent colour can't go through here, which is why
// the shade of element 23 is cast by hand: 0x5C000000 is black at alpha 92 of 255, about 36
// percent, and Rgb would turn it into solid black over the row.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// kGrey draws the block borders and the contest's two dividers, and kLabel fills the caption cell
// at a block's left. The confession's cell, element 62, takes kGrey instead, so a change to kLabel
// alone leaves that one behind. In the table below, many sprite offsets are sums of a left or top
// edge and half the drawn size: 69 + 7 for a 15 wide icon, 97 + 18 for a 36 wide head, and 40 + 8
// for the rank, whose 32 pixels at scale 50 come out 16 wide. When resizing one, change the second
// term with it.
constexpr int32_t kGrey = Rgb(0x9A9A9A), kLabel = Rgb(0x999999), kWhite = Rgb(0xFFFFFF), kInk = Rgb(0x343333);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 236, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"相談一覧"},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 7, .dy = 58, .width = 221, .height = 164, .list = 0},
    // ---- the tab template: tab t reads entry t ----
    {.uid = kTab, .kind = KIND::TAB, .parent = 5},
    {.uid = 76, .kind = KIND::IMAGE, .parent = kTab, .width = 56, .height = 24, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUILDING_TAB_0},
    {.uid = 77, .kind = KIND::IMAGE, .parent = kTab, .width = 56, .height = 24, .show = {F::IS_SELECT_TAB_LIST},
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUILDING_TAB_1},
    {.uid = 69, .kind = KIND::TEXT_LAYOUT, .parent = kTab, .place = PLACE::CENTRE, .dy = 2, .width = 51,
     .height = 13, .text = u"<0>", .args = {{F::TAB_NAMES}}, .fontSize = 10, .anchor = 34},
    {.uid = 75, .kind = KIND::NUMBER, .parent = kTab, .place = PLACE::TOP_RIGHT, .dx = -1, .dy = 1, .width = 6,
     .height = 8, .show = {F::VIEW_TAB_NUM_LIST}, .pack = PACK::NUM, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_6X8, .value = {F::TAB_NUM_LIST}},
    // ---- the row template: row i reads request i of the shown tab ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 6, .kind = KIND::BOX, .parent = kRow, .width = 221, .height = 41, .rows = ROWS::DATA, .clip = true},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 6, .dx = 12, .dy = 30, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT,
     .layers = {{}, {F::CITIZEN_BODY_IMG_ID_LIST}, {F::CITIZEN_ARM_IMG_ID_LIST}, {F::CITIZEN_HEAD_IMG_ID_LIST}}, .tint = {F::CITIZEN_TOP_LIST}},
    {.uid = 8, .kind = KIND::TEXT, .parent = 6, .place = PLACE::TOP_RIGHT, .dx = -3, .dy = 28, .width = 60,
     .height = 10, .text = u"<0>", .args = {{F::CITIZEN_NAME_LIST}}, .fontSize = 8, .anchor = 40, .inBox = true},
    {.uid = 9, .kind = KIND::BALLOON, .parent = 6, .dx = 18, .dy = 11, .width = 157, .height = 16, .text = u"<0>",
     .args = {{F::CITIZEN_REQUEST_TEXT_LIST}}, .fontSize = 9, .anchor = 33},
    {.uid = 22, .kind = KIND::TEXT_LAYOUT, .parent = 6, .dx = 162, .dy = 2, .width = 57, .height = 23,
     .show = {F::VIEW_REQUEST_COST_LIST}, .text = u"<0>", .args = {{F::REQUEST_COST_LIST}}, .fontSize = 10,
     .anchor = 40, .colorRef = {F::REQUEST_COST_COLOR_LIST}},
    // The town meeting's block: its forecast.
    {.uid = 41, .kind = KIND::BOX, .parent = 6, .dx = 2, .dy = 22, .width = 154, .height = 19,
     .show = {F::IS_TOWN_MEETING_LIST}, .boxOuter = kGrey, .boxFill = kWhite},
    {.uid = 42, .kind = KIND::BOX, .parent = 41, .place = PLACE::MIDDLE_LEFT, .dx = 1, .width = 35, .height = 19,
     .boxFill = kLabel},
    {.uid = 43, .kind = KIND::TEXT, .parent = 42, .place = PLACE::CENTRE, .dx = -1, .width = 34, .height = 19,
     .text = u"町内会", .fontSize = 7, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 44, .kind = KIND::TEXT_LAYOUT, .parent = 41, .place = PLACE::MIDDLE_LEFT, .dx = 45, .width = 101,
     .height = 12, .text = u"<0>", .args = {{F::TOWN_MEETING_RESULT_TEXT_LIST}}, .fontSize = 8, .anchor = 33,
     .color = kInk},
    // The contest's block: the level asked for and the first two parameters
    // with their grades.
    {.uid = 45, .kind = KIND::BOX, .parent = 6, .dx = 2, .dy = 22, .width = 154, .height = 19,
     .show = {F::IS_CONTEST_LIST}, .boxOuter = kGrey, .boxFill = kWhite},
    {.uid = 46, .kind = KIND::BOX, .parent = 45, .place = PLACE::MIDDLE_LEFT, .dx = 1, .width = 35, .height = 19,
     .boxFill = kLabel},
    {.uid = 47, .kind = KIND::TEXT, .parent = 46, .place = PLACE::CENTRE, .dx = -1, .width = 34, .height = 19,
     .text = u"前評判", .fontSize = 7, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 48, .kind = KIND::BOX, .parent = 45, .dx = 106, .dy = 1, .width = 1, .height = 18, .boxFill = kGrey},
    {.uid = 49, .kind = KIND::BOX, .parent = 45, .dx = 59, .dy = 1, .width = 1, .height = 18, .boxFill = kGrey},
    {.uid = 50, .kind = KIND::SPRITE, .parent = 45, .dx = 69 + 7, .dy = 2 + 7, .width = 15, .height = 15,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PARAM, .frameRef = {F::CONTEST_PARAM_ICON_FRAME_LIST1}},
    {.uid = 51, .kind = KIND::SPRITE, .parent = 45, .dx = 116 + 7, .dy = 2 + 7, .width = 15, .height = 15,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PARAM, .frameRef = {F::CONTEST_PARAM_ICON_FRAME_LIST2}},
    {.uid = 52, .kind = KIND::SPRITE, .parent = 45, .dx = 89 + 6, .dy = 4 + 6, .width = 16, .height = 16,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_CONTEST_MARK, .scale = 70,
     .frameRef = {F::CONTEST_MARK_ICON_FRAME_LIST1}},
    {.uid = 53, .kind = KIND::SPRITE, .parent = 45, .dx = 136 + 6, .dy = 4 + 6, .width = 16, .height = 16,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_CONTEST_MARK, .scale = 70,
     .frameRef = {F::CONTEST_MARK_ICON_FRAME_LIST2}},
    {.uid = 54, .kind = KIND::SPRITE, .parent = 45, .dx = 40 + 8, .dy = 10, .width = 32, .height = 32,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::CONTEST_RANK_FRAME_LIST}},
    // The job's block: the interview's success rate.
    {.uid = 55, .kind = KIND::BOX, .parent = 6, .dx = 2, .dy = 22, .width = 154, .height = 19,
     .show = {F::IS_RECRUIT_LIST}, .boxOuter = kGrey, .boxFill = kWhite},
    {.uid = 56, .kind = KIND::BOX, .parent = 55, .place = PLACE::MIDDLE_LEFT, .dx = 1, .width = 35, .height = 19,
     .boxFill = kLabel},
    {.uid = 57, .kind = KIND::TEXT, .parent = 56, .place = PLACE::CENTRE, .dx = -1, .width = 33, .height = 19,
     .text = u"面接", .fontSize = 7, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 58, .kind = KIND::TEXT_LAYOUT, .parent = 55, .place = PLACE::MIDDLE_LEFT, .dx = 45, .width = 101,
     .height = 12, .text = u"成功率 <0>", .args = {{F::RECRUIT_RESULT_TEXT_LIST}}, .fontSize = 8, .anchor = 33,
     .color = kInk},
    // The confession's block: the candidate with the highest friendship.
    {.uid = 59, .kind = KIND::BOX, .parent = 6, .dx = 2, .dy = 22, .width = 154, .height = 19,
     .show = {F::IS_PROPOSE_LIST}, .boxOuter = kGrey, .boxFill = kWhite, .clip = true},
    {.uid = 61, .kind = KIND::GAUGE, .parent = 59, .dx = 37, .dy = 6, .width = 31, .height = 7,
     .boxOuter = Rgb(0xD8D0C0), .boxFill = Rgb(0xF07AA0), .value = {F::FRIEND_GAUGE_PERCENT_LIST}, .gaugeMax = 100},
    {.uid = 62, .kind = KIND::BOX, .parent = 59, .dx = 1, .width = 35, .height = 19, .boxFill = kGrey},
    {.uid = 64, .kind = KIND::TEXT, .parent = 62, .place = PLACE::CENTRE, .dx = -1, .width = 35, .height = 19,
     .text = u"候補", .fontSize = 7, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 65, .kind = KIND::SPRITE, .parent = 59, .dx = 97 + 18, .dy = 9 + 18, .width = 36, .height = 36,
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .flipMode = 1,
     .imageRef = {F::FRIEND_HEAD_IMG_ID_LIST}},
    {.uid = 66, .kind = KIND::SPRITE, .parent = 59, .dx = 72 + 7, .dy = 3 + 7, .width = 14, .height = 14,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::YAZIRUSI, .frame = 2},
    {.uid = 63, .kind = KIND::TEXT, .parent = 59, .dx = 53 + 55, .dy = 5, .width = 44, .height = 10,
     .text = u"<0>", .args = {{F::FRIEND_NAME_LIST}}, .fontSize = 8, .anchor = 33, .bold = true,
     .outline = Rgb(0xFFFFFF)},
    // A sick resident's contest request: shaded.
    {.uid = 23, .kind = KIND::BOX, .parent = 6, .width = 221, .height = 41, .show = {F::IS_GRAY_OUT_LIST},
     .boxFill = static_cast<int32_t>(0x5C000000u)},
    {.uid = 74, .kind = KIND::TEXT, .parent = 3, .place = PLACE::CENTRE, .width = 100, .height = 10,
     .show = {F::IS_LIST_ZERO}, .text = u"相談は届いていません", .fontSize = 10, .anchor = 34, .inBox = true},
};
// clang-format on

// One column of four 221 x 41 rows under four 24-high tabs 55 apart; at
// least four row frames are drawn. The pad's focus moves between the tabs
// and the rows: up from the first row (or down from the last) onto the
// shown tab, down from the tabs onto the first row.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::CITIZEN_NAME_LIST},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = SubFormAllCitizenRequestList::SHOWN,
                            .cellWidth = 221,
                            .cellHeight = 41,
                            .rowTemplate = kRow,
                            .tabTemplate = kTab,
                            .tabNum = 4,
                            .tabHeight = 24,
                            .tabTouchAbove = 38,
                            .focusLeaves = true,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 3,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .frameColor = static_cast<int32_t>(0xFFE4E4E4u),
                            .minCells = SubFormAllCitizenRequestList::SHOWN,
                            .tabSize = 24}};
}  // namespace all_requests

// The header's extern declaration gives this const object external linkage; without that include
// it would be private to this source file and the screen's constructor could not link to it.
// CountOf takes both counts from the tables, so adding an element needs no edit here. The list is
// tied together by hand: element 5 has .list = 0, the index into kLists, whose entry repeats uid
// 5, as does LIST_UID in the header. The sizes agree too: 4 rows of 41 make the element's height
// of 164, and four 56 wide tabs at a step of 55 span 3 * 55 + 56 = 221, its width.
const Layout kSubFormAllCitizenRequestList{.name = u"SubFormAllCitizenRequestList",
                                           .elements = all_requests::kRows,
                                           .elementCount = CountOf(all_requests::kRows),
                                           .windowWidth = 240,
                                           .windowHeight = 236,
                                           .lists = all_requests::kLists,
                                           .listCount = CountOf(all_requests::kLists),
                                           .maxEventId = SubFormAllCitizenRequestList::MAX_ID,
                                           .titleX = 45};

}  // namespace ardel::game::layout
