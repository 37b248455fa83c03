// The layout of SubFormNewCitizen: the curtain over the whole view, the
// 246 x 211 window with its inner frame and the event picture, in it the
// crowd of up to ten residents (sprites 10, 12, ... 28), the newcomer under
// its "<0>人目" balloon and the caption bar; below the picture the name
// panel, then the "名前を付ける" and "OK" buttons, both reached by the keys.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/visitors/SubFormNewCitizen.h"

namespace ardel::game::layout {

namespace new_citizen {
using F = SubFormNewCitizen::FIELD;
using W = Res::RESWINDOW_IMG;
using ID = RuDoviRediro::Key::ID;
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
constexpr int32_t kBlack = Rgb(0x000000), kWhite = Rgb(0xFFFFFF);

// Crowd place i at (x, y) of the picture, mirrored on the right side.
constexpr Element Crowd(int8_t i, int16_t x, int16_t y, bool mirrored) {
  Element e{};
  e.uid = static_cast<int16_t>(10 + 2 * i), e.kind = KIND::SPRITE, e.parent = 7, e.dx = x, e.dy = y;
  e.show = {F::VIEW_LIST, i}, e.pack = PACK::HUMAN, e.flipMode = mirrored ? 1 : 0;
  e.sebRef = {F::SEB_LIST, i}, e.frameRef = {F::FRAME_LIST, i};
  e.layers[1] = {F::BODY_LIST, i}, e.layers[2] = {F::ARM_LIST, i}, e.layers[3] = {F::HEAD_LIST, i};
  e.tint = {F::TOP_LIST, i};
  return e;
}
constexpr Element Label(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h, const char16_t* text,
                        int16_t anchor, Ref arg = {}) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.text = text, e.args[0] = arg, e.fontSize = 10, e.anchor = anchor, e.color = kBlack, e.inBox = true;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 35, .kind = KIND::PATTERN, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 2000, .height = 2000,
     .pack = PACK::WINDOW, .image = W::CURTAIN00},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 246, .height = 211, .pack = PACK::WINDOW,
     .image = W::NINE_SLICE_06, .chips = 40, .text = u""},
    {.uid = 6, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 5, .dy = 5, .width = 236, .height = 178,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_01},
    {.uid = 7, .kind = KIND::IMAGE, .parent = 6, .dx = 5, .dy = 4, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    Crowd(0, 86, 85, false), Crowd(1, 145, 89, true), Crowd(2, 47, 87, false), Crowd(3, 181, 93, true),
    Crowd(4, 11, 90, false), Crowd(5, 216, 88, true), Crowd(6, 32, 79, false), Crowd(7, 198, 83, true),
    Crowd(8, 66, 79, false), Crowd(9, 166, 81, true),
    {.uid = 5, .kind = KIND::SPRITE, .parent = 7, .dx = 113, .dy = 114, .pack = PACK::HUMAN, .anim = ANIM::LOOP,
     .sebRef = {F::NEW_SEB}, .layers = {{}, {F::NEW_BODY}, {F::NEW_ARM}, {F::NEW_HEAD}}, .tint = {F::NEW_TOP}},
    // The balloon's tip over the newcomer's head: our figures stand on their
    // point (the feet) and reach 42 above it.
    {.uid = 8, .kind = KIND::BALLOON, .parent = 5, .dy = -44, .width = 40, .height = 12, .text = u"<0>人目",
     .args = {{F::TOTAL}}, .fontSize = 9, .anchor = 66, .color = Rgb(0x0C45FB)},
    {.uid = 30, .kind = KIND::NINE_SLICE, .parent = 7, .place = PLACE::TOP_CENTRE, .dy = 2, .width = 220,
     .height = 26, .pack = PACK::WINDOW, .image = W::NINE_SLICE_01},
    {.uid = 31, .kind = KIND::TEXT, .parent = 30, .place = PLACE::CENTRE, .width = 187, .height = 23,
     .show = {F::IS_FIRST_GENERATION}, .text = u"新しい住民が増えました", .fontSize = 12, .anchor = 34,
     .color = kWhite, .bold = true, .inBox = true},
    {.uid = 32, .kind = KIND::TEXT, .parent = 30, .place = PLACE::CENTRE, .width = 187, .height = 23,
     .show = {F::IS_FIRST_GENERATION}, .showNot = true, .text = u"巣立った子供が戻ってきました", .fontSize = 12,
     .anchor = 34, .color = kWhite, .bold = true, .inBox = true},
    {.uid = 40, .kind = KIND::NINE_SLICE, .parent = 6, .place = PLACE::TOP_CENTRE, .dy = 127, .width = 165,
     .height = 46, .pack = PACK::WINDOW, .image = W::NINE_SLICE_02},
    Label(41, 40, 9, 9, 30, 12, u"名前", 33),
    Label(42, 40, 9, 26, 30, 12, u"性別", 33),
    Label(43, 40, 165 - 8 - 30, 26, 30, 12, u"<0>", 36, {F::NEW_GENDER}),
    {.uid = 44, .kind = KIND::TEXT_LAYOUT, .parent = 40, .dx = 165 - 8 - 120, .dy = 9, .width = 120, .height = 12,
     .text = u"<0>", .args = {{F::NEW_NAME}}, .fontSize = 10, .anchor = 36},
    {.uid = 50, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 16, .dy = 184, .width = 96, .height = 23,
     .key = static_cast<int16_t>(ID::_1), .touchLeft = 20, .touchTop = 30, .touchGrowW = 25, .touchGrowH = 60,
     .focusUid = 50, .pack = PACK::WINDOW, .image = W::BUTTON_00, .pressedImage = W::BUTTON_00_A},
    Label(51, 50, 0, 0, 96, 23, u"名前を付ける", 34),
    // "OK" closes the announcement as a tap anywhere does; it takes the key
    // focus beside the rename button, so that Return on it closes too.
    {.uid = 52, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 123, .dy = 184, .width = 96, .height = 23,
     .key = static_cast<int16_t>(ID::SOFT2), .focusUid = 52, .pack = PACK::WINDOW, .image = W::BUTTON_00,
     .pressedImage = W::BUTTON_00_A},
    Label(53, 52, 0, 0, 96, 23, u"OK", 34),
};
// clang-format on
}  // namespace new_citizen

const Layout kSubFormNewCitizen{.name = u"SubFormNewCitizen",
                                .elements = new_citizen::kRows,
                                .elementCount = CountOf(new_citizen::kRows),
                                .timeLineLength = 25,
                                .windowWidth = 246,
                                .windowHeight = 211,
                                .maxEventId = SubFormNewCitizen::MAX_ID,
                                .playTimeLine = true,
                                .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2)};

}  // namespace ardel::game::layout
