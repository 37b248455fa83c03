// The store: catalogue, apply tasks, ownership through the billing layer, the
// purchase log and the save blocks.

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "game/services/store/Store.h"
#include "tests/game/services/store/FakeBilling.h"

namespace ardel::game::store {
namespace {

using Row = std::vector<std::string>;

// Fills the seven columns a row needs; the tests vary the id, the flags and the product name and
// leave the rest fixed.
Row R(const char* id, const char* flags, const char* product) { return {id, flags, product, "n", "", "0", ""}; }

TEST(StoreCatalogueTest, BuildsTheGamesProducts) {
  MyBilling store;
  // The lookup gives null before Init, so callers have to allow for that.
  EXPECT_EQ(store.GetItem(0), nullptr);  // idle until built
  store.Init();
  ASSERT_EQ(store.GetItemListAll().size(), 4u);
  struct Case {
    int id;
    const char* type;
    int value;
    int flags;
    std::optional<std::string> series;
    int number;
  };
  // Type and value come from the product name, as in "ticket_10_case0_01": type ticket, value 10,
  // series ticket_10_case0, number 1. A name without the last number has no series and number -1.
  const Case cases[] = {{0, "ad", 0, 0, std::nullopt, -1},
                        {10, "ticket", 1, 3, std::nullopt, -1},
                        {20, "ticket", 10, 2, "ticket_10_case0", 0},
                        {21, "ticket", 10, 2, "ticket_10_case0", 1}};
  for (const Case& c : cases) {
    const BillingItem* p = store.GetItem(c.id);
    ASSERT_NE(p, nullptr) << c.id;
    EXPECT_EQ(p->GetProvisionType(), c.type);
    EXPECT_EQ(p->GetProvisionValue(), c.value);
    EXPECT_EQ(p->GetFlag(), c.flags);
    EXPECT_EQ(p->GetSeriesName(), c.series);
    EXPECT_EQ(p->GetSeriesNumber(), c.number);
    EXPECT_FALSE(p->CheckTestProduct());
  }
  EXPECT_EQ(store.GetItem(0)->GetName(), "広告OFF+横回転");
  // A negative id, one past the range and an unused one within it all give null rather than an
  // error.
  for (int id : {-1, 1000, 5}) EXPECT_EQ(store.GetItem(id), nullptr) << id;
  EXPECT_EQ(store.GetItem(std::string("ticket_1_case0")), store.GetItem(10));
  const auto& groups = store.GetItemGroup();
  // Four products make three groups, since 20 and 21 belong to one series.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[2], (std::vector<BillingItem*>{store.GetItem(20), store.GetItem(21)}));
  // The ad removal counts as owned whatever the records say.
  EXPECT_TRUE(store.GetItem(0)->CheckProvision(false, store));
  EXPECT_FALSE(store.GetItem(20)->CheckProvision(true, store));
  MyBilling english;
  // The language has to be set before Init, which builds the names.
  english.SetJapanese(false);
  english.Init();
  EXPECT_EQ(english.GetItem(0)->GetName(), "Remove ads");
}

TEST(StoreCatalogueTest, TableEdgeCases) {
  BillingManager store;
  // The rows put 7 before 6, with 8 between them, to show that a series is gathered and sorted.
  // The last row carries an eighth column, which takes the product off sale here.
  store.Init({R("3", "1x01", "ticket_5"), R("7", "0", "pack_1_base0_02"), R("8", "0", "x_1_case0"),
              R("6", "0", "pack_1_base0_01"), Row{"9", "0", "ad_on", "n", "", "0", "", "and|ios"}});
  // Each '1' sets the bit of its position, and other characters count as unset: "1x01" gives 1 + 8
  // = 9.
  EXPECT_EQ(store.GetItem(3)->GetFlag(), 1 | 8);
  EXPECT_EQ(store.GetItem(3)->GetProvisionType(), "ticket");
  EXPECT_EQ(store.GetItem(3)->GetProvisionValue(), 5);
  EXPECT_TRUE(store.GetItem(7)->CheckTestProduct());
  EXPECT_TRUE(store.GetItem(9)->Check(BillingItem::FLAG_NOTSALE));
  // "ad_on" has no number in its name; "on" counts as the value 1.
  EXPECT_EQ(store.GetItem(9)->GetProvisionValue(), 1);
  // A series whose members are apart forms one group where its first stands, sorted.
  const auto& groups = store.GetItemGroup();
  ASSERT_EQ(groups.size(), 4u);
  // The group stands second, where row 7 was, but holds 6 (number 01) before 7 (number 02).
  EXPECT_EQ(groups[1], (std::vector<BillingItem*>{store.GetItem(6), store.GetItem(7)}));
  // In turn: an id past the range, an id that is no number, a row with too few columns and a name
  // with too many parts. Each makes Init throw.
  for (const std::vector<Row>& bad : std::vector<std::vector<Row>>{
           {R("1000", "0", "a")}, {R("x", "0", "a")}, {Row{"1", "0", "a"}}, {R("1", "0", "a_b_c_d")}})
    EXPECT_THROW(store.Init(bad), StoreBlockError);
}

TEST(StoreCatalogueTest, OffersNothingTheLinkCannotComplete) {
  MyBilling store;
  store.Init();
  EXPECT_TRUE(store.GetSales().empty());  // the idle billing service
  EXPECT_FALSE(store.LaunchPurchaseFlow(store.GetItem(0)));
  testing::FakeBillingLink link;
  store.SetLink(&link);
  // Without a running game just the ad removal is offered, since the three ticket products carry
  // the game flag.
  EXPECT_EQ(store.GetSales(), (std::vector<BillingItem*>{store.GetItem(0)}));  // on the title
  // A bottom form of 7 counts as playing, which opens the game's products; a form of 1 does not.
  store.bottomForm = [] { return std::optional<std::pair<uint32_t, bool>>({7u, true}); };
  EXPECT_EQ(store.GetSales().size(), 4u);
  store.bottomForm = [] { return std::optional<std::pair<uint32_t, bool>>({1u, true}); };
  EXPECT_FALSE(store.CheckPlayingGame());
}

TEST(StoreApplyTaskTest, RegistersDueTasks) {
  BillingManager store;
  // The first flag marks a consumable and the second a product that applies within a game, so the
  // three rows cover one of each kind and a plain one.
  store.Init({R("1", "1000", "ticket_1"), R("2", "0000", "ad_off"), R("3", "0100", "pack_10")});
  BillingItem* consumable = store.GetItem(1);
  BillingItem* plain = store.GetItem(2);
  consumable->ChangeState(BillingItem::STATE_PURCHASED);
  // A pass with false leaves consumables alone: no task, and the purchase stays for a later pass
  // with true.
  store.RegistApplyTask(false);
  EXPECT_TRUE(store.GetApplyTaskList().empty());
  EXPECT_EQ(consumable->GetState(), BillingItem::STATE_PURCHASED);

  plain->ChangeState(BillingItem::STATE_PURCHASED);
  plain->SetProvision(true);
  // Purchased and already provisioned means that nothing is due.
  EXPECT_FALSE(store.RegistApplyTask(false));
  plain->ChangeState(BillingItem::STATE_SALE);
  // No longer owned but still provisioned calls for a cancel task. The next pass returns false
  // because that task is already listed, so no duplicate is added.
  EXPECT_TRUE(store.RegistApplyTask(false));
  EXPECT_FALSE(store.RegistApplyTask(false));
  ASSERT_EQ(store.GetApplyTaskList().size(), 1u);
  EXPECT_EQ(store.GetApplyTaskList()[0].type_, ApplyTask::TYPE_CANCEL);

  // Game-only: nothing outside a game; a new game with or without taking it.
  BillingItem* game = store.GetItem(3);
  game->ChangeState(BillingItem::STATE_PURCHASED);
  store.RegistApplyTask(false);
  // The search returns the task's index, or -1 when there is none.
  EXPECT_EQ(store.SearchApplyTask(game, ApplyTask::TYPE_PROVISION), -1);
  // A new game counts as playing while it is prepared, so the task is registered and applied
  // within the call; afterwards no game is running again.
  store.NewGame(true);
  EXPECT_TRUE(game->GetProvision());
  EXPECT_FALSE(store.CheckPlayingGame());
}

TEST(StoreApplyTaskTest, MyBillingLeavesTasksListed) {
  MyBilling store;
  store.Init();
  store.GetItem(20)->ChangeState(BillingItem::STATE_PURCHASED);
  // This store lists the task and locks it instead of applying it, so the product stays ungranted
  // until something else handles the list.
  store.NewGame(false);
  EXPECT_FALSE(store.GetItem(20)->GetProvision());
  ASSERT_EQ(store.GetApplyTaskList().size(), 1u);
  EXPECT_TRUE(store.GetApplyTaskList()[0].lock_);
}

TEST(StoreApplyTaskTest, GiftNames) {
  MyBilling store;
  store.SetJapanese(false);
  store.Init();
  struct Case {
    const char* gift;
    const char* name;
  };
  // A count of 1 takes the singular and others, 0 included, the plural. Text after a comma
  // replaces the name altogether.
  const Case cases[] = {{"ticket_1", "Ticket||Ticket"},
                        {"ticket_3", "Tickets||Tickets"},
                        {"ticket_0", "Tickets||Tickets"},
                        {"ticket_2,Present", "Present"}};
  for (const Case& c : cases) EXPECT_EQ(ApplyTask(c.gift, &store).name_, c.name) << c.gift;
  // A tab splits a talk gift into the character's number and the text. A leading @, below, marks a
  // script.
  const ApplyTask talk("12\tHello", &store);
  EXPECT_EQ(talk.talkCharaId_, 12);
  EXPECT_EQ(talk.talkText_, "Hello");
  EXPECT_TRUE(ApplyTask("@script", &store).IsGiftScript());
  EXPECT_TRUE(ApplyTask("ticket_1", &store).Equals(ApplyTask("ticket_1", &store)));
  // A task for product 10 and a gift of "ticket_1" grant the same thing but are not equal, so
  // neither hides the other in the list.
  EXPECT_FALSE(ApplyTask(store.GetItem(10), 0, true).Equals(ApplyTask("ticket_1", &store)));
  EXPECT_TRUE(ApplyTask("ticket_1", &store).IsGameApply());
}

// A store that grants tickets as the game would, so the grant can be counted
// where it lands.
class TicketStore : public BillingManager {
 public:
  int tickets = 0;
  // Stands in for a running game. Tests clear it to see what a pass does outside one.
  bool playing = true;
  bool CheckPlayingGame() const override { return playing || prepareGame_; }
  // Counts the grant and then lets the base class do its own part, so the product's state moves on
  // as usual.
  void Provisioning(const ApplyTask& task) override {
    if (task.provisionType_ == "ticket") tickets += task.provisionValueI_;
    BillingManager::Provisioning(task);
  }
  // The key has to be set before the link's purchases are read. The game's own table is used with
  // the base manager, which applies tasks instead of leaving them listed.
  void Start(BillingLink& link) {
    BASE64_PUBLIC_KEY = testing::SharedKey().PublicBase64();
    Init(MyBilling::GetBillingTable(false));
    SetLink(&link);
  }
};

// Each case gets a fresh link and store, acts on the link and then runs the two passes: the first
// takes ownership from the link, the second grants what is due. A full grant is 10 tickets, the
// value in the product's name.
TEST(StorePurchaseTest, OwnershipFromTheBillingLayer) {
  struct Case {
    const char* what;
    std::function<void(testing::FakeBillingLink&)> act;
    int tickets;
    int state20;
  };
  // clang-format off
  const Case cases[] = {
      {"a signed purchase", [](auto& l) { l.Buy("ticket_10_case0_00"); }, 10, BillingItem::STATE_PURCHASED},
      {"a forged signature", [](auto& l) { l.BuyForged("ticket_10_case0_00"); }, 0, BillingItem::STATE_SALE},
      {"signed by another key", [](auto& l) { testing::TestKey k; l.Buy("ticket_10_case0_00", &k); }, 0, BillingItem::STATE_SALE},
      {"a pending payment", [](auto& l) { l.Buy("ticket_10_case0_00"); l.SetPending("ticket_10_case0_00", true); }, 0, BillingItem::STATE_SALE},
      {"a cancelled purchase", [](auto& l) { l.CancelNextPurchase(); }, 0, BillingItem::STATE_SALE},
  };
  // clang-format on
  for (const Case& c : cases) {
    testing::FakeBillingLink link;
    TicketStore store;
    store.Start(link);
    c.act(link);
    // Arming the cancellation changes nothing by itself; the launch has to run to meet it and
    // report false.
    if (std::string(c.what) == "a cancelled purchase") {
      EXPECT_FALSE(store.LaunchPurchaseFlow(store.GetItem(20)));
    }
    store.UpdateBillingItems(false);
    store.UpdateApplyTask(true);
    EXPECT_EQ(store.tickets, c.tickets) << c.what;
    EXPECT_EQ(store.GetItem(20)->GetState(), c.state20) << c.what;
  }
  // The pending payment completes later.
  testing::FakeBillingLink link;
  TicketStore store;
  store.Start(link);
  link.Buy("ticket_10_case0_00");
  link.SetPending("ticket_10_case0_00", true);
  store.UpdateBillingItems(false);
  store.UpdateApplyTask(true);
  // The purchase was in the link all along. Once its product is no longer pending, the next query
  // returns it and the passes grant it.
  link.SetPending("ticket_10_case0_00", false);
  store.UpdateBillingItems(false);
  store.UpdateApplyTask(true);
  EXPECT_EQ(store.tickets, 10);
  // A restore of the owned product grants nothing twice.
  store.UpdateBillingItems(false);
  store.UpdateApplyTask(true);
  EXPECT_EQ(store.tickets, 10);
}

// The two blocks of one save. They have to be taken and restored together, since the product
// states and the tasks are split between them.
struct Saves {
  std::vector<uint8_t> system, game;
};

Saves Stop(const TicketStore& s) { return {s.Write(), s.WriteGame()}; }

// Start builds the catalogue first, because the blocks refer to products by id. The link is handed
// in, as the billing service remembers its purchases across restarts.
void Restart(TicketStore& s, testing::FakeBillingLink& link, const Saves& saves) {
  s.Start(link);
  s.Load(saves.system);
  s.LoadGame(saves.game);
}

TEST(StorePurchaseTest, ConsumableGrantedOnceAcrossRestarts) {
  // Stopped after the purchase was seen, and again after it was consumed but
  // before its task ran: one ticket, one consumption, one report of each state.
  testing::FakeBillingLink link;
  std::vector<std::string> reported;
  auto host = [&reported](TicketStore& s) {
    // Writes down order and state for each record reported, so repeated reports across the three
    // stores would show up in one list.
    s.Host().reportLog = [&reported](const std::vector<PurchaseRecord*>& rs) {
      for (auto* r : rs) reported.push_back(r->GetOrderId() + ":" + std::to_string(r->GetState()));
    };
  };
  TicketStore first;
  host(first);
  first.Start(link);
  ASSERT_TRUE(first.LaunchPurchaseFlow(first.GetItem(10)));
  first.UpdateBillingItems(false);
  // Seeing the purchase does not consume it: the product is now purchased, and the link still
  // holds the order.
  EXPECT_EQ(first.GetItem(10)->GetState(), BillingItem::STATE_PURCHASED);
  Saves saves = Stop(first);

  TicketStore second;
  host(second);
  Restart(second, link, saves);
  EXPECT_EQ(second.GetItem(10)->GetState(), BillingItem::STATE_PURCHASED);
  second.UpdateBillingItems(false);
  // The riskiest moment to stop: the billing service has forgotten the order, so the saved task is
  // the one thing left that can still grant the ticket.
  second.RegistApplyTask(true);  // consumed, its task registered, not yet run
  EXPECT_EQ(link.Consumed(), 1);
  EXPECT_EQ(second.tickets, 0);
  saves = Stop(second);

  TicketStore third;
  host(third);
  Restart(third, link, saves);
  third.UpdateBillingItems(false);
  third.UpdateApplyTask(true);
  // The second round repeats the passes to show that neither the grant nor the consumption happens
  // again.
  third.UpdateBillingItems(false);
  third.UpdateApplyTask(true);
  EXPECT_EQ(third.tickets, 1);
  EXPECT_EQ(link.Consumed(), 1);
  EXPECT_TRUE(third.GetApplyTaskList().empty());
  ASSERT_EQ(third.GetPurchaseLog().size(), 1u);
  // The three stores share one log record that moves on from state to state, not a record for each
  // state.
  EXPECT_EQ(third.GetPurchaseLog()[0].GetState(), PurchaseRecord::PROVISION);

  // A later start grants nothing more.
  TicketStore fourth;
  // Starts from the state saved after the grant, without the reporting host.
  Restart(fourth, link, Stop(third));
  fourth.UpdateBillingItems(false);
  fourth.UpdateApplyTask(true);
  EXPECT_EQ(fourth.tickets, 0);
  // The purchase is reported before the server's list is asked, the consumption after it.
  EXPECT_EQ(reported, (std::vector<std::string>{"GPA.1:0", "GPA.1:1"}));
}

TEST(StoreSaveBlockTest, RoundTripsByteForByte) {
  testing::FakeBillingLink link;
  TicketStore store;
  store.Start(link);
  link.Buy("ticket_10_case0_00");
  link.Buy("ad_off_case0");
  store.UpdateBillingItems(false);
  // Outside a game the ticket product's task is not registered, while the ad removal's is, so the
  // blocks hold a purchased product that still waits.
  store.playing = false;
  store.RegistApplyTask(false);
  store.GetItem(21)->SetProvision(true);
  store.AddApplyTask(ApplyTask("ticket_2,Present", &store), true);
  // The receipt carries a product that is not in the catalogue, which must not keep it from being
  // written and read back.
  store.AddReceipt(link.BuyReceipt("payment_100_case0"));
  const std::vector<uint8_t> system = store.Write(), game = store.WriteGame();

  TicketStore copy;
  copy.Start(link);
  copy.Load(system);
  copy.LoadGame(game);
  // Comparing the written bytes covers each saved field at once; the checks below make sure that
  // the content is there and not merely equal.
  EXPECT_EQ(copy.Write(), system);
  EXPECT_EQ(copy.WriteGame(), game);
  EXPECT_TRUE(copy.GetItem(21)->GetProvision());
  EXPECT_EQ(copy.GetItem(0)->GetState(), BillingItem::STATE_PURCHASED);
  ASSERT_EQ(copy.GetReceipts().size(), 1u);
  EXPECT_EQ(copy.GetReceipts()[0].GetPurchase().GetSku(), "payment_100_case0");

  // From the defaults: a fresh store's blocks read back into a fresh store.
  TicketStore fresh, other;
  fresh.Start(link);
  other.Start(link);
  other.Load(fresh.Write());
  other.LoadGame(fresh.WriteGame());
  EXPECT_EQ(other.Write(), fresh.Write());
  // Four zero bytes, a count of 3, then each game product as a four-byte id and a provisioned
  // byte, and last a two-byte task count of 0: 4 + 1 + 3 * 5 + 2 = 22 bytes. The ad removal is no
  // game product and is missing here.
  EXPECT_EQ(fresh.WriteGame(),
            (std::vector<uint8_t>{0, 0, 0, 0, 3, 0, 0, 0, 10, 0, 0, 0, 0, 20, 0, 0, 0, 0, 21, 0, 0, 0}));
}

TEST(StoreSaveBlockTest, DamagedBlocksLeaveTheLastGoodSave) {
  testing::FakeBillingLink link;
  TicketStore good;
  good.Start(link);
  link.Buy("ad_off_case0");
  good.UpdateBillingItems(false);
  good.GetItem(20)->SetProvision(true);
  const std::vector<uint8_t> system = good.Write(), game = good.WriteGame();
  std::vector<std::vector<uint8_t>> damaged;
  // The cuts fall in the leading count, within the products, in the middle and one byte before the
  // end.
  for (size_t cut : {size_t(1), size_t(7), system.size() / 2, system.size() - 1})
    damaged.emplace_back(system.begin(), system.begin() + static_cast<long>(cut));
  std::vector<uint8_t> outOfRange = system;
  // The block opens with a two-byte product count, so byte 2 is the high byte of the first id.
  outOfRange[2] = 0x7f;  // first product id 0x7f00
  damaged.push_back(outOfRange);
  // Bytes left over after the last field count as damage too.
  std::vector<uint8_t> longer = system;
  longer.push_back(0);
  damaged.push_back(longer);
  for (const auto& bytes : damaged) {
    TicketStore store;
    store.Start(link);
    // A good save goes in first, so the checks after the throw show that a failed load changes
    // nothing. Load therefore has to read the whole block before it touches the store.
    store.Load(system);
    store.LoadGame(game);
    EXPECT_THROW(store.Load(bytes), StoreBlockError) << bytes.size();
    EXPECT_EQ(store.Write(), system) << bytes.size();
    // One missing byte cuts into the task count, the last field of this block.
    std::vector<uint8_t> cutGame(game.begin(), game.end() - 1);
    EXPECT_THROW(store.LoadGame(cutGame), StoreBlockError);
    EXPECT_EQ(store.WriteGame(), game);
  }
}

TEST(StoreSaveBlockTest, FlagsAndMissingProducts) {
  BillingManager store;
  store.Init({R("1", "0100", "a_1"), R("2", "0000", "b_1")});
  BillingManager older;
  // Product 5 is in the save but not in the catalogue, and product 2 the other way round. The
  // first is skipped when loading, the second keeps its defaults.
  older.Init({R("1", "0100", "a_1"), R("5", "0000", "gone_1")});
  std::vector<uint8_t> block = older.Write();
  // After the two-byte count come the id (bytes 2 and 3), the state (4), the flags (5) and the
  // provisioned byte (6).
  block[5] = 0x0B;  // the first product's flag byte: 1 + 2 + 8
  block[6] = 1;     // provisioned
  store.Load(block);
  // 11 goes in and 10 comes out: the saved 8 is kept and 2 agrees with the catalogue's "0100", but
  // the saved 1 is dropped because the catalogue does not set it.
  EXPECT_EQ(store.GetItem(1)->GetFlag(), 10);
  EXPECT_TRUE(store.GetItem(1)->GetProvision());
  EXPECT_FALSE(store.GetItem(2)->GetProvision());
  // A block that ends after the log (no receipt block) reads.
  std::vector<uint8_t> noReceipts(block.begin(), block.end() - 12);
  EXPECT_NO_THROW(store.Load(noReceipts));
}

}  // namespace
}  // namespace ardel::game::store

namespace ardel::game::store {
namespace {

// A billing service that knows the details of some products, fails queries
// of more than `limit` products, and records the size of every query.
class DetailLink : public BillingLink {
 public:
  size_t limit = 1000;
  std::set<std::string> unknown;
  // The size is noted before the limit is checked, so failed queries are in the list as well.
  std::vector<size_t> sizes;
  Inventory QueryInventory(const std::vector<std::string>& ids) override {
    sizes.push_back(ids.size());
    if (ids.size() > limit) throw StoreIoError("too many products");
    Inventory inv;
    // The price is the id up to its first underscore, "$44" for "44_1", so a test can tell whose
    // details a product received. An unknown product is left out without an error.
    for (const std::string& id : ids)
      if (!unknown.count(id))
        inv.AddSkuDetails(SkuDetails("{\"productId\":\"" + id + "\",\"type\":\"inapp\",\"price\":\"$" +
                                     id.substr(0, id.find('_')) + "\",\"description\":\"one\\ntwo\"}"));
    return inv;
  }
};

// Products left out of the ownership query, so each query the link sees is
// one of the detail refresh's batches.
BillingManager::Table Groups(int n) {
  BillingManager::Table table;
  // Each name is a product of its own without a series, so n rows make n groups.
  for (int i = 0; i < n; ++i) table.push_back(R(std::to_string(i).c_str(), "0010", (std::to_string(i) + "_1").c_str()));
  return table;
}

TEST(StoreDetailTest, RefreshesInBatchesAndHalvesOnFailure) {
  struct Case {
    const char* what;
    size_t limit;
    std::vector<size_t> sizes;
  };
  // The leading 0 is the ownership query. With a limit of 10 the first batch of 20 fails and is
  // asked again as 10, and the size stays 10: 10 + 10 + 10 + 10 + 5 = 45. With a limit of 0 the
  // size falls 20, 10, 5, 2, 1, and then the refresh gives up without an error.
  const Case cases[] = {
      {"45 groups", 1000, {0, 20, 20, 5}},
      {"batches above 10 fail", 10, {0, 20, 10, 10, 10, 10, 5}},
      {"every batch fails", 0, {0, 20, 10, 5, 2, 1}},
  };
  for (const Case& c : cases) {
    DetailLink link;
    link.limit = c.limit;  // the ownership query (of no products) passes whatever the limit
    BillingManager store;
    store.Init(Groups(45));
    store.SetLink(&link);
    EXPECT_NO_THROW(store.UpdateBillingItems(true)) << c.what;
    EXPECT_EQ(link.sizes, c.sizes) << c.what;
    // The last product shows whether the refresh got to the end; it stays without a price when
    // each batch fails.
    EXPECT_EQ(store.GetItem(44)->GetPrice(), c.limit == 0 ? "" : "$44") << c.what;
  }
}

TEST(StoreDetailTest, CopiesDetailsIntoSeriesAndNamesAnUnknownProduct) {
  DetailLink link;
  BillingManager store;
  store.Init({R("1", "0000", "pack_10_case0_01"), R("2", "0000", "pack_10_case0_00"), R("3", "0000", "gone_1"),
              R("4", "0000", "ad_off"), R("5", "0010", "hidden_1")});
  store.SetLink(&link);
  // The unknown series member is no error, because its group is asked through the member with the
  // lowest number, product 2.
  link.unknown = {"gone_1", "hidden_1", "pack_10_case0_01"};
  try {
    store.UpdateBillingItems(true);
    ADD_FAILURE() << "an unknown product ends the refresh";
  } catch (const StoreIoError& e) {
    EXPECT_STREQ(e.what(), "存在しないサービスID:gone_1");
  }
  // The series' first (by number) product's details reach the other member.
  EXPECT_EQ(store.GetItem(2)->GetPrice(), "$pack");
  EXPECT_EQ(store.GetItem(1)->GetPrice(), "$pack");
  EXPECT_EQ(store.GetItem(1)->GetExplain(), "one\ntwo");
  // Product 4 comes after the unknown one in the table and still has its price, so the error is
  // raised after the details that did arrive were stored.
  EXPECT_EQ(store.GetItem(4)->GetPrice(), "$ad");
  EXPECT_EQ(store.GetItem(3)->GetPrice(), "");
  // The stage editor's build leaves the unknown product unnamed.
  BillingManager editor;
  editor.STAGE_EDITOR = true;
  editor.Init({R("3", "0000", "gone_1")});
  editor.SetLink(&link);
  EXPECT_NO_THROW(editor.UpdateBillingItems(true));
  // Without `detail` and without a pending payment nothing is refreshed.
  BillingManager plain;
  plain.Init({R("4", "0000", "ad_off")});
  plain.SetLink(&link);
  // The link is shared with the stores above, so their queries are cleared first. The single query
  // of size 1 that follows is the one for ownership.
  link.sizes.clear();
  plain.UpdateBillingItems(false);
  EXPECT_EQ(link.sizes, std::vector<size_t>{1});
  EXPECT_EQ(plain.GetItem(4)->GetPrice(), "");
}

TEST(StoreServerListTest, RecoversConsumablesFromTheServersList) {
  struct Case {
    const char* what;
    std::function<std::optional<std::string>()> reply;
    int state1, state2;
    bool throws;
  };
  // Builds a reply that throws, standing for a request that failed with this message.
  const auto fail = [](const char* message) {
    return [message]() -> std::optional<std::string> { throw StoreIoError(message); };
  };
  // clang-format off
  const Case cases[] = {
      {"rows", [] { return std::optional<std::string>("\xEF\xBB\xBFticket_1,GPA.9,x\nad_off,GPA.8\n"); },
       BillingItem::STATE_PURCHASED, BillingItem::STATE_SALE, false},
      {"no list on the server", fail("404 Not Found"), BillingItem::STATE_SALE, BillingItem::STATE_SALE, false},
      {"a failing server", fail("500 Internal Server Error"), BillingItem::STATE_SALE, BillingItem::STATE_SALE, true},
      {"an empty reply", [] { return std::optional<std::string>(""); }, BillingItem::STATE_SALE,
       BillingItem::STATE_SALE, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // This store has no link, so a product can become purchased through the server's list alone.
    // In the first case the reply's byte order mark must not become part of the first product's
    // name, and columns after the order id are ignored.
    BillingManager store;
    store.Init({R("1", "1000", "ticket_1"), R("2", "0000", "ad_off")});
    int asked = 0;
    store.Host().getMarketPurchase = [&] {
      ++asked;
      return c.reply();
    };
    // A 404 means that there is no list and passes quietly; other failures reach the caller. In
    // neither case does a product change state.
    if (c.throws)
      EXPECT_THROW(store.UpdateBillingItems(false), StoreIoError) << c.what;
    else
      EXPECT_NO_THROW(store.UpdateBillingItems(false)) << c.what;
    EXPECT_EQ(store.GetItem(1)->GetState(), c.state1) << c.what;
    EXPECT_EQ(store.GetItem(2)->GetState(), c.state2) << c.what;  // a non-consumable row changes nothing
    if (c.state1 == BillingItem::STATE_PURCHASED) {
      EXPECT_TRUE(store.GetItem(1)->IsRecovery());
      EXPECT_EQ(store.GetItem(1)->GetPurchase()->GetOrderId(), "GPA.9");
      // Recovered: granted without a consumption at the billing service.
      store.RegistApplyTask(true);
      // The recovered order is marked as consumed in the log and the product goes back on sale,
      // with its task now carrying the grant.
      EXPECT_EQ(store.GetItem(1)->GetState(), BillingItem::STATE_SALE);
      ASSERT_EQ(store.GetApplyTaskList().size(), 1u);
      ASSERT_EQ(store.GetPurchaseLog().size(), 1u);
      EXPECT_EQ(store.GetPurchaseLog()[0].GetOrderId(), "GPA.9");
      EXPECT_EQ(store.GetPurchaseLog()[0].GetState(), PurchaseRecord::CONSUME);
    }
    if (!c.throws) {
      store.UpdateBillingItems(false);
      // A missing list and an empty reply count as read too, so they are not asked for again.
      EXPECT_EQ(asked, 1) << c.what << ": the list is read once a run";
    }
  }
}

TEST(StorePurchaseLogTest, RecordsAndReports) {
  BillingManager store;
  store.Init({R("1", "1000", "ticket_1"), R("2", "0000", "ad_off")});
  int64_t now = 1000;
  store.Host().seconds = [&now] { return now; };
  std::vector<std::string> bodies;
  store.Host().reportLog = [&bodies](const std::vector<PurchaseRecord*>& rs) {
    bodies.push_back(BillingManager::MarketPurchaseBody(rs));
  };
  // Nothing without an order id when the product has no record yet.
  store.AddPurchaseLog("ticket_1", PurchaseRecord::CONSUME, std::nullopt);
  EXPECT_TRUE(store.GetPurchaseLog().empty());
  store.ConnectRegistMarketPurchase();
  EXPECT_TRUE(bodies.empty()) << "an empty log sends no request";
  Purchase bought = Purchase::WithOrderId("A1");
  // Purchase times are milliseconds and the log's stamps are seconds. A2 is given no time, so its
  // purchase stamp is 0.
  bought.SetPurchaseTime(1700000000000);
  store.AddPurchaseLog("ticket_1", PurchaseRecord::PURCHASE, bought);
  store.AddPurchaseLog("ticket_1", PurchaseRecord::PURCHASE, Purchase::WithOrderId("A2"));
  now = 2000;
  // Without an order id: the newest record of the product, whatever its order.
  store.AddPurchaseLog("ticket_1", PurchaseRecord::CONSUME, std::nullopt);
  ASSERT_EQ(store.GetPurchaseLog().size(), 2u);
  const PurchaseRecord& first = store.GetPurchaseLog()[0];
  const PurchaseRecord& newest = store.GetPurchaseLog()[1];
  EXPECT_EQ(first.GetState(), PurchaseRecord::PURCHASE);
  EXPECT_EQ(newest.GetState(), PurchaseRecord::CONSUME);
  EXPECT_EQ(first.GetTimeStamp(PurchaseRecord::PURCHASE), "2023-11-14 22:13:20");
  // The second argument is an offset in milliseconds: nine hours move 22:13:20 to 07:13:20 on the
  // next day.
  EXPECT_EQ(first.GetTimeStamp(PurchaseRecord::PURCHASE, 9 * 3600 * 1000), "2023-11-15 07:13:20");
  EXPECT_EQ(first.GetTimeStampNengappi(PurchaseRecord::PURCHASE), "2023-11-14");
  EXPECT_EQ(first.GetTimeStamp(PurchaseRecord::CONSUME), "");
  EXPECT_EQ(first.ToString(), "ticket_1 (0) [2023-11-14 22:13:20][][]\nA1");
  store.ConnectRegistMarketPurchase();
  ASSERT_EQ(bodies.size(), 1u);
  // Each record gives product, order, state and one stamp for each of the three states, with -1
  // for a state not reached; tabs join the records. A2 has the state 1, a purchase at 0 and the
  // consumption at the clock's 2000.
  EXPECT_EQ(bodies[0], "ticket_1,A1,0,1700000000,-1,-1\tticket_1,A2,1,0,2000,-1");
  // Setting the same state again changes nothing; an earlier state's stamp is overwritten.
  store.AddPurchaseLog("ticket_1", PurchaseRecord::CONSUME, Purchase::WithOrderId("A2"));
  // The previous report cleared the marks and the repeated state set none, so no request goes out.
  store.ConnectRegistMarketPurchase();
  EXPECT_EQ(bodies.size(), 1u);
  Purchase again = Purchase::WithOrderId("A2");
  again.SetPurchaseTime(3000000);
  store.AddPurchaseLog("ticket_1", PurchaseRecord::PURCHASE, again);
  // 3000000 milliseconds become 3000 seconds and replace the earlier 0.
  EXPECT_EQ(store.GetPurchaseLog()[1].GetStamp(PurchaseRecord::PURCHASE), 3000);
  // A failed report keeps the records marked for the next one; none without a user.
  store.Host().reportLog = [](const std::vector<PurchaseRecord*>&) { throw StoreIoError("down"); };
  EXPECT_THROW(store.ConnectRegistMarketPurchase(), StoreIoError);
  EXPECT_TRUE(store.GetPurchaseLog()[1].IsSend());
  store.Host().hasUserId = [] { return false; };
  // The throwing reporter is still in place, so no exception means that it was not called. The
  // mark stays for a time when there is a user.
  EXPECT_NO_THROW(store.ConnectRegistMarketPurchase());
  EXPECT_TRUE(store.GetPurchaseLog()[1].IsSend());
}

TEST(StoreRestoreTest, RequestFlowAndOlderBlocks) {
  // -1 stands for a choice never made, 0 for no restore and 1 for a restore requested.
  int32_t request = -1;
  auto prefs = [&request](BillingManager& s) {
    s.Host().getRestoreRequest = [&request] { return request; };
    s.Host().setRestoreRequest = [&request](int32_t v) { request = v; };
  };
  // Blocks of older builds: version 100 asks a restore, 101 carries the choice;
  // only a request never decided is set.
  BillingManager source;
  source.Init({R("1", "0000", "ad_off")});
  std::vector<uint8_t> block = source.Write();
  // An empty store ends with the version and two receipt counts of 0, four bytes each, so the
  // version starts 12 bytes before the end.
  const size_t versionAt = block.size() - 12;
  struct Case {
    int32_t version;
    int32_t extra;  // the int version 101 adds (none: -2)
    int32_t before, after;
  };
  const Case cases[] = {{100, -2, -1, 1}, {100, -2, 0, 0},   {101, 1, -1, 1},  {101, 0, -1, 0},
                        {101, 1, 0, 0},   {103, -2, -1, -1}, {102, -2, -1, -1}};
  for (const Case& c : cases) {
    std::vector<uint8_t> b = block;
    // The version is stored high byte first, so its low byte is the fourth; the versions used here
    // fit into one byte.
    b[versionAt + 3] = static_cast<uint8_t>(c.version);
    if (c.extra != -2) {
      const std::vector<uint8_t> extra{0, 0, 0, static_cast<uint8_t>(c.extra)};
      // Version 101 keeps its choice between the two receipt lists: four bytes of version and four
      // of the empty first list's count give the offset 8.
      b.insert(b.begin() + static_cast<long>(versionAt + 8), extra.begin(), extra.end());
    }
    request = c.before;
    BillingManager store;
    store.Init({R("1", "0000", "ad_off")});
    prefs(store);
    store.Load(b);
    // A decided 0 survives both older versions, and versions 102 and 103 leave even an undecided
    // request alone.
    EXPECT_EQ(request, c.after) << c.version << " " << c.before;
  }
  // The flow's messages, by language and outcome.
  struct Flow {
    bool japanese, fails;
    const char* message;
    bool result;
  };
  const Flow flows[] = {{true, false, "課金情報の復元が完了しました。", true},
                        {false, false, "Purchase info restored.", true},
                        {true, true, "通信エラー", false}};
  for (const Flow& f : flows) {
    testing::FakeBillingLink link;
    BillingManager store;
    store.BASE64_PUBLIC_KEY = testing::SharedKey().PublicBase64();
    store.Init({R("1", "0000", "ad_off")});
    store.SetLink(&link);
    link.Buy("ad_off");
    store.Host().japanese = [&f] { return f.japanese; };
    store.Host().httpErrorText = [] { return std::string("通信エラー"); };
    // The failure comes from the server's list, not from the link, which holds a valid purchase.
    // The product still stays on sale, so a failed flow takes over no ownership.
    if (f.fails) store.Host().getMarketPurchase = []() -> std::optional<std::string> { throw StoreIoError("500"); };
    std::string message;
    EXPECT_EQ(store.CallRestoreFlow(message), f.result);
    // On success the message follows the language; on failure it is the host's error text.
    EXPECT_EQ(message, f.message);
    // A restore of the owned product: owned and granted, once.
    EXPECT_EQ(store.GetItem(1)->GetState(), f.fails ? BillingItem::STATE_SALE : BillingItem::STATE_PURCHASED);
    EXPECT_EQ(store.GetItem(1)->GetProvision(), !f.fails);
    if (!f.fails) {
      // Repeating the restore succeeds but adds neither a task nor a second log record.
      EXPECT_TRUE(store.CallRestoreFlow(message));
      EXPECT_TRUE(store.GetApplyTaskList().empty());
      ASSERT_EQ(store.GetPurchaseLog().size(), 1u);
      EXPECT_EQ(store.GetPurchaseLog()[0].GetState(), PurchaseRecord::PROVISION);
    }
  }
}

TEST(StorePaymentTest, PurchaseFlowChecksTheLedgerFirst) {
  struct Case {
    const char* what;
    int32_t balance;
    bool started;
  };
  const Case cases[] = {{"the ledger answers", 0, true}, {"the ledger is down", -1, false}};
  for (const Case& c : cases) {
    testing::FakeBillingLink link;
    BillingManager store;
    store.Init({R("1", "0000", "payment_100"), R("2", "0000", "ad_off")});
    store.SetLink(&link);
    std::vector<std::string> events;
    StoreHost& h = store.Host();
    // A negative balance means that the ledger could not be reached. With a paid-currency product
    // in the catalogue this is checked even when another product, as here, is bought.
    h.paymentBalance = [&] { return c.balance; };
    h.errorDialog = [&](const std::string& t, const std::string& x) { events.push_back("dialog " + t + " " + x); };
    h.accessCounter = [&](const std::string& n) { events.push_back("count " + n); };
    h.reserveSaveEnable = [&](bool e) { events.push_back(e ? "enable" : "disable"); };
    h.save = [&] { events.push_back("save"); };
    bool started = false;
    if (c.started)
      started = store.LaunchPurchaseFlow(store.GetItem(2));
    else
      EXPECT_THROW(store.LaunchPurchaseFlow(store.GetItem(2)), StoreIoError);
    EXPECT_EQ(started, c.started) << c.what;
    // The game is saved before the purchase, with reserved saves switched off around it and on
    // again at the end. When the ledger is down, the dialog is the sole event and the flow throws
    // before any of this.
    const std::vector<std::string> expected = c.started
                                                  ? std::vector<std::string>{"disable", "count shop", "save", "enable"}
                                                  : std::vector<std::string>{"dialog ｴﾗｰ 通信に失敗しました"};
    EXPECT_EQ(events, expected) << c.what;
    // Asks the link directly whether the purchase took place, independent of what the store
    // reports.
    EXPECT_EQ(link.QueryInventory({"ad_off"}).HasPurchase("ad_off"), c.started) << c.what;
  }
}

TEST(StoreReceiptTest, PaymentProductsAndReceiptTexts) {
  BillingManager store;
  store.Init({});
  struct Id {
    const char* id;
    bool payment;
  };
  // "payment" has to be a whole part between underscores, wherever it stands, so "payments_1" does
  // not count.
  for (const Id& c : {Id{"payment", true}, Id{"x_payment_y", true}, Id{"payment_1", true}, Id{"a_payment", true},
                      Id{"payments_1", false}, Id{"ad_off_case0", false}})
    EXPECT_EQ(store.IsPaymentProduct(c.id), c.payment) << c.id;
  // A receipt of a non-payment product is never pending.
  Receipt plain("ad_off_case0", "{\"orderId\":\"B1\",\"purchaseTime\":1,\"purchaseState\":0}", 0, 1);
  store.AddReceipt(plain);
  EXPECT_FALSE(store.HasIncompletePayments());
  Receipt paid("payment_1", "{\"orderId\":\"B2\",\"purchaseTime\":1,\"purchaseState\":0}", 0, 1);
  store.AddReceipt(paid);
  EXPECT_EQ(store.GetIncompletePayments().size(), 1u);
  // Knowing the receipt is not enough; the payment is complete once it has been credited.
  EXPECT_FALSE(store.IsCompletePayment(Purchase::WithOrderId("B2")));
  EXPECT_FALSE(store.IsCompletePayment(std::nullopt));
  // Consumption: a consumable once, a subscription always true and unchanged.
  Receipt subs("sub_1", "{\"orderId\":\"B3\",\"purchaseTime\":1,\"purchaseState\":0}", Receipt::TYPE_SUBSCRIPTION, 1);
  store.AddReceipt(subs);
  // The text goes through the same adjustment as the receipt's, so that the two can be matched.
  const Purchase consumable(IabHelper::ITEM_TYPE_INAPP, Json::AdjustJson(paid.GetReceipt()), "");
  EXPECT_TRUE(store.ConsumeItem(consumable));
  // The first consumption marked the receipt as used, so the same purchase is refused.
  EXPECT_FALSE(store.ConsumeItem(consumable));
  const Purchase subscription(IabHelper::ITEM_TYPE_SUBS, Json::AdjustJson(subs.GetReceipt()), "");
  EXPECT_TRUE(store.ConsumeItem(subscription));
  EXPECT_TRUE(store.ConsumeItem(subscription));
  EXPECT_EQ(store.GetReceipts()[2].state_, Receipt::STATE_NONE);
  // A purchase without an order id cannot be matched to a receipt and is refused.
  EXPECT_FALSE(store.ConsumeItem(Purchase(IabHelper::ITEM_TYPE_INAPP, "{\"purchaseTime\":1,\"purchaseState\":0}", "")));
  EXPECT_NE(store.SearchReceipt(Json::AdjustJson(paid.GetReceipt())), nullptr);
  EXPECT_EQ(store.SearchReceipt("{}"), nullptr);

  const std::string apple =
      "{\"receipt\":{\"in_app\":[{\"transaction_id\":\"7\",\"product_id\":\"a\"},"
      "{,\"transaction_id\":\"8\",\"product_id\":\"b\"}]}}";
  // The entries come back without their braces. The second begins with a stray comma, which is
  // dropped as well.
  EXPECT_EQ(ReceiptText::GetSplitReceipt(apple, "in_app"),
            (std::vector<std::string>{"\"transaction_id\":\"7\",\"product_id\":\"a\"",
                                      "\"transaction_id\":\"8\",\"product_id\":\"b\""}));
  EXPECT_EQ(ReceiptText::GetSplitReceipt(apple, "missing"), std::nullopt);
  // The entry is found by its transaction id and the named field is read from it; an unknown id
  // gives no value rather than an empty one.
  EXPECT_EQ(ReceiptText::GetStageJson(apple, "8", "product_id"), "b");
  EXPECT_EQ(ReceiptText::GetStageJson(apple, "9", "product_id"), std::nullopt);
  EXPECT_EQ(ReceiptText::GetSubscriptionTime(std::string("{\"startTimeMillis\":\"10\",\"expiryTimeMillis\":\"20\"}")),
            std::make_pair(int64_t{10}, int64_t{20}));
  // Both times are needed; a start without an expiry gives nothing.
  EXPECT_EQ(ReceiptText::GetSubscriptionTime(std::string("{\"startTimeMillis\":\"10\"}")), std::nullopt);
  EXPECT_EQ(ReceiptText::GetSubscriptionTime(std::nullopt), std::nullopt);
  EXPECT_EQ(ReceiptText::GetRealTimeStr(1700000000000), "2023年11月14日22時13分20秒");
  // Nine hours turn 22:13:20 into 7:13:20 on the 15th. The hour is written without a leading zero.
  EXPECT_EQ(ReceiptText::GetRealTimeStr(1700000000000, 9 * 3600 * 1000), "2023年11月15日7時13分20秒");
}

// A store whose grant asks for another update pass, as a purchase finished on
// the UI thread would: the same thread takes the store's locks again.
class ReentrantStore : public BillingManager {
 public:
  int grants = 0;
  void Provisioning(const ApplyTask& task) override {
    ++grants;
    BillingManager::Provisioning(task);
    // Comes after the base class has marked the product as granted, so the nested pass finds
    // nothing due and the recursion ends at one level. A lock that the same thread could not take
    // twice would hang here.
    UpdateApplyTask(false);
  }
};

TEST(StoreApplyTaskTest, LocksAreReentrantAndSerialisePasses) {
  ReentrantStore store;
  store.Init({R("2", "0000", "ad_off")});
  store.GetItem(2)->ChangeState(BillingItem::STATE_PURCHASED);
  store.UpdateApplyTask(false);
  EXPECT_EQ(store.grants, 1);
  EXPECT_TRUE(store.GetItem(2)->GetProvision());
  // Two threads updating at once grant once.
  ReentrantStore shared;
  shared.Init({R("2", "0000", "ad_off")});
  shared.GetItem(2)->ChangeState(BillingItem::STATE_PURCHASED);
  // Whichever thread enters first grants; the other finds the product already provisioned. The
  // count is read after both joins, so the read does not race with the passes.
  std::thread a([&] { shared.UpdateApplyTask(false); }), b([&] { shared.UpdateApplyTask(false); });
  a.join();
  b.join();
  EXPECT_EQ(shared.grants, 1);
}

}  // namespace
}  // namespace ardel::game::store

namespace ardel::game::store {
namespace {

TEST(StoreApplyTaskTest, AGamesConsumableIsUsedUpOnlyAfterTheGameIsSaved) {
  struct Case {
    const char* what;
    bool saveFails, reserveFails;
    int consumed, saves;
    bool consumableTask;
  };
  // On success there are two saves and one consumption. A failing first save stops the step at
  // once, with one attempt. A failing reserved save comes after both saves, but still before the
  // consumption.
  const Case cases[] = {{"the save succeeds", false, false, 1, 2, true},
                        {"the save fails", true, false, 0, 1, false},
                        {"the reserved save fails", false, true, 0, 2, false}};
  for (const Case& c : cases) {
    testing::FakeBillingLink link;
    TicketStore store;
    store.Start(link);
    link.Buy("ticket_1_case0");
    link.Buy("ad_off_case0");
    store.UpdateBillingItems(false);
    int saves = 0;
    store.Host().saveAll = [&] {
      // Counted before the throw, so a failed attempt shows as a save.
      ++saves;
      if (c.saveFails) throw StoreIoError("disk full");
    };
    store.Host().reserveSave = [&](bool) {
      if (c.reserveFails) throw StoreIoError("no save");
    };
    store.RegistApplyTask(true);
    EXPECT_EQ(link.Consumed(), c.consumed) << c.what;
    EXPECT_EQ(saves, c.saves) << c.what;
    // Without a consumption there must be no task either, or the ticket would be granted while the
    // billing service still holds the order.
    EXPECT_EQ(store.SearchApplyTask(store.GetItem(10), ApplyTask::TYPE_PROVISION) >= 0, c.consumableTask) << c.what;
    // The ad removal's task is registered whatever the saves did.
    EXPECT_GE(store.SearchApplyTask(store.GetItem(0), ApplyTask::TYPE_PROVISION), 0) << c.what;
    // After a failed reserved save the consuming mark must be off again, although the step had
    // already begun.
    EXPECT_FALSE(store.GetItem(10)->IsConsuming() && c.reserveFails) << c.what;
  }
}

}  // namespace
}  // namespace ardel::game::store
