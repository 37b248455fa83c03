// The platform plugin's web views as the overlay reaches them, through the
// plugin's answers (WebViewPluginServices): the browser tab opens the page
// in a tab of the browser (where the plugin is not installed, the system
// browser through the host's OpenUrl); the plugin's older view laid over the
// game (where it is not installed it cannot be created and its calls do
// nothing). Neither has a JavaScript switch or an authentication view of
// its own, and the tab has no rectangle or visibility to set.
#pragma once

#include <cstdint>

#include "framework/app/services/WebViewPluginServices.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class WebBoxPlugin {
 public:
  WebBoxPlugin() = delete;
  static bool Create() { return Plugin()->TabCreate(); }
  // Opens `url` in the browser tab; false when it could not.
  static bool LoadUrl(const String& url) { return Plugin()->TabLoadUrl(url); }
  static void SetViewRect(int32_t x, int32_t y, int32_t w, int32_t h) { (void)x, (void)y, (void)w, (void)h; }
  static void SetJavaScriptEnabled(bool enabled) { (void)enabled; }
  static void OpenAuthWebView(const String& url, int32_t flag) { (void)url, (void)flag; }
  static bool Visible() { return Plugin()->TabVisible(); }
  static void Dispose() { Plugin()->TabDispose(); }

 private:
  static std::shared_ptr<WebViewPluginServices> Plugin() { return Service<WebViewPluginServices>::Get(); }
};

class WebBoxPluginOld {
 public:
  WebBoxPluginOld() = delete;
  static bool Create() { return Plugin()->ViewCreate(); }
  static void LoadUrl(const String& url) { Plugin()->ViewLoadUrl(url); }
  static void SetViewRect(int32_t x, int32_t y, int32_t w, int32_t h) { Plugin()->ViewSetRect(x, y, w, h); }
  static void SetVisible(bool visible) { Plugin()->ViewSetVisible(visible); }
  static void SetJavaScriptEnabled(bool enabled) { (void)enabled; }
  static void OpenAuthWebView(const String& url, int32_t flag) { (void)url, (void)flag; }
  static bool Visible() { return Plugin()->ViewVisible(); }
  static void Dispose() { Plugin()->ViewDispose(); }

 private:
  static std::shared_ptr<WebViewPluginServices> Plugin() { return Service<WebViewPluginServices>::Get(); }
};

}  // namespace ardel::stage::ui
