// The desktop edition's on-screen buttons (controller settings, keyboard
// settings and a one-time store-review button) and its controller-state
// stubs. The buttons draw only when the configured platform is x86; this
// build's platform is Android, so outside the editor they draw nothing. The
// controller operations have no desktop store counterpart and do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class Graphics;
class Image;

class SteamInputManager {
 public:
  static constexpr const char16_t* PREF_STEAM_REVIEW = u"@STEAM_THANKS";
  static constexpr int32_t KIND_CONTROLLER = 20211130, KIND_KEYBOARD = 20220329, KIND_REVIEW = 20220418;
  static constexpr int32_t SHEET_CONTROLLER = 23, SHEET_KEYBOARD = 25, SHEET_REVIEW = 26, SHEET_RIGHT_CLICK = 27;
  static constexpr int64_t DEBUG_HOLD_MS = 3000;
  // The touch event types the buttons react to.
  static constexpr int32_t TYPE_ENTER = 2, TYPE_CLICK = 5, TYPE_ON = 13;
  static constexpr int32_t FLAG_MAX_PRIORITY = 4;
  static constexpr int32_t ANCHOR_LEFT = 1, ANCHOR_RIGHT = 4, ANCHOR_TOP = 16, ANCHOR_BOTTOM = 64;

  // What a button registers with its rectangle; the drawing screen turns it
  // into a touch option of its surface.
  struct ButtonTouch {
    int32_t flags = 0;
    int32_t margin = 0;  // on every side
    int32_t button = -1;
    int32_t buttonScale = 100;
    std::function<void(int32_t type)> onTouch;
  };
  using AddTouchDelegate = std::function<void(Graphics& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                                              int32_t kind, const ButtonTouch& option)>;

  class Button {
   public:
    explicit Button(String name) : name_(std::move(name)) {}
    virtual ~Button() = default;
    virtual void Update() { pulse_ = false, X = 0, Y = 0, State = false; }
    virtual std::shared_ptr<Image> GetImage() { return nullptr; }
    virtual bool Check() { return false; }
    bool Pulse() {
      const bool p = pulse_;
      pulse_ = false;
      return p;
    }
    const String& Name() const { return name_; }
    explicit operator bool() const { return State; }
    bool operator!() const { return !State; }
    // Inverts the colours of a picture whose visible pixels are all white
    // (every channel at 0.9 or more), so that a white glyph becomes dark.
    static void CreateVisibility(const std::shared_ptr<Image>& img);

    float X = 0, Y = 0;
    bool State = false;

   protected:
    bool pulse_ = false;
    std::shared_ptr<Image> image_;
    String file_;
    String name_;
  };
  class DigialButton : public Button {
   public:
    using Button::Button;
    std::shared_ptr<Image> GetImage() override { return image_; }
  };
  class AnalogButton : public Button {
   public:
    using Button::Button;
    std::shared_ptr<Image> GetImage() override { return image_; }
  };

  // The pad's buttons by name; all stay released in this build.
  struct Buttons {
    static inline DigialButton Up{u"Up"}, Down{u"Down"}, Left{u"Left"}, Right{u"Right"}, SoftL{u"L"}, SoftR{u"R"},
        TriggerL{u"TriggerL"}, TriggerR{u"TriggerR"}, Start{u"Start"}, Option{u"Option"}, Select{u"A"}, Back{u"B"},
        X{u"X"}, Y{u"Y"};
    static inline AnalogButton StickL{u"StickL"}, StickR{u"StickR"};
  };

  SteamInputManager() = delete;

  static void Update() {}
  static void ShowBindingPanel() {}
  static void Vibrator(int64_t ms) { (void)ms; }
  static void StartVibration() {}
  static void StopVibration() {}
  static void Dipose() {}
  static bool HasController() { return false; }
  static bool IsSteamDeck() { return false; }
  static std::shared_ptr<Image> GetDPadImage() { return dpadImage_; }
  static std::shared_ptr<Image> GetMouseButtonImage(int32_t button);

  static void DrawButton(Graphics& g, int32_t x, int32_t y, int32_t id, const AddTouchDelegate& add);
  static void DrawKeyboardButton(Graphics& g, int32_t x, int32_t y, int32_t id, const AddTouchDelegate& add);
  static void DrawReviewButton(Graphics& g, int32_t x, int32_t y, int32_t anchor, int32_t id,
                               const AddTouchDelegate& add) {
    DrawReviewButton(g, x, y, 1.0f, anchor, id, add, -1);
  }
  static void DrawReviewButton(Graphics& g, int32_t x, int32_t y, int32_t anchor, int32_t id,
                               const AddTouchDelegate& add, int32_t button) {
    DrawReviewButton(g, x, y, 1.0f, anchor, id, add, button);
  }
  static void DrawReviewButton(Graphics& g, int32_t x, int32_t y, float scale, int32_t anchor, int32_t id,
                               const AddTouchDelegate& add) {
    DrawReviewButton(g, x, y, scale, anchor, id, add, -1);
  }
  static void DrawReviewButton(Graphics& g, int32_t x, int32_t y, float scale, int32_t anchor, int32_t id,
                               const AddTouchDelegate& add, int32_t button);

  // The maker's control-map page and the store's product pages (settings;
  // placeholders that never resolve until a build sets its own).
  static inline String ControlMapSite = u"https://www.ardel.example";
  static inline String StoreProtocolPage = u"https://store.example.invalid/app";
  static inline String StoreProductPage = u"https://store.example.invalid/";

  // -1 until the first review-button draw reads the stored state.
  static int32_t SteamThanksState() { return steamThanksState_; }
  // Forgets the state read (a new run).
  static void ResetForNewRun() { steamThanksState_ = -1, downButtonTime_ = 0; }

 private:
  static bool DesktopPlatform();
  static void DebugHold(int32_t type);
  static inline std::shared_ptr<Image> dpadImage_;
  static inline int32_t steamThanksState_ = -1;
  static inline int64_t downButtonTime_ = 0;
};

class XboxManager {
 public:
  XboxManager() = delete;
  static void Create() {}
  static void Update() {}
  static void Initialize() { initialized_ = true; }
  static void Finish();
  static void DrawGamerTag(Graphics& g) { (void)g; }
  static void DrawGamerTag(Graphics& g, int64_t x, int64_t y) { (void)g, (void)x, (void)y; }
  // The console edition's start-up error dialog; blocks until it closes.
  static void ShowErrorDialog(const String& title, int32_t code);
  static bool Initialized() { return initialized_; }
  static bool StopExecution() { return stopExecution_; }

 private:
  static inline bool initialized_ = false;
  static inline bool stopExecution_ = false;
};

}  // namespace ardel::stage::ui
