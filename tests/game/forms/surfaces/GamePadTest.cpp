// The pad: which soft-key buttons it registers for the labels set, the
// debug column, the side-view ratio, label parsing, the web button's hold
// and the texture lookup by name.
#include "game/forms/surfaces/GamePad.h"

#include <gtest/gtest.h>

#include "framework/app/Canvas.h"
#include "framework/graphics/RecordingGraphics.h"
#include "game/forms/DebugView.h"
#include "tests/game/forms/ScreenFixture.h"

using namespace ardel;
using namespace ardel::surface;
using ardel::game::testing::ScreenTest;
using ardel::stage::surface::TouchEvent;

namespace {

class GamePadTest : public ScreenTest {
 protected:
  std::shared_ptr<GamePad> pad = GamePad::GetInstance();
  stage::ui::RecordingGraphics rg;
  void SetUp() override {
    ScreenTest::SetUp();
    view->SetSize(240, 320);
    pad->SetLocation(0, 0);
    pad->SetSize(240, 320);
    pad->SetScaleRatio(100);
    pad->SetMode(GamePad::MODE_OVERLAP);
    Labels(String(), String(), String(), String());
  }
  void TearDown() override {
    Labels(String(), String(), String(), String());
    pad->ClearTouchComponent();
    ScreenTest::TearDown();
  }
  static void Labels(const String& l, const String& r, const String& s2, const String& s3) {
    auto canvas = stage::ui::Canvas::GetInstance();
    canvas->SetSoftLabel(l, r, s2, s3);
    canvas->UpdateSoftLabel();
  }
  // The registered buttons as "id@paintX,value".
  std::string DrawAndList() {
    pad->ClearTouchComponent();
    pad->BeginTouchRegist(rg);
    pad->Draw(rg);
    std::string s;
    for (const auto& c : pad->Components())
      s += (s.empty() ? "" : " ") + std::to_string(c->id) + "@" + std::to_string(c->paintX) + "," +
           game::testing::FakeHost::Hex(c->value);
    return s;
  }
};

// A landscape view is the full-screen layout, at any scale of the view.
TEST_F(GamePadTest, TheFullScreenLayoutIsALandscapeView) {
  struct Case {
    int32_t width, height;
    bool full;
  };
  const Case cases[] = {{640, 480, true}, {480, 640, false}, {480, 480, false}, {1280, 720, true}};
  const auto was = view->GetScaleRatio();
  for (const Case& c : cases) {
    view->SetSize(c.width, c.height);
    for (int32_t ratio : {100, 200, 300}) {
      view->SetScaleRatio(ratio);
      EXPECT_EQ(pad->IsFullScreen(), c.full) << c.width << "x" << c.height << " at " << ratio;
    }
  }
  view->SetScaleRatio(was);
  view->SetSize(240, 320);
}

TEST_F(GamePadTest, ButtonsFollowTheLabels) {
  stage::Config::DEBUG = false;
  EXPECT_EQ(DrawAndList(), "") << "no labels, no buttons";
  Labels(u"戻る", u"メニュー", String(), String());
  EXPECT_EQ(DrawAndList(), "0@-8,200000 1@168,400000");
  // Both extra labels in portrait: buttons at 80 and 160.
  Labels(String(), String(), u"A", u"B");
  EXPECT_EQ(DrawAndList(), "2@80,800000 3@160,1000000");
  // Only label 3: one middle button pressing soft key 4.
  Labels(String(), String(), String(), u"B");
  EXPECT_EQ(DrawAndList(), "4@80,1000000");
  // A web label (any case) shows the web button, which still presses soft key 1.
  Labels(u"SITE", String(), String(), String());
  EXPECT_EQ(DrawAndList(), "5@-8,200000");
}

TEST_F(GamePadTest, TheDebugColumnShowsWithTheDebugFlag) {
  stage::Config::DEBUG = true;
  EXPECT_EQ(DrawAndList(), "6@-8,100 9@-8,0 10@-8,400 7@-8,10 14@128,0 15@128,0");
  stage::Config::PTW = true;
  EXPECT_EQ(DrawAndList(), "6@-8,100 7@-8,10");
}

TEST_F(GamePadTest, ModeOneDrawsTheBottomBarAndItsOptionRow) {
  // The game view's 240 units end where the bar begins.
  view->SetSize(240, 240);
  pad->SetMode(GamePad::MODE_PLAIN);
  const auto list = [&] {
    DrawAndList();
    std::string s;
    for (const auto& c : pad->Components())
      s += (s.empty() ? "" : " ") + std::to_string(c->id) + "@" + std::to_string(c->paintX) + "," +
           std::to_string(c->paintY);
    return s;
  };
  stage::Config::DEBUG = false;
  Labels(u"戻る", u"メニュー", String(), String());
  EXPECT_EQ(list(), "0@5,247 1@243,247");
  // Both extra labels: centred (less 40) on the first two quarters of [5, 235].
  Labels(String(), String(), u"A", u"B");
  EXPECT_EQ(list(), "2@-7,247 3@51,247");
  Labels(String(), String(), String(), u"B");
  EXPECT_EQ(list(), "4@80,247");
  // With the debug flag the bar rises to 4 and the option row of small
  // buttons lies 21 units above the bottom, one per seventh of [3, 237].
  stage::Config::DEBUG = true;
  Labels(String(), String(), String(), String());
  EXPECT_EQ(list(), "11@3,299 9@27,299 12@61,299 6@85,299 7@128,299 10@161,299 15@195,299 19@195,299");
  pad->SetOptionPage(1);
  EXPECT_EQ(list(), "11@3,299 14@27,299 13@61,299 7@128,299 16@161,299 17@195,299 19@195,299");
  pad->SetOptionPage(0);
  // Not while the screen is being captured.
  host->capturing = true;
  EXPECT_EQ(list(), "");
  host->capturing = false;
  pad->SetMode(GamePad::MODE_OVERLAP);
}

TEST_F(GamePadTest, TheDebugColumnWaitsForACapture) {
  stage::Config::DEBUG = true;
  host->capturing = true;
  EXPECT_EQ(DrawAndList(), "");
}

TEST_F(GamePadTest, AClickPressesTheButtonsKeyAndStartsAnEffect) {
  Labels(u"戻る", String(), String(), String());
  stage::Config::DEBUG = false;
  DrawAndList();
  ASSERT_EQ(pad->GetComponentLength(), 1);
  TouchEvent e(TouchEvent::TYPE_CLICK, pad->GetComponent(0));
  pad->OnTouchEvent(e);
  EXPECT_EQ(host->Keys(), "click 200000");
  EXPECT_EQ(TouchEffectManager::GetInstance().Effects().size(), 1u);
}

TEST_F(GamePadTest, HoldingTheWebButtonOnTheTitleOpensTheSupportScreenOnce) {
  struct TitleForm : stage::form::FormBase {
    TitleForm() : FormBase(1) {}
  };
  host->top = std::make_shared<TitleForm>();
  Labels(u"web", String(), String(), String());
  stage::Config::DEBUG = false;
  DrawAndList();
  auto web = pad->GetComponent(0);
  auto send = [&](int32_t type) {
    TouchEvent e(type, web);
    pad->OnTouchEvent(e);
  };
  send(TouchEvent::TYPE_DOWN);
  host->now += 4000;
  send(TouchEvent::TYPE_ON);
  EXPECT_EQ(data->supportPushes, 0);
  host->now += 1001;
  send(TouchEvent::TYPE_ON);
  send(TouchEvent::TYPE_ON);
  EXPECT_EQ(data->supportPushes, 1);
}

TEST_F(GamePadTest, SideViewRatio) {
  view->SetSize(300, 240);
  EXPECT_NEAR(pad->GetSideViewRatio(), (300.0f - 164) / 240, 1e-6);
  EXPECT_TRUE(pad->IsSmallSideView());
  EXPECT_EQ(pad->GetSideSize(), 46);
  view->SetSize(420, 240);
  EXPECT_EQ(pad->GetSideViewRatio(), 0.0f);
  EXPECT_EQ(pad->GetSideSize(), 82);
}

TEST_F(GamePadTest, TheViewAsksForTheSoftKeyColumnOnlyWhileThePadOverlaps) {
  pad->SetScaleRatio(75);
  view->SetScaleRatio(100);
  EXPECT_EQ(view->GetSideSoftWidth(), 61);  // 75 x 82 / 100
  pad->SetMode(GamePad::MODE_PLAIN);
  EXPECT_EQ(view->GetSideSoftWidth(), 0);
}

TEST_F(GamePadTest, LabelsCarryTheirColours) {
  const auto& plain = pad->ParseLabel(u"skip|255,255,255");
  EXPECT_EQ(plain.text, String(u"skip"));
  EXPECT_LE(plain.color1, 0) << "an opaque colour is not used: the text stays black";
  const auto& tinted = pad->ParseLabel(u"dialog|0,255,0,64");
  EXPECT_EQ(tinted.color1, 0x4000FF00);
  const auto& option = pad->ParseLabel(u"1 / 2|255,255,255|200,0,0,128");
  EXPECT_EQ(option.color2, static_cast<int32_t>(0x80C80000u));
}

TEST_F(GamePadTest, DivisionAreas) {
  const auto& whole = pad->GetDivisionArea(5, 235, 0, 0, 1);
  EXPECT_FLOAT_EQ(whole[2], 120);
  const auto& second = pad->GetDivisionArea(5, 235, 10, 1, 4);
  EXPECT_FLOAT_EQ(second[0], 5 + 60);
  EXPECT_FLOAT_EQ(second[1], 5 + 110);
}

TEST_F(GamePadTest, TexturesAreFoundByName) {
  EXPECT_EQ(GamePad::TextureIndex(u"TEX_SOFT3_FRAME"), GamePad::TEX_SOFT3_FRAME);
  EXPECT_EQ(GamePad::TextureIndex(u"TEX_BUTTON_L"), GamePad::TEX_BUTTON_L);
  EXPECT_EQ(GamePad::TextureIndex(u"TEX_BATTERY0"), -1);
}

// The switch of the debug overlays (the pad's column, the screen names, the
// title's lines): the configuration's flags, the capture and the pad decide it.
TEST_F(GamePadTest, TheDebugViewIsOnOnlyInADebugConfigurationWithThePadShownAndNoCaptureRunning) {
  struct Case {
    const char* name;
    bool debug, ptwConfig, ptw, capturing, padShown, on;
  };
  // clang-format off
  const Case cases[] = {
      {"debug, pad shown", true, false, false, false, true, true},
      {"debug off", false, false, true, false, true, false},
      {"pad hidden", true, false, true, false, false, false},
      {"capturing", true, false, true, true, true, false},
      {"PTW configuration, not asked for it", true, true, false, false, true, false},
      {"PTW configuration, asked for it", true, true, true, false, true, true},
      {"asked for PTW, not that configuration", true, false, true, false, true, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stage::Config::DEBUG = c.debug;
    stage::Config::PTW = c.ptwConfig;
    host->capturing = c.capturing;
    EXPECT_EQ(game::DebugView::isDbg(c.ptw, c.padShown), c.on);
  }
  // Without a pad argument the game's pad is asked.
  stage::Config::DEBUG = true, stage::Config::PTW = false, host->capturing = false;
  EXPECT_EQ(game::DebugView::isDbg(true), !pad->IsHide());
  host->capturing = true;
  EXPECT_FALSE(game::DebugView::isDbg(true));
  EXPECT_EQ(game::DebugView::GetDbgY(), 25);
  stage::Config::ResetToDefaults();
}

}  // namespace
