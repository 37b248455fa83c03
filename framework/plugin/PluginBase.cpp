// The Java job poll.
#include "framework/plugin/PluginBase.h"

namespace ardel::stage::native {

String AsyncThread::CallStatic(const JavaRef& javaClass, const String& methodName, const JavaArgs& args) {
  const JavaRef job = PluginBase::OnUi([&]() -> JavaRef {
    if (!PluginBase::IsAndroidDevice()) return nullptr;
    return PluginBase::Bridge()->CallStatic(javaClass, methodName, args).As<JavaRef>();
  });
  if (!job) return String();
  String result;
  // Each poll is its own task: from a worker each waits for the UI thread's
  // next run of its queue; on the UI thread they run back to back.
  for (bool done = false; !done;) {
    done = PluginBase::OnUi([&]() -> bool {
      if (!PluginBase::IsAndroidDevice()) return true;
      if (PluginBase::Bridge()->Call(job, u"isRunning", {}).As<bool>()) return false;
      result = PluginBase::Bridge()->Call(job, u"getResult", {}).As<String>();
      return true;
    });
  }
  return result;
}

}  // namespace ardel::stage::native
