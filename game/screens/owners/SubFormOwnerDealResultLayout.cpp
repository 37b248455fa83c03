// The layout of SubFormOwnerDealResult: the window, the failure panel
// (its line, the dimmed scene with the three downcast onlookers and their
// balloons, the negotiator) and the success panel (its line, the scene with
// the applauding owner and onlooker, the negotiator, two jumping onlookers,
// the owner's balloon, the confetti and the ribbon whose label unrolls over
// 1.5 s); each panel is shown by its key frame on its three frames, and the
// root's key frames give frames 1 and 4 "もどる" and the tap anywhere.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/owners/SubFormOwnerDealResult.h"

namespace ardel::game::layout {

namespace owner_deal_result {
using F = SubFormOwnerDealResult::FIELD;
using T = SubFormOwnerDealResult::TimeLineEventId;
// Describes the result window as three constant tables that the Layout at the end ties together.
// kRows is the element tree, where both panels (uid 7 and uid 8) start hidden and the sprites and
// balloons name their values by FIELD id, which is how what the rules write reaches the screen.
// kKeys goes by frame and decides which panel shows and when the window can be closed, and kEvents
// sets how long a frame holds and where each outcome ends. kSoft2 is the key that a tap anywhere
// stands for, so a tap and the right soft key take the same path.
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
// Backdrop of the success scene only (uid 23). The failure scene draws BG_0 at alpha 180 of 255
// instead, which gives it the dimmed look; both fill a clip of 226 by 120.
constexpr int16_t kEventRe04 = 9;  // EVENT_RE_04 of the event pack
// Caption codes for the softLabels triples in kKeys, whose second place is the right caption. The
// root's five rows must cover frames 0 to 5 without a gap: 0, 1, 2 to 3, 4 and 5. The third row
// spans both panels, since frame 2 ends the failure and frame 3 opens the success, and neither
// offers a way to close. kModoru and touch = true go together on frames 1 and 4; change one
// without the other and the caption would no longer tell whether a tap counts.
constexpr int8_t kNone = 0, kModoru = 3, kUnset = 43;
// The literal is larger than an int32_t can hold, so the cast spells out the conversion. The bits
// are kept (the value reads as -1), with the top byte FF as full alpha. It outlines the boxes of
// both panels.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Alpha, red and green are FF and blue is 00, stored as -256. Only the ribbon's label uses it.
constexpr int32_t kYellow = static_cast<int32_t>(0xFFFFFF00u);
// Over the heads of our characters, half as tall again as the figures the
// scene was laid out for.
constexpr int16_t kBalloonDy = -40;
// The owner appears in the success panel alone (uid 12): CHARA_HAKUSYU gives the motion and this
// field the picture. Its balloon (uid 29) hangs from the scene, not from the owner's sprite, so it
// does not follow when the sprite is moved: the owner stands at 142, 110 and the balloon at 140,
// 110 - 42 = 68. The onlookers' balloons are children of their sprites and do follow.
constexpr Ref kOwnerPicture{F::OWNER_IMG_ID};
// The layers of our people's sprites: shadow, body, arm, head.
constexpr Ref kLayers[4] = {{}, {F::CITIZEN_BODY_IMG_ID}, {F::CITIZEN_ARM_IMG_ID}, {F::CITIZEN_HEAD_IMG_ID}};

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"結果"},
    // ---- the failure ----
    {.uid = 7, .kind = KIND::BOX, .parent = 3, .dx = 8, .dy = 29, .width = 225, .height = 184, .visible = false,
     .boxOuter = kWhite},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 7, .place = PLACE::BOTTOM_CENTRE, .dy = -7, .width = 200,
     .height = 40, .text = u"交渉は失敗しました…\n次回に成功率が少し引き継がれました", .fontSize = 11, .lineSpace = 5,
     .anchor = 34},
    {.uid = 31, .kind = KIND::CLIP, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 8, .width = 226, .height = 120},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 31, .width = 226, .height = 120, .alpha = 180, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 4, .dx = 151, .dy = 78, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_SAD, .anim = ANIM::LOOP},
    {.uid = 30, .kind = KIND::BALLOON, .parent = 5, .dx = -1, .dy = kBalloonDy, .show = {F::VIEW_CHARA_FUKIDASHI_LIST, 2},
     .text = u"<0>", .args = {{F::CHARA_FUKIDASHI_LIST, 2}}, .fontSize = 9, .anchor = 66},
    {.uid = 33, .kind = KIND::SPRITE, .parent = 4, .dx = 71, .dy = 78, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_16, .sebId = Res::RESGAME_SEB::CHARA_SAD, .anim = ANIM::LOOP},
    {.uid = 35, .kind = KIND::BALLOON, .parent = 33, .dx = -1, .dy = kBalloonDy,
     .show = {F::VIEW_CHARA_FUKIDASHI_LIST, 0}, .text = u"<0>", .args = {{F::CHARA_FUKIDASHI_LIST, 0}}, .fontSize = 9,
     .anchor = 66},
    {.uid = 37, .kind = KIND::SPRITE, .parent = 4, .dx = 112, .dy = 78, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_SAD, .anim = ANIM::LOOP},
    {.uid = 39, .kind = KIND::BALLOON, .parent = 37, .dx = -1, .dy = kBalloonDy,
     .show = {F::VIEW_CHARA_FUKIDASHI_LIST, 1}, .text = u"<0>", .args = {{F::CHARA_FUKIDASHI_LIST, 1}}, .fontSize = 9,
     .anchor = 66},
    {.uid = 41, .kind = KIND::SPRITE, .parent = 4, .dx = 88, .dy = 90, .pack = PACK::HUMAN, .anim = ANIM::LOOP,
     .sebRef = {F::CITIZEN_SEB_ID},
     .layers = {kLayers[0], kLayers[1], kLayers[2], kLayers[3]}, .tint = {F::CITIZEN_TOP}},
    // ---- the success ----
    {.uid = 8, .kind = KIND::BOX, .parent = 3, .dx = 7, .dy = 30, .width = 224, .height = 181, .visible = false,
     .boxOuter = kWhite},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 8, .place = PLACE::BOTTOM_CENTRE, .width = 207,
     .height = 49, .text = u"オーナーの心をつかみ\n誘致に成功しました", .fontSize = 11, .lineSpace = 5, .anchor = 34},
    {.uid = 24, .kind = KIND::CLIP, .parent = 8, .place = PLACE::TOP_CENTRE, .dy = 8, .width = 226, .height = 120},
    {.uid = 23, .kind = KIND::IMAGE, .parent = 24, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = kEventRe04},
    {.uid = 11, .kind = KIND::SPRITE, .parent = 23, .dx = 182, .dy = 105, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .flipMode = 1, .anim = ANIM::LOOP},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 23, .dx = 142, .dy = 110, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .flipMode = 1, .anim = ANIM::LOOP, .imageRef = kOwnerPicture},
    {.uid = 22, .kind = KIND::SPRITE, .parent = 23, .dx = 113, .dy = 109, .pack = PACK::HUMAN, .anim = ANIM::LOOP,
     .sebRef = {F::CITIZEN_SEB_ID},
     .layers = {kLayers[0], kLayers[1], kLayers[2], kLayers[3]}, .tint = {F::CITIZEN_TOP}},
    {.uid = 26, .kind = KIND::SPRITE, .parent = 23, .dx = 57, .dy = 107, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_16, .sebId = Res::RESGAME_SEB::CHARA_JUMP, .anim = ANIM::LOOP},
    {.uid = 28, .kind = KIND::SPRITE, .parent = 23, .dx = 76, .dy = 94, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_JUMP, .anim = ANIM::LOOP},
    {.uid = 29, .kind = KIND::BALLOON, .parent = 23, .dx = 140, .dy = 110 - 42, .show = {F::VIEW_OWNER_FUKIDASHI},
     .text = u"<0>", .args = {{F::OWNER_FUKIDASHI}}, .fontSize = 9, .anchor = 66},
    // The confetti: a flake every second update, 80 frames falling the
    // emitter's 140 pixels and swaying 7 pixels either side.
    {.uid = 18, .kind = KIND::PARTICLE, .parent = 23, .dx = -11, .dy = -10, .width = 249, .height = 140, .period = 2,
     .life = 80, .children = 3, .falling = true, .swingX = 7},
    {.uid = 19, .kind = KIND::SPRITE, .parent = 18, .dx = 5, .dy = 6, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::PAPER_STORM, .frameStep = 5},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 18, .dx = 11, .dy = 6, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::PAPER_STORM, .frameStep = 3},
    {.uid = 21, .kind = KIND::SPRITE, .parent = 18, .dx = 14, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::PAPER_STORM, .frameStep = 2},
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = 23, .dx = 15, .dy = 5, .width = 197, .height = 34,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_RIB02, .chips = 10},
    {.uid = 17, .kind = KIND::TEXT_LAYOUT, .parent = 16, .place = PLACE::CENTRE, .dy = -1, .width = 173, .height = 24,
     .text = u"交渉成立", .fontSize = 16, .anchor = 34, .color = kYellow, .bold = true, .reveal = REVEAL::TIMED,
     .noEndArrow = true, .revealMillis = 1500},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 1, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 2, .start = 1, .length = 1, .softLabels = {kNone, kModoru, kUnset}, .touch = true},
    {.uid = 2, .start = 2, .length = 2, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 2, .start = 4, .length = 1, .softLabels = {kNone, kModoru, kUnset}, .touch = true},
    {.uid = 2, .start = 5, .length = 1, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 7, .start = 0, .length = 3, .x = 8, .y = 29, .width = 225, .height = 184, .alpha = 255},
    {.uid = 8, .start = 3, .length = 3, .x = 7, .y = 30, .width = 224, .height = 181, .alpha = 255},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::failed_s, .gotoEventId = T::MAX_ID, .waitFrames = 25},
    {.frame = 1, .eventId = T::changeDir, .gotoEventId = T::MAX_ID, .waitFrames = 70},
    {.frame = 2, .eventId = T::failed_e, .gotoEventId = T::MAX_ID, .isStop = true, .isEnd = true},
    {.frame = 3, .eventId = T::suc_s, .gotoEventId = T::MAX_ID, .waitFrames = 25},
    {.frame = 4, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .waitFrames = 80},
    {.frame = 5, .eventId = T::suc_e, .gotoEventId = T::MAX_ID, .isStop = true, .isEnd = true},
};
// clang-format on
}  // namespace owner_deal_result

// The six frames are two separate runs of three. A failed deal holds 25 updates on frame 0 and 70
// on frame 1, so it ends by itself after about 95; a success holds 25 and 80, about 105. isStop
// and isEnd on frame 2 keep a failure from running on into the success panel at frame 3.
// timeLineLength has to agree with the frames used in kKeys and kEvents, and the window size
// repeats that of uid 3, so these change together; the counts follow their tables through CountOf.
const Layout kSubFormOwnerDealResult{.name = u"SubFormOwnerDealResult",
                                     .elements = owner_deal_result::kRows,
                                     .elementCount = CountOf(owner_deal_result::kRows),
                                     .frameEvents = owner_deal_result::kEvents,
                                     .frameEventCount = CountOf(owner_deal_result::kEvents),
                                     .timeLineLength = 6,
                                     .windowWidth = 240,
                                     .windowHeight = 217,
                                     .keys = owner_deal_result::kKeys,
                                     .keyCount = CountOf(owner_deal_result::kKeys),
                                     .maxEventId = SubFormOwnerDealResult::MAX_ID,
                                     .playTimeLine = true,
                                     .rootSoftLabels = true,
                                     .fullScreenTapKey = owner_deal_result::kSoft2};

}  // namespace ardel::game::layout
