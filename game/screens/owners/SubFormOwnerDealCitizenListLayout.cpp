// The layout of SubFormOwnerDealCitizenList: the untitled window, the
// instruction strip (the guide and its balloon), the owner panel, the list
// panel with one row per candidate and the hint line at the bottom.
#include "game/forms/layout/Res.h"
#include "game/screens/owners/SubFormOwnerDealCitizenList.h"

namespace ardel::game::layout {

namespace owner_deal_citizen_list {
using F = SubFormOwnerDealCitizenList::FIELD;
// Describes the negotiator window as constant tables. Elements form a tree through uid and parent,
// and most of the changing ones name a FIELD id that the form's constructor has bound to a member,
// so new values reach the screen without touching the tables. The list entry joins the scroll
// element by uid 4 and repeats the subtree under this uid for its cells; 1000 stays clear of the
// other uids, which end at 74. Six cells of 22 fill the list's height of 132, and the row's clip
// of 21 leaves one unit between rows.
constexpr int16_t kRow = 1000;
// Packs a colour as alpha in the top eight bits and red, green and blue below, opaque unless told
// otherwise: 0x9BADCC becomes 0xFF9BADCC. The shift is done on unsigned values, and the cast comes
// last because the element fields take signed numbers, so an opaque colour reads as negative in a
// debugger. The colour must fit in 24 bits, since any higher bits would be merged into the alpha.
// The list's three bar colours are written without alpha and do not pass through here.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// The border and fill are shared by the hobby box (uid 51) and the personality box (uid 56) of the
// owner panel, and the dark grey by their two small captions, so one edit here keeps the pair
// alike. The panel behind them has its own colours written in place.
constexpr int32_t kLabelBorder = Rgb(0x9BADCC), kLabelFill = Rgb(0xCDE1FF), kDarkGrey = Rgb(0x343434);
// Black is the base colour of the names, traits and hint line. A matching hobby or personality in
// a row is not given another colour here: its string arrives with the colour tags already around
// the name, so these elements need no second variant. White serves the satisfaction number alone,
// which lies over the gauge and takes black as its outline to stay readable on both the filled and
// the empty part.
constexpr int32_t kBlack = Rgb(0x000000), kWhite = Rgb(0xFFFFFF);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 236, .height = 224, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_10, .text = u""},
    // The list panel, its bottom 18 above the window's bottom.
    {.uid = 17, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -18, .width = 230,
     .height = 141, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 17, .dx = 6, .dy = 4, .width = 214, .height = 132, .list = 0},
    // ---- the row template: row i reads entry i ----
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    {.uid = 54, .kind = KIND::CLIP, .parent = kRow, .width = 214, .height = 21, .rows = ROWS::DATA},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 54, .dx = 11, .dy = 11, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .imageRef = {F::CITIZEN_HEAD_IMG_IDS},
     .tint = {F::CITIZEN_TINTS}},
    {.uid = 18, .kind = KIND::SPRITE, .parent = 54, .dx = 4, .dy = 4, .show = {F::VIEW_HINTS}, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_NOTICE},
    {.uid = 6, .kind = KIND::TEXT, .parent = 54, .dx = 24, .dy = 2, .width = 64, .height = 18, .text = u"<0>",
     .args = {{F::CITIZEN_NAMES}}, .fontSize = 10, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 54, .dx = 100, .dy = 11, .show = {F::VIEW_HOBBY_ICONS},
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_HOBBY, .scale = 70, .frameRef = {F::HOBBY_ICONS}},
    {.uid = 16, .kind = KIND::TEXT, .parent = 54, .dx = 110, .dy = 2, .width = 48, .height = 18, .text = u"<0>",
     .args = {{F::HOBBY_NAMES}}, .fontSize = 9, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 10, .kind = KIND::TEXT, .parent = 54, .dx = 162, .dy = 2, .width = 48, .height = 18, .text = u"<0>",
     .args = {{F::PERSONALITY_NAMES}}, .fontSize = 9, .anchor = 34, .color = kBlack, .inBox = true},
    // ---- the owner panel ----
    {.uid = 40, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 219, .height = 34,
     .boxOuter = Rgb(0xB2AAAA), .boxFill = Rgb(0xEEEEEE)},
    {.uid = 22, .kind = KIND::SPRITE, .parent = 40, .dx = 16, .dy = 31, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .anim = ANIM::LOOP, .imageRef = {F::OWNER_IMG_ID}},
    {.uid = 23, .kind = KIND::BALLOON, .parent = 22, .dy = -26, .text = u"君の町の見どころは？", .fontSize = 9,
     .anchor = 66},
    {.uid = 52, .kind = KIND::SPRITE, .parent = 40, .dx = 38, .dy = 8, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::HEART, .scale = 50},
    {.uid = 32, .kind = KIND::GAUGE, .parent = 40, .dx = 44, .dy = 4, .width = 42, .height = 9,
     .boxOuter = Rgb(0x606060), .boxFill = Rgb(0xFF6E9B), .value = {F::OWNER_SATISFACTION}, .gaugeMax = 100},
    {.uid = 30, .kind = KIND::TEXT, .parent = 32, .width = 42, .height = 9, .text = u"<0>",
     .args = {{F::OWNER_SATISFACTION}}, .fontSize = 8, .anchor = 34, .color = kWhite, .bold = true, .inBox = true,
     .outline = kBlack},
    {.uid = 42, .kind = KIND::TEXT, .parent = 40, .dx = 34, .dy = 17, .width = 72, .height = 14, .text = u"<0>",
     .args = {{F::OWNER_NAME}}, .fontSize = 10, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 51, .kind = KIND::BOX, .parent = 40, .dx = 92, .dy = 4, .width = 60, .height = 25,
     .boxOuter = kLabelBorder, .boxFill = kLabelFill},
    {.uid = 14, .kind = KIND::TEXT, .parent = 51, .dx = 2, .dy = 1, .width = 45, .height = 12, .text = u"趣味",
     .fontSize = 7, .color = kDarkGrey},
    {.uid = 38, .kind = KIND::SPRITE, .parent = 51, .dx = 8, .dy = 17, .show = {F::VIEW_OWNER_HOBBY_ICON},
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_HOBBY, .scale = 70, .frameRef = {F::OWNER_HOBBY_ICON}},
    {.uid = 36, .kind = KIND::TEXT, .parent = 51, .dx = 6, .dy = 10, .width = 53, .height = 14, .text = u"<0>",
     .args = {{F::OWNER_HOBBY_NAME}}, .fontSize = 9, .anchor = 68, .color = kBlack, .inBox = true},
    {.uid = 56, .kind = KIND::BOX, .parent = 40, .dx = 155, .dy = 4, .width = 60, .height = 25,
     .boxOuter = kLabelBorder, .boxFill = kLabelFill},
    {.uid = 58, .kind = KIND::TEXT, .parent = 56, .dx = 2, .dy = 1, .width = 45, .height = 12, .text = u"性格",
     .fontSize = 7, .color = kDarkGrey},
    {.uid = 62, .kind = KIND::TEXT, .parent = 56, .dx = 5, .dy = 10, .width = 50, .height = 14, .text = u"<0>",
     .args = {{F::OWNER_PERSONALITY_NAME}}, .fontSize = 9, .anchor = 66, .color = kBlack, .inBox = true},
    // ---- the instruction strip, clipping the guide and its balloon ----
    {.uid = 19, .kind = KIND::CLIP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 6, .width = 228, .height = 22},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 19, .dx = 14, .dy = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT},
    {.uid = 21, .kind = KIND::BALLOON, .parent = 19, .dx = 114 - 88, .dy = 11,
     .text = u"交渉を担当する住民を選んでください", .fontSize = 9, .anchor = 33},
    // The hint line, its bottom 5 above the window's bottom.
    {.uid = 74, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 215, .height = 12,
     .text = u"趣味と性格が合うと有利かも", .fontSize = 9, .anchor = 34, .color = kBlack, .inBox = true},
};
// clang-format on

// One column of 214 x 22 cells, six visible; at least six cells; the bar
// only with more than six rows.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::CITIZEN_NAMES},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 6,
                            .cellWidth = 214,
                            .cellHeight = 22,
                            .rowTemplate = kRow,
                            .focusLeaves = true,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 4,
                            .selectedColor = static_cast<int32_t>(0xFFFFDD8Du),
                            .otherColor = static_cast<int32_t>(0xFFFFFFFFu),
                            .frameColor = static_cast<int32_t>(0xFFDFDFDFu),
                            .minCells = 6}};
}  // namespace owner_deal_citizen_list

// The header's extern declaration gives this const object external linkage; without that include
// it would be private to this file and the form's constructor could not link to it. The element
// and list counts are taken from the arrays, so added rows are counted by themselves. The window
// size is not derived: 236 by 224 repeats the WINDOW element (uid 3), and both places have to
// change together. Likewise the list's visibleRows of 6 has to agree with VISIBLE_ROWS in the
// class, which decides when the scroll bar is enabled. The tables have static storage, so they
// last as long as the program.
const Layout kSubFormOwnerDealCitizenList{.name = u"SubFormOwnerDealCitizenList",
                                          .elements = owner_deal_citizen_list::kRows,
                                          .elementCount = CountOf(owner_deal_citizen_list::kRows),
                                          .windowWidth = 236,
                                          .windowHeight = 224,
                                          .lists = owner_deal_citizen_list::kLists,
                                          .listCount = CountOf(owner_deal_citizen_list::kLists),
                                          .maxEventId = SubFormOwnerDealCitizenList::MAX_ID};

}  // namespace ardel::game::layout
