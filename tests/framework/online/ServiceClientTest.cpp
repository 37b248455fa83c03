// The service object's time request: the address, the reply read as the
// server's time with its range check, offline mode, failures passed on, the
// connection scopes, and the clock's refresh over it.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/time/ClockSeam.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/io/time/FakeClockSeam.h"

using namespace ardel;
using ardel::java::lang::JSystem;
using ardel::stage::Config;
using ardel::stage::system::ArdelBase;
using ardel::stage::system::ArdelBaseServices;
using ardel::stage::system::HttpTransport;
using ardel::stage::system::ReplyTooLongException;
using ardel::stage::system::ServiceClient;
using ardel::stage::util::ClockSeam;
using ardel::stage::util::ClockTime;
using ardel::testing::FakeClockSeam;

namespace {

// Answers each request with the next scripted reply (a body, or a failure).
class ScriptedTransport : public HttpTransport {
 public:
  struct Reply {
    std::string body;
    const char* failure = nullptr;
  };
  void Push(Reply r) {
    std::lock_guard<std::mutex> hold(lock_);
    replies_.push_back(std::move(r));
  }
  ByteArray Get(const String& url, int32_t maxBytes) override {
    Reply r;
    {
      std::lock_guard<std::mutex> hold(lock_);
      urls_.push_back(url.ToUtf8());
      limits_.push_back(maxBytes);
      if (replies_.empty()) throw IOException("HTTP error 500");
      r = replies_.front();
      replies_.pop_front();
    }
    if (r.failure) throw IOException(r.failure);
    if (r.body.size() > static_cast<size_t>(maxBytes)) throw ReplyTooLongException(HttpTransport::REPLY_TOO_LONG);
    return ByteArray::FromRange(r.body.begin(), r.body.end());
  }
  std::vector<int32_t> Limits() {
    std::lock_guard<std::mutex> hold(lock_);
    return limits_;
  }
  std::vector<std::string> Urls() {
    std::lock_guard<std::mutex> hold(lock_);
    return urls_;
  }

 private:
  std::mutex lock_;
  std::deque<Reply> replies_;
  std::vector<std::string> urls_;
  std::vector<int32_t> limits_;
};

class ServiceClientTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<ClockSeam> seamScope_;
  ScopedService<ArdelBaseServices> serviceScope_;
  void SetUp() override {
    Config::ResetToDefaults();
    ClockTime::ResetForTesting();
    ClockSeam::Install(seam_);
  }
  void TearDown() override {
    seam_->Shutdown();
    ClockTime::ResetForTesting();
    ServiceClient::SetOfflineMode(false);
    Config::ResetToDefaults();
  }

  std::shared_ptr<FakeClockSeam> seam_ = std::make_shared<FakeClockSeam>();
  std::shared_ptr<ScriptedTransport> transport_ = std::make_shared<ScriptedTransport>();
  ServiceClient client_{transport_, ServiceClient::DefaultHost()};
};

TEST_F(ServiceClientTest, AsksTheTimeScriptOfTheConfiguredHostOverHttps) {
  EXPECT_EQ(ServiceClient().Host().ToUtf8(), "https://service-dev.example.invalid/");
  EXPECT_EQ(client_.MakeUrl(u"time.php").ToUtf8(), "https://service-dev.example.invalid/android/gm25/cgi/time.php");
  EXPECT_EQ(ServiceClient(transport_, u"example.invalid").Host().ToUtf8(), "https://example.invalid/");
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  EXPECT_EQ(client_.MakeUrl(u"time.php").ToUtf8(), "https://service-dev.example.invalid//gm25/cgi/time.php");
}

TEST_F(ServiceClientTest, SetsTheClockToTheServersTime) {
  transport_->Push({"1750000000000"});
  client_.ConnectTime();
  EXPECT_EQ(transport_->Urls(),
            std::vector<std::string>{"https://service-dev.example.invalid/android/gm25/cgi/time.php"});
  EXPECT_TRUE(ClockTime::IsSetTime());
  EXPECT_EQ(ClockTime::GetTime(), 1'750'000'000'000);
}

// Replies that are no time in the accepted range fail and leave the clock
// unset. The range failure's message never carries the value: "404" in it
// would end the clock's refresh.
TEST_F(ServiceClientTest, RejectsRepliesThatAreNoTrustworthyTime) {
  struct Case {
    const char* reply;
    bool numberFormat;
  } cases[] = {
      {"", true},
      {"OK", true},
      {"1750000000000ms", true},
      {"\xEF\xBB\xBF"
       "1750000000000",
       true},
      {"1404000000000", false},  // 2014
      {"-1750000000000", false},
      {"4102444800000", false},  // 2100
      {"99999999999999999999", false},
  };
  for (const Case& c : cases) {
    transport_->Push({c.reply});
    if (c.numberFormat) {
      EXPECT_THROW(client_.ConnectTime(), FormatException) << c.reply;
    } else {
      try {
        client_.ConnectTime();
        ADD_FAILURE() << c.reply << " was taken";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message().ToUtf8().find("404"), std::string::npos) << c.reply;
      }
    }
    EXPECT_FALSE(ClockTime::IsSetTime()) << c.reply;
  }
  transport_->Push({" 1577836800000\r\n"});  // blanks around the number are fine
  client_.ConnectTime();
  EXPECT_EQ(ClockTime::GetTime(), ServiceClient::EARLIEST_SERVER_TIME);
}

// The time request asks for a few KiB at most: a long reply (a 256 MiB body
// of digits once set the clock) is a failure of the transport.
TEST_F(ServiceClientTest, TheTimeRequestTakesAShortReplyOnly) {
  transport_->Push({std::string(ServiceClient::MAX_TIME_REPLY_BYTES - 13, ' ') + "1750000000000"});
  transport_->Push({std::string(ServiceClient::MAX_TIME_REPLY_BYTES - 12, ' ') + "1750000000000"});
  client_.ConnectTime();
  EXPECT_EQ(ClockTime::GetTime(), 1'750'000'000'000);
  ClockTime::ResetForTesting();
  EXPECT_THROW(client_.ConnectTime(), IOException);
  EXPECT_FALSE(ClockTime::IsSetTime());
  EXPECT_EQ(transport_->Limits(),
            (std::vector<int32_t>{ServiceClient::MAX_TIME_REPLY_BYTES, ServiceClient::MAX_TIME_REPLY_BYTES}));
}

TEST_F(ServiceClientTest, PassesTransportFailuresOn) {
  transport_->Push({"", "HTTP error 404"});
  try {
    client_.ConnectTime();
    ADD_FAILURE() << "no failure";
  } catch (const IOException& e) {
    EXPECT_EQ(e.Message().ToUtf8(), "HTTP error 404");
  }
  EXPECT_FALSE(ClockTime::IsSetTime());
}

TEST_F(ServiceClientTest, OfflineTakesTheDeviceTimeWithoutAsking) {
  ServiceClient::SetOfflineMode(true);
  const int64_t before = JSystem::CurrentTimeMillis();
  client_.ConnectTime();
  const int64_t after = JSystem::CurrentTimeMillis();
  EXPECT_TRUE(transport_->Urls().empty());
  EXPECT_GE(ClockTime::GetTime(), before);
  EXPECT_LE(ClockTime::GetTime(), after);
}

TEST_F(ServiceClientTest, ScopesAreLiveUntilClosed) {
  auto a = client_.ReadyConnection();
  std::unique_ptr<ardel::stage::system::ConnectionScope> b;
  std::thread([&] { b = client_.ReadyConnection(); }).join();
  EXPECT_EQ(client_.ConnectionCount(), 2);
  a->Dispose();
  a->Dispose();
  EXPECT_EQ(client_.ConnectionCount(), 1);
  a.reset();
  b.reset();
  EXPECT_EQ(client_.ConnectionCount(), 0);
}

// The clock's refresh over the client: a reply that is no number is retried
// after 5 seconds, and the next one sets the clock.
TEST_F(ServiceClientTest, TheClocksRefreshRetriesAReplyThatIsNoNumber) {
  auto installed = std::make_shared<ServiceClient>(transport_, ServiceClient::DefaultHost());
  Service<ArdelBaseServices>::Install(installed);
  ClockTime::SetTime(1'700'000'000'000, 10);
  ASSERT_TRUE(seam_->AwaitSleeper(10));
  transport_->Push({"<html>busy</html>"});
  transport_->Push({"1750000000000"});

  ClockTime::UpdateServerTime();
  ASSERT_TRUE(seam_->AwaitSleeper(5'000));
  ASSERT_TRUE(seam_->Release(5'000));
  seam_->JoinThread(1);

  EXPECT_EQ(ClockTime::GetTime(), 1'750'000'000'000);
  EXPECT_EQ(transport_->Urls().size(), 2u);
  EXPECT_EQ(installed->ConnectionCount(), 0);
  EXPECT_TRUE(ClockTime::IsServerConnection());
}

}  // namespace
