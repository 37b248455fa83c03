// ardel.android.plugin.ad.Interstitial: ads are off on this desktop, so no
// interstitial is made.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kInterstitialStatics[] = {
    {"startInterstitialAd",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<String>();
       return JavaRef();
     }},
};

}  // namespace

const JavaClass kInterstitial{
    .name = "ardel.android.plugin.ad.Interstitial", .findable = true, .statics = kInterstitialStatics};

}  // namespace ardel::platform::javaclass
