// The service object: construction, the start-up sequence and its progress,
// the connection scopes and the time request.
#include "framework/online/ServiceClient.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/base/JLong.h"
#include "framework/base/JSystem.h"
#include "framework/base/NumberText.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/HttpThreads.h"
#include "framework/text/Language.h"

namespace ardel::stage::system {

// Carries the service from construction through start-up, and also keeps per-thread request scopes
// and refreshes the clock. Init has to come first: it rebuilds the step list, loads the record,
// picks the host and counts the boot. Start then walks that list step by step, and Restart runs
// both again with another user id. The step list, the current index and the two progress numbers
// can be polled from other threads, so they sit behind a lock or in atomics. Open scopes are
// entries in one shared list, found again by thread id.
struct ServiceClient::Connections {
  struct Entry {
    const void* scope;
    std::thread::id thread;
    std::shared_ptr<io::HttpObject> http;
  };
  mutable std::mutex connectsLock_;
  std::vector<Entry> connects_;
};

// Removes its entry from the live connections once, at Dispose or at the end.
class ServiceClient::Scope : public ConnectionScope {
 public:
  // The entry is tied to the constructing thread, so a scope serves the thread that opened it.
  // Holding the list by shared_ptr keeps it alive for a scope that outlasts the ServiceClient.
  Scope(std::shared_ptr<Connections> connections, std::shared_ptr<io::HttpObject> http)
      : connections_(std::move(connections)) {
    std::lock_guard<std::mutex> hold(connections_->connectsLock_);
    connections_->connects_.push_back({this, std::this_thread::get_id(), std::move(http)});
  }
  ~Scope() override { Dispose(); }
  void Dispose() override {
    std::lock_guard<std::mutex> hold(connections_->connectsLock_);
    auto& list = connections_->connects_;
    // Matching by scope address rather than by thread leaves other scopes of the same thread in
    // place and lets another thread dispose this one. A second call, such as the destructor's
    // after an explicit Dispose, finds nothing to erase.
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& e) { return e.scope == this; }), list.end());
  }

 private:
  std::shared_ptr<Connections> connections_;
};

ServiceClient::ServiceClient() : ServiceClient(std::make_shared<CurlTransport>(), DefaultHost()) {}

ServiceClient::ServiceClient(std::shared_ptr<HttpTransport> transport, const String& host)
    : transport_(std::move(transport)), connections_(std::make_shared<Connections>()) {
  // Tests the member, since the parameter was already moved from in the initializer list.
  if (!transport_) throw ArgumentNullException("transport");
  if (host.IsNullOrEmpty()) throw ArgumentException("The service host is empty.");
  host_ = NormalizeHost(host);
  developHost_ = host_;
  publicHost_ = host_;
  pubHost_ = host_;
  commonServer_ = NormalizeHost(Config::SERVICE_COMMON_HOST.IsNullOrEmpty() ? host_ : Config::SERVICE_COMMON_HOST);
}

ServiceClient::~ServiceClient() {
  {
    std::lock_guard<std::mutex> hold(backupPauseLock_);
    // The flag is set before the wake-up and the join comes last: the members are destroyed right
    // after this body, so the backup thread must have finished with them.
    backupStopping_ = true;
  }
  backupWake_.notify_all();
  JoinBackup();
}

String ServiceClient::NormalizeHost(const String& host) {
  String h = host.OrEmpty().starts_with(u"http") ? host : u"https://" + host;
  if (!h.OrEmpty().ends_with(u'/')) h += u'/';
  return h;
}

String ServiceClient::DefaultHost() {
  return NormalizeHost(Config::SERVICE_HOST.IsNullOrEmpty() ? String(Config::SERVICE_HOST_DEVELOPMENT)
                                                            : Config::SERVICE_HOST);
}

String ServiceClient::Host() const {
  std::lock_guard<std::mutex> hold(stateLock_);
  return host_;
}

String ServiceClient::CommonServer() const {
  std::lock_guard<std::mutex> hold(stateLock_);
  return commonServer_;
}

void ServiceClient::SetCommonServer(const String& host) {
  std::lock_guard<std::mutex> hold(stateLock_);
  commonServer_ = NormalizeHost(host);
}

// The flags are static, so a change reaches each ServiceClient in the process. They are stored one
// after another, so another thread can briefly see the new mode with the old fetch flags.
void ServiceClient::SetOfflineMode(bool offline) {
  offlineMode_.store(offline);
  IsUpdateAppList.store(!offline);
  IsUpdateLineup.store(!offline);
}

String ServiceClient::MakeUrl(const String& cgi) const {
  String url = Host();
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
    url += u"android";
  }
  return url + u"/gm" + FormatInt(Config::PID) + u"/cgi/" + cgi;
}

// ---- Start-up ----

void ServiceClient::AddStartProcess(const String& name, int32_t taskCount) {
  // The weight defaults to the task count, so a step of 4 tasks takes four times the share of a
  // step with one.
  AddStartProcess(name, taskCount, taskCount);
}

void ServiceClient::AddStartProcess(const String& name, int32_t taskCount, int32_t weight) {
  std::lock_guard<std::mutex> hold(processLock_);
  processList_.push_back({name, weight, 0, taskCount});
}

std::vector<StartProcess> ServiceClient::StartProcesses() const {
  std::lock_guard<std::mutex> hold(processLock_);
  return processList_;
}

void ServiceClient::SetSystemStartProgress(int32_t p) {
  p = std::min(p, 100);
  int32_t now = prgStart_[0].load();
  // A failed exchange reloads now, so the loop ends once the stored value has reached p. Progress
  // therefore never falls here, even with several threads reporting; it goes back to 0 through the
  // plain stores in Init and Start.
  while (p > now && !prgStart_[0].compare_exchange_weak(now, p)) {
  }
}

void ServiceClient::SetOnStartProgress(int32_t p) {
  p = std::min(p, 100);
  int32_t now = prgStart_[1].load();
  while (p > now && !prgStart_[1].compare_exchange_weak(now, p)) {
  }
}

int32_t ServiceClient::GetStartProgress() const {
  // Without steps added by OnInit, the system and game halves count equally: 25 after the login
  // step (50 and 0), 50 after the app list (100 and 0), and 100 at the end.
  if (!processProgressOn_) return (prgStart_[0].load() + prgStart_[1].load()) / 2;
  std::lock_guard<std::mutex> hold(processLock_);
  int64_t total = 0;
  int64_t done = 0;
  const int32_t now = processNow_.load();
  for (size_t i = 0; i < processList_.size(); ++i) {
    const StartProcess& p = processList_[i];
    total += p.Weight;
    // Finished steps count in full and the running one by its tasks done. With the three built-in
    // steps (2, 1, 1), an added step of weight 4 and "end" (1), the total is 9, so while "applist"
    // runs with no task done the result is 2 * 100 / 9 = 22.
    if (static_cast<int32_t>(i) < now) {
      done += p.Weight;
    } else if (static_cast<int32_t>(i) == now && p.TaskCount != 0) {
      done += static_cast<int64_t>(p.Weight) * p.TaskIndex / p.TaskCount;
    }
  }
  return total == 0 ? 0 : static_cast<int32_t>(done * 100 / total);
}

// Shows its dialogs directly, so it belongs on the UI thread, where Restart runs it. A repeated
// call does nothing until Reboot or Restart clears init_.
void ServiceClient::Init(int32_t appliVersion, const String& developHost, const String& publicHost,
                         const ByteArray& data, int32_t networkLevel) {
  if (init_) return;
  const int32_t reset = ui::UiThread::RunOnUiThread([] { return io::PlayerPrefs::GetInt(PREF_RESET, 0); }, true);
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    pubHost_ = publicHost;
  }
  Finish();
  appliVersion_ = appliVersion;
  networkLevel_ = networkLevel;
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    developHost_ = developHost;
    publicHost_ = publicHost;
  }
  accountType_ = -1;
  {
    std::lock_guard<std::mutex> hold(countersLock_);
    accessCounter_.clear();
    userCounter_.clear();
  }
  prgStart_[0].store(0);
  prgStart_[1].store(0);
  processNow_.store(0);
  {
    std::lock_guard<std::mutex> hold(processLock_);
    processList_.clear();
    processList_.push_back({u"login", 2, 0, 2});
    processList_.push_back({u"applist", 1, 0, 1});
    processList_.push_back({u"start", 1, 0, 1});
  }
  const size_t builtIn = StartProcesses().size();
  // Runs after the list is rebuilt, or the clear would drop the steps the hook adds, and outside
  // processLock_, which AddStartProcess takes itself and which is not recursive.
  OnInit();
  // Measured before "end" is appended, so that step alone does not switch to weighted progress.
  // Three built-in steps and two from OnInit give 5 > 3. Adding "end" last makes the steps from
  // OnInit run before it.
  processProgressOn_ = StartProcesses().size() > builtIn;
  AddStartProcess(u"end", 1, 1);
  LoadAppList();
  // A pending reset loads an absent record in place of the stored one.
  Load(reset == 1 ? ByteArray() : data);

  const bool developBuild = Config::DEBUG;
  String h;
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    // An account type of 0 or 1 overrides the build's own choice of host; another value, such as
    // the -1 set above, leaves it to the build.
    if (accountType_ == 0) {
      h = developHost_;
    } else if (accountType_ == 1) {
      h = publicHost_;
    } else {
      h = developBuild ? developHost_ : publicHost_;
    }
  }
  if (!OfflineMode()) {
    // The stored user id belongs to the other service than the build's.
    if (!developBuild && accountType_ == 0) {
      ui::Dialog info(ui::Dialog::DIALOG_INFO, u"ﾒｯｾｰｼﾞ");
      info.SetText(u"開発サーバーのユーザーIDです。\n開発サーバーへ接続します。");
      info.Show();
    } else if (developBuild && accountType_ == 1) {
      if (Config::GUI_DIALOG) {
        ui::Dialog info(ui::Dialog::DIALOG_INFO, u"ﾒｯｾｰｼﾞ");
        info.SetText(u"本番サーバーのユーザーIDです。\n本番サーバーへ接続します。");
        info.Show();
      } else {
        // Repeats until a choice is confirmed: declining the second dialog returns to the first
        // question. A confirmed yes keeps the public host already in h.
        for (bool asked = false; !asked;) {
          ui::Dialog ask(ui::Dialog::DIALOG_YESNOCANCEL, u"ﾒｯｾｰｼﾞ");
          ask.SetText(u"本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？");
          const int32_t answer = ask.Show();
          if (answer == ui::Dialog::BUTTON_YES) {
            ui::Dialog sure(ui::Dialog::DIALOG_YESNO, u"ﾒｯｾｰｼﾞ");
            sure.SetText(u"本番サーバーへ接続します。");
            asked = sure.Show() == ui::Dialog::BUTTON_YES;
          } else if (answer == ui::Dialog::BUTTON_NO) {
            ui::Dialog sure(ui::Dialog::DIALOG_YESNO, u"ﾒｯｾｰｼﾞ");
            sure.SetText(u"開発サーバーへ接続します。");
            if (sure.Show() == ui::Dialog::BUTTON_YES) {
              accountType_ = 0;
              std::lock_guard<std::mutex> hold(stateLock_);
              h = developHost_;
              asked = true;
            }
          } else {
            // The player leaves. The program goes on (it is not ended
            // under the player): the service stays unstarted and offline,
            // so its requests answer their offline values, and the player
            // is told so once.
            init_ = true;
            // Returning here skips the host change, the boot counters, Save and the removal of the
            // reset mark, so a pending reset stays stored for the next Init that runs in full.
            ContinueOffline(u"ﾒｯｾｰｼﾞ");
            return;
          }
        }
      }
    }
  }
  if (!h.OrEmpty().starts_with(u"http")) h = u"https://" + h;
  if (!h.OrEmpty().ends_with(u'/')) h += u'/';
  // A host without a scheme gets https as well: HTTPS is on in this build.
  h = io::Http::GetHttpsUrl(h);
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    host_ = h;
  }
  // Tested before the increment below, while 0 still means that no start has been counted.
  if (startCount_ == 0) AccessCounter(ACCESSCOUNT_COMMON, u"first_boot");
  AccessCounter(ACCESSCOUNT_COMMON, u"boot");
  // Stops at the largest 32-bit value, because going past it would be signed overflow.
  if (startCount_ != 2147483647) ++startCount_;
  init_ = true;
  Save();
  // The mark is removed after Save, so a run that breaks off earlier still finds the reset pending
  // next time.
  if (reset == 1) {
    ui::UiThread::RunOnUiThread(
        [] {
          io::PlayerPrefs::DeleteKey(PREF_RESET);
          io::PlayerPrefs::Save();
        },
        true);
  }
}

void ServiceClient::ContinueOffline(const String& title) {
  SetOfflineMode(true);
  ui::Dialog told(ui::Dialog::DIALOG_INFO, title);
  told.SetText(util::Language::Japanese() ? String(CONTINUE_OFFLINE_TEXT) : String(CONTINUE_OFFLINE_TEXT_EN));
  told.Show();
}

void ServiceClient::Start() {
  if (!init_) throw InvalidOperationException(u"ArdelServiceが初期化されていません");
  // Once the "end" step has run, further calls do nothing. If a step throws, start_ stays false
  // and processNow_ stays put, so a later call resumes at that step.
  if (start_) return;
  prgStart_[0].store(0);
  prgStart_[1].store(0);
  if (!OfflineMode() && networkLevel_ > 0) {
    const bool reachable = ui::UiThread::RunOnUiThread(
        [this]() -> bool {
          try {
            for (int32_t attempt = 0; !CheckNetwork(); ++attempt) {
              // The first failed check asks at once; from the second on, half a second passes
              // before the dialog returns, so quick retries do not flash it.
              if (attempt >= 1) java::lang::JThread::Sleep(500);
              const bool ja = util::Language::Japanese();
              ui::Dialog dialog(Config::GUI_DIALOG ? ui::Dialog::DIALOG_ERROR : ui::Dialog::DIALOG_YESNO,
                                ja ? u"接続確認" : u"Connection");
              dialog.SetText(ja ? String(u"ネットワークが検出されませんでした。\n電波が無いか、通信が許可されていない可"
                                         u"能性があります。")
                                : String(u"Network was not detected. \nOr radio waves do not, there is a possibility "
                                         u"that the communication is not permitted."));
              if (Config::GUI_DIALOG) {
                dialog.Show();
                return false;
              }
              dialog.SetButtons(util::StringUtil::Split(ja ? u"再接続,中止" : u"Retry,Cancel", u","));
              if (dialog.Show() != ui::Dialog::BUTTON_YES) return false;
            }
            return true;
          } catch (...) {
            // A failure of the check itself counts as reachable, so start-up goes on to the login
            // instead of falling back to offline.
            return true;
          }
        },
        true);
    if (!reachable) {
      // The player gave up on the network: the program goes on without the
      // service, offline, and says so once.
      ui::UiThread::RunOnUiThread([] { ContinueOffline(util::Language::Japanese() ? u"接続確認" : u"Connection"); },
                                  true);
      // start_ is still false here and the step index untouched. A later Start skips the check,
      // offline mode now being on, and runs the steps.
      return;
    }
  }
  for (;;) {
    const int32_t now = processNow_.load();
    String name;
    {
      std::lock_guard<std::mutex> hold(processLock_);
      // The size is read again each round, so steps added during start-up are run too. The lock is
      // released before the step runs, since a step may call AddStartProcess.
      if (now >= static_cast<int32_t>(processList_.size())) break;
      name = processList_[static_cast<size_t>(now)].Name;
    }
    if (name == u"login") {
      // Level 2 and above asks for retries in any case, level 1 only when the network check fails,
      // and level 0 never.
      const bool retry = networkLevel_ >= 2 || (networkLevel_ == 1 && !CheckNetwork());
      ConnectLogin(false, retry);
      SetSystemStartProgress(50);
    } else if (name == u"applist") {
      try {
        UpdateAppList();
      } catch (const std::exception& e) {
        // A failed list update is logged and start-up continues; the system progress still reaches
        // 100.
        util::Log::Info(u"applist", &e);
      }
      SetSystemStartProgress(100);
    } else if (name == u"start") {
      OnStart();
    } else if (name == u"end") {
      SetOnStartProgress(100);
      start_ = true;
    } else {
      OnStart(name);
    }
    // Advanced after the step returns, so GetStartProgress does not count a running step as
    // finished.
    processNow_.fetch_add(1);
  }
}

void ServiceClient::Restart(const String& userId) {
  const bool wasInit = init_;
  try {
    // The outbox is sent while the old user id is still in place. Its failure is ignored so that
    // it cannot block the restart.
    ExecuteConnectTask();
  } catch (...) {
  }
  // Has to precede Init, which reads the mark and then ignores the old record. Before the first
  // Init this mark is the whole effect of Restart.
  Reset();
  if (!wasInit) return;
  init_ = false;
  start_ = false;
  login_.store(false);
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    userId_ = userId.IsNull() ? String::Empty() : userId;
    friendId_ = String::Empty();
    netUserId_ = String::Empty();
  }
  flag_.store(0);
  // Copied out because Init locks stateLock_ itself and writes the very fields these come from.
  String develop, pub;
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    develop = developHost_;
    pub = publicHost_;
  }
  ui::UiThread::RunOnUiThread([&] { Init(appliVersion_, develop, pub, ByteArray(), networkLevel_); }, true);
  Start();
  // The save inside Init came before the login, so the record is handed over again with what Start
  // changed.
  Save();
}

// Erases nothing itself: it stores a mark, written out at once so that it survives the program's
// end, and Init acts on it.
void ServiceClient::Reset() {
  ui::UiThread::RunOnUiThread(
      [] {
        io::PlayerPrefs::SetInt(PREF_RESET, 1);
        io::PlayerPrefs::Save();
      },
      true);
}

void ServiceClient::SetSaveHook(std::function<void(const ByteArray&)> hook) {
  std::lock_guard<std::mutex> hold(saveHookLock_);
  saveHook_ = std::move(hook);
}

void ServiceClient::Save() {
  std::function<void(const ByteArray&)> hook;
  {
    std::lock_guard<std::mutex> hold(saveHookLock_);
    // The hook is copied and called outside the lock, so it may itself call SetSaveHook or Save
    // without a deadlock.
    hook = saveHook_;
  }
  if (hook) hook(Write());
}

// ---- Connection scopes ----

std::shared_ptr<io::HttpObject> ServiceClient::NewRequest(bool retry) {
  auto http = std::make_shared<io::HttpObject>(retry, transport_);
  http->timeout_ = requestTimeout_;
  http->maxReplyBytes_ = maxReplyBytes_;
  return http;
}

// The caller must keep the returned object, since dropping it closes the scope at once.
std::unique_ptr<ConnectionScope> ServiceClient::ReadyConnection() {
  return std::make_unique<Scope>(connections_, NewRequest(false));
}

int32_t ServiceClient::ConnectionCount() const {
  std::lock_guard<std::mutex> hold(connections_->connectsLock_);
  return static_cast<int32_t>(connections_->connects_.size());
}

std::shared_ptr<io::HttpObject> ServiceClient::ScopeObject() {
  std::lock_guard<std::mutex> hold(connections_->connectsLock_);
  const std::thread::id self = std::this_thread::get_id();
  for (const auto& e : connections_->connects_) {
    // Entries stay in opening order, so with nested scopes on one thread the oldest open one is
    // used. The returned pointer keeps the request object alive even if the scope is disposed
    // meanwhile.
    if (e.thread == self) return e.http;
  }
  return nullptr;
}

// ---- Time ----

int64_t ServiceClient::ParseServerTime(const String& reply) {
  const int64_t time = java::lang::JLong::ParseLong(reply);
  // The message leaves the value out: a "404" in it would read as a missing
  // endpoint and end the clock's refresh.
  if (time < EARLIEST_SERVER_TIME || time >= LATEST_SERVER_TIME) {
    throw IOException("The server's time lies outside the accepted range.");
  }
  return time;
}

void ServiceClient::ConnectTime() {
  int64_t time;
  if (OfflineMode()) {
    time = java::lang::JSystem::CurrentTimeMillis();
  } else {
    ByteArray body = transport_->Get(MakeUrl(u"time.php"), MAX_TIME_REPLY_BYTES);
    // An absent body becomes an empty text, as a null pointer with length 0 is a valid
    // string_view.
    const uint8_t* bytes = body.IsNull() ? nullptr : body.data();
    const std::size_t length = body.IsNull() ? 0 : static_cast<std::size_t>(body.Length());
    time = ParseServerTime(String::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes), length)));
  }
  // Reached only after the request and the range check have succeeded, so a failure leaves the
  // clock as it was.
  util::ClockTime::SetTime(time, CLOCK_PRECISION);
}

}  // namespace ardel::stage::system
