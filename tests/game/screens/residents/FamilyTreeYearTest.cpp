// The family tree of a resident born in a headless year of the bundled
// data: a married couple, each with its parents on record, lives in a house
// of the bundled town; the year runs through the town driver until the
// house's morning gives them a child; the game is saved and loaded back, and
// the information screen opened on the child from the loaded records shows
// on its family-tree page (the names its page draws) the father, the mother
// and the four grandparents the saved records name, and the child's own
// generation.
#include <gtest/gtest.h>

#include <string>

#include "game/data/LibRandom.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/state/TownDriver.h"
#include "tests/game/people/PeopleRunFixture.h"

namespace ardel::game::testing {
namespace family_tree_year {

constexpr int32_t kYear = 8 * 13 * 200;
constexpr int32_t kHouseModel = 1001;
using GEN = CitizenGeneration::TYPE;

class FamilyTreeYearTest : public PeopleServicesFixture {
 protected:
  void SetUp() override {
    PeopleServicesFixture::SetUp();
    saved_ = Map::GuidSource();
  }
  void TearDown() override {
    Map::GuidSource() = saved_;
    PeopleServicesFixture::TearDown();
  }

  // The name of the entry of `type` in `c`'s family records ("" without one).
  static std::string Entry(const Citizen& c, int32_t type) {
    for (const auto& g : c.generationList_)
      if (g && g->type_ == type) return g->name_.ToUtf8();
    return std::string();
  }

  std::function<void(String&)> saved_;
  int32_t guid_ = 0;
};

TEST_F(FamilyTreeYearTest, TheTreeOfAChildBornInTheYearNamesItsParentsAndGrandparentsAsSaved) {
  LibRandom::SetRandSeed(2026);
  Map::GuidSource() = [this](String& id) { id = String::FromUtf8("resident-" + std::to_string(++guid_)); };
  AppData& app = NewGameOnBundledMap();
  Map& map = *app.mapList_.front();
  auto& people = *Service<MapServices>::Get();
  const POS at(8, 16);
  map.Build(at, 2, kHouseModel, false, 0, 0, false, true);
  auto house = map.FindBuilding(at.X, at.Y);
  ASSERT_TRUE(house);
  std::vector<std::shared_ptr<Citizen>> couple;
  for (int32_t k = 0; k < 2; ++k) {
    const String id = Map::GetNewCitizenId();
    auto c = people.NewCitizen(k, CitizenData::AGE::ADULT, id, String());
    map.AddNewCitizen(*house, c);
    map.AddPsnger(CitizenData::TYPE::CITIZEN, CitizenData::CATEGORY::NONE, k, id, CitizenData::AGE::ADULT, at, c,
                  nullptr);
    couple.push_back(c);
  }
  Friendship::PairAsCouple(*couple[0], *couple[1]);
  Friendship::Married(*couple[0], *couple[1]);
  Friendship::Married(*couple[1], *couple[0]);
  // Each spouse's parents on record, as a family that moved in keeps them.
  const char16_t* parents[2][2] = {{u"潮見 源蔵", u"潮見 トメ"}, {u"浜田 勝", u"浜田 ハナ"}};
  for (int32_t k = 0; k < 2; ++k) {
    Friendship::AddGeneration(*couple[k], parents[k][0], couple[k]->data_, GEN::FATHER, String());
    Friendship::AddGeneration(*couple[k], parents[k][1], couple[k]->data_, GEN::MOTHER, String());
  }
  TownDriver driver;
  for (int32_t i = 0; app.GetYear() < 2 && app.SaveI(AppData::SAVEI_BORN_BABY_NUM) < 1 && i < 2 * kYear; ++i) {
    driver.Pass(true);
    driver.Frame();
  }
  ASSERT_EQ(app.SaveI(AppData::SAVEI_BORN_BABY_NUM), 1) << "a child born within the year";
  ASSERT_LT(app.GetYear(), 2);
  app.SaveGame(false, true);

  // The saved records, loaded as the game loads them.
  AppData& loaded = FreshState();
  ASSERT_TRUE(loaded.LoadGameOrBackup(0));
  std::shared_ptr<Citizen> child, father, mother;
  for (const auto& c : Map::GetAllCitizenList()) {
    if (c->IsAge(CitizenData::AGE::BABY)) child = c;
  }
  ASSERT_TRUE(child) << "the saved town holds the child";
  for (const auto& g : child->generationList_) {
    if (g && g->type_ == GEN::FATHER) father = Map::GetCitizen(g->citizenId_);
    if (g && g->type_ == GEN::MOTHER) mother = Map::GetCitizen(g->citizenId_);
  }
  ASSERT_TRUE(father && mother) << "the child's parents live in the saved town";
  const bool fatherFirst = father->id_ == couple[0]->id_;
  const int32_t f = fatherFirst ? 0 : 1, m = 1 - f;
  // What the saved records say, side by side with what the tree is built
  // to say: the parents by their given names (as the family records keep
  // a relative), the grandparents from each parent's own parents.
  struct Slot {
    int32_t type;
    std::string saved, expected;
  };
  const auto u8 = [](const char16_t* s) { return String(s).ToUtf8(); };
  const std::vector<Slot> slots{
      {GEN::FATHER, Entry(*child, GEN::FATHER), father->lastName_.ToUtf8()},
      {GEN::MOTHER, Entry(*child, GEN::MOTHER), mother->lastName_.ToUtf8()},
      {GEN::FATHER_GRAND_FATHER, Entry(*child, GEN::FATHER_GRAND_FATHER), u8(parents[f][0])},
      {GEN::FATHER_GRAND_MOTHER, Entry(*child, GEN::FATHER_GRAND_MOTHER), u8(parents[f][1])},
      {GEN::MOTHER_GRAND_FATHER, Entry(*child, GEN::MOTHER_GRAND_FATHER), u8(parents[m][0])},
      {GEN::MOTHER_GRAND_MOTHER, Entry(*child, GEN::MOTHER_GRAND_MOTHER), u8(parents[m][1])},
  };
  for (const Slot& s : slots) EXPECT_EQ(s.saved, s.expected) << "the saved record of slot " << s.type;
  EXPECT_EQ(Entry(*father, GEN::CHILD), child->lastName_.ToUtf8()) << "the father's saved record";
  EXPECT_EQ(Entry(*mother, GEN::CHILD), child->lastName_.ToUtf8()) << "the mother's saved record";

  // The information on the child, turned to its family tree.
  auto s = SubForm::Create<SubFormCitizenInfoSub>(loaded.mapList_.front(),
                                                  SubFormCitizenInfoSub::Citizens{father, mother, child}, child);
  s->OnChangedNumByScrollBar(SubFormCitizenInfo::TimeLineEventId::p3, 0);
  s->Update();
  EXPECT_EQ(s->GetTimeLineEventId(), SubFormCitizenInfo::TimeLineEventId::p3);
  EXPECT_EQ(s->citizenName_.ToUtf8(), Resident::GetName(*child).ToUtf8());
  for (const Slot& slot : slots) {
    SCOPED_TRACE(slot.type);
    EXPECT_TRUE(s->viewGenerationList_[slot.type]);
    EXPECT_EQ(s->generationNameList_[slot.type].ToUtf8(), slot.saved);
  }
  EXPECT_FALSE(s->viewGenerationList_[GEN::PARTNER]) << "a baby has no spouse";
  EXPECT_FALSE(s->viewGenerationList_[GEN::CHILD]);
  EXPECT_EQ(s->generationCount_, child->generationCount_);
  EXPECT_GE(child->generationCount_, 2) << "born in the town: a later generation than its parents";
}

}  // namespace family_tree_year
}  // namespace ardel::game::testing
