// The display metrics, read through the bridge on the calling (UI) thread.
#include "framework/plugin/DisplayMetrics.h"

#include <array>

#include "framework/app/services/HostServices.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

namespace {

// Reads the display's density and size into shared atomics, from Android's window manager where
// there is a bridge and from fixed values and the host's screen otherwise. Update walks from the
// activity to its window manager and display, lets Java fill a metrics object, then copies the
// fields out. Two small helpers support this: one releases the Java references at the end, the
// other reuses the argument list. Sizes are finally corrected for full screen or for the host's
// larger screen.
std::shared_ptr<ui::HostServices> MetricsHost() { return Service<ui::HostServices>::Get(); }

}  // namespace

DisplayMetrics::DisplayMetrics() {
  // Constructing refreshes only while nothing has been read; later objects use the stored values,
  // and newer ones need a call to Update.
  if (!read_.load()) Update();
}

void DisplayMetrics::SetOffDevice() {
  density_.store(1.6f);
  densityDpi_.store(240);
  // The host's sizes are taken as they are, without Scaled, which is applied only to what the
  // bridge reports.
  heightPixels_.store(MetricsHost()->ScreenHeight());
  widthPixels_.store(MetricsHost()->ScreenWidth());
  scaledDensity_.store(1.6f);
  xdpi_.store(1.6f);
  ydpi_.store(1.6f);
}

int32_t DisplayMetrics::ReleaseValue() {
  const std::u16string number = ArdelPlugin::GetReleaseNumber().OrEmpty();
  int32_t value = 0;
  const int32_t weights[] = {100, 10, 1};
  size_t at = 0;
  // Turns up to three dotted pieces into one comparable number: "4.4.2" gives 400 + 40 + 2 = 442,
  // "8.1" gives 810 and "10" gives 1000. Further pieces are ignored, and an empty text gives 0
  // after one pass.
  for (int32_t piece = 0; piece < 3 && at <= number.size(); ++piece) {
    size_t dot = number.find(u'.', at);
    if (dot == std::u16string::npos) dot = number.size();
    int64_t n = 0;
    for (size_t i = at; i < dot; ++i) n = std::min<int64_t>(n * 10 + (number[i] - u'0'), 100000000);
    value += static_cast<int32_t>(n) * weights[piece];
    if (dot == number.size()) break;
    at = dot + 1;
  }
  return value;
}

namespace {

// The names of the refresh's calls, made once: the refresh runs every second
// and makes no text of its own.
struct MetricsNames {
  const String activityClass = PluginBase::ACTIVITY_CLASS;
  const String metricsClass = u"android.util.DisplayMetrics";
  const String pointClass = u"android.graphics.Point";
  const String currentActivity = u"currentActivity";
  const String getWindowManager = u"getWindowManager";
  const String getDefaultDisplay = u"getDefaultDisplay";
  const String getMetrics = u"getMetrics";
  const String getRealSize = u"getRealSize";
  const String density = u"density";
  const String densityDpi = u"densityDpi";
  const String heightPixels = u"heightPixels";
  const String widthPixels = u"widthPixels";
  const String scaledDensity = u"scaledDensity";
  const String xdpi = u"xdpi";
  const String ydpi = u"ydpi";
  const String x = u"x";
  const String y = u"y";
};

// Never destroyed: a refresh may come while the program's statics go.
const MetricsNames& Names() {
  static const MetricsNames* const names = new MetricsNames();
  return *names;
}

// The Java objects one refresh makes, released when it ends (also when a
// call failed), the last made first.
class MadeObjects {
 public:
  MadeObjects() = default;
  MadeObjects(const MadeObjects&) = delete;
  MadeObjects& operator=(const MadeObjects&) = delete;
  ~MadeObjects() {
    // Testing and decrementing in one step lets the unsigned index run down to 0 without wrapping
    // round.
    for (size_t i = count_; i-- > 0;) {
      if (made_[i]) PluginBase::Bridge()->Release(made_[i]);
    }
  }
  JavaRef Keep(JavaRef r) {
    made_[count_++] = r;
    return r;
  }

 private:
  // One slot for each of the seven Keep calls in Update. Keep does not test the bound, so another
  // call there needs a larger array.
  std::array<JavaRef, 7> made_;
  size_t count_ = 0;
};

// The one argument of a call, kept between refreshes for its storage and
// emptied after each call (so that it holds no object).
class OneArgument {
 public:
  explicit OneArgument(const JavaRef& object) : args_(Kept()) { args_.assign(1, JavaValue(object)); }
  ~OneArgument() { args_.clear(); }
  OneArgument(const OneArgument&) = delete;
  OneArgument& operator=(const OneArgument&) = delete;
  const JavaArgs& Args() const { return args_; }

 private:
  static JavaArgs& Kept() {
    // There is one list per thread, so two OneArgument objects must not live at once on the same
    // thread: the second would overwrite the first's argument.
    thread_local JavaArgs kept;
    return kept;
  }
  JavaArgs& args_;
};

}  // namespace

void DisplayMetrics::Update() {
  // Set before the work, so a refresh that throws is not repeated by the next constructor; it
  // takes another call to Update.
  read_.store(true);
  // The host's platform, not the build's type: a host with the plugin.
  if (!PluginBase::HasBridge() || Config::STAGE_EDITOR) {
    SetOffDevice();
    return;
  }
  const MetricsNames& n = Names();
  std::shared_ptr<JavaBridgeServices> bridge = PluginBase::Bridge();
  // Declared before the first lookup, so that a call that throws halfway still releases what was
  // made until then.
  MadeObjects made;
  const JavaRef player = made.Keep(bridge->FindClass(n.activityClass));
  // The class reference is not used further, but it is kept so that it gets released with the
  // others.
  made.Keep(bridge->FindClass(n.metricsClass));
  const JavaRef metrics = made.Keep(bridge->New(n.metricsClass, {}));
  const JavaRef activity = made.Keep(bridge->GetStatic(player, n.currentActivity).As<JavaRef>());
  const JavaRef windows = made.Keep(bridge->Call(activity, n.getWindowManager, {}).As<JavaRef>());
  const JavaRef display = made.Keep(bridge->Call(windows, n.getDefaultDisplay, {}).As<JavaRef>());
  const JavaRef point = made.Keep(bridge->New(n.pointClass, {}));
  {
    // The inner block ends the argument's life right after the call, which empties the shared list
    // before the next use.
    const OneArgument target(metrics);
    bridge->Call(display, n.getMetrics, target.Args());
  }
  density_.store(bridge->Get(metrics, n.density).As<float>());
  densityDpi_.store(bridge->Get(metrics, n.densityDpi).As<int32_t>());
  // Pixel counts are scaled to the application's resolution, so 1080 at a ratio of 50 is stored as
  // 540. Densities and dpi are stored as reported.
  heightPixels_.store(ArdelPlugin::Scaled(bridge->Get(metrics, n.heightPixels).As<int32_t>()));
  widthPixels_.store(ArdelPlugin::Scaled(bridge->Get(metrics, n.widthPixels).As<int32_t>()));
  scaledDensity_.store(bridge->Get(metrics, n.scaledDensity).As<float>());
  xdpi_.store(bridge->Get(metrics, n.xdpi).As<float>());
  ydpi_.store(bridge->Get(metrics, n.ydpi).As<float>());
  // 440 stands for release 4.4. From there on, in full screen, the real size replaces the one from
  // the metrics, and the return skips the correction below.
  if (ReleaseValue() >= 440 && ArdelPlugin::IsFullscreen()) {
    {
      const OneArgument target(point);
      bridge->Call(display, n.getRealSize, target.Args());
    }
    widthPixels_.store(ArdelPlugin::Scaled(bridge->Get(point, n.x).As<int32_t>()));
    heightPixels_.store(ArdelPlugin::Scaled(bridge->Get(point, n.y).As<int32_t>()));
    return;
  }
  const int32_t screenW = MetricsHost()->ScreenWidth(), screenH = MetricsHost()->ScreenHeight();
  // Only the longer side is raised, and only up to the host's screen: 1794 x 1080 on a 1920 x 1080
  // screen becomes 1920 x 1080. Equal sides are left alone by both tests.
  if (widthPixels_.load() > heightPixels_.load() && widthPixels_.load() < screenW) widthPixels_.store(screenW);
  if (widthPixels_.load() < heightPixels_.load() && heightPixels_.load() < screenH) heightPixels_.store(screenH);
}

}  // namespace ardel::stage::native
