// The deal result on the bundled tables: each outcome on its own panel and
// frames with its jingle; the balloon on the 30th update (one onlooker of
// three on a failure, the owner on a success); the negotiator turned away
// from frame 1 of a failure; "もどる" and the tap anywhere only on frames 1
// and 4, the success's only once its ribbon has unrolled for 1.5 s; the
// closing by itself; the town's music back on finishing.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/Mover.h"
#include "game/screens/owners/SubFormOwnerDealResult.h"
#include "game/state/AppData.h"
#include "game/state/Owner.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"
#include "tests/game/screens/owners/OwnerScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace owner_deal_result_test {

using R = SubFormOwnerDealResultSub;

class OwnerDealResultTest : public OwnerScreenTest {
 protected:
  std::shared_ptr<R> Result(R::RESULT result) {
    auto s = SubForm::Create<R>(result, *owner, citizen);
    host->top = s;
    return s;
  }
  // Plays on, drawing every frame, until the timeline stands on `frame`.
  void PlayTo(R& s, int32_t frame) {
    for (int i = 0; i < 300 && s.CurrentTimeLineFrame() != frame && !Closing(s); ++i) Frame(s);
    ASSERT_EQ(s.CurrentTimeLineFrame(), frame);
  }
};

TEST_F(OwnerDealResultTest, EachOutcomeOnItsPanelWithItsJingle) {
  struct Case {
    R::RESULT result;
    int32_t firstFrame, panel, otherPanel, jingle;
    std::vector<int32_t> figures;
  } cases[] = {
      {R::FAILED, 0, 7, 8, AppData::JingleOwnerDealFailed, {6, 4, 5, 33, 37, 41}},
      {R::SUCCESS, 3, 8, 7, AppData::JingleOwnerDealSuccess, {13, 23, 11, 12, 22, 26, 28, 18, 16, 17}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    notes->jingles.clear();
    auto s = Result(c.result);
    Frame(*s);
    EXPECT_TRUE(notes->jingles.empty());
    Frame(*s);
    ASSERT_EQ(notes->jingles.size(), 1u);
    EXPECT_EQ(notes->jingles[0], (std::array<int32_t, 3>{c.jingle, 0, 20}));
    for (int i = 0; i < 10; ++i) Frame(*s);
    DrawList(*s);
    EXPECT_EQ(s->CurrentTimeLineFrame(), c.firstFrame);
    const auto shown = Shown(*s);
    EXPECT_TRUE(Has(shown, c.panel));
    EXPECT_FALSE(Has(shown, c.otherPanel));
    for (int32_t uid : c.figures) EXPECT_TRUE(Has(shown, uid)) << uid;
    if (c.result == R::SUCCESS) {
      EXPECT_EQ(s->Elem(12).drawn.imageId, owner->GetImgId()) << "the owner applauds";
    }
    for (int i = 0; i < 30; ++i) Frame(*s);
    EXPECT_EQ(notes->jingles.size(), 1u) << "once";
  }
}

// The balloon comes on the 30th update: on a failure one onlooker of three
// (by the shared generator) with the failure line, on a success the owner
// with the success line.
TEST_F(OwnerDealResultTest, TheBalloonOnTheThirtiethUpdate) {
  const String failed = FukidashiData::GetRandText(FukidashiData::ID::Deal_Failed);
  const String success = FukidashiData::GetRandText(FukidashiData::ID::Deal_Success);
  ASSERT_FALSE(failed.IsNullOrEmpty());
  ASSERT_FALSE(success.IsNullOrEmpty());
  const std::array<int32_t, 3> balloonOf = {35, 39, 30};
  std::array<int, 3> spoke{};
  for (int round = 0; round < 12; ++round) {
    auto s = Result(R::FAILED);
    for (int i = 0; i < 29; ++i) Frame(*s);
    DrawList(*s);
    for (int32_t uid : balloonOf) EXPECT_FALSE(Has(Shown(*s), uid)) << "none before";
    Frame(*s);
    DrawList(*s);
    int speakers = 0;
    for (int k = 0; k < 3; ++k) {
      if (!s->viewCharaFukidashiList_[k]) continue;
      ++speakers, ++spoke[static_cast<size_t>(k)];
      EXPECT_EQ(s->charaFukidashiList_[k], failed);
      EXPECT_TRUE(Has(Shown(*s), balloonOf[static_cast<size_t>(k)]));
      EXPECT_EQ(s->Elem(balloonOf[static_cast<size_t>(k)]).shown, failed);
    }
    EXPECT_EQ(speakers, 1);
    EXPECT_EQ(s->fukidashiCount_, -1);
  }
  EXPECT_GT(spoke[0] + spoke[1] + spoke[2], 0);
  EXPECT_TRUE(spoke[0] < 12 && spoke[1] < 12 && spoke[2] < 12) << "not always the same onlooker";

  auto s = Result(R::SUCCESS);
  for (int i = 0; i < 29; ++i) Frame(*s);
  EXPECT_FALSE(s->viewOwnerFukidashi_);
  Frame(*s);
  DrawList(*s);
  EXPECT_TRUE(s->viewOwnerFukidashi_);
  EXPECT_EQ(s->Elem(29).shown, success);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(s->viewCharaFukidashiList_[k]);
}

TEST_F(OwnerDealResultTest, TheNegotiatorTurnsAwayOnAFailure) {
  const int32_t standing = MotionData::GetData(MotionData::ID::WAIT).GetSebId(citizen->age_);
  const int32_t back = Mover::GetMotionSebId(MotionData::GetData(MotionData::ID::WAIT), citizen->age_, 2);
  ASSERT_NE(standing, back);
  auto s = Result(R::FAILED);
  EXPECT_EQ(s->citizenSebId_, standing);
  EXPECT_NE(s->citizenHeadImgId_, -1);
  PlayTo(*s, 1);
  EXPECT_EQ(s->citizenSebId_, back);
  DrawList(*s);
}

// Soft key 2 pressed through the host on each frame; the success's ribbon
// has unrolled or not (the host's clock moved by 1.5 s or not).
TEST_F(OwnerDealResultTest, ClosesOnlyOnItsWaitingFrames) {
  struct Case {
    const char* name;
    R::RESULT result;
    int32_t frame;
    bool unrolled, closes;
  } cases[] = {
      {"failure, frame 0", R::FAILED, 0, true, false},
      {"failure, frame 1", R::FAILED, 1, true, true},
      {"success, frame 3", R::SUCCESS, 3, true, false},
      {"success, frame 4 while the ribbon unrolls", R::SUCCESS, 4, false, false},
      {"success, frame 4", R::SUCCESS, 4, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Result(c.result);
    for (int i = 0; i < 3; ++i) Frame(*s);
    if (c.frame != 0 && c.frame != 3) PlayTo(*s, c.frame);
    if (c.unrolled) host->now += 1500;
    Frame(*s);
    DrawList(*s);
    EXPECT_EQ(KeyAreas().size(), c.frame == 1 || c.frame == 4 ? 2u : 0u);
    Frame(*s, Mask(KeyID::SOFT2));
    Frame(*s);
    EXPECT_EQ(Closing(*s), c.closes);
  }
}

TEST_F(OwnerDealResultTest, ClosesByItselfAndBringsTheMusicBack) {
  struct Case {
    R::RESULT result;
    int minUpdates;
  } cases[] = {{R::FAILED, 25 + 70}, {R::SUCCESS, 25 + 80}};
  for (const auto& c : cases) {
    notes->bgmUpdates = 0;
    auto s = Result(c.result);
    int updates = 0;
    for (; updates < 400 && !s->IsFinished(); ++updates) Frame(*s);
    EXPECT_TRUE(s->IsFinished()) << c.result;
    EXPECT_GE(updates, c.minUpdates) << c.result;
    EXPECT_LE(updates, c.minUpdates + 30) << c.result;
    EXPECT_EQ(notes->bgmUpdates, 1) << c.result;
  }
}

}  // namespace owner_deal_result_test
