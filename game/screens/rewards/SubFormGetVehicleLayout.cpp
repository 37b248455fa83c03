// The layout of SubFormGetVehicle: the "イベント" window, the framed scene,
// the panel, the vehicle that drops in, the resident standing still with the
// balloon "うれしいです", the result line, the name and the sparkle; a
// 25-frame timeline that takes a touch anywhere from frame 23 and stops at 24.
#include "game/forms/layout/Res.h"
#include "game/screens/rewards/ResidentNotice.h"

namespace ardel::game::layout {

namespace getvehicle {
using F = SubFormGetVehicle::FIELD;
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
constexpr int16_t kNineSlice00A = 42;
constexpr int8_t kNone = 0, kBack = 3, kUnset = 43;
constexpr Ref kVehicle = {F::VEHICLE_IMG, 0};

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"イベント"},
    {.uid = 11, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::CENTRE, .dy = 9, .width = 220, .height = 140,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .expand = 0.945f},
    // Everything after the frame is seen only inside it.
    {.uid = 90, .kind = KIND::CLIP, .parent = 11, .dx = -1, .dy = -1, .width = 222, .height = 142},
    {.uid = 91, .kind = KIND::GROUP, .parent = 90, .dx = 1, .dy = 1, .width = 220, .height = 140},
    {.uid = 13, .kind = KIND::IMAGE, .parent = 91, .dx = -3, .dy = 1, .width = 226, .height = 120, .alpha = 180,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 14, .kind = KIND::NINE_SLICE, .parent = 91, .dy = 100, .width = 220, .height = 40, .pack = PACK::WINDOW,
     .image = kNineSlice00A},
    {.uid = 10, .kind = KIND::SPRITE, .parent = 91, .dx = 150, .dy = 81, .width = 80, .height = 60,
     .pack = PACK::HUMAN, .flipMode = 1, .anim = ANIM::LOOP, .sebRef = {F::VEHICLE_SEB, 0},
     .layers = {kVehicle, kVehicle, kVehicle, kVehicle, kVehicle, kVehicle}},
    // The resident stands on the first frame of its wait sprite.
    {.uid = 4, .kind = KIND::SPRITE, .parent = 91, .dx = 58, .dy = 85, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .sebRef = {F::SEB, 0}, .layers = {{}, {F::BODY, 0}, {F::ARM, 0}, {F::HEAD, 0}}, .tint = {F::TOP, 0}},
    // The balloon as high as the name's letters above it let it rise: our
    // figures reach 42 above their feet, and a tip 24 to 28 above them hid
    // the face; from 32 to 36 above them the balloon leaves the face clear
    // and only its tail lies on the hair.
    {.uid = 15, .kind = KIND::BALLOON, .parent = 91, .dx = 59, .dy = 49, .width = 50, .height = 9,
     .text = u"うれしいです", .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 91, .dx = 20, .dy = 104, .width = 180, .height = 32,
     .text = u"<0>を購入しました", .args = {{F::VEHICLE_NAME, 0}}, .fontSize = 12, .anchor = 34},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 91, .place = PLACE::TOP_CENTRE, .dy = 17, .width = 170,
     .height = 14, .text = u"<0>さん", .args = {{F::NAME, 0}}, .fontSize = 12, .anchor = 34},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 91, .dx = 145, .dy = 78, .visible = false, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .anim = ANIM::ONCE},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 23, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 2, .start = 23, .length = 1, .softLabels = {kNone, kNone, kUnset}, .touch = true},
    {.uid = 2, .start = 24, .length = 1, .softLabels = {kNone, kBack, kUnset}, .touch = true},
    {.uid = 10, .start = 0, .length = 1, .x = 150, .y = 65, .alpha = 0},
    {.uid = 10, .start = 1, .length = 12, .tween = true, .x = 150, .y = 81, .alpha = 255},
    {.uid = 16, .start = 3, .length = 10},
    {.uid = 15, .start = 0, .length = 13, .visible = false},
    {.uid = 15, .start = 13, .length = 1, .x = 59, .y = 53},
    {.uid = 15, .start = 14, .length = 4, .tween = true, .x = 59, .y = 49},
    {.uid = 8, .start = 0, .length = 13, .visible = false},
    {.uid = 8, .start = 13, .length = 1, .alpha = 30},
    {.uid = 8, .start = 14, .length = 6, .tween = true, .alpha = 255},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 24, .eventId = SubFormGetVehicle::MAX_ID, .gotoEventId = SubFormGetVehicle::MAX_ID, .isStop = true},
};
}  // namespace getvehicle

// The touch anywhere is taken on touch-down, so the rules register it.
const Layout kSubFormGetVehicle{.name = u"SubFormGetVehicle",
                                .elements = getvehicle::kRows,
                                .elementCount = CountOf(getvehicle::kRows),
                                .frameEvents = getvehicle::kEvents,
                                .frameEventCount = CountOf(getvehicle::kEvents),
                                .timeLineLength = 25,
                                .windowWidth = 240,
                                .windowHeight = 216,
                                .keys = getvehicle::kKeys,
                                .keyCount = CountOf(getvehicle::kKeys),
                                .maxEventId = SubFormGetVehicle::MAX_ID,
                                .playTimeLine = true,
                                .titleX = 45,
                                .rootSoftLabels = true};

}  // namespace ardel::game::layout
