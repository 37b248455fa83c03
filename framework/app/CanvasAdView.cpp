// The canvas's banner ad view: made or disposed on the UI thread as the
// configuration's ad switch asks, and made again for a changed screen height.
// Adverts are off in this configuration; the plugin bridge makes the views.
#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/StageUtil.h"
#include "framework/io/runtime/UiThread.h"

namespace ardel::stage::ui {

namespace {

std::shared_ptr<native::AdViewServices> Ads() { return Service<native::AdViewServices>::Get(); }

bool Space(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }

}  // namespace

// Without an '@' the text is one unit id for both languages and is returned whole, with null
// turned into an empty string. With an '@', the id is what follows the language's tag up to the
// next white space or '@': "@jaAAA @enBBB" gives "BBB" when japanese is false. A missing tag gives
// an empty string, for which UpdateAdMobView makes no view.
String Canvas::AdUnitId(const String& configured, bool japanese) {
  const std::u16string& text = configured.OrEmpty();
  if (text.find(u'@') == std::u16string::npos) return configured.IsNull() ? String::Empty() : configured;
  const std::u16string marker = japanese ? u"@ja" : u"@en";
  const size_t at = text.find(marker);
  if (at == std::u16string::npos) return String::Empty();
  size_t end = at + marker.size();
  while (end < text.size() && !Space(text[end]) && text[end] != u'@') ++end;
  return String(text.substr(at + marker.size(), end - at - marker.size()));
}

std::shared_ptr<native::AdView> Canvas::GetAdMobView() const {
  std::lock_guard<std::mutex> hold(ad_->lock);
  return ad_->view;
}

void Canvas::RemoveAdMobView() {
  std::shared_ptr<native::AdView> view;
  {
    std::lock_guard<std::mutex> hold(ad_->lock);
    // The swap empties the shared pointer under the lock, so a second call finds nothing to
    // dispose. Dispose then runs with the lock free, because the mutex is not recursive and a call
    // back into GetAdMobView would otherwise hang.
    view.swap(ad_->view);
  }
  if (view) view->Dispose();
}

// True means that a change was queued, not that the view has already changed. While one is queued
// the view does not show its result yet, so further calls return false instead of queueing it
// twice.
bool Canvas::UpdateAdMobView() {
  if (ad_->changeQueued.load() || !IApplication::GetReadyAd() || Config::STAGE_EDITOR) return false;
  const bool on = Config::ADMOB_ENABLE;
  if (on && GetAdMobView() && Config::Platform() == Config::Platforms::Android &&
      util::StageUtil::CheckStageVersion(AD_SCREEN_CHECK_VERSION)) {
    // A view made for another screen height is taken down first.
    const String height = Ads()->GetParam(u"ADMOB_SCREEN_HEIGHT");
    const String screen = String::FromUtf8(std::to_string(Service<HostServices>::Get()->ScreenHeight()));
    if (!height.IsNullOrEmpty() && height != screen) {
      UiThread::RunOnUiThread([this] { RemoveAdMobView(); }, true);
    }
  }
  const bool hasView = GetAdMobView() != nullptr;
  if (on == hasView) return false;
  // The queued task holds the shared state and copies of the settings, not the canvas, so it can
  // still run after the canvas is gone.
  std::shared_ptr<AdState> state = ad_;
  // Set before the task is handed over, since the task clears it at its end and might otherwise do
  // so first.
  state->changeQueued.store(true);
  const bool japanese = Service<util::LanguageServices>::Get()->Japanese();
  const String unit = AdUnitId(Config::AD_UNIT_ID, japanese);
  const int32_t size = Config::AD_SIZE, location = Config::AD_LOCATION;
  UiThread::RunOnUiThread(
      [state, on, unit, size, location] {
        // Clears the flag on the early returns too; a flag left set would block every later
        // update.
        ScopeExit done{[&state] { state->changeQueued.store(false); }};
        if (on) {
          if (unit.IsNullOrEmpty()) return;
          std::shared_ptr<native::AdView> view = Ads()->CreateAdMobView(size, unit, location);
          if (!view) return;
          std::lock_guard<std::mutex> hold(state->lock);
          state->view = std::move(view);
          return;
        }
        std::shared_ptr<native::AdView> view;
        {
          std::lock_guard<std::mutex> hold(state->lock);
          view.swap(state->view);
        }
        if (view) view->Dispose();
      },
      false);
  return true;
}

}  // namespace ardel::stage::ui
