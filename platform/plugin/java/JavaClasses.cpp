// The classes the desktop bridge knows, by name.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

std::shared_ptr<stage::ui::HostServices> Host() { return Service<stage::ui::HostServices>::Get(); }

const JavaClass* FindClass(std::string_view name) {
  static const JavaClass* const classes[] = {&kActivity,
                                             &kAdMobView,
                                             &kBuild,
                                             &kBuildVersion,
                                             &kConfig,
                                             &kContext,
                                             &kCustomTabsHelper,
                                             &kCustomTabsIntent,
                                             &kCustomTabsIntentBuilder,
                                             &kDisplay,
                                             &kDisplayMetrics,
                                             &kFile,
                                             &kFileProvider,
                                             &kGles20,
                                             &kIntent,
                                             &kIntentCompat,
                                             &kInterstitial,
                                             &kList,
                                             &kLocale,
                                             &kPackageManager,
                                             &kPoint,
                                             &kProcess,
                                             &kRuntime,
                                             &kStagePlayer,
                                             &kTimeZone,
                                             &kUri,
                                             &kUserManager,
                                             &kUtility,
                                             &kWindowManager};
  for (const JavaClass* c : classes) {
    if (c->name == name) return c;
  }
  return nullptr;
}

}  // namespace ardel::platform::javaclass
