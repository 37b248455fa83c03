// The text decoders over stored bytes: the framework's UTF-8 codec (every
// decoded text encodes to valid UTF-8 that decodes back alike), its Shift_JIS
// decoder, the detection of the two (StringUtil.GetString) and the named
// encodings of the platform.
#include <string>

#include "framework/base/JString.h"
#include "framework/base/StringUtil.h"
#include "framework/base/TextEncoding.h"
#include "framework/base/Utf.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_text_decode {

using ardel::ByteArray;
using ardel::String;
using ardel::java::lang::JString;
using ardel::stage::util::StringUtil;

ardel::fuzz::Seeds Seeds() {
  const String texts[] = {u"abc", u"島の町の広場", u"\U0001F3DD island", u"ｶﾅ ＡＢＣ ①"};
  ardel::fuzz::Seeds seeds;
  for (const String& text : texts) {
    seeds.push_back(ardel::fuzz::Bytes(text.ToUtf8()));
    seeds.push_back(ardel::EncodeText(text.OrEmpty(), u"Shift_JIS"));
  }
  seeds.push_back(ardel::fuzz::Bytes("\xEF\xBB\xBFmark"));
  seeds.push_back(ardel::fuzz::Bytes("\xED\xA0\x80 \xF4\x90\x80\x80 \xC0\xAF \xE3\x81"));
  return seeds;
}

void One(const ByteArray& input) {
  const std::u16string units = ardel::Utf8ToUtf16(input.data(), static_cast<std::size_t>(input.Length()));
  const std::string utf8 = ardel::Utf16ToUtf8(units);
  ardel::fuzz::Check(ardel::Utf8Length(units) == utf8.size(), "the encoded length is the length encoded");
  ardel::fuzz::Check(ardel::Utf8ToUtf16(utf8) == units, "decoded text encodes and decodes back alike");

  JString::New(input);
  StringUtil::GetCode(input);
  StringUtil::GetString(input);
  try {
    JString::GetSJIS(input, 0, input.Length());
  } catch (const ardel::IndexOutOfRangeException&) {
    // A lead byte in the last position.
  }
  if (input.Length() > 0) JString::New(input, 1, input.Length() - 1, u"shift_jis");
  JString::New(input, u"EUC-JP");
}

}  // namespace fuzz_text_decode

ARDEL_FUZZ_TARGET(text_decode, fuzz_text_decode::Seeds, fuzz_text_decode::One);
