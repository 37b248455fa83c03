// The layout of SubFormSaveSlot: the window titled with the slot number and
// its list of three rows (continue, start over, delete).
#include "game/forms/layout/Res.h"
#include "game/main/SubFormSaveSlot.h"

namespace ardel::game::layout {
namespace slot_menu {
using F = SubFormSaveSlot::FIELD;
using W = Res::RESWINDOW_IMG;
constexpr int16_t kRow = 1000;
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 190, .height = 164, .pack = PACK::WINDOW,
     .image = W::MAIL_WAINDOW_0, .text = u"スロット<0>", .args = {{F::SLOT_IDX_PLUS1}}},
    // The list's white box. It is larger than its window; its fill stays
    // in the window's body (inside the frame, under the title band), so the
    // window's frame and title stay seen.
    {.uid = 6, .kind = KIND::BOX, .parent = 3, .place = PLACE::CENTRE, .width = 194, .height = 172,
     .boxFill = kWhite, .fillInWindowBody = true, .bodyLeft = 3, .bodyTop = 30, .bodyRight = 3, .bodyBottom = 3},
    {.uid = 7, .kind = KIND::SCROLL_LIST, .parent = 6, .place = PLACE::BOTTOM_CENTRE, .dy = -12, .width = 153,
     .height = 126, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 7},
    {.uid = 11, .kind = KIND::NINE_SLICE, .parent = kRow, .place = PLACE::TOP_CENTRE, .width = 153, .height = 37,
     .alpha = 210, .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = W::NINE_SLICE_01},
    {.uid = 12, .kind = KIND::NINE_SLICE, .parent = 11, .width = 153, .height = 37, .rows = ROWS::SELECTED,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_01_A},
    {.uid = 9, .kind = KIND::TEXT, .parent = 11, .place = PLACE::CENTRE, .width = 140, .height = 14, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::LABEL}}, .fontSize = 12, .anchor = 34, .inBox = true},
};
// clang-format on

constexpr List kLists[] = {{.uid = 7,
                            .count = {F::LABEL},
                            .visibleRows = 3,
                            .cellWidth = 153,
                            .cellHeight = 42,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false}};
}  // namespace slot_menu

const Layout kSubFormSaveSlot{.name = u"SubFormSaveSlot",
                              .elements = slot_menu::kRows,
                              .elementCount = CountOf(slot_menu::kRows),
                              .windowWidth = 190,
                              .windowHeight = 164,
                              .lists = slot_menu::kLists,
                              .listCount = CountOf(slot_menu::kLists),
                              .maxEventId = SubFormSaveSlot::MAX_ID,
                              .titleX = 20};

}  // namespace ardel::game::layout
