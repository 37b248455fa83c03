// The walker's step machine: the dispatcher and its back list, waiting, the
// stuck rule, first steps, and both save passes.
#include <gtest/gtest.h>

#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/people/Action.h"
#include "game/people/WalkerDraw.h"
#include "tests/game/people/PeopleFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

using WalkerTest = PeopleTest;
using ID = Walker::ID;

std::vector<uint8_t> Saved(const Psnger& p) {
  java::io::ByteArrayOutputStream os;
  p.Serialize(os);
  auto a = os.ToByteArray();
  return std::vector<uint8_t>(a.begin(), a.end());
}

TEST_F(WalkerTest, TheBackListKeepsTheLastThirtyFinishedSteps) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  for (int32_t i = 0; i < 31; ++i) p->AddScript(ID::SET_DIR, i);
  for (int32_t i = 0; i < 31; ++i) Walker::ExecuteScript(*p);
  EXPECT_TRUE(p->script_.empty());
  ASSERT_EQ(p->bkScript_.size(), 30u);
  EXPECT_EQ(p->bkScript_.front()->Value(0), 1);
  EXPECT_EQ(p->bkScript_.back()->Value(0), 30);
}

// Steps that leave the full back list make the next steps queued; a new
// step carries only its own ints, never those of the step before it: a goal
// queued with two ints keeps the walk check that a third int of 1 would
// have turned off.
TEST_F(WalkerTest, AStepQueuedAfterTheBackListFilledRunsWithOnlyItsOwnInts) {
  auto map = StartMap(PeopleLayout(6, 3).Cell(3, 0, pids::WALL).Cell(3, 1, pids::WALL).Cell(3, 2, pids::WALL));
  auto p = Place(*map, 0, 1);
  // Without the walk check the goal past the wall has a way.
  for (int32_t i = 0; i < 34; ++i) p->AddScript(ID::SET_GOAL, std::vector<int32_t>{5, 1, 1});
  for (int32_t i = 0; i < 34; ++i) Walker::ExecuteScript(*p);
  ASSERT_FALSE(p->move_.empty());
  ASSERT_EQ(p->bkScript_.size(), 30u);
  p->AddScript(ID::SET_GOAL, {5, 1});
  p->AddScript(ID::SET_DIR, 2);
  p->AddScript(ID::SET_GOAL, std::vector<int32_t>{5, 1, 1});
  Walker::ExecuteScript(*p);
  EXPECT_TRUE(p->move_.empty());
  Walker::ExecuteScript(*p);
  EXPECT_EQ(p->dir_, 2);
  Walker::ExecuteScript(*p);
  EXPECT_FALSE(p->move_.empty());
  ASSERT_EQ(p->bkScript_.size(), 30u);
  EXPECT_EQ(p->bkScript_[27]->value_, (std::vector<int32_t>{5, 1}));
  EXPECT_EQ(p->bkScript_[28]->value_, (std::vector<int32_t>{2}));
  EXPECT_EQ(p->bkScript_[29]->value_, (std::vector<int32_t>{5, 1, 1}));
  EXPECT_EQ(p->bkScript_[26]->value_, (std::vector<int32_t>{5, 1, 1}));
}

// A walker that comes onto the map once the town has readied its kept steps
// and goals queues, runs and backs up its steps, and heads for and leaves
// its goals, without allocating: the steps and goals are kept ones, its
// queue, back list and day's goals have their room from its start.
TEST_F(WalkerTest, AWalkerComingAfterTheSparesWereReadiedRunsItsDayWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto map = StartMap(PeopleLayout(6, 6));
  Psnger::ReadySpares(64, 8);
  auto p = Place(*map, 1, 1);
  const uint64_t before = ardel::testing::NewCount();
  for (int32_t i = 0; i < 40; ++i) {
    if (i % 2 == 0) {
      p->AddScript(ID::SET_DIR, i % 4);
    } else {
      p->AddScript(ID::SET_DIR, {(i + 1) % 4, 7, 8});
    }
    Walker::ExecuteScript(*p);
  }
  for (int32_t i = 0; i < 5; ++i) {
    Action::InitGoal(*p, nullptr, 2 + i, 3, 0, 10);
    Walker::ResetGoal(*p);
  }
  Action::InitGoal(*p, nullptr, 4, 5, 0, 10);
  const uint64_t made = ardel::testing::NewCount() - before;
  EXPECT_EQ(made, 0u);
  // What ran is the walker's own.
  ASSERT_EQ(p->bkScript_.size(), 30u);
  EXPECT_EQ(p->bkScript_.back()->value_, (std::vector<int32_t>{0, 7, 8}));
  EXPECT_EQ(p->bkScript_[28]->value_, (std::vector<int32_t>{2}));
  EXPECT_EQ(p->dir_, 0);
  ASSERT_NE(p->GetGoalPos(), nullptr);
  EXPECT_EQ(p->GetGoalPos()->X, 4);
  EXPECT_EQ(p->GetGoalPos()->Y, 5);
  ASSERT_EQ(p->goalHistoryList_.size(), 5u);
  EXPECT_EQ(p->goalHistoryList_[4]->pos_->X, 6);
}

// Walkers that come onto the map together (a town grown at once, or loaded)
// each ready the steps of their day as they come: however many came, and
// however few the town kept, their first days back up a full list each
// without allocating.
TEST_F(WalkerTest, ManyWalkersComingAtOnceRunTheirFirstDaysOnTheStepsReadiedAsTheyCame) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto map = StartMap(PeopleLayout(8, 8));
  // More than the town keeps for all its walkers together.
  constexpr int32_t kWalkers = 40;
  std::vector<std::shared_ptr<Psnger>> walkers;
  for (int32_t i = 0; i < kWalkers; ++i) walkers.push_back(Place(*map, i % 8, i / 8));
  const uint64_t before = ardel::testing::NewCount();
  for (int32_t step = 0; step < 40; ++step) {
    for (auto& p : walkers) {
      if (step % 3 == 1) {
        p->AddScript(ID::SET_DIR, {step % 4, 7, 8});
        p->AddScript(ID::SET_DIR, (step + 1) % 4);
        Walker::ExecuteScript(*p);
        Walker::ExecuteScript(*p);
      } else {
        p->AddScript(ID::SET_DIR, step % 4);
        Walker::ExecuteScript(*p);
      }
    }
  }
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  for (const auto& p : walkers) {
    ASSERT_EQ(p->bkScript_.size(), 30u);
    EXPECT_EQ(p->bkScript_.back()->value_, (std::vector<int32_t>{39 % 4}));
    EXPECT_EQ(p->dir_, 39 % 4);
  }
}

// A walker gone from the map that nothing else holds gives its steps back:
// the next walker's steps are written over them, carrying only their own
// ints. One still held elsewhere keeps its queue and back list.
TEST_F(WalkerTest, AGoneWalkersStepsAreTheNextWalkersAndAHeldOneKeepsItsOwn) {
  auto map = StartMap(PeopleLayout(6, 6));
  auto gone = Place(*map, 1, 1);
  auto held = Place(*map, 2, 2);
  for (auto* w : {gone.get(), held.get()}) {
    for (int32_t i = 0; i < 33; ++i) w->AddScript(ID::SET_DIR, {i % 4, 5, 6});
    for (int32_t i = 0; i < 31; ++i) Walker::ExecuteScript(*w);
  }
  std::vector<const Psnger::Script*> steps;
  for (const auto& s : gone->script_) steps.push_back(s.get());
  for (const auto& s : gone->bkScript_) steps.push_back(s.get());
  ASSERT_EQ(steps.size(), 32u);
  // Both wait through the update that lets them go.
  for (auto* w : {gone.get(), held.get()}) {
    w->wait_ = 100;
    w->delete_ = true;
  }
  std::weak_ptr<Psnger> wasGone = gone;
  gone = nullptr;
  map->Update();
  EXPECT_TRUE(wasGone.expired());
  EXPECT_EQ(held->script_.size(), 2u);
  EXPECT_EQ(held->bkScript_.size(), 30u);
  EXPECT_EQ(held->bkScript_.back()->value_, (std::vector<int32_t>{2, 5, 6}));

  auto next = Place(*map, 3, 3);
  for (int32_t i = 0; i < 32; ++i) next->AddScript(ID::SET_DIR, 1);
  for (const auto& s : next->script_) {
    EXPECT_NE(std::find(steps.begin(), steps.end(), s.get()), steps.end());
    EXPECT_EQ(s->value_, (std::vector<int32_t>{1}));
    EXPECT_EQ(s->id_, ID::SET_DIR);
  }
}

// A walker gone from the map leaves the room of its lists to the next one
// coming: the newcomer's queue, back list, own steps, day's goals, pop-up
// lists and route take no new room and hold nothing of the gone walker's,
// and its day's steps and goals run on them without allocating.
TEST_F(WalkerTest, AWalkerComingAfterOneLeftTakesUpTheRoomOfItsLists) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto map = StartMap(PeopleLayout(6, 6));
  Psnger::ReadySpares(64, 8);
  auto gone = Place(*map, 1, 1);
  for (int32_t i = 0; i < 33; ++i) gone->AddScript(ID::SET_DIR, {i % 4, 5, 6});
  for (int32_t i = 0; i < 31; ++i) Walker::ExecuteScript(*gone);
  for (int32_t i = 0; i < 3; ++i) gone->NewPopUp();
  for (int32_t i = 0; i < 5; ++i) {
    Action::InitGoal(*gone, nullptr, 2 + i, 3, 0, 10);
    Walker::ResetGoal(*gone);
  }
  gone->wait_ = 100;
  gone->delete_ = true;
  gone = nullptr;
  map->Update();

  auto next = std::make_shared<Psnger>();
  const uint64_t before = ardel::testing::NewCount();
  next->ReserveLists();
  next->ReadyOwnSteps();
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << "the lists' room";
  EXPECT_TRUE(next->script_.empty());
  EXPECT_TRUE(next->bkScript_.empty());
  EXPECT_TRUE(next->goalHistoryList_.empty());
  EXPECT_TRUE(next->popUpList_.empty());
  EXPECT_TRUE(next->move_.empty());
  EXPECT_GE(next->move_.capacity(), 4u * (6 + 6)) << "room for a route across the map and back";
  next->map_ = map.get();
  const uint64_t dayBefore = ardel::testing::NewCount();
  for (int32_t i = 0; i < 40; ++i) {
    next->AddScript(ID::SET_DIR, {i % 4, 7, 8});
    Walker::ExecuteScript(*next);
  }
  for (int32_t i = 0; i < 5; ++i) {
    Action::InitGoal(*next, nullptr, 2 + i, 4, 0, 10);
    Walker::ResetGoal(*next);
  }
  EXPECT_EQ(ardel::testing::NewCount() - dayBefore, 0u) << "its day";
  ASSERT_EQ(next->bkScript_.size(), 30u);
  EXPECT_EQ(next->bkScript_.back()->value_, (std::vector<int32_t>{39 % 4, 7, 8}));
  ASSERT_EQ(next->goalHistoryList_.size(), 5u);
  EXPECT_EQ(next->goalHistoryList_[4]->pos_->X, 6);
}

// A walker says the longest balloon text of the table in its own text's
// room: one on the map when the map readies its people's room, and the next
// walker coming after it left, in the room it left behind.
TEST_F(WalkerTest, WalkersSayTheLongestBalloonTextInTheRoomTheMapReadied) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  constexpr int32_t kLong = FukidashiData::ID::StayHome;
  const String longest(u"今日は家でゆっくり本を読んで過ごそう、明日はきっと晴れるから");
  LoadPeopleTables([&](MemoryTables& tables) {
    FukidashiData f;
    std::string balloons;
    for (int32_t id = 0; id < FukidashiData::ID::COUNT; ++id) {
      f.id_ = id;
      f.textList_ = Array<String>{id == kLong ? longest : String(u"道がない")};
      balloons += ToLine(f) + "\n";
    }
    tables.Set("Fukidashi.txt", balloons);
  });
  ASSERT_EQ(FukidashiData::LongestTextLength(), static_cast<size_t>(longest.Length()));
  auto map = StartMap(PeopleLayout(6, 6));
  // The lists' room kept by earlier walkers taken up, so that the room
  // left below is the one the next walker takes.
  std::vector<std::shared_ptr<Psnger>> earlier(32);
  for (auto& w : earlier) {
    w = std::make_shared<Psnger>();
    w->ReserveLists();
  }
  const auto say = [](Psnger& p) {
    const uint64_t before = ardel::testing::NewCount();
    Mover::SetFukidashi(p, kLong, 100, 20, Creature::FUKI_BLUE);
    return ardel::testing::NewCount() - before;
  };
  auto walker = Place(*map, 1, 1);
  map->ReadyPeopleRoom();
  EXPECT_EQ(say(*walker), 0u) << "a walker on the map";
  EXPECT_EQ(walker->fuki_, longest);
  walker->ResetFukidashi();
  walker->wait_ = 100;
  walker->delete_ = true;
  walker = nullptr;
  map->Update();

  auto next = std::make_shared<Psnger>();
  next->ReserveLists();
  EXPECT_TRUE(next->fuki_.IsNull()) << "no balloon of the gone walker's";
  EXPECT_EQ(say(*next), 0u) << "the next walker coming";
  EXPECT_EQ(next->fuki_, longest);
}

// A walker with no pop-up of its own kept shows its first payment with a
// pop-up and coins the town readied, and a walker gone from the map leaves
// its pop-ups to the town's for the next walker: neither allocates, and the
// pop-up shown saves as a new one would.
TEST_F(WalkerTest, AWalkersFirstPaymentPopUpIsTheTownsKeptOneAndAGoneWalkersPopUpsGoBackToTheTown) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto map = StartMap(PeopleLayout(6, 6));
  Psnger::ReadySpares(64, 8);
  Psnger::ReadySparePopUps(2, 8);
  auto fresh = std::make_shared<Psnger::PopUp>();
  WalkerPopUp::Init(*fresh, WalkerPopUp::TYPE::PAY, 3, 4, 30, 120, 3, 0, 0);
  const auto savedPopUp = [](const Psnger::PopUp& pop) {
    java::io::ByteArrayOutputStream os;
    pop.Serialize(os);
    auto a = os.ToByteArray();
    return std::vector<uint8_t>(a.begin(), a.end());
  };

  auto gone = Place(*map, 1, 1);
  uint64_t before = ardel::testing::NewCount();
  WalkerPopUp::Init(gone->NewPopUp(), WalkerPopUp::TYPE::PAY, 3, 4, 30, 120, 3, 0, 0);
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << "the first pop-up";
  ASSERT_EQ(gone->popUpList_.size(), 1u);
  ASSERT_EQ(gone->popUpList_[0]->optionList_.size(), 3u);
  EXPECT_EQ(savedPopUp(*gone->popUpList_[0]), savedPopUp(*fresh));
  const Psnger::PopUp* shown = gone->popUpList_[0].get();
  gone->delete_ = true;
  gone = nullptr;
  map->Update();

  auto next = Place(*map, 2, 2);
  ASSERT_TRUE(next->popUpList_.empty());
  before = ardel::testing::NewCount();
  // Kept ones are taken last kept first: the gone walker's comes first.
  WalkerPopUp::Init(next->NewPopUp(), WalkerPopUp::TYPE::PAY, 3, 4, 30, 120, 3, 0, 0);
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << "the next walker's first pop-up";
  ASSERT_EQ(next->popUpList_.size(), 1u);
  EXPECT_EQ(next->popUpList_[0].get(), shown) << "the gone walker's pop-up";
  EXPECT_EQ(savedPopUp(*next->popUpList_[0]), savedPopUp(*fresh));
}

// A walker new on the map walks its first route across it, lets go of its
// pop-ups, and a loaded walker takes its own loaded steps up again with
// more ints than they were saved with, all without allocating: the room is
// taken as the walker comes or is loaded.
TEST_F(WalkerTest, ANewWalkersFirstRoutePopUpsAndALoadedWalkersStepsTakeNoNewRoom) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  auto map = StartMap(PeopleLayout(24, 16));
  Psnger::ReadySpares(64, 8);
  // The map's route search takes its own room with the first route.
  auto first = Place(*map, 0, 0);
  ASSERT_TRUE(Mover::SetGoal(*first, 23, 15, false));

  auto p = Place(*map, 0, 0);
  for (int32_t i = 0; i < 4; ++i) p->NewPopUp();
  uint64_t before = ardel::testing::NewCount();
  ASSERT_TRUE(Mover::SetGoal(*p, 23, 15, false));
  ASSERT_TRUE(Mover::SetGoal(*p, 23, 0, false));
  for (int32_t i = 0; i < 3; ++i) p->RemoveFirstPopUp();
  p->ClearPopUps();
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << "route and pop-ups";
  EXPECT_EQ(p->move_.back()[2], 23);
  EXPECT_EQ(p->move_.back()[3], 0);

  for (int32_t i = 0; i < 30; ++i) {
    p->AddScript(ID::SET_DIR, i % 4);
    Walker::ExecuteScript(*p);
  }
  auto loaded = std::make_shared<Psnger>();
  {
    const auto bytes = Saved(*p);
    java::io::ByteArrayInputStream in(ByteArray::FromVector(bytes));
    loaded->Deserialize(in);
  }
  ASSERT_EQ(loaded->bkScript_.size(), 30u);
  // Each step queued now pushes a loaded one out of the back list, and the
  // next step is written over it.
  before = ardel::testing::NewCount();
  for (int32_t i = 0; i < 40; ++i) {
    loaded->AddScript(ID::SET_DIR, {i % 4, 5, 6, 7});
    Walker::ExecuteScript(*loaded);
  }
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << "loaded steps";
  EXPECT_EQ(loaded->bkScript_.back()->value_, (std::vector<int32_t>{3, 5, 6, 7}));
  EXPECT_EQ(loaded->dir_, 3);
}

// A walker new on the map makes only each pop-up and its room for coins as
// it shows its first ones (their list has its room from its start), and
// shows as many again from the ones it let go of without allocating, each
// now carrying the coins of a bigger payment than it carried before.
TEST_F(WalkerTest, ANewWalkersFirstPopUpsMakeOnlyThemselvesAndItsNextPaymentsNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "operator new is not counted here";
  using Type = WalkerPopUp::TYPE;
  auto map = StartMap(PeopleLayout(4, 4));
  // Another walker's payments leave their coins kept for the next ones.
  auto other = Place(*map, 2, 2);
  for (int32_t i = 0; i < 4; ++i) WalkerPopUp::Init(other->NewPopUp(), Type::PAY, 0, 0, 10, 5, 3, 0, 0);
  for (const auto& pop : other->popUpList_) WalkerPopUp::Init(*pop, Type::HAPPINESS, 0, 0, 10, 0, 0, 0, 0);

  auto p = Place(*map, 1, 1);
  uint64_t before = ardel::testing::NewCount();
  for (int32_t i = 0; i < 6; ++i) p->NewPopUp().index_ = i;
  EXPECT_EQ(ardel::testing::NewCount() - before, 2u * 6) << "first pop-ups";
  p->ClearPopUps();
  for (int32_t i = 0; i < 4; ++i) WalkerPopUp::Init(p->NewPopUp(), Type::PAY, 0, 0, 10, 5, 1, 0, 0);
  p->ClearPopUps();
  before = ardel::testing::NewCount();
  for (int32_t i = 0; i < 4; ++i) WalkerPopUp::Init(p->NewPopUp(), Type::PAY, 0, 0, 10, 5, 3, 0, 0);
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u) << "kept pop-ups";
  ASSERT_EQ(p->popUpList_.size(), 4u);
  for (const auto& pop : p->popUpList_) {
    EXPECT_EQ(pop->type_, Type::PAY);
    ASSERT_EQ(pop->optionList_.size(), 3u);
    EXPECT_EQ(pop->optionList_[2]->goalY_, -28);
  }
}

TEST_F(WalkerTest, ARepeatingHeadHoldsTheQueueAndTheBackList) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  p->AddScript(ID::TAKE_OFF, 0);
  p->AddScript(ID::SET_DIR, 2);
  for (int32_t i = 0; i < 10; ++i) Walker::ExecuteScript(*p);
  EXPECT_EQ(p->script_.size(), 2u);
  EXPECT_TRUE(p->bkScript_.empty());
  EXPECT_EQ(p->highY_, 20);
}

TEST_F(WalkerTest, AWaitHoldsStepsForItsFramesWhileTheWaitStepFinishesAtOnce) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  p->category_ = CitizenData::CATEGORY::DEBUG;
  p->AddScript(ID::WAIT, 30);
  p->AddScript(ID::SET_DIR, 3);
  p->dir_ = 0;
  Walker::Update(*p);
  EXPECT_EQ(p->script_.size(), 1u);
  EXPECT_EQ(p->wait_, 30);
  for (int32_t f = 0; f < 30; ++f) {
    Walker::Update(*p);
    if (f < 29) {
      EXPECT_EQ(p->dir_, 0) << f;
    }
  }
  // The 30th update counts the wait down to 0 and runs the next step.
  EXPECT_EQ(p->dir_, 3);
  EXPECT_TRUE(p->script_.empty());
}

TEST_F(WalkerTest, AnUnknownStepFinishesWithoutEffect) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  p->AddScript(ID::BRING_MONEY, 500);
  p->AddScript(77, 1);
  Walker::ExecuteScript(*p);
  Walker::ExecuteScript(*p);
  EXPECT_TRUE(p->script_.empty());
  EXPECT_EQ(p->bkScript_.size(), 2u);
}

TEST_F(WalkerTest, AWalkerWithoutStepsForThirtyFramesSaysSoAndDisappears) {
  auto map = StartMap(PeopleLayout(4, 4));
  auto p = Place(*map, 1, 1);
  for (int32_t f = 0; f < 29; ++f) Walker::Update(*p);
  EXPECT_TRUE(p->script_.empty());
  Walker::Update(*p);
  ASSERT_EQ(p->script_.size(), 3u);
  EXPECT_EQ(p->script_[0]->id_, ID::WAIT);
  EXPECT_EQ(p->script_[1]->id_, ID::START_MOTION);
  EXPECT_EQ(p->script_[1]->value_, (std::vector<int32_t>{MotionData::ID::DISAPPEAR, 1}));
  EXPECT_EQ(p->script_[2]->id_, ID::DISAPPEAR);
  EXPECT_EQ(p->fuki_.ToUtf8(), "道がない");
  int32_t frames = 0;
  while (!p->delete_ && frames < 200) {
    Walker::Update(*p);
    ++frames;
  }
  EXPECT_TRUE(p->delete_);
  // Waiting 30, then the disappearing motion's 18 frames.
  EXPECT_EQ(frames, 1 + 30 + 18);
}

TEST_F(WalkerTest, FirstStepsByKind) {
  auto map = StartMap(PeopleLayout(5, 5).Cell(2, 2, pids::GRASS, pids::SHOP));
  // A resident comes home first; the step is not handled here yet, so the
  // one dispatch finishes it.
  auto resident = Place(*map, 1, 1, CitizenData::TYPE::CITIZEN);
  Walker::InitScript(*resident);
  ASSERT_EQ(resident->bkScript_.size(), 1u);
  EXPECT_EQ(resident->bkScript_[0]->id_, ID::ARRIVE_HOUSE);
  // A newborn shows at once, is born and runs no step yet.
  auto baby = std::make_shared<Psnger>();
  Walker::Init(*baby, CitizenData::TYPE::CITIZEN, -1, map.get(), 0, String(u"b"), CitizenData::AGE::BABY, POS(1, 1));
  Walker::InitScript(*baby);
  EXPECT_EQ(baby->render_, 0);
  EXPECT_TRUE(baby->IsMotion(MotionData::ID::BORN));
  EXPECT_EQ(baby->wait_, MotionData::ID::BORN);
  ASSERT_EQ(baby->script_.size(), 1u);
  // A visitor outside any building cannot start and is deleted.
  auto lost = Place(*map, 0, 0, CitizenData::TYPE::TOURIST);
  Walker::InitScript(*lost);
  EXPECT_TRUE(lost->delete_);
  // An invited guest flies to the invitation cell and lands there.
  map->invite_ = std::make_shared<MapInvite>();
  map->invite_->Init(std::make_shared<POS>(3, 3));
  auto guest = std::make_shared<Psnger>();
  Walker::Init(*guest, CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::INVITE, map.get(), 0, String(u"g"),
               CitizenData::AGE::ADULT, POS(0, 0));
  Walker::InitScript(*guest);
  std::vector<int32_t> ids;
  for (const auto& s : guest->script_) ids.push_back(s->id_);
  EXPECT_EQ(ids, (std::vector<int32_t>{ID::FLY, ID::JINGLE, ID::LANDING, ID::GET_OFF, ID::INVITE_START}));
  EXPECT_EQ(guest->highY_, 60);
  EXPECT_TRUE(guest->isUseVehicle());
  // Onto a building it stays in the air.
  map->invite_->pos_ = std::make_shared<POS>(2, 2);
  auto high = std::make_shared<Psnger>();
  Walker::Init(*high, CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::INVITE, map.get(), 0, String(u"h"),
               CitizenData::AGE::ADULT, POS(0, 0));
  Walker::InitScript(*high);
  ids.clear();
  for (const auto& s : high->script_) ids.push_back(s->id_);
  EXPECT_EQ(ids, (std::vector<int32_t>{ID::FLY, ID::JINGLE, ID::INVITE_START}));
}

TEST_F(WalkerTest, AWalkerSavesAndLoadsToTheSameBytes) {
  auto map = StartMap(PeopleLayout(6, 6));
  auto p = Place(*map, 1, 1, CitizenData::TYPE::CITIZEN);
  ASSERT_TRUE(Mover::SetGoal(*p, 4, 4, true));
  p->AddScript(ID::WALK, 1);
  p->AddScript(ID::SET_GOAL, std::vector<int32_t>{1, 2, 0});
  p->bkScript_.push_back(std::make_shared<Psnger::Script>());
  p->goal_ = std::make_shared<Psnger::Goal>();
  p->goal_->pos_ = std::make_shared<POS>(4, 4);
  p->productVehicleData_ = Product(pids::CAR);
  p->SetFukidashi(String(u"やあ"), Creature::FUKI_BLUE);
  p->buddyPsnger_ = std::make_shared<Psnger>();
  p->buddyPsnger_->citizenId_ = String(u"buddy");
  for (int32_t f = 0; f < 3; ++f) Walker::Update(*p);
  const auto first = Saved(*p);
  auto loaded = std::make_shared<Psnger>();
  java::io::ByteArrayInputStream in(ByteArray::FromVector(first));
  loaded->Deserialize(in);
  EXPECT_EQ(Saved(*loaded), first);
  ASSERT_EQ(loaded->move_.size(), p->move_.size());
  EXPECT_EQ(loaded->move_.back()[2], 4);
  EXPECT_EQ(loaded->crntX_, p->crntX_);
  EXPECT_EQ(loaded->script_.size(), 2u);
  EXPECT_TRUE(loaded->IsMotion(MotionData::ID::WALK));
  ASSERT_TRUE(loaded->buddyPsnger_);
  EXPECT_EQ(loaded->buddyPsnger_->basePsnger_, loaded.get());
}

// The map's second pass gives each walking resident the house that lists
// them (the first such house of the open area, as GetHouse finds it), and
// none to a walker whose resident lives nowhere.
TEST_F(WalkerTest, TheMapsSecondPassGivesEachWalkingResidentTheHouseThatListsThem) {
  PeopleLayout l(8, 8);
  for (int32_t x = 1; x < 4; ++x) l.Cell(x, 1, pids::GRASS, pids::HOUSE);
  auto map = StartMap(l);
  ASSERT_EQ(map->buildingList_.size(), 3u);
  struct Case {
    const char16_t* id;
    int32_t house;  // -1: none
  } cases[] = {{u"r1", 2}, {u"r2", 0}, {u"gone", -1}};
  std::vector<std::shared_ptr<Psnger>> walkers;
  for (const Case& c : cases) {
    if (c.house >= 0) {
      auto resident = std::make_shared<Citizen>();
      resident->id_ = c.id;
      map->buildingList_[static_cast<size_t>(c.house)]->citizenList_.push_back(resident);
    }
    auto p = Place(*map, 4, 4, CitizenData::TYPE::CITIZEN);
    p->citizenId_ = c.id;
    p->goal_ = std::make_shared<Psnger::Goal>();
    walkers.push_back(p);
  }
  java::io::ByteArrayOutputStream os;
  map->FinalSerialize(os);
  for (const auto& p : walkers) p->myHouse_.reset();
  java::io::ByteArrayInputStream in(os.ToByteArray());
  map->FinalDeserialize(in);
  for (size_t i = 0; i < walkers.size(); ++i) {
    const Case& c = cases[i];
    const auto expected = c.house < 0 ? nullptr : map->buildingList_[static_cast<size_t>(c.house)];
    EXPECT_EQ(walkers[i]->GetMyHouse(), expected) << String(c.id).ToUtf8();
    EXPECT_EQ(Map::GetHouse(c.id), expected) << String(c.id).ToUtf8();
  }
}

TEST_F(WalkerTest, TheGoalBuildingComesBackByIndexAndIsDroppedWhenGone) {
  PeopleLayout l(8, 8);
  for (int32_t x = 0; x < 5; ++x) l.Cell(x, 0, pids::GRASS, pids::SHOP);
  auto map = StartMap(l);
  ASSERT_EQ(map->buildingList_.size(), 5u);
  auto p = Place(*map, 3, 3);
  p->goal_ = std::make_shared<Psnger::Goal>();
  p->goal_->goalBuilding_ = map->buildingList_[3];
  java::io::ByteArrayOutputStream os;
  p->FinalSerialize(os);
  java::io::ByteArrayInputStream in(os.ToByteArray());
  p->goal_->goalBuilding_.reset();
  p->FinalDeserialize(in);
  EXPECT_EQ(p->goal_->GetBuilding(), map->buildingList_[3]);
  for (int32_t index : {5, -1}) {
    java::io::ByteArrayOutputStream bad;
    stage::util::StreamUtil::WriteBoolean(bad, true);
    stage::util::StreamUtil::WriteBoolean(bad, true);
    stage::util::StreamUtil::WriteInt(bad, index);
    java::io::ByteArrayInputStream badIn(bad.ToByteArray());
    p->AddScript(ID::SET_DIR, 1);
    p->goal_ = std::make_shared<Psnger::Goal>();
    // Only the goal goes: a walker loaded inside its building stays there,
    // with its queue and its balloon.
    p->isStayingBuilding_ = true;
    p->isInside_ = true;
    Mover::SetFukidashi(*p, 0, 100, 20, Creature::FUKI_BLUE);
    ASSERT_TRUE(p->isSpeaking());
    p->FinalDeserialize(badIn);
    EXPECT_EQ(p->goal_, nullptr) << index;
    ASSERT_EQ(p->script_.size(), 1u);
    EXPECT_EQ(p->script_[0]->id_, ID::SET_DIR);
    EXPECT_TRUE(p->isStayingBuilding_ && p->isInside_) << index;
    EXPECT_TRUE(p->isSpeaking()) << index;
    p->script_.clear();
  }
}

}  // namespace
}  // namespace ardel::game::testing
