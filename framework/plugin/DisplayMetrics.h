// The display's logical density as the Android display metrics give it (1.0
// for 160 dots per inch). The bridge area installs its implementation with
// DisplayMetrics::Install; until then, and on this desktop build, the fixed
// desktop value 1.6 serves.
#pragma once

#include <atomic>
#include <memory>


namespace ardel::stage::native {

class DisplayMetricsServices {
 public:
  virtual ~DisplayMetricsServices() = default;
  virtual float Density() { return 1.6f; }
};

class DisplayMetrics {
 public:
  DisplayMetrics() = delete;

  // Installs the bridge's services (absent: back to the built-in off-device ones).
  static void Install(std::shared_ptr<DisplayMetricsServices> services) { installed_.store(std::move(services)); }
  // The services in force.
  static std::shared_ptr<DisplayMetricsServices> Services() {
    std::shared_ptr<DisplayMetricsServices> s = installed_.load();
    if (s) return s;
    static const std::shared_ptr<DisplayMetricsServices> offDevice = std::make_shared<DisplayMetricsServices>();
    return offDevice;
  }

  static float Density() { return Services()->Density(); }

 private:
  static inline std::atomic<std::shared_ptr<DisplayMetricsServices>> installed_;
};

}  // namespace ardel::stage::native
