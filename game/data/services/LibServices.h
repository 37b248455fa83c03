// What the helper library takes from the parts of the game built above it:
// the resource packs and number images of the game state, its sound effects
// and the processor count. Each member answers as if nothing were there (no
// packs, nothing drawn, no sound); the game state installs its own once it is
// built. Random draws go through the master data's shared generator
// (LibRandom).
#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Graphics;
class ResourcePack;
}  // namespace ardel::stage::ui

namespace ardel::RuDoviRediro {

class LibServices {
 public:
  using Graphics = stage::ui::Graphics;
  using ResourcePack = stage::ui::ResourcePack;

  // The number fonts and number pictures of the game state's number pack.
  static constexpr int32_t NUM_8X10 = 0, NUM_8X10_R = 1, NUM_8X10_Y = 2, NUM13 = 3;

  virtual ~LibServices() = default;

  // The building-chip and the common resource packs (none before they load).
  virtual ResourcePack* ChipsPack() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  virtual ResourcePack* CommonPack() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  // Draws a text of digits and signs with a number font and number picture;
  // answers its width.
  virtual float DrawNumImage(Graphics& g, int32_t fontId, int32_t imgId, const String& text, float x, float y,
                             float padding, int32_t anchor) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)fontId, (void)imgId, (void)text, (void)x, (void)y, (void)padding, (void)anchor;
    return 0;
  }
  // Requests a sound effect.
  virtual void PlaySe(int32_t se) {
    ARDEL_DEFAULT_SERVED();
    (void)se;
  }
  // The device's processor count (asked on the UI thread by the job pool).
  virtual int32_t ProcessorCount() {
    ARDEL_DEFAULT_SERVED();
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int32_t>(n);
  }

  static std::shared_ptr<LibServices> Get() { return Service<LibServices>::Get(); }
};

}  // namespace ardel::RuDoviRediro
