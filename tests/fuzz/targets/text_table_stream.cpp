// The user text table as saved in a stream: read from a stream that knows its
// length and from one that does not, the two give the same table, a refused
// stream leaves the table empty, and a table read writes itself back in a
// form that reads to the same table.
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/text/table/TextTable.h"
#include "tests/framework/io/stream/StreamTestSupport.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_text_table_stream {

using ardel::ByteArray;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::stage::ui::TextTable;

std::vector<uint8_t> Written() {
  ByteArrayOutputStream out;
  TextTable::Serialize(out);
  return out.ToByteArray().ToVector();
}

ardel::fuzz::Seeds Seeds() {
  ardel::fuzz::Seeds seeds;
  TextTable::Reset();
  seeds.push_back(ByteArray::FromVector(Written()));  // an empty table
  TextTable::SetTag(u"town");
  TextTable::Regist(u"広場");
  TextTable::Regist(u"line\nbreak");
  TextTable::SetTag(u"task");
  TextTable::Regist(u"RuDoviRediro.Payload");
  TextTable::Regist(u"");
  seeds.push_back(ByteArray::FromVector(Written()));
  // A slot emptied in the middle: the entries behind it keep their ids.
  TextTable::SetTag(u"town");
  TextTable::Clear();
  TextTable::SetTag(u"other");
  TextTable::Regist(u"x");
  seeds.push_back(ByteArray::FromVector(Written()));
  TextTable::Reset();
  seeds.push_back(ByteArray(0));  // no bytes at all
  return seeds;
}

// Reads `bytes` into a fresh table; answers whether it was taken and what
// the table then writes.
bool ReadTable(const std::vector<uint8_t>& bytes, bool forward, std::vector<uint8_t>& written) {
  TextTable::Reset();
  bool taken = true;
  try {
    if (forward) {
      auto in = ardel::testing::ForwardOnly(bytes, 5);
      TextTable::Deserialize(*in);
    } else {
      ByteArrayInputStream in(ByteArray::FromVector(bytes));
      TextTable::Deserialize(in);
    }
  } catch (const ardel::Exception&) {
    taken = false;
  }
  written = Written();
  return taken;
}

void One(const ByteArray& input) {
  const std::vector<uint8_t> bytes = input.ToVector();
  std::vector<uint8_t> known, forward;
  const bool knownTaken = ReadTable(bytes, false, known);
  const bool forwardTaken = ReadTable(bytes, true, forward);
  ardel::fuzz::Check(knownTaken == forwardTaken, "both streams take or refuse the same bytes");
  ardel::fuzz::Check(known == forward, "both streams read the same table");
  if (!knownTaken) {
    ardel::fuzz::Check(known == std::vector<uint8_t>(4, 0), "a refused stream leaves the table empty");
    return;
  }
  // A text that holds U+FFFD reads back by the text decoder's rule (as
  // Shift_JIS when it decodes cleanly so), so the written form settles only
  // after one round.
  std::vector<uint8_t> settled, again;
  ardel::fuzz::Check(ReadTable(known, false, settled), "a written table reads back");
  ardel::fuzz::Check(ReadTable(settled, false, again), "a written table reads back");
  ardel::fuzz::Check(again == settled, "a written table reads back to the same table");
  TextTable::Reset();
}

}  // namespace fuzz_text_table_stream

ARDEL_FUZZ_TARGET(text_table_stream, fuzz_text_table_stream::Seeds, fuzz_text_table_stream::One);
