// android.view.WindowManager: the one display.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

// The handler asks the call itself to make the object, by the display's class name, and reads no
// receiver or argument.
const Entry kWindowManagerMethods[] = {
    {"getDefaultDisplay", [](const Call& c) -> JavaValue { return JavaRef(c.Make("android.view.Display")); }},
};

}  // namespace

const JavaClass kWindowManager{.name = "android.view.WindowManager", .methods = kWindowManagerMethods};

}  // namespace ardel::platform::javaclass
