// The layout of SubFormUIInvite: the banner's box along the bottom of the
// game view, in its portrait or its landscape size, with the one sentence
// centred in it.
#include "game/screens/visitors/SubFormUIInvite.h"

namespace ardel::game::layout {

namespace invite {
using F = SubFormUIInvite::FIELD;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr const char16_t* kText = u"招待したい場所を選んでください";

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 40},
    {.uid = 3, .kind = KIND::BOX, .parent = 2, .place = PLACE::SCREEN_BOTTOM_CENTRE, .dy = -37, .width = 240,
     .height = 40, .show = {F::IS_TATE}, .boxOuter = Rgb(0x958E6B), .boxInner = Rgb(0xDDC5C5),
     .boxFill = Rgb(0xFFFEEC)},
    {.uid = 4, .kind = KIND::TEXT, .parent = 3, .place = PLACE::CENTRE, .width = 193, .height = 33, .text = kText,
     .fontSize = 11, .anchor = 34, .inBox = true},
    {.uid = 5, .kind = KIND::BOX, .parent = 2, .place = PLACE::SCREEN_BOTTOM_CENTRE, .dy = -20, .width = 240,
     .height = 26, .show = {F::IS_TATE}, .showNot = true, .boxOuter = Rgb(0x958E6B), .boxInner = Rgb(0xDDC5C5),
     .boxFill = Rgb(0xFFFEEC)},
    {.uid = 6, .kind = KIND::TEXT, .parent = 5, .place = PLACE::CENTRE, .width = 193, .height = 24, .text = kText,
     .fontSize = 11, .anchor = 34, .inBox = true},
};
// clang-format on
}  // namespace invite

const Layout kSubFormUIInvite{.name = u"SubFormUIInvite",
                              .elements = invite::kRows,
                              .elementCount = CountOf(invite::kRows),
                              .skipOpening = true,
                              .owned = true};

}  // namespace ardel::game::layout
