// The layout of SubFormCitizenRecruitExecute: the dimmed view, the window
// with its inner frame, the clipped interview room with the slot and the
// reel drawn by the rules, the interviewer with its balloon. Three frames:
// the labels run on frame 0, the result waits on frame 1 (the next label
// and a tap anywhere), frame 2 closes.
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"

namespace ardel::game::layout {

namespace recruitexecute {
using F = SubFormCitizenRecruitExecute::FIELD;
using T = SubFormCitizenRecruitExecute::TimeLineEventId;
// The literal is unsigned and larger than an int32_t can hold, so the cast states the change to a
// negative number openly. The bits stay as written: FF in the top byte for full opacity, then 0C,
// 45 and FB.
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
// The soft labels named in kKeys. The root has no next label and no touch on frame 0 and gets both
// from frame 1, which agrees with OnTouch in the rules: SOFT2 ends the wait only on the result
// frame.
constexpr int8_t kNone = 0, kNext = 14;
// The balloon keeps this anchor and its offset in all three frames; only its size is keyed. At
// font size 9 the first line's three characters need 27, the row's own width, and the second
// line's five need 45, so the key widens it to 46 from frame 1. A longer line needs a wider key.
constexpr int16_t kAbove = 66;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -185, .dy = -66, .width = 240, .height = 300},
    {.uid = 11, .kind = KIND::BOX, .parent = 2, .width = 241, .height = 300,
     .boxFill = static_cast<int32_t>(0x7D000000u)},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 212, .height = 146, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_06, .text = u""},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::CENTRE, .width = 200, .height = 130,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20},
    {.uid = 7, .kind = KIND::CLIP, .parent = 4, .place = PLACE::CENTRE, .width = 140, .height = 100},
    {.uid = 6, .kind = KIND::IMAGE, .parent = 7, .dx = -8, .dy = -18, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RECRUIT_00},
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 6, .dx = 48, .dy = 37, .width = 60, .height = 20,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_06_A},
    {.uid = 9, .kind = KIND::HOOK, .parent = 10, .width = 60, .height = 20,
     .hook = SubFormCitizenRecruitExecute::HOOK_REEL},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 4, .place = PLACE::CENTRE, .dx = 15, .dy = 59, .width = 30,
     .height = 30, .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_08,
     .sebId = Res::RESGAME_SEB::CHARA_FROMT_WAIT, .anim = ANIM::LOOP},
    {.uid = 8, .kind = KIND::BALLOON, .parent = 5, .dx = -1, .dy = -26, .width = 27, .height = 9, .text = u"<0>",
     .args = {{F::BALLOON_TEXT}}, .fontSize = 9, .anchor = kAbove, .color = kBalloonColor},
};
// clang-format on

constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 1, .softLabels = {kNone, kNone, 43}, .touch = false},
    {.uid = 2, .start = 1, .length = 2, .softLabels = {kNone, kNext, 43}, .touch = true},
    {.uid = 8, .start = 1, .length = 2, .width = 46, .height = 9},
};

// Frame 0 stops, so the timeline leaves it only when Update jumps to `result`, once count_ is 0.
// With thirty labels that is the 51st call of MoveLabels: 17 at speed 10, 24 at speed 4, 10 at
// speed 2, the last to arrive being label 26. The event ids must stay on these frames, because the
// rules ask for p1 and result by id.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::p1, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = T::result, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 2, .eventId = T::end, .gotoEventId = NONE, .isStop = true, .isEnd = true},
};
}  // namespace recruitexecute

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this source and the constructor could not link to it. The length of 3
// covers frames 0 to 2 and must grow with a new frame, while the table counts follow by
// themselves. The window size repeats that of row 3.
const Layout kSubFormCitizenRecruitExecute{.name = u"SubFormCitizenRecruitExecute",
                                           .elements = recruitexecute::kRows,
                                           .elementCount = CountOf(recruitexecute::kRows),
                                           .frameEvents = recruitexecute::kEvents,
                                           .frameEventCount = CountOf(recruitexecute::kEvents),
                                           .timeLineLength = 3,
                                           .windowWidth = 212,
                                           .windowHeight = 146,
                                           .keys = recruitexecute::kKeys,
                                           .keyCount = CountOf(recruitexecute::kKeys),
                                           .maxEventId = SubFormCitizenRecruitExecute::MAX_ID,
                                           .playTimeLine = true,
                                           .rootSoftLabels = true,
                                           .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2)};

}  // namespace ardel::game::layout
