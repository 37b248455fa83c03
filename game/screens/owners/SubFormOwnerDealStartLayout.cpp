// The layout of SubFormOwnerDealStart: the window, the clipped scene (the
// venue's picture, the background picture over it, the guide or the
// resident with the balloon) and the line below; the key frames walk the
// resident, fade the background and give frames 28 to 79 the "次へ"
// caption and the whole screen's touch.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/owners/SubFormOwnerDealStart.h"

namespace ardel::game::layout {

namespace owner_deal_start {
using F = SubFormOwnerDealStart::FIELD;
using T = SubFormOwnerDealStart::TimeLineEventId;
// Used as fullScreenTapKey in the layout below, so a tap anywhere arrives as this soft key. The
// root's two key frames gate it: touch is off for frames 0 to 27 and on from 28 to 79, the same
// split that shows the caption, so the caption and the tap should move together.
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
// An index into PACK::EVENT, for the picture uncovered as uid 5 fades. It is 120 high in a clip 90
// high, and its dy of 90 - 120 = -30 lines up the bottoms, so its top 30 rows are cut off.
constexpr int16_t kEventRe04 = 9;  // EVENT_RE_04 of the event pack
// Values for the softLabels of the root's key frames. The two frames differ only in the middle
// slot, which goes from kNone to kNext at frame 28.
constexpr int8_t kNone = 0, kNext = 14, kUnset = 43;
// Shared by both resident sprites and by each key frame of uid 11, so the walk stays level: x goes
// from 19 to 115, holds there for frames 37 to 45 and then goes on to 165. A different y in one
// key would make the resident rise or sink on the way.
constexpr int16_t kResidentY = 72;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 234, .height = 122, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"移動中"},
    {.uid = 13, .kind = KIND::CLIP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 24, .width = 226, .height = 90},
    {.uid = 12, .kind = KIND::IMAGE, .parent = 13, .dy = 90 - 120, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = kEventRe04},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 13, .width = 226, .height = 90, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::BG_0, .u = 0, .v = 0, .swidth = -1, .sheight = 90},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 13, .dx = 19, .dy = kResidentY, .show = {F::VIEW_CITIZEN},
     .showNot = true, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .anim = ANIM::LOOP},
    {.uid = 11, .kind = KIND::SPRITE, .parent = 13, .dx = 19, .dy = kResidentY, .show = {F::VIEW_CITIZEN},
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::CITIZEN_SEB_ID},
     .layers = {{}, {F::CITIZEN_BODY_IMG_ID}, {F::CITIZEN_ARM_IMG_ID}, {F::CITIZEN_HEAD_IMG_ID}}, .tint = {F::CITIZEN_TOP}},
    {.uid = 10, .kind = KIND::BALLOON, .parent = 11, .dy = -26, .text = u"がんばります", .fontSize = 9, .anchor = 66},
    {.uid = 7, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -9, .width = 208, .height = 14,
     .text = u"<0>が会場に向かっています", .args = {{F::CITIZEN_NAME}}, .fontSize = 10, .anchor = 34,
     .color = static_cast<int32_t>(0xFF000000u), .inBox = true},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 28, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 2, .start = 28, .length = 52, .softLabels = {kNone, kNext, kUnset}, .touch = true},
    {.uid = 5, .start = 39, .length = 1, .alpha = 255},
    {.uid = 5, .start = 40, .length = 40, .tween = true, .alpha = 0},
    {.uid = 11, .start = 0, .length = 1, .x = 19, .y = kResidentY},
    {.uid = 11, .start = 1, .length = 36, .tween = true, .x = 115, .y = kResidentY},
    {.uid = 11, .start = 37, .length = 9, .x = 115, .y = kResidentY},
    {.uid = 11, .start = 46, .length = 34, .tween = true, .x = 165, .y = kResidentY},
    {.uid = 10, .start = 0, .length = 29, .visible = false},
    {.uid = 10, .start = 29, .length = 25, .y = -26},
    {.uid = 10, .start = 54, .length = 26, .visible = false},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 38, .eventId = T::wait, .gotoEventId = T::MAX_ID},
    {.frame = 46, .eventId = T::walk, .gotoEventId = T::MAX_ID},
    {.frame = 79, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .isStop = true, .isEnd = true},
};
}  // namespace owner_deal_start

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to its source file. The length of 80 has to agree with the tables: the key
// spans of uids 2, 5, 10 and 11 each add up to 80 (for uid 11, 1 + 36 + 9 + 34), and the event
// that stops and ends the timeline sits on frame 79, the last one. A change of length means
// changing the spans and that event too. The window size repeats that of row uid 3.
const Layout kSubFormOwnerDealStart{.name = u"SubFormOwnerDealStart",
                                    .elements = owner_deal_start::kRows,
                                    .elementCount = CountOf(owner_deal_start::kRows),
                                    .frameEvents = owner_deal_start::kEvents,
                                    .frameEventCount = CountOf(owner_deal_start::kEvents),
                                    .timeLineLength = 80,
                                    .windowWidth = 234,
                                    .windowHeight = 122,
                                    .keys = owner_deal_start::kKeys,
                                    .keyCount = CountOf(owner_deal_start::kKeys),
                                    .maxEventId = SubFormOwnerDealStart::MAX_ID,
                                    .playTimeLine = true,
                                    .rootSoftLabels = true,
                                    .fullScreenTapKey = owner_deal_start::kSoft2};

}  // namespace ardel::game::layout
