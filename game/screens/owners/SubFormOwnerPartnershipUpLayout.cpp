// The layout of SubFormOwnerPartnershipUp: the window, the celebration
// picture with the two characters and the typed message; the timeline stops
// on its first frame and never reaches the end event of the second.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/owners/SubFormOwnerPartnershipUp.h"

namespace ardel::game::layout {

namespace owner_partnership_up {
using F = SubFormOwnerPartnershipUp::FIELD;
using T = SubFormOwnerPartnershipUp::TimeLineEventId;
// The layout's fullScreenTapKey, which is why SubFormOwnerPartnershipUpSub::OnTouch only has to
// handle SOFT2. The message row sets inputWhileTyping, so that a press can arrive while the text
// is still being typed and complete it.
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
// An index into PACK::EVENT. The picture is the parent of both characters, so their offsets (158,
// 104) and (118, 104) are counted from it and they move along if it is moved.
constexpr int16_t kEventRe04 = 9;  // EVENT_RE_04 of the event pack

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"イベント"},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 27, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = kEventRe04},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 4, .dx = 158, .dy = 104, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .flipMode = 1, .anim = ANIM::LOOP, .imageRef = {F::OWNER_IMG_ID}},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 4, .dx = 118, .dy = 104, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_JUMP, .anim = ANIM::LOOP},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 155, .width = 213,
     .height = 48, .text = u"<0>のオーナーと\nさらに仲良くなった", .args = {{F::BUILDING_NAME}}, .fontSize = 10,
     .lineSpace = 3, .anchor = 34, .reveal = REVEAL::TYPING, .speed = 1000, .inputWhileTyping = true},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::p1, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = T::p2, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .isEnd = true},
};
}  // namespace owner_partnership_up

// There is no key table, so the elements stay as their rows place them. Since frame 0 stops the
// timeline, the screen stays open until the rules close it in OnTouch. The message row's uid 7
// must stay equal to kMessage, by which those rules find the text to complete. The window size
// repeats that of row uid 3.
const Layout kSubFormOwnerPartnershipUp{.name = u"SubFormOwnerPartnershipUp",
                                        .elements = owner_partnership_up::kRows,
                                        .elementCount = CountOf(owner_partnership_up::kRows),
                                        .frameEvents = owner_partnership_up::kEvents,
                                        .frameEventCount = CountOf(owner_partnership_up::kEvents),
                                        .timeLineLength = 2,
                                        .windowWidth = 240,
                                        .windowHeight = 217,
                                        .maxEventId = SubFormOwnerPartnershipUp::MAX_ID,
                                        .playTimeLine = true,
                                        .fullScreenTapKey = owner_partnership_up::kSoft2};

}  // namespace ardel::game::layout
