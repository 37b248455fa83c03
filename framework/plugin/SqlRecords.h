// The plugin's local SQL store works on rows: a row is an ordered map from
// column name (a null name is allowed) to a value that is a 32-bit integer,
// a string, a byte array or null. Rows travel as bytes in the plugin's own
// record format, all integers big-endian, one entry per column with nothing
// before, between or after them:
//
//   key length (4, -1 for a null name) | key (UTF-8) | tag (1) | value
//
// with the tags 0 integer (4 bytes), 1 string (4-byte length, -1 for null,
// then UTF-8), 2 byte array (4-byte length, -1 for null, then the bytes) and
// 3 null (nothing). A select reply is a run of rows, each a 4-byte length and
// that many bytes of one record.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::native {

// One column's value. Only null, a 32-bit integer, a string and a byte array
// can be packed; the other kinds are here so that a caller's wrong value is
// refused rather than quietly converted.
using SqlValue = std::variant<std::monostate, int32_t, int64_t, double, bool, String, ByteArray>;

// A row: its entries in the order they were first set; setting a name again
// replaces its value in place.
class SqlRow {
 public:
  using Entry = std::pair<String, SqlValue>;

  SqlRow() = default;
  SqlRow(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
  }

  void Set(const String& name, SqlValue value);
  // The value of `name`; null when there is none.
  const SqlValue* Find(const String& name) const;
  bool Has(const String& name) const { return Find(name) != nullptr; }
  const std::vector<Entry>& Entries() const { return entries_; }
  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

  // Same names with the same values in the same order (byte arrays by
  // their bytes).
  bool operator==(const SqlRow& other) const;

 private:
  std::vector<Entry> entries_;
};

// Whether a value is null (nothing, a null string or a null byte array).
bool IsSqlNull(const SqlValue& value);

class SqlRecords {
 public:
  SqlRecords() = delete;

  static constexpr int8_t TAG_INT = 0, TAG_STRING = 1, TAG_BYTES = 2, TAG_NULL = 3;

  // One row in the record format. A value that is neither null, a 32-bit
  // integer, a string nor a byte array is an InvalidCastException.
  static ByteArray Pack(const SqlRow& row);
  // One record read back while its bytes last. An unknown tag sets nothing
  // and the next byte starts the next entry. A record that ends inside an
  // entry is an EOFException; nothing is read past its end.
  static SqlRow Unpack(const ByteArray& record);
  // A select reply: its rows in order (none for an empty reply).
  static std::vector<SqlRow> UnpackReply(const ByteArray& reply);
  // The rows as a select reply.
  static ByteArray PackReply(const std::vector<SqlRow>& rows);
};

}  // namespace ardel::stage::native
