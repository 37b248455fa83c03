// The start-up splash: the letterboxed 1920 x 1080 picture, the fade of any
// other picture, the end at 3000 ms and a clock that goes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/ShellClock.h"
#include "framework/app/desktop/SplashScreen.h"
#include "framework/app/services/HostServices.h"
#include "framework/io/time/TickStopwatch.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

// One recorded painter call: its name and its integer arguments in call order. The equality
// operator lets a test compare a whole frame at once, order included.
struct Call {
  std::string what;
  std::vector<int32_t> v;
  bool operator==(const Call& o) const { return what == o.what && v == o.v; }
};

// Answers fixed canvas and screen sizes and appends each drawing call to one list, so a test can
// check the drawing order by index.
class RecordingPainter : public SplashPainter {
 public:
  RecordingPainter(int32_t w, int32_t h, int32_t sw, int32_t sh, Picture pic)
      : w_(w), h_(h), sw_(sw), sh_(sh), pic_(pic) {}
  bool Begin(int32_t& w, int32_t& h, int32_t& sw, int32_t& sh) override {
    w = w_, h = h_, sw = sw_, sh = sh_;
    calls.push_back({"begin", {}});
    return true;
  }
  void End() override { calls.push_back({"end", {}}); }
  std::optional<Picture> GetPicture() override { return pic_; }
  void Fill(int32_t argb, int32_t x, int32_t y, int32_t w, int32_t h) override {
    calls.push_back({"fill", {argb, x, y, w, h}});
  }
  void DrawPicture(int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy, int32_t dw,
                   int32_t dh) override {
    calls.push_back({"pic", {sx, sy, sw, sh, dx, dy, dw, dh}});
  }
  void PushRenderMode(int32_t op, int32_t src, int32_t dst) override { calls.push_back({"mode", {op, src, dst}}); }
  void PopRenderMode() override { calls.push_back({"pop", {}}); }

  // The alpha of the last frame's render mode (-1: none pushed).
  int32_t LastAlpha() const {
    // Searching from the back finds the newest mode entry. Its arguments are stored as op, src,
    // dst, so index 1 is the source factor, which carries the alpha.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->what == "mode") return it->v[1];
    }
    return -1;
  }
  std::vector<Call> calls;

 private:
  int32_t w_, h_, sw_, sh_;
  Picture pic_;
};

class PacingHost : public HostServices {
 public:
  void SetTargetFrameRate(int32_t fps) override { fps_ = fps; }
  int32_t TargetFrameRate() override { return fps_; }
  int32_t VSyncCount() override { return vsync_; }
  void SetVSyncCount(int32_t c) override { vsync_ = c; }
  // The starting values differ from the 60 and 0 the splash sets, so both the change and the later
  // restore show.
  int32_t fps_ = 20, vsync_ = 1;
};

class SplashScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ShellClock::Use(clock_); }
  void TearDown() override {
    ShellClock::Use(nullptr);
    // The callback is static and captures a test's local counter by reference, so it must not
    // outlive the test.
    SplashScreen::OnFinishedMethod = nullptr;
  }
  // Takes an absolute time in ms and advances by the difference in microseconds. A smaller time
  // gives a negative step, which moves the clock back.
  void At(int64_t ms) { clock_->Advance((ms - now_) * 1000), now_ = ms; }
  std::shared_ptr<stage::util::ManualTickSource> clock_ = std::make_shared<stage::util::ManualTickSource>();
  int64_t now_ = 0;
};

// Each edge strip stretches one source row over its 75-pixel bar plus one pixel of overlap: the
// top covers 0 to 76, the bottom starts at 75 + 450 - 1 = 524. The picture comes last and covers
// the overlap. No mode entry means no fade.
TEST_F(SplashScreenTest, AFullHdPictureIsLetterboxedWithStretchedEdgesAndNoFade) {
  // A 4:3 canvas of 800 x 600 on an 800 x 600 screen.
  auto painter = std::make_shared<RecordingPainter>(800, 600, 800, 600, SplashPainter::Picture{1920, 1080, 0});
  ScopedService<SplashPainter> installed(painter);
  auto splash = SplashScreen::Start();
  splash->Draw();
  // m = 800/1920; e = 450, f = 800; top = 300 - 225 = 75, left = 0.
  // clang-format off
  const std::vector<Call> expected = {
      {"begin", {}},
      {"pic", {0, 0, 1920, 1, 0, 0, 800, 76}},
      {"pic", {0, 1079, 1920, 1, 0, 524, 800, 76}},
      {"pic", {0, 0, 1920, 1080, 0, 75, 800, 450}},
      {"end", {}},
  };
  // clang-format on
  EXPECT_EQ(painter->calls, expected);
}

TEST_F(SplashScreenTest, AnyOtherPictureFadesInAndOutAndTheSplashEndsAt3000) {
  auto painter =
      std::make_shared<RecordingPainter>(640, 480, 640, 480, SplashPainter::Picture{200, 100, (int32_t)0xff102030});
  ScopedService<SplashPainter> installed(painter);
  auto host = std::make_shared<PacingHost>();
  ScopedService<HostServices> hostInstalled(host);
  int finished = 0;
  SplashScreen::OnFinishedMethod = [&] { ++finished; };
  auto splash = SplashScreen::Start();
  EXPECT_EQ(host->fps_, 60);
  EXPECT_EQ(host->vsync_, 0);
  // The alpha rises from 300 to 800 ms and falls from 2000 to 2500 ms. At 550 ms it is 255 * 250 /
  // 500 = 127.5, cut to 127. Outside the visible span a mode with alpha 0 is still pushed,
  // otherwise LastAlpha would give -1.
  struct Case {
    int64_t ms;
    int32_t alpha;
  } cases[] = {{0, 0},      {299, 0},    {300, 0},    {550, 127}, {800, 255}, {1500, 255},
               {1999, 255}, {2000, 255}, {2250, 127}, {2500, 0},  {2999, 0}};
  for (const Case& c : cases) {
    At(c.ms);
    // Clearing first makes LastAlpha and the indexes below refer to this frame alone.
    painter->calls.clear();
    splash->Draw();
    EXPECT_EQ(painter->LastAlpha(), c.alpha) << c.ms;
    EXPECT_FALSE(splash->IsDisposed()) << c.ms;
  }
  // Background from the top-left pixel, picture at half the canvas width.
  EXPECT_EQ(painter->calls[1], (Call{"fill", {(int32_t)0xff102030, 0, 0, 640, 480}}));
  // Half of 640 is 320, a scale of 1.6, so the height is 160. Centring gives x = (640 - 320) / 2
  // and y = (480 - 160) / 2, both 160.
  EXPECT_EQ(painter->calls[3], (Call{"pic", {0, 0, 200, 100, 160, 160, 320, 160}}));
  At(3000);
  splash->Draw();
  EXPECT_TRUE(splash->IsDisposed());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(host->fps_, 20);
  EXPECT_EQ(host->vsync_, 1);
  // A draw after the end must neither touch the painter nor run the callback a second time.
  painter->calls.clear();
  splash->Draw();
  EXPECT_TRUE(painter->calls.empty());
  EXPECT_EQ(finished, 1);
}

// At 5000 the time lies before the start at 10000, so the count begins anew there and ends at 5000
// + 3000 = 8000. With the old start kept, the splash would stay until 13000.
TEST_F(SplashScreenTest, AClockGoingBackRestartsTheThreeSeconds) {
  auto painter = std::make_shared<RecordingPainter>(640, 480, 640, 480, SplashPainter::Picture{10, 10, 0});
  ScopedService<SplashPainter> installed(painter);
  At(10000);
  auto splash = SplashScreen::Start();
  splash->Draw();
  At(12500);
  splash->Draw();
  At(5000);  // back by 7.5 s
  splash->Draw();
  EXPECT_EQ(painter->LastAlpha(), 0);
  At(7999);
  splash->Draw();
  EXPECT_FALSE(splash->IsDisposed());
  At(8000);
  splash->Draw();
  EXPECT_TRUE(splash->IsDisposed());
}

}  // namespace
