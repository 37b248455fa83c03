#pragma once
// The in-app store: the catalogue of products with their ownership and
// provision flags, the apply tasks that grant or withdraw a product's benefit,
// the purchase log, and the store's two save blocks (the system block and the
// game block). The platform's billing service is reached through a
// `BillingLink`; the program installs the idle link, which reports nothing
// owned and starts no purchase, so the store offers nothing for sale.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Exceptions.h"
#include "game/services/store/BillingData.h"

namespace ardel::game::store {

class BillingManager;

// A block that ends early or holds a value out of range.
ARDEL_EXCEPTION_KIND(StoreBlockError, IOException)

// A request of the store that failed (the server, the ledger, the billing
// service); the message tells which.
ARDEL_EXCEPTION_KIND(StoreIoError, IOException)

class BillingItem {
 public:
  static constexpr int32_t TYPE_INAPP = 0, TYPE_SUBSCRIPTION = 1;
  static constexpr int32_t FLAG_CONSUME = 1, FLAG_GAMEONLY = 2, FLAG_NOTSALE = 4, FLAG_NEW = 8;
  static constexpr int32_t STATE_SALE = 0, STATE_PURCHASED = 1;

  virtual ~BillingItem() = default;
  virtual void Init(int32_t id, int32_t flag, const std::string& productId, const std::string& name,
                    const std::optional<std::string>& price, int32_t type,
                    const std::optional<std::string>& explain);

  bool Check(int32_t bit) const { return (flag_ & bit) != 0; }
  void On(int32_t bit) { flag_ |= bit; }
  void Off(int32_t bit) { flag_ &= ~bit; }
  int32_t GetFlag() const { return flag_; }
  void SetFlag(int32_t f) { flag_ = f; }
  int32_t GetState() const { return state_; }
  void ChangeState(int32_t s) { state_ = s; }
  int32_t GetId() const { return id_; }
  const std::string& GetProductId() const { return productId_; }
  const std::string& GetName() const { return name_; }
  int32_t GetItemType() const { return type_; }
  const std::string& GetPrice() const { return price_; }
  const std::string& GetExplain() const { return explain_; }
  const std::string& GetProvisionType() const { return provisionType_; }
  const std::string& GetProvisionValueText() const { return provisionValueS_; }
  int32_t GetProvisionValue() const { return provisionValueI_; }
  const std::optional<std::string>& GetSeriesName() const { return seriesName_; }
  int32_t GetSeriesNumber() const { return seriesNumber_; }
  bool CheckTestProduct() const { return testProduct_; }
  bool GetProvision() const { return provision_; }
  void SetProvision(bool v) { provision_ = v; }
  bool IsConsuming() const { return consuming_; }
  void SetConsuming(bool v) { consuming_ = v; }
  bool IsRecovery() const { return recovery_; }
  void SetRecovery(bool v) { recovery_ = v; }
  bool IsPurchaseNow() const { return purchaseNow_; }
  void SetPurchaseNow(bool v) { purchaseNow_ = v; }
  const std::optional<Purchase>& GetPurchase() const { return purchase_; }
  void SetPurchase(std::optional<Purchase> p) { purchase_ = std::move(p); }
  // The billing service's details: the price, "inapp" or another type, and
  // the description with each backslash and "n" as a line break.
  void SetDetails(const SkuDetails& details);
  // The price, type and description of `from` (a series' first product).
  void CopyDetails(const BillingItem& from) {
    price_ = from.price_;
    type_ = from.type_;
    explain_ = from.explain_;
  }
  static std::string GetPlatformProductID(const std::string& id) { return id; }
  // Whether the benefit is granted; the ad removal always is.
  bool CheckProvision(bool force, const BillingManager& store) const;

 private:
  int32_t id_ = 0;
  std::string productId_, name_;
  int32_t type_ = 0;
  std::string price_, explain_;
  int32_t flag_ = 0, state_ = 0;
  bool provision_ = false;
  std::optional<Purchase> purchase_;
  bool purchaseNow_ = false;
  std::string provisionType_, provisionValueS_;
  int32_t provisionValueI_ = 0;
  bool testProduct_ = false, consuming_ = false, recovery_ = false;
  std::optional<std::string> seriesName_;
  int32_t seriesNumber_ = 0;
};

class ApplyTask {
 public:
  static constexpr int32_t TYPE_PROVISION = 0, TYPE_CANCEL = 1;
  ApplyTask() = default;
  ApplyTask(BillingItem* item, int32_t type, bool notice, const BillingManager* store = nullptr) {
    Init(item, "", type, notice, store);
  }
  ApplyTask(const std::string& gift, const BillingManager* store) {
    Init(nullptr, gift, TYPE_PROVISION, true, store);
  }
  void Init(BillingItem* item, const std::string& gift, int32_t type, bool notice,
            const BillingManager* store);
  bool Enable() const { return item_ || !gift_.empty(); }
  bool IsItem() const { return item_ != nullptr; }
  bool IsGift() const { return !gift_.empty(); }
  bool IsGiftScript() const { return !gift_.empty() && gift_[0] == '@'; }
  bool IsGameApply() const;
  bool Equals(const ApplyTask& o) const;

  BillingItem* item_ = nullptr;
  std::string gift_;
  bool notice_ = false, lock_ = false;
  int32_t type_ = 0;
  std::string name_, productId_, provisionType_, provisionValueS_;
  int32_t provisionValueI_ = 0;
  int32_t talkCharaId_ = 0;
  std::string talkText_;
};

class PurchaseRecord {
 public:
  static constexpr int32_t NONE = -1, PURCHASE = 0, CONSUME = 1, PROVISION = 2;
  PurchaseRecord() = default;
  PurchaseRecord(std::string productId, std::string orderId)
      : productId_(std::move(productId)), orderId_(std::move(orderId)) {}
  // Moves to `state` at `seconds` and marks the record for the next report.
  void ChangeState(int32_t state, int64_t seconds);
  const std::string& GetProductId() const { return productId_; }
  const std::string& GetOrderId() const { return orderId_; }
  int32_t GetState() const { return state_; }
  int32_t GetStamp(int32_t i) const { return timestamp_[i]; }
  bool IsSend() const { return send_; }
  void SetSend(bool v) { send_ = v; }
  // The stamp of `state` as "2026-12-28 09:05:03" in the zone `offsetMs`
  // east of UTC; empty when never stamped.
  std::string GetTimeStamp(int32_t state, int64_t offsetMs = 0) const;
  // Its date alone ("2026-12-28").
  std::string GetTimeStampNengappi(int32_t state, int64_t offsetMs = 0) const;
  std::string ToString(int64_t offsetMs = 0) const;

  std::string productId_, orderId_;
  int32_t timestamp_[3] = {-1, -1, -1};
  int32_t state_ = NONE;
  bool send_ = false;
};

// A receipt the billing service delivered: the purchase text with its
// "signature" member, and whether its payment was credited to the ledger.
class Receipt {
 public:
  static constexpr int32_t STATE_NONE = 0, STATE_CONSUME = 1;
  static constexpr int32_t TYPE_CONSUMABLE = 0, TYPE_NON_CONSUMABLE = 1, TYPE_SUBSCRIPTION = 2;
  Receipt() = default;
  Receipt(std::string productId, std::string receipt, int32_t productType, int64_t purchaseTime)
      : productID_(std::move(productId)), receipt_(std::move(receipt)), productType_(productType),
        purchaseTime_(purchaseTime) {}
  const std::string& GetProductID() const { return productID_; }
  const std::string& GetReceipt() const { return receipt_; }
  // The purchase of the receipt; throws `PurchaseFormatError` on a bad text.
  Purchase GetPurchase() const;
  // The text the signature covers: the receipt without its "signature" member.
  std::string SignedText() const;
  std::string GetOrderId() const;
  void Consume() {
    if (productType_ == TYPE_CONSUMABLE) state_ = STATE_CONSUME;
  }
  bool IsConsume() const { return productType_ == TYPE_CONSUMABLE && state_ == STATE_CONSUME; }

  std::string productID_, receipt_;
  int32_t state_ = STATE_NONE, productType_ = TYPE_CONSUMABLE;
  bool paymentComplete_ = false;
  int64_t purchaseTime_ = 0;
};

// The platform's billing service as the store sees it.
class BillingLink {
 public:
  virtual ~BillingLink() = default;
  // Whether a purchase can be carried through to its end.
  virtual bool CanPurchase() const {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual Inventory QueryInventory(const std::vector<std::string>& productIds) {
    ARDEL_DEFAULT_SERVED();
    (void)productIds;
    return {};
  }
  // Starts a purchase; false when none was started.
  virtual bool LaunchPurchaseFlow(const std::string& productId) {
    ARDEL_DEFAULT_SERVED();
    (void)productId;
    return false;
  }
  // Uses up a consumable purchase at the service; false when it was not.
  virtual bool ConsumeItem(const Purchase& purchase) {
    ARDEL_DEFAULT_SERVED();
    (void)purchase;
    return false;
  }
};

// What the store needs from the program around it.
struct StoreHost {
  // The server's registered purchases as its reply text, none without a
  // user or for an empty reply; throws `StoreIoError` when the request fails
  // (a message beginning "404 Not Found" when the server has no list).
  std::function<std::optional<std::string>()> getMarketPurchase;
  // The paid-currency balance, -1 when it cannot be fetched.
  std::function<int32_t()> paymentBalance;
  std::function<void(const std::string& title, const std::string& text)> errorDialog;
  std::function<std::string()> httpErrorText;              // the last request's error text
  std::function<void(const std::string& name)> accessCounter;
  std::function<void(bool enable)> reserveSaveEnable;
  // The stored restore request (-1 never decided, 0 no, 1 at the next start).
  std::function<int32_t()> getRestoreRequest;
  std::function<void(int32_t)> setRestoreRequest;
  std::function<bool()> japanese;                          // the display language
  std::function<bool()> hasUserId;                         // the service knows its user
  std::function<bool()> playingGame;                       // a game is being played
  std::function<int64_t()> seconds;                        // time of a log entry
  std::function<void(const std::vector<PurchaseRecord*>&)> reportLog;  // the server report
  std::function<void(bool game)> reserveSave;              // a save is due
  // Credits a payment to the paid-currency ledger; false when it was not.
  std::function<bool(const std::string& productId, const std::string& orderId,
                     const std::string& token, int32_t amount)> creditLedger;
  std::function<void()> save;                              // the service's save
  std::function<void()> saveAll;                           // the system and game saves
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
  void AddPurchaseLog(const std::string& productId, int32_t state,
                      const std::optional<Purchase>& purchase);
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

// The receipt texts of the billing service.
struct ReceiptText {
  // The inner texts of the objects of the array after `key`; none without it.
  static std::optional<std::vector<std::string>> GetSplitReceipt(const std::string& json, const std::string& key);
  // `key` of the "in_app" object whose "transaction_id" is `orderId`.
  static std::optional<std::string> GetStageJson(const std::string& json, const std::string& orderId,
                                                 const std::string& key);
  // "startTimeMillis" and "expiryTimeMillis"; none when either is missing.
  static std::optional<std::pair<int64_t, int64_t>> GetSubscriptionTime(const std::optional<std::string>& json);
  // "2026年12月28日9時5分3秒" in the zone `offsetMs` east of UTC.
  static std::string GetRealTimeStr(int64_t timeMillis, int64_t offsetMs = 0);
};

// The game's store: four products (the ad removal and three ticket offers);
// no apply task is carried out.
class MyBilling : public BillingManager {
 public:
  static constexpr int32_t ITEM_AD_OFF = 0;
  static constexpr const char* TICKET_PRODUCT = "ticket";
  static constexpr int32_t TICKET_MAX = 999, SHOP_OWNER = 4;
  // The one store object, made on the first call.
  static MyBilling& GetInstance() {
    static MyBilling instance;
    return instance;
  }
  // The bottom form's id and whether it is alive, or none without a form.
  std::function<std::optional<std::pair<uint32_t, bool>>()> bottomForm;

  void Init() { BillingManager::Init(GetBillingTable(japanese_)); }
  void SetJapanese(bool j) { japanese_ = j; }
  static Table GetBillingTable(bool japanese);
  bool CheckPlayingGame() const override;
  bool ExecuteApplyTask(const ApplyTask&) override { return true; }
  void Provisioning(const ApplyTask&) override {}

 private:
  bool japanese_ = true;
};

}  // namespace ardel::game::store
