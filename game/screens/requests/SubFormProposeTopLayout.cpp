// The layout of SubFormProposeTop: the window "告白" with its page number,
// the place's framed picture with the confessor and the wish in a balloon,
// the place's name bar, the partner's panel with the success rate, the
// cost, the "決定" button and the page arrows with their blinking marks.
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormProposeTop.h"

namespace ardel::game::layout {

namespace propose_top {
using F = SubFormProposeTop::FIELD;
// Describes the setup window as one constant element table and the record that hands it to the
// form. Elements name their parent by uid: the picture, uid 4, is the parent of the confessor, the
// balloon, the place's name bar and the partner's panel, while the cost, the button and the arrows
// belong to the window, uid 3. Texts, numbers and figure layers get their values through FIELD
// entries, which the form's constructor binds to its members. The form's code also reaches into
// the table itself, replacing the image of uid 4 for each page, so that uid must keep its meaning.
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u), kWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// Taken from the form's own constant, so the button with uid 36 carries the same key that OnClick
// compares and for which Init registers the pressed picture. A number written into the table by
// hand could drift away from those two. The cast turns the key id into the integer type used here.
constexpr int16_t kDecide = static_cast<int16_t>(SubFormProposeTop::KEY_DECIDE);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"<0>", .args = {{F::TITLE}}},
    {.uid = 30, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 233,
     .height = 153, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18, .chips = 10},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 3, .dx = 7, .dy = 34, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 4, .dx = 64, .dy = 103, .width = 16, .height = 6, .pack = PACK::HUMAN,
     .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, .anim = ANIM::LOOP,
     .layers = {{}, {F::CITIZEN_BODY}, {F::CITIZEN_ARM}, {F::CITIZEN_HEAD}}, .tint = {F::CITIZEN_TOP}},
    {.uid = 18, .kind = KIND::TEXT, .parent = 5, .place = PLACE::TOP_CENTRE, .dy = 8, .width = 70, .height = 12,
     .text = u"<0>", .args = {{F::CITIZEN_NAME}}, .fontSize = 10, .anchor = 18, .color = kBlack, .inBox = true},
    {.uid = 10, .kind = KIND::BALLOON, .parent = 4, .dx = 64, .dy = 74, .width = 110, .height = 16,
     .text = u"告白したいです", .fontSize = 9, .anchor = 66, .color = Rgb(0x0C45FB)},
    {.uid = 12, .kind = KIND::BOX, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = 2, .width = 187, .height = 20,
     .alpha = 200, .boxOuter = Rgb(0xFFC277), .boxFill = kWhite},
    {.uid = 11, .kind = KIND::TEXT, .parent = 12, .place = PLACE::MIDDLE_LEFT, .dx = 7, .width = 52, .height = 12,
     .text = u"告白場所", .fontSize = 10, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 32, .kind = KIND::TEXT, .parent = 12, .place = PLACE::MIDDLE_RIGHT, .dx = -9, .width = 105, .height = 12,
     .text = u"<0>", .args = {{F::SCENE_NAME}}, .fontSize = 12, .anchor = 36, .color = kBlack, .inBox = true},
    {.uid = 14, .kind = KIND::BOX, .parent = 4, .dx = 122, .dy = 27, .width = 90, .height = 91, .alpha = 160,
     .boxOuter = Rgb(0xFFCB79), .boxFill = Rgb(0xFFB896)},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 14, .place = PLACE::BOTTOM_CENTRE, .dx = 7, .dy = -11, .width = 16,
     .height = 6, .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, .flipMode = 1,
     .layers = {{}, {F::PARTNER_BODY}, {F::PARTNER_ARM}, {F::PARTNER_HEAD}}, .tint = {F::PARTNER_TOP}},
    {.uid = 17, .kind = KIND::TEXT, .parent = 14, .place = PLACE::BOTTOM_CENTRE, .dy = -2, .width = 70, .height = 12,
     .text = u"<0>", .args = {{F::PARTNER_NAME}}, .fontSize = 10, .anchor = 34, .color = kBlack, .inBox = true},
    {.uid = 43, .kind = KIND::TEXT, .parent = 14, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 79, .height = 16,
     .text = u"お相手", .fontSize = 10, .anchor = 34, .color = kWhite, .bold = true, .inBox = true},
    {.uid = 31, .kind = KIND::TEXT, .parent = 14, .place = PLACE::MIDDLE_LEFT, .dx = 3, .dy = -32, .width = 52,
     .height = 12, .text = u"成功率", .fontSize = 12, .anchor = 34, .color = Rgb(0xFFFF00), .bold = true,
     .inBox = true},
    {.uid = 19, .kind = KIND::NUMBER, .parent = 14, .place = PLACE::TOP_RIGHT, .dx = -3, .dy = 14, .width = 10,
     .height = 10, .pack = PACK::NUM, .anchor = 36, .sebId = Res::RESNUM_SEB::NUM_10X10, .value = {F::SUCCESS_RATE},
     .suffix = u"n", .spacing = -2},
    {.uid = 41, .kind = KIND::TEXT, .parent = 3, .dx = 68, .dy = 163, .width = 40, .height = 14, .text = u"費用",
     .fontSize = 12, .anchor = 34, .color = kBlack, .inBox = true},
    {.uid = 42, .kind = KIND::TEXT, .parent = 41, .place = PLACE::MIDDLE_LEFT, .dx = 50, .width = 70, .height = 14,
     .text = u"<0>万", .args = {{F::COST}}, .fontSize = 12, .anchor = 34, .inBox = true, .colorRef = {F::COST_COLOR}},
    // The page arrows' wide touch areas lie under the decide button's.
    {.uid = 47, .kind = KIND::PAGE_ARROWS, .parent = 3, .dy = 99, .width = 188, .touchLeft = 78, .touchTop = 98,
     .touchGrowW = 161, .touchGrowH = 157},
    {.uid = 36, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -8, .width = 101,
     .height = 23, .key = kDecide, .touchLeft = 40, .touchTop = 9, .touchGrowW = 80, .touchGrowH = 39,
     .focusUid = 36, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_08,
     .pressedImage = Res::RESWINDOW_IMG::NINE_SLICE_08_A},
    {.uid = 37, .kind = KIND::TEXT, .parent = 36, .place = PLACE::CENTRE, .width = 75, .height = 16, .text = u"決定",
     .fontSize = 12, .anchor = 34, .color = kBlack, .inBox = true},
    {.uid = 44, .kind = KIND::BOX, .parent = 3, .dy = 68, .width = 20, .height = 60, .blink = true,
     .boxOuter = Rgb(0xF2EE35), .boxInner = Rgb(0xF2EE35)},
    {.uid = 46, .kind = KIND::BOX, .parent = 3, .dx = 220, .dy = 68, .width = 19, .height = 60, .blink = true,
     .boxOuter = Rgb(0xF2EE35), .boxInner = Rgb(0xF3EE36)},
};
// clang-format on
}  // namespace propose_top

// The window size repeats the 240 by 217 of the element with uid 3, so the two have to change
// together. The page count of 1 does not follow the scenes; SubFormProposeTopSub sets maxPage_
// from the number of scene records in its constructor, so a new place needs a record and no change
// here. CountOf keeps the element count in step with the table. As with other const objects at
// namespace level, external linkage comes from the extern declaration in the included header,
// without which the form could not link to this record.
const Layout kSubFormProposeTop{.name = u"SubFormProposeTop",
                                .elements = propose_top::kRows,
                                .elementCount = CountOf(propose_top::kRows),
                                .windowWidth = 240,
                                .windowHeight = 217,
                                .maxEventId = SubFormProposeTop::MAX_ID,
                                .windowCancel = true,
                                .pageCount = 1,
                                .pageKeyLeft = 1,
                                .pageKeyRight = 2};

}  // namespace ardel::game::layout
