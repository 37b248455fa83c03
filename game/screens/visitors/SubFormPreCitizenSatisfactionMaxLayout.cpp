// The layout of SubFormPreCitizenSatisfactionMax: the 231 x 107 window, the
// event picture clipped to its inside with the town's helper waving and the
// candidate walking in from the right at double size, the message frame
// and its two sentences, the mail icon, the caption and the balloon. The
// timeline is 30 frames: the caption from frame 13, the balloon over frames
// 17 to 27, the message from 24; frame 28 shows the back label and waits
// 60 updates, frame 29 closes.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/visitors/SubFormPreCitizenSatisfactionMax.h"

namespace ardel::game::layout {

namespace satisfaction_max {
using F = SubFormPreCitizenSatisfactionMax::FIELD;
using T = SubFormPreCitizenSatisfactionMax::TimeLineEventId;
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u), kWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int8_t kNone = 0, kBack = 3, kUnset = 43;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -14, .dy = -16, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 231, .height = 107, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_14, .text = u""},
    // The inside (7, 6, 217 x 95): a clip one pixel wider each side.
    {.uid = 14, .kind = KIND::CLIP, .parent = 3, .dx = 6, .dy = 5, .width = 219, .height = 97},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 14, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 15, .kind = KIND::NINE_SLICE, .parent = 4, .dx = 8, .dy = 14, .width = 209, .height = 51, .alpha = 200,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 15, .place = PLACE::CENTRE, .width = 171, .height = 34,
     .text = u"町が気に入ったようです。\n空き地を用意してあげましょう。", .fontSize = 10, .lineSpace = 3, .anchor = 34,
     .color = kBlack},
    {.uid = 17, .kind = KIND::SPRITE, .parent = 4, .dx = 33, .dy = 122, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .scale = 200, .anim = ANIM::LOOP},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 4, .dx = 181, .dy = 118, .width = 16, .height = 6, .pack = PACK::HUMAN,
     .scale = 200, .flipMode = 1, .anim = ANIM::LOOP, .sebRef = {F::SEB},
     .layers = {{}, {F::BODY}, {F::ARM}, {F::HEAD}}},
    {.uid = 7, .kind = KIND::TEXT, .parent = 3, .dx = 128, .dy = 88, .width = 111, .height = 17,
     .text = u"新しい住民候補", .fontSize = 8, .anchor = 17, .color = kWhite, .bold = true, .outline = kBlack},
    {.uid = 16, .kind = KIND::IMAGE, .parent = 3, .dx = 5, .dy = 5, .width = 19, .height = 13, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::MAIL_ICON0},
    {.uid = 18, .kind = KIND::BALLOON, .parent = 3, .dx = 204, .dy = 66, .width = 63, .height = 9,
     .text = u"気に入りました", .fontSize = 9, .anchor = 68, .color = static_cast<int32_t>(0xFF0C45FBu)},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    // Frame 28: the back label, and the whole screen is a tap.
    {.uid = 2, .start = 28, .length = 1, .softLabels = {kNone, kBack, kUnset}, .touch = true},
    {.uid = 15, .start = 0, .length = 24, .visible = false},
    // The candidate walks in from outside the clip along the smooth step.
    {.uid = 6, .start = 0, .length = 1, .x = 266, .y = 118, .scale = 200, .flipMode = 1},
    {.uid = 6, .start = 1, .length = 12, .tween = true, .x = 181, .y = 118, .scale = 200, .flipMode = 1},
    {.uid = 7, .start = 0, .length = 13, .visible = false},
    {.uid = 18, .start = 0, .length = 17, .visible = false},
    {.uid = 18, .start = 28, .length = 2, .visible = false},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 28, .eventId = T::wait, .gotoEventId = T::MAX_ID, .waitFrames = 60},
    {.frame = 29, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .isEnd = true},
};
}  // namespace satisfaction_max

const Layout kSubFormPreCitizenSatisfactionMax{.name = u"SubFormPreCitizenSatisfactionMax",
                                               .elements = satisfaction_max::kRows,
                                               .elementCount = CountOf(satisfaction_max::kRows),
                                               .frameEvents = satisfaction_max::kEvents,
                                               .frameEventCount = CountOf(satisfaction_max::kEvents),
                                               .timeLineLength = 30,
                                               .windowWidth = 231,
                                               .windowHeight = 107,
                                               .keys = satisfaction_max::kKeys,
                                               .keyCount = CountOf(satisfaction_max::kKeys),
                                               .maxEventId = SubFormPreCitizenSatisfactionMax::MAX_ID,
                                               .playTimeLine = true,
                                               .rootSoftLabels = true,
                                               .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::_0)};

}  // namespace ardel::game::layout
