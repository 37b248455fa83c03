// The layout of SubFormCommand: the dimmed game area, the 145 x 146 window
// and its buttons, placed per page by key frames: influence, rebuild with
// its count, follow, and consult with its request badge.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/hud/SubFormCommand.h"

namespace ardel::game::layout {

namespace command {
using ID = RuDoviRediro::Key::ID;
using F = SubFormCommand::FIELD;
constexpr auto K1 = static_cast<int16_t>(ID::_1), K2 = static_cast<int16_t>(ID::_2), K3 = static_cast<int16_t>(ID::_3),
               K4 = static_cast<int16_t>(ID::_4);
constexpr int16_t kButtonX = (145 - 108) / 2, ICON_99 = 121;

// A 108 x 32 command button cut from the 56 x 24 nine-slice source.
constexpr Element Button(int16_t uid, int16_t dy, int16_t key, bool visible = true) {
  Element e{};
  e.uid = uid, e.kind = KIND::NINE_SLICE, e.parent = 16, e.dx = kButtonX, e.dy = dy, e.width = 108, e.height = 32;
  e.visible = visible, e.key = key, e.focusUid = uid, e.pack = PACK::WINDOW;
  e.image = Res::RESWINDOW_IMG::NINE_SLICE_07, e.pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_07_A;
  e.swidth = 56, e.sheight = 24;
  return e;
}
// A button's caption, centred in it.
constexpr Element Caption(int16_t uid, int16_t parent, int16_t w, int16_t h, const char16_t* text,
                          int8_t lineSpace = 0) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT_LAYOUT, e.parent = parent, e.place = PLACE::CENTRE, e.width = w, e.height = h;
  e.text = text, e.fontSize = 12, e.lineSpace = lineSpace, e.anchor = 34;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -32, .dy = -44, .width = 240, .height = 300},
    {.uid = 1, .kind = KIND::HOOK, .parent = 2, .hook = 0},
    {.uid = 16, .kind = KIND::WINDOW, .parent = 2, .width = 145, .height = 146, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_10, .chips = 40, .text = u""},
    Button(4, 100, K1),
    Caption(5, 4, 102, 23, u"周囲からの影響", 1),
    Button(6, 60, K2),
    Caption(7, 6, 104, 12, u"建替え"),
    // The count's top-right corner 5 px inside the right edge, 3 px down.
    {.uid = 11, .kind = KIND::NUMBER, .parent = 6, .dx = 108 - 5, .dy = 3, .pack = PACK::NUM, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::REBUILDING_NUM}},
    Button(8, 19, K3),
    Caption(9, 8, 104, 12, u"追跡する"),
    Button(12, 86, K4, false),
    Caption(13, 12, 102, 12, u"相談"),
    // The badge's right edge 2 px left of the button's, 11 px above its top.
    {.uid = 14, .kind = KIND::IMAGE, .parent = 12, .dx = 108 - 2 - 22, .dy = -11, .width = 22, .height = 22,
     .pack = PACK::GAME, .image = ICON_99},
    {.uid = 15, .kind = KIND::NUMBER, .parent = 14, .dx = 22, .dy = 17, .pack = PACK::NUM, .anchor = 20,
     .sebId = Res::RESNUM_SEB::NUM_5X7, .value = {F::REQUEST_NUM}, .commaFrame = 11},
};
// clang-format on

// One frame per page; a visible key frame keeps the centred x.
constexpr Key Shown(int16_t uid, int16_t frame, int16_t y) {
  Key k{};
  k.uid = uid, k.start = frame, k.x = kButtonX, k.y = y, k.width = 108, k.height = 32, k.alpha = 255;
  return k;
}
constexpr Key Hidden(int16_t uid, int16_t frame) {
  Key k{};
  k.uid = uid, k.start = frame, k.visible = false;
  return k;
}
constexpr Key kKeys[] = {
    Shown(4, 1, 86), Hidden(4, 2), Hidden(6, 1), Hidden(6, 2), Shown(8, 1, 36), Shown(8, 2, 36), Shown(12, 2, 86),
};

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = SubFormCommand::p1, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = SubFormCommand::p2, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = SubFormCommand::p3, .gotoEventId = NONE, .isStop = true},
};
}  // namespace command

const Layout kSubFormCommand{.name = u"SubFormCommand",
                             .elements = command::kRows,
                             .elementCount = CountOf(command::kRows),
                             .frameEvents = command::kEvents,
                             .frameEventCount = CountOf(command::kEvents),
                             .timeLineLength = 3,
                             .windowWidth = 145,
                             .windowHeight = 146,
                             .keys = command::kKeys,
                             .keyCount = CountOf(command::kKeys),
                             .maxEventId = SubFormCommand::MAX_ID,
                             .playTimeLine = true};

}  // namespace ardel::game::layout
