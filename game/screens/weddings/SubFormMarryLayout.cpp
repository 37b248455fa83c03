// The layout of SubFormMarry: the "入籍" window with the panel of the two
// houses (faded unless chosen) and their value bars, the two spouses with
// their pets and names, the family-name and house buttons with their
// highlights, the line asking for the choice and the "決定" button.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/weddings/SubFormMarry.h"

namespace ardel::game::layout {

namespace marry {
using F = SubFormMarry::FIELD;
// The alpha goes into the top byte above a 24-bit colour, so Rgb(0xFDD22C) gives 0xFFFDD22C, which
// is -142804 as int32_t. The shift is done on uint32_t because 0xFF moved up by 24 bits does not
// fit a signed int. The colour must stay within 24 bits, or its extra bits are ORed into the
// alpha.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// The first two are the looks that Bar picks between, the third fills the box made by Chosen. All
// three take the default alpha of 0xFF, so the slight transparency of a bar comes from the
// element's own alpha of 220.
constexpr int32_t kPlain = Rgb(0xF0F0F0), kGold = Rgb(0xFDD22C), kChosen = Rgb(0xFFDEB2);
constexpr int32_t kWhite = Rgb(0xFFFFFF), kGrey = Rgb(0x808080), kOutline = Rgb(0x404040);
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);

// A value bar in its plain or its gold colour, as the field says.
constexpr Element Bar(int16_t uid, int16_t parent, PLACE place, int16_t dy, int8_t index, bool gold) {
  // Value-initialised, so whatever this helper does not set keeps the default of Element. The
  // other helpers below start in the same way.
  Element e{};
  // Each bar is listed twice at the same place and size, and only the uid and the gold flag
  // differ. In the rows the gold twin has the uid of the plain one plus 100, for example 96 and
  // 196.
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.place = place, e.dy = dy, e.width = 70, e.height = 10;
  // The twins read the same IS_GOLD entry and showNot reverses the test for the plain one, so one
  // of the two is seen at a time. The index is the house times 2, plus 0 for the land price or 1
  // for the comfort: the comfort of house 1 is 1 * 2 + 1 = 3, used by the bars 100 and 200.
  e.alpha = 220, e.show = Ref{F::IS_GOLD, index}, e.showNot = !gold, e.boxFill = gold ? kGold : kPlain;
  return e;
}
// A choice button: a white box with a grey frame.
constexpr Element Choice(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t key, int16_t left, int16_t top,
                         int16_t growH) {
  // The second button of a row is a child of the first, so its dx counts from there: button 67 has
  // dx 110 under button 64 with dx 18, which puts it at 128 in the panel. Moving the first button
  // moves both.
  Element e{};
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.dx = dx, e.dy = dy, e.width = 77, e.height = 24;
  // The touch area is larger than the box and differs by side so that neighbours stay apart. The
  // left button at 18 reaches from 18 - 21 = -3 over 77 + 37 = 114 to 111, and the right one at
  // 128 begins at 128 - 14 = 114. A house button passes growH 63 with top 0, so its area is 24 +
  // 63 = 87 high and grows only downwards.
  e.key = key, e.touchLeft = left, e.touchTop = top, e.touchGrowW = 37, e.touchGrowH = growH, e.focusUid = uid;
  e.boxOuter = kGrey, e.boxFill = kWhite;
  return e;
}
// The highlight of a chosen button.
constexpr Element Chosen(int16_t uid, int16_t parent, F field, int8_t index) {
  // It carries no key of its own, so the press belongs to the Choice under it. The rows list the
  // button, then this box, then the label; the box is as large as the label and filled, so it has
  // to lie beneath the text.
  Element e{};
  // These numbers follow from the 77 by 24 of Choice: 7 on the left leaves 8 on the right, and 5
  // above leaves 4 below. A change of the button's size needs a change here too.
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.dx = 7, e.dy = 5, e.width = 62, e.height = 15;
  // The field is a parameter because the family-name and the house buttons share this helper. For
  // the houses it is the same IS_SELECT_HOUSE entry that House reads, so the highlight and the
  // unfaded picture change together.
  e.show = Ref{field, index}, e.boxFill = kChosen;
  return e;
}
// The text is a pattern whose <0> is filled from the family name at the index. The family-name
// buttons pass the bare "<0>", and the house buttons pass "<0>の家", so both rows follow the same
// two names. The pattern has to be a string with static storage, such as a literal, because the
// table is built at compile time.
constexpr Element Label(int16_t uid, int16_t parent, const char16_t* text, int8_t index) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT_LAYOUT, e.parent = parent, e.place = PLACE::CENTRE, e.width = 62, e.height = 15;
  e.text = text, e.args[0] = Ref{F::FAMILY_NAMES, index}, e.fontSize = 8, e.anchor = 34;
  return e;
}
// A house of the chosen or the other look.
constexpr Element House(int16_t uid, int16_t parent, int16_t dx, int8_t index, bool chosen) {
  // Every house is listed twice, as a faded and as a full sprite with the same parent, offset and
  // index. Keep both rows alike, or the picture jumps when the choice changes.
  Element e{};
  // The sprite is 200 high while its CLIP parent is 96 by 70, so just a part of the building is
  // seen in the panel.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = dx, e.dy = 67, e.width = 96, e.height = 200;
  // IS_SELECT_HOUSE at the index decides between the twins: when it is set, the one with alpha 255
  // is shown, otherwise the one with alpha 90. The cast is there because the conditional yields an
  // int.
  e.alpha = static_cast<uint8_t>(chosen ? 255 : 90), e.show = Ref{F::IS_SELECT_HOUSE, index}, e.showNot = !chosen;
  // The picture is bound through the fields and not written into the table, since the rows are
  // constant and the buildings depend on the couple. Both looks read the same entries.
  e.pack = PACK::CHIPS, e.scale = 80, e.sebRef = Ref{F::BUILDING_SEBS, index},
  e.imageRef = Ref{F::BUILDING_IMGS, index};
  return e;
}

// Each pet sprite repeats its one reference in all six layers, so every part of the animation
// draws from that pet's image. The index is the spouse's, the same one that VIEW_PETS uses to show
// or hide the sprite.
constexpr Ref kPet0 = {F::PET_IMGS, 0}, kPet1 = {F::PET_IMGS, 1};

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dy = 1, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"入籍"},
    {.uid = 32, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 30, .width = 225,
     .height = 158, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .expand = 0.945f},
    // ---- the house of citizen2 ----
    {.uid = 54, .kind = KIND::CLIP, .parent = 32, .place = PLACE::BOTTOM_RIGHT, .dx = -5, .dy = -5, .width = 96,
     .height = 70},
    House(55, 54, 58, 1, false),
    House(80, 54, 58, 1, true),
    {.uid = 86, .kind = KIND::BOX, .parent = 54, .dx = 30, .width = 66, .height = 18, .alpha = 130,
     .boxFill = kWhite},
    Bar(96, 54, PLACE::TOP_RIGHT, 6, 2, false),
    Bar(196, 54, PLACE::TOP_RIGHT, 6, 2, true),
    {.uid = 87, .kind = KIND::TEXT_LAYOUT, .parent = 54, .place = PLACE::TOP_RIGHT, .dx = -10, .dy = 6, .width = 61,
     .height = 10, .text = u"地価 <0>万", .args = {{F::LAND_PRICES, 1}}, .fontSize = 8, .anchor = 36},
    Bar(100, 54, PLACE::TOP_RIGHT, 17, 3, false),
    Bar(200, 54, PLACE::TOP_RIGHT, 17, 3, true),
    {.uid = 88, .kind = KIND::TEXT_LAYOUT, .parent = 54, .place = PLACE::TOP_RIGHT, .dx = -10, .dy = 17,
     .width = 60, .height = 10, .text = u"住み心地 <0>", .args = {{F::COMFORTS, 1}}, .fontSize = 8, .anchor = 36},
    // ---- the house of citizen1 ----
    {.uid = 52, .kind = KIND::CLIP, .parent = 32, .place = PLACE::BOTTOM_LEFT, .dx = 5, .dy = -5, .width = 96,
     .height = 70},
    House(53, 52, 37, 0, false),
    House(78, 52, 37, 0, true),
    Bar(89, 52, PLACE::PARENT, 6, 0, false),
    Bar(189, 52, PLACE::PARENT, 6, 0, true),
    {.uid = 84, .kind = KIND::TEXT_LAYOUT, .parent = 52, .dx = 10, .dy = 6, .width = 60, .height = 10,
     .text = u"地価 <0>万", .args = {{F::LAND_PRICES, 0}}, .fontSize = 8, .anchor = 33},
    Bar(91, 52, PLACE::PARENT, 17, 1, false),
    Bar(191, 52, PLACE::PARENT, 17, 1, true),
    {.uid = 85, .kind = KIND::TEXT_LAYOUT, .parent = 52, .dx = 10, .dy = 17, .width = 60, .height = 10,
     .text = u"住み心地 <0>", .args = {{F::COMFORTS, 0}}, .fontSize = 8, .anchor = 33},
    {.uid = 21, .kind = KIND::TEXT_LAYOUT, .parent = 32, .place = PLACE::TOP_CENTRE, .dy = 63, .width = 26,
     .height = 17, .text = u"家", .fontSize = 10, .anchor = 34},
    // ---- the spouses, their pets and names ----
    {.uid = 46, .kind = KIND::SPRITE, .parent = 32, .dx = 83, .dy = 148, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::SEBS, 0},
     .layers = {{}, {F::BODIES, 0}, {F::ARMS, 0}, {F::HEADS, 0}}},
    {.uid = 81, .kind = KIND::SPRITE, .parent = 46, .dx = -23, .dy = 1, .width = 48, .height = 36,
     .show = {F::VIEW_PETS, 0}, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_PET_WAIT_FRONT,
     .anim = ANIM::LOOP, .layers = {kPet0, kPet0, kPet0, kPet0, kPet0, kPet0}},
    {.uid = 48, .kind = KIND::TEXT_LAYOUT, .parent = 46, .place = PLACE::BOTTOM_CENTRE, .dx = -37, .dy = -31,
     .width = 90, .height = 12, .text = u"<0>", .args = {{F::NAMES, 0}}, .fontSize = 9, .anchor = 36,
     .color = kWhite, .bold = true, .outline = kOutline},
    {.uid = 47, .kind = KIND::SPRITE, .parent = 32, .dx = 147, .dy = 148, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .flipMode = 1, .anim = ANIM::LOOP, .sebRef = {F::SEBS, 1},
     .layers = {{}, {F::BODIES, 1}, {F::ARMS, 1}, {F::HEADS, 1}}},
    {.uid = 82, .kind = KIND::SPRITE, .parent = 47, .dx = 23, .dy = 1, .width = 48, .height = 36,
     .show = {F::VIEW_PETS, 1}, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_PET_WAIT_FRONT, .flipMode = 1,
     .anim = ANIM::LOOP, .layers = {kPet1, kPet1, kPet1, kPet1, kPet1, kPet1}},
    {.uid = 49, .kind = KIND::TEXT_LAYOUT, .parent = 47, .place = PLACE::BOTTOM_RIGHT, .dx = 54, .dy = -31,
     .width = 90, .height = 12, .text = u"<0>", .args = {{F::NAMES, 1}}, .fontSize = 9, .anchor = 33,
     .color = kWhite, .bold = true, .outline = kOutline},
    // ---- the family-name buttons ----
    Choice(64, 32, 18, 28, 1, 21, 26, 26),
    Choice(67, 64, 110, 0, 2, 14, 26, 26),
    Chosen(68, 67, F::IS_SELECT_FAMILY_NAME, 1),
    Label(69, 67, u"<0>", 1),
    Chosen(66, 64, F::IS_SELECT_FAMILY_NAME, 0),
    Label(65, 64, u"<0>", 0),
    // ---- the house buttons, their areas reaching over the houses ----
    Choice(70, 32, 18, 60, 3, 21, 0, 63),
    Chosen(71, 70, F::IS_SELECT_HOUSE, 0),
    Label(72, 70, u"<0>の家", 0),
    Choice(73, 70, 110, 0, 4, 14, 0, 63),
    Chosen(74, 73, F::IS_SELECT_HOUSE, 1),
    Label(75, 73, u"<0>の家", 1),
    {.uid = 76, .kind = KIND::TEXT_LAYOUT, .parent = 32, .place = PLACE::TOP_CENTRE, .dy = 6, .width = 188,
     .height = 17, .text = u"苗字と住む家を選んでください", .fontSize = 10, .anchor = 34},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 32, .place = PLACE::TOP_CENTRE, .dy = 32, .width = 26,
     .height = 16, .text = u"苗字", .fontSize = 10, .anchor = 34},
    {.uid = 50, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = 2, .width = 100,
     .height = 32, .key = kSoft2, .touchLeft = 40, .touchTop = 3, .touchGrowW = 80, .touchGrowH = 63, .focusUid = 50,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01},
    {.uid = 51, .kind = KIND::TEXT, .parent = 50, .dx = 50, .dy = 16, .text = u"決定", .fontSize = 12,
     .anchor = 34},
};
// clang-format on
}  // namespace marry

// The count is taken from the table, so a new row needs no change here. The window size repeats
// that of the WINDOW element, uid 3, and has to be changed along with it. Neither keys nor frame
// events are given, so what changes on this screen comes from the bound fields.
const Layout kSubFormMarry{.name = u"SubFormMarry",
                           .elements = marry::kRows,
                           .elementCount = CountOf(marry::kRows),
                           .windowWidth = 240,
                           .windowHeight = 216,
                           .maxEventId = SubFormMarry::MAX_ID};

}  // namespace ardel::game::layout
