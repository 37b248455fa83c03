// org.chromium.customtabsclient.shared.CustomTabsHelper: the browser the
// custom tab opens in, the desktop's opener.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kCustomTabsHelperStatics[] = {
    {"getPackageNameToUse",
     [](const Call& c) -> JavaValue {
       Of(c.Arg(0).As<JavaRef>());
       return String(u"xdg-open");
     }},
};

}  // namespace

const JavaClass kCustomTabsHelper{.name = "org.chromium.customtabsclient.shared.CustomTabsHelper",
                                  .findable = true,
                                  .statics = kCustomTabsHelperStatics};

}  // namespace ardel::platform::javaclass
