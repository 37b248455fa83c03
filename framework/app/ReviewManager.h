// When the store-review request screen shows: a game starts the prompt with
// a wait in frames, the manager counts frames and pushes the screen, and the
// screen marks the prompt finished. The state survives restarts in the
// preferences, so the prompt is shown at most once, ever.
#pragma once

#include <cstdint>

namespace ardel::stage::ui {

class ReviewManager {
 public:
  ReviewManager() = delete;

  static constexpr int32_t STATE_NONE = 0, STATE_START = 1, STATE_SHOW = 2, STATE_FINISH = 3;
  static constexpr int32_t DEFAULT_WAIT = 0;
  static constexpr const char16_t* PREF_STATE = u"@REVIEW_MANAGER_STATE";
  static constexpr const char16_t* PREF_FRAME = u"@REVIEW_MANAGER_WAIT";

  // Reads the stored state and frame count.
  static void Initialize();
  // Starts the prompt unless it was ever started; -1 shows the screen at
  // once and finishes the prompt.
  static void Start(int32_t wait);
  // Once per frame: true on the frame it pushes the screen.
  static bool Update();
  static void Show();
  static void ChangeState(int32_t state, int32_t frame);
  static void Save();
  // Forgets the screen and returns to STATE_NONE.
  static void Reset();
  static bool IsFinish();

  static int32_t State() { return state_; }
  static int32_t Frame() { return frame_; }
  // Forgets everything read from the preferences (a new run of the process).
  static void ForgetLoaded();

 private:
  static void EnsureInitialized();

  static inline int32_t state_ = STATE_NONE;
  static inline int32_t frame_ = 0;
  static inline int32_t wait_ = 0;
  static inline bool formShown_ = false;
  static inline bool initialized_ = false;
};

}  // namespace ardel::stage::ui
