// The thrown object's arc and its host routine.
#include "game/state/Parabola.h"

#include <cmath>

#include "framework/app/IApplication.h"
#include "framework/app/Routine.h"
#include "framework/io/serial/StreamUtil.h"

namespace ardel::game {

namespace {

constexpr float kParabolaDegToRad = 0.017453292f;

}  // namespace

// Resumes a flight once per host frame until it arrives or is dropped.
class ParabolaFlightRoutine : public stage::ui::Routine {
 public:
  explicit ParabolaFlightRoutine(std::weak_ptr<Parabola*> target) : target_(std::move(target)) {}
  bool MoveNext() override {
    auto p = target_.lock();
    if (!p || *p == nullptr || IsDisposed()) return false;
    (*p)->Step();
    return !(*p)->arrive_;
  }
  // Ready to be started again, as a new routine would be.
  void Restart() { disposed_ = false; }

 private:
  std::weak_ptr<Parabola*> target_;
};

Parabola::Parabola() : self_(std::make_shared<Parabola*>(this)) {}

Parabola::Parabola(const Parabola& other)
    : BaseGame(other),
      arrive_(other.arrive_),
      deg_(other.deg_),
      speed_(other.speed_),
      flip_(other.flip_),
      crntPos(other.crntPos),
      offset(other.offset),
      target(other.target),
      self_(std::make_shared<Parabola*>(this)) {}

Parabola& Parabola::operator=(const Parabola& other) {
  if (this == &other) return *this;
  arrive_ = other.arrive_, deg_ = other.deg_, speed_ = other.speed_, flip_ = other.flip_;
  crntPos = other.crntPos, offset = other.offset, target = other.target;
  return *this;
}

Parabola::~Parabola() {
  if (self_) *self_ = nullptr;
}

void Parabola::Set(float x, float y, float targetX, float targetY, float deg, float speed) {
  deg_ = deg;
  speed_ = speed;
  offset = {x, y, 0};
  target = {targetX - x, targetY - y, 0};
  crntPos = offset;
  arrive_ = false;
  flip_ = targetX < x ? FLIP_LEFT : FLIP_RIGHT;
  StartFlight();
}

void Parabola::StartFlight() {
  // A new flight replaces the running one: the old routine loses its target
  // (without one, the handle stays).
  // A routine that has ended is held by this flight alone: nothing follows
  // the handle any more, and the routine can be started again.
  const bool ended = routine_ != nullptr && routine_.use_count() == 1;
  if (hosted_ && !ended) {
    *self_ = nullptr;
    self_ = std::make_shared<Parabola*>(this);
    routine_.reset();
  }
  started_ = false;
  s_ = 0;
  hosted_ = false;
  if (auto* app = stage::ui::IApplication::GetCurrentApp()) {
    if (!ended) {
      routine_ = std::make_shared<ParabolaFlightRoutine>(self_);
    } else {
      routine_->Restart();
    }
    app->StartRoutine(routine_);
    hosted_ = true;
  }
}

void Parabola::ReadyRoutine() {
  if (routine_ == nullptr) routine_ = std::make_shared<ParabolaFlightRoutine>(self_);
}

void Parabola::Step() {
  if (arrive_) return;
  if (!started_) {
    const float angle = (flip_ == FLIP_LEFT ? deg_ : 180.0f - deg_) * kParabolaDegToRad;
    b_ = std::tan(angle);
    // A flight straight up or down has no curve; it arrives on its next step.
    a_ = target.x != 0 ? (target.y - b_ * target.x) / (target.x * target.x) : 0;
    s_ = 0;
    started_ = true;
  } else {
    s_ += flip_ == FLIP_LEFT ? -speed_ : speed_;
  }
  const bool passed = flip_ == FLIP_LEFT ? s_ < target.x : s_ > target.x;
  if (passed) {
    arrive_ = true;
    return;
  }
  crntPos = {offset.x + s_, offset.y + a_ * s_ * s_ + b_ * s_, 0};
}

void Parabola::Serialize(java::io::OutputStream& os) const {
  using stage::util::StreamUtil;
  for (float v : {crntPos.x, crntPos.y, offset.x, offset.y, target.x, target.y}) StreamUtil::WriteFloat(os, v);
  OutputStream(os, *this);
}

void Parabola::Deserialize(java::io::InputStream& stream) {
  using stage::util::StreamUtil;
  crntPos.x = StreamUtil::ReadFloat(stream), crntPos.y = StreamUtil::ReadFloat(stream);
  offset.x = StreamUtil::ReadFloat(stream), offset.y = StreamUtil::ReadFloat(stream);
  target.x = StreamUtil::ReadFloat(stream), target.y = StreamUtil::ReadFloat(stream);
  crntPos.z = offset.z = target.z = 0;
  InputStream(stream, *this);
  std::weak_ptr<Parabola*> me = self_;
  StreamUtil::AddFinalDeserialize([me]() {
    if (auto p = me.lock(); p && *p != nullptr) (*p)->StartFlight();
  });
}

}  // namespace ardel::game
