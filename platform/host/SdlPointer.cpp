// SDL finger and mouse events as the host's touches and mouse.
#include "platform/host/SdlPointer.h"

#include <algorithm>

namespace ardel::platform {

using stage::ui::HostTouch;

namespace {

// Small finger ids as the shell numbers touches: SDL's ids may be large.
int32_t FingerNumber(int64_t id) { return static_cast<int32_t>(id & 0x7FFFFFFF); }

}  // namespace

// A finger at rest or not yet listed can take an event at once. If its Began is still unread, a
// motion in the same turn would overwrite it with Moved, and the shell would miss the press.
bool SdlPointer::NeedsFlush(const SDL_TouchFingerEvent& e) const {
  for (const HostTouch& t : touches_) {
    if (t.fingerId == FingerNumber(e.fingerId)) return t.phase != HostTouch::Stationary;
  }
  return false;
}

void SdlPointer::Finger(uint32_t type, const SDL_TouchFingerEvent& e, int32_t width, int32_t height) {
  const int32_t id = FingerNumber(e.fingerId);
  auto it = std::find_if(touches_.begin(), touches_.end(), [id](const HostTouch& t) { return t.fingerId == id; });
  // Timing is keyed by SDL's full finger id, while the touch list uses the shortened number.
  auto time = std::find_if(timing_.begin(), timing_.end(), [&e](const Timing& t) { return t.finger == e.fingerId; });
  float dt = 0;
  if (time != timing_.end()) {
    // The subtraction is done in unsigned milliseconds, so it stays right when SDL's counter
    // wraps. Stamps 1000 and 1016 give 0.016 seconds; a finger's first event keeps 0.
    dt = static_cast<float>(e.timestamp - time->lastMs) / 1000.0f;
    time->lastMs = e.timestamp;
  } else {
    timing_.push_back(Timing{e.fingerId, e.timestamp});
  }
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  HostTouch t;
  t.fingerId = id;
  t.x = e.x * w;
  // With a height of 480, e.y = 0.25 becomes 480 - 120 = 360. The delta below is a difference, so
  // it only changes sign.
  t.y = h - e.y * h;
  t.deltaX = e.dx * w;
  t.deltaY = -e.dy * h;
  t.deltaTime = dt;
  if (type == SDL_FINGERDOWN) {
    t.phase = HostTouch::Began;
    t.deltaX = t.deltaY = 0;
    // A leftover entry with the same number goes first, so the list holds one touch per finger.
    if (it != touches_.end()) touches_.erase(it);
    touches_.push_back(t);
  } else if (it == touches_.end()) {
    // A finger that was never seen going down: reported as it is.
    t.phase = type == SDL_FINGERUP ? HostTouch::Ended : HostTouch::Moved;
    touches_.push_back(t);
  } else {
    t.phase = type == SDL_FINGERUP ? HostTouch::Ended : HostTouch::Moved;
    *it = t;
  }
  pending_ = true;
}

// Must run after the shell has read the touches, since it drops the ended ones and clears the
// phases that NeedsFlush tests.
void SdlPointer::Advance() {
  std::vector<HostTouch> kept;
  for (HostTouch t : touches_) {
    if (t.phase == HostTouch::Ended || t.phase == HostTouch::Canceled) {
      // Forgetting the timing makes a reused finger id start again with a zero deltaTime.
      std::erase_if(timing_, [&t](const Timing& m) { return FingerNumber(m.finger) == t.fingerId; });
      continue;
    }
    t.phase = HostTouch::Stationary;
    t.deltaX = t.deltaY = 0;
    kept.push_back(t);
  }
  touches_ = std::move(kept);
  pending_ = false;
}

void SdlPointer::MouseEvent(const SDL_Event& e, int32_t height) {
  const float h = static_cast<float>(height);
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      mouse_.x = static_cast<float>(e.motion.x);
      // Mouse positions arrive in window units, not normalised like a finger's, so they are
      // flipped but not scaled.
      mouse_.y = h - static_cast<float>(e.motion.y);
      mouse_.present = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT) mouse_.left = down;
      // Set on the press only, so the click count can still be read after the release.
      if (e.button.button == SDL_BUTTON_LEFT && down) mouse_.clicks = e.button.clicks;
      if (e.button.button == SDL_BUTTON_RIGHT) mouse_.right = down;
      mouse_.x = static_cast<float>(e.button.x);
      mouse_.y = h - static_cast<float>(e.button.y);
      mouse_.present = true;
      break;
    }
    default:
      break;
  }
}

}  // namespace ardel::platform
