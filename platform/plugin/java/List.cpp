// java.util.List: the package manager's answers, always empty.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kListMethods[] = {
    {"size", [](const Call&) -> JavaValue { return int32_t{0}; }},
};

}  // namespace

const JavaClass kList{.name = "java.util.List", .methods = kListMethods};

}  // namespace ardel::platform::javaclass
