// android.os.Process: the desktop user's handle.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kProcessStatics[] = {
    {"myUserHandle", [](const Call& c) -> JavaValue { return JavaRef(c.Make("android.os.UserHandle")); }},
};

}  // namespace

const JavaClass kProcess{.name = "android.os.Process", .findable = true, .statics = kProcessStatics};

}  // namespace ardel::platform::javaclass
