// The layout of SubFormCitizenRecruit: the window with the intro card (the
// typed line over the resident and its rate balloon), the interview room
// (the pass and the fail backgrounds, the waiting, happy and sick resident,
// the shop in its box, the interviewer and its balloons, the rate plate),
// the white flash, the header plate with the shop's name and the ability
// panel of four cells.
// An 82-frame timeline: the intro on frame 0, the interview on 1 to 77,
// the pass on 78 and 79, the fail on 80 and 81.
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormCitizenRecruit.h"

namespace ardel::game::layout {

namespace citizenrecruit {
using F = SubFormCitizenRecruit::FIELD;
using T = SubFormCitizenRecruit::TimeLineEventId;
// Opaque black for the text rows. The top byte is the opacity, which is why the room's veil,
// 0x55FFFFFF, lets the picture through while the flash, 0xFFFFFFFF, starts from a solid white.
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);
// The same value as in the reel's layout, but a separate constant in its own namespace: a change
// here recolours the balloons of this screen alone. It serves the three rows made by Balloon and
// the rate balloon, row 268.
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
// kAbove goes with the balloons and kCentre with the plain text rows that sit in the middle of
// their box. The parameter cells use neither: the name and the value there carry their own
// anchors, 33 and 36, so a change to kCentre does not move them.
constexpr int16_t kAbove = 66, kCentre = 34;
// The header plate's picture in the game pack, which our ids give no name: by number.
constexpr int16_t kHeaderPlate = 23;

// A resident's figure on the layers given (body, arm and head by index).
constexpr Element Figure(int16_t uid, int16_t parent, int16_t dx, int16_t dy, F seb, int8_t body, int8_t arm,
                         int8_t head, bool visible) {
  // Starting from an empty element leaves each field not set below at its default, as in a row
  // written out by hand. The figures go through a function because their layer indexes are
  // arguments, and C++ designated initializers cannot name an array element.
  Element e{};
  // The offset is counted from the parent, so the same numbers mean different places: row 8 hangs
  // on the clip 61, row 242 on the veil 41 and row 255 on the window. For a keyed figure this is
  // only the starting place. Row 38 is made at 34, 101 but its key puts it at 44, 101 on frame 78,
  // so moving such a figure means changing the key as well.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = parent, e.dx = dx, e.dy = dy, e.width = 16, e.height = 6;
  // The animation comes from the field passed in, so one builder serves the waiting, the sick and
  // the newly accepted resident. Three of the four figures in the room and on the card start
  // hidden and appear by their keys; row 8 is the opposite, visible from the start and hidden by
  // keys on frame 78 and on 80 and 81, where another figure takes its place.
  e.visible = visible, e.pack = PACK::HUMAN, e.sebRef = {seb, 0}, e.anim = ANIM::LOOP;
  // The three indexes must differ: the assignments run in order, so with body and arm both 1 the
  // arm would replace the body. Rows 8, 242 and 255 use 1, 2, 3 and row 38 uses 2, 3, 4, to suit
  // the animation each one plays. kRows is constexpr, so an index past the end of `layers` stops
  // the build instead of writing over other memory.
  e.layers[body] = {F::BODY, 0}, e.layers[arm] = {F::ARM, 0}, e.layers[head] = {F::HEAD, 0};
  // The finished element is copied into kRows at the place of the call, and that place matters to
  // a reader of the table: every row there stands after the row it names as parent. Keep a new
  // figure below its parent in the same way.
  return e;
}
// Builds one of the interviewer's balloons in its hidden first state. The size and text given here
// are replaced by the keys while the balloon shows: row 4 is made 23 x 12 with one word, but on
// frame 78 its key makes it 93 x 18 with two lines. To change what the player reads, change the
// key's text. The callers pass string literals, which last as long as the program, as a constexpr
// table needs.
constexpr Element Balloon(int16_t uid, int16_t parent, int16_t dx, int16_t dy, int16_t w, int16_t h,
                          const char16_t* text) {
  // No arguments are filled in, so a text passed here has to be fixed. A balloon with a <0> to
  // replace, such as the rate balloon 268, is written out as a full row because it also needs
  // `args`.
  Element e{};
  // The uid is what ties the row to its entries in kKeys, so it must match them and be unique in
  // the table. Mind the parent when comparing places: row 265 hangs on the clip inside the room
  // picture, which sits 7 down in group 245, while rows 4 and 5 hang on the group itself. A dy of
  // 76 in the clip is therefore 83 in the group, level with row 5.
  e.uid = uid, e.kind = KIND::BALLOON, e.parent = parent, e.dx = dx, e.dy = dy, e.width = w, e.height = h;
  // Hidden until a key covers the frame. For row 265 the keys run from 1 for 31 frames and from 32
  // for 46, so the two lines follow each other without a gap (1 + 31 = 32) and end on frame 77,
  // just before either result. Row 4 then covers 78 and 79, and row 5 covers 80 and 81. A height
  // of 18 holds two lines at font size 9.
  e.visible = false, e.text = text, e.fontSize = 9, e.anchor = kAbove, e.color = kBalloonColor;
  return e;
}
// The ability panel's cell template: cell `id` shows parameter `id`.
constexpr int16_t kCell = 1000;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -39, .dy = -26, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 224, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::WINDOW_RANK, .text = u""},
    // The intro card.
    {.uid = 243, .kind = KIND::GROUP, .parent = 3, .place = PLACE::CENTRE, .width = 224, .height = 210},
    {.uid = 263, .kind = KIND::NINE_SLICE, .parent = 243, .place = PLACE::TOP_CENTRE, .dy = 22, .width = 220,
     .height = 62, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .chips = 30},
    {.uid = 262, .kind = KIND::TEXT_LAYOUT, .parent = 243, .place = PLACE::TOP_CENTRE, .dy = 26, .width = 208,
     .height = 51, .text = u"<0>に就職したいと\n思います。\n面接に行ってきます！", .args = {{F::BUILDING_NAME, 0}},
     .fontSize = 12, .lineSpace = 2, .anchor = 17, .color = kBlack, .reveal = REVEAL::TYPING, .speed = 1000},
    // The interview room.
    {.uid = 245, .kind = KIND::GROUP, .parent = 3, .place = PLACE::CENTRE, .width = 224, .height = 210},
    {.uid = 6, .kind = KIND::IMAGE, .parent = 245, .place = PLACE::TOP_CENTRE, .dy = 7, .width = 220, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RECRUIT_00, .swidth = 220},
    {.uid = 61, .kind = KIND::CLIP, .parent = 6, .width = 220, .height = 120},
    // The pass and the fail backgrounds over the room, each shown by its closing part.
    {.uid = 274, .kind = KIND::IMAGE, .parent = 61, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .visible = false, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RECRUIT_01},
    {.uid = 275, .kind = KIND::IMAGE, .parent = 61, .place = PLACE::CENTRE, .width = 226, .height = 120,
     .visible = false, .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_RECRUIT_02},
    {.uid = 41, .kind = KIND::BOX, .parent = 61, .place = PLACE::CENTRE, .width = 220, .height = 120,
     .boxFill = static_cast<int32_t>(0x55FFFFFFu)},
    Figure(242, 41, 24, 101, F::SICK_SEB, 1, 2, 3, false),
    Figure(8, 61, 44, 101, F::CITIZEN_SEB, 1, 2, 3, true),
    {.uid = 36, .kind = KIND::BOX, .parent = 61, .place = PLACE::CENTRE, .dx = 60, .dy = -7, .width = 99,
     .height = 100, .boxFill = static_cast<int32_t>(0x7AFFFFFFu), .clip = true},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 36, .dx = 25 + 25, .dy = 99, .width = 48, .height = 200,
     .pack = PACK::CHIPS, .sebRef = {F::BUILDING_SEB, 0}, .imageRef = {F::BUILDING_IMG, 0}},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 61, .dx = 107, .dy = 103, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_08, .sebId = Res::RESGAME_SEB::CHARA_WAIT,
     .flipMode = 1, .anim = ANIM::LOOP},
    {.uid = 35, .kind = KIND::TEXT, .parent = 61, .dx = 13, .dy = 107, .width = 60, .height = 10, .text = u"<0>",
     .args = {{F::CITIZEN_NAME, 0}}, .fontSize = 8, .anchor = kCentre, .color = kBlack, .inBox = true},
    Figure(38, 61, 34, 101, F::NEW_FRIEND_SEB, 2, 3, 4, false),
    Balloon(265, 61, 107, 76, 30, 18, u"よくきたね\nふむふむ…"),
    Balloon(4, 245, 107, 81, 23, 12, u"合格"),
    Balloon(5, 245, 107, 83, 36, 12, u"不合格"),
    {.uid = 280, .kind = KIND::NINE_SLICE, .parent = 245, .place = PLACE::TOP_CENTRE, .dy = 20, .width = 108,
     .height = 28, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_04, .chips = 30},
    {.uid = 272, .kind = KIND::TEXT, .parent = 280, .place = PLACE::CENTRE, .width = 54, .height = 12,
     .text = u"合格率 <0>%", .args = {{F::SUCCESS_RATE, 0}}, .fontSize = 12, .anchor = kCentre, .color = kBlack,
     .inBox = true},
    // The flash over the window's inside.
    {.uid = 266, .kind = KIND::BOX, .parent = 3, .place = PLACE::CENTRE, .width = 222, .height = 212,
     .visible = false, .boxFill = static_cast<int32_t>(0xFFFFFFFFu)},
    // The header plate.
    {.uid = 246, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 2, .width = 147,
     .height = 27, .pack = PACK::GAME, .image = kHeaderPlate, .swidth = 86, .sheight = 22},
    {.uid = 34, .kind = KIND::TEXT, .parent = 246, .place = PLACE::CENTRE, .dy = -1, .width = 119, .height = 12,
     .text = u"<0>で面接", .args = {{F::BUILDING_NAME, 0}}, .fontSize = 10, .anchor = kCentre, .color = kBlack,
     .inBox = true},
    // The ability panel.
    {.uid = 270, .kind = KIND::GROUP, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -8, .width = 222,
     .height = 80},
    {.uid = 259, .kind = KIND::BOX, .parent = 270, .place = PLACE::TOP_CENTRE, .dx = 1, .dy = 5, .width = 216,
     .height = 16, .boxOuter = static_cast<int32_t>(0xFFACE8FCu), .boxFill = static_cast<int32_t>(0xFFC0EFF7u)},
    {.uid = 260, .kind = KIND::TEXT, .parent = 259, .place = PLACE::CENTRE, .width = 172, .height = 12,
     .text = u"<0>さんの能力", .args = {{F::CITIZEN_NAME, 0}}, .fontSize = 10, .anchor = kCentre, .color = kBlack,
     .inBox = true},
    // The four parameters: a 2 x 2 list the key focus moves over (choosing
    // a cell does nothing).
    {.uid = 256, .kind = KIND::SCROLL_LIST, .parent = 270, .place = PLACE::BOTTOM_CENTRE, .dy = -2, .width = 216,
     .height = 56, .list = 0},
    {.uid = kCell, .kind = KIND::ROW, .parent = 256},
    {.uid = 279, .kind = KIND::BOX, .parent = kCell, .place = PLACE::CENTRE, .width = 108, .height = 28,
     .show = {F::COND_OK}, .rows = ROWS::DATA, .boxOuter = static_cast<int32_t>(0xFFDFFFBFu),
     .boxFill = static_cast<int32_t>(0xFFF7FFBFu)},
    {.uid = 257, .kind = KIND::SPRITE, .parent = kCell, .dx = 4 + 7, .dy = 1 + 7 + 7, .width = 15, .height = 15,
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PARAM, .frameRef = {F::PARAM_IDS}},
    {.uid = 258, .kind = KIND::TEXT, .parent = kCell, .dx = 21, .dy = 1 + 8, .width = 50, .height = 12,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::PARAM_NAMES}}, .fontSize = 10, .anchor = 33, .color = kBlack,
     .inBox = true},
    {.uid = 261, .kind = KIND::TEXT, .parent = kCell, .dx = 108 - 5 - 5, .dy = 1 + 9, .width = 5, .height = 10,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::PARAMS}}, .fontSize = 10, .anchor = 36, .color = kBlack,
     .inBox = true},
    {.uid = 278, .kind = KIND::BOX, .parent = kCell, .place = PLACE::CENTRE, .dx = -35, .dy = -7, .width = 39,
     .height = 11, .show = {F::COND_SHORT}, .rows = ROWS::DATA, .blink = true,
     .boxOuter = static_cast<int32_t>(0xFFE2C383u), .boxFill = static_cast<int32_t>(0xFFFFCF6Fu)},
    {.uid = 273, .kind = KIND::TEXT, .parent = 278, .place = PLACE::CENTRE, .dy = -1, .width = 37, .height = 9,
     .show = {F::COND_SHORT}, .rows = ROWS::DATA, .blink = true, .text = u"不足ぎみ", .fontSize = 7,
     .anchor = kCentre, .color = static_cast<int32_t>(0xFFFF0000u), .inBox = true},
    // The resident under the intro card, with its rate.
    Figure(255, 3, 120, 128, F::CITIZEN_SEB, 1, 2, 3, false),
    {.uid = 268, .kind = KIND::BALLOON, .parent = 255, .dx = -2, .dy = -23, .width = 32, .height = 9,
     .text = u"確率 <0>%", .args = {{F::SUCCESS_RATE, 0}}, .fontSize = 9, .anchor = kAbove, .color = kBalloonColor},
};
// clang-format on

// Two columns of two 108 x 28 cells, white (the focused one in the list's
// focus colour) and outlined like the list.
constexpr List kLists[] = {{.uid = 256,
                            .count = {F::PARAM_NAMES},
                            .columns = 2,
                            .visibleColumns = 2,
                            .visibleRows = 2,
                            .cellWidth = 108,
                            .cellHeight = 28,
                            .rowTemplate = kCell,
                            .mouseOver = false,
                            .frameColor = static_cast<int32_t>(0xFFDFD1CBu)}};

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 243, .start = 1, .length = 81, .visible = false},
    {.uid = 245, .start = 0, .length = 1, .visible = false},
    {.uid = 266, .start = 1, .length = 13, .tween = true, .alpha = 255},
    {.uid = 266, .start = 14, .length = 9, .tween = true, .alpha = 0},
    {.uid = 255, .start = 0, .length = 1, .x = 120, .y = 128},
    {.uid = 255, .start = 1, .length = 1, .x = 120, .y = 128},
    {.uid = 255, .start = 2, .length = 9, .tween = true, .x = 152, .y = 128, .alpha = 0},
    {.uid = 268, .start = 1, .length = 81, .visible = false},
    {.uid = 265, .start = 1, .length = 31, .width = 43, .height = 18, .text = u"よくきたね<br>ふむふむ…"},
    {.uid = 265, .start = 32, .length = 46, .width = 78, .height = 18, .text = u"なかなかの実力を<br>お持ちですね・・・"},
    {.uid = 274, .start = 78, .length = 2},
    {.uid = 275, .start = 80, .length = 2},
    {.uid = 8, .start = 78, .length = 1, .visible = false},
    {.uid = 8, .start = 80, .length = 2, .visible = false},
    {.uid = 38, .start = 78, .length = 1, .x = 44, .y = 101},
    {.uid = 242, .start = 80, .length = 2, .x = 55, .y = 101},
    {.uid = 4, .start = 78, .length = 1, .width = 93, .height = 18, .text = u"合格です！<br>これからよろしくね。"},
    {.uid = 4, .start = 79, .length = 1, .width = 92, .height = 18, .text = u"合格です！<br>これからよろしくね。"},
    {.uid = 5, .start = 80, .length = 1, .width = 120, .height = 18,
     .text = u"ちょっと実力が足りないね。<br>また来てね。"},
    {.uid = 5, .start = 81, .length = 1, .width = 113, .height = 18,
     .text = u"ちょっと実力が足りないね。<br>また来てね。"},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::p1, .gotoEventId = NONE, .waitFrames = 70},
    {.frame = 1, .eventId = T::p2, .gotoEventId = NONE},
    {.frame = 77, .eventId = T::p3, .gotoEventId = NONE, .isStop = true},
    {.frame = 78, .eventId = T::success_s, .gotoEventId = NONE, .waitFrames = 80},
    {.frame = 79, .eventId = T::success_e, .gotoEventId = NONE, .isStop = true, .isEnd = true},
    {.frame = 80, .eventId = T::failed_s, .gotoEventId = NONE, .waitFrames = 80},
    {.frame = 81, .eventId = T::failed_e, .gotoEventId = NONE, .isStop = true, .isEnd = true},
};
// clang-format on
}  // namespace citizenrecruit

// The stop on frame 77 keeps the timeline from running on into the pass at 78 whatever the result;
// the rules must jump to success_s or failed_s. The stop on 79 likewise keeps a pass from running
// into the fail at 80. Each result waits 80 updates before its end frame. FRAMES has to stay one
// more than the last frame used, 81. The list's numbers must also agree: two columns of 108 fill
// the 216 of row 256, and two rows of 28 fill its 56.
const Layout kSubFormCitizenRecruit{.name = u"SubFormCitizenRecruit",
                                    .elements = citizenrecruit::kRows,
                                    .elementCount = CountOf(citizenrecruit::kRows),
                                    .frameEvents = citizenrecruit::kEvents,
                                    .frameEventCount = CountOf(citizenrecruit::kEvents),
                                    .timeLineLength = SubFormCitizenRecruit::FRAMES,
                                    .windowWidth = 240,
                                    .windowHeight = 224,
                                    .keys = citizenrecruit::kKeys,
                                    .keyCount = CountOf(citizenrecruit::kKeys),
                                    .lists = citizenrecruit::kLists,
                                    .listCount = CountOf(citizenrecruit::kLists),
                                    .maxEventId = SubFormCitizenRecruit::MAX_ID,
                                    .playTimeLine = true,
                                    .hideWhenCovered = false,
                                    .fullScreenTapKey = 0};

}  // namespace ardel::game::layout
