// The title's language button is the language form's, its data transfer
// button the transfer's; the portal site stays the application's.
#include "game/services/ServiceSetup.h"

#include <memory>
#include <utility>

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceAddress.h"
#include "game/forms/surfaces/SurfaceManager.h"
#include "game/main/AppSetup.h"
#include "game/main/Main.h"
#include "game/main/services/TitleScreenServices.h"
#include "game/services/ArdelService.h"
#include "game/services/GameBanner.h"
#include "game/services/InstallForm.h"
#include "game/services/LanguageForm.h"
#include "game/services/LoginForm.h"
#include "game/services/Migration.h"
#include "game/services/RankingForm.h"
#include "game/services/StoreService.h"
#include "game/services/TapjoyForm.h"
#include "game/state/Menu.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {

// The site of the service address the start-up took, and whether it took one.
String serviceSite;
bool serviceConfigured = false;

class TitleLanguageButton : public TitleScreenServices {
 public:
  explicit TitleLanguageButton(std::shared_ptr<TitleScreenServices> inner) : inner_(std::move(inner)) {}
  void DrawLanguageButton(stage::ui::Graphics& g, std::function<void()> onChanged, int32_t id) override {
    LanguageForm::DrawButton(g, std::move(onChanged), id);
  }
  bool OnLanguageTouch(stage::surface::TouchEvent& e) override { return !LanguageForm::OnButtonTouch(e); }
  std::optional<std::array<int32_t, 4>> LanguageButtonArea() override { return LanguageForm::ButtonArea(); }
  void OpenLanguage() override { LanguageForm::Open(); }
  void OpenPortalSite() override { inner_->OpenPortalSite(); }
  // The transfer button at the title's top left (the language button's at
  // its top right), the banner instead while a transfer is pending.
  bool UpdateTransfer(stage::form::FormBase& form) override { return MyMigration::GetInstance()->Update(form); }
  void DrawTransfer(stage::ui::Graphics& g) override {
    auto transfer = MyMigration::GetInstance();
    Migration::buttonArea_.reset();
    if (transfer->Started()) {
      transfer->Draw(g);
    } else {
      Migration::DrawButton(g, TRANSFER_BUTTON_X, TRANSFER_BUTTON_Y, 1.0f);
    }
  }
  bool OnTransferTouch(stage::surface::TouchEvent& e) override {
    return !MyMigration::GetInstance()->Started() && !Migration::OnTouchEvent(e);
  }
  std::optional<std::array<int32_t, 4>> TransferButtonArea() override { return Migration::buttonArea_; }
  void OpenTransfer() override {
    if (!MyMigration::GetInstance()->Started()) Migration::Open();
  }
  static constexpr int32_t TRANSFER_BUTTON_X = 20, TRANSFER_BUTTON_Y = 20;

 private:
  std::shared_ptr<TitleScreenServices> inner_;
};

// The first number of a request, else `fallback`.
int32_t FirstArg(const ScreenRequest& request, int32_t fallback) {
  return request.args.empty() ? fallback : static_cast<int32_t>(request.args.front());
}

}  // namespace

void RegisterOnlineScreens() {
  using FormRef = ScreenRegistry::FormRef;
  // The online screens a player is shown, by class name; the first number
  // of a request is the screen's kind or mode where it has one. The restore
  // screen needs the form it leads to and the connection screen its two
  // methods, so neither can be made from a request; the news and account
  // forms only hold data and are never shown.
  ScreenRegistry::Register(u"InstallForm", [](const ScreenRequest& r) -> FormRef {
    return std::make_shared<InstallForm>(FirstArg(r, InstallForm::TYPE_INSTALL_BONUS));
  });
  ScreenRegistry::Register(
      u"TapjoyForm", [](const ScreenRequest& r) -> FormRef { return std::make_shared<TapjoyForm>(FirstArg(r, 0)); });
  ScreenRegistry::Register(u"LanguageForm", [](const ScreenRequest& r) -> FormRef {
    return std::make_shared<LanguageForm>(FirstArg(r, 0));
  });
  ScreenRegistry::Register(
      u"LoginForm", [](const ScreenRequest& r) -> FormRef { return std::make_shared<LoginForm>(FirstArg(r, -1)); });
  ScreenRegistry::Register(u"RankingForm",
                           [](const ScreenRequest&) -> FormRef { return std::make_shared<RankingForm>(); });
  ScreenRegistry::Register(u"MigrationForm",
                           [](const ScreenRequest&) -> FormRef { return MigrationForm::CreateMigration(); });
}

void SetUpGameServices() {
  RegisterOnlineScreens();
  // A new or loaded game refreshes the offer wall's balance when one was made.
  stage::system::ServiceClient::refreshOfferWall_ = [] {
    if (auto offerWall = Tapjoy::GetInstance()) offerWall->CallBalance();
  };
  // The start-up makes the game's service object on the address the
  // player configured; with none (or one refused) the service is offline
  // from the start and its requests answer their offline values.
  stage::system::ServiceClient::maker_ = []() -> std::shared_ptr<stage::system::ServiceClient> {
    const stage::system::ServiceAddress address = stage::system::ServiceAddress::FromSettings();
    if (!address.refused.IsNullOrEmpty()) stage::util::Log::Print(String(u"online service: ") + address.refused);
    serviceSite = address.site;
    serviceConfigured = address.Configured();
    if (!address.Configured()) {
      stage::system::ServiceClient::SetOfflineMode(true);
      return std::make_shared<ArdelService>();
    }
    stage::system::ServiceClient::SetOfflineMode(false);
    const auto transport = address.Transport();
    // Every request of the game, the service's and the facade's, goes over it.
    stage::io::Http::SetTransport(transport);
    return std::make_shared<ArdelService>(transport, address.url);
  };
  // The menu's and the title's site is the configured service's (none
  // without a service, and the menu then says it is not set up).
  AppSetup::configured_ = [] {
    stage::Config::URL_SITE = serviceSite;
    Menu::noSiteText_ = serviceConfigured ? Menu::NO_SITE_TEXT : Menu::NO_SERVICE_TEXT;
  };
  // A received transfer a stop cut short is finished before the saves are read.
  AppSetup::recordsOpened_ = [] { MigrationRecords::Recover(); };
  // The service starts from the record it stored at the last save; a
  // received transfer whose code was not yet marked taken is marked now
  // (by a worker: the reply passes through the frame loop).
  AppSetup::systemLoaded_ = [] {
    ArdelService::StartFromStoredRecord();
    MigrationRecords::SendPending();
  };
  InstallGameStore();
  Main::resumeHook_ = [] { LoginForm::ResumeAccount(); };
  // The banner strip under the game view.
  surface::SurfaceManager::bannerMaker_ = [] { return GameBanner::GetInstance(); };
  TitleScreenServices::wrap_ = [](std::shared_ptr<TitleScreenServices> inner) -> std::shared_ptr<TitleScreenServices> {
    return std::make_shared<TitleLanguageButton>(std::move(inner));
  };
}

}  // namespace ardel::game
