// What the application shell and the form stack ask of the online service
// client: analytics set-up and page views, the notification manager's
// schedule, the account's login page, the end of the service, and the form
// pass's per-frame service update, reserved saves and game-playing state,
// and the translator's page views. The host's start-up installs the online
// client's answers (framework/online's ServiceShell); until then there is no
// notification manager, no login page, nothing to update, no save reserved
// and no page view kept.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::stage::system {

class OnlineShellServices {
 public:
  virtual ~OnlineShellServices() = default;

  // ---- the shell's life cycle ----
  virtual void SetupAnalytics() { ARDEL_DEFAULT_SERVED(); }
  virtual void DispatchPageView() { ARDEL_DEFAULT_SERVED(); }
  // The notification manager, when one exists, schedules its notifications
  // (the application goes away) or cancels them (it is back).
  virtual void ScheduleNotifications() { ARDEL_DEFAULT_SERVED(); }
  virtual void CancelNotifications() { ARDEL_DEFAULT_SERVED(); }
  // The account's login page was opened; Resume picks its answer up.
  virtual bool IsOpendLoginPage() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual void ResumeAccount() { ARDEL_DEFAULT_SERVED(); }
  // Ends the online service when an instance exists.
  virtual void Finish() { ARDEL_DEFAULT_SERVED(); }

  // ---- the form pass ----
  // The service's update once per frame.
  virtual void Update() { ARDEL_DEFAULT_SERVED(); }
  // The notification manager's values, refreshed every pass.
  virtual void RefreshNotifyValues() { ARDEL_DEFAULT_SERVED(); }
  // A pass that failed lets a reserved save run.
  virtual void SetReserveSaveEnable() { ARDEL_DEFAULT_SERVED(); }
  // The reserved save's kind, taken (0 none, 1 save, 2 save all).
  virtual int32_t TakeReservedSave() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual void Save() { ARDEL_DEFAULT_SERVED(); }
  virtual void SaveAll() { ARDEL_DEFAULT_SERVED(); }
  // The game-playing state kept per form.
  virtual bool IsPlaying() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual void SetGameState(bool playing) {
    ARDEL_DEFAULT_SERVED();
    (void)playing;
  }

  // ---- the translator ----
  // Queues a page view of `property` at `path` (under the package name with
  // `packageName`).
  virtual void TrackPageView(bool packageName, const String& property, const std::vector<String>& path) {
    ARDEL_DEFAULT_SERVED();
    (void)packageName, (void)property, (void)path;
  }

  // ---- the adverts ----
  // The full-screen advert's waiting overlay, drawn once a frame after the
  // surfaces and their components; `bottom` is the first surface's bottom
  // edge in screen pixels (-1 without a surface). Nothing without the client.
  virtual void DrawAdOverlay(ui::Graphics& g, int32_t bottom) {
    ARDEL_DEFAULT_SERVED();
    (void)g, (void)bottom;
  }
};

}  // namespace ardel::stage::system
