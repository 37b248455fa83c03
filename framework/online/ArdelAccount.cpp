/*
 * Keeps the device's key and the linked user's id, and runs the login round trip. OpenLoginPage
 * posts a request, opens the browser with its reply and sleeps until openedLoginPage falls. That
 * happens when the id request started by Resume ends, or when the first post fails. Both requests
 * are PostRoutines, stepped by the application. The mutex guards the cached id and the failure
 * message; it isn't recursive and must not be held when calling OnUi, whose work may take it.
 */
#include "framework/online/ArdelAccount.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Routine.h"
#include "framework/base/Exceptions.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/Language.h"

namespace ardel::stage::system {
namespace {

std::mutex lock;
// Unset means not read from the store yet; an empty string means read, and not linked.
std::optional<String> userObjectId;
std::atomic<bool> openedLoginPage{false};
std::optional<String> failure;  // the last login-page attempt's message

std::shared_ptr<io::PreferenceStore> Store() { return io::PreferenceStore::Instance(); }

// Runs on the UI thread and waits; at once without an application.
template <class F>
auto OnUi(F work) {
  if (!ui::IApplication::GetCurrentApp()) return work();
  return ui::UiThread::RunOnUiThread(std::move(work), true);
}

// A form post, then `then` with its reply (empty: failed or timed out).
class PostRoutine : public ui::Routine {
 public:
  using Then = std::function<void(const String& reply)>;
  PostRoutine(String url, Array<String> keys, Then then)
      : url_(std::move(url)), keys_(std::move(keys)), then_(std::move(then)) {}
  // The post is started by the first step, not the constructor. Without an application or a post,
  // that same step ends the routine with an empty reply.
  bool MoveNext() override {
    if (!started_) {
      started_ = true;
      ui::IApplication* app = ui::IApplication::GetCurrentApp();
      if (app) post_ = app->DoProcOnSrv(url_, keys_);
      if (!post_) return Done(String::Empty());
    }
    if (post_->MoveNext()) return true;
    // The reply is a static of the application, not tied to this post, so it is read in the very
    // step that sees the post end.
    return Done(ui::IApplication::GetRetOfSrvProc());
  }

 private:
  bool Done(const String& reply) {
    // Emptied before the call, so a further step can't run the callback twice.
    Then then = std::move(then_);
    then_ = nullptr;
    if (then) then(reply);
    return false;
  }
  String url_;
  Array<String> keys_;
  Then then_;
  bool started_ = false;
  std::shared_ptr<ui::Routine> post_;
};

void Start(const std::shared_ptr<ui::Routine>& routine) {
  if (ui::IApplication* app = ui::IApplication::GetCurrentApp()) {
    // Capturing by reference holds because OnUi returns only after the work has run.
    OnUi([&] { app->StartRoutine(routine); });
  } else {
    // Without an application the routine runs to its end here, callback included, before Start
    // returns.
    while (routine->MoveNext()) {
    }
  }
}

String NewKey() {
  std::random_device source;
  static constexpr char16_t digits[] = u"0123456789abcdef";
  std::u16string guid;
  for (int32_t i = 0; i < 32; ++i) guid += digits[source() % 16];
  // 12 digits of 4 bits each: 48 random bits.
  return String(guid.substr(0, 12));
}

}  // namespace

String ArdelAccount::Key() {
  return OnUi([] {
    // Reading, making and storing are one locked step, so two threads on first use can't end up
    // with different keys.
    std::lock_guard<std::mutex> hold(lock);
    std::shared_ptr<io::PreferenceStore> store = Store();
    String key = store->GetString(PREF_KEY, String::Empty());
    if (key.OrEmpty().empty()) {
      key = NewKey();
      store->SetString(PREF_KEY, key);
      store->Save();
    }
    return key;
  });
}

String ArdelAccount::UserObjectId() {
  {
    std::lock_guard<std::mutex> hold(lock);
    if (userObjectId) return *userObjectId;
  }
  const String stored = OnUi([] { return Store()->GetString(PREF_USROBJID, String::Empty()); });
  std::lock_guard<std::mutex> hold(lock);
  // Checked again, since a server reply may have set the id while the store was read; the older
  // stored value must not replace it.
  if (!userObjectId) userObjectId = stored.IsNull() ? String::Empty() : stored;
  return *userObjectId;
}

bool ArdelAccount::IsOpendLoginPage() { return openedLoginPage.load(); }
void ArdelAccount::SetOpendLoginPage(bool open) { openedLoginPage.store(open); }

std::shared_ptr<ui::Routine> ArdelAccount::UpdateUserObjectId() {
  auto routine = std::make_shared<PostRoutine>(Config::NUMB_SERVER + u"getUsrObjId.php", Array<String>{Key()},
                                               [](const String& reply) {
                                                 if (!reply.OrEmpty().empty()) {
                                                   std::shared_ptr<io::PreferenceStore> store = Store();
                                                   store->SetString(PREF_USROBJID, reply);
                                                   store->Save();
                                                   std::lock_guard<std::mutex> hold(lock);
                                                   userObjectId = reply;
                                                 }
                                                 // Lowered on an empty reply too, or the thread in
                                                 // OpenLoginPage would wait on. It comes after the id
                                                 // is cached, because that thread reads the id next.
                                                 SetOpendLoginPage(false);
                                               });
  Start(routine);
  return routine;
}

bool ArdelAccount::OpenLoginPage() {
  // Sleeping on the UI thread would stop the very routines that have to lower the flag.
  if (ui::UiThread::CheckUiThread()) throw InvalidOperationException(u"UIスレッドからは開けません");
  // Raised before Start: a failing request may lower it before Start returns, and raising it
  // afterwards would leave the loop waiting.
  SetOpendLoginPage(true);
  {
    std::lock_guard<std::mutex> hold(lock);
    failure.reset();
  }
  const String key = Key();
  auto page = std::make_shared<PostRoutine>(
      Config::NUMB_SERVER + u"getEncKeyOpenSSL.php",
      Array<String>{String::FromUtf8(std::to_string(Config::PID)), String(ENC_KEY_0)}, [key](const String& reply) {
        if (reply.OrEmpty().empty()) {
          {
            std::lock_guard<std::mutex> hold(lock);
            // Kept for the waiting thread to throw, as this callback runs inside a routine, and
            // set before the flag falls so that thread finds it.
            failure =
                util::Language::LT(u"サーバーエラーが発生しました。", String::Empty()) + u"\n(" + ENC_PID_ERR_01 + u")";
          }
          SetOpendLoginPage(false);
          return;
        }
        // The flag stays up here; the player's return ends the wait. The reply is encoded for the
        // query, while a key from NewKey is plain hexadecimal.
        ui::Canvas::OpenBrowser(Config::NUMB_SERVER + u"html/login.html?keyword1=" +
                                java::net::URLEncoder::Encode(reply) + u"&keyword2=" + key);
      });
  Start(page);
  while (IsOpendLoginPage()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  {
    std::lock_guard<std::mutex> hold(lock);
    if (failure) throw Exception(*failure);
  }
  return IsLogined();
}

// The store keeps its values, so the next UserObjectId reads the id from there again.
void ArdelAccount::Reset() {
  std::lock_guard<std::mutex> hold(lock);
  userObjectId.reset();
  failure.reset();
  openedLoginPage.store(false);
}

}  // namespace ardel::stage::system
