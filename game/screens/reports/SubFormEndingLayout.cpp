// The layout of SubFormEnding: the window sliding in over frames 1 to 21;
// the score bar growing from a ribbon square over 20 to 32 and the title
// ribbon over 21 to 32, "エンディング" fading in from 27; "最終スコア" and
// the score from 33; the balloon from 37; the button fading in and
// widening its text from 38; and the stop on frame 49, whose root key frame
// shows the back label and takes taps.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/reports/SubFormEnding.h"

namespace ardel::game::layout {

namespace ending {
using F = SubFormEnding::FIELD;
// Key rows hold their soft labels as int8_t, so the enum values are cast once here. The root shows
// kNone in all three slots for frames 0 to 48 and kModoru in the middle slot on frame 49.
// SubFormEndingSub::OnTouch tests softId2_ for MODORU before it closes, so neither SELECT nor soft
// key 2 ends the screen while the pictures are still arriving.
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
// The key that a tap on the full screen stands for. It has to reach SubFormEndingSub::OnTouch as
// KeyID::SOFT2, the branch that plays the closing sound. The 22 is a key code and has no link with
// the element of uid 22, the score text.
constexpr int16_t kSoft2 = 22;
// With the top byte at FF the literal is above INT32_MAX, so it is written unsigned and cast: the
// stored value is -15972869. Without the cast, a braced initializer of an int32_t field would
// reject it as narrowing.
constexpr int32_t kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);
// The colour itself is opaque; the title's fade comes from the alpha in its keys. Uid 28 is hidden
// for frames 0 to 26, starts at alpha 66 on frame 27, and the tween of length 5 from frame 28
// brings it to 255 by frame 32, together with its ribbon.
constexpr int32_t kTitleYellow = static_cast<int32_t>(0xFFFFF463u);
// One clapping animation serves all four townsfolk; only the character picture handed to Clapper
// differs.
constexpr int16_t kClap = Res::RESGAME_SEB::CHARA_HAKUSYU;

// A clapping townsperson on the picture, at its feet.
constexpr Element Clapper(int16_t uid, int16_t x, int16_t y, int16_t image, bool mirrored) {
  // Starting from Element{} leaves each field not set below at its default. The parent is the
  // picture, uid 4, so x and y count from the picture and the figure slides in with the window
  // without any key of its own. The jumper stands at x 115: the clappers at 30 and 73 are drawn as
  // they are and those at 163 and 198 mirrored, so the two sides face opposite ways. A new clapper
  // needs an unused uid, since parents and keys refer to elements by it.
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 4, e.dx = x, e.dy = y, e.width = 30, e.height = 30;
  e.pack = PACK::GAME, e.image = image, e.sebId = kClap, e.flipMode = mirrored ? 1 : 0, e.anim = ANIM::LOOP;
  return e;
}
// A piece of confetti: one of the emitter's three pictures.
constexpr Element Paper(int16_t uid, int16_t dx, int16_t scale, int8_t step) {
  // A template for the emitter, uid 12, rather than a piece at a fixed place. The emitter's row
  // gives .children = 3, matching the three Paper rows that follow it, so adding or removing a row
  // means changing that number too. With a period of 1 and a life of 90, one piece a frame living
  // 90 frames gives the 90 or so in the air.
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 12, e.dx = dx, e.width = 7, e.height = 6, e.pack = PACK::EFFECT;
  e.image = Res::RESEFFECT_IMG::PAPER_STORM1, e.sebId = Res::RESEFFECT_SEB::PAPER_STORM, e.scale = scale;
  // The templates share picture and animation, so the differing steps (5, 3 and 6) keep the pieces
  // from fluttering alike; the third is also drawn at 120 % and one pixel further left.
  e.frameStep = step;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 5, .kind = KIND::PATTERN, .parent = 2, .width = 245, .height = 299, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::TILE_BG01, .patternDrawSpeedX = -0.5f, .patternDrawSpeedY = -0.3f},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dy = 1, .width = 240, .height = 220, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_04, .text = u""},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::CENTRE, .dy = 11, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_ENDING},
    // About 90 pieces falling through the picture, each swaying 6 pixels
    // across and 3 down every 30 frames.
    {.uid = 12, .kind = KIND::PARTICLE, .parent = 4, .dx = 2, .dy = -1, .width = 222, .height = 115, .period = 1,
     .life = 90, .children = 3, .alphaMax = 0, .falling = true, .swingX = 6, .swingRate = 1.0f / 15, .swingY = 3},
    Paper(11, 0, 100, 5),
    Paper(24, 0, 100, 3),
    Paper(26, -1, 120, 6),
    {.uid = 10, .kind = KIND::SPRITE, .parent = 4, .dx = 115, .dy = 75, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_JUMP, .anim = ANIM::LOOP},
    // Over the jumper's head (ours reach 42 above their feet).
    {.uid = 20, .kind = KIND::BALLOON, .parent = 10, .dy = -44, .width = 73, .height = 9, .text = u"この後も遊べるよ",
     .fontSize = 9, .anchor = 66, .color = kBalloonBlue},
    Clapper(13, 163, 86, Res::RESGAME_IMG::CHARA_03, true),
    Clapper(15, 30, 99, Res::RESGAME_IMG::CHARA_04, false),
    Clapper(17, 73, 85, Res::RESGAME_IMG::CHARA_02, false),
    Clapper(19, 198, 99, Res::RESGAME_IMG::CHARA_05, true),
    {.uid = 6, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 180, .width = 110,
     .height = 32, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 6, .place = PLACE::CENTRE, .width = 84, .height = 12,
     .text = u"町開発を続ける", .fontSize = 12, .anchor = 34},
    {.uid = 8, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 220, .height = 30,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20_A},
    {.uid = 9, .kind = KIND::TEXT_LAYOUT, .parent = 8, .place = PLACE::MIDDLE_LEFT, .dx = 13, .width = 60,
     .height = 12, .text = u"最終スコア", .fontSize = 12, .anchor = 33},
    // Its right end at 208 from the bar's left.
    {.uid = 22, .kind = KIND::TEXT_LAYOUT, .parent = 8, .place = PLACE::MIDDLE_LEFT, .dx = 208 - 75, .width = 75,
     .height = 12, .text = u"<0>pt", .args = {{F::SCORE}}, .fontSize = 12, .anchor = 36, .comma = true},
    {.uid = 27, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = -5, .width = 220,
     .height = 30, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_RIB01},
    {.uid = 28, .kind = KIND::TEXT_LAYOUT, .parent = 27, .place = PLACE::CENTRE, .dy = -1, .width = 85,
     .height = 14, .text = u"エンディング", .fontSize = 14, .anchor = 34, .color = kTitleYellow},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 49, .softLabels = {kNone, kNone, kNone}, .touch = false},
    {.uid = 2, .start = 49, .length = 1, .softLabels = {kNone, kModoru, kNone}, .touch = true},
    {.uid = 3, .start = 0, .length = 1, .x = 250, .y = 1},
    {.uid = 3, .start = 1, .length = 21, .tween = true, .x = 0, .y = 1},
    {.uid = 20, .start = 0, .length = 37, .visible = false},
    {.uid = 6, .start = 0, .length = 38, .visible = false},
    {.uid = 6, .start = 38, .length = 1, .alpha = 46},
    {.uid = 6, .start = 39, .length = 11, .tween = true, .alpha = 255},
    {.uid = 7, .start = 38, .length = 1, .width = 85, .alpha = 0},
    {.uid = 7, .start = 39, .length = 11, .tween = true, .width = 102, .alpha = 255},
    {.uid = 8, .start = 0, .length = 20, .visible = false},
    {.uid = 8, .start = 20, .length = 1, .width = 30, .height = 30, .alpha = 17,
     .imageId = Res::RESWINDOW_IMG::NINE_SLICE_RIB00},
    {.uid = 8, .start = 21, .length = 12, .tween = true, .width = 220, .height = 30, .alpha = 255,
     .imageId = Res::RESWINDOW_IMG::NINE_SLICE_20_A},
    {.uid = 9, .start = 0, .length = 33, .visible = false},
    {.uid = 9, .start = 33, .length = 1, .y = 7, .alpha = 90},
    {.uid = 9, .start = 34, .length = 6, .tween = true, .y = 7, .alpha = 255},
    {.uid = 22, .start = 0, .length = 33, .visible = false},
    {.uid = 22, .start = 33, .length = 1, .y = 8, .alpha = 90},
    {.uid = 22, .start = 34, .length = 6, .tween = true, .y = 8, .alpha = 255},
    {.uid = 27, .start = 0, .length = 21, .visible = false},
    {.uid = 27, .start = 21, .length = 1, .y = -6, .width = 30, .height = 30, .alpha = 20},
    {.uid = 27, .start = 22, .length = 11, .tween = true, .y = -5, .width = 220, .height = 30, .alpha = 255},
    {.uid = 28, .start = 0, .length = 27, .visible = false},
    {.uid = 28, .start = 27, .length = 1, .alpha = 66},
    {.uid = 28, .start = 28, .length = 5, .tween = true, .alpha = 255},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 49, .eventId = NONE, .gotoEventId = NONE, .isStop = true, .waitFrames = 1},
};
}  // namespace ending

// A const at namespace scope is local to its file unless declared extern earlier, so the include
// of SubFormEnding.h is what lets the constructor link to this one. The length of 50 covers frames
// 0 to 49, and three things must move together if it changes: the stop event on 49, the root key
// that starts there with the back label, and the last tweens, such as the button's 39 + 11 = 50.
// Were the stop to fall before the root's second key, the label would not show and the closing
// tests in OnTouch would fail.
const Layout kSubFormEnding{.name = u"SubFormEnding",
                            .elements = ending::kRows,
                            .elementCount = CountOf(ending::kRows),
                            .frameEvents = ending::kEvents,
                            .frameEventCount = CountOf(ending::kEvents),
                            .timeLineLength = 50,
                            .windowWidth = 240,
                            .windowHeight = 220,
                            .keys = ending::kKeys,
                            .keyCount = CountOf(ending::kKeys),
                            .maxEventId = SubFormEnding::MAX_ID,
                            .playTimeLine = true,
                            .rootSoftLabels = true,
                            .fullScreenTapKey = ending::kSoft2};

}  // namespace ardel::game::layout
