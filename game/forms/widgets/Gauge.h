// A bar filled to a fraction, drawn from a gauge image: a horizontal gauge's
// image is KindNum + 1 rows of equal height (row 0 the empty frame, rows 1
// to KindNum the bar kinds), a vertical one's KindNum + 1 columns. An
// optional difference overlay shows how far a second value lies beyond the
// bar.
#pragma once

#include <cstdint>

#include "game/forms/widgets/MySprite.h"

namespace ardel::RuDoviRediro {

class Gauge : public MySprite {
 public:
  explicit Gauge(bool isVertical = false, int32_t kindNum = 1, bool isLoop = false);

  // Above 1: its fractional part when looping, else 1. Negative values stay.
  void SetValue(float value);
  float GetValue() const { return value_; }
  void SetDefValue(float defferenceValue) { defferenceValue_ = defferenceValue; }
  void SetAlignLeft(bool isAlignLeft) { isAlignLeft_ = isAlignLeft; }
  int32_t MarginSize() const { return marginSize_; }
  void SetMarginSize(int32_t m) { marginSize_ = m; }
  int32_t KindId() const { return kindId_; }
  void SetKindId(int32_t id) { kindId_ = id; }
  int32_t KindIdDefference() const { return kindIdDefference_; }
  void SetKindIdDefference(int32_t id) { kindIdDefference_ = id; }
  int32_t KindNum() const { return kindNum_; }
  void SetKindNum(int32_t n) { kindNum_ = n; }

  void SetImage(const ImageRef& image) override;
  void Draw(Graphics& g) override;

 private:
  // Height of one row (horizontal) or width of one column (vertical).
  int32_t CellSize() const;

  float value_ = 0;
  float defferenceValue_ = 0;
  bool isVertical_ = false;
  bool isAlignLeft_ = true;
  int32_t marginSize_ = 0;
  bool isLoop_ = false;
  int32_t kindId_ = 1;
  int32_t kindIdDefference_ = 1;
  int32_t kindNum_ = 1;
};

}  // namespace ardel::RuDoviRediro
