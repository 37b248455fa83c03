/*
 * Keeps a particle's age in frames and derives scale, rotation and alpha from it on request, so
 * nothing but the age changes in Update.
 */
#include "game/forms/widgets/Particle.h"

#include <limits>

#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/Random.h"

namespace ardel::RuDoviRediro {

Particle::Particle(int32_t startX, int32_t startY, float radian, int32_t maxFrame, int32_t maxRotate, int32_t maxScale,
                   int32_t maxAlpha, int32_t childId, int32_t endX, int32_t endY, int32_t id, bool isRandomReverse)
    : endX_(endX),
      endY_(endY),
      radian_(radian),
      maxFrame_(maxFrame),
      maxScale_(maxScale),
      maxAlpha_(static_cast<float>(maxAlpha) / 255.0f),
      childId_(childId),
      maxRotate_(maxRotate),
      randomForImageId_(Random::Get()) {
  (void)startX, (void)startY;
  Id = id;
  // The second random draw happens only when a reverse is allowed, so the flag also changes how
  // far the shared generator advances.
  IsMoveReverse = isRandomReverse && Random::Get() % 2 == 0;
}

int32_t Particle::Scale() const { return MyMath::GetPosConstant(maxFrame_, passageFrame_, 100, maxScale_); }

int32_t Particle::Rotate() const { return MyMath::GetPosByCos(maxFrame_, passageFrame_, 0, maxRotate_); }

float Particle::Alpha() const { return GetAlpha(1.0f); }

float Particle::GetAlpha(float startAlpha) const {
  return MyMath::GetPosConstant(maxFrame_, passageFrame_, startAlpha, maxAlpha_);
}

void Particle::Update() {
  // Stopping at the largest int avoids signed overflow, which would be undefined behaviour.
  if (passageFrame_ < std::numeric_limits<int32_t>::max()) ++passageFrame_;
}

}  // namespace ardel::RuDoviRediro
