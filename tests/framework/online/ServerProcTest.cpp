// The shell's outbox sender and server procedure routine, the routine
// posting through the libcurl form poster to a loopback server that the test
// runs itself; the time-out is driven by a manual shell clock.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/Routine.h"
#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/base/JThread.h"
#include "framework/io/services/ArdelBaseServices.h"
#include "framework/io/time/TickStopwatch.h"
#include "framework/online/CurlFormPoster.h"
#include "tests/framework/io/runtime/RecordingLog.h"

using namespace ardel;
using ardel::stage::system::ArdelBaseServices;
using ardel::stage::system::CurlFormPoster;
using ardel::stage::ui::IApplication;
using ardel::stage::ui::Routine;
using ardel::stage::ui::ShellClock;
using ardel::stage::ui::TestHost;
using ardel::stage::ui::WebRequestServices;
using ardel::testing::RecordingLog;

namespace {

// Answers each POST with the next body; a reply can be held until Release.
// Keeps the bodies of the requests it read. Every wait is bounded.
class FormServer {
 public:
  explicit FormServer(std::vector<std::string> bodies, bool hold = false)
      : bodies_(std::move(bodies)), holds_(hold), hold_(hold) {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ok_ = listen_ >= 0 && bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
          listen(listen_, 4) == 0 && getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    port_ = ntohs(addr.sin_port);
    if (ok_) thread_ = std::thread([this] { Serve(); });
  }
  ~FormServer() {
    Release();
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    if (listen_ >= 0) close(listen_);
  }
  bool Ok() const { return ok_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/proc.php"; }
  void Release() {
    std::lock_guard<std::mutex> h(lock_);
    hold_ = false;
    cv_.notify_all();
  }
  std::vector<std::string> Forms() {
    std::lock_guard<std::mutex> h(lock_);
    return forms_;
  }
  // Whether the client closed a held connection before its reply.
  bool PeerClosed() const { return peerClosed_.load(); }
  bool Replied() const { return replied_.load(); }

 private:
  void Serve() {
    size_t next = 0;
    while (!stop_.load()) {
      pollfd p{listen_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      int conn = accept(listen_, nullptr, nullptr);
      if (conn < 0) return;
      std::string req;
      char buf[2048];
      size_t need = std::string::npos;
      while (req.size() < 65536) {
        const size_t head = req.find("\r\n\r\n");
        if (head != std::string::npos && need == std::string::npos) {
          const size_t cl = req.find("Content-Length: ");
          need = head + 4 + (cl == std::string::npos ? 0 : std::stoul(req.substr(cl + 16)));
        }
        if (need != std::string::npos && req.size() >= need) break;
        pollfd in{conn, POLLIN, 0};
        if (poll(&in, 1, 5000) <= 0) break;
        ssize_t n = read(conn, buf, sizeof buf);
        if (n <= 0) break;
        req.append(buf, static_cast<size_t>(n));
      }
      {
        std::unique_lock<std::mutex> h(lock_);
        const size_t head = req.find("\r\n\r\n");
        forms_.push_back(head == std::string::npos ? std::string() : req.substr(head + 4));
        cv_.wait_for(h, std::chrono::seconds(10), [this] { return !hold_; });
      }
      // A held reply looks a while whether the client gave up (a cancelled
      // transfer closes its connection).
      pollfd gone{conn, POLLIN, 0};
      if (poll(&gone, 1, holds_ ? 1000 : 200) > 0 && read(conn, buf, sizeof buf) == 0) peerClosed_.store(true);
      replied_.store(true);
      const std::string body = next < bodies_.size() ? bodies_[next++] : std::string();
      const std::string reply =
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      // A client that stops reading early must not end the test by SIGPIPE.
      (void)!send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(conn);
    }
  }

  std::vector<std::string> bodies_;
  const bool holds_;
  bool hold_;
  int listen_ = -1;
  bool ok_ = false;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> peerClosed_{false};
  std::atomic<bool> replied_{false};
  std::thread thread_;
  std::mutex lock_;
  std::condition_variable cv_;
  std::vector<std::string> forms_;
};

class ServerProcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_ = RecordingLog::Install();
    ShellClock::Use(clock_);
    poster_.emplace(CurlFormPoster::ForLoopbackTests());
  }
  void TearDown() override {
    ShellClock::Use(nullptr);
    RecordingLog::Remove();
  }
  // Resumes the routine once per "frame", each frame `stepMs` on the shell
  // clock, until it ends (bounded by real time for the network).
  void RunToEnd(Routine& r, int64_t stepMs) {
    for (int i = 0; i < 4000 && r.MoveNext(); ++i) {
      clock_->Advance(stepMs * 1000);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  bool Logged(const std::string& text) {
    auto e = log_->Entries();
    return std::find(e.begin(), e.end(), text) != e.end();
  }

  std::shared_ptr<RecordingLog> log_;
  std::shared_ptr<stage::util::ManualTickSource> clock_ = std::make_shared<stage::util::ManualTickSource>();
  std::optional<ScopedService<WebRequestServices>> poster_;
};

TEST_F(ServerProcTest, PostsTheKeysAsNumberedKeywordFieldsAndKeepsTheReply) {
  FormServer server({"OK\tdone"});
  ASSERT_TRUE(server.Ok());
  TestHost host;
  auto r = host.DoProcOnSrv(String::FromUtf8(server.Url()), Array<String>{u"a", u"b c", u"日本"});
  RunToEnd(*r, 1);
  ASSERT_EQ(server.Forms().size(), 1u);
  EXPECT_EQ(server.Forms()[0], "keyword1=a&keyword2=b%20c&keyword3=%E6%97%A5%E6%9C%AC");
  EXPECT_EQ(IApplication::GetRetOfSrvProc(), u"OK\tdone");
  EXPECT_FALSE(Logged("TimeOut"));
}

TEST_F(ServerProcTest, AReplyAfterTheTimeOutIsLoggedAndTheLastAnswerStays) {
  FormServer first({"first answer"});
  ASSERT_TRUE(first.Ok());
  TestHost host;
  auto r1 = host.DoProcOnSrv(String::FromUtf8(first.Url()), Array<String>{u"x"});
  RunToEnd(*r1, 1);
  ASSERT_EQ(IApplication::GetRetOfSrvProc(), u"first answer");

  // The second server answers only when released, 12 s of shell time later.
  FormServer slow({"late answer"}, true);
  ASSERT_TRUE(slow.Ok());
  auto r2 = host.DoProcOnSrv(String::FromUtf8(slow.Url()), Array<String>{u"y"});
  const int64_t start = ShellClock::Now();
  // Shell time stands still until the request has reached the server, so a
  // slow machine cannot let the time-out pass before the post is made.
  bool running = true;
  for (int i = 0; i < 10000 && running && slow.Forms().empty(); ++i) {
    running = r2->MoveNext();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(slow.Forms().empty());
  int64_t loggedAt = -1;
  int frames = 0;
  while (running && frames++ < 10000) {
    if (loggedAt < 0 && Logged("TimeOut")) loggedAt = ShellClock::Now() - start;
    clock_->Advance(100 * 1000);  // 100 ms a frame
    running = r2->MoveNext();
  }
  if (loggedAt < 0 && Logged("TimeOut")) loggedAt = ShellClock::Now() - start;
  EXPECT_GE(loggedAt, 10000);
  EXPECT_LT(loggedAt, 12000);
  EXPECT_EQ(IApplication::GetRetOfSrvProc(), u"first answer") << "a time-out keeps the last answer";
  // The transfer goes on: the client keeps its connection for the late reply.
  slow.Release();
  for (int i = 0; i < 12000 && !slow.Replied(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(slow.PeerClosed());
  EXPECT_EQ(IApplication::GetRetOfSrvProc(), u"first answer") << "the late reply is nobody's";
}

TEST_F(ServerProcTest, AStartedRoutineIsResumedEveryFrameUntilItEnds) {
  FormServer server({"OK"});
  ASSERT_TRUE(server.Ok());
  TestHost host;
  host.StartRoutine(host.DoProcOnSrv(String::FromUtf8(server.Url()), Array<String>{u"z"}));
  int frames = 0;
  while (host.RunningRoutines() > 0 && frames++ < 4000) {
    host.ResumeRoutines();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(host.RunningRoutines(), 0);
  EXPECT_GE(frames, 2);  // a server procedure lives for at least two frames
  EXPECT_EQ(IApplication::GetRetOfSrvProc(), u"OK");
}

TEST_F(ServerProcTest, AReplyBeyondTheLimitFailsTheRequest) {
  const std::string longest(CurlFormPoster::MAX_REPLY_BYTES, 'a');
  FormServer server({longest, longest + "b"});
  ASSERT_TRUE(server.Ok());
  TestHost host;
  auto first = host.DoProcOnSrv(String::FromUtf8(server.Url()), Array<String>{u"k"});
  RunToEnd(*first, 1);
  EXPECT_EQ(IApplication::GetRetOfSrvProc().Length(), CurlFormPoster::MAX_REPLY_BYTES) << "the limit itself is taken";
  auto second = host.DoProcOnSrv(String::FromUtf8(server.Url()), Array<String>{u"k"});
  RunToEnd(*second, 1);
  EXPECT_EQ(IApplication::GetRetOfSrvProc(), u"");
}

TEST_F(ServerProcTest, ANetworkErrorEmptiesTheReply) {
  // Refused address scheme and a port nobody listens on.
  TestHost host;
  for (const char16_t* url : {u"ftp://127.0.0.1/x", u"http://127.0.0.1:1/x"}) {
    auto r = host.DoProcOnSrv(url, Array<String>{u"k"});
    RunToEnd(*r, 1);
    EXPECT_EQ(IApplication::GetRetOfSrvProc(), u"") << String(url).ToUtf8();
  }
  EXPECT_EQ(Service<WebRequestServices>::Get()->GetHttpsUrl(u"http://example.invalid/a?u=http://b"),
            u"https://example.invalid/a?u=http://b");
}

// An online client with a scripted outbox that blocks its send until released.
class FakeClient : public ArdelBaseServices {
 public:
  bool IsLogin() override { return login; }
  int32_t GetAsyncConnectNum() override { return outbox; }
  void ExecuteAsyncConnects() override {
    sends.fetch_add(1);
    std::unique_lock<std::mutex> h(lock);
    cv.wait_for(h, std::chrono::seconds(10), [this] { return released; });
    throw IOException("send failed");
  }
  void Save() override { saves.fetch_add(1); }
  void Release() {
    std::lock_guard<std::mutex> h(lock);
    released = true;
    cv.notify_all();
  }
  bool login = true;
  int32_t outbox = 0;
  std::atomic<int> sends{0};
  std::atomic<int> saves{0};
  std::mutex lock;
  std::condition_variable cv;
  bool released = false;
};

TEST_F(ServerProcTest, SenderStartsOnlyWithAnOutboxAndOnlyOnce) {
  auto client = std::make_shared<FakeClient>();
  ScopedService<ArdelBaseServices> installed(client);
  TestHost host;
  // Resume with an empty outbox: no thread.
  host.HostPause(true);
  host.HostPause(false);
  EXPECT_FALSE(host.IsAsyncConnectRunning());
  client->login = false;
  client->outbox = 3;
  host.StartAsyncConnectThread();
  EXPECT_FALSE(host.IsAsyncConnectRunning());

  client->login = true;
  host.HostPause(true);
  host.HostPause(false);
  EXPECT_TRUE(host.IsAsyncConnectRunning());
  host.StartAsyncConnectThread();  // a second start while running does nothing
  client->Release();
  for (int i = 0; i < 5000 && client->saves.load() == 0; ++i) {
    host.DrainUiTasks();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  host.JoinAsyncConnectThread();
  EXPECT_EQ(client->sends.load(), 1);
  // The failed send still saves the record and frees the guard.
  EXPECT_EQ(client->saves.load(), 1);
  EXPECT_FALSE(host.IsAsyncConnectRunning());
}

}  // namespace
