// The log: the line format, PRINT and the listener, the persistent entry (also
// written from a worker through the UI-thread queue, and its size cap), the
// capture tables and address redaction.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ImageServices.h"
#include "framework/io/services/MaterialServices.h"
#include "framework/io/services/PreferenceStore.h"
#include "tests/framework/io/runtime/RecordingLog.h"

namespace log_test {

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::io::MemoryPreferenceStore;
using ardel::stage::io::PreferenceStore;
using ardel::stage::ui::ImageServices;
using ardel::stage::ui::MaterialServices;
using ardel::stage::ui::TestHost;
using ardel::stage::util::DebugLogSink;
using ardel::stage::util::Log;
using ardel::stage::util::LogListener;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// These four kinds exist for the suffix cases of GetThrowableName: one suffix (JarFormatException,
// ParseError), both (DecodeErrorException), and a name made of nothing but suffixes
// (ErrorException).
ARDEL_EXCEPTION_KIND(JarFormatException, Exception)
ARDEL_EXCEPTION_KIND(ParseError, Exception)
ARDEL_EXCEPTION_KIND(DecodeErrorException, Exception)
ARDEL_EXCEPTION_KIND(ErrorException, Exception)

namespace {

using RecordingSink = ardel::testing::RecordingLog;

// Keeps the texts in order of arrival. The test holds its own shared_ptr, so the list can still be
// read after SetListener(nullptr).
class RecordingListener : public LogListener {
 public:
  void OnRecvLog(const String& text) override { received.push_back(text); }
  std::vector<String> received;
};

// Opens the protected formatting operations.
struct LogAccess : Log {
  using Log::GetThrowableLog;
  using Log::GetThrowableName;
  using Log::KeepTail;
};

class LogTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<PreferenceStore> prefsScope_;
  // The default Config has PRINT on, which the tests that expect sink entries without setting it
  // rely on.
  void SetUp() override {
    Config::ResetToDefaults();
    Log::SetDebugLogSink(sink);
    PreferenceStore::Install(prefs);
  }
  // The sink, the listener and Config are static state that outlives a test. gtest runs TearDown
  // even after a failed ASSERT, so a PRINT = false or a changed token cannot carry over into the
  // next test.
  void TearDown() override {
    Log::SetDebugLogSink(nullptr);
    Log::SetListener(nullptr);
    Config::ResetToDefaults();
  }

  // gtest builds a new fixture object for each test, so both start empty and exist before SetUp
  // passes them on.
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  std::shared_ptr<MemoryPreferenceStore> prefs = std::make_shared<MemoryPreferenceStore>();
};

// "Exception" goes first and "Error" after it: DecodeErrorException becomes DecodeError, then
// Decode, and ErrorException ends up empty. The match is case-sensitive, so runtime_error stays
// whole apart from its namespace.
TEST_F(LogTest, ThrowableNamesDropNamespaceAndSuffixes) {
  const EOFException eof("end");
  const JarFormatException jar("bad");
  const ParseError parse("p");
  const DecodeErrorException decode("d");
  const ErrorException error("e");
  const Exception plain("x");
  const std::runtime_error runtime("r");
  struct Case {
    const std::exception* e;
    const char16_t* name;
  };
  for (const Case& c : {Case{&eof, u"EOF"}, Case{&jar, u"JarFormat"}, Case{&parse, u"Parse"}, Case{&decode, u"Decode"},
                        Case{&error, u""}, Case{&plain, u""}, Case{&runtime, u"runtime_error"}, Case{nullptr, u""}}) {
    EXPECT_EQ(LogAccess::GetThrowableName(c.e), c.name);
  }
  // The colon appears only when there is both a name and a text; either one alone stands without
  // it.
  EXPECT_EQ(LogAccess::GetThrowableLog(u"x", &eof), u"EOF:x");
  EXPECT_EQ(LogAccess::GetThrowableLog(String(), &eof), u"EOF");
  EXPECT_EQ(LogAccess::GetThrowableLog(u"x", nullptr), u"x");
  // With neither, the result is a null String, which is why IsNull is asked instead of comparing
  // with an empty text.
  EXPECT_TRUE(LogAccess::GetThrowableLog(String(), nullptr).IsNull());
}

TEST_F(LogTest, InfoWritesTheLineAndThenTheException) {
  EXPECT_EQ(Log::Info(String(), nullptr), u"");
  EXPECT_TRUE(sink->Entries().empty());

  const EOFException eof("ended early");
  EXPECT_EQ(Log::Info(u"x", &eof), u"EOF:x");
  // The exception's full text: type, message, then the stack where it was made.
  EXPECT_THAT(sink->Entries(), ElementsAre("EOF:x", StartsWith("ardel::EOFException: ended early\n   at ")));

  // Without a text there is no short "EOF" line: the count goes from 2 to 3, for the full
  // exception text alone.
  EXPECT_EQ(Log::Info(&eof), u"");
  EXPECT_EQ(sink->Entries().size(), 3u);
  EXPECT_EQ(Log::Info(nullptr), u"");
  EXPECT_EQ(sink->Entries().size(), 3u);
}

namespace {
// Inlining would merge this function into the test body and could take its name out of the stack
// that the next test searches.
[[gnu::noinline]] void FailWhileSaving() { throw IOException("disk full"); }
}  // namespace

TEST_F(LogTest, TheFullTextCarriesTheStackWhereTheExceptionWasMade) {
  try {
    FailWhileSaving();
    FAIL() << "no exception";
  } catch (const IOException& e) {
    const String full = Log::FullExceptionText(e);
    const std::string text = full.ToUtf8();
    ASSERT_THAT(text, StartsWith("ardel::IOException: disk full\n   at "));
    // The first frame is the code that raised, not the exception's constructor.
    const std::size_t begin = text.find('\n') + 1;
    // If the stack has one frame only, no second line feed follows and the rest of the text counts
    // as the first frame.
    const std::size_t end = text.find('\n', begin);
    const std::string first = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    EXPECT_THAT(first, ::testing::HasSubstr("FailWhileSaving"));
    // gtest builds the test's class name from the test name, so the caller's frame, TestBody of
    // that class, contains it.
    EXPECT_THAT(text, ::testing::HasSubstr("TheFullTextCarriesTheStackWhereTheExceptionWasMade"));
    EXPECT_EQ(Log::ExceptionText(e), u"ardel::IOException: disk full");
  }
  // Exceptions that are not the framework's have no stack to add.
  const std::runtime_error plain("plain");
  EXPECT_EQ(Log::FullExceptionText(plain), Log::ExceptionText(plain));
}

// PRINT gates the sink only. The return values stay the same, and the listener receives Error
// calls but neither Print nor Info, hence exactly two texts from the calls below.
TEST_F(LogTest, WithoutPrintNothingIsWrittenButTheListenerHearsErrors) {
  auto listener = std::make_shared<RecordingListener>();
  Log::SetListener(listener);
  Config::PRINT = false;
  Log::Print(u"p");
  EXPECT_EQ(Log::Info(u"i", nullptr), u"i");
  EXPECT_EQ(Log::Error(u"x", nullptr), u"x");
  const IOException io("disk");
  EXPECT_EQ(Log::Error(&io), u"");
  Log::Error(nullptr);  // no exception: nothing for the listener, no failure
  EXPECT_TRUE(sink->Entries().empty());
  ASSERT_EQ(listener->received.size(), 2u);
  EXPECT_EQ(listener->received[0], u"x");
  EXPECT_THAT(listener->received[1].ToUtf8(), StartsWith("ardel::IOException: disk\n   at "));

  Config::PRINT = true;
  Log::SetListener(nullptr);
  // With PRINT on, Error writes as Info does: the short line first, then the full text. The
  // listener was removed before this call, so its count stays at 2.
  EXPECT_EQ(Log::Error(u"y", &io), u"IO:y");
  EXPECT_THAT(sink->Entries(), ElementsAre("IO:y", StartsWith("ardel::IOException: disk\n   at ")));
  EXPECT_EQ(listener->received.size(), 2u);
}

// Write adds a line feed only where the text lacks one, so "a" is stored as "a\n" and "b\n"
// unchanged. The sink receives the text as it was passed, and a null String reaches neither the
// entry nor the sink.
TEST_F(LogTest, PersistentLogAppendsReadsAndDeletes) {
  Log::Write(u"a");
  Log::Write(u"b\n");
  Log::Write(String());
  EXPECT_EQ(prefs->GetString(Log::PREF_LOG), u"a\nb\n");
  EXPECT_EQ(Log::Read(), u"a\nb\n");
  EXPECT_THAT(sink->Entries(), ElementsAre("a", "b\n"));
  Log::Delete();
  EXPECT_FALSE(prefs->HasKey(Log::PREF_LOG));
  EXPECT_EQ(Log::Read(), u"");
}

// Read returns a value to the worker, so the worker has to wait until its queued task has run.
// This thread must therefore keep draining the queue until done is set; joining first would leave
// both threads waiting for each other.
TEST_F(LogTest, PersistentLogFromAWorkerRunsOnTheUiThread) {
  TestHost host;
  std::atomic<bool> done{false};
  String read;
  std::thread worker([&] {
    Log::Write(u"from worker");
    read = Log::Read();
    // Set last, so the loop keeps draining until both calls have returned. The main thread looks
    // at read only after the join.
    done = true;
  });
  while (!done) {
    host.DrainUiTasks();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.join();
  EXPECT_EQ(read, u"from worker\n");
}

// Takes values like its base class and fails only when they are saved, a step that both Write and
// Delete go through.
class FailingStore : public MemoryPreferenceStore {
 public:
  void Save() override { throw IOException("disk full"); }
};

TEST_F(LogTest, PersistentLogFailuresReachTheCaller) {
  PreferenceStore::Install(std::make_shared<FailingStore>());
  EXPECT_THROW(Log::Write(u"a"), IOException);
  EXPECT_THROW(Log::Delete(), IOException);
}

// The 700 lines make 70000 bytes. The lower bound of PREF_LOG_LIMIT - 100 means that trimming
// gives up less than one line of room, and the entry is written although PRINT is off.
TEST_F(LogTest, PersistentLogKeepsItsLastBytesFromALineStart) {
  Config::PRINT = false;
  const std::u16string line(99, u'x');  // 100 bytes with its line feed
  for (int i = 0; i < 700; ++i) Log::Write(String(line));
  const String value = Log::Read();
  // The limit counts UTF-8 bytes, not char16_t units, so the length has to be measured in the same
  // way.
  const std::size_t bytes = Utf8Length(value.view());
  EXPECT_LE(bytes, Log::PREF_LOG_LIMIT);
  EXPECT_GT(bytes, Log::PREF_LOG_LIMIT - 100);
  EXPECT_EQ(bytes % 100, 0u);  // whole lines only

  // A single entry beyond the limit keeps its tail.
  Log::Delete();
  // Each of these characters takes 3 bytes in UTF-8: with "end" and the added line feed the entry
  // has 30004 units but 90004 bytes. It holds no inner line start, so the cut falls between two
  // characters.
  std::u16string big(30000, u'あ');
  big += u"end";
  Log::Write(String(big));
  const String tail = Log::Read();
  EXPECT_LE(Utf8Length(tail.view()), Log::PREF_LOG_LIMIT);
  EXPECT_TRUE(tail.view().ends_with(u"あend\n"));
}

TEST_F(LogTest, KeepTailCutsAtLineStartsAndNeverInsideAPair) {
  EXPECT_EQ(LogAccess::KeepTail(u"ab\ncd\n", 100), u"ab\ncd\n");
  // The last 5 bytes are "b\ncd\n"; the partial line "b" is dropped up to its line feed.
  EXPECT_EQ(LogAccess::KeepTail(u"ab\ncd\n", 5), u"cd\n");
  EXPECT_EQ(LogAccess::KeepTail(u"abcdef\n", 3), u"ef\n");       // no line start inside: plain tail
  // The text has 1 + 4 + 1 + 1 = 7 bytes. A limit of 4 would begin inside the 4-byte character, so
  // only "b\n" is left, while 6 holds the character whole.
  EXPECT_EQ(LogAccess::KeepTail(u"a\U0001F600b\n", 4), u"b\n");  // half a pair is dropped
  EXPECT_EQ(LogAccess::KeepTail(u"a\U0001F600b\n", 6), u"\U0001F600b\n");
}

// What the log reads of a picture: its name (absent for an unnamed one).
class Image : public ImageServices {
 public:
  // Leaves name_ null, the unnamed picture.
  Image() = default;
  explicit Image(String name) : name_(std::move(name)) {}
  String ImageName() const override { return name_; }

 private:
  String name_;
};

class TestMaterial : public MaterialServices {
 public:
  TestMaterial(int32_t queue, String shader, std::shared_ptr<Image> image)
      : queue_(queue), shader_(std::move(shader)), image_(std::move(image)) {}
  int32_t RenderQueue() const override { return queue_; }
  String ShaderName() const override { return shader_; }
  std::shared_ptr<ImageServices> MaterialImage() const override { return image_; }

 private:
  int32_t queue_;
  String shader_;
  std::shared_ptr<Image> image_;
};

// Counts with the same key add up, so "btn" gets 3 + 4 = 7. A material's key is its queue and
// shader, followed by " : " and the picture's name if it has a picture.
TEST_F(LogTest, DrawCallCaptureCountsByName) {
  Log::StartLogDrawCall();
  EXPECT_TRUE(Log::IsLoggingDrawCall);
  Log::AddLogDrawCall(u"btn", 3);
  Log::AddLogDrawCall(u"btn", 4);
  // A null name is skipped altogether: no key in the expected table carries this 9.
  Log::AddLogDrawCall(String(), 9);
  Log::AddLogDrawCall(std::make_shared<Image>(u"bg"), 1);
  Log::AddLogDrawCall(std::make_shared<Image>(u""), 1);
  // A null picture is counted under "unknown", together with the picture before it, which gives 1
  // + 1 = 2.
  Log::AddLogDrawCall(std::shared_ptr<ImageServices>(), 1);
  // The material has a picture but the picture has no name, so the key ends in "unknown". The
  // material with a null picture further down gets no such ending: "1 U".
  Log::AddLogDrawCall(std::make_shared<TestMaterial>(3000, u"S", std::make_shared<Image>()), 2);
  Log::AddLogDrawCall(std::make_shared<TestMaterial>(2000, u"T", std::make_shared<Image>(u"p")), 1);
  Log::AddLogDrawCall(std::make_shared<TestMaterial>(1, u"U", nullptr), 1);
  // A null material has a key of its own, "null", unlike a null picture.
  Log::AddLogDrawCall(std::shared_ptr<MaterialServices>(), 5);
  // Bound by reference, not copied, so the contents must be compared before the next
  // StartLogDrawCall.
  std::map<String, int32_t>& table = Log::EndLogDrawCall();
  EXPECT_FALSE(Log::IsLoggingDrawCall);
  const std::map<String, int32_t> expected{{u"btn", 7},        {u"bg", 1},  {u"unknown", 2}, {u"3000 S : unknown", 2},
                                           {u"2000 T : p", 1}, {u"1 U", 1}, {u"null", 5}};
  EXPECT_EQ(table, expected);
  Log::StartLogDrawCall();
  EXPECT_TRUE(table.empty());  // the live table, cleared by the next start
  // TearDown does not end a capture, so this call keeps IsLoggingDrawCall from staying set for
  // later tests.
  Log::EndLogDrawCall();
}

TEST_F(LogTest, MeshCaptureListsPositions) {
  Log::StartLogMesh();
  Log::AddLogMesh(std::make_shared<Image>(u"tree"), 1.5f, -2.0f, 3.0f);
  // A null picture still gets its row, listed as "unknown", so the rows match the calls one to
  // one.
  Log::AddLogMesh(nullptr, 0, 0, 0);
  // This is the live list too; the next StartLogMesh empties it through this same reference.
  std::vector<Log::MeshLog>& meshes = Log::EndLogMesh();
  EXPECT_FALSE(Log::IsLoggingMesh);
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0].Image, u"tree");
  EXPECT_EQ(meshes[0].Y, -2.0f);
  EXPECT_EQ(meshes[1].Image, u"unknown");
  Log::StartLogMesh();
  EXPECT_TRUE(meshes.empty());
  Log::EndLogMesh();
}

// The text is cut at the first '?' or '#', whichever comes earlier. The token is replaced only as
// a whole path segment, in the middle or at the end, so "Tk3nTk3nX" stays as it is.
TEST_F(LogTest, RedactUrlDropsQueriesAndThePortalToken) {
  Config::PORTAL_TOKEN = u"Tk3nTk3n";
  struct Case {
    const char16_t* in;
    const char16_t* out;
  };
  // clang-format off
  const Case cases[] = {
      {u"https://portal.example.invalid/Tk3nTk3n/gm25/ranking.php?uid=1&pid=25",
       u"https://portal.example.invalid/***/gm25/ranking.php"},
      {u"https://h.example/a/b#frag?x", u"https://h.example/a/b"},
      {u"https://h.example/Tk3nTk3nX/", u"https://h.example/Tk3nTk3nX/"},
      {u"https://h.example/path/Tk3nTk3n", u"https://h.example/path/***"},
      {u"no-slashes?secret", u"no-slashes"},
      {u"", u""},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Log::RedactUrl(c.in), c.out) << String(c.in);
  // A null URL comes back null, not as an empty text.
  EXPECT_TRUE(Log::RedactUrl(String()).IsNull());
  Config::PORTAL_TOKEN = u"";
  EXPECT_EQ(Log::RedactUrl(u"https://h/x/?q"), u"https://h/x/");
}

}  // namespace

}  // namespace log_test
