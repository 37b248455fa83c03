// The layout of SubFormCitizenRankUp: the curtain over the whole view, the
// 259 x 152 window with the clipped backdrop (its flash, the light, the old
// and the new badge, six jumping onlookers, the resident with its balloon,
// the confetti), the bottom ribbon with the message and the top ribbon
// "住民ランク" centred on the view. Key frames play the 40 frames: the
// curtain fades in (1-5), the window slides in (1-19), the top ribbon
// widens and fades in (1-38), its text from frame 20; at 38 the new badge,
// the light, the balloon, the confetti and the bottom ribbon; at 39 the
// tap anywhere and "戻る".
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/residents/SubFormCitizenRankUp.h"

namespace ardel::game::layout {

namespace citizen_rank_up {
using F = SubFormCitizenRankUp::FIELD;
using T = SubFormCitizenRankUp::TimeLineEventId;
using G = Res::RESGAME_IMG;
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
constexpr int8_t kNone = 0, kModoru = 3, kUnset = 43;
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu), kYellow = static_cast<int32_t>(0xFFFFFF00u);
constexpr int32_t kBalloonText = static_cast<int32_t>(0xFF0C45FBu);

constexpr Element Jumper(int16_t uid, int16_t dx, int16_t picture) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 5, e.dx = dx, e.dy = 110, e.pack = PACK::GAME, e.image = picture;
  e.sebId = Res::RESGAME_SEB::CHARA_JUMP, e.anim = ANIM::LOOP;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -22, .dy = -49, .width = 240, .height = 300},
    {.uid = 12, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 480, .height = 480,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::CURTAIN00},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 259, .height = 152, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .text = u""},
    {.uid = 7, .kind = KIND::CLIP, .parent = 3, .place = PLACE::CENTRE, .width = 249, .height = 140},
    // The backdrop's sprite has its picture's corner at its point: the
    // 260 x 140 box's corner, centred in the clip.
    {.uid = 5, .kind = KIND::SPRITE, .parent = 7, .place = PLACE::CENTRE, .dy = 1, .width = 260, .height = 140,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RANKUP_01, .sebId = Res::RESEVENT_SEB::BG_RANKUP},
    {.uid = 13, .kind = KIND::BOX, .parent = 7, .width = 249, .height = 140, .alpha = 70, .boxFill = kWhite,
     .pulseMove = 80,
     .pulseMin = 0},
    {.uid = 31, .kind = KIND::IMAGE, .parent = 7, .dx = 64, .dy = -15, .width = 120, .height = 120, .visible = false,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::LIGHT_EFF_0, .additive = true},
    // The old badge turns and the new one bobs (the rules' drawing).
    {.uid = 38, .kind = KIND::SPRITE, .parent = 7, .dx = 124, .dy = 41, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .frameRef = {F::PREV_RANK}},
    {.uid = 29, .kind = KIND::SPRITE, .parent = 7, .dx = 124, .dy = 41, .visible = false, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .frameRef = {F::NEXT_RANK}},
    Jumper(10, 23, G::CHARA_09), Jumper(11, 204, G::CHARA_03),
    {.uid = 28, .kind = KIND::SPRITE, .parent = 7, .dx = 129, .dy = 112, .pack = PACK::HUMAN, .anim = ANIM::LOOP,
     .sebRef = {F::SEB}, .layers = {{}, {F::BODY}, {F::ARM}, {F::HEAD}}, .tint = {F::TOP}},
    {.uid = 34, .kind = KIND::BALLOON, .parent = 28, .dx = -1, .dy = -40, .visible = false, .text = u"やったね",
     .fontSize = 9, .anchor = 66, .color = kBalloonText},
    Jumper(19, 175, NONE), Jumper(21, 52, G::CHARA_16), Jumper(23, 233, G::CHARA_08), Jumper(33, 83, 138),
    {.uid = 8, .kind = KIND::PARTICLE, .parent = 7, .dy = 2, .width = 249, .height = 140, .visible = false,
     .life = 80, .children = 3, .falling = true, .swingX = 7},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 8, .dx = 5, .dy = 6, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::PAPER_STORM, .frameStep = 5},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 8, .dx = 11, .dy = 6, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::PAPER_STORM, .frameStep = 3},
    {.uid = 17, .kind = KIND::SPRITE, .parent = 8, .dx = 14, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::PAPER_STORM, .frameStep = 2},
    {.uid = 25, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 138, .width = 237,
     .height = 44, .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_RIB00},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 25, .place = PLACE::CENTRE, .dy = -1, .width = 208, .height = 32,
     .text = u"<0>が\nランクアップしました", .args = {{F::NAME}}, .fontSize = 12, .lineSpace = 2, .anchor = 34},
    {.uid = 27, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .dy = -63, .width = 197,
     .height = 34, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_RIB01, .chips = 10},
    {.uid = 26, .kind = KIND::TEXT, .parent = 27, .place = PLACE::CENTRE, .dy = -1, .width = 173, .height = 24,
     .text = u"住民ランク", .fontSize = 18, .anchor = 34, .color = kYellow, .bold = true,
     .inBox = true},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 39, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 2, .start = 39, .length = 1, .softLabels = {kNone, kModoru, kUnset}, .touch = true},
    {.uid = 12, .start = 0, .alpha = 0},
    {.uid = 12, .start = 1, .length = 5, .tween = true, .alpha = 255},
    {.uid = 3, .start = 0, .x = 255, .y = 0},
    {.uid = 3, .start = 1, .length = 19, .tween = true, .x = 0, .y = 0},
    {.uid = 31, .start = 38, .length = 2},
    {.uid = 38, .start = 38, .length = 2, .visible = false},
    {.uid = 29, .start = 38, .length = 2},
    {.uid = 34, .start = 38, .length = 2},
    {.uid = 8, .start = 38, .length = 2},
    {.uid = 25, .start = 38, .length = 2},
    {.uid = 27, .start = 0, .width = 36, .alpha = 0},
    {.uid = 27, .start = 1, .length = 38, .tween = true, .width = 197, .alpha = 255},
    {.uid = 26, .start = 0, .length = 20, .visible = false},
    {.uid = 26, .start = 20, .alpha = 0, .text = u"ランクアップ"},
    {.uid = 26, .start = 21, .length = 18, .tween = true, .alpha = 255},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 39, .eventId = T::p2, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 38, .eventId = T::p1, .gotoEventId = T::MAX_ID, .waitFrames = 5},
};
}  // namespace citizen_rank_up

const Layout kSubFormCitizenRankUp{.name = u"SubFormCitizenRankUp",
                                   .elements = citizen_rank_up::kRows,
                                   .elementCount = CountOf(citizen_rank_up::kRows),
                                   .frameEvents = citizen_rank_up::kEvents,
                                   .frameEventCount = CountOf(citizen_rank_up::kEvents),
                                   .timeLineLength = 40,
                                   .windowWidth = 259,
                                   .windowHeight = 152,
                                   .keys = citizen_rank_up::kKeys,
                                   .keyCount = CountOf(citizen_rank_up::kKeys),
                                   .maxEventId = SubFormCitizenRankUp::TimeLineEventId::MAX_ID,
                                   .playTimeLine = true,
                                   .rootSoftLabels = true,
                                   .fullScreenTapKey = citizen_rank_up::kSoft2};

}  // namespace ardel::game::layout
