// The maker's online service as this project runs it, for the game's online
// features and the tests of the online client: an HTTP server on 127.0.0.1
// that keeps its state in SQLite. A player starts it in the foreground
// (`make service`), the tests start and stop it as a CTest fixture:
//
//   ardel-online-standin serve DIR [PORT]  runs the service on PORT (8431 by
//                                    default) until Ctrl-C or TERM, logging
//                                    each request; DIR/state.sqlite keeps its
//                                    state from one run to the next.
//   ardel-online-standin start DIR   starts the service in the background on
//                                    a free port the system picks, with a
//                                    fresh state, and returns once it
//                                    listens; DIR/port holds its port,
//                                    DIR/state.sqlite its state.
//   ardel-online-standin stop DIR    asks it to stop and waits until it ended.
//
// Every request names a client tag as the first path segment
// ("/<tag>/android/gm169/cgi/login.php?..."), so that test processes running
// side by side keep apart. The service reads the protected query as the
// client builds it (the scrambled "_1" with its digest "_2", the body digest
// "_3", the posted body's end mark) and answers "OK" and a line feed with the
// script's payload, or "NG", a line feed, an error code and a text.
//
// Scripts: login.php (a new user for an empty user id), counter.php and
// user_counter.php (the "values" counts added to its counters), notification.php,
// log.php (each "n" received is recorded), parts.php (its body echoed as
// length-prefixed parts), com/cgi/appli.php (the stored app list when newer
// than "date"), version.php (152), migration.php (a code per upload, read
// while the code waits, state, complete and cancel; an unknown, taken or
// cancelled code is refused with code 11), gamedata.php (see GameData), batch.php (see
// Batch), cgi/server.php and cgi/savedata.php (backups),
// vc/cgi/virtual_currency.php (see Ledger), regist_score.php and
// ranking.php (see Score), the friend scripts under friend/ (see Friends),
// the install bonus's recv_app_data/oneTimePassword.php and getBonus.php of
// the account server (install_asks(tag, pw, body, tmzone, lh) and the reply
// a test keeps in install_grants(tag, reply)),
// com/cgi/coin.php (each daily
// total received is kept), com/cgi/langpack.php (see LangPack) and the plain
// download packs/NAME of a kept pack; collect is the page-view collector (each
// hit's query kept in hits(tag, query)), com/cgi/lineup.php (the list of
// lineup(tag, stamp, list) and the pictures of lineup_images(tag, file,
// data), each picture asked noted in lineup_fetches(tag, file)),
// com/cgi/getNews.php (the list of news(tag, lang, list)) and the plain
// download <folder>/news/res/getImgData.php?img=NAME of news_images(tag,
// file, data), each picture asked noted in news_fetches(tag, file); the
// account server's pages (see Account) and
// external_ardelgame/ardelgame_migration.php (account_migrations(tag, usr,
// pw)). A row of the table "faults" for a tag makes that tag's next
// script requests fail in the named way:
//   close    the connection closes in the middle of the reply
//   slow     the reply comes after 3 s (the tests' time-out is shorter)
//   500      HTTP status 500
//   garbage  10 MB of bytes that are no reply
//   cut      a split reply whose part is longer than the reply
//   code2    the error reply with code 2
//   ng       the error reply -5 "service|down"
//
// Tables: users(tag, userid, friendid), counters(tag, kind, name, value),
// received(tag, script, n), applist(tag, date, data), faults(tag, mode,
// remaining), requests(tag, script, query, body_digest_ok), inquiries(tag,
// code, info, data, pieces, name) and support_log(tag, query) of the support
// channel under "Rz5kQe2N/save.php" (see Support), backups(tag, userid, pkg,
// data) of cgi/savedata.php (cgi/server.php names no host of its own) and
// migrations(tag, code, data, state) of migration.php, ledger(tag, userid,
// orderid, mode, amount, sync), coins(tag, userid, pkg, country, time, gained,
// spent), langpacks(tag, file, ver, hash, data) and the store's purchase log
// of regist_market_purchase.php and get_market_purchase.php (see Market);
// fcm_tokens(tag, body) keeps each body posted to the push token's
// registration, android/notification/cgi/notification.php, as it came.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/String.h"
#include "framework/base/URLDecoder.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/codec/Base64.h"
#include "framework/io/codec/MD5.h"

namespace {

// The query key the client's setting has by default.
constexpr unsigned char QUERY_KEY[3] = {0x4b, 0x1e, 0x73};
constexpr unsigned char POST_MARK[4] = {0x49, 0x96, 0x02, 0xD2};

std::atomic<bool> stopping{false};

class Store {
 public:
  // `keep`: the state an earlier run left is kept (the service as a
  // program); otherwise every start begins empty (the tests' fixture).
  Store(const std::string& file, bool keep) {
    if (!keep) {
      std::remove(file.c_str());
      std::remove((file + "-wal").c_str());
      std::remove((file + "-shm").c_str());
    }
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open the state");
    sqlite3_busy_timeout(db_, 5000);
    std::string schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE users(tag TEXT, userid INTEGER PRIMARY KEY AUTOINCREMENT, friendid TEXT);"
        "CREATE TABLE counters(tag TEXT, kind INTEGER, name TEXT, value INTEGER, PRIMARY KEY(tag, kind, name));"
        "CREATE TABLE received(tag TEXT, script TEXT, n TEXT);"
        "CREATE TABLE applist(tag TEXT PRIMARY KEY, date INTEGER, data BLOB);"
        "CREATE TABLE faults(tag TEXT PRIMARY KEY, mode TEXT, remaining INTEGER);"
        "CREATE TABLE requests(tag TEXT, script TEXT, query TEXT, body_digest_ok INTEGER);"
        "CREATE TABLE inquiries(tag TEXT, code TEXT, info BLOB, data BLOB, pieces INTEGER, name TEXT);"
        "CREATE TABLE support_log(tag TEXT, query TEXT);"
        "CREATE TABLE backups(tag TEXT, userid TEXT, pkg TEXT, data BLOB);"
        "CREATE TABLE migrations(tag TEXT, code TEXT, data BLOB, state INTEGER);"
        "CREATE TABLE hits(tag TEXT, query TEXT);"
        "CREATE TABLE lineup(tag TEXT PRIMARY KEY, stamp TEXT, list BLOB);"
        "CREATE TABLE lineup_images(tag TEXT, file TEXT, data BLOB);"
        "CREATE TABLE lineup_fetches(tag TEXT, file TEXT);"
        "CREATE TABLE news(tag TEXT, lang TEXT, list BLOB, PRIMARY KEY(tag, lang));"
        "CREATE TABLE news_images(tag TEXT, file TEXT, data BLOB);"
        "CREATE TABLE news_fetches(tag TEXT, file TEXT);"
        "CREATE TABLE account_posts(tag TEXT, script TEXT, fields TEXT);"
        "CREATE TABLE accounts(tag TEXT, devicekey TEXT, usrobjid TEXT);"
        "CREATE TABLE rankings(tag TEXT, pid TEXT, usr TEXT, type TEXT, score TEXT);"
        "CREATE TABLE usrdata(tag TEXT, usr TEXT, reply BLOB);"
        "CREATE TABLE account_migrations(tag TEXT, usr TEXT, pw TEXT);"
        "CREATE TABLE ledger(tag TEXT, userid TEXT, orderid TEXT, mode INTEGER, amount INTEGER, sync INTEGER);"
        "CREATE TABLE coins(tag TEXT, userid TEXT, pkg TEXT, country TEXT, time INTEGER, gained INTEGER,"
        " spent INTEGER);"
        "CREATE TABLE langpacks(tag TEXT, file TEXT, ver INTEGER, hash INTEGER, data BLOB,"
        " PRIMARY KEY(tag, file));"
        "CREATE TABLE gamedata(tag TEXT, tbname TEXT, friendid INTEGER, number INTEGER, name TEXT, value BLOB,"
        " PRIMARY KEY(tag, tbname, friendid, number, name));"
        "CREATE TABLE scores(tag TEXT, userid TEXT, m TEXT, s INTEGER, PRIMARY KEY(tag, userid, m));"
        "CREATE TABLE friend_names(tag TEXT, userid TEXT, name TEXT, minute INTEGER);"
        "CREATE TABLE friend_links(tag TEXT, a TEXT, b TEXT, state INTEGER);"
        "CREATE TABLE install_asks(tag TEXT, pw TEXT, body BLOB, tmzone TEXT, lh TEXT);"
        "CREATE TABLE install_grants(tag TEXT PRIMARY KEY, reply BLOB);"
        "CREATE TABLE market(tag TEXT, userid TEXT, product TEXT, orderid TEXT, state INTEGER, stamps TEXT,"
        " PRIMARY KEY(tag, userid, orderid));"
        "CREATE TABLE market_reports(tag TEXT, userid TEXT, entry TEXT);"
        "CREATE TABLE fcm_tokens(tag TEXT, body BLOB);";
    if (keep) {
      for (size_t at = 0; (at = schema.find("CREATE TABLE ", at)) != std::string::npos; at += 27)
        schema.replace(at, 13, "CREATE TABLE IF NOT EXISTS ");
    }
    Exec(schema);
  }
  ~Store() { sqlite3_close(db_); }

  void Exec(const std::string& sql) {
    std::lock_guard<std::mutex> hold(lock_);
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = error ? error : "sqlite";
      sqlite3_free(error);
      throw std::runtime_error(message);
    }
  }

  // Runs `sql` with text parameters; the rows' columns as texts (blobs as bytes).
  std::vector<std::vector<std::string>> Query(const std::string& sql, const std::vector<std::string>& params) {
    std::lock_guard<std::mutex> hold(lock_);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
    // Texts bind as text; bytes with a zero in them as a blob.
    for (size_t i = 0; i < params.size(); ++i) {
      const int at = static_cast<int>(i + 1);
      const int n = static_cast<int>(params[i].size());
      if (params[i].find('\0') == std::string::npos) {
        sqlite3_bind_text(st, at, params[i].data(), n, SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_blob(st, at, params[i].data(), n, SQLITE_TRANSIENT);
      }
    }
    std::vector<std::vector<std::string>> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const void* p = sqlite3_column_blob(st, c);
        const int n = sqlite3_column_bytes(st, c);
        row.emplace_back(p ? static_cast<const char*>(p) : "", p ? static_cast<size_t>(n) : 0);
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) throw std::runtime_error("query failed");
    return rows;
  }

  // A new user of the tag with its friend id; its user id.
  int64_t NewUser(const std::string& tag) {
    std::lock_guard<std::mutex> hold(lock_);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "INSERT INTO users(tag, friendid) VALUES(?1, '')", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tag.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    const int64_t id = sqlite3_last_insert_rowid(db_);
    const std::string friendId = std::to_string(700000 + id);
    sqlite3_prepare_v2(db_, "UPDATE users SET friendid = ?1 WHERE userid = ?2", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, friendId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, id);
    sqlite3_step(st);
    sqlite3_finalize(st);
    return id;
  }

  // The fault to apply to the tag's next request, taken (empty: none).
  std::string TakeFault(const std::string& tag) {
    std::lock_guard<std::mutex> hold(lock_);
    std::string mode;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "SELECT mode, remaining FROM faults WHERE tag = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tag.c_str(), -1, SQLITE_TRANSIENT);
    int remaining = 0;
    if (sqlite3_step(st) == SQLITE_ROW) {
      mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      remaining = sqlite3_column_int(st, 1);
    }
    sqlite3_finalize(st);
    if (mode.empty() || remaining == 0) return {};
    sqlite3_prepare_v2(db_, "UPDATE faults SET remaining = remaining - 1 WHERE tag = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tag.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    return mode;
  }

 private:
  std::mutex lock_;
  sqlite3* db_ = nullptr;
};

std::string Md5(const std::string& bytes) {
  return ardel::stage::util::MD5::GetValue(ardel::ByteArray::FromRange(bytes.begin(), bytes.end())).ToUtf8();
}

std::map<std::string, std::string> Pairs(const std::string& query) {
  std::map<std::string, std::string> out;
  std::stringstream in(query);
  std::string pair;
  while (std::getline(in, pair, '&')) {
    const size_t eq = pair.find('=');
    if (eq == std::string::npos) continue;
    out[pair.substr(0, eq)] =
        ardel::java::net::URLDecoder::Decode(ardel::String::FromUtf8(pair.substr(eq + 1))).ToUtf8();
  }
  return out;
}

// The raw query text of a target ("" without one).
std::string RawQuery(const std::string& target) {
  const size_t q = target.find('?');
  return q == std::string::npos ? std::string() : target.substr(q + 1);
}

// The pairs of the protected query, or none when it does not check out.
std::optional<std::map<std::string, std::string>> Unprotect(const std::string& rawQuery, const std::string& body,
                                                            bool& bodyOk) {
  std::map<std::string, std::string> outer;
  std::stringstream in(rawQuery);
  std::string pair;
  while (std::getline(in, pair, '&')) {
    const size_t eq = pair.find('=');
    if (eq != std::string::npos) outer[pair.substr(0, eq)] = pair.substr(eq + 1);
  }
  if (!outer.count("_1") || !outer.count("_2")) return std::nullopt;
  const std::string b64 = ardel::java::net::URLDecoder::Decode(ardel::String::FromUtf8(outer["_1"])).ToUtf8();
  if (Md5(b64) != outer["_2"]) return std::nullopt;
  ardel::ByteArray scrambled = ardel::stage::util::Base64::Decode(ardel::String::FromUtf8(b64));
  if (scrambled.IsNull()) return std::nullopt;
  std::string plain;
  for (int32_t i = 0; i < scrambled.Length(); ++i) plain += static_cast<char>(scrambled[i] ^ QUERY_KEY[i % 3]);
  bodyOk = body.empty() ? !outer.count("_3") : outer.count("_3") && Md5(body) == outer["_3"];
  auto pairs = Pairs(plain);
  for (const char* key : {"hl", "log", "pkg", "_ts", "userid"}) {
    if (outer.count(key) && !pairs.count(key)) {
      pairs[key] = ardel::java::net::URLDecoder::Decode(ardel::String::FromUtf8(outer[key])).ToUtf8();
    }
  }
  return pairs;
}

std::string Int32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
  return s;
}

void Ok(httplib::Response& res, const std::string& payload) {
  res.set_content("OK\n" + payload, "application/octet-stream");
}
void Ng(httplib::Response& res, int code, const std::string& text) {
  res.set_content("NG\n" + std::to_string(code) + "\n" + text, "text/plain");
}

// Applies a fault; false when there is none.
bool Fault(const std::string& mode, httplib::Response& res) {
  if (mode.empty()) return false;
  if (mode == "close") {
    res.set_content_provider(1000, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("OK\nabcdefg", 10);
      return false;  // the connection closes with 990 bytes missing
    });
  } else if (mode == "slow") {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!stopping.load() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Ok(res, "late");
  } else if (mode == "500") {
    res.status = 500;
    res.set_content("server error", "text/plain");
  } else if (mode == "garbage") {
    constexpr size_t total = 10 * 1024 * 1024;
    res.set_content_provider(total, "application/octet-stream",
                             [](size_t offset, size_t length, httplib::DataSink& sink) {
                               static const std::string chunk(64 * 1024, '\x7f');
                               (void)offset;
                               return sink.write(chunk.data(), std::min(length, chunk.size()));
                             });
  } else if (mode == "cut") {
    Ok(res, Int32(4096) + "ab");
  } else if (mode == "code2") {
    Ng(res, 2, "dropped");
  } else {
    Ng(res, -5, "service|down");
  }
  return true;
}

class Service {
 public:
  explicit Service(const std::string& dir, bool keep = false) : store_(dir + "/state.sqlite", keep) {
    server_.Get("/_standin/quit", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content("bye", "text/plain");
      stopping.store(true);
      std::thread([this] { server_.stop(); }).detach();
    });
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    server_.Get(R"(/([A-Za-z0-9_-]+)/.*)", handler);
    server_.Post(R"(/([A-Za-z0-9_-]+)/.*)", handler);
    server_.set_read_timeout(10, 0);
    server_.set_write_timeout(10, 0);
  }

  int Bind() { return port_ = server_.bind_to_any_port("127.0.0.1"); }
  bool BindTo(int port) {
    if (!server_.bind_to_port("127.0.0.1", port)) return false;
    port_ = port;
    return true;
  }
  void Listen() { server_.listen_after_bind(); }
  void Stop() { server_.stop(); }
  // One line on standard output for each request: the method, the path
  // (never the query, which carries the user's protected values), the
  // status and the reply's size.
  void LogRequests() {
    server_.set_logger([](const httplib::Request& req, const httplib::Response& res) {
      std::printf("%s %s %d %zu\n", req.method.c_str(), req.path.c_str(), res.status, res.body.size());
      std::fflush(stdout);
    });
  }

 private:
  void Handle(const httplib::Request& req, httplib::Response& res) {
    const std::string tag = req.matches[1];
    std::string path = req.path.substr(tag.size() + 2);
    std::string body = req.body;
    if (body.size() >= 4 && std::memcmp(body.data() + body.size() - 4, POST_MARK, 4) == 0) body.resize(body.size() - 4);
    if (path == "Rz5kQe2N/save.php" || path == "Rz5kQe2N/save_debug.php") return Support(tag, req, body, res);
    if (path.rfind("packs/", 0) == 0) return Pack(tag, path.substr(6), res);
    if (path.size() > 24 && path.compare(path.size() - 24, 24, "/news/res/getImgData.php") == 0)
      return NewsImage(tag, req, res);
    if (path == "getEncKeyOpenSSL.php" || path == "getUsrObjId.php" || path == "ranking/accessRankData.php" ||
        path == "getUsrData.php")
      return Account(tag, path, req, body, res);
    if (path == "android/notification/cgi/notification.php") {
      // The push token's registration: its body as it came (end mark and all).
      if (Fault(store_.TakeFault(tag), res)) return;
      store_.Query("INSERT INTO fcm_tokens VALUES(?1, ?2)", {tag, req.body});
      return res.set_content("OK", "text/plain");
    }
    if (path == "collect") {
      // The page-view collector: each hit's query as it came.
      if (Fault(store_.TakeFault(tag), res)) return;
      store_.Query("INSERT INTO hits VALUES(?1, ?2)", {tag, RawQuery(req.target)});
      return res.set_content("GIF89a", "image/gif");
    }
    bool bodyOk = true;
    auto pairs = Unprotect(RawQuery(req.target), body, bodyOk);
    static const std::regex script(
        R"((?:android/gm[0-9]+/cgi/|/?gm[0-9]+/cgi/|com/cgi/|vc/cgi/|cgi/|(?:acc/)?(?:external_ardelgame|recv_app_data)/)(?:friend/)?([A-Za-z_]+)\.php)");
    std::smatch m;
    if (!std::regex_match(path, m, script)) return Ng(res, -1, "unknown address");
    const std::string name = m[1];
    if (!pairs) return Ng(res, -3, "the query does not check out");
    std::string plain;
    for (const auto& [k, v] : *pairs) plain += k + "=" + v + "&";
    store_.Query("INSERT INTO requests VALUES(?1, ?2, ?3, ?4)", {tag, name, plain, bodyOk ? "1" : "0"});
    if (!bodyOk) return Ng(res, -4, "the body does not check out");
    if (Fault(store_.TakeFault(tag), res)) return;
    auto& p = *pairs;
    if (name == "login") {
      std::string user = p["userid"];
      std::string friendId;
      auto rows =
          user.empty()
              ? decltype(store_.Query("", {})){}
              : store_.Query("SELECT friendid FROM users WHERE tag = ?1 AND userid = CAST(?2 AS INTEGER)", {tag, user});
      if (rows.empty()) {
        const int64_t id = store_.NewUser(tag);
        user = std::to_string(id);
        friendId = std::to_string(700000 + id);
      } else {
        friendId = rows[0][0];
      }
      const auto now =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      return Ok(res, "149\n" + std::to_string(now) + "\n" + user + "\n" + friendId + "\n7\nunused\n0x1F,12,word");
    }
    if (name == "counter" || name == "user_counter") {
      const std::string kind = name == "counter" ? "0" : "1";
      std::stringstream in(p["values"]);
      std::string item;
      while (std::getline(in, item, ',')) {
        size_t at = item.find_last_of("+-");
        if (at == std::string::npos || at == 0) return Ng(res, -6, "a count is malformed");
        const std::string counter = item.substr(0, at);
        const std::string value = item.substr(item[at] == '+' ? at + 1 : at);
        store_.Query(
            "INSERT INTO counters VALUES(?1, CAST(?2 AS INTEGER), ?3, CAST(?4 AS INTEGER)) "
            "ON CONFLICT(tag, kind, name) DO UPDATE SET value = value + excluded.value",
            {tag, kind, counter, value});
      }
      return Ok(res, "");
    }
    if (name == "log") {
      store_.Query("INSERT INTO received VALUES(?1, ?2, ?3)", {tag, name, p["n"]});
      return Ok(res, "");
    }
    if (name == "notification") return Ok(res, "");
    if (name == "server") return Ok(res, "");
    if (name == "gamedata") return GameData(tag, p, body, res);
    if (name == "batch") return Batch(body, res);
    if (name == "version") return Ok(res, "152");
    if (name == "migration") {
      // A code per upload; state 0 until completed (1) or cancelled (-1).
      const std::string mode = p["mode"];
      if (mode == "start") {
        const std::string code = "M" + std::to_string(100 + nextInquiry_.fetch_add(1));
        store_.Query("INSERT INTO migrations VALUES(?1, ?2, ?3, 0)", {tag, code, body});
        return Ok(res, code);
      }
      auto rows = store_.Query("SELECT data, CAST(state AS TEXT) FROM migrations WHERE code = ?1", {p["pw"]});
      if (rows.empty()) return Ng(res, 11, "ﾃﾞｰﾀｺｰﾄﾞが見つかりません");
      // A code is read only while it waits: once taken or cancelled it is
      // refused like an unknown one.
      if (mode == "read") return rows[0][1] == "0" ? Ok(res, rows[0][0]) : Ng(res, 11, "ﾃﾞｰﾀｺｰﾄﾞが見つかりません");
      if (mode == "state") return Ok(res, rows[0][1]);
      if (mode == "complete" || mode == "cancel") {
        store_.Query("UPDATE migrations SET state = ?1 WHERE code = ?2", {mode == "complete" ? "1" : "-1", p["pw"]});
        return Ok(res, mode == "complete" ? "1" : "-1");
      }
      return Ng(res, -6, "unknown mode");
    }
    if (name == "savedata") {
      if (p["mode"] != "set") return Ng(res, -6, "unknown mode");
      store_.Query("INSERT INTO backups VALUES(?1, ?2, ?3, ?4)", {tag, p["userid"], p["pkg"], body});
      return Ok(res, "");
    }
    if (name == "parts") {
      std::string out;
      for (size_t at = 0; at < body.size(); at += 3) {
        const std::string part = body.substr(at, 3);
        out += Int32(static_cast<uint32_t>(part.size())) + part;
      }
      return Ok(res, out);
    }
    if (name == "virtual_currency") return Ledger(tag, p, body, res);
    if (name == "coin") {
      if (body.size() % 12 != 0) return Ng(res, -6, "a daily total is cut");
      BodyReader in{body};
      while (in.at < body.size()) {
        const int32_t time = in.Int(), gained = in.Int(), spent = in.Int();
        store_.Query(
            "INSERT INTO coins VALUES(?1, ?2, ?3, ?4, CAST(?5 AS INTEGER), CAST(?6 AS INTEGER), "
            "CAST(?7 AS INTEGER))",
            {tag, p["userid"], p["pkg"], p["c"], std::to_string(time), std::to_string(gained), std::to_string(spent)});
      }
      return Ok(res, "");
    }
    if (name == "langpack") return LangPack(tag, p, body, res);
    if (name == "ardelgame_migration") {
      // The transfer code kept under the linked account (the body is the
      // account's user object id): "start" keeps "pw", "read" answers the
      // count, the code and a time ("-99" when none is kept).
      if (p["mode"] == "start") {
        store_.Query("INSERT INTO account_migrations VALUES(?1, ?2, ?3)", {tag, body, p["pw"]});
        return Ok(res, "1");
      }
      auto rows = store_.Query("SELECT pw FROM account_migrations WHERE tag = ?1 AND usr = ?2 ORDER BY rowid DESC",
                               {tag, body});
      return Ok(res, rows.empty() ? std::string("-99") : "1," + rows[0][0] + ",1700000000000");
    }
    if (name == "getNews") {
      // The news list of the language asked (empty when none is kept).
      auto rows = store_.Query("SELECT list FROM news WHERE tag = ?1 AND lang = ?2", {tag, p["lang"]});
      return Ok(res, rows.empty() ? std::string() : rows[0][0]);
    }
    if (name == "lineup") {
      // The list (two parts: the list file and its time stamp) when the
      // client's "time" is not the kept one; a picture by "files" (no part
      // for none).
      if (p["mode"] == "list") {
        auto rows = store_.Query("SELECT stamp, list FROM lineup WHERE tag = ?1", {tag});
        if (rows.empty() || rows[0][0] == p["time"]) return Ok(res, "");
        return Ok(res, Int32(static_cast<uint32_t>(rows[0][1].size())) + rows[0][1] +
                           Int32(static_cast<uint32_t>(rows[0][0].size())) + rows[0][0]);
      }
      if (p["mode"] == "img") {
        store_.Query("INSERT INTO lineup_fetches VALUES(?1, ?2)", {tag, p["files"]});
        auto rows = store_.Query("SELECT data FROM lineup_images WHERE tag = ?1 AND file = ?2", {tag, p["files"]});
        if (rows.empty()) return Ok(res, "");
        return Ok(res, Int32(static_cast<uint32_t>(rows[0][0].size())) + rows[0][0]);
      }
      return Ng(res, -6, "unknown mode");
    }
    if (name == "appli") {
      auto rows = store_.Query("SELECT date, data FROM applist WHERE tag = ?1 AND date > CAST(?2 AS INTEGER)",
                               {tag, p["date"]});
      return Ok(res, rows.empty() ? std::string() : rows[0][1]);
    }
    if (name == "regist_score" || name == "ranking") return Score(tag, name, p, res);
    if (name.rfind("friend", 0) == 0 || name == "regist_friend") return Friends(tag, name, p, res);
    if (name == "oneTimePassword") {
      // A password per ask ("" while the tag's install_grants row says
      // "nopw"), kept with the state the game sent.
      auto grant = store_.Query("SELECT reply FROM install_grants WHERE tag = ?1", {tag});
      if (!grant.empty() && grant[0][0] == "nopw") return Ok(res, "");
      const std::string pw = "P" + std::to_string(100 + nextInquiry_.fetch_add(1));
      store_.Query("INSERT INTO install_asks VALUES(?1, ?2, ?3, ?4, ?5)", {tag, pw, body, "", ""});
      return Ok(res, pw);
    }
    if (name == "getBonus") {
      // The tag's install_grants reply for a password given out (empty when
      // none is set); an unknown password is refused.
      if (store_.Query("SELECT 1 FROM install_asks WHERE tag = ?1 AND pw = ?2", {tag, p["code"]}).empty())
        return Ng(res, 31, "no such password");
      store_.Query("UPDATE install_asks SET tmzone = ?1, lh = ?2 WHERE tag = ?3 AND pw = ?4",
                   {p["tmzone"], p["_lh"], tag, p["code"]});
      auto grant = store_.Query("SELECT reply FROM install_grants WHERE tag = ?1", {tag});
      return Ok(res, grant.empty() ? std::string() : grant[0][0]);
    }
    if (name == "regist_market_purchase" || name == "get_market_purchase") return Market(tag, name, p, body, res);
    Ng(res, -1, "unknown script");
  }

  // Friends: regist_friend.php keeps the player's "name" and play minutes
  // "m" in friend_names(tag, userid, name, minute); a link of
  // friend_links(tag, a, b, state) is a request of user a to user b (state
  // 1) or a friendship (3). friend_apply.php and friend_approve.php refuse
  // (code 21) when either side already has "max" friends; friend_get.php
  // answers the player's friends (3) and the requests to the player (1) as
  // "friendid|name|state|minute|0" joined by ","; friend_search.php one
  // player by "friendid" (its state 0, 2 or 3 as seen by the player; empty
  // when none is registered under it); friend_random.php the first
  // registered player not linked to the player (empty for none).
  void Friends(const std::string& tag, const std::string& name, std::map<std::string, std::string>& p,
               httplib::Response& res) {
    const std::string me = p["userid"];
    auto userOf = [&](const std::string& friendId) {
      auto rows =
          store_.Query("SELECT CAST(userid AS TEXT) FROM users WHERE tag = ?1 AND friendid = ?2", {tag, friendId});
      return rows.empty() ? std::string() : rows[0][0];
    };
    auto text = [&](const std::string& user, int state) {
      auto rows = store_.Query(
          "SELECT u.friendid, n.name, CAST(n.minute AS TEXT) FROM users u JOIN friend_names n ON "
          "n.tag = u.tag AND n.userid = CAST(u.userid AS TEXT) WHERE u.tag = ?1 AND "
          "u.userid = CAST(?2 AS INTEGER)",
          {tag, user});
      if (rows.empty()) return std::string();
      const std::string encoded = ardel::java::net::URLEncoder::Encode(ardel::String::FromUtf8(rows[0][1])).ToUtf8();
      return rows[0][0] + "|" + encoded + "|" + std::to_string(state) + "|" + rows[0][2] + "|0";
    };
    auto friends = [&](const std::string& user) {
      return std::stoi(store_.Query(
          "SELECT COUNT(*) FROM friend_links WHERE tag = ?1 AND state = 3 AND (a = ?2 OR b = ?2)", {tag, user})[0][0]);
    };
    auto link = [&](const std::string& a, const std::string& b) {
      auto rows = store_.Query("SELECT CAST(state AS TEXT) FROM friend_links WHERE tag = ?1 AND a = ?2 AND b = ?3",
                               {tag, a, b});
      return rows.empty() ? 0 : std::stoi(rows[0][0]);
    };
    if (name == "regist_friend") {
      store_.Query("DELETE FROM friend_names WHERE tag = ?1 AND userid = ?2", {tag, me});
      store_.Query("INSERT INTO friend_names VALUES(?1, ?2, ?3, CAST(?4 AS INTEGER))",
                   {tag, me, p["name"], p["m"].empty() ? "0" : p["m"]});
      return Ok(res, "");
    }
    if (name == "friend_get") {
      std::string out;
      auto add = [&](const std::string& item) {
        if (item.empty()) return;
        out += (out.empty() ? "" : ",") + item;
      };
      for (const auto& row : store_.Query("SELECT CASE WHEN a = ?2 THEN b ELSE a END FROM friend_links WHERE tag = ?1 "
                                          "AND state = 3 AND (a = ?2 OR b = ?2) ORDER BY rowid",
                                          {tag, me}))
        add(text(row[0], 3));
      for (const auto& row :
           store_.Query("SELECT a FROM friend_links WHERE tag = ?1 AND state = 1 AND b = ?2 ORDER BY rowid", {tag, me}))
        add(text(row[0], 1));
      return Ok(res, out);
    }
    if (name == "friend_search") {
      const std::string other = userOf(p["friendid"]);
      if (other.empty()) return Ok(res, "");
      const int state = link(me, other) == 3 || link(other, me) == 3 ? 3 : link(me, other) == 1 ? 2 : 0;
      return Ok(res, text(other, state));
    }
    if (name == "friend_random") {
      auto rows = store_.Query(
          "SELECT userid FROM friend_names WHERE tag = ?1 AND userid != ?2 AND userid NOT IN "
          "(SELECT b FROM friend_links WHERE tag = ?1 AND a = ?2) AND userid NOT IN (SELECT a FROM "
          "friend_links WHERE tag = ?1 AND b = ?2) ORDER BY CAST(userid AS INTEGER) LIMIT 1",
          {tag, me});
      return Ok(res, rows.empty() ? std::string() : text(rows[0][0], 0));
    }
    const std::string other = userOf(p["friendid"]);
    if (other.empty() || other == me) return Ng(res, 22, "no such player");
    const int max = p["max"].empty() ? 5 : std::stoi(p["max"]);
    if (name == "friend_apply") {
      if (link(me, other) || link(other, me)) return Ok(res, "");
      if (friends(me) >= max || friends(other) >= max) return Ng(res, 21, "the friend list is full");
      store_.Query("INSERT INTO friend_links VALUES(?1, ?2, ?3, 1)", {tag, me, other});
      return Ok(res, "");
    }
    if (name == "friend_approve") {
      if (link(other, me) != 1) return Ng(res, 22, "no such request");
      if (friends(me) >= max || friends(other) >= max) return Ng(res, 21, "the friend list is full");
      store_.Query("UPDATE friend_links SET state = 3 WHERE tag = ?1 AND a = ?2 AND b = ?3", {tag, other, me});
      return Ok(res, "");
    }
    if (name == "friend_refuse") {
      store_.Query("DELETE FROM friend_links WHERE tag = ?1 AND a = ?2 AND b = ?3 AND state = 1", {tag, other, me});
      return Ok(res, "");
    }
    Ng(res, -1, "unknown script");
  }

  // The store's purchase log: regist_market_purchase.php keeps each entry
  // of the body (product, order, state and three stamps, entries joined by
  // tabs) as the order's last state, and every entry received in
  // market_reports(tag, userid, entry); get_market_purchase.php answers a
  // "product,order" line for each of the user's orders in the state "state".
  void Market(const std::string& tag, const std::string& name, std::map<std::string, std::string>& p,
              const std::string& body, httplib::Response& res) {
    const std::string user = p["userid"];
    if (name == "get_market_purchase") {
      std::string out;
      for (const auto& row : store_.Query("SELECT product, orderid FROM market WHERE tag = ?1 AND userid = ?2 AND "
                                          "state = CAST(?3 AS INTEGER) ORDER BY rowid",
                                          {tag, user, p["state"]}))
        out += row[0] + "," + row[1] + "\n";
      return Ok(res, out);
    }
    std::stringstream in(body);
    std::string entry;
    while (std::getline(in, entry, '\t')) {
      std::vector<std::string> f = Split(entry);
      if (f.size() != 6) return Ng(res, -6, "an entry is malformed");
      store_.Query("INSERT INTO market_reports VALUES(?1, ?2, ?3)", {tag, user, entry});
      store_.Query("INSERT OR REPLACE INTO market VALUES(?1, ?2, ?3, ?4, CAST(?5 AS INTEGER), ?6)",
                   {tag, user, f[0], f[1], f[2], f[3] + "," + f[4] + "," + f[5]});
    }
    Ok(res, "");
  }

  // Score tables by "m": regist_score.php keeps the player's best "s";
  // ranking.php answers the table's "userid,s" lines, best first, "r" lines
  // (10 without) from line "p" (0 without). (get_score.php never arrives:
  // the client's transport answers it itself.)
  void Score(const std::string& tag, const std::string& name, std::map<std::string, std::string>& p,
             httplib::Response& res) {
    if (p["m"].empty()) return Ng(res, -6, "no table");
    if (name == "regist_score") {
      store_.Query(
          "INSERT INTO scores VALUES(?1, ?2, ?3, CAST(?4 AS INTEGER)) "
          "ON CONFLICT(tag, userid, m) DO UPDATE SET s = max(s, excluded.s)",
          {tag, p["userid"], p["m"], p["s"]});
      return Ok(res, "");
    }
    auto rows = store_.Query(
        "SELECT userid, CAST(s AS TEXT) FROM scores WHERE tag = ?1 AND m = ?2 "
        "ORDER BY s DESC, userid LIMIT CAST(?3 AS INTEGER) OFFSET CAST(?4 AS INTEGER)",
        {tag, p["m"], p["r"].empty() ? "10" : p["r"], p["p"].empty() ? "0" : p["p"]});
    std::string out;
    for (const auto& row : rows) out += row[0] + "," + row[1] + "\n";
    return Ok(res, out);
  }

  // The support channel: uploads ("file" info opens a new inquiry, coded
  // "Q" and its number; "save" pieces add to the tag's latest one, in index
  // order) and downloads by "load" (the code and ".bin"): "size=1", then
  // ranges "pos"/"len", then "delete". Faults: negsize (a size of -5) under
  // the tag; under the tag and ":range", short and long (a range one byte
  // short or long) and refuse (a range "NG").
  void Support(const std::string& tag, const httplib::Request& req, const std::string& body, httplib::Response& res) {
    auto p = Pairs(RawQuery(req.target));
    store_.Query("INSERT INTO support_log VALUES(?1, ?2)", {tag, RawQuery(req.target)});
    const auto text = [&res](const std::string& t) { res.set_content(t, "application/octet-stream"); };
    if (p.count("file")) {
      if (p["file"] == "info") {
        const std::string code = "Q" + std::to_string(100 + nextInquiry_.fetch_add(1));
        store_.Query("INSERT INTO inquiries VALUES(?1, ?2, ?3, '', 0, ?4)", {tag, code, body, p["name"]});
        return Ok(res, "");
      }
      auto last =
          store_.Query("SELECT rowid, pieces, data FROM inquiries WHERE tag = ?1 ORDER BY rowid DESC LIMIT 1", {tag});
      if (last.empty() || last[0][1] != p["index"]) return Ng(res, -7, "a piece out of order");
      store_.Query("UPDATE inquiries SET data = ?1, pieces = pieces + 1 WHERE rowid = ?2",
                   {last[0][2] + body, last[0][0]});
      return Ok(res, "");
    }
    const std::string file = p.count("delete") ? p["delete"] : p["load"];
    const std::string code = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
    auto rows = store_.Query("SELECT data FROM inquiries WHERE code = ?1", {code});
    if (p.count("delete")) {
      store_.Query("DELETE FROM inquiries WHERE code = ?1", {code});
      return Ok(res, "");
    }
    if (rows.empty()) return text("NG\n-200\nnothing under the code");
    const std::string& data = rows[0][0];
    if (p.count("size")) return text(store_.TakeFault(tag) == "negsize" ? "-5" : std::to_string(data.size()));
    const std::string fault = store_.TakeFault(tag + ":range");
    const size_t pos = std::stoul(p["pos"]), len = std::stoul(p["len"]);
    if (fault == "refuse") return text("NG\n-1\nno range");
    std::string range = pos < data.size() ? data.substr(pos, len) : std::string();
    if (fault == "short" && !range.empty()) range.pop_back();
    if (fault == "long") range += "x";
    return text(range);
  }

  // Reads big-endian values of a body; a short body throws.
  struct BodyReader {
    const std::string& b;
    size_t at = 0;
    int32_t Int() {
      if (at + 4 > b.size()) throw std::runtime_error("short body");
      uint32_t v = 0;
      for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at++]);
      return static_cast<int32_t>(v);
    }
    std::optional<std::string> Bytes() {
      const int32_t n = Int();
      if (n < 0) return std::nullopt;
      if (at + static_cast<size_t>(n) > b.size()) throw std::runtime_error("short body");
      std::string out = b.substr(at, static_cast<size_t>(n));
      at += static_cast<size_t>(n);
      return out;
    }
  };
  static std::string Field(const std::optional<std::string>& v) {
    return v ? Int32(static_cast<uint32_t>(v->size())) + *v : Int32(0xFFFFFFFFu);
  }
  // A text value arrives as its SQL literal ('...' with doubled
  // apostrophes): the service keeps the text itself.
  static std::string Unquote(const std::string& v) {
    if (v.size() < 2 || v.front() != '\'' || v.back() != '\'') return v;
    std::string out;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
      out += v[i];
      if (v[i] == '\'' && v[i + 1] == '\'') ++i;
    }
    return out;
  }
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(item);
    return out;
  }

  // gamedata.php: rows of (friend id, number) with named columns, kept in
  // their stored form. Modes: set/upd/get groups of packed rows in the body
  // (a get answers one item per row found: user, friend, number and the
  // asked columns it holds), num (the player's row numbers), search (the
  // rows matching the "where" equalities other than the player-state
  // defaults, with the "get" columns), rank (rows by the number "column",
  // "order", the "top" first in list 0 and, with "self", the player's rows
  // in list 1).
  void GameData(const std::string& tag, std::map<std::string, std::string>& p, const std::string& body,
                httplib::Response& res) {
    const std::string table = p["tbname"].empty() ? "t_gamedata" : p["tbname"];
    auto user =
        store_.Query("SELECT friendid FROM users WHERE tag = ?1 AND userid = CAST(?2 AS INTEGER)", {tag, p["userid"]});
    if (user.empty()) return Ng(res, -8, "not logged in");
    const std::string self = user[0][0];
    const std::string mode = p["mode"];
    auto value = [&](const std::string& f, const std::string& n,
                     const std::string& column) -> std::optional<std::string> {
      if (column == "friendid") return f;
      if (column == "number") return n;
      auto rows = store_.Query(
          "SELECT value FROM gamedata WHERE tag = ?1 AND tbname = ?2 AND friendid = CAST(?3 AS "
          "INTEGER) AND number = CAST(?4 AS INTEGER) AND name = ?5",
          {tag, table, f, n, column});
      if (rows.empty()) return std::nullopt;
      return rows[0][0];
    };
    auto rowsOf = [&]() {
      return store_.Query(
          "SELECT DISTINCT CAST(friendid AS TEXT), CAST(number AS TEXT) FROM gamedata WHERE tag = ?1 "
          "AND tbname = ?2 ORDER BY friendid, number",
          {tag, table});
    };
    try {
      if (mode == "num") {
        auto rows = store_.Query(
            "SELECT DISTINCT CAST(number AS TEXT) FROM gamedata WHERE tag = ?1 AND tbname = ?2 AND "
            "friendid = CAST(?3 AS INTEGER) ORDER BY number",
            {tag, table, self});
        std::string out;
        for (auto& r : rows) out += (out.empty() ? "" : ",") + r[0];
        return Ok(res, out);
      }
      if (mode == "search" || mode == "rank") {
        const std::vector<std::string> columns = Split(p["get"]);
        std::vector<std::pair<std::string, std::string>> conditions;
        for (const std::string& c : Split(p["where"])) {
          const size_t eq = c.find('=');
          if (eq == std::string::npos) continue;
          const std::string key = c.substr(0, eq);
          if (key == "pid" || key == "ban" || key == "is_alive" || key == "reg_friend") continue;
          conditions.emplace_back(key, Unquote(c.substr(eq + 1)));
        }
        std::vector<std::vector<std::string>> found;
        for (auto& r : rowsOf()) {
          bool match = true;
          for (auto& [k, v] : conditions) match = match && value(r[0], r[1], k) == v;
          if (match) found.push_back(r);
        }
        auto columnsOf = [&](const std::vector<std::string>& r) {
          std::string out;
          for (const std::string& c : columns) out += Field(value(r[0], r[1], c));
          return out;
        };
        if (mode == "search") {
          const size_t limit = p["count"].empty() ? found.size() : std::stoul(p["count"]);
          std::string out;
          for (size_t i = 0; i < found.size() && i < limit; ++i) {
            const std::string item = Int32(static_cast<uint32_t>(std::stoi(found[i][0]))) +
                                     Int32(static_cast<uint32_t>(std::stoi(found[i][1]))) + columnsOf(found[i]);
            out += Int32(static_cast<uint32_t>(item.size())) + item;
          }
          return Ok(res, out);
        }
        const std::string column = p["column"];
        auto score = [&](const std::vector<std::string>& r) {
          auto v = value(r[0], r[1], column);
          return v ? std::stoll(*v) : 0LL;
        };
        const bool desc = p["order"] != "ASC";
        std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
          return desc ? score(a) > score(b) : score(a) < score(b);
        });
        const size_t top = p["top"] == "0" || p["top"].empty() ? found.size() : std::stoul(p["top"]);
        std::string first, mine;
        int firstCount = 0, mineCount = 0;
        for (size_t i = 0; i < found.size(); ++i) {
          const std::string row = Int32(static_cast<uint32_t>(std::stoi(found[i][0]))) +
                                  Int32(static_cast<uint32_t>(std::stoi(found[i][1]))) +
                                  Int32(static_cast<uint32_t>(i + 1)) + columnsOf(found[i]);
          if (i < top) first += row, ++firstCount;
          if (found[i][0] == p["friendid"]) mine += row, ++mineCount;
        }
        std::string out;
        const std::string list0 = Int32(static_cast<uint32_t>(firstCount)) + first;
        out += Int32(static_cast<uint32_t>(list0.size())) + list0;
        if (p["self"] == "1") {
          const std::string list1 = Int32(static_cast<uint32_t>(mineCount)) + mine;
          out += Int32(static_cast<uint32_t>(list1.size())) + list1;
        }
        return Ok(res, out);
      }
      BodyReader in{body};
      std::string out;
      for (const std::string& group : Split(mode)) {
        const int32_t count = in.Int();
        for (int32_t r = 0; r < count; ++r) {
          in.Int();  // the user id
          const std::string f = std::to_string(in.Int());
          const std::string n = std::to_string(in.Int());
          const int32_t entries = in.Int();
          std::vector<std::pair<std::string, std::optional<std::string>>> named;
          for (int32_t e = 0; e < entries; ++e) {
            const std::string key = in.Bytes().value_or("");
            named.emplace_back(key, in.Bytes());
          }
          if (group == "set" || group == "upd") {
            for (auto& [k, v] : named) {
              store_.Query(
                  "INSERT OR REPLACE INTO gamedata VALUES(?1, ?2, CAST(?3 AS INTEGER), CAST(?4 AS INTEGER), ?5, ?6)",
                  {tag, table, f, n, k, Unquote(v.value_or(""))});
            }
          } else if (group == "get") {
            std::string fields;
            int32_t held = 0;
            for (auto& [k, v] : named) {
              auto stored = value(f, n, k);
              if (!stored) continue;
              fields += Field(std::optional<std::string>(k)) + Field(stored);
              ++held;
            }
            if (held == 0 && store_
                                 .Query("SELECT 1 FROM gamedata WHERE tag = ?1 AND tbname = ?2 AND friendid = "
                                        "CAST(?3 AS INTEGER) AND number = CAST(?4 AS INTEGER)",
                                        {tag, table, f, n})
                                 .empty()) {
              continue;
            }
            const std::string item =
                Int32(static_cast<uint32_t>(std::stoi(p["userid"]))) + Int32(static_cast<uint32_t>(std::stoi(f))) +
                Int32(static_cast<uint32_t>(std::stoi(n))) + Int32(static_cast<uint32_t>(held)) + fields;
            out += Int32(static_cast<uint32_t>(item.size())) + item;
          }
        }
      }
      return Ok(res, out);
    } catch (const std::exception& e) {
      return Ng(res, -9, e.what());
    }
  }

  // batch.php: each command (its address and body) is asked of the service
  // itself in order; the reply holds each raw reply as one part.
  void Batch(const std::string& body, httplib::Response& res) {
    try {
      BodyReader in{body};
      const int32_t n = in.Int();
      std::string out;
      httplib::Client self("127.0.0.1", port_);
      for (int32_t i = 0; i < n; ++i) {
        const std::string url = in.Bytes().value_or("");
        const std::optional<std::string> send = in.Bytes();
        const size_t hostEnd = url.find('/', url.find("//") + 2);
        const std::string target = hostEnd == std::string::npos ? "/" : url.substr(hostEnd);
        auto reply = send ? self.Post(target, *send, "application/octet-stream") : self.Get(target);
        const std::string raw = reply ? reply->body : std::string("NG\n-10\nbatch");
        out += Int32(static_cast<uint32_t>(raw.size())) + raw;
      }
      Ok(res, out);
    } catch (const std::exception& e) {
      Ng(res, -9, e.what());
    }
  }

  // virtual_currency.php: the player's balance, kept as the sum of the
  // purchases (mode 2, each order counted once) less the uses (mode 3). Each
  // report line is mode, order, product, package, amount, action, time and
  // token (a purchase adds ",1"); lines are joined by tabs. The answer is the
  // text "balance=" and the balance, or a four-byte code: 2 for a use above
  // the balance (nothing of the report is kept), 9 for a line that is not a
  // report line.
  void Ledger(const std::string& tag, std::map<std::string, std::string>& p, const std::string& body,
              httplib::Response& res) {
    const std::string user = p["userid"];
    auto balance = [&] {
      return std::stoll(
          store_.Query("SELECT CAST(COALESCE(SUM(CASE mode WHEN 2 THEN amount ELSE -amount END), 0) "
                       "AS TEXT) FROM ledger WHERE tag = ?1 AND userid = ?2",
                       {tag, user})[0][0]);
    };
    struct Line {
      int mode;
      std::string order;
      long long amount;
    };
    std::vector<Line> lines;
    std::stringstream in(body);
    std::string text;
    while (std::getline(in, text, '\t')) {
      std::vector<std::string> f = Split(text);
      const auto number = [](const std::string& v) {
        return !v.empty() && v.find_first_not_of("-0123456789") == std::string::npos;
      };
      if (f.size() < 8 || !number(f[0]) || !number(f[4]) || (f[0] == "2") != (f.size() == 9)) {
        return Ok(res, Int32(9));
      }
      lines.push_back({std::stoi(f[0]), f[1], std::stoll(f[4])});
    }
    long long now = balance();
    for (const Line& l : lines) now += l.mode == 3 ? -l.amount : 0;
    if (now < 0) return Ok(res, Int32(2));
    for (const Line& l : lines) {
      if (l.mode == 1) continue;
      if (l.mode == 2 && !store_
                              .Query("SELECT 1 FROM ledger WHERE tag = ?1 AND userid = ?2 AND orderid = ?3 AND "
                                     "mode = 2",
                                     {tag, user, l.order})
                              .empty()) {
        continue;
      }
      store_.Query(
          "INSERT INTO ledger VALUES(?1, ?2, ?3, CAST(?4 AS INTEGER), CAST(?5 AS INTEGER), "
          "CAST(?6 AS INTEGER))",
          {tag, user, l.order, std::to_string(l.mode), std::to_string(l.amount), p["startUpSync"] == "1" ? "1" : "0"});
    }
    Ok(res, "balance=" + std::to_string(balance()));
  }

  // com/cgi/langpack.php: the packs sent for translation, by file name.
  // check answers 1 when the service has no pack of that name, version and
  // hash (it wants the file) and 0 when it has; set keeps the pack; lib
  // answers one item per pack whose "@language" begins with the language
  // asked ("lang" up to its "-"), each the file name, a tab and the address
  // under which the pack is fetched ("packs/" and the name).
  void LangPack(const std::string& tag, std::map<std::string, std::string>& p, const std::string& body,
                httplib::Response& res) {
    const std::string mode = p["mode"];
    const auto number = [](const std::string& v) {
      return !v.empty() && v.find_first_not_of("-0123456789") == std::string::npos;
    };
    if (mode == "check" || mode == "set") {
      if (p["file"].empty() || !number(p["ver"]) || !number(p["hash"])) return Ng(res, -6, "a pack needs its name");
      if (mode == "set") {
        store_.Query("INSERT OR REPLACE INTO langpacks VALUES(?1, ?2, CAST(?3 AS INTEGER), CAST(?4 AS INTEGER), ?5)",
                     {tag, p["file"], p["ver"], p["hash"], body});
        return Ok(res, "");
      }
      const bool kept = !store_
                             .Query(
                                 "SELECT 1 FROM langpacks WHERE tag = ?1 AND file = ?2 AND ver = CAST(?3 AS "
                                 "INTEGER) AND hash = CAST(?4 AS INTEGER)",
                                 {tag, p["file"], p["ver"], p["hash"]})
                             .empty();
      return Ok(res, kept ? "0" : "1");
    }
    if (mode == "lib") {
      const std::string lang = p["lang"].substr(0, p["lang"].find('-'));
      std::string out;
      for (const auto& row : store_.Query("SELECT file, data FROM langpacks WHERE tag = ?1 ORDER BY file", {tag})) {
        static const std::regex language(R"re("?@language"?\s*,\s*"?([A-Za-z]+))re");
        std::smatch m;
        if (!std::regex_search(row[1], m, language) || m[1].str() != lang) continue;
        const std::string item = row[0] + "\tpacks/" + row[0];
        out += Int32(static_cast<uint32_t>(item.size())) + item;
      }
      return Ok(res, out);
    }
    Ng(res, -6, "unknown mode");
  }

  // packs/NAME: a kept pack's bytes as they were sent, as a plain download
  // (no "OK" in front); 404 for none. The tag's faults apply.
  // The account server's form posts ("keyword1".."keywordN", kept in
  // account_posts(tag, script, fields) as "a|b|..."): getEncKeyOpenSSL.php
  // answers "enc<kind>(<value>)"; getUsrObjId.php the user object id of
  // accounts(tag, devicekey, usrobjid) for the key (empty when not linked);
  // ranking/accessRankData.php keeps rankings(tag, pid, usr, type, score) and
  // answers "R" and the rows kept; getUsrData.php (asked with the query's
  // "keyword1") the reply of usrdata(tag, usr, reply). A fault fails them.
  void Account(const std::string& tag, const std::string& path, const httplib::Request& req, const std::string& body,
               httplib::Response& res) {
    if (Fault(store_.TakeFault(tag), res)) return;
    std::vector<std::string> keys;
    if (path == "getUsrData.php") {
      keys.push_back(req.has_param("keyword1") ? req.get_param_value("keyword1") : std::string());
    } else {
      std::stringstream in(body);
      for (std::string pair; std::getline(in, pair, '&');) {
        const size_t eq = pair.find('=');
        std::string value = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
        for (char& c : value)
          if (c == '+') c = ' ';
        keys.push_back(ardel::java::net::URLDecoder::Decode(ardel::String::FromUtf8(value)).ToUtf8());
      }
    }
    std::string joined;
    for (size_t i = 0; i < keys.size(); ++i) joined += (i ? "|" : "") + keys[i];
    store_.Query("INSERT INTO account_posts VALUES(?1, ?2, ?3)", {tag, path, joined});
    auto key = [&keys](size_t i) { return i < keys.size() ? keys[i] : std::string(); };
    if (path == "getEncKeyOpenSSL.php") return res.set_content("enc" + key(1) + "(" + key(0) + ")", "text/plain");
    if (path == "getUsrObjId.php") {
      auto rows = store_.Query("SELECT usrobjid FROM accounts WHERE tag = ?1 AND devicekey = ?2", {tag, key(0)});
      return res.set_content(rows.empty() ? std::string() : rows[0][0], "text/plain");
    }
    if (path == "ranking/accessRankData.php") {
      store_.Query("INSERT INTO rankings VALUES(?1, ?2, ?3, ?4, ?5)", {tag, key(0), key(1), key(2), key(3)});
      auto rows = store_.Query("SELECT COUNT(*) FROM rankings WHERE tag = ?1", {tag});
      return res.set_content("R" + rows[0][0], "text/plain");
    }
    auto rows = store_.Query("SELECT reply FROM usrdata WHERE tag = ?1 AND usr = ?2", {tag, key(0)});
    res.set_content(rows.empty() ? std::string() : rows[0][0], "text/plain");
  }

  // news/res/getImgData.php: a news picture by its name ("img", decoded),
  // each one asked noted in news_fetches; 404 for a name it does not keep.
  void NewsImage(const std::string& tag, const httplib::Request& req, httplib::Response& res) {
    if (Fault(store_.TakeFault(tag), res)) return;
    const std::string file = req.has_param("img") ? req.get_param_value("img") : std::string();
    store_.Query("INSERT INTO news_fetches VALUES(?1, ?2)", {tag, file});
    auto rows = store_.Query("SELECT data FROM news_images WHERE tag = ?1 AND file = ?2", {tag, file});
    if (rows.empty()) {
      res.status = 404;
      return;
    }
    res.set_content(rows[0][0], "image/png");
  }

  void Pack(const std::string& tag, const std::string& name, httplib::Response& res) {
    if (Fault(store_.TakeFault(tag), res)) return;
    const std::string file = ardel::java::net::URLDecoder::Decode(ardel::String::FromUtf8(name)).ToUtf8();
    auto rows = store_.Query("SELECT data FROM langpacks WHERE tag = ?1 AND file = ?2", {tag, file});
    if (rows.empty()) {
      res.status = 404;
      return;
    }
    res.set_content(rows[0][0], "text/csv");
  }

  Store store_;
  httplib::Server server_;
  int port_ = 0;
  std::atomic<int> nextInquiry_{0};
};

bool WriteFile(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string ReadFile(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Stop(const std::string& dir);

int Start(const std::string& dir) {
  mkdir(dir.c_str(), 0755);
  // A service left over from a run that never stopped it goes first.
  Stop(dir);
  int ready[2];
  if (pipe(ready) != 0) return 2;
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    close(ready[0]);
    setsid();
    // The test runner waits for its output pipes: the service keeps none.
    const int null = open("/dev/null", O_RDWR);
    const int log = open((dir + "/service.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(null, 0);
    dup2(log >= 0 ? log : null, 1);
    dup2(log >= 0 ? log : null, 2);
    // Nor any other file of the runner's (its log, its job pipes).
    for (int fd = 3; fd < 1024; ++fd) {
      if (fd != ready[1]) close(fd);
    }
    signal(SIGPIPE, SIG_IGN);
    try {
      Service service(dir);
      const int port = service.Bind();
      const std::string text = std::to_string(port) + "\n";
      if (port <= 0 || write(ready[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
      close(ready[1]);
      service.Listen();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "stand-in: %s\n", e.what());
      _exit(4);
    }
    _exit(0);
  }
  close(ready[1]);
  std::string port;
  pollfd wait{ready[0], POLLIN, 0};
  char buffer[32];
  while (port.find('\n') == std::string::npos && poll(&wait, 1, 20000) > 0) {
    const ssize_t n = read(ready[0], buffer, sizeof buffer);
    if (n <= 0) break;
    port.append(buffer, static_cast<size_t>(n));
  }
  close(ready[0]);
  if (port.find('\n') == std::string::npos) {
    std::fprintf(stderr, "the stand-in did not start (see %s/service.log)\n", dir.c_str());
    kill(child, SIGKILL);
    return 1;
  }
  port.pop_back();
  WriteFile(dir + "/pid", std::to_string(child) + "\n");
  WriteFile(dir + "/port", port + "\n");
  std::printf("stand-in listening on 127.0.0.1:%s\n", port.c_str());
  return 0;
}

// Whether the process runs (an ended one that nobody reaped yet does not).
bool Running(pid_t pid) {
  if (kill(pid, 0) != 0) return false;
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'Z';
}

int Stop(const std::string& dir) {
  const std::string port = ReadFile(dir + "/port");
  const std::string pidText = ReadFile(dir + "/pid");
  std::remove((dir + "/port").c_str());
  if (port.empty() || pidText.empty()) return 0;
  const pid_t pid = static_cast<pid_t>(std::stol(pidText));
  httplib::Client client("127.0.0.1", std::stoi(port));
  client.set_connection_timeout(5, 0);
  client.Get("/_standin/quit");
  // Waits (at most 20 s) until the service's process has ended.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Running(pid) && std::chrono::steady_clock::now() < deadline) {
    pollfd none{};
    poll(&none, 0, 10);
  }
  if (Running(pid)) {
    kill(pid, SIGKILL);
    std::fprintf(stderr, "the stand-in did not stop by itself\n");
    return 1;
  }
  std::remove((dir + "/pid").c_str());
  return 0;
}

// The service in the foreground for a player's programs: on 127.0.0.1 at
// `port`, its state kept in DIR/state.sqlite from one run to the next, each
// request logged; Ctrl-C or TERM stops it after the requests in progress,
// with the state closed.
int Serve(const std::string& dir, int port) {
  mkdir(dir.c_str(), 0755);
  signal(SIGPIPE, SIG_IGN);
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  // Every thread made from here on leaves these signals to the watcher.
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
  try {
    Service service(dir, true);
    service.LogRequests();
    if (!service.BindTo(port)) {
      std::fprintf(stderr, "the service cannot listen on 127.0.0.1:%d\n", port);
      return 1;
    }
    std::thread watcher([&] {
      int signal = 0;
      sigwait(&ending, &signal);
      stopping.store(true);
      service.Stop();
    });
    std::printf("service listening on http://127.0.0.1:%d/ (state in %s/state.sqlite); Ctrl-C stops it\n", port,
                dir.c_str());
    std::fflush(stdout);
    service.Listen();
    // Ended by a signal, or the server gave up: the watcher is woken either way.
    if (!stopping.load()) kill(getpid(), SIGTERM);
    watcher.join();
    std::printf("service stopped\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "service: %s\n", e.what());
    return 4;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "serve" && argc <= 4) {
    const int port = argc == 4 ? std::atoi(argv[3]) : 8431;
    if (port <= 0 || port > 65535) {
      std::fprintf(stderr, "the port must be 1 to 65535\n");
      return 2;
    }
    return Serve(argv[2], port);
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s start|stop DIR, or %s serve DIR [PORT]\n", argv[0], argv[0]);
    return 2;
  }
  const std::string command = argv[1];
  if (command == "start") return Start(argv[2]);
  if (command == "stop") return Stop(argv[2]);
  std::fprintf(stderr, "unknown command %s\n", argv[1]);
  return 2;
}
