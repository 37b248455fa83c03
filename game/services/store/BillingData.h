#pragma once
// What the billing service reports, as value classes: JSON member reading (a
// linear scan of the text) and writing, product details, a purchase, an inventory, and the
// check of a purchase's signature against the store's public key.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"

namespace ardel::game::store {

struct IabHelper {
  static constexpr const char* ITEM_TYPE_INAPP = "inapp";
  static constexpr const char* ITEM_TYPE_SUBS = "subs";
};

class Json {
 public:
  // The value of member `key` (matched as written): a quoted string without
  // its quotes, a number as written, an empty text for any other value form;
  // none when absent.
  static std::optional<std::string> ReadJSon(const std::optional<std::string>& json,
                                             const std::optional<std::string>& key);
  // The colon form alone.
  static std::optional<std::string> ReadJSonColon(const std::optional<std::string>& json, const std::string& key);
  // One member; `log` receives the two lines written for an empty value.
  static std::string Record(const std::string& type, const std::optional<std::string>& value, const std::string& tag,
                            std::vector<std::string>* log = nullptr);
  static std::string MakeJson(const std::vector<std::string>& records);
  static std::string AdjustJson(const std::string& receipt);
};

class SkuDetails {
 public:
  SkuDetails() = default;
  explicit SkuDetails(const std::string& json) : SkuDetails(IabHelper::ITEM_TYPE_INAPP, json) {}
  SkuDetails(const std::string& itemType, const std::string& json);
  const std::optional<std::string>& GetSku() const { return mSku; }
  const std::optional<std::string>& GetTypeA() const { return mType; }
  const std::optional<std::string>& GetPrice() const { return mPrice; }
  const std::optional<std::string>& GetTitle() const { return mTitle; }
  const std::optional<std::string>& GetDescription() const { return mDescription; }
  std::string ToString() const { return "SkuDetails:" + mJson.value_or(""); }

 private:
  std::optional<std::string> mItemType, mSku, mType, mPrice, mTitle, mDescription, mJson;
};

// A purchase text that lacks its time or state, or has no whole number there.
ARDEL_EXCEPTION_KIND(PurchaseFormatError, FormatException)

class Purchase {
 public:
  Purchase() = default;
  Purchase(const std::string& itemType, const std::string& json, const std::string& signature);
  static Purchase WithOrderId(const std::string& orderId);
  const std::string& GetItemType() const { return mItemType; }
  const std::string& GetOrderId() const { return mOrderId; }
  const std::string& GetPackageName() const { return mPackageName; }
  const std::string& GetSku() const { return mSku; }
  int64_t GetPurchaseTime() const { return mPurchaseTime; }
  void SetPurchaseTime(int64_t t) { mPurchaseTime = t; }
  int32_t GetPurchaseState() const { return mPurchaseState; }
  const std::string& GetDeveloperPayload() const { return mDeveloperPayload; }
  const std::string& GetToken() const { return mToken; }
  const std::string& GetOriginalJson() const { return mOriginalJson; }
  const std::string& GetSignature() const { return mSignature; }
  std::string ToString() const { return "PurchaseInfo(type:" + mItemType + "):" + mOriginalJson; }

 private:
  std::string mItemType, mOrderId, mPackageName, mSku;
  int64_t mPurchaseTime = 0;
  int32_t mPurchaseState = 0;
  std::string mDeveloperPayload, mToken, mOriginalJson, mSignature;
};

class Inventory {
 public:
  const SkuDetails* GetSkuDetails(const std::string& sku) const;
  const Purchase* GetPurchase(const std::string& sku) const;
  bool HasPurchase(const std::string& sku) const { return mPurchaseMap.count(sku) != 0; }
  bool HasDetails(const std::string& sku) const { return mSkuMap.count(sku) != 0; }
  void AddSkuDetails(const SkuDetails& d) { mSkuMap[d.GetSku().value_or("")] = d; }
  void AddPurchase(const Purchase& p) { mPurchaseMap[p.GetSku()] = p; }
  void ErasePurchase(const std::string& sku) { mPurchaseMap.erase(sku); }
  std::vector<std::string> GetAllOwnedSkus() const;
  std::vector<std::string> GetAllOwnedSkus(const std::string& itemType) const;
  std::vector<Purchase> GetAllPurchases() const;

 private:
  std::map<std::string, SkuDetails> mSkuMap;
  std::map<std::string, Purchase> mPurchaseMap;
};

// Whether `signatureBase64` is an RSA signature (SHA-1, PKCS#1 v1.5, as the
// billing service signs) of `signedData` under the X.509 public key
// `publicKeyBase64`. An empty or unreadable key, or an unreadable signature,
// gives false: nothing is granted on a purchase that does not verify.
bool VerifyPurchaseSignature(const std::string& publicKeyBase64, const std::string& signedData,
                             const std::string& signatureBase64);

}  // namespace ardel::game::store
