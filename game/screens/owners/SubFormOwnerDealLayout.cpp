// The layout of SubFormOwnerDeal: the window, the stage (backdrop, the
// onlookers, the owner with its balloon, heart and rising hearts, the
// resident in its pose with what it carries and its name, the gauge with
// the success rate and the gain, the turning light, the balloons of the
// greeting and the appeal), the appeal list with its row template and the
// appeal counter, and the clipped strip below (the note of the first gain,
// the critical banner sliding in). The key frames show each part on its
// frames; the whole view is touch key 0 except while the list waits and on
// the frames that wait for the rules.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/owners/SubFormOwnerDeal.h"

namespace ardel::game::layout {

namespace owner_deal {
using F = SubFormOwnerDeal::FIELD;
using T = SubFormOwnerDeal::TimeLineEventId;
// The key that a tap anywhere on the view sends; the layout takes it as fullScreenTapKey. kKeys
// turns that touch on and off through the root, uid 2: on for frames 0 and 1, off for 2, on for 3
// to 5, off for 6, on for 7 and off for 8 to 16. The runs add up to 2 + 1 + 3 + 1 + 1 + 9 = 17,
// the timeline's length, so a frame added to the timeline needs a run there too. List 102 is shown
// on frame 2, where the full-view tap is off.
constexpr int16_t kKey0 = static_cast<int16_t>(RuDoviRediro::Key::ID::_0);
// Two rows draw this picture. Uid 5 places it at -10 in the clipping stage box, 90 high, with a
// height of 100: its lower edge lands on -10 + 100 = 90, the bottom of the stage, and its top 10
// pixels are cut off. Uid 140 lies 10 below the top of uid 5, thus at 0 in the stage, with alpha
// 50, and is keyed for frames 7 to 16. The figures are placed relative to uid 5, so moving the
// backdrop moves them with it.
constexpr int16_t kEventRe04 = 9;  // EVENT_RE_04 of the event pack
// The uid of the row template. The parts of a list row name it as their parent and kLists hands it
// over as rowTemplate, so it must differ from the other uids in kRows. Positions inside it count
// from the corner of one 210 x 28 cell: the cost text starts at 210 - 6 - 60 = 144 and ends 6
// pixels short of the right edge. List 102 is 84 high, 3 x 28, so a new cell height has to reach
// the list, the row's slices, its grey-out box and kLists together.
constexpr int16_t kRow = 150;
// Colours are written as unsigned hex with the alpha in the top byte and kept as int32_t.
// 0xFF000000 is above the largest int32_t, so the cast yields -16777216: a negative number is an
// ordinary opaque colour here. The one-off colours in kRows carry the same cast, since a braced
// initialiser refuses an unsigned constant that does not fit a signed field.
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u);
// After the cast this is -1, all bits set, so a colour cannot be told from an "unset" -1 by its
// value.
constexpr int32_t kWhite = static_cast<int32_t>(0xFFFFFFFFu);
// Shared by the three balloons on the stage: the owner's (uid 61), the greeting (64) and the
// appeal (130). The last two stand at the same place, x 70 and y 92 - 40 = 52 on the backdrop, and
// only their keys keep them apart: 64 has frame 0, 130 has frames 3 and 4. Their rows start
// invisible, and the keys repeat the rows' positions, so a balloon that is moved has to be moved
// in both tables.
constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);
// Our characters are half as tall again as the figures the stage was laid
// out for: the balloons stand over their heads.
constexpr int16_t kOverHead = -40;
// The pictures of the resident's sprite, uid 48, by layer: layer 0 names no field, then body, arm
// and head. The position in the array decides which layer gets which picture, so the order must
// stay as it is. The entries are fields and not image numbers, so the same row draws whichever
// resident the screen has filled in. kRows lists the four entries one by one because a C array
// cannot initialise an array member as a whole.
constexpr Ref kLayers[4] = {{}, {F::CITIZEN_BODY_IMG_ID}, {F::CITIZEN_ARM_IMG_ID}, {F::CITIZEN_HEAD_IMG_ID}};

// Builds the row of one figure standing behind the deal. The calls in kRows differ in uid, x and
// picture only: uid 69 stands at 27, uid 73 at 44 and uid 71 at 60, the last with NONE for its
// picture. As the function is constexpr, the rows it returns can sit in the constant table beside
// the written ones. The parent is the literal 5, the backdrop's uid, and has to follow if that uid
// changes.
constexpr Element Onlooker(int16_t uid, int16_t x, int16_t image) {
  // Starting from an empty initialiser gives the members not set below the same defaults as the
  // rows in kRows that leave them out; a new default in Element reaches both alike.
  Element e{};
  // The offsets count from the backdrop, which itself sits at -10 in the stage box. Onlooker(73,
  // 44, ...) is therefore at (44, 88) on the backdrop, (44, 78) in the stage and, with the stage
  // at (7, 29), (51, 107) in the window. A dy above 100 would put the figure's point below the
  // 90-pixel stage, which clips.
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 5, e.dx = x, e.dy = 88, e.pack = PACK::GAME, e.image = image;
  // Animation and frame are read from two fields of the screen instead of being fixed in the row.
  // The onlookers share both fields, so they change pose in step, and one of them cannot be
  // animated alone without fields of its own.
  e.sebRef = {F::CHARA_SEB_ID}, e.frameRef = {F::CHARA_FRAME};
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 217, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"オーナーと交渉"},
    // ---- the stage ----
    {.uid = 54, .kind = KIND::BOX, .parent = 3, .dx = 7, .dy = 29, .width = 226, .height = 90, .boxFill = kWhite,
     .clip = true},
    {.uid = 5, .kind = KIND::IMAGE, .parent = 54, .dy = -10, .width = 226, .height = 100, .pack = PACK::EVENT,
     .image = kEventRe04},
    {.uid = 140, .kind = KIND::IMAGE, .parent = 5, .dy = 10, .width = 226, .height = 120, .alpha = 50,
     .visible = false, .pack = PACK::EVENT, .image = kEventRe04},
    Onlooker(73, 44, Res::RESGAME_IMG::CHARA_01),
    Onlooker(71, 60, NONE),
    Onlooker(69, 27, Res::RESGAME_IMG::CHARA_16),
    {.uid = 7, .kind = KIND::SPRITE, .parent = 5, .dx = 147, .dy = 94, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1, .anim = ANIM::LOOP, .imageRef = {F::OWNER_IMG_ID}},
    {.uid = 137, .kind = KIND::PARTICLE, .parent = 7, .dx = -30, .dy = -50, .width = 60, .height = 30,
     .visible = false, .period = 3, .life = 12, .spreadY = true},
    {.uid = 139, .kind = KIND::SPRITE, .parent = 137, .width = 24, .height = 24, .pack = PACK::GAME,
     .additive = true, .sebId = Res::RESGAME_SEB::FRIENDSHIP},
    {.uid = 61, .kind = KIND::BALLOON, .parent = 7, .dy = kOverHead, .visible = false, .text = u"<0>",
     .args = {{F::OWNER_FUKIDASHI}}, .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    {.uid = 95, .kind = KIND::SPRITE, .parent = 7, .dx = 14, .dy = -36, .show = {F::VIEW_HEART}, .pack = PACK::GAME,
     .additive = true, .sebId = Res::RESGAME_SEB::FRIENDSHIP},
    {.uid = 48, .kind = KIND::SPRITE, .parent = 5, .dx = 70, .dy = 92, .show = {F::VIEW_CITIZEN}, .pack = PACK::HUMAN,
     .anim = ANIM::LOOP, .sebRef = {F::CITIZEN_DRAW_SEB_ID},
     .layers = {kLayers[0], kLayers[1], kLayers[2], kLayers[3]}, .tint = {F::CITIZEN_TOP}},
    // What the resident holds up in its pose (the item set draws its
    // picture 30 pixels above its point).
    {.uid = 96, .kind = KIND::SPRITE, .parent = 5, .dx = 68, .dy = 92 - 28 + 30, .show = {F::VIEW_ITEM},
     .pack = PACK::HUMAN, .sebId = Res::RESHUMAN_SEB::ITEM, .imageRef = {F::ITEM_IMG_ID}},
    {.uid = 136, .kind = KIND::TEXT, .parent = 5, .dx = 30, .dy = 88, .width = 80, .height = 10, .text = u"<0>",
     .args = {{F::CITIZEN_NAME}}, .fontSize = 7, .anchor = 34, .color = kWhite, .bold = true, .inBox = true},
    {.uid = 121, .kind = KIND::GAUGE, .parent = 5, .dx = 1, .dy = 27, .width = 94, .height = 20,
     .show = {F::VIEW_SATISFACTION}, .pack = PACK::GAUGE, .image = Res::RESGAUGE_IMG::GAUGE5,
     .value = {F::SATISFACTION_GAUGE}, .gaugeMax = 1000, .gaugeMargin = 2},
    {.uid = 110, .kind = KIND::TEXT, .parent = 121, .place = PLACE::TOP_CENTRE, .dy = -15, .width = 94, .height = 12,
     .text = u"成功率 <0>%", .args = {{F::CURRENT_SATISFACTION}}, .fontSize = 10, .anchor = 34, .color = kWhite,
     .bold = true, .inBox = true, .outline = static_cast<int32_t>(0xFF0C0707u)},
    {.uid = 129, .kind = KIND::NUMBER, .parent = 121, .place = PLACE::MIDDLE_RIGHT, .dx = -8, .width = 8,
     .height = 10, .show = {F::VIEW_PLUS}, .pack = PACK::NUM, .image = Res::RESNUM_IMG::NUM_8X10_Y, .anchor = 33,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::PLUS_VALUE}, .prefix = u"+"},
    {.uid = 133, .kind = KIND::IMAGE, .parent = 5, .dx = -41, .dy = 25, .width = 120, .height = 120, .visible = false,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::LIGHT_EFF_0, .additive = true},
    {.uid = 64, .kind = KIND::BALLOON, .parent = 5, .dx = 70, .dy = 92 + kOverHead, .visible = false, .text = u"<0>",
     .args = {{F::GREETING_FUKIDASHI}}, .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    {.uid = 130, .kind = KIND::BALLOON, .parent = 5, .dx = 70, .dy = 92 + kOverHead, .visible = false,
     .text = u"<0>", .args = {{F::COMMAND_FUKIDASHI}}, .fontSize = 9, .anchor = 66, .color = kBalloonColor},
    // ---- the appeal list and its counter ----
    {.uid = 102, .kind = KIND::SCROLL_LIST, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -6, .width = 210,
     .height = 84, .visible = false, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 102},
    {.uid = 104, .kind = KIND::NINE_SLICE, .parent = kRow, .width = 210, .height = 28, .rows = ROWS::DATA,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10, .chips = 8},
    {.uid = 114, .kind = KIND::NINE_SLICE, .parent = kRow, .width = 210, .height = 28, .rows = ROWS::SELECTED,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_10_A, .chips = 8},
    {.uid = 103, .kind = KIND::TEXT, .parent = kRow, .dx = 43, .dy = 7, .width = 116, .height = 14, .rows = ROWS::DATA,
     .text = u"<0>", .args = {{F::COMMAND_NAME_LIST}}, .fontSize = 11, .anchor = 33, .color = kBlack, .inBox = true},
    {.uid = 105, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dx = 210 - 6 - 60, .dy = 7, .width = 60, .height = 14,
     .rows = ROWS::DATA, .text = u"<0>", .args = {{F::COMMAND_COST_LIST}}, .fontSize = 11, .anchor = 20,
     .color = kBlack},
    {.uid = 106, .kind = KIND::SPRITE, .parent = kRow, .dx = 13, .dy = 14, .rows = ROWS::DATA, .pack = PACK::GAME,
     .additive = true, .sebId = Res::RESGAME_SEB::FRIENDSHIP},
    {.uid = 108, .kind = KIND::NUMBER, .parent = kRow, .dx = 22, .dy = 14, .width = 8, .height = 10,
     .rows = ROWS::DATA, .pack = PACK::NUM, .image = Res::RESNUM_IMG::NUM_8X10_Y, .anchor = 34,
     .sebId = Res::RESNUM_SEB::NUM_8X10, .value = {F::COMMAND_ADD_SATISFACTION_LIST}},
    {.uid = 111, .kind = KIND::SPRITE, .parent = kRow, .dx = 31, .dy = 8, .show = {F::VIEW_COMMAND_UP_ARW},
     .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ARW_UP_DOWN, .anim = ANIM::LOOP},
    {.uid = 112, .kind = KIND::BOX, .parent = kRow, .width = 210, .height = 28, .show = {F::IS_COMMAND_GRAY_OUT},
     .rows = ROWS::DATA, .boxFill = static_cast<int32_t>(0x82000000u)},
    {.uid = 116, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_LEFT, .dx = 165, .dy = -90,
     .width = 60, .height = 16, .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20,
     .chips = 6},
    {.uid = 117, .kind = KIND::TEXT, .parent = 116, .width = 60, .height = 16, .text = u"<0>回目のｱﾋﾟｰﾙ",
     .args = {{F::APPEAL_NUMBER}}, .fontSize = 8, .anchor = 34, .color = static_cast<int32_t>(0xFF1F0505u),
     .inBox = true},
    // ---- the strip below the stage ----
    {.uid = 142, .kind = KIND::CLIP, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -12, .width = 220,
     .height = 80},
    {.uid = 131, .kind = KIND::TEXT, .parent = 142, .place = PLACE::CENTRE, .width = 200, .height = 80,
     .visible = false, .text = u"満足度が少し上がりました", .fontSize = 12, .anchor = 34, .color = kBlack, .inBox = true},
    {.uid = 134, .kind = KIND::BOX, .parent = 142, .dx = -3, .dy = 20, .width = 226, .height = 40, .visible = false,
     .boxFill = static_cast<int32_t>(0xFF3C3C3Cu)},
    {.uid = 141, .kind = KIND::SPRITE, .parent = 134, .dx = 20, .dy = 20, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::ICON_NOTICE, .scale = 200},
    {.uid = 135, .kind = KIND::TEXT_LAYOUT, .parent = 134, .dx = 40, .dy = 5, .width = 180, .height = 30,
     .text = u"性格<0>がハマった\n会心のアピールだ！", .args = {{F::CITIZEN_PERSONALITY_NAME}}, .fontSize = 12,
     .lineSpace = 2, .anchor = 33, .color = kWhite},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 2, .start = 0, .length = 2, .touch = true},
    {.uid = 2, .start = 2, .length = 1, .touch = false},
    {.uid = 2, .start = 3, .length = 3, .touch = true},
    {.uid = 2, .start = 6, .length = 1, .touch = false},
    {.uid = 2, .start = 7, .length = 1, .touch = true},
    {.uid = 2, .start = 8, .length = 9, .touch = false},
    {.uid = 64, .start = 0, .length = 1, .x = 70, .y = 92 + kOverHead},
    {.uid = 61, .start = 1, .length = 1, .y = kOverHead},
    {.uid = 61, .start = 5, .length = 12, .y = kOverHead},
    {.uid = 131, .start = 1, .length = 1},
    {.uid = 102, .start = 2, .length = 1},
    {.uid = 116, .start = 2, .length = 1, .x = 165, .y = -90},
    {.uid = 130, .start = 3, .length = 2, .x = 70, .y = 92 + kOverHead},
    {.uid = 140, .start = 7, .length = 10, .y = 10, .alpha = 50},
    {.uid = 137, .start = 7, .length = 10, .x = -30, .y = -50},
    {.uid = 133, .start = 7, .length = 10, .x = -41, .y = 25},
    {.uid = 134, .start = 7, .length = 1, .x = 245, .y = 20},
    {.uid = 134, .start = 8, .length = 8, .tween = true, .x = -3, .y = 20},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::p1, .gotoEventId = T::MAX_ID, .waitFrames = 45},
    {.frame = 1, .eventId = T::p2, .gotoEventId = T::MAX_ID, .waitFrames = 45},
    {.frame = 2, .eventId = T::p3, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 3, .eventId = T::p4, .gotoEventId = T::MAX_ID, .waitFrames = 25},
    {.frame = 4, .eventId = T::branch, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 5, .eventId = T::normal, .gotoEventId = T::MAX_ID, .waitFrames = 40},
    {.frame = 6, .eventId = T::normal_end, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 7, .eventId = T::critical, .gotoEventId = T::MAX_ID},
    {.frame = 15, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .waitFrames = 50},
    {.frame = 16, .eventId = T::critical_end, .gotoEventId = T::MAX_ID, .isStop = true},
};
// clang-format on

// One column of three 210 x 28 rows; one touch chooses; the bar only with
// more than three rows.
constexpr List kLists[] = {{.uid = 102,
                            .count = {F::COMMAND_NAME_LIST},
                            .columns = 1,
                            .visibleColumns = 1,
                            .visibleRows = 3,
                            .cellWidth = 210,
                            .cellHeight = 28,
                            .rowTemplate = kRow,
                            .twoStep = false,
                            .barColor = 0xEA7A00,
                            .barBorder = 0xE2E2E2,
                            .barBackground = 0xC9B591,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false}};
}  // namespace owner_deal

// The layout points at the tables above, which outlive it as static data. Frames 0 to 4 lead to
// the branch, 5 and 6 are the normal ending, 7 to 16 the critical one. Each goto is MAX_ID, also
// given as maxEventId, so the table names no jump target; frames 2, 4, 6 and 16 stop and need the
// rules to move on. The critical banner starts at x 245, outside its 220-wide clip, slides to -3
// over frames 8 to 15 and rests while frame 15 waits 50.
const Layout kSubFormOwnerDeal{.name = u"SubFormOwnerDeal",
                               .elements = owner_deal::kRows,
                               .elementCount = CountOf(owner_deal::kRows),
                               .frameEvents = owner_deal::kEvents,
                               .frameEventCount = CountOf(owner_deal::kEvents),
                               .timeLineLength = 17,
                               .windowWidth = 240,
                               .windowHeight = 217,
                               .keys = owner_deal::kKeys,
                               .keyCount = CountOf(owner_deal::kKeys),
                               .lists = owner_deal::kLists,
                               .listCount = CountOf(owner_deal::kLists),
                               .maxEventId = SubFormOwnerDeal::MAX_ID,
                               .playTimeLine = true,
                               .titleX = 45,
                               .fullScreenTapKey = owner_deal::kKey0};

}  // namespace ardel::game::layout
