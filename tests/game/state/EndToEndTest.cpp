// A whole game year headless on the bundled data: a new game on the bundled
// map runs through the town driver, is saved, loaded in a fresh process and
// saved again to the same bytes; the same seed gives the same bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "framework/io/codec/Encrypter.h"
#include "framework/io/storage/DataFolder.h"
#include "game/data/LibRandom.h"
#include "game/map/Map.h"
#include "game/map/MapTownServices.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/MapServices.h"
#include "game/people/PeopleSetup.h"
#include "game/state/Event.h"
#include "game/state/TownDriver.h"
#include "game/state/services/StateServices.h"
#include "game/state/services/TownServices.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

constexpr const char* kChildDir = "ARDEL_END_TO_END_DIR";
constexpr int32_t kYear = 8 * 13 * 200;

// What the run installs of the areas above the state: the map's save
// passes and its town services (the map's ticks and counts).
void InstallTown() {
  InstallMapSavePasses();
  MapTownServices::Install();
}

void UseDefaultRecordKey() {
  stage::util::Encrypter::SetEncryptionKey(ByteArray::FromRange(stage::util::Encrypter::DEFAULT_RECORD_KEY.begin(),
                                                                stage::util::Encrypter::DEFAULT_RECORD_KEY.end()));
}

// The child: loads slot 1 as the program's start-up does and saves it.
TEST(EndToEndChild, LoadsAndSavesTheSlot) {
  const char* dir = std::getenv(kChildDir);
  if (!dir) GTEST_SKIP() << "runs only as the child of the end-to-end test";
  stage::io::DataFolder::Set(dir);
  UseDefaultRecordKey();
  stage::io::RecordStore::Setup();
  InstallTown();
  AppData& app = FreshState();
  ASSERT_TRUE(app.LoadSystem());
  app.LoadGame(0);
  app.SaveGame(false, true);
}

class EndToEndTest : public GameRunFixture {
 protected:
  void SetUp() override {
    GameRunFixture::SetUp();
    InstallTown();
  }
  // A year from `seed`; answers the slot's record after the final save.
  // With `growth`, also checks the signs of a living town: residents moved
  // in, a construction completed, the last season's event (rent) fired.
  // `each`, when given, runs after every pass.
  std::vector<uint8_t> RunYear(int32_t seed, bool growth = false, const std::function<void()>& each = {}) {
    LibRandom::SetRandSeed(seed);
    AppData& app = NewGameOnBundledMap();
    if (growth) FirstResidentArrives(*app.mapList_.front());
    const int32_t citizensBefore = TownServices::Get()->CitizenCount();
    TownDriver driver;
    // The night's clock waits for residents still awake, so a year with
    // residents takes some passes more than its frames.
    for (int32_t i = 0; (i < kYear || app.GetYear() < 2) && i < 2 * kYear; ++i) {
      driver.Pass(true);
      driver.Frame();
      if (each) each();
    }
    EXPECT_EQ(app.GetYear(), 2);
    EXPECT_EQ(app.GetMonth(), 0);
    EXPECT_EQ(app.GetHour(), 0);
    const Event* yearly = app.FindEvent(0);
    EXPECT_TRUE(yearly && yearly->execNum_ >= 1);
    if (growth) {
      EXPECT_GT(TownServices::Get()->CitizenCount(), citizensBefore);
      // A house the newcomers moved into has finished building its
      // lived-in model.
      int32_t finished = 0;
      for (const auto& b : app.mapList_.front()->buildingList_) {
        finished += b->IsHouse() && !b->IsEmpty() && !app.mapList_.front()->IsConstructing(*b) ? 1 : 0;
      }
      EXPECT_GT(finished, 0);
      const Event* rent = app.FindEvent(6);
      EXPECT_TRUE(rent && rent->execNum_ >= 1);
    }
    app.SaveGame(false, true);
    return StoredRecord(AppData::RSSYS_SAVE1);
  }
  // As the new-game screen starts a town: the chosen resident kind is found
  // with its satisfaction full, and its first prospective resident steps
  // out of the transport building.
  static void FirstResidentArrives(Map& map) {
    constexpr int32_t kFirstKind = 0;
    auto town = TownServices::Get();
    town->FindPreCitizen(kFirstKind);
    town->FillPreCitizenSatisfaction(kFirstKind);
    auto citizen =
        Service<MapServices>::Get()->NewCitizen(kFirstKind, CitizenData::AGE::ADULT, Map::GetNewCitizenId(), String());
    ASSERT_TRUE(citizen);
    for (const auto& b : map.GetBuildingList(true)) {
      if (!b->IsPTransport() || !b->pos_) continue;
      map.AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, kFirstKind, citizen->id_,
                    citizen->age_, *b->pos_, citizen, nullptr);
      return;
    }
    FAIL() << "the bundled map has no transport building";
  }
  // Runs the child that loads and saves the slot.
  void LoadAndSaveInAFreshProcess() {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv(kChildDir, dataDir_.c_str(), 1);
      execl("/proc/self/exe", "end-to-end-child", "--gtest_filter=EndToEndChild.LoadsAndSavesTheSlot", nullptr);
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }
};

TEST_F(EndToEndTest, AYearSavedLoadedInAFreshProcessAndSavedAgainKeepsItsBytesAndItsSeed) {
  const auto saved = RunYear(2026);
  ASSERT_FALSE(saved.empty());
  LoadAndSaveInAFreshProcess();
  EXPECT_EQ(StoredRecord(AppData::RSSYS_SAVE1), saved);
  // The same seed, the same year.
  EXPECT_EQ(RunYear(2026), saved);
}

// Residents arrive as prospective residents at the transport buildings,
// like the town through their visits, apply for an empty house and move in
// (with no player, the move-in screen's off-device answer takes the first
// group), then walk home through the residents' life steps.
TEST_F(EndToEndTest, AYearMovesResidentsInCompletesABuildingAndCollectsTheRent) {
  InstallPeopleServices();
  RunYear(2026, true);
  Service<MapServices>::Install(nullptr);
  Service<TownServices>::Install(nullptr);
  Service<StateServices>::Install(nullptr);
}

// Residents pay for their visits out of their own money; once the first they
// brought is spent they earn again (a job or work outside the town), so a
// town nobody plays goes on visiting: some adult who has spent is paid later.
TEST_F(EndToEndTest, AYearsResidentsEarnAgainAfterSpendingTheirMoney) {
  InstallPeopleServices();
  struct Purse {
    int32_t last = 0;
    bool spent = false, earned = false;
  };
  std::map<std::string, Purse> purses;
  RunYear(2026, true, [&] {
    Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) {
      if (!c || !c->IsAge(CitizenData::AGE::ADULT)) return;
      auto [it, first] = purses.try_emplace(c->id_.ToUtf8(), Purse{c->money_});
      Purse& p = it->second;
      if (!first && c->money_ < p.last) p.spent = true;
      // (a facility's visit may hand back a few coins by chance: more than
      // that at once is pay)
      if (p.spent && c->money_ > p.last + 5) p.earned = true;
      p.last = c->money_;
    });
  });
  int32_t spent = 0, earned = 0;
  for (const auto& [id, p] : purses) spent += p.spent ? 1 : 0, earned += p.earned ? 1 : 0;
  EXPECT_GT(spent, 0) << "residents paid for visits";
  EXPECT_GT(earned, 0) << "of " << purses.size() << " adults, " << spent << " spent money and none earned any again";
  Service<MapServices>::Install(nullptr);
  Service<TownServices>::Install(nullptr);
  Service<StateServices>::Install(nullptr);
}

}  // namespace
}  // namespace ardel::game::testing
