// android.os.UserManager: the desktop user is the owner.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kUserManagerMethods[] = {
    {"getSerialNumberForUser",
     [](const Call& c) -> JavaValue {
       Of(c.args.empty() ? JavaRef() : c.args[0].As<JavaRef>());
       return int64_t{0};
     }},
};

}  // namespace

const JavaClass kUserManager{.name = "android.os.UserManager", .methods = kUserManagerMethods};

}  // namespace ardel::platform::javaclass
