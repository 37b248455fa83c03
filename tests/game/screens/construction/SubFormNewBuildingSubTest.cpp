// The new-building celebration's rules on the bundled tables: the layout
// filled from the cafe's record, the residents who are not babies drawn
// into at most six slots with one draw of the shared generator each, the
// ground under the building by the type's size, the soft label and the
// closing tap once the message has typed, and the jingle once.
#include <gtest/gtest.h>

#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/map/ChipModel.h"
#include "game/screens/construction/SubFormNewBuilding.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace new_building_sub_test {

constexpr int32_t CAFE = 3000;
using AGE = CitizenData::AGE;

class JingleSound : public FakeSound {
 public:
  std::vector<std::array<int32_t, 3>> jingles;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override { jingles.push_back({j, volume, wait}); }
};

class NewBuildingSubTest : public GameScreenTest {
 protected:
  std::shared_ptr<JingleSound> jingle = std::make_shared<JingleSound>();
  ScopedService<GameSoundServices> jingleScope{jingle};
  std::shared_ptr<Map> map;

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
    map = StartMap(Layout(10, 10));
  }
  // Residents of the given ages, of the first resident type of the tables.
  void Residents(std::initializer_list<int32_t> ages) {
    std::shared_ptr<CitizenData> type;
    for (const auto& p : Data::GetInstance().citizenData().Slots())
      if (p && !type) type = p;
    int n = 0;
    for (int32_t age : ages) {
      auto c = std::make_shared<Citizen>();
      c->id_ = String(u"r") + String(std::u16string(1, static_cast<char16_t>(u'a' + n++)));
      c->age_ = age;
      c->data_ = type;
      map->dictionaryCitizenList_.emplace_back(c->id_, c);
    }
  }
  std::shared_ptr<SubFormNewBuildingSub> Celebrate(int32_t id = CAFE) {
    return Open<SubFormNewBuildingSub>(*ChipModel::GetInstance(id));
  }
  static int32_t ShownSlots(const SubFormNewBuildingSub& s) {
    int32_t n = 0;
    for (int32_t i = 0; i < SubFormNewBuilding::SLOTS; ++i) n += s.viewCitizenList_[i] ? 1 : 0;
    return n;
  }
};

TEST_F(NewBuildingSubTest, TheCafesRecordFillsTheLayout) {
  auto s = Celebrate();
  const ChipModelData& cafe = *ChipModel::GetInstance(CAFE)->data_;
  EXPECT_EQ(s->buildingName_, cafe.name_);
  EXPECT_EQ(s->buildingSebId_, cafe.GetPrevSebId());
  EXPECT_EQ(s->buildingImgId_, cafe.GetImageId());
  EXPECT_EQ(s->paramIcon_, cafe.newBuildingParamId_);
  EXPECT_EQ(s->paramValue_, cafe.newBuildingParamValue_);
  EXPECT_EQ(s->paramName_, Data::GetInstance().citizenParamData().Find(cafe.newBuildingParamId_)->name_);
  // The message names the parameter, the bonus and the building.
  s->Elem(7).textLayout->Flush();
  Frame(*s);
  const std::string shown = s->Elem(7).oldTextLayoutText.ToUtf8();
  EXPECT_NE(shown.find(cafe.name_.ToUtf8()), std::string::npos) << shown;
  EXPECT_NE(shown.find(s->paramName_.ToUtf8()), std::string::npos) << shown;
  EXPECT_NE(shown.find(std::to_string(cafe.newBuildingParamValue_)), std::string::npos) << shown;
}

TEST_F(NewBuildingSubTest, ResidentsButBabiesFillAtMostSixSlotsWithOneDrawEach) {
  struct Case {
    std::vector<int32_t> ages;
    int32_t shown;
  } cases[] = {
      {{}, 0},
      {{AGE::BABY, AGE::BABY}, 0},
      {{AGE::ADULT, AGE::BABY, AGE::CHILD, AGE::BABY, AGE::AGED}, 3},
      {{AGE::ADULT, AGE::ADULT, AGE::ADULT, AGE::ADULT, AGE::ADULT, AGE::ADULT, AGE::ADULT, AGE::CHILD}, 6},
  };
  for (const auto& c : cases) {
    map->dictionaryCitizenList_.clear();
    for (int32_t age : c.ages) Residents({age});
    LibRandom::SetRandSeed(77);
    auto s = SubForm::Create<SubFormNewBuildingSub>(*ChipModel::GetInstance(CAFE));
    const int32_t after = LibRandom::Random(1000000);
    EXPECT_EQ(ShownSlots(*s), c.shown) << c.ages.size() << " residents";
    // The shown slots are the first ones, each with its WAIT sprite and a
    // frame within the cycle; the rest stay empty.
    for (int32_t i = 0; i < SubFormNewBuilding::SLOTS; ++i) {
      EXPECT_EQ(s->viewCitizenList_[i], i < c.shown);
      if (i >= c.shown) {
        EXPECT_EQ(s->citizenSebIdList_[i], 0);
      }
      EXPECT_GE(s->citizenFrameList_[i], 0);
      EXPECT_LT(s->citizenFrameList_[i], resources->frames);
    }
    // The shared generator saw exactly one draw per shown slot.
    LibRandom::SetRandSeed(77);
    for (int32_t i = 0; i < c.shown; ++i) LibRandom::Random(resources->frames);
    EXPECT_EQ(after, LibRandom::Random(1000000)) << c.shown;
  }
}

TEST_F(NewBuildingSubTest, TheGroundBlockFollowsTheTypesSize) {
  struct Case {
    int32_t size, index;
  } cases[] = {{-2, 0}, {0, 0}, {1, 1}, {3, 3}, {5, 3}};
  auto cafe = ChipModel::GetInstance(CAFE);
  const int32_t kept = cafe->data_->size_;
  for (const auto& c : cases) {
    cafe->data_->size_ = c.size;
    auto s = SubForm::Create<SubFormNewBuildingSub>(*cafe);
    EXPECT_EQ(s->sizeIndex_, c.index) << c.size;
    EXPECT_NE(s->groundModel_, nullptr);
  }
  cafe->data_->size_ = kept;
  // A road has no ground in its preview.
  auto road = SubForm::Create<SubFormNewBuildingSub>(*ChipModel::GetInstance(1));
  EXPECT_EQ(road->groundModel_, nullptr);
}

TEST_F(NewBuildingSubTest, ATapCompletesTheMessageThenClosesFromFrame23WithSound7) {
  Residents({AGE::ADULT});
  auto s = Celebrate();
  // The jingle played once, right after the first step.
  ASSERT_EQ(jingle->jingles.size(), 1u);
  EXPECT_EQ(jingle->jingles[0], (std::array<int32_t, 3>{32, 0, 20}));
  ASSERT_FALSE(s->Elem(7).textLayout->IsEnd());
  // While it types, a click completes the message and the screen stays.
  s->OnClick(KeyID::SELECT);
  EXPECT_TRUE(s->Elem(7).textLayout->IsEnd());
  EXPECT_FALSE(Closing(*s));
  EXPECT_EQ(jingle->Count(7), 0);
  // Before frame 23 no tap area exists and the right label is empty.
  Frame(*s);
  EXPECT_LT(s->CurrentTimeLineFrame(), 23);
  EXPECT_TRUE(KeyAreas().empty());
  while (s->CurrentTimeLineFrame() < 25) Frame(*s);
  EXPECT_FALSE(KeyAreas().empty());
  EXPECT_EQ(s->softId2_, SubFormEx::SOFT::MODORU);
  s->OnClick(KeyID::_0);
  EXPECT_EQ(jingle->Count(7), 1);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(jingle->jingles.size(), 1u);
}

}  // namespace new_building_sub_test
