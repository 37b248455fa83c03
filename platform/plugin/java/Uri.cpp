// android.net.Uri: an address parsed is kept as it is.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kUriStatics[] = {
    {"parse",
     [](const Call& c) -> JavaValue {
       auto uri = c.Make("android.net.Uri");
       uri->fields["address"] = c.Arg(0).As<String>();
       return JavaRef(uri);
     }},
};

}  // namespace

const JavaClass kUri{.name = "android.net.Uri", .findable = true, .statics = kUriStatics};

}  // namespace ardel::platform::javaclass
