// What the lower areas ask of the display (the share capture's size): its
// drawing size in pixels, its background colour, and what the message
// dialog asks of it (opening its address, dropping the key press that
// closed it). The shell's canvas (framework/app, `Canvas`)
// derives from this class and installs itself with Canvas::Install; until
// then the built-in answers have no size.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class CanvasServices {
 public:
  virtual ~CanvasServices() = default;

  // The application's drawing width and height in pixels.
  virtual int32_t GetWidth() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual int32_t GetHeight() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // Opens a page in the system browser (the dialog's address); false when
  // nothing opened it.
  virtual bool OpenBrowserPage(const String& url) {
    ARDEL_DEFAULT_SERVED();
    (void)url;
    return false;
  }
  // Drops pending key input (the press that closed a dialog).
  virtual void ClearKeyInput() { ARDEL_DEFAULT_SERVED(); }
  // The background colour (packed ARGB) that Graphics::ClearRect fills with.
  virtual int32_t BackgroundColor() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
};

}  // namespace ardel::stage::ui
