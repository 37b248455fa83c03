// The protected request addresses of the service: the endpoint, the common
// query pairs, the scrambled query with its digests, and the requests to an
// explicit host.
#include <string>

#include "framework/base/NumberText.h"
#include "framework/base/StringUtil.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/codec/Base64.h"
#include "framework/io/codec/MD5.h"
#include "framework/io/runtime/Config.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"

namespace ardel::stage::system {
namespace {

using std::u16string;

bool Contains(const u16string& s, const u16string& part) { return s.find(part) != u16string::npos; }

// "/gm", one digit or more, "/cgi/".
bool HasGameScriptPath(const u16string& s) {
  for (size_t at = s.find(u"/gm"); at != u16string::npos; at = s.find(u"/gm", at + 1)) {
    size_t i = at + 3;
    const size_t digits = i;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i;
    if (i > digits && s.compare(i, 5, u"/cgi/") == 0) return true;
  }
  return false;
}

ByteArray Utf8Bytes(const String& s) {
  const std::string u = s.ToUtf8();
  return ByteArray::FromRange(u.begin(), u.end());
}

}  // namespace

String ServiceClient::MakeQuery(const String& key, const String& value) {
  if (value.IsNullOrEmpty()) return String::Empty();
  u16string v = value.OrEmpty();
  std::erase(v, u'\b');
  u16string k = key.OrEmpty();
  if (!k.starts_with(u"&")) k = u"&" + k;
  if (!k.ends_with(u"=")) k += u"=";
  return String(k) + java::net::URLEncoder::Encode(String(v));
}

String ServiceClient::MakeQuery(const String& key, int32_t value) { return MakeQuery(key, FormatInt(value)); }

String ServiceClient::EndpointName(const String& cgi) {
  const u16string text = cgi.OrEmpty();
  size_t ext = text.find(u".php");
  if (ext == u16string::npos) ext = text.find(u".cgi");
  if (ext == u16string::npos) return cgi;
  const u16string before = text.substr(0, ext);
  const size_t slash = before.rfind(u'/');
  return String(slash == u16string::npos ? before : before.substr(slash + 1));
}

String ServiceClient::GetPaymentHost() const {
  // The development service's host, or the public payment host; the latter
  // is the maker's, so both stand on the service host here.
  return Host();
}

String ServiceClient::MakeUrl(ServiceClient* owner, int32_t appliVersion, const String& userId, const String& host,
                              const String& cgi, const ByteArray& send) {
  u16string endpoint = cgi.OrEmpty();
  u16string prefix;
  const bool absolute = endpoint.starts_with(u"http://") || endpoint.starts_with(u"https://");
  if (absolute) {
    const size_t slash = endpoint.rfind(u'/');
    prefix = endpoint.substr(0, slash + 1);
    endpoint = endpoint.substr(slash + 1);
  }
  const String name = EndpointName(String(endpoint));

  size_t cut = endpoint.find(u'?');
  if (cut == u16string::npos) cut = endpoint.find(u'&');
  u16string path = endpoint;
  u16string query;
  if (cut != u16string::npos) {
    path = endpoint.substr(0, cut);
    query = endpoint.substr(cut + 1);
    if (!query.empty()) query = u"&" + query;
  }
  const String package = owner ? owner->PackageName() : String::Empty();
  auto add = [&query](const char16_t* key, const String& value) {
    if (!Contains(query, u"&" + u16string(key) + u"=")) query += MakeQuery(key, value).OrEmpty();
  };
  add(u"pid", FormatInt(Config::PID));
  add(u"ver", FormatInt(appliVersion));
  add(u"userid", userId);
  add(u"pkg", package);
  for (size_t at; (at = query.find(u"&&")) != u16string::npos;) query.replace(at, 2, u"&");
  endpoint = query.empty() ? path : path + u"?" + query.substr(1);

  u16string base;
  if (absolute) {
    base = prefix + endpoint;
  } else if (Contains(endpoint, u"virtual_currency.php")) {
    base = (owner ? owner->GetPaymentHost().OrEmpty() : host.OrEmpty()) + u"vc/cgi/" + endpoint;
  } else {
    const u16string h = host.OrEmpty();
    if (HasGameScriptPath(endpoint)) {
      base = h + endpoint;
    } else {
      base = h;
      if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
        base += u"android";
      }
      base += u"/gm" + FormatInt(Config::PID).OrEmpty() + u"/cgi/" + endpoint;
    }
    if (owner) base = owner->Proc_changeUrl(String(base), String(endpoint)).OrEmpty();
  }
  if (Contains(base, u"NULLGWDOCOMO"))
    throw ArgumentException("The request address names a gateway that is never asked.");

  u16string protectedQuery;
  const size_t q = base.find(u'?');
  if (q != u16string::npos) {
    ByteArray bytes = Utf8Bytes(String(base.substr(q + 1)));
    const ByteArray key = Config::SERVICE_QUERY_KEY;
    if (!key.IsNull() && key.Length() > 0) {
      for (int32_t i = 0; i < bytes.Length(); ++i) bytes[i] = static_cast<uint8_t>(bytes[i] ^ key[i % key.Length()]);
    }
    const String b64 = util::Base64::Encode(bytes);
    protectedQuery = u"&_1=" + java::net::URLEncoder::Encode(b64).OrEmpty() + u"&_2=" +
                     util::MD5::GetValue(Utf8Bytes(b64)).OrEmpty();
    base = base.substr(0, q);
  }
  if (!send.IsNull()) protectedQuery += u"&_3=" + util::MD5::GetValue(send).OrEmpty();
  protectedQuery += util::Language::Japanese() ? u"&hl=ja" : u"&hl=en";
  int32_t level = DEFAULT_LOG_LEVEL;
  if (owner) {
    std::lock_guard<std::mutex> hold(owner->stateLock_);
    auto it = owner->cgiLogLevel_.find(name.OrEmpty());
    if (it != owner->cgiLogLevel_.end()) level = it->second;
  }
  protectedQuery += u"&log=" + FormatInt(level).OrEmpty();
  protectedQuery += u"&pkg=" + package.OrEmpty();
  if (Contains(endpoint, PAY_ASYNC_TAG)) protectedQuery += u"&sus=1";
  return String(base + u"?" + protectedQuery.substr(1));
}

String ServiceClient::MakeUrl(const String& cgi, const ByteArray& send) {
  String user;
  String host;
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    user = userId_;
    host = host_;
  }
  return MakeUrl(this, appliVersion_, user, host, cgi, send);
}

void ServiceClient::SetLogLevel(const String& cgi, int32_t send, int32_t recv, int32_t query) {
  const int32_t level = (send == -1 ? 200 : send * 100) + (recv == -1 ? 20 : recv * 10) + (query == -1 ? 3 : query);
  std::lock_guard<std::mutex> hold(stateLock_);
  cgiLogLevel_[cgi.OrEmpty()] = level;
}

ByteArray ServiceClient::SConnect(const String& host, const String& cgi, const ByteArray& send,
                                  std::shared_ptr<HttpTransport> transport) {
  String h = host.OrEmpty().starts_with(u"http") ? host : u"http://" + host;
  h = io::Http::GetHttpsUrl(h);
  if (cgi.IsNull()) return ByteArray();
  const String url = MakeUrl(nullptr, 100, String(), h, cgi, send);
  std::vector<ByteArray> parts = io::Http::Connect(url, send, true, false, std::move(transport));
  return parts.empty() ? ByteArray(0) : parts.front();
}

String ServiceClient::Encode(const String& src) {
  if (!Config::DEBUG) return String::Empty();
  ByteArray bytes = Utf8Bytes(util::Base64::Encode(src));
  const ByteArray key = Config::SERVICE_ENCODE_KEY;
  u16string out;
  for (int32_t i = 0; i < bytes.Length(); ++i) {
    const uint8_t b =
        key.IsNull() || key.Length() == 0 ? bytes[i] : static_cast<uint8_t>(bytes[i] ^ key[i % key.Length()]);
    if (i > 0) out += u",";
    out += FormatInt(b).OrEmpty();
  }
  return String(out);
}

String ServiceClient::Decode(const Array<int32_t>& values) {
  const ByteArray key = Config::SERVICE_ENCODE_KEY;
  std::string text;
  for (int32_t i = 0; i < values.Length(); ++i) {
    uint8_t b = static_cast<uint8_t>(values[i]);
    if (!key.IsNull() && key.Length() > 0) b = static_cast<uint8_t>(b ^ key[i % key.Length()]);
    text += static_cast<char>(b);
  }
  const ByteArray decoded = util::Base64::Decode(String::FromUtf8(text));
  if (decoded.IsNull()) return String();
  return String::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(decoded.data()), static_cast<size_t>(decoded.Length())));
}

}  // namespace ardel::stage::system
