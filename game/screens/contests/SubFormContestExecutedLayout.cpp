// The layout of SubFormContestExecuted: the curtain, the window and the
// stage with everything on it, the parameter row's cell template, the
// banner; the key frames of the stage's dimming, the spotlight, the MC's
// lines, the row sliding up and the banner; the twelve frame events.
#include "game/forms/layout/Res.h"
#include "game/screens/contests/SubFormContestExecuted.h"

namespace ardel::game::layout {

namespace contest_executed {
using F = SubFormContestExecuted::FIELD;
using E = SubFormContestExecuted::TimeLineEventId;

// Describes the contest performance as constant tables and holds no drawing code. kRows is a tree
// in which an element names its parent by uid and is placed inside it; kKeys re-places some of
// those uids over ranges of the 20 timeline frames, and kEvents puts waits and stops on single
// frames. Frames 0 to 11 lead into the performance, 12 and 13 follow it, 14 and 15 are the win, 16
// and 17 the loss, 18 and 19 the goodbye. Changing texts, icon frames and balloons are bound to
// FIELD ids, so the screen changes them through its fields. kSubFormContestExecuted ties the
// tables together.
constexpr int32_t kBlue = static_cast<int32_t>(0xFF0C45FBu);
// Colours are 0xAARRGGBB held in an int32_t. A literal with the top bit set is unsigned, and
// putting it into a signed field inside braces would be a narrowing error, hence the cast: opaque
// white is stored as -1. The parameter cells' 0x96000000 is black at alpha 150 of 255.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);

// A judge (0 to 2) and the balloon over its bottom centre.
constexpr Element Judge(int16_t uid, int16_t dx, int16_t image, int8_t k) {
  // Starts from Element's defaults, so whatever is not set here matches a row of kRows that omits
  // the same field. The three calls pass dx 123, 149 and 175: steps of 26 for boxes 40 wide, so
  // neighbouring judges overlap by 14.
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = SubFormContestExecuted::STAGE, e.dx = dx, e.dy = 52;
  // Judge 0 passes NONE as its image and the other two pass their own, while all three share the
  // one sebId below. A frame number therefore has to make sense for every judge's picture.
  e.width = 40, e.height = 40, e.pack = PACK::EVENT, e.image = image;
  // k picks this judge's entry in judgeFrameList_, which lets each judge animate apart from the
  // others. The list is created with JUDGE_NUM (3) entries, so k must stay within 0 to 2, and a
  // fourth judge needs a larger JUDGE_NUM first.
  e.sebId = Res::RESEVENT_SEB::CONTEST_JUDGES_00, e.frameRef = {F::JUDGE_FRAME_LIST, k};
  return e;
}
// Takes the judge's uid as its parent, so the balloon follows that judge if he is moved. The uid
// and k have to be passed as a matching pair: 84 hangs on judge 57 with k 0, 86 on 59 with k 1, 88
// on 61 with k 2. A mixed-up k would open the balloon over the wrong judge.
constexpr Element JudgeBalloon(int16_t uid, int16_t judge, int8_t k) {
  Element e{};
  // dx 20 is half the judge's width of 40, and dy is 40 - 16 = 24, that is 16 above his lower
  // edge; both must be reworked if the judge's size changes. The width of 26 equals the step
  // between judges, so neighbouring balloon boxes touch without overlapping when all three are
  // shown.
  e.uid = uid, e.kind = KIND::BALLOON, e.parent = judge, e.dx = 20, e.dy = 40 - 16, e.width = 26, e.height = 9;
  // Visibility is kept per judge through entry k, but the text is not: "<0>" stands for args[0],
  // and all three balloons read the single field judgeFukidashi_. Judges shown at the same moment
  // therefore say the same thing.
  e.show = {F::VIEW_JUDGE_FUKIDASHI_LIST, k}, e.text = u"<0>", e.args[0] = {F::JUDGE_FUKIDASHI};
  // Same font size, anchor and colour as the resident's balloon (uid 98), which also has the same
  // 26 by 9 box. Change them together to keep the balloons alike.
  e.fontSize = 9, e.anchor = 66, e.color = kBlue;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -81, .dy = -24, .width = 240, .height = 300},
    // The curtain across the view, behind the window, while this is the top form.
    // (Our icon sprites stand centred on their point: their points lie half
    // their scaled size into the boxes.)
    {.uid = SubFormContestExecuted::CURTAIN, .kind = KIND::HOOK, .parent = 2, .hook = 0},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 242, .height = 228, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::MAIL_WAINDOW_0},
    {.uid = SubFormContestExecuted::STAGE, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::CENTRE, .width = 240,
     .height = 224, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::EVENT_CONTEST},
    {.uid = 28, .kind = KIND::IMAGE, .parent = 4, .dx = 4, .dy = 26, .width = 120, .height = 120, .visible = false,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::CONTEST_LIGHT0, .additive = true},
    {.uid = SubFormContestExecuted::PERFORMER, .kind = KIND::HOOK, .parent = 4, .dx = 63, .dy = 111, .width = 16,
     .height = 6, .hook = 1},
    {.uid = 22, .kind = KIND::TEXT, .parent = 4, .dx = 175, .dy = 63, .width = 14, .height = 10, .visible = false,
     .text = u"<0>点", .args = {{F::JDG_POINT}}, .fontSize = 16, .anchor = 34, .color = kWhite, .bold = true},
    {.uid = 26, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = 2, .dy = 33, .width = 120,
     .height = 12, .text = u"<0>", .args = {{F::CONTEST_NAME}}, .fontSize = 10, .anchor = 34},
    {.uid = 96, .kind = KIND::SPRITE, .parent = 4, .dx = 216, .dy = 116, .width = 14, .height = 6, .pack = PACK::EVENT,
     .sebId = Res::RESEVENT_SEB::EVENT_CONTEST_GAUGE, .frameRef = {F::SCORE_GAUGE_FRAME}},
    {.uid = 27, .kind = KIND::SPRITE, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = 103 + 12, .dy = 8 + 12, .width = 25,
     .height = 25, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_TOWN_TROPHY, .frameRef = {F::TROPHY_FRAME}},
    {.uid = 29, .kind = KIND::SPRITE, .parent = 4, .dx = 209, .dy = 182, .width = 40, .height = 40, .pack = PACK::EVENT,
     .sebId = Res::RESEVENT_SEB::CONTEST_MC, .anim = ANIM::LOOP},
    {.uid = 30, .kind = KIND::SPRITE, .parent = 4, .dx = 40 + 10, .dy = 30 + 10, .width = 20, .height = 20, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_HOBBY, .frameRef = {F::HOBBY_FRAME}},
    {.uid = 33, .kind = KIND::SPRITE, .parent = 4, .dx = 180 + 12, .dy = 27 + 12, .width = 32, .height = 32, .pack = PACK::COM,
     .sebId = Res::RESCOM_SEB::RANK, .scale = 75, .frameRef = {F::RANK_FRAME}},
    {.uid = SubFormContestExecuted::POINTS, .kind = KIND::HOOK, .parent = 4, .dx = 55, .dy = 79, .width = 15,
     .height = 15, .hook = 2},
    {.uid = 98, .kind = KIND::BALLOON, .parent = 4, .dx = 66, .dy = 85, .width = 26, .height = 9,
     .show = {F::VIEW_CITIZEN_FUKIDASHI}, .text = u"<0>", .args = {{F::CITIZEN_FUKIDASHI}}, .fontSize = 9,
     .anchor = 66, .color = kBlue},
    Judge(57, 123, NONE, 0),
    JudgeBalloon(84, 57, 0),
    Judge(59, 149, Res::RESEVENT_IMG::CONTEST_JUDGES_01, 1),
    JudgeBalloon(86, 59, 1),
    Judge(61, 175, Res::RESEVENT_IMG::CONTEST_JUDGES_02, 2),
    JudgeBalloon(88, 61, 2),
    // The audience: calm, or lively while isGalleryFast_.
    {.uid = 56, .kind = KIND::SPRITE, .parent = 4, .place = PLACE::BOTTOM_CENTRE, .dy = -54, .width = 240,
     .height = 50, .show = {F::IS_GALLERY_FAST}, .showNot = true, .pack = PACK::EVENT,
     .sebId = Res::RESEVENT_SEB::CONTEST_GALLERY_00, .anim = ANIM::LOOP},
    {.uid = 64, .kind = KIND::SPRITE, .parent = 4, .place = PLACE::BOTTOM_CENTRE, .dy = -54, .width = 240,
     .height = 50, .show = {F::IS_GALLERY_FAST}, .pack = PACK::EVENT, .sebId = Res::RESEVENT_SEB::CONTEST_GALLERY_01,
     .anim = ANIM::LOOP},
    // The MC's line: "<0>" the MC's text, "<1>" the contest's name.
    {.uid = SubFormContestExecuted::MC_LINE, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::BOTTOM_CENTRE,
     .dy = -6, .width = 221, .height = 41, .text = u"<1>のお時間が\nやってまいりました。",
     .args = {{F::MC_TEXT}, {F::CONTEST_NAME}}, .fontSize = 12, .lineSpace = 4, .anchor = 34, .color = kWhite},
    // The parameter row: two cells of an icon and a gauge on black.
    {.uid = SubFormContestExecuted::ROW, .kind = KIND::SCROLL_LIST, .parent = 4, .dx = 6, .dy = 128, .width = 128,
     .height = 17, .visible = false, .list = 0},
    {.uid = 1000, .kind = KIND::ROW, .parent = SubFormContestExecuted::ROW},
    {.uid = 1001, .kind = KIND::BOX, .parent = 1000, .width = 64, .height = 17,
     .boxFill = static_cast<int32_t>(0x96000000u)},
    {.uid = 66, .kind = KIND::SPRITE, .parent = 1001, .place = PLACE::MIDDLE_LEFT, .dx = 2 + 7, .dy = 7, .width = 15, .height = 15,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PARAM, .frameRef = {F::PARAM_FRAME_LIST}},
    {.uid = 80, .kind = KIND::HOOK, .parent = 1001, .place = PLACE::MIDDLE_LEFT, .dx = 19, .width = 42, .height = 9,
     .hook = 3},
    // The grand-prize banner.
    {.uid = SubFormContestExecuted::BANNER, .kind = KIND::BOX, .parent = 4, .place = PLACE::CENTRE, .dy = -22,
     .width = 240, .height = 90, .visible = false, .boxFill = static_cast<int32_t>(0xFF000000u)},
    {.uid = 95, .kind = KIND::SPRITE, .parent = 91, .place = PLACE::TOP_CENTRE, .dx = 11 + 16, .dy = 45 + 16, .width = 32,
     .height = 32, .pack = PACK::EFFECT, .image = Res::RESEFFECT_IMG::KIRARIN_3,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .anim = ANIM::LOOP},
    {.uid = SubFormContestExecuted::TROPHY_L, .kind = KIND::SPRITE, .parent = 91, .place = PLACE::TOP_CENTRE,
     .dx = 18, .dy = 12 + 18, .width = 36, .height = 36, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_TROPHY_L,
     .frameRef = {F::TROPHY_FRAME}},
    {.uid = 94, .kind = KIND::TEXT_LAYOUT, .parent = 91, .place = PLACE::BOTTOM_CENTRE, .width = 80, .height = 40,
     .text = u"大賞", .fontSize = 26, .anchor = 34, .color = static_cast<int32_t>(0xFFFFCF3Fu), .bold = true,
     .outline = static_cast<int32_t>(0xFFFF5A33u)},
};
// clang-format on

constexpr Key Line(int16_t start, int16_t length, const char16_t* text, bool visible = true) {
  // Builds one key for the MC's text, covering frames start to start + length - 1: Line(2, 9, ...)
  // holds frames 2 to 10, and Line(11, 1, ...) takes over at 11. The calls in kKeys cover frames 1
  // to 19 with no gap or overlap, so lengthening one means shortening its neighbour. Frame 0 has
  // no key and is left to the element's own text in kRows. The position and size repeat that
  // element's values (y -6, 221 by 41) and must be edited in both places. "<0>" on frame 11 is
  // mcText_, which lets the line change while the timeline is stopped there.
  return {.uid = SubFormContestExecuted::MC_LINE,
          .start = start,
          .length = length,
          .x = 0,
          .y = -6,
          .width = 221,
          .height = 41,
          .visible = visible,
          .alpha = 255,
          .text = text};
}

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 4, .start = 2, .length = 11, .x = 0, .y = 0, .width = 240, .height = 224, .alpha = 145,
     .imageId = Res::RESEVENT_IMG::EVENT_CONTEST},
    {.uid = 28, .start = 2, .length = 14, .x = 4, .y = 26, .width = 120, .height = 120, .alpha = 122,
     .imageId = Res::RESEVENT_IMG::CONTEST_LIGHT0},
    {.uid = 19, .start = 2, .length = 10, .x = 63, .y = 111, .width = 16, .height = 6, .alpha = 255,
     .layerOffsets = 6},
    {.uid = 22, .start = 2, .length = 12, .x = 175, .y = 63, .width = 24, .height = 16, .visible = false,
     .alpha = 255},
    Line(1, 1, u"趣味を極めたみなさんの<br>実力を発揮してもらいましょう"),
    Line(2, 9, u"それでは<br>実演の方をどうぞ！"),
    Line(11, 1, u"<0>"),
    Line(12, 2, u"", false),
    Line(14, 1, u"やりました！… 大賞を受賞です"),
    Line(15, 1, u""),
    Line(16, 1, u"受賞には届きませんでした…"),
    Line(17, 1, u""),
    Line(18, 1, u"今回も素晴らしい実演<br>ありがとうございました。"),
    Line(19, 1, u"またの機会にお会いしましょう<br>さようなら"),
    {.uid = 65, .start = 2, .length = 1, .x = 6, .y = 140, .width = 128, .height = 17},
    {.uid = 65, .start = 3, .length = 7, .tween = true, .x = 6, .y = 128, .width = 128, .height = 17},
    {.uid = 65, .start = 10, .length = 2, .x = 6, .y = 128, .width = 128, .height = 17},
    {.uid = 91, .start = 14, .length = 1, .x = 0, .y = -22, .width = 240, .height = 90, .alpha = 150, .red = 0,
     .green = 0, .blue = 0},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = E::p1, .gotoEventId = NONE, .waitFrames = 50},
    {.frame = 11, .eventId = E::perform, .gotoEventId = NONE, .isStop = true},
    {.frame = 12, .eventId = E::perform_e, .gotoEventId = NONE},
    {.frame = 1, .eventId = E::p2, .gotoEventId = NONE, .waitFrames = 50},
    {.frame = 14, .eventId = E::success, .gotoEventId = NONE, .waitFrames = 60},
    {.frame = 15, .eventId = E::success_e, .gotoEventId = NONE, .isStop = true},
    {.frame = 16, .eventId = E::failed, .gotoEventId = NONE, .waitFrames = 60},
    {.frame = 17, .eventId = E::failed_e, .gotoEventId = NONE, .isStop = true},
    {.frame = 18, .eventId = E::end_1, .gotoEventId = NONE, .waitFrames = 60},
    {.frame = 19, .eventId = E::end_2, .gotoEventId = NONE, .isStop = true},
    {.frame = 13, .eventId = E::p5, .gotoEventId = NONE, .isStop = true},
    {.frame = 10, .eventId = E::p3, .gotoEventId = NONE, .waitFrames = 30},
};
// clang-format on

constexpr List kLists[] = {{.uid = SubFormContestExecuted::ROW,
                            .count = {F::PARAMS},
                            .columns = 2,
                            .visibleColumns = 2,
                            .visibleRows = 1,
                            .cellWidth = 64,
                            .cellHeight = 17,
                            .rowTemplate = 1000,
                            .twoStep = false,
                            .focusLeaves = true,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false,
                            .noFocus = true}};
}  // namespace contest_executed

// The header's extern declaration gives this const object external linkage; without it the name
// would be local to this file and the screen's constructor could not link to it. The tables are
// held by reference to static arrays, and CountOf keeps each count in step when a row is added.
// timeLineLength 20 means frames 0 to 19, the last being the stop of end_2, so a later key or
// event needs a larger length. The window size repeats that of the WINDOW element, 242 by 228.
// maxEventId is one past the last id, so new ids belong before MAX_ID.
const Layout kSubFormContestExecuted{.name = u"SubFormContestExecuted",
                                     .elements = contest_executed::kRows,
                                     .elementCount = CountOf(contest_executed::kRows),
                                     .frameEvents = contest_executed::kEvents,
                                     .frameEventCount = CountOf(contest_executed::kEvents),
                                     .timeLineLength = 20,
                                     .windowWidth = 242,
                                     .windowHeight = 228,
                                     .keys = contest_executed::kKeys,
                                     .keyCount = CountOf(contest_executed::kKeys),
                                     .lists = contest_executed::kLists,
                                     .listCount = CountOf(contest_executed::kLists),
                                     .maxEventId = SubFormContestExecuted::TimeLineEventId::MAX_ID,
                                     .playTimeLine = true,
                                     .titleX = 46,
                                     .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::_0)};

}  // namespace ardel::game::layout
