// The layout of SubFormContestResult: the window with its close button,
// the clipped stage with both scenes' elements (each scene's own shown by
// its key frame), the message frames, the judges' view and the name plate;
// the win and lose frames, each stopping the timeline.
#include "game/forms/layout/Res.h"
#include "game/screens/contests/SubFormContestResult.h"

namespace ardel::game::layout {

namespace contest_result {
using F = SubFormContestResult::FIELD;
using E = SubFormContestResult::TimeLineEventId;

constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t kBlue = static_cast<int32_t>(0xFF0C45FBu);
constexpr int16_t kWin = E::win, kLose = E::lose;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -110, .dy = -22, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"結果発表"},
    // The stage, clipping both scenes.
    {.uid = 4, .kind = KIND::BOX, .parent = 3, .dx = 15, .dy = 36, .width = 212, .height = 106, .boxFill = kWhite,
     .clip = true},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 4, .dx = -8, .dy = -4, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 20, .kind = KIND::BOX, .parent = 5, .place = PLACE::TOP_CENTRE, .dx = 1, .width = 212, .height = 106,
     .visible = false, .boxFill = static_cast<int32_t>(0xFF141628u)},
    {.uid = 19, .kind = KIND::IMAGE, .parent = 5, .place = PLACE::TOP_CENTRE, .dx = -7, .dy = -49, .width = 260,
     .height = 140, .visible = false, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RANKUP_01},
    // The resident holding up the trophy: layer 0 its own, then body, arm and
    // head. Our figures stand taller than the table's: the trophy is held over
    // the head and the balloon speaks beside it.
    {.uid = 10, .kind = KIND::SPRITE, .parent = 5, .dx = 110, .dy = 84, .width = 16, .height = 6, .visible = false,
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_BRING_FRONT, .anim = ANIM::LOOP, .sebRef = {F::CITIZEN_SEB_ID},
     .layers = {{}, {F::CITIZEN_BODY_IMG_ID}, {F::CITIZEN_ARM_IMG_ID}, {F::CITIZEN_HEAD_IMG_ID}}, .tint = {F::CITIZEN_TOP}},
    {.uid = 25, .kind = KIND::BALLOON, .parent = 10, .dx = 26, .dy = -28, .width = 36, .height = 9,
     .text = u"やったね", .fontSize = 9, .anchor = 66, .color = kBlue},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 10, .dx = 0, .dy = -52, .width = 25, .height = 25, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_TOWN_TROPHY, .frameRef = {F::TROPHY_FRAME}},
    {.uid = 14, .kind = KIND::SPRITE, .parent = 5, .dx = 52, .dy = 94, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .anim = ANIM::LOOP},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 5, .dx = 171, .dy = 94, .width = 30, .height = 30, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_03, .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .flipMode = 1,
     .anim = ANIM::LOOP},
    // Sparkles popping up over the stage, one every 20 updates, each for 50.
    {.uid = 23, .kind = KIND::PARTICLE, .parent = 5, .place = PLACE::CENTRE, .dy = -4, .width = 200, .height = 100,
     .visible = false, .period = 20, .life = 50, .children = 1},
    {.uid = 24, .kind = KIND::SPRITE, .parent = 23, .dx = -2, .dy = 18, .width = 32, .height = 32, .pack = PACK::EFFECT,
     .image = Res::RESEFFECT_IMG::KIRARIN_2, .sebId = Res::RESEFFECT_SEB::KIRARIN_0},
    // The resident standing: our motions' layers are the shadow, body, arm and head.
    {.uid = 40, .kind = KIND::SPRITE, .parent = 5, .dx = 109, .dy = 83, .width = 16, .height = 6, .visible = false,
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, .anim = ANIM::LOOP,
     .layers = {{}, {F::CITIZEN_BODY_IMG_ID}, {F::CITIZEN_ARM_IMG_ID}, {F::CITIZEN_HEAD_IMG_ID}}, .tint = {F::CITIZEN_TOP}},
    // The win's message frame.
    {.uid = 22, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -8, .width = 220,
     .height = 60, .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 22, .place = PLACE::CENTRE, .width = 200, .height = 34,
     .text = u"受賞おめでとうございます", .fontSize = 12, .anchor = 34},
    // The loss's message frame with the judges' view.
    {.uid = 72, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -8, .width = 220,
     .height = 60, .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = 65, .kind = KIND::BOX, .parent = 72, .place = PLACE::BOTTOM_RIGHT, .dx = -4, .dy = -5, .width = 71,
     .height = 46, .clip = true},
    {.uid = 53, .kind = KIND::IMAGE, .parent = 65, .dx = -121, .dy = -60, .width = 240, .height = 224,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::EVENT_CONTEST},
    // A judge at the desk, whole in the view.
    {.uid = 54, .kind = KIND::SPRITE, .parent = 53, .dx = 149, .dy = 62, .width = 40, .height = 40, .pack = PACK::EVENT,
     .sebId = Res::RESEVENT_SEB::CONTEST_JUDGES_00},
    {.uid = 26, .kind = KIND::BALLOON, .parent = 72, .dx = 184, .dy = 31, .width = 167, .height = 11,
     .text = u"またのご参加をお待ちしています", .fontSize = 11, .lineSpace = 2, .anchor = 40, .color = kBlue},
    // The name plate and the contest's rank, in both scenes: ten characters
    // of the name fit before the rank's star at the plate's right end.
    {.uid = 21, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 40, .width = 152,
     .height = 24, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_14},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 21, .place = PLACE::CENTRE, .dx = -8, .width = 124, .height = 14,
     .text = u"<0>", .args = {{F::CONTEST_NAME}}, .fontSize = 12, .anchor = 34},
    {.uid = 39, .kind = KIND::SPRITE, .parent = 21, .place = PLACE::CENTRE, .dx = 81, .dy = 8, .width = 32, .height = 32,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::CONTEST_RANK_FRAME}},
};
// clang-format on

// One key frame each, one frame long: the scene's own elements.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 20, .start = kLose, .x = 1, .y = 0, .width = 212, .height = 106, .alpha = 80, .red = 20, .green = 22,
     .blue = 40},
    {.uid = 19, .start = kWin, .x = 0, .y = -24, .width = 260, .height = 140, .alpha = 255, .autoAnimation = false,
     .imageId = Res::RESEVENT_IMG::BG_RANKUP_01, .imageU = 0, .imageV = 0},
    {.uid = 10, .start = kWin, .x = 110, .y = 87, .width = 16, .height = 6, .alpha = 255,
     .sebId = Res::RESHUMAN_SEB::MT_BRING_FRONT},
    {.uid = 14, .start = kLose, .x = 52, .y = 92, .width = 30, .height = 30, .alpha = 255,
     .sebId = Res::RESGAME_SEB::CHARA_SAD},
    {.uid = 15, .start = kLose, .x = 171, .y = 92, .width = 30, .height = 30, .alpha = 255,
     .sebId = Res::RESGAME_SEB::CHARA_SAD},
    {.uid = 23, .start = kWin, .x = 0, .y = -4, .width = 200, .height = 100, .autoAnimation = false},
    {.uid = 40, .start = kLose, .x = 109, .y = 83, .width = 16, .height = 6, .alpha = 255,
     .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT},
    {.uid = 22, .start = kWin, .x = 0, .y = -8, .width = 220, .height = 60, .alpha = 255,
     .imageId = Res::RESWINDOW_IMG::NINE_SLICE_10, .imageU = 0, .imageV = 0},
    {.uid = 72, .start = kLose, .x = 0, .y = -8, .width = 220, .height = 60, .alpha = 255,
     .imageId = Res::RESWINDOW_IMG::NINE_SLICE_10, .imageU = 0, .imageV = 0},
    {.uid = 26, .start = kLose, .x = 184, .y = 31, .width = 167, .height = 11, .alpha = 255, .red = 0, .green = 0,
     .blue = 0},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = E::win, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = E::lose, .gotoEventId = NONE, .isStop = true},
};
}  // namespace contest_result

const Layout kSubFormContestResult{.name = u"SubFormContestResult",
                                   .elements = contest_result::kRows,
                                   .elementCount = CountOf(contest_result::kRows),
                                   .frameEvents = contest_result::kEvents,
                                   .frameEventCount = CountOf(contest_result::kEvents),
                                   .timeLineLength = 2,
                                   .windowWidth = 240,
                                   .windowHeight = 217,
                                   .keys = contest_result::kKeys,
                                   .keyCount = CountOf(contest_result::kKeys),
                                   .maxEventId = SubFormContestResult::TimeLineEventId::MAX_ID,
                                   .playTimeLine = true,
                                   .titleX = 45,
                                   .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::_0)};

}  // namespace ardel::game::layout
