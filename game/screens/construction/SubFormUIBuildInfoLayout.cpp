// The layout of SubFormUIBuildInfo: the bottom strip with the window and
// its band; the model page, the road page and the land-height prompt as
// groups shown by their key frames; the ten-cell legend; the combination
// balloon and the town icon with the would-complete count.
#include "game/forms/layout/Res.h"
#include "game/screens/construction/SubFormUIBuildInfo.h"

namespace ardel::game::layout {

namespace build_info {
using F = SubFormUIBuildInfo::FIELD;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kBlack = Rgb(0x000000);
constexpr int16_t LEFT = 33, CENTRE = 34, RIGHT = 36;

// Legend cell k (0 at the top) and its labels: "高" on the top cell, "低" on
// the bottom one (shown by its key frame); the other labels never show.
// Cell k shows level 9 - k.
constexpr int16_t kCell[] = {24, 26, 28, 30, 32, 34, 36, 38, 40, 42};
constexpr Element Cell(int k) {
  Element e{};
  e.uid = kCell[k], e.kind = KIND::BOX, e.parent = 43, e.place = PLACE::TOP_CENTRE;
  e.dy = static_cast<int16_t>(5 + 10 * k), e.width = 18, e.height = 9;
  e.boxFill = Rgb(SubFormUIBuildInfo::kLevelColours[static_cast<size_t>(9 - k)]);
  return e;
}
constexpr Element Label(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, const char16_t* text,
                        bool visible) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT_LAYOUT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = 6;
  e.visible = visible, e.text = text, e.fontSize = 6, e.anchor = CENTRE;
  return e;
}
// Cell k with its labels: the "低" under it (cells 0..8, never shown) and
// the "高" over it (cells 1..9, never shown; cell 0's is shown).
#define LEGEND_CELL(k, low, high) \
  Cell(k), Label(low, kCell[k], 0, 2, 18, u"低", false), Label(high, kCell[k], 0, 1, 17, u"高", k == 0)

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -111, .dy = -18, .width = 420, .height = 240},
    // The strip (placed from the screen's corner in OnDrawData).
    {.uid = 4, .kind = KIND::BOX, .parent = 2, .width = 241, .height = 42, .boxFill = static_cast<int32_t>(0xA0AF6E3Fu)},
    {.uid = 8, .kind = KIND::NINE_SLICE, .parent = 4, .place = PLACE::CENTRE, .width = 240, .height = 42,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20},
    {.uid = 1000, .kind = KIND::CLIP, .parent = 8, .dx = -1, .dy = -1, .width = 242, .height = 44},
    {.uid = 10, .kind = KIND::BOX, .parent = 1000, .place = PLACE::TOP_CENTRE, .dy = 4, .width = 234, .height = 14,
     .boxFill = Rgb(0xEBB54C)},
    {.uid = 44, .kind = KIND::TEXT, .parent = 10, .place = PLACE::CENTRE, .width = 140, .height = 10,
     .visible = false, .text = u"<0>の高さを表したデータです", .args = {{F::ANALYTICS_NAME}}, .fontSize = 10,
     .anchor = CENTRE, .inBox = true},
    // ---- the model page ----
    {.uid = 17, .kind = KIND::GROUP, .parent = 1000, .place = PLACE::CENTRE, .width = 240, .height = 32,
     .visible = false},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 17, .dx = 7, .width = 74, .height = 9, .text = u"地価 <0>",
     .args = {{F::LAND_PRICE}}, .fontSize = 9, .anchor = LEFT},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 17, .place = PLACE::TOP_CENTRE, .dx = 2, .width = 79,
     .height = 9, .show = {F::VIEW_POPULAR}, .text = u"人気 <0>", .args = {{F::POPULAR}}, .fontSize = 9,
     .anchor = CENTRE},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 17, .place = PLACE::TOP_RIGHT, .dx = -4, .width = 75,
     .height = 9, .show = {F::VIEW_COMFORTABLE_LIVING}, .text = u"住み心地 <0>", .args = {{F::COMFORTABLE_LIVING}},
     .fontSize = 9, .anchor = RIGHT},
    {.uid = 11, .kind = KIND::TEXT_LAYOUT, .parent = 17, .place = PLACE::BOTTOM_CENTRE, .dx = 48, .dy = 2,
     .width = 134, .height = 21, .text = u"<0>", .args = {{F::CHIP_MODEL_INTRO}}, .fontSize = 9, .lineSpace = 1,
     .anchor = RIGHT},
    {.uid = 84, .kind = KIND::IMAGE, .parent = 17, .dx = 5, .dy = 15, .width = 16, .height = 16,
     .show = {F::IS_WALKABLE}, .pack = PACK::GAME, .image = Res::RESGAME_IMG::ICON_WALKABLE_0},
    {.uid = 9, .kind = KIND::TEXT_LAYOUT, .parent = 17, .dx = 23, .dy = 19, .width = 80, .height = 9, .text = u"<0>",
     .args = {{F::CHIP_MODEL_NAME}}, .fontSize = 9, .anchor = LEFT, .color = Rgb(0x006FC4)},
    // ---- the road page (and the land-height page's plate) ----
    {.uid = 12, .kind = KIND::GROUP, .parent = 1000, .place = PLACE::CENTRE, .width = 250, .height = 32,
     .visible = false},
    // The road's picture: the first layer of the ground sprite (our art's
    // layers are the ground's five heights, drawn over each other they show
    // the highest block), the flat tile above its point.
    {.uid = 18, .kind = KIND::SPRITE, .parent = 12, .dx = 23, .dy = 20, .width = 48, .height = 96,
     .pack = PACK::CHIPS, .sebId = Res::RESCHIPS_SEB::ROAD, .scale = 60, .imageRef = {F::MODEL_IMG_ID},
     .firstLayerOnly = true},
    {.uid = 22, .kind = KIND::BOX, .parent = 12, .dx = 7, .dy = 17, .width = 31, .height = 11, .alpha = 133,
     .boxFill = Rgb(0xF6F5F2)},
    {.uid = 13, .kind = KIND::TEXT_LAYOUT, .parent = 12, .place = PLACE::TOP_CENTRE, .dy = -2, .width = 196,
     .height = 16, .text = u"どこから<0>を敷きますか？", .args = {{F::CHIP_MODEL_NAME}}, .fontSize = 10,
     .anchor = CENTRE},
    {.uid = 14, .kind = KIND::TEXT_LAYOUT, .parent = 12, .place = PLACE::TOP_CENTRE, .dy = 21, .width = 226,
     .height = 11, .text = u"<0>", .args = {{F::CHIP_MODEL_INTRO}}, .fontSize = 9, .anchor = CENTRE},
    {.uid = 83, .kind = KIND::IMAGE, .parent = 12, .dx = 226, .dy = 1, .width = 16, .height = 16,
     .show = {F::IS_WALKABLE}, .pack = PACK::GAME, .image = Res::RESGAME_IMG::ICON_WALKABLE_0},
    // ---- the land-height prompt ----
    {.uid = 15, .kind = KIND::GROUP, .parent = 1000, .place = PLACE::CENTRE, .width = 244, .height = 31,
     .visible = false},
    {.uid = 16, .kind = KIND::TEXT_LAYOUT, .parent = 15, .place = PLACE::TOP_CENTRE, .dy = -3, .width = 220,
     .height = 15, .text = u"未使用", .fontSize = 10, .anchor = CENTRE},
    // ---- the legend, above the strip's left end ----
    {.uid = 43, .kind = KIND::NINE_SLICE, .parent = 4, .dx = 3, .dy = -113, .width = 32, .height = 111,
     .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10},
    LEGEND_CELL(0, 64, 45), LEGEND_CELL(1, 66, 47), LEGEND_CELL(2, 68, 49), LEGEND_CELL(3, 70, 51),
    LEGEND_CELL(4, 72, 53), LEGEND_CELL(5, 74, 55), LEGEND_CELL(6, 76, 57), LEGEND_CELL(7, 78, 59),
    LEGEND_CELL(8, 80, 61),
    Cell(9), Label(63, 42, 0, 1, 17, u"高", false), Label(82, 42, 3, 1, 18, u"低", false),
    // ---- the combination balloon (its group placed in OnDrawData) ----
    // The balloon stands on its box's bottom-left corner, as the editor
    // aligned it: it rises from that corner, extending to the right, its
    // tail pointing down at it (the rules move the point to the corner).
    {.uid = 87, .kind = KIND::GROUP, .parent = 2, .width = 240, .height = 100},
    {.uid = 23, .kind = KIND::BALLOON, .parent = 87, .place = PLACE::BOTTOM_LEFT, .dx = 9, .dy = -26, .width = 50,
     .height = 9, .show = {F::VIEW_MATCHING_NUM}, .text = u"ｺﾝﾎﾞ適用 <0>件", .args = {{F::MATCHING_NUM}},
     .fontSize = 9, .lineSpace = 0, .anchor = 65, .color = Rgb(0x0C45FB)},
    // ---- the town icon with the would-complete count ----
    {.uid = 85, .kind = KIND::SPRITE, .parent = 2, .width = 30, .height = 30, .show = {F::VIEW_PRE_MACHING_NUM},
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_TOWN, .frame = 1, .scale = 80},
    {.uid = 86, .kind = KIND::TEXT, .parent = 85, .dx = 16, .dy = 17 - SubFormUIBuildInfo::kTownIconDrop,
     .text = u"<0>件", .args = {{F::PRE_MATCHING_NUM}}, .fontSize = 10, .anchor = LEFT},
};
// clang-format on
#undef LEGEND_CELL

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 44, .start = 6, .length = 1, .x = 0, .y = 0, .width = 140, .height = 10,
     .text = u"<0>の高さを表したデータです"},
    {.uid = 17, .start = 0, .length = 1, .x = 0, .y = 0, .width = 240, .height = 32},
    {.uid = 12, .start = 1, .length = 1, .x = 0, .y = 0, .width = 250, .height = 32},
    {.uid = 12, .start = 2, .length = 4, .x = 0, .y = 0, .width = 250, .height = 32},
    {.uid = 18, .start = 3, .length = 3, .x = 23, .y = 20, .width = 48, .height = 96, .visible = false,
     .scale = 60, .autoAnimation = false, .sebId = Res::RESCHIPS_SEB::ROAD},
    {.uid = 13, .start = 2, .length = 1, .x = 0, .y = -2, .width = 196, .height = 16,
     .text = u"どこまで<0>を敷きますか？"},
    {.uid = 13, .start = 3, .length = 3, .x = 0, .y = -2, .width = 196, .height = 16, .visible = false},
    {.uid = 14, .start = 3, .length = 1, .x = 0, .y = 18, .width = 226, .height = 11, .visible = false},
    {.uid = 15, .start = 3, .length = 1, .x = 0, .y = 0, .width = 244, .height = 31},
    {.uid = 15, .start = 4, .length = 1, .x = 0, .y = 0, .width = 244, .height = 31},
    {.uid = 15, .start = 5, .length = 1, .x = 0, .y = 0, .width = 244, .height = 31},
    {.uid = 15, .start = 7, .length = 1, .x = 0, .y = 0, .width = 244, .height = 31},
    {.uid = 16, .start = 4, .length = 1, .x = 0, .y = -3, .width = 220, .height = 15,
     .text = u"土地を上げる範囲を選択して下さい"},
    {.uid = 16, .start = 5, .length = 1, .x = 0, .y = -3, .width = 220, .height = 15,
     .text = u"土地を下げる範囲を選択して下さい"},
    {.uid = 16, .start = 7, .length = 1, .x = 0, .y = -3, .width = 220, .height = 15,
     .text = u"範囲を指定して高さをリセットできます"},
    {.uid = 43, .start = 6, .length = 1, .x = 3, .y = -113, .width = 32, .height = 111},
    {.uid = 82, .start = 6, .length = 1, .x = 0, .y = 2, .width = 18, .height = 6, .text = u"低"},
    {.uid = 23, .start = 0, .length = 1, .x = 9, .y = -42, .width = 49, .height = 9,
     .text = u"ｺﾝﾎﾞ適用 <0>件", .variable = true},
};
// clang-format on

// Eight events on frames 0..7, each stopping the timeline.
// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = 2, .gotoEventId = NONE, .isStop = true},
    {.frame = 3, .eventId = 3, .gotoEventId = NONE, .isStop = true},
    {.frame = 4, .eventId = 4, .gotoEventId = NONE, .isStop = true},
    {.frame = 5, .eventId = 5, .gotoEventId = NONE, .isStop = true},
    {.frame = 6, .eventId = 6, .gotoEventId = NONE, .isStop = true},
    {.frame = 7, .eventId = 7, .gotoEventId = NONE, .isStop = true},
};
// clang-format on
}  // namespace build_info

const Layout kSubFormUIBuildInfo{.name = u"SubFormUIBuildInfo",
                                 .elements = build_info::kRows,
                                 .elementCount = CountOf(build_info::kRows),
                                 .frameEvents = build_info::kEvents,
                                 .frameEventCount = CountOf(build_info::kEvents),
                                 .timeLineLength = 8,
                                 .keys = build_info::kKeys,
                                 .keyCount = CountOf(build_info::kKeys),
                                 .maxEventId = 8,
                                 .playTimeLine = true,
                                 .owned = true};

}  // namespace ardel::game::layout
