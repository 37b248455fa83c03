// The layout of SubFormFriendList: the window "友達一覧" with its page
// number, the page resident's name, figure, generation and level, and the
// framed list of four 206 x 34 rows: the friendship panel (the page
// resident's head and friendship, the two arrows, the friend's head and
// friendship back), the friend's level, generation, name and figure; the
// prompt below and the page arrows beside the title.
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormFriendList.h"

namespace ardel::game::layout {

namespace friend_list {
using F = SubFormFriendList::FIELD;
// Describes the friend list's window as constant tables, handed to the form through
// kSubFormFriendList. Elements hang together by uid and parent, and take their changing values
// through FIELD references, which the form's constructor binds to its members. What lies under
// kRow is the template of one list row, filled per friend from the array fields; F::NAMES sets the
// number of rows. The constexpr helpers build the pieces that occur twice: in the header and the
// row, or on the two sides of the friendship panel. kRow's 1000 stays clear of the other uids,
// which end at 60.
constexpr int16_t kRow = 1000;
// Both carry the alpha 0xFF in the top byte, the form that Rgb below produces, so kBlack equals
// Rgb(0x000000). Held as int32_t they are negative, white being -1: treat them as bit patterns,
// not as numbers to compare by size.
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u), kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// The alpha takes the top eight bits and the colour the lower 24: Rgb(0xE48930) gives 0xFFE48930.
// The shift is done unsigned, because 0xFF moved up by 24 doesn't fit a signed int. A colour wider
// than 24 bits would spill into the alpha, since the two are merely joined with OR.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }

// The generation's orange ground and its text.
// (In a row it stands on the rows of friends only: the empty slots that
// fill the list to four show their outlines alone.)
constexpr Element Generation(int16_t uid, int16_t parent, int16_t dx, int16_t dy, ROWS rows = ROWS::ALL) {
  // The braces leave every field not set below at its default, just as a table entry does that
  // omits it. Being constexpr, the helper can be called right inside the constant kRows table.
  Element e{};
  // In a row the box starts at 137 and ends at 137 + 36 = 173, three pixels short of the friend's
  // figure, whose clip starts at 206 - 29 - 1 = 176. A wider box would run into it.
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.dx = dx, e.dy = dy, e.width = 36, e.height = 12;
  e.rows = rows, e.boxFill = Rgb(0xE48930);
  return e;
}
// The parent is a box made by Generation. The value is the single CITIZEN_GENERATION in the header
// and the per-friend GENERATIONS in a row; a value of 2 reads "2世代目".
constexpr Element GenerationText(int16_t uid, int16_t parent, Ref value) {
  Element e{};
  // No place or offset is given and the size repeats the box's 36 x 12, so the text covers its
  // ground exactly. Change both sizes together.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.width = 36, e.height = 12, e.text = u"<0>世代目";
  e.args[0] = value, e.fontSize = 8, e.anchor = 34, e.color = kWhite, e.inBox = true;
  return e;
}
// The page's resident stands in the left group with flip 0 and the friend in the right one with
// flip 1, so the two heads are mirrored against each other. Image and tint must come from the same
// person, as the tint carries the hair colour.
constexpr Element Head(int16_t uid, int16_t parent, int16_t dx, Ref image, int8_t flip, Ref tint) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = dx, e.dy = 7, e.width = 36, e.height = 36;
  e.pack = PACK::HUMAN, e.sebId = Res::RESHUMAN_SEB::ICON_HEAD, e.imageRef = image, e.flipMode = flip, e.tint = tint;
  return e;
}
// The left group shows GAUGES, the resident's friendship for the friend, and the right one
// GAUGES_BACK, the friend's for the resident; swapping them would turn the panel's meaning round.
constexpr Element Heart(int16_t uid, int16_t parent, Ref value) {
  Element e{};
  e.uid = uid, e.kind = KIND::GAUGE, e.parent = parent, e.place = PLACE::BOTTOM_CENTRE, e.dy = 7 - 4, e.width = 30;
  // The fill is measured against 100, the upper limit to which InitFriendList clamps both gauge
  // arrays, so a value of 50 fills half the width.
  e.height = 4, e.boxOuter = Rgb(0xFFB5B5), e.boxFill = Rgb(0xF587A6), e.value = value, e.gaugeMax = 100;
  return e;
}
// The parent is the gauge, not the group, so the number moves along with its heart. It takes the
// unclamped friendship field that belongs to the gauge's direction: FRIENDSHIPS with GAUGES,
// FRIENDSHIPS_BACK with GAUGES_BACK.
constexpr Element HeartNumber(int16_t uid, int16_t parent, Ref value) {
  Element e{};
  // With a height of 7, an offset of -8 puts the number just above the gauge with one pixel
  // between them.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = PLACE::TOP_RIGHT, e.dy = -8, e.width = 12;
  e.height = 7, e.text = u"<0>", e.args[0] = value, e.fontSize = 7, e.anchor = 36, e.color = kBlack, e.inBox = true;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 14, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 222, .height = 15,
     .text = u"告白する相手を選んでください", .fontSize = 11, .anchor = 34, .color = kBlack, .inBox = true},
    {.uid = 53, .kind = KIND::TEXT, .parent = 3, .dx = 43, .dy = 31, .width = 80, .height = 14, .text = u"<0>",
     .args = {{F::CITIZEN_NAME}}, .fontSize = 10, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 51, .kind = KIND::SPRITE, .parent = 3, .dx = 28, .dy = 55, .width = 16, .height = 6, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, .frame = 2,
     .layers = {{}, {F::CITIZEN_BODY}, {F::CITIZEN_ARM}, {F::CITIZEN_HEAD}}, .tint = {F::CITIZEN_TOP}},
    Generation(40, 3, 150, 32),
    GenerationText(41, 40, {F::CITIZEN_GENERATION}),
    {.uid = 15, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 48, .width = 224,
     .height = 144, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18, .chips = 10},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 15, .dx = 5, .dy = 3, .width = 206, .height = 136, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 10, .kind = KIND::BOX, .parent = kRow, .width = 206, .height = 34, .alpha = 130,
     .show = {F::GRAY_OUTS}, .boxFill = kBlack},
    {.uid = 39, .kind = KIND::SPRITE, .parent = kRow, .dx = 120 + 8, .dy = 14 + 8, .width = 32, .height = 32,
     .rows = ROWS::DATA, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::LEVELS}},
    {.uid = 46, .kind = KIND::BOX, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 2, .width = 116, .height = 27,
     .rows = ROWS::DATA, .boxOuter = Rgb(0xFFB5B5), .clip = true},
    {.uid = 47, .kind = KIND::GROUP, .parent = 46, .place = PLACE::BOTTOM_LEFT, .dx = 3, .dy = -1, .width = 30,
     .height = 24},
    Head(43, 47, 10, {F::CITIZEN_HEAD, 0}, 0, {F::CITIZEN_TOP}),
    Heart(9, 47, {F::GAUGES}),
    HeartNumber(11, 9, {F::FRIENDSHIPS}),
    {.uid = 48, .kind = KIND::GROUP, .parent = 46, .place = PLACE::BOTTOM_RIGHT, .dx = -3, .dy = -1, .width = 30,
     .height = 24},
    Head(58, 48, 9, {F::HEADS}, 1, {F::TINTS}),
    Heart(22, 48, {F::GAUGES_BACK}),
    HeartNumber(24, 22, {F::FRIENDSHIPS_BACK}),
    {.uid = 26, .kind = KIND::SPRITE, .parent = 46, .dx = 40 + 7, .dy = 12 + 7, .width = 14, .height = 14,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::YAZIRUSI, .frame = 2},
    {.uid = 28, .kind = KIND::SPRITE, .parent = 46, .dx = 62 + 7, .dy = 12 + 7, .width = 14, .height = 14,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::YAZIRUSI, .frame = 3},
    {.uid = 50, .kind = KIND::BOX, .parent = 46, .place = PLACE::TOP_CENTRE, .width = 30, .height = 10,
     .boxFill = Rgb(0xF587A6)},
    {.uid = 49, .kind = KIND::TEXT, .parent = 50, .width = 30, .height = 10, .text = u"友好度", .fontSize = 8,
     .anchor = 34, .color = kWhite, .inBox = true},
    Generation(54, kRow, 137, 17, ROWS::DATA),
    GenerationText(55, 54, {F::GENERATIONS}),
    {.uid = 56, .kind = KIND::CLIP, .parent = kRow, .place = PLACE::TOP_RIGHT, .dx = -1, .dy = 4, .width = 29,
     .height = 31, .rows = ROWS::DATA},
    {.uid = 35, .kind = KIND::SPRITE, .parent = 56, .dx = 15, .dy = 28, .width = 16, .height = 6, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, .frame = 10, .flipMode = 1,
     .layers = {{}, {F::BODIES}, {F::ARMS}, {F::HEADS}}, .tint = {F::TINTS}},
    {.uid = 7, .kind = KIND::TEXT, .parent = kRow, .dx = 119, .dy = 1, .width = 63, .height = 14, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 10, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 29, .kind = KIND::SPRITE, .parent = 3, .dx = 133 + 8, .dy = 30 + 8, .width = 32, .height = 32,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::CITIZEN_LEVEL}},
    {.uid = 60, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140},
};
// clang-format on

constexpr List kLists[] = {{.uid = 5,
                            .count = {F::NAMES},
                            .visibleRows = SubFormFriendList::SHOWN,
                            .cellWidth = 206,
                            .cellHeight = 34,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .selectedColor = Rgb(0xFFDD8D),
                            .frameColor = Rgb(0xD1D1D1),
                            .minCells = SubFormFriendList::SHOWN}};
}  // namespace friend_list

// A const object at namespace scope is local to its source file unless declared extern earlier, so
// the declaration in SubFormFriendList.h is what lets the form's constructor link to this one. The
// window size repeats that of element 3, and the list's four rows of 34 make up the 136 pixels of
// element 5; keep these pairs equal. CountOf follows the tables as entries come and go. The number
// of pages in use is not fixed here: the SubFormFriendListSub constructor puts it into maxPage_.
const Layout kSubFormFriendList{.name = u"SubFormFriendList",
                                .elements = friend_list::kRows,
                                .elementCount = CountOf(friend_list::kRows),
                                .windowWidth = 240,
                                .windowHeight = 216,
                                .lists = friend_list::kLists,
                                .listCount = CountOf(friend_list::kLists),
                                .maxEventId = SubFormFriendList::MAX_ID,
                                .windowCancel = true,
                                .pageCount = 1,
                                .pageKeyLeft = 8,
                                .pageKeyRight = 9};

}  // namespace ardel::game::layout
