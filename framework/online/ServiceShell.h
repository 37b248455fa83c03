// The online client's answers to the application shell and the form pass
// (OnlineShellServices): the form pass's once-a-frame update runs the service
// object's Update, whose base work is the automatic backup's due check; the
// reserved save, the saves and the game-playing state are the service
// object's own; analytics is set up, and dispatched on each return to the
// foreground, once a collector is set (Config::ANALYTICS_COLLECTOR, none in
// this build); the notification manager, once the game made one, schedules,
// cancels and takes its values. There is no account login page. The host's start-up installs it beside the
// service object.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/app/services/OnlineShellServices.h"

namespace ardel::stage::system {

class ServiceClient;

class ServiceShell : public OnlineShellServices {
 public:
  explicit ServiceShell(std::shared_ptr<ServiceClient> service);

  void SetupAnalytics() override;
  void DispatchPageView() override;
  void ScheduleNotifications() override;
  void CancelNotifications() override;
  // The account link's login page, open while the player is on it.
  bool IsOpendLoginPage() override;
  void ResumeAccount() override;
  void Finish() override;

  void Update() override;
  void RefreshNotifyValues() override;
  void SetReserveSaveEnable() override;
  int32_t TakeReservedSave() override;
  void Save() override;
  void SaveAll() override;
  bool IsPlaying() override;
  void SetGameState(bool playing) override;
  void TrackPageView(bool packageName, const String& property, const std::vector<String>& path) override;
  void DrawAdOverlay(ui::Graphics& g, int32_t bottom) override;

  const std::shared_ptr<ServiceClient>& Client() const { return service_; }

 private:
  std::shared_ptr<ServiceClient> service_;
};

}  // namespace ardel::stage::system
