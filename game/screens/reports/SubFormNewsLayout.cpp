// The layout of SubFormNews: the television intro over frames 0 to 27 and
// its stop on 28 (TV); the news window on 29 (MAIN) and, with "閉じる", on
// 30 (LAST). The root's key frames keep the soft labels blank and taps off
// through the intro, and show the back label with taps on from 28.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/reports/SubFormNews.h"

namespace ardel::game::layout {

namespace news {
using F = SubFormNews::FIELD;
using E = SubFormNews::TimeLineEventId;
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
// Stands only in the second of the root's two keys, the same key that sets touch to true, so the
// back label and the taps arrive on one frame. The first key covers frames 0 to 27 (start 0,
// length 28) and the second 28 to 30 (start 28, length 3). Together they fill the 31 frames of the
// timeline, with no frame left without a label setting.
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
// Goes into fullScreenTapKey below. The layout only names the key; what a press does is decided by
// the screen class in OnTouch(KeyID), so this number and the key handled there have to change
// together.
constexpr int16_t kKey0 = 0;
// The literal is larger than INT32_MAX, so it is written unsigned and cast; put straight into an
// int32_t inside braces it would be a narrowing error. The stored value is -1, so a colour must
// not be tested by its sign.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Shows the byte order of the colours, alpha first and then red, green and blue: FF, FF, FF, 00 is
// opaque with full red and green and no blue. A colour written with alpha last would come out
// wrong.
constexpr int32_t kYellow = static_cast<int32_t>(0xFFFFFF00u);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    // ---- the news window (29, 30) ----
    {.uid = 18, .kind = KIND::BOX, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 243, .height = 206,
     .boxFill = static_cast<int32_t>(0xFF536571u)},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dx = 1, .width = 258, .height = 222, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_TV, .text = u"<0>", .args = {{F::WINDOW_TITLE}}},
    {.uid = 7, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 20, .width = 226,
     .height = 32, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_04},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 10, .width = 166,
     .height = 14, .text = u"<0>", .args = {{F::NEWS_TITLE}}, .fontSize = 12, .anchor = 34},
    {.uid = 8, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 51, .width = 217,
     .height = 152, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 26, .kind = KIND::CLIP, .parent = 8, .place = PLACE::CENTRE, .width = 217, .height = 152},
    {.uid = 24, .kind = KIND::IMAGE, .parent = 26, .dx = -21, .dy = -28, .width = 258, .height = 180, .alpha = 189,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::NEWS_STUDIO},
    {.uid = 30, .kind = KIND::NINE_SLICE, .parent = 26, .place = PLACE::BOTTOM_CENTRE, .width = 214, .height = 72,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00},
    {.uid = 29, .kind = KIND::IMAGE, .parent = 26, .dx = 50, .dy = 1, .width = 114, .height = 62, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::NEWS_DESK},
    // The presenter stands behind the desk, at its feet.
    {.uid = 36, .kind = KIND::SPRITE, .parent = 29, .dx = 61, .dy = 62, .width = 30, .height = 30, .pack = PACK::GAME,
     .anim = ANIM::LOOP, .sebRef = {F::CHARA_SEB_ID}},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 8, .dx = 8, .dy = 82, .width = 203, .height = 67, .text = u"<0>",
     .args = {{F::NEWS_TEXT}}, .fontSize = 11, .lineSpace = 3, .anchor = 17},
    {.uid = 34, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -1, .width = 112,
     .height = 18, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_07},
    {.uid = 35, .kind = KIND::TEXT_LAYOUT, .parent = 34, .place = PLACE::CENTRE, .width = 86, .height = 19,
     .text = u"閉じる", .fontSize = 10, .anchor = 34},
    // The page arrows 97 either side of the view's centre, at the window's middle.
    {.uid = 40, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 111, .width = 194, .touchLeft = 60, .touchTop = 10,
     .touchGrowW = 60, .touchGrowH = 30},
    // ---- the television intro (0 to 28) ----
    {.uid = 12, .kind = KIND::PATTERN, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 200, .height = 151,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::TILE_BG00, .patternDrawSpeedX = -0.37f,
     .patternDrawSpeedY = -0.15f},
    {.uid = 15, .kind = KIND::IMAGE, .parent = 12, .place = PLACE::TOP_CENTRE, .dy = 9, .width = 172, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::NEWS_INTRO},
    {.uid = 13, .kind = KIND::NINE_SLICE, .parent = 12, .place = PLACE::TOP_CENTRE, .dy = 87, .width = 166,
     .height = 46, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20},
    {.uid = 16, .kind = KIND::TEXT, .parent = 13, .place = PLACE::CENTRE, .dy = -14, .width = 153, .height = 13,
     .text = u"特集", .fontSize = 9, .anchor = 34, .color = kWhite, .bold = true, .inBox = true,
     .outline = static_cast<int32_t>(0xFF292929u)},
    {.uid = 23, .kind = KIND::TEXT_LAYOUT, .parent = 13, .place = PLACE::CENTRE, .dy = 7, .width = 158, .height = 26,
     .text = u"｢<0>｣\nをお送りします", .args = {{F::NEWS_TITLE}}, .fontSize = 9, .lineSpace = 2, .anchor = 18,
     .reveal = REVEAL::TIMED, .noEndArrow = true},
    {.uid = 20, .kind = KIND::NINE_SLICE, .parent = 12, .place = PLACE::TOP_CENTRE, .dy = 27, .width = 127,
     .height = 17, .alpha = 200, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_13},
    {.uid = 21, .kind = KIND::TEXT, .parent = 20, .place = PLACE::CENTRE, .width = 82, .height = 13,
     .text = u"新着ニュース", .fontSize = 9, .anchor = 34, .color = kYellow, .bold = true, .inBox = true},
    {.uid = 19, .kind = KIND::BOX, .parent = 12, .width = 200, .height = 151,
     .boxFill = static_cast<int32_t>(0xFF000000u)},
    {.uid = 9, .kind = KIND::NINE_SLICE, .parent = 12, .width = 200, .height = 151, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::TV_FRAME, .chips = 12},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 28, .softLabels = {kNone, kNone, 43}, .touch = false},
    {.uid = 2, .start = 28, .length = 3, .softLabels = {kNone, kModoru, 43}, .touch = true},
    {.uid = 18, .start = 0, .length = 29, .visible = false},
    {.uid = 3, .start = 0, .length = 29, .visible = false},
    {.uid = 34, .start = 0, .length = 30, .visible = false},
    {.uid = 12, .start = 29, .length = 2, .visible = false},
    {.uid = 20, .start = 0, .length = 1, .y = 2},
    {.uid = 20, .start = 1, .length = 13, .tween = true, .y = 27},
    {.uid = 19, .start = 0, .length = 1, .alpha = 255},
    {.uid = 19, .start = 1, .length = 10, .tween = true, .alpha = 0},
    {.uid = 19, .start = 11, .length = 20, .visible = false},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 28, .eventId = E::TV, .gotoEventId = NONE, .isStop = true},
    {.frame = 29, .eventId = E::MAIN, .gotoEventId = NONE, .isStop = true},
    {.frame = 30, .eventId = E::LAST, .gotoEventId = NONE, .isStop = true},
};
}  // namespace news

// The extern declaration in SubFormNews.h gives this const external linkage, so that include must
// stay. A timeLineLength of 31 means frames 0 to 30, and keys that last to the end spell that out:
// cover 19 fades over frames 1 to 10, then is hidden from 11 for 20 frames, which ends on 30. A
// longer timeline needs those lengths raised too. Button 34 is hidden for 30 frames from 0, so it
// appears on 30 alone. Plate 20 slides from y 2 to 27, the dy of its own row. The window size
// repeats that of row 3.
const Layout kSubFormNews{.name = u"SubFormNews",
                          .elements = news::kRows,
                          .elementCount = CountOf(news::kRows),
                          .frameEvents = news::kEvents,
                          .frameEventCount = CountOf(news::kEvents),
                          .timeLineLength = 31,
                          .windowWidth = 258,
                          .windowHeight = 222,
                          .keys = news::kKeys,
                          .keyCount = CountOf(news::kKeys),
                          .maxEventId = SubFormNews::MAX_ID,
                          .playTimeLine = true,
                          .titleX = 54,
                          .rootSoftLabels = true,
                          .fullScreenTapKey = news::kKey0,
                          .pageCount = 2,
                          .pageKeyLeft = 8,
                          .pageKeyRight = 9};

}  // namespace ardel::game::layout
