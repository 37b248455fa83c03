// The review prompt's states, its frame count and their preferences.
#include "framework/app/ReviewManager.h"

#include "framework/app/services/ReviewScreenServices.h"
#include "framework/io/storage/PlayerPrefs.h"

namespace ardel::stage::ui {

using io::PlayerPrefs;

void ReviewManager::Initialize() {
  state_ = PlayerPrefs::GetInt(PREF_STATE, 0);
  frame_ = PlayerPrefs::GetInt(PREF_FRAME, 0);
  initialized_ = true;
}

void ReviewManager::EnsureInitialized() {
  if (!initialized_) Initialize();
}

void ReviewManager::Start(int32_t wait) {
  EnsureInitialized();
  // A state loaded from an earlier run counts too, so a repeated call leaves the running wait and
  // count untouched.
  if (state_ != STATE_NONE) return;
  wait_ = wait;
  ChangeState(STATE_START, 0);
  // wait_ is already -1 here, so Show passes false to the screen service; any wait of 0 or more
  // passes true.
  if (wait == -1) {
    Show();
    ChangeState(STATE_FINISH, 0);
  }
}

bool ReviewManager::Update() {
  EnsureInitialized();
  if (state_ == STATE_START) {
    frame_ += 1;
    // With a wait of 3, two calls return false and the third pushes the screen; a wait of 0 pushes
    // on the first.
    if (frame_ < wait_) return false;
    ChangeState(STATE_SHOW, 0);
  }
  // formShown_ is not stored, so a restart in STATE_SHOW pushes the screen again.
  if (state_ == STATE_SHOW && !formShown_) {
    Show();
    return true;
  }
  return false;
}

void ReviewManager::Show() {
  formShown_ = true;
  Service<ReviewScreenServices>::Get()->PushReviewScreen(wait_ >= 0);
}

void ReviewManager::ChangeState(int32_t state, int32_t frame) {
  state_ = state;
  frame_ = frame;
  Save();
}

void ReviewManager::Save() {
  PlayerPrefs::SetInt(PREF_STATE, state_);
  PlayerPrefs::SetInt(PREF_FRAME, frame_);
  PlayerPrefs::Save();
}

void ReviewManager::Reset() {
  EnsureInitialized();
  formShown_ = false;
  ChangeState(STATE_NONE, 0);
}

bool ReviewManager::IsFinish() { return state_ == STATE_FINISH; }

// Leaves the preferences alone; the next EnsureInitialized reads them again.
void ReviewManager::ForgetLoaded() {
  state_ = STATE_NONE;
  frame_ = 0;
  wait_ = 0;
  formShown_ = false;
  initialized_ = false;
}

}  // namespace ardel::stage::ui
