// The layout of SubFormTalk: the talk window with the speaker's name, the
// resident or character figure and the page, and the intro panel (the
// picture, its caption and the character walking in); the timeline's intro
// frames 0 to 17, the resident's frame 18 and the character's frame 19.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/hud/SubFormTalk.h"

namespace ardel::game::layout {

namespace {
using TK = SubFormTalk::FIELD;
constexpr int32_t kTalkWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr auto kTalkNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);

// clang-format off
constexpr Element kTalkRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -63, .dy = -32, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .dx = -1, .width = 240, .height = 160, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_TALK, .chips = 40, .text = u""},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_LEFT, .dx = 60, .dy = -22,
     .width = 150, .height = 14, .text = u"<0>", .args = {{TK::TALK_NAME}}, .fontSize = 12, .anchor = 33},
    {.uid = 4, .kind = KIND::BOX, .parent = 3, .dx = 15, .dy = 25, .width = 213, .height = 86, .boxFill = kTalkWhite},
    // The resident over the page's box, under its text: our figures stand 42
    // high on their feet, so the box would hide the hair.
    {.uid = 6, .kind = KIND::SPRITE, .parent = 3, .dx = 31, .dy = 144, .width = 36, .height = 36, .visible = false,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {TK::HUMAN_SEB_ID},
     .layers = {{}, {TK::HUMAN_BODY_IMG_ID}, {TK::HUMAN_ARM_IMG_ID}, {TK::HUMAN_HEAD_IMG_ID}}, .tint = {TK::HUMAN_TOP}},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 4, .dx = 10, .dy = 4, .width = 192, .height = 79,
     .text = u"<0>", .args = {{TK::TALK_TEXT}}, .fontSize = 12, .lineSpace = 5, .anchor = 17,
     .reveal = REVEAL::TYPING, .speed = 2000},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 3, .dx = 31, .dy = 145, .width = 30, .height = 30, .visible = false,
     .pack = PACK::GAME, .anim = ANIM::LOOP, .sebRef = {TK::CHARACTER_SEB_ID}, .imageRef = {TK::CHARACTER_IMG_ID}},
    {.uid = 10, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 234, .height = 110,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .expand = 0.945f},
    {.uid = 11, .kind = KIND::CLIP, .parent = 10, .place = PLACE::CENTRE, .width = 223, .height = 93},
    {.uid = 9, .kind = KIND::IMAGE, .parent = 11, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_PROPOSE_02},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 9, .dx = -1, .dy = 120, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .scale = 200, .imageRef = {TK::CHARACTER_IMG_ID}},
    {.uid = 16, .kind = KIND::TEXT_LAYOUT, .parent = 9, .place = PLACE::TOP_CENTRE, .dy = 16, .width = 197,
     .height = 23, .text = u"お話のある人が訪れました", .fontSize = 12, .anchor = 34},
};
// clang-format on

// clang-format off
constexpr Key kTalkKeys[] = {
    {.uid = 2, .start = 0, .length = 16, .softLabels = {kTalkNone, kTalkNone, 43}, .touch = true},
    {.uid = 3, .start = 0, .length = 18, .visible = false},
    {.uid = 6, .start = 18, .length = 1, .x = 31, .y = 144, .width = 36, .height = 36},
    {.uid = 8, .start = 19, .length = 1, .x = 31, .y = 145, .width = 30, .height = 30},
    {.uid = 10, .start = 18, .length = 2, .visible = false},
    {.uid = 15, .start = 0, .length = 1, .x = -1, .y = 120, .scale = 200},
    {.uid = 15, .start = 1, .length = 16, .tween = true, .x = 114, .y = 120, .scale = 200},
    {.uid = 15, .start = 17, .length = 1, .x = 114, .y = 120, .scale = 200},
};
// clang-format on

// The intro plays on from frame 0, pauses 10 frames at 16 and stops at 17;
// the resident's and the character's windows stand on 18 and 19.
// clang-format off
constexpr FrameEvent kTalkEvents[] = {
    {.frame = 0, .eventId = SubFormTalk::pretalk, .gotoEventId = SubFormTalk::MAX_ID},
    {.frame = 16, .eventId = SubFormTalk::MAX_ID, .gotoEventId = SubFormTalk::MAX_ID, .waitFrames = 10},
    {.frame = 17, .eventId = SubFormTalk::pretalk_End, .gotoEventId = SubFormTalk::MAX_ID, .isStop = true},
    {.frame = 18, .eventId = SubFormTalk::citizen, .gotoEventId = SubFormTalk::MAX_ID, .isStop = true},
    {.frame = 19, .eventId = SubFormTalk::character, .gotoEventId = SubFormTalk::MAX_ID, .isStop = true},
};
// clang-format on
}  // namespace

const Layout kSubFormTalk{.name = u"SubFormTalk",
                          .elements = kTalkRows,
                          .elementCount = CountOf(kTalkRows),
                          .frameEvents = kTalkEvents,
                          .frameEventCount = CountOf(kTalkEvents),
                          .timeLineLength = 20,
                          .windowWidth = 240,
                          .windowHeight = 160,
                          .keys = kTalkKeys,
                          .keyCount = CountOf(kTalkKeys),
                          .maxEventId = SubFormTalk::MAX_ID,
                          .playTimeLine = true,
                          .rootSoftLabels = true,
                          .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2)};

}  // namespace ardel::game::layout
