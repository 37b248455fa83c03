// The stepped replay run of the program from a store that already holds a
// saved game: a save of the road (ContinueSave) in slot 1, written as the
// program's record store writes it (with its check value), beside a system
// save whose slot summary the game's own save would have written.
#pragma once

#include <string>
#include <vector>

#include "tests/program/ProgramReplay.h"

namespace ardel::testing::replay {

// The continued runs' save's bytes (the slot record as the store reads it
// back).
inline ByteArray GoldenRecord() { return ByteArray::FromVector(ReadFile(ContinueSave())); }

// The record files of store 0 in `scratch` (made there and removed), with
// `slot1` in the first slot and, unless `summary` is false, its summary in
// the system save; `fast`: the settings' fast speed chosen in it.
inline std::vector<RecordFile> StoreWithSlot1(const fs::path& scratch, ByteArray slot1, bool summary = true,
                                              bool fast = false) {
  ardel::testing::WriteSeenNoticeStore(scratch, [&slot1, summary, fast](stage::util::Property& sys) {
    if (fast) sys.ints[AppData::SYSSAVEI_FAST_MODE] = 1;
    if (!summary) return;
    const stage::util::Property game = AppData::LoadGameSave(slot1);
    sys.ints[AppData::SYSSAVEI_SAVE1_DATE] = AppData::DateCode(
        game.ints[AppData::SAVEI_YEAR], game.ints[AppData::SAVEI_MONTH], game.ints[AppData::SAVEI_HOLIDAY]);
    sys.strs[AppData::SYSSAVES_SAVE1_MONEY] = String::FromUtf8(std::to_string(game.lngs[AppData::SAVEL_MONEY]));
    sys.strs[AppData::SYSSAVES_SAVE1_NAME] = game.strs[AppData::SAVES_NAME];
    sys.ints[AppData::SYSSAVEI_SAVE1_TOWN_RANK] = game.ints[AppData::SAVEI_TOWN_RANK];
  });
  stage::io::RecordStore::Setup();
  stage::util::Encrypter::SetEncryptionKey(game::AppSetup::RecordKey());
  stage::io::RecordStore::WriteRecord(0, AppData::RSSYS_SAVE1, slot1);
  stage::io::RecordStore::ResetToDefaults();
  std::vector<RecordFile> files = RecordFilesIn(scratch / "rs");
  DropScratchStore(scratch);
  return files;
}

// The record stores of the data folder `data` opened as the game opens
// them (its record key set) for as long as this lives, for a test that
// reads or writes them between the program's runs.
class OpenedRecords {
 public:
  explicit OpenedRecords(const fs::path& data) {
    stage::io::DataFolder::Set(data);
    stage::io::RecordStore::ResetToDefaults();
    stage::io::RecordStore::Setup();
    stage::util::Encrypter::SetEncryptionKey(game::AppSetup::RecordKey());
  }
  ~OpenedRecords() {
    stage::io::RecordStore::ResetToDefaults();
    stage::io::DataFolder::Set({});
  }
  OpenedRecords(const OpenedRecords&) = delete;
  OpenedRecords& operator=(const OpenedRecords&) = delete;
};

// The taps that continue slot 1 from the title: the title's start, slot 1
// (which holds a game, so its menu opens) and the menu's "つづきから".
struct ContinueTaps {
  static constexpr int32_t kTitleStart = 30, kSlot = 70, kContinue = 115;
};

class ContinueRunTest : public ProgramReplayTest {
 protected:
  // The replay of `taps` over `frames` passes, starting from `files`.
  void WriteReplayFrom(const std::vector<Tap>& taps, int32_t frames, const std::vector<RecordFile>& files) {
    PutReplay(ReplayFile(Records(taps, frames), files));
  }
  std::vector<RecordFile> GoldenStore(const ByteArray& slot1 = GoldenRecord(), bool summary = true) {
    return StoreWithSlot1(folder_ / "scratch", slot1, summary);
  }
  // The same with the settings' fast speed chosen (two logic passes a drawn
  // frame, the reports' pages turned in half the time), for a road that
  // waits for the game's clock.
  std::vector<RecordFile> FastGoldenStore(const ByteArray& slot1 = GoldenRecord()) {
    return StoreWithSlot1(folder_ / "scratch", slot1, true, true);
  }
};

}  // namespace ardel::testing::replay
