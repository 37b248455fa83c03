/*
 * Init hands the flow to a worker thread, and Update, called on the frame loop, polls
 * restoreResult_ (-1 running, 0 failed, 1 restored) and closes the form once. message_ crosses
 * between the threads under lock_.
 */
#include "game/services/RestoreForm.h"

#include "game/forms/SubForm.h"

namespace ardel::game {

RestoreForm::~RestoreForm() {
  // Destroying a std::thread that is still joinable ends the program, so this waits for the flow,
  // however long it takes.
  if (worker_.joinable()) worker_.join();
}

String RestoreForm::Message() const {
  std::lock_guard<std::mutex> hold(lock_);
  return message_;
}

bool RestoreForm::Init() {
  MyFormBase::Init();
  SetSoftLabel(String::Empty(), String::Empty(), String(), String());
  restoreResult_.store(-1);
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread([this] {
    String message;
    int32_t result = 0;
    try {
      if (restoreFlow_) result = restoreFlow_(message);
    } catch (const std::exception&) {
      result = 0;
    }
    {
      std::lock_guard<std::mutex> hold(lock_);
      message_ = message;
    }
    // Stored last, so that a frame which sees a result also finds the message in place.
    restoreResult_.store(result == 1 ? 1 : 0);
  });
  return true;
}

bool RestoreForm::Update() {
  MyFormBase::Update();
  if (restoreResult_.load() == -1 || finished_) return true;
  finished_ = true;
  Pop();
  // Both go directly above this form: the message ends up below the next.
  if (next_) FormBase::Push(next_);
  const String message = Message();
  if (!message.IsNullOrEmpty()) MyFormBase::Push(message);
  return true;
}

}  // namespace ardel::game
