// A game save record from outside (a slot, its copy, a support package's
// record) taken through every step of the game's load on the bundled
// tables: the record's form, every list blob, the map's final pass and the
// carry-over, into scratch state that is put back. A record the load takes
// leaves the game as it was and loads the same way again.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/io/serial/Property.h"
#include "game/data/Data.h"
#include "game/map/MapSavePasses.h"
#include "game/state/AppData.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_game_save {

using ardel::ByteArray;
using ardel::game::AppData;
using ardel::game::Data;

// The bundled tables, read from the folder the data tool writes.
class FolderTables : public ardel::game::TableSource {
 public:
  std::optional<std::string> Read(const char* name) const override {
    std::ifstream in(std::filesystem::path(ARDEL_GAME_TABLES) / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// The game state the loads run on, made once: every input starts from it.
AppData& Game() {
  static AppData* app = [] {
    // The loads log what they merge and refuse: quiet, the inputs go faster.
    ardel::stage::Config::PRINT = false;
    int32_t progress = 0;
    Data::GetInstance().Load(FolderTables(), progress);
    Data::GetInstance().InitAllData();
    ardel::game::InstallMapSavePasses();
    return &AppData::Create();
  }();
  return *app;
}

ByteArray Golden() {
  std::ifstream in(ARDEL_FUZZ_GOLDEN_SAVE, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ByteArray::FromVector(bytes);
}

ardel::fuzz::Seeds Seeds() {
  Game();
  ardel::fuzz::Seeds seeds = {AppData::NewGameSave().ToByteArray()};
  const ByteArray golden = Golden();
  if (golden.Length() == 0) return seeds;
  seeds.push_back(golden);
  // The saved town one blob at a time, each seed small enough for the
  // fuzzer's input size.
  const ardel::stage::util::Property whole = AppData::LoadGameSave(golden);
  for (int32_t keep = 0; keep < whole.bins.Length(); ++keep) {
    if (whole.bins[keep].IsNull() || whole.bins[keep].Length() == 0) continue;
    ardel::stage::util::Property one = whole;
    one.bins = ardel::Array<ByteArray>(whole.bins.Length());
    for (int32_t i = 0; i < one.bins.Length(); ++i) one.bins[i] = i == keep ? whole.bins[i] : ByteArray(0);
    seeds.push_back(one.ToByteArray());
  }
  return seeds;
}

void One(const ByteArray& input) {
  AppData& app = Game();
  const int64_t money = app.GetMoney();
  const size_t events = app.eventList_.size(), maps = app.mapList_.size();
  app.CheckGameRecord(input);
  ardel::fuzz::Check(app.GetMoney() == money && app.eventList_.size() == events && app.mapList_.size() == maps,
                     "a checked record leaves the game as it was");
  // Taken once, taken again.
  app.CheckGameRecord(input);
}

}  // namespace fuzz_game_save

ARDEL_FUZZ_TARGET(game_save, fuzz_game_save::Seeds, fuzz_game_save::One);
