// The layout of SubFormCitizenInfo: the 240 x 217 window with the title and
// the position in its list of residents, the page arrows, the header (name,
// figure, savings with "貯金" and "MAX", the blinking arrow of the first
// page, the captions of pages 5 and 6), the framed panel 166 with its six
// page containers each shown on its own timeline frame, the tab bar at the
// panel's right edge, the invisible workplace key and the request badge at
// the view's lower left. Positions of the pages' parts are from their
// container's corner.
#include "game/forms/layout/Res.h"
#include "game/screens/residents/SubFormCitizenInfo.h"

namespace ardel::game::layout {

namespace citizen_info {
using F = SubFormCitizenInfo::FIELD;
using W = Res::RESWINDOW_IMG;
using G = Res::RESGAME_SEB;
// Forces the top byte to 0xFF, so a colour that goes through here is fully opaque: 0x0070BE
// becomes 0xFF0070BE. The cast keeps the same bits in the int32_t that the colour parameters take,
// which makes the numbers negative, so compare colours for equality and not by size. An alpha put
// in the argument's top byte is lost in the OR; translucency is given apart, as Box does with its
// alpha. The bar colours of kLists are written without this call and have a zero top byte.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// As signed numbers white is -1 and black is -16777216. Black is the default of Text and the fill
// of the tree's lines and of the two dark veils, white fills the bubbles and the diary page, and
// yellow letters with a red outline mark the three "MAX" labels. A change to one value here
// recolours all of its uses together.
constexpr int32_t kBlack = Rgb(0x000000), kWhite = Rgb(0xFFFFFF), kRed = Rgb(0xFF0000), kYellow = Rgb(0xFFFF00);
// Sets captions apart from values. Heading passes it for the profile's lines, and the family tree
// uses it for "自分" under the resident's own node, while the relations under the other nodes stay
// in Text's default black.
constexpr int32_t kBlue = Rgb(0x0070BE);
// The row templates of the five lists.
constexpr int16_t kParamRow = 1000, kFriendRow = 1001, kDiaryRow = 1002, kVehicleRow = 1003, kProductRow = 1004;
// The page containers.
constexpr int16_t kP1 = 4, kP2 = 25, kP3 = 245, kP4 = 70, kP5 = 236, kP6 = 343;
// Pictures the table names by number: the form editor's vertical arrow,
// the game's partner frame picture and tag.
constexpr int16_t kArrowTate = 2, kFrame01 = 27, kCombination = 23, kSubtitle = 29;

// A text in its box, placed there by its anchor.
constexpr Element Text(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                       int8_t size, int16_t anchor, Ref arg = {}, Ref show = {}, int32_t color = kBlack) {
  // Starts from a value-initialised element, so whatever isn't assigned below keeps Element's own
  // default. Rows, bold, outline, key and touch area can't be given through this helper; texts
  // that need one of them, such as the outlined "MAX" labels or the diary's effect text 199, are
  // spelled out in kRows. Being constexpr, the helper lets the whole table be built at compile
  // time.
  Element e{};
  // The parent is named by its uid and not by its place in kRows, so uids must stay unique and a
  // renumbered parent must be changed in its children too. Offsets count from the parent: "貯金" is
  // given -108 from the savings number 142 and so stands to its left. It has no entry of its own
  // in kKeys and depends on 142 being hidden on frames 4 and 5.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  // Only args[0] is filled, so a text made here can name one field, as "<0>"; the belongings count
  // "<0> / <1>" needs two and is written out in full for that reason. A plain caption leaves arg
  // empty. inBox is what separates this from Point: the width and height take part in the placing,
  // so resizing the box can move the text even when dx and dy stay the same.
  e.text = text, e.args[0] = arg, e.fontSize = size, e.anchor = anchor, e.color = color, e.inBox = true;
  // Names the flag field that decides whether the text appears. Two texts can share a line when
  // they name opposite flags: "なし" (191) waits for NO_HOBBY and the hobby's name (61) for
  // HAS_HOBBY, so one of them is seen at a time. This holds only while the two fields are kept
  // opposite, which is why the header works out the negative flag instead of leaving the rules to
  // fill both.
  e.show = show;
  return e;
}
// A text at its point, by its anchor.
constexpr Element Point(int16_t uid, int16_t parent, int16_t dx, int16_t dy, const char16_t* text, int8_t size,
                        int16_t anchor, Ref arg = {}, Ref show = {}) {
  // Begins with Element's defaults as Text does, but leaves width, height, inBox and color at
  // them. As there is no colour parameter, a coloured or outlined text at a point, like the
  // happiness figure 335 with its white letters and black outline, is written in full in kRows.
  Element e{};
  // Here dx and dy are the point itself and the anchor tells how the text lies against it, so a
  // text whose length varies needs no box width kept in step. The field's value is set into the
  // words around the placeholder: with a partner period of 12, "交際期間 <0>日" reads "交際期間 12日".
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.text = text, e.args[0] = arg;
  // The messages for an empty page part rest on show: "恋人はまだいません" (103) names NO_PARTNER, while
  // group 102 with the partner's name and picture names HAS_PARTNER. Both lie on strip 165 and
  // would overlap if both flags were set. The family tree's names pass no show, unlike the heads
  // next to them, so clearing a slot of VIEW_GENERATION_LIST hides the head alone; the slot's name
  // has to be emptied as well.
  e.fontSize = size, e.anchor = anchor, e.show = show;
  return e;
}
// A blue heading of the profile's lines.
constexpr Element Heading(int16_t uid, int16_t dx, int16_t dy, int16_t w, const char16_t* text) {
  // The two empty Refs stand for arg and show and are there to reach the colour parameter behind
  // them, so a heading is fixed text without a condition. The calls all pass 91 as dx, which lines
  // the headings up in one column. The value on the same line hangs from kP1 on its own and
  // doesn't follow its heading: to move the "趣味" line, the heading at 63, the icon at 66, the name
  // at 60, the gauge at 70 and "なし" at 64 must all be shifted.
  return Text(uid, kP1, dx, dy, w, 10, text, 10, 33, {}, {}, kBlue);
}
// A sprite of `pack` centred on its point.
constexpr Element Sprite(int16_t uid, int16_t parent, int16_t dx, int16_t dy, PACK pack, int16_t seb, int16_t scale,
                         Ref show = {}, Ref frameRef = {}, int16_t frame = 0) {
  // The sheet is a constant here. A picture whose sheet, image, layers or tint come from fields,
  // like the dressed figures 144 and 7 or the relatives' heads, is written out in kRows. There is
  // no rows parameter either: the parameter icon 48 can use this helper because its parent, group
  // 43, already carries ROWS::DATA, whereas a sprite put straight into a row template, like 333 in
  // the diary, has to state it itself.
  Element e{};
  // Since dx and dy mark the middle and not a corner as in Box and Slice, half of the picture's
  // size has to be allowed for. A bubble is 14 high, so its icon is given y 7 to sit halfway down.
  // The pack must be the one the sheet number was taken from, as the number alone doesn't tell:
  // MT_OBJ_00 goes with HUMAN, ICON with GAME.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = dx, e.dy = dy, e.show = show, e.pack = pack;
  // The frame comes either from a field through frameRef, as the level does for the rank picture,
  // or from the constant frame, as in the bubbles; no call in kRows gives both. The scale is left
  // to the caller so that one sheet can serve several places: the baby figure is given 50 in the
  // header and 100 in front of the house.
  e.sebId = seb, e.scale = scale, e.frameRef = frameRef, e.frame = frame;
  return e;
}
// A filled box (a bubble, a veil, a placeholder).
constexpr Element Box(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, int32_t fill,
                      uint8_t alpha = 255, Ref show = {}, ROWS rows = ROWS::ALL) {
  // No border colour is set, so a box that needs one, like the friend placeholder 369 or the
  // family tree's page, is written in full. Elements are drawn in table order, so a veil has to
  // come after what it dims: 359 follows the friend's figure, gauge and names, and 376 closes the
  // vehicle's row. Placed earlier, it would lie beneath them and dim nothing.
  Element e{};
  // A box can also carry children, which count from its corner: the vehicle's name 240 sits at (2,
  // 1) in the pale strip 242 and moves with it. A width or height of 1 is allowed and is what Line
  // builds on.
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  // The fill arrives opaque from Rgb, so how much shows through is set by alpha alone: 70 of 255
  // covers about 27 percent and leaves a greyed friend recognisable, 130 covers about 51 percent.
  // In a list, rows picks the cells that get the box: DATA for the veils, so that blank cells
  // aren't darkened, and EMPTY for the grey placeholders of vehicles and belongings. Boxes outside
  // a list keep ALL.
  e.boxFill = fill, e.alpha = alpha, e.show = show, e.rows = rows;
  return e;
}
// A bar gauge filled to a field's hundredths.
constexpr Element Gauge(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, Ref value,
                        int32_t fill, Ref show = {}) {
  // Border, trough and fill are one element, so there is no second box to keep in step with the
  // value. As rows can't be given, a gauge in a list needs a parent that picks the cells: the
  // friendship gauge 141 hangs from box 28, which has ROWS::DATA.
  Element e{};
  // The size is that of the full bar, not of the filled part. It also limits how fine a change can
  // be seen: the condition gauge is 12 wide, so one pixel stands for about 8 hundredths or more,
  // and a step from 50 to 52 may look the same.
  e.uid = uid, e.kind = KIND::GAUGE, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  // With gaugeMax at 100 the value has to be a field already turned into hundredths, not the float
  // that the rules fill: 0.5 must arrive as 50 to fill half the bar. Border and trough are the
  // same for each gauge and only the fill differs: pink for happiness and friendship, green for
  // the condition, orange for the hobby. The tab bar uses the same gaugeMax member with 6, for its
  // tabs.
  e.boxOuter = Rgb(0x8C7B62), e.boxInner = Rgb(0x4A4A4A), e.boxFill = fill, e.value = value, e.gaugeMax = 100;
  // Only the hobby gauge passes a flag, HAS_HOBBY; without it an empty bar would stand next to
  // "なし" and look like a hobby at zero. The other gauges carry no condition, so a value of 0 there
  // still shows the empty trough.
  e.show = show;
  return e;
}
// A nine-slice picture of the window pack.
constexpr Element Slice(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, int16_t image) {
  // Takes no show, key or pressed picture, so the item button 218 is spelled out in kRows although
  // it is a nine-slice too. That row doesn't set expand and so has Element's default, not the
  // value given below.
  Element e{};
  // A slice often serves as a frame and a container at once. Panel 166, 230 x 170 at (5, 45) in
  // the window, is the parent of all six page containers and of the tab bar, so moving its corner
  // moves them all. Resizing it doesn't: the tab bar at dx 219 is 7 wide and ends at 226, just
  // inside the 230, and has to be moved by hand if the panel gets narrower.
  e.uid = uid, e.kind = KIND::NINE_SLICE, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  // As the pack is fixed, image must be an index into the window pack. kSubtitle is one, while
  // kFrame01 and kCombination, declared on the same line, are used with PACK::GAME; passing one of
  // those here would compile and pick an unrelated picture. The panel, the strips and the tree's
  // nodes share this expand, so a change to it touches all of them.
  e.pack = PACK::WINDOW, e.image = image, e.expand = 0.945f;
  return e;
}
// One state bubble of the profile: a white box with its icon and text.
#define ARDEL_BUBBLE(pBox, pText, pIcon, pDx, pDy, pW, pTw, pLabel, pFrame, pEntry, pBlinks, pAlpha) \
  Element{.uid = pBox,                                                                               \
          .kind = KIND::BOX,                                                                         \
          .parent = kP1,                                                                             \
          .dx = pDx,                                                                                 \
          .dy = pDy,                                                                                 \
          .width = pW,                                                                               \
          .height = 14,                                                                              \
          .alpha = pAlpha,                                                                           \
          .show = {F::VIEW_ICON, pEntry},                                                            \
          .blink = pBlinks,                                                                          \
          .boxFill = kWhite},                                                                        \
      Text(pText, pBox, 18, 3, pTw, 8, pLabel, 8, 33),                                               \
      Sprite(pIcon, pBox, 8, 7, PACK::GAME, G::ICON, 75, {}, {}, pFrame)
// A node of the family tree: its box, the relation under it, the head of
// the relative and the name over the box's lower half.
#define ARDEL_NODE(pNode, pX, pY, pRel, pRelText, pRelDy, pRelW, pHead, pHeadImage, pShow, pName, pNameDx, pNameDy, \
                   pNameRef)                                                                                        \
  Slice(pNode, kP3, pX, pY, 31, 23, W::NINE_SLICE_20),                                                              \
      Text(pRel, pNode, (31 - (pRelW)) / 2, (pRelDy) + 23 - 10, pRelW, 10, pRelText, 8, 34),                        \
      Element{.uid = pHead,                                                                                         \
              .kind = KIND::SPRITE,                                                                                 \
              .parent = pNode,                                                                                      \
              .dx = 16,                                                                                             \
              .dy = 12,                                                                                             \
              .show = pShow,                                                                                        \
              .pack = PACK::HUMAN,                                                                                  \
              .sebId = Res::RESHUMAN_SEB::ICON_HEAD,                                                                \
              .scale = 100,                                                                                         \
              .imageRef = pHeadImage},                                                                              \
      Point(pName, pNode, pNameDx, pNameDy, u"<0>", 6, 34, pNameRef)
// A line of the tree: a one-pixel black box.
constexpr Element Line(int16_t uid, int16_t x, int16_t y, int16_t w, int16_t h) {
  return Box(uid, kP3, x, y, w, h, kBlack);
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -33, .dy = -13, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    // The residents' arrows, 70 either side of the window's middle, on the title's line.
    {.uid = 140, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 50, .touchTop = 10,
     .touchGrowW = 100, .touchGrowH = 10},
    // ---- the header ----
    {.uid = 142, .kind = KIND::NUMBER, .parent = 3, .dx = 232, .dy = 30, .width = 10, .height = 12, .pack = PACK::NUM,
     .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_10X12, .value = {F::CITIZEN_MONEY}, .suffix = u"p"},
    Text(6, 142, -108, 2, 52, 10, u"貯金", 10, 36),
    {.uid = 145, .kind = KIND::TEXT, .parent = 142, .dx = -1, .dy = -4, .show = {F::IS_MONEY_MAX}, .text = u"MAX",
     .fontSize = 9, .anchor = 36, .color = kYellow, .bold = true, .outline = kRed},
    Text(5, 3, 32, 31, 88, 12, u"<0>", 10, 33, {F::CITIZEN_NAME}),
    {.uid = 144, .kind = KIND::SPRITE, .parent = 5, .dx = -11, .dy = 22, .width = 16, .height = 6,
     .show = {F::IS_BABY}, .showNot = true, .pack = PACK::HUMAN, .sebRef = {F::SEB},
     .layers = {{}, {F::BODY}, {F::ARM}, {F::HEAD}}, .tint = {F::TOP}, .clipSprite = true, .clipLeft = 12, .clipTop = 40,
     .clipGrowW = 8, .clipGrowH = 34},
    Sprite(235, 5, -17, 20, PACK::HUMAN, Res::RESHUMAN_SEB::MT_OBJ_00, 50, {F::IS_BABY}),
    {.uid = 334, .kind = KIND::SPRITE, .parent = 3, .dx = 107, .dy = 217, .width = 22, .height = 12, .blink = true,
     .pack = PACK::FORM_EDITOR, .sebId = kArrowTate},
    // ---- the panel and its pages ----
    Slice(166, 3, 5, 45, 230, 170, W::NINE_SLICE_18),

    // Page 1: the profile.
    {.uid = kP1, .kind = KIND::GROUP, .parent = 166, .dx = 8, .dy = 2, .width = 209, .height = 152, .visible = false},
    Gauge(358, kP1, 193, 23, 12, 8, {F::CONDITION_GAUGE}, Rgb(0x58C848)),
    {.uid = 42, .kind = KIND::SCROLL_LIST, .parent = kP1, .dx = -5, .dy = 95, .width = 214, .height = 42,
     .list = SubFormCitizenInfo::LIST_PARAM},
    {.uid = kParamRow, .kind = KIND::ROW, .parent = 42},
    {.uid = 43, .kind = KIND::GROUP, .parent = kParamRow, .dx = 3, .dy = 1, .width = 100, .height = 20,
     .rows = ROWS::DATA},
    Sprite(48, 43, 9, 10, PACK::GAME, G::ICON_PARAM, 100, {}, {F::PARAM_ID_LIST}),
    Text(44, 43, 20, 2, 51, 16, u"<0>", 10, 33, {F::PARAM_NAME_LIST}),
    {.uid = 169, .kind = KIND::NUMBER, .parent = 43, .dx = 97, .dy = 6, .pack = PACK::NUM, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::PARAM_LIST}},
    {.uid = 147, .kind = KIND::TEXT, .parent = 43, .dx = 100, .dy = 1, .show = {F::IS_PARAM_MAX_LIST},
     .text = u"MAX", .fontSize = 6, .anchor = 20, .color = kYellow, .bold = true, .outline = kRed},
    // The house, the figure, the level, the partner and two bubbles.
    {.uid = 46, .kind = KIND::BOX, .parent = kP1, .dx = -5, .dy = 1, .width = 94, .height = 92,
     .boxFill = Rgb(0xBFECFC), .clip = true},
    {.uid = 47, .kind = KIND::SPRITE, .parent = 46, .dx = 46, .dy = 82, .pack = PACK::CHIPS, .scale = 50,
     .sebRef = {F::HOUSE_SEB}, .imageRef = {F::HOUSE_IMG}},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 46, .dx = 19, .dy = 90, .show = {F::IS_BABY}, .showNot = true,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::SEB}, .layers = {{}, {F::BODY}, {F::ARM}, {F::HEAD}},
     .tint = {F::TOP}},
    Sprite(62, 46, 15, 88, PACK::HUMAN, Res::RESHUMAN_SEB::MT_OBJ_00, 100, {F::IS_BABY}),
    Sprite(167, 46, 8, 8, PACK::COM, Res::RESCOM_SEB::RANK, 50, {}, {F::LEVEL}),
    ARDEL_BUBBLE(152, 154, 317, 0, 47, 86, 66, u"行くとこない", 1, 1, false, 160),
    ARDEL_BUBBLE(322, 323, 324, 0, 31, 86, 67, u"告白したい", 4, 4, false, 160),
    Sprite(371, 46, 81, 11, PACK::GAME, G::FRAME, 100, {F::HAS_PARTNER}, {F::PARTNER_ICON_FRAME}),
    {.uid = 50, .kind = KIND::SPRITE, .parent = 371, .dx = 0, .dy = 0, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .scale = 100, .imageRef = {F::PARTNER_HEAD}, .tint = {F::PARTNER_TINT}},
    // The lines: hobby, happiness, condition, workplace.
    Heading(59, 91, 63, 45, u"趣味"),
    Text(191, kP1, 148, 64, 58, 10, u"なし", 10, 36, {}, {F::NO_HOBBY}),
    Gauge(177, kP1, 174, 70, 32, 5, {F::HOBBY_GAUGE}, Rgb(0xF0A030), {F::HAS_HOBBY}),
    Text(61, kP1, 157, 60, 49, 8, u"<0>", 8, 36, {F::HOBBY_NAME}, {F::HAS_HOBBY}),
    Sprite(337, kP1, 145, 66, PACK::GAME, G::ICON_HOBBY, 80, {F::HAS_HOBBY}, {F::HOBBY_ICON}),
    Heading(94, 91, 3, 61, u"幸福度"),
    Gauge(95, kP1, 176, 5, 30, 6, {F::HAPPINESS_GAUGE}, Rgb(0xF07AA0)),
    {.uid = 146, .kind = KIND::TEXT, .parent = kP1, .dx = 165, .dy = 8, .show = {F::IS_HAPPINESS_MAX},
     .text = u"MAX", .fontSize = 8, .anchor = 34, .color = kYellow, .bold = true, .outline = kRed},
    {.uid = 335, .kind = KIND::TEXT, .parent = kP1, .dx = 191, .dy = 8, .text = u"<0>", .args = {{F::HAPPINESS}},
     .fontSize = 7, .anchor = 34, .color = kWhite, .bold = true, .outline = kBlack},
    Heading(128, 91, 22, 45, u"具合"),
    Text(329, kP1, 154, 22, 36, 10, u"<0>", 10, 33, {F::CONDITION_NAME}),
    Sprite(179, kP1, 144, 27, PACK::GAME, G::ICON_CONDITION, 60, {}, {F::CONDITION_ICON_FRAME}),
    Heading(155, 91, 42, 55, u"職場"),
    Text(156, kP1, 142, 42, 63, 10, u"<0>", 10, 36, {F::WORK_PLACE_NAME}),
    // The item button and the count of items held.
    {.uid = SubFormCitizenInfo::UID_ITEM_BUTTON, .kind = KIND::NINE_SLICE, .parent = kP1, .dx = 55, .dy = 141,
     .width = 99, .height = 22, .show = {F::VIEW_ITEM_BTN}, .key = 3, .touchLeft = 30, .touchTop = 3,
     .touchGrowW = 60, .touchGrowH = 33, .focusUid = SubFormCitizenInfo::UID_ITEM_BUTTON, .pack = PACK::WINDOW,
     .image = W::NINE_SLICE_01, .pressedImage = W::NINE_SLICE_01_A},
    Text(219, SubFormCitizenInfo::UID_ITEM_BUTTON, 12, 3, 75, 15, u"アイテム", 10, 34),
    {.uid = 331, .kind = KIND::NUMBER, .parent = SubFormCitizenInfo::UID_ITEM_BUTTON, .dx = 99, .dy = -2,
     .pack = PACK::NUM, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::ITEM_NUM}},
    // The blinking bubbles over the lines.
    ARDEL_BUBBLE(149, 151, 316, 117, -18, 102, 84, u"お金がない", 0, 0, true, 255),
    ARDEL_BUBBLE(205, 207, 318, 90, 40, 115, 94, u"いつか働きたい", 2, 2, true, 255),
    ARDEL_BUBBLE(325, 326, 327, 91, 20, 115, 24, u"疲れた", 5, 5, true, 255),
    ARDEL_BUBBLE(319, 320, 321, 90, 20, 115, 95, u"具合が悪い", 3, 3, true, 255),
    Heading(338, 91, 82, 49, u"性格"),
    Text(339, kP1, 141, 82, 64, 10, u"<0>", 10, 36, {F::PERSONALITY_NAME}),
    Point(370, kP1, 108, 152, u"この年代にはアイテムは使えません", 10, 34, {}, {F::NO_ITEM_BTN}),

    // Page 2: friends and the partner.
    {.uid = kP2, .kind = KIND::GROUP, .parent = 166, .dx = 1, .dy = 1, .width = 218, .height = 166, .visible = false},
    {.uid = 26, .kind = KIND::SCROLL_LIST, .parent = kP2, .dx = 8, .dy = 11, .width = 202, .height = 104,
     .list = SubFormCitizenInfo::LIST_FRIEND},
    {.uid = kFriendRow, .kind = KIND::ROW, .parent = 26},
    {.uid = 369, .kind = KIND::BOX, .parent = kFriendRow, .width = 101, .height = 26, .rows = ROWS::EMPTY,
     .boxOuter = Rgb(0xC0BDBD), .boxFill = Rgb(0xD6D6D6)},
    {.uid = 28, .kind = KIND::BOX, .parent = kFriendRow, .dy = 1, .width = 100, .height = 23, .rows = ROWS::DATA,
     .clip = true},
    {.uid = 27, .kind = KIND::SPRITE, .parent = 28, .dx = 13, .dy = 40, .pack = PACK::HUMAN,
     .sebRef = {F::FRIEND_SEB_LIST}, .layers = {{}, {F::FRIEND_BODY_LIST}, {F::FRIEND_ARM_LIST}, {F::FRIEND_HEAD_LIST}},
     .tint = {F::FRIEND_TOP_LIST}},
    Gauge(141, 28, 69, 14, 29, 5, {F::FRIENDSHIP_GAUGE_LIST}, Rgb(0xF07AA0)),
    Text(233, 28, 24, 1, 73, 10, u"<0>", 8, 33, {F::FRIEND_NAME_LIST}),
    Text(336, 28, 24, 12, 40, 10, u"<0>", 8, 33, {F::FRIEND_RELATION_LIST}),
    Box(359, kFriendRow, 0, 0, 101, 26, kBlack, 70, {F::FRIEND_GRAY_LIST}, ROWS::DATA),
    Point(39, kP2, 110, 55, u"友達はまだいません", 10, 34, {}, {F::IS_FRIEND_ZERO}),
    Slice(165, kP2, 8, 127, 205, 38, kSubtitle),
    {.uid = 102, .kind = KIND::GROUP, .parent = 165, .dx = 2, .dy = 2, .width = 201, .height = 25,
     .show = {F::HAS_PARTNER}},
    {.uid = 104, .kind = KIND::IMAGE, .parent = 102, .dx = 3, .dy = 12, .width = 24, .height = 20, .pack = PACK::GAME,
     .image = kFrame01},
    {.uid = 105, .kind = KIND::SPRITE, .parent = 104, .dx = 12, .dy = 10, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .scale = 100, .imageRef = {F::PARTNER_HEAD}, .tint = {F::PARTNER_TINT}},
    Text(106, 102, 28, 18, 74, 10, u"<0>", 8, 33, {F::PARTNER_NAME}),
    Point(107, 102, 193, 3, u"<0>", 8, 20, {F::PARTNER_RELATION}),
    Point(108, 102, 194, 22, u"交際期間 <0>日", 8, 36, {F::PARTNER_PERIOD}),
    Point(103, 165, 102, 22, u"恋人はまだいません", 10, 34, {}, {F::NO_PARTNER}),
    {.uid = 188, .kind = KIND::IMAGE, .parent = kP2, .dx = 75, .dy = 119, .width = 72, .height = 17,
     .pack = PACK::GAME, .image = kCombination},
    Text(185, 188, 10, -2, 51, 8, u"恋人", 8, 34),
    Point(189, kP2, 211, 6, u"仲の良い人 全 <0>人", 8, 36, {F::TOTAL_FRIEND_NUM}),

    // Page 4: the diary (drawn before the tab bar, as the editor ordered it).
    {.uid = kP4, .kind = KIND::BOX, .parent = 166, .dx = 4, .dy = 3, .width = 221, .height = 162, .visible = false,
     .boxFill = kWhite},
    Point(195, kP4, 107, 8, u"日記", 10, 34),
    {.uid = 196, .kind = KIND::SCROLL_LIST, .parent = kP4, .dx = 1, .dy = 14, .width = 210, .height = 100,
     .list = SubFormCitizenInfo::LIST_DIARY},
    {.uid = kDiaryRow, .kind = KIND::ROW, .parent = 196},
    Box(209, kDiaryRow, 1, 1, 37, 19, Rgb(0xFFE3BF), 255, {}, ROWS::DATA),
    {.uid = 210, .kind = KIND::TEXT_LAYOUT, .parent = 209, .width = 37, .height = 18, .rows = ROWS::DATA,
     .text = u"<0>年\n<1> <2>", .args = {{F::DIARY_YEAR_LIST}, {F::DIARY_SEASON_LIST}, {F::DIARY_HOLIDAY_LIST}},
     .fontSize = 8, .lineSpace = 1, .anchor = 34},
    {.uid = 198, .kind = KIND::TEXT_LAYOUT, .parent = kDiaryRow, .dx = 40, .dy = 2, .width = 99, .height = 17,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::DIARY_NAME_LIST}}, .fontSize = 8, .lineSpace = 1, .anchor = 33},
    {.uid = 199, .kind = KIND::TEXT, .parent = kDiaryRow, .dx = 170, .dy = 7, .width = 38, .height = 8,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::DIARY_EFFECT_LIST}}, .fontSize = 8, .anchor = 36,
     .inBox = true},
    {.uid = 333, .kind = KIND::SPRITE, .parent = kDiaryRow, .dx = 147, .dy = 11, .rows = ROWS::DATA,
     .pack = PACK::GAME, .sebId = G::HAPPINESS_ICON_0},
    {.uid = 332, .kind = KIND::TEXT, .parent = 333, .dx = 8, .rows = ROWS::DATA, .text = u"<0>",
     .args = {{F::DIARY_HAPPINESS_LIST}}, .fontSize = 8, .anchor = 33},
    {.uid = 204, .kind = KIND::SPRITE, .parent = kDiaryRow, .dx = 195, .dy = 10, .show = {F::VIEW_DIARY_HEAD_LIST},
     .rows = ROWS::DATA, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .scale = 100,
     .imageRef = {F::DIARY_HEAD_LIST}},
    {.uid = SubFormCitizenInfo::UID_DIARY_BUTTON, .kind = KIND::IMAGE, .parent = kP4, .dx = 55, .dy = 138,
     .width = 111, .height = 26, .key = 4, .touchLeft = 30, .touchTop = 2, .touchGrowW = 60, .touchGrowH = 32,
     .focusUid = SubFormCitizenInfo::UID_DIARY_BUTTON, .pack = PACK::WINDOW, .image = W::BUTTON_00,
     .pressedImage = W::BUTTON_00_A},
    Point(213, SubFormCitizenInfo::UID_DIARY_BUTTON, 55, 13, u"もっと見る", 10, 34),
    Slice(220, kP4, -1, 116, 105, 22, kSubtitle),
    {.uid = 221, .kind = KIND::TEXT_LAYOUT, .parent = 220, .dx = 4, .dy = 2, .width = 100, .height = 17,
     .text = u"<0>", .args = {{F::GO_OUT_TEXT}}, .fontSize = 10, .anchor = 34},
    Slice(227, kP4, 108, 116, 105, 22, kSubtitle),
    {.uid = 228, .kind = KIND::TEXT_LAYOUT, .parent = 227, .dx = 4, .dy = 2, .width = 99, .height = 16,
     .text = u"<0>", .args = {{F::EATING_TEXT}}, .fontSize = 10, .anchor = 34},

    // The page tabs "1" to "6" at the panel's right edge.
    {.uid = SubFormCitizenInfo::UID_TAB_BAR, .kind = KIND::TAB_BAR, .parent = 166, .dx = 219, .dy = 5, .width = 7,
     .height = 157, .touchLeft = 30, .touchTop = 16, .touchGrowW = 16, .touchGrowH = 4, .value = {F::SCROLL_MAX},
     .gaugeMax = 6},

    // Page 5: vehicles.
    {.uid = kP5, .kind = KIND::GROUP, .parent = 166, .dx = 5, .dy = 5, .width = 208, .height = 158, .visible = false},
    Text(237, kP5, 1, 154, 213, 9, u"施設を利用するとたまに入手します", 9, 34),
    {.uid = 238, .kind = KIND::SCROLL_LIST, .parent = kP5, .dx = -3, .dy = -3, .width = 216, .height = 155,
     .list = SubFormCitizenInfo::LIST_VEHICLE},
    {.uid = kVehicleRow, .kind = KIND::ROW, .parent = 238},
    Box(355, kVehicleRow, 1, 1, 34, 29, Rgb(0xA3A3A3), 255, {}, ROWS::EMPTY),
    {.uid = 241, .kind = KIND::SPRITE, .parent = kVehicleRow, .dx = 18, .dy = 24, .show = {F::VIEW_VEHICLE_LIST},
     .rows = ROWS::DATA, .pack = PACK::HUMAN, .frame = 6, .scale = 50, .sebRef = {F::VEHICLE_SEB_LIST},
     .imageRef = {F::VEHICLE_IMG_LIST}},
    {.uid = 373, .kind = KIND::SPRITE, .parent = kVehicleRow, .dx = 18, .dy = 24, .alpha = 45,
     .show = {F::IS_VEHICLE_FIND_LIST}, .rows = ROWS::DATA, .pack = PACK::HUMAN, .frame = 6, .scale = 50,
     .sebRef = {F::VEHICLE_SEB_LIST}, .imageRef = {F::VEHICLE_IMG_LIST}},
    Box(242, kVehicleRow, 0, 1, 36, 10, kWhite, 130, {}, ROWS::DATA),
    {.uid = 240, .kind = KIND::TEXT, .parent = 242, .dx = 2, .dy = 1, .width = 32, .height = 8, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::VEHICLE_NAME_LIST}}, .fontSize = 6, .anchor = 34, .inBox = true},
    Box(376, kVehicleRow, 0, 0, 36, 31, kBlack, 130, {F::IS_VEHICLE_GRAY_LIST}, ROWS::DATA),

    // Page 3: the family tree.
    {.uid = kP3, .kind = KIND::BOX, .parent = 166, .dx = 4, .dy = 4, .width = 214, .height = 163, .visible = false,
     .boxOuter = Rgb(0x66923A), .boxFill = Rgb(0xC3E68E)},
    {.uid = 246, .kind = KIND::IMAGE, .parent = kP3, .dx = 58, .dy = -3, .width = 98, .height = 23,
     .pack = PACK::GAME, .image = kCombination},
    Point(247, 246, 49, 11, u"家系図", 8, 34),
    Line(255, 35, 34, 30, 1), Line(266, 51, 34, 1, 25), Line(260, 146, 34, 30, 1), Line(284, 161, 34, 1, 25),
    Line(285, 67, 70, 78, 1), Line(275, 106, 70, 1, 25), Line(278, 122, 107, 45, 1), Line(282, 145, 107, 1, 25),
    ARDEL_NODE(249, 4, 22, 293, u"祖父", 9, 40, 304, (Ref{F::GENERATION_HEAD_LIST, 0}),
               (Ref{F::VIEW_GENERATION_LIST, 0}), 361, 16, 2, (Ref{F::GENERATION_NAME_LIST, 0})),
    ARDEL_NODE(251, 65, 22, 294, u"祖母", 9, 45, 305, (Ref{F::GENERATION_HEAD_LIST, 1}),
               (Ref{F::VIEW_GENERATION_LIST, 1}), 362, 16, 2, (Ref{F::GENERATION_NAME_LIST, 1})),
    ARDEL_NODE(252, 115, 22, 297, u"外祖父", 9, 40, 307, (Ref{F::GENERATION_HEAD_LIST, 2}),
               (Ref{F::VIEW_GENERATION_LIST, 2}), 363, 16, 2, (Ref{F::GENERATION_NAME_LIST, 2})),
    ARDEL_NODE(253, 176, 22, 298, u"外祖母", 9, 44, 308, (Ref{F::GENERATION_HEAD_LIST, 3}),
               (Ref{F::VIEW_GENERATION_LIST, 3}), 364, 16, 1, (Ref{F::GENERATION_NAME_LIST, 3})),
    ARDEL_NODE(269, 36, 59, 299, u"父", 10, 40, 306, (Ref{F::GENERATION_HEAD_LIST, 4}),
               (Ref{F::VIEW_GENERATION_LIST, 4}), 365, 16, 2, (Ref{F::GENERATION_NAME_LIST, 4})),
    ARDEL_NODE(270, 145, 59, 300, u"母", 10, 40, 309, (Ref{F::GENERATION_HEAD_LIST, 5}),
               (Ref{F::VIEW_GENERATION_LIST, 5}), 366, 16, 1, (Ref{F::GENERATION_NAME_LIST, 5})),
    ARDEL_NODE(280, 167, 96, 301, u"配偶者", 10, 40, 310, (Ref{F::GENERATION_HEAD_LIST, 6}),
               (Ref{F::VIEW_GENERATION_LIST, 6}), 367, 16, 1, (Ref{F::GENERATION_NAME_LIST, 6})),
    ARDEL_NODE(283, 129, 129, 302, u"子", 10, 40, 311, (Ref{F::GENERATION_HEAD_LIST, 7}),
               (Ref{F::VIEW_GENERATION_LIST, 7}), 368, 0, 23, (Ref{F::GENERATION_NAME_LIST, 7})),
    // The resident's own node, its box orange.
    Slice(277, kP3, 91, 95, 31, 23, W::NINE_SLICE_20),
    Box(328, 277, 3, 2, 26, 19, Rgb(0xFFAE49)),
    Text(290, 277, -4, 23, 40, 10, u"自分", 8, 34, {}, {}, kBlue),
    {.uid = 289, .kind = KIND::SPRITE, .parent = 277, .dx = 16, .dy = 12, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::ICON_HEAD, .scale = 100, .imageRef = {F::HEAD}, .tint = {F::TOP}},
    Point(303, kP3, 5, 156, u"<0>世代目", 8, 33, {F::GENERATION_COUNT}),

    // Page 6: belongings.
    {.uid = kP6, .kind = KIND::GROUP, .parent = 166, .dx = 6, .dy = 3, .width = 210, .height = 167, .visible = false},
    {.uid = 345, .kind = KIND::SCROLL_LIST, .parent = kP6, .dx = -3, .dy = -1, .width = 216, .height = 156,
     .list = SubFormCitizenInfo::LIST_PRODUCT},
    {.uid = kProductRow, .kind = KIND::ROW, .parent = 345},
    Box(352, kProductRow, 1, 1, 34, 24, Rgb(0xE4E4E4), 255, {}, ROWS::EMPTY),
    {.uid = 351, .kind = KIND::SPRITE, .parent = kProductRow, .dx = 18, .dy = 10, .rows = ROWS::DATA,
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ICON_FRAME, .scale = 75, .imageRef = {F::PRODUCT_ICON_LIST},
     .firstLayerOnly = true},
    {.uid = 348, .kind = KIND::NUMBER, .parent = kProductRow, .dx = 35, .dy = 7, .show = {F::VIEW_PRODUCT_NUM_LIST},
     .rows = ROWS::DATA, .pack = PACK::NUM, .anchor = 20, .sebId = Res::RESNUM_SEB::NUM_5X7_O,
     .value = {F::PRODUCT_NUM_LIST}},
    {.uid = 354, .kind = KIND::TEXT, .parent = kProductRow, .dx = 1, .dy = 15, .width = 33, .height = 8,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::PRODUCT_NAME_LIST}}, .fontSize = 8, .anchor = 34,
     .inBox = true},
    Text(379, kP6, 0, 156, 213, 9, u"施設を利用するとたまに入手します", 9, 34),

    // The captions of pages 6 and 5, in the header.
    Text(344, 3, 137, 32, 52, 10, u"所持品", 10, 36),
    {.uid = 349, .kind = KIND::TEXT, .parent = 344, .dx = 92, .dy = 5, .text = u"<0> / <1>",
     .args = {{F::PRODUCT_HAVE_NUM}, {F::PRODUCT_HAVE_NUM_MAX}}, .fontSize = 10, .anchor = 36},
    Text(239, 3, 126, 30, 101, 14, u"移動距離 <0>", 10, 36, {F::DISTANCE_TEXT}),
    // The workplace line's key, invisible.
    {.uid = 377, .kind = KIND::BOX, .parent = 3, .dx = 104, .dy = 83, .width = 114, .height = 20,
     .show = {F::VIEW_WORK_PLACE_TOUCH}, .key = 2, .focusUid = 377},
    // ---- on the game view: the open requests ----
    {.uid = 374, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_BOTTOM_LEFT, .dx = 13, .dy = -16,
     .width = 22, .height = 22, .show = {F::HAS_REQUEST}, .pack = PACK::GAME, .image = Res::RESGAME_IMG::ICON_99},
    {.uid = 375, .kind = KIND::NUMBER, .parent = 374, .dx = 22, .dy = 12, .pack = PACK::NUM, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_6X8, .value = {F::REQUEST_NUM}},
};
// clang-format on
#undef ARDEL_BUBBLE
#undef ARDEL_NODE

// Each page's container on its own frame; the savings give way on pages 5
// and 6, the arrow shows on page 1 only, each caption on its page only, and
// the workplace key widens over the first page's line.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 142, .start = 4, .length = 2, .visible = false},
    {.uid = 334, .start = 1, .length = 5, .visible = false},
    {.uid = kP1, .start = 0, .x = 8, .y = 2, .width = 209, .height = 152},
    {.uid = kP2, .start = 1, .x = 1, .y = 1, .width = 218, .height = 166},
    {.uid = kP4, .start = 3, .x = 4, .y = 3, .width = 221, .height = 162},
    {.uid = kP5, .start = 4, .x = 5, .y = 5, .width = 208, .height = 158},
    {.uid = kP3, .start = 2, .x = 4, .y = 4, .width = 214, .height = 163, .red = 195, .green = 230, .blue = 142},
    {.uid = kP6, .start = 5, .x = 6, .y = 3, .width = 210, .height = 167},
    {.uid = 344, .start = 0, .length = 5, .visible = false},
    {.uid = 239, .start = 0, .length = 4, .visible = false},
    {.uid = 239, .start = 5, .length = 1, .visible = false},
    {.uid = 377, .start = 0, .x = 102, .y = 83, .width = 118, .height = 20, .touch = true, .variable = true},
};
// clang-format on

// One frame event per page, each stopping the timeline on its frame.
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = 3, .gotoEventId = NONE, .isStop = true},
    {.frame = 4, .eventId = 4, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = 2, .gotoEventId = NONE, .isStop = true},
    {.frame = 5, .eventId = 5, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

constexpr int32_t kBar = 0xEA7A00, kBarBorder = 0xE2E2E2, kBarBack = 0xC9B591;
// The parameters (2 x 2), friends (2 x 4), diary (1 x 5), vehicles (6 x 5)
// and belongings (6 x 6); nothing is chosen in them, they only scroll, and
// the key focus leaves each at its edges (on the profile, down from the
// parameters reaches the item button).
// clang-format off
constexpr List kLists[] = {
    {.uid = 42, .count = {F::PARAM_NAME_LIST}, .columns = 2, .visibleColumns = 2, .visibleRows = 2, .cellWidth = 107,
     .cellHeight = 21, .rowTemplate = kParamRow, .focusLeaves = true, .barColor = kBar, .barBorder = kBarBorder, .barBackground = kBarBack,
     .barOffset = 4, .selectedColor = Rgb(0xFFFFFF), .frameColor = Rgb(0xE2D8C7), .minCells = 4},
    {.uid = 26, .count = {F::FRIEND_HEAD_LIST}, .columns = 2, .visibleColumns = 2, .visibleRows = 4,
     .cellWidth = 101, .cellHeight = 26, .rowTemplate = kFriendRow, .focusLeaves = true, .barColor = kBar, .barBorder = kBarBorder,
     .barBackground = kBarBack, .barOffset = 4, .selectedColor = Rgb(0xFFFFFF), .frameColor = Rgb(0xC4C4C4),
     .minCells = 8},
    {.uid = 196, .count = {F::DIARY_NAME_LIST}, .visibleRows = 5, .cellWidth = 210, .cellHeight = 20,
     .rowTemplate = kDiaryRow, .focusLeaves = true, .barColor = kBar, .barBorder = kBarBorder, .barBackground = kBarBack, .barOffset = 4,
     .selectedColor = Rgb(0xFFFFFF), .frameColor = Rgb(0xAAAAAA), .minCells = 5},
    {.uid = 238, .count = {F::VEHICLE_NAME_LIST}, .columns = 6, .visibleColumns = 6, .visibleRows = 5,
     .cellWidth = 36, .cellHeight = 31, .rowTemplate = kVehicleRow, .focusLeaves = true, .barColor = kBar, .barBorder = kBarBorder,
     .barBackground = kBarBack, .barOffset = 4, .selectedColor = Rgb(0xFFE2BC), .otherColor = Rgb(0xFFE2BC),
     .frameColor = Rgb(0xFFFFFF), .minCells = 30},
    {.uid = 345, .count = {F::PRODUCT_ICON_LIST}, .columns = 6, .visibleColumns = 6, .visibleRows = 6,
     .cellWidth = 36, .cellHeight = 26, .rowTemplate = kProductRow, .focusLeaves = true, .barColor = kBar, .barBorder = kBarBorder,
     .barBackground = kBarBack, .barOffset = 4, .selectedColor = Rgb(0xFFFFFF), .frameColor = Rgb(0xEEEEEE),
     .minCells = 36},
};
// clang-format on
}  // namespace citizen_info

// Ties the tables together for the form. Each event's eventId equals its frame, so page index,
// timeline frame and TimeLineEventId agree from 0 to 5; a new page needs a container, a key, an
// event and a higher timeLineLength and MAX_ID together. kLists must keep the order of the LIST
// enum, since the list elements refer to their entry by that index. The counts come from the
// arrays and follow by themselves. pageCount isn't the number of tabbed pages, which is six. The
// header's extern declaration gives this const object external linkage; without it the name would
// be local to the file.
const Layout kSubFormCitizenInfo{.name = u"SubFormCitizenInfo",
                                 .elements = citizen_info::kRows,
                                 .elementCount = CountOf(citizen_info::kRows),
                                 .frameEvents = citizen_info::kEvents,
                                 .frameEventCount = CountOf(citizen_info::kEvents),
                                 .timeLineLength = 6,
                                 .windowWidth = 240,
                                 .windowHeight = 217,
                                 .keys = citizen_info::kKeys,
                                 .keyCount = CountOf(citizen_info::kKeys),
                                 .lists = citizen_info::kLists,
                                 .listCount = CountOf(citizen_info::kLists),
                                 .maxEventId = SubFormCitizenInfo::TimeLineEventId::MAX_ID,
                                 .playTimeLine = true,
                                 .titleX = 45,
                                 .hideWhenCovered = false,
                                 .pageCount = 2,
                                 .pageKeyLeft = 8,
                                 .pageKeyRight = 9};

}  // namespace ardel::game::layout
