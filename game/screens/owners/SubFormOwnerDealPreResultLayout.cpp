// The layout of SubFormOwnerDealPreResult: the window, the negotiator's
// thought, the clipped scene with the owner and the owner's balloon, the
// satisfaction gauge with its percentage and the pointer, the negotiator's
// portrait and the hesitation line; the tap anywhere presses soft key 2 on
// every frame, and frame 1 turns the owner to the front and shows "次へ".
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/owners/SubFormOwnerDealPreResult.h"

namespace ardel::game::layout {

namespace owner_deal_pre_result {
using F = SubFormOwnerDealPreResult::FIELD;
using T = SubFormOwnerDealPreResult::TimeLineEventId;
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
constexpr int16_t kEventRe04 = 9;  // EVENT_RE_04 of the event pack
constexpr int8_t kNone = 0, kNext = 14, kUnset = 43;
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Our characters are half as tall again as the figures the scene was laid
// out for: the owner stands at 140 % where those stood at 200 %, its feet
// on the scene's floor, the balloon over its head.
constexpr int16_t kOwnerScale = 140, kOwnerY = 82, kOwnerBalloonDy = -40;
constexpr int16_t kGaugeW = 188, kGaugeH = 40;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"オーナー"},
    {.uid = 11, .kind = KIND::BALLOON, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = -87, .dy = -14,
     .text = u"ドキドキ。あとはただ待つのみ", .fontSize = 9, .lineSpace = 5, .anchor = 33, .color = kBlack},
    {.uid = 19, .kind = KIND::CLIP, .parent = 3, .place = PLACE::TOP_CENTRE, .dx = 2, .dy = 77, .width = 226,
     .height = 90},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 19, .width = 226, .height = 120, .pack = PACK::EVENT, .image = kEventRe04},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 5, .dy = kOwnerY, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .scale = kOwnerScale, .anim = ANIM::LOOP, .imageRef = {F::OWNER_IMG_ID}},
    {.uid = 24, .kind = KIND::BALLOON, .parent = 4, .dx = 1, .dy = kOwnerBalloonDy, .show = {F::VIEW_OWNER_FUKIDASHI},
     .text = u"<0>", .args = {{F::OWNER_FUKIDASHI}}, .fontSize = 9, .anchor = 66, .color = kBlack},
    // The gauge: its ground and fill, then its frame, the percentage above
    // it and the pointer.
    {.uid = 9, .kind = KIND::GAUGE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 40, .width = kGaugeW,
     .height = kGaugeH, .boxOuter = static_cast<int32_t>(0xFF5A4A3Au), .boxFill = static_cast<int32_t>(0xFFFF6A8Au),
     .value = {F::SATISFACTION_GAUGE}, .gaugeMax = 1000},
    {.uid = 27, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 40, .width = kGaugeW,
     .height = kGaugeH, .boxOuter = static_cast<int32_t>(0xFF3A2A1Au), .boxInner = kWhite},
    {.uid = 10, .kind = KIND::TEXT, .parent = 27, .place = PLACE::TOP_CENTRE, .dy = -5 - 7, .width = kGaugeW,
     .height = 14, .text = u"<0>%", .args = {{F::SATISFACTION}}, .fontSize = 10, .anchor = 34, .color = kWhite,
     .bold = true, .inBox = true, .outline = static_cast<int32_t>(0xFF0C0707u)},
    {.uid = 14, .kind = KIND::SPRITE, .parent = 27, .dy = -5, .show = {F::VIEW_ARROW}, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::YAZIRUSI, .frame = 1},
    {.uid = 22, .kind = KIND::CLIP, .parent = 3, .dx = 9, .dy = 183, .width = 34, .height = 31},
    {.uid = 25, .kind = KIND::SPRITE, .parent = 22, .dx = 16, .dy = 37, .pack = PACK::HUMAN,
     .sebRef = {F::CITIZEN_SEB_ID},
     .layers = {{}, {F::CITIZEN_BODY_IMG_ID}, {F::CITIZEN_ARM_IMG_ID}, {F::CITIZEN_HEAD_IMG_ID}}, .tint = {F::CITIZEN_TOP}},
    {.uid = 26, .kind = KIND::TEXT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 169, .width = 223, .height = 24,
     .show = {F::IS_CONFIRMED}, .showNot = true, .text = u"悩んでいるようです", .fontSize = 12, .anchor = 34,
     .color = kBlack, .inBox = true},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 1, .softLabels = {kNone, kNone, kUnset}, .touch = true},
    {.uid = 2, .start = 1, .length = 1, .softLabels = {kNone, kNext, kUnset}, .touch = true},
    {.uid = 2, .start = 2, .length = 1, .softLabels = {kNone, kNone, kUnset}, .touch = true},
    {.uid = 4, .start = 1, .length = 2, .y = kOwnerY, .scale = kOwnerScale,
     .sebId = Res::RESGAME_SEB::CHARA_FROMT_WAIT},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::p1, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = T::p2, .gotoEventId = T::MAX_ID, .waitFrames = 40},
    {.frame = 2, .eventId = T::end, .gotoEventId = T::MAX_ID, .isStop = true, .isEnd = true},
};
}  // namespace owner_deal_pre_result

const Layout kSubFormOwnerDealPreResult{.name = u"SubFormOwnerDealPreResult",
                                        .elements = owner_deal_pre_result::kRows,
                                        .elementCount = CountOf(owner_deal_pre_result::kRows),
                                        .frameEvents = owner_deal_pre_result::kEvents,
                                        .frameEventCount = CountOf(owner_deal_pre_result::kEvents),
                                        .timeLineLength = 3,
                                        .windowWidth = 240,
                                        .windowHeight = 216,
                                        .keys = owner_deal_pre_result::kKeys,
                                        .keyCount = CountOf(owner_deal_pre_result::kKeys),
                                        .maxEventId = SubFormOwnerDealPreResult::MAX_ID,
                                        .playTimeLine = true,
                                        .rootSoftLabels = true,
                                        .fullScreenTapKey = owner_deal_pre_result::kSoft2};

}  // namespace ardel::game::layout
