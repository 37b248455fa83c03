// What a resident does at home and where it stands there: the motion its
// letters, products, health and hours give it, and its spot, facing and
// depth in the house.
#include <gtest/gtest.h>

#include <functional>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/people/HomeMotion.h"
#include "game/people/Resident.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using stage::ui::testing::Key;
using P = ProductData::ID;

// Products of the home: goods that play motion 23, a food, a curing food,
// and the goods a resident leaves alone.
constexpr int32_t kGoods = 400, kFood = 401, kCure = 402, kGoodsMotion = 23, kHouseMotion = 25;

// MEDICINE, PHONE and LETTER share goods row 0 with kGoods, so if one of them were used by mistake
// the resident would play motion 23 and not the house motion 25. The last argument of each line
// matches a row id below: the cure's 1 leads to the food row with isCure_ set.
void HomeTables(MemoryTables& t) {
  using T = ProductData::TYPE;
  t.Set("Product.txt", ProductLine(kGoods, T::GOODS, 0) + ProductLine(kFood, T::FOOD, 0) +
                           ProductLine(kCure, T::FOOD, 1) + ProductLine(P::MEDICINE, T::GOODS, 0) +
                           ProductLine(P::PHONE, T::GOODS, 0) + ProductLine(P::LETTER, T::GOODS, 0));
  GoodsData goods;
  goods.id_ = 0;
  goods.motionDataId_ = kGoodsMotion;
  goods.hobbyDataId_ = -1;
  t.Set("Goods.txt", ToLine(goods) + "\n");
  FoodData food, cure;
  food.id_ = 0;
  cure.id_ = 1;
  cure.isCure_ = true;
  t.Set("Food.txt", ToLine(food) + "\n" + ToLine(cure) + "\n");
}

// The house's sprite: a resident's spot on layers 1 to 4 by its place in
// the household.
constexpr int32_t kSpotLayer = 1;
// The four offsets differ in both x and y, so a spot taken for the wrong place in the household
// shows up on either axis.
constexpr int32_t kSpots[4][2] = {{-9, -2}, {-3, 1}, {4, -1}, {10, 2}};

// Hands out one small pack for CHIPS and null for the other packs, so the tests know the exact
// offsets the house's sprite gives.
class HousePoints : public LayoutResourceServices {
 public:
  HousePoints()
      : pack_(
            std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
    // Layer 0 carries no offset, and the spot of place i sits on layer i + 1. With kSpotLayer as
    // the first layer, place 2 reads layer 3 and gets (4, -1).
    std::vector<Key> none{Key{0, -1, 0, 0, 0, 0, 1, 1}};
    std::vector<Key> spots[4];
    for (int32_t i = 0; i < 4; ++i) spots[i].push_back(Key{0, -1, kSpots[i][0], kSpots[i][1], 0, 0, 1, 1});
    // This is the pack's only sprite, at index 0, which is the index SetUp writes to the house's
    // seb_.
    pack_->seb.push_back(
        std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(1, {none, spots[0], spots[1], spots[2], spots[3]})));
  }
  PackRef GetPack(PACK pack) override { return pack == PACK::CHIPS ? pack_ : nullptr; }
  PackRef pack_;
};

class HomeMotionTest : public PeopleTest {
 public:
  // The tests with a case table also call this by hand for each case. The tables have to be loaded
  // before the motion is marked and the map is built from them.
  void SetUp() override {
    PeopleTest::SetUp();
    LoadPeopleTables(HomeTables);
    // Gives a resident with nothing else to do a motion to fall back on; the cases where no
    // product is used expect this one.
    MotionData::GetData(kHouseMotion).isHouseMotion_ = true;
    Service<LayoutResourceServices>::Install(std::make_shared<HousePoints>());
    PeopleLayout l(5, 3);
    // The road fills row 1 and the house stands at (2, 0), straight above the road cell (2, 1)
    // where AtHome puts the walker.
    for (int32_t x = 0; x < 5; ++x) l.Cell(x, 1, pids::ROAD);
    l.Cell(2, 0, pids::GRASS, pids::HOUSE);
    map_ = StartMap(l);
    house_ = map_->FindBuilding(2, 0);
    ChipModelData& m = *house_->modelData_;
    m.seb_ = 0;
    m.frame_ = 0;
    m.visitTransPosLayer_ = kSpotLayer;
    // All four directions are equal, so the expected facing depends only on isDirTurn_ and not on
    // which of them is read.
    m.visitHumanDir1_ = m.visitHumanDir2_ = m.visitHumanDir3_ = m.visitHumanDir4_ = Creature::DIR_BACK_RIGHT;
    map_->weatherData_ = std::make_shared<WeatherData>();
    // With 100 throughout, the weather holds no product back; the weather case replaces the list
    // with zeros.
    map_->weatherData_->useProductRate_ = Array<int32_t>{100, 100, 100, 100};
    // Hour 1 lies in the resident's waking hours. The sleep tests move to hour 11, and the next
    // SetUp brings the hour back.
    AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 1);
  }
  void TearDown() override {
    // Takes the sprite service out again, so that it does not outlast the test that installed it.
    Service<LayoutResourceServices>::Install(nullptr);
    PeopleTest::TearDown();
  }
  // Residents of the house in this order; the walker of the one at `place`
  // stands on the road.
  std::shared_ptr<Psnger> AtHome(int32_t members, int32_t place) {
    // There are four ids, as there are four spots, so members may be at most 4 and place must be
    // below members.
    static const char16_t* const kIds[4] = {u"m0", u"m1", u"m2", u"m3"};
    for (int32_t i = 0; i < members; ++i) {
      auto c = std::make_shared<Citizen>();
      Resident::Init(*c, Data::GetInstance().citizenData().Slots().at(0), CitizenData::AGE::ADULT, String(kIds[i]),
                     String(), nullptr, Array<String>(0));
      // Residents are appended, so the index in citizenList_ is the place in the household. A
      // second call on the same house would shift the places.
      house_->citizenList_.push_back(c);
    }
    citizen_ = house_->citizenList_[static_cast<size_t>(place)];
    auto p = Place(*map_, 2, 1, CitizenData::TYPE::CITIZEN);
    // The letter case addresses its letter with this id, so it has to be the id of the resident at
    // this place.
    p->citizenId_ = citizen_->id_;
    p->citizen_ = citizen_;
    p->myHouse_ = house_;
    return p;
  }
  // Gives the product to citizen_, so AtHome must have run first. A count of 0 still adds the
  // entry, which is how a used-up product is set up.
  void Hold(int32_t productId, int32_t count = 1) {
    auto held = std::make_shared<CitizenProduct>();
    for (const auto& d : Data::GetInstance().productData().Slots()) {
      // Slots may be empty, hence the null check before the id is compared.
      if (d && d->id_ == productId) held->data_ = d;
    }
    held->haveNum_ = count;
    citizen_->productList_.push_back(held);
  }
  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> house_;
  std::shared_ptr<Citizen> citizen_;
};

// The first rule that applies gives the motion and the product in use.
TEST_F(HomeMotionTest, TheMotionAtHomeFollowsLettersProductsHealthAndHours) {
  // The arrange step runs after AtHome, so it can rely on citizen_, house_ and the walker being
  // there.
  struct Case {
    const char* name;
    std::function<void(HomeMotionTest&, Psnger&)> arrange;
    int32_t motion;
    int32_t product;  // -1 none
  };
  auto sick = [](HomeMotionTest& t) { t.citizen_->condition_->sickPeriod_ = 2; };
  auto night = [] { AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 11); };
  // clang-format off
  const std::vector<Case> cases = {
      {"a letter waiting comes before everything", [](HomeMotionTest& t, Psnger& p) {
         // The goods alone would give motion 23, so this case shows the letter winning over a
         // usable product.
         t.Hold(kGoods);
         auto letter = std::make_shared<CitizenLetter>();
         letter->toCitizenId_ = p.citizenId_;
         t.house_->letterList_.push_back(letter);
       }, MotionData::ID::READ_LETTER, -1},
      {"goods play their own motion", [](HomeMotionTest& t, Psnger&) { t.Hold(kGoods); }, kGoodsMotion, kGoods},
      {"a food is eaten", [](HomeMotionTest& t, Psnger&) { t.Hold(kFood); }, MotionData::ID::EAT, kFood},
      {"a sick resident takes the curing food", [sick](HomeMotionTest& t, Psnger&) {
         // The cure is added last, behind goods and a plain food, so taking the first product held
         // would fail. Both foods play EAT, and only the product id tells them apart.
         t.Hold(kGoods);
         t.Hold(kFood);
         t.Hold(kCure);
         sick(t);
       }, MotionData::ID::EAT, kCure},
      {"a sick resident without a cure lies sick", [sick](HomeMotionTest& t, Psnger&) {
         t.Hold(kFood);
         sick(t);
       }, MotionData::ID::SICK, -1},
      {"medicine, letters and an unmarried resident's phone are left alone", [](HomeMotionTest& t, Psnger&) {
         t.Hold(P::MEDICINE);
         t.Hold(P::LETTER);
         t.Hold(P::PHONE);
       }, kHouseMotion, -1},
      {"a product none is left of", [](HomeMotionTest& t, Psnger&) { t.Hold(kGoods, 0); }, kHouseMotion, -1},
      {"the weather keeps the products unused", [](HomeMotionTest& t, Psnger&) {
         t.Hold(kGoods);
         t.map_->weatherData_->useProductRate_ = Array<int32_t>{0, 0, 0, 0};
       }, kHouseMotion, -1},
      {"outside its hours it sleeps", [night](HomeMotionTest& t, Psnger&) {
         t.Hold(kGoods);
         night();
       }, MotionData::ID::SLEEP, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh house, because AtHome and Hold add to lists that would otherwise
    // carry over.
    SetUp();
    auto p = AtHome(1, 0);
    c.arrange(*this, *p);
    // A product is set beforehand, so the cases that expect -1 check that StartRandomMotion clears
    // it.
    p->motionProduct_ = Data::GetInstance().productData().Slots().front();
    HomeMotion::StartRandomMotion(*p);
    EXPECT_TRUE(p->IsMotion(c.motion)) << (p->motionData_ ? p->motionData_->id_ : -1);
    EXPECT_EQ(p->motionProduct_ ? p->motionProduct_->id_ : -1, c.product);
    TearDown();
  }
}

TEST_F(HomeMotionTest, AResidentAlreadyAsleepSleepsOnInTheSameFrame) {
  auto p = AtHome(1, 0);
  AppData::GetInstance().SetSaveI(AppData::SAVEI_HOUR, 11);
  HomeMotion::StartRandomMotion(*p);
  // Lets the sleep run on for a few frames, so that starting the motion afresh would show as a
  // changed frame_.
  for (int32_t i = 0; i < 7; ++i) Mover::Update(*p);
  const int32_t frame = p->frame_;
  HomeMotion::StartRandomMotion(*p);
  EXPECT_TRUE(p->IsMotion(MotionData::ID::SLEEP));
  EXPECT_EQ(p->frame_, frame);
}

// The resident's place in the household picks its spot of the house's
// sprite; it faces the house's visitor direction (turned about when asked)
// and lies its place deeper than the house's cell.
TEST_F(HomeMotionTest, TheSpotInTheHouseFollowsThePlaceInTheHousehold) {
  struct Case {
    int32_t members, place;
    bool turn;
    int32_t dir;
  };
  // Each place is the last one in its household. The turned case expects the opposite of
  // BACK_RIGHT, which is FRONT_LEFT.
  const std::vector<Case> cases = {
      {1, 0, false, Creature::DIR_BACK_RIGHT},
      {3, 2, false, Creature::DIR_BACK_RIGHT},
      {4, 3, true, Creature::DIR_FRONT_LEFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    SetUp();
    auto p = AtHome(c.members, c.place);
    p->isDirTurn_ = c.turn;
    HomeMotion::InitCitizenHousePos(*p, *house_);
    const MapChip& chip = map_->GetChip(2, 0);
    // The walker started on the road at (2, 1), so this shows that it was moved onto the house's
    // cell.
    EXPECT_TRUE(p->isCrntOn(2, 0));
    EXPECT_EQ(p->crntX_, chip.GetCenterX() + kSpots[c.place][0]);
    // For place 2 the offset (4, -1) gives the centre's x + 4 and the centre's y + 12 - 1, which
    // is y + 11.
    EXPECT_EQ(p->crntY_, chip.GetCenterY() + 12 + kSpots[c.place][1]);
    EXPECT_EQ(p->dir_, c.dir);
    // The depth from the house's cell with the place added.
    Psnger probe;
    // The probe takes the walker's own position, so the two depths can differ only through the
    // place passed to SetDepth.
    probe.crntX_ = p->crntX_;
    probe.crntY_ = p->crntY_;
    Mover::SetDepth(probe, chip, c.place);
    EXPECT_EQ(p->depth_, probe.depth_);
    Mover::SetDepth(probe, chip, 0);
    // The place is added one for one: the resident at place 3 has a depth exactly 3 above that of
    // place 0 at the same point.
    EXPECT_EQ(p->depth_ - probe.depth_, c.place);
    TearDown();
  }
}

TEST_F(HomeMotionTest, AHouseWithoutASpotLeavesTheWalkerWhereItIs) {
  auto p = AtHome(1, 0);
  // Differs from the house's BACK_RIGHT, so a facing taken from the house would be noticed.
  p->dir_ = Creature::DIR_FRONT_RIGHT;
  // The sprite has layers 0 to 4 only, so layer 9 yields no spot even for place 0.
  house_->modelData_->visitTransPosLayer_ = 9;
  const int32_t x = p->crntX_, y = p->crntY_, depth = p->depth_;
  HomeMotion::InitCitizenHousePos(*p, *house_);
  EXPECT_TRUE(p->isCrntOn(2, 1));
  EXPECT_EQ(p->crntX_, x);
  EXPECT_EQ(p->crntY_, y);
  EXPECT_EQ(p->depth_, depth);
  EXPECT_EQ(p->dir_, Creature::DIR_FRONT_RIGHT);
}

}  // namespace
}  // namespace ardel::game::testing
