/*
 * Static touch handlers that turn a touch on a key area into a bit of the canvas key state and
 * hand it to ScreenHostServices; values with a tag in the upper 16 bits are ignored.
 */
#include "game/forms/widgets/Key.h"

#include "framework/form/surface/TouchEvent.h"
#include "game/forms/services/ScreenHostServices.h"

namespace ardel::RuDoviRediro {

namespace {
using stage::surface::TouchEvent;

// 20 passes, 0x10014 does not; a negative value fails too, as its shift stays negative.
bool IsPlainKey(int32_t v) { return (v >> 16) == 0; }
// Shifting unsigned keeps bit 31 well defined, and the mask wraps larger values: 33 gives bit 1.
int32_t Bit(int32_t key) { return static_cast<int32_t>(1u << (static_cast<uint32_t>(key) & 31u)); }
// OnTouchKeyEnter does not use this mapping, so there value 0 means bit 0.
int32_t KeyOrSelect(int32_t v) { return v == 0 ? static_cast<int32_t>(Key::ID::SELECT) : v; }
}  // namespace

const std::map<Key::STATE, std::array<int32_t, 6>>& Key::TOUCHPARAMS() {
  static const std::map<STATE, std::array<int32_t, 6>> params{
      {STATE::CUSTOM_1, {0, 0, 0, 0, 0, 1}}, {STATE::KEYCLICK, {0, 0, 0, 0, 0, 1}},
      {STATE::KEYPRESS, {0, 0, 0, 0, 1, 1}}, {STATE::KEYDOWN, {0, 0, 0, 0, 1, 1}},
      {STATE::KEYUP, {0, 0, 0, 0, 1, 1}},    {STATE::KEYENTER, {0, 0, 0, 0, 1, 1}}};
  return params;
}

void Key::OnTouchKeyClick(void*, Surface*, int32_t, int32_t type, int32_t v, Event*) {
  if (!IsPlainKey(v) || type != TouchEvent::TYPE_CLICK) return;
  surface::ScreenHostServices::Get()->KeyClick(Bit(KeyOrSelect(v)));
}

void Key::OnTouchKeyDown(void*, Surface*, int32_t, int32_t type, int32_t v, Event*) {
  if (!IsPlainKey(v) || type != TouchEvent::TYPE_DOWN) return;
  surface::ScreenHostServices::Get()->KeyDown(Bit(KeyOrSelect(v)), true);
}

void Key::OnTouchKeyUp(void*, Surface*, int32_t, int32_t type, int32_t v, Event*) {
  if (!IsPlainKey(v) || type != TouchEvent::TYPE_UP) return;
  surface::ScreenHostServices::Get()->KeyDown(Bit(KeyOrSelect(v)), true);
}

void Key::OnTouchKeyEnter(void*, Surface*, int32_t, int32_t type, int32_t v, Event*) {
  if (!IsPlainKey(v)) return;
  auto host = surface::ScreenHostServices::Get();
  if (type == TouchEvent::TYPE_ENTER) {
    host->KeyDown(Bit(v), true);
  } else if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_LOST) {
    host->KeyUp(Bit(v));
  }
}

}  // namespace ardel::RuDoviRediro
