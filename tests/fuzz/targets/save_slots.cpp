// A game slot and its backup as the record store keeps them (each file with
// its check value), as the loading screen reads them: the slot's record,
// else the backup, which then replaces the slot. The input is the slot's
// file and the backup's, the first's length in its first two bytes
// (big-endian). Whatever the files hold, a load that answers true loaded a
// record that loads again from the slot.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/Property.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "game/data/Data.h"
#include "game/main/AppSetup.h"
#include "game/map/MapSavePasses.h"
#include "game/state/AppData.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_save_slots {

using ardel::ByteArray;
using ardel::game::AppData;
using ardel::game::Data;
using ardel::stage::io::RecordStore;
namespace fs = std::filesystem;

class FolderTables : public ardel::game::TableSource {
 public:
  std::optional<std::string> Read(const char* name) const override {
    std::ifstream in(fs::path(ARDEL_GAME_TABLES) / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// The store in a folder of this process (removed at its end), its six
// records made; the tables loaded and the game state made once.
const fs::path& Folder() {
  static const fs::path folder = [] {
    // The loads log what they merge and refuse: quiet, the inputs go faster.
    ardel::stage::Config::PRINT = false;
    const fs::path f = fs::temp_directory_path() / ("ardel-fuzz-slots-" + std::to_string(::getpid()));
    fs::remove_all(f);
    fs::create_directories(f);
    ardel::stage::io::DataFolder::Set(f);
    RecordStore::Setup();
    ardel::stage::util::Encrypter::SetEncryptionKey(ardel::game::AppSetup::RecordKey());
    auto store = RecordStore::OpenRecordStore(0);
    for (int32_t i = 0; i < 6; ++i) store->AddRecord(0);
    store->WriteRecord(AppData::RSSYS_SYSSAVE, AppData::NewSystemSave().ToByteArray());
    int32_t progress = 0;
    Data::GetInstance().Load(FolderTables(), progress);
    Data::GetInstance().InitAllData();
    ardel::game::InstallMapSavePasses();
    AppData::Create();
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("ardel-fuzz-slots-" + std::to_string(::getpid()))); });
    return f;
  }();
  return folder;
}

fs::path FileOf(int32_t record) {
  char name[8];
  std::snprintf(name, sizeof name, "%04d", record);
  for (const auto& e : fs::recursive_directory_iterator(Folder())) {
    if (e.path().filename() == name) return e.path();
  }
  return {};
}

std::vector<uint8_t> Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const fs::path& p, const uint8_t* data, size_t n) {
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
}

// The two files as the store writes the records `slot` and `backup`.
ByteArray Pair(const ByteArray& slot, const ByteArray& backup) {
  RecordStore::WriteRecord(0, AppData::RSSYS_SAVE1, slot);
  RecordStore::WriteRecord(0, AppData::RSSYS_SAVE1_BACKUP, backup);
  const std::vector<uint8_t> a = Read(FileOf(AppData::RSSYS_SAVE1)), b = Read(FileOf(AppData::RSSYS_SAVE1_BACKUP));
  std::vector<uint8_t> out{static_cast<uint8_t>(a.size() >> 8), static_cast<uint8_t>(a.size())};
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  return ByteArray::FromVector(out);
}

ardel::fuzz::Seeds Seeds() {
  Folder();
  std::ifstream in(ARDEL_FUZZ_GOLDEN_SAVE, std::ios::binary);
  const std::vector<uint8_t> golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A slot small enough for the file length's two bytes: the golden town
  // without its map.
  ardel::stage::util::Property town = AppData::LoadGameSave(ByteArray::FromVector(golden));
  town.bins[AppData::SAVEB_MAP] = ByteArray(0);
  const ByteArray small = town.ToByteArray(), fresh = AppData::NewGameSave().ToByteArray();
  return {Pair(small, fresh), Pair(fresh, small), Pair(ByteArray(0), fresh), Pair(fresh, ByteArray(0))};
}

void One(const ByteArray& input) {
  Folder();
  if (input.Length() < 2) return;
  const size_t first =
      std::min<size_t>(static_cast<size_t>(input[0]) << 8 | input[1], static_cast<size_t>(input.Length()) - 2);
  const uint8_t* bytes = input.data() + 2;
  Write(FileOf(AppData::RSSYS_SAVE1), bytes, first);
  Write(FileOf(AppData::RSSYS_SAVE1_BACKUP), bytes + first, static_cast<size_t>(input.Length()) - 2 - first);
  AppData& app = AppData::GetInstance();
  if (app.LoadGameOrBackup(0)) {
    const ByteArray slot = RecordStore::ReadRecord(0, AppData::RSSYS_SAVE1);
    ardel::fuzz::Check(!slot.IsNull() && slot.Length() > 0, "the slot holds the record that loaded");
    app.CheckGameRecord(slot);
  }
}

}  // namespace fuzz_save_slots

ARDEL_FUZZ_TARGET(save_slots, fuzz_save_slots::Seeds, fuzz_save_slots::One);
