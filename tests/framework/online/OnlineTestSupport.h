// Shared pieces of the online client's tests: byte helpers, a transport that
// answers from a list, a temporary data folder, and the stand-in service's
// address (the CTest fixture online_standin runs it).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/URLDecoder.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Base64.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/online/HttpObject.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/HttpTransport.h"

namespace online_test {

namespace fs = std::filesystem;
using ardel::ByteArray;
using ardel::String;

inline ByteArray Bytes(const std::string& s) { return ByteArray::FromRange(s.begin(), s.end()); }
inline std::string Str(const ByteArray& b) {
  return b.IsNull() ? std::string() : std::string(b.data(), b.data() + b.Length());
}
inline std::string Int32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
  return s;
}

// The query a protected address carries in "_1", unscrambled ("" without).
inline std::string PlainQuery(const std::string& url) {
  const size_t at = url.find("_1=");
  if (at == std::string::npos) return {};
  const size_t end = url.find('&', at);
  const std::string value = url.substr(at + 3, end == std::string::npos ? std::string::npos : end - at - 3);
  const String b64 = ardel::java::net::URLDecoder::Decode(String::FromUtf8(value));
  ByteArray bytes = ardel::stage::util::Base64::Decode(b64);
  const ByteArray key = ardel::stage::Config::SERVICE_QUERY_KEY;
  std::string out;
  for (int32_t i = 0; i < bytes.Length(); ++i) out += static_cast<char>(bytes[i] ^ key[i % key.Length()]);
  return out;
}

// The value of `key` in the plain query `query` (URL-decoded), "" without.
inline std::string QueryValue(const std::string& query, const std::string& key) {
  const std::string all = "&" + query;
  const size_t at = all.find("&" + key + "=");
  if (at == std::string::npos) return {};
  const size_t from = at + key.size() + 2;
  const size_t end = all.find('&', from);
  return ardel::java::net::URLDecoder::Decode(
             String::FromUtf8(all.substr(from, end == std::string::npos ? std::string::npos : end - from)))
      .ToUtf8();
}

// Answers each request with the next reply of its list (a body, or a failure
// text, of a too-long reply where `tooLong`), recording the addresses and
// bodies asked; an empty list fails.
class ListTransport : public ardel::stage::system::HttpTransport {
 public:
  struct Reply {
    std::string body;
    std::string failure;
    bool tooLong = false;
  };
  void Push(const std::string& body) {
    std::lock_guard<std::mutex> hold(lock_);
    replies_.push_back({body, {}});
  }
  void Fail(const std::string& failure) {
    std::lock_guard<std::mutex> hold(lock_);
    replies_.push_back({{}, failure});
  }
  void FailTooLong(const std::string& words) {
    std::lock_guard<std::mutex> hold(lock_);
    replies_.push_back({{}, words, true});
  }
  ByteArray Get(const String& url, int32_t maxBytes) override { return Answer(url, nullptr, maxBytes); }
  ByteArray Post(const String& url, const ByteArray& body, int32_t maxBytes) override {
    return Answer(url, &body, maxBytes);
  }
  std::vector<std::string> Urls() {
    std::lock_guard<std::mutex> hold(lock_);
    return urls_;
  }
  std::vector<std::string> Bodies() {
    std::lock_guard<std::mutex> hold(lock_);
    return bodies_;
  }

 private:
  ByteArray Answer(const String& url, const ByteArray* body, int32_t maxBytes) {
    Reply r;
    {
      std::lock_guard<std::mutex> hold(lock_);
      urls_.push_back(url.ToUtf8());
      bodies_.push_back(body ? Str(*body) : std::string("(get)"));
      if (replies_.empty()) throw ardel::IOException("HTTP error 503");
      r = replies_.front();
      replies_.pop_front();
    }
    if (r.tooLong) throw ardel::stage::system::ReplyTooLongException(r.failure);
    if (!r.failure.empty()) throw ardel::IOException(r.failure);
    if (r.body.size() > static_cast<size_t>(maxBytes))
      throw ardel::stage::system::ReplyTooLongException(HttpTransport::REPLY_TOO_LONG);
    return Bytes(r.body);
  }
  std::mutex lock_;
  std::deque<Reply> replies_;
  std::vector<std::string> urls_;
  std::vector<std::string> bodies_;
};

// A fresh data folder and asset root for one test, removed afterwards. The
// record store keeps the folder it first opened, so it is let go on both
// sides: otherwise a later test writes its records into this test's removed
// folder and makes it again.
class TempFolders {
 public:
  TempFolders() {
    ardel::stage::io::RecordStore::ResetToDefaults();
    char pattern[] = "/tmp/ardel-online-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
    root_ = pattern;
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "assets" / "Data");
    ardel::stage::io::DataFolder::Set(root_ / "data");
    ardel::stage::io::PackagedAssetStore::SetRoot(root_ / "assets");
    ardel::stage::util::Encrypter::SetEncryptionKey(
        ByteArray::FromRange(ardel::stage::util::Encrypter::DEFAULT_RECORD_KEY.begin(),
                             ardel::stage::util::Encrypter::DEFAULT_RECORD_KEY.end()));
  }
  ~TempFolders() {
    ardel::stage::io::RecordStore::ResetToDefaults();
    ardel::stage::io::DataFolder::Set({});
    ardel::stage::io::PackagedAssetStore::SetRoot({});
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

// Waits (at most `seconds`) until `done` holds; true when it did.
template <class F>
bool WaitFor(F done, int seconds = 20) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

#ifdef ARDEL_STANDIN_DIR
// The stand-in's base address ("http://127.0.0.1:<port>/"), empty when the
// fixture did not start it.
inline std::string StandInBase() {
  std::ifstream in(std::string(ARDEL_STANDIN_DIR) + "/port");
  std::string port;
  std::getline(in, port);
  return port.empty() ? std::string() : "http://127.0.0.1:" + port + "/";
}
inline std::string StandInState() { return std::string(ARDEL_STANDIN_DIR) + "/state.sqlite"; }
#endif

}  // namespace online_test
