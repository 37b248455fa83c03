// The layout of SubFormBoot: the two pages' elements, the notice page's key
// frames and the two frame events that stop the timeline.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/main/SubFormBoot.h"

namespace ardel::game::layout {
namespace {
using F = SubFormBoot::FIELD;
// The colours keep their opaque 0xFF in the top byte, which puts each literal above the int32_t
// maximum. The cast keeps the same 32 bits as a negative number, here -1. White serves the status
// line (37), the sound button's caption (38) and the outline of the version text (9).
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Used for the caption of the notice button (42) and for the version text (9). The version stands
// on both pages over the tiled background, and its white outline sets the black letters off from
// the picture behind them.
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);
// Used by the balloon (8) alone, whose <0> takes the RATE field. With 10 of 40 steps loaded the
// balloon's argument is "10/40", while the gauge (4) beside it gets 250 of its gaugeMax of 1000.
constexpr int32_t kBalloonText = static_cast<int32_t>(0xFF0C45FBu);
// Used by the thank-you line (11) alone. That line has no row in kKeys. Its parent, the notice
// picture (39), starts with visible = false and has its key row at frame 1, as does the button
// (10), so a change of the notice page's timing belongs in those two rows.
constexpr int32_t kNoticeText = static_cast<int32_t>(0xFF00B1EFu);
// The soft label value for the root's key at frame 0, given for all three labels, in line with the
// SOFT::NONE pair the SubFormBoot constructor hands to LayoutScreen. It is a different constant
// from the plain NONE in kEvents, which fills gotoEventId.
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
using L = Res::RESLOAD_IMG;
using LS = Res::RESLOAD_SEB;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    // The tiled background over the whole screen (its box follows the screen),
    // drifting left by a twentieth of a pixel at every draw, as does 30.
    {.uid = 29, .kind = KIND::PATTERN, .parent = 2, .width = 240, .height = 300, .pack = PACK::LOAD,
     .image = L::TILE_BG00, .patternDrawSpeedX = -0.05f},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 234, .height = 177, .pack = PACK::LOAD,
     .image = L::WINDOW_LOAD, .chips = 40},
    {.uid = 14, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::CENTRE, .dy = 0, .width = 222, .height = 138,
     .pack = PACK::LOAD, .image = L::BOX},
    {.uid = 36, .kind = KIND::CLIP, .parent = 14, .dx = 1, .dy = 1, .width = 220, .height = 137},
    {.uid = 30, .kind = KIND::PATTERN, .parent = 36, .dy = -2, .width = 220, .height = 138, .pack = PACK::LOAD,
     .image = L::LOAD_BG_01, .patternDrawSpeedX = -0.05f},
    {.uid = 23, .kind = KIND::SPRITE, .parent = 14, .dx = 112, .dy = 122, .pack = PACK::LOAD, .sebId = LS::LOAD_01},
    {.uid = 43, .kind = KIND::IMAGE, .parent = 14, .dx = 1, .width = 220, .height = 138, .pack = PACK::LOAD,
     .image = L::GAUGE_FRAME},
    {.uid = 4, .kind = KIND::GAUGE, .parent = 3, .dx = 65, .dy = 30, .width = 104, .height = 14,
     .boxOuter = static_cast<int32_t>(0xFF3A70C0u), .boxFill = static_cast<int32_t>(0xFF40B060u),
     .value = {F::GAUGE}, .gaugeMax = 1000},
    {.uid = 8, .kind = KIND::BALLOON, .parent = 3, .dx = 118, .dy = 110, .text = u"現在 <0>", .args = {{F::RATE}},
     .fontSize = 9, .anchor = 66, .color = kBalloonText},
    {.uid = 35, .kind = KIND::SPRITE, .parent = 3, .dx = 29, .dy = 19, .pack = PACK::LOAD, .sebId = LS::LOAD_02,
     .flipMode = 1},
    {.uid = 31, .kind = KIND::SPRITE, .parent = 3, .dx = 216, .dy = 173, .pack = PACK::LOAD, .sebId = LS::LOAD_02},
    {.uid = 37, .kind = KIND::TEXT, .parent = 3, .dx = 120, .dy = 166, .text = u"<0>", .args = {{F::STAT}},
     .fontSize = 12, .anchor = 34, .color = kWhite},
    // The notice page.
    {.uid = 39, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::CENTRE, .width = 230, .height = 160,
     .visible = false, .pack = PACK::LOAD, .image = L::NOTICE_BG00},
    {.uid = 11, .kind = KIND::TEXT_LAYOUT, .parent = 39, .place = PLACE::TOP_CENTRE, .dy = 8, .width = 210,
     .height = 43, .text = u"ご購入ありがとうございます", .fontSize = 12, .anchor = 34, .color = kNoticeText,
     .reveal = REVEAL::TYPING, .speed = 1000},
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 39, .place = PLACE::CENTRE, .dx = -2, .dy = 93, .width = 112,
     .height = 22, .visible = false, .key = 0, .touchLeft = 100, .touchTop = 200, .touchGrowW = 200,
     .touchGrowH = 400, .focusUid = 10, .keyByKeyFrame = true, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_07},
    {.uid = 42, .kind = KIND::TEXT, .parent = 10, .width = 112, .height = 22, .text = u"スタート画面へ",
     .fontSize = 12, .anchor = 34, .color = kBlack, .inBox = true},
    // Both pages: the version (its top-left corner at its place) and the
    // sound button.
    {.uid = 9, .kind = KIND::TEXT, .parent = 2, .place = PLACE::SCREEN_BOTTOM_LEFT, .dx = 5, .dy = -15,
     .text = u"ver.<0>", .args = {{F::VERSION}}, .fontSize = 10, .anchor = 17, .color = kBlack, .bold = true,
     .outline = kWhite},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 2, .width = 64, .height = 32, .key = 1, .touchLeft = 32,
     .touchTop = 16, .pack = PACK::LOAD, .sebId = LS::CHANGE_BTN, .frameRef = {F::VOLUME_BTN_FRAME}},
    {.uid = 38, .kind = KIND::TEXT_LAYOUT, .parent = 13, .dx = -24, .dy = -12, .width = 47, .height = 8,
     .text = u"ｻｳﾝﾄﾞ", .fontSize = 8, .anchor = 34, .color = kWhite},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 1, .x = -25, .y = -61, .width = 240, .height = 300, .alpha = 0,
     .softLabels = {kNone, kNone, kNone}, .touch = false},
    {.uid = 3, .start = 1, .length = 1, .x = 0, .y = 0, .width = 200, .height = 91},
    {.uid = 14, .start = 1, .length = 1, .visible = false},
    {.uid = 4, .start = 1, .length = 1, .visible = false},
    {.uid = 8, .start = 1, .length = 1, .visible = false},
    {.uid = 35, .start = 1, .length = 1, .visible = false},
    {.uid = 31, .start = 1, .length = 1, .visible = false},
    {.uid = 37, .start = 1, .length = 1, .visible = false},
    {.uid = 39, .start = 1, .length = 1, .width = 230, .height = 160, .imageId = L::NOTICE_BG00, .imageU = 0,
     .imageV = 0},
    {.uid = 10, .start = 1, .length = 1, .x = -2, .y = 93, .width = 112, .height = 22,
     .imageId = Res::RESWINDOW_IMG::NINE_SLICE_07, .touch = true},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = SubFormBoot::top, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = SubFormBoot::attention, .gotoEventId = NONE, .isStop = true},
};
}  // namespace

// The header's extern declaration gives this const object external linkage, so the include must
// stay. Frame 0 is the loading page and frame 1 the notice page, and both events stop the timeline
// there. The counts follow the tables, but timeLineLength has to grow by hand with a new frame,
// and maxEventId with a new event. SubFormBoot.cpp addresses elements 13, 23, 29, 30, 31 and 35 by
// number, and its OnClick expects key 0 on the notice button and key 1 on the sound button, so
// renumber both sides together. The window size repeats that of element 3.
const Layout kSubFormBoot{.name = u"SubFormBoot",
                          .elements = kRows,
                          .elementCount = CountOf(kRows),
                          .frameEvents = kEvents,
                          .frameEventCount = CountOf(kEvents),
                          .timeLineLength = 2,
                          .windowWidth = 234,
                          .windowHeight = 177,
                          .keys = kKeys,
                          .keyCount = CountOf(kKeys),
                          .maxEventId = SubFormBoot::MAX_ID,
                          .playTimeLine = true,
                          .hideWhenCovered = false,
                          .owned = true};

}  // namespace ardel::game::layout
