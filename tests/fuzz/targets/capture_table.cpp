// The capture tool's tables: every line parsed as an entry, and the
// screenshot arithmetic and file name of what parsed.
#include <string>

#include "framework/form/capture/CaptureTable.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_capture_table {

using ardel::ByteArray;
using ardel::String;
using namespace ardel::stage::form;

// The default tables, one line an entry.
ByteArray Table(const ardel::Array<String>& lines) {
  std::u16string text;
  for (const String& line : lines) text += line.OrEmpty() + u"\n";
  return ardel::fuzz::UnitBytes(String(text));
}

ardel::fuzz::Seeds Seeds() {
  return {Table(DefaultCaptureTable(1280, 720, true)), Table(DefaultCaptureTable(720, 1280, false)),
          Table(DefaultCaptureTable(2048, 1536, false)),
          ardel::fuzz::UnitBytes(u"1242:2208,_6.5inch\n, _plain\n640:0\n")};
}

void One(const ByteArray& input) {
  const std::u16string text = ardel::fuzz::Units(input).OrEmpty();
  for (size_t from = 0; from <= text.size();) {
    size_t end = text.find(u'\n', from);
    if (end == std::u16string::npos) end = text.size();
    try {
      const CaptureEntry e = CaptureEntry::Parse(String(text.substr(from, end - from)));
      ardel::fuzz::Check(!e.HasSize() || (e.width > 0 && e.height > 0), "a parsed size is positive");
      if (e.HasSize()) CaptureSourceHeight(720, e.width, e.height);
      CaptureFileName(25, e.suffix);
    } catch (const ardel::Exception&) {
    }
    from = end + 1;
  }
}

}  // namespace fuzz_capture_table

ARDEL_FUZZ_TARGET(capture_table, fuzz_capture_table::Seeds, fuzz_capture_table::One);
