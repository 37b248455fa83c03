// The layout of SubFormLeaveCitizenEvent: the window "イベント" with the
// stage picture (clipping the leavers drawn by the rules and the sparkle)
// and the line of text under it; a tap anywhere presses key 0.
#include "game/forms/layout/Res.h"
#include "game/screens/residents/SubFormLeaveCitizenEvent.h"

namespace ardel::game::layout {

namespace leave_event {
using F = SubFormLeaveCitizenEvent::FIELD;
constexpr int16_t kTap = static_cast<int16_t>(RuDoviRediro::Key::ID::_0);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 70, .dy = -151, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"イベント"},
    {.uid = SubFormLeaveCitizenEvent::UID_STAGE, .kind = KIND::BOX, .parent = 3, .dx = 7, .dy = 39, .width = 226,
     .height = 120, .clip = true},
    {.uid = 12, .kind = KIND::IMAGE, .parent = 4, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 15, .kind = KIND::HOOK, .parent = 4, .dx = 113, .dy = 85, .width = 10, .height = 10,
     .hook = SubFormLeaveCitizenEvent::HOOK_CHARAS},
    {.uid = 11, .kind = KIND::SPRITE, .parent = 4, .dx = 125, .dy = 97, .width = 32, .height = 32,
     .show = {F::VIEW_EFFECT}, .pack = PACK::EFFECT, .sebId = Res::RESEFFECT_SEB::KIRARIN_0,
     .frameRef = {F::EFFECT_FRAME}},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -5, .width = 222,
     .height = 50, .text = u"<0>", .args = {{F::TEXT}}, .fontSize = 11, .lineSpace = 6, .anchor = 34},
};
// clang-format on
}  // namespace leave_event

const Layout kSubFormLeaveCitizenEvent{.name = u"SubFormLeaveCitizenEvent",
                                       .elements = leave_event::kRows,
                                       .elementCount = CountOf(leave_event::kRows),
                                       .windowWidth = 240,
                                       .windowHeight = 217,
                                       .maxEventId = SubFormLeaveCitizenEvent::MAX_ID,
                                       .titleX = 45,
                                       .fullScreenTapKey = leave_event::kTap};

}  // namespace ardel::game::layout
