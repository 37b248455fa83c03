// The layout of SubFormTownRank: over a dimmed town, the rank window with
// the rank-up picture (the rank label, the current rank with its icon, two
// secretaries), the "ランクアップ条件" bar, the list of conditions, the
// apply button "申請する" and, at the highest rank, the congratulation box.
#include "game/forms/layout/Res.h"
#include "game/screens/standing/SubFormTownRank.h"

namespace ardel::game::layout {

namespace town_rank {
using F = SubFormTownRank::FIELD;
// Packs a colour as alpha in the top byte over 0xRRGGBB, so Rgb(0xAF6A14) gives the bits
// 0xFFAF6A14. The shift is done on uint32_t because 0xFF moved up 24 places does not fit a signed
// 32-bit value, and the cast then yields a negative number with the same bits. The rgb argument
// must stay within 24 bits, as higher ones would be ORed into the alpha. The see-through boxes
// below keep the default alpha here and set the element's own .alpha instead.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// The uid of the list's row template, well above the other uids of the table, the highest of which
// is 34. It ties three places together: the ROW element, the .parent of every cell element, and
// .rowTemplate in kLists. Cell positions count from the row's corner. A cell is 224 by 28, so four
// fill the list's height of 112, and OnCreateScrollList turns the scroll bar on by the same four:
// change one and the others have to follow.
constexpr int16_t kRow = 1000;
// An image number in PACK::WINDOW, so it means nothing with another pack. The plate is 223 by 27
// at dx 1 inside a 224 by 28 cell, which leaves the cell's left column and bottom line uncovered
// as a gap between rows.
constexpr int16_t kPlate = 63;  // the row decoration
// One sprite set serves both states of a condition: frame 0 in uid 26 while it is open, frame 1 in
// uid 9 once it is met. Both read IS_COND_OK_LIST, and .showNot inverts the first, so a row shows
// exactly one of them. The same flag swaps the rest of the row: when isCondOKList_[i] is true, the
// current value (uid 8) goes and the dark veil (23), the coloured box (27) and the caption (28)
// come.
constexpr int16_t kMarks = Res::RESCOM_SEB::LEARNING3;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 21, .kind = KIND::BOX, .parent = 2, .width = 321, .height = 240, .alpha = 70, .boxFill = Rgb(0x000000)},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 238, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_RANK, .chips = 40},
    {.uid = 20, .kind = KIND::BOX, .parent = 3, .dx = 4, .dy = 2, .width = 231, .height = 234,
     .boxFill = Rgb(0xAF6A14)},
    {.uid = 30, .kind = KIND::TEXT, .parent = 3, .dx = 123, .dy = 138, .show = {F::IS_LIST_ZERO},
     .text = u"まだ何も届いていません", .anchor = 34},
    // The rank-up picture, seen through the clip.
    {.uid = 11, .kind = KIND::CLIP, .parent = 3, .dx = -8, .dy = 5, .width = 256, .height = 80},
    {.uid = 10, .kind = KIND::IMAGE, .parent = 11, .dx = 15, .dy = -24, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RANKUP},
    {.uid = 12, .kind = KIND::TEXT, .parent = 11, .dx = 128, .dy = 8, .text = u"町ランク", .anchor = 34,
     .color = Rgb(0xFFF7EA), .bold = true},
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = 11, .dx = 45, .dy = 16, .width = 165, .height = 35,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .chips = 12},
    {.uid = 17, .kind = KIND::TEXT_LAYOUT, .parent = 11, .dx = 69, .dy = 25, .width = 139, .height = 17,
     .text = u"現在 「<0>」です", .args = {{F::TOWN_RANK_NAME}}, .fontSize = 10, .anchor = 34},
    {.uid = 19, .kind = KIND::SPRITE, .parent = 11, .dx = 67, .dy = 34, .width = 20, .height = 20, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_TOWN_RANK, .frameRef = {F::TOWN_RANK}, .pulseMove = 40, .pulseMin = 236},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 11, .dx = 48, .dy = 80, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .anim = ANIM::LOOP},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 11, .dx = 208, .dy = 80, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_03, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1,
     .anim = ANIM::LOOP},
    {.uid = 22, .kind = KIND::BALLOON, .parent = 11, .dx = 200, .dy = 63, .width = 132, .height = 16,
     .show = {F::IS_NOT_POSSIBLE_RANK_UP}, .text = u"高みを目指そう", .fontSize = 9, .anchor = 36,
     .color = Rgb(0x0C45FB)},
    // The conditions.
    {.uid = 32, .kind = KIND::BOX, .parent = 3, .dx = 8, .dy = 85, .width = 224, .height = 15, .show = {F::VIEW_LIST},
     .boxOuter = Rgb(0xDAA58F), .boxFill = Rgb(0xFF7136)},
    {.uid = 33, .kind = KIND::TEXT, .parent = 3, .dx = 120, .dy = 92, .show = {F::VIEW_LIST}, .text = u"ランクアップ条件",
     .fontSize = 10, .anchor = 34, .color = Rgb(0xFFFF00)},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 8, .dy = 100, .width = 224, .height = 112,
     .show = {F::VIEW_LIST}, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    {.uid = 34, .kind = KIND::NINE_SLICE, .parent = kRow, .dx = 1, .width = 223, .height = 27, .rows = ROWS::DATA,
     .pack = PACK::WINDOW, .image = kPlate, .chips = 6},
    {.uid = 23, .kind = KIND::BOX, .parent = kRow, .width = 224, .height = 28, .alpha = 50, .show = {F::IS_COND_OK_LIST},
     .rows = ROWS::DATA, .boxFill = Rgb(0x000000)},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dx = 13, .dy = 1, .width = 206, .height = 13,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::COND_NAMES}}, .fontSize = 10, .anchor = 33,
     .color = Rgb(0x434343)},
    {.uid = 8, .kind = KIND::TEXT, .parent = kRow, .dx = 218, .dy = 21, .show = {F::IS_COND_OK_LIST}, .showNot = true,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::CURRENT_VALUE_TEXTS}}, .fontSize = 10, .anchor = 36,
     .color = Rgb(0x3C3C3C)},
    {.uid = 26, .kind = KIND::SPRITE, .parent = kRow, .dx = 7, .dy = 7, .alpha = 98, .show = {F::IS_COND_OK_LIST},
     .showNot = true, .rows = ROWS::DATA, .pack = PACK::COM, .sebId = kMarks, .frame = 0},
    {.uid = 27, .kind = KIND::BOX, .parent = kRow, .dx = 129, .dy = 14, .width = 95, .height = 14,
     .show = {F::IS_COND_OK_LIST}, .rows = ROWS::DATA, .boxOuter = Rgb(0xCFF7B0), .boxFill = Rgb(0xD4DF8A),
     .pulseMove = 20, .pulseMin = 230},
    {.uid = 9, .kind = KIND::SPRITE, .parent = kRow, .dx = 137, .dy = 21, .show = {F::IS_COND_OK_LIST},
     .rows = ROWS::DATA, .pack = PACK::COM, .sebId = kMarks, .frame = 1, .pulseMove = 20, .pulseMin = 152},
    {.uid = 28, .kind = KIND::TEXT, .parent = kRow, .dx = 177, .dy = 21, .show = {F::IS_COND_OK_LIST},
     .rows = ROWS::DATA, .text = u"達成", .fontSize = 8, .anchor = 34, .color = Rgb(0xFFFFFF), .bold = true},
    // The apply button.
    {.uid = 5, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 70, .dy = 206, .width = 100, .height = 28,
     .show = {F::VIEW_BTN}, .key = SubFormTownRank::KEY_APPLY, .touchLeft = 60, .touchGrowW = 120, .touchGrowH = 30,
     .focusUid = 5, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01,
     .pressedImage = Res::RESWINDOW_IMG::BUTTON_01_A, .chips = 12},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 5, .place = PLACE::CENTRE, .width = 82, .height = 16,
     .show = {F::VIEW_BTN}, .text = u"申請する", .fontSize = 10, .anchor = 34, .color = Rgb(0xFFFFFF), .bold = true},
    {.uid = 29, .kind = KIND::BALLOON, .parent = 5, .dx = 64, .dy = 1, .width = 55, .height = 9, .show = {F::VIEW_BTN},
     .show2 = {F::IS_POSSIBLE_RANK_UP}, .text = u"申請できます", .fontSize = 9, .anchor = 66, .color = Rgb(0x0C45FB)},
    // The highest rank's congratulation (frame 1 only).
    {.uid = 31, .kind = KIND::BOX, .parent = 3, .dx = 20, .dy = 116, .width = 200, .height = 69, .visible = false,
     .boxOuter = Rgb(0xFFFFFF), .boxInner = Rgb(0xC27474), .boxFill = Rgb(0xFAD195)},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 31, .dx = 6, .dy = 5, .width = 188, .height = 58, .visible = false,
     .text = u"おめでとう", .fontSize = 12, .lineSpace = 5, .anchor = 34},
};
// clang-format on

constexpr Key kKeys[] = {
    {.uid = 31, .start = 1, .length = 1, .x = 20, .y = 116, .width = 200, .height = 69},
    {.uid = 18,
     .start = 1,
     .length = 1,
     .x = 6,
     .y = 5,
     .width = 188,
     .height = 58,
     .text = u"最高の町ランクに<br>達しました！"},
};

// The two frames are two still states rather than an animation. The event ids equal p1 and max in
// SubFormTownRank::TimeLineEventId, and the constructor of SubFormTownRankSub jumps to one of
// them: max at the highest rank, p1 otherwise. Both frames stop, so the screen stays where it was
// sent; without the stop on frame 0 the timeline could run on into frame 1, where kKeys places the
// congratulation box over the conditions.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
};

// Four 28-high rows seen, at least four framed.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::COND_NAMES},
                            .visibleRows = 4,
                            .cellWidth = 224,
                            .cellHeight = 28,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .selectedColor = Rgb(0xF5E4B6),
                            .otherColor = Rgb(0xF5E4B5),
                            .frameColor = Rgb(0xAF8E4D),
                            .minCells = 4}};
}  // namespace town_rank

// A const object at namespace scope is local to its source file unless declared extern first, so
// the header's declaration must stay included for the screen's constructor to link to this one.
// The counts come from CountOf and follow the tables by themselves, but some numbers must be kept
// in step by hand: timeLineLength covers frames 0 and 1 used by kKeys and kEvents, maxEventId
// equals MAX_ID, one past the last event, and the window size repeats that of uid 3, not the
// taller root.
const Layout kSubFormTownRank{.name = u"SubFormTownRank",
                              .elements = town_rank::kRows,
                              .elementCount = CountOf(town_rank::kRows),
                              .frameEvents = town_rank::kEvents,
                              .frameEventCount = CountOf(town_rank::kEvents),
                              .timeLineLength = 2,
                              .windowWidth = 240,
                              .windowHeight = 238,
                              .keys = town_rank::kKeys,
                              .keyCount = CountOf(town_rank::kKeys),
                              .lists = town_rank::kLists,
                              .listCount = CountOf(town_rank::kLists),
                              .maxEventId = 2,
                              .playTimeLine = true};

}  // namespace ardel::game::layout
