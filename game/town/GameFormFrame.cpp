// The town screen's work of every drawn frame that moves the cursor: the
// cell under it, the select key's tap, the glide to a point, the cursor
// keys with their acceleration and the flick's carry, and the count of
// frames since the last pinch.
#include <algorithm>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

// The canvas's key bits.
constexpr int32_t kKeyLeft = 0x10000, kKeyUp = 0x20000, kKeyRight = 0x40000, kKeyDown = 0x80000, kKeySelect = 0x100000;
// The r key: the placing bar's "回転" where that button is drawn.
constexpr int32_t kKeyRotate = 0x40000000;
// The t and v keys: the build-assist buttons' view turn and assist mode.
constexpr int32_t kKeyViewTurn = 0x8000000, kKeyAssistMode = 0x4000000;

}  // namespace

std::array<int32_t, 2> GameForm::KeyStep(int32_t keys, int32_t pressCount) {
  const int32_t s = pressCount <= 3 ? 3 : pressCount <= 20 ? 6 : 12;
  const int32_t d = pressCount <= 3 ? 4 : pressCount <= 20 ? 8 : 10;
  const bool up = (keys & kKeyUp) != 0, down = (keys & kKeyDown) != 0, right = (keys & kKeyRight) != 0,
             left = (keys & kKeyLeft) != 0;
  if (right && up && !down && !left) return {d, -d / 2};
  if (right && down && !up && !left) return {d, d / 2};
  if (up && left && !down && !right) return {-d, -d / 2};
  if (down && left && !up && !right) return {-d, d / 2};
  if (up) return {0, -s};
  if (down) return {0, s};
  if (right) return {s, 0};
  if (left) return {-s, 0};
  return {0, 0};
}

bool GameForm::MoveCursor(int32_t keys) {
  AppData& app = AppData::GetInstance();
  const int32_t oldX = app.SaveI(AppData::SAVEI_CURSOR_X), oldY = app.SaveI(AppData::SAVEI_CURSOR_Y);
  keys &= kKeyLeft | kKeyUp | kKeyRight | kKeyDown;
  if (keys != 0) focusWait_ = 60;
  if (state_ == STATE_MAIN && keys == 0) {
    cursorPressCnt_ = 0;
    CarryFlick();
  } else {
    ++cursorPressCnt_;
    if (touchCursorRevision_) {
      ResetCursor();
      touchCursorRevision_ = false;
    }
    const auto step = KeyStep(keys, cursorPressCnt_);
    SetCursor(app.SaveI(AppData::SAVEI_CURSOR_X) + step[0], app.SaveI(AppData::SAVEI_CURSOR_Y) + step[1]);
    touchCameraSpeedX_ = touchCameraSpeedZ_ = 0;
  }
  if (app.SaveI(AppData::SAVEI_CURSOR_X) == oldX && app.SaveI(AppData::SAVEI_CURSOR_Y) == oldY) {
    cursorHideWait_ = std::max(cursorHideWait_ - 1, 0);
    return false;
  }
  cursorHideWait_ = CURSOR_HIDE_WAIT;
  return true;
}

void GameForm::RotateByKey() {
  // The button's own condition: the bar drawn, "回転" among its buttons.
  if (!IsBuildBarDrawn()) return;
  const std::vector<int32_t> list = GetBtnList();
  if (std::find(list.begin(), list.end(), static_cast<int32_t>(BTN::ROTATE)) == list.end()) return;
  TouchEvent_Rotate(stage::surface::TouchEvent::TYPE_CLICK);
}

void GameForm::BuildAssistByKeys() {
  const auto host = surface::ScreenHostServices::Get();
  const bool turn = host->IsKeyPulse(kKeyViewTurn), mode = host->IsKeyPulse(kKeyAssistMode);
  if ((!turn && !mode) || !IsBuildAssistBtnDrawn()) return;
  if (turn) ButtonEvent_BuildAssistBtn(1);
  if (mode) ButtonEvent_BuildAssistBtn(0);
}

void GameForm::UpdateCursorFrame() {
  if (map_ == nullptr) return;
  const auto host = surface::ScreenHostServices::Get();
  InitCursorPos();
  if (host->IsKeyPulse(kKeySelect)) ExecuteClickEvent(curCelPos_);
  if (host->IsKeyPulse(kKeyRotate)) RotateByKey();
  BuildAssistByKeys();
  UpdateFollowing();
  if (focusPos_ != nullptr) {
    if (Focus(focusPos_->X, focusPos_->Y, focusSpeed_)) {
      if (state_ == STATE_USE_AREA_DEED) {
        UpdateAreaOpening();
        return;
      }
      focusPos_ = nullptr;
      isFocus_ = false;
      if (!keepStateAfterFocus_) ChangeState(STATE_MAIN);
      keepStateAfterFocus_ = false;
    }
    return;
  }
  if (!isFocus_) {
    MoveCursor(host->KeyState());
    if (stage::Config::DEBUG && !isPinch_) pinchScaleFrame_ = std::min(pinchScaleFrame_ + 1, PINCH_SCALE_HIDE_FRAME);
  }
}

}  // namespace ardel::game
