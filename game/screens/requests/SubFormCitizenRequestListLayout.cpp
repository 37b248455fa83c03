// The layout of SubFormCitizenRequestList: the window "住民からの相談" with
// its page number and arrows, the house room with the page's resident (or
// the baby) and its balloon, the name, the list of three 216 x 36 request
// rows (caption, cost, the block of the request's kind, the shading of a
// sick resident's contest) and the details button "住民詳細".
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/requests/SubFormCitizenRequestList.h"

namespace ardel::game::layout {

namespace citizen_requests {
using F = SubFormCitizenRequestList::FIELD;
constexpr int16_t kRow = 1000;
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
constexpr int32_t kGrey = Rgb(0x9A9A9A), kLabel = Rgb(0x999999), kWhite = Rgb(0xFFFFFF), kInk = Rgb(0x343333);
constexpr int32_t kBlack = Rgb(0x000000);
// The room lies below the title and the list below the room, the details
// button under the list: nothing covers another.
constexpr int16_t kRoomTop = 26, kRoomHeight = 56, kListTop = 84;
// The two buttons' centres either side of the window's middle.
constexpr int16_t kButtonApart = 53;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 233, .height = 226, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 60, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 150},
    // The room with the resident.
    {.uid = 15, .kind = KIND::CLIP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = kRoomTop, .width = 214,
     .height = kRoomHeight},
    {.uid = 14, .kind = KIND::IMAGE, .parent = 15, .place = PLACE::BOTTOM_CENTRE, .dy = 32, .width = 226,
     .height = 120, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_HOME},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 14, .dx = 28, .dy = 80, .show = {F::IS_NOT_BABY}, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, .anim = ANIM::LOOP,
     .layers = {{}, {F::CITIZEN_BODY}, {F::CITIZEN_ARM}, {F::CITIZEN_HEAD}}, .tint = {F::CITIZEN_TOP}},
    {.uid = 8, .kind = KIND::BALLOON, .parent = 14, .dx = 28 + 13, .dy = 80 - 16 - 9, .width = 116, .height = 9,
     .show = {F::IS_ASKING}, .text = u"折り入ってお願いがあります", .fontSize = 9, .anchor = 33},
    {.uid = 87, .kind = KIND::SPRITE, .parent = 14, .dx = 23, .dy = 78, .width = 36, .height = 36,
     .show = {F::IS_BABY}, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_OBJ_00, .anim = ANIM::LOOP},
    {.uid = 17, .kind = KIND::BALLOON, .parent = 14, .dx = 40, .dy = 64 - 9, .width = 89, .height = 9,
     .show = {F::IS_LIST_ZERO}, .text = u"お願い事はありません", .fontSize = 9, .anchor = 33},
    {.uid = 9, .kind = KIND::TEXT, .parent = 14, .dx = 9, .dy = 79, .width = 35, .height = 8, .text = u"<0>",
     .args = {{F::CITIZEN_NAME}}, .fontSize = 8, .anchor = 33, .color = kBlack, .bold = true, .outline = kWhite},
    // The details button, and the item button beside it (the list lies
    // lower than the room's height asks, so the two share the foot).
    {.uid = 18, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = -kButtonApart, .dy = -6,
     .width = 99,
     .height = 21, .key = 21, .touchLeft = 40, .touchTop = 15, .touchGrowW = 80, .touchGrowH = 30, .focusUid = 18,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10,
     .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_10_A, .chips = 8},
    {.uid = 19, .kind = KIND::TEXT, .parent = 18, .place = PLACE::CENTRE, .width = 92, .height = 11,
     .text = u"住民詳細", .fontSize = 11, .anchor = 34, .color = kBlack, .inBox = true},
    {.uid = SubFormCitizenRequestList::ITEM_BUTTON, .kind = KIND::NINE_SLICE, .parent = 3,
     .place = PLACE::BOTTOM_CENTRE, .dx = kButtonApart, .dy = -6, .width = 99, .height = 21,
     .show = {F::VIEW_ITEM_BTN}, .key = static_cast<int16_t>(RuDoviRediro::Key::ID::_3), .touchLeft = 20, .touchGrowW = 40,
     .focusUid = SubFormCitizenRequestList::ITEM_BUTTON, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_10, .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_10_A, .chips = 8},
    {.uid = 83, .kind = KIND::TEXT, .parent = SubFormCitizenRequestList::ITEM_BUTTON, .place = PLACE::CENTRE,
     .width = 85, .height = 17, .text = u"アイテムを使う", .fontSize = 11, .anchor = 34, .color = kBlack,
     .inBox = true},
    {.uid = 84, .kind = KIND::NUMBER, .parent = SubFormCitizenRequestList::ITEM_BUTTON, .place = PLACE::TOP_RIGHT,
     .dx = 2, .dy = -1, .width = 8, .height = 10, .pack = PACK::NUM, .anchor = 24, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::ITEM_NUM}},
    // The requests.
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 8, .dy = kListTop, .width = 216, .height = 108,
     .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 6, .kind = KIND::TEXT, .parent = kRow, .dx = 5, .dy = 1, .width = 195, .height = 15, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::REQUEST_TEXT_LIST}}, .fontSize = 10, .anchor = 33, .color = kBlack,
     .inBox = true},
    // The town meeting's block: its forecast.
    {.uid = 33, .kind = KIND::BOX, .parent = kRow, .dx = 6, .dy = 36 - 2 - 19, .width = 154, .height = 19,
     .show = {F::VIEW_TOWN_MEETING_LIST}, .boxOuter = kGrey, .boxFill = kWhite},
    {.uid = 34, .kind = KIND::BOX, .parent = 33, .place = PLACE::MIDDLE_LEFT, .width = 35, .height = 19,
     .boxFill = kLabel},
    {.uid = 36, .kind = KIND::TEXT, .parent = 34, .place = PLACE::CENTRE, .width = 35, .height = 16,
     .text = u"町内会", .fontSize = 7, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 35, .kind = KIND::TEXT_LAYOUT, .parent = 33, .place = PLACE::MIDDLE_LEFT, .dx = 40, .width = 110,
     .height = 12, .text = u"<0>", .args = {{F::TOWN_MEETING_RESULT_TEXT, 0}}, .fontSize = 8, .anchor = 33,
     .color = kInk},
    // The contest's block: the level asked for and the first two parameters
    // with their grades.
    {.uid = 43, .kind = KIND::BOX, .parent = kRow, .dx = 6, .dy = 36 - 2 - 19, .width = 154, .height = 19,
     .show = {F::VIEW_CONTEST_LIST}, .boxOuter = kGrey, .boxFill = kWhite},
    {.uid = 45, .kind = KIND::BOX, .parent = 43, .place = PLACE::MIDDLE_LEFT, .width = 35, .height = 19,
     .boxFill = kLabel},
    {.uid = 47, .kind = KIND::TEXT, .parent = 45, .place = PLACE::CENTRE, .width = 35, .height = 16,
     .text = u"前評判", .fontSize = 7, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 54, .kind = KIND::BOX, .parent = 43, .dx = 106, .dy = 1, .width = 1, .height = 18, .boxFill = kGrey},
    {.uid = 86, .kind = KIND::BOX, .parent = 43, .dx = 61, .dy = 1, .width = 1, .height = 17, .boxFill = kGrey},
    {.uid = 21, .kind = KIND::SPRITE, .parent = 43, .dx = 41 + 8, .dy = 10, .width = 32, .height = 32,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::CONTEST_RANK_FRAME, 0}},
    {.uid = 38, .kind = KIND::SPRITE, .parent = 43, .dx = 70 + 7, .dy = 2 + 7, .width = 15, .height = 15,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PARAM, .frameRef = {F::CONTEST_ICON_FRAME0, 0}},
    {.uid = 51, .kind = KIND::SPRITE, .parent = 43, .dx = 116 + 7, .dy = 2 + 7, .width = 15, .height = 15,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PARAM, .frameRef = {F::CONTEST_ICON_FRAME1, 0}},
    {.uid = 39, .kind = KIND::SPRITE, .parent = 43, .dx = 89 + 6, .dy = 5 + 6, .width = 16, .height = 16,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_CONTEST_MARK, .scale = 70,
     .frameRef = {F::CONTEST_MARK_ICON_FRAME0, 0}},
    {.uid = 53, .kind = KIND::SPRITE, .parent = 43, .dx = 135 + 6, .dy = 5 + 6, .width = 16, .height = 16,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_CONTEST_MARK, .scale = 70,
     .frameRef = {F::CONTEST_MARK_ICON_FRAME1, 0}},
    // The job's block: the interview's success rate.
    {.uid = 55, .kind = KIND::BOX, .parent = kRow, .dx = 6, .dy = 36 - 2 - 19, .width = 154, .height = 19,
     .show = {F::VIEW_RECRUIT_LIST}, .boxOuter = kGrey, .boxFill = kWhite},
    {.uid = 56, .kind = KIND::BOX, .parent = 55, .place = PLACE::MIDDLE_LEFT, .width = 35, .height = 19,
     .boxFill = kLabel},
    {.uid = 57, .kind = KIND::TEXT, .parent = 56, .place = PLACE::CENTRE, .width = 35, .height = 17,
     .text = u"面接", .fontSize = 7, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 58, .kind = KIND::TEXT_LAYOUT, .parent = 55, .place = PLACE::MIDDLE_LEFT, .dx = 52, .width = 87,
     .height = 12, .text = u"成功率 <0>", .args = {{F::RECRUIT_RESULT_TEXT, 0}}, .fontSize = 8, .anchor = 33,
     .color = kInk},
    // The confession's block: the candidate with the highest friendship.
    {.uid = 72, .kind = KIND::BOX, .parent = kRow, .dx = 6, .dy = 36 - 2 - 19, .width = 154, .height = 19,
     .show = {F::VIEW_PROPOSE_LIST}, .boxOuter = kGrey, .boxFill = kWhite, .clip = true},
    {.uid = 77, .kind = KIND::GAUGE, .parent = 72, .dx = 37, .dy = 6, .width = 31, .height = 7,
     .boxOuter = Rgb(0xD8D0C0), .boxFill = Rgb(0xF07AA0), .value = {F::FRIEND_GAUGE_PERCENT, 0}, .gaugeMax = 100},
    {.uid = 80, .kind = KIND::BOX, .parent = 72, .width = 35, .height = 19, .boxFill = kGrey},
    {.uid = 85, .kind = KIND::TEXT, .parent = 80, .place = PLACE::CENTRE, .width = 35, .height = 17,
     .text = u"候補", .fontSize = 7, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 81, .kind = KIND::SPRITE, .parent = 72, .dx = 71 + 7, .dy = 3 + 7, .width = 14, .height = 14,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::YAZIRUSI, .frame = 2},
    {.uid = 63, .kind = KIND::SPRITE, .parent = 72, .dx = 96 + 18, .dy = 9 + 18, .width = 36, .height = 36,
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .flipMode = 1, .imageRef = {F::FRIEND_HEAD, 0}},
    {.uid = 79, .kind = KIND::TEXT, .parent = 72, .dx = 77 + 25, .dy = 5, .width = 44, .height = 10,
     .text = u"<0>", .args = {{F::FRIEND_NAME, 0}}, .fontSize = 8, .anchor = 33, .color = kBlack, .inBox = true},
    // The cost, right-aligned at the row's lower right, over the blocks.
    {.uid = 32, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dx = 216 - 6 - 87, .dy = 36 - 2 - 17, .width = 87,
     .height = 17, .show = {F::VIEW_REQUEST_COST_LIST}, .text = u"<0>", .args = {{F::REQUEST_COST_LIST}},
     .fontSize = 10, .anchor = 36, .colorRef = {F::REQUEST_COST_COLOR_LIST}},
    // A sick resident's contest request: shaded.
    {.uid = 71, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 205, .height = 36,
     .show = {F::IS_GRAY_OUT_LIST}, .boxFill = Rgb(0xCACACA, 128)},
};
// clang-format on

// One column of three 216 x 36 rows; at least three row frames are drawn.
// A key off the list's edge moves the focus on (down from the last row to
// "住民詳細" and "アイテムを使う"), so that the arrows reach both buttons.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::REQUEST_TEXT_LIST},
                            .visibleRows = SubFormCitizenRequestList::SHOWN,
                            .cellWidth = 216,
                            .cellHeight = 36,
                            .rowTemplate = kRow,
                            .focusLeaves = true,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 4,
                            .selectedColor = Rgb(0xFFDD8D),
                            .frameColor = Rgb(0xF2EEDF),
                            .minCells = SubFormCitizenRequestList::SHOWN}};
}  // namespace citizen_requests

const Layout kSubFormCitizenRequestList{.name = u"SubFormCitizenRequestList",
                                        .elements = citizen_requests::kRows,
                                        .elementCount = CountOf(citizen_requests::kRows),
                                        .windowWidth = 233,
                                        .windowHeight = 226,
                                        .lists = citizen_requests::kLists,
                                        .listCount = CountOf(citizen_requests::kLists),
                                        .maxEventId = SubFormCitizenRequestList::MAX_ID,
                                        // No close button: the title's right page arrow stands
                                        // in that corner; the back key and "戻る" close.
                                        .pageCount = 1,
                                        .pageKeyLeft = 8,
                                        .pageKeyRight = 9};

}  // namespace ardel::game::layout
