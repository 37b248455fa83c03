#pragma once
// The store: the catalogue, the apply tasks, ownership and the purchase log,
// the receipts and pending payments, and the two save blocks; and what it
// needs from the program around it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "game/services/store/ApplyTask.h"
#include "game/services/store/BillingData.h"
#include "game/services/store/BillingItem.h"
#include "game/services/store/BillingLink.h"
#include "game/services/store/PurchaseRecord.h"
#include "game/services/store/Receipt.h"
#include "game/services/store/StoreErrors.h"

namespace ardel::game::store {

// What the store needs from the program around it.
struct StoreHost {
  // The server's registered purchases as its reply text, none without a
  // user or for an empty reply; throws `StoreIoError` when the request fails
  // (a message beginning "404 Not Found" when the server has no list).
  std::function<std::optional<std::string>()> getMarketPurchase;
  // The paid-currency balance, -1 when it cannot be fetched.
  std::function<int32_t()> paymentBalance;
  std::function<void(const std::string& title, const std::string& text)> errorDialog;
  std::function<std::string()> httpErrorText;  // the last request's error text
  std::function<void(const std::string& name)> accessCounter;
  std::function<void(bool enable)> reserveSaveEnable;
  // The stored restore request (-1 never decided, 0 no, 1 at the next start).
  std::function<int32_t()> getRestoreRequest;
  std::function<void(int32_t)> setRestoreRequest;
  std::function<bool()> japanese;                                      // the display language
  std::function<bool()> hasUserId;                                     // the service knows its user
  std::function<bool()> playingGame;                                   // a game is being played
  std::function<int64_t()> seconds;                                    // time of a log entry
  std::function<void(const std::vector<PurchaseRecord*>&)> reportLog;  // the server report
  std::function<void(bool game)> reserveSave;                          // a save is due
  // Credits a payment to the paid-currency ledger; false when it was not.
  std::function<bool(const std::string& productId, const std::string& orderId, const std::string& token,
                     int32_t amount)>
      creditLedger;
  std::function<void()> save;     // the service's save
  std::function<void()> saveAll;  // the system and game saves
};

class BillingManager {
 public:
  using Table = std::vector<std::vector<std::string>>;
  static constexpr int32_t SLOTS = 1000;
  // The store's public key; a purchase whose signature does not verify under
  // it is not granted. Empty by default, so no purchase verifies.
  std::string BASE64_PUBLIC_KEY;
  bool DEBUG = false;

  BillingManager();
  virtual ~BillingManager() = default;

  void SetLink(BillingLink* link) { link_ = link ? link : &idle_; }
  BillingLink& Link() { return *link_; }
  StoreHost& Host() { return host_; }

  // Catalogue.
  virtual void Init(const Table& data);
  BillingItem* GetItem(int32_t id) const;
  BillingItem* GetItem(const std::string& productId) const;
  const std::vector<BillingItem*>& GetItemListAll() const { return itemList_; }
  const std::vector<std::vector<BillingItem*>>& GetItemGroup() const { return itemGroup_; }
  std::vector<BillingItem*> GetItemList(bool game) const;
  // The products offered now; nothing while the billing link cannot purchase.
  std::vector<BillingItem*> GetSales() const;
  virtual bool CheckPlayingGame() const {
    ARDEL_DEFAULT_SERVED();
    return prepareGame_;
  }

  // Apply tasks.
  const std::vector<ApplyTask>& GetApplyTaskList() const { return applyTaskList_; }
  std::vector<ApplyTask> GetApplyTaskList(bool game) const;
  int32_t SearchApplyTask(const BillingItem* item, int32_t type) const;
  int32_t SearchApplyTask(const ApplyTask& task) const;
  bool AddApplyTask(const ApplyTask& task, bool force);
  bool RemoveApplyTask(const BillingItem* item, int32_t type);
  bool RemoveApplyTask(const ApplyTask& task);
  bool CheckRegistApply(const BillingItem* item, int32_t type) const;
  bool RegistApplyTask(bool notice);
  void UpdateApplyTask(bool notice);
  virtual bool ExecuteApplyTask(const ApplyTask& task);
  virtual void Provisioning(const ApplyTask& task);
  virtual void Cancel(const ApplyTask& task);
  virtual void NewGame(bool take);
  virtual void TakePurchaseItem(BillingItem* item, bool take);

  // Ownership: the billing service's purchases (each signature checked) and,
  // for consumables, the server's list of registered orders (product id,
  // order id) whose grant may have been cut off.
  // `detail` also refreshes prices and descriptions (so does a pending
  // payment); `marketPHP` asks the server's list once a run.
  void UpdateBillingItems(bool detail, bool marketPHP = true);
  // The server's list as rows of texts, none without one.
  std::optional<std::vector<std::vector<std::string>>> ConnectGetMarketPurchase();
  // The report's body: one entry a changed record, tab-separated.
  static std::string MarketPurchaseBody(const std::vector<PurchaseRecord*>& records);
  // Throws (after an error dialog) when the paid-currency ledger cannot be reached.
  bool CheckPaymentMaintenance();
  // Starts a purchase of a product on sale; false when none was started.
  bool LaunchPurchaseFlow(BillingItem* item);
  void AddPurchaseLog(const std::string& productId, int32_t state, const std::optional<Purchase>& purchase);
  const std::vector<PurchaseRecord>& GetPurchaseLog() const { return purchaseLog_; }
  void ClearPurchaseLog() { purchaseLog_.clear(); }
  void ConnectRegistMarketPurchase();

  // Restore: `Restore` gives false (no error); `CallRestoreFlow` refreshes
  // ownership and tasks and tells the outcome in `message`, never throwing.
  bool Restore();
  int32_t GetRestoreResult() const { return restoreResult_; }
  bool CallRestoreFlow(std::string& message);
  bool STAGE_EDITOR = false;

  // Receipts and pending payments of the paid currency.
  void SetPaymentProducts(const std::string& names);
  bool IsPaymentProduct(const std::string& productId) const;
  void AddReceipt(const Receipt& r) { receipts_.push_back(r); }
  const std::vector<Receipt>& GetReceipts() const { return receipts_; }
  bool HasIncompletePayments() const;
  std::vector<Receipt> GetIncompletePayments() const;
  bool IsCompletePayment(const std::optional<Purchase>& purchase) const;
  const Receipt* SearchReceipt(const std::string& json) const;
  // Marks the consumable receipt of `purchase` used; false when it has none
  // or it was used already.
  bool ConsumeItem(const Purchase& purchase);
  // Credits every pending payment once, then grants its product.
  void ProcessIncompletePayments();
  void MarkPurchased(BillingItem* item);

  // Save blocks.
  std::vector<uint8_t> Write() const;
  void Load(const std::vector<uint8_t>& data);
  std::vector<uint8_t> WriteGame() const;
  void LoadGame(const std::vector<uint8_t>& data);
  bool GetConfirm() const { return confirm_; }

 protected:
  bool prepareGame_ = false;

 private:
  BillingLink idle_;
  BillingLink* link_ = &idle_;
  StoreHost host_;
  std::vector<std::unique_ptr<BillingItem>> owned_;
  std::vector<BillingItem*> items_;
  std::vector<BillingItem*> itemList_;
  std::vector<std::vector<BillingItem*>> itemGroup_;
  std::vector<ApplyTask> applyTaskList_;
  std::vector<PurchaseRecord> purchaseLog_;
  bool confirm_ = false;
  std::vector<std::string> paymentProducts_;
  std::vector<Receipt> receipts_, receipts2_;
  bool recoveryCheck_ = false, bootCheckRestore_ = false;
  int32_t restoreResult_ = 0;
  // Registration and whole update passes, each held by one thread at a time
  // (update, then registration).
  std::recursive_mutex registLock_, updateLock_;
  bool Consume(BillingItem* item);
  bool IsPending(const Receipt& r) const;
  void RefreshDetails();
  void SaveQuietly();
  // The reserved saves paused for a scope: at its end the store is saved
  // and they go on.
  class SavesPaused {
   public:
    explicit SavesPaused(BillingManager& store);
    ~SavesPaused();
    SavesPaused(const SavesPaused&) = delete;
    SavesPaused& operator=(const SavesPaused&) = delete;

   private:
    BillingManager& store_;
  };
};

}  // namespace ardel::game::store
