// The display's logical density as the Android display metrics give it (1.0
// for 160 dots per inch). Its services are declared where io needs them
// (framework/io/services/DisplayMetricsServices.h, desktop value 1.6); the
// bridge installs its own with Service<DisplayMetricsServices>::Install.
#pragma once

#include "framework/base/Service.h"
#include "framework/io/services/DisplayMetricsServices.h"

namespace ardel::stage::native {

class DisplayMetrics {
 public:
  DisplayMetrics() = delete;

  static float Density() { return Service<DisplayMetricsServices>::Get()->Density(); }
};

}  // namespace ardel::stage::native
