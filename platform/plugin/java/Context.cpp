// android.content.Context: the program's package name and the user manager.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

// Answers by name: the package name comes from DesktopJavaBridge, and getSystemService makes an
// android.os.UserManager whichever service is asked for, as its argument is not read. USER_SERVICE
// gives "user".
const Entry kContextMethods[] = {
    {"getPackageName", [](const Call&) -> JavaValue { return DesktopJavaBridge::PackageName(); }},
    {"getSystemService", [](const Call& c) -> JavaValue { return JavaRef(c.Make("android.os.UserManager")); }},
};

const Entry kContextFields[] = {
    {"USER_SERVICE", [](const Call&) -> JavaValue { return String(u"user"); }},
};

}  // namespace

const JavaClass kContext{.name = "android.content.Context", .methods = kContextMethods, .fields = kContextFields};

}  // namespace ardel::platform::javaclass
