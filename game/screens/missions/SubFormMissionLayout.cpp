// The layout of SubFormMission: the window "役場 n / m" with its page
// arrows, the mission's name on a two-tone plate, the picture area with the
// person or the building on its ground under the typed introduction, the
// cost plate and the button "実施する".
#include "game/forms/layout/Res.h"
#include "game/screens/missions/SubFormMission.h"

namespace ardel::game::layout {

namespace mission {
using F = SubFormMission::FIELD;
// ORs a full alpha byte into a six-digit colour, so Rgb(0xCABC71) becomes 0xFFCABC71. The OR is
// done unsigned and cast at the end because the set top bit makes the int32_t negative:
// Rgb(0xFFFFFF) is -1. An OR can only set bits, so this helper cannot yield a translucent colour.
// The pale veil over the picture (uid 18) therefore spells out 0x78FFFFFF with its own cast.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// Fills the picture area's box (uid 4) behind the picture. The box is 222 by 114 and clips; the
// picture is larger, 226 by 120, but is shifted down by 13, more than the 3 it has to spare above
// when centred, so a strip of this white stays in view along the top edge. A change to the shift
// or to either height changes that strip.
constexpr int32_t kWhite = Rgb(0xFFFFFF);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 210, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_10, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 24, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 40, .touchTop = 10,
     .touchGrowW = 80, .touchGrowH = 10},
    // The picture area.
    {.uid = 4, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 41, .width = 222, .height = 114,
     .boxFill = kWhite, .clip = true},
    {.uid = 11, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::CENTRE, .dy = 13, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RECRUIT},
    {.uid = 18, .kind = KIND::BOX, .parent = 11, .width = 226, .height = 120, .boxFill = static_cast<int32_t>(0x78FFFFFFu)},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 11, .dx = 106, .dy = 94, .width = 16, .height = 6,
     .show = {F::VIEW_CITIZEN}, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT,
     .layers = {{}, {F::CITIZEN_BODY}, {F::CITIZEN_ARM}, {F::CITIZEN_HEAD}}},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 11, .dx = 113, .dy = 96, .width = 30, .height = 30,
     .show = {F::VIEW_CHARACTER}, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT,
     .anim = ANIM::LOOP, .imageRef = {F::CHARACTER_IMG}},
    {.uid = 23, .kind = KIND::BOX, .parent = 11, .dx = 131, .dy = 51, .width = 60, .height = 60,
     .show = {F::VIEW_BUILDING}, .clip = true},
    {.uid = 22, .kind = KIND::SPRITE, .parent = 23, .dx = 30, .dy = 53, .width = 48, .height = 200,
     .show = {F::VIEW_BUILDING}, .pack = PACK::CHIPS, .sebRef = {F::BUILDING_SEB}, .imageRef = {F::BUILDING_IMG},
     .modelHooks = true},
    // The introduction, typed out over the upper part of the picture.
    {.uid = 9, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 49, .width = 230,
     .height = 61, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 9, .place = PLACE::CENTRE, .width = 225, .height = 52,
     .text = u"<0>", .args = {{F::MISSION_INTRO}}, .fontSize = 10, .lineSpace = 3, .anchor = 34,
     .reveal = REVEAL::TYPING, .speed = 3000},
    {.uid = 14, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -6, .width = 122,
     .height = 29, .key = 1, .touchLeft = 30, .touchTop = 10, .touchGrowW = 60, .touchGrowH = 40, .focusUid = 14,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01, .pressedImage = Res::RESWINDOW_IMG::BUTTON_01_A},
    {.uid = 7, .kind = KIND::TEXT, .parent = 14, .place = PLACE::CENTRE, .dy = 1, .width = 106, .height = 16,
     .text = u"実施する", .fontSize = 12, .anchor = 34, .inBox = true},
    {.uid = 15, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 150, .width = 222,
     .height = 27, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_21},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 15, .place = PLACE::CENTRE, .dy = -1, .width = 155, .height = 19,
     .text = u"費用 <0>", .args = {{F::MISSION_COST}}, .fontSize = 12, .anchor = 34,
     .colorRef = {F::MISSION_COST_COLOR}},
    {.uid = 19, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 26, .width = 208, .height = 20,
     .boxOuter = Rgb(0xCABC71), .boxFill = Rgb(0xFFF09E)},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 19, .place = PLACE::CENTRE, .width = 190, .height = 14,
     .text = u"<0>", .args = {{F::MISSION_NAME}}, .fontSize = 10, .anchor = 34},
};
// clang-format on
}  // namespace mission

// The extern declaration in SubFormMission.h gives this const object external linkage; without
// that include it would be local to this source and the screen could not link to it. CountOf keeps
// elementCount right when rows are added, but the window size is written twice, here and in the
// row of uid 3, and both must change together. The uids are repeated too, as kIntro, kButton,
// kCost and others in SubFormMission, so a renumbered row needs its constant changed. Designated
// initialisers must follow the order in which Layout declares its members.
const Layout kSubFormMission{.name = u"SubFormMission",
                             .elements = mission::kRows,
                             .elementCount = CountOf(mission::kRows),
                             .windowWidth = 240,
                             .windowHeight = 210,
                             .maxEventId = SubFormMission::MAX_ID,
                             .titleX = 45,
                             .pageCount = 2,
                             .pageKeyLeft = 8,
                             .pageKeyRight = 9};

}  // namespace ardel::game::layout
