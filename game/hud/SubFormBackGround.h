// The town's sky: the light of the time of day (morning, afternoon, evening,
// night) over the top of the town view, the weather bands with falling rain
// or snow, the cloud band and the confetti of a fever. Owned by the town
// screen, which chooses its state before every drawing pass; it takes no
// input and reports nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class WeatherData;

namespace layout {
extern const Layout kSubFormBackGround;
}

class SubFormBackGround : public LayoutScreen {
 public:
  struct TimeLineEventId {
    enum : int32_t {
      NONE_ID = -1,
      morning = 0,
      afternoon = 1,
      evening = 2,
      night = 3,
      rain = 4,
      cloud = 5,
      snow = 6,
      Fever = 7,
      MAX_ID = 8,
    };
  };
  // The three emitters, in the order they update.
  enum class EMITTER : int32_t { RAIN = 0, SNOW = 1, FEVER = 2, MAX = 3 };
  // The height every emitter's particles fall through.
  static constexpr int32_t RAIN_FALL = 158, SNOW_FALL = 158, FEVER_FALL = 59;

  struct Particle {
    int32_t id = 0;
    int32_t passageFrame = 0;
    int32_t startX = -1, startY = -1, startPlusX = 0;
    int32_t maxFrame = 0;
    int32_t childId = 0;
  };
  // An emitter's particles: none while the emitter is not shown.
  struct Emitter {
    std::optional<std::vector<Particle>> particles;
    int32_t counter = 0, particleNum = 0;
    bool drawn = false;
  };

  SubFormBackGround();

  bool Update() override;
  void Draw(Graphics& g) override;
  void OnChangedScreenSize() override;

  const Emitter& EmitterOf(EMITTER which) const { return emitters_[static_cast<size_t>(which)]; }

 protected:
  // The root and the full-width pieces follow the game view.
  void OnDrawData(Graphics& g, ElementState& e) override;
  // The light and weather pictures with their render modes, and the emitters.
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  void UpdateEmitter(EMITTER which);
  void DrawEmitter(Graphics& g, ElementState& e, EMITTER which);

  Emitter emitters_[3];
  bool sizeChanged_ = false;
};

class SubFormBackGroundSub : public SubFormBackGround {
 public:
  SubFormBackGroundSub(int32_t timeZone, const WeatherData* weather);
  // Chooses the state: by day a fever or the weather, else (at night, or
  // fair by day) the light of `timeZone`.
  void InitTimeLine(int32_t timeZone, const WeatherData* weather);
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

 private:
  void Goto(int32_t eventId);
};

}  // namespace ardel::game
