// The layout of SubFormFever: the plate alone on frame 0 (a wait of 40
// updates), the window from frame 1 (a wait of 30), and the stop on frame
// 2, where the root's key frame shows the back label and takes taps.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/reports/SubFormFever.h"

namespace ardel::game::layout {

namespace fever {
using F = SubFormFever::FIELD;
using E = SubFormFever::TimeLineEventId;
// Lays the notice out as flat element rows, keyed changes and frame events, tied together by uid.
// Each element but the root names its parent by uid, so window 3 carries group 17 with the text,
// characters and sparkles, while plate 5 hangs from root 2. The keys hide 3 and 17 on frame 0 and
// the plate on frames 1 and 2, so the two parts swap over with no frame in common. The events hold
// the frames and raise P1 and P1end, which reach the rules class through OnTimeLineEventId.
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
// SubFormFeverSub::Update compares softId2_ with this same label before SELECT may close. It
// stands in softLabels only in the root's key that starts on frame 2; in the earlier key it would
// let the notice close before the window has had its wait.
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
// Goes to fullScreenTapKey below. The root's keys hold touch off on frames 0 and 1 and turn it on
// for frame 2, in step with the back label.
constexpr int16_t kSoft2 = 22;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 216, .height = 67, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .text = u""},
    {.uid = 17, .kind = KIND::GROUP, .parent = 3, .width = 216, .height = 67},
    {.uid = 11, .kind = KIND::SPRITE, .parent = 17, .dx = 205, .dy = 62, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU,
     .flipMode = 1, .anim = ANIM::LOOP},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 17, .dx = 11, .dy = 62, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .anim = ANIM::LOOP},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 17, .place = PLACE::BOTTOM_CENTRE, .dx = -1, .dy = -7,
     .width = 190, .height = 17, .text = u"観光客が多く訪れるかも", .fontSize = 12, .anchor = 34},
    {.uid = 4, .kind = KIND::TEXT, .parent = 17, .place = PLACE::CENTRE, .dy = -10, .width = 70, .height = 28,
     .text = u"FEVER", .fontSize = 28, .anchor = 34, .color = static_cast<int32_t>(0xFFFFFF00u), .bold = true,
     .inBox = true, .outline = static_cast<int32_t>(0xFF4C2C06u)},
    {.uid = 18, .kind = KIND::PARTICLE, .parent = 17, .place = PLACE::CENTRE, .width = 230, .height = 130,
     .period = 10, .life = 20, .alphaMax = 0, .spreadY = true},
    {.uid = 19, .kind = KIND::SPRITE, .parent = 18, .dx = 11, .dy = 29, .width = 32, .height = 32,
     .pack = PACK::EFFECT, .sebId = Res::RESEFFECT_SEB::KIRARIN_0},
    {.uid = 12, .kind = KIND::PARTICLE, .parent = 17, .place = PLACE::CENTRE, .width = 206, .height = 89,
     .period = 5, .life = 30, .children = 2, .alphaMax = 0, .spreadY = true},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 12, .width = 32, .height = 32, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .scale = 150},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 12, .width = 32, .height = 32, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0},
    {.uid = 5, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 200, .height = 45,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_FEVER},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 5, .place = PLACE::CENTRE, .dy = 1, .width = 194, .height = 43,
     .text = u"<0>", .args = {{F::START_TEXT}}, .fontSize = 12, .anchor = 34, .reveal = REVEAL::TYPING,
     .speed = 500},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 2, .softLabels = {kNone, kNone, 43}, .touch = false},
    {.uid = 2, .start = 2, .length = 1, .softLabels = {kNone, kModoru, 43}, .touch = true},
    {.uid = 3, .start = 0, .length = 1, .visible = false},
    {.uid = 17, .start = 0, .length = 1, .visible = false},
    {.uid = 5, .start = 1, .length = 2, .visible = false},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 40},
    {.frame = 1, .eventId = E::P1, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 2, .eventId = E::P1end, .gotoEventId = NONE, .isStop = true},
};
}  // namespace fever

// The length of 3 covers frames 0 to 2: the root's keys run over 0 and 1 and then 2, and the event
// with isStop sits on 2. A longer timeline means moving all of these together, or the label, the
// touch switch and the stop fall out of step. MAX_ID is one past P1end, so a new event id goes in
// before it. The window's 216 by 67 repeats the size of elements 3 and 17.
const Layout kSubFormFever{.name = u"SubFormFever",
                           .elements = fever::kRows,
                           .elementCount = CountOf(fever::kRows),
                           .frameEvents = fever::kEvents,
                           .frameEventCount = CountOf(fever::kEvents),
                           .timeLineLength = 3,
                           .windowWidth = 216,
                           .windowHeight = 67,
                           .keys = fever::kKeys,
                           .keyCount = CountOf(fever::kKeys),
                           .maxEventId = SubFormFever::MAX_ID,
                           .playTimeLine = true,
                           .titleX = 33,
                           .rootSoftLabels = true,
                           .fullScreenTapKey = fever::kSoft2};

}  // namespace ardel::game::layout
