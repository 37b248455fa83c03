// The layout of SubFormRankingList: the window "地価ランキング" over a tiled
// backdrop, the panel with the column labels "大会名" and "最高成績", the list
// of tier rows (background by state, name, won mark, badge of the win year
// or the best place, the building entered, the lock of an unreached tier),
// the crowning of the tier just won and the reveal of the next one, the tag
// "挑戦中" and the hint "毎年 秋に発表されます" with the clapping secretary.
#include "game/forms/layout/Res.h"
#include "game/screens/standing/SubFormRankingList.h"

namespace ardel::game::layout {

namespace ranking_list {
using F = SubFormRankingList::FIELD;
// Describes the tier list screen as constant tables that the form's code drives through shared
// numbers. Elements form a tree by uid and parent, and the parts of a row take their text, image
// or visibility from the arrays bound to the FIELD ids, so one template serves every tier. Keys
// show or move some of those parts by frame, and frame events carry the ids that
// SubFormRankingListSub handles in OnTimeLineEventId. Changing a uid means changing the parent
// links, keys, list entry and uid checks in the form's code along with it.
constexpr int32_t Rgb(uint32_t rgb, uint32_t alpha = 0xFF) { return static_cast<int32_t>((alpha << 24) | rgb); }
// Uid of the row template, which the list entry names as rowTemplate. The normal row (55), the
// crowning (15), the reveal (13) and the tag (35) are siblings under it. Clearing VIEW_NORMAL
// therefore takes away a row's name, badges and lock while the reveal and the tag can still be
// drawn there. A new part that must survive that switch belongs under kRow, not under 55. The
// value has to differ from the other uids, the highest of which is 59.
constexpr int16_t kRow = 1000;
// Image ids that hold only together with PACK::WINDOW. Elements 56 (kNormal) and 57 (kActive) test
// the same VIEW_ACTIVE flag, one of them with showNot, so a normal row gets exactly one of the two
// backgrounds. Only 56 has its alpha replaced from brightList_ at drawing, which is how tiers
// above the current one fade. The crowning and the reveal use the same images, so a changed id
// here alters the moving copies along with the rows they cover.
constexpr int16_t kPanel = 8, kNormal = 10, kActive = 44, kBackdrop = 68;
// kLock is an image id and kClap a sprite id, both in PACK::GAME. The same numbers also occur as
// element uids, 38 for the clapping sprite and 54 for the win year badge, with no link between
// them. The lock tests IS_FOUND with showNot while the name group 48 tests it directly, so an
// unreached tier shows the lock instead of its name.
constexpr int16_t kLock = 38, kClap = 54;
// Each id must stay with its own pack, GAME for the mark and EFFECT for the flash. The mark is
// used twice: element 30 stands still in a won row, and element 16 is the crowning's copy, whose
// keys carry it from x 182 to x 19 (7 + 12), the x at which 30 stands. The flash 27 starts hidden
// and is shown by its key on frames 19 to 29, beginning as the mark arrives.
constexpr int16_t kWonMark = Res::RESGAME_SEB::ACHIVEMENT_TROPHY, kKiran = Res::RESEFFECT_SEB::CELL_EFFECT_B;
// Rgb puts 0xFF in the top byte unless another alpha is passed, so kLabel becomes 0xFF707175 and
// kWhite 0xFFFFFFFF, which is -1 as an int32_t. A bare 0x707175 in a colour field would carry an
// alpha byte of zero.
constexpr int32_t kLabel = Rgb(0x707175), kWhite = Rgb(0xFFFFFF), kBlack = Rgb(0x000000);

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 36, .kind = KIND::PATTERN, .parent = 2, .width = 321, .height = 240, .pack = PACK::WINDOW,
     .image = kBackdrop},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 230, .height = 236, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .text = u"地価ランキング"},
    {.uid = 6, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -24, .width = 220,
     .height = 180, .pack = PACK::WINDOW, .image = kPanel},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 6, .place = PLACE::TOP_CENTRE, .dy = 15, .width = 210,
     .height = 160, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    // The normal row.
    {.uid = 55, .kind = KIND::BOX, .parent = kRow, .place = PLACE::CENTRE, .width = 210, .height = 30,
     .show = {F::VIEW_NORMAL}, .rows = ROWS::DATA, .boxFill = kWhite},
    {.uid = 56, .kind = KIND::NINE_SLICE, .parent = 55, .place = PLACE::CENTRE, .width = 210, .height = 30,
     .show = {F::VIEW_ACTIVE}, .showNot = true, .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = kNormal,
     .chips = 10},
    {.uid = 57, .kind = KIND::NINE_SLICE, .parent = 55, .place = PLACE::CENTRE, .width = 210, .height = 30,
     .show = {F::VIEW_ACTIVE}, .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = kActive, .chips = 10},
    {.uid = 50, .kind = KIND::CLIP, .parent = 55, .place = PLACE::MIDDLE_RIGHT, .dx = -6, .width = 60, .height = 22,
     .show = {F::VIEW_MODEL}, .rows = ROWS::DATA},
    {.uid = 49, .kind = KIND::SPRITE, .parent = 50, .dx = 29, .dy = 30, .alpha = 120, .rows = ROWS::DATA,
     .pack = PACK::CHIPS, .scale = 70, .sebRef = {F::MODEL_SEB_IDS}, .imageRef = {F::MODEL_IMG_IDS}},
    {.uid = 48, .kind = KIND::GROUP, .parent = 55, .place = PLACE::MIDDLE_LEFT, .dx = 31, .width = 135, .height = 20,
     .show = {F::IS_FOUND}, .rows = ROWS::DATA},
    {.uid = 29, .kind = KIND::TEXT_LAYOUT, .parent = 48, .place = PLACE::CENTRE, .width = 135, .height = 19,
     .show = {F::VIEW_WIN}, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .anchor = 34,
     .color = Rgb(0x434343)},
    {.uid = 47, .kind = KIND::TEXT_LAYOUT, .parent = 48, .place = PLACE::CENTRE, .width = 135, .height = 19,
     .show = {F::VIEW_WIN}, .showNot = true, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .anchor = 34},
    {.uid = 30, .kind = KIND::SPRITE, .parent = 55, .dx = 19, .dy = 15, .width = 25, .height = 25,
     .show = {F::VIEW_WIN}, .rows = ROWS::DATA, .pack = PACK::GAME, .sebId = kWonMark},
    {.uid = 40, .kind = KIND::IMAGE, .parent = 55, .place = PLACE::CENTRE, .width = 24, .height = 24,
     .show = {F::IS_FOUND}, .showNot = true, .rows = ROWS::DATA, .pack = PACK::GAME, .image = kLock},
    {.uid = 54, .kind = KIND::GROUP, .parent = 55, .place = PLACE::BOTTOM_RIGHT, .dx = -4, .dy = -5, .width = 40,
     .height = 12, .show = {F::VIEW_WIN}, .rows = ROWS::DATA},
    {.uid = 52, .kind = KIND::TEXT_LAYOUT, .parent = 54, .place = PLACE::CENTRE, .width = 40, .height = 10,
     .rows = ROWS::DATA, .text = u"1位(<0>年)", .args = {{F::BEST_RANKS}}, .fontSize = 8, .anchor = 34,
     .color = kWhite, .bold = true, .outline = Rgb(0x303030)},
    {.uid = 59, .kind = KIND::GROUP, .parent = 55, .place = PLACE::BOTTOM_RIGHT, .dx = -4, .dy = -5, .width = 40,
     .height = 12, .show = {F::VIEW_BEST_RANK}, .rows = ROWS::DATA},
    {.uid = 45, .kind = KIND::TEXT_LAYOUT, .parent = 59, .place = PLACE::CENTRE, .width = 35, .height = 10,
     .rows = ROWS::DATA, .text = u"<0>位", .args = {{F::BEST_RANKS}}, .fontSize = 10, .anchor = 34, .color = kWhite,
     .bold = true, .outline = Rgb(0x303030)},
    // The tier just won, crowned over frames 0 to 33.
    {.uid = 15, .kind = KIND::GROUP, .parent = kRow, .place = PLACE::CENTRE, .width = 210, .height = 30,
     .visible = false, .show = {F::VIEW_PREV}, .rows = ROWS::DATA},
    {.uid = 53, .kind = KIND::BOX, .parent = 15, .place = PLACE::CENTRE, .width = 210, .height = 30,
     .rows = ROWS::DATA, .boxFill = kWhite},
    {.uid = 25, .kind = KIND::NINE_SLICE, .parent = 53, .place = PLACE::CENTRE, .width = 210, .height = 30,
     .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = kNormal, .chips = 10},
    {.uid = 21, .kind = KIND::NINE_SLICE, .parent = 53, .place = PLACE::CENTRE, .width = 210, .height = 30,
     .rows = ROWS::DATA, .pack = PACK::WINDOW, .image = kActive, .chips = 10},
    {.uid = 23, .kind = KIND::TEXT_LAYOUT, .parent = 53, .place = PLACE::MIDDLE_LEFT, .dx = 31, .width = 135,
     .height = 19, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .anchor = 34, .color = kBlack},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 53, .dx = 19, .dy = 15, .width = 25, .height = 25, .rows = ROWS::DATA,
     .pack = PACK::GAME, .sebId = kWonMark},
    {.uid = 27, .kind = KIND::SPRITE, .parent = 53, .dx = 23, .dy = 26, .width = 48, .height = 60, .visible = false,
     .rows = ROWS::DATA, .pack = PACK::EFFECT, .sebId = kKiran, .anim = ANIM::ONCE},
    // The next tier, revealed from below over frames 35 to 59.
    {.uid = 13, .kind = KIND::GROUP, .parent = kRow, .place = PLACE::CENTRE, .width = 210, .height = 30,
     .show = {F::VIEW_NEXT}, .rows = ROWS::DATA},
    {.uid = 32, .kind = KIND::CLIP, .parent = 13, .place = PLACE::CENTRE, .width = 210, .height = 30, .visible = false,
     .rows = ROWS::DATA},
    {.uid = 31, .kind = KIND::NINE_SLICE, .parent = 32, .width = 210, .height = 30, .rows = ROWS::DATA,
     .pack = PACK::WINDOW, .image = kActive, .chips = 10},
    {.uid = 33, .kind = KIND::TEXT_LAYOUT, .parent = 31, .place = PLACE::MIDDLE_LEFT, .dx = 31, .width = 135,
     .height = 19, .rows = ROWS::DATA, .text = u"<0>", .args = {{F::NAMES}}, .anchor = 34},
    // The contested tier's tag.
    {.uid = 35, .kind = KIND::TEXT_LAYOUT, .parent = kRow, .dy = 1, .width = 36, .height = 10,
     .show = {F::VIEW_ACTIVE}, .rows = ROWS::DATA, .text = u"挑戦中", .fontSize = 9, .anchor = 34,
     .color = Rgb(0xFF0000), .bold = true, .outline = Rgb(0xFFFF00)},
    // The column labels, the hint and the secretary.
    {.uid = 41, .kind = KIND::TEXT, .parent = 6, .dx = 213, .dy = 8, .text = u"最高成績", .fontSize = 10, .anchor = 36,
     .color = kLabel},
    {.uid = 43, .kind = KIND::TEXT, .parent = 6, .dx = 68, .dy = 8, .text = u"大会名", .fontSize = 10, .anchor = 33,
     .color = kLabel},
    {.uid = 11, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -6, .width = 178,
     .height = 14, .text = u"毎年 秋に発表されます", .fontSize = 10, .anchor = 34},
    {.uid = 37, .kind = KIND::CLIP, .parent = 3, .dx = 11, .dy = 207, .width = 36, .height = 28},
    {.uid = 38, .kind = KIND::SPRITE, .parent = 37, .dx = 19, .dy = 36, .pack = PACK::GAME, .sebId = kClap,
     .anim = ANIM::LOOP},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    {.uid = 15, .start = 0, .length = 34, .x = 0, .y = 0, .width = 210, .height = 30},
    {.uid = 16, .start = 0, .length = 1, .x = 170 + 12, .y = 12},
    {.uid = 16, .start = 1, .length = 18, .tween = true, .x = 7 + 12, .y = 12},
    {.uid = 16, .start = 19, .length = 43, .x = 7 + 12, .y = 12},
    {.uid = 27, .start = 19, .length = 11, .x = 23, .y = 26, .width = 48, .height = 60},
    {.uid = 32, .start = 34, .length = 28, .x = 0, .y = 0, .width = 210, .height = 30},
    {.uid = 31, .start = 34, .length = 1, .x = 0, .y = 32},
    {.uid = 31, .start = 35, .length = 25, .tween = true, .x = 0, .y = 0},
};
// clang-format on

// clang-format off
constexpr FrameEvent kEvents[] = {
    {.frame = 19, .eventId = 0, .gotoEventId = NONE},
    {.frame = 33, .eventId = NONE, .gotoEventId = NONE, .waitFrames = 15},
    {.frame = 34, .eventId = 1, .gotoEventId = NONE},
    {.frame = 59, .eventId = 2, .gotoEventId = NONE},
    {.frame = 60, .eventId = 3, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

// Five 32-high rows seen, at least five cells.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::NAMES},
                            .visibleRows = 5,
                            .cellWidth = 210,
                            .cellHeight = 32,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false,
                            .minCells = 5}};
}  // namespace ranking_list

// The header's extern declaration gives this const object external linkage; without that include
// it would be local to this source file and the form's constructor could not link to it. After a
// win the timeline runs from frame 0: the mark travels on frames 1 to 18, the flash starts at 19,
// and the next tier slides up 32 pixels on frames 35 to 59 into a clip 30 high. Element 32's key
// lasts through frame 61, past the stop at 60; ending it earlier would blank the revealed tier,
// whose normal row is hidden by then. maxEventId has to match TimeLineEventId::MAX_ID.
const Layout kSubFormRankingList{.name = u"SubFormRankingList",
                                 .elements = ranking_list::kRows,
                                 .elementCount = CountOf(ranking_list::kRows),
                                 .frameEvents = ranking_list::kEvents,
                                 .frameEventCount = CountOf(ranking_list::kEvents),
                                 .timeLineLength = 62,
                                 .windowWidth = 230,
                                 .windowHeight = 236,
                                 .keys = ranking_list::kKeys,
                                 .keyCount = CountOf(ranking_list::kKeys),
                                 .lists = ranking_list::kLists,
                                 .listCount = CountOf(ranking_list::kLists),
                                 .maxEventId = 4,
                                 .playTimeLine = true};

}  // namespace ardel::game::layout
