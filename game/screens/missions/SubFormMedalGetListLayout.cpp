// The layout of SubFormMedalGetList: the window over the rank-up band with
// the ribbon "称号", the five rank icons grey or in colour with their "+<n>"
// and a sparkle, two clapping figures, the list of the new titles marked
// "獲得!" and the button "受け取る".
#include "game/forms/layout/Res.h"
#include "game/screens/missions/SubFormMedalGetList.h"

namespace ardel::game::layout {

namespace medal_get_list {
using F = SubFormMedalGetList::FIELD;
// Lets the tables name colours by six digits and sets the alpha byte to 0xFF: Rgb(0xFFC58C), the
// fill of a title's box, becomes 0xFFFFC58C. The cast comes after the OR because the colours are
// held as int32_t and the alpha sets the sign bit; the bits stay as they are and only the number
// reads as negative. Transparency therefore can't be given through this function; the faded rank
// icons get theirs from the element's alpha of 160.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// The uid under which the list finds its row template: the ROW element, the four cells with this
// parent and rowTemplate must agree on it, and no other element may use it; the rest of the table
// runs from 2 to 66. The list is 102 high, which is three rows of 34, and the box of a title is 29
// high, so 5 pixels stay free between neighbours. The number of rows seen also stands in the
// screen's code as kAwardRows, where it decides about the scroll bar: three medals show none, four
// do. A taller row or a fourth visible one has to be changed in all these places.
constexpr int16_t kRow = 1000;
// kIcon serves both icons of a rank, and both take frame 5 + R, so rank 0 draws frame 5 and rank 4
// draws frame 9. What sets them apart in the table is the rest: the one for a rank without new
// medals has alpha 160 and scale 80, the other keeps the default size and pulses. A sixth rank
// would need a further frame, a further macro line and a larger kRanks. kClap serves the two
// figures beside the icons; the right one is mirrored by flipMode and has an image of its own.
constexpr int16_t kIcon = Res::RESGAME_SEB::ICON_MEDALLIST, kClap = Res::RESGAME_SEB::CHARA_HAKUSYU;
// Used in two places, each time played once and not looped: on every rank icon in colour and on
// every title row. On an icon the sparkle is a child of the colour icon, so its offset of -19, 7
// counts from that icon's centre and it moves along when the icon's x is changed. It repeats the
// icon's own show condition, so the two have to be changed together.
constexpr int16_t kSparkle = Res::RESEFFECT_SEB::KIRARIN_0;
// Yellow marks what is new, the "+<n>" counts and the blinking "獲得!"; white is for the ribbon's
// caption and the medal titles.
constexpr int32_t kYellow = Rgb(0xFFFF00), kWhite = Rgb(0xFFFFFF);

// A rank's grey icon, its colour icon with its sparkle, and its count.
#define ARDEL_MEDAL_RANK(R, GREY, COLOUR, SPARK, COUNT, X, LX, PULSE_MIN)                                 \
  {.uid = GREY,                                                                                           \
   .kind = KIND::SPRITE,                                                                                  \
   .parent = 29,                                                                                          \
   .dx = X,                                                                                               \
   .dy = 46,                                                                                              \
   .width = 60,                                                                                           \
   .height = 30,                                                                                          \
   .alpha = 160,                                                                                          \
   .show = {F::VIEW_TOTALS, R},                                                                           \
   .showNot = true,                                                                                       \
   .pack = PACK::GAME,                                                                                    \
   .sebId = kIcon,                                                                                        \
   .frame = 5 + (R),                                                                                      \
   .scale = 80},                                                                                          \
      {.uid = COLOUR,                                                                                     \
       .kind = KIND::SPRITE,                                                                              \
       .parent = 27,                                                                                      \
       .dx = X,                                                                                           \
       .dy = 46,                                                                                          \
       .width = 60,                                                                                       \
       .height = 30,                                                                                      \
       .show = {F::VIEW_TOTALS, R},                                                                       \
       .pack = PACK::GAME,                                                                                \
       .sebId = kIcon,                                                                                    \
       .frame = 5 + (R),                                                                                  \
       .pulseMove = 20,                                                                                   \
       .pulseMin = PULSE_MIN},                                                                            \
      {.uid = SPARK,                                                                                      \
       .kind = KIND::SPRITE,                                                                              \
       .parent = COLOUR,                                                                                  \
       .place = PLACE::CENTRE,                                                                            \
       .dx = -19,                                                                                         \
       .dy = 7,                                                                                           \
       .width = 32,                                                                                       \
       .height = 32,                                                                                      \
       .show = {F::VIEW_TOTALS, R},                                                                       \
       .pack = PACK::EFFECT,                                                                              \
       .sebId = kSparkle,                                                                                 \
       .anim = ANIM::ONCE},                                                                               \
  {                                                                                                       \
    .uid = COUNT, .kind = KIND::TEXT, .parent = 27, .dx = LX, .dy = 67, .width = 10, .height = 10,        \
    .show = {F::VIEW_TOTALS, R}, .text = u"+<0>", .args = {{F::TOTALS, R}}, .fontSize = 10, .anchor = 34, \
    .color = kYellow, .bold = true                                                                        \
  }

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 232, .height = 227, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_04, .text = u""},
    {.uid = 15, .kind = KIND::IMAGE, .parent = 3, .dx = 3, .dy = 3, .width = 226, .height = 80, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::BG_RANKUP, .v = 37, .sheight = 80},
    {.uid = 29, .kind = KIND::GROUP, .parent = 15, .place = PLACE::CENTRE, .width = 226, .height = 80},
    {.uid = 27, .kind = KIND::GROUP, .parent = 15, .place = PLACE::CENTRE, .width = 226, .height = 80},
    ARDEL_MEDAL_RANK(0, 33, 20, 58, 42, 63, 62, 229),
    ARDEL_MEDAL_RANK(1, 35, 22, 66, 50, 87, 87, 230),
    ARDEL_MEDAL_RANK(2, 37, 24, 60, 52, 111, 112, 230),
    ARDEL_MEDAL_RANK(3, 39, 26, 62, 54, 137, 137, 230),
    ARDEL_MEDAL_RANK(4, 31, 18, 64, 56, 163, 162, 230),
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = 15, .place = PLACE::TOP_CENTRE, .dy = 3, .width = 202,
     .height = 30, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_RIB01},
    // The ribbon's caption, centred on the ribbon in a box wide enough for
    // the other languages' longer word (its centre is the 23-pixel box's).
    {.uid = 17, .kind = KIND::TEXT, .parent = 16, .place = PLACE::CENTRE, .width = 83, .height = 12, .text = u"称号",
     .anchor = 34, .color = kWhite, .bold = true, .inBox = true},
    {.uid = 14, .kind = KIND::SPRITE, .parent = 15, .dx = 34, .dy = 71, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = kClap, .anim = ANIM::LOOP},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 15, .dx = 194, .dy = 70, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_03, .sebId = kClap, .flipMode = 1, .anim = ANIM::LOOP},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 9, .dy = 86, .width = 206, .height = 102, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    {.uid = 7, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 206, .height = 29,
     .rows = ROWS::DATA, .boxOuter = Rgb(0xFFEBD0), .boxFill = Rgb(0xFFC58C)},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .place = PLACE::CENTRE, .dx = -1, .dy = 1, .width = 187,
     .height = 21, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::MEDAL_NAMES}}, .anchor = 34, .color = kWhite,
     .bold = true},
    {.uid = 8, .kind = KIND::TEXT, .parent = kRow, .dx = 2, .dy = 8, .width = 29, .height = 12, .rows = ROWS::DATA,
     .blink = true, .text = u"獲得!", .anchor = 33, .color = kYellow, .bold = true},
    {.uid = 11, .kind = KIND::SPRITE, .parent = kRow, .dx = 12, .dy = 23, .width = 32, .height = 32,
     .rows = ROWS::DATA, .pack = PACK::EFFECT, .sebId = kSparkle, .anim = ANIM::ONCE},
    {.uid = 9, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 115, .height = 32,
     .key = 1, .touchLeft = 60, .touchGrowW = 120, .touchGrowH = 30, .focusUid = 9, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUTTON_01, .swidth = 100, .sheight = 32},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 9, .place = PLACE::CENTRE, .width = 90, .height = 17,
     .text = u"受け取る", .anchor = 34},
};
// clang-format on
#undef ARDEL_MEDAL_RANK

// Three 34-high rows seen; the rows take no focus and draw no cell of
// their own.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::MEDAL_NAMES},
                            .visibleRows = 3,
                            .cellWidth = 206,
                            .cellHeight = 34,
                            .rowTemplate = kRow,
                            .focusLeaves = true,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false,
                            .noFocus = true}};
}  // namespace medal_get_list

// Each rank hangs on one flag, VIEW_TOTALS at its index. For rank 2 a false flag shows icon 37; a
// true one shows icon 24, sparkle 60 and count 52, which reads "+2" when TOTALS holds 2. As the
// flag is true only for a count above 0, "+0" never appears. The button's key = 1 goes with
// KeyID::_1, which the screen registers in Init with the same image and size and answers in
// OnClick. Since the list is noFocus, up and down move no selection, and the screen's Update
// scrolls the rows itself.
const Layout kSubFormMedalGetList{.name = u"SubFormMedalGetList",
                                  .elements = medal_get_list::kRows,
                                  .elementCount = CountOf(medal_get_list::kRows),
                                  .windowWidth = 232,
                                  .windowHeight = 227,
                                  .lists = medal_get_list::kLists,
                                  .listCount = CountOf(medal_get_list::kLists),
                                  .maxEventId = SubFormMedalGetList::MAX_ID};

}  // namespace ardel::game::layout
