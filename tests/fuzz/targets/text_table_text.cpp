// The system text table's packaged text file: any bytes load (malformed lines
// are skipped, never refused), and every well-formed line's id answers a text.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/text/table/TextTable.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_text_table_text {

using ardel::ByteArray;
using ardel::stage::ui::TextTable;

ardel::fuzz::Seeds Seeds() {
  return {ardel::fuzz::Bytes("0\tmenu\t島の町\n5\ttown\tline\\nbreak\n5\ttown\treplaced\n"),
          ardel::fuzz::Bytes("12\t\t\r\n999999\tmax\tlast id\n1000000\tuser\tbeyond\n-1\tneg\tskipped\n"),
          ardel::fuzz::Bytes("x\ty\tz\nno tabs\n7\tone tab\n\n3\ta\tb\tc\\"), ardel::fuzz::Bytes("")};
}

// The ids of the lines that hold a decimal id below the user range and two
// tabs, found on the bytes themselves.
std::set<int32_t> WellFormedIds(const std::string& text) {
  std::set<int32_t> ids;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    const size_t tab1 = line.find('\t');
    if (tab1 == std::string::npos || tab1 == 0) continue;
    if (line.find('\t', tab1 + 1) == std::string::npos) continue;
    const std::string digits = line.substr(0, tab1);
    if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
    int64_t id = 0;
    for (char c : digits) id = std::min<int64_t>(id * 10 + (c - '0'), TextTable::USERHEAD);
    if (id < TextTable::USERHEAD) ids.insert(static_cast<int32_t>(id));
  }
  return ids;
}

void One(const ByteArray& input) {
  TextTable::Reset();
  try {
    TextTable::LoadText(input);
  } catch (const ardel::Exception&) {
    ardel::fuzz::Check(false, "the text file is never refused");
  }
  const std::string text(input.begin(), input.end());
  const std::set<int32_t> ids = WellFormedIds(text);
  for (int32_t id : ids) ardel::fuzz::Check(!TextTable::Get(id).IsNull(), "a well-formed line's id has a text");
  for (int32_t id = 0; id < 16; ++id)
    if (!ids.count(id)) ardel::fuzz::Check(TextTable::Get(id).IsNull(), "an id without a line has no text");
  ardel::fuzz::Check(TextTable::Get(TextTable::USERHEAD).IsNull(), "the file never fills the user table");
  TextTable::Reset();
}

}  // namespace fuzz_text_table_text

ARDEL_FUZZ_TARGET(text_table_text, fuzz_text_table_text::Seeds, fuzz_text_table_text::One);
