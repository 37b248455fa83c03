// The tourist information on the town map tests' types: a row per tourist
// kind with its first five facility types, built ones bright with the
// mark's frame 1 and "効果UP", the others darkened (render ratio 97) with
// frame 0 and "未設置"; the type just completed sparkling in every slot and
// row that holds it, once through at a frame every second update; fewer
// than five types leaving the not-built look without a picture; a chosen
// kind explained by the secretary; back closing; and the maker, from the
// menu and with the type just completed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/TownData.h"
#include "game/map/ChipModel.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/facilities/SubFormTouristInfo.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace tourist_info_test {

using Info = SubFormTouristInfoSub;
using T = ChipModelData::TYPE;
constexpr int32_t A = 3100, B = 3101, C = 3102, D = 3103, E = 3104, F6 = 3105, G = 3106;

// The screen noting the render ratio each darkened or bright picture and
// each sparkle is drawn with, by (uid, row).
class SeenInfo : public Info {
 public:
  using Info::Info;
  struct Drawn {
    int32_t uid, row, ratio, frame;
  };
  std::vector<Drawn> drawn;
  bool Has(int32_t uid, int32_t row) const {
    for (const auto& d : drawn)
      if (d.uid == uid && d.row == row) return true;
    return false;
  }
  int32_t RatioOf(int32_t uid, int32_t row) const {
    for (const auto& d : drawn)
      if (d.uid == uid && d.row == row) return d.ratio;
    return -1;
  }

 protected:
  bool OnDrawOwn(Graphics& g, ElementState& e) override {
    if (CurrentRow() >= 0) drawn.push_back({e.def->uid, CurrentRow(), g.GetRenderModeSrcRatio(), e.drawn.frame});
    return Info::OnDrawOwn(g, e);
  }
};

// The uid of slot k's part n (3 bright picture, 4 darkened, 5 and 6 the
// marks, 7 and 8 the labels, 9 the sparkle).
constexpr int32_t Part(int32_t k, int32_t n) { return 100 + 20 * k + n; }

class TouristInfoTest : public ConstructionRulesTest {
 protected:
  static std::string Kind(int32_t id, const char16_t* name, std::vector<int32_t> types) {
    TouristData t;
    t.id_ = id;
    t.name_ = name;
    t.value_ = Array<Array<int32_t>>{Array<int32_t>{1, 2}};
    Array<int32_t> list(static_cast<int32_t>(types.size()));
    for (size_t i = 0; i < types.size(); ++i) list[static_cast<int32_t>(i)] = types[i];
    t.modelIdList_ = list;
    t.intro_ = u"<0>は町の施設を見に来ます";
    return ToLine(t) + "\n";
  }
  // Kind 0 lists A..E and F6 (sixth: never shown), kind 1 lists C first
  // and only three types (two slots empty).
  void SetUp() override {
    ConstructionRulesTest::SetUp();
    std::vector<std::shared_ptr<ChipModelData>> types;
    const char16_t* names[] = {u"a", u"b", u"c", u"d", u"e", u"f", u"g"};
    int32_t i = 0;
    for (int32_t id : {A, B, C, D, E, F6, G}) {
      types.push_back(Listed(id, T::BUILDING_1x1, 1, names[i++]));
      types.back()->img_ = Array<int32_t>{10 + i, -1, -1, -1};
      types.back()->prevSeb_ = 40 + i;
    }
    LoadTypes(types, "", Kind(0, u"家族連れ", {A, B, C, D, E, F6}) + Kind(1, u"若者", {C, G, A}));
    for (const auto& t : types) TypeRecord(t->id_)->isNewBuilding_ = true;
    TypeRecord(A)->isNewBuilding_ = false;
    TypeRecord(C)->isNewBuilding_ = false;
  }
  void TearDown() override {
    ScreenRegistry::Clear();
    ConstructionRulesTest::TearDown();
  }
  static std::vector<bool> Row(const SubFormTouristInfo&, const Array<bool> (&slots)[5], int32_t row) {
    std::vector<bool> out;
    for (const auto& a : slots) out.push_back(a[row]);
    return out;
  }
};

TEST_F(TouristInfoTest, BuiltSlotsAreBrightAndTheOthersDarkened) {
  auto s = Open<SeenInfo>(nullptr);
  s->drawn.clear();
  Frame(*s);
  ASSERT_EQ(s->nameList_.Length(), 2);
  EXPECT_EQ(s->nameList_[1].ToUtf8(), "若者");
  struct Case {
    int32_t row;
    std::vector<bool> built;
  } cases[] = {{0, {true, false, true, false, false}}, {1, {true, false, true, false, false}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Row(*s, s->viewLevel_, c.row), c.built);
    EXPECT_EQ(Row(*s, s->viewBuilding_, c.row), c.built);
    EXPECT_EQ(Row(*s, s->viewEffect_, c.row), std::vector<bool>(5, false)) << "no sparkle from the menu";
    for (int32_t k = 0; k < 5; ++k) {
      const bool b = c.built[static_cast<size_t>(k)];
      EXPECT_EQ(s->Has(Part(k, 3), c.row), b) << k;
      EXPECT_EQ(s->Has(Part(k, 4), c.row), !b) << k;
      if (!b) {
        EXPECT_EQ(s->RatioOf(Part(k, 4), c.row), 97) << k;
      }
      if (b) {
        EXPECT_EQ(s->RatioOf(Part(k, 3), c.row), 255) << k;
      }
      EXPECT_EQ(s->Has(Part(k, 5), c.row), b) << "the built mark";
      EXPECT_EQ(s->Has(Part(k, 6), c.row), !b) << "the not-built mark";
      EXPECT_EQ(s->Has(Part(k, 7), c.row), b) << "効果UP";
      EXPECT_EQ(s->Has(Part(k, 8), c.row), !b) << "未設置";
      EXPECT_FALSE(s->Has(Part(k, 9), c.row));
    }
  }
  // The type's picture and image; the empty slots of the short kind keep 0.
  EXPECT_EQ(s->sebId_[0][0], 41);
  EXPECT_EQ(s->imgId_[2][0], 13);
  EXPECT_EQ(s->sebId_[3][1], -1) << "no picture without a type";
  EXPECT_EQ(s->sebId_[4][1], -1);
  EXPECT_TRUE(s->Has(Part(3, 8), 1)) << "the not-built look";
  // Four row frames with two kinds; the rows beyond show nothing of their own.
  EXPECT_FALSE(s->Has(10, 2));
  EXPECT_TRUE(s->Has(10, 1));
}

TEST_F(TouristInfoTest, TheTypeJustCompletedSparklesWhereverItIsListedOnceThrough) {
  auto s = Open<SeenInfo>(TypeRecord(C));
  // C is third in kind 0 and first in kind 1.
  EXPECT_EQ(Row(*s, s->viewEffect_, 0), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(Row(*s, s->viewEffect_, 1), (std::vector<bool>{true, false, false, false, false}));
  // The sparkle runs from the open screen's frame count: one frame each
  // second update, then back to its first frame for good.
  const int32_t frames = LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::EFFECT, 0);
  ASSERT_GT(frames, 1);
  s->sparkleFrame_[2] = 0, s->sparkleLoop_[2] = 0;
  std::vector<int32_t> seen;
  for (int32_t i = 0; i < 4 * frames + 4; ++i) {
    Frame(*s);
    seen.push_back(s->sparkleFrame_[2]);
  }
  int32_t changes = 0;
  for (size_t i = 1; i < seen.size(); ++i) changes += seen[i] != seen[i - 1] ? 1 : 0;
  EXPECT_EQ(changes, frames) << "frames - 1 steps forward and one back to 0";
  EXPECT_EQ(seen.back(), 0);
  EXPECT_EQ(s->sparkleLoop_[2], 1);
  s->drawn.clear();
  Frame(*s);
  EXPECT_TRUE(s->Has(Part(2, 9), 0));
  EXPECT_TRUE(s->Has(Part(0, 9), 1));
  EXPECT_FALSE(s->Has(Part(2, 9), 1));
}

TEST_F(TouristInfoTest, AChosenKindIsExplainedAndBackCloses) {
  auto s = Open<Info>(nullptr);
  sound->se.clear();
  EXPECT_FALSE(s->OnSelectedScrollList(1));
  ASSERT_EQ(town->talks.size(), 1u);
  EXPECT_EQ(town->talks[0].ToUtf8(), "若者は町の施設を見に来ます");
  EXPECT_EQ(sound->se, (std::vector<int32_t>{8}));
  Frame(*s);
  EXPECT_FALSE(Closing(*s)) << "the information stays under the talk";
  Frame(*s, Mask(KeyID::SOFT2));
  Frame(*s);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(sound->se.back(), 7);
  EXPECT_TRUE(TypeRecord(B)->isNewBuilding_) << "no game value changes";
}

TEST_F(TouristInfoTest, TheMakersAndTheTownsRequest) {
  RegisterFacilityScreens();
  const auto maker = ScreenRegistry::Find(u"SubFormTouristInfoSub");
  ASSERT_TRUE(maker);
  auto fromMenu = std::dynamic_pointer_cast<Info>(maker(ScreenRequest{String(u"SubFormTouristInfoSub"), {}, String()}));
  ASSERT_NE(fromMenu, nullptr);
  EXPECT_EQ(fromMenu->newChipModel_, nullptr);
  auto fromTown =
      std::dynamic_pointer_cast<Info>(maker(ScreenRequest{String(u"SubFormTouristInfoSub"), {C}, String()}));
  ASSERT_NE(fromTown, nullptr);
  EXPECT_EQ(fromTown->newChipModel_, TypeRecord(C));
  // A missing type opens the screen as from the menu.
  auto missing =
      std::dynamic_pointer_cast<Info>(maker(ScreenRequest{String(u"SubFormTouristInfoSub"), {77}, String()}));
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->newChipModel_, nullptr);
}

// Two informations, the second opened over the first (as the town opens one
// for a type just completed while the menu's is shown): each frame both draw,
// the one below first, and the top one steps with the frame's keys (the form
// manager updates the top form alone). The key focus
// entering the top one's list only marks its first row; no kind is chosen
// and no talk opens, in any frame; the back key closes the top one alone.
TEST_F(TouristInfoTest, FocusEnteringTheListOfAnInformationOverAnotherChoosesNothing) {
  auto below = Open<Info>(nullptr);
  auto top = SubForm::Create<Info>(TypeRecord(C));
  host->top = top;
  auto both = [&](int32_t keys) {
    BeginFrame();
    below->Draw(g);
    top->Draw(g);
    host->pulseKeys = keys;
    Step(*top);
    host->NextFrameInput();
  };
  for (int32_t i = 0; i < 20; ++i) both(0);
  EXPECT_TRUE(town->talks.empty()) << "opening over the other";
  both(Mask(KeyID::DOWN));
  for (int32_t i = 0; i < 20; ++i) both(0);
  ASSERT_TRUE(top->KeyFocus_().RectFocus()) << "the focus entered the list";
  EXPECT_EQ(top->KeyFocus_().GetFocusUId(), 5);
  EXPECT_TRUE(town->talks.empty()) << "the focus entering the list chose no kind";
  EXPECT_FALSE(Closing(*top));
  both(Mask(KeyID::SOFT2));
  for (int32_t i = 0; i < 10; ++i) both(0);
  EXPECT_TRUE(town->talks.empty()) << "back chose no kind";
  EXPECT_TRUE(Closing(*top));
  EXPECT_FALSE(Closing(*below));
}

}  // namespace tourist_info_test
