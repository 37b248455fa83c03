// The layout of SubFormOwnerDealReady: the window, the venue's picture (its
// top 90 rows), the owner's wait sprite with its balloon and the strip with
// the waiting line; the root's key frames give frames 24 and 25 the "次へ"
// caption and the whole screen's touch.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/owners/SubFormOwnerDealReady.h"

namespace ardel::game::layout {

namespace owner_deal_ready {
using F = SubFormOwnerDealReady::FIELD;
using T = SubFormOwnerDealReady::TimeLineEventId;
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
constexpr int16_t kEventRe04 = 9;  // EVENT_RE_04 of the event pack
constexpr int8_t kNone = 0, kNext = 14, kUnset = 43;
constexpr int32_t kStripFill = static_cast<int32_t>(0x98FFFFFFu);  // white at alpha 152
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);
// Our characters are half as tall again as the figures the scene was laid
// out for, so the owner stands at 140 % where those stood at 200 %, with
// the balloon over the head.
constexpr int16_t kFigureScale = 140;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 235, .height = 121, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"オーナーと交渉"},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 27, .width = 226, .height = 90,
     .pack = PACK::EVENT, .image = kEventRe04, .u = 0, .v = 0, .swidth = -1, .sheight = 90},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 5, .dx = 113, .dy = 68, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .scale = kFigureScale, .flipMode = 1, .anim = ANIM::LOOP,
     .imageRef = {F::OWNER_IMG_ID}},
    {.uid = 8, .kind = KIND::BALLOON, .parent = 6, .dy = -45, .text = u"よろしくね", .fontSize = 9, .anchor = 66},
    {.uid = 9, .kind = KIND::BOX, .parent = 5, .dy = 71, .width = 226, .height = 19, .boxFill = kStripFill},
    {.uid = 7, .kind = KIND::TEXT, .parent = 9, .width = 226, .height = 19, .text = u"<0>のオーナーがお待ちかねです",
     .args = {{F::OWNER_NAME}}, .fontSize = 11, .anchor = 34, .color = kBlack, .inBox = true},
};
// clang-format on

constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 24, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 2, .start = 24, .length = 2, .softLabels = {kNone, kNext, kUnset}, .touch = true},
};

// Frame 24 holds for 40 updates; frame 25 closes.
constexpr FrameEvent kEvents[] = {
    {.frame = 24, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .waitFrames = 40},
    {.frame = 25, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .isEnd = true},
};
}  // namespace owner_deal_ready

const Layout kSubFormOwnerDealReady{.name = u"SubFormOwnerDealReady",
                                    .elements = owner_deal_ready::kRows,
                                    .elementCount = CountOf(owner_deal_ready::kRows),
                                    .frameEvents = owner_deal_ready::kEvents,
                                    .frameEventCount = CountOf(owner_deal_ready::kEvents),
                                    .timeLineLength = 26,
                                    .windowWidth = 235,
                                    .windowHeight = 121,
                                    .keys = owner_deal_ready::kKeys,
                                    .keyCount = CountOf(owner_deal_ready::kKeys),
                                    .maxEventId = SubFormOwnerDealReady::MAX_ID,
                                    .playTimeLine = true,
                                    .rootSoftLabels = true,
                                    .fullScreenTapKey = owner_deal_ready::kSoft2};

}  // namespace ardel::game::layout
