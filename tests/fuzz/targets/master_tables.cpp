// The master-data table parser: one table's text read into the registry with
// every other table present and empty, then the start-up pass. The first byte
// picks the table (modulo 71); the rest is that table's text. Seeds are the
// bundled tables the data tool builds.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/data/Data.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_master_tables {

using ardel::ByteArray;
using ardel::game::Data;

// One table from the input, the others empty.
class OneTable : public ardel::game::TableSource {
 public:
  OneTable(const char* file, std::string text) : file_(file), text_(std::move(text)) {}
  std::optional<std::string> Read(const char* name) const override {
    return std::string(name) == file_ ? text_ : std::string();
  }

 private:
  std::string file_, text_;
};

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
  int32_t progress = 0;
  Data& data = Data::GetInstance();
  data.Load(OneTable(Data::FileName(table), std::move(text)), progress);
  ardel::fuzz::Check(progress == Data::num, "a load that returns read every table");
  data.InitAllData();
}

}  // namespace fuzz_master_tables

ARDEL_FUZZ_TARGET(master_tables, fuzz_master_tables::Seeds, fuzz_master_tables::One);
