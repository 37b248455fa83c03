// android.graphics.Point: made empty, filled by the display's real size
// (Display.cpp).
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

const JavaClass kPoint{.name = "android.graphics.Point", .make = [](const Call&) -> JavaValue { return {}; }};

}  // namespace ardel::platform::javaclass
