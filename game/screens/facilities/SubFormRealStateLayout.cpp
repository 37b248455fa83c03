// The layout of SubFormRealState: the 240 x 216 window titled "不動産", the
// heading and the count out of the stock's maximum on one line, the list
// panel with four rows of 209 x 38 (the house at 40 %, up to three
// residents standing, a baby as the pram, "<0>家 を呼ぶ" beside them), and over the
// blank list the secretary with her hint while no household waits.
#include "game/forms/layout/Res.h"
#include "game/screens/facilities/SubFormRealState.h"

namespace ardel::game::layout {

namespace real_state {
using S = SubFormRealState;
using W = Res::RESWINDOW_IMG;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000);
constexpr int16_t kPanel = 15, kRow = 1000, kClip = 30;

constexpr Ref SlotRef(int32_t k, int32_t f) { return Ref{S::SlotField(k, f)}; }
// Resident slot k: a baby as the pram, anyone else as a standing figure of
// the wait motion with the body, arm and head on its layers 1, 2 and 3 (as
// every figure of our people's motions takes them).
constexpr Element Baby(int32_t k) {
  Element e{};
  e.uid = static_cast<int16_t>(40 + 2 * k), e.kind = KIND::SPRITE, e.parent = kClip;
  e.dx = static_cast<int16_t>(47 + 27 * k + 6), e.dy = 17 + 22;
  e.show = SlotRef(k, S::BABY), e.show2 = SlotRef(k, S::VIEW), e.rows = ROWS::DATA, e.pack = PACK::HUMAN;
  e.sebId = Res::RESHUMAN_SEB::MT_OBJ_00;
  return e;
}
constexpr Element Figure(int32_t k) {
  Element e{};
  e.uid = static_cast<int16_t>(41 + 2 * k), e.kind = KIND::SPRITE, e.parent = kClip;
  e.dx = static_cast<int16_t>(47 + 27 * k + 11), e.dy = 17 + 29;
  e.show = SlotRef(k, S::BABY), e.showNot = true, e.show2 = SlotRef(k, S::VIEW), e.rows = ROWS::DATA;
  e.pack = PACK::HUMAN, e.sebRef = SlotRef(k, S::SEB);
  e.layers[1] = SlotRef(k, S::BODY), e.layers[2] = SlotRef(k, S::ARM), e.layers[3] = SlotRef(k, S::HEAD);
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 216},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"不動産"},
    {.uid = kPanel, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 45, .width = 227,
     .height = 163, .pack = PACK::WINDOW, .image = W::NINE_SLICE_00},
    {.uid = 5, .kind = KIND::SCROLL_LIST, .parent = kPanel, .dx = 4, .dy = 4, .width = 209, .height = 152, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 5},
    {.uid = kClip, .kind = KIND::CLIP, .parent = kRow, .dx = -1, .dy = -1, .width = 211, .height = 40,
     .rows = ROWS::DATA},
    {.uid = 31, .kind = KIND::SPRITE, .parent = kClip, .dx = 25, .dy = 40, .rows = ROWS::DATA, .pack = PACK::CHIPS,
     .scale = 40, .sebRef = {S::MODEL_SEB_LIST}, .imageRef = {S::MODEL_IMG_LIST}},
    Baby(0), Figure(0), Baby(1), Figure(1), Baby(2), Figure(2),
    // The call on the row's top line, right of the third resident: our
    // figures stand 42 high on their feet, so their heads reach the top line
    // and the text over them would hide them.
    {.uid = 32, .kind = KIND::TEXT, .parent = kClip, .dx = 126, .dy = 1, .width = 84, .height = 19, .rows = ROWS::DATA,
     .text = u"<0>家 を呼ぶ", .args = {{S::FAMILY_NAME_LIST}}, .fontSize = 10, .anchor = 33, .color = kBlack,
     .inBox = true},
    // The secretary's hint over the blank list.
    {.uid = 20, .kind = KIND::SPRITE, .parent = kPanel, .dx = 105, .dy = 103, .show = {S::IS_LIST_ZERO},
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_HISYO_TERRAIN, .anim = ANIM::LOOP},
    {.uid = 21, .kind = KIND::NINE_SLICE, .parent = kPanel, .dx = 19, .dy = 33, .width = 178, .height = 40,
     .show = {S::IS_LIST_ZERO}, .pack = PACK::WINDOW, .image = W::NINE_SLICE_00},
    {.uid = 22, .kind = KIND::TEXT_LAYOUT, .parent = 21, .dx = 8, .dy = 5, .width = 165, .height = 30,
     .text = u"住宅を撤去した住民を\n呼び戻すことができます", .fontSize = 10, .lineSpace = 1, .anchor = 34},
    // The heading and the count on its line.
    {.uid = 23, .kind = KIND::TEXT, .parent = 3, .dx = 7, .dy = 27, .width = 154, .height = 20,
     .text = u"呼び戻せる住民の一覧", .fontSize = 10, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 24, .kind = KIND::TEXT, .parent = 3, .dx = 163, .dy = 27, .width = 60, .height = 20, .text = u"<0>/<1>",
     .args = {{S::REMAIN}, {S::STOCK_MAX}}, .fontSize = 10, .anchor = 36, .color = kBlack, .inBox = true},
};
// clang-format on

// Four households seen; a first touch highlights, a second calls back.
constexpr List kLists[] = {
    {.uid = 5,
     .count = {S::FAMILY_NAME_LIST},
     .visibleRows = 4,
     .cellWidth = 209,
     .cellHeight = 38,
     .rowTemplate = kRow,
     .twoStep = true,
     .barOffset = 4,
     .selectedColor = Rgb(0xFFDD8D),
     .otherColor = kWhite,
     .frameColor = Rgb(0xD1D1D1),
     .minCells = 4},
};
}  // namespace real_state

const Layout kSubFormRealState{.name = u"SubFormRealState",
                               .elements = real_state::kRows,
                               .elementCount = CountOf(real_state::kRows),
                               .windowWidth = 240,
                               .windowHeight = 216,
                               .lists = real_state::kLists,
                               .listCount = CountOf(real_state::kLists),
                               .maxEventId = SubFormRealState::MAX_ID};

}  // namespace ardel::game::layout
