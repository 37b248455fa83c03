// The building-type notice: the stock it credits when made (found, the
// ceiling of 99, unstocked types, requests that name no type or no number),
// the model's scale and base by size and its bobbing with the ground below
// it, the growth of the scene and the model's fade on the timeline, the
// close keys (also while the window opens), and several types won at once
// each getting its notice in the order granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/app/Canvas.h"
#include "game/data/lib/LibGeometry.h"
#include "game/map/ChipModel.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/screens/rewards/SubFormGetChipModel.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

// Gives each test five house types, ids 7000 to 7004, whose last digit is also their size, and a
// registry holding freshly registered reward screens. A test can therefore derive a type's
// expected name, picture and scale from its id alone.
class ChipModelNoticeTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    std::vector<std::shared_ptr<ChipModelData>> types;
    for (int32_t size = 0; size <= 4; ++size) {
      auto d = Type(7000 + size, ChipModelData::TYPE::HOUSE, size);
      d->name_ = String::FromUtf8("家" + std::to_string(size));
      // Size 4 is the one unstocked type, so 7004 serves the case where a type is found but its
      // count stays put.
      d->isStocked_ = size != 4;
      // Pictures run from 30 to 34 and the seb ids below from 40 to 44. The ranges don't overlap,
      // so a notice that swapped the two would fail.
      d->img_ = Array<int32_t>{30 + size, -1, -1, -1};
      d->seb_ = 40 + size;
      d->prevSeb_ = -1;
      types.push_back(d);
    }
    LoadTypes(types);
    // The registry is shared by all tests, so it is emptied before the makers are registered and
    // again in TearDown. A maker replaced by one test must not reach the next.
    ScreenRegistry::Clear();
    RegisterRewardScreens();
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    GameScreenTest::TearDown();
  }
};

TEST_F(ChipModelNoticeTest, ScaleAndBaseBySizeAndTheBobbingGround) {
  // Sizes 3 and 4 share a scale, and only size 0 stands on the higher base of 64.
  struct Case {
    int32_t size;
    float scale;
    int32_t base;
  } cases[] = {{0, 1.00f, 64}, {1, 0.85f, 80}, {2, 0.74f, 80}, {3, 0.55f, 80}, {4, 0.55f, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    auto s = SubForm::Create<SubFormGetChipModelSub>(TypeRecord(7000 + c.size), 1);
    EXPECT_FLOAT_EQ(s->chipModelScale_, c.scale);
    EXPECT_EQ(s->chipModelSebId_, 40 + c.size);
    EXPECT_EQ(s->chipModelImgId_, 30 + c.size);
    EXPECT_EQ(s->chipModelName_, String::FromUtf8("家" + std::to_string(c.size)));
    // The first step already bobs by 11 degrees.
    EXPECT_FLOAT_EQ(s->chipModelPosition_, c.base + 1.4f * RuDoviRediro::LibGeometry::Sin(11));
    float low = 1e9f, high = -1e9f;
    // At 11 degrees a step, 33 steps turn 363 degrees, so the samples cover a whole swing. The
    // full swing is 2.8 (1.4 each way); the test asks for more than 2.5 because no sample need
    // land exactly on a peak.
    for (int i = 0; i < 33; ++i) {
      s->UpdatePosition();
      low = std::min(low, s->chipModelPosition_), high = std::max(high, s->chipModelPosition_);
      // The ground's distance shrinks with the model: for size 1 it lies 0.85 * 14 = 11.9 below
      // the model's position.
      EXPECT_FLOAT_EQ(s->groundPosition_, s->chipModelPosition_ + s->chipModelScale_ * 14.0f);
    }
    EXPECT_GE(low, c.base - 1.4f);
    EXPECT_LE(high, c.base + 1.4f);
    EXPECT_GT(high - low, 2.5f);
  }
}

TEST_F(ChipModelNoticeTest, TheStockIsCreditedWhenMade) {
  struct Case {
    const char* what;
    int32_t id, have, num;
    bool made;
    int32_t after;
    bool found;
  } cases[] = {
      {"four more", 7001, 3, 4, true, 7, true},
      {"the ceiling", 7001, 98, 4, true, 99, true},
      {"an unstocked type is only found", 7004, 0, 2, true, 0, true},
      {"no number", 7001, 5, 0, false, 5, false},
      {"no such type", 6999, 5, 1, false, 5, false},
  };
  auto screens = ScriptScreenServices::Get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // 6999 has no record to look at, so that case watches 7001 instead and proves that its stock
    // of 5 is untouched.
    auto m = TypeRecord(c.id == 6999 ? 7001 : c.id);
    m->haveNum_ = c.have;
    m->isFind_ = false;
    // The request goes by screen name with the type id and the number as its parameters; a refused
    // one gives back null.
    auto made = screens->Push(ScreenRequest{String(u"SubFormGetChipModelSub"), {c.id, c.num}, String()});
    EXPECT_EQ(made != nullptr, c.made);
    EXPECT_EQ(m->haveNum_, c.after);
    EXPECT_EQ(m->isFind_, c.found);
  }
}

TEST_F(ChipModelNoticeTest, TypesWonTogetherEachGetTheirNoticeInOrder) {
  auto below = std::make_shared<TableForm>();
  host->top = below;
  std::vector<int32_t> order;
  // The registered maker is copied out first, then wrapped under the same name. The wrapper notes
  // the type id of each notice and passes the form on unchanged. It holds references to this
  // test's locals, so it must not be called after the test ends.
  auto maker = ScreenRegistry::Find(String(u"SubFormGetChipModelSub"));
  ScreenRegistry::Register(String(u"SubFormGetChipModelSub"), [&](const ScreenRequest& r) {
    auto form = maker(r);
    if (auto n = std::dynamic_pointer_cast<SubFormGetChipModelSub>(form)) order.push_back(n->chipModel_->data_->id_);
    return form;
  });
  auto screens = ScriptScreenServices::Get();
  screens->PushChipModelReward(7002, 1);
  screens->PushChipModelReward(7000, 2);
  // This is the order in which the notices are made; where each one sits on the screen stack is
  // not checked here.
  EXPECT_EQ(order, (std::vector<int32_t>{7002, 7000}));
  EXPECT_EQ(TypeRecord(7002)->haveNum_, 1);
  EXPECT_EQ(TypeRecord(7000)->haveNum_, 2);
}

TEST_F(ChipModelNoticeTest, TheSceneGrowsOpenAndTheModelFadesIn) {
  auto s = Open<SubFormGetChipModelSub>(TypeRecord(7001), 1);
  // A frameWidth of -1 asks for a width strictly between 90 and 133, the scene still growing. The
  // alpha is compared only when the model is shown and modelAlpha is not -1, so the zeros of the
  // first two rows are never tested.
  struct Case {
    int32_t frame;
    int32_t frameWidth;
    bool model;
    int32_t modelAlpha;
  } cases[] = {{0, 90, false, 0}, {5, -1, false, 0}, {8, 133, true, -1}, {19, 133, true, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    s->SetCurrentTimeLineFrameId(c.frame);
    DrawList(*s);
    if (c.frameWidth > 0) {
      EXPECT_EQ(s->Elem(20).drawn.width, c.frameWidth);
    }
    if (c.frameWidth < 0) {
      EXPECT_GT(s->Elem(20).drawn.width, 90);
      EXPECT_LT(s->Elem(20).drawn.width, 133);
    }
    EXPECT_EQ(s->Elem(6).shownThisFrame, c.model);
    if (c.modelAlpha >= 0 && c.model) {
      EXPECT_EQ(s->Elem(6).drawn.alpha, c.modelAlpha);
    }
  }
  // The model stands at its base plus the bob below the clip's top, scaled.
  EXPECT_EQ(s->Elem(6).y - s->Elem(21).y, static_cast<int32_t>(s->chipModelPosition_));
  // The drawn scale is in percent: 0.85 for size 1 becomes 85.
  EXPECT_EQ(s->Elem(6).drawn.scale, 85);
}

TEST_F(ChipModelNoticeTest, TheLightRaysShowFromFrameNineTurningAndPulsing) {
  auto s = Open<SubFormGetChipModelSub>(TypeRecord(7001), 1);
  for (int32_t frame : {0, 5, 8}) {
    s->SetCurrentTimeLineFrameId(frame);
    DrawList(*s);
    EXPECT_FALSE(s->Elem(22).shownThisFrame) << frame;
    EXPECT_EQ(resources->Count("EVENT 51"), 0) << frame;
  }
  s->SetCurrentTimeLineFrameId(19);
  std::vector<int32_t> angles, alphas;
  // Each Frame runs an update, after which the timeline is put back to 19. Every draw is thus made
  // at the same timeline frame, and the changes in angle and alpha come from the updates alone.
  for (int i = 0; i < 40; ++i) {
    Frame(*s);
    s->SetCurrentTimeLineFrameId(19);
    DrawList(*s);
    ASSERT_TRUE(s->Elem(22).shownThisFrame);
    EXPECT_EQ(resources->Count("EVENT 51"), 1);  // the LIGHT_EFF_0 picture of the event set
    angles.push_back(s->Elem(22).drawn.rotate);
    alphas.push_back(s->Elem(22).drawn.alpha);
  }
  // 2 degrees more every update, unwrapped; the alpha swells between 26 and 71.
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_EQ(angles[i] - angles[i - 1], 2);
  // Both ends must be hit exactly, so the loop has to run long enough for the pulse to reach its
  // lowest and highest values.
  EXPECT_EQ(*std::min_element(alphas.begin(), alphas.end()), 26);
  EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 71);
  EXPECT_EQ(s->Elem(22).drawn.width, 120);
}

TEST_F(ChipModelNoticeTest, CloseKeysWorkEvenWhileTheWindowOpens) {
  for (int32_t key : {int32_t{stage::ui::Canvas::KEY_BACK}, int32_t{stage::ui::Canvas::KEY_SELECT}}) {
    // A new notice is made for each key, since the first key leaves its notice closing. After a
    // single Frame the window is still opening, which the ASSERT confirms before the key is sent.
    // SubFormGetSub differs here: it ignores these keys until its window is open.
    auto s = SubForm::Create<SubFormGetChipModelSub>(TypeRecord(7000), 1);
    host->top = s;
    Frame(*s);
    ASSERT_TRUE(s->IsOpenEffect());
    Frame(*s, key);
    EXPECT_TRUE(Closing(*s));
  }
}

TEST_F(ChipModelNoticeTest, ItsSoundPlaysOnceAfterTheFirstUpdate) {
  auto s = SubForm::Create<SubFormGetChipModelSub>(TypeRecord(7000), 1);
  host->top = s;
  // Cleared after the notice is made, so only sounds played during the 30 frames count. One played
  // by the constructor would not satisfy the test.
  sound->se.clear();
  for (int i = 0; i < 30; ++i) Frame(*s);
  EXPECT_EQ(sound->Count(AppData::SeGetChip), 1);
}

}  // namespace
