// The arc of a thrown object (a coin off a cell, an invited guest's ball):
// it advances once per host frame, on its own, from its start to its target,
// and is saved with its owner.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/FieldList.h"
#include "game/state/BaseGame.h"

namespace ardel::game {

#define ARDEL_PARABOLA_SAVED_FIELDS(X) \
  X(public, bool, arrive_, false)      \
  X(public, float, deg_, 60.0f)        \
  X(public, float, speed_, 3.5f)       \
  X(public, int32_t, flip_, 0)

// Saved form: the current point, the start and the target (relative to the
// start) as six floats, then the fields above. A loaded flight starts its arc
// again from the start once the whole save has been read.
class ParabolaFlightRoutine;

class Parabola : public BaseGame {
 public:
  ARDEL_FIELDS(Parabola, ARDEL_PARABOLA_SAVED_FIELDS)

  static constexpr int32_t FLIP_RIGHT = 0, FLIP_LEFT = 1;
  static constexpr float DEF_DEG = 60.0f, DEF_SPEED = 3.5f;

  struct Vec {
    float x = 0, y = 0, z = 0;
  };
  Vec crntPos;
  Vec offset;
  Vec target;

  Parabola();
  // A copy holds the values but no flight of its own.
  Parabola(const Parabola& other);
  Parabola& operator=(const Parabola& other);
  ~Parabola() override;

  // Starts a flight from (x, y) to (targetX, targetY) at `deg` degrees,
  // `speed` pixels across per host frame.
  void Set(float x, float y, float targetX, float targetY, float deg, float speed);

  void Serialize(java::io::OutputStream& os) const override;
  void Deserialize(java::io::InputStream& stream) override;

  // Whether the host's frame loop moves this flight. Without a running
  // host (a headless run) nothing does, and the owner calls Step() itself.
  bool isHosted() const { return hosted_; }
  // One host frame of the flight.
  void Step();
  // Makes the host routine of its first flight ahead (one kept for its
  // flights to come, as on a town's start), so that flight makes none.
  void ReadyRoutine();

 private:
  void StartFlight();

  // Lives as long as this object; the host's routine holds it weakly, so a
  // dropped flight just ends.
  std::shared_ptr<Parabola*> self_;
  // The host's routine of the last flight, kept so that the next flight
  // starts it again once it has ended rather than making a new one (a coin
  // thrown each time a resident pays would allocate two blocks otherwise).
  std::shared_ptr<ParabolaFlightRoutine> routine_;
  bool started_ = false;  // the first step has set the curve
  bool hosted_ = false;
  float a_ = 0, b_ = 0, s_ = 0;
};

}  // namespace ardel::game
