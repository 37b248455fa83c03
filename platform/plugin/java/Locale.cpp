// java.util.Locale: the C++ runtime's message locale, read by ICU
// (DesktopJavaBridge::SystemLocale).
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kLocaleStatics[] = {
    {"getDefault",
     [](const Call& c) -> JavaValue {
       auto o = c.Make("java.util.Locale");
       const auto [language, country] = DesktopJavaBridge::SystemLocale();
       o->fields["language"] = language;
       o->fields["country"] = country;
       return JavaRef(o);
     }},
};

const Entry kLocaleMethods[] = {
    {"getLanguage", [](const Call& c) -> JavaValue { return c.Self().fields["language"]; }},
    {"getCountry", [](const Call& c) -> JavaValue { return c.Self().fields["country"]; }},
};

}  // namespace

const JavaClass kLocale{
    .name = "java.util.Locale", .findable = true, .statics = kLocaleStatics, .methods = kLocaleMethods};

}  // namespace ardel::platform::javaclass
