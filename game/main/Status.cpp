// The level and experience record: the requirement curves and the adding of
// points.
#include "game/main/Status.h"

#include <cmath>

namespace ardel::game {

int32_t StatusExp::GetNextValue(float lv) const {
  const float base = static_cast<float>(baseValue_);
  float need = 0.0f;
  switch (type_) {
    case TYPE::A:
      need = 0.5f * lv * lv * base;
      break;
    case TYPE::B: {
      const float half = 0.5f * lv;
      need = half * half * base;
      break;
    }
    default:
      return 0;
  }
  // Rounding happens once, on the finished product. Curve A with base 5 at level 3 gives 0.5 x 3 x
  // 3 x 5 = 22.5, so 23.
  return static_cast<int32_t>(std::lround(need));
}

int32_t StatusExp::GetNeedValue(int32_t lv) const {
  if (lv == Status::LV_MAX) return 0;
  return GetNextValue(static_cast<float>(lv)) - value_;
}

void Status::Init(int32_t id, Exp::TYPE expType, int32_t expBaseValue, int32_t lv) {
  exp_ = std::make_shared<Exp>(expType, expBaseValue);
  id_ = id;
  lv_ = lv;
}

bool Status::AddExp() {
  if (!exp_) return false;
  const int32_t next = exp_->GetNextValue(static_cast<float>(lv_));
  exp_->value_ += 1;
  if (exp_->value_ < next) return false;
  LevelUp();
  // Points above the requirement carry over to the next level. On reaching the top level the count
  // stays as it is.
  if (!isLvMax()) exp_->value_ -= next;
  return true;
}

void Status::AddExp(int32_t exp) {
  if (!exp_) return;
  while (!isLvMax() && exp >= 1) {
    // Points already held count here: with 20 required and 15 held, 12 new points pay 5, cross the
    // level and leave 7 for the next.
    const int32_t need = exp_->GetNeedValue(lv_);
    if (exp < need) {
      exp_->value_ += exp;
      return;
    }
    exp_->value_ += need;
    LevelUp();
    if (isLvMax()) return;
    exp_->value_ = 0;
    exp -= need;
  }
}

}  // namespace ardel::game
