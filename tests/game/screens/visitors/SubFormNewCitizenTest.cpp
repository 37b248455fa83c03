// The new resident announcement on the bundled tables, as a table of town
// sizes (nobody yet, one resident, ten, more than ten): the newcomer's
// number in the town, the crowd of at most ten earlier residents drawn in
// its places, the caption of a first generation or of a child come back,
// and the opener's callback run once when the player closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/map/Map.h"
#include "game/people/Resident.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/map/MapFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace new_citizen_test {

using KeyID = SubFormEx::KeyID;

class NewCitizenTest : public GameScreenTest {
 protected:
  std::shared_ptr<Map> map;
  std::shared_ptr<CitizenData> kind;

  void SetUp() override {
    GameScreenTest::SetUp();
    LoadBundled();
    AppData::Create();
    map = StartMap(Layout(10, 10));
    for (const auto& d : Data::GetInstance().citizenData().Slots())
      if (d && d->type_ == CitizenData::TYPE::CITIZEN && !kind) kind = d;
  }
  std::shared_ptr<Citizen> Person(const std::string& id, int32_t generation) {
    auto c = std::make_shared<Citizen>();
    Resident::Init(*c, kind, CitizenData::AGE::ADULT, String::FromUtf8(id), String(), nullptr, Array<String>(0));
    c->generationCount_ = generation;
    return c;
  }
};

TEST_F(NewCitizenTest, TheNumberAndTheCrowdFollowTheTownsResidents) {
  ASSERT_TRUE(kind);
  struct Case {
    int32_t residents, generation;
  } cases[] = {{0, 1}, {1, 1}, {10, 1}, {13, 1}, {3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.residents);
    map->dictionaryCitizenList_.clear();
    for (int32_t i = 0; i < c.residents; ++i) {
      auto r = Person("r" + std::to_string(i), 1);
      map->dictionaryCitizenList_.emplace_back(r->id_, r);
    }
    int closed = 0;
    auto s = SubForm::Create<SubFormNewCitizenSub>(Person("new", c.generation), [&closed] { ++closed; });
    host->top = s;
    for (int i = 0; i < 12; ++i) Frame(*s);
    EXPECT_EQ(s->totalCitizenNum_, c.residents + 1) << "the newcomer's number";
    DrawList(*s);
    const auto shown = Shown(*s);
    const int32_t crowd = std::min(c.residents, SubFormNewCitizen::kCrowd);
    for (int32_t i = 0; i < SubFormNewCitizen::kCrowd; ++i) {
      EXPECT_EQ(s->viewCitizenList_[i], i < crowd) << "crowd place " << i;
      EXPECT_EQ(Has(shown, 10 + 2 * i), i < crowd) << "crowd sprite " << 10 + 2 * i;
    }
    EXPECT_TRUE(Has(shown, 5)) << "the newcomer";
    EXPECT_TRUE(Has(shown, 8)) << "its number's balloon";
    EXPECT_EQ(Has(shown, 31), c.generation == 1) << "\"新しい住民が増えました\"";
    EXPECT_EQ(Has(shown, 32), c.generation != 1) << "\"巣立った子供が戻ってきました\"";
    EXPECT_EQ(String(s->newCitizenName_).ToUtf8(), String(Resident::GetName(*s->NewCitizen())).ToUtf8());
    // The back key (a tap anywhere) closes it, running the callback once.
    s->OnTouch(KeyID::SOFT2);
    s->OnTouch(KeyID::SOFT2);
    for (int i = 0; i < 30 && !s->IsFinished(); ++i) Frame(*s);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Closing(*s));
  }
}

// The announcement asked for by name: the resident of the request's id,
// whose closing runs the request's notice once; an unknown or missing id
// opens nothing.
TEST_F(NewCitizenTest, TheMakerByNameAnnouncesTheResidentOfTheRequestsId) {
  ASSERT_TRUE(kind);
  ScreenRegistry::Clear();
  RegisterNewCitizenScreens();
  auto r = Person("known", 1);
  map->dictionaryCitizenList_.emplace_back(r->id_, r);
  auto maker = ScreenRegistry::Find(String(u"SubFormNewCitizenSub"));
  ASSERT_TRUE(maker);
  int notices = 0;
  auto s = std::dynamic_pointer_cast<SubFormNewCitizenSub>(
      maker(ScreenRequest{String(u"SubFormNewCitizenSub"), {}, r->id_, [&notices](bool) { ++notices; }}));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->NewCitizen(), r);
  host->top = s;
  for (int i = 0; i < 12; ++i) Frame(*s);
  s->OnTouch(KeyID::SOFT2);
  for (int i = 0; i < 30 && !s->IsFinished(); ++i) Frame(*s);
  EXPECT_EQ(notices, 1);
  for (const char16_t* id : {u"nobody", u""})
    EXPECT_EQ(maker(ScreenRequest{String(u"SubFormNewCitizenSub"), {}, String(id)}), nullptr);
  ScreenRegistry::Clear();
}

}  // namespace new_citizen_test
