// The layout of SubFormMenu: the figures' window in the bottom-right corner
// with its six rows, the rank icon, the waiting person with its count, the
// "MAX" mark and the happiness gauge above the window.
#include "game/forms/layout/Res.h"
#include "game/hud/SubFormMenu.h"

namespace ardel::game::layout {

namespace {
using MF = SubFormMenu::FIELD;
constexpr int32_t kMenuBlue = static_cast<int32_t>(0xFF0070C0u), kMenuBlack = static_cast<int32_t>(0xFF000000u);

constexpr Element Row(int16_t uid, int16_t dy) {
  Element e{};
  e.uid = uid, e.kind = KIND::NINE_SLICE, e.parent = 135, e.place = PLACE::TOP_CENTRE, e.dy = dy;
  e.width = 107, e.height = 17, e.pack = PACK::WINDOW, e.image = Res::RESWINDOW_IMG::NINE_SLICE_21, e.chips = 5;
  return e;
}
constexpr Element Name(int16_t uid, int16_t parent, int16_t dy, const char16_t* text, int16_t w = 33) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = PLACE::MIDDLE_LEFT, e.dx = 3, e.dy = dy;
  e.width = w, e.height = 10, e.text = text, e.fontSize = 9, e.color = kMenuBlue, e.anchor = 33, e.inBox = true;
  return e;
}
constexpr Element Value(int16_t uid, int16_t parent, int16_t dy, const char16_t* text, int16_t field) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = PLACE::MIDDLE_RIGHT, e.dx = 1, e.dy = dy;
  e.width = 90, e.height = 10, e.text = text, e.fontSize = 10, e.color = kMenuBlack, e.anchor = 36, e.inBox = true;
  e.args[0] = {field};
  return e;
}

// clang-format off
constexpr Element kMenuRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 136, .dy = -178, .width = 240, .height = 500},
    {.uid = 135, .kind = KIND::NINE_SLICE, .parent = 2, .width = 121, .height = 104, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .chips = 10},
    {.uid = 181, .kind = KIND::SPRITE, .parent = 135, .dx = 97, .dy = -5, .show = {MF::VIEW_PRE_CITIZEN_NUM},
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_NOT_FOUND_WAIT_FRONT, .flipMode = 1},
    {.uid = 182, .kind = KIND::NUMBER, .parent = 181, .dx = 22, .dy = -17, .pack = PACK::NUM, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {MF::PRE_CITIZEN_NUM}, .prefix = u"s"},
    Row(136, 7),
    {.uid = 104, .kind = KIND::TEXT, .parent = 136, .place = PLACE::MIDDLE_RIGHT, .dx = 1, .dy = -2, .width = 90,
     .height = 10, .text = u"<0>", .args = {{MF::TOWN_RANK_NAME}}, .fontSize = 10, .lineSpace = 1, .anchor = 36,
     .inBox = true},
    Row(137, 22), Name(108, 137, -1, u"住民数"), Value(110, 137, -1, u"<0>人", MF::CITIZEN_TEXT),
    Row(138, 38), Name(114, 138, -2, u"地価"), Value(116, 138, -2, u"<0>万", MF::LAND_PRICE_TEXT),
    Row(139, 54), Name(120, 139, -2, u"人気"), Value(122, 139, -2, u"<0>", MF::POPULAR_TEXT),
    Row(140, 70), Name(126, 140, -2, u"住み心地", 70), Value(128, 140, -2, u"<0>", MF::COMFORT_TEXT),
    Row(141, 85), Name(132, 141, -1, u"維持費"), Value(134, 141, -1, u"<0>万", MF::COST_TEXT),
    // The rank icon fills its 20-pixel box at (2, 2), as the happiness icon
    // does its own: it stands at the rank row's left end, inside the window,
    // and not over the window's corner.
    {.uid = 179, .kind = KIND::SPRITE, .parent = 135, .dx = 12, .dy = 12, .width = 20, .height = 20, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_TOWN_RANK, .frameRef = {MF::TOWN_RANK}},
    {.uid = 183, .kind = KIND::TEXT, .parent = 135, .dx = 116, .dy = 24, .show = {MF::IS_CITIZEN_MAX},
     .text = u"MAX", .fontSize = 6, .anchor = 36, .color = static_cast<int32_t>(0xFFFFFF00u), .bold = true,
     .outline = static_cast<int32_t>(0xFFFE0000u)},
    {.uid = 177, .kind = KIND::HOOK, .parent = 2, .width = 94, .height = 20, .hook = 177},
    // The happiness icon fills the 12-pixel box at (3, 1) (the sprite is
    // drawn about its centre); its caption follows it.
    {.uid = 180, .kind = KIND::SPRITE, .parent = 177, .dx = 9, .dy = 7, .width = 12, .height = 12, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::HAPPINESS_ICON_0},
    {.uid = 178, .kind = KIND::TEXT, .parent = 180, .dx = 7, .dy = -1, .text = u"幸福度", .fontSize = 8, .anchor = 33,
     .color = static_cast<int32_t>(0xFFFFFFFFu), .bold = true},
};
// clang-format on
}  // namespace

const Layout kSubFormMenu{.name = u"SubFormMenu",
                          .elements = kMenuRows,
                          .elementCount = CountOf(kMenuRows),
                          .maxEventId = SubFormMenu::MAX_ID,
                          .hideWhenCovered = false,
                          .owned = true};

}  // namespace ardel::game::layout
