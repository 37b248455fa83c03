// Game-data rows: the record's entries, copies, request and storage forms,
// and the service object's value conversion of the table columns.
#include "framework/online/GameDataRecord.h"

#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/StringUtil.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

using util::StreamUtil;

bool GdBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

// Strips only the six ASCII blanks that GdBlank knows; an ideographic space stays. Text of blanks
// alone gives an empty string, as the two ends meet.
std::u16string GdTrim(std::u16string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && GdBlank(s[a])) ++a;
  while (b > a && GdBlank(s[b - 1])) --b;
  return std::u16string(s.substr(a, b - a));
}

// Null text becomes an empty array here, not a null one, while GdText keeps null as null; callers
// that must keep null test for it first.
ByteArray GdUtf8(const String& s) {
  const std::string u = s.IsNull() ? std::string() : s.ToUtf8();
  return ByteArray::FromRange(u.begin(), u.end());
}

String GdText(const ByteArray& b) {
  if (b.IsNull()) return String();
  return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length())));
}

// Whether `s` parses as a decimal int (a sign allowed).
bool GdIsInt(std::u16string_view s) {
  try {
    java::lang::JInteger::ParseInt(String(s));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// "s" / "str" / "s<int>" (text), "d" / "dat" / "d<int>" (binary) before the first "_".
bool GdPrefix(std::u16string_view head, char16_t letter, std::u16string_view word) {
  if (head == word) return true;
  // The empty test guards head[0]: a column such as "_x" has an empty head. "s" and "s12" pass for
  // the letter s; "score" does not, since "core" is no int.
  return !head.empty() && head[0] == letter && (head.size() == 1 || GdIsInt(head.substr(1)));
}

// Writes a length and then the bytes. Null is written as length -1, which keeps it apart from an
// empty array with length 0; ReadBytes takes any negative length as null.
void WriteBytes(java::io::OutputStream& os, const ByteArray& b) {
  if (b.IsNull()) {
    StreamUtil::WriteInt(os, -1);
    return;
  }
  StreamUtil::WriteInt(os, b.Length());
  StreamUtil::Write(os, b);
}

ByteArray ReadBytes(java::io::InputStream& is) {
  const int32_t n = StreamUtil::ReadInt(is);
  if (n < 0) return ByteArray();
  return StreamUtil::Read(is, n);
}

}  // namespace

// Decides how a column's values are converted: 1 is text, 2 is binary, 0 is a game-data column
// passed through as it is, and -1 is a table or column with no conversion. For t_gamedata the four
// fixed names are tested first, then the part before the first underscore: "str_note" gives 1,
// "d3_map" gives 2, "level" gives 0.
int32_t ServiceClient::GetColumnType(const String& table, const String& column) {
  if (table.IsNull() || column.IsNull()) return -1;
  const std::u16string t = GdTrim(table.view());
  const std::u16string c = GdTrim(column.view());
  if (t == u"t_user") return c == u"name" ? 1 : -1;
  if (t != u"t_gamedata") return -1;
  if (c.empty()) throw ArgumentException("A game-data column needs a name.");
  if (c == u"country" || c == u"ins_date" || c == u"login" || c == u"upload") return 1;
  const std::u16string_view head = std::u16string_view(c).substr(0, c.find(u'_'));
  if (GdPrefix(head, u's', u"str")) return 1;
  if (GdPrefix(head, u'd', u"dat")) return 2;
  return 0;
}

ByteArray ServiceClient::ToDBValue(const String& table, const String& name, const ByteArray& value) {
  if (value.IsNull()) return value;
  const int32_t type = GetColumnType(table, name);
  if (type == 2) {
    try {
      const ByteArray packed = util::Compressor::Compress(value);
      // Byte 0 marks the form: 1 for compressed, 0 for plain. A 100-byte value that packs to 40
      // becomes 41 bytes; one that packs to 100 or more stays plain and becomes 101.
      if (!packed.IsNull() && packed.Length() < value.Length()) {
        ByteArray out(packed.Length() + 1);
        out[0] = 1;
        std::copy(packed.data(), packed.data() + packed.Length(), out.data() + 1);
        return out;
      }
    } catch (const std::exception&) {
    }
    // Reached when packing does not shrink the value and also when it throws, so a compression
    // failure does not lose the value.
    ByteArray out(value.Length() + 1);
    out[0] = 0;
    std::copy(value.data(), value.data() + value.Length(), out.data() + 1);
    return out;
  }
  if (type == 1) {
    const String text = GdText(value);
    const std::u16string trimmed = GdTrim(text.view());
    // Only this exact expression goes out without quotes. Other text is trimmed and put between
    // single quotes, with inner ones doubled: it's becomes 'it''s'.
    if (trimmed == u"CURRENT_TIMESTAMP()") return GdUtf8(text);
    std::u16string quoted = u"'";
    for (char16_t ch : trimmed) {
      quoted += ch;
      if (ch == u'\'') quoted += u'\'';
    }
    quoted += u'\'';
    return GdUtf8(String(quoted));
  }
  return value;
}

ByteArray ServiceClient::FromDBValue(const String& table, const String& name, const ByteArray& value) {
  if (value.IsNull()) return value;
  const int32_t type = GetColumnType(table, name);
  if (type == 2) {
    // An empty value has no marker byte to read; below, any marker but 1 means plain bytes.
    if (value.Length() == 0) return value;
    const ByteArray rest = ByteArray::FromRange(value.data() + 1, value.data() + value.Length());
    return value[0] == 1 ? util::Compressor::Expand(rest) : rest;
  }
  if (type == 1) {
    std::string u(reinterpret_cast<const char*>(value.data()), static_cast<size_t>(value.Length()));
    // Drops a leading UTF-8 byte order mark, three bytes long; quotes are not undone on this side.
    if (u.rfind("\xEF\xBB\xBF", 0) == 0) u = u.substr(3);
    return ByteArray::FromRange(u.begin(), u.end());
  }
  return value;
}

GameDataRecord::GameDataRecord(int32_t number, bool insert)
    : GameDataRecord(java::lang::JInteger::ParseInt(ArdelBase::GetInstance()->GetFriendId()), number, insert) {}

GameDataRecord::GameDataRecord(int32_t number, const String& list, bool insert) : GameDataRecord(number, insert) {
  AddList(list);
}

GameDataRecord::GameDataRecord(int32_t friendId, int32_t number, const String& list, bool insert)
    : GameDataRecord(friendId, number, insert) {
  AddList(list);
}

// Takes a comma-separated list that mixes both kinds of entry: "name,level=5" asks for name and
// sets level to 5. Only the first "=" splits, so "a=b=c" sets a to "b=c".
void GameDataRecord::AddList(const String& list) {
  const Array<String> items = util::StringUtil::Split(list, u",", false, false, false);
  for (int32_t i = 0; i < items.Length(); ++i) {
    const std::u16string item(items[i].OrEmpty());
    const size_t eq = item.find(u'=');
    if (eq == std::u16string::npos) {
      Add(String(GdTrim(item)));
    } else {
      Add(String(GdTrim(std::u16string_view(item).substr(0, eq))), String(item.substr(eq + 1)));
    }
  }
}

// Asks to read a column. A repeated request is ignored, which also keeps a value already acquired;
// a set entry does not count, so one name can have an entry of each kind.
void GameDataRecord::Add(const String& name) {
  for (const Data& d : dataSet_) {
    if (!d.toset_ && d.name_ == name) return;
  }
  dataSet_.push_back({name, ByteArray(), false, false});
}

void GameDataRecord::Add(const String& name, const String& value) {
  Add(name, value.IsNull() ? ByteArray() : GdUtf8(value));
}

// Adds a value to write; a repeated name overwrites the earlier value in its place.
void GameDataRecord::Add(const String& name, const ByteArray& data) {
  for (Data& d : dataSet_) {
    if (d.toset_ && d.name_ == name) {
      d.value_ = data;
      return;
    }
  }
  dataSet_.push_back({name, data, true, false});
}

// Stored as decimal text, 42 as "42", which is what TryGetInteger and TryGetValue parse.
void GameDataRecord::Add(const String& name, int64_t value) { Add(name, String::FromUtf8(std::to_string(value))); }

// Fills in the answer to an earlier read request; a name that was not requested is dropped.
void GameDataRecord::Acquire(const String& name, const ByteArray& data) {
  for (Data& d : dataSet_) {
    if (!d.toset_ && d.name_ == name) {
      d.value_ = data;
      d.acquired_ = true;
      return;
    }
  }
}

// An acquired value wins over one to be set, and a read request still unanswered is not found,
// though Contains counts it. The pointer leads into dataSet_, so an Add can make it stale.
const GameDataRecord::Data* GameDataRecord::Find(const String& name) const {
  for (const Data& d : dataSet_) {
    if (!d.toset_ && d.acquired_ && d.name_ == name) return &d;
  }
  for (const Data& d : dataSet_) {
    if (d.toset_ && d.name_ == name) return &d;
  }
  return nullptr;
}

bool GameDataRecord::Contains(const String& name) const {
  for (const Data& d : dataSet_) {
    if (d.name_ == name) return true;
  }
  return false;
}

bool GameDataRecord::TryGetData(const String& name, ByteArray& to, const ByteArray& def) const {
  const Data* d = Find(name);
  to = d ? d->value_ : def;
  return d != nullptr;
}

// def is used only when Find has no entry; it does not cover a found value that is not a number,
// which goes to ParseInt as it is.
bool GameDataRecord::TryGetInteger(const String& name, int32_t& to, int32_t def) const {
  const Data* d = Find(name);
  to = d ? java::lang::JInteger::ParseInt(GdText(d->value_)) : def;
  return d != nullptr;
}

bool GameDataRecord::TryGetValue(const String& name, int64_t& to, int64_t def) const {
  const Data* d = Find(name);
  to = d ? java::lang::JLong::ParseLong(GdText(d->value_)) : def;
  return d != nullptr;
}

bool GameDataRecord::TryGetString(const String& name, String& to, const String& def) const {
  const Data* d = Find(name);
  to = d ? GdText(d->value_) : def;
  return d != nullptr;
}

ByteArray GameDataRecord::GetData(const String& name) const {
  ByteArray to;
  TryGetData(name, to, ByteArray());
  return to;
}

// INT32_MIN stands for no value, so a stored INT32_MIN looks the same; TryGetInteger tells them
// apart.
int32_t GameDataRecord::GetInteger(const String& name) const {
  int32_t to;
  TryGetInteger(name, to, INT32_MIN);
  return to;
}

int64_t GameDataRecord::GetValue(const String& name) const {
  int64_t to;
  TryGetValue(name, to, INT64_MIN);
  return to;
}

String GameDataRecord::GetString(const String& name) const {
  String to;
  TryGetString(name, to, String());
  return to;
}

std::vector<String> GameDataRecord::GetNames() const {
  std::vector<String> names;
  for (const Data& d : dataSet_) {
    bool seen = false;
    for (const String& n : names) seen = seen || n == d.name_;
    if (!seen) names.push_back(d.name_);
  }
  return names;
}

String GameDataRecord::ToString() const {
  std::u16string s = String::FromUtf8("userId [" + std::to_string(userId_) + "] friendId [" +
                                      std::to_string(friendId_) + "] number [" + std::to_string(number_) + "]")
                         .OrEmpty();
  for (const Data& d : dataSet_) {
    s += u"\n";
    s += d.toset_ ? u"set" : u"get";
    s += u":";
    s += d.name_.OrEmpty();
    s += u":";
    s += d.value_.IsNull() ? std::u16string(u"null") : std::u16string(GdText(d.value_).OrEmpty());
  }
  return String(s);
}

// Takes just the set entries or just the read ones. Unlike Copy(), it does not carry userId_ over.
GameDataRecord GameDataRecord::Copy(bool to_set) const {
  GameDataRecord copy(friendId_, number_, isInsert_);
  for (const Data& d : dataSet_) {
    if (d.toset_ != to_set) continue;
    // Set entries whose name holds a dot are left out; read requests with such names are kept.
    if (d.toset_ && d.name_.OrEmpty().find(u'.') != std::u16string_view::npos) continue;
    copy.dataSet_.push_back(d);
  }
  return copy;
}

GameDataRecord GameDataRecord::Copy() const {
  GameDataRecord copy(friendId_, number_, isInsert_);
  copy.userId_ = userId_;
  copy.dataSet_ = dataSet_;
  return copy;
}

// Writes the request form: values pass through ToDBValue, and neither the entry's kind nor its
// acquired flag is written.
void GameDataRecord::Pack(java::io::OutputStream& os) const {
  // The flag is static and outlives this call, so its old value is put back on both ways out, the
  // throwing one included.
  const bool translate = StreamUtil::TranslateEnable.exchange(false);
  try {
    StreamUtil::WriteInt(os, userId_);
    StreamUtil::WriteInt(os, friendId_);
    StreamUtil::WriteInt(os, number_);
    StreamUtil::WriteInt(os, static_cast<int32_t>(dataSet_.size()));
    for (const Data& d : dataSet_) {
      WriteBytes(os, GdUtf8(d.name_));
      WriteBytes(os, ServiceClient::ToDBValue(u"t_gamedata", d.name_, d.value_));
    }
  } catch (...) {
    StreamUtil::TranslateEnable = translate;
    throw;
  }
  StreamUtil::TranslateEnable = translate;
}

// Writes the storage form, with unconverted values and both flags. Deserialize reads the fields in
// this same order, so the two must change together.
void GameDataRecord::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteInt(os, userId_);
  StreamUtil::WriteInt(os, friendId_);
  StreamUtil::WriteInt(os, number_);
  StreamUtil::WriteBoolean(os, exist_);
  StreamUtil::WriteInt(os, static_cast<int32_t>(dataSet_.size()));
  for (const Data& d : dataSet_) {
    // A null name is written as null here, whereas Pack writes it as an empty one.
    WriteBytes(os, d.name_.IsNull() ? ByteArray() : GdUtf8(d.name_));
    WriteBytes(os, d.value_);
    StreamUtil::WriteBoolean(os, d.toset_);
    StreamUtil::WriteBoolean(os, d.acquired_);
  }
}

void GameDataRecord::Deserialize(java::io::InputStream& is) {
  userId_ = StreamUtil::ReadInt(is);
  friendId_ = StreamUtil::ReadInt(is);
  number_ = StreamUtil::ReadInt(is);
  exist_ = StreamUtil::ReadBoolean(is);
  const int32_t n = StreamUtil::ReadInt(is);
  // Old entries go first; a count of zero or less leaves the record with none.
  dataSet_.clear();
  for (int32_t i = 0; i < n; ++i) {
    Data d;
    const ByteArray name = ReadBytes(is);
    d.name_ = name.IsNull() ? String() : GdText(name);
    d.value_ = ReadBytes(is);
    d.toset_ = StreamUtil::ReadBoolean(is);
    d.acquired_ = StreamUtil::ReadBoolean(is);
    dataSet_.push_back(std::move(d));
  }
}

}  // namespace ardel::stage::system
