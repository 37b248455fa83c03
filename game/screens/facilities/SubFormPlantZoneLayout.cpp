// The layout of SubFormPlantZone: the 235 x 229 window titled "植林場" with
// the page, the page arrows, the lot frame with the nursery on its ground
// and its land price, the list frame with the seed list (five rows of
// 142 x 35: the crop's thumbnail and stock, or its silhouette with "???",
// the crop's name, the seed line red when short, the seed's icon, the
// grey cover with the land price needed, the mark when the seeds suffice),
// the guide with her bubble, the crop panel of the second page (the crop's
// silhouette under "育成中" and its name), the item strip of the
// highlighted seed and the hint while none is.
#include "game/forms/layout/Res.h"
#include "game/screens/facilities/SubFormPlantZone.h"

namespace ardel::game::layout {

namespace plant_zone {
using F = SubFormPlantZone::FIELD;
using W = Res::RESWINDOW_IMG;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kRed = Rgb(0xFF0000);
constexpr int16_t kPanel = 84, kRow = 1000, kStrip = 126;

constexpr Element Text(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                       int8_t size, int16_t anchor, Ref arg = {}, Ref show = {}, bool showNot = false,
                       int32_t color = kBlack) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.show = show, e.showNot = showNot, e.text = text, e.args[0] = arg, e.fontSize = size, e.anchor = anchor;
  e.color = color, e.inBox = true;
  return e;
}
constexpr Element InRow(Element e) {
  e.rows = ROWS::DATA;
  return e;
}
constexpr Element Box(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, int32_t fill,
                      Ref show = {}, bool showNot = false) {
  Element e{};
  e.uid = uid, e.kind = KIND::BOX, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.show = show, e.showNot = showNot, e.rows = ROWS::DATA, e.boxFill = fill;
  return e;
}
constexpr Element Thumb(int16_t uid, bool found) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 96, e.dx = 23, e.dy = 40, e.show = {F::IS_MODEL_FIND_LIST};
  e.showNot = !found, e.rows = ROWS::DATA, e.pack = PACK::CHIPS, e.sebRef = {F::MODEL_SEB_LIST};
  e.imageRef = {F::MODEL_IMG_LIST};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dy = -3, .width = 235, .height = 229, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 4, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 10, .width = 166, .touchLeft = 35, .touchTop = 31,
     .touchGrowW = 70, .touchGrowH = 62},
    // The hint while no seed is highlighted.
    {.uid = 83, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -3, .width = 230, .height = 11,
     .show = {F::IS_SELECT}, .showNot = true, .text = u"種を植えてしばらくすると自然物が生えてきます",
     .fontSize = 9, .anchor = 34, .color = kBlack, .inBox = true},
    {.uid = kPanel, .kind = KIND::GROUP, .parent = 3, .dx = 3, .dy = 2, .width = 236, .height = 240},
    // The lot: the nursery on its ground, and its land price.
    {.uid = 80, .kind = KIND::NINE_SLICE, .parent = kPanel, .dx = -1, .dy = 20, .width = 75, .height = 80,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_02},
    {.uid = 81, .kind = KIND::HOOK, .parent = 80, .dx = 37, .dy = 66, .hook = SubFormPlantZone::HOOK_GROUND},
    {.uid = 82, .kind = KIND::SPRITE, .parent = 80, .dx = 37, .dy = 66, .pack = PACK::CHIPS, .scale = 60,
     .sebRef = {F::ZONE_SEB}, .imageRef = {F::ZONE_IMG}},
    {.uid = 29, .kind = KIND::TEXT, .parent = 80, .place = PLACE::TOP_CENTRE, .dy = 9, .width = 62, .height = 16,
     .text = u"地価 <0>万", .args = {{F::LAND_PRICE}}, .fontSize = 10, .anchor = 34, .color = kBlack, .inBox = true,
     .comma = true},
    // The seed list (the first page only).
    {.uid = 5, .kind = KIND::NINE_SLICE, .parent = kPanel, .dx = 76, .dy = 21, .width = 154, .height = 189,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_18},
    {.uid = 10, .kind = KIND::SCROLL_LIST, .parent = 5, .dx = 3, .dy = 6, .width = 142, .height = 175, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 10},
    Box(90, kRow, 0, 1, 142, 34, Rgb(0xC0C0C0), {F::IS_ITEM_NONE_LIST}),
    Box(91, kRow, -1, 0, 44, 35, static_cast<int32_t>(0x42FAD98Eu), {F::IS_MODEL_FIND_LIST}),
    Box(95, kRow, 0, 0, 44, 35, static_cast<int32_t>(0xC8D8D8D8u), {F::IS_MODEL_FIND_LIST}, true),
    {.uid = 96, .kind = KIND::CLIP, .parent = kRow, .width = 44, .height = 35, .rows = ROWS::DATA},
    Thumb(97, true),
    Thumb(98, false),
    {.uid = 92, .kind = KIND::TEXT, .parent = 96, .dx = 4, .dy = 2, .width = 38, .height = 8,
     .show = {F::IS_MODEL_FIND_LIST}, .rows = ROWS::DATA, .text = u"所有 x<0>", .args = {{F::MODEL_HAVE_LIST}},
     .fontSize = 6, .anchor = 33, .color = kBlack, .bold = true, .inBox = true, .outline = kWhite},
    {.uid = 122, .kind = KIND::TEXT, .parent = 96, .dx = 1, .dy = 2, .width = 42, .height = 33,
     .show = {F::IS_MODEL_FIND_LIST}, .showNot = true, .rows = ROWS::DATA, .text = u"???", .fontSize = 12,
     .anchor = 34, .color = kWhite, .bold = true, .inBox = true, .outline = kBlack},
    InRow(Text(93, kRow, 48, 2, 81, 16, u"<0>を植える", 9, 33, {F::MODEL_NAME_LIST})),
    {.uid = 94, .kind = KIND::TEXT, .parent = kRow, .dx = 72, .dy = 22, .width = 70, .height = 12, .rows = ROWS::DATA,
     .text = u"<0> x<1>", .args = {{F::ITEM_NAME_LIST}, {F::ITEM_NUM_LIST}}, .fontSize = 8, .anchor = 33,
     .inBox = true, .colorRef = {F::ITEM_COLOR_LIST}},
    {.uid = 106, .kind = KIND::SPRITE, .parent = kRow, .dx = 58, .dy = 21, .rows = ROWS::DATA, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .scale = 80, .frameRef = {F::ITEM_ICON_LIST}},
    Box(100, kRow, 44, 1, 98, 34, Rgb(0xDDDDDD), {F::IS_POSSIBLE_PLANT_LIST}, true),
    InRow(Text(102, 100, 14, 9, 70, 16, u"必要な地価 <0>万", 8, 34, {F::MODEL_LAND_PRICE_LIST}, {}, false, kRed)),
    {.uid = 107, .kind = KIND::SPRITE, .parent = kRow, .dx = 2, .dy = 21, .show = {F::IS_ITEM_NONE_LIST},
     .showNot = true, .rows = ROWS::DATA, .pack = PACK::COM, .sebId = Res::RESCOM_SEB::YAZIRUSI_YEARLY, .frame = 1,
     .scale = 60},
    // The guide with her bubble before a scene.
    {.uid = 108, .kind = KIND::NINE_SLICE, .parent = kPanel, .dx = -1, .dy = 100, .width = 75, .height = 110,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_02},
    {.uid = 109, .kind = KIND::CLIP, .parent = 108, .dx = 4, .dy = 7, .width = 67, .height = 97},
    {.uid = 110, .kind = KIND::IMAGE, .parent = 109, .dx = -81, .dy = -19, .width = 226, .height = 120, .alpha = 125,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_EVENING_SKY},
    {.uid = 119, .kind = KIND::NINE_SLICE, .parent = 108, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 72,
     .height = 30, .pack = PACK::WINDOW, .image = W::NINE_SLICE_00},
    {.uid = 116, .kind = KIND::TEXT_LAYOUT, .parent = 119, .dx = 4, .dy = 2, .width = 63, .height = 24,
     .text = u"どの植物を\n育てますか", .fontSize = 9, .lineSpace = 2, .anchor = 34},
    {.uid = 125, .kind = KIND::SPRITE, .parent = 108, .dx = 19, .dy = 91, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_NURSERY_ASK, .anim = ANIM::LOOP},
    // The crop on the plot (the second page only).
    {.uid = 89, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 79, .dy = 23, .width = 152, .height = 190,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_18},
    {.uid = 88, .kind = KIND::SPRITE, .parent = 89, .dx = 75, .dy = 135, .pack = PACK::CHIPS,
     .sebRef = {F::PLANTING_SEB}, .imageRef = {F::PLANTING_IMG}},
    Text(85, 89, 14, 41, 124, 23, u"育成中", 12, 34),
    {.uid = 86, .kind = KIND::BOX, .parent = 89, .dx = 5, .dy = 142, .width = 141, .height = 1,
     .boxFill = Rgb(0xC7C7C7)},
    Text(87, 89, 5, 149, 142, 29, u"<0>", 10, 34, {F::PLANTING_NAME}),
    // The highlighted seed's item and how many are held.
    {.uid = kStrip, .kind = KIND::GROUP, .parent = 3, .place = PLACE::BOTTOM_LEFT, .dx = 60, .dy = -16,
     .show = {F::IS_SELECT}},
    {.uid = 127, .kind = KIND::SPRITE, .parent = kStrip, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ITEM_ICON_0,
     .frameRef = {F::SELECT_ITEM_ICON}},
    Text(129, kStrip, -53, 3, 46, 10, u"所持数", 10, 34),
    Text(128, kStrip, 24, 3, 87, 10, u"<0>", 10, 33, {F::SELECT_ITEM_NAME}),
    {.uid = 130, .kind = KIND::TEXT, .parent = kStrip, .dx = 119, .dy = 3, .width = 40, .height = 10,
     .text = u"<0>個", .args = {{F::SELECT_ITEM_HAVE}}, .fontSize = 10, .anchor = 36, .color = kBlack, .inBox = true,
     .comma = true},
};
// clang-format on

// The second page hides the seed list and shows the crop; the guide
// cheers the crop on.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 5, .start = 1, .length = 1, .visible = false},
    {.uid = 116, .start = 1, .length = 1, .text = u"大きくなーれ"},
    {.uid = 125, .start = 1, .length = 1, .x = 19, .y = 91, .width = 30, .height = 30,
     .sebId = Res::RESGAME_SEB::CHARA_NURSERY_CHEER},
    {.uid = 89, .start = 0, .length = 1, .x = 7, .y = 5, .width = 222, .height = 221, .visible = false},
};
// clang-format on
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
};
// Five seeds seen; a first touch highlights, a second plants.
constexpr List kLists[] = {
    {.uid = 10,
     .count = {F::MODEL_NAME_LIST},
     .visibleRows = 5,
     .cellWidth = 142,
     .cellHeight = 35,
     .rowTemplate = kRow,
     .twoStep = true,
     .barOffset = 1,
     .selectedColor = Rgb(0xFFDD8D),
     .otherColor = kWhite,
     .frameColor = Rgb(0xCECECE),
     .minCells = 5},
};
}  // namespace plant_zone

const Layout kSubFormPlantZone{.name = u"SubFormPlantZone",
                               .elements = plant_zone::kRows,
                               .elementCount = CountOf(plant_zone::kRows),
                               .frameEvents = plant_zone::kEvents,
                               .frameEventCount = CountOf(plant_zone::kEvents),
                               .timeLineLength = 2,
                               .windowWidth = 235,
                               .windowHeight = 229,
                               .keys = plant_zone::kKeys,
                               .keyCount = CountOf(plant_zone::kKeys),
                               .lists = plant_zone::kLists,
                               .listCount = CountOf(plant_zone::kLists),
                               .maxEventId = SubFormPlantZone::MAX_ID,
                               .playTimeLine = true,
                               .titleX = 42,
                               .hideWhenCovered = false,
                               .pageCount = 2,
                               .pageKeyLeft = 8,
                               .pageKeyRight = 9};

}  // namespace ardel::game::layout
