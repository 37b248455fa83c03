// Request batching: between a start and an end, the requests that match a
// pattern are recorded; at the end the record is kept in the preference
// "BATCH_CONNECTION"; at the next start the recorded requests go out
// together to "batch.php" and the one reply answers the matching requests of
// the new run, each stored reply once.
//
// Decisions of this implementation:
// - The batching state is shared by every service object as the service
//   expects, and guarded by one lock (requests may come from several
//   threads).
// - The record's log lines are printed without their queries.
#include <mutex>
#include <regex>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/URLDecoder.h"
#include "framework/io/codec/Base64.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/storage/PlayerPrefs.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

// Replays the previous run's matching requests in one exchange and records this run's for the
// next. StartConnectBatching reads the stored record, sends it and fills `loaded` with commands
// and their replies. RegistConnectBatching then hands out those replies and adds matching requests
// to `recorded`, which EndConnectBatching writes back to the preference. `patterns` decides what
// is recorded, and `log` notes the decisions. The lock covers access to these lists but is not
// held during the network exchange or the preference calls.
struct BatchState {
  std::mutex lock;
  std::vector<ServiceClient::ConnectCommand> loaded;
  std::vector<ServiceClient::ConnectCommand> recorded;
  std::vector<String> log;
  std::vector<std::pair<int32_t, std::wregex>> patterns;
};

BatchState& Batch() {
  static BatchState state;
  return state;
}

// Each entry is an expression, optionally preceded by a number and a tab; without them the number
// is 0. An odd number makes EndConnectBatching keep the old request when this run did not make it.
// The expressions are matched against the text from DecodeUrl, not the raw URL.
const char16_t* const BUILTIN_PATTERNS[] = {
    u"login\\.php\\?userid=[0-9]+",
    u"counter\\.php\\?values=boot\\+1&",
    u"appli\\.php\\?mode=update",
    u"regist_friend\\.php",
    u"friend_get\\.php",
    u"arena_log\\.php\\?mode=list",
    u"gamedata\\.php\\?mode=get",
    u"1\tlineup\\.php\\?mode=list",
    u"friend_random\\.php",
};

// Copies UTF-16 units one by one, so a surrogate pair stays two characters. Patterns and URLs both
// pass through here and therefore still agree.
std::wstring Wide(const String& s) {
  std::wstring w;
  for (char16_t c : s.OrEmpty()) w += static_cast<wchar_t>(c);
  return w;
}

// Splits "number, tab, expression" and drops anything after a second tab. The word boundaries stop
// partial names: "friend_get" is found after a slash but not inside "my_friend_get", as the
// underscore counts as a word character. An invalid expression throws std::regex_error.
std::pair<int32_t, std::wregex> Pattern(const String& entry) {
  const std::u16string e(entry.OrEmpty());
  const size_t tab = e.find(u'\t');
  int32_t key = 0;
  std::u16string expression = e;
  if (tab != std::u16string::npos) {
    key = java::lang::JInteger::ParseInt(String(e.substr(0, tab)));
    expression = e.substr(tab + 1);
    const size_t next = expression.find(u'\t');
    if (next != std::u16string::npos) expression = expression.substr(0, next);
  }
  return {key, std::wregex(L"\\b" + Wide(String(expression)) + L"\\b")};
}

bool Matches(const std::wregex& r, const String& text) { return std::regex_search(Wide(text), r); }

// Big-endian, the order BlockReader::Int reads: 258 is written as 00 00 01 02.
void PutInt(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (24 - 8 * i));
}
void PutBytes(std::string& out, const ByteArray& b) {
  // Null is written as length -1, which keeps it apart from empty data when BlockReader::Bytes
  // reads it back.
  if (b.IsNull()) return PutInt(out, 0xFFFFFFFFu);
  PutInt(out, static_cast<uint32_t>(b.Length()));
  out.append(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length()));
}
ByteArray BatchUtf8(const String& s) {
  const std::string u = s.IsNull() ? std::string() : s.ToUtf8();
  return ByteArray::FromRange(u.begin(), u.end());
}

// Reads what PutInt and PutBytes wrote, moving `at` forward. It refers to the block without
// copying it, so the block must outlive the reader. A block that ends early throws, and
// StartConnectBatching then drops the record.
struct BlockReader {
  const ByteArray& b;
  int32_t at = 0;
  int32_t Int() {
    if (b.IsNull() || at + 4 > b.Length()) throw IOException("The batch record ends early.");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | b[at++];
    return static_cast<int32_t>(v);
  }
  ByteArray Bytes() {
    const int32_t n = Int();
    if (n < 0) return ByteArray();
    if (at + n > b.Length()) throw IOException("The batch record ends early.");
    ByteArray out = ByteArray::FromRange(b.data() + at, b.data() + at + n);
    at += n;
    return out;
  }
  String Text() {
    const ByteArray t = Bytes();
    return t.IsNull() ? String()
                      : String::FromUtf8(
                            std::string_view(reinterpret_cast<const char*>(t.data()), static_cast<size_t>(t.Length())));
  }
};

}  // namespace

// The URL must agree exactly, so a parameter that changes between runs prevents a stored reply
// from being used. A null body equals another null body but not an empty one.
bool ServiceClient::ConnectCommand::Equals(const String& url, const ByteArray& send) const {
  if (url_ != url) return false;
  if (send_.IsNull() || send.IsNull()) return send_.IsNull() && send.IsNull();
  return send_.Length() == send.Length() && std::equal(send_.data(), send_.data() + send_.Length(), send.data());
}

// Builds a readable form for matching and logging; requests still use the original URL. For
// example, "a.php?mode=list&hl=ja&mode=list&id=7" becomes "a.php?mode=list&id=7".
String ServiceClient::DecodeUrl(const String& url) {
  std::u16string u(url.OrEmpty());
  const size_t at = u.find(u"_1=");
  if (at != std::u16string::npos) {
    const size_t end = u.find(u'&', at);
    const std::u16string value = u.substr(at + 3, end == std::u16string::npos ? std::u16string::npos : end - at - 3);
    ByteArray bytes = util::Base64::Decode(java::net::URLDecoder::Decode(String(value)));
    const ByteArray key = Config::SERVICE_QUERY_KEY;
    std::string plain;
    for (int32_t i = 0; !bytes.IsNull() && i < bytes.Length(); ++i) {
      // The key repeats over the bytes; without a key they are taken as they are.
      plain += static_cast<char>(key.IsNull() || key.Length() == 0 ? bytes[i] : bytes[i] ^ key[i % key.Length()]);
    }
    u = u.substr(0, at) + std::u16string(String::FromUtf8(plain).OrEmpty()) +
        (end == std::u16string::npos ? std::u16string() : u.substr(end));
  }
  // Runs after the "_1" value has been put back in place, so the parameters it held are split and
  // filtered below like the others.
  u = std::u16string(java::net::URLDecoder::Decode(String(u)).OrEmpty());
  const size_t q = u.find(u'?');
  if (q == std::u16string::npos) return String(u);
  std::vector<std::u16string> params;
  size_t from = q + 1;
  // `from` may equal the size, as after a trailing "&"; the piece is then empty and skipped.
  while (from <= u.size()) {
    size_t amp = u.find(u'&', from);
    if (amp == std::u16string::npos) amp = u.size();
    const std::u16string p = u.substr(from, amp - from);
    from = amp + 1;
    if (p.empty() || p.starts_with(u"_2=") || p.starts_with(u"hl=") || p.starts_with(u"log=")) continue;
    if (std::find(params.begin(), params.end(), p) == params.end()) params.push_back(p);
  }
  std::u16string out = u.substr(0, q);
  for (size_t i = 0; i < params.size(); ++i) out += (i == 0 ? u"?" : u"&") + params[i];
  return String(out);
}

std::optional<std::vector<ByteArray>> ServiceClient::CgiBatch(const ByteArray& post) {
  if (OfflineMode()) return std::nullopt;
  return HttpConnect(MakeUrl(u"batch.php", post), post, true, true);
}

void ServiceClient::StartConnectBatching(const std::vector<String>& extCgiList) {
  if (OfflineMode()) return;
  std::vector<std::pair<int32_t, std::wregex>> patterns;
  // Compiled before the shared state is touched, so a bad pattern throws and leaves that state as
  // it was.
  for (const char16_t* p : BUILTIN_PATTERNS) patterns.push_back(Pattern(p));
  for (const String& e : extCgiList) patterns.push_back(Pattern(e));
  std::vector<ConnectCommand> loaded;
  try {
    const String stored = ui::UiThread::RunOnUiThread(
        [] {
          return io::PlayerPrefs::HasKey(BATCH_CONNECTION_PREF) ? io::PlayerPrefs::GetString(BATCH_CONNECTION_PREF)
                                                                : String();
        },
        true);
    if (!stored.IsNullOrEmpty()) {
      const ByteArray block = util::Base64::Decode(stored);
      if (block.IsNull()) throw IOException("The batch record is not Base64.");
      BlockReader in{block};
      const int32_t n = in.Int();
      for (int32_t i = 0; i < n; ++i) {
        ConnectCommand c;
        c.url_ = in.Text();
        c.decodeUrl_ = in.Text();
        c.send_ = in.Bytes();
        loaded.push_back(std::move(c));
      }
    }
  } catch (const std::exception& e) {
    if (Config::PRINT) util::Log::Info(u"batch", &e);
    // Commands read before the damage are dropped too; batching goes on with an empty record.
    loaded.clear();
  }
  {
    // Emptied before the exchange, so nothing from an earlier start remains if it throws.
    std::lock_guard<std::mutex> hold(Batch().lock);
    Batch().patterns = std::move(patterns);
    Batch().loaded.clear();
    Batch().recorded.clear();
  }
  if (!loaded.empty()) {
    // The body is the count, then each URL and its data; the readable URL stays out, unlike in the
    // stored record. One command with a 5-byte URL and null data takes 4 + 4 + 5 + 4 = 17 bytes.
    std::string body;
    PutInt(body, static_cast<uint32_t>(loaded.size()));
    for (const ConnectCommand& c : loaded) {
      PutBytes(body, BatchUtf8(c.url_));
      PutBytes(body, c.send_);
    }
    const auto items = CgiBatch(ByteArray::FromRange(body.begin(), body.end()));
    if (items) {
      // Replies belong to requests by position, so a surplus one has no owner. With fewer replies,
      // the remaining commands get no result and their requests are not answered from the batch.
      if (items->size() > loaded.size()) throw IOException("The batch reply holds more items than requests.");
      for (size_t i = 0; i < items->size(); ++i) loaded[i].result_ = (*items)[i];
    }
  }
  {
    std::lock_guard<std::mutex> hold(Batch().lock);
    Batch().loaded = std::move(loaded);
  }
  // Set last: RegistConnectBatching ignores requests until the replies are in place.
  isStartConnectBatching_ = true;
}

// Returns a stored reply, or nullopt when the caller has to make the request itself. A request
// answered from the store is still checked for recording, which keeps it in the record for the
// next run.
std::optional<std::vector<ByteArray>> ServiceClient::RegistConnectBatching(const String& url, const ByteArray& send,
                                                                           bool check, bool split) {
  if (OfflineMode() || url.IsNull() || !isStartConnectBatching_.load() ||
      url.OrEmpty().find(u".php") == std::u16string_view::npos) {
    return std::nullopt;
  }
  std::optional<ByteArray> stored;
  {
    std::lock_guard<std::mutex> hold(Batch().lock);
    BatchState& b = Batch();
    for (ConnectCommand& c : b.loaded) {
      if (c.result_ && c.Equals(url, send)) {
        stored = std::move(c.result_);
        // Moving out of an optional leaves it engaged, so it is reset by hand; otherwise an
        // identical request would be given the emptied value.
        c.result_.reset();
        break;
      }
    }
    bool known = false;
    for (const ConnectCommand& c : b.recorded) known = known || c.Equals(url, send);
    // A recorded request is neither added nor logged again. One that matched no pattern is not in
    // the list, so each repeat gets another log line.
    if (!known) {
      const String readable = DecodeUrl(url);
      bool match = false;
      for (const auto& p : b.patterns) match = match || Matches(p.second, readable);
      if (match) b.recorded.push_back({url, readable, send, std::nullopt});
      b.log.push_back(String(match ? u"○" : u"×") + u"\t" + readable);
    }
  }
  if (!stored) return std::nullopt;
  const ByteArray& r = *stored;
  int32_t at = 0;
  if (check) {
    // A reply without the leading "OK" is not passed on. It has already been taken from the store,
    // so it is not offered again.
    if (r.IsNull() || r.Length() < 2 || r[0] != 'O' || r[1] != 'K') return std::nullopt;
    // Skips "OK" and the one byte after it; a reply of just two bytes has nothing left.
    at = r.Length() > 2 ? 3 : 2;
  }
  std::vector<ByteArray> items;
  const int32_t length = r.IsNull() ? 0 : r.Length();
  if (!split) {
    items.push_back(ByteArray::FromRange(r.data() + std::min(at, length), r.data() + length));
    return items;
  }
  // Each part is a 4-byte big-endian length and that many bytes. After "OK" and its separator, 00
  // 00 00 02 "hi" moves `at` from 3 to 7 to 9 and gives one item.
  while (at < length) {
    if (at + 4 > length) throw IOException("A batched reply part ends early.");
    const int32_t n =
        static_cast<int32_t>((static_cast<uint32_t>(r[at]) << 24) | (static_cast<uint32_t>(r[at + 1]) << 16) |
                             (static_cast<uint32_t>(r[at + 2]) << 8) | static_cast<uint32_t>(r[at + 3]));
    at += 4;
    if (n < 0 || at + n > length) throw IOException("A batched reply part is longer than the reply.");
    items.push_back(ByteArray::FromRange(r.data() + at, r.data() + at + n));
    at += n;
  }
  return items;
}

void ServiceClient::EndConnectBatching() {
  // The exchange lets one caller through per start; a call without a start leaves the stored
  // record alone.
  if (!isStartConnectBatching_.exchange(false)) return;
  std::string body;
  std::vector<String> log;
  {
    std::lock_guard<std::mutex> hold(Batch().lock);
    BatchState& b = Batch();
    for (const auto& p : b.patterns) {
      // Requests under an even number are forgotten when this run did not make them. For an odd
      // one, the loop below carries over the previous run's matching commands, without their
      // replies. Carried commands join `recorded`, so they count as made for the patterns that
      // follow.
      if (p.first % 2 == 0) continue;
      bool happened = false;
      for (const ConnectCommand& c : b.recorded) happened = happened || Matches(p.second, c.decodeUrl_);
      if (happened) continue;
      for (const ConnectCommand& c : b.loaded) {
        if (Matches(p.second, c.decodeUrl_)) b.recorded.push_back({c.url_, c.decodeUrl_, c.send_, std::nullopt});
      }
    }
    // This order is what StartConnectBatching reads back, so both must change together. An empty
    // record is stored as a count of 0, and the next start then sends nothing.
    PutInt(body, static_cast<uint32_t>(b.recorded.size()));
    for (const ConnectCommand& c : b.recorded) {
      PutBytes(body, BatchUtf8(c.url_));
      PutBytes(body, BatchUtf8(c.decodeUrl_));
      PutBytes(body, c.send_);
    }
    // Copied so that the printing below runs without the lock.
    log = b.log;
  }
  const String text = util::Base64::Encode(ByteArray::FromRange(body.begin(), body.end()));
  ui::UiThread::RunOnUiThread(
      [&text] {
        io::PlayerPrefs::SetString(BATCH_CONNECTION_PREF, text);
        io::PlayerPrefs::Save();
      },
      true);
  if (Config::PRINT && !log.empty()) {
    std::u16string out = u"バッチ記録\t接続先";
    // The entries without their queries: the user id never reaches the log.
    for (const String& l : log) out += u"\n" + std::u16string(util::Log::RedactUrl(l).OrEmpty());
    util::Log::Println(String(out));
  }
}

// A copy, so the caller needs no lock. Commands whose reply was already handed out have no result
// any more.
std::vector<ServiceClient::ConnectCommand> ServiceClient::LoadedBatchCommands() {
  std::lock_guard<std::mutex> hold(Batch().lock);
  return Batch().loaded;
}

std::vector<ServiceClient::ConnectCommand> ServiceClient::NewBatchCommands() {
  std::lock_guard<std::mutex> hold(Batch().lock);
  return Batch().recorded;
}

std::vector<String> ServiceClient::BatchLog() {
  std::lock_guard<std::mutex> hold(Batch().lock);
  return Batch().log;
}

}  // namespace ardel::stage::system
