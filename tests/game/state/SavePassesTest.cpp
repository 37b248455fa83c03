// The new game, load and save passes over the bundled data: the merge of
// records the master data gained since a save, the slot summary and the
// bytes a save writes, damaged records with the backup taking over, and a
// failed load that leaves the game in memory as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "game/state/Event.h"
#include "game/state/HighScore.h"
#include "game/state/Item.h"
#include "game/state/Loop.h"
#include "game/state/Medal.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/Records.h"
#include "game/state/Shop.h"
#include "game/state/TownDriver.h"
#include "game/state/TownMeeting.h"
#include "game/state/TownRank.h"
#include "game/state/TownRevitalization.h"
#include "game/state/Tutorial.h"
#include "tests/game/state/GameRunFixture.h"

namespace ardel::game::testing {
namespace {

using stage::io::RecordStore;

class SavePassesTest : public GameRunFixture {};

std::vector<int32_t> Ids(const auto& list) {
  std::vector<int32_t> ids;
  for (const auto& o : list) ids.push_back(o && o->data_ ? o->data_->id_ : -1);
  return ids;
}

TEST_F(SavePassesTest, EventsAddedSinceTheSaveAreAppendedFreshAndTheListSortedById) {
  AppData& app = NewGameOnBundledMap();
  ASSERT_GE(app.eventList_.size(), 5u);
  const size_t all = app.eventList_.size();
  // A save made before three records existed: their objects are missing,
  // and the saved order is not the id order.
  std::vector<int32_t> dropped;
  for (int k = 0; k < 3; ++k) {
    dropped.push_back(app.eventList_[1]->data_->id_);
    app.eventList_.erase(app.eventList_.begin() + 1);
  }
  std::reverse(app.eventList_.begin(), app.eventList_.end());
  for (auto& e : app.eventList_) e->execNum_ = 7;
  app.SaveGame(false, true);

  AppData& loaded = FreshState();
  loaded.LoadGame(0);
  ASSERT_EQ(loaded.eventList_.size(), all);
  auto ids = Ids(loaded.eventList_);
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  for (const auto& e : loaded.eventList_) {
    const bool isNew = std::find(dropped.begin(), dropped.end(), e->data_->id_) != dropped.end();
    EXPECT_EQ(e->execNum_, isNew ? 0 : 7) << e->data_->id_;
  }
}

TEST_F(SavePassesTest, AFullItemListIsNotMergedAndKeepsItsSavedOrderWithAGoneRecord) {
  AppData& app = NewGameOnBundledMap();
  ASSERT_GE(app.itemList_.size(), 2u);
  std::reverse(app.itemList_.begin(), app.itemList_.end());
  app.itemList_[1]->data_ = nullptr;  // its record is gone from the table
  app.itemList_[0]->haveNum_ = 9;
  const auto saved = Ids(app.itemList_);
  app.SaveGame(false, true);

  AppData& loaded = FreshState();
  loaded.LoadGame(0);
  EXPECT_EQ(Ids(loaded.itemList_), saved);
  EXPECT_EQ(loaded.itemList_[0]->haveNum_, 9);
  // The record-less item survives another round trip.
  loaded.SaveGame(false, true);
  FreshState().LoadGame(0);
  EXPECT_EQ(Ids(AppData::GetInstance().itemList_), saved);
}

TEST_F(SavePassesTest, TheSlotSummaryFollowsTheGame) {
  AppData& app = NewGameOnBundledMap(1);
  app.SetSaveI(AppData::SAVEI_YEAR, 12);
  app.SetSaveI(AppData::SAVEI_MONTH, 3);
  app.SetSaveI(AppData::SAVEI_HOLIDAY, 0);
  app.SetSaveI(AppData::SAVEI_TOWN_RANK, 2);
  app.SetSaveI(AppData::SAVEI_GAME_LOOP_NUM, 1);
  app.SetMoney(4321);
  app.SaveGame(false, true);
  const auto sys = AppData::LoadSystemSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SYSSAVE));
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE2_DATE], 120300);
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE2_MONEY], String(u"4321"));
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE2_NAME], String(u"島"));
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE2_TOWN_RANK], TownRank::GetTownRank());
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE2_GAME_LOOP_NUM], 1);
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_CURRENT_SAVE], 1);
}

TEST_F(SavePassesTest, AutoAndManualSavesWriteTheSameBytesAndALoadSavesThemBack) {
  AppData& app = NewGameOnBundledMap();
  app.save_.bins[AppData::SAVEB_MENU] = ToByteArray({1, 2, 3, 4});
  app.SaveGame(true, true);
  const auto autoBytes = StoredRecord(AppData::RSSYS_SAVE1);
  app.SaveGame(false, true);
  EXPECT_EQ(StoredRecord(AppData::RSSYS_SAVE1), autoBytes);

  // The menu blob is no member's: it is carried unchanged.
  FreshState().LoadGame(0);
  AppData::GetInstance().SaveGame(false, true);
  EXPECT_EQ(StoredRecord(AppData::RSSYS_SAVE1), autoBytes);
  EXPECT_EQ(Bytes(AppData::GetInstance().save_.bins[AppData::SAVEB_MENU]), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST_F(SavePassesTest, TheMapCountOfTheFinalBlobIsIgnoredOnLoad) {
  AppData& app = NewGameOnBundledMap();
  ASSERT_EQ(app.mapList_.size(), 1u);
  app.SaveGame(false, true);
  auto save = AppData::LoadGameSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SAVE1));
  auto final = Bytes(save.bins[AppData::SAVEB_MAP_FINAL]);
  ASSERT_GE(final.size(), 4u);
  final[3] = 9;  // claims nine maps
  save.bins[AppData::SAVEB_MAP_FINAL] = ToByteArray(final);
  FreshState().LoadGame(0, save.ToByteArray());
  EXPECT_EQ(AppData::GetInstance().mapList_.size(), 1u);
}

TEST_F(SavePassesTest, TheCarryOverBlobIsRewrittenOnlyOnceTheGameHasEnded) {
  AppData& app = NewGameOnBundledMap();
  app.sysSave_.bins[AppData::SYSSAVEB_GAME_LOOP_DATA] = ToByteArray({5, 5});
  app.SaveGame(false, true);
  EXPECT_EQ(Bytes(app.sysSave_.bins[AppData::SYSSAVEB_GAME_LOOP_DATA]), (std::vector<uint8_t>{5, 5}));

  app.SetSaveI(AppData::SAVEI_ENDING, 1);
  app.SetMoney(12345);
  app.SaveGame(false, true);
  const auto first = Bytes(app.sysSave_.bins[AppData::SYSSAVEB_GAME_LOOP_DATA]);
  EXPECT_NE(first, (std::vector<uint8_t>{5, 5}));
  app.SetMoney(99900);
  app.SaveGame(false, true);
  EXPECT_NE(Bytes(app.sysSave_.bins[AppData::SYSSAVEB_GAME_LOOP_DATA]), first);
  EXPECT_EQ(app.loop_->money_, 999);
}

TEST_F(SavePassesTest, TheSaveSizeIsLoggedInKilobytes) {
  EXPECT_EQ(AppData::SaveSizeText(u"save:", 2560).ToUtf8(), "save:2560byte (2.50kb)");
  EXPECT_EQ(AppData::SaveSizeText(u"save:", 1034).ToUtf8(), "save:1034byte (1.0kb)");
  const bool print = stage::Config::PRINT;
  stage::Config::PRINT = true;
  ScopedLogCapture log;
  NewGameOnBundledMap().SaveGame(false, true);
  stage::Config::PRINT = print;
  const auto n = StoredRecord(AppData::RSSYS_SAVE1).size();
  EXPECT_TRUE(log.capture->Has("save:")) << n;
}

// ---- Damage ----

void FlipByte(const std::filesystem::path& file) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekg(20);
  char c = 0;
  f.read(&c, 1);
  f.seekp(20);
  c = static_cast<char>(c ^ 0x5a);
  f.write(&c, 1);
}

void Truncate(const std::filesystem::path& file) {
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

TEST_F(SavePassesTest, ADamagedSlotFailsAndItsBackupLoadsAndIsWrittenBack) {
  // A whole, sound record of the other kind is as unusable as a damaged one.
  auto systemRecordOver = [this](const std::filesystem::path& file) {
    std::filesystem::copy_file(RecordFile(AppData::RSSYS_SYSSAVE), file,
                               std::filesystem::copy_options::overwrite_existing);
  };
  const std::vector<std::function<void(const std::filesystem::path&)>> damages{&FlipByte, &Truncate, systemRecordOver};
  for (const auto& damage : damages) {
    AppData& app = NewGameOnBundledMap();
    app.SetMoney(111);
    app.SaveGame(false, true);
    app.SetMoney(222);
    app.SaveGame(false, true);  // 111 is now the backup
    const auto backup = StoredRecord(AppData::RSSYS_SAVE1_BACKUP);
    damage(RecordFile(AppData::RSSYS_SAVE1));

    AppData& loading = FreshState();
    EXPECT_ANY_THROW(loading.LoadGame(0));
    EXPECT_TRUE(loading.LoadGameOrBackup(0));
    EXPECT_EQ(loading.GetMoney(), 111);
    EXPECT_EQ(StoredRecord(AppData::RSSYS_SAVE1), backup);
  }
}

TEST_F(SavePassesTest, ARecordOfTheOtherKindIsRefusedByEitherLoader) {
  AppData& app = NewGameOnBundledMap();
  app.SaveGame(false, true);
  const ByteArray slot = stage::io::RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SAVE1);
  const ByteArray system = stage::io::RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SYSSAVE);
  EXPECT_NO_THROW(AppData::LoadGameSave(slot));
  EXPECT_NO_THROW(AppData::LoadSystemSave(system));
  EXPECT_THROW(AppData::LoadGameSave(system), stage::util::IllegalFileException);
  EXPECT_THROW(AppData::LoadSystemSave(slot), stage::util::IllegalFileException);
  EXPECT_ANY_THROW(FreshState().LoadSystem(slot));
}

// ---- Records of other section lengths ----

template <class T, class Fill>
Array<T> Resized(const Array<T>& a, int32_t n, Fill fill) {
  Array<T> out(n);
  for (int32_t i = 0; i < n; ++i) out[i] = i < a.Length() ? a[i] : fill();
  return out;
}

// The stored form of `record` with section `type` made `delta` entries
// longer (or shorter), as an older or a later version of the program would
// have written it.
ByteArray WithSection(const ByteArray& record, int32_t type, int32_t delta) {
  stage::util::Property p;
  p.Load(record);
  const int32_t n = std::max(0, p.Size(type) + delta);
  switch (type) {
    case stage::util::Property::TYPE_PRO:
      p.pros = Resized(p.pros, n, [] { return std::make_shared<stage::util::Property>(); });
      break;
    case stage::util::Property::TYPE_INT:
      p.ints = Resized(p.ints, n, [] { return 9; });
      break;
    case stage::util::Property::TYPE_LNG:
      p.lngs = Resized(p.lngs, n, [] { return int64_t{9}; });
      break;
    case stage::util::Property::TYPE_STR:
      p.strs = Resized(p.strs, n, [] { return String(u"extra"); });
      break;
    default:
      p.bins = Resized(p.bins, n, [] { return ToByteArray({9}); });
      break;
  }
  return p.ToByteArray();
}

struct SectionCase {
  const char* what;
  int32_t type;
  int32_t delta;
};
// clang-format off
constexpr SectionCase kSectionCases[] = {
    {"no nested", stage::util::Property::TYPE_PRO, -1},    {"more nested", stage::util::Property::TYPE_PRO, 2},
    {"fewer ints", stage::util::Property::TYPE_INT, -10},  {"more ints", stage::util::Property::TYPE_INT, 6},
    {"fewer longs", stage::util::Property::TYPE_LNG, -1},  {"more longs", stage::util::Property::TYPE_LNG, 2},
    {"fewer texts", stage::util::Property::TYPE_STR, -1},  {"more texts", stage::util::Property::TYPE_STR, 1},
    {"fewer blobs", stage::util::Property::TYPE_BIN, -1},  {"more blobs", stage::util::Property::TYPE_BIN, 3},
};
// clang-format on

// A record written with fewer or more entries in a section than today's
// defaults loads from the data folder: stored entries beyond the defaults
// are dropped, indices the record lacks keep their defaults. A slot of such
// a layout loads itself, not its backup; a system save keeps its slot
// summaries and texts.
TEST_F(SavePassesTest, RecordsOfOtherSectionLengthsLoadAsTheMergeReadsThem) {
  const stage::util::Property gameDefaults = AppData::NewGameSave();
  const stage::util::Property systemDefaults = AppData::NewSystemSave();
  constexpr int32_t lastInt = AppData::SAVEI_END - 1, lastSysInt = AppData::SYSSAVEI_END - 1;
  for (const SectionCase& c : kSectionCases) {
    SCOPED_TRACE(c.what);
    AppData& app = NewGameOnBundledMap();
    app.SetMoney(222);
    app.SaveGame(false, true);
    app.SetMoney(111);
    app.save_.ints[lastInt] = 77;
    app.save_.lngs[AppData::SAVEL_HIGH_SCORE] = 55;
    app.sysSave_.ints[lastSysInt] = 1;
    app.sysSave_.strs[AppData::SYSSAVES_ERROR] = String(u"エラー");
    app.SaveGame(false, true);  // 222 is now the backup
    auto store = RecordStore::OpenRecordStore(0);
    const ByteArray slot = store->ReadRecord(AppData::RSSYS_SAVE1);
    const ByteArray system = store->ReadRecord(AppData::RSSYS_SYSSAVE);
    const auto lastBlob = Bytes(AppData::LoadGameSave(slot).bins[AppData::SAVEB_END - 1]);
    const int32_t date = app.sysSave_.ints[AppData::SYSSAVEI_SAVE1_DATE];
    store->WriteRecord(AppData::RSSYS_SAVE1, WithSection(slot, c.type, c.delta));
    store->WriteRecord(AppData::RSSYS_SYSSAVE, WithSection(system, c.type, c.delta));

    // As the boot reads the system save, then the loading screen the slot.
    const bool fewer = c.delta < 0;
    AppData& loading = FreshState();
    ASSERT_NO_THROW(EXPECT_TRUE(loading.LoadSystem()));
    const stage::util::Property& sys = loading.sysSave_;
    EXPECT_EQ(sys.ints.Length(), AppData::SYSSAVEI_END);
    EXPECT_EQ(sys.strs.Length(), AppData::SYSSAVES_END);
    EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE1_DATE], date);
    EXPECT_EQ(sys.ints[lastSysInt],
              c.type == stage::util::Property::TYPE_INT && fewer ? systemDefaults.ints[lastSysInt] : 1);
    EXPECT_EQ(sys.strs[AppData::SYSSAVES_ERROR],
              c.type == stage::util::Property::TYPE_STR && fewer ? String::Empty() : String(u"エラー"));
    EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE1_MONEY], String(u"111"));

    if (c.type == stage::util::Property::TYPE_BIN && fewer) {
      // The record merges; the ranking list then finds no blob to read.
      const stage::util::Property game = AppData::LoadGameSave(store->ReadRecord(AppData::RSSYS_SAVE1));
      EXPECT_EQ(game.bins.Length(), AppData::SAVEB_END);
      EXPECT_EQ(game.bins[AppData::SAVEB_END - 1].Length(), 0);
      EXPECT_EQ(game.lngs[AppData::SAVEL_MONEY], 111);
      continue;
    }
    ASSERT_NO_THROW(loading.LoadGame(0));
    ASSERT_TRUE(loading.LoadGameOrBackup(0));
    const stage::util::Property& game = loading.save_;
    EXPECT_EQ(game.ints.Length(), AppData::SAVEI_END);
    EXPECT_EQ(game.strs.Length(), AppData::SAVES_END);
    EXPECT_EQ(game.bins.Length(), AppData::SAVEB_END);
    EXPECT_EQ(loading.GetMoney(), 111) << "the slot itself, not its backup";
    switch (c.type) {
      case stage::util::Property::TYPE_INT:
        EXPECT_EQ(game.ints[lastInt], fewer ? gameDefaults.ints[lastInt] : 77);
        break;
      case stage::util::Property::TYPE_LNG:
        EXPECT_EQ(game.lngs[AppData::SAVEL_HIGH_SCORE], fewer ? 0 : 55);
        break;
      case stage::util::Property::TYPE_STR:
        EXPECT_EQ(game.strs[AppData::SAVES_NAME], fewer ? String::Empty() : String(u"島"));
        break;
      case stage::util::Property::TYPE_BIN:
        EXPECT_EQ(Bytes(game.bins[AppData::SAVEB_END - 1]), lastBlob);
        break;
      default:
        break;
    }
  }
}

// The int count tells the kinds apart whatever the other sections hold: a
// system record with a few more ints is still refused as a slot, and a slot
// with fewer ints as the system save.
TEST_F(SavePassesTest, ARecordOfTheOtherKindIsRefusedWhateverItsLengths) {
  AppData& app = NewGameOnBundledMap();
  app.SaveGame(false, true);
  auto store = RecordStore::OpenRecordStore(0);
  const ByteArray slot = store->ReadRecord(AppData::RSSYS_SAVE1);
  const ByteArray system = store->ReadRecord(AppData::RSSYS_SYSSAVE);
  using stage::util::Property;
  for (const ByteArray& other :
       {WithSection(system, Property::TYPE_INT, 20), WithSection(system, Property::TYPE_BIN, 30)}) {
    EXPECT_THROW(AppData::LoadGameSave(other), stage::util::IllegalFileException);
  }
  for (const ByteArray& other :
       {WithSection(slot, Property::TYPE_INT, -20), WithSection(slot, Property::TYPE_STR, 4)}) {
    EXPECT_THROW(AppData::LoadSystemSave(other), stage::util::IllegalFileException);
  }
  EXPECT_NO_THROW(AppData::LoadGameSave(WithSection(slot, Property::TYPE_INT, -23)));
  EXPECT_NO_THROW(AppData::LoadSystemSave(WithSection(system, Property::TYPE_INT, 23)));
}

TEST_F(SavePassesTest, BothRecordsDamagedReportTheFailureAndChangeNothing) {
  AppData& app = NewGameOnBundledMap();
  app.SaveGame(false, true);
  app.SaveGame(false, true);
  FlipByte(RecordFile(AppData::RSSYS_SAVE1));
  Truncate(RecordFile(AppData::RSSYS_SAVE1_BACKUP));

  app.SetMoney(777);
  const auto events = app.eventList_;
  const auto maps = app.mapList_;
  const auto loop = app.loop_;
  String failure;
  EXPECT_FALSE(app.LoadGameOrBackup(0, &failure));
  EXPECT_FALSE(failure.IsNullOrEmpty());
  EXPECT_EQ(app.GetMoney(), 777);
  EXPECT_EQ(app.eventList_, events);
  EXPECT_EQ(app.mapList_, maps);
  EXPECT_EQ(app.loop_, loop);
}

TEST_F(SavePassesTest, UntrustedSaveDataFailsWithoutHalfLoading) {
  AppData& app = NewGameOnBundledMap();
  app.SaveGame(false, true);
  auto save = AppData::LoadGameSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SAVE1));
  const std::vector<int32_t> lists{AppData::SAVEB_EVENT, AppData::SAVEB_ITEM, AppData::SAVEB_MAP,
                                   AppData::SAVEB_RANKING};
  const std::vector<int32_t> all{AppData::SAVEB_EVENT,   AppData::SAVEB_ITEM,  AppData::SAVEB_MAP,
                                 AppData::SAVEB_RANKING, AppData::SAVEB_FEVER, AppData::SAVEB_TOWN_RANK};
  app.SetMoney(31);
  const auto items = app.itemList_;
  const auto maps = app.mapList_;
  for (int32_t blob : all) {
    const auto bytes = Bytes(save.bins[blob]);
    ASSERT_GE(bytes.size(), 4u) << blob;
    auto damaged = save;
    if (std::find(lists.begin(), lists.end(), blob) != lists.end()) {
      auto huge = bytes;
      huge[0] = 0x7f;  // a count far beyond the bytes
      damaged.bins[blob] = ToByteArray(huge);
      EXPECT_ANY_THROW(app.LoadGame(0, damaged.ToByteArray())) << blob;
    }
    auto cut = bytes;
    cut.resize(cut.size() - 1);
    damaged.bins[blob] = ToByteArray(cut);
    EXPECT_ANY_THROW(app.LoadGame(0, damaged.ToByteArray())) << blob;
  }
  EXPECT_EQ(app.GetMoney(), 31);
  EXPECT_EQ(app.itemList_, items);
  EXPECT_EQ(app.mapList_, maps);
}

// A list blob holds its count: a count of 0 loads as no objects, and a blob
// of no bytes (a record written without it) fails the load with the end of
// its stream.
TEST_F(SavePassesTest, AListBlobOfCountZeroHoldsNoObjectsAndOneOfNoBytesFailsTheLoad) {
  AppData& app = NewGameOnBundledMap();
  app.SaveGame(false, true);
  auto save = AppData::LoadGameSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SAVE1));
  save.bins[AppData::SAVEB_POPUP] = ByteArray(4);
  save.bins[AppData::SAVEB_REPORT] = ByteArray(4);
  FreshState().LoadGame(0, save.ToByteArray());
  EXPECT_TRUE(AppData::GetInstance().popUpList_.empty());
  EXPECT_TRUE(AppData::GetInstance().reportList_.empty());
  EXPECT_FALSE(AppData::GetInstance().eventList_.empty());
  for (const int32_t blob : {AppData::SAVEB_POPUP, AppData::SAVEB_REPORT}) {
    SCOPED_TRACE(blob);
    auto broken = save;
    broken.bins[blob] = ByteArray(0);
    EXPECT_ANY_THROW(FreshState().LoadGame(0, broken.ToByteArray()));
  }
}

TEST_F(SavePassesTest, ALoadWritesTheSystemSaveWithItsSlotBeforeReadingIt) {
  AppData& app = NewGameOnBundledMap();
  app.SaveGame(false, true);
  // Slot 2 holds nothing: the load fails, yet the system save names slot 2.
  EXPECT_ANY_THROW(app.LoadGame(1));
  const auto sys = AppData::LoadSystemSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SYSSAVE));
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_CURRENT_SAVE], 1);
  EXPECT_FALSE(app.eventList_.empty());
}

TEST_F(SavePassesTest, TheSystemSaveKeepsHighScoresAcrossALoad) {
  AppData& app = NewGameOnBundledMap();
  app.StartEnding(4);
  AppData& fresh = FreshState();
  EXPECT_TRUE(fresh.LoadSystem());
  ASSERT_EQ(fresh.highScoreList_.size(), 1u);
  EXPECT_EQ(fresh.highScoreList_[0]->mapId_, 4);
}

// A system record whose high scores do not read is refused whole: neither
// the running system save nor its high scores change, whether the record is
// given or read from record 0. A record that loads replaces both, its own
// scores and no others, however often it is loaded.
TEST_F(SavePassesTest, ARefusedSystemSaveChangesNeitherTheSystemSaveNorTheHighScores) {
  AppData& app = NewGameOnBundledMap();
  app.StartEnding(4);
  ASSERT_EQ(app.highScoreList_.size(), 1u);
  const int32_t bgm = app.SysSaveI(AppData::SYSSAVEI_BGM_LEVEL);
  const auto good = AppData::LoadSystemSave(RecordStore::ReadRecord(0, AppData::RSSYS_SYSSAVE));
  ASSERT_EQ(good.bins[AppData::SYSSAVEB_HIGH_SCORE].Length(), 4 + 12);
  struct Case {
    const char* what;
    std::vector<uint8_t> blob;
  } cases[] = {
      {"a count beyond the bytes", {0x7f, 0, 0, 0}},
      {"a score cut short", {0, 0, 0, 1, 0, 0, 0, 4, 0, 0}},
      {"a negative count", {0xff, 0xff, 0xff, 0xff}},
  };
  for (const Case& c : cases) {
    auto damaged = good;
    damaged.ints[AppData::SYSSAVEI_BGM_LEVEL] = bgm + 1;
    damaged.bins[AppData::SYSSAVEB_HIGH_SCORE] = ByteArray::FromVector(c.blob);
    EXPECT_ANY_THROW(app.LoadSystem(damaged.ToByteArray())) << c.what;
    RecordStore::WriteRecord(0, AppData::RSSYS_SYSSAVE, damaged.ToByteArray());
    EXPECT_ANY_THROW(app.LoadSystem()) << c.what;
    EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_BGM_LEVEL), bgm) << c.what;
    ASSERT_EQ(app.highScoreList_.size(), 1u) << c.what;
    EXPECT_EQ(app.highScoreList_[0]->mapId_, 4) << c.what;
  }
  auto other = good;
  other.ints[AppData::SYSSAVEI_BGM_LEVEL] = bgm + 1;
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(app.LoadSystem(other.ToByteArray()));
    EXPECT_EQ(app.SysSaveI(AppData::SYSSAVEI_BGM_LEVEL), bgm + 1);
    ASSERT_EQ(app.highScoreList_.size(), 1u) << "the record's one score, loaded " << k + 1 << " times";
  }
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

// A found owner whose saved share block kept no monthly price, or a price
// of nothing, reads back with its base price as this month's; a block with
// a price keeps it, and an owner not yet found is left as it was.
TEST_F(SavePassesTest, AFoundOwnerWithoutASharePriceGetsItsBasePriceOnLoad) {
  AppData& app = NewGameOnBundledMap();
  while (app.ownerList_.size() < 4) {
    auto o = std::make_shared<Owner>();
    o->Init(app.ownerList_.front()->data_);
    app.ownerList_.push_back(o);
  }
  struct Case {
    const char* what;
    bool found;
    std::vector<int32_t> prices;
    std::vector<int32_t> loaded;
  } cases[] = {
      {"no price kept", true, {}, {340}},
      {"a price of nothing", true, {200, 0}, {200, 340}},
      {"a price kept", true, {200, 250}, {200, 250}},
      {"not found yet", false, {}, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Owner& o = *app.ownerList_[i];
    o.isFind_ = cases[i].found;
    o.stockPrice_->baseStockPrice_ = 340;
    o.stockPrice_->monthlyStockPriceList_.assign(cases[i].prices.begin(), cases[i].prices.end());
  }
  app.SaveGame(false, true);
  AppData& loaded = FreshState();
  loaded.LoadGame(0);
  ASSERT_GE(loaded.ownerList_.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const auto& list = loaded.ownerList_[i]->stockPrice_->monthlyStockPriceList_;
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), cases[i].loaded);
  }
}

TEST_F(SavePassesTest, ObjectsWhoseRecordIsGoneAreKeptAndSkippedByTheTown) {
  AppData& app = NewGameOnBundledMap();
  auto orphan = [](auto& list) {
    if (!list.empty() && list.front()) list.front()->data_ = nullptr;
  };
  orphan(app.eventList_);
  orphan(app.medalList_);
  orphan(app.itemList_);
  orphan(app.tutorialList_);
  orphan(app.townRevitalizationList_);
  orphan(app.townMeetingList_);
  orphan(app.ownerList_);
  orphan(app.contestList_);
  orphan(app.missionList_);
  orphan(app.productList_);
  orphan(app.yearlyScoreList_);
  orphan(app.rankingList_);
  orphan(app.shopList_);
  const size_t events = app.eventList_.size();
  app.SaveGame(false, true);

  AppData& loaded = FreshState();
  loaded.LoadGame(0);
  // As long as the table: no merge, the record-less event stays where it was.
  EXPECT_EQ(loaded.eventList_.size(), events);
  EXPECT_FALSE(loaded.eventList_.front()->data_);
  TownDriver driver;
  for (int32_t i = 0; i < 2 * 13 * 200; ++i) {
    driver.Pass(true);
    driver.Frame();
  }
  loaded.SaveGame(false, true);
  FreshState().LoadGame(0);
}

}  // namespace
}  // namespace ardel::game::testing

namespace ardel::game::testing {
namespace {

// The system save is written after the slot: when it fails, the slot holds
// the new game save (it loads on its own), while the system save keeps the
// slot's previous summary.
TEST_F(SavePassesTest, ASystemSaveFailingAfterTheSlotLeavesALoadableSlotAndTheOldSummary) {
  AppData& app = NewGameOnBundledMap();
  app.SetMoney(111);
  app.SaveGame(false, true);
  auto faulty = InstallFaulty();
  faulty->deny = [](const std::filesystem::path& p) { return p.filename() == "0000"; };
  app.SetMoney(222);
  try {
    app.SaveGame(false, true);
  } catch (const std::exception&) {
  }
  faulty->deny = nullptr;
  EXPECT_EQ(AppData::LoadGameSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SAVE1))
                .lngs[AppData::SAVEL_MONEY],
            222);
  const auto sys = AppData::LoadSystemSave(RecordStore::OpenRecordStore(0)->ReadRecord(AppData::RSSYS_SYSSAVE));
  EXPECT_EQ(sys.strs[AppData::SYSSAVES_SAVE1_MONEY], String(u"111"));
  FreshState().LoadGame(0);
  EXPECT_EQ(AppData::GetInstance().GetMoney(), 222);
}

}  // namespace
}  // namespace ardel::game::testing
