// The intent the application was started with and its result, launching
// other applications, the launch arguments, the install referrer, the
// advertising id and runtime permissions.
#include <unistd.h>

#include "framework/app/Canvas.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/util/StringUtil.h"

namespace ardel::stage::native {

namespace {

std::shared_ptr<JavaBridgeServices> IntentJava() { return PluginBase::Bridge(); }

// Every build with a bridge outside the editor.
bool AnyButEditor() { return !Config::STAGE_EDITOR && PluginBase::HasBridge(); }

// The machine's name (the editor's advertising id).
String MachineName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return String::Empty();
  return String::FromUtf8(name);
}

}  // namespace

bool ArdelPlugin::HasIntent() {
  if (!AnyButEditor()) return false;
  return PluginBase::OnUi([] {
    if (!utility_) Bind();
    return IntentJava()->CallStatic(utility_, u"hasIntent", {}).As<bool>();
  });
}

namespace {

String IntentText(const char16_t* method) {
  if (!ArdelPlugin::HasIntent()) return String();
  return PluginBase::OnUi(
      [method] { return PluginBase::Bridge()->CallStatic(ArdelPlugin::UtilityClass(), method, {}).As<String>(); });
}

}  // namespace

String ArdelPlugin::GetIntentAction() { return IntentText(u"getIntentAction"); }
String ArdelPlugin::GetIntentPackage() { return IntentText(u"getIntentPackage"); }
String ArdelPlugin::GetIntentScheme() { return IntentText(u"getIntentScheme"); }

std::optional<ui::Bundle> ArdelPlugin::GetIntentExtras() {
  if (!HasIntent()) return std::nullopt;
  const String text = PluginBase::OnUi([] {
    return PluginBase::Bridge()->CallStatic(ArdelPlugin::UtilityClass(), u"getIntentExtras", {}).As<String>();
  });
  if (text.IsNullOrEmpty()) return ui::Bundle();
  return ui::Bundle(text);
}

void ArdelPlugin::setEmptyIntent() {
  if (!AnyButEditor()) return;
  PluginBase::OnUi([] {
    if (!utility_) Bind();
    IntentJava()->CallStatic(utility_, u"setEmptyIntent", {});
  });
}

String ArdelPlugin::SetResultText(const Array<Array<String>>& extras) {
  std::u16string text;
  for (int32_t i = 0; !extras.IsNull() && i < extras.Length(); ++i) {
    const Array<String>& pair = extras[i];
    if (pair.IsNull() || pair.Length() < 2) throw ArgumentException(u"a result pair needs a key and a value");
    if (!text.empty()) text += u" , ";
    text += pair[0].OrEmpty();
    text += u" = \"";
    for (char16_t c : pair[1].OrEmpty()) {
      if (c == u'"') text += u'\\';
      text += c;
    }
    text += u"\" ";
  }
  return String(text);
}

void ArdelPlugin::SetResult(int32_t resultCode, const Array<Array<String>>& extras) {
  const String text = SetResultText(extras);
  if (!AnyButEditor()) return;
  PluginBase::OnUi([&] {
    if (!utility_) Bind();
    IntentJava()->CallStatic(utility_, u"setResult", {JavaValue(resultCode), JavaValue(text)});
  });
}

bool ArdelPlugin::LaunchApplication(const String& pkg, const String& args, bool notInstalledMarket) {
  const bool launched = PluginBase::OnUi([&] {
    if (!Device()) return false;
    return IntentJava()->CallStatic(utility_, u"launchApplication", {JavaValue(pkg), JavaValue(args)}).As<bool>();
  });
  if (!launched && notInstalledMarket) ui::Canvas::OpenBrowser(u"market://details?id=" + pkg.OrEmpty());
  return launched;
}

String ArdelPlugin::GetLaunchArguments() {
  return PluginBase::OnUi([]() -> String {
    if (!Device()) return String::Empty();
    return IntentJava()->CallStatic(utility_, u"getLaunchArguments", {}).As<String>();
  });
}

void ArdelPlugin::ShowDetailsSettings() {
  PluginBase::OnUi([] {
    if (Device()) IntentJava()->CallStatic(utility_, u"showDetailsSettings", {});
  });
}

bool ArdelPlugin::IsInstalledApplication(const String& packageName) {
  return PluginBase::OnUi([&] {
    if (!Device()) return false;
    return IntentJava()->CallStatic(utility_, u"isInstalledApplication", {JavaValue(packageName)}).As<bool>();
  });
}

String ArdelPlugin::InstalledApplicationList() {
  return PluginBase::OnUi([]() -> String {
    if (!Device()) return String();
    return IntentJava()->CallStatic(utility_, u"installedApplicationList", {}).As<String>();
  });
}

String ArdelPlugin::ParseInstallReferrer(const String& referrer, const String& key) {
  if (referrer.IsNull()) return String();
  if (key.IsNull()) return referrer;
  const std::u16string& text = referrer.OrEmpty();
  size_t at = 0;
  while (at < text.size()) {
    const size_t eq = text.find(u'=', at);
    if (eq == std::u16string::npos) return String();
    std::u16string name = text.substr(at, eq - at);
    const size_t first = name.find_first_not_of(u" \t\r\n");
    name = first == std::u16string::npos ? std::u16string()
                                         : name.substr(first, name.find_last_not_of(u" \t\r\n") - first + 1);
    const size_t amp = text.find(u'&', eq + 1);
    const std::u16string value = text.substr(eq + 1, amp == std::u16string::npos ? std::u16string::npos : amp - eq - 1);
    if (name == key.OrEmpty()) return String(value);
    if (amp == std::u16string::npos) break;
    at = amp + 1;
  }
  return String();
}

String ArdelPlugin::GetInstallReferrer(const String& key) {
  const String referrer = PluginBase::OnUi([]() -> String {
    if (!Device()) return String();
    return IntentJava()->CallStatic(utility_, u"getInstallReferrer", {}).As<String>();
  });
  return ParseInstallReferrer(referrer, key);
}

Array<String> ArdelPlugin::LaunchBonusFlow(const String& data, int32_t requestCode) {
  if (!PluginBase::IsAndroidDevice()) return Array<String>{u"-2", u"", String()};
  if (!Device()) return Array<String>{u"-2", u"", String()};
  const String reply =
      AsyncThread::CallStatic(utility_, u"launchBonusFlowAsync", {JavaValue(data), JavaValue(requestCode)});
  Array<String> items = util::StringUtil::GetStrArray(reply);
  if (items.IsNull() || items.Length() < 3) throw FormatException(u"the bonus flow answered fewer than three items");
  if (!items[2].IsNull() && items[2].OrEmpty().empty()) items[2] = String();
  return items;
}

void ArdelPlugin::StartAdvertisingId() {
  PluginBase::OnUi([] {
    if (Device()) IntentJava()->CallStatic(utility_, u"startAdvertisingId", {});
  });
}

int32_t ArdelPlugin::CheckAdvertisingId() {
  return PluginBase::OnUi([] {
    if (!Device()) return 0;
    return IntentJava()->CallStatic(utility_, u"checkAdvertisingId", {}).As<int32_t>();
  });
}

String ArdelPlugin::GetAdvertisingId() {
  return PluginBase::OnUi([]() -> String {
    if (Config::STAGE_EDITOR) return MachineName();
    if (!Device()) return String::Empty();
    return IntentJava()->CallStatic(utility_, u"getAdvertisingId", {}).As<String>();
  });
}

void ArdelPlugin::RequestPermission2(const String& permissionName) {
  if (permissionName.IsNullOrEmpty()) return;
  PluginBase::OnUi([&] {
    if (Device()) IntentJava()->CallStatic(utility_, u"requestPermission", {JavaValue(permissionName)});
  });
}

bool ArdelPlugin::HasPermission(const String& permissionName) {
  if (permissionName.IsNullOrEmpty()) return true;
  return PluginBase::OnUi([&] {
    if (!Device()) return true;
    return IntentJava()->CallStatic(utility_, u"hasPermission", {JavaValue(permissionName)}).As<bool>();
  });
}

bool ArdelPlugin::CheckPermissionConfirmAfter(const String& permissionName) {
  if (permissionName.IsNullOrEmpty()) return false;
  return PluginBase::OnUi([&] {
    if (!Device()) return false;
    return IntentJava()->CallStatic(utility_, u"checkPermissionConfirmAfter", {JavaValue(permissionName)}).As<bool>();
  });
}

void ArdelPlugin::LaunchSetting() {
  PluginBase::OnUi([] {
    if (Device()) IntentJava()->CallStatic(utility_, u"launchSetting", {});
  });
}

}  // namespace ardel::stage::native

namespace ardel::stage::native {

String ArdelPlugin::ShareText(const String& text, const String& url) {
  if (url.IsNullOrEmpty()) return text.IsNull() ? String::Empty() : text;
  return text.OrEmpty() + u"\t" + url.OrEmpty();
}

void ArdelPlugin::ShowShareChooser(const String& text, const String& url, const String& imagePath) {
  if (!PluginBase::IsAndroidDevice()) return;
  PluginBase::OnUi([&] {
    std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
    Releases r;
    const JavaRef intent = r.Keep(bridge->New(INTENT_CLASS, {}));
    const JavaRef player = r.Keep(bridge->FindClass(PluginBase::ACTIVITY_CLASS));
    const JavaRef activity = r.Keep(bridge->GetStatic(player, u"currentActivity").As<JavaRef>());
    const JavaRef context = r.Keep(bridge->Call(activity, u"getApplicationContext", {}).As<JavaRef>());
    const bool picture = !imagePath.IsNullOrEmpty();
    bridge->Call(intent, u"setAction", {JavaValue(String(u"android.intent.action.SEND"))});
    bridge->Call(intent, u"setType", {JavaValue(String(picture ? u"image/png" : u"text/plain"))});
    const String shared = ShareText(text, url);
    if (!shared.IsNullOrEmpty()) {
      bridge->Call(intent, u"putExtra", {JavaValue(String(u"android.intent.extra.TEXT")), JavaValue(shared)});
    }
    if (picture) {
      const JavaRef file = r.Keep(bridge->New(u"java.io.File", {JavaValue(imagePath)}));
      const JavaRef provider = r.Keep(bridge->FindClass(u"android.support.v4.content.FileProvider"));
      const String authority = bridge->Call(context, u"getPackageName", {}).As<String>() + u".fileprovider";
      const JavaRef address = r.Keep(
          bridge->CallStatic(provider, u"getUriForFile", {JavaValue(context), JavaValue(authority), JavaValue(file)})
              .As<JavaRef>());
      const JavaRef intentClass = r.Keep(bridge->FindClass(INTENT_CLASS));
      bridge->Call(intent, u"addFlags",
                   {JavaValue(bridge->GetStatic(intentClass, u"FLAG_GRANT_READ_URI_PERMISSION").As<int32_t>())});
      bridge->Call(intent, u"putExtra", {JavaValue(String(u"android.intent.extra.STREAM")), JavaValue(address)});
    }
    // The static createChooser, reached through the intent.
    const JavaRef chooser =
        r.Keep(bridge->Call(intent, u"createChooser", {JavaValue(intent), JavaValue(String::Empty())}).As<JavaRef>());
    bridge->Call(chooser, u"putExtra",
                 {JavaValue(String(u"android.intent.extra.EXTRA_INITIAL_INTENTS")), JavaValue(intent)});
    bridge->Call(activity, u"startActivity", {JavaValue(chooser)});
  });
}

}  // namespace ardel::stage::native
