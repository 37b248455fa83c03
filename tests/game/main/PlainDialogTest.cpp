// The plain framework-style dialog's drawing in the running program (its
// window, title rules and inner box, in their colours at their places) and
// the game view's narrowness test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/storage/DataFolder.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppRes.h"
#include "game/main/AppUtil.h"
#include "tests/game/main/SeenNoticeStore.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace {

TEST(PlainDialogTest, NarrownessIsTheWidthPerHundredOfTheHeightRoundedDown) {
  const auto view = surface::GameView::GetInstance();
  // The view is the process's: a program run earlier in this process left
  // its own scale on it. The cases are in game pixels at scale 100.
  const float scale = view->GetScaleRatio();
  view->SetScaleRatio(100);
  struct Case {
    int32_t width, height, rate;
    bool narrow;
  } cases[] = {
      {240, 320, 75, true},  {240, 320, 76, false},  // exactly 75
      {250, 300, 83, true},  {250, 300, 84, false},  // 83.3 counts as 83
      {320, 240, 133, true}, {320, 240, 134, false},
  };
  for (const Case& c : cases) {
    view->SetSize(c.width, c.height);
    ASSERT_EQ(view->GetGameWidth(), c.width);
    ASSERT_EQ(view->GetGameHeight(), c.height);
    EXPECT_EQ(AppUtil::IsNarrow(c.rate), c.narrow) << c.width << "x" << c.height << " at " << c.rate;
  }
  view->SetScaleRatio(scale);
}

class PlainDialogCaptureTest : public ::testing::Test {
 protected:
  fs::path folder_;
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ardel-plain-dialog-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ardel::testing::WriteSeenNoticeStore(folder_);
  }
  void TearDown() override {
    // The packs the run loaded go, so a later start in this process finds
    // none, as the program's start does.
    AppRes::DisposeAll();
    stage::io::DataFolder::Set({});
    stage::io::PackagedAssetStore::SetRoot({});
    fs::remove_all(folder_);
  }
};

// The plain choice dialog (a 210 x 110 window, one button) over the title. Places are in the
// 240-unit layout centred in the game view.
TEST_F(PlainDialogCaptureTest, ThePlainDialogDrawsItsWindowAndBoxInTheirColours) {
  int32_t gameWidth = 0, gameHeight = 0;
  const std::string png = ardel::testing::CaptureOverTitle(
      folder_,
      [&] {
        const auto view = surface::GameView::GetInstance();
        gameWidth = view->GetGameWidth();
        gameHeight = view->GetGameHeight();
        return SubForm::MakeDialog(u"テスト", u"OK", 0);
      },
      "plain-dialog.png");
  const auto p = ardel::testing::CapturePixels(png);
  ASSERT_GT(gameWidth, 0);
  const int32_t scale = p.width / gameWidth;
  ASSERT_GE(scale, 1);
  const int32_t ox = (gameWidth - 240) / 2, oy = (gameHeight - 240) / 2;
  struct Case {
    const char* what;
    int32_t x, y, r, g, b;
  } cases[] = {
      {"outline, left", 14, 120, 95, 98, 80},
      {"outline, right", 225, 120, 95, 98, 80},
      {"outline, bottom", 120, 175, 95, 98, 80},
      {"inner line, right", 224, 120, 182, 182, 138},
      {"inner line, bottom", 120, 174, 182, 182, 138},
      {"body under the title rules", 20, 85, 223, 243, 225},
      {"body, left of the box", 20, 120, 223, 243, 225},
      {"first title rule", 20, 81, 137, 234, 222},
      {"second title rule", 20, 82, 192, 218, 195},
      {"box fill", 30, 95, 232, 231, 237},
      {"box fill outside its outline", 26, 120, 232, 231, 237},
      {"box outline, left", 27, 120, 168, 210, 156},
      {"box outline, bottom", 120, 146, 168, 210, 156},
      {"body below the box", 20, 150, 223, 243, 225},
  };
  for (const Case& c : cases) {
    const int32_t x = (ox + c.x) * scale + scale / 2, y = (oy + c.y) * scale + scale / 2;
    ASSERT_LT(x, p.width);
    ASSERT_LT(y, p.height);
    const size_t i = p.Offset(x, y);
    EXPECT_EQ(p.data[i], c.r) << c.what;
    EXPECT_EQ(p.data[i + 1], c.g) << c.what;
    EXPECT_EQ(p.data[i + 2], c.b) << c.what;
  }
  // The title's letters stand in the band above the rules.
  EXPECT_GT(ardel::testing::ColoursIn(p, (ox + 90) * scale, (oy + 64) * scale, (ox + 150) * scale, (oy + 80) * scale),
            2u);
}

}  // namespace
