// A support server on 127.0.0.1 that a test runs itself: it keeps uploaded
// items under their file and index, answers the size and chunk requests of
// a download from the package it serves, and "OK" to a delete. Every wait is
// bounded, so it always ends.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support_test {

// One background thread takes connections in turn, one request each, while the test thread uses
// the public methods. Both sides share package_, uploads_ and targets_, which may only be touched
// under lock_. The sockets and the port are set before the thread starts and stay unchanged until
// it has been joined.
class SupportServer {
 public:
  SupportServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The steps run in order and the first failure skips the rest. The port in `addr` is 0, so the
    // system picks a free one, and getsockname reads it back. Listening starts before the thread,
    // so a client can connect as soon as the constructor returns.
    ok_ = listen_ >= 0 && pipe(wake_) == 0 && bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
          listen(listen_, 8) == 0 && getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    port_ = ntohs(addr.sin_port);
    if (ok_) thread_ = std::thread([this] { Serve(); });
  }
  ~SupportServer() {
    if (thread_.joinable()) {
      // The byte wakes the poll in the private Serve. Joining comes before the closes, so the loop
      // cannot use a descriptor that is already closed.
      char b = 0;
      (void)!write(wake_[1], &b, 1);
      thread_.join();
    }
    if (listen_ >= 0) close(listen_);
    close(wake_[0]);
    close(wake_[1]);
  }

  bool Ok() const { return ok_; }
  // The support script's address with its query begun.
  std::string ScriptUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/tok/save_debug.php?pid=25"; }

  // The package a download gets.
  void Serve(const std::string& package) {
    std::lock_guard<std::mutex> hold(lock_);
    package_ = package;
  }
  // The uploaded "save" items joined in index order (their end marks cut).
  std::string UploadedPackage() {
    std::lock_guard<std::mutex> hold(lock_);
    std::string out;
    // Stops at the first missing index: with items 0, 1 and 3 only 0 and 1 are joined.
    for (int i = 0; uploads_.count("save/" + std::to_string(i)); ++i) out += uploads_["save/" + std::to_string(i)];
    return out;
  }
  std::string Uploaded(const std::string& key) {
    std::lock_guard<std::mutex> hold(lock_);
    return uploads_[key];
  }
  std::vector<std::string> Targets() {
    std::lock_guard<std::mutex> hold(lock_);
    return targets_;
  }

 private:
  static std::string Param(const std::string& target, const std::string& key) {
    const size_t q = target.find('?');
    if (q == std::string::npos) return {};
    // The added "&" lets the first parameter match like the others and keeps a key from matching
    // the tail of a longer one. For "?pid=25&pos=10" and "pos" the match is at 7, the value starts
    // at 7 + 3 + 2 = 12 and the result is "10". Percent codes stay as they are.
    std::string query = "&" + target.substr(q + 1);
    const size_t at = query.find("&" + key + "=");
    if (at == std::string::npos) return {};
    const size_t from = at + key.size() + 2;
    return query.substr(from, query.find('&', from) - from);
  }

  std::string Answer(const std::string& method, const std::string& target, const std::string& body) {
    std::lock_guard<std::mutex> hold(lock_);
    targets_.push_back(target);
    if (method == "POST") {
      if (body.size() < 4) return "NG\n-1\nno mark";
      // Drops the 4-byte end mark, so a 10-byte body keeps 6. The same file and index sent again
      // replaces the earlier item.
      uploads_[Param(target, "file") + "/" + Param(target, "index")] = body.substr(0, body.size() - 4);
      return "OK\n";
    }
    if (!Param(target, "delete").empty()) return "OK\n";
    if (Param(target, "size") == "1") return std::to_string(package_.size());
    const size_t pos = std::stoul(Param(target, "pos")), n = std::stoul(Param(target, "len"));
    // substr shortens the last chunk: of 10 bytes, position 8 with length 5 gives 2. A position
    // equal to the size gives an empty chunk, not an error.
    return pos > package_.size() ? std::string("NG\n-3\nbad position") : package_.substr(pos, n);
  }

  static bool ReadSome(int conn, std::string& into) {
    pollfd in{conn, POLLIN, 0};
    // Waits at most five seconds; a timeout, an error and a closed connection all answer false,
    // which ends the callers' loops.
    if (poll(&in, 1, 5'000) <= 0) return false;
    char buf[65536];
    const ssize_t n = read(conn, buf, sizeof buf);
    if (n <= 0) return false;
    into.append(buf, static_cast<size_t>(n));
    return true;
  }

  void Serve() {
    for (;;) {
      pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
      // Ends the thread after 30 seconds without a connection, or on the wake byte even if a
      // client is waiting.
      if (poll(fds, 2, 30'000) <= 0 || (fds[1].revents & POLLIN)) return;
      const int conn = accept(listen_, nullptr, nullptr);
      if (conn < 0) return;
      std::string request;
      while (request.find("\r\n\r\n") == std::string::npos && ReadSome(conn, request)) {
      }
      const size_t headEnd = request.find("\r\n\r\n");
      std::string reply;
      if (headEnd != std::string::npos) {
        const std::string head = request.substr(0, headEnd);
        size_t length = 0;
        for (const char* name : {"Content-Length: ", "content-length: "}) {
          const size_t at = head.find(name);
          if (at != std::string::npos) length = std::stoul(head.substr(at + std::string(name).size()));
        }
        // A client may wait for "100 Continue" before sending a large body.
        if (head.find("Expect: 100-continue") != std::string::npos) {
          const std::string go = "HTTP/1.1 100 Continue\r\n\r\n";
          (void)!send(conn, go.data(), go.size(), MSG_NOSIGNAL);
        }
        // Reading the head may already have brought in the start of the body, so this part is kept
        // and only the rest is awaited.
        std::string body = request.substr(headEnd + 4);
        while (body.size() < length && ReadSome(conn, body)) {
        }
        const std::string line = head.substr(0, head.find("\r\n"));
        const std::string method = line.substr(0, line.find(' '));
        const size_t t = line.find(' ') + 1;
        const std::string target = line.substr(t, line.find(' ', t) - t);
        const std::string answer = Answer(method, target, body);
        reply = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                std::to_string(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer;
      }
      (void)!send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
      // One request per connection, as the reply's "Connection: close" says. If the head never
      // completed, the reply is empty and the client just sees the close.
      close(conn);
    }
  }

  int listen_ = -1;
  int wake_[2] = {-1, -1};
  bool ok_ = false;
  int port_ = 0;
  std::thread thread_;
  std::mutex lock_;
  std::string package_;
  std::map<std::string, std::string> uploads_;
  std::vector<std::string> targets_;
};

}  // namespace support_test
