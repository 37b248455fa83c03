// The rows, keys and timeline both item use layouts share: the root and
// the window with its title, the strip the clapping character rises in
// with the item's balloon, the root's keys (no soft key until the end,
// "戻る" from it, both tapped anywhere), the character's rise, and the four
// timeline frames: the drop (25 updates), the use (40), the settling (15)
// and the end.
#pragma once

#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Key.h"
#include "game/forms/widgets/SoftLabel.h"
#include "game/screens/items/UseItemScene.h"

namespace ardel::game::layout::use_item_scene {

using S = UseItemScene;
inline constexpr int16_t kCharaUid = 16;
inline constexpr int32_t kBalloonColor = static_cast<int32_t>(0xFF0C45FBu);

constexpr Element Root() { return Element{.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 300}; }

constexpr Element Window(const char16_t* title) {
  return Element{.uid = 3,
                 .kind = KIND::WINDOW,
                 .parent = 2,
                 .width = 240,
                 .height = 217,
                 .pack = PACK::FORM_EDITOR,
                 .image = Res::RESFORMEDITOR_IMG::WINDOW_BASE,
                 .chips = 40,
                 .text = title};
}

// The strip along the window's foot the character rises in.
constexpr Element ClapStrip() {
  return Element{
      .uid = 26, .kind = KIND::CLIP, .parent = 3, .place = PLACE::BOTTOM_CENTRE, .dy = -3, .width = 213, .height = 26};
}

constexpr Element ClapCharacter() {
  return Element{.uid = kCharaUid,
                 .kind = KIND::SPRITE,
                 .parent = 26,
                 .dx = 40,
                 .dy = 210,
                 .width = 30,
                 .height = 30,
                 .visible = false,
                 .pack = PACK::GAME,
                 .sebId = Res::RESGAME_SEB::CHARA_HAKUSYU,
                 .frame = 3,
                 .anim = ANIM::LOOP};
}

// The item's own balloon over the character, shown while `shown` holds.
constexpr Element ClapBalloon(int16_t width, int16_t shown, int16_t text) {
  return Element{.uid = 17,
                 .kind = KIND::BALLOON,
                 .parent = kCharaUid,
                 .dx = 9,
                 .dy = -19,
                 .width = width,
                 .height = 9,
                 .show = {shown},
                 .text = u"<0>",
                 .args = {{text}},
                 .fontSize = 9,
                 .anchor = 33,
                 .color = kBalloonColor};
}

constexpr Key RootKey(bool atEnd) {
  constexpr auto kNone = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::NONE);
  constexpr auto kModoru = static_cast<int8_t>(RuDoviRediro::SoftLabel::SOFT::MODORU);
  return atEnd ? Key{.uid = 2, .start = 3, .length = 1, .softLabels = {kNone, kModoru, 43}, .touch = true}
               : Key{.uid = 2, .start = 0, .length = 3, .softLabels = {kNone, kNone, 43}, .touch = true};
}

constexpr Key CharacterRise() {
  return Key{.uid = kCharaUid, .start = 2, .length = 2, .x = 12, .y = 35, .width = 30, .height = 30, .alpha = 255};
}

// clang-format off
inline constexpr FrameEvent kEvents[] = {
    {.frame = 0, .eventId = S::p1, .gotoEventId = NONE, .waitFrames = 25},
    {.frame = 1, .eventId = S::p2, .gotoEventId = NONE, .waitFrames = 40},
    {.frame = 2, .eventId = S::settled, .gotoEventId = NONE, .waitFrames = 15},
    {.frame = 3, .eventId = S::end, .gotoEventId = NONE, .isStop = true},
};
// clang-format on

// The layout of one use screen from its own rows and emitter keys.
template <size_t R, size_t K>
constexpr Layout SceneLayout(const char16_t* name, const Element (&rows)[R], const Key (&keys)[K]) {
  return Layout{.name = name,
                .elements = rows,
                .elementCount = R,
                .frameEvents = kEvents,
                .frameEventCount = CountOf(kEvents),
                .timeLineLength = 4,
                .windowWidth = 240,
                .windowHeight = 217,
                .keys = keys,
                .keyCount = K,
                .maxEventId = S::MAX_ID,
                .playTimeLine = true,
                .rootSoftLabels = true,
                .fullScreenTapKey = 0};
}

}  // namespace ardel::game::layout::use_item_scene
