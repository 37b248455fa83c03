// The key touch handlers: which touch event types press, hold and release
// which canvas key, value 0 standing for SELECT, and values of other types
// (lists, custom keys) ignored.
#include <gtest/gtest.h>

#include "framework/form/surface/TouchEvent.h"
#include "game/forms/widgets/Key.h"
#include "tests/game/forms/ScreenFixture.h"

namespace key_touch_test {

using namespace ardel;
using namespace ardel::game::testing;
using ardel::RuDoviRediro::Key;
using ardel::stage::surface::TouchEvent;

namespace {

using KeyTouchTest = ScreenTest;
using Handler = void (*)(void*, Key::Surface*, int32_t, int32_t, int32_t, Key::Event*);

// Calls each static handler directly with an event type and a value, then compares the calls the
// fake host recorded. A plain value n is expected as the key bit 1 << n in hex: 3 gives 8, 16
// gives 10000. For click and up, 0 becomes SELECT, bit 20, while enter keeps it as bit 0.
TEST_F(KeyTouchTest, EachHandlerActsOnItsEventsOnly) {
  struct Case {
    const char* name;
    Handler handler;
    // The last two rows carry 3 in their low bits, but the bits above mark another kind of value,
    // so no key may be touched.
    int32_t type, value;
    const char* keys;
  } cases[] = {
      {"click", &Key::OnTouchKeyClick, TouchEvent::TYPE_CLICK, 3, "click 8"},
      {"click of 0 is select", &Key::OnTouchKeyClick, TouchEvent::TYPE_CLICK, 0, "click 100000"},
      {"click ignores down", &Key::OnTouchKeyClick, TouchEvent::TYPE_DOWN, 3, ""},
      {"down", &Key::OnTouchKeyDown, TouchEvent::TYPE_DOWN, 16, "down 10000 pulse"},
      {"down ignores up", &Key::OnTouchKeyDown, TouchEvent::TYPE_UP, 16, ""},
      {"up presses on release", &Key::OnTouchKeyUp, TouchEvent::TYPE_UP, 0, "down 100000 pulse"},
      {"enter presses", &Key::OnTouchKeyEnter, TouchEvent::TYPE_ENTER, 17, "down 20000 pulse"},
      {"enter releases on up", &Key::OnTouchKeyEnter, TouchEvent::TYPE_UP, 17, "up 20000"},
      {"enter releases when lost", &Key::OnTouchKeyEnter, TouchEvent::TYPE_LOST, 17, "up 20000"},
      {"enter of 0 is key 0", &Key::OnTouchKeyEnter, TouchEvent::TYPE_ENTER, 0, "down 1 pulse"},
      {"a list value does nothing", &Key::OnTouchKeyClick, TouchEvent::TYPE_CLICK, 0x20003, ""},
      {"a key value does nothing", &Key::OnTouchKeyDown, TouchEvent::TYPE_DOWN, 0x10003, ""},
  };
  for (const auto& c : cases) {
    // The host is shared by all rows; without this, rows expecting no call would see earlier ones.
    host->keys.clear();
    // Object, surface and event are null, so the handlers must decide from type and value alone.
    c.handler(nullptr, nullptr, 4, c.type, c.value, nullptr);
    EXPECT_EQ(host->Keys(), c.keys) << c.name;
  }
}

}  // namespace

}  // namespace key_touch_test
