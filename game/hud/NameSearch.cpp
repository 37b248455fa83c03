// The name search: both texts folded character by character (width, case,
// half-width katakana with their voiced marks, and kana type in Japanese),
// then a plain substring search, so every character of the entry, markup
// and control characters included, matches only itself.
#include "game/hud/NameSearch.h"

#include <string>

#include "game/forms/MyFormBase.h"

namespace ardel::game {

namespace {

// Half-width katakana U+FF61..U+FF9F as their full-width forms.
constexpr char16_t kHalfKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリ"
    u"ルレロワン゛゜";

bool TakesVoiced(char16_t c) {
  static constexpr char16_t kBases[] = u"カキクケコサシスセソタチツテトハヒフヘホ";
  for (char16_t b : kBases)
    if (b != 0 && b == c) return true;
  return false;
}

bool TakesSemiVoiced(char16_t c) { return c == u'ハ' || c == u'ヒ' || c == u'フ' || c == u'ヘ' || c == u'ホ'; }

char16_t Fold(char16_t c, bool japanese) {
  if (c >= 0xFF01 && c <= 0xFF5E) c = static_cast<char16_t>(c - 0xFF01 + 0x21);
  if (c == 0x3000) c = u' ';
  if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) c = static_cast<char16_t>(c + 0x20);
  if (c >= 0x0391 && c <= 0x03A9) c = static_cast<char16_t>(c + 0x20);
  if (c >= 0x0410 && c <= 0x042F) c = static_cast<char16_t>(c + 0x20);
  if (japanese) {
    if (c >= 0x3041 && c <= 0x3096) c = static_cast<char16_t>(c + 0x60);
    if (c == 0x309D || c == 0x309E) c = static_cast<char16_t>(c + 0x60);
  }
  return c;
}

std::u16string Folded(const String& s, bool japanese) {
  const std::u16string in = s.OrEmpty();
  std::u16string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    char16_t c = in[i];
    if (c >= 0xFF61 && c <= 0xFF9F) {
      c = kHalfKana[c - 0xFF61];
      // A half-width voiced or semi-voiced mark joins the kana before it.
      const char16_t next = i + 1 < in.size() ? in[i + 1] : 0;
      if (next == 0xFF9E && TakesVoiced(c)) {
        c = static_cast<char16_t>(c + 1), ++i;
      } else if (next == 0xFF9E && c == u'ウ') {
        c = u'ヴ', ++i;
      } else if (next == 0xFF9F && TakesSemiVoiced(c)) {
        c = static_cast<char16_t>(c + 2), ++i;
      }
    }
    out.push_back(Fold(c, japanese));
  }
  return out;
}

}  // namespace

bool NameSearch::Contains(const String& name, const String& text, bool japanese) {
  return Folded(name, japanese).find(Folded(text, japanese)) != std::u16string::npos;
}

bool NameSearch::Contains(const String& name, const String& text) { return Contains(name, text, MyFormBase::Jp()); }

std::vector<size_t> NameSearch::Filter(const std::vector<String>& names, int32_t result, const String& text) {
  std::vector<size_t> kept;
  const bool all = result != 2;
  const bool japanese = MyFormBase::Jp();
  const std::u16string folded = Folded(text, japanese);
  for (size_t i = 0; i < names.size(); ++i) {
    if (all || Folded(names[i], japanese).find(folded) != std::u16string::npos) kept.push_back(i);
  }
  return kept;
}

String NameSearch::ForDisplay(const String& text) {
  std::u16string s = text.OrEmpty();
  for (char16_t& c : s) {
    if (c == u'<')
      c = u'＜';
    else if (c == u'>')
      c = u'＞';
    else if (c < 0x20 || c == 0x7F)
      c = u' ';
  }
  return String(s);
}

}  // namespace ardel::game
