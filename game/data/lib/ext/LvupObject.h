// A level and its experience: the level rises as experience passes the
// thresholds that a callable gives per level, up to a top level that another
// callable gives.
#pragma once

#include <cstdint>
#include <functional>

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::ext::ui {

class LvupObject {
 public:
  using LvMax = std::function<int32_t()>;
  // The experience at which a level is left.
  using LvExp = std::function<int64_t(int32_t lv)>;

  void SetLvMax(LvMax lvMax) { lvMax_ = std::move(lvMax); }
  void SetLvExp(LvExp lvExp) { lvExp_ = std::move(lvExp); }
  bool IsLvMax() const { return lv_ >= lvMax_(); }
  // Below the top level: adds the experience and answers the levels gained;
  // at the top: the experience becomes the top level's threshold, 0.
  int32_t AddExp(int32_t exp);
  // The smallest level n >= 1 whose threshold lies above the experience
  // (not capped at the top level).
  int32_t GetExpLv() const;
  int32_t GetNextExpRatio() const;
  int64_t GetNextExp() const;
  void Save(java::io::OutputStream& os) const;
  void Load(java::io::InputStream& in);

  int32_t Lv() const { return lv_; }
  int64_t Exp() const { return exp_; }

 private:
  int32_t lv_ = 1;
  int64_t exp_ = 0;
  LvMax lvMax_ = [] { return 1; };
  LvExp lvExp_ = [](int32_t) { return int64_t{0}; };
};

}  // namespace ardel::ext::ui
