// The service object's own conversations: the outbox and its sending, the
// routing of plain requests through the calling thread's scope, the request
// entry points, the login with its after-login step, the access counters and
// the maker's app list.
#include <algorithm>
#include <string>

#include "framework/app/services/PluginShellServices.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JLong.h"
#include "framework/base/NumberText.h"
#include "framework/base/StringEx.h"
#include "framework/base/StringUtil.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/storage/Storage.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"

namespace ardel::stage::system {
namespace {

using std::u16string;

constexpr int64_t DAY_MILLIS = 86400000;

String Utf8(const ByteArray& b) {
  if (b.IsNull() || b.Length() == 0) return String::Empty();
  return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length())));
}

// The pieces between line feeds (or commas), untrimmed, empty ones kept.
std::vector<u16string> Cut(const u16string& text, char16_t sep) {
  std::vector<u16string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(sep, from);
    out.push_back(text.substr(from, at == u16string::npos ? u16string::npos : at - from));
    if (at == u16string::npos) break;
    from = at + 1;
  }
  return out;
}

String Joined(const std::vector<AccessCount>& list) {
  u16string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += u",";
    out += list[i].ToString().OrEmpty();
  }
  return String(out);
}

// `sent` with the counts added meanwhile (`now`) added back by name.
std::vector<AccessCount> AddBack(std::vector<AccessCount> sent, const std::vector<AccessCount>& now) {
  for (const AccessCount& c : now) {
    auto it = std::find_if(sent.begin(), sent.end(), [&](const AccessCount& s) { return s.name_ == c.name_; });
    if (it != sent.end()) {
      it->value_ += c.value_;
    } else {
      sent.push_back(c);
    }
  }
  return sent;
}

bool DevelopmentService() { return Config::DEBUG || ui::ActionReplay::Mode() != ui::ActionReplay::Modes::None; }

}  // namespace

// ---- Outbox ----

std::shared_ptr<ServiceClient> ServiceClient::Current() {
  auto client = std::dynamic_pointer_cast<ServiceClient>(ArdelBase::GetInstance());
  if (!client) throw InvalidOperationException("No online service client is installed.");
  return client;
}

void ServiceClient::ConnectAsync(const String& cgi, const ByteArray& send, int32_t countMax, int32_t dayMax) {
  Current()->AddConnectTask(cgi, send, countMax, dayMax);
}

void ServiceClient::AddConnectTask(const String& cgi, const ByteArray& send, int32_t countMax, int32_t dayMax) {
  ConnectTask task;
  task.url_ = MakeUrl(cgi, send);
  if (!send.IsNull()) task.send_ = ByteArray::FromRange(send.data(), send.data() + send.Length());
  task.dayMax_ = std::min(dayMax, 100);
  task.countMax_ = std::min(countMax, 100);
  task.count_ = 0;
  task.time_ = util::ClockTime::GetTime();
  // Appended under the outbox's lock: a sender drains it meanwhile.
  std::lock_guard<std::mutex> hold(connectTaskListLock_);
  connectTaskList_.push_back(std::move(task));
}

int32_t ServiceClient::GetAsyncConnectNum() {
  std::lock_guard<std::mutex> hold(connectTaskListLock_);
  return static_cast<int32_t>(connectTaskList_.size());
}

std::vector<ConnectTask> ServiceClient::ConnectTasks() {
  std::lock_guard<std::mutex> hold(connectTaskListLock_);
  return connectTaskList_;
}

void ServiceClient::ExecuteConnectTask() {
  if (!login_.load()) return;
  std::lock_guard<std::recursive_mutex> run(ExecuteConnectTask_Lock);
  for (;;) {
    ConnectTask task;
    {
      std::lock_guard<std::mutex> hold(connectTaskListLock_);
      if (connectTaskList_.empty()) break;
      task = std::move(connectTaskList_.front());
      connectTaskList_.erase(connectTaskList_.begin());
    }
    task.count_ = std::min(task.count_ + 1, MAX_ATTEMPTS);
    String url = task.url_;
    if (url.OrEmpty().find(u"&userid=") == u16string::npos) url = url + u"&userid=" + GetUserId();
    try {
      HttpConnect(url, task.send_, true);
    } catch (const std::exception& e) {
      const int32_t code = LastErrorCode();
      if (code != 2) {
        const int64_t days = (util::ClockTime::GetTime() - task.time_) / DAY_MILLIS;
        const bool inDays = task.dayMax_ == -1 || days < task.dayMax_;
        const bool inCount = task.countMax_ == -1 || task.count_ < task.countMax_;
        if (inDays && inCount) {
          std::lock_guard<std::mutex> hold(connectTaskListLock_);
          connectTaskList_.push_back(std::move(task));
        }
      }
      util::Log::Info(u"outbox", &e);
      break;
    }
  }
}

void ServiceClient::ExecuteAsyncConnects() {
  try {
    ExecuteConnectTask();
  } catch (...) {
  }
}

// ---- Plain requests ----

int32_t ServiceClient::LastErrorCode() {
  if (auto scope = ScopeObject()) return scope->GetErrorCode();
  return io::Http::GetErrorCode();
}

std::vector<ByteArray> ServiceClient::HttpConnect(const String& url, const ByteArray& send, bool check, bool split) {
  if (isStartConnectBatching_.load()) {
    if (auto items = RegistConnectBatching(url, send, check, split)) return *items;
  }
  if (auto scope = ScopeObject()) return scope->Connect(url, send, check, split);
  return io::Http::Connect(url, send, check, split, transport_, requestTimeout_, maxReplyBytes_);
}

ByteArray ServiceClient::HttpConnect(const String& url, const ByteArray& send, bool check) {
  std::vector<ByteArray> parts = HttpConnect(url, send, check, false);
  return parts.empty() ? ByteArray(0) : parts.front();
}

std::vector<ByteArray> ServiceClient::Request(const String& cgi, const ByteArray& send, bool split, bool autoLogin) {
  if (autoLogin && !cgi.IsNull() && !OfflineMode() && !login_.load()) ConnectLogin(false, false);
  std::vector<ByteArray> reply;
  if (!cgi.IsNull()) reply = HttpConnect(MakeUrl(cgi, send), send, true, split);
  if (!OfflineMode() && autoLogin) Connected(cgi, send, split);
  return reply;
}

std::vector<ByteArray> ServiceClient::Connect(const String& cgi, const ByteArray& send, bool split, bool autoLogin) {
  return Current()->Request(cgi, send, split, autoLogin);
}

ByteArray ServiceClient::Connect(const String& cgi, const ByteArray& send) {
  std::vector<ByteArray> parts = Connect(cgi, send, false, true);
  return parts.empty() ? ByteArray() : parts.front();
}

// ---- Login ----

String ServiceClient::PackageName() { return Service<native::PluginShellServices>::Get()->GetPackageName(); }

String ServiceClient::GetUserId() {
  std::lock_guard<std::mutex> hold(stateLock_);
  return userId_;
}

String ServiceClient::GetFriendId() {
  std::lock_guard<std::mutex> hold(stateLock_);
  return friendId_;
}

String ServiceClient::GetNetUserId() {
  std::lock_guard<std::mutex> hold(stateLock_);
  return netUserId_;
}

void ServiceClient::SetNetUserId(const String& id) {
  std::lock_guard<std::mutex> hold(stateLock_);
  netUserId_ = id.IsNull() ? String::Empty() : id;
}

int32_t ServiceClient::GetNetUserIdInt() {
  const String id = GetNetUserId();
  if (id.IsNullOrEmpty()) return -1;
  return java::lang::JInteger::ParseInt(id);
}

Array<String> ServiceClient::ConnectGift(const String& code) {
  if (OfflineMode()) return Array<String>(0);
  const std::vector<ByteArray> parts = Request(String(u"gift.php") + MakeQuery(u"pw", code), ByteArray(), false, true);
  const String text = parts.empty() ? String::Empty() : Utf8(parts.front());
  if (text.IsNullOrEmpty()) return Array<String>(0);
  return util::StringUtil::Split(text, u"\n", true);
}

bool ServiceClient::IsAutoBackup() {
  return ui::UiThread::RunOnUiThread([] { return io::PlayerPrefs::GetInt(u"BACKUP_AUTO", 1) == 1; }, true);
}

void ServiceClient::SetIsAutoBackup(bool on) {
  ui::UiThread::RunOnUiThread(
      [on] {
        io::PlayerPrefs::SetInt(u"BACKUP_AUTO", on ? 1 : 0);
        io::PlayerPrefs::Save();
      },
      true);
}

int32_t ServiceClient::GetUserIdInt() {
  const String id = GetUserId();
  if (id.IsNullOrEmpty()) return -1;
  return java::lang::JInteger::ParseInt(id);
}

int32_t ServiceClient::GetFriendIdInt() {
  const String id = GetFriendId();
  if (id.IsNullOrEmpty()) return -1;
  return java::lang::JInteger::ParseInt(id);
}

String ServiceClient::GetArgument(int32_t i) const {
  if (i < 0 || i >= arguments_.Length()) return String::Empty();
  return arguments_[i];
}

int32_t ServiceClient::GetArgumentInt(int32_t i) const {
  if (i < 0 || i >= argumentsInt_.Length()) return 0;
  return argumentsInt_[i];
}

Array<String> ServiceClient::CgiLogin(const String& userid, const String& c, const String& pkg, const String& r) {
  if (OfflineMode()) return Array<String>();
  String cgi = String(u"login.php") + MakeQuery(u"userid", userid) + MakeQuery(u"c", c) + MakeQuery(u"pkg", pkg) +
               MakeQuery(u"r", r);
  ByteArray body;
  OnPreConnection(cgi, body);
  const String url = MakeUrl(cgi, body);
  const ByteArray reply = HttpConnect(url, body, true);
  OnPostConnection(cgi, body, reply);
  u16string text = Utf8(reply).OrEmpty();
  if (text.starts_with(u"\uFEFF")) text.erase(0, 1);
  return util::StringUtil::Split(String(text), u"\n");
}

bool ServiceClient::ConnectLogin(bool enforce, bool retry) {
  const int32_t now = processNow_.load();
  auto setTaskIndex = [&](int32_t index) {
    std::lock_guard<std::mutex> hold(processLock_);
    if (now >= 0 && now < static_cast<int32_t>(processList_.size()) &&
        processList_[static_cast<size_t>(now)].Name == u"login") {
      processList_[static_cast<size_t>(now)].TaskIndex = index;
    }
  };
  if (!OfflineMode()) {
    const bool was = io::Http::IsRetryEnable();
    if (retry) io::Http::SetIsRetryEnable(true);
    Array<String> lines;
    try {
      lines = CgiLogin(GetUserId(), java::util::JLocale::GetDefault().GetCountry(), PackageName(), u"0");
    } catch (...) {
      io::Http::SetIsRetryEnable(was);
      if (enforce || networkLevel_ >= 2 || (networkLevel_ == 1 && !CheckNetwork())) throw;
      return false;
    }
    io::Http::SetIsRetryEnable(was);
    SetSystemStartProgress(25);
    setTaskIndex(1);
    if (lines.Length() < 5) throw FormatException("The login reply has fewer than five lines.");
    const int32_t latest = java::lang::JInteger::ParseInt(lines[0]);
    const int64_t serverTime = java::lang::JLong::ParseLong(lines[1]);
    const int32_t pkgId = java::lang::JInteger::ParseInt(lines[4]);
    Array<String> args(0);
    Array<int32_t> argsInt(0);
    if (lines.Length() >= 7) {
      args = util::StringUtil::Split(lines[6], u",");
      argsInt = Array<int32_t>(args.Length());
      for (int32_t i = 0; i < args.Length(); ++i) {
        const String& a = args[i];
        int32_t v = 0;
        try {
          v = java::lang::JInteger::ParseInt(a);
        } catch (const FormatException&) {
          const u16string s = a.OrEmpty();
          if (s.starts_with(u"0x")) {
            try {
              v = static_cast<int32_t>(std::stoul(String(s.substr(2)).ToUtf8(), nullptr, 16));
            } catch (...) {
              v = 0;
            }
          }
        }
        argsInt[i] = v;
      }
    }
    latestVersion_ = latest;
    {
      std::lock_guard<std::mutex> hold(stateLock_);
      userId_ = lines[2];
      friendId_ = lines[3];
    }
    pkgId_ = pkgId;
    arguments_ = args;
    argumentsInt_ = argsInt;
    util::ClockTime::SetTime(serverTime, CLOCK_PRECISION);
  }
  if (accountType_ == -1) accountType_ = DevelopmentService() ? 0 : 1;
  Save();
  login_.store(true);
  if (!OfflineMode()) Request(String(), ByteArray(), false, true);
  SetSystemStartProgress(50);
  setTaskIndex(2);
  return true;
}

void ServiceClient::ConnectNotificationRegist(const String& token) {
  if (OfflineMode()) return;
  const String cgi = String(u"notification.php") + MakeQuery(u"friendid", GetFriendId()) +
                     MakeQuery(u"mode", u"regist") + MakeQuery(u"gcmid", token);
  HttpConnect(MakeUrl(cgi, ByteArray()), ByteArray(), true, false);
}

void ServiceClient::Connected(const String& cgi, const ByteArray& send, bool split) {
  (void)cgi, (void)send, (void)split;
  if (PushEnabled()) {
    try {
      const String token = PushToken();
      if (!token.IsNullOrEmpty() && token != gcmId_) {
        ConnectNotificationRegist(token);
        gcmId_ = token;
      }
    } catch (const std::exception& e) {
      util::Log::Info(u"notification", &e);
    }
  }
  try {
    ConnectAccessCounter();
  } catch (...) {
  }
  try {
    ExecuteConnectTask();
  } catch (...) {
  }
}

// ---- Access counters ----

void ServiceClient::AccessCounter(int32_t kind, const String& name, int64_t up, bool save) {
  {
    std::lock_guard<std::mutex> hold(countersLock_);
    std::vector<AccessCount>& list = kind == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
    auto it = std::find_if(list.begin(), list.end(), [&](const AccessCount& c) { return c.name_ == name; });
    if (it != list.end()) {
      it->value_ += up;
    } else if (static_cast<int32_t>(list.size()) < MAX_COUNTERS) {
      list.push_back({name, up});
    }
  }
  if (save) {
    try {
      Save();
    } catch (...) {
    }
  }
}

std::vector<AccessCount> ServiceClient::AccessCounts(int32_t kind) {
  std::lock_guard<std::mutex> hold(countersLock_);
  return kind == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
}

void ServiceClient::SendCounters(int32_t kind, const String& cgi, bool withPackage) {
  std::vector<AccessCount> sent;
  {
    std::lock_guard<std::mutex> hold(countersLock_);
    std::vector<AccessCount>& list = kind == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
    if (list.empty()) return;
    sent.swap(list);
  }
  String endpoint = cgi + MakeQuery(u"values", Joined(sent));
  if (withPackage) endpoint = endpoint + MakeQuery(u"pkg", PackageName());
  try {
    HttpConnect(MakeUrl(endpoint, ByteArray()), ByteArray(), true);
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"counter", &e);
    {
      std::lock_guard<std::mutex> hold(countersLock_);
      std::vector<AccessCount>& list = kind == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
      list = AddBack(std::move(sent), list);
    }
    throw;
  }
  Save();
}

void ServiceClient::ConnectAccessCounter() {
  if (!login_.load() || OfflineMode()) return;
  SendCounters(ACCESSCOUNT_COMMON, u"counter.php", true);
  SendCounters(ACCESSCOUNT_USER, u"user_counter.php", false);
}

// ---- App list ----

std::vector<GameAppli> ServiceClient::LoadAppList(const ByteArray& data, int32_t& date) {
  date = -1;
  std::vector<GameAppli> list;
  if (data.IsNull() || data.Length() == 0) return list;
  java::io::ByteArrayInputStream in(data);
  date = util::StreamUtil::ReadInt(in);
  const String text = util::StreamUtil::ReadString(in);
  const std::vector<u16string> lines = Cut(text.OrEmpty(), u'\n');
  std::array<int32_t, 50> column;
  column.fill(-1);
  const std::vector<u16string> header = Cut(lines[0], u',');
  for (size_t j = 0; j < header.size(); ++j) {
    const int32_t field = java::lang::JInteger::ParseInt(String(header[j]));
    if (field >= 0 && field < 50) column[static_cast<size_t>(field)] = static_cast<int32_t>(j);
  }
  for (size_t l = 1; l < lines.size(); ++l) {
    const std::vector<u16string> cells = Cut(lines[l], u',');
    auto cell = [&](int32_t field) -> const u16string* {
      const int32_t j = column[static_cast<size_t>(field)];
      if (j < 0) return nullptr;
      if (static_cast<size_t>(j) >= cells.size()) throw FormatException("An app list line lacks a column.");
      return &cells[static_cast<size_t>(j)];
    };
    auto text = [&](int32_t field) {
      const u16string* c = cell(field);
      return c ? String(*c) : String();
    };
    auto number = [&](int32_t field) {
      const u16string* c = cell(field);
      return c ? java::lang::JInteger::ParseInt(String(*c)) : 0;
    };
    auto day = [&](int32_t field) {
      const u16string* c = cell(field);
      if (!c) return -1;
      int64_t v = java::lang::JLong::ParseLong(String(*c));
      if (v < -1) v = 0;
      return static_cast<int32_t>(v);
    };
    GameAppli a;
    a.Pid = number(0);
    if (const u16string* c = cell(1)) {
      u16string l = *c;
      while (!l.empty() && l.front() <= u' ') l.erase(0, 1);
      while (!l.empty() && l.back() <= u' ') l.pop_back();
      a.Language = java::lang::StringEx::ToLowerCase(String(l));
    }
    a.Name = text(2);
    a.AndPkg = text(10);
    a.AndPrice = number(11);
    a.AndDate = day(12);
    a.IOSId = text(20);
    a.IOSPrice = number(21);
    a.IOSDate = day(22);
    a.IOSPkg = text(23);
    list.push_back(std::move(a));
  }
  return list;
}

int32_t ServiceClient::AppListDate() const {
  std::lock_guard<std::mutex> hold(appListLock_);
  return appListDate_;
}

void ServiceClient::LoadAppList() {
  auto take = [this](const ByteArray& data) {
    int32_t date = -1;
    std::vector<GameAppli> list = LoadAppList(data, date);
    std::lock_guard<std::mutex> hold(appListLock_);
    if (date > appListDate_) {
      appList_ = std::move(list);
      appListDate_ = date;
    }
  };
  try {
    const ByteArray packaged = io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, APPLIST_RESOURCE);
    if (!packaged.IsNull()) take(packaged);
  } catch (const std::exception& e) {
    util::Log::Info(u"applist", &e);
  }
  try {
    ByteArray cached = io::Storage::Read(io::Storage::MEDIA_DATAFOLDER, true, APPLIST_FILE);
    if (!cached.IsNull()) {
      util::Encrypter::Decode(cached);
      take(cached);
    }
  } catch (const std::exception& e) {
    util::Log::Info(u"applist", &e);
  }
}

ByteArray ServiceClient::ConnectAppList(int32_t date) {
  if (!IsUpdateAppList.load()) return ByteArray();
  const String cgi = CommonServer() + u"com/cgi/appli.php?mode=update&date=" + FormatInt(date);
  std::vector<ByteArray> parts = Request(cgi, ByteArray(), false, true);
  if (parts.empty() || parts.front().IsNull() || parts.front().Length() == 0) return ByteArray();
  return parts.front();
}

void ServiceClient::UpdateAppList() {
  const ByteArray reply = ConnectAppList(AppListDate());
  if (reply.IsNull()) return;
  int32_t date = -1;
  std::vector<GameAppli> list = LoadAppList(reply, date);
  {
    std::lock_guard<std::mutex> hold(appListLock_);
    appList_ = std::move(list);
    appListDate_ = date;
  }
  ByteArray cache = ByteArray::FromRange(reply.data(), reply.data() + reply.Length());
  util::Encrypter::Encode(cache);
  io::Storage::Write(io::Storage::MEDIA_DATAFOLDER, true, APPLIST_FILE, cache);
}

std::vector<GameAppli> ServiceClient::GetAppList(bool languageOnly, bool releaseOnly) {
  bool empty;
  {
    std::lock_guard<std::mutex> hold(appListLock_);
    empty = appList_.empty();
  }
  if (empty) LoadAppList();
  const bool ja = util::Language::Japanese();
  const bool en = util::Language::English();
  std::vector<GameAppli> out;
  std::lock_guard<std::mutex> hold(appListLock_);
  for (const GameAppli& a : appList_) {
    const bool language =
        !languageOnly || a.Language.IsNullOrEmpty() || ((!ja || a.Language == u"ja") && (!en || a.Language == u"en"));
    bool release = true;
    if (releaseOnly) {
      if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID)
        release = a.IsReleaseAndroid();
      else if (Config::APPLI_TYPE == Config::APPLITYPE_IPHONE)
        release = a.IsReleaseIOS();
      else if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM)
        release = false;
    }
    if (language && release) out.push_back(a);
  }
  return out;
}

}  // namespace ardel::stage::system
