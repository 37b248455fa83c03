// What the shell asks of the framework library pack (framework/form,
// `Ardellib`): loading it at creation, and drawing pad-button glyphs, the
// screen cursor and the touch ripple. The host installs the pack's loader and
// the form framework the pack's drawing once it is loaded; the built-in
// answers load and draw nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class Graphics;
class Image;
class ResourceManager;

// Frame 0 of a sprite sheet: its first sprite's size and its offset from
// the pivot.
struct SheetBox {
  int32_t w = 0, h = 0, transX = 0, transY = 0;
};

class LibraryPackServices {
 public:
  virtual ~LibraryPackServices() = default;
  // Loads the framework's own pack (once, at the shell's creation).
  virtual void LoadPack() { ARDEL_DEFAULT_SERVED(); }
  // The loaded pack, none before.
  virtual std::shared_ptr<ResourceManager> Resource() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  // The pack's picture of the mouse's right click, none without a pack.
  virtual std::shared_ptr<Image> RightClickPicture() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  // One pad-button glyph (Ardellib.DrawButtons).
  virtual void DrawButtons(Graphics& g, float x, float y, int32_t buttonFrame, int32_t layer, bool autoKeyReverse,
                           bool force) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)x, (void)y, (void)buttonFrame, (void)layer, (void)autoKeyReverse, (void)force;
  }
  // The picture holding frame 0 of the pack's splash sprite sheet, none
  // without a pack.
  virtual std::shared_ptr<Image> SplashPicture() {
    ARDEL_DEFAULT_SERVED();
    return nullptr;
  }
  // Frame 0 of sheet `sheet`; false without a pack or such a sheet.
  virtual bool SheetFrame(int32_t sheet, SheetBox& out) {
    ARDEL_DEFAULT_SERVED();
    (void)sheet, (void)out;
    return false;
  }
  // Frame 0 of sheet `sheet` at (x, y), scaled by `scale` about that point.
  virtual void DrawSheet(Graphics& g, int32_t sheet, float x, float y, float scale) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)sheet, (void)x, (void)y, (void)scale;
  }
  // The screen cursor's picture at (x, y), pressed or not.
  virtual void DrawScreenCursor(Graphics& g, float x, float y, bool pressed) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)x, (void)y, (void)pressed;
  }
  // One frame of the touch ripple (Ardellib.DrawTouchEffect).
  virtual void DrawTouchEffect(Graphics& g, float x, float y, int32_t frame, int32_t maxFrame) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)x, (void)y, (void)frame, (void)maxFrame;
  }
};

}  // namespace ardel::stage::ui
