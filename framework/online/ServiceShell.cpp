#include "framework/online/ServiceShell.h"

#include <utility>

#include "framework/io/runtime/Config.h"
#include "framework/online/Ads.h"
#include "framework/online/AnalyticsTracker.h"
#include "framework/online/ArdelAccount.h"
#include "framework/online/NotifyManager.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {

ServiceShell::ServiceShell(std::shared_ptr<ServiceClient> service) : service_(std::move(service)) {}

void ServiceShell::SetupAnalytics() {
  if (!Config::ANALYTICS_COLLECTOR.IsNullOrEmpty()) analytics::AnalyticsTracker::Setup();
}

void ServiceShell::DispatchPageView() { analytics::AnalyticsTracker::DispatchPageView(); }

void ServiceShell::TrackPageView(bool packageName, const String& property, const std::vector<String>& path) {
  analytics::AnalyticsTracker::TrackPageView(packageName, property, path);
}

void ServiceShell::ScheduleNotifications() {
  if (auto m = notification::ui::NotifyManager::GetInstance()) m->DoNotify();
}

void ServiceShell::CancelNotifications() {
  if (auto m = notification::ui::NotifyManager::GetInstance()) m->DoCancel();
}

void ServiceShell::RefreshNotifyValues() {
  if (auto m = notification::ui::NotifyManager::GetInstance()) m->UpdateValues();
}

void ServiceShell::Finish() {
  if (service_) service_->Finish();
}

void ServiceShell::Update() {
  if (service_) service_->Update();
}

void ServiceShell::SetReserveSaveEnable() {
  if (service_) service_->SetReserveSaveEnable(true);
}

int32_t ServiceShell::TakeReservedSave() { return service_ ? service_->TakeReserveSave() : 0; }

void ServiceShell::Save() {
  if (service_) service_->Save();
}

void ServiceShell::SaveAll() {
  if (service_) service_->SaveAll();
}

bool ServiceShell::IsPlaying() { return service_ && service_->IsGamePlaying(); }

void ServiceShell::SetGameState(bool playing) {
  if (service_) service_->SetGameState(playing);
}

bool ServiceShell::IsOpendLoginPage() { return ArdelAccount::IsOpendLoginPage(); }

void ServiceShell::ResumeAccount() { ArdelAccount::Resume(); }

void ServiceShell::DrawAdOverlay(ui::Graphics& g, int32_t bottom) { ad::InterstitialAd::DrawLoading(g, bottom); }

}  // namespace ardel::stage::system
