// Rewriting packaged texts with a pack, the simple record reader, the
// built-in translations and the pack optimiser.
#include "framework/text/LangPackRewrite.h"

#include <array>
#include <map>

#include "framework/base/StringUtil.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/codec/Regex16.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/TextOps.h"

namespace ardel::stage::util {

namespace {

// Cuts a line at `sep`; with an escaped separator anywhere in the line, a
// separator after a backslash does not cut and one at the very end adds no
// empty last segment.
std::vector<std::u16string> Segments(const std::u16string& line, char16_t sep) {
  const std::u16string escaped{u'\\', sep};
  if (line.find(escaped) == std::u16string::npos) return text::SplitAt(line, sep);
  std::vector<std::u16string> out;
  std::u16string cur;
  for (size_t i = 0; i < line.size(); ++i) {
    // The backslash stays in the segment, so joining the segments again gives back the escape:
    // with a comma as separator, "a\,b,c" is cut into "a\,b" and "c".
    if (line[i] == sep && !(i > 0 && line[i - 1] == u'\\')) {
      out.push_back(cur);
      cur.clear();
      if (i + 1 == line.size()) return out;
    } else {
      cur.push_back(line[i]);
    }
  }
  out.push_back(cur);
  return out;
}

// Takes off exactly one pair of quotes, and only when both ends have one, so quotes that belong to
// the text survive. StripQuotes, in contrast, removes every quote at either end, paired or not.
std::u16string Unquote(std::u16string s) {
  if (s.size() >= 2 && s.front() == u'"' && s.back() == u'"') return s.substr(1, s.size() - 2);
  return s;
}

std::u16string StripQuotes(std::u16string s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == u'"') ++b;
  while (e > b && s[e - 1] == u'"') --e;
  return s.substr(b, e - b);
}

// The value of a header row of a pack text ("" when it has none), and the
// header with that row's value replaced.
std::u16string HeaderValue(const std::u16string& text, const char16_t* label) {
  // The quotes around label and value are optional, and the value stops at the next quote or line
  // end. ReplaceHeaderValue uses the same pattern; keep the two alike, so that what is read from
  // one pack fits the place written in the other.
  const Regex16 re(String(u"\"?") + label + u"\"?,\"?([^\"\n]*)\"?", Regex16::UNICODE);
  auto m = re.Match(text);
  return m ? (*m)[1].OrEmpty() : std::u16string();
}

std::u16string ReplaceHeaderValue(const std::u16string& header, const char16_t* label, const std::u16string& value) {
  const Regex16 re(String(u"\"?") + label + u"\"?,\"?([^\"\n]*)\"?", Regex16::UNICODE);
  const auto spans = re.Matches(header);
  if (spans.empty()) return header;
  const auto& s = spans.front();
  // Replaces the span of group 1 alone, so the label and quotes stay as they were: "@title","Old"
  // becomes "@title","New". Only the first match is changed.
  return header.substr(0, s.begin[1]) + value + header.substr(s.end[1]);
}

}  // namespace

// Looks in each folder of the archive for the pack nearest to the locale, then gives records with
// the same resource name and source texts the shipped translation. The header, the footer and the
// running count in result change along with the records. With no file list, or no folder that
// fits, everything stays as it was.
void LangPackRewrite::ReuseShipped(const JarInflater& shipped, const String& localeIn, LangPackRecords& records,
                                   std::u16string& header, Optimised& result) {
  static const Regex16 footerRe(u"_([a-zA-Z]+)\\.csv$", Regex16::UNICODE);
  const std::u16string locale = text::Lower(localeIn.OrEmpty());
  const std::u16string language = locale.substr(0, locale.find(u'-'));
  const Array<String> files = shipped.GetFiles();
  if (files == nullptr) return;
  // Grouped by folder because a pack is read together with the template beside it, and record
  // numbers are matched only within that pair. Files outside a folder are passed over.
  std::map<std::u16string, std::vector<std::u16string>> folders;
  for (const String& f : files) {
    const size_t slash = f.str().rfind(u'/');
    if (slash != std::u16string::npos) folders[f.str().substr(0, slash)].push_back(f.str());
  }
  for (const auto& [folder, entries] : folders) {
    std::u16string best, bestText;
    int bestScore = 0;
    for (const std::u16string& e : entries) {
      if (!text::EndsWithIgnoreCase(e, u".csv")) continue;
      const std::u16string t = text::RemoveAll(text::DecodeUtf8(shipped.GetData(e)), u'\r');
      std::u16string code;
      const size_t at = t.find(u"@language");
      if (at != std::u16string::npos) {
        const size_t comma = t.find(u',', at);
        const size_t end = t.find(u'\n', at);
        if (comma != std::u16string::npos && (end == std::u16string::npos || comma < end)) {
          std::u16string v = t.substr(comma + 1, (end == std::u16string::npos ? t.size() : end) - comma - 1);
          if (!v.empty()) v.pop_back();
          code = StripQuotes(text::Lower(v));
        }
      }
      // An exact code beats a bare language. For the locale "fr-ca", a pack coded "fr-ca" scores
      // 2, one coded "fr" scores 1 and one coded "fr-fr" scores 0, which rules it out below.
      const int score = code == locale ? 2 : (code.find(u'-') == std::u16string::npos && code == language ? 1 : 0);
      // The strict comparison keeps the earlier file when two score the same.
      if (score > bestScore) bestScore = score, best = e, bestText = t;
    }
    if (bestScore < 1) continue;
    LangPackRecords tmpl;
    const TemplateLists lists =
        LangPack::ReadTemplate(shipped.GetData(folder + u"/language_pack_template_ja.txt"), tmpl);
    const LangPackRecords entry = ReadLangPackRecords(String(bestText));
    for (const char16_t* label : {u"@title", u"@language", u"@author"})
      header = ReplaceHeaderValue(header, label, HeaderValue(bestText, label));
    // The footer is the run of letters between the last underscore and the extension, so
    // "text_fr.csv" gives "fr". If several folders fit, the last one whose file name matches
    // decides.
    if (auto m = footerRe.Match(String(best))) result.footer = (*m)[1];
    for (size_t i = 0; i < entry.size() && i < tmpl.size(); ++i) {
      if (!entry[i] || !tmpl[i]) continue;
      bool formula = false;
      // ReadLangPackRecords leaves formulas unevaluated, and a formula names records by their
      // number in the shipped pack. Copied into another pack it could point at a different text,
      // so a record with any such text is left out.
      for (const String& t : *entry[i]->To) formula |= text::StartsWith(t.OrEmpty(), u"=");
      if (!formula) tmpl[i]->To = entry[i]->To;
    }
    for (const auto& r : records) {
      // A record that is already a reference keeps its formula. Its text has been taken off the
      // count, and it follows its target through RefRecord when the rows are written.
      if (!r || r->RefRecord || r->File.IsNull()) continue;
      const auto group = lists.find(r->File);
      if (group == lists.end()) continue;
      for (const auto& g : group->second) {
        if (g->From.empty() || g->To->empty() || g->From != r->From) continue;
        // The length has to be taken off before To is replaced, while the record's own text can
        // still be measured.
        for (const String& t : *r->To) result.optimisedCount -= t.OrEmpty().size();
        r->To = g->To;
        r->RefOther = true;
        break;
      }
    }
  }
}

namespace {}  // namespace

// Rewrites one packaged text. The data comes back unchanged unless the file ends in ".txt" and its
// lower-cased base name, such as "names" for "data/Names.txt", is in both the line index and the
// separator table.
ByteArray LangPackRewrite::ConvertLanguagePack(const String& fileIn, const ByteArray& data, const LineIndex& lines,
                                               const FormatTable& formats) {
  if (data == nullptr || fileIn.IsNull()) return data;
  const std::u16string file = text::RemoveAll(fileIn.str(), u'\r');
  if (!text::EndsWith(file, u".txt")) return data;
  std::u16string name =
      file.substr(file.find_last_of(u"/\\") == std::u16string::npos ? 0 : file.find_last_of(u"/\\") + 1);
  name = text::Lower(name.substr(0, name.rfind(u'.')));
  const auto index = lines.find(String(name));
  const auto format = formats.find(String(name));
  if (index == lines.end() || format == formats.end()) return data;
  const String decoded = StringUtil::GetString(data);
  if (decoded.IsNull()) return data;
  const char16_t lineCode = format->second.LineCode, segCode = format->second.SegCode;
  std::vector<std::u16string> rows = text::SplitAt(decoded.str(), lineCode);
  std::u16string out;
  for (size_t n = 0; n < rows.size(); ++n) {
    if (n > 0) out.push_back(lineCode);
    // The bound is tested before the cast, so a very long text cannot turn a row number into a
    // wrong or negative key. Rows without positions are copied as they are, without being cut into
    // segments.
    const auto found = n <= static_cast<size_t>(LangPack::MAX_POSITION) ? index->second.find(static_cast<int32_t>(n))
                                                                        : index->second.end();
    if (found == index->second.end() || found->second.empty()) {
      out += rows[n];
      continue;
    }
    std::vector<std::u16string> segs = Segments(rows[n], segCode);
    const auto& positions = found->second;
    // Works from the last position back, because a record may put in more or fewer segments than
    // it takes out. If the record at segment 0 turned one segment into two first, a record meant
    // for segment 2 would hit the wrong text. This relies on the positions being in segment order.
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) {
      const LangPackRecord& record = *p->Record;
      const std::vector<String>& to = *record.To;
      if (to.empty()) continue;
      const size_t at = static_cast<size_t>(p->Segment), count = record.From.size();
      // Testing the start first keeps the unsigned subtraction from wrapping. With 4 segments, a
      // record of 2 at segment 3 fails, as 2 is more than the 1 left. A negative segment becomes a
      // huge number and fails too.
      if (at > segs.size() || count > segs.size() - at)
        throw ArgumentOutOfRangeException(u"language pack record #" + String(text::Decimal(record.Id)) +
                                          u" lies beyond its line in " + String(name));
      segs.erase(segs.begin() + at, segs.begin() + at + count);
      std::vector<std::u16string> inserted;
      for (const String& t : to) inserted.push_back(t.OrEmpty());
      segs.insert(segs.begin() + at, inserted.begin(), inserted.end());
    }
    for (size_t i = 0; i < segs.size(); ++i) {
      if (i > 0) out.push_back(segCode);
      out += segs[i];
    }
  }
  return text::EncodeUtf8(out);
}

// Reads rows by number without evaluating formulas. A row with an empty label adds a text to the
// record before it: "#00012","a" followed by ,"b" gives record 12 the texts a and b. Numbers that
// never occur leave null entries, which callers must test for.
LangPackRecords LangPackRewrite::ReadLangPackRecords(const String& textIn) {
  LangPackRecords records;
  std::shared_ptr<LangPackRecord> last;
  for (std::u16string line : text::SplitAt(textIn.OrEmpty(), u'\n')) {
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    // Only the first comma divides the row, so the text itself may contain commas.
    const size_t comma = line.find(u',');
    if (comma == std::u16string::npos) continue;
    const std::u16string label = Unquote(line.substr(0, comma));
    const String value(Unquote(line.substr(comma + 1)));
    if (label.empty()) {
      if (last) last->To->push_back(value);
      continue;
    }
    if (label[0] != u'#') continue;
    int32_t id;
    const std::u16string digits = label.substr(1);
    // The digit test comes before parsing so that signs and blanks are refused; such rows are
    // skipped, not reported.
    if (digits.empty() || digits.find_first_not_of(u"0123456789") != std::u16string::npos ||
        !text::ParseInt(digits, id))
      continue;
    // The number sizes the table, so without this limit a single row could demand a huge
    // allocation.
    if (id > MAX_RECORD_NUMBER) throw FormatException(u"language pack record number too large: " + String(digits));
    if (static_cast<size_t>(id) >= records.size()) records.resize(static_cast<size_t>(id) + 1);
    // A number that occurs again adds its text to the existing record.
    if (!records[id]) records[id] = std::make_shared<LangPackRecord>(id, String(), String());
    records[id]->To->push_back(value);
    last = records[id];
  }
  return records;
}

// Builds a map from source text to translation by pairing two files on their line numbers: slot 0
// holds the Japanese or English text, slot 1 the text for the code. The result is empty when no
// file fits the code.
std::unordered_map<String, String> LangPackRewrite::GetBuiltInLanguagePack(const JarInflater& archive,
                                                                           const String& codeIn, bool jp) {
  std::unordered_map<String, String> out;
  const std::u16string code = text::Lower(codeIn.OrEmpty());
  std::u16string file = (code == u"zh" ? std::u16string(u"zh-tw") : code) + u".csv";
  // Falls back from the regional file to that of the language, for example from "pt-br.csv" to
  // "pt.csv".
  if (!archive.Exist(file)) file = code.substr(0, code.find(u'-')) + u".csv";
  if (!archive.Exist(file)) return out;
  std::vector<std::array<String, 2>> pairs;
  auto read = [&](const String& name, int slot) {
    const ByteArray bytes = archive.GetData(name);
    if (bytes == nullptr) return;
    const std::vector<std::u16string> lines = text::SplitAt(text::DecodeUtf8(bytes), u'\n');
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::u16string& line = lines[i];
      if (line.empty() && i + 1 == lines.size()) break;  // the end of a file whose last line is ended
      const size_t comma = line.find(u',');
      int32_t n;
      if (comma == std::u16string::npos || !text::ParseInt(StripQuotes(line.substr(0, comma)), n) || n < 0 ||
          n > MAX_RECORD_NUMBER)
        throw FormatException(u"built-in language pack line does not read: " + String(line));
      if (static_cast<size_t>(n) >= pairs.size()) pairs.resize(static_cast<size_t>(n) + 1);
      pairs[n][slot] = String(StripQuotes(line.substr(comma + 1)));
    }
  };
  read(jp ? u"ja.csv" : u"en.csv", 0);
  read(String(file), 1);
  // A number found in just one of the files is dropped. When two numbers share a source text, the
  // higher one wins.
  for (const auto& p : pairs)
    if (!p[0].IsNull() && !p[1].IsNull()) out[p[0]] = p[1];
  return out;
}

LangPackRewrite::Optimised LangPackRewrite::OptimizeLanguagePack(const String& textIn, const String& templateText,
                                                                 bool separate, const JarInflater* shipped,
                                                                 const String& locale) {
  Optimised result;
  const std::u16string& all = textIn.OrEmpty();
  // The header ends before the line break, which write puts back ahead of the first row. The
  // pattern needs a quoted record label that follows a line break.
  const size_t headerEnd = all.find(u"\n\"#");
  if (headerEnd == std::u16string::npos) throw FormatException(u"the language pack has no record row");
  std::u16string header = all.substr(0, headerEnd);
  LangPackRecords records = ReadLangPackRecords(textIn);
  LangPackRecords tmplRecords;
  const TemplateLists tmplLists = LangPack::ReadTemplate(templateText, tmplRecords);
  for (size_t i = 0; i < records.size() && i < tmplRecords.size(); ++i)
    if (records[i] && tmplRecords[i]) {
      // The pack supplies only translations; the source texts and resource names that both
      // shortening steps compare come from the template with the same number.
      records[i]->File = tmplRecords[i]->File;
      records[i]->Positions = tmplRecords[i]->Positions;
      records[i]->From = tmplRecords[i]->From;
    }
  for (const auto& r : records)
    if (r)
      for (const String& t : *r->To) result.fullCount += t.OrEmpty().size();
  result.optimisedCount = result.fullCount;

  // Repeated names.
  std::unordered_map<String, std::pair<std::shared_ptr<LangPackRecord>, String>> first;
  for (const auto& r : records) {
    // Only records with one source text and one translation can be expressed as a single
    // reference.
    if (!r || r->From.size() != 1 || r->To->size() != 1) continue;
    const NameElement name(String(), r->From[0]);
    if (name.Text.OrEmpty().empty()) continue;
    auto it = first.find(name.Text);
    if (it == first.end()) {
      first.emplace(name.Text, std::make_pair(r, name.Footer));
      continue;
    }
    // The first record with a name keeps its text and never becomes a reference itself, so
    // references are one step deep. With record 12345 as target, "(A)" as its footer and "(B)" as
    // this one's, the formula is =MID(#12345,1,-3)&'(B)'.
    const auto& [ref, refFooter] = it->second;
    // Counts the whole text as saved; the length of the formula that replaces it is not added.
    result.optimisedCount -= (*r->To)[0].OrEmpty().size();
    const std::u16string target = u"#" + text::Padded(ref->Id, 5);
    std::u16string line;
    if (refFooter.OrEmpty().empty())
      line = u"=" + target;
    else
      line =
          u"=MID(" + target + u",1,-" + text::Decimal(refFooter.str().size()) + u")&'" + name.Footer.OrEmpty() + u"'";
    r->To = std::make_shared<std::vector<String>>(std::vector<String>{String(line)});
    r->RefRecord = ref;
  }

  // Records that a shipped pack for the device's language already holds.
  if (shipped != nullptr) ReuseShipped(*shipped, locale, records, header, result);

  std::u16string main = header, copy;
  auto write = [](std::u16string& out, const LangPackRecord& r) {
    if (!out.empty()) out.push_back(u'\n');
    const std::vector<String>& to = *r.To;
    out += u"\"#" + text::Padded(r.Id, 5) + u"\",\"" + (to.empty() ? std::u16string() : to[0].OrEmpty()) + u"\"";
    for (size_t i = 1; i < to.size(); ++i) out += u"\n,\"" + to[i].OrEmpty() + u"\"";
  };
  for (const auto& r : records) {
    if (!r) continue;
    // A reference goes where its target goes, so a formula and the text it names end up in the
    // same output. ReuseShipped sets RefOther, so it has to run before this loop.
    const bool other = r->RefOther || (r->RefRecord && r->RefRecord->RefOther);
    write(separate && other ? copy : main, *r);
  }
  // The header is added only when at least one row was moved, so an empty copy means there is no
  // second text.
  if (!copy.empty()) copy = header + u"\n" + copy;
  if (stage::Config::PRINT) {
    const int64_t saved =
        result.fullCount == 0 ? 0 : (result.fullCount - result.optimisedCount) * 100 / result.fullCount;
    Log::Print(u"言語パックの最適化:" + String(text::Decimal(result.fullCount)) + u" => " +
               String(text::Decimal(result.optimisedCount)) + u" 文字 (-" + String(text::Decimal(saved)) + u"%)");
  }
  result.main = String(main);
  result.copy = String(copy);
  return result;
}

}  // namespace ardel::stage::util
