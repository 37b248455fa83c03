// The layout of SubFormNewBaby: the curtain, the window "新しい家族" with the
// message frame, the room under a veil with the baby's frame (the baby, its
// label and name, the sparkle), the two grown-ups with their names, and the
// rename button; a 40-frame entrance that stops on its last frame.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/weddings/SubFormNewBaby.h"

namespace ardel::game::layout {

namespace new_baby {
using F = SubFormNewBaby::FIELD;
// These fill the three softLabels of the root keys. Frames 0 to 34 have kNone in every slot and
// touch off; frames 35 to 39 have kBack in the middle slot and touch on.
// SubFormNewBabySub::OnTouch closes the screen only while softId2_ is SOFT::MODORU, so the start
// of the second root key decides how early the announcement can be closed. The two keys must meet
// without a gap: 0 + 35 = 35, and 35 + 5 = 40, the length of the timeline.
constexpr int8_t kNone = 0, kBack = 3;
// Element 14 draws it with the same 86 by 22 for its own size and for swidth and sheight, so it is
// not stretched. The text "誕生" is a child of that plate and thus moves with it, but it has its own
// alpha keys over the same frames, 11 to 19. Shift both sets together, or the word and its plate
// fade in at different times.
constexpr int16_t kCombination = 23;  // the game pack's label plate
// The literal is unsigned because 0xFFFFFFFF does not fit int32_t; after the cast the value is -1,
// with the alpha byte and the three colour bytes all full. The veil over the room is filled with
// it and gets its transparency from the element's alpha instead, which its keys bring from 76 at
// frame 0 to 219 at frame 10.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// It serves as the full-screen tap key of the layout below, so a tap outside the rename button
// arrives as the same key as the back label, and SubFormNewBabySub::OnTouch needs just one test
// for both. The rename button has key 1 instead, which OnClick handles. The cast brings the enum
// value to the 16-bit type used for keys.
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 10, .kind = KIND::IMAGE, .parent = 2, .width = 240, .height = 300, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::CURTAIN00},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"新しい家族"},
    {.uid = 13, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -28, .width = 227,
     .height = 39, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .expand = 0.945f},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 13, .place = PLACE::CENTRE, .dy = -2, .width = 206,
     .height = 32, .text = u"<0>家に\n<1>が誕生しました", .args = {{F::FAMILY_NAME, 0}, {F::BABY_GENDER, 0}},
     .fontSize = 10, .lineSpace = 4, .anchor = 34},
    {.uid = 8, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::CENTRE, .dy = -18, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_HOME},
    {.uid = 11, .kind = KIND::BOX, .parent = 8, .place = PLACE::CENTRE, .width = 226, .height = 120, .alpha = 219,
     .boxFill = kWhite},
    {.uid = 12, .kind = KIND::NINE_SLICE, .parent = 11, .place = PLACE::CENTRE, .width = 128, .height = 81,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_14, .expand = 0.945f},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 12, .place = PLACE::CENTRE, .dx = 25, .dy = 57, .width = 36,
     .height = 36, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_OBJ_00, .scale = 200, .anim = ANIM::LOOP},
    {.uid = 14, .kind = KIND::IMAGE, .parent = 12, .dx = 21, .dy = -13, .width = 86, .height = 22,
     .pack = PACK::GAME, .image = kCombination, .swidth = 86, .sheight = 22},
    {.uid = 15, .kind = KIND::TEXT_LAYOUT, .parent = 14, .place = PLACE::CENTRE, .dy = -2, .width = 66,
     .height = 16, .text = u"誕生", .fontSize = 10, .anchor = 34},
    {.uid = 18, .kind = KIND::TEXT, .parent = 12, .dx = 64, .dy = 15, .width = 15, .height = 8, .text = u"<0>",
     .args = {{F::BABY_NAME, 0}}, .fontSize = 8, .anchor = 34},
    // The sparkle at the emitter's point (the frame's centre, 11 lower).
    {.uid = 22, .kind = KIND::SPRITE, .parent = 12, .place = PLACE::CENTRE, .dy = 11, .width = 60, .height = 60,
     .visible = false, .pack = PACK::EFFECT, .sebId = Res::RESEFFECT_SEB::KIRARIN_0},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 8, .dx = 155, .dy = 107, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .flipMode = 1, .sebRef = {F::SEBS, 1},
     .layers = {{}, {F::BODIES, 1}, {F::ARMS, 1}, {F::HEADS, 1}}},
    {.uid = 25, .kind = KIND::TEXT_LAYOUT, .parent = 5, .place = PLACE::TOP_CENTRE, .dx = -8, .dy = 1, .width = 64,
     .height = 10, .text = u"<0>", .args = {{F::NAMES, 1}}, .fontSize = 8, .anchor = 34},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 8, .dx = 71, .dy = 107, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .sebRef = {F::SEBS, 0},
     .layers = {{}, {F::BODIES, 0}, {F::ARMS, 0}, {F::HEADS, 0}}},
    {.uid = 23, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = -9, .dy = 1, .width = 64,
     .height = 10, .text = u"<0>", .args = {{F::NAMES, 0}}, .fontSize = 8, .anchor = 34},
    {.uid = 16, .kind = KIND::IMAGE, .parent = 3, .dx = 76, .dy = 190, .width = 94, .height = 24, .key = 1,
     .touchLeft = 20, .touchTop = 10, .touchGrowW = 40, .touchGrowH = 20, .focusUid = 16, .keyByKeyFrame = true,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_00},
    {.uid = 17, .kind = KIND::TEXT, .parent = 16, .dx = 47, .dy = 12, .text = u"改名", .fontSize = 12,
     .anchor = 34},
};
// clang-format on

constexpr const char16_t* kOpening = u"<0>家に<br><1>が誕生しました";

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 35, .softLabels = {kNone, kNone, kNone}, .touch = false},
    {.uid = 2, .start = 35, .length = 5, .softLabels = {kNone, kBack, kNone}, .touch = true},
    {.uid = 13, .start = 0, .length = 1, .visible = false},
    {.uid = 13, .start = 1, .length = 18, .tween = true, .visible = false},
    {.uid = 13, .start = 19, .length = 1, .width = 20, .alpha = 23},
    {.uid = 13, .start = 20, .length = 10, .tween = true, .width = 227, .alpha = 255},
    {.uid = 7, .start = 0, .length = 1, .visible = false},
    {.uid = 7, .start = 1, .length = 25, .tween = true, .visible = false},
    {.uid = 7, .start = 26, .length = 1, .alpha = 30, .text = kOpening},
    {.uid = 7, .start = 27, .length = 6, .tween = true, .alpha = 255, .text = kOpening},
    {.uid = 11, .start = 0, .length = 1, .alpha = 76},
    {.uid = 11, .start = 1, .length = 10, .tween = true, .alpha = 219},
    {.uid = 12, .start = 0, .length = 1, .width = 30, .height = 30, .alpha = 30},
    {.uid = 12, .start = 1, .length = 10, .tween = true, .width = 128, .height = 81, .alpha = 255},
    {.uid = 6, .start = 0, .length = 9, .visible = false},
    {.uid = 6, .start = 9, .length = 1, .y = 49, .alpha = 44},
    {.uid = 6, .start = 10, .length = 10, .tween = true, .y = 57, .alpha = 255},
    {.uid = 14, .start = 0, .length = 11, .visible = false},
    {.uid = 14, .start = 11, .length = 1, .alpha = 31},
    {.uid = 14, .start = 12, .length = 8, .tween = true, .alpha = 255},
    {.uid = 15, .start = 11, .length = 1, .alpha = 22},
    {.uid = 15, .start = 12, .length = 8, .tween = true, .alpha = 255},
    {.uid = 18, .start = 0, .length = 11, .visible = false},
    {.uid = 18, .start = 11, .length = 1, .alpha = 50},
    {.uid = 18, .start = 12, .length = 8, .tween = true, .alpha = 255},
    {.uid = 16, .start = 0, .length = 31, .visible = false},
    {.uid = 16, .start = 31, .length = 1, .alpha = 25, .touch = true},
    {.uid = 16, .start = 32, .length = 8, .tween = true, .alpha = 255, .touch = true},
    {.uid = 17, .start = 0, .length = 31, .visible = false},
    {.uid = 17, .start = 31, .length = 1, .alpha = 25},
    {.uid = 17, .start = 32, .length = 8, .tween = true, .alpha = 255},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 39, .eventId = NONE, .gotoEventId = NONE, .isStop = true},
};
}  // namespace new_baby

// The timeline has frames 0 to 39, and the event at 39 stops it, so the last keys stay in force,
// among them the root key with the back label. The entrance runs in steps: the baby's frame until
// 10, the baby from 9 to 19, the message frame from 19 to 29, its text from 26 to 32 and the
// rename button from 31 to 39. A new length means moving the stop event and the closing keys as
// well. The header's extern declaration gives this constant the external linkage that the
// constructor in another source needs.
const Layout kSubFormNewBaby{.name = u"SubFormNewBaby",
                             .elements = new_baby::kRows,
                             .elementCount = CountOf(new_baby::kRows),
                             .frameEvents = new_baby::kEvents,
                             .frameEventCount = CountOf(new_baby::kEvents),
                             .timeLineLength = 40,
                             .windowWidth = 240,
                             .windowHeight = 217,
                             .keys = new_baby::kKeys,
                             .keyCount = CountOf(new_baby::kKeys),
                             .maxEventId = SubFormNewBaby::MAX_ID,
                             .playTimeLine = true,
                             .rootSoftLabels = true,
                             .fullScreenTapKey = new_baby::kSoft2};

}  // namespace ardel::game::layout
