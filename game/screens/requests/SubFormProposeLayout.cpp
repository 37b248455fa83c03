// The layout of SubFormPropose: the drifting tiled ground over the whole
// view, the window with the picture frame and the place's picture, and on
// its stage the face-to-face pair (each standing, after a success and, the
// confessor, after a failure or performing the motion, with their lines)
// and the phone exchange (the confessor typing and after the answer, the
// three messages and the partner's pauses and answer). A 25-frame
// timeline: frames 0 to 11 face to face, 12 to 24 on the phone; the rules
// show each frame's elements.
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormPropose.h"

namespace ardel::game::layout {

namespace propose {
using F = SubFormPropose::FIELD;
using S = SubFormPropose::SHOW;
using T = SubFormPropose::TimeLineEventId;
// The literal is too large for int32_t, hence the cast; the same bits read as signed are
// -16777216.
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);
// Shared by the three happy figures: both residents after a face-to-face success, and the
// confessor after an acceptance on the phone.
constexpr int16_t kHappy = Res::RESHUMAN_SEB::MT_HAPPY;
// The front sprite of the motion of feeling down.
constexpr int16_t kDown = 100;

// One whole figure, in one pose. The timeline changes no poses: each pose is an element of its
// own, several of them at the same spot, and the flag named by shown lets one through. who is 0
// for the confessor and 1 for the partner, and flip turns the partner to face the other way.
constexpr Element Person(int16_t uid, int16_t parent, int16_t dy, int16_t sebId, int8_t who, S shown, int8_t flip) {
  Element e{};
  // The dx of 29 is half the 58 width of the two face-to-face groups, and HOOK_MOTION's element
  // uses it too, with the same dy as the confessor's figures. Changing one alone would make the
  // confessor jump when the motion takes over from the standing figure.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = 29, e.dy = dy, e.width = 16, e.height = 6;
  e.pack = PACK::HUMAN, e.sebId = sebId, e.anim = ANIM::LOOP, e.flipMode = flip;
  // The entry is recomputed by ShowFrame on each update; an element whose flag is missing from
  // ShownAt falls to its default and stays hidden.
  e.show = {F::SHOWN, shown};
  // Body, arm and head are separate pictures, read from the lists the scene's constructor fills,
  // so the same element serves any resident at any age. Layer 0 is left as it is by default.
  e.layers[1] = {F::BODIES, who}, e.layers[2] = {F::ARMS, who}, e.layers[3] = {F::HEADS, who};
  e.tint = {F::TINTS, who};
  return e;
}
// The head icon beside a phone message. The seven senders are all laid out at the same height, and
// SubFormPropose::OnDrawData moves each to the place that MessageY gives for the frame, so the
// uids used here must agree with kPhone.
constexpr Element Sender(int16_t uid, int16_t x, int8_t who, S shown) {
  Element e{};
  // OnDrawData subtracts this 48 again through e.def->dy, so the final height is MessageY's answer
  // and not a sum of both. The parent, 14, is the phone's box, which is shown only from frame 12
  // on.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 14, e.dx = x, e.dy = 48, e.width = 36, e.height = 36;
  // The icon needs the head alone, so the picture is given directly instead of through the body,
  // arm and head layers of Person.
  e.pack = PACK::HUMAN, e.sebId = Res::RESHUMAN_SEB::ICON_HEAD, e.imageRef = {F::HEADS, who};
  e.tint = {F::TINTS, who};
  e.show = {F::SHOWN, shown};
  return e;
}
// The balloon of one phone message. Its parent is the sender, so its position is relative to the
// head icon: dx is 7 for the confessor's messages, on the left, and -8 for the partner's, on the
// right.
constexpr Element Message(int16_t uid, int16_t parent, int16_t dx, int16_t w, int16_t h, const char16_t* text, Ref arg,
                          int16_t anchor) {
  Element e{};
  // No show flag is set here; whether the message is seen is decided at the sender, which carries
  // the flag.
  e.uid = uid, e.kind = KIND::BALLOON, e.parent = parent, e.dx = dx, e.dy = 1, e.width = w, e.height = h;
  // args[0] fills the <0> in the text. The second message names the partner this way, through
  // entry 1 of NAMES, while the fixed texts pass an empty Ref.
  e.text = text, e.args[0] = arg, e.fontSize = 9, e.anchor = anchor, e.color = kBlack;
  return e;
}
// The first is used for the confessor's messages, the second for the partner's, and the third for
// the balloons over the heads in the face-to-face scene.
constexpr int16_t kTopLeft = 17, kTopRight = 20, kAbove = 66;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 44, .kind = KIND::PATTERN, .parent = 2, .width = 241, .height = 300, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::TILE_BG01, .patternDrawSpeedX = -0.1f, .patternDrawSpeedY = -0.1f},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dy = -30, .width = 248, .height = 162, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u""},
    {.uid = 12, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::CENTRE, .width = 235, .height = 150,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_18, .chips = 10},
    {.uid = 11, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    {.uid = 4, .kind = KIND::GROUP, .parent = 11, .dy = 13, .width = 208, .height = 162},
    // Face to face: the partner on the right, the confessor on the left.
    {.uid = 41, .kind = KIND::GROUP, .parent = 4, .dx = 106, .dy = 48, .width = 58, .height = 63},
    Person(6, 41, 54, Res::RESHUMAN_SEB::MT_WAIT_FRONT, 1, S::PARTNER, 1),
    {.uid = 10, .kind = KIND::BALLOON, .parent = 6, .dy = -28, .width = 20, .height = 9,
     .show = {F::SHOWN, S::PARTNER_ANSWER}, .text = u"<0>", .args = {{F::ANSWER}}, .fontSize = 9, .anchor = kAbove,
     .color = kBlack},
    Person(42, 41, 54, kHappy, 1, S::PARTNER_HAPPY, 1),
    {.uid = 38, .kind = KIND::GROUP, .parent = 4, .dx = 39, .dy = 49, .width = 58, .height = 63},
    Person(5, 38, 53, Res::RESHUMAN_SEB::MT_WAIT_FRONT, 0, S::STAND, 0),
    Person(39, 38, 53, kDown, 0, S::CONFESSOR_FAILED, 0),
    Person(40, 38, 53, kHappy, 0, S::CONFESSOR_HAPPY, 0),
    {.uid = 43, .kind = KIND::HOOK, .parent = 38, .dx = 29, .dy = 53, .width = 16, .height = 6,
     .show = {F::SHOWN, S::MOTION}, .hook = SubFormPropose::HOOK_MOTION},
    {.uid = 9, .kind = KIND::BALLOON, .parent = 38, .dx = 30, .dy = 25, .width = 36, .height = 9,
     .show = {F::SHOWN, S::LINE}, .text = u"<0>", .args = {{F::FUKIDASHI}}, .fontSize = 9, .anchor = kAbove,
     .color = kBlack},
    {.uid = 54, .kind = KIND::BALLOON, .parent = 38, .dx = 28, .dy = 23, .width = 27, .height = 9,
     .show = {F::SHOWN, S::DISMAY_LINE}, .text = u"<0>", .args = {{F::DISMAY}}, .fontSize = 9, .anchor = kAbove,
     .color = kBlack},
    // On the phone.
    {.uid = 14, .kind = KIND::BOX, .parent = 4, .dx = 15, .dy = 15, .width = 178, .height = 61,
     .show = {F::SHOWN, S::PHONE}, .boxFill = static_cast<int32_t>(0xBEFFFFFFu)},
    {.uid = 37, .kind = KIND::NINE_SLICE, .parent = 14, .dy = -4, .width = 180, .height = 66, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_19, .chips = 10},
    {.uid = 35, .kind = KIND::GROUP, .parent = 14, .dx = 58, .dy = 55, .width = 59, .height = 58},
    Person(32, 35, 46, Res::RESHUMAN_SEB::MT_BRING_FRONT, 0, S::TYPING, 0),
    Person(33, 35, 46, kDown, 0, S::REFUSED, 0),
    Person(34, 35, 46, kHappy, 0, S::ACCEPTED, 0),
    {.uid = 45, .kind = KIND::SPRITE, .parent = 35, .dx = 34, .dy = 45, .width = 20, .height = 20,
     .pack = PACK::HUMAN, .image = Res::RESHUMAN_IMG::SMARTPHONE, .sebId = Res::RESHUMAN_SEB::ITEM},
    Sender(16, 14, 0, S::MESSAGE1),
    Message(17, 16, 7, 144, 12, u"実はずっと前から", {}, kTopLeft),
    Sender(18, 14, 0, S::MESSAGE2),
    Message(19, 18, 7, 145, 12, u"<0>さんが好きでした", {F::NAMES, 1}, kTopLeft),
    Sender(20, 14, 0, S::MESSAGE3),
    Message(21, 20, 7, 143, 12, u"付き合ってください", {}, kTopLeft),
    Sender(23, 164, 1, S::PAUSE1),
    Message(24, 23, -8, 36, 16, u"・・・", {}, kTopRight),
    Sender(25, 164, 1, S::PAUSE2),
    Message(26, 25, -8, 36, 16, u"・・・", {}, kTopRight),
    Sender(27, 164, 1, S::REFUSAL_LINE),
    Message(28, 27, -8, 131, 16, u"<0>", {F::REFUSAL}, kTopRight),
    Sender(29, 164, 1, S::ACCEPTANCE_LINE),
    Message(30, 29, -8, 137, 12, u"<0>", {F::ACCEPTANCE}, kTopRight),
    {.uid = 52, .kind = KIND::TEXT, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = -50 + 13, .width = 90,
     .height = 26, .show = {F::SHOWN, S::ZANNEN}, .text = u"残念", .fontSize = 25,
     .anchor = 34, .color = static_cast<int32_t>(0xFF46C3FFu), .bold = true, .inBox = true,
     .outline = static_cast<int32_t>(0xFF1C43E2u)},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::p1, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 1, .eventId = T::p2, .gotoEventId = NONE, .isStop = true},
    {.frame = 2, .eventId = T::judge_s, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 3, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 4, .eventId = T::judge_e, .gotoEventId = NONE, .isStop = true},
    {.frame = 5, .eventId = T::success_s, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 6, .eventId = T::success_jingle, .gotoEventId = NONE, .waitFrames = 120},
    {.frame = 7, .eventId = T::success_e, .gotoEventId = NONE, .isStop = true, .isEnd = true},
    {.frame = 8, .eventId = T::failed_s, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 9, .eventId = T::retry, .gotoEventId = NONE},
    {.frame = 10, .eventId = T::failed_jingle, .gotoEventId = NONE, .waitFrames = 120},
    {.frame = 11, .eventId = T::failed_e, .gotoEventId = NONE, .isStop = true, .isEnd = true},
    {.frame = 12, .eventId = T::sns_jdg_s, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 13, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 14, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 15, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 16, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 17, .eventId = T::sns_jdg_e, .gotoEventId = NONE, .isStop = true},
    {.frame = 18, .eventId = T::sns_failed_s, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 20, .eventId = T::failed_jingle, .gotoEventId = NONE, .waitFrames = 120},
    {.frame = 21, .eventId = T::sns_failed_e, .gotoEventId = NONE, .isStop = true, .isEnd = true},
    {.frame = 22, .eventId = T::sns_success_s, .gotoEventId = NONE, .waitFrames = 30},
    {.frame = 23, .eventId = T::success_jingle, .gotoEventId = NONE, .waitFrames = 120},
    {.frame = 24, .eventId = T::sns_success_e, .gotoEventId = NONE, .isStop = true, .isEnd = true},
};
// clang-format on
}  // namespace propose

// The timeline's 25 frames are numbered 0 to 24, and ShownAt, MessageY and kPhone are written
// against those numbers, so a frame put in or taken out means changing all of them. Face to face,
// frames 0 to 4 lead to success at 5 to 7 or failure at 8 to 11; on the phone, 12 to 17 lead to
// failure at 18 to 21 or success at 22 to 24. The last frame of each branch stops, which keeps a
// success at 7 from running on into the failure at 8.
const Layout kSubFormPropose{.name = u"SubFormPropose",
                             .elements = propose::kRows,
                             .elementCount = CountOf(propose::kRows),
                             .frameEvents = propose::kEvents,
                             .frameEventCount = CountOf(propose::kEvents),
                             .timeLineLength = SubFormPropose::FRAMES,
                             .windowWidth = 248,
                             .windowHeight = 162,
                             .maxEventId = SubFormPropose::MAX_ID,
                             .playTimeLine = true,
                             .fullScreenTapKey = 0};

}  // namespace ardel::game::layout
