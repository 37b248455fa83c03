// Text helpers of the resource pack.
#include "framework/graphics/pack/PackText.h"

#include <vector>

namespace ardel::stage::ui::pack {

namespace {
// Takes in every control character below the blank, such as tab and line breaks, but not the
// no-break space U+00A0.
bool IsSpace(char16_t c) { return c <= u' '; }
}  // namespace

// Null stays null, while a text of blanks only becomes an empty one because b runs up to e.
String Trim(const String& s) {
  if (s.IsNull()) return s;
  std::u16string_view v = s.view();
  std::size_t b = 0, e = v.size();
  while (b < e && IsSpace(v[b])) ++b;
  while (e > b && IsSpace(v[e - 1])) --e;
  return String(v.substr(b, e - b));
}

// Empty pieces are kept, so positions stay meaningful: "a, ,b" gives "a", "" and "b", and an empty
// text gives one empty piece.
Array<String> SplitTrimmed(const String& s, char16_t sep) {
  if (s.IsNull()) return Array<String>(0);
  std::vector<String> out;
  std::u16string_view v = s.view();
  std::size_t start = 0;
  for (;;) {
    std::size_t at = v.find(sep, start);
    out.push_back(Trim(String(v.substr(start, at == std::u16string_view::npos ? v.npos : at - start))));
    if (at == std::u16string_view::npos) break;
    // After a trailing separator start equals the length, which find and substr accept, so a last
    // empty piece is added.
    start = at + 1;
  }
  Array<String> a(static_cast<int32_t>(out.size()));
  for (std::size_t i = 0; i < out.size(); ++i) a[static_cast<int32_t>(i)] = out[i];
  return a;
}

std::u16string Lower(const String& s) {
  std::u16string r(s.OrEmpty());
  for (char16_t& c : r) {
    // Only A to Z change, so the result has the same length and does not depend on the locale.
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return r;
}

bool StartsWithParent(const String& s) {
  std::u16string_view v = s.OrEmpty();
  // The separator is required, so ".." alone does not match.
  return v.starts_with(u"..\\") || v.starts_with(u"../");
}

bool StaysInsideRoot(const String& name) {
  std::u16string_view v = name.OrEmpty();
  if (v.empty()) return true;
  if (v[0] == u'/' || v[0] == u'\\') return false;
  if (v.size() >= 2 && v[1] == u':') return false;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = v.find_first_of(u"/\\", start);
    std::u16string_view part = v.substr(start, at == v.npos ? v.npos : at - start);
    // Whole parts are compared: "a..b" passes, but "a/../b" is refused although it would end up
    // inside the root.
    if (part == u"..") return false;
    if (at == v.npos) return true;
    start = at + 1;
  }
}

}  // namespace ardel::stage::ui::pack
