// Widgets drawn from the form-editor pack's pictures: the list's selection
// frame around the selected element, the graph's finger over the selected
// column, the free-standing finger, and the pad focus's finger and frame (no frame for labels, and in
// lists only when the screens say so). Without the pack's picture nothing is
// drawn.
#include <gtest/gtest.h>

#include "framework/graphics/Texture.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/widgets/Finger.h"
#include "game/forms/widgets/GraphManager.h"
#include "game/forms/widgets/KeyFocus.h"
#include "game/forms/widgets/MyMath.h"
#include "tests/game/forms/widgets/ScrollListFixture.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

namespace form_editor_pictures_test {

using namespace ardel;
using namespace ardel::RuDoviRediro;
using namespace ardel::RuDoviRediro::testing;
using ardel::game::testing::FakeGameData;
using ardel::game::testing::FakeHost;
using K = ardel::RuDoviRediro::Key::ID;

namespace {

std::shared_ptr<stage::ui::Image> Picture(int32_t w, int32_t h) {
  return std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(w, h, stage::ui::TextureFormat::ARGB32));
}

// Members are built in declaration order, so both service scopes are installed before GetInstance
// runs for the view. They are torn down in reverse, so each scope ends while the fake it was given
// is still alive.
class FormEditorPicturesTest : public SpriteDrawTest {
 protected:
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::shared_ptr<FakeGameData> data = std::make_shared<FakeGameData>();
  ScopedService<surface::ScreenHostServices> hostScope{host};
  ScopedService<game::GameDataServices> dataScope{data};
  std::shared_ptr<surface::GameView> view = surface::GameView::GetInstance();

  void SetUp() override {
    SpriteDrawTest::SetUp();
    view->SetLocation(0, 0);
    view->SetSize(240, 240);
    view->SetScaleRatio(100);
    view->ClearTouchComponent();
    // Opens touch registration on the test's graphics for the list test, which calls AddTouch.
    // TearDown closes it again with SetRegistTouch(false) and clears what was registered, so
    // nothing carries over to the next test through the shared view.
    view->BeginTouchRegist(*g_);
  }
  void TearDown() override {
    // The flag is static, and the last row of the focus frame test leaves it false. Without this
    // reset, later tests in the same process would start with frames in lists switched off.
    game::SubFormEx::IsShowKeyFocusRectInScrollList = true;
    view->ClearTouchComponent();
    view->SetRegistTouch(false);
    SpriteDrawTest::TearDown();
  }
};

// The box that holds all of them.
DrawnBox Bounds(const std::vector<DrawnBox>& boxes) {
  // The start values lie far outside the screen, so the first box replaces all four. An empty
  // vector would give a box at 1e9 with a negative size, so the caller skips rows that expect no
  // pieces.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& b : boxes) {
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.w), y1 = std::max(y1, b.y + b.h);
  }
  return {x0, y0, x1 - x0, y1 - y0, false};
}

TEST_F(FormEditorPicturesTest, TheSelectionFrameEnclosesTheSelectedElement) {
  struct Case {
    const char* name;
    bool picture;
    int32_t scrollLine;  // -1: not scrolled
    bool isDrawEffect;   // false while the screen's select delay runs
    int32_t pieces;
  } cases[] = {{"drawn", true, -1, true, 8},
               {"no picture", false, -1, true, 0},
               {"scrolled out of view", true, 5, true, 0},
               {"select delay", true, -1, false, 0}};
  for (const auto& c : cases) {
    // Cleared for each row, because the picture installed by the first row would otherwise still
    // be there for the "no picture" row.
    data->formEditorImages.clear();
    if (c.picture) data->formEditorImages[ScrollList::IMG_EFFECT_SELECT] = Picture(20, 20);
    auto list = game::testing::MakeList(game::testing::ListArgs(10, 4), 30);
    list->SetTouchRect(Rect(10, 40, 30, 80), false);
    list->SetSelectId(1);
    // Scrolling five rows of 20 pixels moves element 1 from y 60 to 60 - 100 = -40, above the
    // list's window of 40 to 120.
    if (c.scrollLine >= 0) list->SetScroll(c.scrollLine);
    list->Update(true, true);  // the frame's first step: no growth yet
    // Drawn() reports only what came since its previous call, so this discards earlier boxes and
    // the count below covers the list alone.
    Drawn();
    list->AddTouch(*g_, false);
    list->Draw(*g_, true, c.isDrawEffect, 10, 40, 30, 80);
    const auto boxes = Drawn();
    ASSERT_EQ(static_cast<int32_t>(boxes.size()), c.pieces) << c.name;
    if (c.pieces == 0) continue;
    // Element 1's cell (10, 60, 30 x 20) and 4 pixels of frame around it.
    const DrawnBox all = Bounds(boxes);
    // The cell grows by 4 on each side: 10 - 4 = 6, 60 - 4 = 56, 30 + 8 = 38 and 20 + 8 = 28.
    EXPECT_FLOAT_EQ(all.x, 6) << c.name;
    EXPECT_FLOAT_EQ(all.y, 56) << c.name;
    EXPECT_FLOAT_EQ(all.w, 38) << c.name;
    EXPECT_FLOAT_EQ(all.h, 28) << c.name;
  }
}

TEST_F(FormEditorPicturesTest, TheGraphsFingerComesFromThePackUnlessOneIsGiven) {
  // A plot 100 wide with 5 columns gives 20 pixels a column. Drawn from x 20, column 1 runs from
  // 40 to 60.
  GraphManager graph(7, 100, 50, 0, 0, 0, 0, 5, true, false, 0, 0, false, 0, 0, 10, 0);
  graph.SelectingId = 1;
  // Without the pack's picture: the column's highlight only.
  graph.Draw(*g_, 20, 100, 0, 0, 0, nullptr);
  const auto without = Drawn();
  data->formEditorImages[GraphManager::IMG_FINGER_DOWN] = Picture(10, 8);
  graph.Draw(*g_, 20, 100, 0, 0, 0, nullptr);
  const auto with = Drawn();
  // Exactly one more box is expected, and it is read with back(), so the finger has to be drawn
  // last, over the column's highlight.
  ASSERT_EQ(with.size(), without.size() + 1);
  // Centred over column 1 (x 40, 20 wide), 4 pixels above its rest at frame 0.
  const DrawnBox& finger = with.back();
  // The middle of column 1 is 50, less half the picture's width of 10.
  EXPECT_FLOAT_EQ(finger.x, 45);
  EXPECT_FLOAT_EQ(finger.y, 100 - 8 - 4);
  EXPECT_FLOAT_EQ(finger.w, 10);
  EXPECT_FLOAT_EQ(finger.h, 8);
  // A picture set on the graph wins over the pack's.
  graph.FingerImage = Picture(6, 6);
  // The widths differ on purpose: 6 can only be the graph's own picture, as the pack's is 10 wide
  // and still installed.
  graph.Draw(*g_, 20, 100, 0, 0, 0, nullptr);
  EXPECT_FLOAT_EQ(Drawn().back().w, 6);
}

TEST_F(FormEditorPicturesTest, TheFocusFrameIsLeftOutForLabelsAndOptionallyInLists) {
  // Both pictures are present for every row, so a missing frame can only come from the label
  // option or the list flag.
  data->formEditorImages[KeyFocus::IMG_FINGER] = Picture(16, 12);
  data->formEditorImages[KeyFocus::IMG_EFFECT_KEY_SELECT] = Picture(20, 20);
  auto list = game::testing::MakeList(game::testing::ListArgs(10, 4), 30);
  using C = KeyFocusRect::CUSTOM_KEY_ID;
  struct Case {
    const char* name;
    KeyFocusRect::OPTION option;
    bool inList, framedInLists;
    size_t pieces;  // the finger, and 8 for the frame
  } cases[] = {{"button", KeyFocusRect::OPTION::NONE, false, true, 9},
               {"label", KeyFocusRect::OPTION::LABEL, false, true, 1},
               {"list element", KeyFocusRect::OPTION::NONE, true, true, 9},
               {"list element, no frame in lists", KeyFocusRect::OPTION::NONE, true, false, 1}};
  for (const auto& c : cases) {
    game::SubFormEx::IsShowKeyFocusRectInScrollList = c.framedInLists;
    KeyFocus focus;
    // The list pointer and the element index go together: element 0 for a rectangle in the list, a
    // null list and -1 for a free one.
    focus.SetFocus(KeyFocusRect(60, 40, 30, 20, 1, c.inList ? list.get() : nullptr, K::_1, C::MAX, c.inList ? 0 : -1,
                                false, false, c.option, false, false, K::MAX, C::MAX, K::MAX, C::MAX, false, true, true,
                                true, true, false, false, KeyFocusRect::FINGER_POS::AUTO, 100));
    // No key press or Update runs here, so the focus is made visible directly.
    focus.isVisible_ = true;
    Drawn();
    focus.Draw(*g_);
    EXPECT_EQ(Drawn().size(), c.pieces) << c.name;
  }
}

TEST_F(FormEditorPicturesTest, TheFreeFingerPointsFromItsSideAndBobs) {
  data->formEditorImages[Finger::IMG_FINGER] = Picture(16, 12);
  struct Case {
    // LEFT and RIGHT fix the side. AUTO goes by the room: at x 50 a 16 wide finger fits on the
    // left (50 - 16 = 34), while at x 10 it would start at -6, so it moves to the right and is
    // mirrored.
    Finger::FINGER_POS side;
    int32_t x;
    bool mirrored;
  } cases[] = {{Finger::FINGER_POS::LEFT, 10, false},
               {Finger::FINGER_POS::RIGHT, 50, true},
               {Finger::FINGER_POS::AUTO, 50, false},
               {Finger::FINGER_POS::AUTO, 10, true}};  // no room on the left
  for (const auto& c : cases) {
    Finger finger;
    finger.FingerPos = c.side, finger.X = c.x, finger.Y = 100;
    finger.Draw(*g_);
    EXPECT_TRUE(Drawn().empty()) << "hidden until shown";
    finger.IsVisible = true;
    // The counter goes up by one per Update and wraps, so the loop below reaches each wanted
    // value; for 0 it takes no step.
    for (int32_t counter : {0, 5}) {
      while (finger.AnimCounter() != counter) finger.Update();
      finger.Draw(*g_);
      const auto boxes = Drawn();
      ASSERT_EQ(boxes.size(), 1u);
      const int32_t b = MyMath::GetPosByCos(16, counter, 0, 4);
      // Unmirrored, the finger's right edge is at x + b - 4, hence the 16 for its width. Mirrored,
      // its left edge is at x - b + 4, the same distance on the other side.
      EXPECT_FLOAT_EQ(boxes[0].x, static_cast<float>(c.mirrored ? c.x - b + 4 : c.x - 16 + b - 4)) << c.x;
      // The finger is centred on Y, so half its height of 12 is taken off.
      EXPECT_FLOAT_EQ(boxes[0].y, 100 - 6);
      EXPECT_EQ(boxes[0].mirroredU, c.mirrored) << c.x;
    }
  }
  Finger wrap;
  // The cycle is 16 frames, 0 to 15, the same length that is passed to GetPosByCos above.
  for (int i = 0; i < 15; ++i) wrap.Update();
  EXPECT_EQ(wrap.AnimCounter(), 15);
  wrap.Update();
  EXPECT_EQ(wrap.AnimCounter(), 0);
}

}  // namespace

}  // namespace form_editor_pictures_test
