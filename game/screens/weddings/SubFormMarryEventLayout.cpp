// The layout of SubFormMarryEvent: the curtain over the whole view, the
// "結婚" window with the message box and the wedding picture, in which the
// heart rises, the confetti falls and the two spouses walk in; a 54-frame
// timeline whose frames 35 to 53 repeat, touchable from frame 24.
#include "game/forms/layout/Res.h"
#include "game/screens/weddings/SubFormMarryEvent.h"

namespace ardel::game::layout {

namespace marry_event {
using F = SubFormMarryEvent::FIELD;
// Entries for the softLabels triples of the root's two keys. The first key has no label and no
// touch for frames 0 to 23; the second puts kBack in the middle place and turns touch on for
// frames 24 to 53. Their lengths, 24 + 30, fill the 54-frame timeline. The start of the second key
// is also SubFormMarryEvent::TOUCH_FRAME, so the two must be changed together.
constexpr int8_t kNone = 0, kBack = 3;

// Builds one kind of confetti piece. The three calls differ only in uid and frameStep, so the
// pieces share size and sprite but step through its frames differently. They belong to the
// particle element, uid 9, whose children count of 3 must equal the number of these rows. As the
// function is constexpr, its results can stand in the constant table beside the written rows.
constexpr Element Confetti(int16_t uid, int8_t frameStep) {
  // The empty braces give the fields not set below their defaults, just as in the written rows,
  // where a field left out does the same.
  Element e{};
  // The parent is the particle element, not the picture, so the emitter decides when and where a
  // piece appears. With a period of 2 and a life of 60 about 60 / 2 = 30 pieces are in the air at
  // once.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 9, e.dx = 6, e.dy = 6, e.width = 7, e.height = 6;
  e.pack = PACK::EFFECT, e.sebId = Res::RESEFFECT_SEB::PAPER_STORM, e.frameStep = frameStep;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    // The curtain: over the whole game view as it draws.
    {.uid = 11, .kind = KIND::IMAGE, .parent = 2, .width = 240, .height = 300, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::CURTAIN00},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 247, .height = 194, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_RANK, .chips = 40, .text = u"結婚"},
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 146, .width = 222,
     .height = 40, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_14_A, .expand = 0.945f},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 16, .place = PLACE::CENTRE, .width = 222, .height = 37,
     .text = u"<0>と<1>が\n結婚しました", .args = {{F::NAMES, 0}, {F::NAMES, 1}}, .fontSize = 12, .lineSpace = 2,
     .anchor = 34},
    {.uid = 7, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::CENTRE, .dy = -14, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_MARRIAGE},
    {.uid = 19, .kind = KIND::SPRITE, .parent = 7, .place = PLACE::CENTRE, .dx = 23, .dy = 68, .width = 48,
     .height = 60, .visible = false, .pack = PACK::EFFECT, .sebId = Res::RESEFFECT_SEB::EFFECT_HEART_00,
     .anim = ANIM::LOOP},
    // The confetti: a piece every second update, living 60, falling over
    // the picture's 115 while it sways and fades.
    {.uid = 9, .kind = KIND::PARTICLE, .parent = 7, .place = PLACE::TOP_CENTRE, .width = 221, .height = 115,
     .period = 2, .life = 60, .children = 3, .alphaMax = 0, .falling = true, .swingX = 9},
    Confetti(8, 1),
    Confetti(13, 3),
    Confetti(15, 4),
    {.uid = 5, .kind = KIND::SPRITE, .parent = 7, .dx = 140, .dy = 98, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .flipMode = 1, .sebRef = {F::SEBS, 1},
     .layers = {{}, {F::BODIES, 1}, {F::ARMS, 1}, {F::HEADS, 1}}},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 7, .dx = 85, .dy = 98, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .sebRef = {F::SEBS, 0},
     .layers = {{}, {F::BODIES, 0}, {F::ARMS, 0}, {F::HEADS, 0}}},
};
// clang-format on

constexpr const char16_t* kOpening = u"<0>と<1>が<br>結婚しました";

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 24, .softLabels = {kNone, kNone, kNone}, .touch = false},
    {.uid = 2, .start = 24, .length = 30, .softLabels = {kNone, kBack, kNone}, .touch = true},
    {.uid = 16, .start = 0, .length = 1, .visible = false},
    {.uid = 16, .start = 1, .length = 21, .tween = true, .visible = false},
    {.uid = 16, .start = 22, .length = 1, .width = 30, .height = 40, .alpha = 48},
    {.uid = 16, .start = 23, .length = 8, .tween = true, .width = 222, .height = 40, .alpha = 255},
    {.uid = 6, .start = 0, .length = 1, .visible = false},
    {.uid = 6, .start = 1, .length = 28, .tween = true, .visible = false},
    {.uid = 6, .start = 29, .length = 1, .alpha = 51, .text = kOpening},
    {.uid = 6, .start = 30, .length = 5, .tween = true, .alpha = 255, .text = kOpening},
    {.uid = 19, .start = 0, .length = 1, .x = 23, .y = 68, .visible = false},
    {.uid = 19, .start = 1, .length = 15, .tween = true, .visible = false},
    {.uid = 19, .start = 35, .length = 1, .x = 23, .y = 68, .alpha = 255},
    {.uid = 19, .start = 36, .length = 18, .tween = true, .x = 23, .y = 41, .alpha = 0},
    {.uid = 4, .start = 0, .length = 1, .x = 5, .y = 98, .alpha = 0, .autoAnimation = false},
    {.uid = 4, .start = 1, .length = 10, .tween = true, .x = 65, .y = 98, .alpha = 255, .autoAnimation = false},
    {.uid = 4, .start = 11, .length = 1, .x = 65, .y = 98, .alpha = 255, .autoAnimation = false},
    {.uid = 4, .start = 12, .length = 10, .tween = true, .x = 85, .y = 98, .alpha = 255, .autoAnimation = false},
    {.uid = 5, .start = 0, .length = 1, .x = 220, .y = 98, .alpha = 0, .autoAnimation = false, .flipMode = 1},
    {.uid = 5, .start = 1, .length = 10, .tween = true, .x = 160, .y = 98, .alpha = 255, .autoAnimation = false,
     .flipMode = 1},
    {.uid = 5, .start = 11, .length = 1, .x = 160, .y = 98, .alpha = 255, .autoAnimation = false, .flipMode = 1},
    {.uid = 5, .start = 12, .length = 10, .tween = true, .x = 140, .y = 98, .alpha = 255, .autoAnimation = false,
     .flipMode = 1},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 35, .eventId = SubFormMarryEvent::loop, .gotoEventId = NONE},
    {.frame = 53, .eventId = NONE, .gotoEventId = SubFormMarryEvent::loop},
};
}  // namespace marry_event

// The entrances finish before the loop begins, so a jump from frame 53 to 35 replays only the
// heart's keys. The spouses walk 60, pause, then walk 20 more, from 5 to 85 and from 220 to 140,
// and stand by frame 21. The message box widens from 30 to 222 by frame 30 and its text is opaque
// by frame 34. The heart then rises from 68 to 41 while fading to 0, so the jump back does not
// show. A key moved past frame 34 would repeat too. fullScreenTapKey must stay the key that
// SubFormMarryEventSub::OnTouch closes on.
const Layout kSubFormMarryEvent{.name = u"SubFormMarryEvent",
                                .elements = marry_event::kRows,
                                .elementCount = CountOf(marry_event::kRows),
                                .frameEvents = marry_event::kEvents,
                                .frameEventCount = CountOf(marry_event::kEvents),
                                .timeLineLength = 54,
                                .windowWidth = 247,
                                .windowHeight = 194,
                                .keys = marry_event::kKeys,
                                .keyCount = CountOf(marry_event::kKeys),
                                .maxEventId = SubFormMarryEvent::MAX_ID,
                                .playTimeLine = true,
                                .titleX = 48,
                                .rootSoftLabels = true,
                                .fullScreenTapKey = 0};

}  // namespace ardel::game::layout
