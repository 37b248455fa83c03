// android.support.v4.content.FileProvider: a picture's content address, the
// provider's authority and the file's path.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kFileProviderStatics[] = {
    {"getUriForFile",
     [](const Call& c) -> JavaValue {
       Of(c.Arg(0).As<JavaRef>());
       const String authority = c.Arg(1).As<String>();
       const String path = Of(c.Arg(2).As<JavaRef>()).fields["path"].As<String>();
       auto uri = c.Make("android.net.Uri");
       uri->fields["address"] = u"content://" + authority + u"/" + path.OrEmpty();
       return JavaRef(uri);
     }},
};

}  // namespace

const JavaClass kFileProvider{
    .name = "android.support.v4.content.FileProvider", .findable = true, .statics = kFileProviderStatics};

}  // namespace ardel::platform::javaclass
