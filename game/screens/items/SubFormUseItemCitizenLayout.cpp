// The layout of SubFormUseItemCitizen: the window "住民の強化" with the
// resident's name, the framed scene with the resident (or the row of up to
// nine residents with their floating gains), the icon drop, the friends'
// cells with their friendship gauges, the value bar with its name, figure,
// parameter icon and short balloons, the sparkles, and the strip the
// clapping character rises in with its balloon. Four timeline frames: the
// drop (25 updates), the use (40), the settling (15) and the end, from
// which "戻る" shows and a tap closes.
#include "game/screens/items/SubFormUseItemCitizen.h"
#include "game/screens/items/UseItemSceneLayout.h"

namespace ardel::game::layout {

namespace use_item_citizen {
using F = SubFormUseItemCitizen::FIELD;
using U = SubFormUseItemCitizen;
using namespace use_item_scene;
static_assert(U::CHARA_UID == kCharaUid);
constexpr int32_t kCellFrame = static_cast<int32_t>(0xFF787878u);

// A resident's figure: the waiting animation with the body, arm and head
// of slot i.
constexpr Element Figure(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int8_t i) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = dx, e.dy = dy, e.width = 16, e.height = 6;
  e.pack = PACK::HUMAN;
  e.sebRef = {F::SEB_LIST, i};
  e.frameRef = {F::CITIZEN_FRAME};
  e.layers[1] = {F::BODY_LIST, i};
  e.layers[2] = {F::ARM_LIST, i};
  e.layers[3] = {F::HEAD_LIST, i};
  e.tint = {F::TINT_LIST, i};
  return e;
}

// Slot i of the row of residents: its cell, the figure, the parameter icon
// and the gain (their heights set as they float).
constexpr Element Cell(int8_t i) {
  Element e{};
  e.uid = static_cast<int16_t>(100 + i), e.kind = KIND::GROUP, e.parent = 44;
  e.dx = static_cast<int16_t>(22 * i), e.width = 22, e.height = 50, e.show = {F::VIEW_CITIZEN_LIST, i};
  return e;
}
constexpr Element SlotFigure(int8_t i) {
  Element e = Figure(static_cast<int16_t>(110 + i), static_cast<int16_t>(100 + i), 11, 47, i);
  return e;
}
constexpr Element SlotIcon(int8_t i) {
  Element e{};
  e.uid = static_cast<int16_t>(U::SLOT_ICON_UID + i), e.kind = KIND::SPRITE, e.parent = static_cast<int16_t>(100 + i);
  e.dx = 4, e.width = 15, e.height = 15, e.show = {F::VIEW_CITIZEN_PARAM_LIST, i};
  e.pack = PACK::GAME, e.sebId = Res::RESGAME_SEB::ICON_PARAM, e.frameRef = {F::PARAM_ICON_FRAME};
  return e;
}
constexpr Element SlotGain(int8_t i) {
  Element e{};
  e.uid = static_cast<int16_t>(U::SLOT_GAIN_UID + i), e.kind = KIND::NUMBER, e.parent = static_cast<int16_t>(100 + i);
  e.dx = 11, e.width = 8, e.height = 10, e.show = {F::VIEW_CITIZEN_PARAM_LIST, i};
  e.pack = PACK::NUM, e.sebId = Res::RESNUM_SEB::NUM_8X10, e.anchor = 34, e.scale = 90, e.prefix = u"p";
  e.value = {F::PLUS_VALUE};
  return e;
}
#define ARDEL_SLOT(i) Cell(i), SlotFigure(i), SlotIcon(i), SlotGain(i)

// Friend cell k: its frame, the friend's head and the friendship gauge.
constexpr Element FriendCell(int8_t k) {
  Element e{};
  e.uid = static_cast<int16_t>(160 + k), e.kind = KIND::BOX, e.parent = 40;
  e.dx = static_cast<int16_t>(34 * k), e.width = 34, e.height = 30, e.alpha = 210;
  e.boxOuter = kCellFrame, e.boxFill = static_cast<int32_t>(0xFFFFFFFFu);
  return e;
}
constexpr Element FriendHead(int8_t k) {
  Element e{};
  e.uid = static_cast<int16_t>(170 + k), e.kind = KIND::SPRITE, e.parent = static_cast<int16_t>(160 + k);
  e.dx = 17, e.dy = 11, e.width = 36, e.height = 36, e.show = {F::VIEW_FRIEND_LIST, k};
  e.pack = PACK::HUMAN, e.sebId = Res::RESHUMAN_SEB::ICON_HEAD, e.imageRef = {F::FRIEND_HEAD_LIST, k};
  e.tint = {F::FRIEND_TINT_LIST, k};
  return e;
}
constexpr Element FriendGauge(int8_t k) {
  Element e{};
  e.uid = static_cast<int16_t>(180 + k), e.kind = KIND::GAUGE, e.parent = static_cast<int16_t>(160 + k);
  e.place = PLACE::BOTTOM_CENTRE, e.dy = -3, e.width = 28, e.height = 5, e.show = {F::VIEW_FRIEND_LIST, k};
  e.value = {F::HEART_GAUGE_LIST, k}, e.gaugeMax = 100;
  e.boxOuter = static_cast<int32_t>(0xFFC9B591u), e.boxFill = static_cast<int32_t>(0xFFF06292u);
  return e;
}
#define ARDEL_FRIEND(k) FriendCell(k), FriendHead(k), FriendGauge(k)

// clang-format off
constexpr Element kRows[] = {
    Root(),
    Window(u"住民の強化"),
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 14, .dy = 65, .width = 211, .height = 117,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_01, .expand = 0.945f},
    {.uid = 33, .kind = KIND::CLIP, .parent = 10, .place = PLACE::CENTRE, .width = 204, .height = 110},
    {.uid = 32, .kind = KIND::IMAGE, .parent = 33, .place = PLACE::CENTRE, .width = 226, .height = 120, .alpha = 228,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    // The resident (one-resident mode).
    [] {
      Element e = Figure(22, 32, 112, 89, 0);
      e.show = {F::IS_INDIVIDUAL};
      return e;
    }(),
    // The row of residents (every-resident mode).
    {.uid = 44, .kind = KIND::GROUP, .parent = 32, .place = PLACE::TOP_CENTRE, .dy = 42, .width = 198, .height = 50,
     .show = {F::IS_INDIVIDUAL}, .showNot = true},
    ARDEL_SLOT(0), ARDEL_SLOT(1), ARDEL_SLOT(2), ARDEL_SLOT(3), ARDEL_SLOT(4), ARDEL_SLOT(5), ARDEL_SLOT(6),
    ARDEL_SLOT(7), ARDEL_SLOT(8),
    {.uid = U::DROP_UID, .kind = KIND::HOOK, .parent = 32, .place = PLACE::TOP_CENTRE, .dx = -7 - 8, .dy = 6,
     .width = 1, .height = 70, .hook = U::ICON_DROP},
    // The friends (a friendship item).
    {.uid = 27, .kind = KIND::GROUP, .parent = 33, .place = PLACE::TOP_CENTRE, .dy = 84, .width = 99, .height = 28,
     .show = {F::VIEW_FRIENDSHIP_PARAM}},
    {.uid = 40, .kind = KIND::BOX, .parent = 27, .place = PLACE::BOTTOM_CENTRE, .dy = -12, .width = 136, .height = 30,
     .boxOuter = kCellFrame},
    ARDEL_FRIEND(0), ARDEL_FRIEND(1), ARDEL_FRIEND(2), ARDEL_FRIEND(3),
    {.uid = 31, .kind = KIND::HOOK, .parent = 27, .place = PLACE::CENTRE, .dx = 37, .dy = -15, .width = 10,
     .height = 10, .hook = U::PLUS_VALUE_HOOK},
    // The value bar.
    {.uid = 43, .kind = KIND::NINE_SLICE, .parent = 33, .place = PLACE::CENTRE, .dy = 47, .width = 210, .height = 25,
     .show = {F::VIEW_NORMAL_PARAM}, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_21,
     .expand = 0.945f},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 43, .place = PLACE::CENTRE, .dx = 33, .width = 50, .height = 14,
     .text = u"<0>", .args = {{F::VALUE_TEXT}}, .fontSize = 12, .anchor = 33},
    {.uid = 38, .kind = KIND::HOOK, .parent = 43, .place = PLACE::CENTRE, .dx = 37, .dy = 1, .width = 10,
     .height = 10, .hook = U::PLUS_VALUE_HOOK},
    {.uid = 12, .kind = KIND::TEXT_LAYOUT, .parent = 43, .place = PLACE::CENTRE, .dx = -24, .width = 55,
     .height = 14, .show = {F::IS_PARAMETER}, .text = u"<0>", .args = {{F::VALUE_NAME}}, .fontSize = 12,
     .anchor = 33},
    {.uid = 49, .kind = KIND::SPRITE, .parent = 43, .place = PLACE::MIDDLE_LEFT, .dx = 36, .dy = -1 - 7,
     .width = 15, .height = 15, .show = {F::IS_PARAMETER}, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PARAM,
     .frameRef = {F::PARAM_ICON_FRAME}},
    {.uid = 51, .kind = KIND::TEXT_LAYOUT, .parent = 43, .place = PLACE::CENTRE, .dx = -48, .width = 80,
     .height = 14, .show = {F::IS_PARAMETER}, .showNot = true, .text = u"<0>", .args = {{F::VALUE_NAME}},
     .fontSize = 12, .anchor = 36},
    {.uid = 52, .kind = KIND::BALLOON, .parent = 43, .dx = 104, .dy = -36, .width = 54, .height = 9,
     .show = {F::VIEW_FIRED_FUKIDASHI}, .text = u"退職しました", .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    {.uid = 53, .kind = KIND::BALLOON, .parent = 43, .dx = 104, .dy = -36, .width = 36, .height = 9,
     .show = {F::VIEW_CONDITION_FUKIDASHI}, .text = u"元気出た", .fontSize = 9, .anchor = 66,
     .color = kBalloonColor},
    {.uid = 54, .kind = KIND::BALLOON, .parent = 43, .dx = 105, .dy = -37, .width = 36, .height = 9,
     .show = {F::VIEW_FUKIDASHI}, .text = u"やったね", .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    {.uid = U::SPARKLES_UID, .kind = KIND::HOOK, .parent = 10, .place = PLACE::CENTRE, .dy = 27, .width = 36,
     .height = 24, .hook = U::SPARKLES},
    ClapStrip(),
    ClapCharacter(),
    ClapBalloon(15, F::HAS_FUKIDASHI, F::FUKIDASHI),
    {.uid = 23, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 40, .width = 190,
     .height = 14, .text = u"<0>", .args = {{F::CITIZEN_NAME}}, .fontSize = 12, .anchor = 34},
};
// clang-format on

constexpr Key kKeys[] = {
    RootKey(false),
    RootKey(true),
    {.uid = U::DROP_UID, .start = 1, .length = 3, .x = -7 - 8, .y = 6, .width = 1, .height = 70, .visible = false},
    {.uid = U::SPARKLES_UID,
     .start = 0,
     .length = 1,
     .x = 0,
     .y = 27,
     .width = 36,
     .height = 24,
     .visible = false,
     .alpha = 255},
    CharacterRise(),
};

}  // namespace use_item_citizen

constinit const Layout kSubFormUseItemCitizen =
    use_item_scene::SceneLayout(u"SubFormUseItemCitizen", use_item_citizen::kRows, use_item_citizen::kKeys);

}  // namespace ardel::game::layout
