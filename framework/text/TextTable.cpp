// Building and searching the length-indexed text tables.
#include "framework/text/TextTable.h"

#include <algorithm>
#include <cstdio>

#include "framework/io/codec/Regex16.h"
#include "framework/text/TextOps.h"

namespace ardel::stage::util {

namespace {

// `s` with each match of `re` replaced by `f(groups)`.
template <class F>
std::u16string Rewrite(const Regex16& re, const std::u16string& s, F f) {
  const auto spans = re.Matches(s);
  if (spans.empty()) return s;
  std::u16string out;
  // `pos` is the end of the last match copied; the text between matches goes over unchanged.
  size_t pos = 0;
  for (const auto& m : spans) {
    out.append(s, pos, m.begin[0] - pos);
    std::vector<std::u16string> groups;
    // Group 0 is the whole match. A group that took no part has a negative begin and is passed as
    // empty text, so the group numbers stay fixed for `f`.
    for (size_t g = 0; g < m.begin.size(); ++g)
      groups.push_back(m.begin[g] < 0 ? std::u16string() : s.substr(m.begin[g], m.end[g] - m.begin[g]));
    out += f(groups);
    pos = m.end[0];
  }
  out.append(s, pos);
  return out;
}

// Two digits are the minimum, not the maximum: 5 gives "05", 200 gives "c8" and 300 gives "12c".
std::u16string Hex2(long v, bool upper) {
  char buf[24];
  std::snprintf(buf, sizeof buf, upper ? "%02lX" : "%02lx", v);
  return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}

// Skips whatever is no digit, since the tag pattern lets white space into the numbers. The cap in
// each step keeps the next multiplication within a 32-bit long.
long Decimal(const std::u16string& s) {
  long v = 0;
  for (char16_t c : s)
    if (c >= u'0' && c <= u'9') v = std::min(v * 10 + (c - u'0'), 0xFFFFFFL);
  return v;
}

const Regex16& HexUpperTag() {
  static const Regex16 re(u"<co=([0-9A-F]+)>", Regex16::UNICODE);
  return re;
}
const Regex16& DecimalTag() {
  static const Regex16 re(u"<co=([0-9\\s]+),([0-9\\s]+),([0-9\\s]+)>", Regex16::UNICODE);
  return re;
}

}  // namespace

std::u16string TextTable::LowerColourTags(std::u16string_view s) {
  // Takes any capital letter, not just A to F, but a tag that already has a small letter or a
  // comma does not match and stays as it is.
  static const Regex16 re(u"<co=[0-9A-Z]+>", Regex16::UNICODE);
  return Rewrite(re, std::u16string(s), [](const std::vector<std::u16string>& g) { return text::Lower(g[0]); });
}

String TextTable::AdjustMacroScope(const String& textIn) {
  if (textIn.IsNull()) return textIn;
  const std::u16string& s = textIn.str();
  // Holds the closing tags still owed, in the order their tags were opened.
  std::vector<std::u16string> open;
  for (size_t i = s.find(u'<'); i != std::u16string::npos; i = s.find(u'<', i + 1)) {
    const std::u16string_view rest = std::u16string_view(s).substr(i);
    for (const char16_t* tag : {u"co", u"si", u"st"}) {
      const std::u16string t(tag);
      if (text::StartsWith(rest, u"<" + t + u"=")) {
        open.push_back(u"</" + t + u">");
      } else if (text::StartsWith(rest, u"</" + t + u">")) {
        // A closing tag cancels the latest open one of its kind, even when other kinds were opened
        // after it, and is ignored when none is open. "<co=FF0000><si=20>A</co>" therefore gets
        // only "</si>" added.
        auto it = std::find(open.rbegin(), open.rend(), u"</" + t + u">");
        // A reverse iterator's base() is one element further on, so it is advanced first to erase
        // the element it refers to.
        if (it != open.rend()) open.erase(std::next(it).base());
      }
    }
  }
  if (open.empty()) return textIn;
  std::u16string out = s;
  for (const auto& t : open) out += t;
  return String(std::move(out));
}

// Works in two passes: the first normalises each source and collects the row with its variants in
// `list`, the second puts them into slots by source length. Slots can only be sized once the
// variants exist, as these may be longer than their source.
LengthTable TextTable::MakeTextTable(TextRows& rows, bool japaneseBase) {
  static const Regex16 hexLowerTag(u"<co=([0-9a-f]+)>", Regex16::UNICODE);
  std::vector<TextRow> list;
  for (TextRow& row : rows) {
    if (row.empty() || row[0].IsNull()) continue;
    std::u16string k0 = Rewrite(HexUpperTag(), row[0].str(), [](const std::vector<std::u16string>& g) {
      return u"<co=" + text::Lower(g[1]) + u">";
    });
    // Brings decimal colours to the same small hexadecimal form: "<co=60,100,200>" becomes
    // "<co=3c64c8>".
    k0 = Rewrite(DecimalTag(), k0, [](const std::vector<std::u16string>& g) {
      return u"<co=" + Hex2(Decimal(g[1]), false) + Hex2(Decimal(g[2]), false) + Hex2(Decimal(g[3]), false) + u">";
    });
    row[0] = String(k0);
    for (size_t e = 0; e < row.size(); ++e) {
      if (row[e].IsNull() || !text::StartsWith(row[e].str(), u"<po=")) continue;
      const size_t close = row[e].str().find(u'>');
      if (close != std::u16string::npos) row[e] = String(row[e].str().substr(close + 1));
      // Only translations that began with a "<po=" tag get their open tags closed here; the source
      // keeps its own form and gets a closed variant below.
      if (e > 0) row[e] = AdjustMacroScope(row[e]);
    }
    // The normalised row goes in before its variants, and Find returns the first match in a slot,
    // so it wins over them when sources are equal.
    list.push_back(row);
    const String k = AdjustMacroScope(row[0]);
    std::u16string v = k.str();
    if (!hexLowerTag.Matches(v).empty()) {
      v = Rewrite(hexLowerTag, v, [](const std::vector<std::u16string>& g) {
        // Only six digits can be cut into three pairs; a tag of another length is put back
        // unchanged.
        if (g[1].size() != 6) return u"<co=" + g[1] + u">";
        std::u16string d;
        for (int i = 0; i < 3; ++i) {
          const std::string pair(g[1].begin() + 2 * i, g[1].begin() + 2 * i + 2);
          if (i) d += u",";
          d += text::Decimal(std::stol(pair, nullptr, 16));
        }
        return u"<co=" + d + u">";
      });
    } else {
      v = Rewrite(DecimalTag(), v, [](const std::vector<std::u16string>& g) {
        return u"<co=" + Hex2(Decimal(g[1]), true) + Hex2(Decimal(g[2]), true) + Hex2(Decimal(g[3]), true) + u">";
      });
    }
    if (v != row[0].str()) {
      TextRow copy = row;
      copy[0] = String(v);
      list.push_back(std::move(copy));
    }
    // Starts from `v`, so this variant has the closed tags and the other colour notation as well.
    const std::u16string tilde = text::ReplaceAll(v, u"～", u"〜");
    if (tilde != v) {
      TextRow copy = row;
      copy[0] = String(tilde);
      list.push_back(std::move(copy));
    }
  }
  size_t longest = 0;
  for (const TextRow& r : list) longest = std::max(longest, r[0].str().size());
  // One slot more than the longest length, so that the longest source has an index. No rows give
  // no slots, and Find then returns nullptr for any text.
  LengthTable table(list.empty() ? 0 : longest + 1);
  for (TextRow& r : list) {
    // Both signs are one unit long, so the source keeps its length and the slot index stays in
    // range.
    if (!japaneseBase)
      for (size_t e = 0; e < 2 && e < r.size(); ++e)
        if (!r[e].IsNull()) r[e] = String(text::ReplaceAll(r[e].str(), u"\\", u"¥"));
    table[r[0].str().size()].push_back(std::move(r));
  }
  return table;
}

// Only sources of equal length are compared. The pointer leads into `table` and is valid only
// while that table lives and its slot is not changed.
const TextRow* TextTable::Find(const LengthTable& table, std::u16string_view s) {
  if (s.size() >= table.size()) return nullptr;
  for (const TextRow& r : table[s.size()])
    if (r[0].str() == s) return &r;
  return nullptr;
}

}  // namespace ardel::stage::util
