// The real-estate office on the town map tests' types: no household (the
// count 0/50, the blank rows, the secretary's hint), a household of four
// showing its first three with the first's family name, a baby drawn as
// the pram, more than four households scrolling, back leaving everything
// as it was, and a household removed with its house, called back from the
// office and placed again by the town screen, living in it in the saved
// map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/io/stream/InputStream.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/facilities/SubFormRealState.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace real_state_test {

using Office = SubFormRealStateSub;
using T = ChipModelData::TYPE;
constexpr int32_t OFFICE = 3100;

// Rows are told apart by CurrentRow(), which is negative for elements drawn outside a list row, so
// those leave no entry. A (uid, row) pair in cells means that the element went through
// OnDrawElement for that row.
class SeenOffice : public Office {
 public:
  using Office::Office;
  // Grows with every frame drawn and is never emptied here, so a test that wants one frame's cells
  // clears it first, as OpenOffice does.
  std::vector<std::pair<int32_t, int32_t>> cells;  // uid, row
  bool InRow(int32_t uid, int32_t row) const {
    return std::find(cells.begin(), cells.end(), std::make_pair(uid, row)) != cells.end();
  }

 protected:
  void OnDrawElement(Graphics& g, ElementState& e) override {
    Office::OnDrawElement(g, e);
    if (CurrentRow() >= 0) cells.emplace_back(e.def->uid, CurrentRow());
  }
};

class RealStateTest : public ConstructionRulesTest {
 protected:
  std::shared_ptr<MapBuilding> office;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    auto type = Listed(OFFICE, T::BUILDING_1x1, 1, u"不動産屋");
    type->category_ = ChipModelData::CATEGORY::REAL_ESTATE;
    // The house type is listed beside the office because Household looks up its record by
    // ids::HOUSE.
    Start({type, Listed(ids::HOUSE, T::HOUSE, 1, u"家")});
    map->Build(POS(1, 1), 0, OFFICE, false, 1, 0, false, true);
    office = map->FindBuilding(1, 1);
    GameForm::current_ = town->town.get();
  }
  void TearDown() override {
    // current_ holds a plain pointer taken from town->town, so it is reset before the base class
    // tears its own state down.
    GameForm::current_ = nullptr;
    ScreenRegistry::Clear();
    ConstructionRulesTest::TearDown();
  }
  static std::shared_ptr<Citizen> Resident(const std::string& id, const char16_t* family, int32_t age) {
    auto c = std::make_shared<Citizen>();
    // Widens each char by itself, which is right only for ASCII ids.
    c->id_ = String(std::u16string(id.begin(), id.end()));
    c->familyName_ = family;
    c->age_ = age;
    return c;
  }
  // A household of `n` residents of the family `family`, the `baby`th one a baby.
  void Household(const char16_t* family, int32_t n, int32_t baby = -1) {
    // Puts the household straight into the map's backup list without building or removing a house.
    // The default baby of -1 matches no index, so all residents are adults.
    auto h = std::make_shared<BackupHouse>();
    h->modelData_ = TypeRecord(ids::HOUSE)->data_;
    // Only the first resident carries the family name and the rest get another one, so a row
    // showing the family name must have taken it from the first. Ids join the household's index
    // and the resident's: the second resident of the first household is "r01".
    for (int32_t i = 0; i < n; ++i)
      h->citizenList_.push_back(Resident("r" + std::to_string(map->backupHouseList_.size()) + std::to_string(i),
                                         i == 0 ? family : u"他",
                                         i == baby ? CitizenData::AGE::BABY : CitizenData::AGE::ADULT));
    // Added last, because the ids above use the list's size as this household's index.
    map->backupHouseList_.push_back(h);
  }
  std::shared_ptr<SeenOffice> OpenOffice() {
    auto s = Open<SeenOffice>(office, map);
    // Drops whatever opening the screen recorded, so cells holds exactly the one frame drawn next.
    s->cells.clear();
    Frame(*s);
    return s;
  }
};

TEST_F(RealStateTest, TheHouseholdsTheirResidentsAndTheEmptyList) {
  struct Case {
    const char* name;
    std::vector<int32_t> sizes;
    int32_t baby;  // of the first household
    std::string count;
  } cases[] = {
      {"none", {}, -1, "0/50"},         {"one of four", {4}, -1, "1/50"},      {"a baby second", {2}, 1, "1/50"},
      {"three", {1, 2, 3}, -1, "3/50"}, {"five", {1, 1, 1, 1, 1}, -1, "5/50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one map, so the households of the case before must go.
    map->backupHouseList_.clear();
    // Only the first household gets the name 山田 and the case's baby, so the checks on row 0 cannot
    // pass with another household's data.
    for (size_t i = 0; i < c.sizes.size(); ++i) Household(i == 0 ? u"山田" : u"佐藤", c.sizes[i], i == 0 ? c.baby : -1);
    auto s = OpenOffice();
    const int32_t n = static_cast<int32_t>(c.sizes.size());
    EXPECT_EQ(s->isListZero_, n == 0);
    EXPECT_EQ(s->remainNum_, n);
    EXPECT_EQ(s->stockMax_, 50);
    EXPECT_EQ(s->Elem(24).cache.shown.ToUtf8(), c.count) << "the drawn count";
    EXPECT_EQ(s->Elem(20).shownThisFrame, n == 0) << "the secretary";
    EXPECT_EQ(s->Elem(22).shownThisFrame, n == 0) << "her hint";
    EXPECT_EQ(s->familyNameList_.Length(), n);
    if (n == 0) {
      EXPECT_FALSE(s->InRow(32, 0)) << "blank rows";
      // The checks below read sizes[0] and the first row, which do not exist without a household.
      continue;
    }
    EXPECT_EQ(s->familyNameList_[0].ToUtf8(), "山田");
    // Slot k has two elements, uid 40 + 2k and 41 + 2k, and at most one may be drawn. With two
    // residents and the baby second, slot 0 draws 41, slot 1 draws 42 and slot 2 neither 44 nor
    // 45. A fourth resident has no slot.
    for (int32_t k = 0; k < 3; ++k) {
      const bool used = k < c.sizes[0];
      EXPECT_EQ(s->view_[static_cast<size_t>(k)][0], used) << k;
      const bool baby = k == c.baby;
      EXPECT_EQ(s->baby_[static_cast<size_t>(k)][0], baby) << k;
      EXPECT_EQ(s->InRow(40 + 2 * k, 0), used && baby) << "the pram, slot " << k;
      EXPECT_EQ(s->InRow(41 + 2 * k, 0), used && !baby) << "the figure, slot " << k;
    }
    // The last row in view: row 2 with three households, row 3 with five.
    EXPECT_TRUE(s->InRow(32, std::min(n, 4) - 1));
    if (n > 4) {
      EXPECT_FALSE(s->InRow(32, 4)) << "the fifth row is below the four seen";
    }
  }
}

TEST_F(RealStateTest, BackLeavesTheListAndTheTownAsTheyWere) {
  Household(u"山田", 2);
  // Taken before the office opens, so a change made by opening it would show as well.
  const int32_t state = town->town->state_;
  auto s = OpenOffice();
  Frame(*s, Mask(KeyID::SOFT2));
  Frame(*s);
  EXPECT_TRUE(Closing(*s));
  EXPECT_EQ(sound->se.back(), 7);
  EXPECT_EQ(map->backupHouseList_.size(), 1u);
  EXPECT_EQ(town->town->state_, state);
  EXPECT_EQ(town->town->bkHouse_, nullptr);
}

TEST_F(RealStateTest, AHouseholdCalledBackLivesInItsHouseAgainInTheSavedMap) {
  // A house with its household, removed: the map keeps the household.
  map->Build(POS(5, 5), 1, ids::HOUSE, false, 1, 0, false, true);
  auto house = map->FindBuilding(5, 5);
  ASSERT_NE(house, nullptr);
  auto mother = Resident("00000000-0000-0000-0000-00000000000a", u"山田", CitizenData::AGE::ADULT);
  auto son = Resident("00000000-0000-0000-0000-00000000000b", u"山田", CitizenData::AGE::CHILD);
  house->citizenList_ = {mother, son};
  // The flag alone leaves the house standing; RemoveClearedBuildings then takes it off the map and
  // moves its household to the backup list.
  house->delete_ = true;
  map->RemoveClearedBuildings(false);
  ASSERT_EQ(map->FindBuilding(5, 5), nullptr);
  ASSERT_EQ(map->backupHouseList_.size(), 1u);
  // Called back from the office: the town places its house again.
  RegisterFacilityScreens();
  const auto maker = ScreenRegistry::Find(u"SubFormRealStateSub");
  ASSERT_TRUE(maker);
  // The arguments begin with the office's position, (1, 1). This screen is checked for its type
  // only; the selection below runs on the one from OpenOffice.
  auto made = maker(ScreenRequest{String(u"SubFormRealStateSub"), {1, 1, 0}, String()});
  ASSERT_NE(std::dynamic_pointer_cast<Office>(made), nullptr);
  auto s = OpenOffice();
  ASSERT_EQ(s->familyNameList_[0].ToUtf8(), "山田");
  EXPECT_FALSE(s->OnSelectedScrollList(0));
  GameForm& form = *town->town;
  EXPECT_EQ(form.state_, GameForm::STATE_RESTORE_HOUSE);
  // Compares pointers: the form holds the very household that is still in the backup list, which
  // it leaves only once the house is placed.
  EXPECT_EQ(form.bkHouse_, map->backupHouseList_[0]);
  EXPECT_TRUE(Closing(*s));
  // (7, 7) differs from the old position (5, 5), so a house found there can only come from this
  // touch.
  form.TouchEvent_RestoreHouse(POS(7, 7));
  EXPECT_TRUE(map->backupHouseList_.empty());
  EXPECT_EQ(form.state_, GameForm::STATE_MAIN);
  // In the saved map the house at (7, 7) holds the household.
  const auto bytes = Written([&](auto& os) { map->Serialize(os); });
  // The map is saved in two parts, both written before either is read. The loaded map takes them
  // in the same order, and is checked only after the second.
  const auto final = Written([&](auto& os) { map->FinalSerialize(os); });
  auto loaded = std::make_shared<Map>();
  java::io::ByteArrayInputStream in(ByteArray::FromVector(bytes));
  loaded->Deserialize(in);
  java::io::ByteArrayInputStream inFinal(ByteArray::FromVector(final));
  loaded->FinalDeserialize(inFinal);
  auto placed = loaded->FindBuilding(7, 7);
  ASSERT_NE(placed, nullptr);
  ASSERT_EQ(placed->citizenList_.size(), 2u);
  // Loading creates new residents, so they are matched by id, and in their old order.
  EXPECT_EQ(placed->citizenList_[0]->id_, mother->id_);
  EXPECT_EQ(placed->citizenList_[1]->id_, son->id_);
  EXPECT_TRUE(loaded->backupHouseList_.empty());
}

}  // namespace real_state_test
