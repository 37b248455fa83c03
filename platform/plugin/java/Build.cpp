// android.os.Build: the model as SDL and the system name it.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kBuildFields[] = {
    {"MODEL", [](const Call&) -> JavaValue { return Host()->DeviceModel(); }},
};

}  // namespace

const JavaClass kBuild{.name = "android.os.Build", .findable = true, .staticFields = kBuildFields};

}  // namespace ardel::platform::javaclass
