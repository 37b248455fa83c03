// The layout of SubFormGetPet: the "イベント" window, the framed home scene,
// the panel with the result line, the resident with the balloon "かわいい",
// the name, the pet that drops in and the sparkle; a 25-frame timeline that
// stops at 24, where a tap anywhere closes.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/rewards/ResidentNotice.h"

namespace ardel::game::layout {

namespace getpet {
using F = SubFormGetPet::FIELD;
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
constexpr int16_t kBgHome = 2, kNineSlice00A = 42, kPetWaitFront = 24;
constexpr int8_t kNone = 0, kBack = 3, kUnset = 43;
constexpr Ref kPet = {F::PET_IMG, 0};

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"イベント"},
    {.uid = 9, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::CENTRE, .dy = 5, .width = 220, .height = 140,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .expand = 0.945f},
    // Everything after the frame is seen only inside it.
    {.uid = 90, .kind = KIND::CLIP, .parent = 9, .dx = -1, .dy = -1, .width = 222, .height = 142},
    {.uid = 91, .kind = KIND::GROUP, .parent = 90, .dx = 1, .dy = 1, .width = 220, .height = 140},
    {.uid = 11, .kind = KIND::IMAGE, .parent = 91, .dx = -3, .dy = 1, .width = 226, .height = 120, .alpha = 180,
     .pack = PACK::EVENT, .image = kBgHome},
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 91, .dy = 100, .width = 220, .height = 40, .pack = PACK::WINDOW,
     .image = kNineSlice00A},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 91, .dx = 20, .dy = 104, .width = 180, .height = 32,
     .text = u"<0>を飼いました", .args = {{F::PET_NAME, 0}}, .fontSize = 12, .anchor = 34},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 91, .dx = 64, .dy = 90, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::SEB, 0},
     .layers = {{}, {F::BODY, 0}, {F::ARM, 0}, {F::HEAD, 0}}, .tint = {F::TOP, 0}},
    // The balloon's tip over the resident's head: our figures stand on their
    // point (the feet) and reach 42 above it, so it rises from 37 to 43
    // above the feet (not 23 to 29, which hid the face), ending, as the
    // hobby's, just under the name's letters.
    {.uid = 12, .kind = KIND::BALLOON, .parent = 91, .dx = 63, .dy = 47, .width = 50, .height = 9,
     .text = u"かわいい", .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 91, .place = PLACE::TOP_CENTRE, .dy = 15, .width = 175,
     .height = 14, .text = u"<0>さん", .args = {{F::NAME, 0}}, .fontSize = 12, .anchor = 34},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 91, .dx = 142, .dy = 91, .width = 48, .height = 36,
     .pack = PACK::HUMAN, .sebId = kPetWaitFront, .flipMode = 1, .anim = ANIM::LOOP,
     .layers = {kPet, kPet, kPet, kPet, kPet, kPet}},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 91, .dx = 139, .dy = 84, .visible = false, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .anim = ANIM::ONCE},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 24, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 2, .start = 24, .length = 1, .softLabels = {kNone, kBack, kUnset}, .touch = true},
    {.uid = 5, .start = 0, .length = 1, .x = 142, .y = 74, .alpha = 0},
    {.uid = 5, .start = 1, .length = 12, .tween = true, .x = 142, .y = 91, .alpha = 255},
    {.uid = 13, .start = 3, .length = 10},
    {.uid = 12, .start = 0, .length = 13, .visible = false},
    {.uid = 12, .start = 13, .length = 1, .x = 63, .y = 53},
    {.uid = 12, .start = 14, .length = 5, .tween = true, .x = 63, .y = 47},
    {.uid = 8, .start = 0, .length = 13, .visible = false},
    {.uid = 8, .start = 13, .length = 1, .alpha = 25},
    {.uid = 8, .start = 14, .length = 6, .tween = true, .alpha = 255},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 24, .eventId = SubFormGetPet::MAX_ID, .gotoEventId = SubFormGetPet::MAX_ID, .isStop = true},
};
}  // namespace getpet

const Layout kSubFormGetPet{.name = u"SubFormGetPet",
                            .elements = getpet::kRows,
                            .elementCount = CountOf(getpet::kRows),
                            .frameEvents = getpet::kEvents,
                            .frameEventCount = CountOf(getpet::kEvents),
                            .timeLineLength = 25,
                            .windowWidth = 240,
                            .windowHeight = 216,
                            .keys = getpet::kKeys,
                            .keyCount = CountOf(getpet::kKeys),
                            .maxEventId = SubFormGetPet::MAX_ID,
                            .playTimeLine = true,
                            .titleX = 45,
                            .rootSoftLabels = true,
                            .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::_0)};

}  // namespace ardel::game::layout
