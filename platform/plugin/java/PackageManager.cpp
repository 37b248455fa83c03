// android.content.pm.PackageManager: no other application is installed
// beside the program, so no intent finds one.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kPackageManagerMethods[] = {
    {"queryIntentActivities",
     [](const Call& c) -> JavaValue {
       Of(c.args.empty() ? JavaRef() : c.args[0].As<JavaRef>());
       return JavaRef(c.Make("java.util.List"));
     }},
};

}  // namespace

const JavaClass kPackageManager{.name = "android.content.pm.PackageManager", .methods = kPackageManagerMethods};

}  // namespace ardel::platform::javaclass
