// The translation chain, its tables and its cache.
#include "framework/text/Language.h"

#include "framework/base/StringUtil.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/codec/Regex16.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/Chanakya.h"
#include "framework/text/LangPackRewrite.h"
#include "framework/text/TextOps.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::util {

namespace {

constexpr char16_t YEN = 0x00A5;

// CRLF has to go first: replacing the lone LF first would leave a stray carriage return before the
// br tag.
std::u16string Br(std::u16string_view s) {
  return text::ReplaceAll(text::ReplaceAll(s, u"\r\n", u"<br>"), u"\n", u"<br>");
}

// The alignment prefix "<po=...>" at the start; empty when there is none.
std::u16string AlignmentPrefix(std::u16string_view s) {
  if (!text::StartsWith(s, u"<po=")) return std::u16string();
  const size_t close = s.find(u'>');
  return close == std::u16string_view::npos ? std::u16string() : std::u16string(s.substr(0, close + 1));
}

// With a loaded pack the third cell wins if the row has one. Otherwise the base picks the column,
// and a base beyond the row falls back to cell 1: without a pack, base 5 on a row of three cells
// gives cell 1. A row therefore needs at least two cells.
String Element(const TextRow& row, bool packLoaded, int32_t base) {
  if (packLoaded && row.size() >= 3) return row[2];
  return static_cast<size_t>(base) < row.size() ? row[base] : row[1];
}

}  // namespace

// ---------------------------------------------------------------------------
// Base language

int32_t Language::Get() {
  // -1 stands for "not set" in both fields. The priority language overrides the decided one
  // without replacing it, and the decision from the host's locale is made on first need and then
  // kept.
  const int32_t priority = priorityLanguage_.load();
  if (priority != -1) return priority;
  int32_t l = language_.load();
  if (l == -1) {
    l = LanguageIds::DecideBaseLanguage(Service<LanguageHostServices>::Get()->DefaultLocale());
    language_.store(l);
  }
  return l;
}

bool Language::JapanesePackage() {
  return LanguageIds::JapanesePackage(Service<LanguageHostServices>::Get()->GetPackageName(), Japanese());
}

bool Language::IsShortWords() {
  if (Japanese()) return true;
  auto pack = Pack();
  return pack && pack->scale >= 100;
}

namespace {
std::mutex emulationLock;
}

String Language::JoystickEmulation() {
  std::lock_guard<std::mutex> guard(emulationLock);
  if (JOYSTICK_EMULATION.IsNull())
    JOYSTICK_EMULATION = io::PreferenceStore::Instance()->GetString(u"JOYSTICK_EMULATION", String::Empty());
  return JOYSTICK_EMULATION;
}

void Language::ReadJoystickEmulation() {
  const String value = io::PreferenceStore::Instance()->GetString(u"JOYSTICK_EMULATION", String::Empty());
  std::lock_guard<std::mutex> guard(emulationLock);
  JOYSTICK_EMULATION = value;
}

bool Language::IsJoystickEmulation() {
  return stage::Config::STAGE_EDITOR && text::EqualsIgnoreCase(JoystickEmulation().OrEmpty(), u"joystick");
}

bool Language::IsKeyboardEmulation() {
  return stage::Config::STAGE_EDITOR && text::EqualsIgnoreCase(JoystickEmulation().OrEmpty(), u"keyboard");
}

String Language::GetLanguageCode() {
  auto pack = Pack();
  if (pack && !pack->code.IsNullOrEmpty()) return pack->code;
  return Japanese() ? u"ja-JP" : u"en-US";
}

namespace {

// Whether GetLanguageCode() answers `code`, without making the text: the
// translation of every drawn text asks it.
bool IsLanguageCode(std::u16string_view code) {
  // Has to follow the same order as GetLanguageCode: a pack's code first, then ja-JP or en-US by
  // the base. The comparison is exact, so ja-jp does not match ja-JP.
  auto pack = Language::Pack();
  if (pack && !pack->code.IsNullOrEmpty()) return pack->code.view() == code;
  return code == (Language::Japanese() ? std::u16string_view(u"ja-JP") : std::u16string_view(u"en-US"));
}

bool IsLanguageCode(const String& code) { return !code.IsNull() && IsLanguageCode(code.view()); }

// The text that translates to nothing (it is never shown).
constexpr std::u16string_view kHiddenText = u"電源キーを押さないでください。";

}  // namespace

// ---------------------------------------------------------------------------
// Translation

String Language::LT(const String& text, const String& args) {
  // The other overload returns a reference either to text itself or to into, and the address tells
  // which. When it is text, into was not filled with a result and must not be used.
  String into;
  const String& result = LT(text, args, into);
  if (&result == &text) return text;
  return into;
}

const String& Language::LT(const String& text, const String& args, String& into) {
  if (text.IsNullOrEmpty()) {
    into = StringUtil::Replace(text, args);
    return into;
  }
  auto host = Service<LanguageHostServices>::Get();
  const InputDevices device = host->LastInputDevice();
  switch (cache_.Find(text, args, device, host->TotalFrames(), into)) {
    case TranslateCacheTable::Hit::SOURCE:
      return text;
    case TranslateCacheTable::Hit::STORED:
      return into;
    case TranslateCacheTable::Hit::MISS:
      break;
  }
  // Translation comes before the arguments are put in, so the tables are searched with the
  // placeholders still in the text. The result is stored under text, arguments and device, also
  // when it equals the source.
  String result = StringUtil::Replace(TranslateText(text, true), args);
  cache_.Store(text, args, device, result, host->TotalFrames());
  if (result == text) return text;
  into = std::move(result);
  return into;
}

String Language::LT(const String& text, int64_t number) { return LT(text, String(text::Decimal(number))); }

String Language::LT(const String& text, const std::exception& error) { return LT(text, Log::ExceptionText(error)); }

String Language::TranslateText(const String& text, bool tabCheck) {
  String store;
  const String& result = TranslatedText(text, tabCheck, store);
  if (&result == &text) return text;
  return store;  // moved out: the cached copy is the only one made
}

const String& Language::TranslatedText(const String& text, bool tabCheck, String& store) {
  if (text.IsNullOrEmpty()) return text;
  auto host = Service<LanguageHostServices>::Get();
  const InputDevices device = host->LastInputDevice();
  static const String noArgs;
  switch (cache_.Find(text, noArgs, device, host->TotalFrames(), store)) {
    case TranslateCacheTable::Hit::SOURCE:
      return text;
    case TranslateCacheTable::Hit::STORED:
      return store;
    case TranslateCacheTable::Hit::MISS:
      break;
  }
  if (Untranslated(text)) return text;
  String result = CallTranslateText(text, tabCheck);
  auto pack = Pack();
  // The built-in multi-language table has a say when the chain changed nothing or when a loaded
  // pack does not define the text; a text the pack defines keeps a changed result. A hit then
  // passes through the console texts, as the chain's results do.
  if (result == text || (pack && pack->loaded && !pack->defines.count(text))) {
    String multi;
    if (TranslateBuiltInMultiLangText(text, multi)) result = TranslateConsoleText(multi);
  }
  cache_.Store(text, noArgs, device, result, host->TotalFrames());
  if (result == text) return text;
  store = std::move(result);
  return store;
}

// Answers true only when no step of the chain would change the text; false merely sends it through
// the chain. It mirrors the conditions of CallTranslateText, the tables and the console texts, so
// a new rewriting step there needs a test here, or its texts would be returned untranslated.
bool Language::Untranslated(const String& text) {
  // Only the Japanese base, without forced rows: the other bases' chain
  // goes through the built-in tables, the forced rows through patterns.
  if (!Japanese() || forceTranslateEnable_.load()) return false;
  // This text contains none of the units tested below, yet the chain turns it into an empty one.
  if (text.view() == kHiddenText) return false;
  // Every unit the chain rewrites or looks for before it looks a text up:
  // a backslash, a delete mark, a tag (colour, alignment, closing), a tab
  // and a line break; without them every lookup is of the text itself.
  for (const char16_t c : text.str()) {
    if (c == u'\\' || c == 0x0008 || c == u'<' || c == u'\t' || c == u'\r' || c == u'\n') return false;
  }
  if (TranslateEnable()) {
    if (auto table = textTable_.load(); table && TextTable::Find(*table, text.str()) != nullptr) return false;
    if (auto rows = softlabelTable_.load()) {
      for (const TextRow& r : *rows)
        if (r.size() > 1 && r[0] == text) return false;
    }
  }
  if (auto console = consoleTextTable_.load();
      console && !console->empty() && Service<LanguageHostServices>::Get()->JoystickShown() && console->count(text)) {
    return false;
  }
  if (auto multi = multiLang_.load()) {
    // A table made for another code is stale, and it is rebuilt further down the chain. Until
    // then, not finding a text in it proves nothing.
    if (!IsLanguageCode(multi->code) || multi->table.count(text) != 0) return false;
  }
  return true;
}

String Language::CallTranslateText(const String& text, bool tabCheck) {
  if (text == u"電源キーを押さないでください。") return String::Empty();
  // The yen sign stands for the backslash in the lookups, and SetSoftLabelTable rewrites its cells
  // the same way. A text with a backslash can therefore come back with yen signs even when no row
  // matches.
  std::u16string s = text::ReplaceAll(text.str(), u"\\", u"¥");
  if (s.find(char16_t{0x0008}) != std::u16string::npos) {
    // Without forced translation, a text with delete marks is returned untranslated and without
    // the marks. With it, only the marks at both ends are cut, those inside stay, and the text
    // goes on through the chain.
    if (!forceTranslateEnable_.load()) return String(text::RemoveAll(s, 0x0008));
    size_t b = 0, e = s.size();
    while (b < e && s[b] == 0x0008) ++b;
    while (e > b && s[e - 1] == 0x0008) --e;
    s = s.substr(b, e - b);
  }
  if (!TranslateEnable()) return TranslateConsoleText(String(s));
  if (s.find(u'<') != std::u16string::npos) s = TextTable::LowerColourTags(s);
  if (s.find(u'\t') != std::u16string::npos) {
    // A tab is looked up spelled as a yen sign and t. A and B with a tab between them are tried as
    // one text, then with line breaks as br tags, and last, if tabCheck allows it, as A and B
    // apart, joined by a tab again.
    const String t(text::ReplaceAll(s, u"\t", u"¥t"));
    String r = _translateText(t);
    if (r != t) return String(text::ReplaceAll(r.str(), u"¥t", u"\t"));
    const String t2(Br(t.str()));
    r = _translateText(t2);
    if (r != t2) return String(text::ReplaceAll(r.str(), u"¥t", u"\t"));
    if (!tabCheck) return String(s);
    std::u16string joined;
    const Array<String> items = StringUtil::Split(String(s), u"\t", true, false, false);
    for (int32_t i = 0; i < items.Length(); ++i) {
      if (i) joined.push_back(u'\t');
      joined += _translateText(items[i]).OrEmpty();
    }
    return String(joined);
  }
  const String sv(s);
  String r = _translateText(sv);
  if (r != sv) return r;
  const String t(Br(s));
  r = _translateText(t);
  // When neither form matches, sv goes back, so the source keeps its own line breaks instead of
  // the br tags used for the lookup.
  return r != t ? r : sv;
}

// Tries the whole text, then takes closing tags off the end one by one and retries, putting the
// tags cut so far back behind a hit. OK followed by a closing b and a closing i tag is tried
// whole, then without the i tag, then as plain OK.
String Language::_translateText(const String& s) {
  static const Regex16 closing(u"</[a-z]+>$", Regex16::UNICODE);
  String r = _translateText2(s, forceTranslateEnable_.load());
  if (r != s) return r;
  std::u16string cur = s.str(), cut;
  while (auto m = closing.Match(String(cur))) {
    const std::u16string tag = (*m)[0].str();
    cur.resize(cur.size() - tag.size());
    cut.insert(0, tag);
    const String shorter(cur);
    const String t = _translateText2(shorter, forceTranslateEnable_.load());
    if (t != shorter) return t + String(cut);
  }
  return s;
}

String Language::_translateText2(const String& sIn, bool force) {
  std::u16string prefix, s = sIn.OrEmpty();
  // The alignment tag at the start is cut off for the lookups and answer puts it back, so one row
  // serves a text with or without alignment.
  if (text::StartsWith(s, u"<po=") && s.find(u'>') != std::u16string::npos) {
    prefix = s.substr(0, s.find(u'>') + 1);
    s = s.substr(prefix.size());
  }
  auto answer = [&](const String& r) { return prefix.empty() ? r : String(prefix) + r; };
  if (auto table = textTable_.load()) {
    if (const TextRow* row = TextTable::Find(*table, s)) {
      std::u16string v = row->size() > 1 ? (*row)[1].OrEmpty() : std::u16string();
      // The row's own alignment is dropped and the source decides: an aligned A whose row gives B
      // with another alignment comes back as B with the alignment of A.
      const std::u16string p = AlignmentPrefix(v);
      v = v.substr(p.size());
      return answer(TranslateConsoleText(String(v)));
    }
  }
  const int32_t base = Get();
  if (base != LanguageIds::JAPANESE) {
    try {
      auto pack = Pack();
      if (const TextRow* row = TextTable::Find(*BuiltInTextTable(), s))
        return answer(TranslateConsoleText(Element(*row, pack && pack->loaded, base)));
    } catch (const Exception&) {
      // the chain goes on
    }
  }
  String v = TranslateConsoleText(TranslateSoftLabel(String(s)));
  if (force) {
    if (auto rows = forceTranslateTable_.load()) {
      // The rows run in order and each sees the output of those before it, so their order in the
      // file matters. The replacement is translated with force off, which keeps a forced row from
      // calling itself through its own replacement.
      for (const ForceRow& row : *rows) {
        if (!row.pattern->IsMatch(v)) continue;
        const String replacement = _translateText2(row.replacement, false);
        v = row.pattern->Replace(v, replacement);
      }
    }
  }
  return answer(v);
}

// Built on first use; the second check under the lock stops two threads from building it twice.
// BuiltInTranslateRows is called with the lock held, so that method must not take builtInLock_,
// which is not recursive.
std::shared_ptr<const LengthTable> Language::BuiltInTextTable() {
  if (auto t = builtInTextTable_.load()) return t;
  std::lock_guard<std::mutex> guard(builtInLock_);
  if (auto t = builtInTextTable_.load()) return t;
  TextRows rows = *BuiltInTranslateRows();
  for (TextRow& r : rows)
    for (String& e : r)
      if (!e.IsNull()) e = String(text::ReplaceAll(e.str(), u"\n", u"<br>"));
  builtInTranslate_.store(std::make_shared<const TextRows>(rows));
  auto table = std::make_shared<const LengthTable>(TextTable::MakeTextTable(rows, Japanese()));
  builtInTextTable_.store(table);
  return table;
}

std::shared_ptr<const TextRows> Language::BuiltInTranslateRows() {
  if (auto t = builtInTranslate_.load()) return t;
  auto fresh = std::make_shared<const TextRows>(BuiltInTables::TranslateTable());
  std::shared_ptr<const TextRows> expected;
  // If two threads make the rows at once, the first exchange wins, and the reload hands the
  // winner's rows to both.
  builtInTranslate_.compare_exchange_strong(expected, fresh);
  return builtInTranslate_.load();
}

std::shared_ptr<const TextRows> Language::BuiltInSoftLabelRows() {
  if (auto t = builtInSoftLabel_.load()) return t;
  auto fresh = std::make_shared<const TextRows>(BuiltInTables::SoftLabelTable());
  std::shared_ptr<const TextRows> expected;
  builtInSoftLabel_.compare_exchange_strong(expected, fresh);
  return builtInSoftLabel_.load();
}

void Language::SetBuiltInRows(TextRows translate, TextRows softlabel) {
  std::lock_guard<std::mutex> guard(builtInLock_);
  builtInSoftLabel_.store(std::make_shared<const TextRows>(std::move(softlabel)));
  TextRows rows = translate;
  builtInTranslate_.store(std::make_shared<const TextRows>(std::move(translate)));
  builtInTextTable_.store(std::make_shared<const LengthTable>(TextTable::MakeTextTable(rows, Japanese())));
}

// The soft label table in use comes first, and a Japanese base stops there. Other bases go on to
// the multi-language table, if a pack is loaded, and then to the built-in rows. When a lookup
// throws, the label comes back unchanged, as it does when nothing matches.
String Language::TranslateSoftLabel(const String& label) {
  if (label.IsNullOrEmpty() || !TranslateEnable()) return label;
  if (auto rows = softlabelTable_.load())
    for (const TextRow& r : *rows)
      if (r.size() > 1 && r[0] == label) return r[1];
  if (Japanese()) return label;
  try {
    auto pack = Pack();
    const bool loaded = pack && pack->loaded;
    String multi;
    if (loaded && TranslateBuiltInMultiLangText(label, multi)) return TranslateConsoleText(multi);
    const int32_t base = Get();
    for (const TextRow& r : *BuiltInSoftLabelRows())
      if (r[0].OrEmpty().size() == label.str().size() && r[0] == label) return Element(r, loaded, base);
  } catch (const Exception&) {
    return label;
  }
  return label;
}

bool Language::TranslateBuiltInMultiLangText(const String& text, String& to) {
  auto multi = multiLang_.load();
  // A language code that changed since the table was made leads to a rebuild here, on the next
  // lookup. With no table at all nothing is made, and the text counts as not found.
  if (multi && !IsLanguageCode(multi->code)) {
    MakeBuiltInMultiLangTable();
    multi = multiLang_.load();
  }
  if (multi && !text.IsNull()) {
    if (auto it = multi->table.find(text); it != multi->table.end()) return to = it->second, true;
    if (auto it = multi->table.find(String(Br(text.str()))); it != multi->table.end()) return to = it->second, true;
  }
  to = text;
  return false;
}

String Language::TranslateConsoleText(const String& text) {
  String to;
  const String& console = ConsoleText(text, to);
  return &console == &text ? text : to;
}

const String& Language::ConsoleText(const String& text, String& store) {
  auto table = consoleTextTable_.load();
  if (!table || table->empty() || text.IsNull() || !Service<LanguageHostServices>::Get()->JoystickShown()) return text;
  static const Regex16 tags(u"(<po=[a-z]+>|</po>)", Regex16::UNICODE);
  std::u16string prefix, lookup = text.str();
  if (text::StartsWith(lookup, u"<po=") && lookup.find(u'>') != std::u16string::npos) {
    prefix = lookup.substr(0, lookup.find(u'>') + 1);
    lookup = tags.Replace(String(lookup), String::Empty()).str();
  }
  auto withoutCr = [](std::u16string s) {
    while (!s.empty() && s.back() == u'\r') s.pop_back();
    return s;
  };
  // The keys go from the exact text to the loosest form. A, CRLF, B and a trailing CR can be found
  // through the fourth key as A, br tag, B.
  for (const std::u16string& key : {lookup, withoutCr(lookup), Br(lookup), withoutCr(Br(lookup))}) {
    if (auto it = table->find(String(key)); it != table->end()) {
      store = String(prefix) + it->second;
      return store;
    }
  }
  return text;
}

void Language::SetTextTable(TextRows rows) {
  textTable_.store(nullptr);
  textTable_.store(std::make_shared<const LengthTable>(TextTable::MakeTextTable(rows, Japanese())));
}

void Language::SetSoftLabelTable(TextRows rows) {
  // Source and translation cells get the yen sign because CallTranslateText looks texts up with
  // it; a key with a backslash would not match such a text.
  for (TextRow& r : rows)
    for (size_t e = 0; e < 2 && e < r.size(); ++e)
      if (!r[e].IsNull()) r[e] = String(text::ReplaceAll(r[e].str(), u"\\", u"¥"));
  softlabelTable_.store(std::make_shared<const TextRows>(std::move(rows)));
}

void Language::ClearTextTable() { textTable_.store(nullptr); }
void Language::ClearSoftLabelTable() { softlabelTable_.store(nullptr); }

void Language::ClearCache() {
  cache_.Clear();
  LanguageConfig::ClearSettingCache();
}

void Language::SetTranslateEnable(bool value) {
  if (translateEnable_.exchange(value) == value) return;
  ui::TextLayout::ClearCache();
}

void Language::RemoveExpiredTranslateCache() {
  cache_.RemoveExpired(Service<LanguageHostServices>::Get()->TotalFrames());
}

bool Language::IsUSA() {
  if (Japanese()) return false;
  auto pack = Pack();
  if (pack && !pack->code.IsNullOrEmpty() && pack->code != u"en-US") return false;
  return TranslateEnable();
}

String Language::UnicodeToChanakya(const String& text) {
  String store;
  const String& result = ChanakyaText(text, store);
  return &result == &text ? text : store;
}

const String& Language::ChanakyaText(const String& text, String& store) {
  if (!UnicodeToChanakyaEnable() || !IsLanguageCode(std::u16string_view(u"hi"))) return text;
  store = Chanakya::Cached(text, Service<LanguageHostServices>::Get()->TotalFrames());
  return store;
}

void Language::SetPack(std::shared_ptr<const PackState> pack) { pack_.store(std::move(pack)); }

ByteArray Language::ConvertLanguagePack(const String& file, const ByteArray& data) {
  auto pack = Pack();
  auto formats = Formats();
  if (!pack || !pack->loaded || !formats) return data;
  return LangPackRewrite::ConvertLanguagePack(file, data, pack->lines, *formats);
}

Language::Dictionary Language::GetBuiltInLanguagePack(const String& code, bool jp) {
  auto module = libraryModule_;
  if (!module) return Dictionary();
  JarInflater archive(*module, u"ArdelLibrary.resource.langpack");
  archive.SetUseLanguagePack(false);
  Dictionary out = LangPackRewrite::GetBuiltInLanguagePack(archive, code, jp);
  archive.Close();
  return out;
}

void Language::MakeBuiltInMultiLangTable() {
  static const Regex16 ja(u"^ja", Regex16::UNICODE), en(u"^en(-us)?$", Regex16::UNICODE),
      sc(u"^zh(-cn|-sg)", Regex16::UNICODE), tc(u"^zh(-tw|-hk|-mo)?", Regex16::UNICODE), ko(u"^ko", Regex16::UNICODE),
      th(u"^th", Regex16::UNICODE);
  const String code = GetLanguageCode();
  const String lower(text::Lower(code.OrEmpty()));
  // The zh-cn and zh-sg test comes before the other zh test, whose region part is optional: zh-cn
  // takes column 2, plain zh takes 3. A code that no pattern matches, such as fr-fr, takes 0 on a
  // Japanese base and 1 otherwise.
  int column = 1;
  if (ja.IsMatch(lower))
    column = 0;
  else if (en.IsMatch(lower))
    column = 1;
  else if (sc.IsMatch(lower))
    column = 2;
  else if (tc.IsMatch(lower))
    column = 3;
  else if (ko.IsMatch(lower))
    column = 4;
  else if (th.IsMatch(lower))
    column = 5;
  else if (Japanese())
    column = 0;
  auto multi = std::make_shared<MultiLang>();
  // The code is kept as GetLanguageCode gave it, since IsLanguageCode compares exactly. A lowered
  // en-us would never match en-US, and the table would be rebuilt at every lookup.
  multi->code = code;
  // Column 0 leaves the table empty: it is also the key column, so a row would only map a text to
  // itself.
  if (column != 0) {
    for (const TextRow& row : BuiltInTables::MultiLangTable()) {
      const String v = static_cast<size_t>(column) < row.size() && !row[column].IsNullOrEmpty() ? row[column] : row[1];
      if (!v.IsNullOrEmpty()) multi->table[row[0]] = v;
    }
    // Runs after the rows, so a pack entry replaces the table's row for the same source.
    for (auto& [k, v] : GetBuiltInLanguagePack(lower, true)) multi->table[k] = v;
  }
  multiLang_.store(multi);

  auto console = std::make_shared<Dictionary>();
  const auto platform = stage::Config::Platform();
  const bool onConsole = platform == stage::Config::Platforms::NSwitch || platform == stage::Config::Platforms::PS4 ||
                         platform == stage::Config::Platforms::x86;
  if (onConsole || IsJoystickEmulation()) {
    // Both lists are indexed by column and must keep its order: column 2 reads console_zh-cn.txt
    // and the sc lines of cstext.txt.
    static constexpr const char16_t* suffixes[] = {u"ja", u"en", u"zh-cn", u"zh", u"ko", u"th"};
    static constexpr const char16_t* codes[] = {u"ja", u"en", u"sc", u"tc", u"ko", u"th"};
    const ByteArray bytes = io::AssetReader::GetData(String(u"console_") + suffixes[column] + u".txt");
    if (bytes != nullptr) {
      std::vector<std::u16string> lines;
      for (const std::u16string& raw :
           text::SplitAt(text::RemoveAll(StringUtil::GetString(bytes).OrEmpty(), u'\r'), u'\n')) {
        std::u16string l = text::Trim(raw);
        if (l.empty() || text::StartsWith(l, u"//")) continue;
        l = l.substr(AlignmentPrefix(l).size());
        lines.push_back(l);
      }
      // Lines are paired after the blank and comment lines are gone: source, then translation. A
      // last line without a partner is ignored.
      for (size_t i = 0; i + 1 < lines.size(); i += 2) (*console)[String(lines[i])] = String(lines[i + 1]);
    }
    const ByteArray dat = io::AssetReader::GetData(u"language.dat");
    if (dat != nullptr) {
      static const Regex16 tags(u"(<po=[a-z]+>|</po>)", Regex16::UNICODE);
      JarInflater archive(dat);
      archive.SetUseLanguagePack(false);
      const ByteArray cs = archive.GetData(u"cstext.txt");
      archive.Close();
      const std::u16string c = codes[column];
      for (const std::u16string& line : text::SplitAt(text::DecodeUtf8(cs), u'\n')) {
        if (cs == nullptr || !text::StartsWith(line, c)) continue;
        const size_t colon = line.find(u':');
        if (colon == std::u16string::npos) continue;
        const std::u16string rest = line.substr(colon + 1);
        // The last arrow splits the line, so a source may contain one itself: en:"A=>B"=>"C" maps
        // A=>B to C.
        const size_t arrow = rest.rfind(u"=>");
        if (arrow == std::u16string::npos) continue;
        auto clean = [&](std::u16string v) {
          v = text::Trim(v);
          if (!v.empty() && v.front() == u'"') v.erase(0, 1);
          if (!v.empty() && v.back() == u'"') v.pop_back();
          return tags.Replace(String(v), String::Empty()).str();
        };
        const std::u16string from = clean(rest.substr(0, arrow)), to = clean(rest.substr(arrow + 2));
        if (!to.empty()) (*console)[String(from)] = String(to);
      }
    }
  }
  consoleTextTable_.store(console);
}

void Language::StartForceTranslation() {
  if (!Japanese()) {
    const ByteArray bytes = io::AssetReader::GetData(u"xls.bytes");
    if (bytes != nullptr) {
      JarInflater archive(bytes);
      auto pack = Pack();
      std::unordered_map<String, String> pairs;
      std::vector<String> order;
      const Array<String> files = archive.GetFiles();
      std::unordered_set<String> names;
      for (int32_t i = 0; files != nullptr && i < files.Length(); ++i) {
        const std::u16string& f = files[i].str();
        const size_t slash = f.rfind(u'/');
        if (slash != std::u16string::npos) names.insert(String(f.substr(slash + 1)));
      }
      for (const String& name : names) {
        const String jaName = u"japanese.lproj/" + name, enName = u"english.lproj/" + name;
        if (!archive.Exist(jaName) || !archive.Exist(enName)) continue;
        // Any thread that asks for the pack meanwhile finds none. It is put back before the
        // English file is read with the language pack switched on.
        SetPack(nullptr);  // the Japanese files as shipped
        archive.SetUseLanguagePack(false);
        const auto jaCells = text::SplitAt(text::DecodeUtf8(archive.GetData(jaName)), u'\t');
        SetPack(pack);
        archive.SetUseLanguagePack(true);
        const auto enCells = text::SplitAt(text::DecodeUtf8(archive.GetData(enName)), u'\t');
        for (size_t i = 0; i < jaCells.size() && i < enCells.size(); ++i) {
          const std::u16string& j = jaCells[i];
          bool wide = false;
          for (char16_t c : j) wide |= c >= 0x0100;
          // Cells pair up by position. A pair is kept only if the two differ and the Japanese cell
          // has at most 127 units, no line break and a character from U+0100 up, so a plain ASCII
          // cell such as OK is skipped.
          if (j == enCells[i] || j.size() > 127 || j.find(u'\n') != std::u16string::npos || !wide) continue;
          // order keeps the place of the first appearance and pairs the last translation, so a
          // source seen twice gets one row, with the later text.
          if (!pairs.count(String(j))) order.emplace_back(j);
          pairs[String(j)] = String(enCells[i]);
        }
      }
      SetPack(pack);
      archive.Close();
      // The published table is const and shared, so a copy is extended. Rows are grouped by source
      // length: a source of 3 units goes into table[3], which needs at least 4 groups.
      LengthTable table = textTable_.load() ? *textTable_.load() : LengthTable();
      for (const String& j : order) {
        const size_t n = j.str().size();
        if (table.size() < n + 1) table.resize(n + 1);
        table[n].push_back(TextRow{j, pairs[j]});
      }
      textTable_.store(std::make_shared<const LengthTable>(std::move(table)));
    }
  }
  const ByteArray force = io::AssetReader::GetData(u"force_translation.txt");
  if (force != nullptr) {
    auto rows = std::make_shared<std::vector<ForceRow>>();
    int32_t number = 0;
    for (const std::u16string& line : text::SplitAt(text::RemoveAll(text::DecodeUtf8(force), u'\r'), u'\n')) {
      ++number;
      if (text::Trim(line).empty() || text::StartsWith(line, u"//")) continue;
      const auto cells = text::SplitAt(line, u'\t');
      if (cells.size() < 2) continue;
      // The first and the last cell count and those between are ignored: Start, note, Begin gives
      // the pattern Start and the replacement Begin.
      const std::u16string pattern = text::Trim(cells.front()), replacement = text::Trim(cells.back());
      if (pattern.empty()) continue;
      bool wide = false;
      for (char16_t c : pattern) wide |= c >= 0x0100;
      if (Japanese() && wide) continue;
      try {
        rows->push_back(
            ForceRow{std::make_shared<const Regex16>(String(pattern), Regex16::UNICODE), String(replacement)});
      } catch (const ArgumentException&) {
        // One bad pattern must not stop every translation: it is left out.
        Log::Print(u"force_translation.txt line " + String(text::Decimal(number)) + u": invalid pattern skipped");
      }
    }
    forceTranslateTable_.store(rows);
  }
  // Switched on last, when the rows are in place, and also when there is no file. The flag alone
  // changes how CallTranslateText treats delete marks and stops Untranslated from answering true.
  forceTranslateEnable_.store(true);
}

void Language::ResetState() {
  // -1 makes the next Get() decide the language again, and the built-in tables set to null here
  // are made anew on their next use.
  language_.store(-1);
  priorityLanguage_.store(-1);
  builtInTextTable_.store(nullptr);
  builtInTranslate_.store(nullptr);
  builtInSoftLabel_.store(nullptr);
  translateTableMethod_ = nullptr;
  pack_.store(nullptr);
  langPackFolders_ = nullptr;
  formats_.store(nullptr);
  multiLang_.store(nullptr);
  consoleTextTable_.store(nullptr);
  forceTranslateTable_.store(nullptr);
  forceTranslateEnable_.store(false);
  translateEnable_.store(true);
  internalTranslateEnable_.store(true);
  unicodeToChanakyaEnable_.store(true);
  ClearTextTable();
  ClearSoftLabelTable();
  cache_.Clear();
  std::lock_guard<std::mutex> guard(emulationLock);
  // An absent value makes JoystickEmulation ask the preference store again; an empty one would
  // count as already read.
  JOYSTICK_EMULATION = String();
}

}  // namespace ardel::stage::util
