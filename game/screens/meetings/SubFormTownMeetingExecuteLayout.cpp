// The layout of SubFormTownMeetingExecute: the pattern, the window, the hall
// with its speakers, texts and counting panel, the thirty seats and the
// three chair rows, the front rail; the key frames of the speech, the topic
// label and the panel; one stopping frame per page.
#include "game/forms/layout/Res.h"
#include "game/screens/meetings/SubFormTownMeetingExecute.h"

namespace ardel::game::layout {

namespace meeting_execute {
using F = SubFormTownMeetingExecute::FIELD;
using S = SubFormTownMeetingExecute;
using E = S::TimeLineEventId;

// The same colour as the panel's key frame below, which spells it out as red 0, green 176, blue
// 240. The cast is needed because the value with full alpha exceeds the largest int32_t.
constexpr int32_t kPanelColor = static_cast<int32_t>(0xFF00B0F0u);
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t kLabelBorder = static_cast<int32_t>(0xFF3E3C3Cu);
// The speech and its three arguments.
constexpr Ref kSpeechArgs[3] = {{F::TOWN_MEETING_COUNT}, {F::TOWN_NAME}, {F::TOWN_MEETING_NAME}};

// Seat s: the voter, facing the hall, in the seat area's row s / 10.
constexpr Element Voter(int16_t s) {
  Element e{};
  // The uid rule makes seat 0 an exception: 10 + 2 * s would give it 10, which is the seat group's
  // own uid and the parent named here.
  e.uid = static_cast<int16_t>(S::VoterUid(s)), e.kind = KIND::SPRITE, e.parent = 10;
  // Seats are 19 apart across and 21 down, starting one below the group's top. Seat 23 is row 2,
  // column 3, so it lands at 57, 43. DrawChairs repeats the 19, so the two must change together.
  e.dx = static_cast<int16_t>(19 * (s % 10)), e.dy = static_cast<int16_t>(1 + 21 * (s / 10));
  e.width = 16, e.height = 6, e.frame = 9;
  // The field and index pair reads entry s of the array bound to that field, so the arrays must be
  // filled by seat and not by voter order.
  e.show = {F::VIEW_CITIZEN_LIST, static_cast<int8_t>(s)};
  e.pack = PACK::HUMAN;
  e.sebRef = {F::CITIZEN_SEB_ID_LIST, static_cast<int8_t>(s)};
  // The people's sprites carry the shadow, body, arm and head on layers 0 to 3.
  e.layers[1] = {F::CITIZEN_BODY_IMG_ID_LIST, static_cast<int8_t>(s)};
  e.layers[2] = {F::CITIZEN_ARM_IMG_ID_LIST, static_cast<int8_t>(s)};
  e.layers[3] = {F::CITIZEN_HEAD_IMG_ID_LIST, static_cast<int8_t>(s)};
  return e;
}
constexpr Element ChairFront(int16_t s) {
  Element e{};
  // Seat 20 takes 204 because the rule for later seats would give it 244, already used by seat 19.
  // Other code finds elements by uid, so they must stay distinct.
  e.uid = static_cast<int16_t>(S::ChairUid(s)), e.kind = KIND::IMAGE, e.parent = static_cast<int16_t>(S::VoterUid(s));
  e.dx = -10, e.dy = -11, e.width = 16, e.height = 12, e.pack = PACK::EVENT, e.image = Res::RESEVENT_IMG::CHAIR;
  return e;
}
// Both markers hang over the same voter, the agree one four higher, and each has its own
// visibility array. Nothing here makes them exclude each other; Vote clears the disagree flag when
// a voter comes round.
constexpr Element Marker(int16_t s, bool agree) {
  Element e{};
  // Agree markers use 326 to 384. The disagree rule would give seat 0 the value 384 as well, which
  // is why that seat has 325 instead.
  e.uid = static_cast<int16_t>(agree ? S::AgreeUid(s) : S::DisagreeUid(s)), e.kind = KIND::IMAGE;
  e.parent = static_cast<int16_t>(S::VoterUid(s));
  e.dx = -13, e.dy = agree ? -47 : -43, e.width = 22, e.height = 22, e.pack = PACK::GAME;
  e.image = agree ? Res::RESGAME_IMG::MARK_AGREE : Res::RESGAME_IMG::MARK_DISAGREE;
  e.show = {agree ? F::VIEW_AGREE_LIST : F::VIEW_DISAGREE_LIST, static_cast<int8_t>(s)};
  return e;
}
// One element stands for a whole row, and its hook draws the row's ten places from this point. The
// offsets match the chair fronts: a voter at 1 + 21 * r with a front 11 higher gives -10, 11 and
// 32 for the three rows, and -10 across for the first column.
constexpr Element ChairRow(int16_t uid, int16_t dy, int16_t hook) {
  Element e{};
  e.uid = uid, e.kind = KIND::HOOK, e.parent = 10, e.dx = -10, e.dy = dy, e.width = 16, e.height = 12;
  e.pack = PACK::EVENT, e.image = Res::RESEVENT_IMG::CHAIR, e.hook = hook;
  return e;
}

// A voter comes before the three elements that name it as parent, followed by its chair front and
// then its markers.
#define ARDEL_SEAT(s) Voter(s), ChairFront(s), Marker(s, true), Marker(s, false)
// The argument is pasted without brackets into r * 10 + k, so pass a plain digit. Each use adds
// forty elements, and the row's hook follows them in the table, before the next row's seats.
#define ARDEL_SEAT_ROW(r)                                                                             \
  ARDEL_SEAT(r * 10 + 0), ARDEL_SEAT(r * 10 + 1), ARDEL_SEAT(r * 10 + 2), ARDEL_SEAT(r * 10 + 3),     \
      ARDEL_SEAT(r * 10 + 4), ARDEL_SEAT(r * 10 + 5), ARDEL_SEAT(r * 10 + 6), ARDEL_SEAT(r * 10 + 7), \
      ARDEL_SEAT(r * 10 + 8), ARDEL_SEAT(r * 10 + 9)

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -26, .dy = -19, .width = 240, .height = 300},
    // Moved to the form's corner and sized to the game view as it draws.
    {.uid = 264, .kind = KIND::PATTERN, .parent = 2, .width = 241, .height = 300, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::TILE_BG00, .patternDrawSpeedX = -0.37f, .patternDrawSpeedY = -0.2f},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 250, .height = 201, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_RANK, .text = u"町内会"},
    {.uid = 4, .kind = KIND::BOX, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 24, .width = 230, .height = 164,
     .boxFill = kWhite, .clip = true},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::TOP_CENTRE, .dx = -13, .dy = -1, .width = 260,
     .height = 164, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_TOWN_MEETING},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 5, .dx = 123, .dy = 97, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1, .anim = ANIM::LOOP},
    {.uid = 73, .kind = KIND::BOX, .parent = 5, .dx = 127, .dy = 12, .width = 123, .height = 62, .alpha = 130,
     .visible = false, .boxFill = kPanelColor},
    {.uid = 75, .kind = KIND::TEXT, .parent = 73, .place = PLACE::CENTRE, .dy = 18, .width = 102, .height = 18,
     .text = u"集計中・・・", .fontSize = 10, .anchor = 34, .inBox = true},
    {.uid = 71, .kind = KIND::TEXT_LAYOUT, .parent = 5, .dx = 131, .dy = 16, .width = 117, .height = 53,
     .visible = false, .text = u"", .args = {kSpeechArgs[0], kSpeechArgs[1], kSpeechArgs[2]}, .fontSize = 10,
     .lineSpace = 1, .anchor = 33, .reveal = REVEAL::TYPING, .speed = 500},
    {.uid = 444, .kind = KIND::TEXT_LAYOUT, .parent = 5, .dx = 129, .dy = 16, .width = 120, .height = 53,
     .visible = false, .text = u"<0>", .args = {{F::TOWN_MEETING_NAME}}, .fontSize = 10, .lineSpace = 1,
     .anchor = 34, .color = kWhite, .bold = true, .outline = kLabelBorder, .reveal = REVEAL::TIMED,
     .noEndArrow = true},
    {.uid = 203, .kind = KIND::SPRITE, .parent = 5, .dx = 248, .dy = 96, .width = 30, .height = 30, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1, .anim = ANIM::LOOP},
    {.uid = 10, .kind = KIND::GROUP, .parent = 3, .dx = 23, .dy = 140, .width = 206, .height = 48},
    ARDEL_SEAT_ROW(0),
    ChairRow(S::CHAIRS_0, -10, 0),
    ARDEL_SEAT_ROW(1),
    ChairRow(S::CHAIRS_1, 11, 1),
    ARDEL_SEAT_ROW(2),
    ChairRow(S::CHAIRS_2, 32, 2),
    {.uid = 263, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::BOTTOM_LEFT, .dx = 10, .dy = -14, .width = 202,
     .height = 30, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::HALL_RAIL, .u = 23, .swidth = 202},
};
// clang-format on
#undef ARDEL_SEAT_ROW
#undef ARDEL_SEAT

// Each key covers a single frame and restates the speech element's own position and size. The
// element itself starts hidden, so a page that should show a line needs its own key; passing false
// keeps the speech hidden on p3, where the topic label takes its place.
constexpr Key Speech(int16_t frame, const char16_t* text, bool visible = true) {
  return {.uid = S::SPEECH,
          .start = frame,
          .length = 1,
          .x = 131,
          .y = 16,
          .width = 117,
          .height = 53,
          .visible = visible,
          .alpha = 255,
          .text = text};
}
// Numbered marks in a text refer to that element's own arguments: in the speech <0> is the meeting
// count and <1> the town name, while in the topic label <0> is the meeting's name. On the vote
// page the label shrinks from 53 to 37 high, leaving the lower part of the panel for the counting
// text.
constexpr Key kKeys[] = {
    {.uid = 73,
     .start = E::vote,
     .length = 1,
     .x = 127,
     .y = 12,
     .width = 123,
     .height = 62,
     .alpha = 130,
     .red = 0,
     .green = 176,
     .blue = 240},
    Speech(E::p1, u"第<0>回<br><1><br>町内会を始めます"),
    Speech(E::p2, u"今回みなさんと話し合う<br>議題はこちらです"),
    Speech(E::p3, u"", false),
    Speech(E::p4, u"解決案のある方は<br>いらっしゃいますか"),
    Speech(E::agree, u"見事に解決案が<br>見つかったので<br>実行に移ります！"),
    Speech(E::disagree, u"少しアイディアが<br>足りませんでした…<br>また挑戦しましょう"),
    Speech(E::end, u"みなさんご協力<br>ありがとうございました"),
    {.uid = S::TOPIC,
     .start = E::p3,
     .length = 1,
     .x = 129,
     .y = 16,
     .width = 120,
     .height = 53,
     .alpha = 255,
     .text = u"<0>"},
    {.uid = S::TOPIC,
     .start = E::vote,
     .length = 1,
     .x = 129,
     .y = 16,
     .width = 120,
     .height = 37,
     .alpha = 255,
     .text = u"<0>"},
};

// Frame n carries event n and stops there.
constexpr FrameEvent Stop(int16_t n) { return {.frame = n, .eventId = n, .gotoEventId = NONE, .isStop = true}; }
// Because frame and event numbers agree, the rules can pass an event straight to
// GotoTimeLineFrame. Without a stop the timeline would run past a page instead of waiting for
// NextFrame or the result screen.
constexpr FrameEvent kEvents[] = {Stop(E::p1),   Stop(E::p2),    Stop(E::p3),       Stop(E::p4),
                                  Stop(E::vote), Stop(E::agree), Stop(E::disagree), Stop(E::end)};
}  // namespace meeting_execute

// The length of 8 matches the frames 0 to 7 listed above. A new page needs its enum entry, its
// stop, its keys and this length changed together. The tap key of 1 is among the keys OnClick
// accepts, so a tap advances a page just as a key press does.
const Layout kSubFormTownMeetingExecute{.name = u"SubFormTownMeetingExecute",
                                        .elements = meeting_execute::kRows,
                                        .elementCount = CountOf(meeting_execute::kRows),
                                        .frameEvents = meeting_execute::kEvents,
                                        .frameEventCount = CountOf(meeting_execute::kEvents),
                                        .timeLineLength = 8,
                                        .windowWidth = 250,
                                        .windowHeight = 201,
                                        .keys = meeting_execute::kKeys,
                                        .keyCount = CountOf(meeting_execute::kKeys),
                                        .maxEventId = SubFormTownMeetingExecute::TimeLineEventId::MAX_ID,
                                        .playTimeLine = true,
                                        .titleX = 50,
                                        .fullScreenTapKey = 1};

}  // namespace ardel::game::layout
