// A whole game year headless on the bundled data: a new game on the bundled
// map runs through the town driver, is saved, loaded in a fresh process and
// saved again to the same bytes; the same seed gives the same bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "framework/io/codec/Encrypter.h"
#include "framework/io/storage/DataFolder.h"
#include "game/data/LibRandom.h"
#include "game/map/MapTownServices.h"
#include "game/state/Event.h"
#include "game/state/TownDriver.h"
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
  std::vector<uint8_t> RunYear(int32_t seed, bool growth = false) {
    LibRandom::SetRandSeed(seed);
    AppData& app = NewGameOnBundledMap();
    const int32_t citizensBefore = TownServices::Get()->CitizenCount();
    TownDriver driver;
    for (int32_t i = 0; i < kYear; ++i) {
      driver.Pass(true);
      driver.Frame();
    }
    EXPECT_EQ(app.GetYear(), 2);
    EXPECT_EQ(app.GetMonth(), 0);
    EXPECT_EQ(app.GetHour(), 0);
    const Event* yearly = app.FindEvent(0);
    EXPECT_TRUE(yearly && yearly->execNum_ >= 1);
    if (growth) {
      EXPECT_GT(TownServices::Get()->CitizenCount(), citizensBefore);
      EXPECT_GT(TownServices::Get()->TotalBuildCount(), 0);
      const Event* rent = app.FindEvent(6);
      EXPECT_TRUE(rent && rent->execNum_ >= 1);
    }
    app.SaveGame(false, true);
    return StoredRecord(AppData::RSSYS_SAVE1);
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
// like the town through their visits, apply for an empty house and move in,
// then walk home through the residents' life steps. The home steps are
// built; the prospective residents' records, the visit outcomes and the
// move-in are not yet, so a town without a player still neither grows nor
// builds, and this stays off.
TEST_F(EndToEndTest, DISABLED_AYearMovesResidentsInCompletesABuildingAndCollectsTheRent) { RunYear(2026, true); }

}  // namespace
}  // namespace ardel::game::testing
