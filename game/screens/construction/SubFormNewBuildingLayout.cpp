// The layout of SubFormNewBuilding: its elements, the key frames that open
// the window and bring in the panel, the building and the residents, and
// the stop at frame 33.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/construction/SubFormNewBuilding.h"

namespace ardel::game::layout {

namespace new_building {
using F = SubFormNewBuilding::FIELD;
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);

// The marks over a resident stand on its head. Our people are drawn 41
// pixels from their feet to the top of their hair, twice the height the
// row was laid out for, so the marks over them are packed closer: the icons
// rise to the panel's top edge and 2 past it, over the picture's rim, and
// the residents stand 2 lower, their shadows' last row behind the message
// plate; the bonus number sits between the lower halves of its icon and
// the next one; slot 0's balloon rests 1 above the hair, just under
// the number, and reaches left from its tail over the building's frame, so
// that it never lies over the next slots' numbers, even while they rise.
// Rising, the icon and the number start just clear of the hair.
constexpr int16_t kSlotY = 78 + 2;
constexpr int16_t kBalloonY = -40;
constexpr int16_t kIconY = -74, kIconRise = 18;
constexpr int16_t kNumberX = 4, kNumberY = -69, kNumberRise = 13;

// Resident slot i (uid 11 + 2i) with its icon (24 + 2i) and number (35 + 2i).
constexpr Element Slot(int16_t i) {
  Element e{};
  e.uid = static_cast<int16_t>(11 + 2 * i), e.kind = KIND::SPRITE, e.parent = 6;
  e.dx = static_cast<int16_t>(108 + 20 * i), e.dy = kSlotY, e.width = 16, e.height = 6, e.flipMode = 1;
  e.show = {F::VIEW_CITIZEN_LIST, static_cast<int8_t>(i)};
  e.pack = PACK::HUMAN;
  e.sebRef = {F::CITIZEN_SEB_ID_LIST, static_cast<int8_t>(i)};
  e.frameRef = {F::CITIZEN_FRAME_LIST, static_cast<int8_t>(i)};
  // The people's sprites carry the shadow, body, arm and head on layers 0
  // to 3 (the motion table's layer order), so the resident's pictures go
  // on layers 1, 2 and 3.
  e.layers[1] = {F::CITIZEN_BODY_IMG_ID_LIST, static_cast<int8_t>(i)};
  e.layers[2] = {F::CITIZEN_ARM_IMG_ID_LIST, static_cast<int8_t>(i)};
  e.layers[3] = {F::CITIZEN_HEAD_IMG_ID_LIST, static_cast<int8_t>(i)};
  return e;
}
constexpr Element Icon(int16_t i) {
  Element e{};
  e.uid = static_cast<int16_t>(24 + 2 * i), e.kind = KIND::SPRITE, e.parent = static_cast<int16_t>(11 + 2 * i);
  e.dx = -11, e.dy = kIconY, e.width = 15, e.height = 15, e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PARAM;
  e.frameRef = {F::PARAM_ICON};
  e.pulseMove = 20, e.pulseMin = 240;
  return e;
}
constexpr Element Number(int16_t i) {
  Element e{};
  e.uid = static_cast<int16_t>(35 + 2 * i), e.kind = KIND::NUMBER, e.parent = static_cast<int16_t>(11 + 2 * i);
  e.dx = kNumberX, e.dy = kNumberY, e.width = 8, e.height = 10, e.scale = 80, e.pack = PACK::NUM;
  e.sebId = Res::RESNUM_SEB::NUM_8X10, e.value = {F::PARAM_VALUE}, e.prefix = u"p", e.anchor = 20;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -31, .dy = 7, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 245, .height = 152, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_TV, .text = u""},
    {.uid = 50, .kind = KIND::BOX, .parent = 3, .place = PLACE::CENTRE, .width = 228, .height = 122, .visible = false,
     .boxFill = static_cast<int32_t>(0xFF262626u)},
    {.uid = 52, .kind = KIND::BOX, .parent = 3, .place = PLACE::CENTRE, .width = 228, .height = 122,
     .boxFill = static_cast<int32_t>(0xFFFFFFFFu)},
    {.uid = 6, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::CENTRE, .dx = -1, .width = 226, .height = 120,
     .alpha = 105, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 6, .place = PLACE::CENTRE, .dx = -67, .dy = -23, .width = 84,
     .height = 69, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_02_A},
    {.uid = 4, .kind = KIND::CLIP, .parent = 10, .place = PLACE::TOP_CENTRE, .dy = 5, .width = 74, .height = 58},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 4, .place = PLACE::BOTTOM_LEFT, .dx = 37, .dy = 118, .width = 48,
     .height = 200, .pack = PACK::CHIPS, .scale = 60, .sebRef = {F::BUILDING_SEB_ID},
     .imageRef = {F::BUILDING_IMG_ID}, .modelHooks = true},
    {.uid = 64, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::TOP_CENTRE, .width = 51, .height = 15,
     .text = u"NEW", .anchor = 34, .color = static_cast<int32_t>(0xFFFFFF00u), .bold = true},
    Slot(0), Icon(0), Slot(1), Icon(1), Slot(2), Icon(2), Slot(3), Icon(3), Slot(4), Icon(4), Slot(5), Icon(5),
    // Slot 0's balloon, its tail 1 left of the slot's point and just over
    // its head, shown with it: it is drawn after the row of residents and
    // icons, so that no rising icon covers it, and before the numbers, which
    // stand over it where one rising crosses its top edge.
    {.uid = 53, .kind = KIND::BALLOON, .parent = 6, .dx = 108 - 1, .dy = kSlotY + kBalloonY, .width = 50, .height = 9,
     .show = {F::VIEW_CITIZEN_LIST, 0}, .text = u"能力アップ!", .fontSize = 9, .anchor = 68,
     .color = kBalloonColor},
    Number(0), Number(1), Number(2), Number(3), Number(4), Number(5),
    {.uid = 9, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -16, .width = 224,
     .height = 39, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 9, .place = PLACE::CENTRE, .dy = -1, .width = 208, .height = 29,
     .text = u"町に<2>が誕生し\n全住民の<0>が<1>上昇しました",
     .args = {{F::PARAM_NAME}, {F::PARAM_VALUE}, {F::BUILDING_NAME}}, .fontSize = 10, .lineSpace = 3,
     .anchor = 34, .reveal = REVEAL::TYPING, .speed = 1000},
};
// clang-format on

constexpr Key SlotKey(int16_t i) {
  return {.uid = static_cast<int16_t>(11 + 2 * i),
          .start = 0,
          .length = static_cast<int16_t>(13 + 2 * i),
          .visible = false,
          .layerOffsets = 6};
}
constexpr Key IconKey(int16_t i, bool rising) {
  const auto from = static_cast<int16_t>(13 + 2 * i);
  return rising ? Key{.uid = static_cast<int16_t>(24 + 2 * i),
                      .start = from,
                      .length = 10,
                      .tween = true,
                      .x = -11,
                      .y = kIconY}
                : Key{.uid = static_cast<int16_t>(24 + 2 * i),
                      .start = 0,
                      .length = from,
                      .x = -11,
                      .y = kIconY + kIconRise};
}
constexpr Key NumberKey(int16_t i, bool rising) {
  const auto from = static_cast<int16_t>(13 + 2 * i);
  return rising ? Key{.uid = static_cast<int16_t>(35 + 2 * i),
                      .start = from,
                      .length = 10,
                      .tween = true,
                      .x = kNumberX,
                      .y = kNumberY,
                      .scale = 80}
                : Key{.uid = static_cast<int16_t>(35 + 2 * i),
                      .start = 0,
                      .length = from,
                      .x = kNumberX,
                      .y = kNumberY + kNumberRise,
                      .scale = 80};
}

// Root, window, boxes, panel, building frame, then per slot the slot, its
// icon, its number, and after slot 0 the balloon.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 23, .softLabels = {kNone, kNone, 43}, .touch = false},
    {.uid = 3, .start = 0, .length = 1, .width = 245, .height = 70},
    {.uid = 3, .start = 1, .length = 8, .tween = true, .width = 245, .height = 152},
    {.uid = 50, .start = 0, .length = 1, .width = 228, .height = 39},
    {.uid = 50, .start = 1, .length = 8, .tween = true, .width = 228, .height = 122},
    {.uid = 52, .start = 0, .length = 9, .visible = false},
    {.uid = 6, .start = 0, .length = 9, .visible = false},
    {.uid = 10, .start = 0, .length = 11, .visible = false},
    SlotKey(0), IconKey(0, false), IconKey(0, true), NumberKey(0, false), NumberKey(0, true),
    {.uid = 53, .start = 0, .length = 19, .visible = false},
    {.uid = 53, .start = 33, .length = 1, .visible = false},
    SlotKey(1), IconKey(1, false), IconKey(1, true), NumberKey(1, false), NumberKey(1, true),
    SlotKey(2), IconKey(2, false), IconKey(2, true), NumberKey(2, false), NumberKey(2, true),
    SlotKey(3), IconKey(3, false), IconKey(3, true), NumberKey(3, false), NumberKey(3, true),
    SlotKey(4), IconKey(4, false), IconKey(4, true), NumberKey(4, false), NumberKey(4, true),
    SlotKey(5), IconKey(5, false), IconKey(5, true), NumberKey(5, false), NumberKey(5, true),
};
// clang-format on

// One stop at frame 33, with no event id (MAX_ID 0) and no jump.
constexpr FrameEvent kEvents[] = {{.frame = 33, .eventId = 0, .gotoEventId = 0, .isStop = true}};
}  // namespace new_building

const Layout kSubFormNewBuilding{.name = u"SubFormNewBuilding",
                                 .elements = new_building::kRows,
                                 .elementCount = CountOf(new_building::kRows),
                                 .frameEvents = new_building::kEvents,
                                 .frameEventCount = CountOf(new_building::kEvents),
                                 .timeLineLength = 34,
                                 .windowWidth = 245,
                                 .windowHeight = 152,
                                 .keys = new_building::kKeys,
                                 .keyCount = CountOf(new_building::kKeys),
                                 .maxEventId = 0,
                                 .playTimeLine = true,
                                 .titleX = 47,
                                 .rootSoftLabels = true,
                                 .skipOpening = true,
                                 .fullScreenTapKey = 0};

}  // namespace ardel::game::layout
