// android.os.Build$VERSION: SDK level 21 and release "5.0", the platform
// level without any of the newer platforms' features (status bar and
// cut-out rules).
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kBuildVersionFields[] = {
    {"SDK_INT", [](const Call&) -> JavaValue { return int32_t{21}; }},
    {"RELEASE", [](const Call&) -> JavaValue { return String(u"5.0"); }},
};

}  // namespace

const JavaClass kBuildVersion{
    .name = "android.os.Build$VERSION", .findable = true, .staticFields = kBuildVersionFields};

}  // namespace ardel::platform::javaclass
