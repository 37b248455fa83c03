// The platform plugin's web views as the overlay reaches them, with their
// desktop answers: the browser tab opens the page in the system browser (the
// host's OpenUrl); the plugin's older native view does not exist here, so it
// cannot be created and its calls do nothing.
#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class WebBoxPlugin {
 public:
  WebBoxPlugin() = delete;
  static bool Create() { return true; }
  // Opens `url` in the system browser; false when it could not.
  static bool LoadUrl(const String& url);
  static void SetViewRect(int32_t x, int32_t y, int32_t w, int32_t h) { (void)x, (void)y, (void)w, (void)h; }
  static void SetJavaScriptEnabled(bool enabled) { (void)enabled; }
  static void OpenAuthWebView(const String& url, int32_t flag) { (void)url, (void)flag; }
  static bool Visible() { return true; }
  static void Dispose() {}
};

class WebBoxPluginOld {
 public:
  WebBoxPluginOld() = delete;
  static bool Create() { return false; }
  static void LoadUrl(const String& url) { (void)url; }
  static void SetViewRect(int32_t x, int32_t y, int32_t w, int32_t h) { (void)x, (void)y, (void)w, (void)h; }
  static void SetVisible(bool visible) { (void)visible; }
  static void SetJavaScriptEnabled(bool enabled) { (void)enabled; }
  static void OpenAuthWebView(const String& url, int32_t flag) { (void)url, (void)flag; }
  static bool Visible() { return false; }
  static void Dispose() {}
};

}  // namespace ardel::stage::ui
