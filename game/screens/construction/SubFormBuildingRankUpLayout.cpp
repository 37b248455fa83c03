// The layout of SubFormBuildingRankUp: the window sliding in from the right
// over frames 1 to 19, the backdrop with the building, the jumping
// characters and the old badge, from frame 38 the new badge, the confetti,
// the message plate and the sparkle; the title ribbon growing over frames 1
// to 38 with its caption fading in from frame 20; a wait of 10 updates on
// frame 38 and the stop on frame 39, from which a tap closes.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/construction/SubFormBuildingRankUp.h"

namespace ardel::game::layout {

namespace rank_up {
using F = SubFormBuildingRankUp::FIELD;
using R = SubFormBuildingRankUp;
// Used as fullScreenTapKey below, so a tap anywhere counts as this key. The root's touch switch in
// kKeys still decides when taps are taken: off for frames 0 to 38, on at frame 39.
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
// Fills both caption slots while the animation runs. With the second slot empty,
// SubFormBuildingRankUpSub::OnTouch answers false to SELECT, so the screen can't be closed early
// that way.
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
// Stands in the second slot of the root's key at frame 39. OnTouch compares softId2_ with this
// same label before it lets SELECT close the screen, so another caption here would leave SELECT
// without effect even on the last frame.
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
// Pictures and sprite sets of the event, game, effect and window packs.
constexpr int16_t kBgRankUp01 = 13, kCharaJump = 57, kChara03 = 53, kChara08 = 65, kChara09 = 91, kPaperStorm = 3,
                  kRib00 = 72, kRib01 = 73;

// The jumpers share one looping sprite set and one height; only the id, the x and the picture
// differ. Their parent is the backdrop (uid 5), not the building's clip (uid 13), so that narrower
// clip doesn't cut them. The 200 wide clip is centred in the 260 wide backdrop and so starts at x
// 30, which puts the building at 30 + 101 = 131, with jumpers at 48 and 74 on its left and at 189
// and 214 on its right.
constexpr Element Jumper(int16_t uid, int16_t x, int16_t image) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 5, e.dx = x, e.dy = 110, e.pack = PACK::GAME, e.image = image;
  e.sebId = kCharaJump, e.anim = ANIM::LOOP;
  return e;
}
// A confetti piece belongs to the particle element (uid 8), whose row states children = 3 for the
// three pieces 9, 15 and 17; keep that count in step when adding or removing one. The pieces have
// no keys of their own: the parent is hidden at first and gets its key at frame 38.
constexpr Element Piece(int16_t uid, int16_t x, int16_t y) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 8, e.dx = x, e.dy = y, e.pack = PACK::EFFECT, e.sebId = kPaperStorm;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 59, .dy = -52, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 259, .height = 152, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .text = u""},
    {.uid = 7, .kind = KIND::CLIP, .parent = 3, .place = PLACE::CENTRE, .width = 249, .height = 140},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 7, .place = PLACE::CENTRE, .dy = 1, .width = 260, .height = 140,
     .pack = PACK::EVENT, .image = kBgRankUp01},
    {.uid = 13, .kind = KIND::CLIP, .parent = 5, .place = PLACE::CENTRE, .width = 200, .height = 120},
    {.uid = 32, .kind = KIND::SPRITE, .parent = 13, .dx = 101, .dy = 111, .width = 48, .height = 200,
     .pack = PACK::CHIPS, .sebRef = {F::BUILDING_SEB_ID}, .imageRef = {F::BUILDING_IMG_ID}, .modelHooks = true},
    Jumper(10, 48, kChara09),
    Jumper(21, 74, Res::RESGAME_IMG::CHARA_00),
    Jumper(11, 189, kChara03),
    Jumper(23, 214, kChara08),
    {.uid = 29, .kind = KIND::HOOK, .parent = 5, .place = PLACE::TOP_CENTRE, .dy = 25, .width = 32, .height = 32,
     .hook = R::OLD_BADGE},
    {.uid = 35, .kind = KIND::HOOK, .parent = 5, .place = PLACE::TOP_CENTRE, .dy = 25, .width = 32, .height = 32,
     .visible = false, .hook = R::NEW_BADGE},
    {.uid = 8, .kind = KIND::PARTICLE, .parent = 7, .place = PLACE::TOP_CENTRE, .width = 246, .height = 140,
     .visible = false, .life = 80, .children = 3, .falling = true},
    Piece(9, 0, 0),
    Piece(15, 11, 6),
    Piece(17, 14, 0),
    {.uid = 25, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 138, .width = 237,
     .height = 44, .visible = false, .pack = PACK::WINDOW, .image = kRib00},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 25, .place = PLACE::CENTRE, .dy = -1, .width = 208, .height = 32,
     .text = u"<0>が\nランクアップしました", .args = {{F::BUILDING_NAME}, {F::BUILDING_RANK_NAME}}, .fontSize = 12,
     .lineSpace = 2, .anchor = 34},
    {.uid = 37, .kind = KIND::SPRITE, .parent = 3, .dx = 12 + 16, .dy = -4 + 16, .width = 32, .height = 32,
     .visible = false, .pack = PACK::EFFECT, .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .scale = 120,
     .anim = ANIM::ONCE},
    {.uid = 27, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dy = -63, .width = 197,
     .height = 34, .pack = PACK::WINDOW, .image = kRib01},
    {.uid = 26, .kind = KIND::TEXT_LAYOUT, .parent = 27, .place = PLACE::CENTRE, .dy = -1, .width = 173,
     .height = 24, .text = u"施設ランク", .fontSize = 18, .anchor = 34, .color = static_cast<int32_t>(0xFFFFFF00u),
     .bold = true},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 39, .softLabels = {kNone, kNone, 43}, .touch = false},
    {.uid = 2, .start = 39, .length = 1, .softLabels = {kNone, kModoru, 43}, .touch = true},
    {.uid = 3, .start = 0, .length = 1, .x = 255, .y = 0},
    {.uid = 3, .start = 1, .length = 19, .tween = true, .x = 0, .y = 0},
    {.uid = 29, .start = 38, .length = 2, .visible = false},
    {.uid = 35, .start = 38, .length = 2, .y = 25},
    {.uid = 8, .start = 38, .length = 2, .x = 0, .y = 0},
    {.uid = 25, .start = 38, .length = 2, .x = 0, .y = 138},
    {.uid = 37, .start = 38, .length = 2, .x = 12 + 16, .y = -4 + 16, .scale = 120},
    {.uid = 27, .start = 0, .length = 1, .x = 0, .y = -63, .width = 36, .height = 34, .alpha = 0},
    {.uid = 27, .start = 1, .length = 38, .tween = true, .x = 0, .y = -63, .width = 197, .height = 34, .alpha = 255},
    {.uid = 26, .start = 0, .length = 20, .visible = false},
    {.uid = 26, .start = 20, .length = 1, .x = 0, .y = -1, .alpha = 0},
    {.uid = 26, .start = 21, .length = 18, .tween = true, .x = 0, .y = -1, .alpha = 255},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 38, .eventId = R::p1, .gotoEventId = R::MAX_ID, .waitFrames = 10},
    {.frame = 39, .eventId = R::p2, .gotoEventId = R::MAX_ID, .isStop = true},
};
}  // namespace rank_up

// The header's extern declaration gives this const object external linkage, so that include must
// stay. The 40 frames run from 0 to 39: keys that start at 38 with length 2 last to the end, and
// the wait on frame 38 holds the new badge on show before closing is possible. Some numbers are
// shared with the screen's code: uid 32 receives the building's scale, uid 37 is the sparkle
// restarted by event p1, and the badges' height of 32 is also where their motion counter starts,
// so changing it shifts the phase of the turn and the bob.
const Layout kSubFormBuildingRankUp{.name = u"SubFormBuildingRankUp",
                                    .elements = rank_up::kRows,
                                    .elementCount = CountOf(rank_up::kRows),
                                    .frameEvents = rank_up::kEvents,
                                    .frameEventCount = CountOf(rank_up::kEvents),
                                    .timeLineLength = 40,
                                    .windowWidth = 259,
                                    .windowHeight = 152,
                                    .keys = rank_up::kKeys,
                                    .keyCount = CountOf(rank_up::kKeys),
                                    .maxEventId = rank_up::R::MAX_ID,
                                    .playTimeLine = true,
                                    .rootSoftLabels = true,
                                    .fullScreenTapKey = rank_up::kSoft2};

}  // namespace ardel::game::layout
