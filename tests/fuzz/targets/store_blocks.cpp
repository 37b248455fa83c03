// The store's two save blocks: the system block (each product's state and
// flags, the apply tasks, the purchase log, the receipts) and the game
// block, read into the game's store. A damaged block is refused and leaves
// the store as it was.
#include <string>
#include <vector>

#include "game/services/store/Store.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_store_blocks {

using ardel::ByteArray;
using ardel::game::store::ApplyTask;
using ardel::game::store::BillingItem;
using ardel::game::store::MyBilling;
using ardel::game::store::Receipt;
using ardel::game::store::StoreBlockError;

using Block = std::vector<uint8_t>;

ByteArray Of(const Block& b) { return ByteArray::FromRange(b.begin(), b.end()); }
Block Of(const ByteArray& b) { return Block(b.begin(), b.end()); }

ardel::fuzz::Seeds Seeds() {
  MyBilling fresh;
  fresh.Init();
  MyBilling used;
  used.Init();
  used.GetItem(MyBilling::ITEM_AD_OFF)->ChangeState(BillingItem::STATE_PURCHASED);
  used.GetItem(20)->SetProvision(true);
  used.AddApplyTask(ApplyTask("ticket_2,Present", &used), true);
  used.AddReceipt(Receipt("payment_100_case0",
                          R"({"orderId":"GPA.1","productId":"payment_100_case0","purchaseTime":1700000000000,)"
                          R"("signature":"c2ln"})",
                          Receipt::TYPE_CONSUMABLE, 1700000000000));
  return {Of(fresh.Write()), Of(fresh.WriteGame()), Of(used.Write()), Of(used.WriteGame())};
}

void One(const ByteArray& input) {
  const Block bytes = Of(input);
  for (bool game : {false, true}) {
    MyBilling store;
    store.Init();
    const Block before = game ? store.WriteGame() : store.Write();
    try {
      game ? store.LoadGame(bytes) : store.Load(bytes);
    } catch (const StoreBlockError&) {
      ardel::fuzz::Check((game ? store.WriteGame() : store.Write()) == before, "a refused block changes nothing");
      continue;
    }
    // What loaded writes a block that loads to the same bytes.
    const Block written = game ? store.WriteGame() : store.Write();
    MyBilling again;
    again.Init();
    game ? again.LoadGame(written) : again.Load(written);
    ardel::fuzz::Check((game ? again.WriteGame() : again.Write()) == written, "a written block reads back the same");
  }
}

}  // namespace fuzz_store_blocks

ARDEL_FUZZ_TARGET(store_blocks, fuzz_store_blocks::Seeds, fuzz_store_blocks::One);
