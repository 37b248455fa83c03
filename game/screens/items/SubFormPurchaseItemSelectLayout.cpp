// The layout of SubFormPurchaseItemSelect: no window; the pop-up's
// background centred in the game view, the panel with the item's icon and
// name, the count held, the count control, the "決定" button of each mode
// (one key frame each) and the "MAX" mark. Our button picture is drawn
// whole, scaled into the button's box.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/items/SubFormPurchaseItemSelect.h"

namespace ardel::game::layout {

namespace purchase_item_select {
using F = SubFormPurchaseItemSelect::FIELD;
using K = RuDoviRediro::Key::ID;
constexpr int16_t kSoft2 = static_cast<int16_t>(K::SOFT2), kUse = static_cast<int16_t>(K::_2);
constexpr int32_t kYellow = static_cast<int32_t>(0xFFFFFF00u), kRed = static_cast<int32_t>(0xFFFF0000u);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 188, .height = 159},
    // Our window picture is a nine-slice one (10-pixel corners): drawn in
    // slices, its rim keeps its width at the pop-up's size.
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 188, .height = 159,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::WINDOW_NINE_SLICE_01, .chips = 10},
    {.uid = 11, .kind = KIND::NINE_SLICE, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = 6, .width = 179,
     .height = 76, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    // The icon's 16 x 16 centred at (32, 24).
    {.uid = 6, .kind = KIND::SPRITE, .parent = 4, .dx = 32, .dy = 24, .width = 16, .height = 16, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .frameRef = {F::ICON}},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 4, .dx = 48, .dy = 16, .width = 118, .height = 18,
     .text = u"<0>", .args = {{F::NAME}}, .fontSize = 12, .anchor = 33},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::CENTRE, .dy = -24, .width = 105,
     .height = 35, .text = u"所持数　 x<0>", .args = {{F::HAVE_NUM}}, .fontSize = 12, .lineSpace = 3, .anchor = 34},
    {.uid = 5, .kind = KIND::HOOK, .parent = 4, .place = PLACE::BOTTOM_CENTRE, .dy = -36, .width = 118,
     .height = 30, .hook = SubFormPurchaseItemSelect::HOOK_CONTROL},
    // The count at the control's middle.
    {.uid = 17, .kind = KIND::TEXT, .parent = 5, .dx = 59, .dy = 15, .text = u"<0>", .args = {{F::SELECT_NUM}},
     .fontSize = 12, .anchor = 34},
    {.uid = 9, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 94, .height = 24,
     .visible = false, .key = kSoft2, .touchLeft = 45, .touchGrowW = 90, .touchGrowH = 68, .focusUid = 9,
     .keyByKeyFrame = true, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_00,
     .pressedImage = Res::RESWINDOW_IMG::BUTTON_00_A},
    {.uid = 10, .kind = KIND::TEXT, .parent = 9, .dx = 47, .dy = 12, .text = u"決定", .fontSize = 12, .anchor = 34},
    {.uid = 13, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 94,
     .height = 24, .visible = false, .key = kUse, .touchLeft = 45, .touchGrowW = 90, .touchGrowH = 68,
     .focusUid = 13, .keyByKeyFrame = true, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_00},
    {.uid = 15, .kind = KIND::TEXT, .parent = 13, .dx = 47, .dy = 12, .text = u"決定", .fontSize = 12,
     .anchor = 34},
    {.uid = 16, .kind = KIND::TEXT, .parent = 4, .dx = 117, .dy = 98, .show = {F::IS_MAX}, .text = u"MAX",
     .fontSize = 10, .anchor = 34, .color = kYellow, .bold = true, .outline = kRed},
};
// clang-format on

// Each button shows (and takes touches) on its own frame only.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 9, .start = 0, .length = 1, .x = 0, .y = -5, .width = 94, .height = 24, .alpha = 255, .touch = true},
    {.uid = 9, .start = 1, .length = 1, .visible = false},
    {.uid = 13, .start = 0, .length = 1, .visible = false},
    {.uid = 13, .start = 1, .length = 1, .x = 0, .y = -5, .width = 94, .height = 24, .alpha = 255, .touch = true},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = SubFormPurchaseItemSelect::Purchase, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = SubFormPurchaseItemSelect::Use, .gotoEventId = NONE, .isStop = true},
};
}  // namespace purchase_item_select

const Layout kSubFormPurchaseItemSelect{.name = u"SubFormPurchaseItemSelect",
                                        .elements = purchase_item_select::kRows,
                                        .elementCount = CountOf(purchase_item_select::kRows),
                                        .frameEvents = purchase_item_select::kEvents,
                                        .frameEventCount = CountOf(purchase_item_select::kEvents),
                                        .timeLineLength = 2,
                                        .keys = purchase_item_select::kKeys,
                                        .keyCount = CountOf(purchase_item_select::kKeys),
                                        .maxEventId = SubFormPurchaseItemSelect::MAX_ID};

}  // namespace ardel::game::layout
