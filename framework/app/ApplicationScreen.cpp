// The shell's screen and device answers: scale ratios, the render
// resolution and its changes, sizes, orientation, battery, launch arguments
// and properties.
#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/StringUtil.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/ResourceManager.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/FileSystem.h"

namespace ardel::stage::ui {

// Turns what the host window and the plugin services report into the application's sizes, ratios,
// orientation and device facts. A resolution change runs in two steps that share the
// changeResolution fields: SetResolutionScaleRatio works out the target and hands the host its new
// size on the UI thread, and UpdateResolution adopts the new ratio once the host reports exactly
// that size. The tablet flag, the bar height and the launch arguments are asked for once and then
// kept. The developer switches at the end read their preferences in the stage editor and give a
// fixed answer elsewhere.
float IApplication::ScaleRatio(bool forceAuto) const {
  // NaN stands for "no fixed ratio". A fixed ratio of 2 at a resolution scale of 50 percent
  // answers 2 * 50 / 100 = 1.
  if (!forceAuto && !std::isnan(fixedScaleRatio_)) return fixedScaleRatio_ * resolutionScaleRatio_ / 100.0f;
  // The plugin's automatic ratio for a 240 x 240 logical screen.
  return Service<native::PluginShellServices>::Get()->GetScaleRatio(240, 240);
}

String IApplication::Property(const String& key) const {
  if (key == u"microedition.platform" || key == u"Platform") return platform_;
  return String();
}

// A host that reports 0 or less reads as 1.
int32_t IApplication::GetWidth() const { return std::max(1, Host()->ScreenWidth()); }
int32_t IApplication::GetHeight() const { return std::max(1, Host()->ScreenHeight()); }

int32_t IApplication::GetWidth2() const {
  // Takes the resolution scale back out: 540 pixels at 75 percent answer 54000 / 75 = 720. The
  // 0.01 keeps a quotient that lands just under a whole number from being cut to one less.
  return static_cast<int32_t>(static_cast<float>(GetWidth() * 100) / resolutionScaleRatio_ + 0.01f);
}
int32_t IApplication::GetHeight2() const {
  return static_cast<int32_t>(static_cast<float>(GetHeight() * 100) / resolutionScaleRatio_ + 0.01f);
}

void IApplication::SetResolutionScaleRatio(float ratio) {
  float target = ratio;
  // A NaN maximum means there is no cap.
  if (!std::isnan(resolutionScaleMax_) && resolutionScaleMax_ < target) target = resolutionScaleMax_;
  // While a change is pending, the request is compared with the pending ratio, so asking again for
  // the same one does not resize twice.
  const float current = changeResolution_ ? changeResolutionScaleRatio_ : resolutionScaleRatio_;
  if (target == current) return;
  changeResolution_ = true;
  // Goes by way of the full size, so the result does not depend on the scale in force: 540 at 75
  // percent is 720, and 50 percent of that is 360.
  const float w = static_cast<float>(GetWidth() * 100) / resolutionScaleRatio_ * target / 100.0f + 0.01f;
  const float h = static_cast<float>(GetHeight() * 100) / resolutionScaleRatio_ * target / 100.0f + 0.01f;
  changeResolutionWidth_ = static_cast<int32_t>(w);
  changeResolutionHeight_ = static_cast<int32_t>(h);
  changeResolutionScaleRatio_ = target;
  // The lambda takes this call's sizes by value, as a later call may overwrite the members.
  const int32_t tw = changeResolutionWidth_, th = changeResolutionHeight_;
  UiThread::RunOnUiThread(
      [this, tw, th] {
        // The size must be set before UpdateResolution, which compares the host's size with the
        // pending one.
        Host()->SetScreenSize(tw, th);
        UpdateResolution();
      },
      true);
}

void IApplication::UpdateResolution() {
  std::shared_ptr<native::PluginShellServices> plugin = Service<native::PluginShellServices>::Get();
  plugin->UpdateAppSize();
  if (!changeResolution_) return;
  // Until the host has the pending size, the change stays pending and the old ratio stays in
  // force; a later call completes it.
  if (Host()->ScreenWidth() != changeResolutionWidth_ || Host()->ScreenHeight() != changeResolutionHeight_) return;
  resolutionScaleRatio_ = changeResolutionScaleRatio_;
  plugin->UpdateDisplayMetrics();
  plugin->ResetResolution();
  // (The host camera follows the screen by itself here.)
  resolutionChangedWait_ = 10;
  changeResolution_ = false;
}

float IApplication::GetHalfResolutionScaleRatio() const {
  // The shorter side at full scale, at least 1 because it is the divisor below.
  const int32_t a = std::max(1, std::min(GetWidth2(), GetHeight2()));
  // k is the number of 480 steps in the shorter side, rounded up. For 1080, c is 225 and k is 3,
  // giving 72000 / 1080 = 66.7 percent; for 960, c is 200 and k is 2, giving 50. A side of 200
  // would give 120 and is held at 100.
  const int32_t c = a * 100 / 480;
  const int32_t k = (c % 100 == 0 ? c : c + 100) / 100;
  return std::min(100.0f, static_cast<float>(k * 240 * 100) / static_cast<float>(a));
}

Array<int32_t> IApplication::GetViewport() {
  viewport_[0] = viewportWidth_;
  viewport_[1] = viewportHeight_;
  return viewport_;
}

// The editor and APPLITYPE_STEAM count as sideways whatever the window's shape; elsewhere a square
// window does not.
bool IApplication::IsSide() const {
  return Config::STAGE_EDITOR || Config::APPLI_TYPE == Config::APPLITYPE_STEAM ||
         Host()->ScreenWidth() > Host()->ScreenHeight();
}

int32_t IApplication::GetOrientation() const {
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) return 1;
  // The desktop window is landscape right when wider than tall, else portrait.
  return Host()->ScreenWidth() > Host()->ScreenHeight() ? 1 : 0;
}

void IApplication::SetOrientation(int32_t o) {
  // The shell's codes, also as degrees; anything else rotates by itself.
  switch (o) {
    case 0:
      orientation_ = 0;
      break;
    case 1:
    case 90:
      orientation_ = 1;
      break;
    case 2:
    case 180:
      orientation_ = 2;
      break;
    case 3:
    case 270:
      orientation_ = 3;
      break;
    default:
      orientation_ = -1;
      break;
  }
  // -1 both marks automatic rotation here and goes on to the host as its code.
  autoOrientation_ = orientation_ == -1;
  Host()->SetOrientation(orientation_);
}

void IApplication::SetScreenLimit(bool limit) {
  // Stored first, so the layout pass below can already see the new value. With no surface service
  // installed only the flag changes.
  screenLimit_.store(limit);
  if (auto surfaces = Service<SurfaceServices>::Installed()) surfaces->DoAdjustSurfaceLayout();
}

bool IApplication::IsTablet() const {
  // A negative result means not asked yet. Only a plugin answer of exactly 1 counts as a tablet.
  if (isTabletResult_ < 0) isTabletResult_ = Service<native::PluginShellServices>::Get()->IsTablet() == 1 ? 1 : 0;
  return isTabletResult_ == 1;
}

int32_t IApplication::GetSystemBarHeight() const {
  if (systemBarHeightResult_ < 0) {
    // Raised to 0 at least: a negative height kept here would look like "not asked yet".
    systemBarHeightResult_ = std::max(0, Service<native::PluginShellServices>::Get()->GetSystemBarHeight());
  }
  return systemBarHeightResult_;
}

String IApplication::GetPackageName() const { return Service<native::PluginShellServices>::Get()->GetPackageName(); }

String IApplication::GetSourceURL() { return Config::URL_PACKAGE; }

type::Point IApplication::GetMouseCursor() {
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM &&
      Canvas::GetInstance()->GetCurrentInputDevice() == Canvas::DEVICE_MOUSE) {
    return mouseCursor_;
  }
  return type::Point::Null;
}

void IApplication::SetMouseCursor(const type::Point& p) { mouseCursor_ = p; }

std::shared_ptr<ResourceManager> IApplication::GetResource() { return Service<LibraryPackServices>::Get()->Resource(); }

ByteArray IApplication::LoadBytes(const String& path) {
  if (path.IsNullOrEmpty()) return nullptr;
  return io::FileSystem::Instance()->ReadFile(path.ToUtf8());
}

// Slot 1 of the battery info is the level, slot 0 the state, in which 2 means charging.
int32_t IApplication::GetBattery() const { return Service<native::PluginShellServices>::Get()->GetBatteryInfo()[1]; }
bool IApplication::IsBatteryCharging() const {
  return Service<native::PluginShellServices>::Get()->GetBatteryInfo()[0] == 2;
}

Array<String> IApplication::GetLaunchArguments() {
  if (launchArguments_ == nullptr) {
    launchArguments_ = ParseLaunchArguments(Service<native::PluginShellServices>::Get()->GetLaunchArguments());
  }
  return launchArguments_;
}

// Splits at spaces and ideographic spaces, with double quotes holding a text together: a "b c" d
// gives the three arguments a, b c and d. A tab does not split, but a token made only of blanks is
// dropped.
Array<String> IApplication::ParseLaunchArguments(const String& text) {
  std::vector<String> out;
  if (text.IsNull()) return Array<String>(0);
  std::u16string token;
  bool quoted = false;
  auto blank = [](const std::u16string& t) {
    return std::all_of(t.begin(), t.end(), [](char16_t c) { return c == u' ' || c == u'\u3000' || c == u'\t'; });
  };
  for (char16_t c : text.str()) {
    if (!quoted && (c == u' ' || c == u'\u3000')) {
      if (!blank(token)) out.emplace_back(token);
      token.clear();
    } else if (c == u'"' && !quoted) {
      // An opening quote also ends the token before it, so a"b c" gives a and b c.
      if (!blank(token)) out.emplace_back(token);
      token.clear();
      quoted = true;
    } else if (c == u'"') {
      // No blank test here, so an empty pair of quotes still yields an empty argument.
      out.emplace_back(token);
      token.clear();
      quoted = false;
    } else {
      token += c;
    }
  }
  // The last token has no separator after it. Text after a quote that is never closed is kept here
  // too, unless it is blank.
  if (!blank(token)) out.emplace_back(token);
  Array<String> result(static_cast<int32_t>(out.size()));
  for (size_t i = 0; i < out.size(); ++i) result[static_cast<int32_t>(i)] = out[i];
  return result;
}

bool IApplication::IsPaintModeEnable() {
  if (!Config::STAGE_EDITOR) return false;
  // Negative until first asked; the answer is then kept, while the two switches below read their
  // preference at every call.
  int32_t known = isPaintModeEnableResult_.load();
  if (known < 0) {
    const String v = io::PreferenceStore::Instance()->GetString(u"DEVCMD_PAINTMODE", u"off");
    known = !v.IsNull() && v == u"on" ? 1 : 0;
    isPaintModeEnableResult_.store(known);
  }
  return known == 1;
}

bool IApplication::IsMetaKeyEnable() {
  if (!Config::STAGE_EDITOR) return true;
  const String v = io::PreferenceStore::Instance()->GetString(u"DEVCMD_METAKEY", u"on");
  return !v.IsNull() && v == u"on";
}

bool IApplication::IsTimeSkipEnable() {
  if (!Config::STAGE_EDITOR) return false;
  const String v = io::PreferenceStore::Instance()->GetString(u"DEVCMD_TIMESKIP", u"on");
  return !v.IsNull() && v == u"on";
}

}  // namespace ardel::stage::ui
