// The layout of SubFormHighScore: the roll on frames 0 and 1 (two waits),
// the settled total on 2, the emblem's fall to 21, the characters from 36,
// and the end on 48, where the root's key frame shows the back label and
// lets a tap anywhere press soft key 2.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/reports/SubFormHighScore.h"

namespace ardel::game::layout {

namespace high_score {
using F = SubFormHighScore::FIELD;
using E = SubFormHighScore::TimeLineEventId;
// Describes the score screen as constant tables: kRows holds the elements, kKeys their changes
// over the frames and kEvents the waits and the ids sent to the rules class. The ten characters
// come from one table, kCharas, which CharaRow, CharaFrom and CharaTo turn into an element and its
// two keys, matched by uid. Score, Caption and Emblem build the repeated parts of the three bottom
// panels. Those panels share one place, and their show fields, set in SubFormHighScoreSub's
// constructor, decide which is seen.
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
// The unsigned literal lies above INT32_MAX, so the cast spells out the change to a signed value;
// this one becomes -1.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t kYellow = static_cast<int32_t>(0xFFFFFF00u);
constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000u);
constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
// The rules class tests softId2_ against this label before it closes, so the root's key on frame
// 48 is what opens the way out.
constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
constexpr int16_t kSoft2 = 22;
// Our emblems and characters are drawn about their point (the emblems'
// centre, the characters' feet), so the emblems stand about half their size
// lower and further right than a box's corner would, and the balloons
// stand over the characters' heads, which reach 42 above their feet.
constexpr int16_t kEmblemY = -2 + 18, kEmblemFromY = -95 + 18;
// Comes to 46. Character 0 has its feet at 90 and so its head at 48, which leaves 2 pixels between
// the head and the balloon's point.
constexpr int16_t kBalloonY = 90 - 44;

// Character i of the ten: its element, place, animation, picture and flip.
struct Chara {
  // The uid is shared by the element and both keys; x and y are the place where the character
  // comes to rest. Character 0 names no picture of its own and passes NONE.
  int16_t uid, x, y, seb, image;
  // Set for the four characters that come in from the right, numbers 1, 3, 5 and 7, so that they
  // face the way they move.
  bool flip;
  // Where the move begins and how many frames it takes. Counted from frame 37, a length of 12 ends
  // on frame 48, the last one; a longer move would run past the timeline.
  int16_t fromX, fromY, length;
};
// clang-format off
constexpr Chara kCharas[10] = {
    {5, 89, 90, Res::RESGAME_SEB::CHARA_HAKUSYU, NONE, false, -22, 90, 12},
    {9, 132, 91, Res::RESGAME_SEB::CHARA_HAKUSYU, Res::RESGAME_IMG::CHARA_01, true, 254, 91, 10},
    {11, 60, 93, Res::RESGAME_SEB::CHARA_HAKUSYU, Res::RESGAME_IMG::CHARA_03, false, -48, 93, 12},
    {13, 165, 96, Res::RESGAME_SEB::CHARA_HAKUSYU, Res::RESGAME_IMG::CHARA_08, true, 281, 96, 12},
    {15, 33, 90, Res::RESGAME_SEB::CHARA_HAKUSYU, Res::RESGAME_IMG::CHARA_06, false, -29, 90, 12},
    {17, 192, 88, Res::RESGAME_SEB::CHARA_HAKUSYU, Res::RESGAME_IMG::CHARA_07, true, 310, 88, 12},
    {20, 12, 101, Res::RESGAME_SEB::CHARA_HAKUSYU, Res::RESGAME_IMG::CHARA_05, false, -15, 101, 12},
    {22, 215, 101, Res::RESGAME_SEB::CHARA_HAKUSYU, Res::RESGAME_IMG::CHARA_04, true, 241, 101, 12},
    {24, 112, 110, Res::RESGAME_SEB::CHARA_HOP, Res::RESGAME_IMG::CHARA_02, false, 112, -5, 12},
    {27, 20, 33, Res::RESGAME_SEB::CHARA_FROMT_WAIT, Res::RESGAME_IMG::CHARA_02, false, 20, 61, 12},
};
// clang-format on
constexpr Element CharaRow(int8_t i, int16_t parent) {
  // kRows is constexpr, so an index outside the ten stops the build instead of reading past the
  // table.
  const Chara& c = kCharas[i];
  Element e{};
  e.uid = c.uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = c.x, e.dy = c.y, e.width = 30, e.height = 30;
  // Ties the element to viewChara_[i], so a tier with 3 characters shows numbers 0 to 2. The index
  // counts here, not the position in kRows, where number 2 is listed after 4.
  e.show = {F::VIEW_CHARA, i};
  // The flip is given here and again in both keys, so the character keeps its facing before,
  // during and after the move.
  e.pack = PACK::GAME, e.image = c.image, e.sebId = c.seb, e.flipMode = c.flip ? 1 : 0, e.anim = ANIM::LOOP;
  return e;
}
// Puts the character at its starting point for frame 36 alone, the frame whose chara event lets
// the characters show. Without this key they would first appear at their resting places and then
// jump away.
constexpr Key CharaFrom(int8_t i) {
  const Chara& c = kCharas[i];
  return {.uid = c.uid,
          .start = 36,
          .length = 1,
          .x = c.fromX,
          .y = c.fromY,
          .flipMode = c.flip ? int8_t{1} : int8_t{0},
          .variable = true};
}
// Follows directly on the key from CharaFrom and slides to the resting place. Character 0 goes
// from x -22 to 89 over frames 37 to 48. Character 1 has a length of 10 and arrives on 46; its
// element holds the same x and y, so it stays put for the last two frames.
constexpr Key CharaTo(int8_t i) {
  const Chara& c = kCharas[i];
  return {.uid = c.uid,
          .start = 37,
          .length = c.length,
          .tween = true,
          .x = c.x,
          .y = c.y,
          .flipMode = c.flip ? int8_t{1} : int8_t{0},
          .variable = true};
}

// A score text of a panel: "<0>pt" of a field, right-aligned.
constexpr Element Score(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t dy, int8_t size, int16_t field) {
  // Value-initialised, so whatever is not set below keeps the default of Element, just as in the
  // rows written out by hand.
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT_LAYOUT, e.parent = parent, e.place = place, e.dx = dx, e.dy = dy, e.width = 88;
  // The field's number goes in as argument 0, which fills <0> in the text. The callers' negative
  // dx keeps the points clear of the emblem at the panel's right: -34 beside the emblem at scale
  // 50, -24 beside the smaller ones at 30.
  e.height = 14, e.text = u"<0>pt", e.args[0] = {field}, e.fontSize = size, e.anchor = 36, e.comma = true;
  return e;
}
// Takes its text as a pointer; the callers pass string literals, which last as long as the
// program.
constexpr Element Caption(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t dy, int16_t w, int8_t size,
                          int16_t anchor, const char16_t* text) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT_LAYOUT, e.parent = parent, e.place = place, e.dx = dx, e.dy = dy, e.width = w;
  // Small print gets a lower box: size 8 gives 12, size 10 gives 14.
  e.height = size <= 8 ? 12 : 14, e.text = text, e.fontSize = size, e.anchor = anchor;
  return e;
}
// Placed by its centre, so callers add about half the drawn size to a corner position. At scale 50
// the 50 pixel picture is 25 wide, hence the + 12; at scale 30 it is 15 wide, hence the + 7.
constexpr Element Emblem(int16_t uid, int16_t parent, PLACE place, int16_t dx, int16_t dy, int16_t scale, int16_t field,
                         bool visible = true) {
  Element e{};
  // False only for the large emblem, uid 47, which stays hidden until its first key on frame 2.
  // The small ones have no keys and depend on their panel.
  e.visible = visible;
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.place = place, e.dx = dx, e.dy = dy, e.width = 50;
  e.height = 50, e.pack = PACK::COM, e.sebId = Res::RESCOM_SEB::YEARLY_RANK, e.scale = scale;
  // The field holds a tier's sebFrame_, which picks the emblem's frame, so one animation serves
  // all tiers.
  e.frameRef = {field};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 196, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"ハイスコア"},
    {.uid = 38, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 3, .dy = 55, .width = 234, .height = 140,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20_A},
    {.uid = 29, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 28, .width = 215,
     .height = 34, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_04},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 29, .place = PLACE::CENTRE, .width = 191, .height = 14,
     .text = u"<0>pt", .args = {{F::PTS}}, .fontSize = 12, .anchor = 34, .comma = true},
    {.uid = 58, .kind = KIND::TEXT, .parent = 29, .dx = 185, .dy = 17, .show = {F::VIEW_BEST}, .text = u"BEST",
     .fontSize = 13, .anchor = 36, .color = kYellow, .bold = true, .outline = kRed},
    {.uid = 4, .kind = KIND::IMAGE, .parent = 3, .dx = 7, .dy = 67, .width = 226, .height = 120, .pack = PACK::EVENT,
     .image = Res::RESEVENT_IMG::EVENT_MESSAGE},
    {.uid = 46, .kind = KIND::CLIP, .parent = 4, .place = PLACE::CENTRE, .width = 226, .height = 120},
    CharaRow(0, 46), CharaRow(1, 46), CharaRow(3, 46), CharaRow(4, 46), CharaRow(2, 46), CharaRow(5, 46),
    CharaRow(6, 46), CharaRow(7, 46), CharaRow(8, 46),
    Emblem(47, 46, PLACE::TOP_CENTRE, 0, kEmblemY, 100, F::RANK_FRAME, false),
    // Falling petals swaying 9 pixels either side, and sparkles, from the last frame.
    {.uid = 33, .kind = KIND::PARTICLE, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = 1, .width = 222, .height = 114,
     .visible = false, .period = 5, .life = 40, .children = 2, .alphaMax = 0, .falling = true, .swingX = 9,
     .swingRate = 0.15f},
    {.uid = 34, .kind = KIND::SPRITE, .parent = 33, .width = 7, .height = 6, .pack = PACK::EFFECT,
     .image = Res::RESEFFECT_IMG::PAPER_STORM1, .sebId = Res::RESEFFECT_SEB::PAPER_STORM, .frameStep = 2},
    {.uid = 43, .kind = KIND::SPRITE, .parent = 33, .width = 7, .height = 6, .pack = PACK::EFFECT,
     .image = Res::RESEFFECT_IMG::PAPER_STORM1, .sebId = Res::RESEFFECT_SEB::PAPER_STORM},
    {.uid = 36, .kind = KIND::PARTICLE, .parent = 4, .place = PLACE::CENTRE, .dy = -21, .width = 191, .height = 60,
     .visible = false, .period = 10, .life = 10, .children = 2, .spreadY = true},
    {.uid = 37, .kind = KIND::SPRITE, .parent = 36, .width = 32, .height = 32, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0},
    {.uid = 41, .kind = KIND::SPRITE, .parent = 36, .width = 32, .height = 32, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .scale = 120},
    {.uid = 28, .kind = KIND::BOX, .parent = 4, .dx = 20, .dy = -5, .width = 45, .height = 23, .boxOuter = kWhite,
     .clip = true},
    CharaRow(9, 28),
    {.uid = 31, .kind = KIND::BALLOON, .parent = 4, .dx = 89, .dy = kBalloonY, .width = 91, .height = 9,
     .show = {F::VIEW_NOT_HIGHEST_RANK}, .text = u"最高ランクを目指そう", .fontSize = 9, .anchor = 66,
     .color = kBalloonColor},
    {.uid = 45, .kind = KIND::BALLOON, .parent = 4, .dx = 113 - 73, .dy = kBalloonY, .width = 64, .height = 9,
     .show = {F::VIEW_HIGHEST_RANK}, .text = u"最高ランクだよ", .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    // The map's record alone.
    {.uid = 55, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = 6, .width = 220,
     .height = 28, .show = {F::VIEW_SYSTEM_SCORE}, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_13},
    Caption(49, 55, PLACE::MIDDLE_LEFT, 3, 1, 98, 8, 34, u"エンディングまでの記録："),
    Score(53, 55, PLACE::MIDDLE_RIGHT, -34, 0, 12, F::SYSTEM_SCORE),
    Emblem(57, 55, PLACE::TOP_CENTRE, 90 + 12, 2 + 12, 50, F::SYSTEM_RANK_FRAME),
    // The earlier best alone.
    {.uid = 59, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = 6, .width = 220,
     .height = 28, .show = {F::VIEW_PREV_SCORE}, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_05},
    Caption(61, 59, PLACE::MIDDLE_LEFT, 3, 1, 88, 10, 34, u"前年までの記録："),
    Score(63, 59, PLACE::MIDDLE_RIGHT, -34, 0, 12, F::PREV_SCORE),
    Emblem(65, 59, PLACE::TOP_CENTRE, 90 + 12, 2 + 12, 50, F::PREV_RANK_FRAME),
    // Both.
    {.uid = 67, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = 6, .width = 220,
     .height = 30, .show = {F::VIEW_BOTH_SCORE}, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_05},
    Caption(69, 67, PLACE::PARENT, 3, 1, 88, 8, 33, u"前年までの記録："),
    Score(71, 67, PLACE::BOTTOM_RIGHT, -24, -1, 11, F::SYSTEM_SCORE),
    Emblem(73, 67, PLACE::PARENT, 198 + 7, 1 + 7, 30, F::PREV_RANK_FRAME),
    Emblem(79, 67, PLACE::PARENT, 198 + 7, 15 + 7, 30, F::SYSTEM_RANK_FRAME),
    Score(77, 67, PLACE::TOP_RIGHT, -24, 1, 11, F::PREV_SCORE),
    Caption(75, 67, PLACE::BOTTOM_LEFT, 3, -1, 98, 8, 33, u"エンディングまでの記録："),
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 48, .softLabels = {kNone, kNone, kNone}, .touch = false},
    {.uid = 2, .start = 48, .length = 1, .softLabels = {kNone, kModoru, kNone}, .touch = true},
    {.uid = 7, .start = 0, .length = 1, .visible = false},
    CharaFrom(0), CharaTo(0), CharaFrom(1), CharaTo(1), CharaFrom(3), CharaTo(3), CharaFrom(4), CharaTo(4),
    CharaFrom(2), CharaTo(2), CharaFrom(5), CharaTo(5), CharaFrom(6), CharaTo(6), CharaFrom(7), CharaTo(7),
    CharaFrom(8), CharaTo(8),
    {.uid = 47, .start = 2, .length = 1, .x = 0, .y = kEmblemFromY},
    {.uid = 47, .start = 3, .length = 19, .tween = true, .x = 0, .y = kEmblemY},
    {.uid = 47, .start = 22, .length = 27, .x = 0, .y = kEmblemY},
    {.uid = 33, .start = 48, .length = 1},
    {.uid = 36, .start = 48, .length = 1},
    CharaFrom(9), CharaTo(9),
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = E::p1, .gotoEventId = NONE, .waitFrames = 10},
    {.frame = 1, .eventId = E::count, .gotoEventId = NONE, .waitFrames = 35},
    {.frame = 2, .eventId = E::count_end, .gotoEventId = NONE},
    {.frame = 21, .eventId = E::rank_end, .gotoEventId = NONE},
    {.frame = 36, .eventId = E::chara, .gotoEventId = NONE},
    {.frame = 48, .eventId = E::end, .gotoEventId = NONE, .isStop = true},
};
// clang-format on
}  // namespace high_score

// The timeline has 49 frames, 0 to 48. The root's second key, the keys of the petals and sparkles
// and the stopping end event all sit on 48, and the large emblem's last key runs from 22 for 27
// frames to reach it, so a change of length must move them together. The event ids do not follow
// the order in time: end is 0 yet comes last, and the frames in kEvents decide. MAX_ID is one past
// the highest id, rank_end.
const Layout kSubFormHighScore{.name = u"SubFormHighScore",
                               .elements = high_score::kRows,
                               .elementCount = CountOf(high_score::kRows),
                               .frameEvents = high_score::kEvents,
                               .frameEventCount = CountOf(high_score::kEvents),
                               .timeLineLength = 49,
                               .windowWidth = 240,
                               .windowHeight = 196,
                               .keys = high_score::kKeys,
                               .keyCount = CountOf(high_score::kKeys),
                               .maxEventId = SubFormHighScore::MAX_ID,
                               .playTimeLine = true,
                               .rootSoftLabels = true,
                               .fullScreenTapKey = high_score::kSoft2};

}  // namespace ardel::game::layout
