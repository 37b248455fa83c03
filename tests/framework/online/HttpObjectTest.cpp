// The per-request engine and the worker threads' facade over a transport that
// answers from a list: the "OK" test and the part framing of replies, error
// replies with their code and text, the -98 failures, the time stamp, the
// posted end mark, the per-thread error entries and their trimming.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/DialogServices.h"
#include "framework/online/HttpObject.h"
#include "framework/online/HttpThreads.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
namespace sio = ardel::stage::io;
using HttpObject = ardel::stage::io::HttpObject;

namespace {

// Turns the byte parts into plain strings, so that a whole list can be compared with one EXPECT_EQ
// and a mismatch prints as text.
std::vector<std::string> Parts(const std::vector<ByteArray>& parts) {
  std::vector<std::string> out;
  for (const ByteArray& p : parts) out.push_back(Str(p));
  return out;
}

// With the split on, each part is a four-byte length and then that many bytes: a 2 and "ab", a 3
// and "cde" give two parts. Without it, all that follows the separator is one part. So a bare "OK"
// gives one empty part unsplit but no part at all when split, while a length of 0 still counts as
// an empty part.
TEST(HttpObjectTest, RepliesAreCutIntoTheirParts) {
  struct Case {
    const char* name;
    std::string body;
    bool check;
    bool split;
    std::vector<std::string> parts;
  } cases[] = {
      {"OK, separator, payload", "OK\nabc", true, false, {"abc"}},
      {"only the status", "OK", true, false, {""}},
      {"only the status, split", "OK", true, true, {}},
      {"status and separator, split", "OK\n", true, true, {}},
      {"two parts", "OK\n" + Int32(2) + "ab" + Int32(3) + "cde", true, true, {"ab", "cde"}},
      {"an empty part", "OK\n" + Int32(0) + Int32(1) + "z", true, true, {"", "z"}},
      {"unchecked: the whole body", "NG\nwhatever", false, false, {"NG\nwhatever"}},
      {"unchecked and split", Int32(1) + "q", false, true, {"q"}},
  };
  for (const Case& c : cases) {
    HttpObject::Cut cut = HttpObject::CutReply(Bytes(c.body), c.check, c.split);
    // CutReply reports a bad reply through this string and not by throwing; null or empty means
    // the cut succeeded.
    EXPECT_TRUE(cut.failure.IsNullOrEmpty()) << c.name << ": " << cut.failure.ToUtf8();
    EXPECT_EQ(Parts(cut.parts), c.parts) << c.name;
  }
}

TEST(HttpObjectTest, FailedRequestsCarryTheirCodeTextAndAddress) {
  // The length says 9 but only two bytes follow it.
  const std::string tooLong = "OK\n" + Int32(9) + "ab";
  // As a signed 32-bit number this length is -16. It has to be refused like a length that is too
  // large, and with the same message.
  const std::string negative = "OK\n" + Int32(0xFFFFFFF0u) + "ab";
  // The service's text is cut after 200 characters: "bad " is 4 and 196 of the 250 'y' stay, with
  // the ellipsis coming on top. The \x07 in the reply is dropped before the counting.
  const std::string bounded = "bad " + std::string(196, 'y') + "…";
  // The excerpt of an unreadable reply is shorter than a service's text: 40 characters, here "ab"
  // and 38 'x' out of 302 printable ones, and then the ellipsis.
  const std::string excerpt = "サーバーの応答を読み取れませんでした\n(ab" + std::string(38, 'x') + "…)";
  // An error reply is a status line, a code line and the text. A '|' in the text becomes a line
  // break for display. When the code line is no number, the code is -98 and what follows the
  // status is shown as an excerpt, with angle brackets turned into round ones and the line break
  // into a space. The last case is one byte over the limit, the shortest reply that is too long.
  struct Case {
    const char* name;
    std::string reply;
    std::string transportFailure;
    int32_t code;
    const char* text;  // the display text; nullptr: the default text
    const char* message;
    bool unreadable;  // a reply came but was no reply
  } cases[] = {
      {"error reply", "NG\n5\nfirst|second", "", 5, "first\nsecond", "http error", false},
      {"error reply without text", "NG\n7", "", 7, nullptr, "http error", false},
      {"error code not a number", "NG\n<b>down</b>\nnow", "", -98,
       "サーバーの応答を読み取れませんでした\n((b)down(/b) now)", "http error", false},
      {"binary noise: the own words and a short printable excerpt",
       "NG\n\x1b\x01\x02"
       "ab" +
           std::string(300, 'x'),
       "", -98, excerpt.c_str(), "http error", false},
      {"noise alone: the own words", "NG\n\x01\x02\x7f", "", -98, "サーバーの応答を読み取れませんでした", "http error",
       false},
      {"the service's text bounded, controls dropped", "NG\n9\nbad\x07 " + std::string(250, 'y'), "", 9,
       bounded.c_str(), "http error", false},
      {"error reply with nothing after it", "NG", "", -98, nullptr, "http error", false},
      {"one byte", "O", "", -98, nullptr, "response 1 bytes", true},
      {"empty", "", "", -98, nullptr, "response 0 bytes", true},
      {"a part longer than the reply", tooLong, "", -98, nullptr, "malformed reply: a part is longer than the reply",
       true},
      {"a negative part length", negative, "", -98, nullptr, "malformed reply: a part is longer than the reply", true},
      {"a length cut short", "OK\n" + std::string("\0\0", 2), "", -98, nullptr,
       "malformed reply: a part's length is cut short", true},
      {"transport failure", "", "HTTP error 500", -98, nullptr, "500 Internal Server Error", false},
      {"reply too long", std::string(HttpObject::MAX_REPLY_BYTES + 1, 'x'), "", -98, nullptr,
       stage::system::HttpTransport::REPLY_TOO_LONG, true},
  };
  for (const Case& c : cases) {
    // Each case gets its own transport and HttpObject, so no code, text or address is carried over
    // from the case before.
    auto t = std::make_shared<ListTransport>();
    // The choice goes by the failure words and not by the reply, because an empty reply is a case
    // of its own: it is pushed and must end as "response 0 bytes".
    if (c.transportFailure.empty()) {
      t->Push(c.reply);
    } else {
      t->Fail(c.transportFailure);
    }
    // Retry off: each failure passes on at once (the dialog has its own test).
    HttpObject http(false, t);
    std::string message;
    try {
      // Both the check and the split are on, so one call can reach the status test as well as the
      // part framing.
      http.Connect(u"https://h.example.invalid/gm/cgi/x.php?a=1", ByteArray(), true, true);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const stage::util::ArdelException& e) {
      // Both handlers take the message, but only this exception carries a display text, so that
      // text is compared here alone.
      message = e.Message().ToUtf8();
      // A null display text is compared as an empty string, which is what the cases without a text
      // of their own expect.
      EXPECT_EQ(String(e.DisplayMessage().OrEmpty()).ToUtf8(), c.text ? c.text : "") << c.name;
    } catch (const Exception& e) {
      message = e.Message().ToUtf8();
    }
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(http.GetErrorCode(), c.code) << c.name;
    EXPECT_EQ(http.ReplyUnreadable(), c.unreadable) << c.name;
    // Where the exception has no display text, the object still hands out the default text, so a
    // caller can show GetErrorText without testing it first.
    EXPECT_EQ(http.GetErrorText().ToUtf8(), c.text ? std::string(c.text) : HttpObject::DefaultErrorText().ToUtf8())
        << c.name;
    // Finding the prefix at position 0 is a starts-with test. The digits after "_ts=" depend on
    // the clock and cannot be compared.
    EXPECT_EQ(http.GetErrorUrl().ToUtf8().rfind("https://h.example.invalid/gm/cgi/x.php?a=1&_ts=", 0), 0u) << c.name;
    if (c.transportFailure.empty()) {
      // GetErrorText2 keeps the raw reply, status line and control bytes included, but only for an
      // "NG" reply. For short, malformed or overlong replies it stays null or empty.
      EXPECT_EQ(String(http.GetErrorText2().OrEmpty()).ToUtf8(), c.reply.substr(0, 2) == "NG" ? c.reply : "") << c.name;
    }
  }
}

// The transport says by the failure's kind that a reply came too long; its
// words are passed on to the caller as they are and decide nothing.
TEST(HttpObjectTest, ATooLongReplyIsKnownByItsKindNotItsWords) {
  // The two cases cross the kind with the words: the right kind in foreign words, and the known
  // words on an ordinary failure. Code that compared the message would get both wrong.
  struct Case {
    const char* name;
    bool tooLong;
    const char* words;
  } cases[] = {
      {"the kind, in other words", true, "The reply passed 1048576 bytes."},
      {"the kind's own words on another failure", false, stage::system::HttpTransport::REPLY_TOO_LONG},
  };
  for (const Case& c : cases) {
    auto t = std::make_shared<ListTransport>();
    if (c.tooLong) {
      t->FailTooLong(c.words);
    } else {
      t->Fail(c.words);
    }
    HttpObject http(false, t);
    std::string message;
    try {
      http.Connect(u"https://h.example.invalid/a.php", ByteArray(), true);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const IOException& e) {
      message = e.Message().ToUtf8();
    }
    // The words arrive unchanged in both cases, even where they name a cause that the kind does
    // not confirm.
    EXPECT_EQ(message, c.words) << c.name;
    EXPECT_EQ(http.GetErrorCode(), -98) << c.name;
    // This is the only result that differs between the two kinds; the code and the error text are
    // the same for both.
    EXPECT_EQ(http.ReplyUnreadable(), c.tooLong) << c.name;
    EXPECT_EQ(http.GetErrorText().ToUtf8(), HttpObject::DefaultErrorText().ToUtf8()) << c.name;
  }
}

TEST(HttpObjectTest, TheTimeStampJoinsTheQueryAndPostsCarryTheEndMark) {
  // The mark is a global setting and has to be on before the first request, whose body is checked
  // for it below.
  Config::POST_MARK = true;
  auto t = std::make_shared<ListTransport>();
  t->Push("OK\n1");
  t->Push("OK\n2");
  HttpObject http(false, t);
  // The address already has a query, so the stamp is added with '&'. The next request has none and
  // gets '?'.
  EXPECT_EQ(Str(http.Connect(u"https://h.example.invalid/a.php?x=1", Bytes("abc"), true)), "1");
  EXPECT_EQ(Str(http.Connect(u"https://h.example.invalid/a.php", ByteArray(), true)), "2");
  const auto urls = t->Urls();
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0].rfind("https://h.example.invalid/a.php?x=1&_ts=", 0), 0u) << urls[0];
  EXPECT_EQ(urls[1].rfind("https://h.example.invalid/a.php?_ts=", 0), 0u) << urls[1];
  // Year, month, day, hour, minute and second, two digits each after the year.
  const std::string stamp = urls[1].substr(urls[1].find("_ts=") + 4);
  // Four digits for the year and five times two for the rest make 14.
  EXPECT_EQ(stamp.size(), 14u) << stamp;
  EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << stamp;
  // With the setting on, these four bytes follow the caller's three, so the body sent is seven
  // bytes long.
  EXPECT_EQ(t->Bodies()[0], std::string("abc") + "\x49\x96\x02\xD2");
  // An empty body makes the request a GET, which has nothing to carry the mark.
  EXPECT_EQ(t->Bodies()[1], "(get)");
  // Only the century is compared, because the start of 1970 in UTC is still 1969 in time zones
  // west of it.
  EXPECT_EQ(HttpObject::WithTimeStamp(u"a?b=1", 0).ToUtf8().rfind("a?b=1&_ts=19", 0), 0u);
}

// Both addresses are recognised before the transport is asked. The score request returns a fixed
// reply with its status line still in front, although the check is on; the gateway address fails
// like a transport failure, with -98.
TEST(HttpObjectTest, AScoreRequestIsAnsweredWithoutSendingAndAGatewayAddressIsNeverSent) {
  auto t = std::make_shared<ListTransport>();
  HttpObject http(false, t);
  EXPECT_EQ(Str(http.Connect(u"https://h.example.invalid/get_score.php", ByteArray(), true)), "OK\n0,0");
  EXPECT_THROW(http.Connect(u"https://h.example.invalid/NULLGWDOCOMO/a.php", ByteArray(), true), IOException);
  EXPECT_EQ(http.GetErrorCode(), -98);
  // The transport was given no replies. Its empty list of addresses shows that neither request
  // reached it.
  EXPECT_TRUE(t->Urls().empty());
}

TEST(HttpObjectTest, WithoutInternetNothingIsSent) {
  // The switch is global, so it is put back right after the one request that needs it.
  // EXPECT_THROW also catches an exception of another type, so the line that restores it is
  // reached even when the expectation fails.
  Config::INTERNET = false;
  auto t = std::make_shared<ListTransport>();
  HttpObject http(false, t);
  EXPECT_THROW(http.Connect(u"https://h.example.invalid/a.php", ByteArray(), true), IOException);
  Config::INTERNET = true;
  EXPECT_EQ(http.GetErrorCode(), -98);
  EXPECT_TRUE(t->Urls().empty());
}

TEST(HttpFacadeTest, EachThreadReadsItsOwnFailure) {
  // The error entries are static and outlive a test; without a reset here, entries left by earlier
  // tests could answer the first two reads.
  sio::Http::ResetForTesting();
  EXPECT_EQ(sio::Http::GetErrorCode(), 0);
  EXPECT_EQ(sio::Http::GetErrorText().ToUtf8(), "");
  auto t = std::make_shared<ListTransport>();
  t->Push("NG\n12\ntwelve");
  // Joined at once, so the thread has ended and its entry is idle when this thread reads next.
  std::thread([&] {
    EXPECT_THROW(sio::Http::Connect(u"https://h.example.invalid/a.php", ByteArray(), true, false, t), Exception);
    EXPECT_EQ(sio::Http::GetErrorCode(), 12);
  }).join();
  // A thread without an entry reads the first idle one.
  EXPECT_EQ(sio::Http::GetErrorCode(), 12);
  EXPECT_EQ(sio::Http::GetErrorText().ToUtf8(), "twelve");
  // Reading leaves the entry as it is, popping also clears it: the pop returns 12 and the read
  // after it 0.
  EXPECT_EQ(sio::Http::PopErrorCode(), 12);
  EXPECT_EQ(sio::Http::GetErrorCode(), 0);
  t->Push("OK\nfine");
  // The first request of this thread gives it an entry of its own, so from here on it no longer
  // falls back to an idle one.
  EXPECT_EQ(Str(sio::Http::Connect(u"https://h.example.invalid/a.php", ByteArray(), true, false, t)[0]), "fine");
  EXPECT_EQ(sio::Http::GetErrorCode(), 0) << "this thread's own entry now";
  sio::Http::ResetForTesting();
}

TEST(HttpFacadeTest, TheThreadListIsTrimmedAtTwentyOneEntries) {
  sio::Http::ResetForTesting();
  auto t = std::make_shared<ListTransport>();
  // One reply for each thread. They are all alike, so it does not matter which thread takes which.
  for (int i = 0; i < 30; ++i) t->Push("OK\n");
  // Thirty threads alive at once (an ended thread's id may come again).
  std::atomic<int> done{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 30; ++i) {
    threads.emplace_back([&] {
      sio::Http::Connect(u"https://h.example.invalid/a.php", ByteArray(), true, false, t);
      ++done;
      // Each thread stays here until all thirty have made their request, which keeps their ids
      // distinct. Fewer ids would mean fewer entries, and the trimming might not be reached.
      WaitFor([&] { return done.load() == 30; });
    });
  }
  for (auto& th : threads) th.join();
  // Read only after the joins, when no thread can add an entry any more. Of thirty entries, one
  // fewer than MAX_THREADS are left.
  EXPECT_EQ(sio::Http::ThreadCount(), sio::Http::MAX_THREADS - 1);
  sio::Http::ResetForTesting();
}

TEST(HttpFacadeTest, SecureTransportRewritesPlainAddresses) {
  Config::HTTPS = true;
  EXPECT_EQ(sio::Http::GetHttpsUrl(u"http://a.example.invalid/x?u=http://b").ToUtf8(),
            "https://a.example.invalid/x?u=https://b");
  EXPECT_EQ(sio::Http::GetHttpsUrl(u"http://www.service.example.invalid/").ToUtf8(),
            "https://secure.service.example.invalid/");
  EXPECT_EQ(sio::Http::GetHttpsUrl(u"http://127.0.0.1:8431/gm1/cgi/x").ToUtf8(), "http://127.0.0.1:8431/gm1/cgi/x")
      << "the service on this machine as configured";
  // With the setting off, the address comes back as it went in.
  Config::HTTPS = false;
  EXPECT_EQ(sio::Http::GetHttpsUrl(u"http://a.example.invalid/").ToUtf8(), "http://a.example.invalid/");
  Config::ResetToDefaults();
}

}  // namespace

namespace {

// Notes the thread each request runs on.
class ThreadNotingTransport : public ListTransport {
 public:
  // Starts as true so that the check at the end fails if Get never runs.
  std::atomic<bool> onUi{true};
  std::thread::id thread;
  ByteArray Get(const String& url, int32_t maxBytes) override {
    onUi.store(stage::ui::UiThread::CheckUiThread());
    // Written on the transfer's thread without a lock. The test reads it only after the reply has
    // come back and the worker is joined.
    thread = std::this_thread::get_id();
    return ListTransport::Get(url, maxBytes);
  }
};

// Three threads take part. The worker waits inside Connect, this thread plays the UI thread and
// runs the queued steps, and the transfer has a thread of its own.
TEST(HttpObjectShellTest, AWorkersRequestIsMadePolledAndReadOnTheUiThread) {
  stage::ui::TestHost host;
  auto t = std::make_shared<ThreadNotingTransport>();
  t->Push("OK\nfrom afar");
  std::atomic<bool> done{false};
  std::string reply;
  std::thread::id worker;
  std::thread w([&] {
    worker = std::this_thread::get_id();
    HttpObject http(false, t);
    reply = Str(http.Connect(u"https://h.example.invalid/a.php", ByteArray(), true));
    // Set last, so once the loop below sees it, the reply and the worker's id are complete.
    done.store(true);
  });
  // The UI thread runs the request's steps as the frame loop drains them.
  int32_t uiTasks = 0;
  while (!done.load()) uiTasks += host.DrainUiTasks();
  // The join has to come after the draining loop. The worker waits for steps that only this thread
  // runs, so joining first would block both for good.
  w.join();
  EXPECT_EQ(reply, "from afar");
  EXPECT_GE(uiTasks, 4) << "made, polled at least once, read and disposed through the UI queue";
  EXPECT_FALSE(t->onUi.load()) << "the transfer itself runs on a thread of its own";
  EXPECT_NE(t->thread, worker);
}

}  // namespace

namespace {

// Answers the retry dialog from a list and counts the dialogs shown.
class AnsweringDialogs : public stage::ui::DialogServices {
 public:
  std::vector<int32_t> answers;
  int32_t shown = 0;
  int32_t ShowNative(const stage::ui::Dialog&, const String&) override {
    // Answers are used up in order, one per dialog; a dialog beyond the list gets -1 and is still
    // counted.
    const int32_t answer = shown < static_cast<int32_t>(answers.size()) ? answers[static_cast<size_t>(shown)] : -1;
    ++shown;
    return answer;
  }
};

TEST(HttpObjectRetryTest, AHostFailureAsksThePlayerAndAServiceErrorNever) {
  auto dialogs = std::make_shared<AnsweringDialogs>();
  // Yes sends the request again and No gives up: the first failure asks, the second send fails and
  // asks again, then the exception reaches the caller. That makes two dialogs and two sends.
  dialogs->answers = {stage::ui::Dialog::BUTTON_YES, stage::ui::Dialog::BUTTON_NO};
  ScopedService<stage::ui::DialogServices> scope(dialogs);
  auto t = std::make_shared<ListTransport>();
  t->Fail("HTTP error 503");
  t->Fail("HTTP error 503");
  HttpObject http(true, t);
  EXPECT_THROW(http.Connect(u"https://h.example.invalid/a.php", ByteArray(), true), IOException);
  EXPECT_EQ(dialogs->shown, 2) << "retry, then cancel";
  EXPECT_EQ(t->Urls().size(), 2u);

  // A service's error reply and a malformed reply are never retried.
  t->Push("NG\n3\nno");
  // A length of 99 with no bytes after it. It is only noticed when the reply is split, which is
  // why the second request below passes the extra true.
  t->Push("OK\n" + Int32(99));
  EXPECT_THROW(http.Connect(u"https://h.example.invalid/a.php", ByteArray(), true), Exception);
  EXPECT_THROW(http.Connect(u"https://h.example.invalid/a.php", ByteArray(), true, true), Exception);
  EXPECT_EQ(dialogs->shown, 2);
  // Without retry the failure passes on at once.
  t->Fail("HTTP error 503");
  // The same object is used again, so the switch must take effect on later requests and not only
  // at construction.
  http.SetIsRetryEnable(false);
  EXPECT_THROW(http.Connect(u"https://h.example.invalid/a.php", ByteArray(), true), IOException);
  EXPECT_EQ(dialogs->shown, 2);
}

// Holds each request until it is cancelled.
class HoldingTransport : public stage::system::HttpTransport {
 public:
  std::atomic<int> started{0};
  // Send is overridden as a whole and serves the requests without a body too, so a call that
  // arrives here would be a mistake in the test.
  ByteArray Get(const String&, int32_t) override { throw IOException("unused"); }
  // Counts itself as started before it waits, so that the test knows when an interrupt will find
  // the request in progress.
  ByteArray Send(const String&, const ByteArray*, int32_t, const std::atomic<bool>* cancel) override {
    ++started;
    WaitFor([cancel] { return cancel->load(); });
    throw IOException(CANCELLED);
  }
};

TEST(HttpObjectRetryTest, AnInterruptEndsTheRequestsInProgressWithoutAsking) {
  auto dialogs = std::make_shared<AnsweringDialogs>();
  ScopedService<stage::ui::DialogServices> scope(dialogs);
  sio::Http::ResetForTesting();
  // Retry has to be on here. With it off no dialog could appear, and the count of 0 below would
  // prove nothing.
  sio::Http::SetIsRetryEnable(true);
  auto t = std::make_shared<HoldingTransport>();
  std::vector<std::thread> workers;
  std::atomic<int> interrupted{0};
  for (int i = 0; i < 3; ++i) {
    workers.emplace_back([&] {
      try {
        sio::Http::Connect(u"https://h.example.invalid/a.php", ByteArray(), true, false, t);
      } catch (const ThreadInterruptedException& e) {
        // The code is read inside the worker because the error entries belong to threads; after
        // the join it could not be told whose entry is read.
        if (e.Message() == u"interrupted" && sio::Http::GetErrorCode() == -98) ++interrupted;
      }
    });
  }
  // All three must be inside the transport before the interrupt, since one that started later
  // might miss it and be held.
  ASSERT_TRUE(WaitFor([&] { return t->started.load() == 3; }));
  sio::Http::Interrupt();
  for (auto& w : workers) w.join();
  EXPECT_EQ(interrupted.load(), 3);
  EXPECT_EQ(dialogs->shown, 0);
  // The transfers run on threads of their own, which may end a little after Connect has returned,
  // so the count is waited for and not read once.
  EXPECT_TRUE(WaitFor([] { return stage::io::WebRequest::LiveThreads() == 0; }));
  // The facade's retry switch is static and would otherwise stay on for later tests.
  sio::Http::SetIsRetryEnable(false);
  sio::Http::ResetForTesting();
}

}  // namespace
