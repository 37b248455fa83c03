// The framework library pack "ardellib": the loaded pack, a named accessor
// per sprite set, and the drawing routines several screens and the shell
// share: the connecting spinner, the privacy-policy and payment-notice links,
// the auto-save animation, pad-button glyphs, the animated NEW label and the
// touch ripple. Everything runs on the drawing thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
class ResourcePack;
class Seb;
class SoundBase;
}  // namespace ardel::stage::ui

namespace ardel::R::Library {

class Ardellib {
 public:
  Ardellib() = delete;

  static constexpr int32_t BUTTON_LANGUAGE = 0, CONNECTING_BG = 1, CONNECTING_ANIM = 2, BALLOON = 3, BUTTON_CANCEL = 4,
                           RANKING = 5, LINKED = 6, UNLINKED = 7, SAFEAREA_BG = 8, IPHONEX = 9, SCREEN_CURSOR = 10,
                           BUTTON_MIGRATION = 11, DATA_TRANSFER = 12, BUTTONS_SWITCH = 13, WINDOW = 14,
                           PRIVACY_POLICY = 15, CURRENCY_POLICY = 16, AUTO_SAVE = 17, ZURIZURE = 18, BUTTONS_PS4 = 19,
                           EMOJI = 20, NEW = 21, STEAM_BG = 22, BUTTON_GAMEPAD = 23, SPLASH = 24, BUTTON_KEYBOARD = 25,
                           BUTTON_REVIEW = 26, RIGHT_CLICK = 27, BUTTON_STORAGE_DELETE = 28, BUTTONS_XBOX = 29,
                           REVIEW = 30;
  static constexpr int32_t SCREEN_CURSOR_WINDOW = 0, SCREEN_CURSOR_FINGER = 1, SCREEN_CURSOR_ZURIZURE = 2,
                           SCREEN_CURSOR_ZURIZURE_PS4 = 3;
  static constexpr int32_t IMG_TOUCH_EFFECT = 25;

  // The loaded pack; setting it also lets the shell draw glyphs, the screen
  // cursor and ripples from it.
  static const std::shared_ptr<stage::ui::ResourcePack>& resource() { return resource_; }
  static void SetResource(std::shared_ptr<stage::ui::ResourcePack> pack);
  static const std::vector<std::shared_ptr<stage::ui::Seb>>& seb();
  static const std::vector<std::shared_ptr<stage::ui::Image>>& img();
  static const std::vector<std::shared_ptr<stage::ui::SoundBase>>& sound();
  // The sprite set of the index (IndexOutOfRangeException when the pack has
  // none there).
  static stage::ui::Seb& Set(int32_t index);

  static stage::ui::Seb& ButtonLanguage() { return Set(BUTTON_LANGUAGE); }
  static stage::ui::Seb& ConnectingBg() { return Set(CONNECTING_BG); }
  static stage::ui::Seb& ConnectingAnim() { return Set(CONNECTING_ANIM); }
  static stage::ui::Seb& Balloon() { return Set(BALLOON); }
  static stage::ui::Seb& ButtonCancel() { return Set(BUTTON_CANCEL); }
  static stage::ui::Seb& Ranking() { return Set(RANKING); }
  static stage::ui::Seb& Linked() { return Set(LINKED); }
  static stage::ui::Seb& Unlinked() { return Set(UNLINKED); }
  static stage::ui::Seb& SafeareaBg() { return Set(SAFEAREA_BG); }
  static stage::ui::Seb& IPhoneX() { return Set(IPHONEX); }
  static stage::ui::Seb& ScreenCursor() { return Set(SCREEN_CURSOR); }
  static stage::ui::Seb& ButtonMigration() { return Set(BUTTON_MIGRATION); }
  static stage::ui::Seb& DataTransfer() { return Set(DATA_TRANSFER); }
  static stage::ui::Seb& ButtonsSwitch() { return Set(BUTTONS_SWITCH); }
  static stage::ui::Seb& Window() { return Set(WINDOW); }
  static stage::ui::Seb& PrivacyPolicy() { return Set(PRIVACY_POLICY); }
  static stage::ui::Seb& CurrencyPolicy() { return Set(CURRENCY_POLICY); }
  static stage::ui::Seb& AutoSave() { return Set(AUTO_SAVE); }
  static stage::ui::Seb& Zurizure() { return Set(ZURIZURE); }
  static stage::ui::Seb& ButtonsPs4() { return Set(BUTTONS_PS4); }
  static stage::ui::Seb& Emoji() { return Set(EMOJI); }
  static stage::ui::Seb& NewText() { return Set(NEW); }
  static stage::ui::Seb& SteamBg() { return Set(STEAM_BG); }
  static stage::ui::Seb& ButtonGamePad() { return Set(BUTTON_GAMEPAD); }
  static stage::ui::Seb& Splash() { return Set(SPLASH); }
  static stage::ui::Seb& ButtonKeyboard() { return Set(BUTTON_KEYBOARD); }
  static stage::ui::Seb& ButtonReview() { return Set(BUTTON_REVIEW); }
  static stage::ui::Seb& RightClick() { return Set(RIGHT_CLICK); }
  static stage::ui::Seb& ButtonStorageDelete() { return Set(BUTTON_STORAGE_DELETE); }
  static stage::ui::Seb& ButtonsXbox() { return Set(BUTTONS_XBOX); }
  static stage::ui::Seb& Review() { return Set(REVIEW); }

  // Every pad glyph drawn is reported to the current form as its cancel button.
  static inline bool AutoCancelJoystick = true;
  // The sites of the policy pages (configuration; the paths are fixed).
  static inline String PrivacyPolicySite = u"https://www.ardel.example";
  static inline String PortalSite = u"https://portal.ardel.example";
  // The clock of the connecting animation (milliseconds).
  static inline std::function<int64_t()> Clock;

  static void DrawConnectingAnim(stage::ui::Graphics& g, bool bg);
  static void DrawConnectingAnim(stage::ui::Graphics& g, int32_t x, int32_t y, bool bg);
  static void DrawPrivacyPolicy(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t anchor) {
    DrawPrivacyPolicy(g, x, y, 3, anchor);
  }
  static void DrawPrivacyPolicy(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t touchId, int32_t anchor);
  static void DrawCurrencyPolicy(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t style, int32_t anchor) {
    DrawCurrencyPolicy(g, x, y, style, 3, anchor);
  }
  static void DrawCurrencyPolicy(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t style, int32_t touchId,
                                 int32_t anchor);
  static void SetAutoSavePosition(int32_t x, int32_t y) { autosaveX_ = x, autosaveY_ = y; }
  static void DrawAutoSaveAnim(stage::ui::Graphics& g, bool bg, bool scaling);
  static void DrawButtons(stage::ui::Graphics& g, float x, float y, int32_t buttonFrame, int32_t layer,
                          bool autoKeyReverse) {
    DrawButtons(g, x, y, buttonFrame, layer, autoKeyReverse, false);
  }
  static void DrawButtons(stage::ui::Graphics& g, float x, float y, int32_t buttonFrame, int32_t layer,
                          bool autoKeyReverse, bool force);
  static void DrawNewText(stage::ui::Graphics& g, float x, float y, int32_t frame, float scale);
  static void DrawTouchEffect(stage::ui::Graphics& g, float x, float y, int32_t frame, int32_t maxFrame);

  // The animation counters (for tests and diagnostics).
  static int32_t ConnectingFrame() { return connectingFrame_; }
  static int64_t LastConnectingTime() { return lastConnectingTime_; }
  static int32_t AutosaveFrame() { return autosaveFrame_; }
  static void ResetAnimations() { lastConnectingTime_ = 0, connectingFrame_ = 0, autosaveFrame_ = 0; }

 private:
  static inline std::shared_ptr<stage::ui::ResourcePack> resource_;
  static inline int64_t lastConnectingTime_ = 0;
  static inline int32_t connectingFrame_ = 0;
  static inline int32_t autosaveFrame_ = 0;
  static inline int32_t autosaveX_ = 0, autosaveY_ = 0;
};

}  // namespace ardel::R::Library
