/*
 * Tests a text part by part between its "/" units; the two Check functions reuse these tests and
 * throw where they return false.
 */
#include "framework/io/storage/SafeName.h"

#include <string_view>

#include "framework/base/Exceptions.h"

namespace ardel::stage::io {

namespace {

bool SafePart(std::u16string_view part) {
  if (part.empty() || part == u"." || part == u"..") return false;
  for (char16_t c : part) {
    if (c == u'/' || c == u'\\' || c == u':' || c == u'\0') return false;
  }
  return true;
}

}  // namespace

bool SafeName::IsSafeName(const String& name) { return !name.IsNull() && SafePart(name.view()); }

bool SafeName::IsSafeRelativePath(const String& path) {
  if (path.IsNull()) return false;
  std::u16string_view rest = path.view();
  // Takes off one final "/" at most: "a/" becomes "a" and passes, while "a//" becomes "a/", whose
  // empty last part fails.
  if (!rest.empty() && rest.back() == u'/') rest.remove_suffix(1);
  if (rest.empty()) return false;
  for (;;) {
    const std::size_t slash = rest.find(u'/');
    // Without a further "/" slash is npos, and substr(0, npos) is the whole rest, so the last part
    // is tested before the loop returns true.
    if (!SafePart(rest.substr(0, slash))) return false;
    if (slash == std::u16string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

const String& SafeName::CheckName(const String& name) {
  if (name.IsNull()) throw ArgumentNullException("name");
  if (!IsSafeName(name)) throw ArgumentException("unsafe file name: " + name.ToUtf8());
  return name;
}

const String& SafeName::CheckRelativePath(const String& path) {
  if (path.IsNull()) throw ArgumentNullException("path");
  if (!IsSafeRelativePath(path)) throw ArgumentException("unsafe file path: " + path.ToUtf8());
  return path;
}

}  // namespace ardel::stage::io
