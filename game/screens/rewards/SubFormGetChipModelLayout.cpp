// The layout of SubFormGetChipModel: the curtain, the window with the
// backdrop and its two clapping figures, the frame, scene cut and clip that
// grow open (key-framed), the ground hook, the veil and the model inside
// the clip, the turning light rays over the scene, the "受け取る" button
// (the whole button picture), the title bar with the type's name and the
// line below; a 20-frame timeline that stops on its last frame.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/rewards/SubFormGetChipModel.h"

namespace ardel::game::layout {

namespace {
using CF = SubFormGetChipModel::FIELD;
constexpr int16_t kChipSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);
constexpr int16_t kCurtain = 68, kBgRankUp = 22, kHakusyu = 54;           // CURTAIN00, BG_RANKUP, CHARA_HAKUSYU
constexpr int16_t kNineSlice04 = 13, kNineSlice14 = 25, kLightEff0 = 51;  // LIGHT_EFF_0 of the event set

// clang-format off
constexpr Element kChipRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = -52, .dy = -43, .width = 240, .height = 300},
    // The curtain: placed over the game view as it draws.
    {.uid = 16, .kind = KIND::PATTERN, .parent = 2, .width = 240, .height = 300, .alpha = 200,
     .show = {CF::CURTAIN, 0}, .pack = PACK::WINDOW, .image = kCurtain},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 254, .height = 198, .pack = PACK::WINDOW,
     .image = kNineSlice04, .chips = 40, .text = u""},
    {.uid = 4, .kind = KIND::GROUP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 10, .width = 244, .height = 113},
    {.uid = 11, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = -1, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = kBgRankUp},
    {.uid = 14, .kind = KIND::SPRITE, .parent = 11, .dx = 36, .dy = 108, .pack = PACK::GAME, .sebId = kHakusyu,
     .anim = ANIM::LOOP},
    {.uid = 15, .kind = KIND::SPRITE, .parent = 11, .dx = 189, .dy = 107, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = kHakusyu, .flipMode = 1, .anim = ANIM::LOOP},
    {.uid = 20, .kind = KIND::NINE_SLICE, .parent = 11, .place = PLACE::CENTRE, .dy = 10, .width = 133, .height = 96,
     .pack = PACK::WINDOW, .image = kNineSlice14, .expand = 0.945f},
    {.uid = 23, .kind = KIND::IMAGE, .parent = 20, .place = PLACE::CENTRE, .width = 123, .height = 90,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0, .u = 63, .v = 9, .swidth = 123, .sheight = 90},
    {.uid = 21, .kind = KIND::CLIP, .parent = 20, .place = PLACE::CENTRE, .width = 123, .height = 90},
    {.uid = 24, .kind = KIND::HOOK, .parent = 21, .width = 48, .hook = SubFormGetChipModel::GROUND},
    {.uid = 25, .kind = KIND::BOX, .parent = 21, .width = 123, .height = 90,
     .boxFill = static_cast<int32_t>(0x46FFFFFFu)},
    {.uid = 6, .kind = KIND::SPRITE, .parent = 21, .dx = 60, .dy = 70, .pack = PACK::CHIPS,
     .sebRef = {CF::CHIP_MODEL_SEB_ID, 0}, .imageRef = {CF::CHIP_MODEL_IMG_ID, 0}},
    // The light rays over the scene, outside the clip: added, turning and
    // pulsing between 26 and 71 every 40 drawn frames.
    {.uid = 22, .kind = KIND::IMAGE, .parent = 20, .place = PLACE::CENTRE, .dy = 2, .width = 120, .height = 120,
     .alpha = 71, .pack = PACK::EVENT, .image = kLightEff0, .additive = true, .pulseMove = 40, .pulseWait = 0,
     .pulseMin = 26},
    {.uid = 10, .kind = KIND::IMAGE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -8, .width = 100,
     .height = 30, .key = kChipSoft2, .focusUid = 10, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::BUTTON_01},
    {.uid = 8, .kind = KIND::TEXT, .parent = 10, .place = PLACE::CENTRE, .text = u"受け取る", .fontSize = 12,
     .anchor = 34},
    {.uid = 19, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 6, .width = 244,
     .height = 25, .pack = PACK::WINDOW, .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .expand = 0.945f},
    {.uid = 12, .kind = KIND::TEXT_LAYOUT, .parent = 19, .place = PLACE::CENTRE, .dy = 1, .width = 172, .height = 21,
     .text = u"<0>を獲得", .args = {{CF::CHIP_MODEL_NAME, 0}}, .fontSize = 12, .anchor = 34},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -38, .width = 207,
     .height = 34, .text = u"建築してみましょう！", .fontSize = 12, .anchor = 34},
};
// clang-format on

// The frame, the scene and the clip grow open over frames 1 to 8; the
// model fades in over frames 7 to 19.
// clang-format off
constexpr Key kChipKeys[] = {
    {.uid = 20, .start = 0, .length = 1, .x = 0, .y = 10, .width = 90, .height = 60, .alpha = 40},
    {.uid = 20, .start = 1, .length = 8, .tween = true, .x = 0, .y = 10, .width = 133, .height = 96, .alpha = 255},
    {.uid = 23, .start = 0, .length = 1, .x = 0, .y = 0, .width = 90, .height = 60, .alpha = 96},
    {.uid = 23, .start = 1, .length = 8, .tween = true, .x = 0, .y = 0, .width = 123, .height = 90, .alpha = 96},
    {.uid = 21, .start = 0, .length = 1, .x = 0, .y = 0, .width = 30, .height = 30},
    {.uid = 21, .start = 1, .length = 8, .tween = true, .x = 0, .y = 0, .width = 123, .height = 90},
    {.uid = 6, .start = 0, .length = 7, .visible = false},
    {.uid = 6, .start = 7, .length = 1, .x = 60, .alpha = 0},
    {.uid = 6, .start = 8, .length = 12, .tween = true, .x = 60, .alpha = 255},
    // The light stays hidden until frame 8 and shows from frame 9 on.
    {.uid = 22, .start = 0, .length = 1, .x = 0, .y = 2, .width = 30, .height = 30, .visible = false, .rotate = 315},
    {.uid = 22, .start = 1, .length = 8, .x = 0, .y = 2, .width = 120, .height = 120, .visible = false, .rotate = 89},
};
// clang-format on

constexpr FrameEvent kChipEvents[] = {
    {.frame = 19, .eventId = SubFormGetChipModel::MAX_ID, .gotoEventId = SubFormGetChipModel::MAX_ID, .isStop = true},
};
}  // namespace

const Layout kSubFormGetChipModel{.name = u"SubFormGetChipModel",
                                  .elements = kChipRows,
                                  .elementCount = CountOf(kChipRows),
                                  .frameEvents = kChipEvents,
                                  .frameEventCount = CountOf(kChipEvents),
                                  .timeLineLength = 20,
                                  .windowWidth = 254,
                                  .windowHeight = 198,
                                  .keys = kChipKeys,
                                  .keyCount = CountOf(kChipKeys),
                                  .maxEventId = SubFormGetChipModel::MAX_ID,
                                  .playTimeLine = true,
                                  .fullScreenTapKey = kChipSoft2};

}  // namespace ardel::game::layout
