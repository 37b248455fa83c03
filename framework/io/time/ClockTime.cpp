#include "framework/io/time/ClockTime.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ArdelBaseServices.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/time/ClockSeam.h"

namespace ardel::stage::util {
namespace {

// Seconds between two attempts of the refresh; the last one repeats.
constexpr std::array<int64_t, 4> kRefreshWaits = {5, 15, 30, 60};

// Runs `f` when the scope ends, also when it is left by a failure or by the
// thread's abort signal.
template <class F>
class AtExit {
 public:
  explicit AtExit(F f) : f_(std::move(f)) {}
  ~AtExit() { f_(); }
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;

 private:
  F f_;
};

String MessageOf(const std::exception& e) {
  if (auto* ae = dynamic_cast<const ardel::Exception*>(&e)) return ae->Message();
  return String::FromUtf8(e.what());
}

}  // namespace

// ---- ClockTimeCounter ----

void ClockTime::ClockTimeCounter::SetTime(int64_t time, int32_t newPrecision) {
  std::shared_ptr<ClockSeam> seam = ClockSeam::Current();
  std::lock_guard<std::mutex> hold(lock_);
  now.store(time);
  lastUpdateTime.store(seam->MonotonicMillis());
  precision.store(newPrecision);
  if (!th) {
    th = seam->StartThread([self = shared_from_this()] { self->Run(); });
  }
}

bool ClockTime::ClockTimeCounter::IsRunning() const {
  std::lock_guard<std::mutex> hold(lock_);
  return th != nullptr;
}

// Each tick adds the monotonic time elapsed since the previous one. Changes
// of the device clock do not reach it, and a tick that comes late (the
// process was not scheduled, the machine slept) adds all the time that passed.
void ClockTime::ClockTimeCounter::Run() {
  AtExit clear([this] {
    std::lock_guard<std::mutex> hold(lock_);
    th = nullptr;
  });
  while (!stop.load()) {
    std::shared_ptr<ClockSeam> seam = ClockSeam::Current();
    {
      std::lock_guard<std::mutex> hold(lock_);
      const int64_t t = seam->MonotonicMillis();
      const int64_t d = std::max<int64_t>(t - lastUpdateTime.load(), 0);
      now.store(now.load() + d);
      lastUpdateTime.store(t);
    }
    // A precision below 1 would spin (0) or be refused by Sleep (negative).
    seam->Sleep(std::max<int32_t>(precision.load(), 1));
  }
}

// ---- ClockTime ----

void ClockTime::SetTime(int64_t time, int32_t precision) {
  // A failing plugin call counts as a refusal: the own counter takes the time.
  bool taken = false;
  try {
    taken = stage::native::ArdelPluginCalls::SetClockTime(time, precision);
  } catch (const ardel::Exception&) {
    taken = false;
  }
  if (!taken) {
    std::shared_ptr<ClockTimeCounter> c;
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (!counter) counter = std::make_shared<ClockTimeCounter>();
      c = counter;
    }
    c->SetTime(time, precision);
  }
  isSetTime.store(true);
}

int64_t ClockTime::GetTime() {
  if (!isSetTime.load()) return ClockSeam::Current()->DeviceTimeMillis();
  std::shared_ptr<ClockTimeCounter> c;
  {
    std::lock_guard<std::mutex> hold(lock_);
    c = counter;
  }
  if (c) return c->Now();
  return stage::native::ArdelPluginCalls::GetClockTime();
}

void ClockTime::Destroy() {
  std::lock_guard<std::mutex> hold(lock_);
  if (counter) {
    counter->Stop();
    counter = nullptr;
  }
}

void ClockTime::UpdateServerTime() {
  std::lock_guard<std::mutex> hold(lock_);
  if (thServer || !isSetTime.load() || !counter) return;
  // The refresh thread clears thServer under the same lock, so it cannot do
  // so before the assignment below.
  thServer = ClockSeam::Current()->StartThread([] { _updateServerTime(); });
}

bool ClockTime::IsUpdatingServerTime() {
  std::lock_guard<std::mutex> hold(lock_);
  return thServer != nullptr;
}

void ClockTime::_updateServerTime() {
  AtExit clear([] {
    std::lock_guard<std::mutex> hold(lock_);
    thServer = nullptr;
    serverTimeUpdating.store(false);
  });
  std::shared_ptr<system::ArdelBaseServices> kb = Service<system::ArdelBaseServices>::Get();
  std::size_t index = 0;
  serverTimeUpdating.store(true);
  while (serverTimeUpdating.load()) {
    try {
      // The scope closes when it goes, whatever the attempt's outcome.
      std::unique_ptr<system::ConnectionScope> scope = kb->ReadyConnection();
      kb->ConnectTime();
      serverTimeUpdating.store(false);
    } catch (const std::exception& e) {
      const String message = MessageOf(e);
      if (message.OrEmpty().find(u"404") != std::u16string::npos) {
        if (Config::PRINT) Log::Info(u"time.php : " + message);
        isServerConnection.store(false);
        serverTimeUpdating.store(false);
      }
      // Any other failure (no network, time-out, a service error, a reply
      // that is no time) is retried after the next wait.
    }
    if (serverTimeUpdating.load()) {
      ClockSeam::Current()->Sleep(kRefreshWaits[index] * 1000);
      index = std::min(index + 1, kRefreshWaits.size() - 1);
    }
  }
}

void ClockTime::ResetForTesting() {
  std::lock_guard<std::mutex> hold(lock_);
  if (counter) counter->Stop();
  counter = nullptr;
  thServer = nullptr;
  isSetTime.store(false);
  isServerConnection.store(true);
  serverTimeUpdating.store(false);
}

}  // namespace ardel::stage::util
