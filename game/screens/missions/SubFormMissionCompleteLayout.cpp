// The layout of SubFormMissionComplete: one still frame; the window's own
// opening effect, the name's timed reveal and the two figures' loops are
// all that move.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/missions/SubFormMissionComplete.h"

namespace ardel::game::layout {

namespace mission_complete {
using F = SubFormMissionComplete::FIELD;
constexpr int16_t kSoft2 = 22;
constexpr int32_t kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 201, .height = 93, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_10, .text = u""},
    {.uid = 13, .kind = KIND::BOX, .parent = 3, .place = PLACE::CENTRE, .dy = 1, .width = 189, .height = 77,
     .clip = true},
    {.uid = 12, .kind = KIND::IMAGE, .parent = 13, .dx = -23, .dy = -17, .width = 226, .height = 120, .alpha = 132,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_PROPOSE_02},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::CENTRE, .dx = 1, .dy = -20, .width = 173,
     .height = 29, .text = u"<0>\nが完了しました", .args = {{F::MISSION_NAME}}, .fontSize = 12, .lineSpace = 1,
     .anchor = 18, .reveal = REVEAL::TIMED, .noEndArrow = true},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 3, .dx = 156, .dy = 85, .width = 30, .height = 30, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_16, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1, .anim = ANIM::LOOP},
    // Beside the character's head, left of it: ours reach 42 above their
    // feet, and over it the balloon would cover the name's second line.
    {.uid = 11, .kind = KIND::BALLOON, .parent = 4, .dx = -34, .dy = -22, .width = 45, .height = 9, .text = u"できました",
     .fontSize = 9, .anchor = 66, .color = kBalloonBlue},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 3, .dx = 42, .dy = 84, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .anim = ANIM::LOOP},
    {.uid = 7, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = -15, .width = 193,
     .height = 30, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_RIB00},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 7, .place = PLACE::CENTRE, .width = 123, .height = 17,
     .text = u"役場からのお知らせ", .fontSize = 12, .anchor = 34},
};
// clang-format on

// The back label once the name is whole (the captions wait while it is
// uncovered).
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 1, .softLabels = {kNone, kModoru, 43}, .touch = true},
};
}  // namespace mission_complete

const Layout kSubFormMissionComplete{.name = u"SubFormMissionComplete",
                                     .elements = mission_complete::kRows,
                                     .elementCount = CountOf(mission_complete::kRows),
                                     .timeLineLength = 1,
                                     .windowWidth = 201,
                                     .windowHeight = 93,
                                     .keys = mission_complete::kKeys,
                                     .keyCount = CountOf(mission_complete::kKeys),
                                     .maxEventId = SubFormMissionComplete::MAX_ID,
                                     .playTimeLine = true,
                                     .rootSoftLabels = true,
                                     .fullScreenTapKey = mission_complete::kSoft2};

}  // namespace ardel::game::layout
