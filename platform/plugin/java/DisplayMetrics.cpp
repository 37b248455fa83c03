// android.util.DisplayMetrics: made empty, filled by the display
// (Display.cpp).
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

const JavaClass kDisplayMetrics{
    .name = "android.util.DisplayMetrics", .findable = true, .make = [](const Call&) -> JavaValue { return {}; }};

}  // namespace ardel::platform::javaclass
