// The master-data table parser: one table's text read into its records
// placed at their ids, as the loader reads each table. The first byte picks
// the table (modulo 71); the rest is that table's text. Seeds are the bundled
// tables the data tool builds. Only the one table is parsed per input (the
// loader's start-up of all 71 and its pass over them would cost far more
// than the table itself).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/data/Data.h"
#include "game/data/MasterTables.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_master_tables {

using ardel::ByteArray;
using ardel::game::Data;

ByteArray Input(int32_t table, const std::string& text) {
  ByteArray b(static_cast<int32_t>(text.size() + 1));
  b[0] = static_cast<int8_t>(table);
  for (std::size_t i = 0; i < text.size(); ++i) b[static_cast<int32_t>(i + 1)] = static_cast<int8_t>(text[i]);
  return b;
}

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  for (int32_t n = 0; n < Data::num; ++n) {
    std::ifstream in(std::filesystem::path(ARDEL_GAME_TABLES) / Data::FileName(n), std::ios::binary);
    if (!in) continue;
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // Keep the seeds small: the first lines of a long table.
    std::size_t cut = 0;
    for (int32_t lines = 0; lines < 6 && cut != std::string::npos; ++lines) {
      cut = text.find('\n', cut == 0 ? 0 : cut + 1);
    }
    if (cut != std::string::npos) text.resize(cut + 1);
    seeds.push_back(Input(n, text));
  }
  // A few shapes the line reader treats specially: CRLF, a CR-only line,
  // nested counts and a negative count.
  seeds.push_back(Input(40, "0\t\t-1\t0\t-1\t2,3,10\t0\t-1\t-1\t1\t4,0,1,2,3\t3\t1\t0\t1\t1\t1\t-1\r\n"));
  seeds.push_back(Input(1, "0\tname\r1\n"));
  seeds.push_back(Input(8, "3\t2,2,3,4,1,5\n-2\t-3\n"));
  return seeds;
}

void One(const ByteArray& input) {
  if (input.Length() < 1) return;
  const int32_t table = static_cast<uint8_t>(input[0]) % Data::num;
  std::string text(static_cast<std::size_t>(input.Length() - 1), '\0');
  for (int32_t i = 1; i < input.Length(); ++i) text[static_cast<std::size_t>(i - 1)] = static_cast<char>(input[i]);
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  auto placed = [&](const auto& slots) {
    ardel::fuzz::Check(slots.size() <= std::max<std::size_t>(16384, 64 * lines), "slots bounded by the table's size");
    for (std::size_t i = 0; i < slots.size(); ++i) {
      ardel::fuzz::Check(!slots[i] || slots[i]->id_ == static_cast<int32_t>(i), "every record at its id");
    }
  };
  switch (table) {
#define ARDEL_FUZZ_PARSE(n, Class, accessor, file)            \
  case n:                                                     \
    placed(Data::ParseTable<ardel::game::Class>(file, text)); \
    break;
    ARDEL_MASTER_TABLES(ARDEL_FUZZ_PARSE)
#undef ARDEL_FUZZ_PARSE
    default:
      break;
  }
}

}  // namespace fuzz_master_tables

ARDEL_FUZZ_TARGET(master_tables, fuzz_master_tables::Seeds, fuzz_master_tables::One);
