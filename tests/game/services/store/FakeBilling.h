/*
 * Holds signed purchases in memory and answers the store's billing calls from them. Buying appends
 * a purchase, a query hands back those whose product is not pending, and consuming erases one by
 * order id. Signatures are real RSA ones from a key shared by the whole process, so a store has to
 * be given that key's public half before it reads purchases. One link may serve several stores in
 * turn, which is how tests play a restart.
 */
#pragma once
// A billing layer that answers as the platform's billing service would: its
// products, purchases signed with a test key, a pending payment that
// completes later, a cancelled purchase, and consumption.

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/services/store/Store.h"

namespace ardel::game::store::testing {

// EVP_EncodeBlock writes four characters per three input bytes, rounded up, and then a NUL, hence
// the extra byte. Five bytes give 4 * 2 + 1 = 9, and the resize to the returned 8 drops the NUL.
inline std::string Base64(const std::vector<unsigned char>& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

class TestKey {
 public:
  TestKey() : key_(EVP_RSA_gen(1024), EVP_PKEY_free) {}
  std::string PublicBase64() const {
    unsigned char* der = nullptr;
    // Given a null pointer, i2d_PUBKEY allocates the buffer itself, so the bytes are copied out
    // before it is freed.
    int n = i2d_PUBKEY(key_.get(), &der);
    std::vector<unsigned char> bytes(der, der + n);
    OPENSSL_free(der);
    return Base64(bytes);
  }
  std::string Sign(const std::string& data) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, key_.get());
    size_t len = 0;
    // The first call, without a buffer, yields the largest possible length; the second signs and
    // sets the length really used.
    EVP_DigestSign(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    std::vector<unsigned char> sig(len);
    EVP_DigestSign(ctx.get(), sig.data(), &len, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    sig.resize(len);
    return Base64(sig);
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

inline const TestKey& SharedKey() {
  static const TestKey key;
  return key;
}

class FakeBillingLink : public BillingLink {
 public:
  bool CanPurchase() const override { return true; }
  // Details are made for each id asked, but purchases come back whether or not their product is
  // among the ids.
  Inventory QueryInventory(const std::vector<std::string>& ids) override {
    Inventory inv;
    for (const std::string& id : ids)
      inv.AddSkuDetails(SkuDetails("{\"productId\":\"" + id + "\",\"type\":\"inapp\",\"price\":\"¥120\"}"));
    for (const Purchase& p : owned_)
      if (!pending_.count(p.GetSku())) inv.AddPurchase(p);
    return inv;
  }
  bool LaunchPurchaseFlow(const std::string& productId) override {
    if (cancelNext_) {
      cancelNext_ = false;
      return false;
    }
    Buy(productId);
    return true;
  }
  // Matches by order id, so two purchases of one product stay apart. A repeated consumption finds
  // nothing, returns false and is not counted.
  bool ConsumeItem(const Purchase& purchase) override {
    for (size_t i = 0; i < owned_.size(); ++i)
      if (owned_[i].GetOrderId() == purchase.GetOrderId()) {
        owned_.erase(owned_.begin() + static_cast<long>(i));
        ++consumed_;
        return true;
      }
    return false;
  }
  // A purchase as the service reports it, signed with `key` (the test key by default).
  void Buy(const std::string& productId, const TestKey* key = nullptr) {
    const std::string order = std::to_string(++orders_);
    // Order numbers start at 1 for each link, so tests can expect "GPA.1" for the first purchase.
    const std::string json = "{\"orderId\":\"GPA." + order + "\",\"packageName\":\"jp.ardel.island\",\"productId\":\"" +
                             productId +
                             "\",\"purchaseTime\":1700000000000,\"purchaseState\":0,"
                             "\"purchaseToken\":\"tok." +
                             order + "\"}";
    owned_.emplace_back(IabHelper::ITEM_TYPE_INAPP, json, (key ? *key : SharedKey()).Sign(json));
  }
  // A purchase delivered as a receipt: its text carries the signature.
  Receipt BuyReceipt(const std::string& productId, const TestKey* key = nullptr) {
    Buy(productId, key);
    const Purchase& p = owned_.back();
    std::string text = p.GetOriginalJson();
    // The signature goes in before the closing brace: {"a":1} becomes {"a":1,"signature":"..."}.
    // Base64 needs no JSON escaping.
    text.insert(text.size() - 1, ",\"signature\":\"" + p.GetSignature() + "\"");
    return Receipt(productId, text, Receipt::TYPE_CONSUMABLE, p.GetPurchaseTime());
  }
  void BuyForged(const std::string& productId) {
    Buy(productId);
    // The signature is well formed and from the right key but covers another text, so just the
    // comparison with the JSON can fail.
    owned_.back() =
        Purchase(IabHelper::ITEM_TYPE_INAPP, owned_.back().GetOriginalJson(), SharedKey().Sign("other text"));
  }
  void SetPending(const std::string& productId, bool pending) {
    if (pending)
      pending_.insert(productId);
    else
      pending_.erase(productId);
  }
  void CancelNextPurchase() { cancelNext_ = true; }
  int Consumed() const { return consumed_; }

 private:
  std::vector<Purchase> owned_;
  // Product ids, not orders: a pending product hides each of its purchases until it is removed
  // here.
  std::set<std::string> pending_;
  bool cancelNext_ = false;
  int orders_ = 0, consumed_ = 0;
};

}  // namespace ardel::game::store::testing
