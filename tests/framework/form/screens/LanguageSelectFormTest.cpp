// The language picker: one or two columns and their key moves, results of
// confirm and back, the translator tools only in editor builds, the template
// file names, the sheet address, and the download: its block count check,
// its failure dialogs and a cancel that leaves the thread nothing to reach.
#include "framework/form/screens/LanguageSelectForm.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "framework/form/screens/DialogForm.h"
#include "framework/form/services/LanguageSheetServices.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "framework/io/storage/DataFolder.h"
#include "tests/framework/form/screens/ScreenFixture.h"

using namespace ardel;
using namespace ardel::stage;
using ardel::stage::form::DialogForm;
using ardel::stage::form::LanguageSelectForm;
using ardel::stage::ui::Canvas;

namespace {

// At most eight, the length of the name table; a larger count would read past its end. Tests rely
// on the order, for instance on Korean being index 2.
Array<String> Languages(int32_t n) {
  const char16_t* names[] = {u"日本語",     u"English", u"한국어",   u"中文(简体)",
                             u"中文(繁體)", u"ไทย",     u"Français", u"Deutsch"};
  Array<String> out(n);
  for (int32_t i = 0; i < n; ++i) out[i] = names[i];
  return out;
}

// Sheets answered from a table of blocks; with `hold` set the request waits
// until it is let go.
class FakeSheets : public form::LanguageSheetServices {
 public:
  Array<ByteArray> reply;
  // Has to be set before the download starts, as it is then read on the download thread.
  bool hold = false;
  std::vector<std::string> urls;
  // Runs on the download thread. It notes the address, reports that it has been entered and then
  // waits while the request is held. The wait gives up the mutex, so the test thread can still
  // lock it to release the request.
  Array<ByteArray> Connect(const String& url) override {
    std::unique_lock<std::mutex> lock(m);
    urls.push_back(url.ToUtf8());
    entered = true;
    cv.notify_all();
    cv.wait(lock, [&] { return !hold; });
    return reply;
  }
  // The flag is changed under the mutex, so the waiting thread cannot miss the change between its
  // check and its wait.
  void Release() {
    std::lock_guard<std::mutex> lock(m);
    hold = false;
    cv.notify_all();
  }
  // The flag is never lowered again, so this waits for the first request of a FakeSheets object
  // only; later ones are not told apart.
  void WaitEntered() {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return entered; });
  }
  std::mutex m;
  // One condition variable serves two conditions, entered and no longer held. That is why both
  // sides notify all waiters and each waits with its own predicate.
  std::condition_variable cv;
  bool entered = false;
};

class LanguageSelectFormTest : public form::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The scopes are held by pointer so that they start after the base fixture's setup and
    // TearDown can end them before the base fixture is taken down.
    dialogScope = std::make_unique<ScopedService<ui::DialogServices>>(dialogs);
    sheetScope = std::make_unique<ScopedService<form::LanguageSheetServices>>(sheets);
  }
  void TearDown() override {
    // Comes first so that a thread still held in Connect, for example after a failed assertion,
    // can run to its end.
    sheets->Release();
    sheetScope.reset();
    dialogScope.reset();
    ScreenFixture::TearDown();
  }
  // Updates the screen until its download has ended (the thread's dialog is
  // answered on this, the UI thread).
  void WaitForDownload(LanguageSelectForm& f) {
    // A reference of its own keeps the download alive while the loop runs, whatever the screen
    // does with it.
    const auto d = f.CurrentDownload();
    ASSERT_NE(d, nullptr);
    // Waits for about five seconds at most, 5000 rounds of one millisecond. The UI tasks have to
    // be run in between, because the thread hands its error dialog over to this thread.
    for (int i = 0; i < 5000 && !d->done.load(); ++i) {
      app.DrainUiTasks();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(d->done.load());
  }
  std::shared_ptr<LanguageSelectForm> OpenWithTools() {
    // The settings are made before the screen is built and opened. The names are split at the
    // slash, which gives the two sheets "sheet a" and "sheet&b".
    Config::STAGE_EDITOR = true;
    Config::CSV_ID = u"deploy";
    Config::CSV_NAMES = u"sheet a/sheet&b";
    auto f = std::make_shared<LanguageSelectForm>(Languages(3), 0, String());
    Open(f);
    return f;
  }
  // Presses the soft key showing `label`.
  void PressSoft(form::FormBase& f, const String& label) {
    for (int32_t i = 0; i < 3; ++i) {
      if (!canvas->GetSoftLabel(i).IsNull() && canvas->GetSoftLabel(i) == label) {
        // The soft keys are consecutive bits, so the label at index 2 belongs to KEY_SOFT1 shifted
        // left by two.
        Press(f, Canvas::KEY_SOFT1 << i);
        return;
      }
    }
    // Reached when the current labels do not include the wanted one. The failure is recorded but
    // the calling test goes on.
    ADD_FAILURE() << "no soft key " << label.ToUtf8();
  }

  std::shared_ptr<ui::ScriptedDialogServices> dialogs = std::make_shared<ui::ScriptedDialogServices>();
  std::shared_ptr<FakeSheets> sheets = std::make_shared<FakeSheets>();
  std::unique_ptr<ScopedService<ui::DialogServices>> dialogScope;
  std::unique_ptr<ScopedService<form::LanguageSheetServices>> sheetScope;
};

TEST_F(LanguageSelectFormTest, ColumnsAndKeyMovesWrapOverTheLanguages) {
  struct Case {
    // Seven languages make two columns filled row by row, so up and down move by 2 and left and
    // right by 1, all modulo 7: down from 5 is 7, so 0, and up from 0 is -2, so 5. Six make one
    // column, where up and down move by 1 and left does nothing.
    int32_t count, from, key, to;
    bool twoColumns;
  } cases[] = {
      {7, 5, Canvas::KEY_DOWN, 0, true},  {7, 0, Canvas::KEY_UP, 5, true},  {7, 6, Canvas::KEY_RIGHT, 0, true},
      {7, 0, Canvas::KEY_LEFT, 6, true},  {6, 0, Canvas::KEY_UP, 5, false}, {6, 5, Canvas::KEY_DOWN, 0, false},
      {6, 2, Canvas::KEY_LEFT, 2, false},
  };
  for (const Case& c : cases) {
    auto f = std::make_shared<LanguageSelectForm>(Languages(c.count), c.from, String());
    Open(f);
    EXPECT_EQ(f->TwoColumns(), c.twoColumns) << c.count;
    Press(*f, c.key);
    EXPECT_EQ(f->Select(), c.to) << c.count << " languages from " << c.from;
    // Each round removes its screen, so the next one opens directly above the bottom form again.
    manager->Pop(f);
    Frame();
  }
}

TEST_F(LanguageSelectFormTest, RowsAreTouchRectanglesInTheirColumns) {
  struct Case {
    int32_t w, h, count;
    // The window is centred: (640 - 302) / 2 = 169 and (640 - 152) / 2 = 244. The second column
    // starts 151 further right, at 320, in the same row, while in one column the second entry is
    // 28 lower. At three quarters a row of 150 by 26 becomes 112 by 19, rounded down, and the
    // column step 151 becomes 113.
    int32_t x0, y0, x1, y1, rw, rh;
  } cases[] = {
      // Two columns of 150 in a window 302 wide, rows 26 high.
      {640, 480, 7, 169, 200, 320, 200, 150, 26},
      // One column of 150 in a window 152 wide, rows 28 high.
      {640, 480, 3, 244, 210, 244, 238, 150, 28},
      // A small landscape area: the window drawn at three quarters, moved
      // by a quarter of the centre.
      {320, 240, 7, 49, 104, 162, 104, 112, 19},
  };
  for (const Case& c : cases) {
    // The size is set before the screen is created, since its layout depends on it.
    SetScreen(c.w, c.h);
    auto f = std::make_shared<LanguageSelectForm>(Languages(c.count), 0, String());
    Open(f);
    const auto rects = DrawTouches(*f);
    ASSERT_EQ(rects.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(rects[0]->x, c.x0) << c.w << " " << c.count;
    EXPECT_EQ(rects[0]->y, c.y0) << c.w << " " << c.count;
    EXPECT_EQ(rects[1]->x, c.x1) << c.w << " " << c.count;
    EXPECT_EQ(rects[1]->y, c.y1) << c.w << " " << c.count;
    EXPECT_EQ(rects[1]->width, c.rw);
    EXPECT_EQ(rects[1]->height, c.rh);
    EXPECT_EQ(rects[1]->value, 0x20000 | 1);
    manager->Pop(f);
    Frame();
  }
}

TEST_F(LanguageSelectFormTest, ConfirmGivesTheIndexAndBackGivesNothing) {
  auto f = std::make_shared<LanguageSelectForm>(Languages(4), 1, String());
  Open(f);
  EXPECT_EQ(f->Select(), 1);
  Press(*f, Canvas::KEY_DOWN);
  Press(*f, Canvas::KEY_SELECT);
  // The result is the index as text, not the language name: down moved the highlight from 1 to 2.
  EXPECT_EQ(f->GetResults()[0], u"2");
  EXPECT_TRUE(f->GetResults()[1].IsNull());
  Frame();
  EXPECT_EQ(manager->GetTopForm(), bottom);

  auto back = std::make_shared<LanguageSelectForm>(Languages(4), 1, String());
  Open(back);
  PressSoft(*back, u"戻る");
  // A null index tells the caller that nothing was chosen, which differs from "0" for the first
  // language.
  EXPECT_TRUE(back->GetResults()[0].IsNull());
  EXPECT_TRUE(back->GetResults()[1].IsNull());
}

TEST_F(LanguageSelectFormTest, HindiIsRespelledInTheCallersList) {
  Array<String> langs{u"English", u"हिंदी"};
  LanguageSelectForm f(langs, 0, String());
  // The two spellings use different characters for the same word. The constructor writes into the
  // array it is given, so the caller sees the change although the form was never opened.
  EXPECT_EQ(langs[1], u"हिन्दी");
}

TEST_F(LanguageSelectFormTest, TranslatorToolsOnlyInEditorBuilds) {
  Config::STAGE_EDITOR = false;
  // Debug is switched on here to show that it does not bring up the tools by itself.
  Config::DEBUG = true;
  auto plain = std::make_shared<LanguageSelectForm>(Languages(3), 0, String());
  Open(plain);
  EXPECT_EQ(canvas->GetSoftLabel(0), u"");
  EXPECT_EQ(canvas->GetSoftLabel(2), u"");
  manager->Pop(plain);
  Frame();

  Config::STAGE_EDITOR = true;
  auto tools = std::make_shared<LanguageSelectForm>(Languages(3), 0, String());
  Open(tools);
  EXPECT_EQ(canvas->GetSoftLabel(0), u"CSV出力");
  EXPECT_EQ(canvas->GetSoftLabel(1), u"戻る");
  EXPECT_EQ(canvas->GetSoftLabel(2), u"CSV入力");
  // Without settings "CSV入力" explains what to set.
  PressSoft(*tools, u"CSV入力");
  const auto dialog = tools->OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title(), u"CSV ERROR");
  EXPECT_EQ(dialog->Message(), u"下記の設定を見直してください。<br>Config.CSV_ID = \"\"<br>Config.CSV_NAMES = \"\"");
  // The number tells the screen which of its dialogs has ended, so it can react differently to
  // each.
  EXPECT_EQ(dialog->number_, LanguageSelectForm::TAG_SETTINGS);
  Frame();
  EXPECT_EQ(manager->GetTopForm(), dialog) << "pushed right above the screen";
}

TEST_F(LanguageSelectFormTest, TemplateNamesAndSheetAddress) {
  struct Case {
    const char16_t* language;
    // Tells whether the language uses the Japanese template. The file name depends on the language
    // separately: Korean and the two Chinese variants replace the "ja" part, all others here keep
    // the name they were given.
    bool japanese;
    const char16_t* file;
  } cases[] = {
      {u"日本語", true, u"lang_ja.csv"},     {u"한국어", true, u"lang_ko.csv"},   {u"中文(简体)", true, u"lang_SC.csv"},
      {u"中文(繁體)", true, u"lang_TC.csv"}, {u"English", false, u"lang_ja.csv"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageSelectForm::JapaneseTemplate(c.language), c.japanese) << String(c.language).ToUtf8();
    EXPECT_EQ(LanguageSelectForm::TemplateFileName(c.language, u"lang_ja.csv"), c.file) << String(c.language).ToUtf8();
  }
  const String url = LanguageSelectForm::GetSpreadsheetURL(u"AKfy", u"シート 1&x=y");
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test.
  EXPECT_EQ(url.ToUtf8().rfind("https://", 0), 0u);
  // The name is encoded as UTF-8 bytes with percent signs; E3 82 B7 is its first character.
  EXPECT_NE(url.ToUtf8().find("/macros/s/AKfy/exec?sheetName=%E3%82%B7"), std::string::npos) << url.ToUtf8();
  EXPECT_EQ(url.ToUtf8().find('&'), std::string::npos) << "the sheet name cannot add parameters";
}

TEST_F(LanguageSelectFormTest, PreviewShowsTheFirstTwelveLines) {
  std::string sheet;
  for (int i = 1; i <= 20; ++i) sheet += "line" + std::to_string(i) + "\n";
  ByteArray bytes(static_cast<int32_t>(sheet.size()));
  for (size_t i = 0; i < sheet.size(); ++i) bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(sheet[i]);
  const String preview = LanguageSelectForm::Preview(bytes);
  EXPECT_EQ(preview.ToUtf8().rfind("line1<br>line2<br>", 0), 0u);
  EXPECT_NE(preview.ToUtf8().find("<br>line12"), std::string::npos);
  EXPECT_EQ(preview.ToUtf8().find("line13"), std::string::npos);
}

TEST_F(LanguageSelectFormTest, WrongBlockCountsFailWithTheirCountAndReturnToTheList) {
  Config::DEBUG = true;
  // Exactly one block is accepted, so the test tries one count below and one above.
  for (int32_t count : {0, 2}) {
    sheets->reply = Array<ByteArray>(count);
    for (int32_t i = 0; i < count; ++i) sheets->reply[i] = ByteArray({1});
    auto f = OpenWithTools();
    PressSoft(*f, u"CSV入力");
    ASSERT_EQ(f->State(), LanguageSelectForm::STATE_SHEET_SELECT);
    // Moves to the second sheet, whose name has an ampersand; the address is checked for its
    // encoded form at the end.
    Press(*f, Canvas::KEY_DOWN);
    Press(*f, Canvas::KEY_SELECT);
    ASSERT_EQ(f->State(), LanguageSelectForm::STATE_LOADING);
    WaitForDownload(*f);
    EXPECT_FALSE(f->CurrentDownload()->success.load());
    // The failure is reported twice by different routes. The download thread's message goes
    // through the dialog services, while the screen then opens a dialog form of its own.
    const auto shown = dialogs->ShownDialogs();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, u"ｴﾗｰ");
    EXPECT_EQ(shown.back().message, String(u"エラーが発生しました。\n受信データの数が違います( receiveBytes_.Length=") +
                                        String::FromUtf8(std::to_string(count)) + u" )");
    // An update without a key lets the screen notice that the download has ended.
    Press(*f, 0);
    const auto failed = f->OpenDialog();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->number_, LanguageSelectForm::TAG_FAILED);
    EXPECT_EQ(failed->Message(), u"CSV読込に失敗しました。");
    Frame();
    Press(*failed, Canvas::KEY_SELECT);
    // The answered dialog has to leave the stack and the screen has to update again before it is
    // back on the list.
    Frame();
    Frame();
    EXPECT_EQ(f->State(), LanguageSelectForm::STATE_SELECT);
    manager->Pop(f);
    Frame();
  }
  ASSERT_EQ(sheets->urls.size(), 2u);
  EXPECT_NE(sheets->urls[0].find("sheetName=sheet%26b"), std::string::npos) << sheets->urls[0];
}

TEST_F(LanguageSelectFormTest, ARefusedPackChangesNothing) {
  // One block passes the count check, so the download itself succeeds. The content is refused only
  // later, when it is confirmed.
  sheets->reply = Array<ByteArray>(1);
  sheets->reply[0] = ByteArray({0xFF, 0xFE, 0x00});
  auto f = OpenWithTools();
  PressSoft(*f, u"CSV入力");
  Press(*f, Canvas::KEY_SELECT);
  WaitForDownload(*f);
  Press(*f, 0);
  ASSERT_TRUE(f->CurrentDownload()->success.load());
  // The middle soft key cancels while the download runs and goes back once it has ended.
  EXPECT_EQ(canvas->GetSoftLabel(1), u"戻る");
  Press(*f, Canvas::KEY_SELECT);
  EXPECT_EQ(f->OpenDialog(), nullptr) << "no \"CSV OK\"";
  // The refused confirmation leaves the screen where it was, without closing it or returning to
  // the list.
  EXPECT_EQ(f->State(), LanguageSelectForm::STATE_LOADING);
}

TEST_F(LanguageSelectFormTest, ACancelledDownloadEndsWithoutTheScreen) {
  sheets->hold = true;
  // Two blocks would be a wrong count and bring up an error dialog. The empty dialog list at the
  // end therefore shows that the cancel suppresses the report, not that there was nothing to
  // report.
  sheets->reply = Array<ByteArray>(2);
  auto f = OpenWithTools();
  PressSoft(*f, u"CSV入力");
  Press(*f, Canvas::KEY_SELECT);
  // Waits until the thread is inside the request, so the cancel meets a running download and not
  // one that has yet to start.
  sheets->WaitEntered();
  // The test holds the download itself, because the screen through which it is reached is gone
  // before the thread ends.
  std::shared_ptr<LanguageSelectForm::Download> d = f->CurrentDownload();
  EXPECT_EQ(canvas->GetSoftLabel(1), u"ｷｬﾝｾﾙ");
  PressSoft(*f, u"ｷｬﾝｾﾙ");
  EXPECT_TRUE(f->GetResults()[0].IsNull());
  // The frame takes the screen off the stack, which leaves the test's own reference as the last
  // one.
  Frame();
  EXPECT_EQ(manager->GetTopForm(), bottom);
  std::weak_ptr<LanguageSelectForm> gone = f;
  f.reset();
  EXPECT_TRUE(gone.expired()) << "the thread holds no reference to the screen";
  sheets->Release();
  // The request now returns its reply to a thread whose screen no longer exists; it still has to
  // finish and mark itself done. The wait is limited to about five seconds.
  for (int i = 0; i < 5000 && !d->done.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(d->done.load());
  EXPECT_TRUE(d->cancelled.load());
  EXPECT_TRUE(dialogs->ShownDialogs().empty()) << "a cancelled download reports nothing";
}

TEST_F(LanguageSelectFormTest, TemplateFilesGoUnderTheDataFolder) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ardel-langsel-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // Data and assets are separate subfolders, so output written to the data folder cannot be
  // confused with the template it was made from.
  io::DataFolder::Set(folder / "data");
  // The template the tool fills in, among the packaged assets.
  std::filesystem::create_directories(folder / "assets" / "Data");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the store is pointed at the folder.
  std::ofstream(folder / "assets" / "Data" / "language_pack_template_ja.txt") << "1,text,0-1,店\n2,text,1-1,町\n";
  io::PackagedAssetStore::SetRoot(folder / "assets");
  struct Cleanup {
    std::filesystem::path folder;
    // Both global paths are reset before the folder they point into is deleted.
    ~Cleanup() {
      io::PackagedAssetStore::SetRoot({});
      io::DataFolder::Set({});
      std::filesystem::remove_all(folder);
    }
  } cleanup{folder};
  Config::STAGE_EDITOR = true;
  auto f = std::make_shared<LanguageSelectForm>(Languages(3), 2, String());  // 한국어
  Open(f);
  // Called directly, so neither a soft key nor a dialog is involved. The returned names are
  // relative to the Localize folder.
  const Array<String> written = f->CreateLangPack();
  ASSERT_GT(written.Length(), 0);
  for (int32_t i = 0; i < written.Length(); ++i) {
    const std::string name = written[i].ToUtf8();
    // The packs carry the code of the chosen language in place of the template's, so no name may
    // keep the Japanese one.
    EXPECT_EQ(name.find("_ja"), std::string::npos) << name;
    EXPECT_NE(name.find("_ko"), std::string::npos) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "data" / "Localize" / name)) << name;
  }
  ASSERT_FALSE(host->pages.empty());
  // After writing, the folder itself is opened as a page, not one of the files.
  EXPECT_EQ(host->pages.back(), "file://" + (folder / "data" / "Localize").string());
}

}  // namespace
