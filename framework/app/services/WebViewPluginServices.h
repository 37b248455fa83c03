// What the web view overlay asks of the plugin's two web views: the
// browser tab (a custom tab of the device's browser) and the plugin's older
// view laid over the game. The plugin bridge (framework/plugin) installs its
// own; the built-in answers are those of a host without the plugin: the
// browser tab opens pages in the system browser (WebBox::OpenBrowserMethod,
// else Canvas::OpenBrowser), and the older view cannot be made, so its calls
// do nothing.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class WebViewPluginServices {
 public:
  virtual ~WebViewPluginServices() = default;

  // ---- the browser tab ----
  virtual bool TabCreate() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  // Opens the page; false when it could not.
  virtual bool TabLoadUrl(const String& url);
  virtual bool TabVisible() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  virtual void TabDispose() { ARDEL_DEFAULT_SERVED(); }

  // ---- the plugin's own view ----
  virtual bool ViewCreate() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual void ViewSetRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    ARDEL_DEFAULT_SERVED();
    (void)x, (void)y, (void)w, (void)h;
  }
  virtual void ViewLoadUrl(const String& url) {
    ARDEL_DEFAULT_SERVED();
    (void)url;
  }
  virtual bool ViewVisible() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual void ViewSetVisible(bool visible) {
    ARDEL_DEFAULT_SERVED();
    (void)visible;
  }
  virtual void ViewDispose() { ARDEL_DEFAULT_SERVED(); }
};

}  // namespace ardel::stage::ui
