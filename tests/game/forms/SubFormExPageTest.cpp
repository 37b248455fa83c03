// The pages of a screen: a page key held on its rectangle turns a page at
// once and then every frame after the key-repeat interval; a page key's
// input plays its press effect, sound and click with any number of pages;
// next and previous refresh only when the page moved.
#include <gtest/gtest.h>

#include "game/forms/surfaces/GameView.h"
#include "tests/game/forms/SubFormExFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using KeyID = SubFormEx::KeyID;
using ardel::surface::GameView;

namespace {

class PageScreen : public RecordingScreen {
 public:
  void PlaySe(KeyID k) override { calls.push_back("se " + std::to_string(static_cast<int32_t>(k))); }
  void UpdatePage() override { calls.push_back("update page"); }
  void OnChangedPage(int32_t page) override { calls.push_back("page " + std::to_string(page)); }
  using SubFormEx::pressEffects_;
};

class ScreenPageTest : public ScreenLifeTest {
 protected:
  std::shared_ptr<PageScreen> MakePages(int32_t pages) {
    auto s = Make<PageScreen>();
    s->maxPage_ = pages;
    s->keyIdPageLeft_ = KeyID::LEFT;
    s->keyIdPageRight_ = KeyID::RIGHT;
    s->calls.clear();
    return s;
  }
};

TEST_F(ScreenPageTest, AHeldPageKeyTurnsAtOnceThenEveryFrameAfterTheRepeatInterval) {
  auto s = MakePages(100);
  std::vector<int32_t> turnedAt;
  // As a layout screen's drawing does: a press on the key's rectangle in
  // every frame; the drawing counts how long the press has lasted.
  for (int32_t frame = 0; frame < 14; ++frame) {
    Step(*s);
    const int32_t before = s->PageNum();
    s->OnPress(KeyID::RIGHT);
    s->Draw(g);
    if (s->PageNum() != before) turnedAt.push_back(frame);
  }
  EXPECT_EQ(turnedAt, (std::vector<int32_t>{0, 10, 11, 12, 13}));
  // A frame without the press starts the count again.
  Step(*s);
  s->Draw(g);
  Step(*s);
  const int32_t before = s->PageNum();
  s->OnPress(KeyID::RIGHT);
  EXPECT_EQ(s->PageNum(), before + 1);
}

TEST_F(ScreenPageTest, APageKeyPlaysItsEffectSoundAndClickWhateverThePageCount) {
  for (int32_t pages : {0, 1, 3}) {
    auto s = MakePages(pages);
    s->imageByKeyId_[KeyID::RIGHT] = {};
    BeginFrame();
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 20, 20,
                       GameView::VALUE_KEY | static_cast<int32_t>(KeyID::RIGHT));
    EXPECT_TRUE(s->InputKeyIdForPage(KeyID::RIGHT)) << pages;
    EXPECT_EQ(s->pressEffects_, 1) << pages;
    EXPECT_EQ(s->GetTouchId(), KeyID::RIGHT) << pages;
    const int32_t page = pages > 1 ? 1 : 0;
    EXPECT_EQ(s->Calls(), "se 18, update page, page " + std::to_string(page)) << pages;
    // Backwards from page 0 wraps to the last page (0 without pages).
    s->calls.clear();
    EXPECT_TRUE(s->InputKeyIdForPage(KeyID::LEFT));
    EXPECT_EQ(s->PageNum(), 0) << pages;
    EXPECT_TRUE(s->InputKeyIdForPage(KeyID::LEFT));
    EXPECT_EQ(s->PageNum(), pages > 1 ? pages - 1 : 0) << pages;
    EXPECT_FALSE(s->InputKeyIdForPage(KeyID::UP));
  }
}

TEST_F(ScreenPageTest, NextAndPreviousRefreshOnlyWhenThePageMoved) {
  struct Case {
    int32_t pages, start;
    bool plus;
    int32_t page;
    const char* calls;
  } cases[] = {
      {1, 0, true, 0, ""},
      {0, 0, false, 0, ""},
      {3, 2, true, 0, "update page, page 0"},
      {3, 0, false, 2, "update page, page 2"},
  };
  for (const auto& c : cases) {
    auto s = MakePages(c.pages);
    s->pageNum_ = c.start;
    s->KeyFocus_().keyId_ = KeyID::RIGHT;
    if (c.plus)
      s->PlusPage();
    else
      s->MinusPage();
    EXPECT_EQ(s->PageNum(), c.page) << c.pages << c.start;
    EXPECT_EQ(s->Calls(), c.calls) << c.pages << c.start;
    // A move forgets the focus's last key.
    EXPECT_EQ(s->KeyFocus_().keyId_, *c.calls ? KeyID::MAX : KeyID::RIGHT);
  }
}

TEST_F(ScreenPageTest, APageChangeCanReplayTheButtonsOpening) {
  for (bool replay : {false, true}) {
    auto s = MakePages(3);
    s->IsAutoResetLoopCounterExByUpdatePage = replay;
    Open(*s);
    const int32_t loop = s->LoopCounterEx();
    s->PlusPage();
    EXPECT_EQ(s->LoopCounterEx(), replay ? 5 : loop);
  }
}

}  // namespace
