// The stream-reading helpers of StringUtil, which live with the streams.
#include "framework/base/JString.h"
#include "framework/base/StringUtil.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"

namespace ardel::stage::util {

Array<String> StringUtil::LoadStringArray(java::io::InputStream& stream, bool zeroSkip) {
  String text = java::lang::JString::New(StreamUtil::Read(stream));
  return Split(text, u"\n", false, zeroSkip, false);
}

}  // namespace ardel::stage::util
