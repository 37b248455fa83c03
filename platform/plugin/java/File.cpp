// java.io.File: a file keeps its path.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

const JavaClass kFile{.name = "java.io.File", .make = [](const Call& c) -> JavaValue {
                        c.Self().fields["path"] = c.Arg(0).As<String>();
                        return {};
                      }};

}  // namespace ardel::platform::javaclass
