// androidx.browser.customtabs.CustomTabsIntent$Builder: the custom tab's
// builder.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kCustomTabsIntentBuilderMethods[] = {
    {"setShowTitle",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<bool>();
       return JavaRef(c.Make(c.owner));
     }},
    {"build",
     [](const Call& c) -> JavaValue {
       auto tab = c.Make("androidx.browser.customtabs.CustomTabsIntent");
       tab->fields["intent"] = JavaRef(c.Make("android.content.Intent"));
       return JavaRef(tab);
     }},
};

}  // namespace

const JavaClass kCustomTabsIntentBuilder{.name = "androidx.browser.customtabs.CustomTabsIntent$Builder",
                                         .make = [](const Call&) -> JavaValue { return {}; },
                                         .methods = kCustomTabsIntentBuilderMethods};

}  // namespace ardel::platform::javaclass
