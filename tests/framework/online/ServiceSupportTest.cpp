// The support channel over a transport that answers from a list: the
// upload's name stamp, its header and pieces, and the inquiry download's
// refusals, sizes and ranges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JCalendar.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Extensions.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::ServiceClient;
namespace sio = ardel::stage::io;

namespace {

class ServiceSupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    transport = std::make_shared<ListTransport>();
    sio::Http::ResetForTesting();
    sio::Http::SetTransport(transport);
    sio::Http::SetIsRetryEnable(false);
  }
  void TearDown() override {
    sio::Http::ResetForTesting();
    sio::Http::SetTransport(nullptr);
    sio::Http::SetIsRetryEnable(true);
    Config::ResetToDefaults();
  }
  std::shared_ptr<ListTransport> transport;
};

int64_t LocalMillis(int y, int mo, int d, int h, int mi, int s) {
  auto c = java::util::JCalendar::GetInstance();
  c->Set(y, mo - 1, d, h, mi, s);
  c->Set(java::util::JCalendar::MILLISECOND, 0);
  return c->GetTimeInMillis();
}

TEST_F(ServiceSupportTest, TheNameIsTheStampAndTheCleanedEncodedLabel) {
  const int64_t t = LocalMillis(2024, 3, 5, 7, 8, 9);
  struct Case {
    std::u16string name;
    std::string value;
  } cases[] = {
      {u"", "(2024.03.05_07.08.09)"},
      {u" \t\r\n\b  ", "(2024.03.05_07.08.09)"},
      {u"  my\ttown\n ", "(2024.03.05_07.08.09)" + java::net::URLEncoder::Encode(u" mytown").ToUtf8()},
      {u"a&b", "(2024.03.05_07.08.09)" + java::net::URLEncoder::Encode(u" a&b").ToUtf8()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ServiceClient::SpName(t, String(c.name)).ToUtf8(), c.value) << String(c.name).ToUtf8();
  }
}

TEST_F(ServiceSupportTest, TheAddressHasTheTokenTheScriptAndThePid) {
  Config::SUPPORT_HOST = u"sp.example.invalid";
  Config::DEBUG = false;
  EXPECT_EQ(ServiceClient::URL_SP().ToUtf8(), "https://sp.example.invalid/Rz5kQe2N/save.php?pid=25");
  Config::DEBUG = true;
  EXPECT_EQ(ServiceClient::URL_SP().ToUtf8(), "https://sp.example.invalid/Rz5kQe2N/save_debug.php?pid=25");
}

TEST_F(ServiceSupportTest, DataIsCutIntoPiecesOfOneMebibyteBehindTheHeader) {
  struct Case {
    int32_t bytes;
    std::vector<int32_t> pieces;
  } cases[] = {
      {0, {}}, {1, {1}}, {1048576, {1048576}}, {1048577, {1048576, 1}}, {2 * 1048576 + 5, {1048576, 1048576, 5}}};
  for (const auto& c : cases) {
    ByteArray data(c.bytes);
    for (int32_t i = 0; i < c.bytes; ++i) data[i] = static_cast<uint8_t>(i * 7);
    auto tasks = ServiceClient::MakeSendDataTask(data, u"", nullptr);
    ASSERT_EQ(tasks.size(), c.pieces.size() + 1) << c.bytes;
    EXPECT_EQ(tasks[0].File, u"info");
    EXPECT_EQ(tasks[0].Position, 0);
    std::string joined;
    for (size_t p = 0; p < c.pieces.size(); ++p) {
      EXPECT_EQ(tasks[p + 1].File, u"save");
      EXPECT_EQ(tasks[p + 1].Position, static_cast<int32_t>(p));
      EXPECT_EQ(tasks[p + 1].Data.Length(), c.pieces[p]);
      joined += Str(tasks[p + 1].Data);
    }
    EXPECT_EQ(joined, Str(data));
  }
}

TEST_F(ServiceSupportTest, TheHeaderNamesTheDeviceTheVersionAndTheError) {
  const IOException failure("lost");
  auto tasks = ServiceClient::MakeSendDataTask(ByteArray(0), u"extra", &failure);
  const std::string header = Str(tasks[0].Data);
  EXPECT_EQ(header.rfind("dev=", 0), 0u) << header;
  EXPECT_NE(header.find("[Editor]\nver=100\n"), std::string::npos) << header;
  EXPECT_EQ(header.find("userid="), std::string::npos) << "no user id: no line";
  EXPECT_NE(header.find("\nextra\nerror=IOException: lost"), std::string::npos) << header;
}

TEST_F(ServiceSupportTest, AnUploadPostsEveryRequestInOrderAndStopsAtAFailure) {
  Config::SUPPORT_HOST = u"sp.example.invalid";
  ByteArray data(1048577);
  transport->Push("OK\n");
  transport->Push("OK\n");
  transport->Push("OK\n");
  stage::util::Progress progress;
  ServiceClient::SpOut(&progress, data, u"x", u"", nullptr);
  EXPECT_EQ(progress.Value(), 100);
  auto urls = transport->Urls();
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_NE(urls[0].find("&ver=100&pkg=&file=info&index=0&name=("), std::string::npos) << urls[0];
  EXPECT_NE(urls[1].find("&file=save&index=0&name="), std::string::npos);
  EXPECT_NE(urls[2].find("&file=save&index=1&name="), std::string::npos);
  EXPECT_EQ(urls[0].find("&err=1"), std::string::npos);

  // Empty data sends the header alone; a refused request ends the upload.
  transport->Push("NG\n5\nfull");
  EXPECT_THROW(ServiceClient::SpOut(ByteArray(10), u"", u"", nullptr), Exception);
  EXPECT_EQ(transport->Urls().size(), 4u);
  transport->Push("OK\n");
  ServiceClient::SpOut(ByteArray(0), u"", u"", nullptr);
  EXPECT_EQ(transport->Urls().size(), 5u);
}

TEST_F(ServiceSupportTest, TheInquiryDownloadAnswersItsRefusalsSizesAndRanges) {
  Config::DEBUG = false;
  struct Case {
    const char* name;
    std::u16string code;
    std::vector<std::string> replies;
    bool fails;
    std::string data;
    size_t requests;
  } cases[] = {
      {"nothing under the code", u"Q1", {"NG\n-200\nnone"}, false, "", 1},
      {"another refusal", u"Q1", {"NG\n-1\nbusy"}, true, "", 1},
      {"a size that is no number", u"Q1", {"abc"}, true, "", 1},
      {"a negative size", u"Q1", {"-5"}, true, "", 1},
      {"an oversized size", u"Q1", {"999999999"}, true, "", 1},
      {"a short range", u"Q1", {"4", "abc"}, true, "", 2},
      {"a long range", u"Q1", {"4", "abcde"}, true, "", 2},
      {"a refused range", u"Q1", {"4", "NG\n-1\nno"}, true, "", 2},
      {"fetched and deleted", u"Q1", {"4", "abcd", "OK\n"}, false, "abcd", 3},
      {"the default file is never deleted", u"", {"4", "abcd"}, false, "abcd", 2},
      {"an empty file", u"Q1", {"0", "OK\n"}, false, "", 2},
  };
  for (const auto& c : cases) {
    transport = std::make_shared<ListTransport>();
    sio::Http::SetTransport(transport);
    for (const auto& r : c.replies) transport->Push(r);
    if (c.fails) {
      EXPECT_THROW(ServiceClient::SpIn(String(c.code)), Exception) << c.name;
    } else {
      EXPECT_EQ(Str(ServiceClient::SpIn(String(c.code))), c.data) << c.name;
    }
    auto urls = transport->Urls();
    ASSERT_EQ(urls.size(), c.requests) << c.name;
    const std::string coded = java::net::URLEncoder::Encode(u"Q1.bin").ToUtf8();
    EXPECT_NE(urls[0].find(c.code.empty() ? "&load=save.bin&size=1" : "&load=" + coded + "&size=1"), std::string::npos);
    if (c.requests == 3) {
      EXPECT_NE(urls[2].find("&delete=" + coded), std::string::npos) << urls[2];
    }
  }
  // In a debug build a fetched file stays on the server.
  Config::DEBUG = true;
  transport = std::make_shared<ListTransport>();
  sio::Http::SetTransport(transport);
  transport->Push("2");
  transport->Push("ab");
  EXPECT_EQ(Str(ServiceClient::SpIn(u"Q1")), "ab");
  EXPECT_EQ(transport->Urls().size(), 2u);
}

}  // namespace
