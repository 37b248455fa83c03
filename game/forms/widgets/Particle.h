// One particle of an emitter drawn by a layout screen: where it starts
// and ends, its age, and its scale, rotation and alpha as functions of that
// age. The emitting screen spawns, places, moves and removes it.
#pragma once

#include <cstdint>

namespace ardel::RuDoviRediro {

class Particle {
 public:
  // The start is always (-1, -1), "not placed yet", whatever is passed: the
  // emitter places the particle on its first draw with SetStartPos.
  // maxAlpha is 0..255; a reversed move is chosen at random when asked for.
  Particle(int32_t startX, int32_t startY, float radian, int32_t maxFrame, int32_t maxRotate, int32_t maxScale,
           int32_t maxAlpha, int32_t childId, int32_t endX = 0, int32_t endY = 0, int32_t id = -1,
           bool isRandomReverse = false);

  int32_t PassageFrame() const { return passageFrame_; }
  int32_t StartX() const { return startX_ + startPlusX_; }
  int32_t StartY() const { return startY_ + startPlusY_; }
  int32_t StartPlusX() const { return startPlusX_; }
  int32_t StartPlusY() const { return startPlusY_; }
  int32_t EndX() const { return endX_; }
  int32_t EndY() const { return endY_; }
  float Radian() const { return radian_; }
  int32_t ChildId() const { return childId_; }
  int32_t RandomForImageId() const { return randomForImageId_; }
  // Percent, linear from 100 at age 0 to maxScale at maxFrame.
  int32_t Scale() const;
  // Eased from 0 to maxRotate.
  int32_t Rotate() const;
  // Linear from 1 to maxAlpha / 255.
  float Alpha() const;
  // Linear from startAlpha to maxAlpha / 255.
  float GetAlpha(float startAlpha) const;

  int32_t Id = -1;
  bool IsMoveReverse = false;

  void SetStartPos(int32_t startX, int32_t startY) { startX_ = startX, startY_ = startY; }
  void SetStartPos(int32_t startX, int32_t startY, int32_t plusX, int32_t plusY) {
    SetStartPos(startX, startY);
    startPlusX_ = plusX, startPlusY_ = plusY;
  }
  // One frame older (the age stops at the largest int).
  void Update();

 private:
  int32_t passageFrame_ = 0;
  int32_t startX_ = -1, startY_ = -1;
  int32_t startPlusX_ = 0, startPlusY_ = 0;
  int32_t endX_ = 0, endY_ = 0;
  float radian_ = 0;
  int32_t maxFrame_ = 0;
  int32_t maxScale_ = 100;
  float maxAlpha_ = 1;
  int32_t childId_ = 0;
  int32_t maxRotate_ = 0;
  int32_t randomForImageId_ = 0;
};

}  // namespace ardel::RuDoviRediro
