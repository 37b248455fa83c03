// What the text-entry panels (framework/app/panel) need of the plugin
// bridge: opening the platform's panel, polling it and reading its answer.
// The built-in services have no panel: nothing opens, the panel counts as
// closed at once and the answer is a back press. The desktop installs the
// shell's fallback input overlay in their place (OverlayFepPanelServices).
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class FepPanelServices {
 public:
  virtual ~FepPanelServices() = default;
  // Opens the panel without waiting.
  virtual void StartFepPanel(const String& title, const String& text, int32_t mode, const String& positive,
                             const String& negative, int32_t maxLength) {
    ARDEL_DEFAULT_SERVED();
    (void)title, (void)text, (void)mode, (void)positive, (void)negative, (void)maxLength;
  }
  virtual bool IsFepPanelFinish() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
  // [0] present when OK closed the panel (absent for back), [1] the text.
  virtual std::array<String, 2> GetFepPanelResult() {
    ARDEL_DEFAULT_SERVED();
    return {String(), String()};
  }
  // Opens the panel and waits for it; answers as GetFepPanelResult.
  virtual std::array<String, 2> ShowFepPanel(const String& title, const String& text, int32_t mode,
                                             const String& positive, const String& negative, int32_t maxLength) {
    ARDEL_DEFAULT_SERVED();
    StartFepPanel(title, text, mode, positive, negative, maxLength);
    return GetFepPanelResult();
  }
};

}  // namespace ardel::stage::ui
