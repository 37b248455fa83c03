// The layout of SubFormMainBtmBar: the landscape strip along the bottom, the
// body with its name box, the lower half clipped with the type's preview,
// the three faces with their status words, the name, the level and the fee;
// the right part clipped with the target badge of each orientation and the
// two figure strips; the rebuild mark, the rank badge and the two buttons
// at the view's right edge. Which figures a kind shows is the key frames'
// work, one timeline frame a kind.
#include "game/forms/layout/Res.h"
#include "game/hud/SubFormMainBtmBar.h"

namespace ardel::game::layout {

namespace btm_bar {
using F = SubFormMainBtmBar::FIELD;
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
  return static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(r << 16 | g << 8 | b));
}
constexpr int32_t kBlack = Rgb(0, 0, 0), kWhite = Rgb(255, 255, 255), kGrey = Rgb(128, 128, 128);
constexpr int16_t LEFT = 33, CENTRE = 34, RIGHT = 36;
constexpr int16_t BTM_BAR_0 = 21, BOTTOM_SUB_00 = 127, PRESENTBOX_TAB = 159, FINDING3 = 173, FINDING4 = 174;
constexpr int16_t REBUILDING = 14, ICON_HEAD = 39;

constexpr Element Label(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t dy, int16_t w, int16_t h,
                        const char16_t* text, int8_t size, int32_t color, int16_t anchor, bool visible = true) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = place, e.dx = dx, e.dy = dy, e.width = w, e.height = h,
  e.visible = visible, e.text = text, e.fontSize = size, e.color = color, e.anchor = anchor, e.inBox = w > 0;
  return e;
}
constexpr Element Shown(Element e, int16_t field) {
  e.show = {field};
  return e;
}
// A label laid out as a text that narrows to end inside its box.
constexpr Element Laid(Element e) {
  e.kind = KIND::TEXT_LAYOUT, e.inBox = false;
  return e;
}
constexpr Element WithArg(Element e, int16_t field, int8_t index = ROW_INDEX) {
  e.args[0] = {field, index};
  return e;
}
// Face slot i: the head, centred on the slot's point, and beside it its
// status word, 7 right of the point and 5 above it.
constexpr Element Face(int16_t uid, int16_t dx, int8_t slot) {
  return Element{.uid = uid,
                 .kind = KIND::SPRITE,
                 .parent = 26,
                 .dx = dx,
                 .dy = 9,
                 .width = 32,
                 .height = 32,
                 .show = {F::VIEW_CITIZEN_LIST, slot},
                 .pack = PACK::HUMAN,
                 .sebId = ICON_HEAD,
                 .scale = 100,
                 .imageRef = {F::CITIZEN_HEAD_IMG_ID_LIST, slot},
                 .tint = {F::CITIZEN_TINT_LIST, slot}};
}
constexpr Element Status(int16_t uid, int16_t face, int8_t slot) {
  return WithArg(Label(uid, face, PLACE::PARENT, 7, -15 + (32 - 12) / 2, 35, 12, u"<0>", 9, kBlack, LEFT),
                 F::CITIZEN_TEXT_LIST, slot);
}
// A target badge and its text.
constexpr Element Badge(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t showField2) {
  return Element{.uid = uid,
                 .kind = KIND::IMAGE,
                 .parent = parent,
                 .place = PLACE::BOTTOM_RIGHT,
                 .dx = dx,
                 .dy = dy,
                 .width = 66,
                 .height = 28,
                 .show = {F::VIEW_TARGET_REMAIN_NUM},
                 .show2 = {showField2},
                 .pack = PACK::GAME,
                 .image = PRESENTBOX_TAB};
}
constexpr Element BadgeText(int16_t uid, int16_t badge) {
  return WithArg(Label(uid, badge, PLACE::BOTTOM_CENTRE, 2, -5, 47, 8, u"目標あと<0>つ", 8, kBlack, CENTRE),
                 F::TARGET_REMAIN_NUM);
}
// A button at the view's right edge, at `dy` below the middle.
constexpr Element Button(int16_t uid, int16_t dy, int16_t image, int16_t key, int16_t touchTop, int16_t showField) {
  return Element{.uid = uid,
                 .kind = KIND::IMAGE,
                 .parent = 2,
                 .place = PLACE::MIDDLE_RIGHT,
                 .dy = dy,
                 .width = 25,
                 .height = 25,
                 .show = {showField},
                 .key = key,
                 .touchLeft = 8,
                 .touchTop = touchTop,
                 .touchGrowW = 13,
                 .touchGrowH = 9,
                 .pack = PACK::GAME,
                 .image = image,
                 .swidth = 32,
                 .sheight = 32};
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -26, .dy = -5, .width = 240, .height = 300},
    {.uid = 54, .kind = KIND::BOX, .parent = 2, .place = PLACE::BOTTOM_LEFT, .width = 241, .height = 23,
     .show = {F::IS_LANDSCAPE}, .boxFill = static_cast<int32_t>(0xA06E492Bu)},
    // The body (its place set as it draws).
    {.uid = 3, .kind = KIND::IMAGE, .parent = 2, .width = 240, .height = 40, .pack = PACK::WINDOW,
     .image = BTM_BAR_0},
    {.uid = 32, .kind = KIND::BOX, .parent = 3, .dy = 20, .width = 80, .height = 18,
     .boxFill = static_cast<int32_t>(0xC7F7B63Bu)},
    // The lower half.
    {.uid = 26, .kind = KIND::CLIP, .parent = 3, .place = PLACE::BOTTOM_LEFT, .width = 240, .height = 20},
    // The preview's point stands at its scaled width (75 % of 48) and 6 more
    // in from the right edge: behind the fee, clear of the faces and the level.
    {.uid = 4, .kind = KIND::SPRITE, .parent = 26, .place = PLACE::TOP_RIGHT, .dx = 48 - 48 * 75 / 100 - 6, .dy = 25,
     .width = 48,
     .height = 200, .alpha = 114, .pack = PACK::CHIPS, .scale = 75, .sebRef = {F::MODEL_SEB_ID},
     .imageRef = {F::MODEL_IMG_ID}},
    Face(11, 89, 0), Status(33, 11, 0),
    Face(16, 139, 1), Status(35, 16, 1),
    Face(18, 189, 2), Status(37, 18, 2),
    WithArg(Shown(Label(5, 26, PLACE::MIDDLE_LEFT, 11, 0, 62, 15, u"<0>", 9, kBlack, LEFT), F::IS_JP), F::MODEL_NAME),
    // The other languages' longer names ("Small empty house") are made
    // smaller to end in the name box, clear of the first face.
    WithArg(Shown(Laid(Label(8, 26, PLACE::MIDDLE_LEFT, 11, 0, 62, 15, u"<0>", 9, kBlack, LEFT)), F::IS_NOT_JP),
            F::MODEL_NAME),
    WithArg(Label(43, 26, PLACE::MIDDLE_LEFT, 234, 8, 20, 10, u"Lv.<0>", 9, Rgb(0, 112, 190), LEFT, false),
            F::BUILDING_LV),
    WithArg(Label(57, 26, PLACE::MIDDLE_RIGHT, -3, 0, 65, 15, u"利用料金 <0>万", 9, kBlack, RIGHT, false),
            F::VISIT_PRICE),
    // The right part: the target badges and the figure strips.
    {.uid = 53, .kind = KIND::CLIP, .parent = 3, .place = PLACE::BOTTOM_RIGHT, .width = 214, .height = 100},
    {.uid = 65, .kind = KIND::GROUP, .parent = 53, .place = PLACE::CENTRE, .width = 214, .height = 100,
     .show = {F::IS_LANDSCAPE}},
    Badge(59, 65, -1, -29, F::IS_LANDSCAPE), BadgeText(58, 59),
    Badge(62, 53, 0, -39, F::IS_PORTRAIT), BadgeText(64, 62),
    // Strip 44's place follows the orientation (set as it draws).
    {.uid = 44, .kind = KIND::IMAGE, .parent = 53, .width = 181, .height = 12, .pack = PACK::GAME,
     .image = BOTTOM_SUB_00},
    WithArg(Label(48, 44, PLACE::CENTRE, -37, 0, 68, 8, u"人気 <0>", 8, kBlack, RIGHT), F::POPULAR),
    WithArg(Label(50, 44, PLACE::MIDDLE_LEFT, 18, 0, 69, 8, u"住み心地 <0>", 8, kBlack, RIGHT),
            F::COMFORTABLE_LIVING),
    {.uid = 46, .kind = KIND::IMAGE, .parent = 53, .place = PLACE::BOTTOM_RIGHT, .dx = 79, .dy = -20, .width = 182,
     .height = 12, .pack = PACK::GAME, .image = BOTTOM_SUB_00},
    WithArg(Label(47, 46, PLACE::MIDDLE_LEFT, 17, 0, 82, 8, u"地価 <0>万", 8, kBlack, RIGHT), F::LAND_PRICE),
    // The rebuild mark, pulsing from 192 to 255 every 40 draws.
    {.uid = 7, .kind = KIND::SPRITE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = -21, .width = 66,
     .height = 20, .show = {F::IS_POSSIBLE_REBUILDING}, .pack = PACK::GAME, .sebId = REBUILDING, .scale = 75,
     .pulseMove = 40, .pulseWait = 0, .pulseMin = 192},
    {.uid = 55, .kind = KIND::SPRITE, .parent = 3, .dx = -2, .dy = 17, .width = 32, .height = 32, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::BUILDING_RANK}},
    // The buttons.
    Button(73, 19, FINDING4, SubFormMainBtmBar::KEY_REPLACE, 5, F::VIEW_REPLACE_BTN),
    Label(2074, 73, PLACE::PARENT, 24, 4, 0, 0, u"配置換え", 6, kGrey, RIGHT),
    Label(74, 73, PLACE::PARENT, 23, 3, 0, 0, u"配置換え", 6, kWhite, RIGHT),
    Button(72, 54, FINDING3, SubFormMainBtmBar::KEY_DETAIL, 4, F::VIEW_DETAIL_BTN),
    Label(2071, 72, PLACE::PARENT, 24, 4, 0, 0, u"詳細", 6, kGrey, RIGHT),
    Label(71, 72, PLACE::PARENT, 23, 3, 0, 0, u"詳細", 6, kWhite, RIGHT),
};
// clang-format on

// The kinds' frames: the level and the fee show for a facility, strip 44
// only for houses and facilities, the popularity not for a house, the
// comfort only for a house, the land price not for nature.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 43, .start = 1, .length = 1, .x = 136, .y = 0, .width = 21, .height = 10},
    {.uid = 57, .start = 1, .length = 1, .x = -3, .y = 0, .width = 77, .height = 15},
    {.uid = 44, .start = 2, .length = 3, .visible = false},
    {.uid = 48, .start = 0, .length = 1, .visible = false},
    {.uid = 50, .start = 1, .length = 4, .visible = false},
    {.uid = 47, .start = 2, .length = 1, .visible = false},
};
// clang-format on

using E = SubFormMainBtmBar::TimeLineEventId;
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = E::house, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = E::building, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = E::nature, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = E::pTransport, .gotoEventId = NONE, .isStop = true},
    {.frame = 4, .eventId = E::other, .gotoEventId = NONE, .isStop = true},
};
// clang-format on
}  // namespace btm_bar

const Layout kSubFormMainBtmBar{.name = u"SubFormMainBtmBar",
                                .elements = btm_bar::kRows,
                                .elementCount = CountOf(btm_bar::kRows),
                                .frameEvents = btm_bar::kEvents,
                                .frameEventCount = CountOf(btm_bar::kEvents),
                                .timeLineLength = 5,
                                .keys = btm_bar::kKeys,
                                .keyCount = CountOf(btm_bar::kKeys),
                                .maxEventId = SubFormMainBtmBar::TimeLineEventId::MAX_ID,
                                .playTimeLine = true,
                                .hideWhenCovered = false,
                                .owned = true};

}  // namespace ardel::game::layout
