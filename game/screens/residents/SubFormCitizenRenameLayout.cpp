// The layout of SubFormCitizenRename: the window "名前を付ける" over a
// veiled background, the family-name button (with its lock) and the
// given-name button each with its label, the resident with its balloon or
// a baby's cradle, and the decide button "決定". In English the given name
// is the upper row.
#include "game/forms/layout/Res.h"
#include "game/screens/residents/SubFormCitizenRename.h"

namespace ardel::game::layout {

namespace citizen_rename {
using F = SubFormCitizenRename::FIELD;
using W = Res::RESWINDOW_IMG;
// The top byte 0x64 is 100 of 255, so the event picture in element 14 shows through box 15 at a
// bit over half strength.
constexpr int32_t kVeil = static_cast<int32_t>(0x64FFFFFFu);  // white at alpha 100
// Opaque blue (12, 69, 251) for the balloon's line. The value exceeds the signed 32-bit range, so
// the cast keeps the bit pattern and the stored number is negative.
constexpr int32_t kBalloonText = static_cast<int32_t>(0xFF0C45FBu);

// Builds either name button; the callers differ in uid, key, corner and dy. In the 120 high box
// the first sits 21 below the top and the second 21 above the bottom. The English keys use 75
// instead, and 75 + 24 + 21 = 120, so the two rows trade places exactly.
constexpr Element NameButton(int16_t uid, int16_t key, PLACE place, int16_t dy) {
  Element e{};
  // Parent 15 is the uid of the clipped veil box in kRows; renumbering that box means changing it
  // here too. The dx of -10 is repeated as x in kKeys, so the right margin is the same in both
  // orders.
  e.uid = uid, e.kind = KIND::NINE_SLICE, e.parent = 15, e.place = place, e.dx = -10, e.dy = dy;
  // The touch area reaches 10 beyond each side, 124 x 44 in all. With rows at 21 to 45 and 75 to
  // 99, the areas cover 11 to 55 and 65 to 109 and stay apart.
  e.width = 104, e.height = 24, e.key = key, e.touchLeft = 10, e.touchTop = 10, e.touchGrowW = 20, e.touchGrowH = 20;
  e.focusUid = uid, e.pack = PACK::WINDOW, e.image = W::NINE_SLICE_18, e.pressedImage = W::NINE_SLICE_18_A;
  return e;
}
constexpr Element NameText(int16_t uid, int16_t parent, F field) {
  Element e{};
  // Centred in the 104 wide button, the 74 wide text spans 15 to 89, which leaves room for the
  // lock placed at 95.
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.place = PLACE::CENTRE, e.width = 74, e.height = 14;
  // "<0>" is filled from args[0], so the button shows the current value of the given field, not a
  // fixed text.
  e.text = u"<0>", e.args[0] = {field}, e.fontSize = 12, e.anchor = 34, e.inBox = true;
  return e;
}
// "姓" and "名": white with a black outline, right-aligned in their box.
constexpr Element Label(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h,
                        const char16_t* text) {
  // The label is a child of its button, so it follows when the English keys move the row. The
  // negative dx puts it to the left: -57 + 49 and -56 + 48 both end 8 before the button's edge.
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  e.text = text, e.fontSize = 12, e.anchor = 36, e.color = static_cast<int32_t>(0xFFFFFFFFu), e.bold = true;
  e.inBox = true;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 18, .dy = 34, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 235, .height = 178, .pack = PACK::WINDOW,
     .image = W::NINE_SLICE_20, .text = u"名前を付ける"},
    {.uid = 14, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 23, .width = 226,
     .height = 120, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 15, .kind = KIND::BOX, .parent = 14, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .boxFill = kVeil, .clip = true},
    NameButton(17, 1, PLACE::TOP_RIGHT, 21),
    NameText(9, 17, F::FAMILY_NAME),
    {.uid = 20, .kind = KIND::SPRITE, .parent = 17, .dx = 95, .dy = 8, .show = {F::IS_LOCK}, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::LOCK, .scale = 50},
    Label(4, 17, -57, 3, 49, 18, u"姓"),
    NameButton(18, 2, PLACE::BOTTOM_RIGHT, -21),
    NameText(10, 18, F::LAST_NAME),
    Label(7, 18, -56, 3, 48, 17, u"名"),
    {.uid = 11, .kind = KIND::SPRITE, .parent = 3, .dx = 35, .dy = 117, .show = {F::IS_BABY}, .showNot = true,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::SEB}, .layers = {{}, {F::BODY}, {F::ARM}, {F::HEAD}}, .tint = {F::TOP}},
    {.uid = 19, .kind = KIND::BALLOON, .parent = 11, .dx = -11, .dy = -27, .show = {F::IS_BABY}, .showNot = true,
     .text = u"<0>", .args = {{F::BALLOON}}, .fontSize = 9, .anchor = 65, .color = kBalloonText},
    {.uid = 21, .kind = KIND::SPRITE, .parent = 3, .dx = 32, .dy = 117, .show = {F::IS_BABY}, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::MT_OBJ_00, .anim = ANIM::LOOP},
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -4, .width = 109,
     .height = 30, .key = 3, .touchLeft = 40, .touchTop = 10, .touchGrowW = 80, .touchGrowH = 40, .focusUid = 16,
     .pack = PACK::WINDOW, .image = W::BUTTON_01, .pressedImage = W::BUTTON_01_A},
    {.uid = 13, .kind = KIND::TEXT, .parent = 16, .place = PLACE::CENTRE, .width = 24, .height = 12,
     .text = u"決定", .fontSize = 12, .anchor = 34, .inBox = true},
};
// clang-format on

// In English (frame 1) the family name is the lower row, the given name the upper.
constexpr Key kKeys[] = {
    {.uid = 17, .start = 1, .x = -10, .y = 75, .width = 104, .height = 24, .touch = true},
    {.uid = 18, .start = 1, .x = -10, .y = -75, .width = 104, .height = 24, .touch = true},
};

// One frame for each row order: event 0 (p1) rests on frame 0 with the positions from kRows, event
// 1 (p2) on frame 1, where kKeys take over. Both frames stop, so the timeline never runs from one
// order into the other.
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = 0, .gotoEventId = NONE, .isStop = true},
    {.frame = 1, .eventId = 1, .gotoEventId = NONE, .isStop = true},
};
}  // namespace citizen_rename

// The header's extern declaration gives this const object external linkage, so the include above
// must stay. The counts follow the arrays, but the window size repeats that of element 3, and
// timeLineLength must cover the frames in kEvents.
const Layout kSubFormCitizenRename{.name = u"SubFormCitizenRename",
                                   .elements = citizen_rename::kRows,
                                   .elementCount = CountOf(citizen_rename::kRows),
                                   .frameEvents = citizen_rename::kEvents,
                                   .frameEventCount = CountOf(citizen_rename::kEvents),
                                   .timeLineLength = 2,
                                   .windowWidth = 235,
                                   .windowHeight = 178,
                                   .keys = citizen_rename::kKeys,
                                   .keyCount = CountOf(citizen_rename::kKeys),
                                   .maxEventId = SubFormCitizenRename::TimeLineEventId::MAX_ID,
                                   .titleX = 42};

}  // namespace ardel::game::layout
