// androidx.browser.customtabs.CustomTabsIntent: the built custom tab, which
// opens an address through the host's opener (the system browser).
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kCustomTabsIntentMethods[] = {
    {"launchUrl",
     [](const Call& c) -> JavaValue {
       if (c.args.size() < 2) Missing(c.Qualified() + " (arguments)");
       Of(c.args[0].As<JavaRef>());
       const String address = Of(c.args[1].As<JavaRef>()).fields["address"].As<String>();
       Host()->OpenUrl(address);
       return {};
     }},
};

}  // namespace

const JavaClass kCustomTabsIntent{.name = "androidx.browser.customtabs.CustomTabsIntent",
                                  .methods = kCustomTabsIntentMethods};

}  // namespace ardel::platform::javaclass
