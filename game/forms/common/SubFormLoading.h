// The loading screen: a small "読み込み中" window with a running animation
// while a worker thread loads a save slot (falling back to the slot's backup
// record), then the town form takes over. The worker only publishes its
// outcome through an atomic status (release); the frame loop reads it
// (acquire) and does everything else that touches the game: it drops the
// save after a failed load, shows "ロードに失敗しました" and closes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::java::lang {
class JThread;
}

namespace ardel::game {

namespace layout {
extern const Layout kSubFormLoading;
}

class SubFormLoading : public LayoutScreen {
 public:
  static constexpr int32_t FORM_EDITOR_LOADING = 22;
  static constexpr int32_t ANIMATION_STEP = 12, SPRITE_ID = 3;
  SubFormLoading();

 protected:
  void UpdateAnimation() override;
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormLoadingSub : public SubFormLoading {
 public:
  // FAILED is set by the worker when neither the slot nor its backup loads;
  // the next update handles it once and moves on to FAILED_SHOWN.
  enum class STATUS : int32_t { NONE = 0, START_LOAD = 1, FINISH = 2, FAILED = 3, FAILED_SHOWN = 4 };
  static constexpr int32_t LOADING_FPS = 120, NORMAL_FPS = 20;

  explicit SubFormLoadingSub(int32_t slotNum);
  ~SubFormLoadingSub() override;

  bool Update() override;
  void LoadGame(int32_t slot);
  STATUS Status() const { return static_cast<STATUS>(job_->status.load(std::memory_order_acquire)); }
  // Waits for the worker (tests and the destructor).
  void JoinWorker();
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  using SubFormEx::OnTouch;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  int32_t slotNum_;

 private:
  // What the worker shares with the frame loop: the status and, written
  // before a FAILED status is published, the failure's text.
  struct Job {
    std::atomic<int32_t> status{static_cast<int32_t>(STATUS::NONE)};
    std::string failure;
  };
  static void RunLoad(const std::shared_ptr<Job>& job, int32_t slot);
  void FailedLoad();

  std::shared_ptr<Job> job_ = std::make_shared<Job>();
  std::unique_ptr<java::lang::JThread> worker_;
};

}  // namespace ardel::game
