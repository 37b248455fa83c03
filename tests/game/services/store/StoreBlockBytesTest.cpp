// The store's two save blocks byte for byte: a rich store (products in every
// state, tasks of both blocks, a purchase log, receipts in both lists) writes
// exactly the bytes saves of earlier builds hold, and the older block
// versions read into the same store.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/services/store/Store.h"

namespace ardel::game::store {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromHex(const char* hex) {
  Bytes out;
  for (const char* p = hex; p[0] && p[1]; p += 2) {
    unsigned v = 0;
    std::sscanf(p, "%2x", &v);
    out.push_back(static_cast<uint8_t>(v));
  }
  return out;
}

std::string ToHex(const Bytes& b) {
  std::string out;
  char two[3];
  for (uint8_t v : b) {
    std::snprintf(two, sizeof two, "%02x", v);
    out += two;
  }
  return out;
}

BillingManager::Table Catalogue() {
  return {{"0", "0000", "ad_off_case0", "広告OFF", "", "0", ""},
          {"3", "1100", "ticket_1_case0", "ﾁｹｯﾄ", "", "0", ""},
          {"7", "0110", "theme_on", "Theme", "", "0", ""},
          {"12", "0001", "payment_100_case0", "Coins", "", "0", ""}};
}

// A store with something in every part of both blocks.
void Fill(BillingManager& store) {
  store.Init(Catalogue());
  int64_t now = 1800000000;
  store.Host().seconds = [&now] { return now++; };
  BillingItem* ad = store.GetItem(0);
  ad->ChangeState(BillingItem::STATE_PURCHASED);
  ad->SetProvision(true);
  store.GetItem(3)->SetConsuming(true);
  store.GetItem(7)->SetProvision(true);
  store.GetItem(12)->On(BillingItem::FLAG_NEW);
  store.AddApplyTask(ApplyTask(ad, ApplyTask::TYPE_CANCEL, true, &store), true);
  store.AddApplyTask(ApplyTask(store.GetItem(3), ApplyTask::TYPE_PROVISION, false, &store), true);
  store.AddApplyTask(ApplyTask("ticket_2,Present", &store), true);
  store.AddApplyTask(ApplyTask("4\tおめでとう", &store), true);
  store.AddPurchaseLog("ad_off_case0", PurchaseRecord::PURCHASE, Purchase::WithOrderId("GPA.11"));
  store.AddPurchaseLog("ad_off_case0", PurchaseRecord::PROVISION, Purchase::WithOrderId("GPA.11"));
  store.AddPurchaseLog("ticket_1_case0", PurchaseRecord::CONSUME, Purchase::WithOrderId("GPA.12"));
  Receipt paid("payment_100_case0", R"({"orderId":"GPA.13","signature":"c2ln"})", Receipt::TYPE_CONSUMABLE,
               1800000000123);
  paid.paymentComplete_ = true;
  paid.Consume();
  store.AddReceipt(paid);
  store.AddReceipt(Receipt("theme_on", "{\"orderId\":\"GPA.14\"}\xff", Receipt::TYPE_SUBSCRIPTION, -5));
}

// Written by the store's earlier builds: the system and game blocks of the
// rich store, and a system block whose second receipt list holds the first
// list again.
constexpr const char* kSystem =
    "0004000001000100000300030001000700060100000c0008000000010000000000000000010100020000000c61645f6f6666"
    "5f6361736530000000064750412e313100000000ffffffff6b49d20102010000000e7469636b65745f315f63617365300000"
    "00064750412e3132ffffffff6b49d202ffffffff01010000006700000002000000117061796d656e745f3130305f63617365"
    "30000000277b226f726465724964223a224750412e3133222c227369676e6174757265223a2263326c6e227d000000010000"
    "000001000001a3185c507b000000087468656d655f6f6e000000157b226f726465724964223a224750412e3134227dff0000"
    "00000000000200fffffffffffffffb00000000";
constexpr const char* kGame =
    "000000000200000003000000000701000300000003000000000000ffffffff000000107469636b65745f322c50726573656e"
    "740001ffffffff000000113409e3818ae38281e381a7e381a8e381860001";
constexpr const char* kBothLists =
    "0004000001000100000300030001000700060100000c0008000000010000000000000000010100020000000c61645f6f6666"
    "5f6361736530000000064750412e313100000000ffffffff6b49d20102010000000e7469636b65745f315f63617365300000"
    "00064750412e3132ffffffff6b49d202ffffffff01010000006700000002000000117061796d656e745f3130305f63617365"
    "30000000277b226f726465724964223a224750412e3133222c227369676e6174757265223a2263326c6e227d000000010000"
    "000001000001a3185c507b000000087468656d655f6f6e000000157b226f726465724964223a224750412e3134227dff0000"
    "00000000000200fffffffffffffffb00000002000000117061796d656e745f3130305f6361736530000000277b226f726465"
    "724964223a224750412e3133222c227369676e6174757265223a2263326c6e227d000000010000000001000001a3185c507b"
    "000000087468656d655f6f6e000000157b226f726465724964223a224750412e3134227dff000000000000000200ffffffff"
    "fffffffb";
// Where the version stands in kBothLists: after the log.
constexpr size_t kVersionAt = 122;

TEST(StoreBlockBytesTest, WritesTheBytesOfEarlierSaves) {
  BillingManager store;
  Fill(store);
  EXPECT_EQ(ToHex(store.Write()), kSystem);
  EXPECT_EQ(ToHex(store.WriteGame()), kGame);
  // Read into a store that has only its catalogue, the blocks give back their
  // bytes: both receipt lists, every product, task and log entry come through.
  BillingManager fresh;
  fresh.Init(Catalogue());
  fresh.Load(FromHex(kBothLists));
  fresh.LoadGame(FromHex(kGame));
  EXPECT_EQ(ToHex(fresh.Write()), kBothLists);
  EXPECT_EQ(ToHex(fresh.WriteGame()), kGame);
  ASSERT_EQ(fresh.GetReceipts().size(), 2u);
  EXPECT_EQ(fresh.GetReceipts()[1].GetReceipt(), "{\"orderId\":\"GPA.14\"}\xff");
}

TEST(StoreBlockBytesTest, OlderVersionsReadAsBefore) {
  const Bytes both = FromHex(kBothLists);
  ASSERT_EQ(both[kVersionAt + 3], 103);
  const size_t listBytes = (both.size() - kVersionAt - 4) / 2;
  struct Case {
    uint8_t version;
    int32_t choice;   // the restore choice version 101 carries; -1 none
    int32_t request;  // the restore request after the load (never decided before)
  };
  const Case cases[] = {{100, -1, 1}, {101, 0, 0}, {101, 1, 1}, {101, 7, 0}};
  for (const Case& c : cases) {
    Bytes block = both;
    block[kVersionAt + 3] = c.version;
    if (c.choice >= 0) {
      const Bytes choice{0, 0, 0, static_cast<uint8_t>(c.choice)};
      block.insert(block.begin() + static_cast<long>(kVersionAt + 4 + listBytes), choice.begin(), choice.end());
    }
    int32_t request = -1;
    BillingManager store;
    store.Init(Catalogue());
    store.Host().getRestoreRequest = [&request] { return request; };
    store.Host().setRestoreRequest = [&request](int32_t v) { request = v; };
    store.Load(block);
    EXPECT_EQ(ToHex(store.Write()), kBothLists) << int(c.version) << " " << c.choice;
    EXPECT_EQ(request, c.request) << int(c.version) << " " << c.choice;
  }
}

}  // namespace
}  // namespace ardel::game::store
