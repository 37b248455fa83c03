// The layout of SubFormWeddingTop: the window "相談" with the framed line
// "結婚式をやりたいそうです", the home picture with the two residents and
// their name plates, and the "開催する" button with the cost's balloon.
#include "game/forms/layout/Res.h"
#include "game/screens/weddings/SubFormWeddingTop.h"

namespace ardel::game::layout {

namespace wedding_top {
using F = SubFormWeddingTop::FIELD;
// Written as an unsigned literal because it is above the int32_t maximum; the cast keeps the bits
// and gives the negative number -15972869. The top byte is the opacity, here full.
constexpr int32_t kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);
// White at opacity 0xBE, 190 of 255 or about three quarters, so the home picture still shows
// through the name plates. Each plate is 100 wide and set 3 in from its side of the 226 wide
// picture: the left one spans 3 to 103, the right one 123 to 223, which leaves 20 between them.
// The name texts are children of the plates and move with them.
constexpr int32_t kPlate = static_cast<int32_t>(0xBEFFFFFFu);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"相談"},
    {.uid = 17, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 27, .width = 232,
     .height = 152, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18, .expand = 0.945f},
    {.uid = 7, .kind = KIND::TEXT, .parent = 17, .dx = 121, .dy = 14, .width = 141, .height = 12,
     .text = u"結婚式をやりたいそうです", .fontSize = 12, .anchor = 34},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 3, .dx = 8, .dy = 54, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::BG_HOME},
    {.uid = 18, .kind = KIND::BOX, .parent = 4, .place = PLACE::MIDDLE_LEFT, .dx = 3, .dy = -2, .width = 100,
     .height = 23, .boxFill = kPlate},
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 18, .place = PLACE::CENTRE, .width = 88, .height = 14,
     .text = u"<0>", .args = {{F::CITIZEN_NAME, 0}}, .fontSize = 10, .anchor = 34},
    {.uid = 20, .kind = KIND::BOX, .parent = 4, .place = PLACE::MIDDLE_RIGHT, .dx = -3, .dy = -2, .width = 100,
     .height = 23, .boxFill = kPlate},
    {.uid = 9, .kind = KIND::TEXT_LAYOUT, .parent = 20, .place = PLACE::CENTRE, .width = 88, .height = 14,
     .text = u"<0>", .args = {{F::PARTNER_NAME, 0}}, .fontSize = 10, .anchor = 34},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 4, .dx = 79, .dy = 101, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::CITIZEN_SEB, 0},
     .layers = {{}, {F::CITIZEN_BODY, 0}, {F::CITIZEN_ARM, 0}, {F::CITIZEN_HEAD, 0}}, .tint = {F::CITIZEN_TOP, 0}},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 4, .dx = 143, .dy = 101, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .flipMode = 1, .anim = ANIM::LOOP, .sebRef = {F::PARTNER_SEB, 0},
     .layers = {{}, {F::PARTNER_BODY, 0}, {F::PARTNER_ARM, 0}, {F::PARTNER_HEAD, 0}}, .tint = {F::PARTNER_TOP, 0}},
    {.uid = 15, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 51, .dy = 184, .width = 134, .height = 27, .key = 2,
     .touchLeft = 40, .touchTop = 30, .touchGrowW = 80, .touchGrowH = 60, .focusUid = 15, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_14, .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_04_A,
     .expand = 0.945f},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 15, .place = PLACE::CENTRE, .width = 47, .height = 12,
     .text = u"開催する", .fontSize = 12, .anchor = 34},
    {.uid = 14, .kind = KIND::BALLOON, .parent = 15, .dx = 63, .dy = 5, .width = 79, .height = 9,
     .text = u"費用 <0>万", .args = {{F::COST, 0}}, .fontSize = 9, .anchor = 66, .color = kBalloonBlue},
};
// clang-format on
}  // namespace wedding_top

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this source and the constructor's reference to it would not link. CountOf
// follows the table, so a new row needs no count changed, but a new FIELD used in a row also needs
// its entry in the constructor's kFields. The button's touch area reaches 40 past each side and 30
// above and below, 214 by 87 around a 134 by 27 picture.
const Layout kSubFormWeddingTop{.name = u"SubFormWeddingTop",
                                .elements = wedding_top::kRows,
                                .elementCount = CountOf(wedding_top::kRows),
                                .windowWidth = 240,
                                .windowHeight = 217,
                                .maxEventId = SubFormWeddingTop::MAX_ID};

}  // namespace ardel::game::layout
