// The system and user text tables.
#include "framework/text/table/TextTable.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/serial/StreamUtil.h"

namespace ardel::stage::ui {

using util::StreamUtil;

namespace {

struct TextData {
  int32_t id_ = 0;
  String tag_;
  String text_;
};

// Both tables are kept by id, as both can be sparse: the system file need not
// list contiguous ids, and clearing a tag empties user slots in the middle
// (a saved user table may hold a few entries at high ids). A user slot
// without an entry is free for the next registration.
struct Tables {
  std::mutex lock;
  std::map<int32_t, String> systemTable_;
  std::map<int32_t, TextData> userTable_;
  String tag_ = String::Empty();
};

Tables& T() {
  static Tables t;
  return t;
}

// A backslash followed by "n" becomes a line break.
String Unescape(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'\\' && i + 1 < s.size() && s[i + 1] == u'n') {
      out += u'\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return String(std::move(out));
}

// A decimal id in 0 .. USERHEAD - 1, else none.
std::optional<int32_t> SystemId(std::u16string_view s) {
  if (s.empty()) return std::nullopt;
  int64_t v = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
    if (v >= TextTable::USERHEAD) return std::nullopt;
  }
  return static_cast<int32_t>(v);
}

}  // namespace

void TextTable::SetTag(const String& tag) {
  std::lock_guard<std::mutex> hold(T().lock);
  T().tag_ = tag;
}

int32_t TextTable::Regist(const String& text) {
  Tables& t = T();
  std::lock_guard<std::mutex> hold(t.lock);
  // The slots in id order: the first id without an entry is the first free
  // slot, and after the last entry the next one is.
  std::optional<int32_t> freeSlot;
  int32_t next = 0;
  for (const auto& [slot, e] : t.userTable_) {
    if (!freeSlot && slot != next) freeSlot = next;
    next = slot + 1;
    if (e.tag_ == t.tag_ && e.text_ == text) return e.id_ + USERHEAD;
  }
  const int32_t slot = freeSlot ? *freeSlot : next;
  if (slot >= INT32_MAX - USERHEAD) throw InvalidOperationException("TextTable is full");
  t.userTable_[slot] = TextData{slot, t.tag_, text};
  return slot + USERHEAD;
}

String TextTable::Get(int32_t id) {
  Tables& t = T();
  std::lock_guard<std::mutex> hold(t.lock);
  if (id < 0) return String();
  if (id < USERHEAD) {
    auto it = t.systemTable_.find(id);
    return it == t.systemTable_.end() ? String() : it->second;
  }
  auto it = t.userTable_.find(id - USERHEAD);
  return it == t.userTable_.end() ? String() : it->second.text_;
}

void TextTable::Clear() {
  Tables& t = T();
  std::lock_guard<std::mutex> hold(t.lock);
  std::erase_if(t.userTable_, [&](const auto& entry) { return entry.second.tag_ == t.tag_; });
}

void TextTable::Load(const util::JarInflater& jar) {
  if (!jar.Exist(FILE)) {
    LoadText(ByteArray());
    return;
  }
  LoadText(jar.GetData(FILE));
}

void TextTable::LoadText(const ByteArray& data) {
  std::map<int32_t, String> table;
  if (data != nullptr) {
    const std::string bytes(data.begin(), data.end());
    const String all = String::FromUtf8(bytes);
    const std::u16string_view s(all.str());
    size_t pos = 0;
    while (pos <= s.size()) {
      size_t end = s.find(u'\n', pos);
      if (end == std::u16string_view::npos) end = s.size();
      const std::u16string_view line = s.substr(pos, end - pos);
      pos = end + 1;
      const size_t tab1 = line.find(u'\t');
      if (tab1 == std::u16string_view::npos) continue;
      const size_t tab2 = line.find(u'\t', tab1 + 1);
      if (tab2 == std::u16string_view::npos) continue;
      const auto id = SystemId(line.substr(0, tab1));
      if (!id) continue;
      table[*id] = Unescape(line.substr(tab2 + 1));
    }
  }
  Tables& t = T();
  std::lock_guard<std::mutex> hold(t.lock);
  t.systemTable_ = std::move(table);
}

void TextTable::Serialize(java::io::OutputStream& stream) {
  std::vector<TextData> entries;
  {
    Tables& t = T();
    std::lock_guard<std::mutex> hold(t.lock);
    for (const auto& entry : t.userTable_) entries.push_back(entry.second);
  }
  StreamUtil::WriteInt(stream, static_cast<int32_t>(entries.size()));
  for (const TextData& e : entries) {
    StreamUtil::WriteInt(stream, e.id_);
    StreamUtil::WriteString(stream, e.tag_);
    StreamUtil::WriteString(stream, e.text_);
  }
}

void TextTable::Deserialize(java::io::InputStream& stream) {
  Tables& t = T();
  {
    std::lock_guard<std::mutex> hold(t.lock);
    t.userTable_.clear();
  }
  int32_t count = 0;
  if (stream.KnownRemaining() >= 0 || stream.Available() > 0) {
    if (stream.Available() <= 0 && stream.KnownRemaining() <= 0) return;
    count = StreamUtil::ReadInt(stream);
  } else {
    // A stream that cannot tell what is left shows by its first byte whether
    // it holds a table at all.
    uint8_t first = 0;
    if (stream.ReadBlock(&first, 1) < 1) return;
    const ByteArray rest = StreamUtil::Read(stream, 3);
    count = static_cast<int32_t>(static_cast<uint32_t>(first) << 24 | static_cast<uint32_t>(rest[0]) << 16 |
                                 static_cast<uint32_t>(rest[1]) << 8 | static_cast<uint32_t>(rest[2]));
  }
  if (count < 0) throw IOException("TextTable: negative entry count " + std::to_string(count));
  // Each entry takes at least 12 bytes (an id and two string lengths); a
  // stream that cannot tell what is left proves its count entry by entry,
  // and the table only ever holds the entries read.
  StreamUtil::CheckRemaining(stream, static_cast<int64_t>(count) * 12);
  std::map<int32_t, TextData> table;
  for (int32_t i = 0; i < count; ++i) {
    TextData e;
    e.id_ = StreamUtil::ReadInt(stream);
    if (e.id_ < 0) throw IOException("TextTable: negative id " + std::to_string(e.id_));
    if (e.id_ >= INT32_MAX - USERHEAD)
      throw IOException("TextTable: id " + std::to_string(e.id_) + " beyond the user ids");
    e.tag_ = StreamUtil::ReadString(stream);
    e.text_ = StreamUtil::ReadString(stream);
    const int32_t slot = e.id_;
    table[slot] = std::move(e);
  }
  std::lock_guard<std::mutex> hold(t.lock);
  t.userTable_ = std::move(table);
}

void TextTable::Reset() {
  Tables& t = T();
  std::lock_guard<std::mutex> hold(t.lock);
  t.systemTable_.clear();
  t.userTable_.clear();
  t.tag_ = String::Empty();
}

}  // namespace ardel::stage::ui
