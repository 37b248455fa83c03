// Banner and full-screen ads shown by the companion plugin. AdMobView wraps
// the one banner view and says how much room it takes; InterstitialAd loads
// and shows a full-screen ad, drawing the game's own overlays while it waits
// (a box saying the ad loads, then a short countdown). No ad is shown in
// this build: ads are off (Config::ADMOB_ENABLE) and nothing makes an
// interstitial, so the overlays draw nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/app/services/AdViewServices.h"
#include "framework/base/String.h"
#include "framework/online/AdPluginServices.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::stage::ad {

struct AdSize {
  static constexpr int32_t BANNER = 0, FULL_BANNER = 1, LEADERBOARD = 2, MEDIUM_RECTANGLE = 3, SMART_BANNER = 4,
                           WIDE_SKYSCRAPER = 5, SAFEAREA_BANNER = 6;
};

class AdMobView {
 public:
  explicit AdMobView(std::shared_ptr<native::AdView> banner) : admob_(std::move(banner)) {}
  virtual ~AdMobView() = default;
  void Start();
  bool IsStart();
  bool IsLoad();
  // Takes the banner down and lets go of it.
  virtual void Dispose();
  // The banner's height in game pixels: with the smart size the banner's
  // own (0 without one), read on every call; otherwise 50 density pixels,
  // computed once; scaled by the resolution scale ratio.
  static int32_t GetAdHeight();
  // Keeps the position for the plugin ("ADMOB_POSITION") and drops the
  // banner, which the display makes again at its next update.
  static void SetAdmobPosition(int32_t pos);
  // Forgets the computed height (tests).
  static void ResetHeight() { adHeight_.store(-1); }

 private:
  std::shared_ptr<native::AdView> admob_;
  static inline std::atomic<int32_t> adHeight_{-1};
};

class InterstitialAd {
 public:
  // The plugin's state codes of an interstitial.
  struct State {
    static constexpr int32_t None = -1, Load = 0, Loaded = 1, Show = 2, Close = 3, Error = 10;
  };
  static constexpr int64_t COUNTDOWN_MILISECOND = 3000;
  static constexpr int64_t WAIT_MILLIS = 20000;

  InterstitialAd();
  virtual ~InterstitialAd() = default;
  // The unit id for the current language (one id, or "@ja id" / "@en id").
  void SetAdUnitId(const String& id);
  String AdUnitId() const { return adUnitId_; }
  // Starts loading and waits up to 20 s; whether the plugin made one. No
  // unit id is an ArgumentException ("広告IDが未設定").
  bool Load();
  int32_t GetState();
  bool IsLoaded();
  // Waits for a pending load, counts down, shows the ad until it leaves the
  // screen, then lets go of it. Blocks: for worker threads only.
  void Show();
  virtual void Dispose();
  static void DisableShowLoading() { showLoading_.store(false); }
  void SetEnabledCountDown(bool enabled) { isEnabledCountDown_.store(enabled); }
  // The overlay of the moment, once a frame after everything else; a
  // `bottom` of 0 or more (the first surface's, in screen pixels) stands for
  // the screen's height.
  static void DrawLoading(ui::Graphics& g, int32_t bottom = -1);
  // The countdown's number `elapsed` ms after it began (4 at 0, then 3, 2, 1).
  static int32_t CountDownNumber(int64_t elapsed);
  static bool IsShowLoading() { return showLoading_.load(); }
  static bool IsShowCountDown() { return showCountDown_.load(); }
  // The overlay flags back at rest (tests).
  static void ResetOverlay();
  // A shorter countdown for tests (0: the real one).
  static void SetCountDownForTesting(int64_t millis) { countDownForTesting_.store(millis); }

 private:
  void Wait(int64_t begin);
  static int64_t Now();
  String adUnitId_;
  std::shared_ptr<InterstitialObject> object_;
  static inline std::atomic<bool> showLoading_{false}, showCountDown_{false}, isEnabledCountDown_{false};
  static inline std::atomic<int64_t> showCountBegin_{0};
  static inline std::atomic<int64_t> countDownForTesting_{0};
};

}  // namespace ardel::stage::ad
