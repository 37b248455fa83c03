// The web view's two bridges: WebBoxPlugin opens pages in a tab of the
// device's browser (a custom tab), WebBoxPluginOld drives the plugin's own
// view class "plugin.WebBox" laid over the game. Every operation runs on
// the UI thread and its caller waits; in the editor no Java call is made
// (these bridges do not look at the build's type). Neither reports page
// events, progress or errors.
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "framework/plugin/PluginBase.h"

namespace ardel::stage::native {

class WebBoxPlugin {
 public:
  WebBoxPlugin() = delete;
  static constexpr const char16_t* HELPER_CLASS = u"org.chromium.customtabsclient.shared.CustomTabsHelper";
  static constexpr const char16_t* SUPPORT_BUILDER = u"android.support.customtabs.CustomTabsIntent$Builder";
  static constexpr const char16_t* ANDROIDX_BUILDER = u"androidx.browser.customtabs.CustomTabsIntent$Builder";

  // Builds the custom tab for the browser the helper names (the support
  // library's builder, else the androidx one); false when neither exists,
  // and in the editor.
  static bool Create();
  static void SetViewRect(int32_t x, int32_t y, int32_t w, int32_t h) { (void)x, (void)y, (void)w, (void)h; }
  // Opens the address in the tab; nothing before a Create that succeeded.
  static void LoadUrl(const String& url);
  static bool Visible() { return true; }
  static void SetVisible(bool visible) { (void)visible; }
  // Lets go of the tab and the activity.
  static void Dispose();
  static void SetJavaScriptEnabled(bool enabled) { (void)enabled; }
  static void OpenAuthWebView(const String& url) { (void)url; }

 private:
  static inline JavaRef activity_, customTabsIntent_;
};

class WebBoxPluginOld {
 public:
  WebBoxPluginOld() = delete;
  static constexpr const char16_t* VIEW_CLASS = u"plugin.WebBox";

  // Makes the view; false in the editor, and where the plugin has no such
  // view class.
  static bool Create();
  static void SetViewRect(int32_t x, int32_t y, int32_t w, int32_t h);
  static void LoadUrl(const String& url);
  static bool Visible();
  static void SetVisible(bool visible);
  static void Dispose();
  static void SetJavaScriptEnabled(bool enabled) { (void)enabled; }
  static void OpenAuthWebView(const String& url) { (void)url; }
  // Forgets the class handle (tests, and a new start in the same process).
  static void Reset();

 private:
  // The view class, bound when first needed; none where it does not exist.
  static JavaRef ViewClass();
  static inline JavaRef webBox_;
  static inline bool bound_ = false;
};

}  // namespace ardel::stage::native
