// The drawn dialog form: buttons by type, layout sizes, keys, the back key,
// the stack test, reporting to the message dialog, the desktop save reset.
#include "framework/form/screens/DialogForm.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JThread.h"
#include "framework/form/screens/DialogFormServices.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "tests/framework/form/screens/ScreenFixture.h"

using namespace ardel;
using namespace ardel::stage;
using ardel::stage::form::DialogForm;
using ardel::stage::form::FormBase;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::Dialog;

namespace {

class DialogFormTest : public form::testing::ScreenFixture {};

TEST_F(DialogFormTest, ButtonsByTypeAndCaptions) {
  struct Case {
    int32_t type;
    // Null stands for no captions given and selects the default ones of the type. Given captions
    // are split at commas and trimmed, and an empty one between two commas still makes a button.
    const char16_t* cmds;
    std::vector<std::u16string> texts;
    // Type 7 answers with the index of the caption. Without captions it falls back to a single
    // button that answers 1, like type 0.
    std::vector<int32_t> results;
    // A single button is 100 wide. Several share a row of 192 with gaps of 6, rounded down: (192 -
    // 6) / 2 = 93, (192 - 12) / 3 = 60 and (192 - 18) / 4 = 43.
    int32_t width;
  } cases[] = {
      {0, nullptr, {u"了解"}, {1}, 100},
      {2, u"OK", {u"OK"}, {1}, 100},
      {3, nullptr, {u"はい", u"いいえ"}, {4, 8}, 93},
      {3, u" 続ける , やめる ", {u"続ける", u"やめる"}, {4, 8}, 93},
      {4, nullptr, {u"はい", u"いいえ", u"中止"}, {4, 8, 2}, 60},
      // More captions than results: only as many buttons as results.
      {1, u"a,b,c", {u"a"}, {1}, 100},
      {3, u"a,b,c,d", {u"a", u"b"}, {4, 8}, 93},
      {7, u"a,b,c", {u"a", u"b", u"c"}, {0, 1, 2}, 60},
      {7, u"a,,c,d", {u"a", u"", u"c", u"d"}, {0, 1, 2, 3}, 43},
      {7, nullptr, {u"了解"}, {1}, 100},
  };
  for (const Case& c : cases) {
    DialogForm f(c.type, u"t", u"m", c.cmds ? String(c.cmds) : String(), false);
    std::vector<std::u16string> texts;
    for (const String& s : f.ButtonTexts()) texts.push_back(s.str());
    EXPECT_EQ(texts, c.texts) << c.type;
    EXPECT_EQ(f.ButtonResults(), c.results) << c.type;
    EXPECT_EQ(f.ButtonWidth(), c.width) << c.type;
  }
}

TEST_F(DialogFormTest, WindowHeightAndLineSpaceFollowTheLines) {
  SetScreen(400, 1000);  // tall enough for no cap
  struct Case {
    const char16_t* message;
    bool vertical;
    int32_t buttons;  // type 3 has two
    // A line takes 12 plus the line space, so 18 normally and 14 for the twelve-line message. One
    // line gives 58 + 18 = 76, twelve give 58 + 168 = 226. In a column the fixed 58 is replaced by
    // 21 for each button plus 37. Both <br> and a line feed end a line, which makes the third
    // message four lines long.
    int32_t lineSpace, height;
  } cases[] = {
      {u"one", false, 2, 6, 58 + 18},
      {u"a<br>b<br>c", false, 2, 6, 112},
      {u"a\nb<br>c\nd", false, 2, 6, 58 + 4 * 18},
      {u"1<br>2<br>3<br>4<br>5<br>6<br>7<br>8<br>9<br>10<br>11<br>12", false, 2, 2, 58 + 12 * 14},
      {u"a<br>b<br>c", true, 2, 6, 2 * 21 + 37 + 54},
  };
  for (const Case& c : cases) {
    DialogForm f(3, u"t", c.message, String(), c.vertical);
    EXPECT_EQ(f.LineSpace(), c.lineSpace) << String(c.message).ToUtf8();
    EXPECT_EQ(f.WindowSize()[1], c.height) << String(c.message).ToUtf8();
    EXPECT_EQ(f.WindowSize()[0], 200);
    EXPECT_EQ(f.MessageSize()[0], 184);
    // The message gets what the buttons and the frame leave of the window. Three lines in a row
    // layout give 112 - 58 = 54, which is exactly 3 * 18.
    EXPECT_EQ(f.MessageSize()[1], c.height - (c.vertical ? 2 * 21 + 37 : 58));
  }
  // Stacked buttons do not share a row, so each takes the full 192 where three in a row would be
  // 60 wide.
  EXPECT_EQ(DialogForm(7, u"t", u"x", u"a,b,c", true).ButtonWidth(), 192);
}

TEST_F(DialogFormTest, TallDialogsAreCappedByTheGameArea) {
  String tall = u"x";
  // Makes 41 lines. Even at 14 for each the window would need 58 + 574 = 632, which is above both
  // caps.
  for (int i = 0; i < 40; ++i) tall = tall + u"<br>x";
  struct Case {
    int32_t w, h, cap;
  } cases[] = {{400, 213, 193}, {320, 480, 420}};
  for (const Case& c : cases) {
    SetScreen(c.w, c.h);
    DialogForm f(0, u"t", tall, String(), false);
    EXPECT_EQ(f.WindowSize()[1], c.cap) << c.w << "x" << c.h;
    // The cap is taken from the message area alone: at 193 it keeps 135, and the 58 for the rest
    // of the window stays.
    EXPECT_EQ(f.MessageSize()[1], c.cap - 58);
  }
}

TEST_F(DialogFormTest, KeysDecideBackOutAndTheStackTellsWhetherOneIsOpen) {
  auto f = std::make_shared<DialogForm>(3, u"確認", u"続けますか", String(), false);
  // Result and stack are separate sources. The dialog has been constructed but not pushed, so the
  // result already reads open while IsEnd, which goes by the stack, still sees no dialog.
  EXPECT_EQ(DialogForm::GetResult(), DialogForm::RESULT_OPEN);
  EXPECT_TRUE(DialogForm::IsEnd());
  Open(f);
  EXPECT_FALSE(DialogForm::IsEnd());
  // The row wraps around both ends.
  Press(*f, Canvas::KEY_LEFT);
  // Left from the first button lands on the last one, index 1, and right from there returns to 0.
  EXPECT_EQ(f->Select(), 1);
  Press(*f, Canvas::KEY_RIGHT);
  EXPECT_EQ(f->Select(), 0);
  Press(*f, Canvas::KEY_RIGHT);
  Press(*f, Canvas::KEY_SELECT);
  // The key press records the answer at once, but the form leaves the stack later. Code waiting
  // for the dialog can therefore see a result while IsEnd is still false.
  EXPECT_EQ(f->Result(), Dialog::BUTTON_NO);
  EXPECT_EQ(DialogForm::GetResult(), Dialog::BUTTON_NO);
  EXPECT_FALSE(DialogForm::IsEnd()) << "popped on the next update";
  Frame();
  Frame();
  EXPECT_TRUE(DialogForm::IsEnd());
  EXPECT_EQ(manager->GetTopForm(), bottom);

  auto back = std::make_shared<DialogForm>(3, u"確認", u"続けますか", String(), false);
  Open(back);
  PressBack(*back);
  EXPECT_EQ(back->Result(), DialogForm::RESULT_BACK);
  // GetResult is static and follows the latest dialog, so the No of the first one has been
  // replaced by the back result.
  EXPECT_EQ(DialogForm::GetResult(), -1);
}

TEST_F(DialogFormTest, ButtonsAreTouchRectanglesInsideTheScreen) {
  SetScreen(400, 300);
  auto f = std::make_shared<DialogForm>(4, u"t", u"m", String(), false);
  Open(f);
  const auto rects = DrawTouches(*f);
  ASSERT_EQ(rects.size(), 3u);
  // Window at (100, 150 - 76 / 2); buttons 60 wide, 66 apart, centred.
  const int32_t by = 150 - 76 / 2 + 76 + 1 - 21;
  // With one line the window is 76 high and by is 168. The rectangles start at 104, 170 and 236,
  // so the last one ends at 296, inside the window that spans 100 to 300.
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rects[i]->id, 2);
    // The upper half marks a selection value and the lower half carries the button's index.
    EXPECT_EQ(rects[i]->value, 0x20000 | i);
    EXPECT_EQ(rects[i]->x, 100 + 70 - 66 + 66 * i);
    // The touch area is larger than the drawn row: it starts 12 above it at 156 and runs 40 down
    // to 196.
    EXPECT_EQ(rects[i]->y, by - 12);
    EXPECT_EQ(rects[i]->width, 60);
    EXPECT_EQ(rects[i]->height, 40);
    EXPECT_GE(rects[i]->x, 0);
    EXPECT_LE(rects[i]->x + rects[i]->width, 400);
  }
  // One button: a touch anywhere decides it.
  auto single = std::make_shared<DialogForm>(0, u"t", u"m", String(), false);
  Open(single);
  const auto whole = DrawTouches(*single);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0]->width, 400);
  EXPECT_EQ(whole[0]->height, 300);
}

TEST_F(DialogFormTest, ColumnTouchRectanglesReachBeyondTheEnds) {
  SetScreen(400, 600);
  auto f = std::make_shared<DialogForm>(7, u"t", u"m", u"a,b,c", true);
  Open(f);
  const auto rects = DrawTouches(*f);
  ASSERT_EQ(rects.size(), 3u);
  const int32_t wh = 3 * 21 + 37 + 18;
  const int32_t y = 300 - wh / 2;
  // The window is 63 + 37 + 18 = 118 high, so y is 241 and the column of three buttons starts at
  // 297.
  const int32_t top = y + wh + 1 - 63;
  EXPECT_EQ(rects[0]->y, top - 14);
  // The end rectangles are 12 higher than the 21 of a row, the first extended upwards and the last
  // downwards. They cover 283 to 316, 316 to 337 and 337 to 370, so a touch between two buttons
  // always hits exactly one.
  EXPECT_EQ(rects[0]->height, 33);
  EXPECT_EQ(rects[1]->y, top + 21 - 2);
  EXPECT_EQ(rects[1]->height, 21);
  EXPECT_EQ(rects[2]->y, top + 42 - 2);
  EXPECT_EQ(rects[2]->height, 33);
  EXPECT_EQ(rects[0]->width, 192);
  // Up from the first wraps to the last.
  Press(*f, Canvas::KEY_UP);
  EXPECT_EQ(f->Select(), 2);
}

// The message dialog's in-frame presentation through the dialog services.
TEST_F(DialogFormTest, MessageDialogInTheFrameAnswersWhenItsFormFinishes) {
  auto native = std::make_shared<ui::ScriptedDialogServices>();
  // The form services wrap the scripted ones, so the test can tell whether a dialog was drawn as a
  // form or passed on to the platform.
  ScopedService<ui::DialogServices> dialogs{std::make_shared<form::DialogFormServices>(native)};
  Config::GUI_DIALOG = true;
  std::vector<int32_t> answers;
  Dialog question(Dialog::DIALOG_YESNO, u"確認");
  question.SetText(u"続けますか");
  // The callback appends instead of overwriting, so a second answer for the same dialog would show
  // up in the vector.
  question.Show([&](int32_t b) { answers.push_back(b); });
  // The form is looked up on the stack only after a frame has run.
  Frame();
  auto form = std::dynamic_pointer_cast<DialogForm>(manager->GetTopForm());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Message(), u"続けますか");
  EXPECT_TRUE(native->ShownDialogs().empty()) << "not the platform's dialog";

  // A dialog a screen pushes itself does not end the message dialog.
  auto own = std::make_shared<DialogForm>(0, u"own", u"m", String(), false);
  Open(own);
  Press(*own, Canvas::KEY_SELECT);
  Frame();
  Frame();
  // The static dialog result is shared by all dialog forms, so the message dialog must wait for
  // its own form. The answer to the other dialog may not be taken for its own.
  EXPECT_TRUE(answers.empty());
  EXPECT_NE(Dialog::Current(), nullptr);

  Press(*form, Canvas::KEY_SELECT);
  Frame();
  Frame();
  // The first button was highlighted, so select means yes, and it has to be reported exactly once.
  EXPECT_EQ(answers, std::vector<int32_t>{Dialog::BUTTON_YES});
  EXPECT_EQ(Dialog::Current(), nullptr);
}

// A failure while drawing shows the in-frame error dialog and then removes
// the forms: the dialog itself stays to be read and closes the application
// when it is answered.
TEST_F(DialogFormTest, TheErrorDialogOfADrawFailureOutlivesTheRemoval) {
  auto native = std::make_shared<ui::ScriptedDialogServices>();
  ScopedService<ui::DialogServices> dialogs{std::make_shared<form::DialogFormServices>(native)};
  Config::GUI_DIALOG = true;
  ui::IApplication::TerminateCheckEnable = false;
  // Terminate raises the threads' abort flag; later tests run threads.
  struct Restore {
    // A destructor is used so that both settings are restored even when one of the assertions
    // below leaves the test early.
    ~Restore() {
      ui::IApplication::TerminateCheckEnable = true;
      java::lang::JThread::abort_.store(false);
    }
  } restore;
  bool fail = true;
  // The lambda reads the flag by reference, so the same hook fails once and then draws the forms
  // normally.
  app.onDraw = [&] {
    if (fail) throw InvalidOperationException("draw failed");
    manager->OnDraw();
  };
  app.HostGuiEvent(true);
  // The failure has to be switched off before the next frame, or drawing the error dialog would
  // throw again.
  fail = false;
  Frame();
  auto error = std::dynamic_pointer_cast<DialogForm>(manager->GetTopForm());
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(manager->GetFormsNum(), 1) << "the bottom form is finished";
  // The removal of the forms must skip the dialog that reports the failure, otherwise the message
  // would vanish before it could be read.
  EXPECT_NE(error->GetProcessMode(), form::FormModes::MODE_FINISH);
  Frame();
  EXPECT_EQ(manager->GetTopForm(), error) << "still open a frame later";
  // Showing the error does not end the application yet; that waits for the answer below.
  EXPECT_FALSE(app.IsTermination());
  Press(*error, Canvas::KEY_SELECT);
  Frame();
  Frame();
  EXPECT_TRUE(app.IsTermination()) << "the answer ends the application";
}

// The dialogs above the highest main window are popped; that window and the
// bottom form stay (the framework build, where only main windows say so).
class MainWindowForm : public FormBase {
 public:
  MainWindowForm() : FormBase(2) {}
  // This answer marks the form as the level where the removal stops; the dialogs do not need to be
  // finished one by one.
  bool CheckMainWindow() override { return true; }
};

TEST_F(DialogFormTest, RemoveAllDialogsPopsDownToTheHighestMainWindow) {
  Config::FRAMEWORK = true;
  auto window = std::make_shared<MainWindowForm>();
  auto first = std::make_shared<DialogForm>(0, u"a", u"m", String(), false);
  auto second = std::make_shared<DialogForm>(0, u"b", u"m", String(), false);
  Open(window);
  Open(first);
  Open(second);
  manager->RemoveAllDialogs();
  // The forms are counted after a frame, as removal from the stack takes effect during the update.
  Frame();
  ASSERT_EQ(manager->GetFormsNum(), 2);
  EXPECT_EQ(manager->GetForm(0), bottom);
  EXPECT_EQ(manager->GetForm(1), window);

  // Without a main window above it the bottom form is still never popped.
  window->Pop();
  Frame();
  // The same dialog object is opened a second time after it was popped, this time directly above
  // the bottom form.
  Open(first);
  manager->RemoveAllDialogs();
  Frame();
  EXPECT_EQ(manager->GetFormsNum(), 1);
  EXPECT_EQ(manager->GetTopForm(), bottom);
}

class SaveResetTest : public DialogFormTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the two settings are made that enable the reset: a
    // desktop type and the debug flag.
    DialogFormTest::SetUp();
    Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
    Config::DEBUG = true;
  }
};

TEST_F(SaveResetTest, TenPressesCountDownThenAskBeforeDeleting) {
  auto f = std::make_shared<DialogForm>(0, u"t", u"message", String(), false);
  Open(f);
  // The first four presses leave the message alone. From the fifth on it shows ten minus the
  // presses made: 5 after the fifth, 1 after the ninth.
  for (int i = 0; i < 4; ++i) Press(*f, Canvas::KEY_0);
  EXPECT_EQ(f->Message(), u"message");
  Press(*f, Canvas::KEY_0);
  EXPECT_EQ(f->Message(), u"セーブデータ削除まで<br>あと 5回");
  for (int i = 0; i < 4; ++i) Press(*f, Canvas::KEY_0);
  EXPECT_EQ(f->Message(), u"セーブデータ削除まで<br>あと 1回");
  Press(*f, Canvas::KEY_0);
  // The tenth press asks first.
  Frame();
  auto ask = std::dynamic_pointer_cast<DialogForm>(manager->GetTopForm());
  ASSERT_NE(ask, nullptr);
  // The question is a dialog of its own above the first one, which stays on the stack and waits
  // for the answer.
  ASSERT_NE(ask, f);
  EXPECT_EQ(ask->ButtonResults(), (std::vector<int32_t>{Dialog::BUTTON_YES, Dialog::BUTTON_NO}));
  // Yes is highlighted at first, so one step right is needed to choose No.
  Press(*ask, Canvas::KEY_RIGHT);
  Press(*ask, Canvas::KEY_SELECT);
  Frame();
  Frame();
  EXPECT_EQ(manager->GetTopForm(), f);
  // An update without a key lets the lower dialog take in the answer. Its text stays at the last
  // countdown step.
  Press(*f, 0);
  EXPECT_EQ(f->Message(), u"セーブデータ削除まで<br>あと 1回") << "no: nothing deleted";
  Press(*f, Canvas::KEY_0);
  EXPECT_EQ(manager->GetTopForm(), f) << "further presses change nothing";
}

TEST_F(SaveResetTest, YesDeletesTheSaveRecords) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder; a leftover from an earlier process with the same id is removed below.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ardel-dialog-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  io::DataFolder::Set(folder);
  io::RecordStore::ResetToDefaults();
  struct Cleanup {
    std::filesystem::path folder;
    // Undoes the setup in reverse: first the store is reset, then the folder setting, and the
    // files are deleted last. As a destructor it also runs after a failed assertion.
    ~Cleanup() {
      io::RecordStore::ResetToDefaults();
      io::DataFolder::Set({});
      std::filesystem::remove_all(folder);
    }
  } cleanup{folder};
  std::shared_ptr<io::RecordStore> store = io::RecordStore::OpenRecordStore(0);
  store->WriteRecord(1, ByteArray({1, 2}));
  // Makes sure that there is something to delete, since the zero at the end would otherwise prove
  // nothing.
  ASSERT_GT(store->GetNumRecords(), 0);
  auto f = std::make_shared<DialogForm>(0, u"t", u"message", String(), false);
  Open(f);
  for (int i = 0; i < 10; ++i) Press(*f, Canvas::KEY_0);
  Frame();
  auto ask = std::dynamic_pointer_cast<DialogForm>(manager->GetTopForm());
  ASSERT_NE(ask, f);
  Press(*ask, Canvas::KEY_SELECT);
  Frame();
  Frame();
  // Nothing is deleted by the question itself. The lower dialog reads the yes in its own update,
  // deletes the records and reports it in its message.
  Press(*f, 0);
  EXPECT_EQ(f->Message(), u"セーブデータを削除しました");
  // The store is opened anew, so the count does not come from the handle used for writing.
  EXPECT_EQ(io::RecordStore::OpenRecordStore(0)->GetNumRecords(), 0);
}

TEST_F(SaveResetTest, OnlyInDebugDesktopBuilds) {
  // The desktop type from SetUp stays in place, so this shows that the missing debug flag alone is
  // enough to disable the countdown.
  Config::DEBUG = false;
  auto f = std::make_shared<DialogForm>(0, u"t", u"message", String(), false);
  Open(f);
  for (int i = 0; i < 10; ++i) Press(*f, Canvas::KEY_0);
  EXPECT_EQ(f->Message(), u"message");
}

}  // namespace
