// The layout of SubFormGet: the window with its picture strip, the jumping
// figures, the white panel with the sparkle and the icon of the kind shown
// (key-framed per timeline frame), the amount or the item's name, the line
// above and the "受け取る" button; the timeline's three frames, one per kind.
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/screens/rewards/SubFormGet.h"

namespace ardel::game::layout {

namespace {
using F = SubFormGet::FIELD;
// The constant 0xFFFFFFFF is above the largest int32_t, so the cast keeps the bit pattern and the
// stored value is -1. The top byte is the opacity, as in the panel's fill 0x95FFFFFF, which is
// white at 149 of 255 and lets the picture strip show through. Elements 7 and 27 take this white
// for their letters, and IS_REWARD shows one or the other in the same place. Element 28 uses it as
// the outline around its dark 0xFF303030 letters, so a change here alters both the line above and
// the money text.
constexpr int32_t kGetWhite = static_cast<int32_t>(0xFFFFFFFFu);
// One key for two ways of closing: the button, element 8, sends it through its key field, and the
// layout names it again as fullScreenTapKey, so a tap outside the button means the same as a tap
// on it. Keep both on this constant, or the two taps would reach the form as different keys. The
// cast is needed because the layout's key fields are int16_t while the key comes from the ID
// enumeration.
constexpr int16_t kGetSoft2 = static_cast<int16_t>(RuDoviRediro::Key::ID::SOFT2);

// clang-format off
constexpr Element kGetRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .dx = 42, .dy = -80, .width = 240, .height = 300},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 234, .height = 126, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::NINE_SLICE_20, .chips = 40, .text = u""},
    {.uid = 4, .kind = KIND::CLIP, .parent = 3, .place = PLACE::TOP_CENTRE, .dy = 5, .width = 226, .height = 78},
    {.uid = 9, .kind = KIND::IMAGE, .parent = 4, .place = PLACE::TOP_CENTRE, .width = 226, .height = 120,
     .pack = PACK::EVENT, .image = Res::RESEVENT_IMG::BG_0},
    {.uid = 10, .kind = KIND::SPRITE, .parent = 9, .dx = 19, .dy = 76, .pack = PACK::GAME,
     .sebId = Res::RESGAME_SEB::CHARA_JUMP, .anim = ANIM::LOOP},
    {.uid = 12, .kind = KIND::BOX, .parent = 9, .place = PLACE::TOP_CENTRE, .dy = 2, .width = 166, .height = 74,
     .boxFill = static_cast<int32_t>(0x95FFFFFFu)},
    {.uid = 25, .kind = KIND::SPRITE, .parent = 12, .dx = 79, .dy = 47, .width = 32, .height = 32, .visible = false,
     .pack = PACK::EFFECT, .image = Res::RESEFFECT_IMG::KIRARIN_3, .sebId = Res::RESEFFECT_SEB::KIRARIN_0,
     .anim = ANIM::LOOP},
    {.uid = 23, .kind = KIND::SPRITE, .parent = 12, .dx = 78, .dy = 46, .width = 32, .height = 32, .visible = false,
     .pack = PACK::EFFECT, .image = Res::RESEFFECT_IMG::KIRARIN_2, .sebId = Res::RESEFFECT_SEB::KIRARIN_0,
     .anim = ANIM::LOOP},
    {.uid = 13, .kind = KIND::IMAGE, .parent = 12, .place = PLACE::TOP_CENTRE, .dy = 32, .width = 16, .height = 16,
     .visible = false, .pack = PACK::GAME, .image = Res::RESGAME_IMG::ICON_MONEY},
    {.uid = 15, .kind = KIND::NUMBER, .parent = 13, .place = PLACE::CENTRE, .dx = 2, .dy = 20, .show = {F::IS_JP},
     .pack = PACK::NUM, .anchor = 34, .sebId = Res::RESNUM_SEB::NUM_10X12, .value = {F::VALUE}, .suffix = u"p"},
    // The other languages write the money as their own ("1,500G"), dark on
    // a light outline as the number pictures are, centred where they are.
    {.uid = 28, .kind = KIND::TEXT, .parent = 13, .place = PLACE::CENTRE, .dx = 2, .dy = 20, .width = 120,
     .height = 14, .show = {F::IS_JP}, .showNot = true, .text = u"<0>万", .args = {{F::VALUE}}, .fontSize = 12,
     .anchor = 34, .color = static_cast<int32_t>(0xFF303030u), .bold = true, .inBox = true, .outline = kGetWhite,
     .comma = true},
    {.uid = 16, .kind = KIND::SPRITE, .parent = 12, .place = PLACE::TOP_CENTRE, .dy = 28, .width = 20, .height = 20,
     .visible = false, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_PTS, .frameRef = {F::PTS_ICON_FRAME}},
    {.uid = 17, .kind = KIND::NUMBER, .parent = 16, .dx = 10, .dy = 31, .pack = PACK::NUM, .anchor = 34,
     .sebId = Res::RESNUM_SEB::NUM_10X12, .value = {F::VALUE}},
    {.uid = 19, .kind = KIND::SPRITE, .parent = 12, .place = PLACE::TOP_CENTRE, .dy = 30, .width = 18, .height = 18,
     .visible = false, .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ICON_SHOP, .frame = 1},
    {.uid = 18, .kind = KIND::TEXT_LAYOUT, .parent = 19, .place = PLACE::TOP_CENTRE, .dy = 22, .width = 130,
     .height = 14, .text = u"<0>", .args = {{F::ITEM_NAME}}, .fontSize = 10, .anchor = 34},
    {.uid = 20, .kind = KIND::SPRITE, .parent = 19, .place = PLACE::CENTRE, .width = 16, .height = 16,
     .pack = PACK::GAME, .sebId = Res::RESGAME_SEB::ITEM_ICON_0, .frameRef = {F::ITEM_ICON}},
    {.uid = 22, .kind = KIND::SPRITE, .parent = 9, .dx = 207, .dy = 76, .pack = PACK::GAME,
     .image = Res::RESGAME_IMG::CHARA_01, .sebId = Res::RESGAME_SEB::CHARA_JUMP, .anim = ANIM::LOOP},
    {.uid = 7, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = 3, .width = 143,
     .height = 20, .show = {F::IS_REWARD}, .showNot = true, .text = u"獲得", .args = {{F::VALUE}}, .fontSize = 12,
     .anchor = 34, .color = kGetWhite, .bold = true},
    {.uid = 27, .kind = KIND::TEXT_LAYOUT, .parent = 4, .place = PLACE::TOP_CENTRE, .dy = 3, .width = 143,
     .height = 20, .show = {F::IS_REWARD}, .text = u"賞金をいただきました", .fontSize = 12, .anchor = 34,
     .color = kGetWhite, .bold = true, .reveal = REVEAL::TYPING, .speed = 500},
    {.uid = 8, .kind = KIND::NINE_SLICE, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dx = -1, .dy = -8,
     .width = 122, .height = 35, .key = kGetSoft2, .focusUid = 8, .pack = PACK::WINDOW,
     .image = Res::RESWINDOW_IMG::BUTTON_01, .expand = 0.945f},
    {.uid = 6, .kind = KIND::TEXT, .parent = 8, .place = PLACE::CENTRE, .text = u"受け取る", .fontSize = 12,
     .anchor = 34},
};
// clang-format on

// Each kind's sparkle and icon show on its own timeline frame only.
// clang-format off
constexpr Key kGetKeys[] = {
    {.uid = 23, .start = 0, .length = 1, .x = 78, .y = 46, .width = 32, .height = 32, .alpha = 255},
    {.uid = 13, .start = 0, .length = 1, .x = 0, .y = 32, .width = 16, .height = 16, .alpha = 255},
    {.uid = 25, .start = 1, .length = 2, .x = 79, .y = 47, .width = 32, .height = 32, .alpha = 255},
    {.uid = 16, .start = 1, .length = 1, .x = 0, .y = 28, .width = 20, .height = 20, .alpha = 255},
    {.uid = 19, .start = 2, .length = 1, .x = 0, .y = 30, .width = 18, .height = 18, .alpha = 255,
     .autoAnimation = false, .sebFrame = 1},
};
// clang-format on

// money, pts and item: each stops the timeline on its own frame.
constexpr FrameEvent kGetEvents[] = {
    {.frame = 0, .eventId = SubFormGet::money, .gotoEventId = SubFormGet::MAX_ID, .isStop = true},
    {.frame = 1, .eventId = SubFormGet::pts, .gotoEventId = SubFormGet::MAX_ID, .isStop = true},
    {.frame = 2, .eventId = SubFormGet::item, .gotoEventId = SubFormGet::MAX_ID, .isStop = true},
};
}  // namespace

// Ties the three tables together by uid and frame number. The event money, pts or item stops the
// timeline on frame 0, 1 or 2, and the keys covering that frame reveal elements whose rows start
// with visible = false. For item, frame 2 lies in the key of sparkle 25 (start 1, length 2, so
// frames 1 and 2, shared with pts) and in that of icon 19. The amounts and the item's name have no
// keys: they hang under their kind's icon. CountOf follows the tables, but timeLineLength is set
// by hand, so a fourth kind needs 4 here besides its row, key and event.
const Layout kSubFormGet{.name = u"SubFormGet",
                         .elements = kGetRows,
                         .elementCount = CountOf(kGetRows),
                         .frameEvents = kGetEvents,
                         .frameEventCount = CountOf(kGetEvents),
                         .timeLineLength = 3,
                         .windowWidth = 234,
                         .windowHeight = 126,
                         .keys = kGetKeys,
                         .keyCount = CountOf(kGetKeys),
                         .maxEventId = SubFormGet::MAX_ID,
                         .playTimeLine = true,
                         .titleX = 42,
                         .fullScreenTapKey = kGetSoft2};

}  // namespace ardel::game::layout
