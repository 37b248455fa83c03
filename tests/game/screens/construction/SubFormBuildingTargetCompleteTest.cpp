// The building-target and all-targets notices: the product timeline (where
// the building, the product frame, the stamp and the product are at given
// frames), the fields each kind of result fills and the product a product
// target adds, the 25-update hold before the product comes in, the jingle,
// SELECT closing, the building's scale by size, and the notices made by
// the names the town map asks for, in the order it asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/TownData.h"
#include "game/map/ChipModel.h"
#include "game/screens/construction/ConstructionScreens.h"
#include "game/screens/construction/SubFormBuildingTargetAllComplete.h"
#include "game/screens/construction/SubFormBuildingTargetComplete.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace building_target_test {

constexpr int32_t CAFE = 3000;

class JingleSound : public FakeSound {
 public:
  std::vector<std::array<int32_t, 3>> jingles;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override { jingles.push_back({j, volume, wait}); }
};

class BuildingTargetTest : public GameScreenTest {
 protected:
  std::shared_ptr<JingleSound> jingle = std::make_shared<JingleSound>();
  ScopedService<GameSoundServices> jingleScope{jingle};

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData& app = AppData::Create();
    for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
      if (!p) continue;
      auto m = std::make_shared<ChipModel>();
      m->Init(p);
      app.chipModelList_.push_back(m);
    }
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
  // A result record of kind `id`.
  static BuildingTargetResultData Result(int32_t id) {
    BuildingTargetResultData r;
    r.id_ = id;
    r.text_ = u"result text";
    r.iconFrame_ = 5 + id;
    return r;
  }
  static ProductData Product(int32_t type) {
    ProductData p;
    p.name_ = u"new product";
    p.type_ = type;
    p.imgId_ = 41;
    p.sebId1_ = 77;
    return p;
  }
  // The first type of the tables with at least `n` product targets and as
  // many products.
  static std::shared_ptr<ChipModel> TypeWithProductTargets(int32_t n) {
    for (const auto& m : AppData::GetInstance().chipModelList_) {
      const auto& d = *m->data_;
      if (!d.HasBuildingTarget() || d.buildingTargetResultList_.IsNull()) continue;
      int32_t k = 0;
      for (int32_t i = 0; i < d.buildingTargetResultList_.Length(); ++i)
        k += d.buildingTargetResultList_[i] == BuildingTargetResultData::ID::ADD_PRODUCT;
      if (k >= n && d.GetProductIdList().Length() >= n) return m;
    }
    return nullptr;
  }
  static int32_t Rel(LayoutScreen& s, int32_t uid) { return s.Elem(uid).x - s.Elem(14).x; }
};

TEST_F(BuildingTargetTest, TheProductSlidesInAlongTheTimeline) {
  auto cafe = ChipModel::GetInstance(CAFE);
  const auto result = Result(BuildingTargetResultData::ID::ADD_PRODUCT);
  const auto product = Product(ProductData::TYPE::FOOD);
  auto s = Open<SubFormBuildingTargetCompleteSub>(*cafe, String(u"goal"), &result, &product);
  struct Case {
    int32_t frame;
    int32_t building;  // x in the picture
    bool frameShown, productShown;
    int32_t frameX;  // the product frame's left side in the picture
    int32_t stampAlpha;
  } cases[] = {
      {1, 112, false, false, 0, 255},   // the hold: looks like frame 0
      {2, 112, true, false, 234, 255},  // just past the picture's right edge
      {8, -1, true, false, -1, -1},     // on the way: -1 checks only that
      {9, -1, true, true, -1, -1},     {12, 90, true, true, 113, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    s->SetCurrentTimeLineFrameId(c.frame);
    DrawList(*s);
    const auto shown = Shown(*s);
    const auto between = [](int32_t v, int32_t a, int32_t b) { return v > std::min(a, b) && v < std::max(a, b); };
    if (c.building >= 0)
      EXPECT_EQ(Rel(*s, 7), c.building);
    else
      EXPECT_TRUE(between(Rel(*s, 7), 90, 112)) << Rel(*s, 7);
    EXPECT_EQ(s->Elem(7).drawn.scale, 100);  // the type's scale, not the key frame's
    EXPECT_EQ(Has(shown, 29), c.frameShown);
    EXPECT_EQ(Has(shown, 31), c.frameShown);  // the name plate rides on the frame
    EXPECT_EQ(Has(shown, 34), c.productShown);
    EXPECT_EQ(Has(shown, 26), c.productShown);
    EXPECT_FALSE(Has(shown, 25));
    EXPECT_FALSE(Has(shown, 27));
    if (c.frameShown && c.frameX >= 0) {
      EXPECT_EQ(Rel(*s, 29), c.frameX);
    }
    if (c.frameShown && c.frameX < 0) {
      EXPECT_TRUE(between(Rel(*s, 29), 113, 234)) << Rel(*s, 29);
    }
    if (c.stampAlpha >= 0)
      EXPECT_EQ(s->Elem(11).drawn.alpha, c.stampAlpha);
    else
      EXPECT_TRUE(between(s->Elem(11).drawn.alpha, 0, 255)) << s->Elem(11).drawn.alpha;
    // The band, its goal and icons and the result text stay throughout.
    for (int32_t uid : {10, 4, 15, 17, 5, 8, 9}) EXPECT_TRUE(Has(shown, uid)) << uid;
  }
}

TEST_F(BuildingTargetTest, EachResultFillsItsFieldsAndTimeline) {
  auto cafe = ChipModel::GetInstance(CAFE);
  struct Case {
    int32_t result, productType;
    bool item, vehicle, pet;
    int32_t frame;  // the timeline's frame once open
  } cases[] = {
      {BuildingTargetResultData::ID::UNLOCK_RECRUIT, -1, false, false, false, 0},
      {BuildingTargetResultData::ID::UNLOCK_BUILD_PRICE, -1, false, false, false, 0},
      {BuildingTargetResultData::ID::ADD_PRODUCT, ProductData::TYPE::PET, false, false, true, 1},
      {BuildingTargetResultData::ID::ADD_PRODUCT, ProductData::TYPE::VEHICLE, false, true, false, 1},
      {BuildingTargetResultData::ID::ADD_PRODUCT, ProductData::TYPE::FOOD, true, false, false, 1},
      {BuildingTargetResultData::ID::ADD_PRODUCT, ProductData::TYPE::GOODS, true, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result * 10 + c.productType);
    const auto result = Result(c.result);
    const auto product = Product(c.productType);
    auto s =
        Open<SubFormBuildingTargetCompleteSub>(*cafe, String(u"goal"), &result, c.productType < 0 ? nullptr : &product);
    EXPECT_EQ(s->targetName_, u"goal");
    EXPECT_EQ(s->targetResultName_, u"result text");
    EXPECT_EQ(s->targetIconFrame_, result.iconFrame_);
    EXPECT_EQ(s->viewProductItem_, c.item);
    EXPECT_EQ(s->viewProductVehicle_, c.vehicle);
    EXPECT_EQ(s->viewProductPet_, c.pet);
    EXPECT_EQ(s->productSebId_, c.vehicle ? 77 : -1);
    EXPECT_EQ(s->CurrentTimeLineFrame(), c.frame);
    const auto shown = (DrawList(*s), Shown(*s));
    EXPECT_FALSE(Has(shown, 29));
    EXPECT_EQ(Rel(*s, 7), 112);
    EXPECT_EQ(s->Elem(11).drawn.alpha, 255);
  }
}

TEST_F(BuildingTargetTest, AProductNoticeHoldsTwentyFiveUpdatesThenPlaysToItsEnd) {
  auto cafe = ChipModel::GetInstance(CAFE);
  const auto result = Result(BuildingTargetResultData::ID::ADD_PRODUCT);
  const auto product = Product(ProductData::TYPE::PET);
  auto s = SubForm::Create<SubFormBuildingTargetCompleteSub>(*cafe, String(u"goal"), &result, &product);
  host->top = s;
  int32_t firstOff = -1;
  for (int32_t i = 0; i < 80; ++i) {
    Frame(*s);
    if (firstOff < 0 && s->CurrentTimeLineFrame() > 1) firstOff = i;
  }
  EXPECT_EQ(s->CurrentTimeLineFrame(), 12);
  // The window opening plus the hold, not less.
  EXPECT_GE(firstOff, 25);
  // The jingle, once, with the music silenced.
  ASSERT_EQ(jingle->jingles.size(), 1u);
  EXPECT_EQ(jingle->jingles[0], (std::array<int32_t, 3>{24, 0, 20}));
  // While the result text is uncovered (its first second) no caption
  // shows and SELECT does nothing; after it SELECT closes, another key
  // does not.
  EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::SELECT));
  host->now += 1001;
  Frame(*s);
  Frame(*s);
  EXPECT_TRUE(s->OnTouch(SubFormEx::KeyID::SELECT));
  EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::_1));
  const auto areas = KeyAreas();
  ASSERT_EQ(areas.size(), 2u);
  for (const auto& a : areas) EXPECT_EQ(a->value, 0x10016);
}

TEST_F(BuildingTargetTest, AProductTargetShowsTheNextProductOfTheTypesList) {
  auto m = TypeWithProductTargets(2);
  ASSERT_NE(m, nullptr) << "the tables have a type with two product targets";
  const auto& d = *m->data_;
  std::vector<int32_t> productTargets;
  for (int32_t i = 0; i < d.buildingTargetResultList_.Length(); ++i)
    if (d.buildingTargetResultList_[i] == BuildingTargetResultData::ID::ADD_PRODUCT) productTargets.push_back(i);
  const auto products = d.GetProductIdList();
  const BuildingTargetResultData* result =
      Data::GetInstance().buildingTargetResultData().TryAt(BuildingTargetResultData::ID::ADD_PRODUCT);
  ASSERT_NE(result, nullptr);
  // The later product target first: still the first product; then the
  // earlier one: the second.
  m->targetIndex_ = 0;
  for (size_t k = 0; k < 2; ++k) {
    const int32_t i = productTargets[k == 0 ? 1 : 0];
    m->targetIndex_ |= 1 << i;
    const auto* target = Data::GetInstance().buildingTargetData().TryAt(d.buildingTargetList_[i]);
    ASSERT_NE(target, nullptr);
    auto s = SubForm::Create<SubFormBuildingTargetCompleteSub>(*m, *target, result);
    EXPECT_EQ(s->productName_, Data::GetInstance().productData().Find(products[static_cast<int32_t>(k)])->name_) << k;
    EXPECT_EQ(s->targetName_, target->GetText());
  }
  m->targetIndex_ = 0;
}

TEST_F(BuildingTargetTest, TheBuildingIsScaledBySizeAndRoadsHaveNoGround) {
  auto cafe = ChipModel::GetInstance(CAFE);
  const int32_t kept = cafe->data_->size_;
  struct Case {
    int32_t size, scale;
  } cases[] = {{0, 100}, {1, 100}, {2, 83}, {3, 62}};
  const auto result = Result(BuildingTargetResultData::ID::UNLOCK_RECRUIT);
  for (const auto& c : cases) {
    cafe->data_->size_ = c.size;
    auto one = Open<SubFormBuildingTargetCompleteSub>(*cafe, String(u"goal"), &result, nullptr);
    auto all = Open<SubFormBuildingTargetAllCompleteSub>(*cafe);
    DrawList(*one);
    EXPECT_EQ(one->Elem(7).drawn.scale, c.scale) << c.size;
    DrawList(*all);
    EXPECT_EQ(all->Elem(7).drawn.scale, c.scale) << c.size;
    EXPECT_NE(all->groundModel_, nullptr);
  }
  cafe->data_->size_ = kept;
  auto road = SubForm::Create<SubFormBuildingTargetAllCompleteSub>(*ChipModel::GetInstance(1));
  EXPECT_EQ(road->groundModel_, nullptr);
}

TEST_F(BuildingTargetTest, TheAllTargetsNoticeShowsTheStampAndMessageAndClosesOnSelect) {
  auto s = Open<SubFormBuildingTargetAllCompleteSub>(*ChipModel::GetInstance(CAFE));
  const auto& cafe = *ChipModel::GetInstance(CAFE)->data_;
  EXPECT_EQ(s->modelSebId_, cafe.GetPrevSebId());
  EXPECT_EQ(s->modelImgId_, cafe.GetImageId());
  DrawList(*s);
  const auto shown = Shown(*s);
  for (int32_t uid : {3, 13, 6, 14, 7, 8, 9, 11, 12, 5}) EXPECT_TRUE(Has(shown, uid)) << uid;
  EXPECT_EQ(s->Elem(7).x - s->Elem(14).x, 112);
  EXPECT_EQ(s->Elem(7).y - s->Elem(14).y, 105);
  EXPECT_TRUE(jingle->jingles.empty());
  EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::SELECT));
  host->now += 1001;
  Frame(*s);
  Frame(*s);
  EXPECT_TRUE(s->OnTouch(SubFormEx::KeyID::SELECT));
  EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::_0));
}

// What the town map asks for by name: the target's notice with its record,
// the all-targets notice; nothing for an unknown type or target.
TEST_F(BuildingTargetTest, TheNoticesAreMadeByTheNamesTheMapAsksFor) {
  RegisterConstructionScreens();
  auto m = TypeWithProductTargets(1);
  ASSERT_NE(m, nullptr);
  const int32_t targetId = m->data_->buildingTargetList_[0];
  const int32_t resultId = m->data_->buildingTargetResultList_[0];
  struct Case {
    const char16_t* name;
    std::vector<int64_t> args;
    bool made;
  } cases[] = {
      {u"SubFormBuildingTargetCompleteSub", {m->data_->id_, targetId, resultId}, true},
      {u"SubFormBuildingTargetCompleteSub", {m->data_->id_, targetId, -1}, true},
      {u"SubFormBuildingTargetCompleteSub", {m->data_->id_, 999999, resultId}, false},
      {u"SubFormBuildingTargetCompleteSub", {-5, targetId, resultId}, false},
      {u"SubFormBuildingTargetAllCompleteSub", {m->data_->id_}, true},
      {u"SubFormBuildingTargetAllCompleteSub", {}, false},
  };
  for (const auto& c : cases) {
    auto maker = ScreenRegistry::Find(String(c.name));
    ASSERT_TRUE(maker) << String(c.name).ToUtf8();
    auto form = maker(ScreenRequest{String(c.name), c.args, String()});
    EXPECT_EQ(form != nullptr, c.made) << String(c.name).ToUtf8() << " " << c.args.size();
  }
  auto form = ScreenRegistry::Find(String(u"SubFormBuildingTargetCompleteSub"))(
      ScreenRequest{String(), {m->data_->id_, targetId, resultId}, String()});
  auto notice = std::dynamic_pointer_cast<SubFormBuildingTargetCompleteSub>(form);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->targetName_, Data::GetInstance().buildingTargetData().TryAt(targetId)->GetText());
}

}  // namespace building_target_test
