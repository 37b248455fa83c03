// The layout of SubFormBuildingTargetComplete: the window with its frame,
// the event picture and its clip (building, product frame with the product
// and its name plate, stamp, sparkle, characters), the band with the goal
// and its two icons, and the result text uncovered below; a 13-frame
// timeline whose frames 2 to 12 bring the product in.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/construction/SubFormBuildingTargetComplete.h"

namespace ardel::game::layout {

namespace target_complete {
using F = SubFormBuildingTargetComplete::FIELD;
using T = SubFormBuildingTargetComplete;
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
// Sprite sets of the game and people packs.
constexpr int16_t kHakusyu = 54, kIcon = 22, kPetWaitFront = 24, kItem = 278;

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 240, .height = 216, .pack = PACK::FORM_EDITOR,
     .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE, .text = u"目標達成"},
    {.uid = 13, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 29, .width = 230,
     .height = 184, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .chips = 10},
    {.uid = 6, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 31, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 14, .kind = KIND::CLIP, .parent = 6, .width = 226, .height = 120},
    {.uid = 7, .kind = KIND::SPRITE, .parent = 14, .dx = 112, .dy = 102, .width = 96, .height = 200,
     .pack = PACK::CHIPS, .sebRef = {F::MODEL_SEB_ID}, .imageRef = {F::MODEL_IMG_ID}, .modelHooks = true},
    {.uid = 29, .kind = KIND::NINE_SLICE, .parent = 14, .place = PLACE::CENTRE, .dx = 161, .dy = 5, .width = 80,
     .height = 47, .visible = false, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .chips = 10},
    {.uid = 34, .kind = KIND::CLIP, .parent = 29, .dx = 3, .dy = 3, .width = 75, .height = 41, .visible = false},
    {.uid = 27, .kind = KIND::SPRITE, .parent = 34, .dx = 38, .dy = 39, .show = {F::VIEW_PRODUCT_PET},
     .pack = PACK::HUMAN, .sebId = kPetWaitFront, .flipMode = 1, .anim = ANIM::LOOP,
     .imageRef = {F::PRODUCT_IMG_ID}},
    // The item set draws its picture 30 pixels above its point (an item held
    // up): the point lies that far below the middle of the clip.
    {.uid = 26, .kind = KIND::SPRITE, .parent = 34, .dx = 37, .dy = 20 + 30 * 140 / 100, .show = {F::VIEW_PRODUCT_ITEM},
     .pack = PACK::HUMAN, .sebId = kItem, .scale = 140, .imageRef = {F::PRODUCT_IMG_ID}},
    {.uid = 25, .kind = KIND::SPRITE, .parent = 34, .dx = 38, .dy = 30, .show = {F::VIEW_PRODUCT_VEHICLE},
     .pack = PACK::HUMAN, .flipMode = 1, .anim = ANIM::LOOP, .sebRef = {F::PRODUCT_SEB_ID},
     .imageRef = {F::PRODUCT_IMG_ID}},
    // The name plate, 8 above the frame.
    {.uid = 31, .kind = KIND::NINE_SLICE, .parent = 29, .place = PLACE::TOP_CENTRE, .dy = -8, .width = 72,
     .height = 17, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_00, .chips = 6},
    {.uid = 32, .kind = KIND::TEXT_LAYOUT, .parent = 31, .place = PLACE::CENTRE, .dy = -1, .width = 50, .height = 10,
     .text = u"<0>", .args = {{F::PRODUCT_NAME}}, .fontSize = 8, .anchor = 34},
    // "達成", centred on (111, 44).
    {.uid = 11, .kind = KIND::TEXT, .parent = 14, .dx = 111 - 23, .dy = 44 - 12, .width = 47, .height = 24,
     .text = u"達成", .fontSize = 24, .anchor = 34, .color = static_cast<int32_t>(0xFFFFFF00u), .bold = true,
     .inBox = true, .outline = static_cast<int32_t>(0xFFFF0000u)},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 14, .dx = 108, .dy = 54, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .anim = ANIM::ONCE},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 14, .dx = 27, .dy = 127, .pack = PACK::GAME, .sebId = kHakusyu,
     .scale = 150, .anim = ANIM::LOOP},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 14, .dx = 201, .dy = 125, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = kHakusyu, .scale = 150, .flipMode = 1, .anim = ANIM::LOOP},
    // The band with the goal between the two result icons.
    {.uid = 10, .kind = KIND::BOX, .parent = 6, .place = PLACE::TOP_CENTRE, .dy = 5, .width = 172, .height = 23,
     .boxFill = static_cast<int32_t>(0x99FFFFFFu)},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 10, .place = PLACE::CENTRE, .width = 151, .height = 18,
     .text = u"<0>", .args = {{F::TARGET_NAME}}, .fontSize = 10, .anchor = 34},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 10, .dx = -10 + 11, .dy = 12, .width = 22, .height = 22,
     .pack = PACK::GAME, .sebId = kIcon, .frameRef = {F::TARGET_ICON_FRAME}},
    {.uid = 17, .kind = KIND::SPRITE, .parent = 10, .dx = 172 + 10 - 22 + 11, .dy = 12, .width = 22, .height = 22,
     .pack = PACK::GAME, .sebId = kIcon, .frameRef = {F::TARGET_ICON_FRAME}},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 157, .width = 208,
     .height = 45, .text = u"<0>", .args = {{F::TARGET_RESULT_NAME}}, .fontSize = 12, .lineSpace = 6, .anchor = 34,
     .reveal = REVEAL::TIMED},
};
// clang-format on

// The product: the building slides from x 112 to 90, the frame from just
// past the picture's right edge in to x 40, the stamp fades, the product
// shows from frame 9.
// clang-format off
constexpr Key kKeys[] = {
    {.uid = 7, .start = 2, .length = 1, .x = 112, .y = 102, .width = 96, .height = 200, .alpha = 255},
    {.uid = 7, .start = 3, .length = 10, .tween = true, .x = 90, .y = 102, .width = 96, .height = 200, .alpha = 255},
    {.uid = 29, .start = 2, .length = 1, .x = 161, .y = 5, .width = 80, .height = 47, .alpha = 255},
    {.uid = 29, .start = 3, .length = 10, .tween = true, .x = 40, .y = 5, .width = 80, .height = 47, .alpha = 255},
    {.uid = 34, .start = 9, .length = 4, .x = 3, .y = 3, .width = 75, .height = 41, .alpha = 255},
    {.uid = 11, .start = 2, .length = 1, .x = 111 - 23, .y = 44 - 12, .width = 47, .height = 24, .alpha = 255},
    {.uid = 11, .start = 3, .length = 10, .tween = true, .x = 111 - 23, .y = 44 - 12, .width = 47, .height = 24,
     .alpha = 0},
};
// clang-format on

constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = T::normal, .gotoEventId = T::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = T::souvenir, .gotoEventId = T::MAX_ID, .waitFrames = 25},
    {.frame = 12, .eventId = T::MAX_ID, .gotoEventId = T::MAX_ID, .isStop = true},
};
}  // namespace target_complete

const Layout kSubFormBuildingTargetComplete{.name = u"SubFormBuildingTargetComplete",
                                            .elements = target_complete::kRows,
                                            .elementCount = CountOf(target_complete::kRows),
                                            .frameEvents = target_complete::kEvents,
                                            .frameEventCount = CountOf(target_complete::kEvents),
                                            .timeLineLength = 13,
                                            .windowWidth = 240,
                                            .windowHeight = 216,
                                            .keys = target_complete::kKeys,
                                            .keyCount = CountOf(target_complete::kKeys),
                                            .maxEventId = target_complete::T::MAX_ID,
                                            .playTimeLine = true,
                                            .titleX = 45,
                                            .fullScreenTapKey = target_complete::kSoft2};

}  // namespace ardel::game::layout
