// The one-time set-up of the form-editor runtime, run when screens are
// built: the runtime's global defaults, the touch ids of the key states, the
// platform id, and the inline pictures of rich text (registered by the
// first screen built after the boot form, once the game's sprites exist,
// in each program run).
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace ardel::RuDoviRediro {

struct FormEditorConfig {
  static constexpr int32_t FPS = 30;
};

class FormEditorInitialize {
 public:
  // Columns of the key states' touch parameters (Key::TOUCHPARAMS).
  static constexpr int32_t TPARAM_LEFT = 0, TPARAM_RIGHT = 1, TPARAM_TOP = 2, TPARAM_BOTTOM = 3, TPARAM_COLLISION = 4,
                           TPARAM_SCREEN = 5;
  // Once per process: the defaults, the key states' touch ids, the platform id.
  // Any thread may call it (the boot's loader does, after the first screen
  // has): the first call does the work and later ones wait for it to end.
  static void Init();
  // Once per program run, and never while the boot form is the current form:
  // registers the inline pictures.
  static void InitPictograms();
  // At a program run's start: the inline pictures an earlier run registered
  // are dropped (they hold that run's sprites, which this run's boot
  // disposes when it loads its own), and the first screen built after the
  // boot registers them again from the new ones.
  static void ForgetPictograms();

  static bool IsInitialized() { return isInitialized_.load(std::memory_order_acquire); }
  static bool IsAddedPictograms() { return isAddedPictograms_; }
  // Forgets both set-ups so that tests can run them again.
  static void ResetForTest() { isInitialized_.store(false), isAddedPictograms_ = false; }
  // The runtime's global defaults (Init applies them once; tests apply them
  // again so that each starts from the running program's settings).
  static void InitConfig();

 private:
  static void AddPictograms();

  static inline std::atomic<bool> isInitialized_{false};
  static inline std::mutex initLock_;
  static inline bool isAddedPictograms_ = false;
};

}  // namespace ardel::RuDoviRediro
