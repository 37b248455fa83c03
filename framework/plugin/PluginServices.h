// The bridge's answers to what the lower areas ask of the plugin: the Java
// runtime's locale, zone and memory (JavaPluginServices), the device user
// and the depth buffer, the preference store, the clock and the toast
// (ArdelPluginServices), the density
// (DisplayMetricsServices), the status bar
// and full screen (StatusBarServices), the shell's start, sizes and device
// facts (PluginShellServices) and the screen's cut-out
// (DisplayCutoutServices). Each answers through the bridge's operations, so
// a build with a Java bridge gets the plugin's answers and one without gets
// the off-device defaults.
//
// The drawing layer's camera keeps following the back end's screen
// (DisplaySizeServices' own answer): on the desktop the display is that
// screen, and it changes with every window size, while the metrics' pixel
// size is read again only once a second.
//
// It also answers the online client's plugin calls (notifications, the
// companion and social apps, the platform's game service), the share
// chooser and the web view's two bridges (WebViewPluginServices). The
// advertising id and text entry are not answered here: those members keep
// their built-in answers.
#pragma once

namespace ardel::stage::native {

class PluginServices {
 public:
  PluginServices() = delete;
  // Installs the bridge's answers into every seam above.
  static void Install();
  // Puts the built-in answers back and forgets the bridge's caches.
  static void Remove();
};

}  // namespace ardel::stage::native
