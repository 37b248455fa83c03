// The screen's side of the pad focus: a list selection the focus makes
// reaches the screen's list hooks (and may close it), the settings every new
// focus takes, and a press in the game view releasing the focus.
#include <gtest/gtest.h>

#include "framework/app/services/PointerHostServices.h"
#include "game/forms/widgets/ScrollList.h"
#include "tests/game/forms/SubFormExFixture.h"
#include "tests/game/forms/widgets/ScrollListFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using RuDoviRediro::Key;
using RuDoviRediro::KeyFocusRect;
using RuDoviRediro::Rect;
using RuDoviRediro::ScrollList;
using K = Key::ID;

namespace {

// A screen showing one list (uid 5) at (10, 40), which it registers with the focus.
class ListScreen : public RecordingScreen {
 public:
  std::unique_ptr<ScrollList> list;
  bool closeOnSelected = false;
  void MakeList(bool isAutoSelected) {
    auto a = ListArgs(10, 4);
    a.keyFocus = keyFocus_.get(), a.uid = 5, a.isAutoSelectKeyFocus = true, a.isAutoSelected = isAutoSelected;
    list = game::testing::MakeList(a, 30);
  }
  void Draw(Graphics& g) override {
    list->SetTouchRect(Rect(10, 40, 30, 80), false);
    if (keyFocus_->IsRequested()) {
      keyFocus_->BeginRects();
      using C = KeyFocusRect::CUSTOM_KEY_ID;
      keyFocus_->Add(KeyFocusRect(10, 40, 30, 20, 5, list.get(), K::MAX, C::MAX, -1, false, false,
                                  KeyFocusRect::OPTION::NONE, false, false, K::MAX, C::MAX, K::MAX, C::MAX, false, true,
                                  true, true, true, false, false, KeyFocusRect::FINGER_POS::AUTO, 100));
    }
    SubFormEx::Draw(g);
  }
  bool PreOnSelectedScrollList(int32_t id) override {
    calls.push_back("selected " + std::to_string(id));
    return closeOnSelected;
  }
  void OnSelectedScrollListForDisable(int32_t id) override { calls.push_back("disable " + std::to_string(id)); }
  void PreOnChangeSelectScrollList(int32_t id) override { calls.push_back("change " + std::to_string(id)); }
};

class ScreenFocusTest : public ScreenLifeTest {
 protected:
  // The focus appears only through the keys (each test starts again from
  // the program's settings).
  void SetUp() override {
    ScreenLifeTest::SetUp();
    SubFormEx::IsShowKeyForcusAtFirst = false;
  }
  // A pad key in one frame, then the drawing and a frame without keys.
  void PressKey(SubFormEx& s, K key) {
    host->pulseKeys = Key::CanvasKeyId(key);
    Step(s);
    host->NextFrameInput();
    s.Draw(g);
    Step(s);
  }
};

TEST_F(ScreenFocusTest, AListSelectionMadeByTheFocusReachesTheListHooks) {
  struct Case {
    bool isAutoSelected, closeOnSelected;
    const char* calls;
    bool closed;
  } cases[] = {{false, false, "touch 19, change 0", false},
               {true, false, "touch 19, disable 0, selected 0", false},
               {true, true, "touch 19, disable 0, selected 0", true}};
  for (const auto& c : cases) {
    auto s = Make<ListScreen>();
    s->MakeList(c.isAutoSelected);
    s->closeOnSelected = c.closeOnSelected;
    Open(*s);
    s->Draw(g);
    s->calls.clear();
    PressKey(*s, K::DOWN);
    EXPECT_EQ(s->Calls().substr(0, std::string(c.calls).size()), c.calls) << c.calls;
    EXPECT_TRUE(s->list->IsKeyFocus());
    EXPECT_EQ(s->IsFinished(), c.closed) << s->Calls();
    // Closing resets the focus; else it stays on the list.
    EXPECT_EQ(s->KeyFocus_().GetFocusUId(), c.closed ? -1 : 5);
  }
}

TEST_F(ScreenFocusTest, ANewScreensFocusTakesTheFingerAndFrameSettings) {
  struct Case {
    bool finger, frame;
    bool showFinger, showFrame;
  } cases[] = {{true, true, true, true}, {true, false, false, false}, {false, true, false, true}};
  for (const auto& c : cases) {
    SubFormEx::IsShowKeyFocusFinger = c.finger;
    SubFormEx::IsShowKeyFocusRect = c.frame;
    auto s = Make();
    EXPECT_EQ(s->KeyFocus_().isShowFinger_, c.showFinger) << c.finger << c.frame;
    EXPECT_EQ(s->KeyFocus_().isShowRect_, c.showFrame) << c.finger << c.frame;
  }
}

class MouseAt : public stage::ui::PointerHostServices {
 public:
  float y = 0;
  stage::ui::HostMouse Mouse() override { return {true, false, 50, y, true}; }
};

TEST_F(ScreenFocusTest, APressInTheGameViewReleasesTheFocusWhenSoSet) {
  auto mouse = std::make_shared<MouseAt>();
  ScopedService<stage::ui::PointerHostServices> mouseScope{mouse};
  struct Case {
    bool release;
    float mouseY;  // from the bottom of the 240-pixel screen
    bool released;
  } cases[] = {{true, 100, true}, {false, 100, false}, {true, 0, false}};
  for (const auto& c : cases) {
    const bool release = c.release;
    mouse->y = c.mouseY;
    SubFormEx::IsReleaseKeyFocusOnTouchOther = release;
    auto s = Make<ListScreen>();
    s->MakeList(false);
    Open(*s);
    s->Draw(g);
    PressKey(*s, K::DOWN);
    ASSERT_TRUE(s->KeyFocus_().isVisible_);
    s->KeyFocus_().firstFocusUid_ = 5;
    host->pointerDown = true;
    Step(*s);
    host->NextFrameInput();
    EXPECT_EQ(s->KeyFocus_().isVisible_, !c.released) << release << c.mouseY;
    EXPECT_EQ(s->KeyFocus_().firstFocusUid_, c.released ? -1 : 5) << release << c.mouseY;
  }
}

}  // namespace
