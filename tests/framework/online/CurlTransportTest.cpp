// The libcurl transport against a small HTTP server on loopback that the test
// runs itself: a reply's body, an error status, and the refusals of every
// address that is not HTTPS (plain HTTP is open to loopback only, and only on
// the transport made for tests).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/online/CurlTransport.h"

using namespace ardel;
using ardel::stage::system::CurlTransport;

namespace {

// Serves one scripted reply per connection on 127.0.0.1 until stopped; keeps
// the request lines it saw. Every wait is bounded, so it always ends.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::vector<std::string> replies) : replies_(replies.begin(), replies.end()) {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    ok_ = listen_ >= 0 && pipe(wake_) == 0 && bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
          listen(listen_, 4) == 0 && getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    port_ = ntohs(addr.sin_port);
    if (ok_) thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    if (thread_.joinable()) {
      char b = 0;
      (void)!write(wake_[1], &b, 1);
      thread_.join();
    }
    if (listen_ >= 0) close(listen_);
    close(wake_[0]);
    close(wake_[1]);
  }

  bool Ok() const { return ok_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> Requests() {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
  }

 private:
  void Serve() {
    for (;;) {
      pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (poll(fds, 2, 30'000) <= 0 || (fds[1].revents & POLLIN)) return;
      int conn = accept(listen_, nullptr, nullptr);
      if (conn < 0) return;
      std::string request;
      char buf[1024];
      while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd in{conn, POLLIN, 0};
        if (poll(&in, 1, 5'000) <= 0) break;
        ssize_t n = read(conn, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
      }
      std::string reply;
      {
        std::lock_guard<std::mutex> hold(lock_);
        requests_.push_back(request.substr(0, request.find("\r\n")));
        if (!replies_.empty()) {
          reply = replies_.front();
          replies_.pop_front();
        }
      }
      // A client that stops reading early must not end the test by SIGPIPE.
      (void)!send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(conn);
    }
  }

  int listen_ = -1;
  int wake_[2] = {-1, -1};
  bool ok_ = false;
  int port_ = 0;
  std::thread thread_;
  std::mutex lock_;
  std::deque<std::string> replies_;
  std::vector<std::string> requests_;
};

std::string Reply(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const IOException& e) {
    return e.Message().ToUtf8();
  }
  return "(no failure)";
}

TEST(CurlTransportTest, GetsABodyAndReportsErrorStatusesByNumber) {
  LoopbackServer server({Reply("200 OK", "1750000000000"), Reply("404 Not Found", "gone"), Reply("302 Found", "")});
  ASSERT_TRUE(server.Ok());
  auto transport = CurlTransport::ForLoopbackTests();

  ByteArray body = transport->Get(String::FromUtf8(server.Url("/android/gm25/cgi/time.php")), 4096);
  EXPECT_EQ(std::string(body.data(), body.data() + body.Length()), "1750000000000");
  EXPECT_EQ(MessageOf([&] { transport->Get(String::FromUtf8(server.Url("/missing.php")), 4096); }), "HTTP error 404");
  // Redirects are not followed.
  EXPECT_EQ(MessageOf([&] { transport->Get(String::FromUtf8(server.Url("/moved.php")), 4096); }), "HTTP error 302");

  std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0], "GET /android/gm25/cgi/time.php HTTP/1.1");
}

// A reply longer than the request's limit fails, whether its length is
// stated up front or only found while reading (no Content-Length).
TEST(CurlTransportTest, AReplyBeyondTheLimitIsAnIOException) {
  const std::string limit(4096, '7'), over(256 * 1024, '7');
  auto unstated = [](const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body;
  };
  LoopbackServer server({Reply("200 OK", limit), Reply("200 OK", limit + "7"), Reply("200 OK", over), unstated(limit),
                         unstated(limit + "7"), unstated(over)});
  ASSERT_TRUE(server.Ok());
  auto transport = CurlTransport::ForLoopbackTests();
  const String url = String::FromUtf8(server.Url("/time.php"));
  // The failure's message, when it is of the too-long kind.
  auto TooLongMessage = [&]() -> std::string {
    try {
      transport->Get(url, 4096);
    } catch (const ardel::stage::system::ReplyTooLongException& e) {
      return e.Message().ToUtf8();
    } catch (const IOException& e) {
      return "another failure: " + e.Message().ToUtf8();
    }
    return "(no failure)";
  };
  for (int stated = 0; stated < 2; ++stated) {
    EXPECT_EQ(transport->Get(url, 4096).Length(), 4096) << "the limit itself is taken";
    EXPECT_EQ(TooLongMessage(), CurlTransport::REPLY_TOO_LONG);
    EXPECT_EQ(TooLongMessage(), CurlTransport::REPLY_TOO_LONG);
  }
}

TEST(CurlTransportTest, RefusesEveryAddressThatIsNotHttpsBeforeSending) {
  LoopbackServer server({});
  ASSERT_TRUE(server.Ok());
  const std::string refused = "Only HTTPS requests are allowed.";
  CurlTransport shipped;
  EXPECT_EQ(MessageOf([&] { shipped.Get(String::FromUtf8(server.Url("/time.php")), 4096); }), refused);
  auto forTests = CurlTransport::ForLoopbackTests();
  for (const char* url : {"http://example.invalid/time.php", "http://localhost/time.php", "ftp://127.0.0.1/time.php",
                          "file:///etc/hostname"}) {
    EXPECT_EQ(MessageOf([&] { forTests->Get(String::FromUtf8(url), 4096); }), refused) << url;
    EXPECT_EQ(MessageOf([&] { shipped.Get(String::FromUtf8(url), 4096); }), refused) << url;
  }
  EXPECT_EQ(MessageOf([&] { shipped.Get(u"not an address", 4096); }), "The request address is malformed.");
  EXPECT_TRUE(server.Requests().empty());
}

// A failure below HTTP names libcurl's error, not its detailed text. The port
// is bound but never listens, so nobody else can take it meanwhile.
TEST(CurlTransportTest, AConnectionFailureIsAnIOException) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/time.php";

  auto transport = CurlTransport::ForLoopbackTests();
  EXPECT_EQ(MessageOf([&] { transport->Get(String::FromUtf8(url), 4096); }),
            "HTTP request failed: Couldn't connect to server");
  close(fd);
}

// A service that takes the connection (the listening socket's queue
// completes it) and never answers: the request ends at the stall limit,
// long before the whole request's, with "timeout".
TEST(CurlTransportTest, AServiceThatAcceptsAndNeverAnswersEndsAtTheStallLimit) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(fd, 4), 0);
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const std::string silent = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/login.php";
  auto transport = CurlTransport::ForLoopbackTests();
  transport->SetLimits(60, 2, 2);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(MessageOf([&] { transport->Get(String::FromUtf8(silent), 4096); }), "timeout");
  const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  EXPECT_LT(took.count(), 10) << "the stall limit, not the whole request's";
  close(fd);
}

}  // namespace
