// The layout of SubFormRebuildingList: the window "建替え候補" with the column
// headings, the list of candidate types (the model, its building count, the
// name, the revealed and the locked counts, or a veil for a type not found)
// and the footer.
#include "game/forms/layout/Res.h"
#include "game/screens/construction/SubFormRebuildingList.h"

namespace ardel::game::layout {

namespace rebuilding_list {
using F = SubFormRebuildingList::FIELD;
// Describes the candidate window as constant data: a table of elements with one template row, and
// a List that tells how the template is repeated. kRow ties them together as the uid of the ROW
// element, the parent of both row boxes and the list's rowTemplate. Those two boxes test
// IS_FIND_LIST in opposite senses, so an entry shows either its picture, name and counts or the
// veil with the lock. The number of rows comes from CHIP_MODEL_NAMES, so the other row arrays must
// be just as long.
constexpr int16_t kRow = 1000;
// Puts the alpha in the top byte above the colour and casts the result to a signed value, so
// Rgb(0x5B5B5B) is 0xFF5B5B5B and negative. The list's cell colours further down are written out
// with that top byte and a cast of their own, while its bar colours have no alpha byte at all.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// A picture number has meaning only together with its pack: kFooterPanel is looked up in
// PACK::WINDOW, the other three in PACK::GAME. kLockPicture serves both the veil of an unfound row
// and the heading of the locked column, so a new number changes both places. kSecretarySeb and
// kSecretaryPicture are used as a pair on one sprite.
constexpr int16_t kFooterPanel = 9, kLockPicture = 38, kSecretarySeb = 34, kSecretaryPicture = 40;
// Shared by the two text headings, which hang from the window and not from kRow, so they stay put
// while the rows scroll.
constexpr int32_t kGrey = Rgb(0x5B5B5B);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 220, .height = 224, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"建替え候補"},
    {.uid = 11, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = 9, .dy = -4,
     .width = 169, .height = 23, .pack = PACK::WINDOW, .image = kFooterPanel},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 11, .place = PLACE::CENTRE, .width = 159, .height = 16,
     .text = u"<0>", .args = {{F::FOOTER_TEXT}}, .fontSize = 10, .lineSpace = 1, .anchor = 34},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 9, .dy = 34, .width = 190, .height = 162, .list = 0},
    // ---- the row template: row i reads entry i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = 25, .kind = KIND::BOX, .parent = kRow, .width = 190, .height = 27, .show = {F::IS_FIND_LIST},
     .rows = ROWS::DATA, .boxOuter = Rgb(0xFFFFFF)},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 25, .dx = 36, .dy = 8, .width = 91, .height = 12, .text = u"<0>",
     .args = {{F::CHIP_MODEL_NAMES}}, .fontSize = 8, .anchor = 33},
    {.uid = 7, .kind = KIND::NUMBER, .parent = 25, .dx = 141, .dy = 10, .anchor = 34, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::DATA_COUNTS}},
    {.uid = 17, .kind = KIND::BOX, .parent = 25, .dx = 2, .dy = 2, .width = 31, .height = 24,
     .boxFill = Rgb(0x78C5E6), .clip = true},
    {.uid = 23, .kind = KIND::SPRITE, .parent = 17, .dx = 16, .dy = 25, .pack = PACK::CHIPS, .scale = 50,
     .sebRef = {F::CHIP_MODEL_SEB_IDS}, .imageRef = {F::CHIP_MODEL_IMG_IDS}},
    {.uid = 22, .kind = KIND::NUMBER, .parent = 25, .dx = 33, .dy = 25, .anchor = 68, .sebId = Res::RESNUM_SEB::NUM_8X10, .scale = 70,
     .value = {F::BUILT_NUMS}, .prefix = u"s"},
    {.uid = 30, .kind = KIND::NUMBER, .parent = 25, .dx = 179, .dy = 10, .show = {F::VIEW_LOCK_LIST}, .anchor = 34,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::LOCK_NUM_LIST}},
    {.uid = 24, .kind = KIND::BOX, .parent = kRow, .width = 190, .height = 27, .alpha = 172,
     .show = {F::IS_FIND_LIST}, .showNot = true, .rows = ROWS::DATA, .boxFill = Rgb(0x000000)},
    {.uid = 26, .kind = KIND::IMAGE, .parent = 24, .dx = 7, .dy = 5, .width = 19, .height = 19, .pack = PACK::GAME,
     .image = kLockPicture},
    // The secretary beside the footer, and the column headings.
    {.uid = 16, .kind = KIND::CLIP, .parent = 3, .dx = 10, .dy = 199, .width = 23, .height = 21},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 16, .dx = 12, .dy = 29, .pack = PACK::GAME, .image = kSecretaryPicture,
     .sebId = kSecretarySeb},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 121, .dy = 23, .width = 58, .height = 9,
     .text = u"発見済", .fontSize = 9, .anchor = 34, .color = kGrey},
    {.uid = 20, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 9, .dy = 23, .width = 75, .height = 9,
     .text = u"設置済", .fontSize = 9, .anchor = 33, .color = kGrey},
    {.uid = 29, .kind = KIND::IMAGE, .parent = 3, .dx = 183, .dy = 22, .width = 12, .height = 12, .pack = PACK::GAME,
     .image = kLockPicture},
};
// clang-format on

// One column of 190 x 27 rows, six visible; the scroll bar always drawn
// just right of the list; at least six cells.
constexpr List kLists[] = {{.uid = 5,
                            .count = {F::CHIP_MODEL_NAMES},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 6,
                            .cellWidth = 190,
                            .cellHeight = 27,
                            .rowTemplate = kRow,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 4,
                            .barAlways = true,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFDCE5F7u),
                            .frameColor = static_cast<int32_t>(0xFFC5C5C5u),
                            .minCells = 6}};
}  // namespace rebuilding_list

// Several numbers have to agree. The list element is 190 x 162, which is one cell width by six
// cells of 27, matching visibleRows here and kVisibleRows in the rules; eight candidates need 216,
// so 54 lie out of view. The element's list = 0 is the index into kLists, whose entry names uid 5
// in return. The window size repeats the WINDOW row's 220 x 224.
const Layout kSubFormRebuildingList{.name = u"SubFormRebuildingList",
                                    .elements = rebuilding_list::kRows,
                                    .elementCount = CountOf(rebuilding_list::kRows),
                                    .windowWidth = 220,
                                    .windowHeight = 224,
                                    .lists = rebuilding_list::kLists,
                                    .listCount = CountOf(rebuilding_list::kLists),
                                    .titleX = 35};

}  // namespace ardel::game::layout
