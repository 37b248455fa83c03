// android.app.Activity: its context, window and package managers, and
// startActivity. No other application is installed, so no intent finds an
// activity: a shared picture is shown in its folder (the host's file
// browser), and starting any other (a text shared, the social app) is only
// logged.
#include <filesystem>
#include <optional>

#include "framework/io/runtime/Log.h"
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

// The picture file a share chooser's intent carries, none for a text.
std::optional<std::filesystem::path> SharedPicture(Object& chooser) {
  const JavaValue* action = chooser.fields.Find("action");
  if (!action || action->As<String>().OrEmpty() != u"android.intent.action.CHOOSER") return std::nullopt;
  const JavaValue* initial = chooser.fields.Find("extra:android.intent.extra.EXTRA_INITIAL_INTENTS");
  if (!initial || initial->IsNull()) return std::nullopt;
  auto* send = dynamic_cast<Object*>(initial->As<JavaRef>().get());
  const JavaValue* stream = send ? send->fields.Find("extra:android.intent.extra.STREAM") : nullptr;
  if (!stream || stream->IsNull()) return std::nullopt;
  auto* uri = dynamic_cast<Object*>(stream->As<JavaRef>().get());
  const JavaValue* address = uri ? uri->fields.Find("address") : nullptr;
  if (!address) return std::nullopt;
  // content://<authority>/<path>, the path as the file was given.
  const String text = address->As<String>();
  const std::u16string& a = text.OrEmpty();
  const std::u16string scheme = u"content://";
  if (a.rfind(scheme, 0) != 0) return std::nullopt;
  const size_t slash = a.find(u'/', scheme.size());
  if (slash == std::u16string::npos || slash + 1 >= a.size()) return std::nullopt;
  const std::filesystem::path file(String(a.substr(slash + 1)).ToUtf8());
  if (!file.is_absolute() || !file.has_parent_path()) return std::nullopt;
  return file;
}

const Entry kActivityMethods[] = {
    {"getApplicationContext", [](const Call& c) -> JavaValue { return JavaRef(c.Make("android.content.Context")); }},
    {"getWindowManager", [](const Call& c) -> JavaValue { return JavaRef(c.Make("android.view.WindowManager")); }},
    {"getPackageManager",
     [](const Call& c) -> JavaValue { return JavaRef(c.Make("android.content.pm.PackageManager")); }},
    {"startActivity",
     [](const Call& c) -> JavaValue {
       Object& intent = Of(c.args.empty() ? JavaRef() : c.args[0].As<JavaRef>());
       // A picture shared: the desktop shows it in its folder (the system's
       // file browser), from where the player hands it on.
       if (const std::optional<std::filesystem::path> picture = SharedPicture(intent)) {
         const String folder = String::FromUtf8(picture->parent_path().string());
         const bool opened = Host()->OpenFolder(folder);
         stage::util::Log::Print(String(opened ? u"[Intent] the shared picture's folder is opened: "
                                               : u"[Intent] the shared picture's folder could not be opened: ") +
                                 folder);
         return {};
       }
       // No application of this desktop answers another intent: a text
       // shared, or a screen of another application, starts nothing.
       stage::util::Log::Print(
           u"[Intent] no application on this desktop answers " +
           (intent.fields.Has("action") ? intent.fields["action"].As<String>() : String(u"the intent")));
       return {};
     }},
};

}  // namespace

const JavaClass kActivity{.name = "android.app.Activity", .methods = kActivityMethods};

}  // namespace ardel::platform::javaclass
