// The online client's requests over a transport that answers from a table:
// the posted body with its end mark, the time stamp, the "OK" test of
// checked requests and the error code, text and address each failure
// records (and each new request clears).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/online/Http.h"

using namespace ardel;
using ardel::stage::system::Http;
using ardel::stage::system::HttpTransport;

namespace {

ByteArray Bytes(const std::string& s) { return ByteArray::FromRange(s.begin(), s.end()); }
// A null array reads as an empty string and its data is not touched.
std::string Str(const ByteArray& b) {
  return b.IsNull() ? std::string() : std::string(b.data(), b.data() + b.Length());
}

// Both kinds of request end in Answer, which gives the same reply each time until the test changes
// the fields. A GET is recorded as "(get)", so the list of bodies also tells which kind was made.
class TableTransport : public HttpTransport {
 public:
  std::string reply;
  bool fail = false;
  std::vector<std::string> urls;
  std::vector<std::string> bodies;
  ByteArray Get(const String& url, int32_t) override { return Answer(url, std::string("(get)")); }
  ByteArray Post(const String& url, const ByteArray& body, int32_t) override { return Answer(url, Str(body)); }

 private:
  ByteArray Answer(const String& url, const std::string& body) {
    urls.push_back(url.ToUtf8());
    bodies.push_back(body);
    // Thrown after the address and body are recorded, so a failed request is listed too.
    if (fail) throw IOException("HTTP error 503");
    return Bytes(reply);
  }
};

TEST(HttpTest, APostCarriesTheEndMarkAndEveryAddressATimeStamp) {
  stage::Config::POST_MARK = true;
  auto t = std::make_shared<TableTransport>();
  t->reply = "OK\nfine";
  Http http(t);
  EXPECT_EQ(Str(http.Connect(u"https://h.example.invalid/s.php?pid=25", Bytes("abc"), true)), "fine");
  EXPECT_EQ(t->bodies[0], std::string("abc") + "\x49\x96\x02\xD2");
  // Without the check the status line is not looked at and stays in the result.
  EXPECT_EQ(Str(http.Connect(u"https://h.example.invalid/s.php", ByteArray(), false)), "OK\nfine");
  EXPECT_EQ(t->bodies[1], "(get)") << "no body: a GET";
  EXPECT_EQ(t->urls[0].rfind("https://h.example.invalid/s.php?pid=25&_ts=", 0), 0u) << t->urls[0];
  EXPECT_EQ(t->urls[1].rfind("https://h.example.invalid/s.php?_ts=", 0), 0u) << t->urls[1];
}

// The second line of a refused reply is the code and the third the text. Any status other than
// "OK" counts as a refusal: "KO\n12\nx" gives 12 and "x". Without a readable code, NO_CODE is
// recorded. A null text in the table means that the text is not compared.
TEST(HttpTest, FailuresRecordTheirCodeTextAndAddress) {
  struct Case {
    const char* reply;
    bool transportFails;
    int32_t code;
    const char* text;
  } cases[] = {
      {"NG\n-200\nno such data", false, -200, "no such data"},
      {"NG\n", false, Http::NO_CODE, ""},
      {"O", false, Http::NO_CODE, nullptr},
      {"", false, Http::NO_CODE, nullptr},
      {"KO\n12\nx", false, 12, "x"},
      {"", true, Http::NO_CODE, "HTTP error 503"},
  };
  for (const Case& c : cases) {
    auto t = std::make_shared<TableTransport>();
    t->reply = c.reply;
    t->fail = c.transportFails;
    Http http(t);
    EXPECT_THROW(http.Connect(u"https://h.example.invalid/dir/save.php?x=1", Bytes("b"), true), IOException) << c.reply;
    EXPECT_EQ(http.GetErrorCode(), c.code) << c.reply;
    if (c.text) {
      EXPECT_EQ(http.GetErrorText().ToUtf8(), c.text) << c.reply;
    }
    // The address is recorded as the caller gave it, without the time stamp that was added for
    // sending.
    EXPECT_EQ(http.GetErrorUrl().ToUtf8(), "https://h.example.invalid/dir/save.php?x=1");
    // The last code can also be read without an instance.
    EXPECT_EQ(Http::LastErrorCode(), c.code);

    // The same Http object is used again with a good reply, since only an object that has just
    // failed can show that its code and address are cleared.
    t->reply = "OK\n";
    t->fail = false;
    http.Connect(u"https://h.example.invalid/dir/save.php?x=1", Bytes("b"), true);
    EXPECT_EQ(http.GetErrorCode(), 0) << "a request clears the last failure";
    EXPECT_TRUE(http.GetErrorUrl().IsNull());
  }
}

}  // namespace
