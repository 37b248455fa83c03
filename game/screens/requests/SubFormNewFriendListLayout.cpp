// The layout of SubFormNewFriendList: the window "友達が増えました", the
// clapping character at its foot with its balloon, and the list of five
// 200 x 26 rows, each a framed strip with the first resident's name and
// figure facing the second's figure and name.
#include "game/forms/layout/Res.h"
#include "game/screens/requests/SubFormNewFriendList.h"

namespace ardel::game::layout {

namespace new_friend_list {
using F = SubFormNewFriendList::FIELD;
constexpr int16_t kRow = 1000;
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u), kBalloon = static_cast<int32_t>(0xFF0C45FBu);

// A resident's figure in the row, flipped for the second of the pair; its
// point (the feet) low enough that the head shows above the row's foot.
constexpr int16_t kFigureDy = 40;
constexpr Element Figure(int16_t uid, int16_t dx, F body, F arm, F head, int8_t flip) {
  Element e{};
  e.uid = uid, e.kind = KIND::SPRITE, e.parent = 160, e.dx = dx, e.dy = kFigureDy, e.width = 16, e.height = 6;
  e.rows = ROWS::DATA, e.pack = PACK::HUMAN, e.sebId = Res::RESHUMAN_SEB::MT_WAIT_FRONT, e.flipMode = flip;
  e.layers[1] = {body}, e.layers[2] = {arm}, e.layers[3] = {head};
  return e;
}
constexpr Element Name(int16_t uid, PLACE place, int16_t dx, int16_t dy, F names) {
  Element e{};
  e.uid = uid, e.kind = KIND::TEXT, e.parent = 160, e.place = place, e.dx = dx, e.dy = dy, e.width = 64;
  e.height = 10, e.rows = ROWS::DATA, e.text = u"<0>", e.args[0] = {names}, e.fontSize = 10, e.anchor = 34;
  e.color = kBlack, e.inBox = true;
  return e;
}

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"友達が増えました"},
    {.uid = 4, .kind = KIND::SCROLL_LIST, .parent = 3, .dx = 16, .dy = 39, .width = 200, .height = 130, .list = 0},
    {.uid = kRow, .kind = KIND::ROW, .parent = 4},
    // The row's frame, its contents clipped to it.
    {.uid = 160, .kind = KIND::CLIP, .parent = kRow, .dx = 1, .dy = 2, .width = 198, .height = 23,
     .rows = ROWS::DATA},
    {.uid = 16, .kind = KIND::NINE_SLICE, .parent = 160, .width = 198, .height = 23, .rows = ROWS::DATA,
     .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_08},
    Name(14, PLACE::CENTRE, -60, -1, F::NAMES1),
    Figure(12, 84, F::BODIES1, F::ARMS1, F::HEADS1, 0),
    Figure(13, 117, F::BODIES2, F::ARMS2, F::HEADS2, 1),
    Name(15, PLACE::PARENT, 128, 6, F::NAMES2),
    {.uid = 6, .kind = KIND::SPRITE, .parent = 3, .dx = 30, .dy = 211, .width = 30, .height = 30, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU, .anim = ANIM::LOOP},
    {.uid = 7, .kind = KIND::BALLOON, .parent = 6, .dx = 13, .dy = -17, .width = 161, .height = 9,
     .text = u"町で新しい出会いがあったようです", .fontSize = 9, .anchor = 33, .color = kBalloon},
};
// clang-format on

// Five rows of 200 x 26 seen; nothing selected at first; a row's frame is
// its own picture.
constexpr List kLists[] = {{.uid = 4,
                            .count = {F::NAMES1},
                            .visibleRows = SubFormNewFriendList::SHOWN,
                            .cellWidth = 200,
                            .cellHeight = 26,
                            .rowTemplate = kRow,
                            .barOffset = 4,
                            .cellBackground = false,
                            .cellFrame = false,
                            .listFrame = false}};
}  // namespace new_friend_list

const Layout kSubFormNewFriendList{.name = u"SubFormNewFriendList",
                                   .elements = new_friend_list::kRows,
                                   .elementCount = CountOf(new_friend_list::kRows),
                                   .windowWidth = 240,
                                   .windowHeight = 216,
                                   .lists = new_friend_list::kLists,
                                   .listCount = CountOf(new_friend_list::kLists),
                                   .maxEventId = SubFormNewFriendList::MAX_ID};

}  // namespace ardel::game::layout
