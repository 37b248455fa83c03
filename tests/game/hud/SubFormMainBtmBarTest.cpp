// The town's bottom panel: what each kind of building shows (as drawn
// texts), the residents' whereabouts and the staff's presence, the empty
// places, the buttons before and after moving is unlocked, the body's place
// and the target badge by orientation, the rebuild mark's pulse, and the
// panel as the town's through the HUD's makers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/base/NumberText.h"
#include "framework/graphics/RecordingGraphics.h"
#include "game/hud/SubFormMainBtmBar.h"
#include "game/hud/SubFormMainTopBar.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/Walker.h"
#include "game/town/GameForm.h"
#include "game/town/services/TownHudServices.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace btm_bar_test {

using T = ChipModelData::TYPE;
using EV = SubFormMainBtmBar::TimeLineEventId;
// Builds real buildings on a small map, opens the bottom panel on one of them and checks both the
// panel's fields and what it draws. Put places the building, Resident and Walker supply the people
// around it, and Bar makes a panel that has been updated and is ready to draw. Texts gathers the
// drawn strings, while DrawList and Shown serve the checks on numbered elements. Map, town and
// panel share the same state, so a change to a building reaches an open panel at its next Update.
constexpr int32_t NATURE = 7000, TRANSPORT = 10000, STAFFED = 3004;

class BottomBarTest : public GameScreenTest {
 protected:
  std::shared_ptr<RecordingMapServices> mapServices = std::make_shared<RecordingMapServices>();
  // Needs mapServices to be built already, so it must stay below that member.
  ScopedService<MapServices> mapScope{mapServices};
  std::shared_ptr<Map> map;
  std::shared_ptr<GameForm> town;

  // Loads four types with known capacities and bonuses before the map starts, since the buildings
  // placed later are looked up by these ids. The town is then given the same map object that the
  // tests change.
  void SetUp() override {
    GameScreenTest::SetUp();
    auto house = Type(ids::HOUSE, T::HOUSE, 2);
    house->isAreaBonusReceive_ = true;
    house->bootAreaBonus_ = Array<int32_t>{40, 10, 25};
    house->buildingRankDataId_ = 0;
    house->visitMax_ = 3;
    auto staffed = Type(STAFFED, T::BUILDING_1x1, 0);
    staffed->isAreaBonusReceive_ = true;
    staffed->bootAreaBonus_ = Array<int32_t>{100, 30, -1};
    staffed->buildingRankDataId_ = 0;
    staffed->visitMax_ = 2;
    staffed->workerMax_ = 3;
    LoadTypes({house, staffed, Type(NATURE, T::NATURE, 0), Type(TRANSPORT, T::PUBLIC_TRANSPORT, 0)});
    for (const auto& m : AppData::GetInstance().chipModelList_) {
      // Only types without pictures get this placeholder; those that bring their own keep them.
      if (m->data_->img_.IsNull()) m->data_->img_ = Array<int32_t>{10, -1, -1, -1};
      // The name carries the id, as in 型3004, so a test can tell from the drawn text which type
      // the panel read.
      m->data_->name_ = u"型" + FormatInt(m->data_->id_);
    }
    map = StartMap(Layout(16, 16));
    town = std::make_shared<GameForm>();
    town->map_ = map;
  }
  // Finds the new building by its position, because the result of Build is not used here. The
  // reference points into the map's own list, so changes made through it are seen by the panel. If
  // nothing stands at the position the test ends with an exception.
  MapBuilding& Put(const POS& pos, int32_t id, int32_t size = 0) {
    map->Build(pos, size, id, false, 0, 0, false, true);
    for (const auto& b : map->buildingList_)
      if (b->pos_ && b->pos_->Equals(pos)) return *b;
    throw std::runtime_error("not built");
  }
  // Registers the resident with the map only; a test that wants them in a house must add them to
  // its citizenList_ as well.
  std::shared_ptr<Citizen> Resident(const char16_t* id) {
    auto c = std::make_shared<Citizen>();
    c->id_ = id;
    map->dictionaryCitizenList_.emplace_back(id, c);
    return c;
  }
  // A walker of that resident heading for a building action (-1: no goal).
  void Walker(const char16_t* citizenId, int32_t action) {
    auto w = std::make_shared<Psnger>();
    w->citizenId_ = citizenId;
    // A negative action leaves goal_ null, which is a different case from having no walker at all.
    if (action >= 0) {
      w->goal_ = std::make_shared<PsngerGoal>();
      w->goal_->buildingAction_ = action;
    }
    map->psnger_.push_back(w);
  }
  std::shared_ptr<SubFormMainBtmBarSub> Bar(const POS& pos) {
    // The town updates a panel before it draws it (a screen draws once it has started).
    auto bar = std::make_shared<SubFormMainBtmBarSub>(*town, *map, pos);
    bar->Update(), bar->Update();
    return bar;
  }
  // The texts the panel draws in one frame, in order.
  std::vector<std::string> Texts(SubFormMainBtmBarSub& bar) {
    stage::ui::RecordingGraphics rg;
    // Touch areas from an earlier panel are cleared and registration is opened before drawing, as
    // the panel registers its buttons while it draws.
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    bar.Draw(rg);
    std::vector<std::string> out;
    for (const auto& c : rg.Calls()) {
      if (c.rfind("DrawString(", 0) != 0) continue;
      // "DrawString(" is 11 characters long, so the text runs from there to the first comma. The
      // captions looked for must therefore hold no comma themselves.
      out.push_back(c.substr(11, c.find(',') - 11));
    }
    return out;
  }
  // Matches a label whose number varies, such as "Lv." or "人気 ", while Contains needs the whole
  // text.
  static bool Starts(const std::vector<std::string>& texts, const std::string& prefix) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
  }
  static bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(BottomBarTest, EachKindShowsItsFigures) {
  struct Case {
    const char* what;
    int32_t id, size, event;
    bool level, fee, popularity, comfort, landPrice;
  } cases[] = {
      {"house", ids::HOUSE, 2, EV::house, false, false, false, true, true},
      {"facility", STAFFED, 0, EV::building, true, true, true, false, true},
      {"nature", NATURE, 0, EV::nature, false, false, false, false, false},
      {"public transport", TRANSPORT, 0, EV::pTransport, false, false, false, false, true},
      {"decoration", ids::PARK, 0, EV::other, false, false, false, false, true},
  };
  int32_t x = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const POS pos(x, 3);
    // Three cells between the starting positions keep the buildings of the different cases apart
    // on the one map.
    x += 3;
    MapBuilding& b = Put(pos, c.id, c.size);
    auto bar = Bar(pos);
    EXPECT_EQ(bar->GetTimeLineEventId(), c.event);
    const auto texts = Texts(*bar);
    EXPECT_TRUE(Contains(texts, "型" + std::to_string(c.id))) << "the type's name";
    EXPECT_EQ(Starts(texts, "Lv."), c.level);
    EXPECT_EQ(Starts(texts, "利用料金 "), c.fee);
    EXPECT_EQ(Starts(texts, "人気 "), c.popularity);
    EXPECT_EQ(Starts(texts, "住み心地 "), c.comfort);
    EXPECT_EQ(Starts(texts, "地価 "), c.landPrice);
    if (c.landPrice) {
      // The expected figure is read from the building itself, so the check holds whatever the
      // neighbouring buildings add to it.
      EXPECT_TRUE(Contains(texts, "地価 " + std::to_string(b.GetBonus(AreaBonusData::TYPE::LAND_PRICE)) + "万"));
    }
    if (c.comfort) {
      EXPECT_TRUE(Contains(texts, "住み心地 " + std::to_string(b.GetBonus(AreaBonusData::TYPE::COMFORTABLE_LIVING))));
    }
    if (c.popularity) {
      EXPECT_TRUE(Contains(texts, "人気 " + std::to_string(b.GetBonus(AreaBonusData::TYPE::POPULAR))));
      EXPECT_TRUE(Contains(texts, "利用料金 " + std::to_string(b.GetVisitPrice()) + "万"));
    }
    // A type of rank 0, and the details button in every kind.
    EXPECT_TRUE(Contains(texts, "詳細"));
    // No test step has unlocked moving at this point, so the details button stands alone.
    EXPECT_FALSE(Contains(texts, "配置換え"));
  }
}

TEST_F(BottomBarTest, ResidentsShowWhereTheyAreAndFreePlacesShowEmpty) {
  struct Case {
    const char* what;
    int32_t capacity;
    std::vector<int32_t> whereabouts;  // per resident: -3 at home, -2 no walker, -1 no goal, else the action
    std::vector<std::string> want;     // per slot
  } cases[] = {
      {"home, work, no walker", 3, {-3, ChipModelData::ACTION::WORK, -2}, {"在宅中", "仕事中", "不在"}},
      {"off the island, visit, park",
       3,
       {ChipModelData::ACTION::OUT, ChipModelData::ACTION::VISIT, ChipModelData::ACTION::PARK},
       {"島の外", "散策中", "散策中"}},
      {"going home, a walker without a goal", 3, {ChipModelData::ACTION::GO_TO_HOME, -1}, {"散策中", "不在", "空き"}},
      {"capacity 2, one resident", 2, {-3}, {"在宅中", "空き"}},
  };
  int32_t x = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Capacity belongs to the type, not to the building, so each case sets it again before its
    // house is placed and its panel made.
    ChipModelData::FindData(ids::HOUSE)->visitMax_ = c.capacity;
    const POS pos(x, 8);
    x += 3;
    MapBuilding& house = Put(pos, ids::HOUSE, 2);
    // Walkers of the previous case would otherwise remain on the map.
    map->psnger_.clear();
    for (size_t i = 0; i < c.whereabouts.size(); ++i) {
      // Makes ids unique across cases from the resident's index and x, which has already been
      // advanced: the first case gives ca6, cb6 and cc6.
      const std::u16string id = u"c" + std::u16string(1, static_cast<char16_t>(u'a' + i)) +
                                std::u16string(1, static_cast<char16_t>(u'0' + x));
      auto r = Resident(id.c_str());
      house.citizenList_.push_back(r);
      // Being at home is recorded in the house's own list and needs no walker.
      if (c.whereabouts[i] == -3)
        house.stayCitizenIdList_.push_back(r->id_);
      else if (c.whereabouts[i] != -2)
        Walker(id.c_str(), c.whereabouts[i]);
    }
    auto bar = Bar(pos);
    std::vector<std::string> slots;
    for (int32_t i = 0; i < 3; ++i)
      if (bar->viewCitizenList_[i]) slots.push_back(bar->citizenTextList_[i].ToUtf8());
    // Slots beyond the capacity are hidden and leave no entry: capacity 2 with one resident gives
    // two words, while capacity 3 with two residents gives three.
    EXPECT_EQ(slots, c.want);
    // The words are drawn beside the faces, the empty place with its face.
    const auto texts = Texts(*bar);
    for (const auto& w : c.want) EXPECT_TRUE(Contains(texts, w)) << w;
    for (size_t i = 0; i < c.want.size(); ++i) {
      if (c.want[i] == "空き") {
        EXPECT_EQ(bar->citizenHeadImgIdList_[static_cast<int32_t>(i)], 723);
      }
    }
    EXPECT_EQ(Has(Shown(*bar), 18), c.want.size() == 3) << "the third face";
  }
}

// Slots follow the order of workerList_, and a worker counts as present only if workQueueList_
// holds the same id. With three posts and two workers the last slot reads as empty.
TEST_F(BottomBarTest, StaffAreAtWorkOnlyWhileTheWorkQueueCarriesThem) {
  MapBuilding& shop = Put(POS(4, 4), STAFFED);
  Resident(u"w1"), Resident(u"w2");
  shop.workerList_ = {String(u"w1"), String(u"w2")};
  shop.workQueueList_.push_back(std::make_shared<MapQueue>(String(u"w1"), 0));
  auto bar = Bar(POS(4, 4));
  std::vector<std::string> slots;
  for (int32_t i = 0; i < 3; ++i) slots.push_back(bar->viewCitizenList_[i] ? bar->citizenTextList_[i].ToUtf8() : "-");
  EXPECT_EQ(slots, (std::vector<std::string>{"仕事中", "不在", "空き"}));
  // The panel follows the building live: the second one arrives at work.
  shop.workQueueList_.push_back(std::make_shared<MapQueue>(String(u"w2"), 0));
  bar->Update();
  EXPECT_EQ(bar->citizenTextList_[1].ToUtf8(), "仕事中");
  const auto texts = Texts(*bar);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("仕事中")), 2);
  // A post held by nobody of any map: the vacant face, no word.
  shop.workerList_.push_back(String(u"gone"));
  // The id "gone" matches no resident, so the third slot changes from a free post to a filled one
  // whose holder can't be found. It keeps the vacant face but loses the word.
  bar->Update();
  EXPECT_TRUE(bar->viewCitizenList_[2]);
  EXPECT_EQ(bar->citizenHeadImgIdList_[2], 723);
  EXPECT_EQ(bar->citizenTextList_[2].ToUtf8(), "");
}

TEST_F(BottomBarTest, TheMoveButtonShowsOnceMovingIsUnlockedAndStartsMovingTheBuilding) {
  Put(POS(4, 4), ids::SHOP);
  auto before = Bar(POS(4, 4));
  DrawList(*before);
  // Element 72 is the layout with the details button alone; it is shown while element 73 is not.
  EXPECT_TRUE(Has(Shown(*before), 72));
  EXPECT_FALSE(Has(Shown(*before), 73));
  // The unlock is kept in the save data, so a second panel is opened after setting it.
  AppData::GetInstance().SetSaveI(AppData::SAVEI_UNLOCK_REPLACE, 1);
  auto after = Bar(POS(4, 4));
  const auto texts = Texts(*after);
  EXPECT_TRUE(Contains(texts, "詳細"));
  EXPECT_TRUE(Contains(texts, "配置換え"));
  // Both register their areas with the press of their keys.
  int32_t keys = 0;
  for (const auto& a : KeyAreas()) keys |= 1 << (a->value - 0x10000);
  // Each area's value is 0x10000 plus its key number, so 0x10003 sets bit 3. Comparing the whole
  // mask also rules out further keys.
  EXPECT_EQ(keys, 1 << 3 | 1 << 5);
  // The move button's tap (from the eleventh update on) starts the move
  // mode with the camera on the building, the building already picked up,
  // and the main mode to come back to once it is set down.
  town->ChangeState(GameForm::STATE_MAIN);
  for (int32_t i = 0; i < 10; ++i) after->Update();
  // The press is set after the waiting updates, so only the next Update sees it.
  host->pulseKeys = Mask(KeyID::_5);
  after->Update();
  EXPECT_TRUE(town->isCurrentState(GameForm::STATE_REPLACE));
  // Stops the test here when the position is null, as the following lines read through it.
  ASSERT_NE(town->buildStartPos_, nullptr) << "the building is picked up";
  EXPECT_EQ(town->buildStartPos_->X, 4);
  EXPECT_EQ(town->buildStartPos_->Y, 4);
  EXPECT_EQ(town->replaceType_, GameForm::REPLACE_TYPE::DIRECT);
}

TEST_F(BottomBarTest, TheBodyStripAndTargetBadgeFollowTheOrientation) {
  Put(POS(4, 4), ids::HOUSE, 2);
  struct Case {
    int32_t w, h;
    bool portrait;
  } cases[] = {{240, 320, true}, {400, 240, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    // The size is set before the panel is made, so its layout is worked out for this orientation.
    view->SetSize(c.w, c.h);
    auto bar = Bar(POS(4, 4));
    // Set after the updates in Bar and drawn without another one, so the badge can be checked on a
    // plain house.
    bar->viewTartgetRemainNum_ = true;  // as a facility with open targets
    DrawList(*bar);
    const auto shown = Shown(*bar);
    // In portrait the body sits at 320 - 40 - 38 = 242, in landscape at 240 - 40 - 1 = 199. The
    // 240-pixel body is centred, giving x = 0 and x = 80.
    EXPECT_EQ(bar->Elem(3).y, c.h - 40 - (c.portrait ? 38 : 1));
    EXPECT_EQ(bar->Elem(3).x, (c.w - 240) / 2);
    EXPECT_EQ(Has(shown, 54), !c.portrait) << "the brown strip";
    if (!c.portrait) {
      EXPECT_EQ(bar->Elem(54).drawn.width, c.w + 1);
    }
    EXPECT_EQ(Has(shown, 62), c.portrait);
    EXPECT_EQ(Has(shown, 59), !c.portrait);
  }
}

// The pulse advances with drawing, as no Update runs inside the loop. The 81 draws cover two full
// periods and the first draw of a third, so each alpha from 0 to 40 has a partner 40 draws later.
TEST_F(BottomBarTest, TheRebuildMarkPulsesEveryFortyDrawsAndANewPanelStartsAgain) {
  MapBuilding& b = Put(POS(4, 4), ids::SHOP);
  b.isPossibleRebuilding_ = true;
  auto bar = Bar(POS(4, 4));
  std::vector<int32_t> alpha;
  for (int32_t i = 0; i < 81; ++i) {
    DrawList(*bar);
    ASSERT_TRUE(Has(Shown(*bar), 7));
    alpha.push_back(bar->Elem(7).drawn.alpha);
  }
  EXPECT_EQ(*std::min_element(alpha.begin(), alpha.end()), 192);
  EXPECT_EQ(*std::max_element(alpha.begin(), alpha.end()), 255);
  for (size_t i = 0; i + 40 < alpha.size(); ++i) EXPECT_EQ(alpha[i], alpha[i + 40]) << i;
  auto again = Bar(POS(4, 4));
  DrawList(*again);
  // The first panel has drawn 81 times by now, so an equal first value shows that the pulse is
  // counted per panel.
  EXPECT_EQ(again->Elem(7).drawn.alpha, alpha[0]);
  b.isPossibleRebuilding_ = false;
  // The mark goes only after an Update, which reads the building's flag again.
  bar->Update();
  DrawList(*bar);
  EXPECT_FALSE(Has(Shown(*bar), 7));
}

TEST_F(BottomBarTest, TheTownGetsThePanelThroughTheHudMakers) {
  InstallTownHud();
  struct Reset {
    // The makers are installed globally; the destructor removes them even when a failed ASSERT
    // leaves the test early.
    ~Reset() { Service<TownHudServices>::Install(nullptr); }
  } reset;
  Put(POS(4, 4), ids::SHOP);
  auto panel = TownHudServices::Get()->MakeBottomBar(*town, *map, POS(4, 4));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->GetPos().Equals(POS(4, 4)));
  EXPECT_EQ(panel->GetBarHeight(), 20);
  panel->Update();
  BeginFrame();
  // Nothing is compared after this draw; it has only to complete on a panel obtained through the
  // service.
  panel->Draw(g);
}

}  // namespace btm_bar_test
