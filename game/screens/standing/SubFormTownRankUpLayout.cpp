// The layout of SubFormTownRankUp: the curtain fading in over frames 1 to
// 12; the rank icon rising to its place and the light turning behind it;
// the ribbon growing over frames 28 to 60 with "ランクアップ" fading in from
// 53; the window sliding in from the right over frames 28 to 41 with the
// rank-up picture, five jumping figures and the confetti; the message
// ribbon at frame 70, a wait of 30 updates there and the stop at 71, from
// which a tap closes.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/standing/SubFormTownRankUp.h"

namespace ardel::game::layout {

namespace town_rank_up {
using F = SubFormTownRankUp::FIELD;
using R = SubFormTownRankUp;
// Given to the layout as its full-screen tap key, so a tap anywhere counts as the second soft key.
// The root's keys hold .touch false for frames 0 to 70 and true at 71, the frame where that soft
// key also gets its label.
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
// Fills both soft labels for frames 0 to 70. SubFormTownRankUpSub::OnTouch closes the screen only
// while softId2_ is MODORU, so this value in the second slot keeps the select key from cutting the
// animation short.
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
// Takes the second slot at frame 71 and is the value OnTouch waits for; with another label there,
// the select key would no longer close the screen.
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
// Image numbers within PACK::WINDOW: the curtain, the message ribbon (uid 25) and the title ribbon
// (uid 27). The title ribbon is drawn as a nine-slice because its key widens it from 36 to 197 at
// a fixed height of 34. The curtain's size in kRows is only a start value, since OnDrawData sets
// it from the view at each draw.
constexpr int16_t kCurtain = 68, kRib00 = 72, kRib01 = 73;
constexpr int16_t kJump = Res::RESGAME_SEB::CHARA_JUMP, kPaperStorm = Res::RESEFFECT_SEB::PAPER_STORM;

// Builds the table row of one jumping figure at compile time, so kRows can stay constexpr. The
// figures share the looping sprite and differ in uid, place and image.
constexpr Element Jumper(int16_t uid, int16_t x, int16_t y, int16_t image) {
  Element e{};
  // The parent is the picture (uid 5), itself inside the clip and the window, so a figure slides
  // in with the window, is cut at the clip's edge, and needs no keys of its own. Its x and y count
  // within that picture.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 5, e.dx = x, e.dy = y, e.width = 30, e.height = 30;
  // The image replaces the one drawn with the shared animation; uid 19 passes NONE and so names no
  // image of its own.
  e.pack = PACK::GAME, e.image = image, e.sebId = kJump, e.anim = ANIM::LOOP;
  return e;
}
// Builds one scrap of confetti as a child of the particle element, uid 8. That element states
// .children = 3, matching the three pieces listed after it, so adding or removing a piece means
// changing that number too.
constexpr Element Piece(int16_t uid, int16_t x, int16_t y) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 8, e.dx = x, e.dy = y, e.pack = PACK::EFFECT, e.sebId = kPaperStorm;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 12, .kind = KIND::IMAGE, .parent = 2, .width = 321, .height = 240, .pack = PACK::WINDOW, .image = kCurtain},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 259, .height = 152, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .text = u""},
    {.uid = 7, .kind = KIND::CLIP, .parent = 3, .place = PLACE::CENTRE, .width = 249, .height = 140},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 7, .place = PLACE::CENTRE, .dy = 1, .width = 260, .height = 140,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RANKUP_01},
    {.uid = 13, .kind = KIND::BOX, .parent = 5, .place = PLACE::CENTRE, .width = 260, .height = 140, .alpha = 70,
     .boxFill = static_cast<int32_t>(0xFFFFFFFFu), .pulseMove = 80},
    Jumper(10, 48, 110, Res::RESGAME_IMG::CHARA_09),
    Jumper(11, 189, 110, Res::RESGAME_IMG::CHARA_03),
    Jumper(19, 131, 114, NONE),
    Jumper(21, 74, 110, Res::RESGAME_IMG::CHARA_16),
    Jumper(23, 214, 110, Res::RESGAME_IMG::CHARA_08),
    {.uid = 8, .kind = KIND::PARTICLE, .parent = 7, .dy = 1, .width = 249, .height = 140, .life = 80, .children = 3,
     .falling = true},
    Piece(9, 5, 6),
    Piece(15, 11, 6),
    Piece(17, 14, 0),
    {.uid = 25, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 138, .width = 237,
     .height = 44, .visible = false, .pack = PACK::WINDOW, .image = kRib00},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 25, .place = PLACE::CENTRE, .dy = -1, .width = 208, .height = 32,
     .text = u"町の規模がアップして\n「<0>」になりました", .args = {{F::TOWN_RANK_NAME}}, .fontSize = 12,
     .lineSpace = 2, .anchor = 34},
    {.uid = 27, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dy = -63, .width = 197,
     .height = 34, .pack = PACK::WINDOW, .image = kRib01},
    {.uid = 26, .kind = KIND::TEXT_LAYOUT, .parent = 27, .place = PLACE::CENTRE, .dy = -1, .width = 173,
     .height = 24, .text = u"ランクアップ", .fontSize = 20, .anchor = 34, .color = static_cast<int32_t>(0xFFFFFF00u),
     .bold = true},
    {.uid = 29, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dy = -19, .width = 90, .height = 90,
     .alpha = 151, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::LIGHT_EFF_0, .additive = true, .pulseMove = 20,
     .pulseMin = 108},
    // The icon's box is centred on the view; the sprite stands on its centre,
    // 30 below and 10 right of the box's corner.
    {.uid = 28, .kind = KIND::SPRITE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dx = 10, .dy = 15, .width = 20,
     .height = 20, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_TOWN_RANK, .scale = 300,
     .frameRef = {F::TOWN_RANK_FRAME}},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 71, .softLabels = {kNone, kNone, 43}, .touch = false},
    {.uid = 2, .start = 71, .length = 1, .softLabels = {kNone, kModoru, 43}, .touch = true},
    {.uid = 12, .start = 0, .length = 1, .x = 0, .y = 0, .alpha = 0},
    {.uid = 12, .start = 1, .length = 12, .tween = true, .x = 0, .y = 0, .alpha = 255},
    {.uid = 3, .start = 0, .length = 28, .x = 255, .y = 0, .visible = false},
    {.uid = 3, .start = 28, .length = 14, .tween = true, .x = 0, .y = 0},
    {.uid = 25, .start = 70, .length = 2, .x = 0, .y = 138, .alpha = 255},
    {.uid = 27, .start = 0, .length = 28, .x = 0, .y = -63, .width = 36, .height = 34, .alpha = 0},
    {.uid = 27, .start = 28, .length = 33, .tween = true, .x = 0, .y = -63, .width = 197, .height = 34, .alpha = 255},
    {.uid = 26, .start = 0, .length = 52, .visible = false},
    {.uid = 26, .start = 52, .length = 1, .x = 0, .y = -1, .alpha = 0},
    {.uid = 26, .start = 53, .length = 18, .tween = true, .x = 0, .y = -1, .alpha = 255},
    {.uid = 28, .start = 0, .length = 1, .x = 10, .y = 37, .alpha = 0, .scale = 300},
    {.uid = 28, .start = 1, .length = 12, .tween = true, .x = 10, .y = 10, .alpha = 255, .scale = 300},
    {.uid = 28, .start = 13, .length = 15, .tween = true, .x = 10, .y = 15, .alpha = 255, .scale = 300},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 71, .eventId = R::p2, .gotoEventId = R::MAX_ID, .isStop = true},
    {.frame = 70, .eventId = R::p1, .gotoEventId = R::MAX_ID, .waitFrames = 30},
};
}  // namespace town_rank_up

// The 72 frames run from 0 to 71, and the last keys end exactly there: start 70 with length 2 and
// start 71 with length 1. Lengthening the animation means moving the stop event, the root's label
// keys and this length together, or the closing label and the stop no longer fall on the same
// frame. rootSoftLabels goes with the .softLabels that kKeys gives to the root, uid 2.
const Layout kSubFormTownRankUp{.name = u"SubFormTownRankUp",
                                .elements = town_rank_up::kRows,
                                .elementCount = CountOf(town_rank_up::kRows),
                                .frameEvents = town_rank_up::kEvents,
                                .frameEventCount = CountOf(town_rank_up::kEvents),
                                .timeLineLength = 72,
                                .windowWidth = 259,
                                .windowHeight = 152,
                                .keys = town_rank_up::kKeys,
                                .keyCount = CountOf(town_rank_up::kKeys),
                                .maxEventId = town_rank_up::R::MAX_ID,
                                .playTimeLine = true,
                                .rootSoftLabels = true,
                                .fullScreenTapKey = town_rank_up::kSoft2};

}  // namespace ardel::game::layout
