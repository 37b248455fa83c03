// android.support.v4.content.IntentCompat: its flag.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kIntentCompatFields[] = {
    {"FLAG_ACTIVITY_CLEAR_TASK", [](const Call&) -> JavaValue { return int32_t{0x8000}; }},
};

}  // namespace

const JavaClass kIntentCompat{
    .name = "android.support.v4.content.IntentCompat", .findable = true, .staticFields = kIntentCompatFields};

}  // namespace ardel::platform::javaclass
