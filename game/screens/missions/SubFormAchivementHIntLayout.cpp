// The layout of SubFormAchivementHInt: a framed panel without a title, the
// list of eight rows seen (the tag, the name, the building's silhouette at
// the row's right end, or the resident with its satisfaction or "未発見"),
// and "残り <n>" under it.
#include "game/forms/layout/Res.h"
#include "game/screens/missions/SubFormAchivementHInt.h"

namespace ardel::game::layout {

namespace achievement_hint {
using F = SubFormAchivementHInt::FIELD;
// Adds the alpha byte to a six-digit colour: the tag's 0x0D48FF becomes 0xFF0D48FF. The sum is
// formed unsigned and cast last, because the result exceeds the range of int32_t and is kept there
// as a negative number with the same bits. A colour passed with an alpha of its own would still
// come out opaque.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// Ties the ROW element, its cells and the list's rowTemplate together, and must differ from the
// other uids, here 2 to 15. The tag, the name and the two clipping boxes hang on it directly; the
// pictures, the gauge and its texts hang on those boxes, which cut a picture off at the row's
// edge. Eight rows of 19 give the list's height of 152, and kHintRowsSeen in the screen's code
// repeats that eight.
constexpr int16_t kRow = 1000;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 210, .height = 180,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00_A, .swidth = 30, .sheight = 30},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = -5, .dy = 7, .width = 190,
     .height = 152, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 6, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 4, .width = 27, .height = 10,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::TAGS}}, .fontSize = 10, .anchor = 33,
     .color = Rgb(0x0D48FF), .inBox = true},
    {.uid = 7, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::MIDDLE_LEFT, .dx = 33, .width = 111,
     .height = 16, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 10, .anchor = 33,
     .inBox = true},
    {.uid = 8, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .dy = 1, .width = 186, .height = 18,
     .show = {F::VIEW_CHIP}, .rows = ROWS::DATA, .clip = true},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 8, .dx = 161, .dy = 27, .width = 48, .height = 200,
     .show = {F::VIEW_CHIP}, .rows = ROWS::DATA, .pack = PACK::CHIPS, .sebRef = {F::CHIP_SEBS},
     .imageRef = {F::CHIP_IMGS}},
    {.uid = 10, .kind = KIND::BOX, .parent = kRow, .place = PLACE::TOP_CENTRE, .dx = 1, .dy = 1, .width = 189,
     .height = 18, .show = {F::VIEW_CITIZEN}, .rows = ROWS::DATA, .clip = true},
    {.uid = 11, .kind = KIND::SPRITE, .parent = 10, .dx = 168, .dy = 28, .width = 16, .height = 6,
     .show = {F::VIEW_CITIZEN}, .rows = ROWS::DATA, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT,
     .flipMode = 1, .layers = {{}, {F::BODIES}, {F::ARMS}, {F::HEADS}}},
    {.uid = 12, .kind = KIND::GAUGE, .parent = 10, .dx = 114, .dy = 7, .width = 20, .height = 4,
     .show = {F::VIEW_GAUGE}, .show2 = {F::VIEW_CITIZEN}, .rows = ROWS::DATA, .boxOuter = Rgb(0x8A6A3A),
     .boxFill = Rgb(0xF06080), .value = {F::GAUGES}, .gaugeMax = SubFormAchivementHInt::kGaugeScale},
    {.uid = 13, .kind = KIND::TEXT, .parent = 10, .dx = 44, .dy = 3, .width = 67, .height = 12,
     .show = {F::VIEW_GAUGE}, .show2 = {F::VIEW_CITIZEN}, .rows = ROWS::DATA, .text = u"満足度", .fontSize = 10,
     .anchor = 36, .inBox = true},
    {.uid = 14, .kind = KIND::TEXT, .parent = 10, .dx = 52, .dy = 3, .width = 59, .height = 12,
     .show = {F::VIEW_GAUGE}, .showNot = true, .show2 = {F::VIEW_CITIZEN}, .rows = ROWS::DATA, .text = u"未発見",
     .fontSize = 10, .anchor = 36, .color = Rgb(0x717070), .inBox = true},
    {.uid = 15, .kind = KIND::TEXT, .parent = 4, .place = PLACE::TOP_RIGHT, .dx = -18, .dy = 163, .width = 66,
     .height = 12, .text = u"残り <0>", .args = {{F::REMAIN}}, .fontSize = 10, .anchor = 36,
     .color = Rgb(0x3C3C3C), .inBox = true},
};
// clang-format on

// Eight 19-high rows seen; the selected row keeps the list's own colour.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::NAMES},
                            .visibleRows = 8,
                            .cellWidth = 190,
                            .cellHeight = 19,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .otherColor = Rgb(0xFFFFFF),
                            .frameColor = Rgb(0x959595),
                            .minCells = 8}};
}  // namespace achievement_hint

// One row template serves both categories. VIEW_CHIP and VIEW_CITIZEN hold for the whole screen
// and choose between boxes 8 and 10, while VIEW_GAUGE is read per row: true shows the gauge with
// "満足度", false shows "未発見" through showNot. Those three also test VIEW_CITIZEN in show2; without
// it "未発見" would pass its own test on building rows, which have no gauge. The resident is layered
// as body, arms, head. Uid 9 must remain the building picture, since the drawing code finds it by
// that number, and the gauge's maximum must remain the scale its values are computed in.
const Layout kSubFormAchivementHInt{.name = u"SubFormAchivementHInt",
                                    .elements = achievement_hint::kRows,
                                    .elementCount = CountOf(achievement_hint::kRows),
                                    .windowWidth = 210,
                                    .windowHeight = 180,
                                    .lists = achievement_hint::kLists,
                                    .listCount = CountOf(achievement_hint::kLists),
                                    .maxEventId = SubFormAchivementHInt::MAX_ID};

}  // namespace ardel::game::layout
