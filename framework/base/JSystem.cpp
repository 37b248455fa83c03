/*
 * Serves the time from the system clock or, while the stepped flag is set, from an atomic counter,
 * forwards exit and collection to JRuntime, and looks up the device model.
 */
#include "framework/base/JSystem.h"

#include <chrono>
#include <fstream>
#include <string>

#include "framework/base/JRuntime.h"
#include "framework/base/TrimBlanks.h"

namespace ardel::java::lang {

namespace {

String ReadDeviceModel() {
  std::ifstream in("/sys/class/dmi/id/product_name");
  std::string line;
  if (in) std::getline(in, line);
  const std::string model = TrimBlanks(line);
  if (model.empty()) return u"Linux PC";
  return String::FromUtf8(model);
}

}  // namespace

int64_t JSystem::CurrentTimeMillis() {
  using namespace std::chrono;
  if (SteppedClock()) return steppedMillis_.load(std::memory_order_acquire);
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void JSystem::UseSteppedClock(int64_t startMillis) {
  // The time is stored before the flag, so a thread that sees the flag set also sees the start
  // time and not an older value.
  steppedMillis_.store(startMillis, std::memory_order_release);
  stepped_.store(true, std::memory_order_release);
}

void JSystem::AdvanceSteppedClock(int64_t millis) { steppedMillis_.fetch_add(millis, std::memory_order_acq_rel); }

void JSystem::Exit(int32_t status) { JRuntime::GetRuntime().Exit(status); }

void JSystem::Gc() { JRuntime::GetRuntime().Gc(); }

String JSystem::GetProperty(const String& key) {
  if (key == u"microedition.platform" || key == u"Platform") {
    // Read from the file once, on the first request, and reused afterwards.
    static const String model = ReadDeviceModel();
    return model;
  }
  return String();
}

}  // namespace ardel::java::lang
