// The save-text translation: a table from normalised texts of saved data to
// their translations, read from the packaged "translate_table.txt", and, in
// the engine's editor, the collection of new texts into that file.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/Utf.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/services/ApplicationServices.h"

namespace ardel::stage::util {
namespace {

// Replaces saved texts by their translations on reading and, in the editor, gathers unknown texts
// on writing. Both paths turn a text into a normalised key and share one state behind a mutex,
// with a forward and a reverse map. Reading looks up the forward map and undoes the value's
// escapes; writing adds the key to both maps and rewrites the whole file. Whichever path reaches
// the state first decides whether the maps start from the packaged table or empty, and that holds
// until a reset.
constexpr const char16_t* kTableFile = u"translate_table.txt";

// A map that remembers the order in which its keys first entered it.
class OrderedMap {
 public:
  void Put(const String& key, const String& value) {
    // A known key gets the new value but keeps its place, so order_ holds each key once and
    // FileText writes no key twice.
    auto [it, added] = values_.insert_or_assign(key, value);
    (void)it;
    if (added) order_.push_back(key);
  }
  // The result points into the map, so a caller keeps the state's lock until it has finished with
  // the value; nullptr means no entry.
  const String* Find(const String& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  bool Contains(const String& key) const { return values_.count(key) != 0; }
  // "key TAB value" per entry in first-entry order, joined by LF.
  std::u16string FileText() const {
    std::u16string text;
    for (std::size_t i = 0; i < order_.size(); ++i) {
      if (i > 0) text += u'\n';
      text += order_[i].str();
      text += u'\t';
      text += values_.at(order_[i]).str();
    }
    return text;
  }

 private:
  std::unordered_map<String, String> values_;
  std::vector<String> order_;
};

// The lock guards all the other fields. It is released before the reader, the UI thread or the
// file is used.
struct TranslationState {
  std::mutex lock;
  bool loaded = false;  // the maps exist (translateTable_ is not none)
  OrderedMap translateTable_;
  OrderedMap translateTableRev_;
  String translatePath_;
  StreamUtil::TranslateTableReader reader;
};

TranslationState& TranslateState() {
  static TranslationState state;
  return state;
}

bool StartsWith(const std::u16string& s, std::u16string_view prefix) {
  return s.size() >= prefix.size() && std::u16string_view(s).substr(0, prefix.size()) == prefix;
}

// Whether a text takes part in the translation; its key when it does.
bool ToKey(const String& s, String& key) {
  if (s.IsNull()) return false;
  const std::u16string& text = s.str();
  // Counted in UTF-16 units before escaping: 127 units pass, 128 do not, and the key itself may be
  // longer.
  if (text.size() > 127) return false;
  bool nonDigit = false;
  for (char16_t c : text) nonDigit = nonDigit || c < u'0' || c > u'9';
  // Refuses plain numbers such as "2024" and also the empty text, which has no character to set
  // the flag; "-5" passes.
  if (!nonDigit) return false;
  if (StartsWith(text, u"http://") || StartsWith(text, u"https://") || StartsWith(text, u"GPA.")) return false;
  std::u16string lf;
  // CR LF shrinks to LF, so both line endings give the same key; a lone CR stays.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    lf += text[i];
  }
  std::u16string normal;
  for (char16_t c : lf) {
    // LF and TAB separate the entries and columns of the table file, so inside a key they become
    // two-character escapes. Backspaces are dropped.
    if (c == u'\n') {
      normal += u"\\n";
    } else if (c == u'\t') {
      normal += u"\\t";
    } else if (c != u'\b') {
      normal += c;
    }
  }
  key = String(std::move(normal));
  return true;
}

// A stored value with its escapes turned back into LF and TAB.
String Unescape(const String& value) {
  const std::u16string& v = value.str();
  std::u16string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == u'\\' && i + 1 < v.size() && (v[i + 1] == u'n' || v[i + 1] == u't')) {
      out += v[i + 1] == u'n' ? u'\n' : u'\t';
      ++i;
    } else {
      out += v[i];
    }
  }
  return String(std::move(out));
}

// Fills both maps from the table file's text.
void ParseTable(const ByteArray& bytes, OrderedMap& table, OrderedMap& rev) {
  std::u16string text = Utf8ToUtf16(bytes.data(), static_cast<std::size_t>(bytes.Length()));
  std::size_t start = 0;
  // With <= a last line without LF is still parsed: for 5 characters and no LF, end is 5 and start
  // becomes 6, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string_view line(text.data() + start, end - start);
    std::size_t tab = line.find(u'\t');
    if (tab != std::u16string_view::npos) {
      std::u16string_view first = line.substr(0, tab);
      std::u16string_view rest = line.substr(tab + 1);
      // Columns after the second are ignored; without a further TAB, find gives npos and substr
      // takes the whole rest.
      std::u16string_view second = rest.substr(0, rest.find(u'\t'));
      table.Put(String(first), String(second));
      // When two keys share a translation, the reverse map keeps the later key.
      rev.Put(String(second), String(first));
    }
    start = end + 1;
  }
}

// Makes the maps on first need; `readFile`: from the packaged table, on the
// UI thread (any failure leaves them empty).
void EnsureTable(bool readFile) {
  TranslationState& state = TranslateState();
  StreamUtil::TranslateTableReader reader;
  {
    std::lock_guard<std::mutex> hold(state.lock);
    if (state.loaded) return;
    // The writing path starts with empty maps and marks them loaded, so later reads do not fetch
    // the packaged table until ResetTranslateTable.
    if (!readFile) {
      state.loaded = true;
      return;
    }
    // The reader is copied out so that the lock is free during the wait for the UI thread, which
    // may itself need this lock.
    reader = state.reader;
  }
  ByteArray bytes;
  if (reader) {
    try {
      bytes = ui::UiThread::RunOnUiThread([&reader] { return reader(); }, true);
    } catch (const Exception&) {
      bytes = ByteArray();
    }
  }
  OrderedMap table;
  OrderedMap rev;
  if (!bytes.IsNull()) ParseTable(bytes, table, rev);
  std::lock_guard<std::mutex> hold(state.lock);
  // Another thread may have filled the maps while the lock was free; the first result stays and
  // this one is dropped.
  if (state.loaded) return;
  state.translateTable_ = std::move(table);
  state.translateTableRev_ = std::move(rev);
  state.loaded = true;
}

String TablePath() {
  String dataPath = ui::UiThread::RunOnUiThread([] { return ui::ApplicationCalls::GetDataPath(); }, true);
  if (dataPath.IsNullOrEmpty()) dataPath = u".";
  return dataPath + u"/Resources/Data/" + Config::ROOT_FOLDER + kTableFile;
}

void WriteTableFile(const String& path, const std::u16string& text) {
  const std::filesystem::path file(path.ToUtf8());
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string bytes = Utf16ToUtf8(text);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also catches errors that appear only then, as
  // well as a failed open.
  out.close();
  if (!out) throw IOException(u"could not write " + path);
}

}  // namespace

void StreamUtil::SetTranslateTableReader(TranslateTableReader reader) {
  std::lock_guard<std::mutex> hold(TranslateState().lock);
  TranslateState().reader = std::move(reader);
}

void StreamUtil::ResetTranslateTable() {
  TranslationState& state = TranslateState();
  std::lock_guard<std::mutex> hold(state.lock);
  // The reader is kept, so the next ReadTranslate can load the table again.
  state.loaded = false;
  state.translateTable_ = OrderedMap();
  state.translateTableRev_ = OrderedMap();
  state.translatePath_ = String();
}

String StreamUtil::ReadTranslate(const String& s) {
  if (!TranslateEnable.load()) return s;
  EnsureTable(true);
  String key;
  if (!ToKey(s, key)) return s;
  TranslationState& state = TranslateState();
  std::lock_guard<std::mutex> hold(state.lock);
  const String* value = state.translateTable_.Find(key);
  // The value is unescaped into a new string while the lock is still held.
  return value ? Unescape(*value) : s;
}

void StreamUtil::WriteTranslate(const String& s) {
  if (!Config::STAGE_EDITOR || !TranslateEnable.load()) return;
  EnsureTable(false);
  String key;
  if (!ToKey(s, key)) return;
  TranslationState& state = TranslateState();
  std::u16string text;
  {
    std::lock_guard<std::mutex> hold(state.lock);
    // The reverse lookup keeps a text that is already a translation from being collected as a new
    // key.
    if (state.translateTable_.Contains(key) || state.translateTableRev_.Contains(key)) return;
  }
  Log::Info(String::FromUtf8(std::to_string(s.Length())) + u":" + key);
  String path;
  {
    std::lock_guard<std::mutex> hold(state.lock);
    // A new text is entered as its own translation.
    state.translateTable_.Put(key, key);
    state.translateTableRev_.Put(key, key);
    text = state.translateTable_.FileText();
    path = state.translatePath_;
  }
  // The path is worked out outside the lock, since TablePath waits for the UI thread, and is then
  // kept until a reset.
  if (path.IsNull()) {
    path = TablePath();
    std::lock_guard<std::mutex> hold(state.lock);
    state.translatePath_ = path;
  }
  WriteTableFile(path, text);
}

}  // namespace ardel::stage::util
