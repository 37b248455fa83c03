// The layout of SubFormUseItemBuilding: the window "建物の強化" with the
// type's rank, name, land price and popularity and visit price (comfort for
// a house), the framed scene with the value bar, the building on its
// ground, the icon drop and the sparkles, the strip the clapping character
// rises in with its balloon, and the point the difference floats at. Four
// timeline frames: the drop (25 updates), the use (40), the settling (15)
// and the end, from which "戻る" shows and a tap closes.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/items/SubFormUseItemBuilding.h"

namespace ardel::game::layout {

namespace use_item_building {
using F = SubFormUseItemBuilding::FIELD;
using U = SubFormUseItemBuilding;
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);

constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .chips = 40, .text = u"建物の強化"},
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 14, .dy = 67, .width = 212, .height = 124,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_01},
    {.uid = 34, .kind = KIND::CLIP, .parent = 10, .place = PLACE::CENTRE, .width = 208, .height = 120},
    {.uid = 33, .kind = KIND::IMAGE, .parent = 34, .place = PLACE::TOP_CENTRE, .dy = -2, .width = 226, .height = 120,
     .alpha = 228, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    {.uid = 36, .kind = KIND::NINE_SLICE, .parent = 33, .place = PLACE::BOTTOM_CENTRE, .dy = 5, .width = 210,
     .height = 25, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_21},
    {.uid = 12, .kind = KIND::TEXT_LAYOUT, .parent = 36, .place = PLACE::CENTRE, .dx = -51, .width = 101,
     .height = 14, .text = u"<0>", .args = {{F::VALUE_NAME}}, .fontSize = 12, .anchor = 36},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 36, .place = PLACE::CENTRE, .dx = 50, .width = 93,
     .height = 14, .text = u"<0>", .args = {{F::VALUE_TEXT}}, .fontSize = 12, .anchor = 33},
    // The badge's 32 x 32 at half size, its centre 8 in from (115, 3).
    {.uid = 41, .kind = KIND::SPRITE, .parent = 36, .dx = 115 + 8, .dy = 3 + 8, .width = 32, .height = 32,
     .show = {F::VIEW_BUILDING_RANK}, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50,
     .frameRef = {F::BUILDING_RANK_FRAME}},
    {.uid = 35, .kind = KIND::NINE_SLICE, .parent = 34, .place = PLACE::TOP_CENTRE, .dy = 1, .width = 126,
     .height = 100, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    {.uid = 40, .kind = KIND::CLIP, .parent = 35, .place = PLACE::CENTRE, .width = 118, .height = 91},
    {.uid = U::PREVIEW_UID, .kind = KIND::SPRITE, .parent = 40, .dx = 59, .dy = 79, .width = 48, .height = 200,
     .pack = PACK::CHIPS, .sebRef = {F::BUILDING_SEB_ID}, .imageRef = {F::BUILDING_IMG_ID}, .modelHooks = true},
    {.uid = U::DROP_UID, .kind = KIND::HOOK, .parent = 34, .place = PLACE::CENTRE, .dx = -1, .dy = -20, .width = 17,
     .height = 70, .hook = U::ICON_DROP},
    {.uid = U::SPARKLES_UID, .kind = KIND::HOOK, .parent = 34, .place = PLACE::CENTRE, .dx = -4, .dy = 12,
     .width = 36, .height = 24, .hook = U::SPARKLES},
    {.uid = 18, .kind = KIND::SPRITE, .parent = 3, .dx = 12 + 8, .dy = 32 + 8, .width = 32, .height = 32,
     .pack = PACK::COM, .sebId = Res::RESCOM_SEB::RANK, .scale = 50, .frameRef = {F::RANK}},
    {.uid = 15, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 30, .dy = 34, .width = 101, .height = 12,
     .text = u"<0>", .args = {{F::BUILDING_NAME}}, .fontSize = 12, .anchor = 33},
    {.uid = 19, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_RIGHT, .dx = -18, .dy = 34, .width = 90,
     .height = 12, .text = u"地価 <0>万", .args = {{F::LAND_PRICE}}, .fontSize = 11, .anchor = 36},
    {.uid = 20, .kind = KIND::TEXT_LAYOUT, .parent = 3, .dx = 22, .dy = 52, .width = 100, .height = 12,
     .show = {F::IS_HOUSE}, .showNot = true, .text = u"人気 <0>", .args = {{F::POPULAR}}, .fontSize = 11,
     .anchor = 33},
    {.uid = 21, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_RIGHT, .dx = -18, .dy = 52, .width = 100,
     .height = 12, .show = {F::IS_HOUSE}, .showNot = true, .text = u"利用料金 <0>万", .args = {{F::VISIT_PRICE}},
     .fontSize = 11, .anchor = 36},
    {.uid = 27, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_RIGHT, .dx = -18, .dy = 52, .width = 100,
     .height = 12, .show = {F::IS_HOUSE}, .text = u"住み心地 <0>", .args = {{F::COMFORT}}, .fontSize = 11,
     .anchor = 36},
    {.uid = 26, .kind = KIND::CLIP, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -3, .width = 213, .height = 26},
    {.uid = U::CHARA_UID, .kind = KIND::SPRITE, .parent = 26, .dx = 40, .dy = 210, .width = 30, .height = 30,
     .visible = false, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .frame = 3, .anim = ANIM::LOOP},
    {.uid = 17, .kind = KIND::BALLOON, .parent = U::CHARA_UID, .dx = 9, .dy = -19, .width = 16, .height = 9,
     .show = {F::HAS_FUKIDASHI}, .text = u"<0>", .args = {{F::FUKIDASHI}}, .fontSize = 9, .anchor = 33,
     .color = kBalloonColor},
    {.uid = U::PLUS_UID, .kind = KIND::HOOK, .parent = 3, .place = PLACE::CENTRE, .dx = 36, .dy = 72, .width = 10,
     .height = 10, .hook = U::PLUS_VALUE},
};

constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 3, .softLabels = {kNone, kNone, 43}, .touch = true},
    {.uid = 2, .start = 3, .length = 1, .softLabels = {kNone, kModoru, 43}, .touch = true},
    {.uid = U::DROP_UID, .start = 1, .length = 3, .x = -3, .y = -20, .width = 17, .height = 69, .visible = false},
    {.uid = U::SPARKLES_UID, .start = 0, .length = 1, .x = -4, .y = 12, .width = 36, .height = 24, .visible = false,
     .alpha = 255},
    {.uid = U::CHARA_UID, .start = 2, .length = 2, .x = 12, .y = 35, .width = 30, .height = 30, .alpha = 255},
};

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = U::p1, .gotoEventId = NONE, .waitFrames = 25},
    {.frame = 1, .eventId = U::p2, .gotoEventId = NONE, .waitFrames = 40},
    {.frame = 2, .eventId = U::settled, .gotoEventId = NONE, .waitFrames = 15},
    {.frame = 3, .eventId = U::end, .gotoEventId = NONE, .isStop = true},
};
}  // namespace use_item_building

const Layout kSubFormUseItemBuilding{.name = u"SubFormUseItemBuilding",
                                     .elements = use_item_building::kRows,
                                     .elementCount = CountOf(use_item_building::kRows),
                                     .frameEvents = use_item_building::kEvents,
                                     .frameEventCount = CountOf(use_item_building::kEvents),
                                     .timeLineLength = 4,
                                     .windowWidth = 240,
                                     .windowHeight = 217,
                                     .keys = use_item_building::kKeys,
                                     .keyCount = CountOf(use_item_building::kKeys),
                                     .maxEventId = use_item_building::U::MAX_ID,
                                     .playTimeLine = true,
                                     .rootSoftLabels = true,
                                     .fullScreenTapKey = 0};

}  // namespace ardel::game::layout
