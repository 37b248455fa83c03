// The packaged save-text translation table "translate_table.txt": loading a
// table of any bytes and translating texts through it.
#include <string>

#include "framework/io/serial/StreamUtil.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_translate_table {

using ardel::ByteArray;
using ardel::String;
using ardel::stage::util::StreamUtil;

ardel::fuzz::Seeds Seeds() {
  return {ardel::fuzz::Bytes("町\tTown\n広場\tSquare\textra\r\n"),
          ardel::fuzz::Bytes("\xEF\xBB\xBFline\\nbreak\tA\\nB\\tC\nGPA.1\tno\n12345\tno\n\t\n\n")};
}

void One(const ByteArray& input) {
  StreamUtil::ResetTranslateTable();
  StreamUtil::SetTranslateTableReader([input] { return input; });
  // The first line's key, then fixed candidates.
  const std::string text(input.begin(), input.end());
  const std::string key = text.substr(0, text.find_first_of("\t\n"));
  StreamUtil::ReadTranslate(String::FromUtf8(key));
  StreamUtil::ReadTranslate(u"町");
  StreamUtil::ReadTranslate(u"line\nbreak");
  StreamUtil::SetTranslateTableReader(nullptr);
  StreamUtil::ResetTranslateTable();
}

}  // namespace fuzz_translate_table

ARDEL_FUZZ_TARGET(translate_table, fuzz_translate_table::Seeds, fuzz_translate_table::One);
