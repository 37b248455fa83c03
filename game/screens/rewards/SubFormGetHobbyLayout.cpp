// The layout of SubFormGetHobby: the "イベント" window, the framed home
// scene, the resident (its wait sprite, then the hobby's motion drawn by
// the rules), the balloon, the panel with the result line, the name and the
// sparkle; a 27-frame timeline whose "start" event at 18 begins the
// performance and which stops at 26, where a tap anywhere closes.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/rewards/ResidentNotice.h"

namespace ardel::game::layout {

namespace gethobby {
using F = SubFormGetHobby::FIELD;
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
constexpr int16_t kBgHome = 2, kNineSlice00A = 42;
constexpr int8_t kNone = 0, kBack = 3, kUnset = 43;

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
    {.uid = 4, .kind = KIND::SPRITE, .parent = 91, .dx = 109, .dy = 91, .width = 16, .height = 6,
     .show = {F::PERFORMING, 0}, .showNot = true, .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::SEB, 0},
     .layers = {{}, {F::BODY, 0}, {F::ARM, 0}, {F::HEAD, 0}}, .tint = {F::TOP, 0}},
    {.uid = 40, .kind = KIND::HOOK, .parent = 91, .dx = 109, .dy = 91, .width = 16, .height = 6,
     .show = {F::PERFORMING, 0}, .hook = SubFormGetHobby::PERFORMANCE},
    // The balloon's tip over the resident's head: our figures stand on their
    // point (the feet) and reach 42 above it, so it rises from 38 to 44
    // above the feet (not 23 to 29, which hid the head).
    {.uid = 12, .kind = KIND::BALLOON, .parent = 91, .dx = 108, .dy = 47, .width = 50, .height = 9, .text = u"<0>",
     .args = {{F::BALLOON, 0}}, .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 91, .dy = 100, .width = 220, .height = 40, .pack = PACK::WINDOW,
     .image = kNineSlice00A},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 91, .dx = 10, .dy = 104, .width = 200, .height = 32,
     .text = u"趣味が<0>になりました", .args = {{F::HOBBY_NAME, 0}}, .fontSize = 11, .anchor = 34},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 91, .place = PLACE::TOP_CENTRE, .dy = 15, .width = 175,
     .height = 14, .text = u"<0>さん", .args = {{F::NAME, 0}}, .fontSize = 12, .anchor = 34},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 91, .dx = 104, .dy = 83, .show = {F::KIRARIN, 0},
     .pack = PACK::EFFECT, .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .anim = ANIM::ONCE},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 26, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 2, .start = 26, .length = 1, .softLabels = {kNone, kBack, kUnset}, .touch = true},
    {.uid = 12, .start = 0, .length = 18, .visible = false},
    {.uid = 12, .start = 18, .length = 1, .x = 108, .y = 53},
    {.uid = 12, .start = 19, .length = 5, .tween = true, .x = 108, .y = 47},
    {.uid = 8, .start = 0, .length = 18, .visible = false},
    {.uid = 8, .start = 18, .length = 1, .alpha = 25},
    {.uid = 8, .start = 19, .length = 7, .tween = true, .alpha = 255},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 18, .eventId = SubFormGetHobby::start, .gotoEventId = SubFormGetHobby::MAX_ID},
    {.frame = 26, .eventId = SubFormGetHobby::MAX_ID, .gotoEventId = SubFormGetHobby::MAX_ID, .isStop = true},
};
}  // namespace gethobby

const Layout kSubFormGetHobby{.name = u"SubFormGetHobby",
                              .elements = gethobby::kRows,
                              .elementCount = CountOf(gethobby::kRows),
                              .frameEvents = gethobby::kEvents,
                              .frameEventCount = CountOf(gethobby::kEvents),
                              .timeLineLength = 27,
                              .windowWidth = 240,
                              .windowHeight = 216,
                              .keys = gethobby::kKeys,
                              .keyCount = CountOf(gethobby::kKeys),
                              .maxEventId = SubFormGetHobby::MAX_ID,
                              .playTimeLine = true,
                              .titleX = 45,
                              .rootSoftLabels = true,
                              .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::_0)};

}  // namespace ardel::game::layout
