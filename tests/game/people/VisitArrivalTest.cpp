// Arriving inside a building: where a worker or a visitor stands and what it
// does there, a job interview's start and result on the building's staff, a
// park date's meeting, and a wedding couple waiting for each other.
#include <gtest/gtest.h>

#include <functional>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/people/Action.h"
#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/people/Visit.h"
#include "game/people/WalkerDraw.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/game/people/RulesFixture.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;
using A = ChipModelData::ACTION;
using stage::ui::testing::Key;

// The shop's sprite: visitor points on layers 0 and 1, worker points on
// layers 2 and 3.
constexpr int32_t kVisitLayer = 0, kWorkLayer = 2;
constexpr int32_t kPoints[4][2] = {{-6, -3}, {7, -4}, {-10, 2}, {11, 3}};
constexpr int32_t kVisitMotion = 11, kWorkMotion = 13, kParkMotion = 21;
constexpr int32_t kVisitDir = 2, kWorkDir = 3;

class ChipPoints : public LayoutResourceServices {
 public:
  ChipPoints()
      : pack_(
            std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
    std::vector<Key> layers[4];
    for (int32_t i = 0; i < 4; ++i) layers[i].push_back(Key{0, -1, kPoints[i][0], kPoints[i][1], 0, 0, 1, 1});
    auto seb =
        std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(1, {layers[0], layers[1], layers[2], layers[3]}));
    pack_->seb.push_back(seb);
  }
  PackRef GetPack(PACK pack) override { return pack == PACK::CHIPS ? pack_ : nullptr; }
  PackRef pack_;
};

class VisitArrivalTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    Service<LayoutResourceServices>::Install(std::make_shared<ChipPoints>());
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
    PeopleLayout l(8, 3);
    for (int32_t x = 0; x < 8; ++x) l.Cell(x, 1, pids::ROAD);
    l.Cell(4, 0, pids::GRASS, pids::SHOP);
    map_ = StartMap(l);
    shop_ = map_->FindBuilding(4, 0);
    ChipModelData& m = *shop_->modelData_;
    m.seb_ = 0;
    m.frame_ = 0;
    m.visitTransPosLayer_ = kVisitLayer;
    m.workTransPosLayer_ = kWorkLayer;
    m.visitHumanMotion_ = kVisitMotion;
    m.workHumanMotion_ = kWorkMotion;
    m.workerMax_ = 2;
    m.isPossibleWork_ = true;
    m.behaviorScriptDataId_ = -1;
    m.visitHumanDir1_ = m.visitHumanDir2_ = m.visitHumanDir3_ = m.visitHumanDir4_ = kVisitDir;
    m.workHumanDir1_ = m.workHumanDir2_ = m.workHumanDir3_ = m.workHumanDir4_ = kWorkDir;
  }
  void TearDown() override {
    Service<LayoutResourceServices>::Install(nullptr);
    RulesTest::TearDown();
  }
  // A resident walker standing at the shop's door with the goal `action`.
  std::shared_ptr<Psnger> Arriving(const char16_t* id, int32_t gender, int32_t action) {
    auto c = Person(id, gender);
    auto p = Place(*map_, 4, 1, CitizenData::TYPE::CITIZEN);
    p->citizenId_ = c->id_;
    p->citizen_ = c;
    Action::InitGoal(*p, shop_, 4, 0, action, 0);
    p->script_.clear();
    p->AddScript(ID::ARRIVE_BUILDING, 0);
    return p;
  }
  // Both partners hold a reservation, are in the shop's visit queue and
  // step into it next.
  void Pair(Psnger& a, Psnger& b) {
    for (const auto* id : {u"a", u"b"})
      shop_->reserveQueueList_.push_back(std::make_shared<MapQueue>(String(id), 0, 0));
    for (Psnger* p : {&a, &b}) {
      Visit::AddVisitHistory(*p, *shop_);
      p->script_.clear();
      p->AddScript(ID::ARRIVE_BUILDING, 0);
    }
  }
  // The pixel of point `layer` of the shop's sprite.
  POS Point(int32_t layer) const {
    const MapChip& chip = map_->GetChip(4, 0);
    return POS(chip.GetCenterX() + kPoints[layer][0], chip.GetCenterY() + 12 + kPoints[layer][1]);
  }
  int32_t FrontDepth() const { return map_->GetDepth(map_->GetChip(4, 0)) + 1; }
  static std::vector<int32_t> Queue(const Psnger& p) {
    std::vector<int32_t> ids;
    for (const auto& s : p.script_) ids.push_back(s->id_);
    return ids;
  }
  std::shared_ptr<MapBuilding> shop_;
};

// A place inside the building's visit queue.
void Inside(MapBuilding& b, const String& id, int32_t index) {
  b.visitQueueList_.push_back(std::make_shared<MapQueue>(id, CitizenData::TYPE::CITIZEN, index));
}

const std::vector<int32_t> kStay = {ID::ENTER_BUILDING, ID::VIEW, ID::STAY_BUILDING};
const std::vector<int32_t> kLeave = {ID::HIDE, ID::GO_OUT_BUILDING};

// One ARRIVE_BUILDING run by kind of arrival: where the walker ends up, in
// which motion and facing, and what it does next.
TEST_F(VisitArrivalTest, AnArrivalPutsTheWalkerAtItsPointInItsMotion) {
  struct Case {
    const char* name;
    int32_t action;
    std::function<void(Psnger&, MapBuilding&)> arrange;
    int32_t point;  // layer of the point it stands on; -1: where it was
    int32_t motion;
    int32_t dir;
    std::vector<int32_t> next;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"a worker at the second place of the work queue", A::WORK,
       [](Psnger& p, MapBuilding& b) {
         b.AddWorkerList(String(u"x"));
         b.AddWorkerList(p.citizenId_);
         b.AddWorkQueue(String(u"x"));
         b.AddWorkQueue(p.citizenId_);
       },
       kWorkLayer + 1, kWorkMotion, kWorkDir, kStay},
      {"a walker that is no worker", A::WORK, [](Psnger& p, MapBuilding& b) { b.AddWorkQueue(p.citizenId_); }, -1,
       MotionData::ID::WAIT, 0, kLeave},
      {"a worker without a place in the work queue", A::WORK,
       [](Psnger& p, MapBuilding& b) { b.AddWorkerList(p.citizenId_); }, -1, MotionData::ID::WAIT, 0, kLeave},
      {"a visitor at the first place", A::VISIT, [](Psnger& p, MapBuilding& b) { Inside(b, p.citizenId_, 0); },
       kVisitLayer, kVisitMotion, kVisitDir, kStay},
      {"a visitor at the second place", A::VISIT,
       [](Psnger& p, MapBuilding& b) {
         Inside(b, String(u"x"), 0);
         Inside(b, p.citizenId_, 1);
       },
       kVisitLayer + 1, kVisitMotion, kVisitDir, kStay},
      {"a visitor already on its point keeps its motion", A::VISIT,
       [this](Psnger& p, MapBuilding& b) {
         Inside(b, p.citizenId_, 0);
         const POS at = Point(kVisitLayer);
         p.crntX_ = at.X;
         p.crntY_ = at.Y;
         p.depth_ = FrontDepth();
         Mover::StartMotion(p, MotionData::ID::HAPPY, 0);
       },
       kVisitLayer, MotionData::ID::HAPPY, kVisitDir, kStay},
      {"a visitor of a park takes a park motion", A::VISIT,
       [](Psnger& p, MapBuilding& b) {
         b.modelData_->category_ = ChipModelData::CATEGORY::PARK;
         MotionData::GetData(kParkMotion).isParkMotion_ = true;
         Inside(b, p.citizenId_, 0);
       },
       kVisitLayer, kParkMotion, kVisitDir, kStay},
      {"a visitor without a place inside", A::VISIT, [](Psnger&, MapBuilding&) {}, -1, MotionData::ID::WAIT, 0,
       kLeave},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto p = Arriving(u"r1", 0, c.action);
    Mover::StartMotionWait(*p);
    p->dir_ = 0;
    c.arrange(*p, *shop_);
    const POS before(p->crntX_, p->crntY_);
    const int32_t depthBefore = p->depth_;
    Walker::ExecuteScript(*p);
    const POS at = c.point == -1 ? before : Point(c.point);
    EXPECT_EQ(p->crntX_, at.X);
    EXPECT_EQ(p->crntY_, at.Y);
    EXPECT_EQ(p->depth_, c.point == -1 ? depthBefore : FrontDepth());
    EXPECT_TRUE(p->IsMotion(c.motion)) << (p->motionData_ ? p->motionData_->id_ : -1);
    EXPECT_EQ(p->dir_, c.dir);
    EXPECT_EQ(Queue(*p), c.next);
    TearDown();
  }
}

// The interview starts only for a resident without work at a building that
// still lacks staff and has not seen it today; its result takes the
// resident into the staff and out of the door with the matching balloon.
TEST_F(VisitArrivalTest, AnInterviewAtTheDoorDecidesTheStaffAndTheBalloonOutside) {
  struct Case {
    const char* name;
    int32_t rate;  // the interview's chance
    std::function<void(Citizen&, MapBuilding&)> arrange;
    bool interviewed;
    bool hired;
    int32_t balloon;  // after the walk out; -1 none
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"a sure success", 100, [](Citizen&, MapBuilding&) {}, true, true, FukidashiData::ID::Recruit_Success},
      {"a sure failure", 0, [](Citizen&, MapBuilding&) {}, true, false, FukidashiData::ID::Recruit_Failed},
      {"a building already fully staffed", 100,
       [](Citizen&, MapBuilding& b) {
         b.AddWorkerList(String(u"x"));
         b.AddWorkerList(String(u"y"));
       },
       false, false, -1},
      {"a resident interviewed there today", 100,
       [](Citizen& c, MapBuilding& b) { b.AddRecruitHistory(c.id_); }, false, false, -1},
      {"a resident with a workplace", 100,
       [this](Citizen& c, MapBuilding&) { c.workBuilding_ = shop_; }, false, false, -1},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    auto p = Arriving(u"r1", 0, A::RECRUIT);
    auto c = Map::GetCitizen(p->citizenId_);
    // The first parameter reaches the type's work condition and is worth
    // the case's chance.
    shop_->modelData_->weightParamList_ = Array<int32_t>{1, 1, 1, 1};
    c->GetParam(0)->value_ = 5;
    auto personality = std::make_shared<CitizenPersonaliryData>(*c->citizenPersonalityData_);
    personality->recruitAddSuccessRateList_ = Array<int32_t>{k.rate, 0, 0, 0};
    c->citizenPersonalityData_ = personality;
    k.arrange(*c, *shop_);
    const size_t history = shop_->recuruitHistory_.size();
    Walker::ExecuteScript(*p);
    EXPECT_EQ(shop_->recuruitHistory_.size() - history, k.interviewed ? 1u : 0u);
    EXPECT_EQ(shop_->IsWorker(c->id_), k.hired);
    EXPECT_EQ(Queue(*p), std::vector<int32_t>{ID::GO_OUT_BUILDING});
    EXPECT_EQ(p->recruitResult_, !k.interviewed
                                     ? Psnger::RECRUIT_RESULT::NONE
                                     : (k.hired ? Psnger::RECRUIT_RESULT::SUCCESS : Psnger::RECRUIT_RESULT::FAILED));
    // Out of the door: the balloon of the result, then the next choice.
    int32_t balloon = -1;
    for (int32_t f = 0; f < 200 && !p->script_.empty() && p->script_[0]->id_ != ID::GET_ACTION; ++f) {
      if (p->script_[0]->id_ == ID::FUKIDASHI) balloon = p->script_[0]->Value(0);
      Walker::ExecuteScript(*p);
      p->wait_ = 0;
    }
    EXPECT_EQ(balloon, k.balloon);
    EXPECT_EQ(p->recruitResult_, Psnger::RECRUIT_RESULT::NONE);
    TearDown();
  }
}

// Two strangers on a park date: the first waits, the second arrives, both
// become friends (counted once, by the one at place 0), face each other and
// say their lines in turn. The seat turns before it is given, so the first
// to join the fresh park's queue takes place 1 and the second place 0.
TEST_F(VisitArrivalTest, StrangersOnAParkDateBecomeFriendsAndTalkInTurn) {
  shop_->modelData_->category_ = ChipModelData::CATEGORY::PARK;
  auto a = Arriving(u"a", 0, A::PARK);
  auto b = Arriving(u"b", 1, A::PARK);
  Pair(*a, *b);
  AppData& app = AppData::GetInstance();
  const int32_t friends = app.SaveI(AppData::SAVEI_FRIEND_NUM);

  // Alone, the first is ready and waits, its patience running down.
  a->Hide(true);
  Walker::ExecuteScript(*a);
  Walker::ExecuteScript(*a);
  EXPECT_EQ(Queue(*a), std::vector<int32_t>{ID::ARRIVE_BUILDING});
  EXPECT_TRUE(shop_->visitQueueList_[0]->isReady_);
  EXPECT_EQ(shop_->visitQueueList_[0]->wait_, 798);
  EXPECT_TRUE(a->view_);
  // The second finds the first ready; then the first goes on too.
  Walker::ExecuteScript(*b);
  Walker::ExecuteScript(*a);
  auto ra = Map::GetCitizen(String(u"a"));
  auto rb = Map::GetCitizen(String(u"b"));
  EXPECT_TRUE(Friendship::IsFriend(*ra, rb->id_));
  EXPECT_TRUE(Friendship::IsFriend(*rb, ra->id_));
  EXPECT_EQ(app.SaveI(AppData::SAVEI_FRIEND_NUM), friends + 1);
  ASSERT_EQ(shop_->visitQueueList_[0]->index_, 1);
  ASSERT_EQ(b->popUpList_.size(), 1u);
  EXPECT_EQ(b->popUpList_[0]->type_, WalkerPopUp::TYPE::NEW_FRIEND);
  EXPECT_TRUE(a->popUpList_.empty());
  // The diary names the new friend with the happiness it brought.
  ASSERT_FALSE(ra->diaryList_.empty());
  EXPECT_EQ(ra->diaryList_.back()->citizenData_, rb->data_);
  EXPECT_EQ(ra->diaryList_.back()->addHappiness_, 5);
  // Turned towards each other: place 0 and 1 of an unturned cell.
  EXPECT_EQ(a->dir_, 1);
  EXPECT_EQ(b->dir_, 0);
  // The lines alternate: frame by frame, at most one of the two speaks.
  // The frame each line starts at (motions take no time here).
  auto lines = [](const Psnger& p) {
    std::vector<int32_t> at;
    int32_t frame = 0;
    for (const auto& s : p.script_) {
      if (s->id_ == ID::FUKIDASHI) at.push_back(frame * 100 + s->Value(0));
      if (s->id_ == ID::WAIT) frame += s->Value(0);
    }
    return at;
  };
  using F = FukidashiData::ID;
  EXPECT_EQ(lines(*b), (std::vector<int32_t>{0 * 100 + F::ParkA1, 30 * 100 + F::ParkA2}));
  EXPECT_EQ(lines(*a), (std::vector<int32_t>{15 * 100 + F::ParkB1, 45 * 100 + F::ParkB2}));
  EXPECT_EQ(a->script_[0]->id_, ID::START_MOTION);
  EXPECT_EQ(a->script_[0]->Value(0), MotionData::ID::NEW_FRIEND);
  EXPECT_EQ(a->script_.back()->id_, ID::STAY_BUILDING);
}

// A park date whose first partner-to-be gave up: A took place 1, B place 0,
// B left and C came. The seat's turn would give C place 1, A's; C is given
// the free place 0 instead, so the two stand apart and the one at place 0
// shows the new friend.
TEST_F(VisitArrivalTest, ADateJoiningAfterAnotherLeftTakesTheFreePlaceAndShowsTheNewFriend) {
  shop_->modelData_->category_ = ChipModelData::CATEGORY::PARK;
  auto a = Arriving(u"a", 0, A::PARK);
  auto b = Arriving(u"b", 1, A::PARK);
  Pair(*a, *b);
  shop_->LeaveQueue(shop_->visitQueueList_, u"b");
  auto c = Arriving(u"c", 1, A::PARK);
  Visit::AddVisitHistory(*c, *shop_);
  c->script_.clear();
  c->AddScript(ID::ARRIVE_BUILDING, 0);
  ASSERT_EQ(shop_->visitQueueList_.size(), 2u);
  EXPECT_EQ(shop_->visitQueueList_[0]->index_, 1);
  EXPECT_EQ(shop_->visitQueueList_[1]->index_, 0);

  a->Hide(true);
  Walker::ExecuteScript(*a);
  Walker::ExecuteScript(*c);
  Walker::ExecuteScript(*a);
  auto ra = Map::GetCitizen(String(u"a"));
  auto rc = Map::GetCitizen(String(u"c"));
  EXPECT_TRUE(Friendship::IsFriend(*ra, rc->id_));
  ASSERT_EQ(c->popUpList_.size(), 1u);
  EXPECT_EQ(c->popUpList_[0]->type_, WalkerPopUp::TYPE::NEW_FRIEND);
  EXPECT_TRUE(a->popUpList_.empty());
  EXPECT_EQ(a->crntX_, Point(kVisitLayer + 1).X);
  EXPECT_EQ(c->crntX_, Point(kVisitLayer).X);
  EXPECT_NE(a->dir_, c->dir_);
}

// A couple at the wedding hall: each waits until the other is ready; a
// reservation of one alone means the partner is not coming.
TEST_F(VisitArrivalTest, AWeddingCoupleWaitsForEachOther) {
  auto a = Arriving(u"a", 0, A::WEDDING);
  auto b = Arriving(u"b", 1, A::WEDDING);
  Pair(*a, *b);
  shop_->visitQueueList_[1]->isReady_ = false;
  for (int32_t i = 0; i < 5; ++i) Walker::ExecuteScript(*a);
  EXPECT_EQ(Queue(*a), std::vector<int32_t>{ID::ARRIVE_BUILDING});
  EXPECT_TRUE(shop_->visitQueueList_[0]->isReady_);
  Walker::ExecuteScript(*b);
  EXPECT_EQ(Queue(*b), kStay);
  Walker::ExecuteScript(*a);
  EXPECT_EQ(Queue(*a), kStay);
  // Each stands at the point of its place: the first to join took place 1.
  EXPECT_EQ(a->crntX_, Point(kVisitLayer + 1).X);
  EXPECT_EQ(b->crntX_, Point(kVisitLayer).X);

  // With only its own reservation left, the one who came leaves at once.
  auto c = Arriving(u"c", 0, A::WEDDING);
  shop_->reserveQueueList_.assign(1, std::make_shared<MapQueue>(String(u"c"), 0, 0));
  shop_->visitQueueList_.clear();
  Visit::AddVisitHistory(*c, *shop_);
  c->script_.clear();
  c->AddScript(ID::ARRIVE_BUILDING, 0);
  Walker::ExecuteScript(*c);
  EXPECT_EQ(Queue(*c), kLeave);
  EXPECT_FALSE(shop_->visitQueueList_[0]->isReady_);
}

}  // namespace
}  // namespace ardel::game::testing
