// The layout of SubFormBuildingTargetAllComplete: the window with its
// frame, the event picture and its clip (building, stamp, sparkle,
// characters) and the message uncovered below.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/construction/SubFormBuildingTargetAllComplete.h"

namespace ardel::game::layout {

namespace target_all_complete {
using F = SubFormBuildingTargetAllComplete::FIELD;
// The key a tap anywhere on the screen stands for, handed to the layout below as
// `fullScreenTapKey`. The explicit cast to 16 bits would cut off a larger key number without an
// error, so the ID has to fit.
constexpr int16_t kSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
// Sprites 8 and 9 both play this set in a loop at scale 150, so a new number changes the two
// together. They differ in that 9 names its own image and is flipped, and they stand 27 from the
// left and 25 from the right of the 226-wide clip.
constexpr int16_t kHakusyu = 54;  // CHARA_HAKUSYU of the game pack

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
    {.uid = 7, .kind = KIND::SPRITE, .parent = 14, .dx = 112, .dy = 105, .width = 96, .height = 200,
     .pack = PACK::CHIPS, .sebRef = {F::MODEL_SEB_ID}, .imageRef = {F::MODEL_IMG_ID}, .modelHooks = true},
    {.uid = 8, .kind = KIND::SPRITE, .parent = 14, .dx = 27, .dy = 127, .pack = PACK::GAME, .sebId = kHakusyu,
     .scale = 150, .anim = ANIM::LOOP},
    {.uid = 9, .kind = KIND::SPRITE, .parent = 14, .dx = 201, .dy = 125, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = kHakusyu, .scale = 150, .flipMode = 1, .anim = ANIM::LOOP},
    // "達成", centred on (111, 23).
    {.uid = 11, .kind = KIND::TEXT, .parent = 14, .dx = 111 - 24, .dy = 23 - 12, .width = 48, .height = 24,
     .text = u"達成", .fontSize = 24, .anchor = 34, .color = static_cast<int32_t>(0xFFFFFF00u), .bold = true,
     .inBox = true, .outline = static_cast<int32_t>(0xFFFF0000u)},
    {.uid = 12, .kind = KIND::SPRITE, .parent = 14, .dx = 108, .dy = 37 + 16, .pack = PACK::EFFECT,
     .sebId = Res::RESEFFECT_SEB::KIRARIN_0, .anim = ANIM::ONCE},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 157, .width = 208,
     .height = 45, .text = u"すべての目標を達成しました", .fontSize = 11, .anchor = 34, .reveal = REVEAL::TIMED},
};
// clang-format on
}  // namespace target_all_complete

// No frame events, keys or timeline length are given, in keeping with an event enum that has only
// `NONE_ID` and `MAX_ID`. Uid 7 is also tested in `OnDrawData`, which sets that sprite's scale
// from `buildingScale_`, a factor of 0.75 becoming 75; renumbering the element here alone would
// leave the building unscaled. The window's 216 height holds the frame down to y 213 and the
// message from 157 to 202, below the picture's end at 151.
const Layout kSubFormBuildingTargetAllComplete{.name = u"SubFormBuildingTargetAllComplete",
                                               .elements = target_all_complete::kRows,
                                               .elementCount = CountOf(target_all_complete::kRows),
                                               .windowWidth = 240,
                                               .windowHeight = 216,
                                               .maxEventId = SubFormBuildingTargetAllComplete::MAX_ID,
                                               .titleX = 45,
                                               .fullScreenTapKey = target_all_complete::kSoft2};

}  // namespace ardel::game::layout
