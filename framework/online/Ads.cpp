/*
 * Sizes and controls the banner, and takes a full-screen ad from load to close by polling the
 * plugin's object. Load and Show block their caller in 10 ms steps and publish what they wait for
 * in static atomics. DrawLoading reads only those, not the ad object, and turns them into a box.
 * The atomics are shared by all InterstitialAd instances. SetAdUnitId must come before Load, and
 * Load before Show, which otherwise ends without an ad.
 */
#include "framework/online/Ads.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/StringEx.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/services/DisplayMetricsServices.h"
#include "framework/text/Language.h"

namespace ardel::stage::ad {
namespace {

std::shared_ptr<native::AdView> CurrentBanner() {
  std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance(false);
  return canvas ? canvas->GetAdMobView() : nullptr;
}

// A percentage: 100, the answer without an application, leaves heights unscaled.
float ResolutionRatio() {
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  return app ? app->GetResolutionScaleRatio() : 100.0f;
}

void Sleep10() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

}  // namespace

// ---- the banner ----

void AdMobView::Start() {
  if (admob_) admob_->Start();
}
bool AdMobView::IsStart() { return admob_ && admob_->IsStart(); }
bool AdMobView::IsLoad() { return admob_ && admob_->IsLoad(); }

void AdMobView::Dispose() {
  if (admob_) admob_->Dispose();
  admob_ = nullptr;
}

int32_t AdMobView::GetAdHeight() {
  if (Config::AD_SIZE == AdSize::SMART_BANNER) {
    std::shared_ptr<native::AdView> banner = CurrentBanner();
    adHeight_.store(banner ? banner->GetAdHeight() : 0);
  } else if (adHeight_.load() == -1) {
    // Cached before the resolution ratio is applied, so a later change of the ratio still takes
    // effect.
    adHeight_.store(static_cast<int32_t>(50.0f * Service<native::DisplayMetricsServices>::Get()->Density()));
  }
  // At density 2 the stored height is 100, and a ratio of 50 gives 50. The 0.01 keeps a product
  // that lands just under a whole number from being cut to one less.
  return static_cast<int32_t>(ResolutionRatio() * static_cast<float>(adHeight_.load()) / 100.0f + 0.01f);
}

void AdMobView::SetAdmobPosition(int32_t pos) {
  // Stored before the banner is removed, so the one made next can find the new position.
  native::ArdelPluginCalls::PutPreference(u"ADMOB_POSITION",
                                          java::lang::StringEx::GetBytes(String::FromUtf8(std::to_string(pos))));
  if (std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance(false)) canvas->RemoveAdMobView();
}

// ---- full-screen ads ----

InterstitialAd::InterstitialAd() { isEnabledCountDown_.store(true); }

// Steady time: a change of the device's clock can't stretch or cut a wait. Only differences
// between two readings mean anything.
int64_t InterstitialAd::Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void InterstitialAd::SetAdUnitId(const String& id) {
  adUnitId_ = ui::Canvas::AdUnitId(id, util::Language::Japanese());
  if (id.IsNull()) adUnitId_ = String();
}

int32_t InterstitialAd::GetState() { return object_ ? object_->GetState() : State::None; }

bool InterstitialAd::IsLoaded() {
  if (!object_) return false;
  const int32_t state = object_->GetState();
  return state == State::Loaded || state == State::Show;
}

// Counts from the caller's `begin`, so if making the object took 3 s, Load waits 17 s more. A
// timeout is silent and keeps the object.
void InterstitialAd::Wait(int64_t begin) {
  while (object_ && object_->GetState() == State::Load) {
    if (Now() - begin > WAIT_MILLIS) break;
    Sleep10();
  }
}

bool InterstitialAd::Load() {
  if (adUnitId_.IsNull()) throw ArgumentException(u"広告IDが未設定");
  const int64_t begin = Now();
  showLoading_.store(true);
  object_ = Service<AdPluginServices>::Get()->LoadInterstitialAd(adUnitId_);
  Wait(begin);
  showLoading_.store(false);
  // True says only that an object exists; it may still be loading after a timeout, or have failed.
  // IsLoaded tells.
  return object_ != nullptr;
}

void InterstitialAd::Show() {
  // A load that outlasted Load's wait gets a fresh 20 s here.
  if (object_ && object_->GetState() == State::Load) {
    showLoading_.store(true);
    Wait(Now());
  }
  showLoading_.store(false);
  if (isEnabledCountDown_.load()) {
    if (!object_) return;
    const int64_t begin = Now();
    // Set before the flag, so a frame that sees the countdown on never computes it from an earlier
    // ad's start.
    showCountBegin_.store(begin);
    showCountDown_.store(true);
    const int64_t length = countDownForTesting_.load() > 0 ? countDownForTesting_.load() : COUNTDOWN_MILISECOND;
    while (Now() - begin < length) Sleep10();
    showCountDown_.store(false);
  }
  if (!object_) return;
  // The plugin has to report Show by the time this returns: the loop below ends at the first other
  // state, and the ad is let go of.
  object_->Show();
  while (object_ && object_->GetState() == State::Show) Sleep10();
  Dispose();
}

void InterstitialAd::Dispose() {
  showLoading_.store(false);
  showCountDown_.store(false);
  object_ = nullptr;
}

// Leaves the countdown switched off until an ad is constructed or SetEnabledCountDown turns it on;
// the test length stays.
void InterstitialAd::ResetOverlay() {
  showLoading_.store(false);
  showCountDown_.store(false);
  isEnabledCountDown_.store(false);
  showCountBegin_.store(0);
}

int32_t InterstitialAd::CountDownNumber(int64_t elapsed) {
  // Whole seconds, rounded down: 0 gives 4, 1 to 1000 give 3, 3000 gives 1, and anything later 0.
  return static_cast<int32_t>(std::max<int64_t>(0, (4000 - elapsed) / 1000));
}

void InterstitialAd::DrawLoading(ui::Graphics& g, int32_t bottom) {
  const bool countDown = isEnabledCountDown_.load() && showCountDown_.load();
  const bool loading = !countDown && showLoading_.load();
  if (!countDown && !loading) return;
  const float s = ui::IApplication::GetScaleRatio(false);
  std::shared_ptr<ui::HostServices> host = Service<ui::HostServices>::Get();
  // The scale is a percentage too: 1080 screen pixels at 150 are 720 game units.
  const float gameW = static_cast<float>(host->ScreenWidth()) * 100.0f / s;
  const float gameH = static_cast<float>(bottom >= 0 ? bottom : host->ScreenHeight()) * 100.0f / s;
  constexpr int32_t TOP_LEFT = ui::Graphics::ANCHOR_TOP | ui::Graphics::ANCHOR_LEFT;
  constexpr int32_t SHADE = static_cast<int32_t>(0x80000000u), WHITE = static_cast<int32_t>(0xFFFFFFFFu);
  g.Scale(s);
  g.PushFont(countDown ? 9 : 10);
  try {
    if (countDown) {
      const String text = util::Language::LT(u"広告まで <0>秒", CountDownNumber(Now() - showCountBegin_.load()));
      const int32_t b = g.StringWidth(text) + 20;
      // The box runs 10 units past the right edge: with gameW 720 and text 100 wide, b is 120, x
      // is 610 and the text ends at 715.
      const int32_t x = static_cast<int32_t>(gameW) - b + 10;
      const int32_t y = static_cast<int32_t>(gameH) - 17 - 5;
      g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(b), 17.0f, SHADE);
      g.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(b), 17.0f, WHITE);
      g.DrawString(text, static_cast<float>(x + 5), static_cast<float>(y + 4), TOP_LEFT, WHITE);
    } else {
      const String base = util::Language::LT(u"広告読み込み中", String::Empty());
      // Measured with all three dots, so the box and the text's left edge stay still while the
      // dots change.
      const int32_t w = g.StringWidth(base + u"...");
      const int32_t h = g.GetFont().GetHeight();
      String text = base;
      // No dots to three, one more every 200 ms, starting over after 800 ms.
      for (int64_t i = 0; i < (Now() / 200) % 4; ++i) text = text + u".";
      const int32_t x = static_cast<int32_t>(gameW * 0.5f) - w / 2;
      const int32_t y = static_cast<int32_t>(gameH * 0.5f) - h / 2;
      g.FillRect(static_cast<float>(x - 12), static_cast<float>(y - 2), static_cast<float>(w + 24),
                 static_cast<float>(h + 4), SHADE);
      g.DrawRect(static_cast<float>(x - 13), static_cast<float>(y - 3), static_cast<float>(w + 26),
                 static_cast<float>(h + 6), WHITE);
      g.DrawString(text, static_cast<float>(x), static_cast<float>(y), TOP_LEFT, WHITE);
    }
  } catch (const std::exception&) {
    // A failure while drawing the box only loses the box.
  }
  // Reached after a failed draw as well, so the pushed font is taken off either way.
  g.PopFont();
  g.Scale(s);
}

}  // namespace ardel::stage::ad
