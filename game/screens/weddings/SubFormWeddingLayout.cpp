// The layout of SubFormWedding: the window "挙式準備" with the message frame,
// and the home scene (clipped to its picture) with the hearts under a white
// veil, the wedding hall and the two residents with their balloons; a tap
// anywhere presses key 0.
#include "game/forms/layout/Res.h"
#include "game/screens/weddings/SubFormWedding.h"

namespace ardel::game::layout {

namespace wedding {
using F = SubFormWedding::FIELD;
constexpr int32_t kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"挙式準備"},
    {.uid = 8, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -6, .width = 227,
     .height = 58, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_14_A, .expand = 0.945f},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 8, .place = PLACE::CENTRE, .width = 212, .height = 46,
     .text = u"<0>と<1>が\n結婚式の準備を始めました", .args = {{F::CITIZEN_NAME, 0}, {F::PARTNER_NAME, 0}},
     .fontSize = 12, .lineSpace = 2, .anchor = 34},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 3, .dx = 8, .dy = 30, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_HOME},
    // The picture clips what stands in it.
    {.uid = 40, .kind = KIND::CLIP, .parent = 4, .dx = -1, .dy = -1, .width = 228, .height = 122},
    {.uid = 41, .kind = KIND::GROUP, .parent = 40, .dx = 1, .dy = 1, .width = 226, .height = 120},
    {.uid = 17, .kind = KIND::PARTICLE, .parent = 41, .place = PLACE::CENTRE, .width = 216, .height = 110,
     .period = 20, .life = 100, .spreadY = true},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 17, .dx = -15, .dy = 23, .width = 48, .height = 60,
     .pack = PACK::EFFECT, .sebId = Res::RESEFFECT_SEB::EFFECT_HEART_00},
    {.uid = 13, .kind = KIND::BOX, .parent = 41, .place = PLACE::CENTRE, .width = 226, .height = 120, .alpha = 197,
     .boxFill = kWhite},
    // The wedding hall: its type's own one-cell picture, half again as
    // large so that it stands as tall as the scene.
    {.uid = 12, .kind = KIND::SPRITE, .parent = 41, .dx = 113, .dy = 111, .width = 144, .height = 200,
     .pack = PACK::CHIPS, .scale = 150, .sebRef = {F::HALL_SEB, 0}, .imageRef = {F::HALL_IMG, 0},
     .firstLayerOnly = true},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 41, .dx = 54, .dy = 112, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::CITIZEN_SEB, 0},
     .layers = {{}, {F::CITIZEN_BODY, 0}, {F::CITIZEN_ARM, 0}, {F::CITIZEN_HEAD, 0}}, .tint = {F::CITIZEN_TOP, 0}},
    // The balloons stand over the heads: our residents are 15 taller than
    // a balloon 27 above the feet allows.
    {.uid = 9, .kind = KIND::BALLOON, .parent = 6, .dy = -27 - 15, .width = 45, .height = 9, .text = u"がんばろう",
     .fontSize = 9, .anchor = 66, .color = kBalloonBlue},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 41, .dx = 166, .dy = 112, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .flipMode = 1, .anim = ANIM::LOOP, .sebRef = {F::PARTNER_SEB, 0},
     .layers = {{}, {F::PARTNER_BODY, 0}, {F::PARTNER_ARM, 0}, {F::PARTNER_HEAD, 0}}, .tint = {F::PARTNER_TOP, 0}},
    {.uid = 11, .kind = KIND::BALLOON, .parent = 7, .dy = -28 - 15, .width = 36, .height = 9, .text = u"たのしみ",
     .fontSize = 9, .anchor = 66, .color = kBalloonBlue},
};
// clang-format on
}  // namespace wedding

const Layout kSubFormWedding{.name = u"SubFormWedding",
                             .elements = wedding::kRows,
                             .elementCount = CountOf(wedding::kRows),
                             .windowWidth = 240,
                             .windowHeight = 217,
                             .maxEventId = SubFormWedding::MAX_ID,
                             .fullScreenTapKey = 0};

}  // namespace ardel::game::layout
