// The form stack's frame pass: repeated updates within one frame, catch-up
// after a slow frame, slow motion, one warning toast for forms that answer
// false, failures of a background change surfacing on the loop thread, a
// change of form from another thread while the loop is the UI thread, the
// update lock, events and the back key, drawing bottom-up, the touch pass
// outside the frame, the debug slow key, the empty stack kept running for an
// in-frame dialog, and the repaint's steps: the desktop backdrop, the
// profiler, the components after registration, direct rendering around each
// form and the surface layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/ShellClock.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/OnlineShellServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JThread.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/MainWindowServices.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Profiler.h"
#include "framework/io/services/DialogServices.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/form/surface/SurfaceFixture.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/framework/io/runtime/RecordingLog.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::form::FormBase;
using ardel::stage::form::FormManagerBase;
using ardel::stage::ui::AppEvent;
using ardel::stage::ui::AppEventType;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::HostServices;
using ardel::stage::ui::ShellClock;
using ardel::stage::ui::TestHost;

namespace {

class ScriptedForm : public FormBase {
 public:
  explicit ScriptedForm(int32_t id = 1) : FormBase(id) {}
  std::vector<bool> updateAnswers;  // answers in turn, then true
  int32_t updates = 0;
  int32_t inits = 0;
  int32_t initFalse = 0;  // Init answers false this many times first
  bool initThrows = false;
  int32_t exits = 0;
  bool takesBack = false;
  int32_t backKeys = 0;
  int32_t color = 0;
  bool Init() override {
    ++inits;
    if (initThrows) throw InvalidOperationException("init failed");
    if (initFalse > 0) {
      --initFalse;
      return false;
    }
    return true;
  }
  bool Update() override {
    const size_t i = static_cast<size_t>(updates++);
    return i < updateAnswers.size() ? updateAnswers[i] : true;
  }
  bool ProcessEvent(const AppEvent& evt) override {
    if (evt.Type == AppEventType::Exit) ++exits;
    return false;
  }
  bool ProcessBackKey() override {
    ++backKeys;
    return takesBack;
  }
  void Draw(stage::ui::Graphics& g) override {
    g.SetColor(color);
    g.FillRect(0, 0, 10, 10);
  }
};

class FormStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log = ardel::testing::RecordingLog::Install();
    clock->Advance(int64_t{1000} * 1000);  // the clock's zero means "not yet"
    ShellClock::Use(clock);
    Canvas::Install(std::make_shared<Canvas>());
    FormManagerBase::Install(manager);
    manager->SetTargetFps(20);
    app.HostStart();
  }
  void TearDown() override {
    FormManagerBase::Install(nullptr);
    Canvas::Install(nullptr);
    ShellClock::Use(nullptr);
    ardel::testing::RecordingLog::Remove();
  }
  void AdvanceMs(int64_t ms) { clock->Advance(ms * 1000); }
  // One frame: the pass loop, then the repaint that re-arms the top form.
  void Frame() {
    manager->Execute();
    manager->OnDraw();
  }
  int32_t Toasts() {
    int32_t n = 0;
    for (const auto& e : log->Entries()) n += e.find("[Toast]") != std::string::npos;
    return n;
  }

  std::shared_ptr<ardel::testing::RecordingLog> log;
  std::shared_ptr<stage::util::ManualTickSource> clock = std::make_shared<stage::util::ManualTickSource>();
  std::shared_ptr<ardel::testing::FakeHost> host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> hostScope{host};
  TestHost app;
  std::shared_ptr<FormManagerBase> manager = std::make_shared<FormManagerBase>();
};

TEST_F(FormStackTest, UpdateAnsweringFalseRunsAgainInTheSameFrame) {
  auto form = std::make_shared<ScriptedForm>();
  form->updateAnswers = {false, false, true};
  manager->Push(form);
  manager->Execute();
  EXPECT_EQ(form->updates, 3);
  EXPECT_EQ(form->ContinuousUpdate(), 3);
  EXPECT_EQ(form->GetProcessMode(), FormManagerBase::MODE_DRAW);
}

TEST_F(FormStackTest, CatchUpAfterASlowFrame) {
  auto form = std::make_shared<ScriptedForm>();
  form->SetFrameRate(true);
  manager->Push(form);
  Frame();
  ASSERT_EQ(form->updates, 1);
  struct Case {
    int64_t previousFrameMs;
    int32_t updates;
  };
  for (Case c : {Case{150, 2}, Case{1000, 1}, Case{50, 1}, Case{999, 2}}) {
    const int32_t before = form->updates;
    AdvanceMs(c.previousFrameMs);
    Frame();
    EXPECT_EQ(form->updates - before, c.updates) << c.previousFrameMs << " ms";
  }
}

TEST_F(FormStackTest, SlowMotionUpdatesOnlyEveryTwentiethPass) {
  auto form = std::make_shared<ScriptedForm>();
  manager->Push(form);
  manager->SetSlow(true);
  std::vector<int32_t> updateFrames;
  for (int32_t frame = 1; frame <= 60; ++frame) {
    const int32_t before = form->updates;
    Frame();
    if (form->updates != before) updateFrames.push_back(frame);
  }
  // Passes 20, 40 and 60: a frame with an update has two passes, so the
  // frames are 20, 39 and 58.
  EXPECT_EQ(updateFrames, (std::vector<int32_t>{20, 39, 58}));
}

TEST_F(FormStackTest, FalseInitIsRetriedWithOneToastOnly) {
  auto a = std::make_shared<ScriptedForm>(1);
  auto b = std::make_shared<ScriptedForm>(2);
  a->initFalse = 2;
  b->initFalse = 1;
  manager->Push(a);
  manager->Push(b);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(a->inits, 3);
  EXPECT_EQ(b->inits, 2);
  EXPECT_TRUE(a->IsAlive());
  EXPECT_TRUE(b->IsAlive());
  EXPECT_EQ(Toasts(), 1);
}

TEST_F(FormStackTest, BackgroundInitFailureSurfacesOnTheNextExecute) {
  auto first = std::make_shared<ScriptedForm>(1);
  manager->Push(first);
  Frame();
  auto failing = std::make_shared<ScriptedForm>(2);
  failing->initThrows = true;
  manager->ChangeCurrentForm(failing, true);
  bool raised = false;
  for (int i = 0; i < 2000 && !raised; ++i) {
    try {
      manager->Execute();
    } catch (const InvalidOperationException&) {
      raised = true;
    }
    app.DrainUiTasks();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(raised);
  EXPECT_EQ(manager->GetTargetFps(), 20) << "no background change is left";
}

TEST_F(FormStackTest, ChangeFromAnotherThreadWhileTheLoopIsTheUiThread) {
  auto first = std::make_shared<ScriptedForm>(1);
  manager->Push(first);
  Frame();
  auto next = std::make_shared<ScriptedForm>(2);
  std::atomic<bool> done{false};
  std::thread other([&] {
    manager->ChangeCurrentForm(next, false);
    done = true;
  });
  for (int i = 0; i < 5000 && !done; ++i) {
    Frame();
    app.DrainUiTasks();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  other.join();
  ASSERT_TRUE(done.load());
  Frame();
  EXPECT_EQ(manager->GetTopForm(), next);
  EXPECT_EQ(manager->GetFormsNum(), 1);
  EXPECT_EQ(next->inits, 1);
}

// Another thread has asked the loop to park; before the loop reaches the end
// of its pass it pushes a form itself. That edit did not begin the handshake
// and must leave the other thread's request standing, so the loop still
// parks for it and the other thread gets its turn.
TEST_F(FormStackTest, AnEditOnTheLoopThreadLeavesAnotherThreadsHandshake) {
  manager->Push(std::make_shared<ScriptedForm>(1));
  Frame();  // records this thread as the loop thread
  std::atomic<bool> done{false};
  std::thread other([&] {
    manager->BeginSynchronize();
    manager->EndSynchronize();
    done = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the request is up
  manager->Push(std::make_shared<ScriptedForm>(2));            // runs here, on the UI thread
  for (int i = 0; i < 5000 && !done; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const bool served = done.load();
  if (!served) java::lang::JThread::SetAbort();  // release the stranded thread
  other.join();
  java::lang::JThread::abort_.store(false);
  EXPECT_TRUE(served) << "the loop's own push released the other thread's request";
  EXPECT_EQ(manager->GetFormsNum(), 2);
}

TEST_F(FormStackTest, PushFromAWorkerRunsOnTheUiThread) {
  auto first = std::make_shared<ScriptedForm>(1);
  manager->Push(first);
  Frame();
  auto pushed = std::make_shared<ScriptedForm>(2);
  std::atomic<bool> done{false};
  std::thread worker([&] {
    manager->Push(pushed);
    done = true;
  });
  while (!done) {
    Frame();
    app.DrainUiTasks();
    std::this_thread::yield();
  }
  worker.join();
  EXPECT_EQ(manager->GetTopForm(), pushed);
}

// A key held over many frames: the top form sees its press once and its
// repeat on the first frame and from the eleventh on. Only a pass that
// starts or finishes a form forgets the keys.
TEST_F(FormStackTest, AHeldKeyPressesOnceAndRepeatsAcrossFrames) {
  class KeyForm : public ScriptedForm {
   public:
    std::vector<int32_t> pulses, repeats;
    bool Update() override {
      ++updates;
      std::shared_ptr<Canvas> c = Canvas::GetInstance();
      if (c->CheckKeyPulse(Canvas::KEY_SELECT)) pulses.push_back(updates);
      if (c->CheckKeyRepeat(Canvas::KEY_SELECT)) repeats.push_back(updates);
      return true;
    }
  };
  auto form = std::make_shared<KeyForm>();
  manager->Push(form);
  Frame();  // the form starts; its first update
  Canvas::GetInstance()->KeyDown(Canvas::KEY_SELECT, true);
  for (int i = 0; i < 12; ++i) {
    AdvanceMs(50);
    Frame();
  }
  EXPECT_EQ(form->pulses, (std::vector<int32_t>{2}));
  EXPECT_EQ(form->repeats, (std::vector<int32_t>{2, 12, 13}));
  // A form pushed on top starts with the keys forgotten: no press carries over.
  auto next = std::make_shared<KeyForm>();
  manager->Push(next);
  AdvanceMs(50);
  Frame();
  EXPECT_TRUE(next->pulses.empty());
}

TEST_F(FormStackTest, UpdateLockIsCounted) {
  manager->LockUpdate();
  manager->LockUpdate();
  EXPECT_EQ(manager->UnlockUpdate(), 0);
  // Still held: a pass on another thread would wait. Release it and the
  // loop runs.
  manager->UnlockUpdate();
  auto form = std::make_shared<ScriptedForm>();
  manager->Push(form);
  manager->Execute();
  EXPECT_EQ(form->updates, 1);
}

TEST_F(FormStackTest, UpdateLockHoldsTheLoopUntilReleased) {
  auto form = std::make_shared<ScriptedForm>();
  manager->Push(form);
  Frame();
  manager->LockUpdate();
  manager->LockUpdate();
  std::atomic<bool> passed{false};
  std::thread loop([&] {
    manager->Execute();
    passed = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(manager->UnlockUpdate(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(passed.load()) << "one hold is left";
  AdvanceMs(40);
  EXPECT_GE(manager->UnlockUpdate(), 40);
  while (!passed) {
    app.DrainUiTasks();  // the pass settles its keys on the UI thread
    std::this_thread::yield();
  }
  loop.join();
  EXPECT_TRUE(passed.load());
}

TEST_F(FormStackTest, ExitReachesTheFormsOnceAndTheBackKeyTopDown) {
  auto low = std::make_shared<ScriptedForm>(1);
  auto top = std::make_shared<ScriptedForm>(2);
  low->takesBack = true;
  manager->Push(low);
  manager->Push(top);
  Frame();
  manager->ProcessEvent(AppEvent(AppEventType::Exit, {}));
  manager->ProcessEvent(AppEvent(AppEventType::Exit, {}));
  EXPECT_EQ(top->exits, 1);
  EXPECT_TRUE(manager->ProcessBackKey(true));
  EXPECT_EQ(top->backKeys, 1);
  EXPECT_EQ(low->backKeys, 1);
  EXPECT_FALSE(manager->CheckShowTerminationDialog());
}

TEST_F(FormStackTest, RepaintDrawsTheStackBottomUp) {
  host->graphics = std::make_shared<stage::ui::RecordingGraphics>();
  auto low = std::make_shared<ScriptedForm>(1);
  auto top = std::make_shared<ScriptedForm>(2);
  low->color = 0x11;
  top->color = 0x22;
  manager->Push(low);
  manager->Push(top);
  Frame();
  std::vector<std::string> colors;
  for (const auto& c : host->graphics->Calls())
    if (c.rfind("SetColor", 0) == 0) colors.push_back(c);
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_EQ(colors[0], "SetColor(00000011)") << "the bottom form first";
  EXPECT_EQ(colors[1], "SetColor(00000022)");
  EXPECT_EQ(top->GetProcessMode(), FormManagerBase::MODE_PREUPDATE) << "the repaint re-arms the top form";
}

}  // namespace

namespace {

// A manager that records the pose of the overlay's sprite.
class SpriteManager : public FormManagerBase {
 public:
  std::vector<std::array<float, 4>> sprites;

 protected:
  void DrawLoadingSprite(stage::ui::Graphics& g, float x, float y, float scale, float degrees) override {
    (void)g;
    sprites.push_back({x, y, scale, degrees});
  }
};

// A form whose Init waits until released (a background change in progress).
class SlowInitForm : public ScriptedForm {
 public:
  std::atomic<bool> release{false};
  bool Init() override {
    while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ScriptedForm::Init();
  }
};

}  // namespace

TEST_F(FormStackTest, BackgroundChangeShowsTheLoadingOverlayInsteadOfTheForms) {
  auto sprites = std::make_shared<SpriteManager>();
  FormManagerBase::Install(sprites);
  sprites->SetTargetFps(20);
  host->graphics = std::make_shared<stage::ui::RecordingGraphics>();
  auto first = std::make_shared<ScriptedForm>(1);
  first->color = 0x11;
  sprites->Push(first);
  sprites->Execute();
  sprites->OnDraw();
  auto slow = std::make_shared<SlowInitForm>();
  slow->color = 0x22;
  sprites->ChangeCurrentForm(slow, true);
  sprites->Execute();  // starts the background init
  ASSERT_TRUE(sprites->IsFormChanging());
  EXPECT_EQ(sprites->GetTargetFps(), 120);
  host->graphics->ClearCalls();
  sprites->OnDraw();  // the overlay's first repaint: elapsed 0
  AdvanceMs(250);
  sprites->OnDraw();
  const std::vector<std::string> calls = host->graphics->Calls();
  slow->release = true;
  for (int i = 0; i < 2000 && sprites->IsFormChanging(); ++i) {
    sprites->Execute();
    app.DrainUiTasks();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FormManagerBase::Install(manager);

  // "Loading" is 7 units at 8 px: 28 px wide in the recording context.
  const std::vector<std::string> expected = {"SetColor(ff000000)",
                                             "FillRect(0,0,1080,1920) ff000000",
                                             "PushFont(8)",
                                             "SetColor(ffffffff)",
                                             "DrawString(Loading,1048,1916,64) ffffffff 8px",
                                             "PopFont()"};
  ASSERT_EQ(calls.size(), expected.size() * 2);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(calls[i], expected[i]);
    EXPECT_EQ(calls[i + expected.size()], expected[i]);
  }
  ASSERT_EQ(sprites->sprites.size(), 2u);
  EXPECT_EQ(sprites->sprites[0], (std::array<float, 4>{1062, 1900, 0.13f, 0}));
  EXPECT_EQ(sprites->sprites[1], (std::array<float, 4>{1062, 1900, 0.13f, 60})) << "30 degrees per full 100 ms";
  EXPECT_EQ(Canvas::GetInstance()->GetSoftLabelL(), u"") << "no captions during the change";
  EXPECT_EQ(slow->inits, 1);
}

TEST_F(FormStackTest, HandshakeAndLateUpdateWaitsEndAtTheAbortFlag) {
  manager->Push(std::make_shared<ScriptedForm>(1));
  Frame();  // records this thread as the loop thread
  // Nobody runs the loop: without the abort flag both would wait for ever.
  std::atomic<int> ended{0};
  std::atomic<bool> lateAnswer{true};
  std::thread changer([&] {
    manager->BeginSynchronize();
    manager->EndSynchronize();
    ++ended;
  });
  std::thread saver([&] {
    lateAnswer = manager->WaitLateUpdate();
    ++ended;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ended.load(), 0) << "both wait while the loop does not answer";
  java::lang::JThread::SetAbort();
  changer.join();
  saver.join();
  java::lang::JThread::abort_.store(false);  // the flag is the process's: give it back
  EXPECT_EQ(ended.load(), 2);
  EXPECT_FALSE(lateAnswer.load()) << "a released late-update wait answers false";
}

TEST_F(FormStackTest, SoundWaitsWhileTheApplicationIsHidden) {
  Config::STAGE_EDITOR = false;  // the editor ignores a focus loss
  manager->Push(std::make_shared<ScriptedForm>(1));
  Frame();
  stage::ui::SoundPlayer& sound = stage::ui::SoundPlayer::GetInstance();
  EXPECT_FALSE(sound.IsSuspended());
  app.HostFocus(false);
  EXPECT_TRUE(sound.IsSuspended()) << "losing focus suspends the sound";
  app.HostFocus(true);
  EXPECT_TRUE(sound.IsSuspended()) << "until the stack runs again";
  manager->Execute();
  EXPECT_FALSE(sound.IsSuspended()) << "the first visible pass resumes it";
}

TEST_F(FormStackTest, TheDrawingLayerAsksTheTopFormWhetherItIsAMainWindow) {
  struct Popup : ScriptedForm {
    bool CheckMainWindow() override { return false; }
  };
  auto mainWindow = [] { return Service<stage::ui::MainWindowServices>::Get()->IsMainWindowOnTop(); };
  EXPECT_FALSE(mainWindow()) << "an empty stack has no main window";
  auto low = std::make_shared<ScriptedForm>(1);
  manager->Push(low);
  EXPECT_TRUE(mainWindow());
  auto popup = std::make_shared<Popup>();
  manager->Push(popup);
  EXPECT_FALSE(mainWindow());
  FormManagerBase::Install(nullptr);
  EXPECT_TRUE(mainWindow()) << "without a form stack the target counts as the main window";
  FormManagerBase::Install(manager);
}

// The debug overlay reads the forms bottom first, each with its text and its
// left and right soft labels.
TEST_F(FormStackTest, FormsListedBottomFirstWithTextAndSoftLabels) {
  auto bottom = std::make_shared<ScriptedForm>(1);
  auto top = std::make_shared<ScriptedForm>(2);
  manager->Push(bottom);
  manager->Push(top);
  Frame();
  top->SetSoftLabel(u"Menu", u"Back", String(), String());
  const std::vector<std::shared_ptr<ardel::stage::ui::FormServices>> forms = manager->GetFormServicesList();
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0], bottom);
  EXPECT_EQ(forms[1]->GetFormText(), String(u"ScriptedForm"));
  EXPECT_EQ(forms[1]->GetLeftSoftLabelText(), String(u"Menu"));
  EXPECT_EQ(forms[1]->GetRightSoftLabelText(), String(u"Back"));
  EXPECT_EQ(forms[0]->GetRightSoftLabelText(), String(u""));
}

namespace {

// The online client as the form pass asks it: its update pushes a form
// once, its reserved save fails a given number of times first.
class PassOnline : public stage::system::OnlineShellServices {
 public:
  int32_t updates = 0, saves = 0, failures = 0, enabled = 0;
  int32_t reserved = 0;
  bool playing = false;
  std::vector<bool> states;
  std::function<void()> onUpdate;
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void SetReserveSaveEnable() override { ++enabled; }
  int32_t TakeReservedSave() override { return std::exchange(reserved, 0); }
  void Save() override {
    ++saves;
    if (failures > 0) {
      --failures;
      throw IOException("disk full");
    }
  }
  bool IsPlaying() override { return playing; }
  void SetGameState(bool p) override { states.push_back(p); }
};

}  // namespace

TEST_F(FormStackTest, TheOnlineServiceUpdatesOncePerFrameAndItsFormRunsAtOnce) {
  auto online = std::make_shared<PassOnline>();
  ScopedService<stage::system::OnlineShellServices> scope{online};
  auto bottom = std::make_shared<ScriptedForm>(1);
  manager->Push(bottom);
  Frame();
  auto pushed = std::make_shared<ScriptedForm>(2);
  online->onUpdate = [&] {
    if (online->updates == 2) manager->Push(pushed);
  };
  const int32_t before = online->updates;
  Frame();
  EXPECT_EQ(online->updates, before + 1) << "once in the frame";
  EXPECT_EQ(pushed->inits, 1) << "the service's form starts in the same frame";
  EXPECT_EQ(pushed->updates, 1);
}

TEST_F(FormStackTest, AReservedSaveRunsAfterThePassAndIsTriedAgain) {
  auto online = std::make_shared<PassOnline>();
  ScopedService<stage::system::OnlineShellServices> scope{online};
  auto form = std::make_shared<ScriptedForm>(1);
  manager->Push(form);
  Frame();
  online->reserved = 1;
  online->failures = 1;
  Frame();
  EXPECT_EQ(online->saves, 2) << "a failed save is tried again";
  // A failing pass lets the reserved save run.
  auto failing = std::make_shared<ScriptedForm>(2);
  failing->initThrows = true;
  manager->Push(failing);
  EXPECT_THROW(manager->Execute(), InvalidOperationException);
  EXPECT_EQ(online->enabled, 1);
}

TEST_F(FormStackTest, AFormMadeCurrentAgainGetsItsGamePlayingStateBack) {
  auto online = std::make_shared<PassOnline>();
  ScopedService<stage::system::OnlineShellServices> scope{online};
  auto title = std::make_shared<ScriptedForm>(1);
  auto town = std::make_shared<ScriptedForm>(2);
  online->playing = false;
  manager->ChangeCurrentForm(title, false);
  Frame();
  online->playing = true;
  manager->ChangeCurrentForm(town, false);
  Frame();
  EXPECT_TRUE(online->states.empty()) << "first times only record the state";
  manager->ChangeCurrentForm(title, false);
  Frame();
  manager->ChangeCurrentForm(town, false);
  EXPECT_EQ(online->states, (std::vector<bool>{false, true}));
}

TEST_F(FormStackTest, EachRepaintResetsTheDrawingCountersAndEveryFormStartsFromTheSameFont) {
  struct FontForm : ScriptedForm {
    explicit FontForm(int32_t size) : ScriptedForm(1), size(size) {}
    int32_t size;
    int32_t seen = -1;
    bool IsShowLowerForm() override { return true; }
    void Draw(stage::ui::Graphics& g) override {
      seen = g.GetFont().GetSize();
      stage::ui::Font f;
      f.SetSize(size, false);
      g.SetFont(f);
    }
  };
  host->graphics = std::make_shared<stage::ui::RecordingGraphics>();
  auto lower = std::make_shared<FontForm>(40);
  auto upper = std::make_shared<FontForm>(50);
  manager->Push(lower);
  manager->Push(upper);
  Frame();
  Config::drawImageCount_ = 7;
  const int32_t check = Config::checkCount_;
  Frame();
  EXPECT_EQ(Config::drawImageCount_, 0);
  EXPECT_EQ(Config::checkCount_, check + 1);
  EXPECT_EQ(upper->seen, lower->seen) << "the lower form's font does not reach the upper one";
  EXPECT_NE(upper->seen, 40);
}

namespace {

// A surface that counts the touch passes it takes part in.
class PassCountingSurface : public stage::surface::testing::RecordingSurface {
 public:
  int32_t passes = 0;
  void DoBegin() override {
    ++passes;
    RecordingSurface::DoBegin();
  }
};

// The touch pass outside the frame: the surfaces dispatch while the stack
// is empty or the top form waits for its update, not while it runs or
// draws; a form waiting to start is started.
TEST_F(FormStackTest, TouchEventsDispatchOnlyBetweenUpdatesAndStartWaitingForms) {
  auto surfaces = std::make_shared<stage::surface::testing::TestManager>();
  auto surface = std::make_shared<PassCountingSurface>();
  surfaces->GetSurfaceList().push_back(surface);
  stage::surface::SurfaceManagerBase::Install(surfaces);
  ScopeExit uninstall{[] { stage::surface::SurfaceManagerBase::Install(nullptr); }};
  manager->DoTouchEvents();
  EXPECT_EQ(surface->passes, 1) << "an empty stack";
  auto form = std::make_shared<ScriptedForm>();
  manager->Push(form);
  ASSERT_EQ(form->GetProcessMode(), stage::form::FormModes::MODE_INIT);
  manager->DoTouchEvents();
  EXPECT_EQ(surface->passes, 1) << "a form not started yet";
  EXPECT_EQ(form->inits, 1) << "started by the pass";
  ASSERT_EQ(form->GetProcessMode(), stage::form::FormModes::MODE_PREUPDATE);
  manager->DoTouchEvents();
  EXPECT_EQ(surface->passes, 2) << "the top form waits for its update";
  manager->Execute();  // (the frame's pass dispatches too)
  ASSERT_NE(form->GetProcessMode(), stage::form::FormModes::MODE_PREUPDATE);
  const int32_t afterFrame = surface->passes;
  manager->DoTouchEvents();
  EXPECT_EQ(surface->passes, afterFrame) << "the top form has updated and waits to draw";
}

}  // namespace

namespace {

// With the debug slow switch, a held asterisk stops the catch-up after a
// slow frame: one update however long the frame took.
TEST_F(FormStackTest, TheDebugSlowKeyStopsTheCatchUp) {
  Config::DEBUG_SLOW = true;
  ScopeExit reset{[] { Config::DEBUG_SLOW = false; }};
  auto form = std::make_shared<ScriptedForm>();
  form->SetFrameRate(true);
  manager->Push(form);
  Frame();
  struct Case {
    bool held;
    int32_t updates;
  } cases[] = {{false, 2}, {true, 1}, {false, 2}};
  for (const Case& c : cases) {
    if (c.held)
      Canvas::GetInstance()->KeyDown(Canvas::KEY_ASTERISK, false);
    else
      Canvas::GetInstance()->KeyUp(Canvas::KEY_ASTERISK);
    Frame();
    const int32_t before = form->updates;
    AdvanceMs(150);
    Frame();
    EXPECT_EQ(form->updates - before, c.updates) << (c.held ? "held" : "not held");
  }
}

}  // namespace

namespace {

using stage::ui::backend::RecordedCall;
using stage::ui::backend::RecordingBackend;

// A game view surface: it draws the form stack, and notes the opening and
// closing of its touch registration.
class StackSurface : public stage::surface::testing::RecordingSurface {
 public:
  std::vector<std::string>* order = nullptr;
  void BeginTouchRegist(stage::ui::Graphics& g) override {
    if (order) order->push_back("begin registration");
    RecordingSurface::BeginTouchRegist(g);
  }
  void EndTouchRegist(stage::ui::Graphics& g) override {
    if (order) order->push_back("end registration");
    RecordingSurface::EndTouchRegist(g);
  }
  void Draw(stage::ui::Graphics& g) override {
    if (order) order->push_back("surface");
    FormManagerBase::GetInstance()->Draw(g);
  }
};

// A surface manager that notes when the components are drawn and counts
// the layouts.
class NotingSurfaces : public stage::surface::testing::TestManager {
 public:
  std::vector<std::string>* order = nullptr;
  int32_t layouts = 0;
  void AdjustSurfaceLayout() override { ++layouts; }
  void DrawComponents(stage::ui::Graphics& g) override {
    if (order) order->push_back("components");
    TestManager::DrawComponents(g);
  }
};

// A form that notes its drawing and calls a hook while it draws.
class NotingForm : public ScriptedForm {
 public:
  NotingForm(std::string name, std::vector<std::string>* order) : name(std::move(name)), order(order) {}
  std::string name;
  std::vector<std::string>* order;
  std::function<void(stage::ui::Graphics&)> onDraw;
  void Draw(stage::ui::Graphics& g) override {
    if (order) order->push_back(name);
    if (onDraw) onDraw(g);
    ScriptedForm::Draw(g);
  }
};

class FormRepaintTest : public FormStackTest {
 protected:
  void SetUp() override {
    FormStackTest::SetUp();
    host->graphics = std::make_shared<stage::ui::RecordingGraphics>();
  }
  void TearDown() override {
    stage::surface::SurfaceManagerBase::Install(nullptr);
    FormStackTest::TearDown();
  }
  // Surfaces whose first one draws the stack.
  std::shared_ptr<NotingSurfaces> InstallSurfaces() {
    auto surfaces = std::make_shared<NotingSurfaces>();
    surfaces->order = &order;
    auto view = std::make_shared<StackSurface>();
    view->order = &order;
    view->SetLocation(10, 20);
    view->SetSize(300, 400);
    auto other = std::make_shared<stage::surface::testing::RecordingSurface>();
    other->SetLocation(500, 600);
    other->SetSize(50, 60);
    surfaces->GetSurfaceList() = {view, other};
    stage::surface::SurfaceManagerBase::Install(surfaces);
    return surfaces;
  }
  size_t IndexOf(const std::string& call) const {
    const std::vector<std::string>& calls = host->graphics->Calls();
    return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
  }
  std::vector<std::string> order;
};

}  // namespace

// The desktop store build lays its backdrop sprite over the whole screen,
// repeated at its own size, before any form draws; other builds draw none.
TEST_F(FormRepaintTest, TheDesktopBuildTilesItsBackdropUnderTheForms) {
  auto backend = std::make_shared<RecordingBackend>(200, 100);
  stage::ui::backend::RenderBackend::Install(backend);
  host->width = 200, host->height = 100;
  auto pack = std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  for (int32_t i = 0; i <= R::Library::Ardellib::REVIEW; ++i) pack->seb.push_back(std::make_shared<stage::ui::Seb>());
  pack->img = {std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(128, 128, stage::ui::TextureFormat::ARGB32))};
  using stage::ui::testing::Key;
  auto backdrop = std::make_shared<stage::ui::Seb>(
      stage::ui::testing::SebOf(1, {{Key{.frame = 0, .tex = 0, .u = 0, .v = 0, .w = 64, .h = 64}}}));
  backdrop->Images = pack.get();
  pack->seb[R::Library::Ardellib::STEAM_BG] = backdrop;
  R::Library::Ardellib::SetResource(pack);
  const int32_t appliType = Config::APPLI_TYPE;
  ScopeExit reset{[appliType] {
    Config::APPLI_TYPE = appliType;
    R::Library::Ardellib::SetResource(nullptr);
    stage::ui::backend::RenderBackend::Install(nullptr);
  }};
  auto form = std::make_shared<NotingForm>("form", &order);
  size_t drawnBeforeTheForm = 0;
  auto pictureDraws = [&] {
    std::vector<RecordedCall> draws;
    for (const RecordedCall& c : backend->CallsOf({RecordedCall::Kind::Draw, RecordedCall::Kind::DrawMesh}))
      if (c.texture != 0) draws.push_back(c);
    return draws;
  };
  form->onDraw = [&](stage::ui::Graphics&) { drawnBeforeTheForm = pictureDraws().size(); };
  manager->Push(form);
  manager->Execute();

  struct Case {
    int32_t appliType;
    size_t cells;  // 64-pixel cells over 200 x 100
  };
  for (const Case c : {Case{Config::APPLITYPE_STEAM, 4 * 2}, Case{0, 0}}) {
    Config::APPLI_TYPE = c.appliType;
    backend->ClearCalls();
    drawnBeforeTheForm = 99;
    manager->OnDraw();
    const std::vector<RecordedCall> draws = pictureDraws();
    ASSERT_EQ(draws.size(), c.cells) << "build type " << c.appliType;
    EXPECT_EQ(drawnBeforeTheForm, c.cells) << "the backdrop is under the form";
    if (c.cells == 0) continue;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const RecordedCall& d : draws) {
      float cx0 = 1e9f, cx1 = -1e9f;
      for (const auto& v : d.vertices) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        cx0 = std::min(cx0, v.x), cx1 = std::max(cx1, v.x);
      }
      EXPECT_LE(cx1 - cx0, 64.5f) << "a cell is the sprite's own size, not stretched";
    }
    // The whole screen (pictures are drawn a fraction of a pixel larger
    // against seams).
    EXPECT_NEAR(x0, 0, 0.5f);
    EXPECT_NEAR(y0, 0, 0.5f);
    EXPECT_NEAR(x1, 200, 0.5f);
    EXPECT_NEAR(y1, 100, 0.5f);
  }
}

// A visible profiler draws over the first surface's rectangle, after the forms.
TEST_F(FormRepaintTest, AVisibleProfilerDrawsOverTheFirstSurfaceAfterTheForms) {
  InstallSurfaces();
  auto form = std::make_shared<ScriptedForm>();
  form->color = 0x33;
  manager->Push(form);
  manager->Execute();
  ScopeExit hide{[] { stage::util::Profiler::SetVisible(false); }};
  for (const bool visible : {false, true}) {
    stage::util::Profiler::SetVisible(visible);
    host->graphics->ClearCalls();
    manager->OnDraw();
    const size_t formAt = IndexOf("FillRect(0,0,10,10) 00000033");
    const size_t profilerAt = IndexOf("FillRect(10,20,300,400) 80000000");
    const size_t end = host->graphics->Calls().size();
    ASSERT_LT(formAt, end) << "the form draws";
    if (!visible) {
      EXPECT_EQ(profilerAt, end) << "a hidden profiler draws nothing";
      continue;
    }
    ASSERT_LT(profilerAt, end) << "the profiler's shade covers the first surface";
    EXPECT_GT(profilerAt, formAt) << "over the forms";
  }
}

// The repaint's order: the registration opens, the surfaces draw the stack,
// the print form draws while registration is still open, registration
// closes, and only then the components are drawn: the debug view shows the
// rectangle the top form registered in this very repaint.
TEST_F(FormRepaintTest, ComponentsAreDrawnAfterTheRegistrationCloses) {
  InstallSurfaces();
  auto form = std::make_shared<NotingForm>("form", &order);
  form->onDraw = [](stage::ui::Graphics&) {
    stage::surface::SurfaceManagerBase::CurrentSurface()->AddTouchComponent(7, 30, 40, 50, 60);
  };
  auto print = std::make_shared<NotingForm>("print form", &order);
  bool printRegistering = false;
  print->onDraw = [&](stage::ui::Graphics&) {
    printRegistering = stage::surface::SurfaceManagerBase::GetInstance()->GetSurfaceList().front()->RegistTouchWindow();
  };
  manager->Push(form);
  manager->Execute();
  manager->SetPrintForm(print);
  order.clear();
  host->graphics->ClearCalls();
  manager->OnDraw();
  manager->SetPrintForm(nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"begin registration", "surface", "form", "print form", "end registration",
                                             "components"}));
  EXPECT_TRUE(printRegistering);
  // The rectangle in screen pixels: the surface's place plus its own.
  EXPECT_GT(IndexOf("FillRect(40,60,50,60) ff00ffff"), IndexOf("FillRect(0,0,10,10) 00000000"));
  EXPECT_LT(IndexOf("FillRect(40,60,50,60) ff00ffff"), host->graphics->Calls().size());
}

// With the surface manager's automatic direct rendering each form draws in
// a batch of its own, begun with the clip flag and flushed when the form is
// done; without it the forms draw directly.
TEST_F(FormRepaintTest, AutomaticDirectRenderingWrapsEachForm) {
  auto backend = std::make_shared<RecordingBackend>(64, 64);
  stage::ui::backend::RenderBackend::Install(backend);
  ScopeExit reset{[] {
    stage::surface::SurfaceManagerBase::SetAutoGLRender(false, false);
    stage::ui::backend::RenderBackend::Install(nullptr);
  }};
  struct Seen {
    bool batched = false;
    int32_t depth = 0;
    bool clip = false;
    size_t flushedBefore = 0;
  };
  std::vector<Seen> seen;
  // The form shapes the back end has drawn so far (clears and clip masks left out).
  auto shapes = [&] {
    size_t n = 0;
    for (const RecordedCall& c : backend->CallsOf({RecordedCall::Kind::Draw, RecordedCall::Kind::DrawMesh}))
      n += c.label.find("Shape") != std::string::npos && c.label.find("Clip/") == std::string::npos;
    return n;
  };
  auto note = [&](stage::ui::Graphics& g) {
    seen.push_back({g.IsGLRender(), g.GLRenderCount(), g.IsClipEnable(), shapes()});
    g.Graphics::FillRect(1, 1, 4, 4);  // a shape for the batch
  };
  auto low = std::make_shared<NotingForm>("low", nullptr);
  auto top = std::make_shared<NotingForm>("top", nullptr);
  low->onDraw = top->onDraw = note;
  manager->Push(low);
  manager->Push(top);
  manager->Execute();
  struct Case {
    bool automatic, clip;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
    stage::surface::SurfaceManagerBase::SetAutoGLRender(c.automatic, c.clip);
    manager->DrawAllForms();
    seen.clear();
    backend->ClearCalls();
    manager->OnDraw();
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
      EXPECT_EQ(s.batched, c.automatic) << c.automatic << c.clip;
      if (!c.automatic) continue;
      EXPECT_EQ(s.depth, 1) << "one batch per form, not nested";
      EXPECT_EQ(s.clip, c.clip) << "the batch's clip flag";
    }
    EXPECT_EQ(seen[0].flushedBefore, 0u);
    EXPECT_EQ(seen[1].flushedBefore, 1u) << "the lower form's shape is drawn before the upper form draws";
  }
}

// The surface layout is adjusted on the first pass that finds a surface
// manager, and on every repaint (one without a screen context too).
TEST_F(FormRepaintTest, TheFirstPassWithSurfacesAdjustsTheirLayoutOnce) {
  host->graphics = nullptr;
  manager->Push(std::make_shared<ScriptedForm>());
  manager->Execute();  // no surfaces yet
  std::shared_ptr<NotingSurfaces> surfaces = InstallSurfaces();
  for (int i = 0; i < 3; ++i) manager->Execute();
  EXPECT_EQ(surfaces->layouts, 1);
  manager->OnDraw();
  manager->OnDraw();
  EXPECT_EQ(surfaces->layouts, 3);
}

namespace {

// The in-frame dialog's form has not been pushed yet: the dialog is current
// and the stack is empty.
class PendingDialogForm : public stage::ui::DialogServices {
 public:
  void StartForm(stage::ui::Dialog&, const String&) override {}
};

class CountingOnline : public stage::system::OnlineShellServices {
 public:
  int32_t refreshes = 0, updates = 0;
  void RefreshNotifyValues() override { ++refreshes; }
  void Update() override { ++updates; }
};

}  // namespace

// An empty stack ends the pass at once, unless framework-drawn dialogs are
// on and a message dialog is current: then the pass goes on (the notice
// values refresh and the online service updates).
TEST_F(FormStackTest, AnEmptyStackRunsThePassOnlyForACurrentInFrameDialog) {
  auto online = std::make_shared<CountingOnline>();
  ScopedService<stage::system::OnlineShellServices> onlineScope{online};
  ScopedService<stage::ui::DialogServices> dialogScope{std::make_shared<PendingDialogForm>()};
  const bool guiDialog = Config::GUI_DIALOG;
  ScopeExit reset{[guiDialog] {
    Config::GUI_DIALOG = guiDialog;
    if (auto d = stage::ui::Dialog::Current()) d->Finish();
  }};
  struct Case {
    bool guiDialog, dialogCurrent, runs;
  };
  for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
    if (c.dialogCurrent && !stage::ui::Dialog::Current()) {
      Config::GUI_DIALOG = true;
      stage::ui::Dialog dialog(stage::ui::Dialog::DIALOG_YESNO, u"確認");
      dialog.SetText(u"ゲームを終了します");
      dialog.Show([](int32_t) {});
    }
    if (!c.dialogCurrent) {
      if (auto d = stage::ui::Dialog::Current()) d->Finish();
    }
    ASSERT_EQ(stage::ui::Dialog::Current() != nullptr, c.dialogCurrent);
    Config::GUI_DIALOG = c.guiDialog;
    online->refreshes = online->updates = 0;
    EXPECT_TRUE(manager->Execute());
    EXPECT_EQ(online->refreshes, c.runs ? 1 : 0) << c.guiDialog << c.dialogCurrent;
    EXPECT_EQ(online->updates, c.runs ? 1 : 0) << c.guiDialog << c.dialogCurrent;
  }
}
