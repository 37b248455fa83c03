// The archive-reading helper of StringUtil, which lives with the archive reader.
#include <memory>

#include "framework/base/ScopeExit.h"
#include "framework/base/StringUtil.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/stream/InputStream.h"

namespace ardel::stage::util {

Array<String> StringUtil::LoadStringArray(const JarInflater& jar, const String& fileName, bool zeroSkip) {
  const std::unique_ptr<java::io::InputStream> stream = jar.GetInputStream(fileName);
  if (!stream) return Array<String>();
  // The entry's stream is closed on every path.
  ScopeExit closer{[&s = *stream] { s.Close(); }};
  return LoadStringArray(*stream, zeroSkip);
}

}  // namespace ardel::stage::util
