// The layout of SubFormTownRevitalizationExecute: no timeline, no key
// frames; the window holds the start text, the name's line and the
// project's animation.
#include "game/forms/layout/Res.h"
#include "game/screens/reports/SubFormTownRevitalizationExecute.h"

namespace ardel::game::layout {

namespace revitalization_execute {
using F = SubFormTownRevitalizationExecute::FIELD;
// Describes the start notice as one constant table, with window 3 holding the typed text, the name
// line and the picture, all three filled through FIELD. Row 4 is the text that OnTouch looks up as
// kStartText, so its uid must stay equal to that constant. The constant here is the key that a tap
// anywhere sends.
constexpr int16_t kSoft2 = 22;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 230, .height = 136, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_02, .text = u""},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::CENTRE, .dy = 41, .width = 207, .height = 41,
     .text = u"<0>", .args = {{F::TEXT}}, .fontSize = 12, .anchor = 34, .reveal = REVEAL::TYPING, .endArrow = true,
     .inputWhileTyping = true},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 8, .width = 202,
     .height = 14, .text = u"<0>を開始!", .args = {{F::NAME}}, .fontSize = 12, .anchor = 34,
     .color = static_cast<int32_t>(0xFFFFFFFFu), .bold = true},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 22, .width = 102, .height = 66,
     .pack = PACK::EVENT, .anim = ANIM::LOOP, .sebRef = {F::SEB_ID}},
};
// clang-format on
}  // namespace revitalization_execute

// Without frame events or keys, nothing here changes over time except the typing text and the
// looping sprite. The window size repeats row 3's 230 by 136, so the two should change together.
// The tap key reaches OnTouch, which acts on it only while the second soft label is MODORU.
const Layout kSubFormTownRevitalizationExecute{.name = u"SubFormTownRevitalizationExecute",
                                               .elements = revitalization_execute::kRows,
                                               .elementCount = CountOf(revitalization_execute::kRows),
                                               .windowWidth = 230,
                                               .windowHeight = 136,
                                               .titleX = 40,
                                               .hideWhenCovered = false,
                                               .fullScreenTapKey = revitalization_execute::kSoft2};

}  // namespace ardel::game::layout
