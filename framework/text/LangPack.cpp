// Reading language packs, templates and the separator list; formulas; the
// line index and the built-in tables' pack column.
#include "framework/text/LangPack.h"

#include <algorithm>

#include "framework/base/StringUtil.h"
#include "framework/io/codec/Regex16.h"
#include "framework/text/LanguageIds.h"
#include "framework/text/TextOps.h"

namespace ardel::stage::util {

namespace {

// A label or value enclosed in double quotes loses them.
std::u16string Unquote(std::u16string_view s) {
  if (s.size() >= 2 && s.front() == u'"' && s.back() == u'"') return std::u16string(s.substr(1, s.size() - 2));
  return std::u16string(s);
}

// A sign, a blank or an empty text fails before ParseInt is reached, so record numbers and
// positions carry no sign. Callers trim first where blanks are allowed.
bool ParseCount(std::u16string_view s, int32_t& v) {
  if (s.empty()) return false;
  for (char16_t c : s)
    if (c < u'0' || c > u'9') return false;
  return text::ParseInt(s, v);
}

// A zh-CN with a carriage return behind it comes out as zh-CN. ReadRows needs that, because it
// does not strip carriage returns itself.
std::u16string OnlyCodeChars(std::u16string_view s) {
  std::u16string out;
  for (char16_t c : s)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-') out.push_back(c);
  return out;
}

[[noreturn]] void Fail(const String& what) { throw FormatException(what); }

// Value of a record row, with the alignment tags of the record's source.
std::u16string Adjust(const LangPackRecord& record, std::u16string value) {
  static const Regex16 prefixRe(u"^<po=[^>]+>", Regex16::UNICODE);
  static const Regex16 suffixRe(u"</po>$", Regex16::UNICODE);
  std::u16string prefix, suffix;
  // The tags come from the record's first source line; a value that lacks one gets it added, so it
  // keeps the alignment of the source.
  if (!record.From.empty()) {
    if (auto m = prefixRe.Match(record.From[0])) prefix = (*m)[0].str();
    if (auto m = suffixRe.Match(record.From[0])) suffix = (*m)[0].str();
  }
  if (!prefix.empty() && !text::StartsWith(value, prefix)) value = prefix + value;
  if (!suffix.empty() && !text::EndsWith(value, suffix)) value += suffix;
  // A run of repeated prefixes becomes one; the prefix is matched as the
  // literal text it is.
  if (!prefix.empty()) {
    // The value is sure to start with the prefix here, hence the count from 1. With prefix P and
    // value PPtext the loop stops at 2 and one P is erased. The compare can't start past the end,
    // because that many copies have already been found.
    size_t repeats = 1;
    while (value.compare(repeats * prefix.size(), prefix.size(), prefix) == 0) ++repeats;
    value.erase(0, (repeats - 1) * prefix.size());
  }
  return text::ReplaceAll(value, u"\"\"", u"\"");
}

}  // namespace

// Reads just the header rows: the first line without a comma, or with a label that does not start
// with an at sign, ends the loop before the records. Null bytes answer the default info. Labels
// match in any letter case here, whereas ReadRows wants lower case.
LanguagePackInfo LangPack::GetLanguagePackInfo(const ByteArray& bytes) {
  LanguagePackInfo info;
  if (bytes == nullptr) return info;
  static const Regex16 quoted(u"^\\s*\"(.*)\"\\s*$", Regex16::UNICODE);
  static const Regex16 version(u"([0-9.]+)", Regex16::UNICODE);
  const std::u16string all = text::DecodeUtf8(bytes);
  for (std::u16string line : text::SplitAt(all, u'\n')) {
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    const size_t comma = line.find(u',');
    if (comma == std::u16string::npos) break;
    String label(line.substr(0, comma)), value(line.substr(comma + 1));
    if (auto m = quoted.Match(label)) label = (*m)[1];
    if (auto m = quoted.Match(value)) value = (*m)[1];
    const std::u16string l = text::Lower(text::Trim(label.str()));
    if (l.empty() || l[0] != u'@') break;
    if (l == u"@title")
      info.Title = value;
    else if (l == u"@language")
      info.Code = String(OnlyCodeChars(value.str()));
    else if (l == u"@scale")
      info.Scale = value;
    else if (l == u"@appli")
      info.Appli = value;
    else if (l == u"@version") {
      if (auto m = version.Match(value)) info.Version = (*m)[1];
    }
  }
  const String title = LanguageIds::GetTitle(info.Code);  // no "@language": fails
  if (!title.IsNull()) info.Title = title;
  info.Author = u"Ardelworks";
  return info;
}

TemplateLists LangPack::ReadTemplate(const ByteArray& bytes, LangPackRecords& records) {
  return ReadTemplate(StringUtil::GetString(bytes), records);
}

// A line is cut at its first three commas, so the source may contain more:
// 12,lib.language,3-1&4-2,Yes, all gives record 12 with two positions and the source "Yes, all".
// The same record object goes into records by its number and into the list of its resource. A
// malformed line throws, by which time the old records are already gone.
TemplateLists LangPack::ReadTemplate(const String& textIn, LangPackRecords& records) {
  TemplateLists lists;
  records.clear();
  std::shared_ptr<LangPackRecord> last;
  const std::u16string all = text::RemoveAll(textIn.OrEmpty(), u'\r');
  for (const std::u16string& line : text::SplitAt(all, u'\n')) {
    const size_t c1 = line.find(u',');
    const size_t c2 = c1 == std::u16string::npos ? c1 : line.find(u',', c1 + 1);
    const size_t c3 = c2 == std::u16string::npos ? c2 : line.find(u',', c2 + 1);
    if (c3 == std::u16string::npos) {
      if (text::Trim(line).empty()) continue;
      Fail(u"template line without its four fields: " + String(line));
    }
    const std::u16string number = text::Trim(line.substr(0, c1));
    const String source(line.substr(c3 + 1));
    // A line without a number adds a source line to the record before it; ahead of the first
    // record it is ignored.
    if (number.empty()) {
      if (last) last->From.push_back(source);
      continue;
    }
    int32_t id;
    if (!ParseCount(number, id)) Fail(u"template record number does not parse: " + String(number));
    if (id > MAX_RECORD_NUMBER) Fail(u"template record number too large: " + String(line));
    const String resource(text::Lower(line.substr(c1 + 1, c2 - c1 - 1)));
    auto record = std::make_shared<LangPackRecord>(id, resource, source);
    const std::u16string positions = line.substr(c2 + 1, c3 - c2 - 1);
    if (!text::Trim(positions).empty()) {
      for (const std::u16string& pair : text::SplitAt(positions, u'&')) {
        const std::vector<std::u16string> ls = text::SplitAt(pair, u'-');
        int32_t l, s;
        if (ls.size() != 2 || !ParseCount(text::Trim(ls[0]), l) || !ParseCount(text::Trim(ls[1]), s))
          Fail(u"template position does not parse: " + String(pair));
        if (l > MAX_POSITION || s > MAX_POSITION) Fail(u"template position too large: " + String(line));
        record->AddPosition(l, s);
      }
    }
    // Grows in blocks of 512: number 700 gives 1024 slots, with a cap that still leaves room for
    // MAX_RECORD_NUMBER. Unused slots hold null, so readers have to test them.
    if (static_cast<size_t>(id) >= records.size())
      records.resize(std::min((static_cast<size_t>(id) / 512 + 1) * 512, static_cast<size_t>(MAX_RECORD_NUMBER) + 1));
    // A repeated number replaces the earlier record here, while the lists keep both.
    records[id] = record;
    lists[resource].push_back(record);
    last = record;
  }
  return lists;
}

FormatTable LangPack::ReadFormats(const String& textIn) {
  FormatTable formats;
  const std::u16string all = text::RemoveAll(textIn.OrEmpty(), u'\r');
  for (const std::u16string& line : text::SplitAt(all, u'\n')) {
    const std::vector<std::u16string> f = text::SplitAt(line, u',');
    int32_t lineCode, segCode;
    // The codes are stored in one 16-bit unit each, hence the limit. A blank line has fewer than
    // three fields and fails as well.
    if (f.size() < 3 || !ParseCount(text::Trim(f[1]), lineCode) || !ParseCount(text::Trim(f[2]), segCode) ||
        lineCode > 0xFFFF || segCode > 0xFFFF)
      throw FormatException(FORMAT_LIST_ERROR);
    const String name(text::Lower(text::Trim(f[0])));
    formats[name] = LangPackFormat(name, static_cast<char16_t>(lineCode), static_cast<char16_t>(segCode));
  }
  return formats;
}

// Expects records as ReadTemplate filled them: a row sets the To lines of an existing record and
// creates none. The value runs from the first comma to the line end, so it may contain commas.
void LangPack::ReadRows(const String& textIn, LangPackRecords& records, PackHeader& header) {
  const std::u16string& s = textIn.OrEmpty();
  std::shared_ptr<LangPackRecord> current;
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t comma = s.find(u',', pos);
    if (comma == std::u16string::npos) {
      if (text::Trim(std::u16string_view(s).substr(pos)).empty()) break;
      Fail(u"language pack row without a comma");
    }
    size_t end = s.find(u'\n', comma + 1);
    if (end == std::u16string::npos) end = s.size();
    const std::u16string label = Unquote(std::u16string_view(s).substr(pos, comma - pos));
    const std::u16string value = Unquote(std::u16string_view(s).substr(comma + 1, end - comma - 1));
    pos = end + 1;
    if (label == u"@title") {
      header.title = String(value);
    } else if (label == u"@language") {
      header.code = String(OnlyCodeChars(value));
    } else if (label == u"@author") {
      header.author = String(value);
    } else if (label == u"@scale") {
      // The 100 stands unless the value parses: "80 %" gives 80, "auto" gives -1, other words
      // leave 100.
      header.scale = 100;
      std::u16string v = text::Trim(value);
      if (!v.empty() && v.back() == u'%') v.pop_back();
      int32_t n;
      if (text::EqualsIgnoreCase(v, u"auto"))
        header.scale = -1;
      else if (text::ParseInt(text::Trim(v), n))
        header.scale = n;
    } else if (label == u"@appli") {
      size_t b = 0;
      while (b < value.size() && (value[b] < u'0' || value[b] > u'9')) ++b;
      size_t e = b;
      while (e < value.size() && value[e] >= u'0' && value[e] <= u'9') ++e;
      int32_t n;
      if (b == e || !text::ParseInt(value.substr(b, e - b), n)) Fail(u"language pack @appli is not a number");
    } else if (!label.empty() && label[0] == u'#') {
      int32_t id;
      if (!ParseCount(label.substr(1), id)) continue;  // not a record number: ignored
      if (static_cast<size_t>(id) >= records.size())
        throw ArgumentOutOfRangeException(u"language pack record #" + String(text::Decimal(id)) +
                                          u" is beyond the template");
      current = records[id];
      // For an empty slot current is now null, so the unlabelled rows that follow are skipped too.
      if (!current) continue;
      // A new vector, not a cleared one: ResolveFormulas lets records share their lines, and
      // another holder must not lose them.
      current->To = std::make_shared<std::vector<String>>();
      current->To->push_back(String(Adjust(*current, value)));
    } else if (label.empty()) {
      if (current) current->To->push_back(String(Adjust(*current, value)));
    }
  }
}

// Joins the results of MID calls and of quoted texts that follow an ampersand. With record 5
// holding Hello, MID(#5,1,3)&' x' takes Hel from the call and a blank plus x from the quotes,
// which gives "Hel x". A piece still open at the end adds nothing.
String LangPack::Evaluate(const String& expression, const LangPackRecords& records) {
  static const Regex16 recordRef(u"#([0-9]+)", Regex16::UNICODE);
  enum class State { Item, Quoted, Mid } state = State::Item;
  std::u16string piece, result;
  auto ended = [&]() {
    // Blanks are trimmed before the quotes come off, so blanks inside the quotes survive.
    std::u16string t = text::Trim(piece);
    auto strip = [](char16_t c) { return c == u'(' || c == u')' || c == u'\'' || c == u'"'; };
    size_t b = 0, e = t.size();
    while (b < e && strip(t[b])) ++b;
    while (e > b && strip(t[e - 1])) --e;
    return t.substr(b, e - b);
  };
  for (char16_t ch : expression.OrEmpty()) {
    if (piece.empty() && (ch == u' ' || ch == 0x3000)) continue;
    piece.push_back(ch);
    if (state == State::Item) {
      if (piece == u"&")
        state = State::Quoted, piece.clear();
      else if (text::EqualsIgnoreCase(piece, u"MID"))
        state = State::Mid, piece.clear();
    } else if (state == State::Quoted) {
      if (ch == u'\'' && piece.size() >= 2) {
        result += ended();
        state = State::Item, piece.clear();
      }
    } else if (ch == u')' && piece.size() >= 2) {
      const std::vector<std::u16string> parts = text::SplitAt(ended(), u',');
      std::u16string source = text::Trim(parts[0]);
      if (auto m = recordRef.Match(source)) {
        int32_t n;
        // If there is no such record, or it has no lines, the source stays the literal text, such
        // as #5.
        if (text::ParseInt((*m)[1].str(), n) && n >= 0 && static_cast<size_t>(n) < records.size() && records[n] &&
            !records[n]->To->empty())
          source = (*records[n]->To)[0].str();
      }
      const int32_t length = static_cast<int32_t>(source.size());
      int32_t start = 0, count = 0, v = 0;
      if (parts.size() < 2 || !text::ParseInt(text::Trim(parts[1]), v)) Fail(u"MID start does not parse");
      const std::u16string p1 = text::Trim(parts[1]);
      // A positive start counts from 1, a negative one from the end: on Hello, 1 gives index 0 and
      // -2 gives index 3. A start of 0 becomes -1 and fails the range check.
      start = p1[0] == u'-' ? length + v : v - 1;
      if (parts.size() > 2) {
        const std::u16string p2 = text::Trim(parts[2]);
        if (!text::ParseInt(p2, v)) Fail(u"MID length does not parse");
        // A negative length leaves that many units off the end: on Hello with start 0, -2 gives -2
        // + 5 - 0 = 3, so Hel.
        count = p2[0] == u'-' ? v + length - start : v;
      } else {
        count = length - start;
      }
      // Comparing count with length - start avoids a sum that could overflow, and start is known
      // to be within length by then.
      if (start < 0 || count < 0 || start > length || count > length - start)
        throw ArgumentOutOfRangeException(u"MID range outside its source");
      result += source.substr(start, count);
      state = State::Item, piece.clear();
    }
  }
  return String(std::move(result));
}

// A line that is nothing but a reference takes over its target's lines, so a target that is itself
// a formula goes first, on an explicit path instead of recursion. With #1 "=#2", #2 "=#3" and #3
// "Hi", 1 waits, 2 takes the lines of 3, then 1 steps again and gets "Hi" too. Other formulas
// don't wait: Evaluate reads the current first line of the records they name.
void LangPack::ResolveFormulas(LangPackRecords& records) {
  static const Regex16 formula(u"^(<po=[^>]+>)?\\s*=.*#[0-9]+", Regex16::UNICODE);
  static const Regex16 reference(u"^(<po=[^>]+>)?\\s*=\\s*#([0-9]+)\\s*$", Regex16::UNICODE);
  static const Regex16 plainFormula(u"^\\s*=.*#[0-9]+", Regex16::UNICODE);
  // Waiting: not reached yet; Active: on the way to a record that refers to
  // it (reaching it again is a cycle); Settled: resolved, or left as it is.
  enum class Mark : uint8_t { Waiting, Active, Settled };
  std::vector<Mark> marks(records.size(), Mark::Waiting);
  // One step over a record's lines: answers the number of a waiting record
  // that its reference must see resolved first, or -1 once it is settled.
  auto step = [&](LangPackRecord& record) -> int32_t {
    std::vector<String>& to = *record.To;
    for (size_t i = 0; i < to.size(); ++i) {
      if (!formula.IsMatch(to[i])) continue;
      if (auto m = reference.Match(to[i])) {
        int32_t n = -1;
        if (!text::ParseInt((*m)[2].str(), n) || n < 0 || static_cast<size_t>(n) >= records.size() || !records[n])
          return -1;  // stays as it is
        const auto& target = records[n];
        // When 1 and 2 refer to each other, 2 finds 1 active and settles unchanged; then 1 finds 2
        // settled but still a formula. Both keep their text.
        if (!target->To->empty() && plainFormula.IsMatch((*target->To)[0]))
          return marks[n] == Mark::Waiting ? n : -1;  // a cycle, or a target that stays a formula
        // Shares the whole vector of lines instead of copying one. The record's old vector may be
        // destroyed by this, and with it what the reference named to points at, so the step must
        // return at once.
        record.To = target->To;
        return -1;
      }
      std::u16string expression = to[i].str();
      // Evaluate compares whole pieces and would not recognise "=MID", so the leading equals sign
      // has to go.
      expression.erase(0, expression.find_first_not_of(u'='));
      to[i] = Evaluate(String(expression), records);
    }
    return -1;
  };
  std::vector<size_t> path;
  // A record joins the path only while it is waiting, so at most once; that ends the loop even
  // with cycles.
  for (size_t first = 0; first < records.size(); ++first) {
    if (!records[first] || marks[first] != Mark::Waiting) continue;
    marks[first] = Mark::Active;
    path.push_back(first);
    while (!path.empty()) {
      const size_t id = path.back();
      const int32_t next = step(*records[id]);
      if (next >= 0) {
        // The record steps again from its first line once its target is settled.
        marks[static_cast<size_t>(next)] = Mark::Active;
        path.push_back(static_cast<size_t>(next));
        continue;
      }
      marks[id] = Mark::Settled;
      path.pop_back();
    }
  }
}

// ZH-cn becomes zh-CN; a code that is not two parts around one hyphen, such as EN, comes back
// unchanged.
String LangPack::NormaliseCode(const String& code) {
  const std::vector<std::u16string> parts = text::SplitAt(code.OrEmpty(), u'-');
  if (parts.size() != 2) return code;
  return String(text::Lower(parts[0]) + u"-" + text::Upper(parts[1]));
}

// The exact folder comes first and the general one last: zh-HK gives zh-HK, zh-TW, zh. The
// comparisons are case-sensitive and expect the form that NormaliseCode produces.
Array<String> LangPack::FoldersFor(const String& code) {
  std::vector<String> folders{code};
  const std::u16string& c = code.OrEmpty();
  if (c == u"zh-SG") folders.emplace_back(u"zh-CN");
  if (c == u"zh-HK" || c == u"zh-MO") folders.emplace_back(u"zh-TW");
  const size_t dash = c.find(u'-');
  if (dash != std::u16string::npos) folders.emplace_back(c.substr(0, dash));
  return Array<String>::FromVector(folders);
}

// A record with several positions gets an entry for each. The stable sort keeps template order
// where segments are equal.
LineIndex LangPack::BuildLineIndex(const TemplateLists& lists) {
  LineIndex index;
  for (const auto& [name, list] : lists) {
    auto& lines = index[name];
    for (const auto& r : list)
      for (const Position& p : r->Positions) lines[p.Line].emplace_back(p.Line, p.Segment, r);
    for (auto& [line, l] : lines)
      std::stable_sort(l.begin(), l.end(),
                       [](const RecordPosition& a, const RecordPosition& b) { return a.Segment < b.Segment; });
  }
  return index;
}

// Fills the third column of the built-in rows with the first line of a pack record. The Japanese
// template leads from a row's text to record numbers, and waitingList from numbers to pack
// records. Unlike the vector ReadTemplate fills, waitingList must have no null entries, as they
// are dereferenced untested.
void LangPack::ApplyBuiltInColumn(const String& japaneseTemplate, const LangPackRecords& waitingList,
                                  TextRows& translate, TextRows& softlabel) {
  LangPackRecords jaRecords;
  const TemplateLists ja = ReadTemplate(japaneseTemplate, jaRecords);
  std::unordered_map<String, std::vector<int32_t>> numbers;
  if (auto it = ja.find(u"lib.language"); it != ja.end())
    for (const auto& r : it->second)
      if (!r->From.empty()) numbers[r->From[0]].push_back(r->Id);
  std::unordered_map<int32_t, std::shared_ptr<LangPackRecord>> byId;
  for (const auto& r : waitingList) byId[r->Id] = r;
  // Positions serve as a tally: a record can be used once for each position it has left.
  auto waiting = [&](int32_t id) {
    auto it = byId.find(id);
    return it != byId.end() && !it->second->Positions.empty() ? it->second : nullptr;
  };
  auto apply = [&](TextRows& table) {
    for (TextRow& row : table) {
      std::shared_ptr<LangPackRecord> found;
      if (auto it = numbers.find(row[0]); it != numbers.end()) {
        // If numbers 4 and 9 are both waiting, the loop ends on 9. If the first number is not
        // waiting, the row gets no match.
        if (waiting(it->second.front()))
          for (int32_t id : it->second)
            if (auto r = waiting(id)) found = r;
      } else {
        // For a row whose Japanese text is not in the template, the English column is compared
        // from the back, so the last match wins.
        for (auto r = waitingList.rbegin(); r != waitingList.rend(); ++r)
          if (!(*r)->Positions.empty() && !(*r)->From.empty() && (*r)->From[0] == row[1] && !(*r)->To->empty()) {
            found = *r;
            break;
          }
      }
      if (!found) continue;
      if (row.size() < 3) row = TextRow{row[0], row[1], String()};
      row[2] = found->To->empty() ? String::Empty() : (*found->To)[0];
      // Uses up one position; both searches accept only records that still have one, so there is
      // an element to erase.
      found->Positions.erase(found->Positions.begin());
    }
  };
  // Both tables draw on the same positions, so rows of translate claim records before those of
  // softlabel.
  apply(translate);
  apply(softlabel);
}

}  // namespace ardel::stage::util
