// The layout of SubFormContestTop: the window and its page arrows, the
// clipped backdrop with the contest's name, rank and hobby and the resident
// with its aura and balloon, the diagnostic line, the status panel with its
// parameter row (a row template of two cells), the start button with the
// cost, the use-item button with the count, and the introduction's balloon.
#include "game/forms/layout/Res.h"
#include "game/screens/contests/SubFormContestTop.h"

namespace ardel::game::layout {

namespace contest_top {
using F = SubFormContestTop::FIELD;
using K = RuDoviRediro::Key::ID;

// Lays out the contest entry screen as constant data, without drawing code. Each row in kRows has
// a uid and a child names its parent's uid, so the rows form a tree under the root, with every
// parent standing above its children. What changes at run time is given as FIELD ids: a text
// placeholder is paired with one entry in args, and show, frameRef, sebRef, imageRef and value
// name fields in the same way. kLists describes the grid for the one scrolling list, and
// kSubFormContestTop ties both tables to the window size and the page keys.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Colours here carry alpha in the top byte, as the box fill 0x8D000000 shows: black at 141 of 255,
// about 55 percent, for the backing of the diagnostic line. With such a high top byte the unsigned
// literal is above the int32_t maximum, so it needs the static_cast; a bare literal inside a row's
// braces would be a narrowing conversion and would not compile. This blue is the text colour of
// both balloons, the resident's (uid 18) and the introduction's (uid 13), so a change here shows
// in both.
constexpr int32_t kBlue = static_cast<int32_t>(0xFF0C45FBu);
// Outlines the parameter cell, box 1001, around its white fill. The cell's 57 by 18 must agree
// with cellWidth and cellHeight in kLists, and two columns of 57 make exactly the list's width of
// 114, so these numbers change together. Sums such as 56 + 8 keep a box's offset apart from the
// sprite's half size: the rank icon is 32 wide at scale 50, which is 16 on screen, and half of
// that is 8. The cost number hangs from the centred cost icon, so its 21 - 10 and 13 - 10 take
// that icon's half size back out.
constexpr int32_t kGrey = static_cast<int32_t>(0xFF6E6E6Eu);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -39, .dy = 32, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 230, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    // The page arrows on the title row, 70 either side of the centre.
    {.uid = 46, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 40, .touchTop = 20,
     .touchGrowW = 80, .touchGrowH = 40},
    // The contest's scene, clipped. Our icon sprites stand centred on their
    // point: their points lie half their (scaled) size into the boxes.
    {.uid = 45, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 28, .width = 226, .height = 120,
     .clip = true},
    {.uid = 8, .kind = KIND::IMAGE, .parent = 45, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::EVENT_RE_08},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 8, .place = PLACE::TOP_CENTRE, .dx = -8, .dy = 10, .width = 110,
     .height = 12, .text = u"<0>", .args = {{F::CONTEST_NAME}}, .fontSize = 12, .anchor = 34},
    {.uid = 38, .kind = KIND::SPRITE, .parent = 8, .place = PLACE::TOP_CENTRE, .dx = 56 + 8, .dy = 7 + 8, .width = 32,
     .height = 32, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50,
     .frameRef = {F::CONTEST_RANK_FRAME}},
    {.uid = 41, .kind = KIND::SPRITE, .parent = 8, .dx = 113, .dy = 105, .width = 36, .height = 36, .alpha = 150,
     .show = {F::HAS_AURA}, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::AURA, .anim = ANIM::LOOP},
    // The resident, facing left: our motions' layers are the shadow, body, arm
    // and head.
    {.uid = 17, .kind = KIND::SPRITE, .parent = 8, .dx = 113, .dy = 102, .width = 16, .height = 6, .pack = PACK::HUMAN,
     .flipMode = 1, .anim = ANIM::LOOP, .sebRef = {F::CITIZEN_SEB_ID},
     .layers = {{}, {F::CITIZEN_BODY_IMG_ID}, {F::CITIZEN_ARM_IMG_ID}, {F::CITIZEN_HEAD_IMG_ID}}, .tint = {F::CITIZEN_TOP}},
    // (Over the head: our figures stand taller than the table's.)
    {.uid = 18, .kind = KIND::BALLOON, .parent = 17, .dy = -44, .width = 19, .height = 9, .text = u"<0>",
     .args = {{F::FUKIDASHI}}, .fontSize = 9, .anchor = 66, .color = kBlue},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 8, .place = PLACE::TOP_CENTRE, .dx = 10, .dy = 31 + 10, .width = 20, .height = 20,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_HOBBY, .frameRef = {F::HOBBY_ICON}},
    // The diagnostic line (off in the game): white on a dark backing.
    {.uid = 39, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 58, .width = 230, .height = 28,
     .show = {F::VIEW_DEBUG_TEXT}, .boxFill = static_cast<int32_t>(0x8D000000u)},
    {.uid = 1039, .kind = KIND::TEXT_LAYOUT, .parent = 39, .width = 230, .height = 28, .text = u"<0>",
     .args = {{F::DEBUG_TEXT}}, .fontSize = 8, .anchor = 33, .color = kWhite},
    // The status panel.
    {.uid = 28, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -58, .width = 222,
     .height = 40, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00},
    {.uid = 23, .kind = KIND::SPRITE, .parent = 28, .dx = 83 + 6, .dy = 2 + 6, .width = 13, .height = 12, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_CONDITION, .frameRef = {F::CONDITION_FRAME}},
    {.uid = SubFormContestTop::LIST, .kind = KIND::SCROLL_LIST, .parent = 28, .place = PLACE::TOP_CENTRE, .dx = 48,
     .dy = 2, .width = 114, .height = 18, .list = 0},
    {.uid = 1000, .kind = KIND::ROW, .parent = SubFormContestTop::LIST},
    // A cell: white, outlined grey; the icon, the rating mark and the value.
    {.uid = 1001, .kind = KIND::BOX, .parent = 1000, .width = 57, .height = 18, .boxOuter = kGrey, .boxFill = kWhite},
    {.uid = 27, .kind = KIND::SPRITE, .parent = 1001, .place = PLACE::MIDDLE_LEFT, .dx = 3 + 7, .dy = 7, .width = 15, .height = 15,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PARAM, .frameRef = {F::PARAM_FRAME_LIST}},
    {.uid = 24, .kind = KIND::SPRITE, .parent = 1001, .place = PLACE::MIDDLE_LEFT, .dx = 42 + 6, .dy = 1 + 6, .width = 16,
     .height = 16, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_CONTEST_MARK, .scale = 70,
     .frameRef = {F::PARAM_MARK_FRAME_LIST}},
    {.uid = 32, .kind = KIND::TEXT_LAYOUT, .parent = 1001, .place = PLACE::MIDDLE_LEFT, .dx = 22, .dy = 1, .width = 17,
     .height = 12, .text = u"<0>", .args = {{F::PARAM_VALUE_LIST}}, .fontSize = 10, .anchor = 34},
    {.uid = 31, .kind = KIND::TEXT_LAYOUT, .parent = 28, .dx = 16, .dy = 4, .width = 60, .height = 12, .text = u"<0>",
     .args = {{F::CITIZEN_NAME}}, .fontSize = 9, .anchor = 33},
    {.uid = 36, .kind = KIND::TEXT_LAYOUT, .parent = 28, .dx = 74, .dy = 11, .width = 30, .height = 11, .text = u"<0>",
     .args = {{F::CONDITION_NAME}}, .fontSize = 7, .anchor = 34, .color = kWhite, .bold = true,
     .outline = static_cast<int32_t>(0xFF403F3Fu)},
    {.uid = 37, .kind = KIND::SPRITE, .parent = 28, .dx = 1 + 8, .dy = 2 + 8, .width = 32, .height = 32, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::CITIZEN_RANK_FRAME}},
    {.uid = 40, .kind = KIND::BOX, .parent = 28, .dx = 5, .dy = 17, .width = 27, .height = 21, .clip = true},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 40, .dx = 17, .dy = 31, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .anim = ANIM::LOOP},
    // The start button and the cost.
    {.uid = SubFormContestTop::START_BUTTON, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = 1,
     .width = 132, .height = 30, .key = static_cast<int16_t>(K::_1), .touchLeft = 40, .touchGrowW = 80,
     .touchGrowH = 30, .focusUid = SubFormContestTop::START_BUTTON, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUTTON_01_A, .swidth = 100, .sheight = 32},
    {.uid = 10, .kind = KIND::TEXT, .parent = 9, .place = PLACE::CENTRE, .width = 23, .height = 12, .text = u"出発",
     .fontSize = 12, .anchor = 34, .inBox = true},
    {.uid = 21, .kind = KIND::SPRITE, .parent = 9, .dx = -3 + 10, .dy = 1 + 10, .width = 20, .height = 20, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_PTS, .frameRef = {F::COST_PARAM_ID}},
    {.uid = 22, .kind = KIND::NUMBER, .parent = 21, .dx = 21 - 10, .dy = 13 - 10, .width = 8, .height = 10, .pack = PACK::NUM,
     .anchor = 33, .sebId = Res::RESNUM_SEB::NUM_8X10, .imageRef = {F::COST_IMG_ID}, .value = {F::COST_PARAM_VALUE}},
    // The use-item button and the usable items' count.
    {.uid = SubFormContestTop::ITEM_BUTTON, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE,
     .dy = -33, .width = 99, .height = 22, .show = {F::VIEW_ITEM_BTN}, .key = static_cast<int16_t>(K::_3),
     .touchLeft = 30, .touchTop = 20, .touchGrowW = 60, .touchGrowH = 20, .focusUid = SubFormContestTop::ITEM_BUTTON,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = 43, .kind = KIND::TEXT_LAYOUT, .parent = 42, .place = PLACE::CENTRE, .width = 85, .height = 17,
     .text = u"アイテムを使う", .fontSize = 11, .anchor = 34},
    {.uid = 44, .kind = KIND::NUMBER, .parent = 42, .place = PLACE::TOP_RIGHT, .dx = 2, .dy = -1, .width = 8,
     .height = 10, .pack = PACK::NUM, .anchor = 24, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::ITEM_NUM}},
    // The contest's introduction.
    {.uid = 13, .kind = KIND::BALLOON, .parent = 3, .dx = 39, .dy = 162, .width = 135, .height = 9, .text = u"<0>",
     .args = {{F::INTRO}}, .fontSize = 9, .anchor = 33, .color = kBlue},
};
// clang-format on

constexpr List kLists[] = {{.uid = SubFormContestTop::LIST,
                            .count = {F::PARAMS},
                            .columns = 2,
                            .visibleColumns = 2,
                            .visibleRows = 1,
                            .cellWidth = 57,
                            .cellHeight = 18,
                            .rowTemplate = 1000,
                            .twoStep = false,
                            .focusLeaves = true,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false}};
}  // namespace contest_top

// CountOf reads both counts from the tables, so adding a row needs no second edit. The window size
// repeats the 240 by 230 of the window element, uid 3, not the root's 240 by 300. The entry in
// kLists and the scroll list row share the uid LIST, and rowTemplate 1000 is the uid of the ROW
// element that holds the cell. Children of the start button name 9 as their parent and children of
// the use-item button name 42, so START_BUTTON and ITEM_BUTTON must keep those values. Paging has
// keys 8 and 9, apart from the buttons' 1 and 3.
const Layout kSubFormContestTop{.name = u"SubFormContestTop",
                                .elements = contest_top::kRows,
                                .elementCount = CountOf(contest_top::kRows),
                                .windowWidth = 240,
                                .windowHeight = 230,
                                .lists = contest_top::kLists,
                                .listCount = CountOf(contest_top::kLists),
                                .maxEventId = SubFormContestTop::TimeLineEventId::MAX_ID,
                                .titleX = 45,
                                .pageCount = 2,
                                .pageKeyLeft = static_cast<int16_t>(RuDoviRediro::Key::ID::_8),
                                .pageKeyRight = static_cast<int16_t>(RuDoviRediro::Key::ID::_9)};

}  // namespace ardel::game::layout
