// ardel.android.plugin.Config: the plugin's start and end, and whether the
// clock's receiver is on.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

// Tables of entries found by name: init and finish do nothing but count the call, while
// CLOCK_RECEIVER_ENABLE is read and written as clockReceiver in the shared state, under its lock.
const Entry kConfigStatics[] = {
    {"init",
     [](const Call& c) -> JavaValue {
       c.Arg(0).As<int32_t>(), c.Arg(1).As<bool>();
       c.Count();
       return {};
     }},
    {"finish",
     [](const Call& c) -> JavaValue {
       c.Count();
       return {};
     }},
};

const Entry kConfigFields[] = {
    {"CLOCK_RECEIVER_ENABLE",
     [](const Call& c) -> JavaValue {
       // The guard lives until the result has been built, so the flag is read under the lock.
       auto g = c.Lock();
       return c.State().clockReceiver;
     }},
};

const Entry kConfigSetters[] = {
    {"CLOCK_RECEIVER_ENABLE",
     [](const Call& c) -> JavaValue {
       // Converted before locking, so the lock covers the store alone.
       const bool on = c.value->As<bool>();
       auto g = c.Lock();
       c.State().clockReceiver = on;
       return {};
     }},
};

}  // namespace

const JavaClass kConfig{.name = "ardel.android.plugin.Config",
                        .findable = true,
                        .counting = Counting::Handler,
                        .statics = kConfigStatics,
                        .staticFields = kConfigFields,
                        .staticSetters = kConfigSetters};

}  // namespace ardel::platform::javaclass
