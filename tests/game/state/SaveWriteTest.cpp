// The game save and the system save written as records of store 0: the
// record that stood there becomes the backup only when it still loads, the
// slot summary follows the game, and the ending records one high score per
// map.
#include <gtest/gtest.h>

#include "framework/io/runtime/Config.h"
#include "framework/io/storage/RecordStore.h"
#include "game/state/AppData.h"
#include "game/state/HighScore.h"
#include "game/state/SaveFormRoom.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/framework/io/storage/StorageTestSupport.h"
#include "tests/game/state/StateFixture.h"
#include "tests/support/CountedNew.h"

namespace ardel::game::testing {
namespace {

using stage::io::RecordStore;

class SaveWriteTest : public storage_test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    RecordStore::Setup();
  }
  // The player's program while it lives: no debug log (of the saves' sizes).
  struct QuietLog {
    QuietLog() { stage::Config::PRINT = false; }
    ~QuietLog() { stage::Config::PRINT = true; }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
  };
};

TEST_F(SaveWriteTest, EachSaveKeepsThePreviousRecordAsItsBackup) {
  AppData& app = FreshState();
  app.currentSaveSlot_ = 1;
  app.SetMoney(111);
  app.SaveGame(false, true);
  app.SetMoney(222);
  app.SetSaveI(AppData::SAVEI_YEAR, 3);
  app.SetSaveI(AppData::SAVEI_MONTH, 2);
  app.SetSaveI(AppData::SAVEI_HOLIDAY, 1);
  app.SaveGame(false, true);
  auto store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE2)).lngs[AppData::SAVEL_MONEY], 222);
  EXPECT_EQ(AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE2_BACKUP)).lngs[AppData::SAVEL_MONEY], 111);
  const auto sys = AppData::LoadSystemSave(store->ReadRecord(AppData::RSSYS_SYSSAVE));
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE2_DATE], 30201);
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE2_MONEY], String(u"222"));
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE1_DATE], -1);
  EXPECT_EQ(AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE2)).ints[AppData::SAVEI_APP_VER], 148);
}

// A save written again (as the autosave writes it) writes the game's and the
// system's forms into room the previous save let go of: in the player's
// program (no debug log of the sizes) it allocates nothing, and both records
// read back as what was saved.
TEST_F(SaveWriteTest, ASaveWrittenAgainAllocatesNothing) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  const QuietLog quiet;
  AppData& app = FreshState();
  const auto counted = [&app](int64_t money) {
    app.SetMoney(money);
    const uint64_t before = ardel::testing::NewCount();
    app.SaveGame(false, true);
    return ardel::testing::NewCount() - before;
  };
  (void)counted(100);
  (void)counted(101);
  EXPECT_EQ(counted(102), 0u);
  auto store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE1)).lngs[AppData::SAVEL_MONEY], 102);
  EXPECT_EQ(AppData::LoadSystemSave(store->ReadRecord(AppData::RSSYS_SYSSAVE)).strs[AppData::SYSSAVES_SAVE1_MONEY],
            String(u"102"));
}

// A town grown well past its last save (here by a long queue of waiting
// events) and readied as the town opens readies it, saves as a save written
// again: its blobs, its forms and its record find room, and it reads back
// whole.
TEST_F(SaveWriteTest, ATownGrownSinceItsLastSaveAndReadiedSavesWithoutAllocating) {
  if (!ardel::testing::NewCounted()) GTEST_SKIP() << "allocations are not counted under the sanitizers";
  const QuietLog quiet;
  AppData& app = FreshState();
  app.SaveGame(false, true);
  app.SaveGame(false, true);
  constexpr int32_t kWaiting = 4000;
  const Array<Array<int32_t>> script{Array<int32_t>{11, 2, 3, 4}, Array<int32_t>{19, 4, 5, 6}};
  for (int32_t i = 0; i < kWaiting; ++i) app.delayEvents_.emplace_back(script, 1, i, Array<int32_t>{i});
  app.ReadySaveBlobs();
  const uint64_t before = ardel::testing::NewCount();
  app.SaveGame(false, true);
  EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  app.delayEvents_.clear();
  app.LoadGame(0);
  ASSERT_EQ(app.delayEvents_.size(), static_cast<size_t>(kWaiting));
  EXPECT_EQ(app.delayEvents_.back().wait_, kWaiting - 1);
}

TEST_F(SaveWriteTest, ARecordThatNoLongerLoadsIsNotCopiedOverTheBackup) {
  AppData& app = FreshState();
  app.SetMoney(111);
  app.SaveGame(false, true);
  app.SaveGame(false, true);
  auto store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(AppData::RSSYS_SAVE1, ByteArray{0, 0, 0, 5, 0, 0});
  app.SetMoney(333);
  app.SaveGame(false, true);
  EXPECT_EQ(AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE1)).lngs[AppData::SAVEL_MONEY], 333);
  EXPECT_EQ(AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE1_BACKUP)).lngs[AppData::SAVEL_MONEY], 111);
}

// The ending asks for its screen by class name: the registered maker makes
// it, and the game is saved with the ending marked.
TEST_F(SaveWriteTest, TheEndingMakesItsRegisteredScreenAndSavesTheGame) {
  AppData& app = FreshState();
  app.currentSaveSlot_ = 0;
  std::vector<std::string> made;
  ScreenRegistry::Register(u"SubFormEndingSub", [&made](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    made.push_back(r.name.ToUtf8());
    return std::make_shared<stage::form::FormBase>(1);
  });
  app.StartEnding(4);
  ScreenRegistry::Register(u"SubFormEndingSub", {});
  EXPECT_EQ(made, std::vector<std::string>{"SubFormEndingSub"});
  const auto saved = AppData::LoadGameSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SAVE1));
  EXPECT_EQ(saved.ints[AppData::SAVEI_ENDING], 1);
}

TEST_F(SaveWriteTest, ABackupThatCannotBeWrittenFailsTheSaveAndLeavesTheRecordsAsTheyWere) {
  struct Case {
    const char* backupFile;
    int32_t record;
  } cases[] = {{"0004", AppData::RSSYS_SAVE1}, {"0003", AppData::RSSYS_SYSSAVE}};
  for (const Case& c : cases) {
    AppData& app = FreshState();
    app.SetMoney(111);
    app.SaveGame(false, true);
    app.SaveGame(false, true);
    auto store = RecordStore::OpenRecordStore(0);
    const std::vector<uint8_t> before = store->ReadRecord(c.record).ToVector();
    auto faulty = InstallFaulty();
    const std::string name = c.backupFile;
    faulty->deny = [name](const auto& p) { return p.filename() == name; };
    app.SetMoney(333);
    EXPECT_ANY_THROW(app.SaveGame(false, true)) << c.backupFile;
    faulty->deny = nullptr;
    EXPECT_EQ(store->ReadRecord(c.record).ToVector(), before) << c.backupFile;
  }
}

TEST_F(SaveWriteTest, EndingTwiceOnOneMapKeepsOneHighScoreWithTheLargerScore) {
  AppData& app = FreshState();
  app.save_.lngs[AppData::SAVEL_HIGH_SCORE] = 50;
  app.StartEnding(4);
  app.save_.lngs[AppData::SAVEL_HIGH_SCORE] = 30;
  app.StartEnding(4);
  ASSERT_EQ(app.highScoreList_.size(), 1u);
  EXPECT_EQ(app.highScoreList_[0]->value_, 50);
  EXPECT_TRUE(app.isFinishEnding());
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_GAME_LOOP_NUM), 1);
  EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_UNLOCK_FAST_MODE), 1);
  const auto sys = AppData::LoadSystemSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SYSSAVE));
  java::io::ByteArrayInputStream in(sys.bins[AppData::SYSSAVEB_HIGH_SCORE]);
  EXPECT_EQ(stage::util::StreamUtil::ReadInt(in), 1);
  HighScore h;
  h.Deserialize(in);
  EXPECT_EQ(h.mapId_, 4);
  EXPECT_EQ(h.value_, 50);
}

}  // namespace
}  // namespace ardel::game::testing
