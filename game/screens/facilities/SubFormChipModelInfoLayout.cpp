// The layout of SubFormChipModelInfo: the 240 x 217 window with the type's
// name and the page in its title, the page arrows, the preview box (the
// picture behind, the rank badge, the ground and the type's sprite, the
// area-bonus panel against its right edge), the introduction, and the land
// price and upkeep boxes. The root's key frame on the second timeline frame
// turns the left soft key from following to the commands.
#include "game/forms/layout/Res.h"
#include "game/screens/facilities/SubFormChipModelInfo.h"

namespace ardel::game::layout {

namespace chip_model_info {
using F = SubFormChipModelInfo::FIELD;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000), kGrey = Rgb(0x828282);

constexpr Element Text(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                       int8_t size, int16_t anchor, Ref arg = {}, Ref show = {}, bool showNot = false,
                       int32_t color = kBlack) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.show = show, e.showNot = showNot, e.text = text, e.args[0] = arg, e.fontSize = size, e.anchor = anchor;
  e.color = color, e.inBox = true;
  return e;
}
// Area-bonus row r: its label and its rate, white when the rate is not 0
// and grey when it is.
#define ARDEL_RATE_ROW(r, label)                                                                                   \
  Text(static_cast<int16_t>(30 + 4 * (r)), 28, 0, static_cast<int16_t>(2 + 11 * (r)), 40, 8, label, 6, 36, {},     \
       {F::AREA_BONUS_ON, r}, false, kWhite),                                                                      \
      Text(static_cast<int16_t>(31 + 4 * (r)), 28, 0, static_cast<int16_t>(2 + 11 * (r)), 40, 8, label, 6, 36, {}, \
           {F::AREA_BONUS_ON, r}, true, kGrey),                                                                    \
      Text(static_cast<int16_t>(32 + 4 * (r)), 28, 37, static_cast<int16_t>(2 + 11 * (r)), 20, 8, u"+<0>%", 6, 36, \
           {F::AREA_BONUS, r}, {F::AREA_BONUS_ON, r}, false, kWhite),                                              \
      Text(static_cast<int16_t>(33 + 4 * (r)), 28, 37, static_cast<int16_t>(2 + 11 * (r)), 20, 8, u"+<0>%", 6, 36, \
           {F::AREA_BONUS, r}, {F::AREA_BONUS_ON, r}, true, kGrey)

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 217},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 4, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 14, .width = 140},
    // The preview box and what it clips.
    {.uid = 6, .kind = KIND::BOX, .parent = 3, .dx = 18, .dy = 40, .width = 206, .height = 100,
     .boxOuter = Rgb(0x808080), .boxFill = kWhite, .clip = true},
    {.uid = 12, .kind = KIND::IMAGE, .parent = 6, .dx = -10, .dy = -20, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 24, .kind = KIND::SPRITE, .parent = 6, .dx = 5, .dy = 3, .show = {F::VIEW_RANK}, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 75, .frameRef = {F::RANK}},
    {.uid = 9, .kind = KIND::HOOK, .parent = 6, .dx = 105, .dy = 78, .hook = SubFormChipModelInfo::HOOK_GROUND},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 6, .dx = 105, .dy = 78, .pack = PACK::CHIPS,
     .sebRef = {F::BUILDING_SEB_ID}, .imageRef = {F::BUILDING_IMG_ID}},
    {.uid = 28, .kind = KIND::BOX, .parent = 6, .dx = 146, .width = 60, .height = 36, .alpha = 120,
     .boxFill = kBlack},
    ARDEL_RATE_ROW(0, u"地価"), ARDEL_RATE_ROW(1, u"人気"), ARDEL_RATE_ROW(2, u"住み心地"),
    // The introduction, ending 6 above the window's bottom.
    {.uid = 8, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -6, .width = 227,
     .height = 36, .text = u"<0>", .args = {{F::BUILDING_INTRO}}, .fontSize = 10, .lineSpace = 6, .anchor = 17},
    // The land price and the upkeep.
    {.uid = 13, .kind = KIND::BOX, .parent = 3, .dx = 18, .dy = 152, .width = 96, .height = 20, .alpha = 130,
     .boxFill = Rgb(0xFF981C)},
    Text(14, 13, 6, 0, 40, 20, u"地価", 10, 33),
    Text(15, 13, 0, 0, 92, 20, u"<0>万", 10, 36, {F::LAND_PRICE}),
    {.uid = 20, .kind = KIND::BOX, .parent = 3, .dx = 126, .dy = 152, .width = 97, .height = 20, .alpha = 130,
     .boxFill = Rgb(0xFF981C)},
    Text(21, 20, 6, 0, 40, 20, u"維持費", 10, 33),
    Text(22, 20, 0, 0, 94, 20, u"<0>万", 10, 36, {F::COST}),
};
// clang-format on
#undef ARDEL_RATE_ROW

// The second frame offers the commands.
constexpr Key kKeys[] = {
    {.uid = 2, .start = 1, .length = 1, .softLabels = {41, 3, 43}},
};
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
};
}  // namespace chip_model_info

const Layout kSubFormChipModelInfo{.name = u"SubFormChipModelInfo",
                                   .elements = chip_model_info::kRows,
                                   .elementCount = CountOf(chip_model_info::kRows),
                                   .frameEvents = chip_model_info::kEvents,
                                   .frameEventCount = CountOf(chip_model_info::kEvents),
                                   .timeLineLength = 2,
                                   .windowWidth = 240,
                                   .windowHeight = 217,
                                   .keys = chip_model_info::kKeys,
                                   .keyCount = CountOf(chip_model_info::kKeys),
                                   .maxEventId = SubFormChipModelInfo::MAX_ID,
                                   .playTimeLine = true,
                                   .hideWhenCovered = false,
                                   .rootSoftLabels = true,
                                   .pageCount = 2,
                                   .pageKeyLeft = 8,
                                   .pageKeyRight = 9};

}  // namespace ardel::game::layout
