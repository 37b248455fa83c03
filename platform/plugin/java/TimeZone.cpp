// java.util.TimeZone: the system's zone and ICU's raw offsets (an unknown id
// is GMT, offset 0).
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

// A zone made, then its id asked for: `id` answers it.
template <class Id>
JavaValue MakeTimeZone(const Call& c, Id idOf) {
  auto o = c.Make("java.util.TimeZone");
  const String id = idOf();
  o->fields["id"] = id;
  o->fields["rawOffset"] = DesktopJavaBridge::RawOffset(id);
  return JavaRef(o);
}

const Entry kTimeZoneStatics[] = {
    {"getDefault",
     [](const Call& c) -> JavaValue { return MakeTimeZone(c, [] { return DesktopJavaBridge::SystemTimeZone(); }); }},
    {"getTimeZone", [](const Call& c) -> JavaValue { return MakeTimeZone(c, [&c] { return c.Arg(0).As<String>(); }); }},
};

const Entry kTimeZoneMethods[] = {
    {"getID", [](const Call& c) -> JavaValue { return c.Self().fields["id"]; }},
    {"getRawOffset", [](const Call& c) -> JavaValue { return c.Self().fields["rawOffset"]; }},
};

}  // namespace

const JavaClass kTimeZone{
    .name = "java.util.TimeZone", .findable = true, .statics = kTimeZoneStatics, .methods = kTimeZoneMethods};

}  // namespace ardel::platform::javaclass
