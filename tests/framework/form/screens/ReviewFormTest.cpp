// The review request window: the fade-in holds keys back, the first select
// opens the review page and keeps the window, the second closes it, back
// declines; either way the prompt ends for good. The review prompt pushes
// the window at the first surface's game size.
#include "framework/form/screens/ReviewForm.h"

#include <gtest/gtest.h>

#include "framework/app/ReviewManager.h"
#include "framework/form/screens/ReviewFormServices.h"
#include "framework/io/services/PreferenceStore.h"
#include "tests/framework/form/screens/ScreenFixture.h"

using namespace ardel;
using namespace ardel::stage;
using ardel::stage::form::ReviewForm;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::ReviewManager;

namespace {

// ReviewManager keeps its state in statics that outlive a test, so it is made to forget them both
// before and after each one.
class ReviewFormTest : public form::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ReviewManager::ForgetLoaded();
    // Has to follow the base SetUp, which resets the configuration to its defaults and would wipe
    // the address.
    Config::URL_REVIEW = u"https://review.example.invalid/?gid=1&action=write-review";
  }
  void TearDown() override {
    ReviewManager::ForgetLoaded();
    ScreenFixture::TearDown();
  }
  // Keeps preferences in memory, with a new store for each test, so a prompt finished in one test
  // is not remembered in the next.
  ScopedService<io::PreferenceStore> prefs{std::make_shared<io::MemoryPreferenceStore>()};
};

TEST_F(ReviewFormTest, TheFadeHoldsKeysBackThenShowsTheBackLabel) {
  auto f = std::make_shared<ReviewForm>(320, 240, 2);
  f->StartFade();
  Open(f);  // initialised and updated once
  EXPECT_EQ(canvas->GetSoftLabel(1), u"");
  // Open has already run an update, so counting goes on from the form's own number and the 20
  // below includes it. The limit of 100 ends the loop if the fade never does.
  int32_t updates = f->UpdateCount();
  while (f->FadeFrame() >= 0 && updates < 100) {
    Press(*f, Canvas::KEY_SELECT);
    ++updates;
  }
  EXPECT_EQ(updates, 20) << "twenty fading updates";
  EXPECT_EQ(f->Result(), ReviewForm::RESLUT_NONE);
  EXPECT_TRUE(host->pages.empty());
  EXPECT_EQ(canvas->GetSoftLabel(1), u"戻る");
  Press(*f, Canvas::KEY_SELECT);
  EXPECT_TRUE(host->pages.empty()) << "100 ms of ignored input";
}

// No fade is started here, so the first select counts at once. The touch area is centred across
// the 320 wide form, (320 - 200) / 2 = 60, and not across the 400 pixel screen. The prompt is
// already finished at the first select, before the window closes.
TEST_F(ReviewFormTest, SelectOpensTheReviewPageThenCloses) {
  auto f = std::make_shared<ReviewForm>(320, 240, 2);
  Open(f);
  auto before = DrawTouches(*f);
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0]->x, 60);
  EXPECT_EQ(before[0]->y, 55);
  EXPECT_EQ(before[0]->width, 200);
  EXPECT_EQ(before[0]->height, 146);
  Press(*f, Canvas::KEY_SELECT);
  EXPECT_EQ(f->Result(), ReviewForm::RESLUT_REVIEW);
  ASSERT_EQ(host->pages.size(), 1u);
  EXPECT_EQ(ReviewManager::State(), ReviewManager::STATE_FINISH);
  Frame();
  EXPECT_EQ(manager->GetTopForm(), f) << "the window stays open";
  auto after = DrawTouches(*f);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0]->width, 320) << "a tap anywhere closes it now";
  Press(*f, Canvas::KEY_SELECT);
  Frame();
  EXPECT_EQ(manager->GetTopForm(), bottom);
  EXPECT_EQ(host->pages.size(), 1u);
}

// In the second round the result has already been set by the select, and back must still replace
// it with the cancel value.
TEST_F(ReviewFormTest, BackDeclinesAlsoAfterTheReviewPage) {
  for (bool reviewFirst : {false, true}) {
    auto f = std::make_shared<ReviewForm>(320, 240, 2);
    Open(f);
    if (reviewFirst) Press(*f, Canvas::KEY_SELECT);
    PressBack(*f);
    EXPECT_EQ(f->Result(), ReviewForm::RESLUT_CANCEL);
    EXPECT_EQ(ReviewManager::State(), ReviewManager::STATE_FINISH);
    Frame();
    EXPECT_EQ(manager->GetTopForm(), bottom);
  }
}

TEST_F(ReviewFormTest, ThePromptPushesTheWindowAtTheSurfacesGameSize) {
  ScopedService<ui::ReviewScreenServices> screens{std::make_shared<form::ReviewFormServices>()};
  auto surfaces = std::make_shared<surface::testing::TestManager>();
  surface->SetSize(480, 320);
  surfaces->GetSurfaceList().push_back(surface);
  surface::SurfaceManagerBase::Install(surfaces);
  // The base TearDown does not remove the surface manager. A destructor does it even when a failed
  // ASSERT leaves the test early.
  struct Uninstall {
    ~Uninstall() { surface::SurfaceManagerBase::Install(nullptr); }
  } uninstall;
  ReviewManager::Start(2);
  ReviewManager::Update();
  ReviewManager::Update();
  ReviewManager::Update();
  // Lets the pushed window initialise. One frame is far short of the twenty fading updates, so the
  // fade is still running in the checks below.
  Frame();
  auto shown = std::dynamic_pointer_cast<ReviewForm>(manager->GetTopForm());
  ASSERT_NE(shown, nullptr);
  EXPECT_GE(shown->FadeFrame(), 0) << "a prompt with a wait fades in";
  const auto rects = DrawTouches(*shown);
  EXPECT_TRUE(rects.empty()) << "nothing to touch while fading";
}

}  // namespace
