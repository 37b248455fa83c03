// A one-time help card for pad players on the screen cursor: one button
// switches the pad into cursor mode, the stick moves the cursor, the confirm
// buttons act like a touch, the same button switches back. It closes when
// cursor mode ends, on confirm, on back or on any touch, and shows at most
// once per run.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/form/library/LibraryFormBase.h"

namespace ardel::stage::form {

class ControllerForm : public LibraryFormBase {
 public:
  static constexpr int32_t FRAME_MAX = 24;
  // The card has been shown in this run.
  static inline std::atomic<bool> disp{false};

  // Pushes a card on the application's form manager unless one was shown
  // already in this run.
  static void Start();

  ControllerForm() : LibraryFormBase(FORMID_CONTROLLER) {}
  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override { return LibraryFormBase::Finish(), true; }
  int32_t Frame() const { return frame_; }

 private:
  int32_t frame_ = 0;
};

}  // namespace ardel::stage::form
