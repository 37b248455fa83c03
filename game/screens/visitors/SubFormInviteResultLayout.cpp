// The layout of SubFormInviteResult: the 240 x 216 "招待結果" window, its
// inner frame, the message above the clipped 214 x 115 picture of the town
// with the helicopter, the dark veil of a failure, the two town people, the
// visitor, the satisfaction gauge, the hearts and the sparkle. Six timeline
// frames of one event each: the question (the gauge fills), the judgement,
// then the success or the failure scene, each held 50 frames unless played
// through, and closable on its last frame.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/visitors/SubFormInviteResult.h"

namespace ardel::game::layout {

namespace invite_result {
using F = SubFormInviteResult::FIELD;
using T = SubFormInviteResult::TimeLineEventId;
using G = Res::RESGAME_SEB;
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);
constexpr int16_t kHelicopter = Res::RESHUMAN_SEB::MT_VH_HELICOPTER_FRONT;
constexpr int8_t kNone = 0, kBack = 3, kUnset = 43;
constexpr const char16_t* kAsk = u"この町を\n気に入ってくれたでしょうか・・・";
constexpr const char16_t* kLiked = u"気に入ってくれたようです<br>大成功です";
constexpr const char16_t* kNotLiked = u"残念・・・<br>失敗に終わりました";

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"招待結果"},
    {.uid = 8, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 228,
     .height = 182, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_02_A, .swidth = 30,
     .sheight = 30},
    // The picture area, at (13, 87) of the window; what it holds is seen
    // only inside it.
    {.uid = 90, .kind = KIND::CLIP, .parent = 3, .dx = 12, .dy = 86, .width = 216, .height = 117},
    {.uid = 10, .kind = KIND::GROUP, .parent = 90, .dx = 1, .dy = 1, .width = 214, .height = 115},
    {.uid = 11, .kind = KIND::IMAGE, .parent = 10, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 19, .kind = KIND::SPRITE, .parent = 10, .dx = 38, .dy = 74, .width = 80, .height = 60,
     .pack = PACK::HUMAN, .sebId = kHelicopter, .frame = 1},
    {.uid = 24, .kind = KIND::SPRITE, .parent = 10, .dx = 38, .dy = 74, .width = 80, .height = 60,
     .pack = PACK::HUMAN, .sebId = kHelicopter, .anim = ANIM::LOOP},
    {.uid = 12, .kind = KIND::BOX, .parent = 10, .width = 214, .height = 115,
     .boxFill = static_cast<int32_t>(0x71000000u)},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 10, .dx = 156, .dy = 77, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_16, .sebId = G::CHARA_WAIT, .flipMode = 1,
     .anim = ANIM::LOOP},
    {.uid = 22, .kind = KIND::SPRITE, .parent = 10, .dx = 179, .dy = 85, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_00, .sebId = G::CHARA_WAIT, .flipMode = 1,
     .anim = ANIM::LOOP},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 10, .dx = 105, .dy = 84, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, .anim = ANIM::LOOP,
     .layers = {{}, {F::BODY}, {F::ARM}, {F::HEAD}}},
    {.uid = 27, .kind = KIND::GAUGE, .parent = 10, .place = PLACE::TOP_CENTRE, .dy = 10, .width = 104,
     .height = 14, .boxOuter = static_cast<int32_t>(0xFF404040u), .boxFill = static_cast<int32_t>(0xFFF08838u),
     .value = {F::GAUGE}, .gaugeMax = SubFormInviteResult::kGaugeSteps},
    // The second gauge and its count are never shown.
    {.uid = 16, .kind = KIND::GAUGE, .parent = 10, .place = PLACE::TOP_CENTRE, .dy = 15, .width = 97,
     .height = 13, .visible = false, .value = {F::GAUGE}, .gaugeMax = SubFormInviteResult::kGaugeSteps},
    {.uid = 18, .kind = KIND::TEXT, .parent = 16, .place = PLACE::TOP_CENTRE, .dy = -7, .width = 11, .height = 8,
     .text = u"<0>/<1>", .args = {{F::SATISFACTION}, {F::SATISFACTION_MAX}}, .fontSize = 8, .anchor = 34,
     .color = static_cast<int32_t>(0xFFFFFFFFu), .bold = true, .outline = static_cast<int32_t>(0xFF242424u)},
    {.uid = 25, .kind = KIND::PARTICLE, .parent = 10, .dx = 75, .dy = 76, .width = 60, .height = 17,
     .visible = false, .period = 5, .life = 22, .children = 1},
    {.uid = 26, .kind = KIND::SPRITE, .parent = 25, .width = 24, .height = 24, .pack = PACK::GAME,
     .sebId = G::FRIENDSHIP},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 10, .dx = 102, .dy = 82, .width = 32, .height = 32,
     .visible = false, .pack = PACK::EFFECT, .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .anim = ANIM::ONCE},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 40, .width = 200,
     .height = 43, .text = u" ", .fontSize = 11, .lineSpace = 6, .anchor = 34, .color = kBlack},
};
// clang-format on

// The scenes by timeline frame: 0 and 1 the question, 2 and 3 the success,
// 4 and 5 the failure; 3 and 5 show the back key and close on a tap.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 3, .softLabels = {kNone, kNone, kUnset}},
    {.uid = 2, .start = 3, .length = 1, .softLabels = {kNone, kBack, kUnset}, .touch = true},
    {.uid = 2, .start = 4, .length = 1, .softLabels = {kNone, kNone, kUnset}},
    {.uid = 2, .start = 5, .length = 1, .softLabels = {kNone, kBack, kUnset}, .touch = true},
    {.uid = 11, .start = 0, .length = 2, .alpha = 255},
    {.uid = 11, .start = 2, .length = 2, .alpha = 230},
    {.uid = 11, .start = 4, .length = 2, .alpha = 148},
    {.uid = 12, .start = 0, .length = 4, .visible = false},
    // The veil: black at 113 (a box's key frame gives its fill's colour).
    {.uid = 12, .start = 4, .length = 2, .alpha = 113, .red = 0, .green = 0, .blue = 0},
    {.uid = 19, .start = 0, .length = 4},
    {.uid = 19, .start = 4, .length = 1, .visible = false},
    {.uid = 19, .start = 5, .length = 1},
    {.uid = 24, .start = 0, .length = 4, .visible = false},
    {.uid = 24, .start = 4, .length = 1},
    {.uid = 24, .start = 5, .length = 1, .visible = false},
    {.uid = 20, .start = 0, .length = 2, .x = 156, .y = 77, .sebId = G::CHARA_WAIT},
    {.uid = 20, .start = 2, .length = 2, .x = 147, .y = 79, .sebId = G::CHARA_JUMP},
    {.uid = 20, .start = 4, .length = 2, .x = 156, .y = 77, .sebId = G::CHARA_WAIT},
    {.uid = 22, .start = 0, .length = 2, .x = 179, .y = 85, .sebId = G::CHARA_WAIT},
    {.uid = 22, .start = 2, .length = 2, .x = 178, .y = 83, .sebId = G::CHARA_JUMP},
    {.uid = 22, .start = 4, .length = 2, .x = 179, .y = 85, .sebId = G::CHARA_WAIT},
    {.uid = 25, .start = 2, .length = 2},
    {.uid = 7, .start = 2, .length = 2},
    {.uid = 5, .start = 0, .length = 2, .text = kAsk},
    {.uid = 5, .start = 2, .length = 2, .text = kLiked},
    {.uid = 5, .start = 4, .length = 2, .text = kNotLiked},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::p1, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = T::p2, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 2, .eventId = T::success, .gotoEventId = T::MAX_ID, .waitFrames = 50},
    {.frame = 3, .eventId = T::success_e, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 4, .eventId = T::failed, .gotoEventId = T::MAX_ID, .waitFrames = 50},
    {.frame = 5, .eventId = T::failed_e, .gotoEventId = T::MAX_ID, .isStop = true},
};
// clang-format on
}  // namespace invite_result

const Layout kSubFormInviteResult{.name = u"SubFormInviteResult",
                                  .elements = invite_result::kRows,
                                  .elementCount = CountOf(invite_result::kRows),
                                  .frameEvents = invite_result::kEvents,
                                  .frameEventCount = CountOf(invite_result::kEvents),
                                  .timeLineLength = 6,
                                  .windowWidth = 240,
                                  .windowHeight = 216,
                                  .keys = invite_result::kKeys,
                                  .keyCount = CountOf(invite_result::kKeys),
                                  .maxEventId = SubFormInviteResult::MAX_ID,
                                  .playTimeLine = true,
                                  .rootSoftLabels = true,
                                  .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2)};

}  // namespace ardel::game::layout
