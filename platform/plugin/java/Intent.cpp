// android.content.Intent: its action, type, class, flags and extras kept,
// and a chooser made around one.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

JavaValue SetFlags(const Call& c) {
  const JavaValue& flags = c.Arg(0);
  Fields& fields = c.Self().fields;
  const int32_t before = fields.Has("flags") ? fields["flags"].As<int32_t>() : 0;
  fields["flags"] = c.member == "setFlags" ? flags.As<int32_t>() : before | flags.As<int32_t>();
  return {};
}

const Entry kIntentFields[] = {
    {"ACTION_MAIN", [](const Call&) -> JavaValue { return String(u"android.intent.action.MAIN"); }},
    {"FLAG_ACTIVITY_NEW_TASK", [](const Call&) -> JavaValue { return int32_t{0x10000000}; }},
    {"FLAG_GRANT_READ_URI_PERMISSION", [](const Call&) -> JavaValue { return int32_t{0x1}; }},
};

const Entry kIntentMethods[] = {
    {"setAction",
     [](const Call& c) -> JavaValue { return c.Self().fields["action"] = c.Arg(0).As<String>(), JavaValue(); }},
    {"setType",
     [](const Call& c) -> JavaValue { return c.Self().fields["type"] = c.Arg(0).As<String>(), JavaValue(); }},
    {"setPackage",
     [](const Call& c) -> JavaValue { return c.Self().fields["package"] = c.Arg(0).As<String>(), JavaValue(); }},
    {"setClassName",
     [](const Call& c) -> JavaValue {
       c.Self().fields["package"] = c.Arg(0).As<String>();
       c.Self().fields["class"] = c.Arg(1).As<String>();
       return {};
     }},
    {"setFlags", SetFlags},
    {"addFlags", SetFlags},
    {"putExtra",
     [](const Call& c) -> JavaValue {
       if (c.args.size() < 2) Missing(c.Qualified() + " (arguments)");
       c.Self().fields["extra:" + c.args[0].As<String>().ToUtf8()] = c.args[1];
       return {};
     }},
    // The static createChooser, reached through an intent: a chooser intent
    // around the given one.
    {"createChooser",
     [](const Call& c) -> JavaValue {
       if (c.args.size() < 2) Missing(c.Qualified() + " (arguments)");
       Of(c.args[0].As<JavaRef>());
       auto chooser = c.Make("android.content.Intent");
       chooser->fields["action"] = String(u"android.intent.action.CHOOSER");
       chooser->fields["extra:android.intent.extra.TITLE"] = c.args[1];
       return JavaRef(chooser);
     }},
};

}  // namespace

const JavaClass kIntent{.name = "android.content.Intent",
                        .findable = true,
                        .staticFields = kIntentFields,
                        // An intent made with an action keeps it.
                        .make = [](const Call& c) -> JavaValue {
                          if (!c.args.empty()) c.Self().fields["action"] = c.args[0].As<String>();
                          return {};
                        },
                        .methods = kIntentMethods};

}  // namespace ardel::platform::javaclass
