// The layout of SubFormAchievement: the window under the title plate
// "実績", seven trophies, the list panel with one row per category (the
// pulsing highlight of a complete one, the name, the rate) and the
// description line, the character with the advice balloon at the foot,
// and the celebration: confetti and the ribbon "全て達成しました!" with two
// cheering characters, growing and rising along the timeline.
#include "game/forms/layout/Res.h"
#include "game/screens/missions/SubFormAchievement.h"

namespace ardel::game::layout {

namespace achievement {
using F = SubFormAchievement::FIELD;
using E = SubFormAchievement::TimeLineEventId;
// Puts full alpha above a six-digit colour, so that the tables can be written without it:
// Rgb(0xFFDD8D) gives 0xFFFFDD8D. The value then lies above the largest int32_t, so the cast turns
// it into a negative number with the same bits; Rgb(0xFFFFFF) is -1. Bits of the argument above
// the low 24 are lost in the alpha, which is full already.
constexpr int32_t Rgb(uint32_t rgb) { return static_cast<int32_t>(0xFF000000u | rgb); }
// The uid of the row template. The ROW element, the parent of each cell drawn in a row and the
// list's rowTemplate must all carry it, and it has to stay clear of the other uids here, which run
// from 2 to 43. The list's seven rows of 17 make up exactly its height of 119, so a change to one
// of these numbers needs the others changed too.
constexpr int16_t kRow = 1000;
// The balloon's blue is written with its alpha and so needs its own cast; it equals Rgb(0x0C45FB).
constexpr int32_t kWhite = Rgb(0xFFFFFF), kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);
// Shared by the two builders below, so the seven trophies draw from one sprite set and the three
// confetti pieces from another.
constexpr int16_t kTrophy = Res::RESGAME_SEB::ACHIVEMENT_TROPHY, kPaperStorm = Res::RESEFFECT_SEB::PAPER_STORM;

// Builds the trophy of category k under the window, uid 3. k is the entry of TROPHY_FRAMES that
// the sprite reads, so the calls in kRows have to pass 0 to 6 in the categories' order, and their
// uids have to follow kTrophies in the screen class: uid 5 goes with 0, uid 28 with 6. Being
// constexpr, it lets kRows remain a compile-time table.
constexpr Element Trophy(int16_t uid, int16_t x, int8_t k) {
  // Whatever is not set below keeps the default of Element, as it does in the designated rows of
  // the table.
  Element e{};
  // The seven share y 67, and the callers step x by 30, from 28 to 208. That step equals the
  // width, so neighbouring trophies touch without overlapping; a wider trophy needs a wider step.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 3, e.dx = x, e.dy = 31 + 36, e.width = 30, e.height = 40;
  // The frame comes from the screen's data and not from a fixed number, which lets one element
  // show both the unlit and the lit trophy.
  e.pack = PACK::GAME, e.sebId = kTrophy, e.frameRef = {F::TROPHY_FRAMES, k};
  return e;
}
// Builds one confetti piece under the PARTICLE element, uid 40. That element declares children =
// 3, matching the three calls in kRows, so a piece added or removed there needs that count changed
// as well. No size is set here, unlike in Trophy.
constexpr Element Piece(int16_t uid, int16_t x, int16_t y) {
  Element e{};
  // The literal 40 is the uid that the screen class names kConfetti.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 40, e.dx = x, e.dy = y, e.pack = PACK::EFFECT, e.sebId = kPaperStorm;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 236, .height = 237, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20_A, .text = u""},
    {.uid = 22, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 3, .width = 227,
     .height = 77, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_04, .swidth = 30, .sheight = 30},
    {.uid = 23, .kind = KIND::TEXT, .parent = 22, .place = PLACE::TOP_CENTRE, .dy = 17 - 6, .width = 24, .height = 12,
     .text = u"実績", .fontSize = 12, .anchor = 34, .color = kWhite, .bold = true, .inBox = true},
    {.uid = 4, .kind = KIND::NINE_SLICE, .parent = 3, .dx = 7, .dy = 81, .width = 221, .height = 138,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .swidth = 30, .sheight = 30},
    {.uid = 12, .kind = KIND::SCROLL_LIST, .parent = 4, .dx = 2, .dy = 3, .width = 216, .height = 119, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 12},
    {.uid = 29, .kind = KIND::BOX, .parent = kRow, .dx = 1, .dy = 1, .width = 215, .height = 16,
     .show = {F::IS_COMPLETE}, .rows = ROWS::DATA, .boxFill = Rgb(0x4BFF4C), .pulseMove = 60, .pulseMin = 87},
    {.uid = 15, .kind = KIND::TEXT, .parent = kRow, .dx = 11, .dy = 1, .width = 115, .height = 16,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .fontSize = 10, .anchor = 33, .inBox = true},
    {.uid = 16, .kind = KIND::TEXT, .parent = kRow, .place = PLACE::TOP_RIGHT, .dx = -9 - 20, .dy = 1, .width = 20,
     .height = 16, .rows = ROWS::DATA, .text = u"<0>%", .args = {{F::RATES}}, .fontSize = 10, .anchor = 36,
     .inBox = true},
    {.uid = 24, .kind = KIND::TEXT, .parent = 4, .place = PLACE::BOTTOM_CENTRE, .dy = -3, .width = 216, .height = 12,
     .text = u"<0>", .args = {{F::INTRO}}, .fontSize = 10, .anchor = 34, .inBox = true},
    Trophy(5, 13 + 15, 0),
    Trophy(7, 43 + 15, 1),
    Trophy(9, 73 + 15, 2),
    Trophy(11, 103 + 15, 3),
    Trophy(14, 133 + 15, 4),
    Trophy(18, 163 + 15, 5),
    // The character at the foot: only its upper part shows above the edge.
    {.uid = 26, .kind = KIND::BOX, .parent = 3, .dx = 11, .dy = 215, .width = 214, .height = 22, .boxOuter = kWhite,
     .clip = true},
    {.uid = 25, .kind = KIND::SPRITE, .parent = 26, .dx = 18 + 15, .dy = 22 + 25, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_16, .sebId = Res::RESGAME_SEB::CHARA_WAIT},
    {.uid = 21, .kind = KIND::BALLOON, .parent = 26, .dx = 18 + 30, .dy = 11, .width = 181, .height = 16,
     .text = u"すべての条件を満たしましょう！", .fontSize = 9, .anchor = 33, .color = kBalloonBlue},
    Trophy(28, 193 + 15, 6),
    // The celebration: shown only while its key frames cover the frame.
    {.uid = 40, .kind = KIND::PARTICLE, .parent = 3, .place = PLACE::CENTRE, .width = 240, .height = 140,
     .visible = false, .life = 80, .children = 3, .falling = true, .swingX = 7, .swingRate = 0.075f},
    Piece(41, 5, 6),
    Piece(42, 11, 6),
    Piece(43, 14, 0),
    {.uid = 30, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 89, .width = 228,
     .height = 30, .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_RIB01,
     .swidth = 30, .sheight = 30},
    {.uid = 31, .kind = KIND::TEXT, .parent = 30, .place = PLACE::CENTRE, .width = 162, .height = 19,
     .visible = false, .text = u"全て達成しました!", .fontSize = 12, .anchor = 34, .color = kWhite, .bold = true,
     .inBox = true},
    {.uid = 32, .kind = KIND::SPRITE, .parent = 30, .dx = 17, .dy = 29, .width = 30, .height = 30, .visible = false,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_HISYO_AUSPICIOUS, .anim = ANIM::LOOP},
    {.uid = 33, .kind = KIND::SPRITE, .parent = 30, .dx = 212, .dy = 28, .width = 30, .height = 30, .visible = false,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_02, .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU,
     .flipMode = 1, .anim = ANIM::LOOP},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 40, .start = 2, .length = 59, .x = 0, .y = 0, .width = 240, .height = 140},
    {.uid = 30, .start = 2, .length = 1, .x = 0, .y = 89, .width = 32, .height = 30},
    {.uid = 30, .start = 3, .length = 17, .tween = true, .x = 0, .y = 89, .width = 228, .height = 30},
    {.uid = 30, .start = 20, .length = 23, .x = 0, .y = 89, .width = 228, .height = 30},
    {.uid = 30, .start = 43, .length = 18, .tween = true, .x = 0, .y = 4, .width = 228, .height = 30},
    {.uid = 31, .start = 17, .length = 44, .x = 0, .y = 0, .width = 162, .height = 19},
    {.uid = 32, .start = 20, .length = 41, .x = 17, .y = 29, .width = 30, .height = 30},
    {.uid = 33, .start = 20, .length = 41, .x = 212, .y = 28, .width = 30, .height = 30, .flipMode = 1},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = E::p1, .gotoEventId = E::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = E::p2, .gotoEventId = E::MAX_ID, .isStop = true},
    {.frame = 2, .eventId = E::completed, .gotoEventId = E::MAX_ID},
    {.frame = 60, .eventId = E::MAX_ID, .gotoEventId = E::MAX_ID, .isStop = true},
};
// clang-format on

constexpr List kLists[] = {{.uid = 12,
                            .count = {F::NAMES},
                            .visibleRows = 7,
                            .cellWidth = 216,
                            .cellHeight = 17,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .selectedColor = Rgb(0xFFDD8D),
                            .otherColor = kWhite,
                            .frameColor = Rgb(0xDADADA),
                            .minCells = 7}};
}  // namespace achievement

// The timeline rests at frame 0 or 1, both stops, until the celebration is entered at frame 2. A
// tweened key holds its end values: the ribbon is 32 wide at frame 2, reaches 228 over frames 3 to
// 19, holds, then rises from y 89 to 4 over frames 43 to 60. Its text joins at 17 and the two
// characters at 20. Each element's last key ends at 61, for instance 43 + 18, which is the
// timeline's length, and the stop at frame 60 keeps the finished picture on screen.
const Layout kSubFormAchievement{.name = u"SubFormAchievement",
                                 .elements = achievement::kRows,
                                 .elementCount = CountOf(achievement::kRows),
                                 .frameEvents = achievement::kEvents,
                                 .frameEventCount = CountOf(achievement::kEvents),
                                 .timeLineLength = 61,
                                 .windowWidth = 236,
                                 .windowHeight = 237,
                                 .keys = achievement::kKeys,
                                 .keyCount = CountOf(achievement::kKeys),
                                 .lists = achievement::kLists,
                                 .listCount = CountOf(achievement::kLists),
                                 .maxEventId = SubFormAchievement::MAX_ID,
                                 .playTimeLine = true};

}  // namespace ardel::game::layout
