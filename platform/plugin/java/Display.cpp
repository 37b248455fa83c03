// android.view.Display: the display's dots per inch from SDL (240 where SDL
// knows none, as on a headless run) and the host screen's size.
#include <SDL.h>

#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

// The display's dots per inch; 240 where SDL knows none.
float DisplayDpi(float* h, float* v) {
  float d = 0, hd = 0, vd = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayDPI(0, &d, &hd, &vd) != 0 || !(d > 0)) {
    *h = *v = 240.0f;
    return 240.0f;
  }
  *h = hd > 0 ? hd : d;
  *v = vd > 0 ? vd : d;
  return d;
}

JavaValue Measure(const Call& c) {
  Object& target = Of(c.args.empty() ? JavaRef() : c.args[0].As<JavaRef>());
  const int32_t w = Host()->ScreenWidth(), h = Host()->ScreenHeight();
  if (c.member == "getRealSize") {
    target.fields["x"] = w;
    target.fields["y"] = h;
    return {};
  }
  float hd = 0, vd = 0;
  const float dpi = DisplayDpi(&hd, &vd);
  target.fields["density"] = dpi / 160.0f;
  target.fields["densityDpi"] = static_cast<int32_t>(dpi + 0.5f);
  target.fields["widthPixels"] = w;
  target.fields["heightPixels"] = h;
  target.fields["scaledDensity"] = dpi / 160.0f;
  target.fields["xdpi"] = hd;
  target.fields["ydpi"] = vd;
  return {};
}

const Entry kDisplayMethods[] = {
    {"getMetrics", Measure},
    {"getRealSize", Measure},
};

}  // namespace

const JavaClass kDisplay{.name = "android.view.Display", .methods = kDisplayMethods};

}  // namespace ardel::platform::javaclass
