// The layout of SubFormBuildingInfo: the 240 x 217 window with the type's
// name and the page in its title, the page arrows, the employee box on the
// title's right, the rank, name and hobby line, the column of four tabs at
// the right edge, and one panel a tab: the overview (picture, level gauge,
// value boxes, yearly profit and upkeep, visit price, introduction, item
// button), the targets (list 0), what a visit gives with the souvenirs
// (list 1) and the salary, and the chemistry gauges by age and sex.
#include "game/forms/layout/Res.h"
#include "game/screens/facilities/SubFormBuildingInfo.h"

namespace ardel::game::layout {

namespace building_info {
using F = SubFormBuildingInfo::FIELD;
using W = Res::RESWINDOW_IMG;
using G = Res::RESGAME_SEB;
// The OR forces the top byte to FF, so a colour made here is opaque whatever alpha is passed, and
// Rgb(0x000000) gives 0xFF000000 rather than 0. The cast keeps the bit pattern in a signed field,
// where white, 0xFFFFFFFF, reads as -1.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// kBlack is also the default colour of Label, so a label without a colour argument is opaque
// black. kYellow and kRed make up the "MAX" mark, where they serve as text and outline.
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kYellow = Rgb(0xFFFF00), kRed = Rgb(0xFF0000);
// kBoxFrame is shared by ValueBox and by the bonus box 26, which is written out in the table
// because its fill is not white. Changing it here keeps both kinds of frame alike.
constexpr int32_t kBoxFrame = Rgb(0xFFEBD4), kLabelBlue = Rgb(0x006FC4), kGrey = Rgb(0x9C9C9C);
// Uids of the two row templates, each used three times: by the ROW element itself, as the parent
// of the cells inside it, and as rowTemplate in kLists. A list finds its cells through this
// number, so all three must agree. The values stand well above the other uids of the table, which
// end at 355.
constexpr int16_t kTargetRow = 1000, kProductCell = 1001;
// Uids of the four panels, which do not follow the order of the tabs: tab 2 is 236 while tab 3 is
// 179. The panels are declared invisible and kKeys shows each on its own frame, tab n on frame n -
// 1, so a panel without a key there would stay hidden.
constexpr int16_t kTab1 = 178, kTab2 = 236, kTab3 = 179, kTab4 = 183;

// A plain label in its box, placed there by its anchor.
constexpr Element Label(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                        int8_t size, int16_t anchor, Ref arg = {}, Ref show = {}, int32_t color = kBlack) {
  // A default element is filled in field by field, so whatever is not set here keeps the default
  // of Element. The table is constexpr, so the text passed in must have static storage, as a
  // string literal has.
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.text = text, e.args[0] = arg, e.fontSize = size, e.anchor = anchor, e.color = color, e.inBox = true;
  // One plain condition is all a label can take. Texts that need the opposite of a flag (217) or
  // two flags at once (235 and 276, which also depend on the language) set showNot or show2 in
  // rows of their own.
  e.show = show;
  return e;
}
// A value box: a one-pixel frame round a white fill.
constexpr Element ValueBox(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h) {
  // Boxes side by side are meant to overlap by a pixel so that their frames share one line. Box 20
  // starts at 4 and is 68 wide, ending at 72, and box 21 starts at 71; box 21 ends at 139 and box
  // 22 starts at 138. Changing a width therefore means moving its neighbours.
  Element e{};
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.boxOuter = kBoxFrame, e.boxFill = kWhite;
  return e;
}
// A caption with its colour markup, centred in its box against the value
// box's right edge.
constexpr Element Caption(int16_t uid, int16_t parent, int16_t boxW, int16_t w, F field, Ref show = {}) {
  // The left edge is worked back from the right one, so boxW must repeat the width given to the
  // parent ValueBox, and w must be smaller than boxW or the caption would start left of the box.
  Element e{};
  // The 1 keeps the frame's own column free. In box 20, 68 wide, a caption of 65 gets dx = 68 - 65
  // - 1 = 2 and ends at 67, just short of the frame at column 67. The sum is worked out in int,
  // hence the cast back.
  e.uid = uid, e.kind = KIND::TEXT_LAYOUT, e.parent = parent, e.dx = static_cast<int16_t>(boxW - w - 1), e.dy = 3;
  // The whole text, colours included, comes from the field, and the layout adds nothing to it.
  // That is why the kind is TEXT_LAYOUT and no colour is set here, unlike in Label. Twelve pixels
  // from dy 3 end at 15 in a box 17 high.
  e.width = w, e.height = 12, e.text = u"<0>", e.args[0] = {field}, e.fontSize = 9, e.anchor = 34, e.show = show;
  return e;
}
// "MAX" on a value box's top edge, 5 in from its right edge.
constexpr Element Max(int16_t uid, int16_t parent, int16_t boxW, F flag) {
  // The flag has no default, so the mark cannot be placed without a condition. It is used for the
  // land price and the popularity, each with its own flag, and boxW must again be the width of the
  // parent box.
  Element e{};
  // The 24 is the width set on the next line, and the two must change together. For a box 68 wide,
  // dx is 39 and the mark ends at 63, 5 short of the edge. With dy -4 and a height of 8 it lies
  // half above the box and half inside it.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = static_cast<int16_t>(boxW - 5 - 24), e.dy = -4;
  e.width = 24, e.height = 8, e.show = {flag}, e.text = u"MAX", e.fontSize = 6, e.anchor = 36, e.color = kYellow;
  e.bold = true, e.inBox = true, e.outline = kRed;
  return e;
}
// A dark veil over what does not apply to a facility without levels.
constexpr Element Veil(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, uint8_t alpha) {
  // The veil knows nothing of the boxes below it, so its place and size repeat theirs. Veil 23
  // matches its parent box 22 exactly, while veil 27 spans 4 to 210 to cover both box 25 (4 to 83)
  // and box 26 (81 to 209). Moving or resizing those boxes means changing the veil too.
  Element e{};
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  // showNot turns the condition round: the veil appears when HAS_BUILDING_LEVEL is false. The
  // see-through effect comes from alpha, as the fill itself is opaque black. The captions beneath
  // carry the same field without showNot, and NO_LEVEL puts a "-" in their place.
  e.alpha = alpha, e.show = {F::HAS_BUILDING_LEVEL}, e.showNot = true, e.boxFill = kBlack;
  return e;
}
// A sprite of `pack` centred on (x, y).
constexpr Element Icon(int16_t uid, int16_t parent, int16_t x, int16_t y, PACK pack, int16_t seb, int16_t frame,
                       int16_t scale, Ref show = {}, Ref frameRef = {}) {
  // No width or height is set, since the sprite is placed by its point alone. Pictures that also
  // take their image or sprite from a field are beyond these parameters; they are written out in
  // the table or, like Head, add the reference afterwards.
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = x, e.dy = y, e.show = show, e.pack = pack;
  // The frame is either fixed or read from a field. The icons of tab 3 pass their row number k and
  // no frameRef, while the rank and the hobby pass frame 0 with a frameRef, so the picture follows
  // the shown facility.
  e.sebId = seb, e.frame = frame, e.scale = scale, e.frameRef = frameRef;
  return e;
}
// A gain of a visit in the 10 x 10 digits, its corner at (x, y) by `anchor`.
constexpr Element Gain(int16_t uid, int16_t parent, int16_t x, int16_t y, int16_t anchor, Ref value, Ref show) {
  // Value and condition are both required, because the row's list of flags, not the number itself,
  // decides whether the digits appear.
  Element e{};
  e.uid = uid, e.kind = KIND::NUMBER, e.parent = parent, e.dx = x, e.dy = y, e.show = show, e.pack = PACK::NUM;
  // The anchor decides what y means, so the two must be changed together. The parameter rows pass
  // 36 with y 10, half the height of their box of 20, and the point rows pass 20 with y 4 or 5,
  // near its top. The negative spacing draws the digits closer together.
  e.anchor = anchor, e.sebId = Res::RESNUM_SEB::NUM_10X10, e.value = value, e.spacing = -3;
  return e;
}
// Tab 3's parameter row k and point row k.
constexpr Element ParamBox(int8_t k) {
  // Rows step by 19 while the boxes are 20 high, so neighbours share a frame line: k = 0 to 3
  // gives y 19, 38, 57 and 76. The uids 310 to 313 run right up to the icons, which start at 314,
  // so a fifth row would collide with them.
  Element e = ValueBox(static_cast<int16_t>(310 + k), kTab3, 5, static_cast<int16_t>(19 + 19 * k), 100, 20);
  // The icon and the label inside the box have no condition of their own. Text 257 uses the same
  // field with showNot, so either the boxes or the line saying that nothing is gained is asked
  // for, never both.
  e.show = {F::HAS_BUILDING_LEVEL};
  return e;
}
// The right-hand column, built like ParamBox with the same heights so that the rows line up. It
// starts at 110, five past the end of the left one at 105. Its uids 322 to 325 follow the
// parameter gains (318 to 321) and stop just before the point icons at 326.
constexpr Element PointBox(int8_t k) {
  Element e = ValueBox(static_cast<int16_t>(322 + k), kTab3, 110, static_cast<int16_t>(19 + 19 * k), 100, 20);
  e.show = {F::HAS_BUILDING_LEVEL};
  return e;
}
// Uids of the name labels, indexed by row. They step by 2 and by 8 and overlap no simple run, so
// they are looked up rather than counted from a base as the other parts of a row are. The table is
// constexpr, so a row number beyond 3 would not compile.
constexpr int16_t kParamNames[] = {63, 65, 67, 69}, kPointNames[] = {86, 94, 102, 110};
// A macro because one row is four elements of the flat table, which a function returning a single
// Element cannot supply. For k = 2 it gives box 312 at y 57, icon 316, label 67 and gain 320, the
// last three with 312 as parent. The same k picks the icon's frame and the entry of the three
// lists, so the lists must be filled in the order of the sprite's frames. The comma after a row is
// left to the table.
#define ARDEL_PARAM_ROW(k)                                                                      \
  ParamBox(k), Icon(314 + (k), 310 + (k), 8, 10, PACK::GAME, G::ICON_PARAM, k, 100),            \
      Label(kParamNames[k], 310 + (k), 17, 2, 58, 16, u"<0>", 10, 33, {F::PARAM_NAME_LIST, k}), \
      Gain(318 + (k), 310 + (k), 98, 10, 36, {F::ADD_PARAM_VALUE_LIST, k}, {F::VIEW_PARAM_LIST, k})
// The same scheme for the points: k = 1 gives box 323 at y 38, icon 327, label 94 and gain 331,
// reading entry 1 of the three point lists. The first row's digits sit one pixel higher than those
// of the others, which is what the choice between 4 and 5 does.
#define ARDEL_POINT_ROW(k)                                                                      \
  PointBox(k), Icon(326 + (k), 322 + (k), 9, 10, PACK::GAME, G::ICON_PTS, k, 80),               \
      Label(kPointNames[k], 322 + (k), 19, 2, 56, 15, u"<0>", 10, 33, {F::POINT_NAME_LIST, k}), \
      Gain(330 + (k), 322 + (k), 98, (k) == 0 ? 4 : 5, 20, {F::ADD_POINT_VALUE_LIST, k}, {F::VIEW_POINT_LIST, k})
// Tab 4's chemistry row r: its band, the men's and the women's gauge each
// after a head.
constexpr Element Band(int8_t r) {
  // r is the age group: 0 children, 1 adults, 2 the elderly. The heads and gauges in the table
  // name their band by the plain numbers 186, 187 and 188, so changing the base here means
  // changing those parents as well.
  Element e{};
  // The parent is group 184, which carries the HAS_BUILDING_LEVEL condition for the bands; text
  // 225 has the opposite one for facilities that are not used by visitors.
  e.uid = static_cast<int16_t>(186 + r), e.kind = KIND::NINE_SLICE, e.parent = 184, e.dx = 6;
  // Bands 26 high at steps of 35 leave 9 between them: they start at 31, 66 and 101, and the last
  // ends at 127, inside the group's 144.
  e.dy = static_cast<int16_t>(31 + 35 * r), e.width = 203, e.height = 26, e.pack = PACK::WINDOW;
  e.image = W::NINE_SLICE_18;
  return e;
}
// The entry runs through the men first and then the women, so band r shows entry r on the left and
// r + 3 on the right; the elderly women are 2 + 3 = 5. Nothing here links entry and colour, so the
// caller must pair 0 to 2 with kMen and 3 to 5 with kWomen.
constexpr Element Chemistry(int16_t uid, int16_t parent, int16_t x, int8_t entry, int32_t fill) {
  Element e{};
  e.uid = uid, e.kind = KIND::GAUGE, e.parent = parent, e.dx = x, e.dy = 7, e.width = 65, e.height = 12;
  // The field holds hundredths, which is why the maximum is 100: a chemistry of 0.75 arrives as 75
  // and fills three quarters of the width.
  e.boxOuter = Rgb(0xD8D0C0), e.boxFill = fill, e.value = {F::CHEMISTRY_GAUGES, entry}, e.gaugeMax = 100;
  return e;
}
// The entry uses the same order as the gauges, so a head and the gauge beside it must be given the
// same number, or the picture would show another age or sex than the figure.
constexpr Element Head(int16_t uid, int16_t parent, int16_t x, int16_t y, int8_t entry) {
  Element e = Icon(uid, parent, x, y, PACK::HUMAN, Res::RESHUMAN_SEB::ICON_HEAD, 0, 55);
  // Set after the call because Icon has no parameter for an image. The sprite still supplies the
  // shape, and an entry of -1 leaves its own picture in place.
  e.imageRef = {F::CHEMISTRY_HEADS, entry};
  return e;
}
constexpr int32_t kMen = Rgb(0x4A8AE0), kWomen = Rgb(0xF07AA0);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -19, .dy = 19, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    // The facility's arrows, 70 either side of the window's middle, 14 below its top.
    {.uid = 4, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 30, .touchTop = 10,
     .touchGrowW = 60, .touchGrowH = 10},
    // The employee box on the title's right.
    {.uid = 268, .kind = KIND::BOX, .parent = 3, .dx = 104, .dy = -5, .width = 123, .height = 20,
     .show = {F::IS_POSSIBLE_RECRUIT}, .boxOuter = Rgb(0xCCD1BC), .boxFill = Rgb(0xEEEEEE)},
    Label(216, 268, 2, 0, 40, 20, u"従業員", 8, 33, {}, {}, Rgb(0x0070BE)),
    {.uid = 217, .kind = KIND::TEXT, .parent = 268, .dx = 57, .width = 64, .height = 20,
     .show = {F::IS_WORKER_LOCK}, .showNot = true, .text = u"<0>", .args = {{F::WORKER_NAME}}, .fontSize = 10,
     .anchor = 33, .inBox = true},
    {.uid = 300, .kind = KIND::SPRITE, .parent = 268, .dx = 48, .dy = 10, .show = {F::VIEW_WORKER},
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .scale = 45, .imageRef = {F::WORKER_HEAD_IMG_ID},
     .tint = {F::WORKER_TINT}},
    Icon(301, 268, 75, 10, PACK::GAME, G::LOCK, 0, 80, {F::IS_WORKER_LOCK}),
    // The header line: rank, the facility's own name, its hobby.
    Icon(10, 3, 14, 37, PACK::COM, Res::RESCOM_SEB::RANK, 0, 50, {F::HAS_RANK}, {F::RANK}),
    Label(7, 3, 22, 31, 90, 12, u"<0>", 10, 33, {F::BUILDING_NAME}),
    Icon(11, 3, 120, 37, PACK::GAME, G::ICON_HOBBY, 0, 80, {F::VIEW_HOBBY_ICON}, {F::HOBBY_ICON_FRAME}),
    Label(233, 3, 129, 31, 103, 12, u"趣味 <0>", 10, 33, {F::HOBBY_NAME}, {F::VIEW_HOBBY_ICON}),
    // The tabs, numbered from 1, at the right edge.
    {.uid = 174, .kind = KIND::TAB_BAR, .parent = 3, .dx = 227, .dy = 46, .width = 7, .height = 143,
     .touchLeft = 116, .touchTop = 4, .touchGrowW = 20, .touchGrowH = 4, .value = {F::SCROLL_MAX}, .gaugeMax = 4},

    // ---- tab 1: the overview ----
    {.uid = kTab1, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 11, .dy = 45, .width = 215, .height = 146,
     .visible = false, .pack = PACK::WINDOW, .image = W::NINE_SLICE_20},
    {.uid = 8, .kind = KIND::BOX, .parent = kTab1, .dx = 5, .dy = 7, .width = 94, .height = 71,
     .boxOuter = Rgb(0x7F7F7F), .boxFill = kWhite, .clip = true},
    {.uid = 9, .kind = KIND::IMAGE, .parent = 8, .dx = -35, .dy = -5, .width = 169, .height = 90,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 269, .kind = KIND::HOOK, .parent = 8, .dx = 47, .dy = 64, .width = 12, .height = 12,
     .hook = SubFormBuildingInfo::HOOK_GROUND},
    {.uid = 12, .kind = KIND::BOX, .parent = 8, .width = 94, .height = 71, .alpha = 90, .boxFill = kWhite},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 8, .dx = 47, .dy = 62, .pack = PACK::CHIPS,
     .sebRef = {F::BUILDING_SEB_ID}, .imageRef = {F::BUILDING_IMG_ID}},
    // What a visitor needs for the facility to gain experience (the text
    // first in English, the icon first otherwise).
    {.uid = 14, .kind = KIND::SPRITE, .parent = 8, .dx = 12, .dy = 61, .show = {F::HAS_BUILDING_LEVEL},
     .show2 = {F::IS_NOT_EN}, .pack = PACK::GAME, .sebId = G::ICON_PARAM, .frameRef = {F::EXP_PARAM_ID}},
    {.uid = 235, .kind = KIND::TEXT, .parent = 8, .dx = 20, .dy = 55, .width = 72, .height = 12,
     .show = {F::HAS_BUILDING_LEVEL}, .show2 = {F::IS_NOT_EN}, .text = u"<0>以上で満足",
     .args = {{F::EXP_PARAM_VALUE}}, .fontSize = 8, .anchor = 33, .inBox = true},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 8, .dx = 83, .dy = 62, .show = {F::HAS_BUILDING_LEVEL},
     .show2 = {F::IS_EN}, .pack = PACK::GAME, .sebId = G::ICON_PARAM, .frameRef = {F::EXP_PARAM_ID}},
    {.uid = 276, .kind = KIND::TEXT, .parent = 8, .dx = 2, .dy = 56, .width = 72, .height = 12,
     .show = {F::HAS_BUILDING_LEVEL}, .show2 = {F::IS_EN}, .text = u"<0>以上で満足",
     .args = {{F::EXP_PARAM_VALUE}}, .fontSize = 8, .anchor = 36, .inBox = true},
    // The value boxes: land price, popularity, bulk purchase.
    ValueBox(20, kTab1, 4, 84, 68, 17),
    Caption(24, 20, 68, 65, F::LAND_PRICE_TEXT),
    Max(145, 20, 68, F::IS_LAND_PRICE_MAX),
    ValueBox(21, kTab1, 71, 84, 68, 17),
    Caption(38, 21, 68, 64, F::POPULAR_TEXT),
    Max(146, 21, 68, F::IS_POPULAR_MAX),
    ValueBox(22, kTab1, 138, 84, 73, 17),
    Caption(267, 22, 73, 71, F::BIG_PURCHASE_TEXT, {F::HAS_BUILDING_LEVEL}),
    Label(144, 22, 49, 3, 21, 12, u"-", 9, 36, {}, {F::NO_LEVEL}),
    Veil(23, 22, 0, 0, 73, 17, 128),
    // The level: the gauge, the residents still needed or the rank hint,
    // "Lv." and the lock of a capped level.
    {.uid = 33, .kind = KIND::GAUGE, .parent = kTab1, .dx = 106, .dy = 17, .width = 104, .height = 14,
     .show = {F::HAS_BUILDING_LEVEL}, .boxOuter = Rgb(0xD8D0C0), .boxFill = Rgb(0x58B848),
     .value = {F::BUILDING_EXP_GAUGE}, .gaugeMax = 100},
    Label(34, 33, 2, 14, 98, 17, u"<0>人が満足でﾚﾍﾞﾙｱｯﾌﾟ", 8, 36, {F::BUILDING_REMAIN_EXP}, {F::NOT_LEVEL_LOCK}),
    Label(232, 33, -2, 12, 108, 19, u"施設ﾗﾝｸをあげましょう", 8, 34, {}, {F::IS_BUILDING_LEVEL_LOCK}, kGrey),
    {.uid = 31, .kind = KIND::TEXT, .parent = 33, .dx = 102, .dy = -6, .text = u"Lv.<0>",
     .args = {{F::BUILDING_LEVEL}}, .fontSize = 10, .anchor = 36},
    Icon(32, 33, 52, 1, PACK::GAME, G::LOCK, 0, 100, {F::IS_BUILDING_LEVEL_LOCK}),
    // Yearly profit and upkeep.
    {.uid = 138, .kind = KIND::TEXT, .parent = kTab1, .dx = 106, .dy = 49, .text = u"年利益", .fontSize = 10,
     .anchor = 17, .color = kLabelBlue},
    {.uid = 150, .kind = KIND::TEXT, .parent = kTab1, .dx = 209, .dy = 49, .text = u"<0>万",
     .args = {{F::YEARLY_SALES}}, .fontSize = 10, .anchor = 20},
    {.uid = 28, .kind = KIND::TEXT, .parent = kTab1, .dx = 106, .dy = 65, .text = u"維持費", .fontSize = 10,
     .anchor = 17, .color = kLabelBlue},
    {.uid = 151, .kind = KIND::TEXT, .parent = kTab1, .dx = 209, .dy = 65, .text = u"<0>万", .args = {{F::COST}},
     .fontSize = 10, .anchor = 20},
    // The visit price and its bonuses.
    ValueBox(25, kTab1, 4, 104, 79, 17),
    Label(128, 25, 41, 3, 35, 12, u"-", 9, 36, {}, {F::NO_LEVEL}),
    Caption(265, 25, 79, 76, F::VISIT_PRICE_TEXT, {F::HAS_BUILDING_LEVEL}),
    {.uid = 26, .kind = KIND::BOX, .parent = kTab1, .dx = 81, .dy = 104, .width = 128, .height = 17,
     .boxOuter = kBoxFrame, .boxFill = Rgb(0xDEE4B4)},
    {.uid = 263, .kind = KIND::TEXT, .parent = 26, .dx = 3, .width = 125, .height = 17,
     .show = {F::HAS_BUILDING_LEVEL}, .text = u"従業員有 +<0>万/人気ﾎﾞｰﾅｽ +<1>万",
     .args = {{F::VISIT_PRICE_WORKER_BONUS}, {F::VISIT_PRICE_POPULAR_BONUS}}, .fontSize = 9, .anchor = 33,
     .inBox = true},
    Veil(27, kTab1, 4, 104, 206, 17, 110),
    // The introduction and the item button with the count of items held.
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = kTab1, .dx = 3, .dy = 122, .width = 210, .height = 19,
     .text = u"<0>", .args = {{F::BUILDING_INTRO}}, .fontSize = 10, .anchor = 34},
    {.uid = 180, .kind = KIND::NINE_SLICE, .parent = kTab1, .dy = 147, .width = 85, .height = 21, .key = 1,
     .touchLeft = 79, .touchTop = 16, .touchGrowW = 90, .touchGrowH = 46, .focusUid = 180, .pack = PACK::WINDOW,
     .image = W::NINE_SLICE_07, .pressedImage = W::NINE_SLICE_07_A},
    {.uid = 181, .kind = KIND::TEXT, .parent = 180, .place = PLACE::CENTRE, .width = 63, .height = 12,
     .text = u"アイテム", .fontSize = 10, .anchor = 34, .inBox = true},
    {.uid = 182, .kind = KIND::NUMBER, .parent = 180, .dx = 86, .dy = -4, .pack = PACK::NUM, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::ITEM_NUM}},

    // ---- tab 2: the targets ----
    {.uid = kTab2, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 11, .dy = 46, .width = 215, .height = 144,
     .visible = false, .pack = PACK::WINDOW, .image = W::NINE_SLICE_20},
    {.uid = 258, .kind = KIND::TEXT, .parent = kTab2, .place = PLACE::CENTRE, .width = 187, .height = 19,
     .show = {F::IS_TARGET_LIST_ZERO}, .text = u"報酬の無い施設です", .fontSize = 10, .anchor = 34, .inBox = true},
    {.uid = 237, .kind = KIND::SCROLL_LIST, .parent = kTab2, .dx = 4, .dy = 5, .width = 206, .height = 135,
     .show = {F::IS_TARGET_LIST_ZERO}, .showNot = true, .list = 0},
    {.uid = kTargetRow, .kind = KIND::ROW, .parent = 237},
    {.uid = 240, .kind = KIND::SPRITE, .parent = kTargetRow, .dx = 182, .dy = 10, .rows = ROWS::DATA,
     .pack = PACK::GAME, .sebId = G::ITEM_ICON_0, .scale = 70, .frameRef = {F::TARGET_ICON_FRAME_LIST}},
    {.uid = 241, .kind = KIND::SPRITE, .parent = kTargetRow, .dx = 11, .dy = 9, .show = {F::IS_TARGET_COMPLETE_LIST},
     .showNot = true, .rows = ROWS::DATA, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::LEARNING3, .frame = 0,
     .scale = 130},
    {.uid = 238, .kind = KIND::TEXT_LAYOUT, .parent = kTargetRow, .dx = 22, .dy = 1, .width = 143, .height = 18,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::TARGET_NAME_LIST}}, .fontSize = 10, .anchor = 33},
    {.uid = 247, .kind = KIND::TEXT, .parent = kTargetRow, .dx = 157, .dy = 14, .width = 47, .height = 13,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::TARGET_RESULT_LIST}}, .fontSize = 8, .anchor = 34,
     .color = kWhite, .bold = true, .inBox = true},
    {.uid = 246, .kind = KIND::TEXT, .parent = kTargetRow, .dx = 22, .dy = 17, .width = 130, .height = 10,
     .rows = ROWS::DATA, .text = u"現在  <0>", .args = {{F::TARGET_COND_VALUE_LIST}}, .fontSize = 8, .anchor = 33,
     .color = Rgb(0x808080), .inBox = true},
    {.uid = 248, .kind = KIND::BOX, .parent = kTargetRow, .width = 206, .height = 27, .alpha = 202,
     .show = {F::IS_TARGET_COMPLETE_LIST}, .rows = ROWS::DATA, .boxFill = Rgb(0xDFDFDF)},
    {.uid = 249, .kind = KIND::SPRITE, .parent = kTargetRow, .dx = 9, .dy = 8, .show = {F::IS_TARGET_COMPLETE_LIST},
     .rows = ROWS::DATA, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::LEARNING3, .frame = 1, .scale = 160},
    {.uid = 252, .kind = KIND::TEXT, .parent = kTargetRow, .dx = -1, .dy = 16, .width = 23, .height = 11,
     .show = {F::IS_TARGET_COMPLETE_LIST}, .rows = ROWS::DATA, .text = u"OK", .fontSize = 8, .anchor = 34,
     .color = kYellow, .bold = true, .inBox = true},
    Label(250, kTab2, 0, 147, 215, 17, u"条件を満たすと報酬が受け取れます", 10, 34),

    // ---- tab 3: what a visit gives, the souvenirs and the salary ----
    {.uid = kTab3, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 11, .dy = 46, .width = 215, .height = 144,
     .visible = false, .pack = PACK::WINDOW, .image = W::NINE_SLICE_20},
    {.uid = 70, .kind = KIND::TEXT, .parent = kTab3, .dx = 107, .dy = 10, .show = {F::HAS_BUILDING_LEVEL},
     .text = u"獲得できる物", .fontSize = 10, .anchor = 34},
    ARDEL_PARAM_ROW(0), ARDEL_PARAM_ROW(1), ARDEL_PARAM_ROW(2), ARDEL_PARAM_ROW(3),
    ARDEL_POINT_ROW(0), ARDEL_POINT_ROW(1), ARDEL_POINT_ROW(2), ARDEL_POINT_ROW(3),
    {.uid = 120, .kind = KIND::BOX, .parent = kTab3, .dx = 3, .dy = 93, .width = 209, .height = 56,
     .boxOuter = Rgb(0x38ABD5)},
    {.uid = 136, .kind = KIND::TEXT, .parent = 120, .dx = 104, .dy = 10, .show = {F::HAS_PRODUCT},
     .text = u"お土産", .fontSize = 10, .anchor = 34},
    {.uid = 134, .kind = KIND::BOX, .parent = 120, .dx = 6, .dy = 18, .width = 195, .height = 28,
     .show = {F::HAS_PRODUCT}, .boxOuter = kWhite, .boxFill = Rgb(0xEBE6DD)},
    {.uid = 135, .kind = KIND::SCROLL_LIST, .parent = 120, .dx = 6, .dy = 18, .width = 195, .height = 28,
     .show = {F::HAS_PRODUCT}, .list = 1},
    {.uid = kProductCell, .kind = KIND::ROW, .parent = 135},
    {.uid = 340, .kind = KIND::HOOK, .parent = kProductCell, .dx = 24, .dy = 1, .width = 16, .height = 16,
     .show = {F::IS_PRODUCT_LOCK_LIST}, .showNot = true, .rows = ROWS::DATA,
     .hook = SubFormBuildingInfo::HOOK_PRODUCT},
    {.uid = 137, .kind = KIND::TEXT, .parent = kProductCell, .dx = 4, .dy = 17, .width = 57, .height = 10,
     .show = {F::IS_PRODUCT_LOCK_LIST}, .showNot = true, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::PRODUCT_NAME_LIST}}, .fontSize = 8, .anchor = 34, .inBox = true},
    {.uid = 341, .kind = KIND::SPRITE, .parent = kProductCell, .dx = 32, .dy = 14, .show = {F::IS_PRODUCT_LOCK_LIST},
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = G::LOCK, .scale = 80},
    {.uid = 119, .kind = KIND::TEXT, .parent = 120, .dx = 105, .dy = 30, .show = {F::NO_PRODUCT},
     .text = u"取り扱いなし", .fontSize = 8, .anchor = 34},
    Label(218, kTab3, 1, 146, 90, 17, u"給料 <0>万", 10, 33, {F::SALARY}),
    {.uid = 257, .kind = KIND::TEXT, .parent = kTab3, .place = PLACE::TOP_CENTRE, .dy = 37, .width = 189,
     .height = 24, .show = {F::HAS_BUILDING_LEVEL}, .showNot = true, .text = u"獲得物はありません", .fontSize = 12,
     .anchor = 34, .inBox = true},

    // ---- tab 4: the chemistry by age and sex ----
    {.uid = kTab4, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 11, .dy = 46, .width = 215, .height = 144,
     .visible = false, .pack = PACK::WINDOW, .image = W::NINE_SLICE_20},
    {.uid = 184, .kind = KIND::GROUP, .parent = kTab4, .dy = -2, .width = 215, .height = 144,
     .show = {F::HAS_BUILDING_LEVEL}},
    Label(185, 184, 18, 13, 181, 10, u"相性", 10, 34),
    Band(0), Head(350, 186, 14, 12, 0), Chemistry(209, 186, 25, 0, kMen), Head(351, 186, 118, 13, 3),
    Chemistry(210, 186, 128, 3, kWomen),
    Band(1), Head(352, 187, 14, 12, 1), Chemistry(211, 187, 25, 1, kMen), Head(353, 187, 118, 12, 4),
    Chemistry(212, 187, 128, 4, kWomen),
    Band(2), Head(354, 188, 14, 13, 2), Chemistry(213, 188, 25, 2, kMen), Head(355, 188, 118, 13, 5),
    Chemistry(214, 188, 129, 5, kWomen),
    Label(256, kTab4, -6, 147, 229, 18, u"相性が高いほど利用単価が高まります", 10, 34),
    {.uid = 225, .kind = KIND::TEXT, .parent = kTab4, .place = PLACE::CENTRE, .width = 197, .height = 18,
     .show = {F::HAS_BUILDING_LEVEL}, .showNot = true, .text = u"利用されない施設です", .fontSize = 12,
     .anchor = 34, .inBox = true},

    // The employee's area: taking touches on tab 3 only.
    {.uid = 271, .kind = KIND::BOX, .parent = 3, .dx = 97, .dy = 189, .width = 135, .height = 25,
     .show = {F::VIEW_WORKER_TOUCH}, .key = 2, .focusUid = 271, .keyByKeyFrame = true, .boxOuter = kWhite},
};
// clang-format on
#undef ARDEL_PARAM_ROW
#undef ARDEL_POINT_ROW

// Each tab's panel shows on its own frame; the employee's area moves and
// takes touches on tab 3.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = kTab1, .start = 0, .x = 11, .y = 45, .width = 215, .height = 146},
    {.uid = kTab2, .start = 1, .x = 11, .y = 46, .width = 215, .height = 144},
    {.uid = kTab3, .start = 2, .x = 11, .y = 46, .width = 215, .height = 144},
    {.uid = kTab4, .start = 3, .x = 11, .y = 46, .width = 215, .height = 144},
    {.uid = 271, .start = 2, .x = 102, .y = 192, .width = 126, .height = 22, .touch = true, .variable = true},
};
// clang-format on

// One event a tab, each stopping the timeline on its frame.
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = 3, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = 2, .gotoEventId = NONE, .isStop = true},
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

// The targets, five rows seen; the souvenirs, three cells across. The
// focus leaves either for the elements around it.
constexpr List kLists[] = {
    {.uid = 237,
     .count = {F::TARGET_NAME_LIST},
     .visibleRows = 5,
     .cellWidth = 206,
     .cellHeight = 27,
     .rowTemplate = kTargetRow,
     .focusLeaves = true,
     .barColor = 0xFFFFFF,
     .barBorder = 0xE2E2E2,
     .barBackground = 0xC9B591,
     .barOffset = 14,
     .selectedColor = static_cast<int32_t>(0xFFFFFFFFu),
     .frameColor = static_cast<int32_t>(0xFFE9E9E9u),
     .minCells = 5},
    {.uid = 135,
     .count = {F::PRODUCT_NAME_LIST},
     .visibleColumns = 3,
     .cellWidth = 65,
     .cellHeight = 28,
     .rowTemplate = kProductCell,
     .focusLeaves = true,
     .barOffset = 4,
     .cellBackground = false,
     .listFrame = false,
     .frameColor = static_cast<int32_t>(0xFFFFFFFFu),
     .minCells = 3,
     .horizontal = true},
};
}  // namespace building_info

// The header's extern declaration gives this const object external linkage, so that include must
// stay. The counts come from CountOf, so new rows need no number changed here, but a further tab
// needs a panel, a key and an event as well as a larger timeLineLength, MAX_ID and tab bar
// maximum. Events carry their own id and frame; their place in kEvents is not the tab's number.
// The page keys 8 and 9 must match KEY_PAGE_LEFT and KEY_PAGE_RIGHT, and the window size repeats
// that of element 3.
const Layout kSubFormBuildingInfo{.name = u"SubFormBuildingInfo",
                                  .elements = building_info::kRows,
                                  .elementCount = CountOf(building_info::kRows),
                                  .frameEvents = building_info::kEvents,
                                  .frameEventCount = CountOf(building_info::kEvents),
                                  .timeLineLength = 4,
                                  .windowWidth = 240,
                                  .windowHeight = 217,
                                  .keys = building_info::kKeys,
                                  .keyCount = CountOf(building_info::kKeys),
                                  .lists = building_info::kLists,
                                  .listCount = CountOf(building_info::kLists),
                                  .maxEventId = SubFormBuildingInfo::MAX_ID,
                                  .playTimeLine = true,
                                  .hideWhenCovered = false,
                                  .pageCount = 2,
                                  .pageKeyLeft = 8,
                                  .pageKeyRight = 9};

}  // namespace ardel::game::layout
