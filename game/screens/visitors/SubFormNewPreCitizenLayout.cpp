// The layout of SubFormNewPreCitizen: the 193 x 110 mail window (seen from
// frame 28) holding the event form's silhouette card and, in both forms,
// the bar "新しい住民になってくれるかも!?" below it; the mail icon sliding in
// at double size over frames 0 to 27; and the normal form's scene drawn
// over the window from frame 0: the picture labelled "住民候補", two town
// characters, one asking "お願いします!" until frame 17, the candidate with
// its number answering "行ってみようかな" from frame 18, and the mail icon.
// From frame 48 the back label shows and the whole screen is its key.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/visitors/SubFormNewPreCitizen.h"

namespace ardel::game::layout {

namespace new_pre_citizen {
using F = SubFormNewPreCitizen::FIELD;
using T = SubFormNewPreCitizen::TimeLineEventId;
using W = Res::RESWINDOW_IMG;
constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u), kWhite = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t kBalloonBlue = static_cast<int32_t>(0xFF0C45FBu);
constexpr int8_t kNone = 0, kUnset = 43;
// The mail window's second picture (the card's pattern), the game pack's
// mail icon and the event pack's candidate scene.
constexpr int16_t kMailWindow1 = 67, kMailIcon = 112, kScene = 50;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 193, .height = 110, .pack = PACK::WINDOW,
     .image = W::MAIL_WAINDOW_0, .chips = 40, .text = u""},
    {.uid = 38, .kind = KIND::GROUP, .parent = 3, .width = 193, .height = 110},
    // The event form's card: the pattern, the silhouette seen through its
    // box, the icon and the number.
    {.uid = 22, .kind = KIND::GROUP, .parent = 38, .width = 193, .height = 110, .show = {F::IS_EVENT_FORM}},
    {.uid = 24, .kind = KIND::PATTERN, .parent = 22, .dx = 7, .dy = 10, .width = 181, .height = 68,
     .pack = PACK::WINDOW, .image = kMailWindow1},
    {.uid = 28, .kind = KIND::SPRITE, .parent = 22, .dx = 16, .dy = 112, .width = 16, .height = 6,
     .pack = PACK::HUMAN, .anim = ANIM::LOOP, .sebRef = {F::SEB}, .layers = {{}, {F::BODY}, {F::ARM}, {F::HEAD}},
     .clipSprite = true, .clipLeft = 16, .clipTop = 27, .clipGrowW = 26, .clipGrowH = 15},
    {.uid = 30, .kind = KIND::IMAGE, .parent = 22, .dx = 4, .dy = 3, .width = 19, .height = 13, .pack = PACK::GAME,
     .image = kMailIcon},
    {.uid = 32, .kind = KIND::TEXT, .parent = 30, .dx = 21, .dy = 5, .text = u"#<0>", .args = {{F::NUMBER}},
     .fontSize = 10, .anchor = 33, .color = kBlack},
    // The bar below the window, 8 wider on each side.
    {.uid = 14, .kind = KIND::NINE_SLICE, .parent = 38, .dx = -8, .dy = 123, .width = 209, .height = 27,
     .pack = PACK::WINDOW, .image = W::NINE_SLICE_14},
    {.uid = 15, .kind = KIND::TEXT_LAYOUT, .parent = 14, .place = PLACE::CENTRE, .width = 183, .height = 18,
     .text = u"新しい住民になってくれるかも!?", .fontSize = 10, .anchor = 34, .color = kBlack},
    // The mail icon at double size, seen only while its key frames last.
    {.uid = 39, .kind = KIND::IMAGE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 38, .height = 26,
     .visible = false, .pack = PACK::GAME, .image = kMailIcon, .scale = 200},
    // The normal form's scene, over the window.
    {.uid = 45, .kind = KIND::NINE_SLICE, .parent = 2, .place = PLACE::SCREEN_CENTRE, .width = 193, .height = 110,
     .show = {F::IS_NORMAL_FORM}, .pack = PACK::WINDOW, .image = W::MAIL_WAINDOW_0, .chips = 40},
    {.uid = 20, .kind = KIND::GROUP, .parent = 45, .width = 193, .height = 110},
    {.uid = 35, .kind = KIND::IMAGE, .parent = 20, .place = PLACE::CENTRE, .width = 190, .height = 106,
     .pack = PACK::EVENT, .image = kScene},
    {.uid = 36, .kind = KIND::TEXT, .parent = 35, .dx = 95, .dy = 16, .text = u"住民候補", .fontSize = 10,
     .anchor = 34, .color = kBlack},
    {.uid = 41, .kind = KIND::SPRITE, .parent = 35, .dx = 154, .dy = 89, .width = 30, .height = 30,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1},
    {.uid = 43, .kind = KIND::SPRITE, .parent = 35, .dx = 135, .dy = 89, .width = 30, .height = 30,
     .pack = PACK::GAME, .image = Res::RESGAME_IMG::CHARA_16, .sebId = Res::RESGAME_SEB::CHARA_WAIT, .flipMode = 1},
    {.uid = 44, .kind = KIND::BALLOON, .parent = 43, .dx = -1, .dy = -27, .text = u"お願いします!", .fontSize = 9,
     .anchor = 66, .color = kBalloonBlue},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 20, .dx = 57, .dy = 88, .width = 16, .height = 6, .pack = PACK::HUMAN,
     .anim = ANIM::LOOP, .sebRef = {F::SEB}, .layers = {{}, {F::BODY}, {F::ARM}, {F::HEAD}}},
    {.uid = 17, .kind = KIND::TEXT, .parent = 6, .dx = -5, .dy = 6, .text = u"#<0>", .args = {{F::NUMBER}},
     .fontSize = 10, .anchor = 33, .color = kWhite, .bold = true, .outline = kBlack},
    // Our people stand about 35 high: the answer's balloon stands clear of
    // the head.
    {.uid = 37, .kind = KIND::BALLOON, .parent = 6, .dx = -1, .dy = -37, .text = u"行ってみようかな", .fontSize = 9,
     .anchor = 66, .color = kBalloonBlue},
    {.uid = 11, .kind = KIND::IMAGE, .parent = 20, .dx = 113, .dy = 71, .width = 19, .height = 13, .pack = PACK::GAME,
     .image = kMailIcon},
};
// clang-format on

// clang-format off
constexpr Key kKeys[] = {
    // Nothing closes it before frame 48.
    {.uid = 2, .start = 0, .length = 48, .softLabels = {kNone, kNone, kUnset}, .touch = false},
    {.uid = 3, .start = 0, .length = 28, .visible = false},
    {.uid = 39, .start = 0, .length = 1, .x = 56, .alpha = 0, .scale = 200},
    {.uid = 39, .start = 1, .length = 15, .tween = true, .x = 0, .alpha = 255, .scale = 200},
    {.uid = 39, .start = 16, .length = 12, .x = 0, .alpha = 255, .scale = 200},
    {.uid = 44, .start = 0, .length = 1, .x = -1, .y = -27},
    {.uid = 44, .start = 18, .length = 32, .visible = false},
    {.uid = 37, .start = 0, .length = 18, .visible = false},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 48, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .waitFrames = 100},
    {.frame = 49, .eventId = T::p1, .gotoEventId = T::MAX_ID, .isEnd = true},
};
}  // namespace new_pre_citizen

const Layout kSubFormNewPreCitizen{.name = u"SubFormNewPreCitizen",
                                   .elements = new_pre_citizen::kRows,
                                   .elementCount = CountOf(new_pre_citizen::kRows),
                                   .frameEvents = new_pre_citizen::kEvents,
                                   .frameEventCount = CountOf(new_pre_citizen::kEvents),
                                   .timeLineLength = 50,
                                   .windowWidth = 193,
                                   .windowHeight = 110,
                                   .keys = new_pre_citizen::kKeys,
                                   .keyCount = CountOf(new_pre_citizen::kKeys),
                                   .maxEventId = SubFormNewPreCitizen::MAX_ID,
                                   .playTimeLine = true,
                                   .rootSoftLabels = true,
                                   .fullScreenTapKey = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2)};

}  // namespace ardel::game::layout
