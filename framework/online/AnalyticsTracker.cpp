/*
 * Turns page views into complete request addresses, keeps them in a bounded queue and sends them
 * from a background thread. A hit goes from TrackPageView through Append into the buffer, is
 * mirrored to the preference store by Save, and is taken off by Run once its request went through.
 * Setup has to come first: it raises the flag that tracking, saving and dispatching check.
 * TrackPageView doesn't start the sender, so a DispatchPageView call must follow. The recursive
 * lock guards the buffer; two plain mutexes guard the thread and the transport.
 */
#include "framework/online/AnalyticsTracker.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "framework/app/services/PluginShellServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JLong.h"
#include "framework/base/JRandom.h"
#include "framework/base/JSystem.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/HttpObject.h"

namespace ardel::stage::analytics {
namespace {

// Recursive because Setup holds it across TrackPageView, whose Append takes it again on the same
// thread.
std::recursive_mutex& Lock() {
  static std::recursive_mutex lock;
  return lock;
}
std::vector<AnalyticsData>& Buffer() {
  static std::vector<AnalyticsData> buffer;
  return buffer;
}
std::atomic<bool> isSetup{false};
std::atomic<bool> sending{false};
std::mutex threadLock;
std::thread sender;
std::mutex transportLock;
std::shared_ptr<system::HttpTransport> transport;

String Decimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// Appends under the lock; the oldest hits go first past the bound.
void Append(AnalyticsData hit) {
  std::lock_guard<std::recursive_mutex> hold(Lock());
  std::vector<AnalyticsData>& b = Buffer();
  b.push_back(std::move(hit));
  // More than one hit can go at once, since Setup takes over a stored queue at its full length:
  // 520 restored hits and a new one erase 21.
  if (b.size() > AnalyticsTracker::MAX_QUEUED_HITS)
    b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() - AnalyticsTracker::MAX_QUEUED_HITS));
}

// Keeps empty pieces and answers at least one: "a||b" split at "|" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::u16string> SplitAt(const std::u16string& s, char16_t c) {
  std::vector<std::u16string> out;
  size_t from = 0;
  for (;;) {
    const size_t at = s.find(c, from);
    out.push_back(s.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from));
    if (at == std::u16string::npos) return out;
    from = at + 1;
  }
}

}  // namespace

String AnalyticsTracker::MakeClientId() {
  static std::mutex lock;
  static std::mt19937_64 generator{std::random_device{}()};
  uint64_t hi, lo;
  {
    std::lock_guard<std::mutex> hold(lock);
    hi = generator();
    lo = generator();
  }
  // Version 4, variant 10.
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  // The third group therefore starts with 4 and the fourth with 8, 9, a or b.
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  // 32 digits, 4 hyphens and the closing zero.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
  return String::FromUtf8(text);
}

String AnalyticsTracker::Encode(const String& url) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works on UTF-8 bytes, so "/" becomes "%2F" and "é" becomes "%C3%A9". The unsigned type keeps
  // `c >> 4` within 0 to 15 for bytes above 0x7F.
  for (unsigned char c : url.OrEmpty().empty() ? std::string() : url.ToUtf8()) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return String::FromUtf8(out);
}

String AnalyticsTracker::GetApplicationName() {
  const std::u16string name = Service<native::PluginShellServices>::Get()->GetPackageName().OrEmpty();
  const size_t dot = name.rfind(u'.');
  return String(dot == std::u16string::npos ? name : name.substr(dot + 1));
}

// {"menu", "top"} gives "/menu/top", under package "a.b" "/a.b/menu/top", and no parts give "/". A
// null part counts as empty but keeps its slash; a leading slash already there isn't doubled.
String AnalyticsTracker::PagePath(bool packageName, const std::vector<String>& p) {
  std::u16string path;
  for (size_t i = 0; i < p.size(); ++i) path += (i ? u"/" : u"") + p[i].OrEmpty();
  if (!path.starts_with(u"/")) path = u"/" + path;
  if (packageName) path = u"/" + Service<native::PluginShellServices>::Get()->GetPackageName().OrEmpty() + path;
  return String(path);
}

// A leading "1", then one line per hit with tabs between its fields; an empty queue is just "1".
// Nothing is escaped, so an address must hold no tab or newline.
String AnalyticsTracker::Stored(const std::vector<AnalyticsData>& queue) {
  std::u16string out = u"1";
  for (size_t i = 0; i < queue.size(); ++i) {
    if (i) out += u'\n';
    out +=
        queue[i].Url.OrEmpty() + u"\t" + Decimal(queue[i].Retry).OrEmpty() + u"\t" + Decimal(queue[i].Date).OrEmpty();
  }
  return String(out);
}

std::vector<AnalyticsData> AnalyticsTracker::Restored(const String& stored, bool& ok) {
  ok = true;
  std::vector<AnalyticsData> out;
  const std::u16string text = stored.OrEmpty();
  // Nothing after the leading character is an empty queue, not a malformed one. The character
  // itself isn't compared.
  if (text.size() <= 1) return out;
  for (const std::u16string& line : SplitAt(text.substr(1), u'\n')) {
    const std::vector<std::u16string> f = SplitAt(line, u'\t');
    try {
      // Thrown so that a short line leaves by the same way as a number that doesn't parse. Fields
      // past the third are ignored.
      if (f.size() < 3) throw FormatException(u"a stored hit is cut");
      out.push_back(
          {String(f[0]), java::lang::JInteger::ParseInt(String(f[1])), java::lang::JLong::ParseLong(String(f[2]))});
    } catch (const std::exception&) {
      ok = false;
      return out;
    }
  }
  return out;
}

void AnalyticsTracker::TrackPageView(bool packageName, const String& id, const std::vector<String>& p) {
  if (!isSetup.load()) return;
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  java::util::JRandom z(static_cast<int64_t>(static_cast<uint32_t>(now)));
  // The client id is new for each hit, so it doesn't tie two hits together. `id` and the
  // application name go in unencoded and must already fit a query; the mask keeps z from being
  // negative.
  const String url = Config::ANALYTICS_COLLECTOR + u"collect?&v=1&tid=" + id + u"&cid=" + MakeClientId() + u"&t=" +
                     HIT_TYPES[static_cast<size_t>(HitType::PageView)] + u"&dl=" + Encode(Config::ANALYTICS_PORTAL) +
                     u"&an=" + GetApplicationName() + u"&dp=" + Encode(PagePath(packageName, p)) + u"&z=" +
                     Decimal(z.NextInt() & 0x7FFFFFFF);
  Append({url, 0, util::ClockTime::GetTime()});
  Save();
}

void AnalyticsTracker::Setup() {
  // Raised before the work, because TrackPageView and Save do nothing while it is down. The
  // exchange lets only one of several callers through.
  if (isSetup.exchange(true)) return;
  try {
    const String stored = io::PlayerPrefs::GetString(ANALYTICS_KEY, String());
    if (!stored.IsNullOrEmpty()) {
      bool ok = true;
      {
        std::lock_guard<std::recursive_mutex> hold(Lock());
        Buffer() = Restored(stored, ok);
      }
      // The hits read before the bad line stay queued and go out with a later dispatch.
      if (!ok) return;
      DispatchPageView();
      return;
    }
    const String referrer = installReferrer_ ? installReferrer_() : String();
    {
      std::lock_guard<std::recursive_mutex> hold(Lock());
      Buffer().clear();
      if (!referrer.IsNullOrEmpty()) {
        TrackPageView(true, PROPERTY_INSTALL, {u"referrer", referrer});
      } else if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::STAGE_EDITOR && !Config::DEBUG) {
        const java::util::JLocale l = java::util::JLocale::GetDefault();
        TrackPageView(true, PROPERTY_INSTALL,
                      {u"noreferrer",
                       l.GetCountry().IsNullOrEmpty() ? l.GetLanguage() : l.GetLanguage() + u"-" + l.GetCountry()});
      }
      // Needed even when no hit was queued: the stored "1" makes the next start take the restore
      // branch instead of queueing an install hit.
      Save();
    }
    DispatchPageView();
  } catch (const std::exception& e) {
    util::Log::Info(u"AnalyticsTracker.Setup", &e);
  }
}

void AnalyticsTracker::Save() {
  if (!isSetup.load()) return;
  try {
    // The text is built on the UI thread at the moment of writing, not by the caller, so of two
    // saves close together the later can't store an older queue.
    ui::UiThread::RunOnUiThread(
        [] {
          String text;
          {
            std::lock_guard<std::recursive_mutex> hold(Lock());
            text = Stored(Buffer());
          }
          io::PlayerPrefs::SetString(ANALYTICS_KEY, text);
          io::PlayerPrefs::Save();
        },
        true);
  } catch (const std::exception&) {
  }
}

void AnalyticsTracker::DispatchPageView() {
  if (!isSetup.load() || Config::STAGE_EDITOR) return;
  {
    std::lock_guard<std::recursive_mutex> hold(Lock());
    if (Buffer().empty()) return;
  }
  // Held over the claim, the join and the start, so only one caller at a time replaces the thread.
  std::lock_guard<std::mutex> hold(threadLock);
  if (sending.exchange(true)) return;
  // Assigning to a joinable std::thread would terminate the program. The wait is short, as
  // `sending` was already down.
  if (sender.joinable()) sender.join();  // an ended one
  sender = std::thread(Run);
}

void AnalyticsTracker::Run() {
  std::shared_ptr<system::HttpTransport> over;
  {
    std::lock_guard<std::mutex> hold(transportLock);
    // Taken once, so a SetTransport made while hits go out counts from the next sender on.
    over = transport;
  }
  for (;;) {
    String url;
    {
      std::lock_guard<std::recursive_mutex> hold(Lock());
      if (Buffer().empty()) break;
      // Copied so the lock is free during the request and tracking doesn't wait for the network.
      url = Buffer().front().Url;
    }
    try {
      io::HttpObject http(false, over);
      http.Connect(url, ByteArray(), false);
    } catch (const std::exception& e) {
      {
        std::lock_guard<std::recursive_mutex> hold(Lock());
        if (!Buffer().empty() && Buffer().front().Url == url) ++Buffer().front().Retry;
      }
      Save();
      // The hit's address names the property and the page, nothing secret,
      // but the log keeps to the failure.
      util::Log::Info(u"AnalyticsTracker", &e);
      // The failed hit stays in front with its count raised, and the next dispatch begins with it.
      // Stopping here avoids trying the whole queue against a collector that is down.
      break;
    }
    {
      std::lock_guard<std::recursive_mutex> hold(Lock());
      // Compared again because Append may have pushed this hit out during the request; erasing
      // blindly would then lose an unsent one.
      if (!Buffer().empty() && Buffer().front().Url == url) Buffer().erase(Buffer().begin());
    }
    Save();
  }
  sending.store(false);
}

bool AnalyticsTracker::IsSetup() { return isSetup.load(); }

std::vector<AnalyticsData> AnalyticsTracker::Queue() {
  std::lock_guard<std::recursive_mutex> hold(Lock());
  return Buffer();
}

bool AnalyticsTracker::IsSending() { return sending.load(); }

void AnalyticsTracker::WaitForSender() {
  std::thread ended;
  {
    std::lock_guard<std::mutex> hold(threadLock);
    // Moved out under the lock and joined outside it, so a dispatch isn't held up by the wait.
    ended = std::move(sender);
  }
  if (ended.joinable()) ended.join();
}

void AnalyticsTracker::ResetForTesting() {
  // Comes first, so the sender's last saves still find the tracker set up. The stored queue isn't
  // cleared.
  WaitForSender();
  isSetup.store(false);
  std::lock_guard<std::recursive_mutex> hold(Lock());
  Buffer().clear();
}

void AnalyticsTracker::SetTransport(std::shared_ptr<system::HttpTransport> t) {
  std::lock_guard<std::mutex> hold(transportLock);
  transport = std::move(t);
}

}  // namespace ardel::stage::analytics
