// The layout of SubFormWeddingInfo: the window "結婚式場" with its page
// number and arrows, the wedding picture with the hall, and under it either
// the couple in preparation (their figures, names and "結婚式を準備中") or
// the booking view (the empty line, or the couple button with its cost).
#include "game/forms/layout/Res.h"
#include "game/screens/weddings/SubFormWeddingInfo.h"

namespace ardel::game::layout {

namespace wedding_info {
using F = SubFormWeddingInfo::FIELD;
constexpr int32_t kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"<0>", .args = {{F::WINDOW_TITLE, 0}}},
    {.uid = 40, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140, .touchLeft = 30, .touchTop = 10,
     .touchGrowW = 60, .touchGrowH = 20},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 226, .height = 120,
     .alpha = 190, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_MARRIAGE},
    // The picture clips the hall standing in it.
    {.uid = 41, .kind = KIND::CLIP, .parent = 4, .dx = -1, .dy = -1, .width = 228, .height = 122},
    // The page's hall: its type's own one-cell picture, half again as large
    // so that it stands as tall as the scene.
    {.uid = 8, .kind = KIND::SPRITE, .parent = 41, .dx = 1 + 111, .dy = 1 + 120, .width = 144, .height = 200,
     .pack = PACK::CHIPS, .scale = 150, .sebRef = {F::HALL_SEB, 0}, .imageRef = {F::HALL_IMG, 0},
     .firstLayerOnly = true},
    // ---- the couple in preparation ----
    {.uid = 14, .kind = KIND::GROUP, .parent = 3, .dx = 15, .dy = 154, .width = 205, .height = 59,
     .show = {F::IS_WEDDING, 0}},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 14, .dx = 58, .dy = 45, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::CITIZEN_SEB, 0},
     .layers = {{}, {F::CITIZEN_BODY, 0}, {F::CITIZEN_ARM, 0}, {F::CITIZEN_HEAD, 0}}, .tint = {F::CITIZEN_TOP, 0}},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 15, .dx = -36, .width = 73, .height = 14, .text = u"<0>",
     .args = {{F::CITIZEN_NAME, 0}}, .fontSize = 8, .anchor = 34},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 14, .dx = 149, .dy = 45, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .flipMode = 1, .anim = ANIM::LOOP, .sebRef = {F::PARTNER_SEB, 0},
     .layers = {{}, {F::PARTNER_BODY, 0}, {F::PARTNER_ARM, 0}, {F::PARTNER_HEAD, 0}}, .tint = {F::PARTNER_TOP, 0}},
    {.uid = 19, .kind = KIND::TEXT_LAYOUT, .parent = 16, .place = PLACE::TOP_CENTRE, .dx = -10, .width = 73,
     .height = 14, .text = u"<0>", .args = {{F::PARTNER_NAME, 0}}, .fontSize = 8, .anchor = 34},
    {.uid = 17, .kind = KIND::TEXT_LAYOUT, .parent = 14, .place = PLACE::TOP_CENTRE, .dy = 2, .width = 195,
     .height = 12, .text = u"結婚式を準備中", .fontSize = 12, .anchor = 34},
    // ---- the booking view ----
    {.uid = 13, .kind = KIND::GROUP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 160, .width = 220, .height = 44,
     .show = {F::IS_WEDDING, 0}, .showNot = true},
    {.uid = 12, .kind = KIND::TEXT_LAYOUT, .parent = 13, .place = PLACE::TOP_CENTRE, .dy = 11, .width = 220,
     .height = 21, .show = {F::IS_NONE_COUPLE, 0}, .text = u"結婚できるカップルがいません", .fontSize = 12,
     .anchor = 34},
    {.uid = 22, .kind = KIND::NINE_SLICE, .parent = 13, .place = PLACE::BOTTOM_CENTRE, .dy = -7, .width = 130,
     .height = 32, .show = {F::IS_NONE_COUPLE, 0}, .showNot = true, .key = 1, .touchLeft = 30, .touchTop = 20,
     .touchGrowW = 60, .touchGrowH = 40, .focusUid = 22, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_10, .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_10_A,
     .expand = 0.945f},
    {.uid = 10, .kind = KIND::TEXT_LAYOUT, .parent = 22, .place = PLACE::CENTRE, .dx = 1, .width = 119,
     .height = 12, .text = u"カップルを選ぶ", .fontSize = 12, .anchor = 34},
    {.uid = 20, .kind = KIND::BALLOON, .parent = 22, .place = PLACE::TOP_CENTRE, .dy = 8, .width = 61, .height = 9,
     .text = u"<0>万", .args = {{F::COST, 0}}, .fontSize = 9, .anchor = 66, .color = kBalloonBlue},
};
// clang-format on
}  // namespace wedding_info

const Layout kSubFormWeddingInfo{.name = u"SubFormWeddingInfo",
                                 .elements = wedding_info::kRows,
                                 .elementCount = CountOf(wedding_info::kRows),
                                 .windowWidth = 240,
                                 .windowHeight = 217,
                                 .maxEventId = SubFormWeddingInfo::MAX_ID,
                                 .titleX = 45,
                                 .pageCount = 2,
                                 .pageKeyLeft = 8,
                                 .pageKeyRight = 9,
                                 .hideOnceCovered = true};

}  // namespace ardel::game::layout
