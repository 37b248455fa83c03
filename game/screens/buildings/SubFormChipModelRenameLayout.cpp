// The layout of SubFormChipModelRename: the window "名前を付ける" with the
// building's model on its ground over a veiled background, the name button
// (drawn twice, the second over the first) and the decide button "決定".
#include "game/forms/layout/Res.h"
#include "game/screens/buildings/SubFormChipModelRename.h"

namespace ardel::game::layout {

namespace chip_model_rename {
using F = SubFormChipModelRename::FIELD;
using W = Res::RESWINDOW_IMG;
constexpr int32_t kVeil = static_cast<int32_t>(0x6AFFFFFFu);  // white at alpha 106

// A name button: key 1, its touch area 20 wider each side and 10 each way.
constexpr Element NameButton(int16_t uid, int16_t pressed, int16_t focus) {
  Element e{};
  e.uid = uid, e.kind = KIND::NINE_SLICE, e.parent = 15, e.place = PLACE::BOTTOM_RIGHT, e.dx = -19, e.dy = -45;
  e.width = 104, e.height = 24, e.key = 1, e.touchLeft = 20, e.touchTop = 10, e.touchGrowW = 40, e.touchGrowH = 20;
  e.focusUid = focus, e.pack = PACK::WINDOW, e.image = W::NINE_SLICE_18, e.pressedImage = pressed;
  return e;
}
constexpr Element NameText(int16_t uid, int16_t parent) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = PLACE::CENTRE, e.width = 74, e.height = 14;
  e.text = u"<0>", e.args[0] = {F::MODEL_NAME}, e.fontSize = 12, e.anchor = 34, e.inBox = true;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -90, .dy = -4, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 235, .height = 178, .pack = PACK::WINDOW,
     .image = W::NINE_SLICE_20, .text = u"名前を付ける"},
    {.uid = 14, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 23, .width = 226,
     .height = 120, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 15, .kind = KIND::BOX, .parent = 14, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .boxFill = kVeil, .clip = true},
    {.uid = 22, .kind = KIND::SPRITE, .parent = 15, .dx = 51, .dy = 102, .width = 48, .height = 200,
     .pack = PACK::CHIPS, .sebRef = {F::MODEL_SEB_ID}, .imageRef = {F::MODEL_IMG_ID}, .modelHooks = true},
    NameButton(18, W::NINE_SLICE_18_A, 18),
    NameText(10, 18),
    NameButton(28, NONE, NONE),
    NameText(30, 28),
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -4, .width = 109,
     .height = 30, .key = 3, .touchLeft = 40, .touchTop = 10, .touchGrowW = 80, .touchGrowH = 40, .focusUid = 16,
     .pack = PACK::WINDOW, .image = W::BUTTON_01, .pressedImage = W::BUTTON_01_A},
    {.uid = 13, .kind = KIND::TEXT, .parent = 16, .place = PLACE::CENTRE, .width = 24, .height = 12,
     .text = u"決定", .fontSize = 12, .anchor = 34, .inBox = true},
};
// clang-format on
}  // namespace chip_model_rename

const Layout kSubFormChipModelRename{.name = u"SubFormChipModelRename",
                                     .elements = chip_model_rename::kRows,
                                     .elementCount = CountOf(chip_model_rename::kRows),
                                     .windowWidth = 235,
                                     .windowHeight = 178,
                                     .titleX = 42};

}  // namespace ardel::game::layout
