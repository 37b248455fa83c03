// The store: catalogue, apply tasks, ownership through the billing layer, the
// purchase log and the save blocks.

#include <gtest/gtest.h>

#include "game/services/store/Store.h"
#include "tests/game/services/store/FakeBilling.h"

namespace ardel::game::store {
namespace {

using Row = std::vector<std::string>;

Row R(const char* id, const char* flags, const char* product) { return {id, flags, product, "n", "", "0", ""}; }

TEST(StoreCatalogueTest, BuildsTheGamesProducts) {
  MyBilling store;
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
  for (int id : {-1, 1000, 5}) EXPECT_EQ(store.GetItem(id), nullptr) << id;
  EXPECT_EQ(store.GetItem(std::string("ticket_1_case0")), store.GetItem(10));
  const auto& groups = store.GetItemGroup();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[2], (std::vector<BillingItem*>{store.GetItem(20), store.GetItem(21)}));
  // The ad removal counts as owned whatever the records say.
  EXPECT_TRUE(store.GetItem(0)->CheckProvision(false, store));
  EXPECT_FALSE(store.GetItem(20)->CheckProvision(true, store));
  MyBilling english;
  english.SetJapanese(false);
  english.Init();
  EXPECT_EQ(english.GetItem(0)->GetName(), "Remove ads");
}

TEST(StoreCatalogueTest, TableEdgeCases) {
  BillingManager store;
  store.Init({R("3", "1x01", "ticket_5"), R("7", "0", "pack_1_base0_02"), R("8", "0", "x_1_case0"),
              R("6", "0", "pack_1_base0_01"), Row{"9", "0", "ad_on", "n", "", "0", "", "and|ios"}});
  EXPECT_EQ(store.GetItem(3)->GetFlag(), 1 | 8);
  EXPECT_EQ(store.GetItem(3)->GetProvisionType(), "ticket");
  EXPECT_EQ(store.GetItem(3)->GetProvisionValue(), 5);
  EXPECT_TRUE(store.GetItem(7)->CheckTestProduct());
  EXPECT_TRUE(store.GetItem(9)->Check(BillingItem::FLAG_NOTSALE));
  EXPECT_EQ(store.GetItem(9)->GetProvisionValue(), 1);
  // A series whose members are apart forms one group where its first stands, sorted.
  const auto& groups = store.GetItemGroup();
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[1], (std::vector<BillingItem*>{store.GetItem(6), store.GetItem(7)}));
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
  EXPECT_EQ(store.GetSales(), (std::vector<BillingItem*>{store.GetItem(0)}));  // on the title
  store.bottomForm = [] { return std::optional<std::pair<uint32_t, bool>>({7u, true}); };
  EXPECT_EQ(store.GetSales().size(), 4u);
  store.bottomForm = [] { return std::optional<std::pair<uint32_t, bool>>({1u, true}); };
  EXPECT_FALSE(store.CheckPlayingGame());
}

TEST(StoreApplyTaskTest, RegistersDueTasks) {
  BillingManager store;
  store.Init({R("1", "1000", "ticket_1"), R("2", "0000", "ad_off"), R("3", "0100", "pack_10")});
  BillingItem* consumable = store.GetItem(1);
  BillingItem* plain = store.GetItem(2);
  consumable->ChangeState(BillingItem::STATE_PURCHASED);
  store.RegistApplyTask(false);
  EXPECT_TRUE(store.GetApplyTaskList().empty());
  EXPECT_EQ(consumable->GetState(), BillingItem::STATE_PURCHASED);

  plain->ChangeState(BillingItem::STATE_PURCHASED);
  plain->SetProvision(true);
  EXPECT_FALSE(store.RegistApplyTask(false));
  plain->ChangeState(BillingItem::STATE_SALE);
  EXPECT_TRUE(store.RegistApplyTask(false));
  EXPECT_FALSE(store.RegistApplyTask(false));
  ASSERT_EQ(store.GetApplyTaskList().size(), 1u);
  EXPECT_EQ(store.GetApplyTaskList()[0].type_, ApplyTask::TYPE_CANCEL);

  // Game-only: nothing outside a game; a new game with or without taking it.
  BillingItem* game = store.GetItem(3);
  game->ChangeState(BillingItem::STATE_PURCHASED);
  store.RegistApplyTask(false);
  EXPECT_EQ(store.SearchApplyTask(game, ApplyTask::TYPE_PROVISION), -1);
  store.NewGame(true);
  EXPECT_TRUE(game->GetProvision());
  EXPECT_FALSE(store.CheckPlayingGame());
}

TEST(StoreApplyTaskTest, MyBillingLeavesTasksListed) {
  MyBilling store;
  store.Init();
  store.GetItem(20)->ChangeState(BillingItem::STATE_PURCHASED);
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
  const Case cases[] = {{"ticket_1", "Ticket||Ticket"}, {"ticket_3", "Tickets||Tickets"},
                        {"ticket_0", "Tickets||Tickets"}, {"ticket_2,Present", "Present"}};
  for (const Case& c : cases) EXPECT_EQ(ApplyTask(c.gift, &store).name_, c.name) << c.gift;
  const ApplyTask talk("12\tHello", &store);
  EXPECT_EQ(talk.talkCharaId_, 12);
  EXPECT_EQ(talk.talkText_, "Hello");
  EXPECT_TRUE(ApplyTask("@script", &store).IsGiftScript());
  EXPECT_TRUE(ApplyTask("ticket_1", &store).Equals(ApplyTask("ticket_1", &store)));
  EXPECT_FALSE(ApplyTask(store.GetItem(10), 0, true).Equals(ApplyTask("ticket_1", &store)));
  EXPECT_TRUE(ApplyTask("ticket_1", &store).IsGameApply());
}

// A store that grants tickets as the game would, so the grant can be counted
// where it lands.
class TicketStore : public BillingManager {
 public:
  int tickets = 0;
  bool playing = true;
  bool CheckPlayingGame() const override { return playing || prepareGame_; }
  void Provisioning(const ApplyTask& task) override {
    if (task.provisionType_ == "ticket") tickets += task.provisionValueI_;
    BillingManager::Provisioning(task);
  }
  void Start(BillingLink& link) {
    BASE64_PUBLIC_KEY = testing::SharedKey().PublicBase64();
    Init(MyBilling::GetBillingTable(false));
    SetLink(&link);
  }
};

TEST(StorePurchaseTest, OwnershipFromTheBillingLayer) {
  struct Case {
    const char* what;
    std::function<void(testing::FakeBillingLink&)> act;
    int tickets;
    int state20;
  };
  const Case cases[] = {
      {"a signed purchase", [](auto& l) { l.Buy("ticket_10_case0_00"); }, 10, BillingItem::STATE_PURCHASED},
      {"a forged signature", [](auto& l) { l.BuyForged("ticket_10_case0_00"); }, 0, BillingItem::STATE_SALE},
      {"signed by another key", [](auto& l) { testing::TestKey k; l.Buy("ticket_10_case0_00", &k); }, 0, BillingItem::STATE_SALE},
      {"a pending payment", [](auto& l) { l.Buy("ticket_10_case0_00"); l.SetPending("ticket_10_case0_00", true); }, 0, BillingItem::STATE_SALE},
      {"a cancelled purchase", [](auto& l) { l.CancelNextPurchase(); }, 0, BillingItem::STATE_SALE},
  };
  for (const Case& c : cases) {
    testing::FakeBillingLink link;
    TicketStore store;
    store.Start(link);
    c.act(link);
    if (std::string(c.what) == "a cancelled purchase") {
      EXPECT_FALSE(store.LaunchPurchaseFlow(store.GetItem(20)));
    }
    store.UpdateBillingItems({});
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
  store.UpdateBillingItems({});
  store.UpdateApplyTask(true);
  link.SetPending("ticket_10_case0_00", false);
  store.UpdateBillingItems({});
  store.UpdateApplyTask(true);
  EXPECT_EQ(store.tickets, 10);
  // A restore of the owned product grants nothing twice.
  store.UpdateBillingItems({});
  store.UpdateApplyTask(true);
  EXPECT_EQ(store.tickets, 10);
}

struct Saves {
  std::vector<uint8_t> system, game;
};

Saves Stop(const TicketStore& s) { return {s.Write(), s.WriteGame()}; }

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
    s.Host().reportLog = [&reported](const std::vector<PurchaseRecord*>& rs) {
      for (auto* r : rs) reported.push_back(r->GetOrderId() + ":" + std::to_string(r->GetState()));
    };
  };
  TicketStore first;
  host(first);
  first.Start(link);
  ASSERT_TRUE(first.LaunchPurchaseFlow(first.GetItem(10)));
  first.UpdateBillingItems({});
  EXPECT_EQ(first.GetItem(10)->GetState(), BillingItem::STATE_PURCHASED);
  Saves saves = Stop(first);

  TicketStore second;
  host(second);
  Restart(second, link, saves);
  EXPECT_EQ(second.GetItem(10)->GetState(), BillingItem::STATE_PURCHASED);
  second.UpdateBillingItems({});
  second.RegistApplyTask(true);  // consumed, its task registered, not yet run
  EXPECT_EQ(link.Consumed(), 1);
  EXPECT_EQ(second.tickets, 0);
  saves = Stop(second);

  TicketStore third;
  host(third);
  Restart(third, link, saves);
  third.UpdateBillingItems({});
  third.UpdateApplyTask(true);
  third.UpdateBillingItems({});
  third.UpdateApplyTask(true);
  EXPECT_EQ(third.tickets, 1);
  EXPECT_EQ(link.Consumed(), 1);
  EXPECT_TRUE(third.GetApplyTaskList().empty());
  ASSERT_EQ(third.GetPurchaseLog().size(), 1u);
  EXPECT_EQ(third.GetPurchaseLog()[0].GetState(), PurchaseRecord::PROVISION);

  // A later start grants nothing more.
  TicketStore fourth;
  Restart(fourth, link, Stop(third));
  fourth.UpdateBillingItems({});
  fourth.UpdateApplyTask(true);
  EXPECT_EQ(fourth.tickets, 0);
  EXPECT_EQ(reported, (std::vector<std::string>{"GPA.1:1"}));
}

TEST(StoreSaveBlockTest, RoundTripsByteForByte) {
  testing::FakeBillingLink link;
  TicketStore store;
  store.Start(link);
  link.Buy("ticket_10_case0_00");
  link.Buy("ad_off_case0");
  store.UpdateBillingItems({});
  store.playing = false;
  store.RegistApplyTask(false);
  store.GetItem(21)->SetProvision(true);
  store.AddApplyTask(ApplyTask("ticket_2,Present", &store), true);
  store.AddReceipt(link.BuyReceipt("payment_100_case0"));
  const std::vector<uint8_t> system = store.Write(), game = store.WriteGame();

  TicketStore copy;
  copy.Start(link);
  copy.Load(system);
  copy.LoadGame(game);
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
  EXPECT_EQ(fresh.WriteGame(), (std::vector<uint8_t>{0, 0, 0, 0, 3, 0, 0, 0, 10, 0, 0, 0, 0, 20, 0, 0, 0, 0, 21, 0, 0, 0}));
}

TEST(StoreSaveBlockTest, DamagedBlocksLeaveTheLastGoodSave) {
  testing::FakeBillingLink link;
  TicketStore good;
  good.Start(link);
  link.Buy("ad_off_case0");
  good.UpdateBillingItems({});
  good.GetItem(20)->SetProvision(true);
  const std::vector<uint8_t> system = good.Write(), game = good.WriteGame();
  std::vector<std::vector<uint8_t>> damaged;
  for (size_t cut : {size_t(1), size_t(7), system.size() / 2, system.size() - 1})
    damaged.emplace_back(system.begin(), system.begin() + static_cast<long>(cut));
  std::vector<uint8_t> outOfRange = system;
  outOfRange[2] = 0x7f;  // first product id 0x7f00
  damaged.push_back(outOfRange);
  std::vector<uint8_t> longer = system;
  longer.push_back(0);
  damaged.push_back(longer);
  for (const auto& bytes : damaged) {
    TicketStore store;
    store.Start(link);
    store.Load(system);
    store.LoadGame(game);
    EXPECT_THROW(store.Load(bytes), StoreBlockError) << bytes.size();
    EXPECT_EQ(store.Write(), system) << bytes.size();
    std::vector<uint8_t> cutGame(game.begin(), game.end() - 1);
    EXPECT_THROW(store.LoadGame(cutGame), StoreBlockError);
    EXPECT_EQ(store.WriteGame(), game);
  }
}

TEST(StoreSaveBlockTest, FlagsAndMissingProducts) {
  BillingManager store;
  store.Init({R("1", "0100", "a_1"), R("2", "0000", "b_1")});
  BillingManager older;
  older.Init({R("1", "0100", "a_1"), R("5", "0000", "gone_1")});
  std::vector<uint8_t> block = older.Write();
  block[5] = 0x0B;  // the first product's flag byte: 1 + 2 + 8
  block[6] = 1;     // provisioned
  store.Load(block);
  EXPECT_EQ(store.GetItem(1)->GetFlag(), 10);
  EXPECT_TRUE(store.GetItem(1)->GetProvision());
  EXPECT_FALSE(store.GetItem(2)->GetProvision());
  // A block that ends after the log (no receipt block) reads.
  std::vector<uint8_t> noReceipts(block.begin(), block.end() - 12);
  EXPECT_NO_THROW(store.Load(noReceipts));
}

}  // namespace
}  // namespace ardel::game::store
