// What a walker draws and how its pop-ups run: the pictures put on each
// layer of a person's figure, the frame a motion shows, and the pop-ups'
// life, coins and happiness count run through the walker's own update.
#include <gtest/gtest.h>

#include "game/people/HumanDraw.h"
#include "game/people/WalkerDraw.h"
#include "tests/game/people/PeopleFixture.h"

namespace ardel::game::testing {
namespace {

using ID = Walker::ID;
using TYPE = WalkerPopUp::TYPE;

class WalkerDrawTest : public PeopleTest {
 protected:
  // A walker on a small map that runs no stuck rule, with a pop-up started
  // by its VIEW_POP_UP step.
  std::shared_ptr<Psnger> WithPopUp(int32_t type, int32_t frameMax, std::vector<int32_t> values) {
    map_ = StartMap(PeopleLayout(4, 4));
    auto p = Place(*map_, 1, 1);
    p->category_ = CitizenData::CATEGORY::DEBUG;
    std::vector<int32_t> step{type, 0, 0, frameMax};
    values.resize(4, 0);
    step.insert(step.end(), values.begin(), values.end());
    p->AddScript(ID::VIEW_POP_UP, step);
    Walker::Update(*p);
    return p;
  }
  // A motion of four parts on layers 0..3 with the man's pictures.
  static MotionData Motion(int32_t id, int32_t replaceLayer) {
    MotionData m;
    m.id_ = id;
    m.layer_ = Array<int32_t>{0, 1, 2, 3};
    m.manImgIdList_ = Array<int32_t>{3, 10, 18, 19, 30};
    m.womanImgIdList_ = Array<int32_t>{3, 15, 16, 17, 30};
    m.replaceLayer_ = replaceLayer;
    m.replaceProductDataId_ = -1;
    m.isRoop_ = false;
    return m;
  }
  std::shared_ptr<Map> map_;
};

TEST_F(WalkerDrawTest, APopUpOfFortyFramesIsShownForFortyOneUpdatesAndTheNextStartsAfterIt) {
  auto p = WithPopUp(TYPE::ADD_SATISFACTION, 40, {5});
  ASSERT_EQ(p->popUpList_.size(), 1u);
  p->AddScript(ID::VIEW_POP_UP, std::vector<int32_t>{TYPE::NEW_FRIEND, 0, 0, 10});
  int32_t shown = 0;
  while (!p->popUpList_.empty() && p->popUpList_.front()->type_ == TYPE::ADD_SATISFACTION && shown < 100) {
    ++shown;  // drawn this frame
    Walker::Update(*p);
  }
  EXPECT_EQ(shown, 41);
  // The queued one waited and starts from its first frame.
  ASSERT_EQ(p->popUpList_.size(), 1u);
  EXPECT_EQ(p->popUpList_.front()->type_, TYPE::NEW_FRIEND);
  EXPECT_EQ(p->popUpList_.front()->frame_, 0);
}

TEST_F(WalkerDrawTest, AHappinessLossIsCountedDownATenthAnUpdateFromTheFortyThird) {
  auto p = WithPopUp(TYPE::HAPPINESS, 200, {60, 100, -25});
  std::vector<float> shown;
  for (int32_t i = 0; i < 60; ++i) {
    Walker::Update(*p);
    shown.push_back(p->popUpList_.front()->value1_);
  }
  for (int32_t i = 0; i < 42; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], 60) << "update " << i + 1;
  // 2 an update (the integer part of 25 / 10), down to the start minus 25.
  const std::vector<float> expected{58, 56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 36, 35, 35};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shown[42 + i], expected[i]) << "update " << 43 + i;
}

TEST_F(WalkerDrawTest, PaymentCoinsRiseOneAfterAnother) {
  auto p = WithPopUp(TYPE::PAY, 200, {300, 3});
  const auto& coins = p->popUpList_.front()->optionList_;
  ASSERT_EQ(coins.size(), 3u);
  EXPECT_EQ(coins[1]->y_, 0);
  EXPECT_EQ(coins[2]->goalY_, -28);
  bool thirdBeforeSecond = false;
  for (int32_t i = 0; i < 100; ++i) {
    Walker::Update(*p);
    if (coins[2]->view_ && coins[1]->status_ != WalkerPopUp::OPTION_STATUS::FINISH) thirdBeforeSecond = true;
  }
  EXPECT_FALSE(thirdBeforeSecond);
  for (const auto& c : coins) {
    EXPECT_EQ(c->status_, WalkerPopUp::OPTION_STATUS::FINISH);
    EXPECT_EQ(c->y_, c->goalY_);
  }
}

TEST_F(WalkerDrawTest, TheFigureLayersCarryTheRecordsPictures) {
  struct Case {
    const char* name;
    int32_t age;
    bool notFound;
    bool special;
    std::array<int32_t, 4> parts;  // shadow, body, arm, head
  };
  const Case cases[] = {
      {"baby", CitizenData::AGE::BABY, false, false, {3, 671, 671, 671}},
      {"unidentified", CitizenData::AGE::ADULT, true, false, {3, 12, 14, 13}},
      {"unidentified special", CitizenData::AGE::ADULT, true, true, {3, 41, 305, 134}},
  };
  const MotionData walk = Motion(MotionData::ID::WALK, -1);
  for (const Case& c : cases) {
    CitizenData* record = CitizenData::FindData(0);
    ASSERT_NE(record, nullptr);
    record->isSpecial_ = c.special;
    const auto layers = HumanDraw::BodyLayers(5, 0, walk, c.age, nullptr, c.notFound, nullptr);
    ASSERT_EQ(layers.size(), 5u) << c.name;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(layers[i].imgId, c.parts[i]) << c.name << " layer " << i;
    EXPECT_EQ(layers[4].imgId, 30) << c.name;
  }
}

TEST_F(WalkerDrawTest, ACarryingMotionLeavesItsHandLayerToTheCarriedThings) {
  const MotionData bring = Motion(MotionData::ID::WALK_BRING, 4);
  const auto layers = HumanDraw::BodyLayers(5, 0, bring, CitizenData::AGE::ADULT, nullptr, false, nullptr);
  ASSERT_EQ(layers.size(), 4u);
  for (const auto& l : layers) EXPECT_NE(l.layer, 4);
}

TEST_F(WalkerDrawTest, AOneShotMotionHoldsItsLastFrame) {
  MotionData once = Motion(MotionData::ID::HAPPY, -1);
  EXPECT_EQ(HumanDraw::MotionFrame(once, 20, 8), 7);
  once.isRoop_ = true;
  EXPECT_EQ(HumanDraw::MotionFrame(once, 20, 8), 4);
  EXPECT_EQ(HumanDraw::MotionFrame(once, 20, 0), 0);
}

}  // namespace
}  // namespace ardel::game::testing
