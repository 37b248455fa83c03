// A town layout file, as a new game stands its town from it on the bundled
// tables: the cells and their buildings placed in reading order, the
// walkability grid, the open area and the bonuses. A layout the reader
// takes stands every building inside its grid.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "framework/io/runtime/Config.h"
#include "game/data/Data.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_map_file {

using ardel::ByteArray;
using ardel::game::Data;
using ardel::game::Map;
namespace fs = std::filesystem;

class FolderTables : public ardel::game::TableSource {
 public:
  std::optional<std::string> Read(const char* name) const override {
    std::ifstream in(fs::path(ARDEL_GAME_TABLES) / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

void Prepare() {
  static const bool ready = [] {
    // The loads log what they merge and refuse: quiet, the inputs go faster.
    ardel::stage::Config::PRINT = false;
    int32_t progress = 0;
    Data::GetInstance().Load(FolderTables(), progress);
    Data::GetInstance().InitAllData();
    ardel::game::AppData::Create();
    return true;
  }();
  (void)ready;
}

// The top-left `side` x `side` cells of a layout, as a layout.
std::string Corner(const std::string& text, int32_t side) {
  std::istringstream in(text);
  int32_t w = 0, h = 0;
  in >> w >> h;
  std::string line;
  std::getline(in, line);
  std::string out = std::to_string(side) + "\t" + std::to_string(side) + "\n";
  for (int32_t y = 0; y < h && std::getline(in, line); ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (x > 0 && !std::getline(in, line)) break;
      if (x < side && y < side) out += line + "\n";
    }
  }
  return out;
}

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  for (const auto& e : fs::directory_iterator(ARDEL_GAME_MAPS)) {
    if (e.path().extension() != ".txt") continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    seeds.push_back(ardel::fuzz::Bytes(text));
    for (int32_t side : {6, 12}) seeds.push_back(ardel::fuzz::Bytes(Corner(text, side)));
  }
  return seeds;
}

void One(const ByteArray& input) {
  Prepare();
  const std::string text(reinterpret_cast<const char*>(input.data()), static_cast<size_t>(input.Length()));
  Map map;
  map.Init(nullptr, text);
  const int32_t w = map.GetWidthNum(), h = map.GetHeightNum();
  for (const auto& b : map.buildingList_) {
    ardel::fuzz::Check(b->pos_ && b->pos_->X >= 0 && b->pos_->Y >= 0 && b->pos_->X < w && b->pos_->Y < h,
                       "every building stands inside the grid");
  }
}

}  // namespace fuzz_map_file

ARDEL_FUZZ_TARGET(map_file, fuzz_map_file::Seeds, fuzz_map_file::One);
