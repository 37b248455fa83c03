// The online client's answers to the application shell and the form pass
// (OnlineShellServices): the form pass's once-a-frame update runs the service
// object's Update, whose base work is the automatic backup's due check; the
// reserved save, the saves and the game-playing state are the service
// object's own. There is no notification manager, no account login page and
// no analytics set-up in this build, so those answers do nothing. The host's
// start-up installs it beside the service object.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/app/services/OnlineShellServices.h"

namespace ardel::stage::system {

class ServiceClient;

class ServiceShell : public OnlineShellServices {
 public:
  explicit ServiceShell(std::shared_ptr<ServiceClient> service);

  void SetupAnalytics() override {}
  void DispatchPageView() override {}
  void ScheduleNotifications() override {}
  void CancelNotifications() override {}
  bool IsOpendLoginPage() override { return false; }
  void ResumeAccount() override {}
  void Finish() override;

  void Update() override;
  void RefreshNotifyValues() override {}
  void SetReserveSaveEnable() override;
  int32_t TakeReservedSave() override;
  void Save() override;
  void SaveAll() override;
  bool IsPlaying() override;
  void SetGameState(bool playing) override;

  const std::shared_ptr<ServiceClient>& Client() const { return service_; }

 private:
  std::shared_ptr<ServiceClient> service_;
};

}  // namespace ardel::stage::system
