// Runtime permissions: the explanation dialog, the request counters in the
// preferences, the pending requests and the system's answers.
#include "framework/app/IApplication.h"
#include "framework/app/services/PermissionServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/storage/PlayerPrefs.h"

namespace ardel::stage::ui {

namespace {

std::shared_ptr<PermissionServices> PermissionPlugin() { return Service<PermissionServices>::Get(); }

// The key keeps only what follows the last dot: "android.permission.WRITE_EXTERNAL_STORAGE" gives
// "REQUEST_WRITE_EXTERNAL_STORAGE". A name without a dot is used whole, and names with the same
// last part share one counter.
String CounterKey(const String& name) {
  const std::u16string& n = name.str();
  const size_t dot = n.rfind(u'.');
  return String(u"REQUEST_") + String(dot == std::u16string::npos ? n : n.substr(dot + 1));
}

void ShowInfo(const String& title, const String& text) {
  Dialog dialog(Dialog::DIALOG_INFO, title);
  dialog.SetText(text);
  dialog.ShowSelection();
}

}  // namespace

// A number other than WRITE_EXTERNAL_STORAGE gives the empty name, which RequestPermission still
// passes on but does not count.
String IApplication::GetPermissionName(int32_t permission) {
  if (permission == static_cast<int32_t>(Permissions::WRITE_EXTERNAL_STORAGE)) {
    return u"android.permission.WRITE_EXTERNAL_STORAGE";
  }
  return String::Empty();
}

void IApplication::RequestPermission(int32_t permission, const String& message, bool reboot,
                                     OnRequestPermissionResult method) {
  RequestPermission(GetPermissionName(permission), message, reboot, std::move(method));
}

void IApplication::RequestPermission(const String& permissionName, const String& message, bool reboot,
                                     OnRequestPermissionResult method) {
  const String name = permissionName.IsNull() ? String::Empty() : permissionName;
  if (PermissionPlugin()->HasPermission(name)) {
    // The lambda holds method by reference, so it must have run before this function returns.
    if (method) UiThread::RunOnUiThread([&method] { method(true); }, true);
    return;
  }
  if (!name.IsNullOrEmpty()) {
    const String key = CounterKey(name);
    // The counter starts at 1: the first request reads 1 and stores 2, so n > 1 holds from the
    // second request on.
    const int32_t n = io::PlayerPrefs::GetInt(key, 1);
    io::PlayerPrefs::SetInt(key, n + 1);
    io::PlayerPrefs::Save();
    if (n > 1 && PermissionPlugin()->CheckPermissionConfirmAfter(name)) {
      // The callback's own result decides whether the error is shown; without a callback the
      // request ends silently.
      if (method && UiThread::RunOnUiThread([&method] { return method(false); }, true)) {
        ShowPermissionError(name, message);
      }
      return;
    }
  }
  if (!message.IsNull()) ShowInfo(u"確認", message);
  {
    // The record must be in the table before the system is asked, or a quick answer would find
    // nothing. The lock ends first because the answer handlers take the same non-recursive mutex.
    std::lock_guard<std::mutex> hold(permissionLock_);
    requestPermissionTable_.push_back({name, reboot, false, std::move(method)});
  }
  PermissionPlugin()->RequestPermission2(name);
}

// Removes the oldest pending record of that name, so each answer settles one request and two
// requests for one name need two answers. The record is moved out, which lets the caller run its
// callback without the lock.
std::optional<IApplication::RequestPermissionRecord> IApplication::TakePermissionRecord(const String& name) {
  std::lock_guard<std::mutex> hold(permissionLock_);
  for (auto it = requestPermissionTable_.begin(); it != requestPermissionTable_.end(); ++it) {
    if (it->name_ == name) {
      RequestPermissionRecord record = std::move(*it);
      requestPermissionTable_.erase(it);
      return record;
    }
  }
  return std::nullopt;
}

void IApplication::RemoveFormsAndTerminate() {
  if (Service<FormStackServices>::Get()->RemoveAllForms()) Terminate();
}

void IApplication::OnPermit(const String& permissionName) {
  {
    // The name is noted even when no request is pending for it.
    std::lock_guard<std::mutex> hold(permissionLock_);
    lastPermitPermissionName_ = permissionName;
  }
  std::optional<RequestPermissionRecord> record = TakePermissionRecord(permissionName);
  if (!record) return;
  // After a grant the callback's result is ignored; after a refusal it decides whether the error
  // appears.
  if (record->method_) record->method_(true);
  if (!record->reboot_ && !record->alwaysReboot_) return;
  Dialog dialog(Dialog::DIALOG_INFO, u"確認");
  dialog.SetText(u"アプリを再起動してください。");
  if (Config::GUI_DIALOG) {
    // Here the forms go only in the dialog's callback; the other branch removes them as soon as
    // ShowSelection returns.
    dialog.Show([this](int32_t) { RemoveFormsAndTerminate(); });
  } else {
    dialog.ShowSelection();
    RemoveFormsAndTerminate();
  }
}

void IApplication::OnNotPermit(const String& permissionName) {
  {
    std::lock_guard<std::mutex> hold(permissionLock_);
    lastNotPermitPermissionName_ = permissionName;
  }
  std::optional<RequestPermissionRecord> record = TakePermissionRecord(permissionName);
  if (!record) return;
  // The record does not keep the request's message, so none can be passed on here.
  if (record->method_ && record->method_(false)) ShowPermissionError(permissionName, String());
  // A plain reboot_ request restarts nothing after a refusal; only alwaysReboot_ counts.
  if (record->alwaysReboot_) RemoveFormsAndTerminate();
}

void IApplication::ShowPermissionError(const String& permissionName, const String& message) {
  (void)permissionName;
  // The test is for null alone: an empty message still shows its dialog and then opens the
  // settings.
  if (!message.IsNull()) {
    ShowInfo(u"確認", message);
    PermissionPlugin()->ShowDetailsSettings();
  } else {
    ShowInfo(u"ｴﾗｰ", u"アプリ情報>権限から権限を許可して頂く必要があります。");
  }
}

String IApplication::GetLastPermitPermissionName() {
  // The copy is made while the lock is held, so an answer cannot change the name halfway through.
  std::lock_guard<std::mutex> hold(permissionLock_);
  return lastPermitPermissionName_;
}

String IApplication::GetLastNotPermitPermissionName() {
  std::lock_guard<std::mutex> hold(permissionLock_);
  return lastNotPermitPermissionName_;
}

}  // namespace ardel::stage::ui
