// The message dialog: translated title and text with "<br>" line breaks, the
// headless answers and installed dialog services.
#include <gtest/gtest.h>

#include "framework/base/services/LanguageServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"

using namespace ardel;
using ardel::stage::ui::Dialog;
using ardel::stage::ui::DialogServices;
using ardel::stage::util::LanguageServices;

namespace {

class Brackets : public LanguageServices {
 public:
  String TranslateText(const String& text, bool) override { return String(u"[") + text + u"]"; }
};

// Answers yes at once and keeps the title it was given. Yes is not what a yes/no dialog answers
// without a service, so the result shows who answered.
class Answering : public DialogServices {
 public:
  int32_t ShowNative(const Dialog& dialog, const String& buttons) override {
    (void)buttons;
    shownTitle = dialog.Title();
    return Dialog::BUTTON_YES;
  }
  String shownTitle;
};

TEST(DialogTest, TitleAndTextAreTranslatedWithLineBreaks) {
  ScopedService<LanguageServices> language(std::make_shared<Brackets>());
  Dialog d(Dialog::DIALOG_INFO, u"確認");
  d.SetText(u"一行目<br>二行目");
  EXPECT_EQ(d.Title(), u"[確認]");
  // The single pair of brackets shows that both lines are translated as one text, with the line
  // break inside.
  EXPECT_EQ(d.Text(), u"[一行目\n二行目]");
}

// Without a service the answer is the cautious one: no for yes/no, cancel for yes/no/cancel. The
// callback has run by the time Show returns, so pressed can be checked directly.
TEST(DialogTest, HeadlessDialogsAnswerAtOnce) {
  stage::Config::PRINT = false;
  struct Case {
    int32_t type, button;
  };
  for (const Case& c :
       {Case{Dialog::DIALOG_INFO, Dialog::BUTTON_OK}, Case{Dialog::DIALOG_ERROR, Dialog::BUTTON_OK},
        Case{Dialog::DIALOG_YESNO, Dialog::BUTTON_NO}, Case{Dialog::DIALOG_YESNOCANCEL, Dialog::BUTTON_CANCEL}}) {
    int32_t pressed = 0;
    Dialog(c.type, u"t").Show([&](int32_t b) { pressed = b; });
    EXPECT_EQ(pressed, c.button) << c.type;
  }
  stage::Config::PRINT = true;

  auto answering = std::make_shared<Answering>();
  ScopedService<DialogServices> installed(answering);
  int32_t pressed = 0;
  Dialog(Dialog::DIALOG_YESNO, u"質問").Show([&](int32_t b) { pressed = b; });
  EXPECT_EQ(pressed, Dialog::BUTTON_YES);
  EXPECT_EQ(answering->shownTitle, u"質問");
}

}  // namespace

// ---- the facade over scripted dialogs ----

#include "framework/io/runtime/DialogButtons.h"
#include "framework/io/runtime/ScriptedDialogs.h"
#include "framework/io/services/CanvasServices.h"

namespace {

using ardel::stage::ui::CanvasServices;
using ardel::stage::ui::DialogButtons;
using ardel::stage::ui::ScriptedDialogServices;

// Notes the pages that would be opened and counts how often the key input is cleared.
class PageRecorder : public CanvasServices {
 public:
  bool OpenBrowserPage(const String& url) override {
    opened.push_back(url);
    return true;
  }
  void ClearKeyInput() override { ++cleared; }
  std::vector<String> opened;
  int cleared = 0;
};

class DialogFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
  }
  void TearDown() override { stage::Config::ResetToDefaults(); }
  // Declared before its scope, because members are initialised in order and the scope takes the
  // pointer. The same holds for the canvas below.
  std::shared_ptr<ScriptedDialogServices> dialogs = std::make_shared<ScriptedDialogServices>();
  ScopedService<DialogServices> dialogScope{dialogs};
  std::shared_ptr<PageRecorder> canvas = std::make_shared<PageRecorder>();
  ScopedService<CanvasServices> canvasScope{canvas};
};

TEST_F(DialogFacadeTest, AnAddressAfterTheTabOpensOnlyOnAPositiveAnswer) {
  struct Case {
    int32_t answer;
    bool opens;
  };
  for (const Case& c : {Case{Dialog::BUTTON_OK, true}, Case{Dialog::BUTTON_YES, true}, Case{Dialog::BUTTON_NO, false},
                        Case{Dialog::BUTTON_CANCEL, false}}) {
    // Emptied for each case, while the cleared counter runs on: four cases with one clearing each
    // give the 4 checked at the end.
    canvas->opened.clear();
    Dialog d(Dialog::DIALOG_YESNOCANCEL, u"t");
    // The tab divides the text from the address, and the blanks at both outer ends are dropped.
    d.SetText(u"  text\thttps://x  ");
    EXPECT_EQ(d.Text(), u"text");
    EXPECT_EQ(d.Url(), u"https://x");
    dialogs->Answer(c.answer);
    EXPECT_EQ(d.Show(), c.answer);
    EXPECT_EQ(canvas->opened.size(), c.opens ? 1u : 0u) << c.answer;
  }
  EXPECT_EQ(canvas->cleared, 4) << "the closing press never reaches the screen below";
  EXPECT_EQ(dialogs->ShownDialogs().back().message, u"text");
}

TEST_F(DialogFacadeTest, ALaterTextWithoutTabAndEmptyTextsClearTheAddress) {
  Dialog d(Dialog::DIALOG_INFO, u"t");
  // Only the part between the first and the second tab becomes the address.
  d.SetText(u"a\thttps://x\tignored");
  EXPECT_EQ(d.Url(), u"https://x");
  d.SetText(u"b");
  EXPECT_TRUE(d.Url().IsNull());
  for (const String& empty : {String(), String::Empty()}) {
    // An address is set first, so that its removal by the empty text can be seen.
    d.SetText(u"a\thttps://x");
    d.SetText(empty);
    EXPECT_EQ(d.Text(), u"");
    EXPECT_TRUE(d.Url().IsNull());
  }
}

TEST_F(DialogFacadeTest, InFrameShowAnswersMinusOneAndTheCallbackLater) {
  stage::Config::GUI_DIALOG = true;
  // Keeps the form open until FinishForm. Show therefore has no answer yet and returns -1.
  dialogs->SetHoldForms(true);
  std::vector<int32_t> order;
  {
    Dialog d(Dialog::DIALOG_YESNO, u"t");
    d.SetText(u"q\thttps://x");
    EXPECT_EQ(d.Show(), -1);
    ASSERT_NE(Dialog::Current(), nullptr);
    EXPECT_EQ(Dialog::Current()->Result(), -1);
    // Show is called a second time on the same dialog, yet finishing the form must give exactly
    // one callback and one page.
    d.Show([&](int32_t b) {
      order.push_back(b);
      EXPECT_TRUE(canvas->opened.empty()) << "in the frame the callback runs before the page opens";
    });
  }  // the caller's dialog is gone before the form ends
  dialogs->Answer(Dialog::BUTTON_YES);
  // The dialog object no longer exists at this point, so the text, address and callback must not
  // depend on it.
  dialogs->FinishForm();
  EXPECT_EQ(order, std::vector<int32_t>{Dialog::BUTTON_YES});
  EXPECT_EQ(canvas->opened.size(), 1u);
  EXPECT_EQ(Dialog::Current(), nullptr);
  EXPECT_TRUE(dialogs->ShownDialogs().back().inFrame);
}

TEST_F(DialogFacadeTest, CustomCaptionsAreJoinedAndAnswerByPosition) {
  Dialog d(Dialog::DIALOG_YESNO, u"t");
  Array<String> captions(2);
  captions[0] = u"買う";
  captions[1] = u"やめる";
  d.SetButtons(captions);
  EXPECT_EQ(d.ButtonString(), u"買う,やめる");
  d.SetButtons(Array<String>(0));
  EXPECT_EQ(d.ButtonString(), u"");
  // An array that is null gives a null caption string, while an empty one gives an empty string.
  d.SetButtons(Array<String>());
  EXPECT_TRUE(d.ButtonString().IsNull());

  // The captions change only the wording: the first button still means yes and the second no.
  const auto row = DialogButtons::Of(Dialog::DIALOG_YESNO, u"買う,やめる");
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0].text, u"買う");
  EXPECT_EQ(row[0].result, Dialog::BUTTON_YES);
  EXPECT_EQ(row[1].result, Dialog::BUTTON_NO);
}

TEST_F(DialogFacadeTest, ButtonRowsOfEachType) {
  // The type fixes the number of buttons and their results: type 3 with "a,b,c" still has two.
  // Type 7 is the exception, with one button per caption and its index as the result; without
  // captions it falls back to a single button with result 1.
  struct Case {
    int32_t type;
    const char16_t* cmds;
    std::vector<int32_t> results;
    const char16_t* first;
  };
  // clang-format off
  const Case cases[] = {
      {0, nullptr, {1}, u"了解"},          {2, u"a,b,c", {1}, u"a"},
      {3, nullptr, {4, 8}, u"はい"},       {3, u"a,b,c", {4, 8}, u"a"},
      {4, nullptr, {4, 8, 2}, u"はい"},    {4, u"a", {4, 8, 2}, u"a"},
      {7, u"x,y,z", {0, 1, 2}, u"x"},      {7, nullptr, {1}, u"了解"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto row = DialogButtons::Of(c.type, c.cmds ? String(c.cmds) : String());
    std::vector<int32_t> results;
    for (const auto& b : row) results.push_back(b.result);
    EXPECT_EQ(results, c.results) << c.type;
    EXPECT_EQ(row[0].text, c.first) << c.type;
  }
  EXPECT_EQ(DialogButtons::Of(4, u"a")[1].text, u"いいえ") << "a missing caption is the standard one";
}

}  // namespace

// ---- the native dialog runs on the UI thread ----

#include <deque>
#include <mutex>
#include <thread>

#include "framework/io/services/UiThreadServices.h"

namespace {

using ardel::stage::ui::UiTask;
using ardel::stage::ui::UiThreadServices;

// The test's main thread is the UI thread; other threads queue their work.
class QueuedUiThread : public UiThreadServices {
 public:
  // The thread that creates this object counts as the UI thread, so it has to be built on the
  // thread that later calls Drain.
  bool OnUiThread() override { return std::this_thread::get_id() == ui_; }
  void Enqueue(std::shared_ptr<UiTask> task) override {
    std::lock_guard<std::mutex> hold(lock_);
    queue_.push_back(std::move(task));
  }
  // Runs what was queued; true when something ran.
  bool Drain() {
    std::deque<std::shared_ptr<UiTask>> tasks;
    {
      std::lock_guard<std::mutex> hold(lock_);
      // The tasks are taken out under the lock but run without it. A task that queued more work
      // while the lock was held would block itself; this way such work waits for the next Drain.
      tasks.swap(queue_);
    }
    for (auto& t : tasks) {
      try {
        t->run();
      } catch (...) {
        // Kept in the task for the waiting thread instead of ending the loop on the UI thread.
        t->error = std::current_exception();
      }
      // Set last, after any error has been stored, so a thread that sees finished also finds the
      // error.
      t->finished.store(true);
    }
    return !tasks.empty();
  }

 private:
  std::thread::id ui_ = std::this_thread::get_id();
  std::mutex lock_;
  std::deque<std::shared_ptr<UiTask>> queue_;
};

class ThrowingDialogs : public DialogServices {
 public:
  int32_t ShowNative(const Dialog&, const String&) override { throw InvalidOperationException(u"no display"); }
};

TEST_F(DialogFacadeTest, AnotherThreadWaitsForTheDialogOnTheUiThread) {
  auto ui = std::make_shared<QueuedUiThread>();
  ScopedService<UiThreadServices> uiScope(ui);
  dialogs->Answer(Dialog::BUTTON_NO);
  // Zero stands for no answer yet, so the loop below ends only because the scripted answer is not
  // zero.
  std::atomic<int32_t> answer{0};
  std::thread worker([&] {
    Dialog d(Dialog::DIALOG_YESNO, u"t");
    answer = d.Show();
  });
  // The queue must be drained before the join: the worker waits for this thread to run its dialog,
  // and joining first would leave both waiting.
  while (answer.load() == 0) {
    ui->Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  worker.join();
  EXPECT_EQ(answer.load(), Dialog::BUTTON_NO);
  ASSERT_EQ(dialogs->ShownDialogs().size(), 1u);
  EXPECT_TRUE(dialogs->ShownDialogs()[0].onUiThread);

  // A failure of the platform dialog reaches the caller.
  ScopedService<DialogServices> throwing(std::make_shared<ThrowingDialogs>());
  std::atomic<bool> raised{false}, done{false};
  std::thread failing([&] {
    try {
      Dialog(Dialog::DIALOG_INFO, u"t").Show();
    } catch (const InvalidOperationException&) {
      // Set before done, so the value is final once the loop below has seen done.
      raised = true;
    }
    done = true;
  });
  while (!done.load()) {
    ui->Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  failing.join();
  EXPECT_TRUE(raised.load());
}

}  // namespace
