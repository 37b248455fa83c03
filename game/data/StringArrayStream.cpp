// The master-table line reader: splitting, number parsing and counted arrays.
#include "game/data/StringArrayStream.h"

#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

#include "framework/base/ParseChars.h"
#include "framework/base/Utf.h"
#include "game/data/DataErrors.h"

namespace ardel::game {

namespace {

std::string Quoted(std::string_view text) {
  std::string s = "\"";
  s.append(text.substr(0, 40));
  if (text.size() > 40) s += "...";
  s += "\"";
  return s;
}

}  // namespace

StringArrayStream::StringArrayStream(const String& line, char16_t separator) {
  owned_ = Utf16ToUtf8(line.OrEmpty());
  // Separators outside ASCII do not occur in the tables' formats.
  Reset(owned_, static_cast<char>(separator < 0x80 ? separator : u'\t'));
}

void StringArrayStream::Reset(std::string_view line, char separator) {
  fields_.clear();
  pos_ = 0;
  while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty()) return;
  // Fields are short: a plain scan beats a library search per field.
  const char* p = line.data();
  const char* const end = p + line.size();
  const char* start = p;
  for (; p != end; ++p) {
    if (*p == separator) {
      fields_.emplace_back(start, static_cast<size_t>(p - start));
      start = p + 1;
    }
  }
  fields_.emplace_back(start, static_cast<size_t>(end - start));
}

bool StringArrayStream::ParseDecimal(std::string_view t, int64_t min, int64_t max, int64_t& out) {
  const char* p = t.data();
  const char* e = p + t.size();
  while (p < e && IsParseBlank(static_cast<unsigned char>(*p))) ++p;
  while (e > p && IsParseBlank(static_cast<unsigned char>(e[-1]))) --e;
  bool negative = false;
  if (p < e && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (p == e || e - p > 19) {
    // No digits, or more than any 64-bit value has: let the careful parser
    // decide (leading zeros may still make a valid number).
    if (p == e) return false;
    int64_t v = 0;
    const char* first = negative ? p - 1 : p;
    const auto r = std::from_chars(first, e, v, 10);
    if (r.ec != std::errc() || r.ptr != e || v < min || v > max) return false;
    out = v;
    return true;
  }
  // Up to 19 digits fit in an unsigned 64-bit accumulator.
  uint64_t v = 0;
  for (; p < e; ++p) {
    const unsigned d = static_cast<unsigned char>(*p) - '0';
    if (d > 9) return false;
    v = v * 10 + d;
  }
  if (negative) {
    if (v > static_cast<uint64_t>(-(min + 1)) + 1) return false;
    out = v == 0 ? 0 : -static_cast<int64_t>(v - 1) - 1;
  } else {
    if (v > static_cast<uint64_t>(max)) return false;
    out = static_cast<int64_t>(v);
  }
  return out >= min && out <= max;
}

int64_t StringArrayStream::Number(int64_t min, int64_t max) {
  if (pos_ >= Count()) {
    throw DataFieldException("column " + std::to_string(pos_ + 1) + " is missing (the line has " +
                             std::to_string(Count()) + " fields)");
  }
  const std::string_view f = fields_[pos_];
  // The common field: an optional minus and up to nine digits, nothing else.
  if (!f.empty() && f.size() <= 10) {
    const char* p = f.data();
    const char* const e = p + f.size();
    const bool negative = *p == '-';
    if (negative) ++p;
    if (p != e && e - p <= 9) {
      int64_t v = 0;
      for (; p != e; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - '0';
        if (d > 9) break;
        v = v * 10 + d;
      }
      if (p == e) {
        if (negative) v = -v;
        if (v >= min && v <= max) {
          ++pos_;
          return v;
        }
      }
    }
  }
  int64_t v = 0;
  if (!ParseDecimal(f, min, max, v)) {
    throw DataFieldException("column " + std::to_string(pos_ + 1) + " is not a decimal number: " + Quoted(f));
  }
  ++pos_;
  return v;
}

int32_t StringArrayStream::GetInt() {
  return static_cast<int32_t>(Number(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int16_t StringArrayStream::GetShort() {
  return static_cast<int16_t>(Number(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int64_t StringArrayStream::GetLong() {
  return Number(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

int8_t StringArrayStream::GetByte() { return static_cast<int8_t>(static_cast<uint8_t>(GetInt() & 0xFF)); }

bool StringArrayStream::GetBool() { return GetByte() == 0; }

std::string_view StringArrayStream::GetView() {
  if (pos_ >= Count()) return {};
  return fields_[pos_++];
}

String StringArrayStream::GetString() {
  if (pos_ >= Count()) return String::Empty();
  return String::FromUtf8(fields_[pos_++]);
}

int32_t StringArrayStream::Count(bool inner, int32_t slack) {
  const int32_t at = pos_;
  const int32_t n = GetInt();
  if (n < 0) {
    if (inner) {
      throw DataFieldException("column " + std::to_string(at + 1) + " is a negative count inside an array: " +
                               std::to_string(n));
    }
    return -1;
  }
  if (static_cast<int64_t>(n) > static_cast<int64_t>(Remaining()) + slack) {
    throw DataFieldException("column " + std::to_string(at + 1) + " counts " + std::to_string(n) +
                             " items but the line has " + std::to_string(Remaining()) + " fields left");
  }
  return n;
}

template <class T, class Read>
Array<T> StringArrayStream::Items(int32_t count, Read read) {
  if (count < 0) return Array<T>();
  Array<T> a;
  if constexpr (std::is_arithmetic_v<T>) {
    a = block_ ? block_->Cut<T>(count) : Array<T>(count);
  } else {
    a = Array<T>(count);
  }
  T* items = a.data();  // count elements: checked above
  for (int32_t i = 0; i < count; ++i) items[i] = read();
  return a;
}

Array<int32_t> StringArrayStream::GetIntArray() {
  return Items<int32_t>(Count(false, 0), [this] { return GetInt(); });
}
Array<int16_t> StringArrayStream::GetShortArray() {
  return Items<int16_t>(Count(false, 0), [this] { return GetShort(); });
}
Array<int8_t> StringArrayStream::GetByteArray() {
  return Items<int8_t>(Count(false, 0), [this] { return GetByte(); });
}
Array<bool> StringArrayStream::GetBoolArray() {
  return Items<bool>(Count(false, 0), [this] { return GetBool(); });
}
Array<String> StringArrayStream::GetStringArray() {
  return Items<String>(Count(false, STRING_ARRAY_SLACK), [this] { return GetString(); });
}

Array<Array<int32_t>> StringArrayStream::GetIntDoubleArray() {
  return Items<Array<int32_t>>(Count(false, 0), [this] {
    return Items<int32_t>(Count(true, 0), [this] { return GetInt(); });
  });
}
Array<Array<int16_t>> StringArrayStream::GetShortDoubleArray() {
  return Items<Array<int16_t>>(Count(false, 0), [this] {
    return Items<int16_t>(Count(true, 0), [this] { return GetShort(); });
  });
}
Array<Array<int64_t>> StringArrayStream::GetLongDoubleArray() {
  return Items<Array<int64_t>>(Count(false, 0), [this] {
    return Items<int64_t>(Count(true, 0), [this] { return GetLong(); });
  });
}
Array<Array<Array<int32_t>>> StringArrayStream::GetIntTripleArray() {
  return Items<Array<Array<int32_t>>>(Count(false, 0), [this] {
    return Items<Array<int32_t>>(Count(true, 0), [this] {
      return Items<int32_t>(Count(true, 0), [this] { return GetInt(); });
    });
  });
}

}  // namespace ardel::game
