// The plugin's record format for the rows of its SQL store.
#include "framework/plugin/SqlRecords.h"

#include "framework/base/Exceptions.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::stage::native {

using stage::util::StreamUtil;

// Builds rows of named values and turns them into bytes and back. Setting, finding and comparing
// walk the entries in order and treat a null name and an empty one as two different columns, which
// is why OrEmpty is compared only together with IsNull. Pack and Unpack mirror each other field by
// field, so a change to the tags or their order in one must be made in the other. The reply
// functions put a length before each packed row and hand every slice back to Unpack.
void SqlRow::Set(const String& name, SqlValue value) {
  for (Entry& e : entries_) {
    if (e.first.IsNull() == name.IsNull() && e.first.OrEmpty() == name.OrEmpty()) {
      e.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(name, std::move(value));
}

// The pointer leads into entries_, so it holds only until a Set adds a column or the row goes
// away. A column stored as null still gives a pointer; nullptr means the name is absent.
const SqlValue* SqlRow::Find(const String& name) const {
  for (const Entry& e : entries_) {
    if (e.first.IsNull() == name.IsNull() && e.first.OrEmpty() == name.OrEmpty()) return &e.second;
  }
  return nullptr;
}

bool SqlRow::operator==(const SqlRow& other) const {
  if (entries_.size() != other.entries_.size()) return false;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& a = entries_[i];
    const Entry& b = other.entries_[i];
    if (a.first.IsNull() != b.first.IsNull() || a.first.OrEmpty() != b.first.OrEmpty()) return false;
    // The kinds must match before the values are read, or std::get on the other side would throw.
    // An int32_t 1 therefore differs from an int64_t 1, and a null String from std::monostate,
    // although IsSqlNull accepts both.
    if (a.second.index() != b.second.index()) return false;
    if (auto* x = std::get_if<ByteArray>(&a.second)) {
      if (!ElementsEqual(*x, std::get<ByteArray>(b.second))) return false;
    } else if (auto* s = std::get_if<String>(&a.second)) {
      const String& t = std::get<String>(b.second);
      if (s->IsNull() != t.IsNull() || s->OrEmpty() != t.OrEmpty()) return false;
    } else if (auto* n = std::get_if<int32_t>(&a.second)) {
      if (*n != std::get<int32_t>(b.second)) return false;
    } else if (auto* l = std::get_if<int64_t>(&a.second)) {
      if (*l != std::get<int64_t>(b.second)) return false;
    } else if (auto* d = std::get_if<double>(&a.second)) {
      if (*d != std::get<double>(b.second)) return false;
    } else if (auto* f = std::get_if<bool>(&a.second)) {
      if (*f != std::get<bool>(b.second)) return false;
    }
  }
  return true;
}

bool IsSqlNull(const SqlValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return true;
  if (auto* s = std::get_if<String>(&value)) return s->IsNull();
  if (auto* b = std::get_if<ByteArray>(&value)) return b->IsNull();
  return false;
}

// A row with the single column id = 7 becomes 00 00 00 02, 69 64, 00, 00 00 00 07: key length,
// key, tag and value, 11 bytes.
ByteArray SqlRecords::Pack(const SqlRow& row) {
  // Every value is checked before anything is written, so a refused row
  // leaves nothing half-packed behind.
  for (const SqlRow::Entry& e : row.Entries()) {
    const SqlValue& v = e.second;
    if (!IsSqlNull(v) && !std::holds_alternative<int32_t>(v) && !std::holds_alternative<String>(v) &&
        !std::holds_alternative<ByteArray>(v)) {
      throw InvalidCastException(u"Specified cast is not valid.");
    }
  }
  java::io::ByteArrayOutputStream out;
  for (const SqlRow::Entry& e : row.Entries()) {
    StreamUtil::WriteString(out, e.first);
    const SqlValue& v = e.second;
    // Tested first, so a null String or ByteArray is written as TAG_NULL and comes back from
    // Unpack as std::monostate.
    if (IsSqlNull(v)) {
      StreamUtil::WriteByte(out, TAG_NULL);
    } else if (auto* i = std::get_if<int32_t>(&v)) {
      StreamUtil::WriteByte(out, TAG_INT);
      StreamUtil::WriteInt(out, *i);
    } else if (auto* b = std::get_if<ByteArray>(&v)) {
      StreamUtil::WriteByte(out, TAG_BYTES);
      StreamUtil::Write(out, *b, true);
    } else {
      StreamUtil::WriteByte(out, TAG_STRING);
      StreamUtil::WriteString(out, std::get<String>(v));
    }
  }
  return out.ToByteArray();
}

SqlRow SqlRecords::Unpack(const ByteArray& record) {
  SqlRow row;
  if (record.IsNull()) return row;
  java::io::ByteArrayInputStream in(record);
  while (in.Available() > 0) {
    const String key = StreamUtil::ReadString(in);
    const int8_t tag = StreamUtil::ReadByte(in);
    switch (tag) {
      case TAG_INT:
        // A key that occurs twice in a record keeps its first position and takes the later value,
        // because Set replaces.
        row.Set(key, StreamUtil::ReadInt(in));
        break;
      case TAG_STRING:
        row.Set(key, StreamUtil::ReadString(in));
        break;
      case TAG_BYTES:
        row.Set(key, StreamUtil::Read(in, true));
        break;
      case TAG_NULL:
        row.Set(key, std::monostate{});
        break;
      default:
        break;  // an unknown tag: the next byte starts the next entry
    }
  }
  return row;
}

std::vector<SqlRow> SqlRecords::UnpackReply(const ByteArray& reply) {
  std::vector<SqlRow> rows;
  if (reply.IsNull()) return rows;
  java::io::ByteArrayInputStream in(reply);
  while (in.Available() > 0) {
    const int32_t length = StreamUtil::ReadInt(in);
    if (length < 0) throw java::io::EOFException(u"request[" + String::FromUtf8(std::to_string(length)) + u"] read[0]");
    // Each row is read from its own slice, so a record cut short cannot run on into the next one.
    // A length of 0 gives a row without columns.
    rows.push_back(Unpack(StreamUtil::Read(in, length)));
  }
  return rows;
}

ByteArray SqlRecords::PackReply(const std::vector<SqlRow>& rows) {
  java::io::ByteArrayOutputStream out;
  // The length written here is the one UnpackReply reads first: an 11-byte record takes 15 bytes
  // in the reply.
  for (const SqlRow& row : rows) StreamUtil::Write(out, Pack(row), true);
  return out.ToByteArray();
}

}  // namespace ardel::stage::native
