// The layout of SubFormTownMeetingResult: the window, the clipped panel with
// its picture, dark box, emitter, building and generic sprites, the meter
// icon, the count and the gauge, and the caption under the panel; the key
// frames of the tally and of both branches; the stop at the tally's end
// and the end of each branch.
#include "game/forms/layout/Res.h"
#include "game/screens/meetings/SubFormTownMeetingResult.h"

namespace ardel::game::layout {

namespace meeting_result {
using F = SubFormTownMeetingResult::FIELD;
using E = SubFormTownMeetingResult::TimeLineEventId;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -36, .dy = 20, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 166, .height = 179, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::MAIL_WAINDOW_0, .text = u"集計結果"},
    {.uid = 4, .kind = KIND::CLIP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 23, .width = 143, .height = 131},
    {.uid = 9, .kind = KIND::GROUP, .parent = 4, .width = 143, .height = 131},
    {.uid = 23, .kind = KIND::IMAGE, .parent = 9, .place = PLACE::CENTRE, .width = 142, .height = 130,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_TOWN_MEETING_RESULT},
    {.uid = 11, .kind = KIND::BOX, .parent = 4, .width = 143, .height = 131, .visible = false,
     .boxFill = static_cast<int32_t>(0xFF404040u)},
    {.uid = 8, .kind = KIND::PARTICLE, .parent = 4, .place = PLACE::CENTRE, .width = 96, .height = 122,
     .period = 3, .life = 30, .children = 1},
    {.uid = 7, .kind = KIND::IMAGE, .parent = 8, .dx = -8, .dy = -10, .width = 22, .height = 22, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::MARK_AGREE},
    {.uid = 5, .kind = KIND::SPRITE, .parent = 4, .dx = 72, .dy = 70, .width = 48, .height = 200,
     .show = {F::VIEW_BUILDING}, .pack = PACK::CHIPS, .sebRef = {F::BUILDING_SEB_ID},
     .imageRef = {F::BUILDING_IMG_ID}, .modelHooks = true},
    {.uid = 13, .kind = KIND::SPRITE, .parent = 4, .dx = 71, .dy = 70, .width = 96, .height = 200,
     .show = {F::VIEW_BUILDING}, .showNot = true, .pack = PACK::CHIPS,
     .image = 50, .sebId = 25},  // the generic building, which our packs give no name: by number
    // The gauge under the meter icon and the count, which stand on it (drawn
    // after them, the bar would hide both).
    {.uid = 17, .kind = KIND::HOOK, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = 12, .width = 97, .height = 13,
     .hook = 0},
    {.uid = 19, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = 1, .dy = 6, .width = 24,
     .height = 32, .pack = PACK::GAME, .image = Res::RESGAME_IMG::AGREE_ICON, .u = 0, .swidth = 24},
    {.uid = 22, .kind = KIND::BOX, .parent = 19, .place = PLACE::BOTTOM_CENTRE, .width = 24, .height = 1,
     .clip = true},
    {.uid = 21, .kind = KIND::IMAGE, .parent = 22, .place = PLACE::BOTTOM_CENTRE, .width = 24, .height = 32,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::AGREE_ICON, .u = 24, .swidth = 24},
    {.uid = 14, .kind = KIND::TEXT, .parent = 4, .dx = 73 - 12, .dy = 21 - 5, .width = 25, .height = 10,
     .text = u"<0> / <1>", .args = {{F::AGREE_NUM}, {F::NEED_AGREE_NUM}}, .fontSize = 10, .anchor = 34,
     .inBox = true},
    {.uid = 6, .kind = KIND::TEXT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -14, .width = 45, .height = 10,
     .text = u"集計中...", .fontSize = 10, .anchor = 34, .inBox = true, .keyTextColor = true},
};
// clang-format on

// The building (x 72) and the generic picture (x 71) move and fade alike.
#define ARDEL_MODEL_KEYS(U, X)                                                                                         \
  {.uid = U, .start = 0, .length = 1, .x = X, .y = 70, .alpha = 0, .autoAnimation = false, .variable = true},          \
      {.uid = U,                                                                                                       \
       .start = 1,                                                                                                     \
       .length = 30,                                                                                                   \
       .tween = true,                                                                                                  \
       .x = X,                                                                                                         \
       .y = 108,                                                                                                       \
       .alpha = 0,                                                                                                     \
       .autoAnimation = false,                                                                                         \
       .variable = true},                                                                                              \
      {.uid = U, .start = 31, .length = 13, .x = X, .y = 108, .alpha = 0, .autoAnimation = false, .variable = true},   \
      {.uid = U,                                                                                                       \
       .start = 44,                                                                                                    \
       .length = 25,                                                                                                   \
       .tween = true,                                                                                                  \
       .x = X,                                                                                                         \
       .y = 108,                                                                                                       \
       .alpha = 255,                                                                                                   \
       .autoAnimation = false,                                                                                         \
       .variable = true},                                                                                              \
      {.uid = U, .start = 69, .length = 22, .x = X, .y = 108, .alpha = 255, .autoAnimation = false, .variable = true}, \
      {.uid = U, .start = 91, .length = 1, .x = X, .y = 108, .alpha = 0, .autoAnimation = false, .variable = true}, {  \
    .uid = U, .start = 92, .length = 33, .tween = true, .x = X, .y = 240, .alpha = 0, .autoAnimation = false,          \
    .variable = true                                                                                                   \
  }

// Makes one key for the caption under the panel, which shows `text` in the given colour from frame
// `start` for `length` frames. The last frame covered is start + length - 1, so the four calls
// below join without a gap: 0, 1 to 42, 43 to 90 and 91 to 124. These ranges follow the tally, the
// success branch and the failure branch, and must move together with kEvents if a branch is made
// longer or shorter. The text is passed as a pointer, so it has to be a string that outlives the
// table, as the literals here do.
constexpr Key Caption(int16_t start, int16_t length, const char16_t* text, int16_t r, int16_t g, int16_t b) {
  // Members not named here, such as tween, keep the defaults of Key. The key repeats the text
  // because the caption's wording changes with the branch, while the row in kRows holds just the
  // opening one. Its colour matters because that row sets keyTextColor: grey while the tally runs,
  // black on success, red on failure.
  return {.uid = SubFormTownMeetingResult::CAPTION,
          .start = start,
          .length = length,
          .width = 130,
          .height = 80,
          .text = text,
          .red = r,
          .green = g,
          .blue = b};
}

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 23, .start = 0, .length = 17, .alpha = 0},
    {.uid = 23, .start = 17, .length = 26, .tween = true, .alpha = 255},
    {.uid = 23, .start = 91, .length = 34, .visible = false},
    {.uid = 11, .start = 91, .length = 34, .alpha = 255, .red = 64, .green = 64, .blue = 64},
    {.uid = 8, .start = 43, .length = 83, .visible = false},
    ARDEL_MODEL_KEYS(SubFormTownMeetingResult::BUILDING, 72),
    ARDEL_MODEL_KEYS(SubFormTownMeetingResult::GENERIC, 71),
    {.uid = 22, .start = 0, .length = 1, .height = 1},
    {.uid = 22, .start = 1, .length = 42, .tween = true, .height = 32},
    {.uid = 22, .start = 43, .length = 48, .height = 32},
    Caption(0, 1, u"集計中...", 0, 0, 0),
    Caption(1, 42, u"集計中...", 128, 128, 128),
    Caption(43, 48, u"アイディアが形になりました", 0, 0, 0),
    Caption(91, 34, u"ダメでした・・・", 255, 0, 0),
};
// clang-format on
#undef ARDEL_MODEL_KEYS

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 90, .eventId = NONE, .gotoEventId = NONE, .isStop = true, .isEnd = true},
    {.frame = 124, .eventId = NONE, .gotoEventId = NONE, .isStop = true, .isEnd = true},
    {.frame = 42, .eventId = E::jdg_e, .gotoEventId = NONE, .isStop = true},
    {.frame = 0, .eventId = E::jdg_s, .gotoEventId = NONE},
    {.frame = 43, .eventId = E::success, .gotoEventId = NONE, .waitFrames = 1},
    {.frame = 91, .eventId = E::failed, .gotoEventId = NONE, .waitFrames = 1},
};
// clang-format on
}  // namespace meeting_result

// One timeline of 125 frames, 0 to 124, holds both endings one after the other. The tally runs to
// 42, where it stops and jdg_e lets the rules class jump to 43 for success or 91 for failure. The
// stop at 90 keeps a success from running on into the failure frames. A change to any of these
// frames must be made in the keys, the captions, the events and timeLineLength alike. The counts
// come from the arrays, so new rows need no edit here. The header's extern declaration gives this
// const object external linkage, so its include must stay.
const Layout kSubFormTownMeetingResult{.name = u"SubFormTownMeetingResult",
                                       .elements = meeting_result::kRows,
                                       .elementCount = CountOf(meeting_result::kRows),
                                       .frameEvents = meeting_result::kEvents,
                                       .frameEventCount = CountOf(meeting_result::kEvents),
                                       .timeLineLength = 125,
                                       .windowWidth = 166,
                                       .windowHeight = 179,
                                       .keys = meeting_result::kKeys,
                                       .keyCount = CountOf(meeting_result::kKeys),
                                       .maxEventId = SubFormTownMeetingResult::TimeLineEventId::MAX_ID,
                                       .playTimeLine = true,
                                       .titleX = 8};

}  // namespace ardel::game::layout
