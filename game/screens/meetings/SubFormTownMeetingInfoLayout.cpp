// The layout of SubFormTownMeetingInfo: the window with its pages, the topic
// panel with its picture, the ability rows, the resident figures and the
// interest box, the outlook band, the participants needed, the hold button
// with its cost and the participants button.
#include "game/forms/layout/Res.h"
#include "game/screens/meetings/SubFormTownMeetingInfo.h"

namespace ardel::game::layout {

namespace meeting_info {
using F = SubFormTownMeetingInfo::FIELD;

// Describes the proposal window as a constant table that the layout code reads: rows name their
// parent by uid, sit relative to it, and point at bound fields for values that change. Small
// constexpr builders make the repeated rows, four abilities of five elements and thirteen figures,
// from an index that picks both the position and the entry in the field's array. The uids are a
// contract with the screen class, whose HOLD, PARTICIPANTS, MOMENTUM, COST and NEED repeat 18, 38,
// 116, 8 and 36, so renumbering a row means changing both. Field references have to name fields
// the constructor binds.
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
// Colours are written as unsigned literals and cast, since 0xFFFFFFFF does not fit an int32_t and
// a braced initialiser would reject the narrowing. The stored value is -1.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);

// Intelligence, strength, charm and talent. The order has to match paramList_ and the frames of
// the ability icon, because one index k selects all three.
constexpr const char16_t* kAbility[4] = {u"知性", u"筋力", u"魅力", u"才能"};
// This and the next four tables run in parallel: entry k in each belongs to ability k. The icon is
// the parent of the other four elements, so moving it moves the whole row.
constexpr int16_t kIconUid[4] = {19, 22, 26, 30};
constexpr int16_t kHighlightUid[4] = {122, 124, 126, 128};
constexpr int16_t kNumberUid[4] = {20, 24, 28, 32};
constexpr int16_t kLabelUid[4] = {59, 61, 63, 65};
// The covers start at 93, directly after 91, the uid of the last resident figure.
constexpr int16_t kCoverUid[4] = {93, 95, 97, 99};

// Ability k's row in the ability panel: its icon, the highlight behind a
// needed value (the first one pulsing), the value, the name and the cover
// over an unneeded row.
constexpr Element Icon(int8_t k) {
  Element e{};
  e.uid = kIconUid[k], e.kind = KIND::SPRITE, e.parent = 66;
  // Two columns by two rows: k = 0 lands at (13, 15), 1 at (119, 15), 2 at (13, 30) and 3 at (119,
  // 30).
  e.dx = k % 2 == 0 ? 13 : 119, e.dy = k < 2 ? 15 : 30, e.width = 15, e.height = 15;
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PARAM, e.frame = k;
  return e;
}
// Reads the same flag as Cover but inverted by showNot, so a row has either its highlight or its
// cover. A needed value of 3 has the flag false and shows the highlight; a value of 0 shows the
// cover.
constexpr Element Highlight(int8_t k) {
  Element e{};
  e.uid = kHighlightUid[k], e.kind = KIND::BOX, e.parent = kIconUid[k], e.place = PLACE::MIDDLE_LEFT, e.dx = 15;
  // Starting 15 to the right, just past the icon, the 74 pixels end at 89, the same edge the cover
  // reaches. At 16 high on rows 15 apart, the boxes of one column overlap by a pixel.
  e.width = 74, e.height = 16, e.show = {F::IS_PARAM_GRAY_OUT_LIST, k}, e.showNot = true;
  e.boxOuter = static_cast<int32_t>(0xFFF2E79Fu), e.boxFill = static_cast<int32_t>(0xFFFFCE6Du);
  // The comma keeps both assignments under the if. Split into two statements without braces, the
  // second would apply to all four rows.
  if (k == 0) e.pulseMove = 20, e.pulseMin = 142;
  return e;
}
constexpr Element Number(int8_t k) {
  Element e{};
  // The digits' anchor (right, middle) is the row's middle: no height of
  // its own, or the middle placement would put the point half a digit up.
  e.uid = kNumberUid[k], e.kind = KIND::NUMBER, e.parent = kIconUid[k], e.place = PLACE::MIDDLE_LEFT, e.dx = 85;
  // The digits end at 85, inside the highlight's edge at 89. At 8 pixels a digit, three digits
  // reach back to 61 and clear the label, which ends at 58; a fourth would run into it.
  e.width = 8, e.height = 0, e.pack = PACK::NUM, e.sebId = Res::RESNUM_SEB::NUM_8X10, e.anchor = 36;
  // Bound to the list entry, not to a fixed number, so the value follows the topic when the page
  // turns.
  e.value = {F::PARAM_LIST, k};
  return e;
}
// The name's box runs from 17 to 58, between the icon's right edge at 15 and the digits.
constexpr Element Label(int8_t k) {
  Element e{};
  e.uid = kLabelUid[k], e.kind = KIND::TEXT, e.parent = kIconUid[k], e.place = PLACE::MIDDLE_LEFT, e.dx = 17;
  e.width = 41, e.height = 13, e.text = kAbility[k], e.fontSize = 9, e.anchor = 33, e.inBox = true;
  return e;
}
// Comes last in ARDEL_ABILITY, after the icon, value and name it has to lie over; keep it there
// when adding elements to the row.
constexpr Element Cover(int8_t k) {
  Element e{};
  e.uid = kCoverUid[k], e.kind = KIND::BOX, e.parent = kIconUid[k], e.place = PLACE::MIDDLE_LEFT, e.dx = -2;
  // From -2 the 91 pixels run to 89, hiding the icon as well as the value. An alpha of 230 out of
  // 255 lets the row show through faintly.
  e.width = 91, e.height = 16, e.alpha = 230, e.show = {F::IS_PARAM_GRAY_OUT_LIST, k};
  e.boxOuter = static_cast<int32_t>(0xFFEBE2AEu), e.boxFill = static_cast<int32_t>(0xFFFFF094u);
  return e;
}
#define ARDEL_ABILITY(k) Icon(k), Highlight(k), Number(k), Label(k), Cover(k)

// Resident figure slot i, alternately left and right of the middle, on the
// picture's bottom edge. The crowd has the 30 pixels between the ability
// panel and that edge; our people stand 40 pixels tall, so they are drawn
// at 70 %, their heads under the panel's last row.
constexpr int16_t kFigureX[SubFormTownMeetingInfo::SLOTS] = {112, 95, 130, 78, 148, 61, 166, 43, 183, 26, 200, 10, 217};
// 70 % of 40 pixels is 28, which fits the 30 available; 75 % would fill them completely.
constexpr int16_t kFigureScale = 70;
constexpr Element Figure(int8_t i) {
  Element e{};
  // Slots 0 to 12 take the odd uids 67 to 91. A fourteenth slot would get 93, already the first
  // ability's cover, so raising SLOTS needs new uids as well as another kFigureX entry and another
  // Figure row.
  e.uid = static_cast<int16_t>(67 + 2 * i), e.kind = KIND::SPRITE, e.parent = 58;
  // The x table fills from the middle outwards: one participant stands at 112, three at 95, 112
  // and 130, so a small crowd stays centred. The height is 123 for all slots; its 121 is the
  // height of parent box 58 and has to follow if that box changes.
  e.dx = kFigureX[i], e.dy = 8 + 121 - 6, e.width = 16, e.height = 6;
  // Slot i shows when its flag is set, which InitTownMeetingInfo does for as many slots as there
  // are participants.
  e.show = {F::VIEW_CITIZEN_LIST, i};
  e.pack = PACK::HUMAN, e.scale = kFigureScale;
  // The pose comes from the waiting motion for the resident's age, so neighbouring figures may use
  // different sprites.
  e.sebRef = {F::CITIZEN_SEB_ID_LIST, i};
  // The people's sprites carry the shadow, body, arm and head on layers 0 to 3.
  e.layers[1] = {F::CITIZEN_BODY_IMG_ID_LIST, i};
  e.layers[2] = {F::CITIZEN_ARM_IMG_ID_LIST, i};
  // The body, arm and head entries hold -1 for a resident without data. Layer 0, the shadow, gets
  // no reference because it does not vary by resident.
  e.layers[3] = {F::CITIZEN_HEAD_IMG_ID_LIST, i};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 232, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"町内会"},
    {.uid = 41, .kind = KIND::GROUP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 26, .width = 226, .height = 183},
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = 41, .place = PLACE::TOP_CENTRE, .dy = 30, .width = 231,
     .height = 127, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 57, .kind = KIND::IMAGE, .parent = 16, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_TOWN_MEETING_TOPIC},
    {.uid = 58, .kind = KIND::BOX, .parent = 57, .dy = -1, .width = 226, .height = 121, .clip = true},
    {.uid = 66, .kind = KIND::BOX, .parent = 58, .place = PLACE::TOP_CENTRE, .dy = 44, .width = 220, .height = 49,
     .boxOuter = static_cast<int32_t>(0xFFE2D44Bu), .boxFill = static_cast<int32_t>(0xFFFFF093u)},
    ARDEL_ABILITY(0), ARDEL_ABILITY(1), ARDEL_ABILITY(2), ARDEL_ABILITY(3),
    {.uid = 100, .kind = KIND::TEXT, .parent = 66, .place = PLACE::TOP_CENTRE, .dy = 2, .width = 220, .height = 10,
     .text = u"会議に必要な能力", .fontSize = 8, .anchor = 34, .inBox = true},
    Figure(0), Figure(1), Figure(2), Figure(3), Figure(4), Figure(5), Figure(6), Figure(7), Figure(8), Figure(9),
    Figure(10), Figure(11), Figure(12),
    {.uid = 117, .kind = KIND::BOX, .parent = 58, .place = PLACE::BOTTOM_RIGHT, .dx = -4, .dy = -5, .width = 76,
     .height = 16, .alpha = 224, .show = {F::VIEW_MOMENTUM}, .boxOuter = kWhite,
     .boxFill = static_cast<int32_t>(0xFF3C433Cu)},
    {.uid = 116, .kind = KIND::HOOK, .parent = 117, .place = PLACE::BOTTOM_CENTRE, .dx = 22, .dy = -2, .width = 26,
     .height = 12, .pack = PACK::GAUGE, .image = Res::RESGAUGE_IMG::GAUGE_AISYOU, .hook = 0},
    {.uid = 118, .kind = KIND::TEXT, .parent = 117, .place = PLACE::MIDDLE_LEFT, .dx = 3, .width = 41, .height = 10,
     .text = u"関心", .fontSize = 10, .anchor = 34, .color = kWhite, .bold = true, .inBox = true,
     .outline = static_cast<int32_t>(0xFF5B5B5Bu)},
    {.uid = 34, .kind = KIND::BOX, .parent = 16, .place = PLACE::TOP_CENTRE, .dy = 25, .width = 220, .height = 20,
     .alpha = 80, .boxOuter = static_cast<int32_t>(0xFFFFDFB5u), .boxFill = static_cast<int32_t>(0xFFDD995Cu)},
    {.uid = 104, .kind = KIND::BOX, .parent = 34, .place = PLACE::CENTRE, .width = 207, .height = 18, .clip = true},
    {.uid = 115, .kind = KIND::SPRITE, .parent = 104, .place = PLACE::MIDDLE_LEFT, .dx = 1, .width = 20, .height = 20,
     .pack = PACK::EVENT, .sebId = Res::RESEVENT_SEB::KAIGI_WAKU, .frame = 1},
    {.uid = 101, .kind = KIND::BALLOON, .parent = 104, .place = PLACE::MIDDLE_LEFT, .dx = 19, .width = 175,
     .height = 8, .text = u"<0>", .args = {{F::RESULT_TEXT}}, .fontSize = 8, .anchor = 33, .color = kBalloonColor},
    {.uid = 36, .kind = KIND::TEXT, .parent = 16, .place = PLACE::TOP_RIGHT, .dy = -21, .width = 115, .height = 13,
     .text = u"参加者 <0>人が必要", .args = {{F::NEED_CITIZEN_NUM}}, .fontSize = 11, .anchor = 34, .inBox = true,
     .colorRef = {F::NEED_CITIZEN_NUM_RGB}},
    {.uid = 18, .kind = KIND::NINE_SLICE, .parent = 41, .place = PLACE::TOP_CENTRE, .dy = 154, .width = 154,
     .height = 46, .key = 1, .touchLeft = 30, .touchTop = 10, .touchGrowW = 60, .touchGrowH = 30, .focusUid = 18,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01, .pressedImage = Res::RESWINDOW_IMG::BUTTON_01_A},
    {.uid = 7, .kind = KIND::TEXT, .parent = 18, .place = PLACE::CENTRE, .dy = 8, .width = 154, .height = 20,
     .text = u"開催する", .fontSize = 12, .anchor = 34, .color = kWhite, .bold = true, .inBox = true},
    {.uid = 8, .kind = KIND::TEXT, .parent = 18, .place = PLACE::TOP_CENTRE, .dy = 6, .width = 154, .height = 14,
     .text = u"費用 <0>万", .args = {{F::TOWN_MEETING_COST_TEXT}}, .fontSize = 12, .anchor = 34, .inBox = true,
     .colorRef = {F::TOWN_MEETING_COST_RGB}},
    {.uid = 92, .kind = KIND::BALLOON, .parent = 18, .dx = 78, .dy = 9, .width = 90, .height = 9,
     .show = {F::IS_TOWN_MEETING_COST_NG}, .text = u"費用が足りません", .fontSize = 9, .anchor = 66,
     .color = kBalloonColor},
    {.uid = 33, .kind = KIND::TEXT, .parent = 41, .place = PLACE::TOP_CENTRE, .dy = 34, .width = 219, .height = 20,
     .text = u"<0>", .args = {{F::TOWN_MEETING_NAME}}, .fontSize = 12, .anchor = 34, .color = kWhite, .bold = true,
     .inBox = true},
    {.uid = 38, .kind = KIND::NINE_SLICE, .parent = 41, .place = PLACE::TOP_CENTRE, .dx = -60, .dy = -2, .width = 104,
     .height = 28, .key = 2, .touchLeft = 10, .touchGrowW = 60, .touchGrowH = 10, .focusUid = 38,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01, .pressedImage = Res::RESWINDOW_IMG::BUTTON_01_A},
    {.uid = 39, .kind = KIND::TEXT, .parent = 38, .place = PLACE::CENTRE, .width = 104, .height = 28,
     .text = u"参加者 <0>人", .args = {{F::CITIZEN_NUM}}, .fontSize = 10, .anchor = 34, .inBox = true},
    {.uid = 113, .kind = KIND::TEXT, .parent = 3, .place = PLACE::TOP_RIGHT, .dx = -9, .dy = 105, .width = 1,
     .height = 1, .show = {F::VIEW_DEBUG_TEXT}, .text = u"<0>", .args = {{F::DEBUG_TEXT}}, .fontSize = 6,
     .anchor = 68, .color = static_cast<int32_t>(0xFF404040u)},
    // The page arrows either side of the window, over the topic picture.
    {.uid = 140, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 120, .width = 250, .touchLeft = 20, .touchTop = 20,
     .touchGrowW = 40, .touchGrowH = 40},
};
// clang-format on
#undef ARDEL_ABILITY
}  // namespace meeting_info

// The header's extern declaration gives this const object external linkage; without that include
// it would be private to this source and the screen's constructor could not link to it. CountOf
// follows the table, so adding a row needs no edit here. The page keys 8 and 9 stay clear of keys
// 1 and 2, which the two buttons use and OnClick handles itself. MAX_ID works out as 3, one past
// p3.
const Layout kSubFormTownMeetingInfo{.name = u"SubFormTownMeetingInfo",
                                     .elements = meeting_info::kRows,
                                     .elementCount = CountOf(meeting_info::kRows),
                                     .windowWidth = 240,
                                     .windowHeight = 232,
                                     .maxEventId = SubFormTownMeetingInfo::TimeLineEventId::MAX_ID,
                                     .pageCount = 2,
                                     .pageKeyLeft = 8,
                                     .pageKeyRight = 9};

}  // namespace ardel::game::layout
