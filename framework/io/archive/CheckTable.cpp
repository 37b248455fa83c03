/*
 * Converts between file entries and the tab-separated text of the check table. WriteOf measures
 * files on disk and hands the entries to Write, which sorts and formats them; Parse reads that
 * text back into parallel arrays. Parsing is all or nothing: the first bad line makes the whole
 * table absent.
 */
#include "framework/io/archive/CheckTable.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "framework/io/codec/CRC64.h"

namespace ardel::stage::io {

std::string CheckTable::Write(std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end());
  std::string out;
  for (const Entry& e : entries) out += e.name + "\t" + std::to_string(e.size) + "\t" + std::to_string(e.value) + "\n";
  return out;
}

std::string CheckTable::WriteOf(const std::vector<std::filesystem::path>& files) {
  std::vector<Entry> entries;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const ByteArray data = ByteArray::FromVector(bytes);
    // Only the last path component is kept, so files of the same name from two folders make two
    // lines, which Parse refuses as a repeated name.
    entries.push_back({file.filename().string(), data.Length(), util::CRC64::GetValue(data)});
  }
  return Write(std::move(entries));
}

namespace {

// A decimal number of at most `digits` digits, else -1.
int64_t Decimal(const std::string& text, size_t digits) {
  // Ten digits at most keep v far inside int64, so the sum below cannot overflow. A sign is
  // refused like any other non-digit, which leaves -1 free to mean failure.
  if (text.empty() || text.size() > digits) return -1;
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::optional<CheckTable> CheckTable::Parse(const ByteArray& bytes) {
  if (bytes.IsNull()) return std::nullopt;
  const std::string text(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(bytes.Length()));
  std::vector<String> names;
  std::vector<int64_t> sizes, values;
  std::set<std::string> seen;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // The last line may lack its "\n"; at then passes the end and the loop stops. Empty text gives
    // a present table without entries, but a blank line has no tab and is refused.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const size_t tab = line.find('\t');
    // Without the test, npos + 1 would wrap to 0 and search the line from its start. A third tab
    // stays in the value's text, where Decimal refuses it.
    const size_t tab2 = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    if (tab == 0 || tab2 == std::string::npos) return std::nullopt;
    const std::string name = line.substr(0, tab);
    const int64_t size = Decimal(line.substr(tab + 1, tab2 - tab - 1), 10);
    const int64_t value = Decimal(line.substr(tab2 + 1), 10);
    // Ten digits can exceed both limits: 4294967296 passes Decimal but is one above the largest
    // value allowed.
    if (size < 0 || size > INT32_MAX || value < 0 || value > 0xFFFFFFFFll || !seen.insert(name).second)
      return std::nullopt;
    names.push_back(String::FromUtf8(name));
    sizes.push_back(size);
    values.push_back(value);
  }
  return CheckTable{Array<String>::FromVector(names), Array<int64_t>::FromVector(sizes),
                    Array<int64_t>::FromVector(values)};
}

}  // namespace ardel::stage::io
