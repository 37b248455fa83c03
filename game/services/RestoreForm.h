// The purchase restore: the store's restore flow runs on a worker thread
// while the form stays on the stack; then the form closes, opens the form
// that follows (when given) and shows the flow's message below it. The flow
// is the store's (restoreFlow_); without a store the restore fails with no
// message.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

class RestoreForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_RESTORE = 906;
  // The store's restore flow: 1 restored, 0 failed; it fills the message.
  static inline std::function<int32_t(String& message)> restoreFlow_;

  explicit RestoreForm(std::shared_ptr<stage::form::FormBase> next)
      : MyFormBase(FORMID_RESTORE), next_(std::move(next)) {}
  ~RestoreForm() override;

  bool Init() override;
  bool Update() override;
  bool CheckMainWindow() override { return false; }
  String ToString() override { return u"RestoreForm"; }

  int32_t RestoreResult() const { return restoreResult_.load(); }
  String Message() const;
  // What the closing pushes: the following form and the message.
  bool Finished() const { return finished_; }

 private:
  std::shared_ptr<stage::form::FormBase> next_;
  mutable std::mutex lock_;
  String message_;
  std::atomic<int32_t> restoreResult_{-1};
  std::thread worker_;
  bool finished_ = false;
};

}  // namespace ardel::game
