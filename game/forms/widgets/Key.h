// The key vocabulary of the screens: the screen keys (a pad key's value is
// its bit number in the canvas key state), the custom keys of settings and
// lists, the kinds of touch area, and the tags of touch values. Key::ID and
// CUSTOM_KEY_ID are distinct types so that the hooks taking one or the other
// never collide.
#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace ardel::stage::surface {
class SurfaceBase;
class TouchEvent;
}  // namespace ardel::stage::surface

namespace ardel::RuDoviRediro {

struct Key {
  enum class ID : int32_t {
    _0 = 0,
    _1,
    _2,
    _3,
    _4,
    _5,
    _6,
    _7,
    _8,
    _9,
    ASTERISK = 10,
    POUND = 11,
    LEFT = 16,
    UP = 17,
    RIGHT = 18,
    DOWN = 19,
    SELECT = 20,
    SOFT1 = 21,
    SOFT2 = 22,
    SOFT3 = 23,
    SOFT4 = 24,
    USER1 = 25,
    USER2 = 26,
    USER3 = 27,
    BACK = 28,
    CUSTOM = 29,
    SCROLL_LIST_DRAG = 30,
    SCROLL_LIST = 31,
    MAX = 32
  };
  enum class STATE : int32_t {
    CUSTOM_1 = 0,
    KEYCLICK = 4,
    KEYPRESS = 5,
    KEYDOWN = 6,
    KEYUP = 7,
    KEYENTER = 8,
    MAX = 9
  };

  // The touch parameters of the kinds of touch area (margins, collision,
  // screen; columns named by FormEditorInitialize::TPARAM_*). Only which
  // kinds have a row matters: those receive a touch id at set-up.
  static const std::map<STATE, std::array<int32_t, 6>>& TOUCHPARAMS();

  static constexpr int32_t VALUE_KEY = 0x10000, VALUE_KEY_SCROLL_LIST = 0x20000, VALUE_KEY_CUSTOM = 0x30000;

  // The canvas bit of a key: 1 << id for 0 to 11 and 16 to 28; 0 (no key)
  // for the others.
  static constexpr int32_t CanvasKeyId(ID id) {
    const int32_t v = static_cast<int32_t>(id);
    if ((v >= 0 && v <= 11) || (v >= 16 && v <= 28)) return static_cast<int32_t>(1u << static_cast<uint32_t>(v));
    return 0;
  }
  static constexpr bool IsDirection(ID id) { return id >= ID::LEFT && id <= ID::DOWN; }
  static constexpr bool IsLeftRight(ID id) { return id == ID::LEFT || id == ID::RIGHT; }
  static constexpr bool IsUpDown(ID id) { return id == ID::UP || id == ID::DOWN; }
  static constexpr bool IsSoft(ID id) { return id >= ID::SOFT1 && id <= ID::SOFT4; }

  // Touch handlers of areas whose value is a plain key id (other values do
  // nothing); `type` is the touch event's type. Click, down and up press
  // the key (SELECT for value 0) on their event: a click clicks it for one
  // frame, down and up both hold it down (up: it goes down on release).
  // Enter holds the key while the finger is over the area and lets it go
  // on release or when the touch is lost.
  using Surface = stage::surface::SurfaceBase;
  using Event = stage::surface::TouchEvent;
  static void OnTouchKeyClick(void* sender, Surface* surface, int32_t id, int32_t type, int32_t v, Event* e);
  static void OnTouchKeyDown(void* sender, Surface* surface, int32_t id, int32_t type, int32_t v, Event* e);
  static void OnTouchKeyUp(void* sender, Surface* surface, int32_t id, int32_t type, int32_t v, Event* e);
  static void OnTouchKeyEnter(void* sender, Surface* surface, int32_t id, int32_t type, int32_t v, Event* e);
};

}  // namespace ardel::RuDoviRediro

namespace ardel::surface {

enum class CUSTOM_KEY_ID : int32_t {
  SCROLL_LIST_ID = 1,
  SETTING_QUALITY_ON = 2,
  SETTING_QUALITY_OFF = 3,
  SETTING_SPEED_ON = 4,
  SETTING_SPEED_OFF = 5,
  SETTING_BGM_MINUS = 6,
  SETTING_BGM_PLUS = 7,
  SETTING_SE_MINUS = 8,
  SETTING_SE_PLUS = 9,
  SETTING_ROTATE_ON = 10,
  SETTING_ROTATE_OFF = 11,
  MAX = 12
};

}  // namespace ardel::surface
