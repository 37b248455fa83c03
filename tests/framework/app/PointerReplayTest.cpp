// The input recorder in the mouse pass: recording the live mouse, replacing
// it by the replay, and ending the run when a replay runs out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/app/PointerInput.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/PointerHostServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/JRandom.h"
#include "framework/base/JThread.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "tests/framework/app/FakeHost.h"

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::ui;
using surface::MotionEvent;

namespace {

namespace fs = std::filesystem;

class MouseHost : public PointerHostServices {
 public:
  HostMouse mouse;
  HostMouse Mouse() override { return mouse; }
};

class Seen : public SurfaceServices {
 public:
  std::vector<int32_t> actions;
  std::vector<float> lastPos;
  void DeliverTouchEvent(const MotionEvent& e) override {
    actions.push_back(e.GetAction());
    lastPos = e.pointerPos.ToVector();
  }
};

class PointerReplayTest : public ::testing::Test {
 protected:
  TestHost app;
  std::shared_ptr<MouseHost> host = std::make_shared<MouseHost>();
  std::shared_ptr<Seen> seen = std::make_shared<Seen>();
  ScopedService<PointerHostServices> hostScope{host};
  ScopedService<SurfaceServices> seenScope{seen};
  ScopedService<io::PreferenceStore> prefsScope{std::make_shared<io::MemoryPreferenceStore>()};
  PointerInput input;
  fs::path root;

  void SetUp() override {
    Config::ResetToDefaults();
    ActionReplay::Reset();
    IApplication::TerminateCheckEnable.store(false);
    char pattern[] = "/tmp/ardel-pointer-replay-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    io::DataFolder::Set(root / "data");
    ActionReplay::SetReplayFolder(root / "Replay");
  }
  void TearDown() override {
    ActionReplay::Reset();
    io::DataFolder::Set({});
    IApplication::TerminateCheckEnable.store(true);
    java::lang::JThread::abort_.store(false);
    Config::ResetToDefaults();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void Mouse(bool left, float x, float y) {
    host->mouse.left = left, host->mouse.x = x, host->mouse.y = y, host->mouse.present = true;
    input.UpdateMouse();
  }
};

TEST_F(PointerReplayTest, RecordingTakesTheLiveMouseWithItsPressesAndReleases) {
  io::PreferenceStore::Instance()->SetString(ActionReplay::PREF_RECORD, u"on");
  ActionReplay::Create();
  ActionReplay::Init();
  Mouse(true, 1, 1);  // before the first form: nothing is recorded
  EXPECT_TRUE(ActionReplay::Records().empty());
  ActionReplay::Start(u"GameForm");
  Mouse(true, 5, 6);
  Mouse(true, 7, 8);
  Mouse(false, 7, 8);
  const auto& r = ActionReplay::Records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_TRUE(r[0].button_[0] && !r[0].buttonDown_[0]);  // held since before the form
  EXPECT_EQ(r[1].position_[0], 7.0f);
  EXPECT_EQ(r[1].position_[1], 8.0f);
  EXPECT_TRUE(r[2].buttonUp_[0] && !r[2].button_[0]);
  EXPECT_FALSE(app.IsTermination());

  // Outside the editor the pass leaves the recorder alone, and the mouse
  // screens see is the host's.
  Config::STAGE_EDITOR = false;
  Mouse(true, 9, 9);
  EXPECT_EQ(ActionReplay::Records().size(), 3u);
  host->mouse.x = 11;
  EXPECT_EQ(input.Mouse().x, 11.0f);
}

TEST_F(PointerReplayTest, PlayingReplacesTheMouseAndEndsTheRunWhenTheReplayRunsOut) {
  ActionReplay::Record rec;
  rec.button_[0] = rec.buttonDown_[0] = true;
  rec.position_[0] = 40, rec.position_[1] = 30;
  ActionReplay::Push(rec);
  const ByteArray bytes = ActionReplay::Save();
  ActionReplay::Reset();
  ActionReplay::SetReplayFolder(root / "Replay");
  fs::create_directories(root / "Replay");
  std::ofstream(root / "Replay" / "run.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), bytes.Length());
  io::PreferenceStore::Instance()->SetString(ActionReplay::PREF_PLAY, u"run");
  ActionReplay::Create();
  ActionReplay::Init();
  ActionReplay::Start(u"GameForm");

  auto shell = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<HostServices> shellScope{shell};
  host->mouse.y = 0;
  Mouse(false, 0, 0);  // the live mouse is up; the replay presses at (40, 30)
  EXPECT_TRUE(input.IsReplayInput());
  // Screens that follow the mouse (mouse-over focus) see the replay's mouse
  // too, not the host's, so a replay hovers where its recording hovered.
  EXPECT_EQ(input.Mouse().x, 40.0f);
  EXPECT_EQ(input.Mouse().y, 30.0f);
  EXPECT_TRUE(input.Mouse().left);
  ASSERT_EQ(seen->actions, (std::vector<int32_t>{MotionEvent::ACTION_DOWN}));
  EXPECT_EQ(seen->lastPos[0], 40.0f);
  EXPECT_FALSE(app.IsTermination());
  EXPECT_EQ(shell->quits, 0);
  Mouse(false, 0, 0);
  EXPECT_TRUE(app.IsTermination());
  // The host's loop ends too: a program whose replay ran out does not stay
  // open without forms.
  EXPECT_EQ(shell->quits, 1);
  ActionReplay::Restore();
}

}  // namespace

namespace {

TEST_F(PointerReplayTest, TheShellStartsTheRecorderAndWritesTheRecordingAtQuit) {
  io::PreferenceStore::Instance()->SetString(ActionReplay::PREF_RECORD, u"on");
  java::util::JRandom::fix_.store(false);
  TestHost shell;
  shell.HostCreate();
  EXPECT_EQ(ActionReplay::Mode(), ActionReplay::Modes::Record);
  EXPECT_EQ(ActionReplay::ReserveMode(), ActionReplay::Modes::Record);
  EXPECT_TRUE(java::util::JRandom::fix_.load());
  ActionReplay::Start(u"GameForm");
  ActionReplay::Record r;
  r.position_[0] = 3;
  ActionReplay::Push(r);
  shell.HostQuit();
  EXPECT_TRUE(fs::is_regular_file(root / "Replay" / "default.bin"));
  EXPECT_FALSE(io::PreferenceStore::Instance()->HasKey(ActionReplay::PREF_RECORD));
  java::util::JRandom::fix_.store(false);
}

}  // namespace
