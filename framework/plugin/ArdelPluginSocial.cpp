// The host's social platform: resetting every achievement.
#include <mutex>

#include "framework/io/runtime/Log.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {
// Keeps one replaceable reset handler behind socialLock and runs it on request, giving it a shared
// callback that logs success or failure.
std::mutex socialLock;
ArdelPlugin::SocialReset& ResetSlot() {
  static ArdelPlugin::SocialReset reset;
  return reset;
}
// The answer's callback, made once.
const std::function<void(bool)>& ResetAnswer() {
  static const std::function<void(bool)> answer = [](bool success) {
    stage::util::Log::Info(success ? u"AchievementResetAll success" : u"AchievementResetAll failed");
  };
  return answer;
}
}  // namespace

void ArdelPlugin::SetSocialReset(SocialReset reset) {
  std::lock_guard<std::mutex> hold(socialLock);
  ResetSlot() = std::move(reset);
}

void ArdelPlugin::AchievementResetAll() {
  SocialReset reset;
  {
    std::lock_guard<std::mutex> hold(socialLock);
    // The handler is copied under the lock and called after its release, so it may itself call
    // SetSocialReset. With none set, just the end line is logged; that line does not wait for a
    // handler that answers later.
    reset = ResetSlot();
  }
  if (reset) reset(ResetAnswer());
  stage::util::Log::Info(u"[AchievementResetAll]End");
}

}  // namespace ardel::stage::native
