// The billing service's texts as the store reads and writes them, and the
// check of a purchase's signature.

#include <gtest/gtest.h>

#include "game/services/store/BillingData.h"
#include "tests/game/services/store/FakeBilling.h"

namespace ardel::game::store {
namespace {

TEST(BillingJsonTest, ReadsMembersByPattern) {
  struct Case {
    const char* json;
    const char* key;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {R"({"title" :  "Ten tickets"})", "title", "Ten tickets"},
      {R"({"price":12.5})", "price", "12.5"},
      {R"({"n":-3})", "n", ""},
      {R"({"n"= 7})", "n", "7"},
      {R"({"flag":true})", "flag", ""},
      {R"({"other":1})", "n", std::nullopt},
      // The key is a pattern: a dot matches any character.
      {R"({"nXb":5})", "n.b", "5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Json::ReadJSon(std::string(c.json), std::string(c.key)), c.want) << c.json;
  EXPECT_EQ(Json::ReadJSon(std::nullopt, std::string("a")), std::nullopt);
}

TEST(BillingJsonTest, RecordsWriteNumbersUnquoted) {
  struct Case {
    const char* value;
    const char* want;
  };
  const Case cases[] = {{"007", R"("n":7)"}, {"1.50", R"("n":1.50)"}, {"abc", R"("n":"abc")"},
                        {"", R"("n":"")"}};
  for (const Case& c : cases) {
    std::vector<std::string> log;
    EXPECT_EQ(Json::Record("n", std::string(c.value), "tag", &log), c.want) << c.value;
    EXPECT_EQ(log.size(), c.value[0] ? 0u : 2u);
  }
  std::vector<std::string> log;
  Json::Record("orderId", std::string(), "receipt", &log);
  EXPECT_EQ(log, (std::vector<std::string>{"--- receipt に未設定の項目があります ---", "type:orderId"}));
  EXPECT_EQ(Json::MakeJson({R"("a":1)", R"("b":"c")"}), R"({"a":1,"b":"c"})");
}

TEST(BillingJsonTest, AdjustsReceipts) {
  EXPECT_EQ(Json::AdjustJson(R"({ "productId" : "ticket_1_case0", "purchaseTime": 17, "extra":"x", "purchaseState":0})"),
            R"({"productId":"ticket_1_case0","purchaseTime":17,"purchaseState":0})");
  // An escaped quote inside a value cuts the value there.
  EXPECT_EQ(Json::AdjustJson(R"({"developerPayload":"ab\"cd"})"), R"({"developerPayload":"ab"})");
}

TEST(BillingPurchaseTest, ReadsPurchaseTexts) {
  const Purchase p(IabHelper::ITEM_TYPE_INAPP,
                   R"({"orderId":"GPA.1","productId":"ad_off_case0","purchaseTime":1700000000000,"purchaseState":0,"purchaseToken":"t.1"})",
                   "sig");
  EXPECT_EQ(p.GetOrderId(), "GPA.1");
  EXPECT_EQ(p.GetSku(), "ad_off_case0");
  EXPECT_EQ(p.GetPurchaseTime(), 1700000000000);
  EXPECT_EQ(p.GetToken(), "t.1");
  EXPECT_EQ(p.GetSignature(), "sig");
  const Purchase sub(IabHelper::ITEM_TYPE_SUBS, R"({"purchaseTime":1,"purchaseState":0,"token":"abc.def"})", "");
  EXPECT_EQ(sub.GetOrderId(), "abc");
  for (const char* bad : {R"({"purchaseState":0})", R"({"purchaseTime":1})", R"({"purchaseTime":1.5,"purchaseState":0})"})
    EXPECT_THROW(Purchase(IabHelper::ITEM_TYPE_INAPP, bad, ""), PurchaseFormatError) << bad;
  const SkuDetails d(R"({"productId":"ticket_1_case0","type":"inapp","price":"¥120","title":"Ticket","description":"One"})");
  EXPECT_EQ(d.GetSku(), "ticket_1_case0");
  EXPECT_EQ(d.GetPrice(), "¥120");
  EXPECT_EQ(d.GetDescription(), "One");
  Inventory inv;
  inv.AddPurchase(p);
  inv.AddPurchase(sub);
  EXPECT_TRUE(inv.HasPurchase("ad_off_case0"));
  EXPECT_EQ(inv.GetAllOwnedSkus(IabHelper::ITEM_TYPE_SUBS).size(), 1u);
  inv.ErasePurchase("ad_off_case0");
  EXPECT_EQ(inv.GetPurchase("ad_off_case0"), nullptr);
}

TEST(BillingSignatureTest, OnlyTheStoreKeyVerifies) {
  const testing::TestKey& key = testing::SharedKey();
  const testing::TestKey other;
  const std::string text = R"({"orderId":"GPA.1","productId":"ticket_1_case0"})";
  struct Case {
    const char* what;
    std::string publicKey, data, signature;
    bool want;
  };
  const Case cases[] = {
      {"signed with the key", key.PublicBase64(), text, key.Sign(text), true},
      {"text changed", key.PublicBase64(), text + " ", key.Sign(text), false},
      {"another key", key.PublicBase64(), text, other.Sign(text), false},
      {"no key set", "", text, key.Sign(text), false},
      {"key not base64", "%%%%", text, key.Sign(text), false},
      {"key not a key", "QUJDRA==", text, key.Sign(text), false},
      {"no signature", key.PublicBase64(), text, "", false},
      {"signature not base64", key.PublicBase64(), text, "@@@@", false},
  };
  for (const Case& c : cases) EXPECT_EQ(VerifyPurchaseSignature(c.publicKey, c.data, c.signature), c.want) << c.what;
}

}  // namespace
}  // namespace ardel::game::store
