// The reader of the fields of one master-table line: the line split at a
// separator (TAB for table lines), read field by field from the front. Every
// number field is decimal text with an optional sign and surrounding blanks;
// anything else (the empty field too) is a DataFieldException. Fields are
// read in place as a cursor passes them, so reading numbers allocates
// nothing; only texts and arrays make values of their own.
//
// Arrays come as a count, then the items: a negative count is an absent
// array (one field read), 0 an empty one. Two- and three-level arrays carry
// a count before every row; an inner count below 0 is an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/ArrayBlock.h"
#include "framework/base/String.h"

namespace ardel::game {

// Arrays of arrays and of texts cut out of shared blocks of their elements,
// as ArrayBlock cuts arrays of numbers: one allocation serves many small
// arrays, and each array keeps its block (its elements start absent, as in
// Array<T>(length), and are destroyed with the block).
class ListBlocks {
 public:
  // Elements in a block, and the longest array cut from one.
  static constexpr int32_t BLOCK = 256;
  static constexpr int32_t MAX_CUT = 64;

  template <class T>
  Array<T> Cut(int32_t length) {
    if constexpr (requires { Of<T>(); }) {
      return Of<T>().Cut(length);
    } else {
      return Array<T>(length);
    }
  }

 private:
  template <class T>
  class Pool {
   public:
    Array<T> Cut(int32_t length) {
      // Every array takes at least one element, so no two start at one place.
      const int32_t room = length > 0 ? length : 1;
      if (length < 0 || room > MAX_CUT) return Array<T>(length);
      if (!block_ || used_ + room > BLOCK) {
        block_ = std::make_shared<T[]>(BLOCK);
        used_ = 0;
      }
      T* first = block_.get() + used_;
      used_ += room;
      return Array<T>(block_, first, length);
    }

   private:
    std::shared_ptr<T[]> block_;
    int32_t used_ = 0;
  };

  template <class T>
  Pool<T>& Of() requires std::is_same_v<T, Array<int32_t>> {
    return ints_;
  }
  template <class T>
  Pool<T>& Of() requires std::is_same_v<T, Array<Array<int32_t>>> {
    return intLists_;
  }
  template <class T>
  Pool<T>& Of() requires std::is_same_v<T, String> {
    return texts_;
  }

  Pool<Array<int32_t>> ints_;
  Pool<Array<Array<int32_t>>> intLists_;
  Pool<String> texts_;
};

class StringArrayStream {
 public:
  StringArrayStream() = default;
  // The fields of `line` split at TAB (or `separator`), position 0.
  explicit StringArrayStream(const String& line, char16_t separator = u'\t');
  // The same over UTF-8 text; the view must outlive the reader.
  explicit StringArrayStream(std::string_view utf8Line, char separator = '\t') { Reset(utf8Line, separator); }

  // Starts over on another line (nothing is allocated per line). Trailing
  // CRs are removed first; a line that held only CRs has no fields at all.
  void Reset(std::string_view utf8Line, char separator = '\t');

  // Inline wherever it is called: the loader reads most fields with it.
  [[gnu::always_inline]] int32_t GetInt() {
    // The common field, an optional minus and one to nine digits up to the
    // separator, is read as the cursor passes it; anything else is left to
    // Number, which reads the rest of the forms and names the faults.
    if (pos_ < count_) {
      const char* p = cur_;
      const bool negative = p < end_ && *p == '-';
      p += negative;
      const char* const digits = p;
      const char* const most = end_ - p > 9 ? p + 9 : end_;
      uint32_t v = 0;
      for (; p < most; ++p) {
        const unsigned d = static_cast<unsigned char>(*p) - '0';
        if (d > 9) break;
        v = v * 10 + d;
      }
      if (p != digits && (p == end_ || *p == separator_)) {
        cur_ = p == end_ ? end_ : p + 1;
        ++pos_;
        return negative ? -static_cast<int32_t>(v) : static_cast<int32_t>(v);
      }
    }
    return static_cast<int32_t>(Number(INT32_MIN, INT32_MAX));
  }
  int16_t GetShort();
  int64_t GetLong();
  // The field as an int, truncated to a signed 8-bit value.
  [[gnu::always_inline]] int8_t GetByte() { return static_cast<int8_t>(static_cast<uint8_t>(GetInt() & 0xFF)); }
  // True exactly when GetByte gives 0 (a flag field holds "0" for yes).
  [[gnu::always_inline]] bool GetBool() { return GetByte() == 0; }
  // The field's text unchanged; past the end the empty text, and the
  // position stays.
  String GetString();
  // The field's bytes as a view (no copy); empty past the end.
  std::string_view GetView();

  Array<int32_t> GetIntArray();
  Array<int16_t> GetShortArray();
  Array<int8_t> GetByteArray();
  Array<bool> GetBoolArray();
  Array<String> GetStringArray();
  Array<Array<int32_t>> GetIntDoubleArray();
  Array<Array<int16_t>> GetShortDoubleArray();
  Array<Array<int64_t>> GetLongDoubleArray();
  Array<Array<Array<int32_t>>> GetIntTripleArray();

  // Number and flag arrays are cut out of `block`'s shared blocks from now
  // on (nullptr: each its own allocation, as at the start). The block source
  // must outlive the reader; the arrays keep their blocks themselves.
  void CutArraysFrom(ArrayBlock* block) noexcept { block_ = block; }
  // Arrays of int arrays, of their arrays and of texts likewise from
  // `lists` (nullptr: each its own allocation).
  void CutListsFrom(ListBlocks* lists) noexcept { lists_ = lists; }

  void skip() {
    if (pos_ < count_)
      Pass(FieldEnd());
    else
      ++pos_;
  }
  void Close() {
    count_ = 0;
    pos_ = 0;
    cur_ = end_ = nullptr;
  }

  int32_t pos() const noexcept { return pos_; }
  int32_t Count() const noexcept { return count_; }
  int32_t Remaining() const noexcept { return pos_ < count_ ? count_ - pos_ : 0; }

  // Parses decimal text (optional sign, surrounding blanks) into a 64-bit
  // value within [min, max]; false for anything else.
  static bool ParseDecimal(std::string_view text, int64_t min, int64_t max, int64_t& out);

  // The lines of `text` (split at LF) that hold at least one byte.
  static size_t NonEmptyLines(std::string_view text) noexcept;

  // The most items a string array may hold beyond the fields left on its
  // line (missing strings read as empty; a larger count is refused rather
  // than allocated).
  static constexpr int32_t STRING_ARRAY_SLACK = 4096;

 private:
  // The common number field: an optional minus and one to nine digits,
  // nothing else (every such value fits an int). Anything else is left to
  // Number, which reads the rest of the forms and names the faults.
  static bool ShortInt(std::string_view f, int32_t& out) noexcept {
    const char* p = f.data();
    size_t n = f.size();
    const bool negative = n != 0 && *p == '-';
    p += negative;
    n -= negative;
    if (n - 1 >= 9) return false;  // no digits (n - 1 wraps), or ten and more
    uint32_t v = 0;
    for (size_t k = 0; k < n; ++k) {
      const unsigned d = static_cast<unsigned char>(p[k]) - '0';
      if (d > 9) return false;
      v = v * 10 + d;
    }
    out = negative ? -static_cast<int32_t>(v) : static_cast<int32_t>(v);
    return true;
  }
  // The field at the position read as a number within [min, max]: the
  // careful reading of every form, and the error for a missing or bad field.
  int64_t Number(int64_t min, int64_t max);
  // A count of an array row: below 0 is absent for the outer count (-1
  // answered) and an error for inner ones; a count beyond what the line can
  // hold is refused.
  int32_t Count(bool inner, int32_t slack);
  template <class T, class Read>
  Array<T> Items(int32_t count, Read read);

  // The end of the field at the position (pos_ < count_): the next
  // separator, or the line's end.
  const char* FieldEnd() const noexcept {
    const void* at = std::memchr(cur_, separator_, static_cast<size_t>(end_ - cur_));
    return at ? static_cast<const char*>(at) : end_;
  }
  std::string_view Field() const noexcept { return std::string_view(cur_, static_cast<size_t>(FieldEnd() - cur_)); }
  // Moves past the field that ends at `fieldEnd`.
  void Pass(const char* fieldEnd) noexcept {
    cur_ = fieldEnd == end_ ? end_ : fieldEnd + 1;
    ++pos_;
  }

  std::string owned_;
  // The line is read from front to back: cur_ is where field pos_ starts,
  // end_ where the line ends; it has count_ fields.
  const char* cur_ = nullptr;
  const char* end_ = nullptr;
  char separator_ = '\t';
  int32_t count_ = 0;
  int32_t pos_ = 0;
  // Room for a long text's units before it is taken at its size.
  std::u16string text_;
  ArrayBlock* block_ = nullptr;
  ListBlocks* lists_ = nullptr;
};

}  // namespace ardel::game
