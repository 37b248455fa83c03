// Fakes of the services the asset lookups ask: a fixed display density and a
// translator whose base language is not Japanese.
#pragma once

#include "framework/base/services/LanguageServices.h"
#include "framework/io/services/DisplayMetricsServices.h"

namespace asset_lookup_test {

class FixedDensity : public ardel::stage::native::DisplayMetricsServices {
 public:
  explicit FixedDensity(float d) : density_(d) {}
  float Density() override { return density_; }

 private:
  float density_;
};

class EnglishBase : public ardel::stage::util::LanguageServices {
 public:
  bool Japanese() override { return false; }
};

}  // namespace asset_lookup_test
