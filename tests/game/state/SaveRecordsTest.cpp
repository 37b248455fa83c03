// The game and system save records: fresh records from the defaults, stored
// records of other lengths, the slot date code, and the records written to
// store 0 with their backups.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "framework/base/Exceptions.h"
#include "game/state/AppData.h"
#include "tests/game/state/StateFixture.h"

namespace ardel::game::testing {
namespace {

using stage::util::Property;

TEST(SaveRecordsTest, AFreshGameSaveHoldsTheDefaults) {
  const Property p = AppData::NewGameSave();
  // These lengths are asserted rather than expected because the loops below index up to 74 ints
  // and 32 blobs. A shorter array must end the test before anything reads past its end.
  ASSERT_EQ(p.ints.Length(), 74);
  ASSERT_EQ(p.lngs.Length(), 2);
  ASSERT_EQ(p.strs.Length(), 1);
  ASSERT_EQ(p.bins.Length(), 32);
  ASSERT_EQ(p.pros.Length(), 1);
  // Only the slots that start at something other than 0 are listed. The loop expects 0 everywhere
  // else, so a new non-zero default has to be added here as well.
  const std::map<int32_t, int32_t> set{
      {AppData::SAVEI_YEAR, 1},       {AppData::SAVEI_SCALE, 100},         {AppData::SAVEI_ROTATE_IDX, 2},
      {AppData::SAVEI_SHOP_LEVEL, 1}, {AppData::SAVEI_SHOP_LINEUP_MAX, 7}, {AppData::SAVEI_RECRUIT_FORM, 1}};
  for (int32_t i = 0; i < 74; ++i) {
    auto it = set.find(i);
    EXPECT_EQ(p.ints[i], it == set.end() ? 0 : it->second) << "int " << i;
  }
  EXPECT_EQ(p.lngs[AppData::SAVEL_MONEY], 500);
  EXPECT_EQ(p.lngs[AppData::SAVEL_HIGH_SCORE], 0);
  EXPECT_EQ(p.strs[0], String(u""));
  for (int32_t i = 0; i < 32; ++i) EXPECT_EQ(p.bins[i].Length(), 0) << "blob " << i;
}

TEST(SaveRecordsTest, AFreshSystemSaveHoldsTheDefaults) {
  const Property p = AppData::NewSystemSave();
  ASSERT_EQ(p.ints.Length(), 27);
  EXPECT_EQ(p.lngs.Length(), 0);
  ASSERT_EQ(p.strs.Length(), 5);
  ASSERT_EQ(p.bins.Length(), 2);
  // A date of -1 stands for a slot with no save yet: SaveWriteTest saves one slot and still reads
  // -1 for the other. The game record has no such version default: its version slot starts at 0
  // and reads 148 once SaveGame has written it.
  const std::map<int32_t, int32_t> set{{AppData::SYSSAVEI_VER, 148},       {AppData::SYSSAVEI_BGM_LEVEL, 3},
                                       {AppData::SYSSAVEI_SE_LEVEL, 3},    {AppData::SYSSAVEI_SAVE1_DATE, -1},
                                       {AppData::SYSSAVEI_SAVE2_DATE, -1}, {AppData::SYSSAVEI_SCREEN_ORIENTATION, -1},
                                       {AppData::SYSSAVEI_PLAY_SOUND, 1},  {AppData::SYSSAVEI_AUTO_SAVE, 1}};
  for (int32_t i = 0; i < 27; ++i) {
    auto it = set.find(i);
    EXPECT_EQ(p.ints[i], it == set.end() ? 0 : it->second) << "int " << i;
  }
}

TEST(SaveRecordsTest, FreshRecordsNeverShareTheirArrays) {
  Property a = AppData::NewGameSave();
  // If the defaults were handed out as one shared array, this 9 would show up in the next fresh
  // record, which must still say 1.
  a.ints[AppData::SAVEI_YEAR] = 9;
  EXPECT_EQ(AppData::NewGameSave().ints[AppData::SAVEI_YEAR], 1);
}

// Builds a stored record that is given ints and nothing else. Slot i holds 1000 + i, so a loaded
// value tells which slot it came from and cannot be mistaken for a default.
ByteArray RecordWithInts(int32_t n) {
  Array<int32_t> ints(n);
  for (int32_t i = 0; i < n; ++i) ints[i] = 1000 + i;
  Property p;
  p.SetData(ints);
  return p.ToByteArray();
}

TEST(SaveRecordsTest, StoredRecordsOfOtherLengthsLoadOverTheDefaults) {
  // 70 stored ints fill slots 0 to 69 with 1000 to 1069. Slots 70 to 73 were not stored and keep
  // their defaults, as does the money, which the record does not carry.
  const Property shorter = AppData::LoadGameSave(RecordWithInts(70));
  ASSERT_EQ(shorter.ints.Length(), 74);
  EXPECT_EQ(shorter.ints[69], 1069);
  EXPECT_EQ(shorter.ints[70], 0);
  // Reading 0 here also shows that this slot lies at 70 or later, since the earlier ones hold 1000
  // or more.
  EXPECT_EQ(shorter.ints[AppData::SAVEI_BEST_SEASON_SALES], 0);
  EXPECT_EQ(shorter.lngs[AppData::SAVEL_MONEY], 500);
  // The other direction: of 80 stored ints the first 74 are taken, up to 1073 in slot 73, and the
  // last six are dropped.
  const Property longer = AppData::LoadGameSave(RecordWithInts(80));
  ASSERT_EQ(longer.ints.Length(), 74);
  EXPECT_EQ(longer.ints[73], 1073);
}

TEST(SaveRecordsTest, ADamagedRecordFailsCleanly) {
  const ByteArray good = AppData::NewGameSave().ToByteArray();
  // The cuts run from no bytes at all to a single missing byte, so even a record that is almost
  // whole must be refused with the framework's Exception.
  for (int32_t cut : {0, 3, 9, good.Length() / 2, good.Length() - 1}) {
    ByteArray part(cut);
    for (int32_t i = 0; i < cut; ++i) part[i] = good[i];
    EXPECT_THROW(AppData::LoadGameSave(part), Exception) << cut;
  }
}

// The check a save makes of the record it keeps as the backup fails exactly
// where loading the record fails: on damaged bytes and on a record of the
// other kind, while records of other lengths pass.
TEST(SaveRecordsTest, TheBackupCheckFailsWhereTheLoadFails) {
  const ByteArray game = AppData::NewGameSave().ToByteArray();
  const ByteArray system = AppData::NewSystemSave().ToByteArray();
  std::vector<std::pair<const char*, ByteArray>> records{{"game", game},
                                                         {"system", system},
                                                         {"70 ints", RecordWithInts(70)},
                                                         {"30 ints", RecordWithInts(30)},
                                                         {"no ints", Property().ToByteArray()},
                                                         {"junk", ByteArray(12)}};
  for (const ByteArray& whole : {game, system}) {
    for (int32_t cut : {3, 9, whole.Length() / 2, whole.Length() - 1}) {
      ByteArray part(cut);
      for (int32_t i = 0; i < cut; ++i) part[i] = whole[i];
      records.emplace_back("cut", part);
    }
  }
  // Turns a call into a yes or no. Only the framework's Exception counts as a failure; another
  // type passes through and fails the test.
  const auto fails = [](auto&& check) {
    try {
      check();
      return false;
    } catch (const Exception&) {
      return true;
    }
  };
  for (const auto& [name, bytes] : records) {
    // Lambdas cannot capture a structured binding before C++20, so the bytes get an ordinary
    // reference.
    const ByteArray& b = bytes;
    EXPECT_EQ(fails([&] { AppData::CheckGameSave(b); }), fails([&] { (void)AppData::LoadGameSave(b); }))
        << name << " " << b.Length();
    EXPECT_EQ(fails([&] { AppData::CheckSystemSave(b); }), fails([&] { (void)AppData::LoadSystemSave(b); }))
        << name << " " << b.Length();
  }
  // The loop only compares verdicts and would also pass if neither side ever failed. These four
  // lines fix the verdicts for whole records.
  EXPECT_TRUE(fails([&] { AppData::CheckGameSave(system); }));
  EXPECT_TRUE(fails([&] { AppData::CheckSystemSave(game); }));
  EXPECT_FALSE(fails([&] { AppData::CheckGameSave(game); }));
  EXPECT_FALSE(fails([&] { AppData::CheckSystemSave(system); }));
}

TEST(SaveRecordsTest, TheSlotDateCodeJoinsYearSeasonAndHoliday) {
  // The code is year * 10000 + season * 100 + holiday: 30000 + 200 + 1 gives 30201, and 120000 +
  // 300 + 0 gives 120300.
  EXPECT_EQ(AppData::DateCode(3, 2, 1), 30201);
  EXPECT_EQ(AppData::DateCode(12, 3, 0), 120300);
}

}  // namespace
}  // namespace ardel::game::testing
