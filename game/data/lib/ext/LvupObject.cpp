// The level-and-experience counter.
#include "game/data/lib/ext/LvupObject.h"

#include "framework/io/serial/StreamUtil.h"
#include "game/data/lib/LibNumbers.h"

namespace ardel::ext::ui {

namespace {
// Levels looked at before giving up on thresholds that never rise.
constexpr int32_t kLevelGuard = 1'000'000;
}  // namespace

int32_t LvupObject::AddExp(int32_t exp) {
  if (IsLvMax()) {
    const int32_t top = lvMax_();
    exp_ = lvExp_(top);
    lv_ = top;
    return 0;
  }
  exp_ = static_cast<int64_t>(static_cast<uint64_t>(exp_) + static_cast<uint64_t>(int64_t{exp}));
  const int32_t before = lv_;
  lv_ = GetExpLv();
  return lv_ > before ? lv_ - before : 0;
}

int32_t LvupObject::GetExpLv() const {
  int32_t n = 1;
  while (n < kLevelGuard && exp_ >= lvExp_(n)) ++n;
  return n;
}

int32_t LvupObject::GetNextExpRatio() const {
  if (IsLvMax()) return 100;
  const int64_t from = lvExp_(lv_ - 1);
  return RuDoviRediro::LibNumbers::GetRatio(exp_ - from, lvExp_(lv_) - from);
}

int64_t LvupObject::GetNextExp() const { return IsLvMax() ? 0 : lvExp_(lv_) - exp_; }

void LvupObject::Save(java::io::OutputStream& os) const {
  stage::util::StreamUtil::WriteInt(os, lv_);
  stage::util::StreamUtil::WriteLong(os, exp_);
}

void LvupObject::Load(java::io::InputStream& in) {
  lv_ = stage::util::StreamUtil::ReadInt(in);
  exp_ = stage::util::StreamUtil::ReadLong(in);
}

}  // namespace ardel::ext::ui
