/*
 * Ties the one store object to the service layer by filling function hooks on both sides. Connect
 * gives the store's host its outward calls; those that need the service look it up through
 * Client() each time, so a replaced service is picked up without connecting again.
 * InstallGameStore gives ArdelService the inward calls that start, load, write and report the
 * store. Both sides go through GameStore(), which makes the connection on first use.
 */
#include "game/services/StoreService.h"

#include <optional>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "game/main/AppPlugin.h"
#include "game/main/FormManager.h"
#include "game/services/ArdelService.h"
#include "game/services/RestoreForm.h"

namespace ardel::game {
namespace {

using stage::system::ServiceClient;

const char16_t* const RESTORE_KEY = u"_restore_transactions";

// The service in force, none without one.
std::shared_ptr<ServiceClient> Client() {
  // No service, a service of another type and a failing lookup all come out as null, so callers
  // have one case to test.
  try {
    return std::dynamic_pointer_cast<ServiceClient>(stage::system::ArdelBase::GetInstance());
  } catch (const std::exception&) {
    return nullptr;
  }
}

ByteArray Utf8Bytes(const std::string& s) { return ByteArray::FromRange(s.begin(), s.end()); }

// A request failure as the store reads it: the transport's "HTTP error 404"
// as "404 Not Found".
[[noreturn]] void Rethrow(const Exception& e) {
  std::string message = e.Message().ToUtf8();
  if (message == "HTTP error 404") message = "404 Not Found";
  throw store::StoreIoError(message);
}

// Without a service the hooks differ on purpose in their answer: some do nothing or return false,
// others throw or return a marker value.
void Connect(store::MyBilling& s) {
  store::StoreHost& h = s.Host();
  h.hasUserId = [] {
    auto c = Client();
    return c && c->CheckUserId();
  };
  h.reportLog = [](const std::vector<store::PurchaseRecord*>& records) {
    auto c = Client();
    // Throws instead of returning, since a quiet return would look like a delivered report.
    if (!c) throw store::StoreIoError("no service");
    const ByteArray body = Utf8Bytes(store::BillingManager::MarketPurchaseBody(records));
    try {
      c->HttpConnect(c->MakeUrl(u"regist_market_purchase.php", body), body, true);
    } catch (const Exception& e) {
      Rethrow(e);
    }
  };
  h.getMarketPurchase = []() -> std::optional<std::string> {
    auto c = Client();
    if (!c) return std::nullopt;
    try {
      const String cgi = String(u"get_market_purchase.php") + ServiceClient::MakeQuery(u"state", u"0");
      const ByteArray reply = c->HttpConnect(c->MakeUrl(cgi, ByteArray()), ByteArray(), true);
      // Built from pointer and length, so a zero byte inside the reply does not cut it short.
      return std::string(reinterpret_cast<const char*>(reply.data()), static_cast<size_t>(reply.Length()));
    } catch (const Exception& e) {
      // No return value is needed after this call, because Rethrow is declared noreturn.
      Rethrow(e);
    }
  };
  h.creditLedger = [](const std::string& product, const std::string& order, const std::string& token, int32_t amount) {
    auto c = Client();
    return c && c->AddPaymentMoney(String::FromUtf8(product), String::FromUtf8(order), String::FromUtf8(token), amount,
                                   1, false);
  };
  h.paymentBalance = [] {
    auto c = Client();
    // -1 stands for no service and keeps that case apart from an empty balance of 0.
    return c ? c->GetPaymentMoney() : -1;
  };
  h.httpErrorText = [] { return stage::io::Http::GetErrorText().ToUtf8(); };
  h.errorDialog = [](const std::string& title, const std::string& text) {
    stage::ui::Dialog dialog(stage::ui::Dialog::DIALOG_ERROR,
                             stage::util::Language::TranslateText(String::FromUtf8(title), true));
    dialog.SetText(String::FromUtf8(text));
    dialog.Show();
  };
  h.accessCounter = [](const std::string& name) {
    if (auto c = Client()) c->AccessCounter(0, String::FromUtf8(name));
  };
  h.reserveSaveEnable = [](bool enable) {
    if (auto c = Client()) c->SetReserveSaveEnable(enable);
  };
  h.reserveSave = [](bool game) {
    if (auto c = Client()) c->SetReserveSave(game);
  };
  h.save = [] {
    if (auto c = Client()) c->Save();
  };
  h.saveAll = [] {
    // SaveAll is called on ArdelService, so a client of another type fails the cast and nothing is
    // saved.
    if (auto a = std::dynamic_pointer_cast<ArdelService>(Client())) a->SaveAll();
  };
  h.seconds = [] { return stage::util::ClockTime::GetTime() / 1000; };
  // -1 is the answer when no request has been stored.
  h.getRestoreRequest = [] { return stage::io::PreferenceStore::Instance()->GetInt(RESTORE_KEY, -1); };
  h.setRestoreRequest = [](int32_t request) {
    auto prefs = stage::io::PreferenceStore::Instance();
    prefs->SetInt(RESTORE_KEY, request);
    prefs->Save();
  };
  h.japanese = [] { return stage::util::Language::Japanese(); };
  s.SetJapanese(stage::util::Language::Japanese());
  // Describes the form at index 0 by its id and whether it is alive; no manager, an empty list or
  // a null form gives no value.
  s.bottomForm = []() -> std::optional<std::pair<uint32_t, bool>> {
    auto manager = FormManager::GetInstance();
    if (!manager || manager->GetFormServicesList().empty()) return std::nullopt;
    auto form = manager->GetForm(0);
    if (!form) return std::nullopt;
    return std::make_pair(static_cast<uint32_t>(form->GetId()), form->IsAlive());
  };
  // RestoreForm calls this on its worker thread, so whatever CallRestoreFlow reaches runs beside
  // the frame loop.
  RestoreForm::restoreFlow_ = [](String& message) {
    std::string text;
    const bool ok = GameStore().CallRestoreFlow(text);
    message = stage::util::Language::TranslateText(String::FromUtf8(text), true);
    return ok ? 1 : 0;
  };
}

}  // namespace

store::MyBilling& GameStore() {
  // The language guarantees that this initialiser runs once even when threads race to it. Connect
  // must not call GameStore() directly while it runs, as re-entering the initialisation is
  // undefined; the restore hook may, because it is only stored here.
  static store::MyBilling* const instance = [] {
    store::MyBilling* s = &store::MyBilling::GetInstance();
    Connect(*s);
    return s;
  }();
  return *instance;
}

namespace {

std::vector<uint8_t> Bytes(const ByteArray& b) {
  // Null and empty blocks both become an empty vector, and the data pointer is not touched for
  // them.
  if (b.IsNull() || b.Length() == 0) return {};
  return std::vector<uint8_t>(b.data(), b.data() + b.Length());
}

ByteArray Block(const std::vector<uint8_t>& v) { return ByteArray::FromRange(v.begin(), v.end()); }

}  // namespace

// Only stores the hooks: the store object itself is made when the first of them, or another
// caller, reaches GameStore(). billing_ carries the block of the service record, billingGame_ the
// one of each game save, and the two must not be swapped.
void InstallGameStore() {
  ArdelService::billing_.init = [] { GameStore().Init(); };
  ArdelService::billing_.write = [] { return Block(GameStore().Write()); };
  // A damaged block leaves the store as the last good one had it.
  ArdelService::billing_.load = [](const ByteArray& b) {
    // Only StoreBlockError is absorbed here; other exceptions go on to the caller.
    try {
      GameStore().Load(Bytes(b));
    } catch (const store::StoreBlockError&) {
    }
  };
  ArdelService::billing_.connected = [] { GameStore().ConnectRegistMarketPurchase(); };
  ArdelService::billingGame_.write = [] { return Block(GameStore().WriteGame()); };
  ArdelService::billingGame_.load = [](const ByteArray& b) {
    try {
      GameStore().LoadGame(Bytes(b));
    } catch (const store::StoreBlockError&) {
    }
  };
  ArdelService::billingGame_.newGame = [](bool take) { GameStore().NewGame(take); };
}

void PurchaseLogView::SetLog(int32_t num, const String& text, bool log) {
  num_ = num;
  // OrEmpty turns a null text into an empty one before the replacement reads it.
  text_ = String(stage::util::text::ReplaceAll(text.OrEmpty(), u"<br>", u"\n"));
  log_ = log;
}

void PurchaseLogView::Show() {
  // Any answer other than 1 leaves the log in the store, to be shown again.
  if (AppPlugin::ShowPurchaseLog(title_, num_, text_, log_) != 1) return;
  // Cleared before the save, so that what is written already reflects it. An exception from the
  // save does not reach the caller.
  GameStore().ClearPurchaseLog();
  try {
    if (auto c = Client()) c->Save();
  } catch (const std::exception&) {
  }
}

}  // namespace ardel::game
