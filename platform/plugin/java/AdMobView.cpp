// ardel.android.plugin.ad.AdMobView: ads are off on this desktop, so no
// banner is made (its height is 0). Every call to it counts.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kAdMobViewStatics[] = {
    {"createAdMobView",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<int32_t>(), c.Arg(1).As<String>(), c.Arg(2).As<bool>(), c.Arg(3).As<int32_t>();
       return JavaRef();
     }},
    {"removeAdMobView", [](const Call&) -> JavaValue { return {}; }},
};

}  // namespace

const JavaClass kAdMobView{.name = "ardel.android.plugin.ad.AdMobView",
                           .findable = true,
                           .counting = Counting::Every,
                           .statics = kAdMobViewStatics};

}  // namespace ardel::platform::javaclass
