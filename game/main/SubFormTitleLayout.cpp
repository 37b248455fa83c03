// The layout of SubFormTitle: the scene's layers, the logo, the buttons, the
// version and the trophies, in drawing order. The screen places the
// screen-relative elements itself (OnDrawData).
#include "game/forms/layout/Res.h"
#include "game/main/SubFormTitle.h"

namespace ardel::game::layout {
namespace {
using TitleField = SubFormTitle::FIELD;
// Opaque white in ARGB order, for the sound button's label and the outline of the version text.
// The literal is unsigned because 0xFFFFFFFF is above the largest int32_t, 2147483647; the cast
// keeps the 32 bits and the stored value is -1. OnDrawFront9 in the screen's code writes the same
// cast for the title under the logo, and does not use this constant, so a change of colour here
// does not reach that text.
constexpr int32_t kTitleWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Opaque black, for the start button's caption and the version text. The 0xFF on top is the alpha
// and has to be there: a plain 0 would also have no red, green or blue but would be fully
// transparent, and the 0x60000000 which OnDrawFront9 fills its box with is the same black at 96 of
// 255. Stored as an int32_t the value is -16777216, so code handling these colours must not take a
// negative number for a missing one.
constexpr int32_t kTitleBlack = static_cast<int32_t>(0xFF000000u);
using T = Res::RESTITLE_IMG;
using S = Res::RESTITLE_SEB;

// clang-format off
constexpr Element kTitleRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 420, .height = 240},
    // The band behind the scene, as wide as the screen.
    {.uid = 8, .kind = KIND::NINE_SLICE, .parent = 2, .width = 240, .height = 600, .pack = PACK::TITLE,
     .image = T::BG},
    // The scene, bottom-centred on the screen.
    {.uid = 34, .kind = KIND::GROUP, .parent = 2, .width = 240, .height = 300},
    {.uid = 14, .kind = KIND::PATTERN, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dx = 1, .dy = -122,
     .width = 605, .height = 150, .pack = PACK::TITLE, .image = T::BG_04, .scale = 50},
    // The sunlight, added over the sky (drawn by the screen).
    {.uid = 47, .kind = KIND::HOOK, .parent = 34, .place = PLACE::CENTRE, .dy = -189, .width = 600, .height = 600,
     .hook = 47},
    {.uid = 11, .kind = KIND::PATTERN, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dx = 1, .dy = -78,
     .width = 600, .height = 250, .pack = PACK::TITLE, .image = T::BG_02, .scale = 50},
    // The people on the far shore, and the walkers passing behind them.
    {.uid = 22, .kind = KIND::SPRITE, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dx = -43, .dy = -82, .width = 36,
     .height = 36, .pack = PACK::TITLE, .image = T::HITO_03, .sebId = S::HITO, .scale = 75, .anim = ANIM::LOOP},
    {.uid = 18, .kind = KIND::SPRITE, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dx = -76, .dy = -77, .width = 36,
     .height = 36, .pack = PACK::TITLE, .image = T::HITO_01, .sebId = S::HITO, .scale = 75, .anim = ANIM::LOOP},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dx = 60, .dy = -79, .width = 36,
     .height = 36, .pack = PACK::TITLE, .sebId = S::HITO, .scale = 75, .anim = ANIM::LOOP},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dy = -82, .width = 36,
     .height = 36, .pack = PACK::TITLE, .image = T::HITO_02, .sebId = S::HITO, .scale = 75, .anim = ANIM::LOOP},
    {.uid = 26, .kind = KIND::HOOK, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dy = -102, .width = 600,
     .height = 3, .hook = 26},
    {.uid = 12, .kind = KIND::PATTERN, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dx = -3, .dy = -68,
     .width = 610, .height = 90, .pack = PACK::TITLE, .image = T::BG_03, .scale = 75},
    // The passing car, and the car on the near road.
    {.uid = 23, .kind = KIND::HOOK, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dy = -94, .width = 600, .height = 3,
     .hook = 23},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dx = -23, .dy = -5, .width = 100,
     .height = 80, .pack = PACK::TITLE, .sebId = S::CAR_00, .frameRef = {TitleField::CAR_FRAME}},
    {.uid = 10, .kind = KIND::PATTERN, .parent = 34, .place = PLACE::BOTTOM_CENTRE, .dx = -1, .dy = 42,
     .width = 600, .height = 200, .pack = PACK::TITLE, .image = T::BG_01},
    {.uid = 36, .kind = KIND::IMAGE, .parent = 34, .dx = 61, .dy = 179, .width = 36, .height = 36,
     .show = {TitleField::COMPLETE_LIVING}, .pack = PACK::TITLE, .image = T::TOROPHY_1},
    {.uid = 37, .kind = KIND::HOOK, .parent = 36, .dx = 5, .dy = 4, .width = 26, .height = 30, .hook = 37},
    {.uid = 35, .kind = KIND::IMAGE, .parent = 34, .dx = 144, .dy = 179, .width = 36, .height = 36,
     .show = {TitleField::COMPLETE_HAPPINESS}, .pack = PACK::TITLE, .image = T::TOROPHY_0},
    {.uid = 39, .kind = KIND::HOOK, .parent = 35, .dx = 5, .dy = 4, .width = 26, .height = 30, .hook = 39},
    // The logo, then the title text under it.
    {.uid = 9, .kind = KIND::IMAGE, .parent = 2, .width = 240, .height = 160, .pack = PACK::TITLE,
     .image = T::LOGO_2X},
    {.uid = 46, .kind = KIND::HOOK, .parent = 2, .hook = 9},
    // The logo's glint, added over it.
    {.uid = 45, .kind = KIND::HOOK, .parent = 2, .hook = 45},
    // The sound button and its label.
    {.uid = 7, .kind = KIND::SPRITE, .parent = 2, .width = 64, .height = 32, .key = 1, .touchLeft = 72,
     .touchTop = 26, .touchGrowW = 80, .touchGrowH = 20, .pack = PACK::LOAD, .sebId = Res::RESLOAD_SEB::CHANGE_BTN,
     .frameRef = {TitleField::VOLUME_BTN_FRAME}},
    {.uid = 33, .kind = KIND::TEXT, .parent = 7, .dx = -11, .dy = -12, .width = 22, .height = 8, .text = u"ｻｳﾝﾄﾞ",
     .fontSize = 8, .anchor = 34, .color = kTitleWhite, .inBox = true},
    // The start button.
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 2, .width = 122, .height = 32, .key = 0, .touchLeft = 50,
     .touchTop = 20, .touchGrowW = 100, .touchGrowH = 30, .focusUid = 4, .pack = PACK::TITLE,
     .image = T::NINE_SLICE_TI, .chips = 30},
    {.uid = 5, .kind = KIND::TEXT, .parent = 4, .width = 122, .height = 32, .text = u"スタート", .fontSize = 12,
     .anchor = 34, .color = kTitleBlack, .inBox = true},
    {.uid = 43, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::MIDDLE_LEFT, .dx = 4, .dy = -1, .width = 20,
     .height = 20, .pack = PACK::TITLE, .image = T::TITLE_ICON},
    {.uid = 6, .kind = KIND::TEXT, .parent = 2, .width = 38, .height = 10, .text = u"ver.<0>",
     .args = {{TitleField::VERSION}}, .fontSize = 10, .anchor = 68, .color = kTitleBlack, .bold = true,
     .outline = kTitleWhite},
    // The side fills for wide screens.
    {.uid = 30, .kind = KIND::PATTERN, .parent = 2, .width = 350, .height = 540, .pack = PACK::LOAD,
     .image = Res::RESLOAD_IMG::TILE_BG00},
    {.uid = 32, .kind = KIND::PATTERN, .parent = 2, .width = 350, .height = 540, .pack = PACK::LOAD,
     .image = Res::RESLOAD_IMG::TILE_BG00},
};
// clang-format on
}  // namespace

// The screen's code finds these elements by number, so a changed uid must also be changed there:
// OnDrawData places and sways them by uid, Update checks the pictures of the six tiled layers, and
// START_UID is 4. Hooks go by their hook value instead; element 46 carries hook 9, which draws the
// title text from the position of logo 9. Hook 45 reads that position too, so both rows stand
// after the logo. The constructor repeats the start button's 122 x 32 and its 50 and 20 touch
// margins for the press effect. No lists are given, as the screen has none.
const Layout kSubFormTitle{.name = u"SubFormTitle",
                           .elements = kTitleRows,
                           .elementCount = CountOf(kTitleRows),
                           .maxEventId = SubFormTitle::MAX_ID,
                           .hideWhenCovered = false,
                           .owned = true};

}  // namespace ardel::game::layout
