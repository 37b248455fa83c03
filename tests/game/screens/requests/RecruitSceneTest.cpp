// The job interview scene's four condition cells on the bundled café: each
// of the resident's parameters against the shop's work condition. A value
// above or equal to its condition is met (no tag); one below falls short,
// and its cell blinks "不足ぎみ" in red, drawn 20 frames of every 40. The
// closing part of a pass lays the pass background over the room, that of a
// fail the fail background; neither shows before the reel has returned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "game/data/ChipModelData.h"
#include "game/data/Data.h"
#include "game/forms/layout/Res.h"
#include "game/map/ChipModel.h"
#include "game/map/services/Citizen.h"
#include "game/screens/requests/SubFormCitizenRecruit.h"
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"
#include "game/state/AppData.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace recruit_scene_test {

using Scene = SubFormCitizenRecruitSub;
// The ability panel's list of the four parameters.
constexpr int32_t kAbilityList = 256;

class RecruitSceneTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
  }
  static std::shared_ptr<ChipModel> Cafe() {
    auto m = std::make_shared<ChipModel>();
    for (const auto& d : Data::GetInstance().chipModelData().Slots())
      if (d && d->name_ == String(u"喫茶店")) m->data_ = d;
    return m;
  }
  // The "不足ぎみ" texts of one drawn frame, in the order drawn.
  std::vector<std::string> ShortTags(Scene& s) {
    stage::ui::RecordingGraphics rg;
    BeginFrame();
    s.Draw(rg);
    std::vector<std::string> out;
    for (const auto& c : rg.Calls())
      if (c.rfind("DrawString", 0) == 0 && c.find("不足ぎみ") != std::string::npos) out.push_back(c);
    return out;
  }
};

TEST_F(RecruitSceneTest, AValueEqualToItsConditionIsMetAndOneBelowBlinksShort) {
  const auto cafe = Cafe();
  ASSERT_NE(cafe->data_, nullptr) << "the bundled café";
  // The resident's value against the condition, per parameter, and whether
  // its cell shows the tag.
  struct Case {
    const char* what;
    int32_t offset[4];
    bool shortOf[4];
  };
  // clang-format off
  const Case cases[] = {
      {"all equal", {0, 0, 0, 0}, {false, false, false, false}},
      {"one below each", {-1, -1, -1, -1}, {true, true, true, true}},
      {"above, equal, one below, far below", {5, 0, -1, -999}, {false, false, true, true}},
      {"one below, above, equal, one below", {-1, 3, 0, -1}, {true, false, false, true}},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = std::make_shared<Citizen>();
    c->id_ = u"r1";
    c->age_ = CitizenData::AGE::ADULT;
    c->data_ = Data::GetInstance().citizenData().Slots().front();
    int32_t shortCount = 0;
    for (int32_t i = 0; i < 4; ++i) {
      const int32_t cond = cafe->data_->GetWorkCond(i);
      ASSERT_GE(cond, 1);
      c->param_[i] = std::make_shared<CitizenParam>();
      c->param_[i]->valueMax_ = 999;
      c->param_[i]->value_ = std::max(cond + k.offset[i], 0);
      shortCount += k.shortOf[i];
    }
    auto s = SubForm::Create<Scene>(Scene::FAILED, cafe, c, 50, nullptr);
    host->top = s;
    for (int32_t i = 0; i < 4; ++i) {
      EXPECT_EQ(s->isCondOK_[i], !k.shortOf[i]) << "cell " << i;
      EXPECT_EQ(s->isCondShort_[i], k.shortOf[i]) << "cell " << i;
    }
    // Through the intro card to the interview, where the cells show; over
    // 40 frames the tags are drawn in some frames and not in others.
    int32_t lit = 0, dark = 0;
    std::vector<int32_t> shownCells;
    for (int32_t f = 0; f < 400 && !s->IsFinished(); ++f) {
      const auto tags = ShortTags(*s);
      const auto on = Shown(*s);
      bool cellsShown = Has(on, kAbilityList);
      if (cellsShown && f > 0) {
        if (tags.empty()) {
          ++dark;
        } else {
          ++lit;
          EXPECT_EQ(static_cast<int32_t>(tags.size()), shortCount);
          for (const auto& t : tags) EXPECT_NE(t.find("ffff0000"), std::string::npos) << t;
          // Each tag's cell, by where it was written in the 2 x 2 list.
          const auto& list = s->Elem(kAbilityList);
          shownCells.clear();
          for (const auto& t : tags) {
            float x = 0, y = 0;
            const auto comma = t.find(',');
            ASSERT_EQ(std::sscanf(t.c_str() + comma + 1, "%f,%f", &x, &y), 2) << t;
            const int32_t column = x < static_cast<float>(list.x + 108) ? 0 : 1;
            const int32_t row = y < static_cast<float>(list.y + 28) ? 0 : 1;
            shownCells.push_back(2 * row + column);
          }
          std::sort(shownCells.begin(), shownCells.end());
        }
        if (lit + dark >= 40) break;
      }
      host->pulseKeys = 0;
      Step(*s);
      host->NextFrameInput();
    }
    ASSERT_GE(lit + dark, 40) << "the cells were drawn for 40 frames";
    std::vector<int32_t> wantCells;
    for (int32_t i = 0; i < 4; ++i)
      if (k.shortOf[i]) wantCells.push_back(i);
    if (shortCount == 0) {
      EXPECT_EQ(lit, 0) << "no tag when every condition is met";
    } else {
      EXPECT_EQ(lit, 20) << "the tags blink: drawn 20 of 40 frames";
      EXPECT_EQ(shownCells, wantCells) << "the tags stand in the short cells";
    }
  }
}

// The pad moves the key focus over the four ability cells (a 2 x 2 list):
// right and down from the first reach each of the others, and choosing one
// leaves the scene as it was.
TEST_F(RecruitSceneTest, ThePadMovesTheKeyFocusOverTheFourAbilityCells) {
  const auto cafe = Cafe();
  ASSERT_NE(cafe->data_, nullptr) << "the bundled café";
  auto c = std::make_shared<Citizen>();
  c->id_ = u"r1";
  c->age_ = CitizenData::AGE::ADULT;
  c->data_ = Data::GetInstance().citizenData().Slots().front();
  for (int32_t i = 0; i < 4; ++i) {
    c->param_[i] = std::make_shared<CitizenParam>();
    c->param_[i]->valueMax_ = 999;
    c->param_[i]->value_ = 10;
  }
  auto s = Open<Scene>(Scene::FAILED, cafe, c, 50, nullptr);
  ASSERT_NE(s->List(), nullptr) << "the ability cells are a list";
  EXPECT_EQ(s->List()->GetMaxContentsNum(), 4);
  std::vector<int32_t> seen;
  for (const auto key : {KeyID::DOWN, KeyID::RIGHT, KeyID::DOWN, KeyID::LEFT, KeyID::UP}) {
    Frame(*s, Mask(key));
    Frame(*s);
    seen.push_back(s->List()->GetSelectId(false));
  }
  std::vector<int32_t> cells = seen;
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  EXPECT_EQ(cells, (std::vector<int32_t>{0, 1, 2, 3})) << seen[0] << seen[1] << seen[2] << seen[3] << seen[4];
  const int32_t frame = s->CurrentTimeLineFrame();
  EXPECT_FALSE(s->OnSelectedScrollList(s->List()->GetSelectId(false)));
  EXPECT_FALSE(Closing(*s));
  EXPECT_EQ(s->CurrentTimeLineFrame(), frame);
  // With the focus on a cell the select key still moves the intro on once
  // it may.
  for (int32_t i = 0; i < 200 && !s->canNext_; ++i) Frame(*s);
  ASSERT_TRUE(s->canNext_);
  ASSERT_EQ(s->CurrentTimeLineFrame(), 0);
  Frame(*s, Mask(KeyID::SELECT));
  Frame(*s);
  EXPECT_GT(s->CurrentTimeLineFrame(), 0);
  EXPECT_FALSE(Closing(*s));
}

TEST_F(RecruitSceneTest, ThePassAndTheFailBackgroundsShowInTheirClosingPartsOnly) {
  const auto cafe = Cafe();
  ASSERT_NE(cafe->data_, nullptr) << "the bundled café";
  using Img = Res::RESEVENT_IMG;
  struct Case {
    const char* what;
    int32_t ret;
    int32_t uid, otherUid;
    Img::Id picture, other;
    int32_t closeFrom;
  };
  const Case cases[] = {
      {"a pass", Scene::SUCCESS, 274, 275, Img::BG_RECRUIT_01, Img::BG_RECRUIT_02, Scene::success_s},
      {"a fail", Scene::FAILED, 275, 274, Img::BG_RECRUIT_02, Img::BG_RECRUIT_01, Scene::failed_s},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string picture = "EVENT " + std::to_string(Res::Id(k.picture));
    const std::string other = "EVENT " + std::to_string(Res::Id(k.other));
    auto c = std::make_shared<Citizen>();
    c->id_ = u"r1";
    c->age_ = CitizenData::AGE::ADULT;
    c->data_ = Data::GetInstance().citizenData().Slots().front();
    common->pushed.clear();
    auto s = Open<Scene>(k.ret, cafe, c, 50, nullptr);
    // Through the intro and the interview up to the reel: no background yet.
    std::string room;
    for (int32_t f = 0; f < 200 && common->pushed.empty(); ++f) {
      const auto drawn = DrawList(*s);
      EXPECT_EQ(resources->Count(picture) + resources->Count(other), 0) << "frame " << f;
      for (const auto& l : drawn)
        if (l.rfind("6 ", 0) == 0) room = l;
      host->pulseKeys = 0;
      Step(*s);
      host->NextFrameInput();
    }
    ASSERT_EQ(common->pushed.size(), 1u) << "the reel was pushed";
    auto reel = std::dynamic_pointer_cast<SubFormCitizenRecruitExecuteSub>(common->pushed[0]);
    ASSERT_TRUE(reel);
    ASSERT_FALSE(room.empty()) << "the room was drawn";
    // The reel runs to its close without input and hands back to the scene.
    host->top = reel;
    for (int32_t f = 0; f < 300 && !reel->IsFinished(); ++f) Frame(*reel);
    ASSERT_TRUE(reel->IsFinished());
    host->top = s;
    // The closing part: every frame draws the outcome's background, centred
    // over the room at its full 226 x 120, and never the other one.
    int32_t roomX = 0, roomY = 0;
    ASSERT_EQ(std::sscanf(room.c_str(), "6 %d,%d", &roomX, &roomY), 2) << room;
    const std::string at =
        std::to_string(k.uid) + " " + std::to_string(roomX - 3) + "," + std::to_string(roomY) + " 226x120 a255";
    int32_t closing = 0;
    for (int32_t f = 0; f < 200 && !s->IsFinished(); ++f) {
      const bool inClose = s->IsOnTimeLineFrame(k.closeFrom) || s->IsOnTimeLineFrame(k.closeFrom + 1);
      const auto drawn = DrawList(*s);
      if (inClose) {
        ++closing;
        EXPECT_EQ(resources->Count(picture), 1) << "frame " << f;
        EXPECT_EQ(resources->Count(other), 0) << "frame " << f;
        EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), at) != drawn.end()) << "frame " << f << ": " << at;
        const auto on = Shown(*s);
        EXPECT_FALSE(Has(on, k.otherUid)) << "frame " << f;
      }
      host->pulseKeys = 0;
      Step(*s);
      host->NextFrameInput();
    }
    EXPECT_GT(closing, 30) << "the closing part was held and drawn";
  }
}

}  // namespace recruit_scene_test
