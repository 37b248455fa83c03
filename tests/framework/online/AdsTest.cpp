// Banner and full-screen ads over a plugin that makes interstitials whose
// state the test moves: the banner's height, the unit id, loading and
// showing with their waits, and the overlays drawn while they wait (the
// loading box in the middle, the countdown box in the bottom right corner).
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "framework/app/services/HostServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/DisplayMetricsServices.h"
#include "framework/online/Ads.h"
#include "framework/online/ServiceShell.h"

namespace {

using ardel::ScopedService;
using ardel::Service;
using ardel::String;
using ardel::stage::Config;
using ardel::stage::ad::AdMobView;
using ardel::stage::ad::AdPluginServices;
using ardel::stage::ad::InterstitialAd;
using ardel::stage::ad::InterstitialObject;

// The test moves `state` while a worker inside Load or Show polls it, so the fields shared between
// the two threads are atomic.
struct Shown : InterstitialObject {
  std::atomic<int32_t> state{InterstitialAd::State::Load};
  std::atomic<int32_t> polls{0}, shows{0};
  std::atomic<bool> loadingSeen{false};
  int32_t GetState() override {
    ++polls;
    // Sampled from inside the poll, which shows that the loading flag is up while Load is really
    // waiting, not merely at some moment the test thread happens to look.
    if (InterstitialAd::IsShowLoading()) loadingSeen = true;
    return state.load();
  }
  void Show() override {
    ++shows;
    // Showing does not end by itself: the state stays at Show until the test sets Close, which is
    // what lets InterstitialAd::Show return.
    state = InterstitialAd::State::Show;
  }
};

// Hands out whatever the test has put in `next`, so `next` must be set before a worker calls Load.
// `asked` counts the requests, which lets a test prove that the plugin was not reached.
struct Plugin : AdPluginServices {
  std::shared_ptr<Shown> next;
  std::atomic<int32_t> asked{0};
  String unit;
  std::shared_ptr<InterstitialObject> LoadInterstitialAd(const String& adUnitId) override {
    ++asked;
    unit = adUnitId;
    return next;
  }
};

struct Density2 : ardel::stage::native::DisplayMetricsServices {
  float Density() override { return 2.0f; }
};

// The width of 800 is the number from which the overlay test computes the expected left edge of
// the text.
struct Screen : ardel::stage::ui::HostServices {
  int32_t ScreenWidth() override { return 800; }
  int32_t ScreenHeight() override { return 480; }
};

class AdsTest : public ::testing::Test {
 protected:
  // The configuration, the banner's height and the overlay flags are static, so they are reset
  // before and after a test to keep one test's values out of the next.
  void SetUp() override {
    Config::ResetToDefaults();
    AdMobView::ResetHeight();
    InterstitialAd::ResetOverlay();
  }
  void TearDown() override {
    InterstitialAd::ResetOverlay();
    // The overlay test sets this to 300, and the value would otherwise stay for the tests after
    // it.
    InterstitialAd::SetCountDownForTesting(0);
    AdMobView::ResetHeight();
    Config::ResetToDefaults();
  }
  // Runs `work` on a worker, returning when `until` holds or it ended.
  template <class F>
  static bool Eventually(F until) {
    // Polls about once a millisecond, up to 5000 times, so a condition that never comes true fails
    // the test after some five seconds instead of hanging it.
    for (int32_t i = 0; i < 5000 && !until(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asks once more after the loop, so `until` has to stay true once it holds; a condition that
    // is true for a mere instant could be missed here.
    return until();
  }
  std::shared_ptr<Plugin> plugin = std::make_shared<Plugin>();
  // Declared after `plugin` because members are initialised in order and this one takes the
  // pointer. Being a member, it is in place before SetUp and until after TearDown.
  ScopedService<AdPluginServices> installed{plugin};
  ScopedService<ardel::stage::ui::HostServices> screen{std::make_shared<Screen>()};
};

TEST_F(AdsTest, TheBannersHeight) {
  Config::AD_SIZE = ardel::stage::ad::AdSize::SMART_BANNER;
  EXPECT_EQ(AdMobView::GetAdHeight(), 0) << "the smart size without a banner";
  EXPECT_EQ(AdMobView::GetAdHeight(), 0);
  // Another size: computed once while not yet known (the smart size's 0 stays).
  Config::AD_SIZE = ardel::stage::ad::AdSize::BANNER;
  EXPECT_EQ(AdMobView::GetAdHeight(), 0);
  // Forgets the kept 0, so the next call computes again, now with the density service installed:
  // 50 * 2 = 100.
  AdMobView::ResetHeight();
  ScopedService<ardel::stage::native::DisplayMetricsServices> density(std::make_shared<Density2>());
  EXPECT_EQ(AdMobView::GetAdHeight(), 100) << "50 density pixels at density 2, ratio 100";
}

TEST_F(AdsTest, LoadingAndShowing) {
  InterstitialAd ad;
  EXPECT_THROW(ad.Load(), ardel::ArgumentException) << "no unit id";
  ad.SetAdUnitId(u"ca-app-pub-0000000000000000/0000000001");
  EXPECT_EQ(ad.AdUnitId(), u"ca-app-pub-0000000000000000/0000000001");
  ad.SetAdUnitId(u"@xx other");
  // An empty id is not the same as no id: the Load further down succeeds with it, while the one
  // above threw because none had been set.
  EXPECT_EQ(ad.AdUnitId(), u"") << "a tag of neither language: the empty id";

  // No object and no countdown: Show returns at once without the plugin.
  ad.SetEnabledCountDown(false);
  ad.Show();
  // Also covers the Load that threw: it failed before it asked the plugin for an ad.
  EXPECT_EQ(plugin->asked.load(), 0);

  // The plugin's ad loads after a few polls; the loading box shows meanwhile.
  plugin->next = std::make_shared<Shown>();
  // Load blocks until the state leaves Load, so it needs its own thread while the test moves the
  // state.
  auto loading = std::async(std::launch::async, [&] { return ad.Load(); });
  // Three polls, not one, because a poll is counted before it samples the loading flag: once the
  // third is counted, the first two have finished sampling.
  ASSERT_TRUE(Eventually([&] { return plugin->next->polls.load() >= 3; }));
  EXPECT_TRUE(plugin->next->loadingSeen.load());
  plugin->next->state = InterstitialAd::State::Loaded;
  EXPECT_TRUE(loading.get());
  EXPECT_FALSE(InterstitialAd::IsShowLoading());
  EXPECT_TRUE(ad.IsLoaded());

  // Shown until it leaves the screen, then let go of.
  auto showing = std::async(std::launch::async, [&] { ad.Show(); });
  ASSERT_TRUE(Eventually([&] { return plugin->next->shows.load() == 1; }));
  EXPECT_EQ(showing.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout) << "still on the screen";
  plugin->next->state = InterstitialAd::State::Close;
  showing.get();
  // -1 is the state reported without an ad object. The test's own pointer in `next` keeps the
  // Shown object alive after the ad has let go of it.
  EXPECT_EQ(ad.GetState(), -1) << "the ad is gone after Show";
  EXPECT_FALSE(ad.IsLoaded());
}

// A number lasts up to and including the full second and changes one millisecond later: 1 to 1000
// show 3, 1001 shows 2. So 4 appears at elapsed 0 alone, and long after the end the number stops
// at 0 instead of going negative.
TEST_F(AdsTest, TheCountdownsNumber) {
  struct Case {
    int64_t elapsed;
    int32_t shown;
  };
  for (const Case& c : {Case{0, 4}, Case{1, 3}, Case{1000, 3}, Case{1001, 2}, Case{2000, 2}, Case{2001, 1},
                        Case{3000, 1}, Case{5000, 0}}) {
    EXPECT_EQ(InterstitialAd::CountDownNumber(c.elapsed), c.shown) << c.elapsed;
  }
}

TEST_F(AdsTest, TheOverlaysAreDrawnOnlyWhileTheyWait) {
  ardel::stage::ui::RecordingGraphics g;
  InterstitialAd::DrawLoading(g);
  EXPECT_TRUE(g.Calls().empty()) << "at rest nothing is drawn";

  InterstitialAd ad;
  ad.SetAdUnitId(u"unit");
  plugin->next = std::make_shared<Shown>();
  auto loading = std::async(std::launch::async, [&] { return ad.Load(); });
  ASSERT_TRUE(Eventually([] { return InterstitialAd::IsShowLoading(); }));
  InterstitialAd::DrawLoading(g);
  // The ratio is a percentage: pixels * 100 / s gives the game's own coordinates, in which the
  // overlay is drawn.
  const float s = ardel::stage::ui::ApplicationCalls::GetScaleRatio(false);
  // A copy, so `has` and the loops below still see these calls after the recorder is cleared.
  const auto drawn = g.Calls();
  auto has = [&](const std::string& part) {
    for (const std::string& c : drawn) {
      if (c.find(part) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("PushFont(10)"));
  EXPECT_TRUE(has(") 80000000")) << "the shaded box";
  EXPECT_TRUE(has("DrawString(広告読み込み中")) << "the loading text, in white";
  // Text and colour must be found in the same call; two separate searches would also pass if
  // something else were drawn in white. rfind with position 0 tests for a prefix.
  bool white = false;
  for (const std::string& c : drawn)
    white |= c.rfind("DrawString(広告読み込み中", 0) == 0 && c.find("ffffffff") != std::string::npos;
  EXPECT_TRUE(white);
  // Centred: the text's left edge at half the game width less half its width ("..." included).
  const int32_t w = static_cast<int32_t>(String(u"広告読み込み中...").Length()) * 10 / 2;
  const int32_t x = static_cast<int32_t>(800 * 100.0f / s * 0.5f) - w / 2;
  EXPECT_TRUE(has("DrawString(広告読み込み中"));
  bool placed = false;
  // The commas on both sides keep the number from matching part of a longer one.
  for (const std::string& c : drawn) placed |= c.find("," + std::to_string(x) + ",") != std::string::npos;
  EXPECT_TRUE(placed) << "at x " << x;
  // Through the shell's per-frame hook, over the first surface's bottom edge.
  g.ClearCalls();
  ardel::stage::system::ServiceShell shell(nullptr);
  shell.DrawAdOverlay(g, 300);
  const int32_t h = g.GetFont().GetHeight();
  // Centred over the 300 pixels passed in, not over the screen's 480: at a ratio of 100 the middle
  // is 150, where the whole screen would give 240.
  const int32_t y = static_cast<int32_t>(300 * 100.0f / s * 0.5f) - h / 2;
  bool overSurface = false;
  for (const std::string& c : g.Calls()) {
    overSurface |= c.rfind("DrawString(広告読み込み中", 0) == 0 &&
                   c.find("," + std::to_string(x) + "," + std::to_string(y) + ",") != std::string::npos;
  }
  EXPECT_TRUE(overSurface) << "centred over the surface, y " << y;
  plugin->next->state = InterstitialAd::State::Loaded;
  // Waits for the loading worker to finish before another worker uses the same ad.
  ASSERT_TRUE(loading.get());

  // The countdown box in the bottom right corner, then the ad.
  InterstitialAd::SetCountDownForTesting(300);
  auto showing = std::async(std::launch::async, [&] { ad.Show(); });
  ASSERT_TRUE(Eventually([] { return InterstitialAd::IsShowCountDown(); }));
  g.ClearCalls();
  InterstitialAd::DrawLoading(g);
  bool countdown = false;
  // Either number is right, depending on when the draw lands: 4 at elapsed 0, 3 from the first
  // millisecond on.
  for (const std::string& c : g.Calls())
    countdown |= c.rfind("DrawString(広告まで 4秒", 0) == 0 || c.rfind("DrawString(広告まで 3秒", 0) == 0;
  EXPECT_TRUE(countdown) << (g.Calls().empty() ? "" : g.Calls().back());
  ASSERT_TRUE(Eventually([&] { return plugin->next->shows.load() == 1; }));
  // The fake's Show has already been called here, so a flag that is still up would mean the
  // countdown overlapped the ad.
  EXPECT_FALSE(InterstitialAd::IsShowCountDown()) << "the countdown ends before the ad shows";
  plugin->next->state = InterstitialAd::State::Close;
  showing.get();
  g.ClearCalls();
  InterstitialAd::DrawLoading(g);
  EXPECT_TRUE(g.Calls().empty());
}

}  // namespace
