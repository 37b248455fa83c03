// The layout of SubFormTownMeetingCitizenList: the window and its panel,
// the list of participant rows with its row template, the column header
// and the hint balloon.
#include "game/forms/layout/Res.h"
#include "game/screens/meetings/SubFormTownMeetingCitizenList.h"

namespace ardel::game::layout {

namespace meeting_citizens {
using F = SubFormTownMeetingCitizenList::FIELD;

// Describes the participants' window as constant tables: elements in kRows, the scrolling list in
// kLists, and a Layout that ties them together. Elements name their parent by uid and take their
// visibility, text and pictures from FIELD ids, which the screen class binds to its arrays. Four
// small builders make the parts repeated per ability, so marks, values, header boxes and header
// icons all follow one 25 pixel column step. Changing that step means changing all four builders,
// and the 100 pixel box that holds the four columns.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Fills the header box behind an ability the topic needs.
constexpr int32_t kGreen = static_cast<int32_t>(0xFF90D44Cu);
// The uid tables are indexed by ability, 0 to 3, in the order of the topic's paramList_. Their
// numbers are not evenly spaced, so they are looked up and not computed, and none of them is used
// by another element in kRows.
constexpr int16_t kMarkUid[4] = {16, 73, 75, 77};
constexpr int16_t kValueUid[4] = {29, 82, 84, 86};
constexpr int16_t kHeadBoxUid[4] = {47, 51, 63, 67};
constexpr int16_t kHeadIconUid[4] = {49, 53, 65, 69};

// Ability k's column of a row: the mark of a requirement met, or the value
// that falls short.
constexpr Element Mark(int8_t k) {
  // The point's x is 4 + 25 * k + 8, giving 12, 37, 62 and 87 for the four abilities, inside the
  // 100 wide parent box.
  Element e{};
  // Parent 26 is shown only on rows that are not the proposer's, and it sits in group 100, which
  // is for residents who are not absent. Marks and values rely on that and test neither condition
  // themselves.
  e.uid = kMarkUid[k], e.kind = KIND::SPRITE, e.parent = 26, e.place = PLACE::MIDDLE_LEFT;
  // Our sprites stand centred on their point: the point is the icon's
  // middle, 8 right of and below the corner the row lays out.
  e.dx = static_cast<int16_t>(4 + 25 * k + 8), e.dy = 8, e.width = 20, e.height = 20, e.scale = 80;
  // Adding k works only while PARAM1_AGREE to PARAM4_AGREE stay consecutive in FIELD: k = 2 gives
  // PARAM3_AGREE. A field id put between them would tie the marks to the wrong arrays.
  e.show = {static_cast<int16_t>(F::PARAM1_AGREE + k)};
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_RESULT;
  return e;
}
// Shares the column and parent of Mark(k). The two can overlap because the screen sets at most one
// of their flags for a row, and neither for an ability the topic does not need. Its x runs 11, 36,
// 61 and 86.
constexpr Element Value(int8_t k) {
  Element e{};
  e.uid = kValueUid[k], e.kind = KIND::NUMBER, e.parent = 26, e.place = PLACE::MIDDLE_LEFT;
  // Centred on its point, half its height down.
  e.dx = static_cast<int16_t>(11 + 25 * k), e.dy = 5, e.width = 8, e.height = 10, e.anchor = 34;
  // Visibility and number come from two separate runs of four ids, both of which must stay
  // consecutive: k = 3 is shown by VIEW_PARAM4 and reads PARAM4_VALUE. The value array holds 0
  // where nothing falls short, so the flag is what keeps that 0 off the screen.
  e.show = {static_cast<int16_t>(F::VIEW_PARAM1 + k)};
  e.pack = PACK::NUM, e.sebId = Res::RESNUM_SEB::NUM_8X10, e.value = {static_cast<int16_t>(F::PARAM1_VALUE + k)};
  return e;
}
// Stands in the window and not in a row, so it keeps its place while the list scrolls. The boxes
// start at x 107, 132, 157 and 182, and a width of 23 in a step of 25 leaves a 2 pixel gap between
// neighbours.
constexpr Element HeadBox(int8_t k) {
  Element e{};
  e.uid = kHeadBoxUid[k], e.kind = KIND::BOX, e.parent = 3, e.dx = static_cast<int16_t>(107 + 25 * k), e.dy = 29;
  // The second value picks a fixed entry, since this array is by ability and has four entries,
  // unlike the row flags, which are given without an index.
  e.width = 23, e.height = 17, e.show = {F::IS_PARAM_ACTIVE_LIST, k}, e.boxFill = kGreen;
  return e;
}
// Has no show condition, so all four abilities are pictured and only the box behind tells which
// ones count. The offsets put the icon over its box: centred in the 240 wide window, the 15 wide
// icon starts at 112.5, then -1 and +7 bring its point to 118.5, the middle of the first box (107
// + 23 / 2).
constexpr Element HeadIcon(int8_t k) {
  Element e{};
  e.uid = kHeadIconUid[k], e.kind = KIND::SPRITE, e.parent = 3, e.place = PLACE::CENTRE;
  // Centred on its point: the middle of the 15 x 15 box the header lays out.
  e.dx = static_cast<int16_t>(-1 + 25 * k + 7), e.dy = -71 + 7, e.width = 15, e.height = 15;
  // The frame number is the ability index, so the sprite's frames have to keep the same order as
  // paramList_.
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PARAM, e.frame = k;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -55, .dy = 2, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"参加者一覧"},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 48, .width = 226,
     .height = 148, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = 13, .kind = KIND::SCROLL_LIST, .parent = 4, .dx = 5, .dy = 6, .width = 208, .height = 133, .list = 0},
    {.uid = 1000, .kind = KIND::ROW, .parent = 13},
    {.uid = 80, .kind = KIND::BOX, .parent = 1000, .place = PLACE::CENTRE, .width = 208, .height = 19,
     .show = {F::IS_EXIST_LIST}, .clip = true},
    {.uid = 32, .kind = KIND::BOX, .parent = 80, .dx = 1, .dy = 1, .width = 207, .height = 18,
     .show = {F::IS_CITIZEN_AGREE_LIST}, .boxFill = static_cast<int32_t>(0xFFCEEBB0u)},
    {.uid = 14, .kind = KIND::SPRITE, .parent = 80, .place = PLACE::MIDDLE_LEFT, .dx = 25, .dy = 17, .width = 36,
     .height = 36, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .imageRef = {F::CITIZEN_HEAD_IMG_ID_LIST},
     .tint = {F::CITIZEN_TINT_LIST}},
    {.uid = 101, .kind = KIND::SPRITE, .parent = 80, .dx = 24, .dy = 25, .width = 36, .height = 36, .alpha = 150,
     .show = {F::VIEW_AURA_LIST}, .pack = PACK::HUMAN, .image = Res::RESHUMAN_IMG::AURA,
     .sebId = Res::RESHUMAN_SEB::AURA, .scale = 90, .anim = ANIM::LOOP},
    {.uid = 99, .kind = KIND::IMAGE, .parent = 80, .place = PLACE::MIDDLE_LEFT, .dy = -2, .width = 17, .height = 17,
     .show = {F::IS_CITIZEN_AGREE_LIST}, .pack = PACK::GAME, .image = Res::RESGAME_IMG::MARK_AGREE},
    {.uid = 15, .kind = KIND::TEXT_LAYOUT, .parent = 80, .place = PLACE::MIDDLE_LEFT, .dx = 34, .width = 62,
     .height = 15, .text = u"<0>", .args = {{F::CITIZEN_NAME_LIST}}, .fontSize = 8, .anchor = 33},
    {.uid = 100, .kind = KIND::GROUP, .parent = 80, .place = PLACE::MIDDLE_RIGHT, .dx = -12, .dy = 1, .width = 100,
     .height = 17, .show = {F::IS_CITIZEN_ABSENCE_LIST}, .showNot = true},
    {.uid = 96, .kind = KIND::BOX, .parent = 100, .place = PLACE::CENTRE, .width = 88, .height = 14, .alpha = 130,
     .show = {F::IS_CITIZEN_LEADER_LIST}, .boxFill = static_cast<int32_t>(0xFF24670Au)},
    {.uid = 98, .kind = KIND::TEXT_LAYOUT, .parent = 96, .place = PLACE::CENTRE, .width = 80, .height = 12,
     .text = u"提案した本人", .fontSize = 10, .anchor = 34, .color = kWhite},
    {.uid = 26, .kind = KIND::BOX, .parent = 100, .place = PLACE::CENTRE, .width = 100, .height = 17,
     .show = {F::IS_CITIZEN_LEADER_LIST}, .showNot = true, .boxOuter = kWhite},
    Mark(0), Mark(1), Mark(2), Mark(3), Value(0), Value(1), Value(2), Value(3),
    {.uid = 28, .kind = KIND::BOX, .parent = 1000, .place = PLACE::BOTTOM_LEFT, .dy = -1, .width = 210, .height = 2,
     .show = {F::IS_BORDER_LINE_LIST}, .boxFill = static_cast<int32_t>(0xFFFA1D34u)},
    {.uid = 89, .kind = KIND::TEXT_LAYOUT, .parent = 1000, .place = PLACE::MIDDLE_LEFT, .dx = 20, .width = 160,
     .height = 15, .show = {F::IS_EXIST_LIST}, .showNot = true, .rows = ROWS::DATA,
     .text = u"--住民を増やしましょう--", .fontSize = 10,
     .anchor = 34, .color = static_cast<int32_t>(0xFF676767u)},
    {.uid = 94, .kind = KIND::TEXT, .parent = 1000, .place = PLACE::TOP_RIGHT, .width = 29, .height = 6,
     .show = {F::VIEW_DEBUG_TEXT, 0}, .text = u"<0>", .args = {{F::DEBUG_TEXT_LIST}}, .fontSize = 6, .anchor = 20,
     .color = static_cast<int32_t>(0xFF404040u)},
    {.uid = 102, .kind = KIND::BOX, .parent = 1000, .dx = 167, .dy = 6, .width = 43, .height = 11,
     .show = {F::IS_BORDER_LINE_LIST}, .blink = true, .boxFill = static_cast<int32_t>(0xFFFF0000u)},
    {.uid = 103, .kind = KIND::TEXT_LAYOUT, .parent = 102, .dx = 2, .dy = 2, .width = 41, .height = 8,
     .text = u"開催", .fontSize = 8, .anchor = 34, .color = kWhite},
    {.uid = 5, .kind = KIND::TEXT, .parent = 3, .dx = 19, .dy = 32, .width = 19, .height = 10, .text = u"名前",
     .fontSize = 10, .anchor = 17},
    HeadBox(0), HeadBox(1), HeadBox(2), HeadBox(3), HeadIcon(0), HeadIcon(1), HeadIcon(2), HeadIcon(3),
    {.uid = 20, .kind = KIND::BOX, .parent = 3, .dx = 9, .dy = 196, .width = 225, .height = 19, .boxOuter = kWhite,
     .clip = true},
    {.uid = 21, .kind = KIND::SPRITE, .parent = 20, .dx = 13, .dy = 30, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT},
    {.uid = 22, .kind = KIND::BALLOON, .parent = 20, .dx = 20, .dy = 10, .width = 188, .height = 8,
     .text = u"能力が高いとアイディアが出せます。", .args = {{F::AGREE_NUM}}, .fontSize = 8, .anchor = 33,
     .color = static_cast<int32_t>(0xFF0C45FBu)},
};
// clang-format on

constexpr List kLists[] = {{.uid = 13,
                            .count = {F::IS_EXIST_LIST},
                            .visibleRows = 7,
                            .cellWidth = 208,
                            .cellHeight = 19,
                            .rowTemplate = 1000,
                            .twoStep = false,
                            .barOffset = 2,
                            .frameColor = static_cast<int32_t>(0xFFBEBEBEu),
                            .minCells = 7}};
}  // namespace meeting_citizens

// The header's extern declaration gives this const object external linkage, so that header must
// stay included for the screen class to link to it. The counts come from the arrays, so a new row
// needs no edit here, but list uid 13 and row template 1000 must match elements in kRows. The list
// takes its length from IS_EXIST_LIST, whose array also covers the placeholder rows. Seven visible
// rows of 19 make the list's height of 133, so a change to one of these calls for the others.
const Layout kSubFormTownMeetingCitizenList{.name = u"SubFormTownMeetingCitizenList",
                                            .elements = meeting_citizens::kRows,
                                            .elementCount = CountOf(meeting_citizens::kRows),
                                            .windowWidth = 240,
                                            .windowHeight = 217,
                                            .lists = meeting_citizens::kLists,
                                            .listCount = CountOf(meeting_citizens::kLists),
                                            .titleX = 45};

}  // namespace ardel::game::layout
