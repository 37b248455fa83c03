// The layout of SubFormRankUpReport: no window; the orange banner
// "ランクアップできます" between two jumping figures, or the pale banner that
// counts the conditions met beside two standing ones. Its timeline waits
// 70 updates on frame 0 and stops on its end event at frame 1.
#include "game/forms/layout/Res.h"
#include "game/screens/standing/SubFormRankUpReport.h"

namespace ardel::game::layout {

namespace rank_up_report {
using F = SubFormRankUpReport::FIELD;
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
constexpr int16_t kJump = Res::RESGAME_SEB::CHARA_JUMP;
constexpr int16_t kChara = Res::RESGAME_IMG::CHARA_01;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 420, .height = 240},
    // The town can rank up.
    {.uid = 3, .kind = KIND::BOX, .parent = 2, .width = 170, .height = 31, .alpha = 170,
     .show = {F::IS_POSSIBLE_RANK_UP}, .boxOuter = Rgb(0x6E5B5B), .boxInner = Rgb(0xFFF0CD), .boxFill = Rgb(0xFFA549)},
    {.uid = 4, .kind = KIND::SPRITE, .parent = 3, .dx = 13, .dy = 30, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = kJump, .anim = ANIM::LOOP},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 3, .dx = 158, .dy = 30, .width = 30, .height = 30, .pack = PACK::GAME,
     .image = kChara, .sebId = kJump, .anim = ANIM::LOOP},
    {.uid = 8, .kind = KIND::TEXT, .parent = 3, .dx = 85, .dy = 16, .width = 100, .height = 10,
     .text = u"ランクアップできます", .fontSize = 10, .anchor = 34},
    // More conditions are met.
    {.uid = 10, .kind = KIND::BOX, .parent = 2, .width = 146, .height = 31, .alpha = 221,
     .show = {F::IS_POSSIBLE_RANK_UP}, .showNot = true, .boxOuter = Rgb(0x6E5B5B), .boxInner = Rgb(0xF5D077),
     .boxFill = Rgb(0xFFF9C8)},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 10, .dx = 13, .dy = 30, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = kJump, .frame = 6},
    {.uid = 14, .kind = KIND::TEXT_LAYOUT, .parent = 10, .dx = 27, .dy = 2, .width = 91, .height = 27,
     .text = u"ランクアップ条件を\n<0>つ満たした!", .args = {{F::COND_COMPLETE_NUM}}, .fontSize = 9, .lineSpace = 3,
     .anchor = 34},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 10, .dx = 134, .dy = 30, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = kChara, .sebId = kJump, .frame = 0},
};
// clang-format on

// Frame 0 waits 70 updates and raises nothing; frame 1 raises the end and stops.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 70},
    {.frame = 1, .eventId = 0, .gotoEventId = NONE, .isStop = true},
};
}  // namespace rank_up_report

const Layout kSubFormRankUpReport{.name = u"SubFormRankUpReport",
                                  .elements = rank_up_report::kRows,
                                  .elementCount = CountOf(rank_up_report::kRows),
                                  .frameEvents = rank_up_report::kEvents,
                                  .frameEventCount = CountOf(rank_up_report::kEvents),
                                  .timeLineLength = 2,
                                  .maxEventId = 1,
                                  .playTimeLine = true,
                                  .skipOpening = true,
                                  .owned = true};

}  // namespace ardel::game::layout
