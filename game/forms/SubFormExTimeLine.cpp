// The timeline of a screen: frame events run as the frame counter reaches
// them (sound, hook, stop, wait, close, jump to another event's frame), and
// the key frames' values along it.
#include "framework/io/runtime/Log.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/Sound.h"

namespace ardel::game {

// The first match in list order wins, so of two events on one frame the later one is not found
// here. The pointer aims into listFrameEvents_ and must not be used after that list changes.
const MyFrameEvent* SubFormEx::FindEventByFrame(int32_t frame) const {
  for (const auto& e : listFrameEvents_)
    if (e.frameId_ == frame) return &e;
  return nullptr;
}

const MyFrameEvent* SubFormEx::FindEventById(int32_t eventId) const {
  for (const auto& e : listFrameEvents_)
    if (e.eventId_ == eventId) return &e;
  return nullptr;
}

bool SubFormEx::UpdateEvent(const MyFrameEvent* frameEvent) { return RunEvent(frameEvent, true); }

// Runs one event and the chain of jumps it starts. A chain longer than the
// number of events must hold a cycle without a stop, wait or end, which
// would never return: it is cut there, the timeline stopped and logged.
bool SubFormEx::RunEvent(const MyFrameEvent* frameEvent, bool runChain) {
  // Cleared before the null test, so even a frame without an event drops a pending wait.
  waitFrameCounter_ = -1;
  if (!frameEvent) return false;
  const size_t limit = listFrameEvents_.size();
  // A jump answers true, wherever the chain it starts comes to rest.
  bool jumped = false;
  // With 3 events in the list, three jumps are followed; the event reached by the third still
  // runs, and a fourth jump is cut.
  for (size_t jumps = 0;; ++jumps) {
    // Copied: a hook may change the event list.
    const MyFrameEvent e = *frameEvent;
    if (e.seId_ != -1) {
      if (e.isJingle_)
        RuDoviRediro::Sound::PlayJingle(e.seId_);
      else
        RuDoviRediro::Sound::PlaySe(e.seId_);
    }
    // The hook runs before the flags below are applied, so the event's own stop or wait has the
    // last word on isPlayTimeLine_.
    if (e.eventId_ != maxTimeLineEventId) OnTimeLineEvent(e.eventId_);
    if (e.isStop_) {
      // Stop wins over wait: with both set, waitFrameCounter_ stays at -1.
      isPlayTimeLine_ = false;
    } else if (e.isWait_) {
      isPlayTimeLine_ = false;
      waitFrameCounter_ = e.waitFrame_;
    }
    if (e.isEnd_) {
      Pop(false);
      return true;
    }
    // maxTimeLineEventId as the target means no jump. An unknown target ends the chain in the same
    // way.
    if (e.gotoEventId_ == maxTimeLineEventId || !runChain) return jumped;
    const MyFrameEvent* next = FindEventById(e.gotoEventId_);
    if (!next) return jumped;
    if (jumps >= limit) {
      isPlayTimeLine_ = false;
      stage::util::Log::Info(String(u"timeline jumps form a cycle; stopped in ") + EventName());
      return true;
    }
    // The whole and the fractional position move together. AdvanceTimeLine derives the whole one
    // from the fraction, so a jump that set just one would be undone by the next step.
    currentTimeLineFrameId_ = next->frameId_;
    fCurrentTimeLineFrameId_ = static_cast<float>(next->frameId_);
    frameEvent = next;
    jumped = true;
  }
}

// A frame of -1 leaves the timeline untouched. Playing starts after the event has run, so isPlay
// is applied on top of a stop or wait in it.
void SubFormEx::SetCurrentTimeLineFrame(int32_t frame, bool isPlay) {
  if (frame == -1) return;
  currentTimeLineFrameId_ = frame;
  fCurrentTimeLineFrameId_ = static_cast<float>(frame);
  if (const MyFrameEvent* e = FindEventByFrame(frame)) {
    // Read before UpdateEvent, whose hook may change the list and leave e dangling.
    const int32_t id = e->eventId_;
    UpdateEvent(e);
    OnTimeLineEvent(id);
  }
  if (isPlay) PlayTimeLine();
}

void SubFormEx::GotoTimeLineFrame(int32_t eventId, bool isResetOldCurentTimeLineFrameId) {
  const MyFrameEvent* e = FindEventById(eventId);
  if (!e) return;
  // Forgetting the old frame lets AdvanceTimeLine run the next frame's event even if that frame
  // was the last one handled. After a jump to 10 with the old frame at 11, the step to 11 would
  // otherwise be taken as no change.
  if (isResetOldCurentTimeLineFrameId) oldCurrentTimeLineFrameId_ = -1;
  currentTimeLineFrameId_ = e->frameId_;
  fCurrentTimeLineFrameId_ = static_cast<float>(e->frameId_);
  UpdateEvent(e);
}

int32_t SubFormEx::GetTimeLineFrame(int32_t eventId) const {
  const MyFrameEvent* e = FindEventById(eventId);
  return e ? e->frameId_ : -1;
}

int32_t SubFormEx::GetCurrentFrameEvent() const {
  const MyFrameEvent* e = FindEventByFrame(currentTimeLineFrameId_);
  return e ? e->eventId_ : -1;
}

// A step of exactly 1 or -1 looks at the landing frame alone. Other steps walk over each frame
// passed, so a step of 3 from frame 10 runs the events of 11, 12 and 13.
void SubFormEx::AdvanceTimeLine() {
  const float p = TimeLineFramePlusValue;
  if (p == 1.0f || p == -1.0f) {
    fCurrentTimeLineFrameId_ += p;
    currentTimeLineFrameId_ = ScreenInt(fCurrentTimeLineFrameId_);
    // Wrapped before the comparison below, so frame 0's event runs in the same step: with 60
    // frames, 59 goes to 60 and then to 0.
    if (currentTimeLineFrameId_ >= maxTimeLineFrameNum_) {
      currentTimeLineFrameId_ = 0;
      fCurrentTimeLineFrameId_ = 0;
    }
    if (currentTimeLineFrameId_ != oldCurrentTimeLineFrameId_) {
      UpdateEvent(FindEventByFrame(currentTimeLineFrameId_));
      oldCurrentTimeLineFrameId_ = currentTimeLineFrameId_;
    }
    return;
  }
  oldCurrentTimeLineFrameId_ = currentTimeLineFrameId_;
  const int32_t from = currentTimeLineFrameId_;
  fCurrentTimeLineFrameId_ += p;
  currentTimeLineFrameId_ = ScreenInt(fCurrentTimeLineFrameId_);
  // The bound is read again on each pass. An event at 11 that jumps back to frame 2 ends a walk
  // from 10 to 13, and 12 and 13 do not run.
  for (int32_t f = from + 1; f <= currentTimeLineFrameId_; ++f) {
    if (isPlayTimeLine_ && f >= maxTimeLineFrameNum_) {
      currentTimeLineFrameId_ = 0;
      fCurrentTimeLineFrameId_ = 0;
      break;
    }
    UpdateEvent(FindEventByFrame(f));
    oldCurrentTimeLineFrameId_ = currentTimeLineFrameId_;
  }
}

// ---------------------------------------------------------------------------
// Key frames

KeyFrame KeyFrame::OfObject(int32_t x, int32_t y, int32_t width, int32_t height, int32_t alpha) {
  KeyFrame k;
  k.x_ = x, k.y_ = y, k.width_ = width, k.height_ = height, k.alpha_ = alpha;
  // Full size and no rotation, so the object's plain state can serve as a key frame; PoseAt reads
  // a rotation of -1 as angle 0 when it tweens from it.
  k.scale_ = 100, k.rotateRate_ = -1;
  return k;
}

const KeyFrame* KeyFrame::Covering(std::span<const KeyFrame> list, int32_t frame) {
  for (const KeyFrame& k : list)
    if (k.Covers(frame)) return &k;
  return nullptr;
}

// Without a tween the frame's own values are the pose and previous is ignored. With one, the
// values move from previous to this frame over frameNum_ frames. isConstSpeed_ affects position
// and rotation; scale, size and alpha use GetPosByCos either way.
KeyFramePose KeyFrame::PoseAt(const KeyFrame& previous, float frame) const {
  using RuDoviRediro::MyMath;
  KeyFramePose pose;
  if (!isTween_) {
    pose.x = x_, pose.y = y_, pose.alpha = alpha_, pose.scale = Scale(), pose.rotate = rotateRate_;
    // Sizes are stored unscaled: a width of 200 at scale 50 gives 100.
    pose.width = width_ * pose.scale / 100, pose.height = height_ * pose.scale / 100;
    return pose;
  }
  const float t = frame - static_cast<float>(startFrameId_);
  auto move = [&](int32_t from, int32_t to) {
    return isConstSpeed_ ? MyMath::GetPosConstant(frameNum_, t, from, to) : MyMath::GetPosByCos(frameNum_, t, from, to);
  };
  pose.x = move(previous.x_, x_);
  pose.y = move(previous.y_, y_);
  pose.scale = MyMath::GetPosByCos(frameNum_, t, previous.Scale(), Scale());
  pose.width = MyMath::GetPosByCos(frameNum_, t, previous.width_, width_) * pose.scale / 100;
  pose.height = MyMath::GetPosByCos(frameNum_, t, previous.height_, height_) * pose.scale / 100;
  pose.alpha = MyMath::GetPosByCos(frameNum_, t, previous.alpha_, alpha_);
  if (rotateRate_ != -1) {
    // A key frame without rotation stands at angle 0.
    const int32_t from = previous.rotateRate_ == -1 ? 0 : previous.rotateRate_;
    int32_t to = rotateRate_;
    // Going the other way round: 30 to 90 becomes 30 to -270, and 90 to 30 becomes 90 to 390.
    // Equal angles make one full turn.
    if (isRotReverse_) to += from < to ? -360 : 360;
    pose.rotate = move(from, to);
  }
  return pose;
}

}  // namespace ardel::game
