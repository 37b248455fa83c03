// The layout of SubFormUseItemBuilding: the window "建物の強化" with the
// type's rank, name, land price and popularity and visit price (comfort for
// a house), the framed scene with the value bar, the building on its
// ground, the icon drop and the sparkles, the strip the clapping character
// rises in with its balloon, and the point the difference floats at. Four
// timeline frames: the drop (25 updates), the use (40), the settling (15)
// and the end, from which "戻る" shows and a tap closes.
#include "game/screens/items/SubFormUseItemBuilding.h"
#include "game/screens/items/UseItemSceneLayout.h"

namespace ardel::game::layout {

namespace use_item_building {
using F = SubFormUseItemBuilding::FIELD;
using U = SubFormUseItemBuilding;
using namespace use_item_scene;
static_assert(U::CHARA_UID == kCharaUid);

// clang-format off
constexpr Element kRows[] = {
    Root(),
    Window(u"建物の強化"),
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
    ClapStrip(),
    ClapCharacter(),
    ClapBalloon(16, F::HAS_FUKIDASHI, F::FUKIDASHI),
    {.uid = U::PLUS_UID, .kind = KIND::HOOK, .parent = 3, .place = PLACE::CENTRE, .dx = 36, .dy = 72, .width = 10,
     .height = 10, .hook = U::PLUS_VALUE_HOOK},
};
// clang-format on

constexpr Key kKeys[] = {
    RootKey(false),
    RootKey(true),
    {.uid = U::DROP_UID, .start = 1, .length = 3, .x = -3, .y = -20, .width = 17, .height = 69, .visible = false},
    {.uid = U::SPARKLES_UID,
     .start = 0,
     .length = 1,
     .x = -4,
     .y = 12,
     .width = 36,
     .height = 24,
     .visible = false,
     .alpha = 255},
    CharacterRise(),
};

}  // namespace use_item_building

constinit const Layout kSubFormUseItemBuilding =
    use_item_scene::SceneLayout(u"SubFormUseItemBuilding", use_item_building::kRows, use_item_building::kKeys);

}  // namespace ardel::game::layout
