// The save-text translation of texts read from saved data, and the
// collection of new texts into the table file in the editor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "framework/app/TestHost.h"
#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/DataInputStream.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

using namespace ardel;
using namespace ardel::stage::util;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::DataInputStream;
using ardel::java::io::OutputStream;
using ardel::stage::Config;
using ardel::testing::Bytes;
using ardel::testing::Written;

namespace {

ByteArray Utf8(const std::string& s) { return ByteArray::FromRange(s.begin(), s.end()); }

// The table, its reader and TranslateEnable are static in StreamUtil, and the Config flags are
// process-wide too, so a value left behind would change the outcome of later tests. The fixture
// puts them back around each test.
class SaveTextTranslationTest : public ::testing::Test {
 protected:
  void SetUp() override { StreamUtil::ResetTranslateTable(); }
  void TearDown() override {
    // The reader goes before the table is reset. One test installs a lambda that refers to its own
    // locals, which are gone by now, so it must not stay installed.
    StreamUtil::SetTranslateTableReader(nullptr);
    StreamUtil::ResetTranslateTable();
    StreamUtil::TranslateEnable = true;
    Config::SAVEDATA_LOCALIZE = savedLocalize_;
    Config::STAGE_EDITOR = savedEditor_;
  }
  void UseTable(const std::string& text) {
    // The text is captured by value because the reader runs later, at the first lookup, when the
    // argument of UseTable may no longer exist.
    StreamUtil::SetTranslateTableReader([text] { return Utf8(text); });
  }

 private:
  // These initialisers run when the fixture is constructed, before the test body changes the
  // flags, so they hold the values to restore.
  bool savedLocalize_ = Config::SAVEDATA_LOCALIZE;
  bool savedEditor_ = Config::STAGE_EDITOR;
};

}  // namespace

TEST_F(SaveTextTranslationTest, TableTranslatesCandidateTexts) {
  // Columns are split by tabs and the third is ignored. A backslash followed by n or t stands for
  // the control character, so row two has the key "line", line break, "break".
  UseTable("こんにちは\tHello\textra\nline\\nbreak\tA\\nB\\tC\r\nGPA.1\tno\n12345\tno\n");
  EXPECT_EQ(StreamUtil::ReadTranslate(u"こんにちは"), String(u"Hello"));
  EXPECT_EQ(StreamUtil::ReadTranslate(u"line\r\nbreak"), String(u"A\nB\tC\r"));  // CR before LF stays
  // This text and the next do have rows in the table, yet come back unchanged: they are turned
  // away as candidates before a row can apply.
  EXPECT_EQ(StreamUtil::ReadTranslate(u"GPA.1"), String(u"GPA.1"));
  EXPECT_EQ(StreamUtil::ReadTranslate(u"12345"), String(u"12345"));
  EXPECT_EQ(StreamUtil::ReadTranslate(u"unknown"), String(u"unknown"));
  EXPECT_TRUE(StreamUtil::ReadTranslate(String()).IsNull());
  std::u16string long128(128, u'x');
  EXPECT_EQ(StreamUtil::ReadTranslate(String(long128)), String(long128));
  StreamUtil::TranslateEnable = false;
  EXPECT_EQ(StreamUtil::ReadTranslate(u"こんにちは"), String(u"こんにちは"));
}

TEST_F(SaveTextTranslationTest, TableLoadsOnceAndFailuresLeaveItEmpty) {
  // The exception does not reach the caller. The failed load counts as done, which is why the good
  // reader installed next is not asked until the reset.
  StreamUtil::SetTranslateTableReader([]() -> ByteArray { throw IOException("damaged"); });
  EXPECT_EQ(StreamUtil::ReadTranslate(u"こんにちは"), String(u"こんにちは"));
  UseTable("こんにちは\tHello\n");
  EXPECT_EQ(StreamUtil::ReadTranslate(u"こんにちは"), String(u"こんにちは"));  // still the empty table
  StreamUtil::ResetTranslateTable();
  EXPECT_EQ(StreamUtil::ReadTranslate(u"こんにちは"), String(u"Hello"));
}

TEST_F(SaveTextTranslationTest, StoredStringsPassThroughTheTableWhenTheBuildLocalizes) {
  UseTable("町\tTown\n");
  const ByteArray stored = Bytes(Written([](OutputStream& os) { StreamUtil::WriteString(os, u"町"); }));
  // The ReadUTF form has a two-byte length, here 3, and then the UTF-8 bytes; WriteString puts a
  // four-byte length in front.
  const ByteArray utf = Bytes({0, 3, 0xE7, 0x94, 0xBA});
  {
    ByteArrayInputStream in(stored);
    EXPECT_EQ(StreamUtil::ReadString(in), String(u"町"));  // off in this build
  }
  Config::SAVEDATA_LOCALIZE = true;
  ByteArrayInputStream in(stored);
  EXPECT_EQ(StreamUtil::ReadString(in), String(u"Town"));
  ByteArrayInputStream data(utf);
  DataInputStream d(data);
  EXPECT_EQ(d.ReadUTF(), String(u"Town"));
}

TEST_F(SaveTextTranslationTest, TableIsReadOnTheUiThread) {
  ardel::stage::ui::TestHost host;
  const std::thread::id ui = std::this_thread::get_id();
  std::atomic<bool> readOnUi{false};
  StreamUtil::SetTranslateTableReader([&] {
    readOnUi = std::this_thread::get_id() == ui;
    return Utf8("a\tb\n");
  });
  std::atomic<bool> done{false};
  String answer;
  std::thread worker([&] {
    answer = StreamUtil::ReadTranslate(u"a");
    done = true;
  });
  // The lookup on the worker needs the reader to run on this thread, so this thread must keep
  // draining tasks. Joining straight away would leave both waiting for each other.
  while (!done) {
    host.DrainUiTasks();
    std::this_thread::yield();
  }
  worker.join();
  EXPECT_TRUE(readOnUi);
  EXPECT_EQ(answer, String(u"b"));
}

TEST_F(SaveTextTranslationTest, EditorCollectsNewTextsIntoTheTableFile) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ardel-translate-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ardel::stage::ui::TestHost host;
  host.dataPath = String::FromUtf8(dir.string());
  Config::STAGE_EDITOR = true;
  auto fileText = [&] {
    std::ifstream in(dir / "Resources/Data/translate_table.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  StreamUtil::WriteTranslate(u"新しい\n行");
  // A new text becomes a row with itself as its translation, control characters escaped. No line
  // break follows the last row; the next one brings its own in front.
  EXPECT_EQ(fileText(), "新しい\\n行\t新しい\\n行");
  StreamUtil::WriteTranslate(u"新しい\n行");  // known already: nothing
  StreamUtil::WriteTranslate(u"777");         // digits only: no candidate
  StreamUtil::WriteTranslate(u"二つ目\tです");
  EXPECT_EQ(fileText(), "新しい\\n行\t新しい\\n行\n二つ目\\tです\t二つ目\\tです");

  Config::STAGE_EDITOR = false;
  StreamUtil::WriteTranslate(u"三つ目");
  EXPECT_EQ(fileText().find("三つ目"), std::string::npos);
  std::filesystem::remove_all(dir);
}
