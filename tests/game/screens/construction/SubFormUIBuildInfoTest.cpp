// The placement display: what each of its eight pictures shows, the strip,
// window and balloon group by orientation, the legend's labels, the land
// height's cost line re-read every update, the would-complete icon, the
// combination balloon, and the figures predicted at a cell.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/screens/construction/BuildInfoPanel.h"
#include "game/screens/construction/SubFormUIBuildInfo.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace build_info_test {

using PAGE = SubFormUIBuildInfoSub::PAGE;
using EV = SubFormUIBuildInfo::TimeLineEventId;
using T = ChipModelData::TYPE;
// Each BuildInfoTest case lists this type itself and passes it to Start or LoadTypes before
// TypeRecord(CAFE) is asked for.
constexpr int32_t CAFE = 3100;

// Model and Road read the fixture's map and the type records, so Start, or LoadTypes and StartMap,
// has to run before either of them.
class BuildInfoTest : public ConstructionRulesTest {
 protected:
  // The new building is tried at (5, 5). `exclude` names the cell of a building to leave out of
  // the figures, and `pre` ends up in preMatchingNum_, the number the town icon depends on.
  std::shared_ptr<SubFormUIBuildInfoSub> Model(std::optional<POS> exclude = std::nullopt, int32_t pre = 0) {
    return Open<SubFormUIBuildInfoSub>(PAGE::MODEL, map, TypeRecord(CAFE), POS(5, 5), exclude, pre, true,
                                       SubFormUIBuildInfoSub::OverrideIntro());
  }
  std::shared_ptr<SubFormUIBuildInfoSub> Road() {
    return Open<SubFormUIBuildInfoSub>(PAGE::ROAD, map, TypeRecord(ids::ROAD), std::nullopt, std::nullopt, 0, false,
                                       SubFormUIBuildInfoSub::OverrideIntro());
  }
  // The uids drawn this frame among those a picture may show.
  std::vector<int32_t> Pictured(SubFormUIBuildInfoSub& s) {
    // The layout has to be drawn first, because Shown reports what that draw put out.
    DrawList(s);
    std::vector<int32_t> out;
    // The result keeps this order, not numeric order, so expected lists must follow it: p7 reads
    // 44, 43, 24, 42. A uid missing here, such as 7 or 87, is ignored even when it is drawn.
    for (int32_t uid : {4, 8, 10, 44, 17, 5, 11, 9, 12, 18, 22, 13, 14, 15, 16, 43, 24, 42, 45, 82, 23, 85})
      if (Has(Shown(s), uid)) out.push_back(uid);
    return out;
  }
  std::string Text(SubFormUIBuildInfoSub& s, int32_t uid) {
    // The text set by the current key frame wins; an element without one falls back to its own
    // text.
    const auto& e = s.Elem(uid);
    return e.drawn.text != nullptr ? e.drawn.text->ToUtf8() : e.text.ToUtf8();
  }
};

TEST_F(BuildInfoTest, EachEventShowsItsPictureOverTheStripWindowAndBand) {
  Start({Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ")});
  auto s = Road();
  // clang-format off
  const std::map<int32_t, std::vector<int32_t>> want = {
      {EV::p1, {4, 8, 10, 17, 5, 11, 9}},
      {EV::p2, {4, 8, 10, 12, 18, 22, 13, 14}},
      {EV::p3, {4, 8, 10, 12, 18, 22, 13, 14}},
      {EV::p4, {4, 8, 10, 12, 22, 15, 16}},
      {EV::p5, {4, 8, 10, 12, 22, 14, 15, 16}},
      {EV::p6, {4, 8, 10, 12, 22, 14, 15, 16}},
      {EV::p7, {4, 8, 10, 44, 43, 24, 42, 45, 82}},
      {EV::p8, {4, 8, 10, 15, 16}},
  };
  // clang-format on
  for (const auto& [event, shown] : want) {
    // One screen walks through all eight events, so each step also proves that the previous
    // picture was taken down: going from p1 to p2 must drop 17, 5, 11 and 9.
    s->ChangeTimeLine(event);
    EXPECT_EQ(s->GetTimeLineEventId(), event);
    EXPECT_EQ(Pictured(*s), shown) << "event " << event;
  }
}

TEST_F(BuildInfoTest, ThePromptsTakeTheirKeyFramesTexts) {
  Start({Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ")});
  TypeRecord(ids::ROAD)->data_->name_ = u"石畳";
  auto s = Road();
  struct Case {
    int32_t event, uid;
    const char* text;
  };
  // The first two prompts are compared with <0> still in place, so what is checked is the key
  // frame's template before a name is filled in.
  const Case cases[] = {
      {EV::p2, 13, "どこから<0>を敷きますか？"},
      {EV::p3, 13, "どこまで<0>を敷きますか？"},
      {EV::p4, 16, "未使用"},
      {EV::p5, 16, "土地を上げる範囲を選択して下さい"},
      {EV::p6, 16, "土地を下げる範囲を選択して下さい"},
      {EV::p8, 16, "範囲を指定して高さをリセットできます"},
  };
  for (const Case& c : cases) {
    s->ChangeTimeLine(c.event);
    DrawList(*s);
    EXPECT_EQ(Text(*s, c.uid), c.text) << c.event;
  }
}

TEST_F(BuildInfoTest, TheStripWindowAndBalloonGroupFollowTheOrientation) {
  Start({Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ")});
  struct Case {
    int32_t w, h;
    int32_t stripY, window, band, groupY;
  };
  // Portrait puts the strip at 320 - 42 - 38 = 240 and the group at 320 - 100 - 37 = 183.
  // Landscape takes off neither 38 nor 37, which gives 198 and 140.
  const Case cases[] = {{240, 320, 320 - 42 - 38, 240, 234, 320 - 100 - 37}, {400, 240, 240 - 42, 280, 274, 240 - 100}};
  for (const Case& c : cases) {
    view->SetSize(c.w, c.h);
    auto s = Model();
    DrawList(*s);
    EXPECT_EQ(s->Elem(4).y, c.stripY) << c.w;
    EXPECT_EQ(s->Elem(4).drawn.width, c.w + 1) << c.w;
    EXPECT_EQ(s->Elem(8).drawn.width, c.window) << c.w;
    // The window is centred in the view's width plus one, with integer division: (241 - 240) / 2 =
    // 0 in portrait, (401 - 280) / 2 = 60 in landscape.
    EXPECT_EQ(s->Elem(8).x, (c.w + 1 - c.window) / 2) << c.w;
    EXPECT_EQ(s->Elem(10).drawn.width, c.band) << c.w;
    EXPECT_EQ(s->Elem(87).drawn.width, c.window) << c.w;
    EXPECT_EQ(s->Elem(87).y, c.groupY) << c.w;
  }
}

TEST_F(BuildInfoTest, TheLandHeightCostLineIsReadAgainAtEveryUpdate) {
  Start({Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ")});
  int32_t cost = 1200;
  // The callback captures `cost` by reference, so a later assignment reaches the screen without
  // reopening it. No type or cell is given, as the land height page describes neither.
  auto s = Open<SubFormUIBuildInfoSub>(PAGE::CHANGE_LAYER, map, nullptr, std::nullopt, std::nullopt, 0, false,
                                       [&] { return MyFormBase::LT(u"費用 <0>万", MyFormBase::Comma(cost)); });
  EXPECT_EQ(s->GetTimeLineEventId(), EV::p4);
  // Element 14, checked at the end, belongs to the p5 picture and is absent from p4, where the
  // page starts.
  s->ChangeTimeLine(EV::p5);
  cost = 34000;
  Frame(*s);
  EXPECT_EQ(s->chipModelntro_.ToUtf8(), "費用 34,000万");
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), 14));
}

TEST_F(BuildInfoTest, TheTownIconShowsFromOneWouldCompleteCombinationAndTheBalloonForMembersOfOne) {
  // Matching 0 pairs the cafe with the shop and is not complete.
  MatchingData m;
  m.id_ = 0;
  // The hotel is left out of this list on purpose: it serves below as the type without a
  // combination.
  m.modelIdList_ = Array<int32_t>{CAFE, ids::SHOP};
  m.range_ = 2;
  m.addLandPrice_ = 30;
  m.addPopular_ = 0;
  m.execScript_ = Array<Array<int32_t>>(0);
  auto cafe = Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ");
  LoadTypes({cafe}, ToLine(m) + "\n");
  // Records loaded without an image array get one here, before the map starts and the screens
  // draw.
  for (const auto& r : AppData::GetInstance().chipModelList_)
    if (r->data_->img_.IsNull()) r->data_->img_ = Array<int32_t>{10, -1, -1, -1};
  map = StartMap(Layout(10, 10));
  // 0 and 1 sit on either side of the icon's threshold; 3 shows that a larger count is kept as
  // given.
  for (int32_t pre : {0, 1, 3}) {
    auto s = Model(std::nullopt, pre);
    DrawList(*s);
    EXPECT_EQ(Has(Shown(*s), 85), pre >= 1) << pre;
    if (pre >= 1) {
      EXPECT_EQ(s->preMatchingNum_, pre);
    }
    // Membership alone brings up the balloon: it shows while the completed count is still 0,
    // whatever `pre` says.
    EXPECT_TRUE(s->viewMatchingNum_);
    EXPECT_EQ(s->matchingNum_, 0);
    EXPECT_TRUE(Has(Shown(*s), 23));
  }
  // A type in no combination: no balloon.
  auto s = Open<SubFormUIBuildInfoSub>(PAGE::MODEL, map, TypeRecord(ids::HOTEL), POS(5, 5), std::nullopt, 0, true,
                                       SubFormUIBuildInfoSub::OverrideIntro());
  DrawList(*s);
  EXPECT_FALSE(s->viewMatchingNum_);
  EXPECT_FALSE(Has(Shown(*s), 23));
}

TEST_F(BuildInfoTest, TheDistributionMapPageShowsItsNameAndTheMakerBuildsIt) {
  Start({Listed(CAFE, T::BUILDING_1x1, 0, u"カフェ")});
  TownBuildInfoArgs args;
  args.page = TownBuildInfoPanel::PAGE::ANALYTICS;
  args.analyticsName = u"人気";
  ConstructionTownHud hud(nullptr);
  GameForm form;
  auto panel = std::dynamic_pointer_cast<BuildInfoPanel>(hud.MakeBuildInfo(form, args));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetTimeLine(), EV::p7);
  EXPECT_FALSE(panel->GetPos().has_value());
  auto& s = panel->Sub();
  while (s.LoopCounterEx() <= 8) Frame(s);
  DrawList(s);
  EXPECT_EQ(s.Elem(44).cache.shown.ToUtf8(), "人気の高さを表したデータです");
  // A model page made through the maker describes its cell.
  args.page = TownBuildInfoPanel::PAGE::MODEL;
  // The arguments carry raw pointers, so the fixture's map and the type record must outlive the
  // panel made from them.
  args.map = map.get();
  args.chipModel = TypeRecord(CAFE)->data_.get();
  args.pos = POS(4, 4);
  auto model = hud.MakeBuildInfo(form, args);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetPos()->X, 4);
  EXPECT_EQ(model->GetTimeLine(), EV::p1);
  model->ChangeTimeLine(EV::p1);
  EXPECT_EQ(model->GetTimeLine(), EV::p1);
}

// The bundled data: a cafe beside a flower bed shows its own figures plus
// the bed's area part; the building being moved is left out.
class BundledBuildInfoTest : public GameScreenTest {
 protected:
  static constexpr int32_t GRASS = 0, ROAD = 1, BUNDLED_CAFE = 3000, FLOWER_BED = 8000;
  std::shared_ptr<RecordingMapServices> mapServices = std::make_shared<RecordingMapServices>();
  // Declared after mapServices because members are initialised in declaration order and the scope
  // takes that pointer.
  ScopedService<MapServices> mapScope{mapServices};
};

TEST_F(BundledBuildInfoTest, ACafeNextToAFlowerBedGainsTheBedsAreaPart) {
  LoadBundled();
  AppData& app = AppData::Create();
  for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
    // Empty slots are skipped, so a type's position in chipModelList_ need not equal its slot
    // index.
    if (!p) continue;
    auto m = std::make_shared<ChipModel>();
    m->Init(p);
    app.chipModelList_.push_back(m);
  }
  auto map = StartMap(Layout(10, 10, GRASS));
  auto cafe = ChipModel::GetInstance(BUNDLED_CAFE);
  const auto at = [&](std::optional<POS> exclude) {
    return Open<SubFormUIBuildInfoSub>(PAGE::MODEL, map, cafe, POS(5, 5), exclude, 0, true,
                                       SubFormUIBuildInfoSub::OverrideIntro());
  };
  // where, land price, popularity shown and its value, comfort shown
  struct Case {
    const char* where;
    bool bed;
    std::optional<POS> exclude;
    int32_t land, popular;
    bool comfort;
  };
  // The order matters, since the cases share one map and the bed is never removed: "alone" has to
  // come first. The bed adds 1 to both figures, 10 to 11, and excluding its cell (5, 6) brings
  // them back to 10 although it still stands.
  const Case cases[] = {{"alone", false, std::nullopt, 10, 10, false},
                        {"beside the bed", true, std::nullopt, 11, 11, false},
                        {"the bed being moved", true, POS(5, 6), 10, 10, false}};
  for (const Case& c : cases) {
    // The second case builds the bed; the third finds it there and does not build on the occupied
    // cell again.
    if (c.bed && map->FindBuilding(5, 6) == nullptr) map->Build(POS(5, 6), 0, FLOWER_BED, false, 0, 0, false, true);
    auto s = at(c.exclude);
    EXPECT_EQ(s->landPrice_, c.land) << c.where;
    EXPECT_TRUE(s->viewPopular_) << c.where;
    EXPECT_EQ(s->popular_, c.popular) << c.where;
    EXPECT_EQ(s->viewComfortableLiving_, c.comfort) << c.where;
    DrawList(*s);
    EXPECT_EQ(s->Elem(5).cache.shown.ToUtf8(), "地価 " + std::to_string(c.land)) << c.where;
    EXPECT_FALSE(Has(Shown(*s), 7)) << c.where;
  }
}

}  // namespace build_info_test
