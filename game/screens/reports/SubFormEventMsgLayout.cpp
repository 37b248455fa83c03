// The layout of SubFormEventMsg: three one-frame moods, each stopping the
// timeline on its own frame; the figures of each mood are shown by its key
// frame.
#include "game/forms/layout/Res.h"
#include "game/screens/reports/SubFormEventMsg.h"

namespace ardel::game::layout {

namespace event_msg {
using F = SubFormEventMsg::FIELD;
using E = SubFormEventMsg::TimeLineEventId;
// The same value as the ending's balloon colour, but a separate constant, so a change to one
// leaves the other alone. The unsigned literal is cast because it does not fit a positive int32_t.
// The balloon that uses it, uid 14, has no key and is not marked hidden itself: it depends on its
// parent, uid 13, which is hidden except on frame 2, the ranking mood.
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
// A tap anywhere arrives in SubFormEventMsgSub::OnTouch as soft key 2 and shares the path of
// SELECT: while the text is still typing the first tap flushes it, and the next one closes. That
// is why the message element takes input while typing. OnTouch finds that element through
// kMessage, so its uid must stay 4 in both places; closing_ keeps further taps from popping the
// form again.
constexpr int16_t kSoft2 = 22;
// Our characters are half as tall again as the figures the scene was laid
// out for, so they stand at 140 % where those stood at 200 %.
constexpr int16_t kFigureScale = 140;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"イベント"},
    {.uid = 9, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 155, .width = 220,
     .height = 58, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 9, .place = PLACE::CENTRE, .dy = -1, .width = 211, .height = 57,
     .text = u"<0>", .args = {{F::MSG}}, .fontSize = 12, .lineSpace = 1, .anchor = 34, .reveal = REVEAL::TYPING,
     .inputWhileTyping = true},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::CENTRE, .dy = -15, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    {.uid = 15, .kind = KIND::CLIP, .parent = 5, .width = 226, .height = 120},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 15, .dx = 64, .dy = 131, .width = 30, .height = 30, .visible = false,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_JUMP, .scale = kFigureScale, .anim = ANIM::LOOP},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 15, .dx = 170, .dy = 130, .width = 30, .height = 30, .visible = false,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_03, .sebId = Res::RESGAME_SEB::CHARA_JUMP,
     .scale = kFigureScale, .anim = ANIM::LOOP},
    {.uid = 8, .kind = KIND::BOX, .parent = 15, .place = PLACE::CENTRE, .width = 226, .height = 120, .visible = false,
     .boxFill = static_cast<int32_t>(0x67000000u)},
    {.uid = 10, .kind = KIND::PARTICLE, .parent = 15, .dx = 3, .width = 219, .height = 117, .visible = false,
     .period = 5, .life = 20, .falling = true},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 10, .dy = 1, .width = 7, .height = 6, .pack = PACK::EFFECT,
     .image = Res::RESEFFECT_IMG::PAPER_STORM1, .sebId = Res::RESEFFECT_SEB::PAPER_STORM},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 15, .dx = 112, .dy = 100, .width = 30, .height = 30, .visible = false,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_FROMT_WAIT, .anim = ANIM::LOOP},
    // Over the character's head (ours reach 42 above their feet).
    {.uid = 14, .kind = KIND::BALLOON, .parent = 13, .dx = -2, .dy = -44, .width = 50, .height = 9,
     .text = u"めざせ1位！", .fontSize = 9, .anchor = 66, .color = kBalloonColor},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 6, .start = 0, .length = 1, .x = 64, .y = 131, .scale = kFigureScale,
     .sebId = Res::RESGAME_SEB::CHARA_JUMP},
    {.uid = 6, .start = 1, .length = 1, .x = 56, .y = 132, .scale = kFigureScale,
     .sebId = Res::RESGAME_SEB::CHARA_SAD},
    {.uid = 7, .start = 0, .length = 1, .x = 170, .y = 130, .scale = kFigureScale,
     .sebId = Res::RESGAME_SEB::CHARA_JUMP},
    {.uid = 7, .start = 1, .length = 1, .x = 176, .y = 130, .scale = kFigureScale,
     .sebId = Res::RESGAME_SEB::CHARA_SAD},
    {.uid = 8, .start = 1, .length = 1},
    {.uid = 10, .start = 0, .length = 1},
    {.uid = 13, .start = 2, .length = 1},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = E::happy, .gotoEventId = NONE, .isStop = true, .waitFrames = 1},
    {.frame = 1, .eventId = E::sad, .gotoEventId = NONE, .isStop = true, .waitFrames = 1},
    {.frame = 2, .eventId = E::RankLose, .gotoEventId = NONE, .isStop = true, .waitFrames = 1},
};
}  // namespace event_msg

// The timeline is used as a switch between moods, not as an animation. The constructor of
// SubFormEventMsgSub jumps to the frame named by the record, and the stop there holds it; for sad
// that is frame 1, where uids 6 and 7 change to CHARA_SAD and move, the shade shows and the
// confetti does not. The first Update then reads the frame's event to choose the jingle, and
// RankLose has none. A further mood needs an id below a raised MAX_ID, its own stopping event,
// keys for its figures and a longer timeline.
const Layout kSubFormEventMsg{.name = u"SubFormEventMsg",
                              .elements = event_msg::kRows,
                              .elementCount = CountOf(event_msg::kRows),
                              .frameEvents = event_msg::kEvents,
                              .frameEventCount = CountOf(event_msg::kEvents),
                              .timeLineLength = 3,
                              .windowWidth = 240,
                              .windowHeight = 217,
                              .keys = event_msg::kKeys,
                              .keyCount = CountOf(event_msg::kKeys),
                              .maxEventId = SubFormEventMsg::MAX_ID,
                              .playTimeLine = true,
                              .fullScreenTapKey = event_msg::kSoft2};

}  // namespace ardel::game::layout
