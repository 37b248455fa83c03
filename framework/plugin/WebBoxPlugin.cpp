// The web view's bridges: the browser tab and the plugin's own view.
#include "framework/plugin/WebBoxPlugin.h"

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::native {

// Opens web pages through the Java bridge, either in a browser tab or in the plugin's own view.
// For the tab, Create stores an activity and an intent that LoadUrl needs and Dispose releases.
// The own view keeps no object here: its operations are static Java calls on a class handle that
// ViewClass looks up once. Without a bridge, or in the editor, the operations do nothing or answer
// false.
bool WebBoxPlugin::Create() {
  return PluginBase::OnUi([]() -> bool {
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge()) return false;
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    Releases r;
    const JavaRef player = r.Keep(bridge->FindClass(PluginBase::ACTIVITY_CLASS));
    const JavaRef helper = r.Keep(bridge->FindClass(HELPER_CLASS));
    JavaRef builder;
    try {
      // Only the making of the builder is guarded, since either library may be the one present. A
      // missing activity or helper class is not caught here. When both builders fail, a tab from
      // an earlier Create stays usable.
      builder = bridge->New(SUPPORT_BUILDER, {});
    } catch (const JavaException&) {
      try {
        builder = bridge->New(ANDROIDX_BUILDER, {});
      } catch (const JavaException&) {
        return false;
      }
    }
    r.Keep(builder);
    // A tab made before (the overlay makes it twice) is let go of first.
    if (customTabsIntent_) bridge->Release(customTabsIntent_);
    if (activity_) bridge->Release(activity_);
    // Cleared before the calls below, any of which can throw; LoadUrl then finds no tab instead of
    // a released handle.
    customTabsIntent_ = nullptr;
    activity_ = bridge->GetStatic(player, u"currentActivity").As<JavaRef>();
    const JavaRef titled = r.Keep(bridge->Call(builder, u"setShowTitle", {JavaValue(false)}).As<JavaRef>());
    // Stored without r.Keep because the tab must outlive this call; the next Create or Dispose
    // releases it.
    customTabsIntent_ = bridge->Call(titled, u"build", {}).As<JavaRef>();
    const JavaRef intent = r.Keep(bridge->Get(customTabsIntent_, u"intent").As<JavaRef>());
    const String browser = bridge->CallStatic(helper, u"getPackageNameToUse", {JavaValue(activity_)}).As<String>();
    // The package is set on the tab's own intent, so it takes effect when launchUrl later starts
    // that intent.
    bridge->Call(intent, u"setPackage", {JavaValue(browser)});
    return true;
  });
}

void WebBoxPlugin::LoadUrl(const String& url) {
  PluginBase::OnUi([&] {
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge()) return;
    if (!customTabsIntent_) {
      stage::util::Log::Print(u"WebBox: no browser tab was made to open the page in");
      return;
    }
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    Releases r;
    const JavaRef uriClass = r.Keep(bridge->FindClass(u"android.net.Uri"));
    // launchUrl takes an android.net.Uri, not a string, so the address is parsed on the Java side
    // first.
    const JavaRef uri = r.Keep(bridge->CallStatic(uriClass, u"parse", {JavaValue(url)}).As<JavaRef>());
    bridge->Call(customTabsIntent_, u"launchUrl", {JavaValue(activity_), JavaValue(uri)});
  });
}

void WebBoxPlugin::Dispose() {
  PluginBase::OnUi([] {
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge()) return;
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    if (customTabsIntent_) bridge->Release(customTabsIntent_);
    if (activity_) bridge->Release(activity_);
    // With both handles null, a second Dispose releases nothing and LoadUrl only logs until Create
    // succeeds again.
    customTabsIntent_ = nullptr, activity_ = nullptr;
  });
}

JavaRef WebBoxPluginOld::ViewClass() {
  if (!bound_) {
    // Set before the lookup so that a failure is remembered too: the class is searched for, and
    // its absence logged, once until Reset.
    bound_ = true;
    try {
      webBox_ = PluginBase::Bridge()->FindClass(VIEW_CLASS);
    } catch (const JavaException&) {
      stage::util::Log::Print(u"WebBox: the plugin has no own web view here");
      webBox_ = nullptr;
    }
  }
  return webBox_;
}

// Clearing bound_ is what allows a new lookup; with only webBox_ cleared, ViewClass would go on
// answering none.
void WebBoxPluginOld::Reset() {
  webBox_ = nullptr;
  bound_ = false;
}

bool WebBoxPluginOld::Create() {
  return PluginBase::OnUi([]() -> bool {
    // The order of the tests matters: ViewClass uses the bridge without checking for one, so
    // HasBridge has to come first.
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge() || !ViewClass()) return false;
    PluginBase::Bridge()->CallStatic(webBox_, u"create", {});
    return true;
  });
}

void WebBoxPluginOld::SetViewRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  PluginBase::OnUi([&] {
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge() || !ViewClass()) return;
    PluginBase::Bridge()->CallStatic(webBox_, u"setViewRect", {JavaValue(x), JavaValue(y), JavaValue(w), JavaValue(h)});
  });
}

void WebBoxPluginOld::LoadUrl(const String& url) {
  PluginBase::OnUi([&] {
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge() || !ViewClass()) return;
    PluginBase::Bridge()->CallStatic(webBox_, u"loadUrl", {JavaValue(url)});
  });
}

bool WebBoxPluginOld::Visible() {
  return PluginBase::OnUi([]() -> bool {
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge() || !ViewClass()) return false;
    // An answer that is not a Java boolean raises a JavaException from As.
    return PluginBase::Bridge()->CallStatic(webBox_, u"visible", {}).As<bool>();
  });
}

void WebBoxPluginOld::SetVisible(bool visible) {
  PluginBase::OnUi([&] {
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge() || !ViewClass()) return;
    PluginBase::Bridge()->CallStatic(webBox_, u"setVisible", {JavaValue(visible)});
  });
}

void WebBoxPluginOld::Dispose() {
  PluginBase::OnUi([] {
    if (Config::STAGE_EDITOR || !PluginBase::HasBridge() || !ViewClass()) return;
    // The class handle is kept, so Create can be called again without a new lookup.
    PluginBase::Bridge()->CallStatic(webBox_, u"dispose", {});
  });
}

}  // namespace ardel::stage::native
