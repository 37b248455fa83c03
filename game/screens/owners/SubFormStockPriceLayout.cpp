// The layout of SubFormStockPrice: the share window with the owner's
// building and the page in its title and the page arrows; the plates of the
// price of one share and of the holding percent (pulsing), the chart box
// with the faint building, the valuation with its gain or loss; on the
// overview the secretary's balloon and the two buttons; on a trade page the
// owner's line, the instruction, the count selector with its total and fee
// (or the line that sales resume after a while) and the page's button. The
// three timeline frames are the three pages, each a stop.
#include "game/forms/layout/Res.h"
#include "game/screens/owners/SubFormStockPrice.h"

namespace ardel::game::layout {

namespace stock_price {
using F = SubFormStockPrice::FIELD;
using W = Res::RESWINDOW_IMG;
using T = SubFormStockPrice::TimeLineEventId;
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kPink = Rgb(0xFFC6D2), kYellow = Rgb(0xFFFF00);
constexpr int32_t kLight = Rgb(0xEBEBEB);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 58, .dy = -27, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dy = -1, .width = 236, .height = 230, .pack = PACK::WINDOW,
     .image = W::WINDOW_STOCK, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 90, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 15, .width = 140},
    // ---- the count selector (a trade page, not while sales pause) ----
    {.uid = 79, .kind = KIND::GROUP, .parent = 3, .width = 236, .height = 230, .show = {F::SHOW_SELECTOR}},
    {.uid = 57, .kind = KIND::GROUP, .parent = 79, .dx = 4, .dy = 167, .width = 158, .height = 30},
    {.uid = 60, .kind = KIND::BOX, .parent = 57, .dx = 16, .dy = 4, .width = 126, .height = 22,
     .show = {F::SELECTOR_FOCUSED}, .boxFill = Rgb(0x66CAFF)},
    {.uid = 61, .kind = KIND::BOX, .parent = 57, .dx = 16, .dy = 4, .width = 126, .height = 22,
     .show = {F::SELECTOR_UNFOCUSED}, .boxFill = Rgb(0xB6B6B6)},
    // The arrows, each touch area reaching the selector's middle.
    {.uid = 58, .kind = KIND::IMAGE, .parent = 57, .width = 16, .height = 30,
     .customKey = SubFormStockPrice::KEY_COUNT_DOWN, .touchGrowW = 63, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::ARW_BASE, .u = 0, .v = 0, .swidth = 16, .sheight = 32},
    {.uid = 62, .kind = KIND::IMAGE, .parent = 57, .dx = 142, .width = 16, .height = 30,
     .customKey = SubFormStockPrice::KEY_COUNT_UP, .touchLeft = 63, .touchGrowW = 63, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::ARW_BASE, .u = 16, .v = 0, .swidth = 16, .sheight = 32},
    {.uid = 59, .kind = KIND::BOX, .parent = 57, .dx = 35, .width = 87, .height = 30, .boxOuter = kWhite},
    {.uid = 63, .kind = KIND::NUMBER, .parent = 59, .dx = 43, .dy = 3, .anchor = 18, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .imageRef = {F::YELLOW_IMG_ID}, .value = {F::SELECT_STOCK_NUM}, .prefix = u"s", .spacing = 1},
    {.uid = 64, .kind = KIND::BOX, .parent = 59, .dx = -6, .dy = 15, .width = 99, .height = 15,
     .boxFill = Rgb(0x2866C0)},
    {.uid = 42, .kind = KIND::TEXT, .parent = 64, .dx = 3, .width = 30, .height = 15, .text = u"合計", .fontSize = 9,
     .anchor = 33, .color = kWhite, .inBox = true},
    {.uid = 46, .kind = KIND::BALLOON, .parent = 64, .dx = 81, .dy = -8, .show = {F::ON_BUY_PAGE},
     .text = u"手数料 <0>%", .args = {{F::STOCK_PRICE_CHARGE_RATE}}, .fontSize = 9, .anchor = 66},
    {.uid = 40, .kind = KIND::NUMBER, .parent = 64, .dx = 95, .dy = 3, .show = {F::IS_JP}, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .imageRef = {F::PRICE_IMG_ID}, .value = {F::PRICE}, .suffix = u"q"},
    // The other languages write the amounts as their money ("1,500G"), in
    // the number pictures' colours, ending where the pictures end.
    {.uid = 91, .kind = KIND::TEXT, .parent = 64, .dx = 95 - 60, .dy = 3, .width = 60, .height = 10,
     .show = {F::IS_JP}, .showNot = true, .text = u"<0>万", .args = {{F::PRICE}}, .fontSize = 10, .anchor = 20,
     .bold = true, .inBox = true, .outline = Rgb(0x202020), .colorRef = {F::PRICE_COLOR}, .comma = true},
    {.uid = 80, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -55, .width = 203, .height = 14,
     .show = {F::SHOW_LIMITED}, .text = u"しばらくすると販売再開します", .fontSize = 10, .anchor = 34, .color = kWhite,
     .inBox = true},
    // ---- the panels of every page ----
    {.uid = 50, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 27, .width = 226, .height = 86,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_16},
    {.uid = 51, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 8, .dy = 30, .width = 220, .height = 63,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_15},
    {.uid = 71, .kind = KIND::CLIP, .parent = 51, .width = 220, .height = 63},
    {.uid = 67, .kind = KIND::BOX, .parent = 71, .place = PLACE::BOTTOM_CENTRE, .dy = -3, .width = 210, .height = 57,
     .boxFill = Rgb(0x21219E)},
    {.uid = 72, .kind = KIND::HOOK, .parent = 67, .width = 210, .height = 57, .hook = SubFormStockPrice::HOOK_CHART},
    {.uid = 45, .kind = KIND::SPRITE, .parent = 71, .dx = 25, .dy = 67, .alpha = 80, .pack = PACK::CHIPS,
     .sebRef = {F::BUILDING_SEB_ID}, .imageRef = {F::BUILDING_IMG_ID}},
    {.uid = 54, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 9, .dy = 93, .width = 219, .height = 19, .alpha = 200,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_15_A},
    {.uid = 30, .kind = KIND::TEXT, .parent = 54, .dx = 10, .width = 61, .height = 19, .text = u"評価額", .fontSize = 10,
     .anchor = 33, .color = kWhite, .inBox = true},
    {.uid = 31, .kind = KIND::NUMBER, .parent = 54, .dx = 153, .dy = 5, .show = {F::IS_JP}, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::TOTAL_STOCK_PRICE}, .suffix = u"q"},
    {.uid = 92, .kind = KIND::TEXT, .parent = 54, .dx = 153 - 70, .dy = 5, .width = 70, .height = 10,
     .show = {F::IS_JP}, .showNot = true, .text = u"<0>万", .args = {{F::TOTAL_STOCK_PRICE}}, .fontSize = 10,
     .anchor = 20, .color = Rgb(0x303030), .bold = true, .inBox = true, .outline = kWhite, .comma = true},
    {.uid = 32, .kind = KIND::TEXT, .parent = 54, .dx = 159, .width = 54, .height = 19, .text = u"(<0>万)",
     .args = {{F::DIFF_STOCK_PRICE}}, .fontSize = 8, .anchor = 36, .color = kWhite, .inBox = true},
    // ---- the buttons ----
    {.uid = 74, .kind = KIND::GROUP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 169, .width = 82, .height = 26,
     .show = {F::SHOW_BUY_BUTTON}},
    {.uid = 48, .kind = KIND::NINE_SLICE, .parent = 74, .place = PLACE::CENTRE, .width = 81, .height = 26, .key = 5,
     .touchLeft = 30, .touchGrowW = 60, .touchGrowH = 30, .focusUid = 48, .pack = PACK::WINDOW, .image = W::NINE_SLICE_11,
     .pressedImage = W::NINE_SLICE_11_A, .chips = 10},
    {.uid = 20, .kind = KIND::TEXT, .parent = 48, .width = 81, .height = 26, .text = u"購入", .fontSize = 12,
     .anchor = 34, .inBox = true},
    {.uid = 75, .kind = KIND::BOX, .parent = 48, .width = 81, .height = 26, .show = {F::DIMMED}, .boxFill = Rgb(0, 0x80)},
    {.uid = 47, .kind = KIND::BALLOON, .parent = 48, .dx = 41, .dy = 9, .show = {F::IS_STOCK_PRICE_CHARGE_BONUS},
     .show2 = {F::IS_JP}, .text = u"本日手数料なし", .fontSize = 9, .anchor = 66},
    // The other languages' taller letters would stand behind the button's
    // focus frame (the secretary's box leaves no room above it): their
    // balloon stands beside the button, pointing at it from past the frame,
    // a size smaller to end inside the window.
    {.uid = 93, .kind = KIND::BALLOON, .parent = 48, .dx = 81 + 4, .dy = 13, .show = {F::IS_JP}, .showNot = true,
     .show2 = {F::IS_STOCK_PRICE_CHARGE_BONUS}, .text = u"本日手数料なし", .fontSize = 8, .anchor = 33},
    {.uid = 73, .kind = KIND::GROUP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 201, .width = 82, .height = 26,
     .show = {F::SHOW_SELL_BUTTON}},
    {.uid = 49, .kind = KIND::NINE_SLICE, .parent = 73, .place = PLACE::CENTRE, .width = 81, .height = 26, .key = 6,
     .touchLeft = 30, .touchGrowW = 60, .touchGrowH = 30, .focusUid = 49, .pack = PACK::WINDOW, .image = W::NINE_SLICE_22,
     .pressedImage = W::NINE_SLICE_22_A, .chips = 10},
    {.uid = 38, .kind = KIND::TEXT, .parent = 49, .width = 81, .height = 26, .text = u"売却", .fontSize = 12,
     .anchor = 34, .inBox = true},
    {.uid = 76, .kind = KIND::BOX, .parent = 49, .width = 81, .height = 26, .show = {F::DIMMED}, .boxFill = Rgb(0, 0x80)},
    // ---- the price of one share and the holding ----
    {.uid = 52, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 7, .dy = 26, .width = 66, .height = 15, .alpha = 200,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_15_A},
    {.uid = 33, .kind = KIND::TEXT, .parent = 52, .width = 66, .height = 15, .text = u"1株　<0>万",
     .args = {{F::MONTHLY_STOCK_PRICE}}, .fontSize = 10, .anchor = 34, .color = kWhite, .inBox = true},
    {.uid = 53, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 149, .dy = 26, .width = 81, .height = 15,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_15_A, .pulseMove = 100, .pulseWait = 0, .pulseMin = 214},
    {.uid = 28, .kind = KIND::TEXT, .parent = 53, .dx = 4, .width = 43, .height = 15, .text = u"保有", .fontSize = 10,
     .anchor = 33, .color = kPink, .inBox = true},
    {.uid = 29, .kind = KIND::NUMBER, .parent = 53, .dx = 70, .dy = 3, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::HAVE_STOCK_NUM_RATE}},
    // The sign after the figure: its 10 x 10 cell drawn from its top left,
    // beside the figure's end and level with it, inside the plate.
    {.uid = 56, .kind = KIND::SPRITE, .parent = 53, .dx = 81 - 10, .dy = 3, .pack = PACK::NUM,
     .sebId = Res::RESNUM_SEB::NUM_10X10, .frame = 13},
    // ---- the trade pages: the remaining count, the owner's line, the instruction ----
    {.uid = 68, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 166, .dy = 174, .width = 65, .height = 16,
     .show = {F::ON_BUY_PAGE}, .pack = PACK::WINDOW, .image = W::NINE_SLICE_15_A},
    {.uid = 69, .kind = KIND::TEXT, .parent = 68, .dx = 5, .width = 39, .height = 16, .text = u"残り", .fontSize = 10,
     .anchor = 33, .color = kPink, .inBox = true},
    {.uid = 70, .kind = KIND::NUMBER, .parent = 68, .dx = 61, .dy = 3, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10,
     .value = {F::REMAIN_NUM}},
    {.uid = 66, .kind = KIND::TEXT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 117, .width = 201, .height = 17,
     .show = {F::ON_TRADE_PAGE}, .text = u"<0>", .args = {{F::OWNER_TEXT}}, .fontSize = 10, .anchor = 34,
     .color = kYellow, .inBox = true},
    {.uid = 65, .kind = KIND::TEXT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 138, .width = 202, .height = 13,
     .show = {F::ON_BUY_PAGE}, .text = u"購入する株の数を選んでください", .fontSize = 10, .anchor = 34, .color = kLight,
     .inBox = true},
    {.uid = 77, .kind = KIND::TEXT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 138, .width = 202, .height = 13,
     .show = {F::ON_SELL_PAGE}, .text = u"売却する株の数を選んでください", .fontSize = 10, .anchor = 34,
     .color = kLight, .inBox = true},
    {.uid = 78, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -47, .width = 200, .height = 12,
     .show = {F::IS_CLOSE}, .text = u"取引時間外です", .fontSize = 12, .anchor = 34, .color = kWhite, .inBox = true},
    // ---- the overview: the secretary and her balloon ----
    {.uid = 83, .kind = KIND::BOX, .parent = 3, .dx = 12, .dy = 113, .width = 211, .height = 42, .show = {F::ON_TOP},
     .boxOuter = kWhite, .clip = true},
    {.uid = 81, .kind = KIND::SPRITE, .parent = 83, .dx = 105, .dy = 51, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HISYO_DATA2, .frame = 4},
    {.uid = 36, .kind = KIND::BALLOON, .parent = 81, .dx = 2, .dy = -27, .text = u"株の売買ができます", .fontSize = 9,
     .anchor = 66},
};
// clang-format on

// Three pages, each a stop of its own frame.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::top, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = T::sell, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 2, .eventId = T::buy, .gotoEventId = T::MAX_ID, .isStop = true},
};
}  // namespace stock_price

const Layout kSubFormStockPrice{.name = u"SubFormStockPrice",
                                .elements = stock_price::kRows,
                                .elementCount = CountOf(stock_price::kRows),
                                .frameEvents = stock_price::kEvents,
                                .frameEventCount = CountOf(stock_price::kEvents),
                                .timeLineLength = 3,
                                .windowWidth = 236,
                                .windowHeight = 230,
                                .maxEventId = SubFormStockPrice::MAX_ID,
                                .playTimeLine = true,
                                .pageCount = 2,
                                .pageKeyLeft = 8,
                                .pageKeyRight = 9};

}  // namespace ardel::game::layout
