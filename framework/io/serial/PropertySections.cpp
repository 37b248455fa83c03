#include "framework/io/serial/PropertySections.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/base/ArrayBuilder.h"
#include "framework/base/ByteOrder.h"
#include "framework/base/Exceptions.h"
#include "framework/base/StoredText.h"
#include "framework/base/StringUtil.h"
#include "framework/base/Utf.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/Property.h"
#include "framework/io/serial/SecureProperty.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/FileSystem.h"

namespace ardel::stage::util {

using java::io::InputStream;
using java::io::OutputStream;

namespace {

// Arrays made for a stored count on a stream that cannot tell what is left
// grow with the items read once the count exceeds this.
constexpr int32_t kBoundedStep = 4096;

// Applies `count` stored items to `array`: an absent array is made with
// `count` entries; item i lands at index i while i is below the length, later
// ones are read and dropped. `read(existing)` reads one item given the entry
// it replaces (the default value beyond the array's end).
template <class T, class ReadItem>
void ApplyItems(InputStream& stream, Array<T>& array, int32_t count, int64_t minItemBytes, ReadItem read) {
  if (array.IsNull()) {
    if (count < 0) array = Array<T>(count);  // a negative count makes no array: OverflowException
    StreamUtil::CheckRemaining(stream, count * minItemBytes);
    if (stream.KnownRemaining() < 0 && count > kBoundedStep) {
      std::vector<T> items;
      items.reserve(kBoundedStep);
      for (int32_t i = 0; i < count; ++i) items.push_back(read(T()));
      array = Array<T>(count);
      std::move(items.begin(), items.end(), array.begin());
      return;
    }
    array = Array<T>(count);
  } else {
    StreamUtil::CheckRemaining(stream, std::max(count, 0) * minItemBytes);
  }
  const int32_t length = array.Length();
  for (int32_t i = 0; i < count; ++i) {
    T item = read(i < length ? array.data()[i] : T());
    if (i < length) array.data()[i] = std::move(item);
  }
}

// ApplyItems for big-endian numbers of `W` bytes: from a stream that knows
// what is left, whose check has shown that all `count` items are there,
// the items are read a block at a time.
template <class T, int W, class ReadItem>
void ApplyNumbers(InputStream& stream, Array<T>& array, int32_t count, ReadItem read) {
  if (stream.KnownRemaining() < 0) {
    ApplyItems(stream, array, count, W, read);
    return;
  }
  if (array.IsNull()) {
    if (count < 0) array = Array<T>(count);  // a negative count makes no array: OverflowException
    StreamUtil::CheckRemaining(stream, int64_t{count} * W);
    array = Array<T>(count);
  } else {
    StreamUtil::CheckRemaining(stream, int64_t{std::max(count, 0)} * W);
  }
  const int32_t length = array.Length();
  constexpr int32_t kBlock = 1024;
  uint8_t block[kBlock * W];
  for (int32_t i = 0; i < count; i += kBlock) {
    const int32_t n = std::min(kBlock, count - i);
    StreamUtil::ReadExact(stream, block, n * W);
    using Bits = std::conditional_t<W == 4, uint32_t, uint64_t>;
    const int32_t upTo = std::min(n, length - i);
    for (int32_t j = 0; j < upTo; ++j) {
      Bits v;
      std::memcpy(&v, block + j * W, W);
      if constexpr (std::endian::native == std::endian::little)
        v = W == 4 ? __builtin_bswap32(v) : __builtin_bswap64(v);
      array.data()[i + j] = static_cast<T>(static_cast<std::make_signed_t<Bits>>(v));
    }
  }
}

// Whether the text holds U+FFFD (what a damaged UTF-8 sequence becomes),
// eight units at a time where the processor has SSE2.
bool HasReplacement(const char16_t* u, std::size_t size) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i mark = _mm_set1_epi16(static_cast<short>(0xFFFD));
  for (; i + 8 <= size; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(v, mark)) != 0) return true;
  }
#endif
  for (; i < size; ++i) {
    if (u[i] == 0xFFFD) return true;
  }
  return false;
}

bool HasReplacement(const std::u16string& u) { return HasReplacement(u.data(), u.size()); }

// One stored text: GetStoredString of its bytes (the UTF-8 this
// container writes reads back as it was, a U+FFFD in it included). From a
// stream that knows what is left, the bytes go through a reused buffer, and
// text that reads cleanly as UTF-8 needs no array.
String ReadText(InputStream& stream) {
  const int32_t size = StreamUtil::ReadInt(stream);
  if (size <= 0 || stream.KnownRemaining() < 0) return GetStoredString(StreamUtil::Read(stream, size));
  StreamUtil::CheckRemaining(stream, size);
  thread_local std::vector<uint8_t> scratch;
  if (scratch.size() < static_cast<std::size_t>(size)) scratch.resize(static_cast<std::size_t>(size));
  uint8_t* b = scratch.data();
  StreamUtil::ReadExact(stream, b, size);
  const int32_t skip = size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
  String utf8(Utf8ToUtf16(b + skip, static_cast<std::size_t>(size - skip)));
  if (!utf8.OrEmpty().empty() &&
      (!HasReplacement(utf8.OrEmpty()) || IsWellFormedUtf8(b + skip, static_cast<std::size_t>(size - skip)))) {
    return utf8;
  }
  return StringUtil::GetString(ByteArray::FromRange(b, b + size));
}

// Takes the loaded entries of a staged section: into the container's own
// array when it has one (loading never changes a length), else the array.
template <class T>
void Commit(Array<T>& target, Array<T>& staged) {
  if (target.IsNull()) {
    target = staged;
  } else {
    std::move(staged.begin(), staged.end(), target.begin());
  }
}

// The nested containers that the load in progress on this thread made
// itself: only its staged copy reaches them, so a later item for the same
// entry loads into one in place instead of copying it again.
thread_local std::unordered_set<const void*>* tMadeByLoad = nullptr;

// Installs the set of one load for its duration.
class LoadScope {
 public:
  explicit LoadScope(std::unordered_set<const void*>& made) : outer_(tMadeByLoad) { tMadeByLoad = &made; }
  ~LoadScope() { tMadeByLoad = outer_; }
  LoadScope(const LoadScope&) = delete;
  LoadScope& operator=(const LoadScope&) = delete;

 private:
  std::unordered_set<const void*>* outer_;
};

// Records a container and every nested one below it as made by this load.
template <class Self>
void MarkMadeByLoad(const Self& made) {
  if (!tMadeByLoad) return;
  tMadeByLoad->insert(&made);
  for (const std::shared_ptr<Self>& p : made.pros) {
    if (p) MarkMadeByLoad(*p);
  }
}

// ---- The direct path of a form held in memory ----

// The big-endian int32 at `at`.
int32_t BigInt(const uint8_t* at) {
  uint32_t v;
  std::memcpy(&v, at, 4);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
  return static_cast<int32_t>(v);
}

// `n` big-endian numbers at `at` (int32 or int64) into `out`.
template <class T>
void BigNumbers(const uint8_t* at, T* out, int32_t n) {
  static_assert(sizeof(T) == 4 || sizeof(T) == 8);
  if (n > 0) CopyBigEndian(at, out, static_cast<std::size_t>(n), sizeof(T));
}

// Whether the stored form in [at, end) loads into any container without
// failing: every header, count, length and item lies inside its bytes, no
// count or length is negative (an absent byte block aside), and nested forms
// stay within the nesting limit and are sound themselves. Forms this refuses
// are left to the stream reading, which fails as it should (or, for the few
// negative counts that a container's own arrays let pass, loads them).
template <class Take>
void TakeText(const uint8_t* b, int32_t size, Take&& take);

// The texts of a form's first text section, made while the first pass reads
// their lengths, for a container that has no texts yet: the section is then
// read once. `header` is where the section starts, `next` where it ends.
struct FirstTexts {
  std::optional<ArrayBuilder<String>> texts;
  const uint8_t* header = nullptr;
  const uint8_t* next = nullptr;
};

bool IsSoundForm(const uint8_t* at, const uint8_t* end, bool tolerant, FirstTexts* first = nullptr,
                 int32_t* firstInts = nullptr) {
  if (end - at < 4) return false;
  const int32_t sections = BigInt(at);
  at += 4;
  for (int32_t k = 0; k < sections; ++k) {
    if (tolerant && at == end) return true;
    if (end - at < 8) return false;
    const int32_t type = BigInt(at);
    const int32_t count = BigInt(at + 4);
    at += 8;
    if (type < 0 || type >= PropertyBase::TYPE_END) continue;  // applies nothing, reads nothing
    if (count < 0) return false;
    if (type == PropertyBase::TYPE_INT || type == PropertyBase::TYPE_LNG) {
      const int64_t bytes = int64_t{count} * (type == PropertyBase::TYPE_INT ? 4 : 8);
      if (bytes > end - at) return false;
      // The first number section sets the ints' length for an empty container.
      if (firstInts && type == PropertyBase::TYPE_INT && *firstInts < 0) *firstInts = count;
      at += bytes;
      continue;
    }
    if (type == PropertyBase::TYPE_STR && first && !first->header) {
      // Every item of this section ends within the bytes (four for its length
      // at least), so a count beyond that fails before any room is taken.
      if (int64_t{count} * 4 > end - at) return false;
      first->header = at - 8;
      first->texts.emplace(static_cast<std::size_t>(count));
      for (int32_t i = 0; i < count; ++i) {
        if (end - at < 4) return false;
        const int32_t size = BigInt(at);
        at += 4;
        if (size < 0 || size > end - at) return false;
        TakeText(at, size, [&](auto&&... text) { first->texts->Add(std::forward<decltype(text)>(text)...); });
        at += size;
      }
      first->next = at;
      continue;
    }
    for (int32_t i = 0; i < count; ++i) {
      if (end - at < 4) return false;
      const int32_t size = BigInt(at);
      at += 4;
      if (size == -1 && type == PropertyBase::TYPE_BIN) continue;
      if (size < 0 || size > end - at) return false;
      if (type == PropertyBase::TYPE_PRO) {
        try {
          StreamUtil::NestingGuard nesting;
          if (!IsSoundForm(at, at + size, false)) return false;
        } catch (const java::io::EOFException&) {
          return false;  // nested too deep
        }
      }
      at += size;
    }
  }
  return true;
}

// One stored text of `size` bytes at `b`, as ReadText makes it, handed to
// `take` as the arguments that make the String (so an array builder makes it
// in place): decoded into a buffer on the stack (a reused one for long
// texts), and a clean decoding taken as a text of its exact length.
template <class Take>
void TakeText(const uint8_t* b, int32_t size, Take&& take) {
  if (size == 0) {
    take(String::Empty());
    return;
  }
  const int32_t skip = size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
  constexpr int32_t kOnStack = 256;
  char16_t onStack[kOnStack];
  char16_t* units = onStack;
  if (size > kOnStack) {
    thread_local std::vector<char16_t> reused;
    if (reused.size() < static_cast<std::size_t>(size)) reused.resize(static_cast<std::size_t>(size));
    units = reused.data();
  }
  bool replaced = false;
  const std::size_t n =
      static_cast<std::size_t>(Utf8ToUtf16(b + skip, static_cast<std::size_t>(size - skip), units, replaced) - units);
  if (n != 0 && (!replaced || IsWellFormedUtf8(b + skip, static_cast<std::size_t>(size - skip)))) {
    take(static_cast<const char16_t*>(units), n);
  } else {
    take(StringUtil::GetString(ByteArray::FromRange(b, b + size)));
  }
}

// The arrays of one load that hold no objects with owners of their own,
// made out of shared allocations of at most SHARED_ROOM bytes (so an array
// kept after the rest are gone keeps at most that much): byte blocks and
// number arrays of up to SMALL bytes, and empty arrays of any kind. Larger
// ones get their own allocation. The room is measured beforehand (Measure),
// so the load takes it in as few allocations as it can.
class LoadRoom {
 public:
  static constexpr int64_t SMALL = 4096;
  static constexpr int64_t SHARED_ROOM = 64 * 1024;

  // The room an array of `bytes` bytes takes (every array takes some, so no
  // two start at the same place; each starts aligned for any number); 0 for
  // one that gets its own allocation.
  static int64_t Room(int64_t bytes) { return bytes <= SMALL ? (std::max<int64_t>(bytes, 1) + 7) / 8 * 8 : 0; }

  // Adds the room of one array made by the load.
  void Measure(int64_t bytes) { left_ += Room(bytes); }

  // `length` numbers left unset, for the caller to write every one of them.
  template <class T>
  Array<T> Numbers(int32_t length) {
    const int64_t bytes = int64_t{length} * static_cast<int64_t>(sizeof(T));
    if (Room(bytes) == 0) return Array<T>::ForOverwrite(length);
    return Cut<T>(bytes, length);
  }

  // A copy of the `size` bytes at `at`.
  ByteArray Copy(const uint8_t* at, int32_t size) {
    ByteArray copy = Numbers<uint8_t>(size);
    if (size > 0) std::memcpy(copy.data(), at, static_cast<std::size_t>(size));
    return copy;
  }

  // An empty array of any kind.
  template <class T>
  Array<T> Empty() {
    static_assert(alignof(T) <= alignof(Cell));
    return Cut<T>(0, 0);
  }

 private:
  // `length` elements in the room of `bytes` bytes. The room is taken
  // before the block is shared: taking it may start a new block, and the
  // array must own the block its elements lie in.
  template <class T>
  Array<T> Cut(int64_t bytes, int32_t length) {
    T* const first = reinterpret_cast<T*>(Take(bytes));
    return Array<T>(shared_, first, length);
  }

  // The room of an array of `bytes` bytes (measured before).
  std::byte* Take(int64_t bytes) {
    const int64_t room = Room(bytes);
    if (room > end_ - used_) {
      // `left_` counts this array, so the new allocation holds it.
      end_ = std::max(std::min(left_, SHARED_ROOM), room);
      shared_ = std::make_shared_for_overwrite<Cell[]>(static_cast<std::size_t>(end_) / sizeof(Cell));
      used_ = 0;
    }
    std::byte* const first = reinterpret_cast<std::byte*>(shared_.get()) + used_;
    used_ += room;
    left_ -= room;
    return first;
  }

  // Room for numbers of up to eight bytes.
  struct alignas(8) Cell {
    std::byte bytes[8];
  };

  std::shared_ptr<Cell[]> shared_;
  int64_t used_ = 0, end_ = 0, left_ = 0;
};

// An array for a section: the container's own, or one made with the stored
// count out of `room` (an empty one or one of numbers, all of which the
// caller writes) or on its own; answers its length.
template <class T>
int32_t SectionArray(Array<T>& array, int32_t count, LoadRoom& room) {
  if (array.IsNull()) {
    if constexpr (std::is_arithmetic_v<T>) {
      array = room.Numbers<T>(count);
    } else {
      array = count == 0 ? room.Empty<T>() : Array<T>(count);
    }
  }
  return array.Length();
}

// Measures the room that ApplySoundForm of the form at `at` into `to` takes
// from `room` (see SectionArray and LoadRoom): the arrays it makes, from the
// form's lengths alone.
template <class Self>
void MeasureRoom(const uint8_t* at, const uint8_t* end, const Self& to, bool tolerant, LoadRoom& room,
                 const FirstTexts* first) {
  // The length of each section's array, once one is there (-1: none yet).
  int64_t lengths[PropertyBase::TYPE_END] = {
      to.pros.IsNull() ? -1 : to.pros.Length(), to.ints.IsNull() ? -1 : to.ints.Length(),
      to.lngs.IsNull() ? -1 : to.lngs.Length(), to.strs.IsNull() ? -1 : to.strs.Length(),
      to.bins.IsNull() ? -1 : to.bins.Length()};
  const int32_t sections = BigInt(at);
  at += 4;
  for (int32_t k = 0; k < sections; ++k) {
    if (tolerant && at == end) return;
    const int32_t type = BigInt(at);
    const int32_t count = BigInt(at + 4);
    at += 8;
    if (type < 0 || type >= PropertyBase::TYPE_END) continue;
    int64_t& length = lengths[type];
    const bool made = length < 0;
    if (made) length = count;
    if (type == PropertyBase::TYPE_INT || type == PropertyBase::TYPE_LNG) {
      const int64_t bytes = int64_t{count} * (type == PropertyBase::TYPE_INT ? 4 : 8);
      if (made) room.Measure(bytes);
      at += bytes;
      continue;
    }
    if (made && count == 0 && type != PropertyBase::TYPE_STR) room.Measure(0);
    if (first && at - 8 == first->header) {
      at = first->next;  // texts made already, which take no room
      continue;
    }
    for (int32_t i = 0; i < count; ++i) {
      const int32_t size = BigInt(at);
      at += 4;
      if (size == -1) continue;  // an absent byte block
      if (type == PropertyBase::TYPE_BIN && i < length) room.Measure(size);
      at += size;
    }
  }
}

// Applies the sound form in [at, end) (see IsSoundForm) to `to` in place,
// with the merge rules of the stream reading; items beyond an array's length
// are stepped over. Nothing in it can fail but allocation.
template <class Self>
void ApplySoundForm(const uint8_t* at, const uint8_t* end, Self& to, bool tolerant, FirstTexts* first = nullptr) {
  LoadRoom room;
  MeasureRoom(at, end, to, tolerant, room, first);
  const int32_t sections = BigInt(at);
  at += 4;
  for (int32_t k = 0; k < sections; ++k) {
    if (tolerant && at == end) return;
    if (first && at == first->header) {
      to.strs = std::move(*first->texts).Take();
      at = first->next;
      continue;
    }
    const int32_t type = BigInt(at);
    const int32_t count = BigInt(at + 4);
    at += 8;
    switch (type) {
      case PropertyBase::TYPE_INT: {
        // The array is made (or kept) first: its data is where the numbers go.
        const int32_t length = SectionArray(to.ints, count, room);
        BigNumbers(at, to.ints.data(), std::min(count, length));
        at += 4 * static_cast<std::ptrdiff_t>(count);
        break;
      }
      case PropertyBase::TYPE_LNG: {
        const int32_t length = SectionArray(to.lngs, count, room);
        BigNumbers(at, to.lngs.data(), std::min(count, length));
        at += 8 * static_cast<std::ptrdiff_t>(count);
        break;
      }
      case PropertyBase::TYPE_STR: {
        if (to.strs.IsNull()) {
          // A section of its own: the texts are made in place in its array.
          ArrayBuilder<String> texts(static_cast<std::size_t>(count));
          for (int32_t i = 0; i < count; ++i) {
            const int32_t size = BigInt(at);
            TakeText(at + 4, size, [&](auto&&... text) { texts.Add(std::forward<decltype(text)>(text)...); });
            at += 4 + static_cast<std::ptrdiff_t>(size);
          }
          to.strs = std::move(texts).Take();
          break;
        }
        const int32_t length = SectionArray(to.strs, count, room);
        for (int32_t i = 0; i < count; ++i) {
          const int32_t size = BigInt(at);
          at += 4;
          if (i < length) {
            TakeText(at, size,
                     [&](auto&&... text) { to.strs.data()[i] = String(std::forward<decltype(text)>(text)...); });
          }
          at += size;
        }
        break;
      }
      case PropertyBase::TYPE_BIN: {
        const int32_t length = SectionArray(to.bins, count, room);
        for (int32_t i = 0; i < count; ++i) {
          const int32_t size = BigInt(at);
          at += 4;
          if (size == -1) {
            if (i < length) to.bins.data()[i] = ByteArray();
            continue;
          }
          if (i < length) to.bins.data()[i] = room.Copy(at, size);
          at += size;
        }
        break;
      }
      case PropertyBase::TYPE_PRO: {
        const int32_t length = SectionArray(to.pros, count, room);
        for (int32_t i = 0; i < count; ++i) {
          const int32_t size = BigInt(at);
          at += 4;
          if (i < length) {
            // As the stream reading: an entry the container had is copied
            // once per load, on its first item; later items load into that copy.
            std::shared_ptr<Self>& entry = to.pros.data()[i];
            if (!entry || tMadeByLoad->count(entry.get()) == 0) {
              std::shared_ptr<Self> nested = entry ? std::make_shared<Self>(*entry) : std::make_shared<Self>();
              MarkMadeByLoad(*nested);
              entry = std::move(nested);
            }
            ApplySoundForm(at, at + size, *entry, false);
          }
          at += size;
        }
        break;
      }
      default:
        break;  // an unknown section: nothing applied, nothing more read
    }
  }
}

void WriteText(OutputStream& os, const String& text) {
  if (text.IsNull()) throw ArgumentNullException("Value cannot be null.");
  StreamUtil::WriteString(os, text);
}

}  // namespace

template <class Self>
PropertySections<Self>::PropertySections(const PropertySections& o) : PropertyBase() {
  CopyFrom(o);
}

template <class Self>
PropertySections<Self>& PropertySections<Self>::operator=(const PropertySections& o) {
  if (this != &o) CopyFrom(o);
  return *this;
}

template <class Self>
void PropertySections<Self>::CopyFrom(const PropertySections& o) {
  SetData(o.ints);
  SetData(o.lngs);
  SetData(o.strs);
  SetData(o.bins);
  SetData(o.pros);
}

template <class Self>
void PropertySections<Self>::SetData(const Array<int32_t>& data) {
  ints = data.Clone();
}

template <class Self>
void PropertySections<Self>::SetData(const Array<int64_t>& data) {
  lngs = data.Clone();
}

template <class Self>
void PropertySections<Self>::SetData(const Array<String>& data) {
  strs = data.Clone();
}

template <class Self>
void PropertySections<Self>::SetData(const Array<ByteArray>& data) {
  if (data.IsNull()) {
    bins = Array<ByteArray>();
    return;
  }
  Array<ByteArray> copy(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) {
    if (data[i].IsNull()) throw NullReferenceException("Object reference not set to an instance of an object.");
    copy[i] = data[i].Clone();
  }
  bins = copy;
}

template <class Self>
void PropertySections<Self>::SetData(const Array<std::shared_ptr<Self>>& data) {
  if (data.IsNull()) {
    pros = Array<std::shared_ptr<Self>>();
    return;
  }
  Array<std::shared_ptr<Self>> copy(data.Length());
  for (int32_t i = 0; i < data.Length(); ++i) {
    copy[i] = data[i] ? std::make_shared<Self>(*data[i]) : std::make_shared<Self>();
  }
  pros = copy;
}

template <class Self>
void PropertySections<Self>::Load(const ByteArray& data) {
  LoadFromMemory(data, false);
}

template <class Self>
bool PropertySections<Self>::LoadsSoundly(const ByteArray& data, int32_t& ints) {
  int32_t firstInts = -1;
  const bool sound =
      !data.IsNull() && IsSoundForm(data.data(), data.data() + data.Length(), false, nullptr, &firstInts);
  ints = std::max(firstInts, 0);
  return sound;
}

template <class Self>
void PropertySections<Self>::LoadFromMemory(const ByteArray& data, bool tolerant) {
  // Held here: `data` may be one of this container's own byte blocks, which
  // the load replaces while it still reads from it.
  const ByteArray held = data;
  // A container without texts gets the first text section's texts from the
  // first pass.
  FirstTexts first;
  FirstTexts* const texts = strs.IsNull() ? &first : nullptr;
  if (!held.IsNull() && IsSoundForm(held.data(), held.data() + held.Length(), tolerant, texts)) {
    std::unordered_set<const void*> madeByLoad;
    LoadScope scope(madeByLoad);
    ApplySoundForm(held.data(), held.data() + held.Length(), static_cast<Self&>(*this), tolerant, texts);
    return;
  }
  java::io::ByteArrayInputStream stream(held);
  try {
    LoadStaged(stream, tolerant);
  } catch (...) {
    stream.Close();
    throw;
  }
  stream.Close();
}

template <class Self>
void PropertySections<Self>::Load(InputStream& stream) {
  LoadStaged(stream, false);
}

template <class Self>
void PropertySections<Self>::LoadStaged(InputStream& stream, bool tolerant) {
  std::unordered_set<const void*> madeByLoad;
  LoadScope scope(madeByLoad);
  Self staged;
  staged.pros = pros.Clone();
  staged.ints = ints.Clone();
  staged.lngs = lngs.Clone();
  staged.strs = strs.Clone();
  staged.bins = bins.Clone();
  staged.LoadInPlace(stream, tolerant);
  Commit(pros, staged.pros);
  Commit(ints, staged.ints);
  Commit(lngs, staged.lngs);
  Commit(strs, staged.strs);
  Commit(bins, staged.bins);
}

template <class Self>
void PropertySections<Self>::LoadInPlace(InputStream& stream, bool tolerant) {
  const int32_t sections = StreamUtil::ReadInt(stream);
  for (int32_t k = 0; k < sections; ++k) {
    if (tolerant && stream.Available() < 1) return;
    const int32_t type = StreamUtil::ReadInt(stream);
    const int32_t count = StreamUtil::ReadInt(stream);
    ReadSection(stream, type, count);
  }
}

template <class Self>
void PropertySections<Self>::ReadSection(InputStream& stream, int32_t type, int32_t count) {
  switch (type) {
    case TYPE_PRO:
      ApplyItems(stream, pros, count, 4, [&stream](const std::shared_ptr<Self>& existing) {
        ByteArray block = StreamUtil::Read(stream, StreamUtil::ReadInt(stream));
        // An entry the container had is copied once per load, on its first
        // item; later items load into that copy.
        std::shared_ptr<Self> nested;
        if (existing && tMadeByLoad && tMadeByLoad->count(existing.get()) != 0) {
          nested = existing;
        } else {
          nested = existing ? std::make_shared<Self>(*existing) : std::make_shared<Self>();
          MarkMadeByLoad(*nested);
        }
        StreamUtil::NestingGuard nesting;
        java::io::ByteArrayInputStream in(block);
        nested->LoadInPlace(in, false);
        return nested;
      });
      break;
    case TYPE_INT:
      ApplyNumbers<int32_t, 4>(stream, ints, count, [&stream](int32_t) { return StreamUtil::ReadInt(stream); });
      break;
    case TYPE_LNG:
      ApplyNumbers<int64_t, 8>(stream, lngs, count, [&stream](int64_t) { return StreamUtil::ReadLong(stream); });
      break;
    case TYPE_STR:
      ApplyItems(stream, strs, count, 4, [&stream](const String&) { return ReadText(stream); });
      break;
    case TYPE_BIN:
      ApplyItems(stream, bins, count, 4,
                 [&stream](const ByteArray&) { return StreamUtil::Read(stream, StreamUtil::ReadInt(stream)); });
      break;
    default:
      break;  // an unknown section: nothing applied, nothing more read
  }
}

// Puts big-endian numbers and byte runs into an array of exactly the form's
// length, from its start on.
class FormWriter {
 public:
  explicit FormWriter(uint8_t* out) : at_(out) {}
  void Int(int32_t v) { BigEndian(static_cast<uint32_t>(v), 4); }
  void Long(int64_t v) { BigEndian(static_cast<uint64_t>(v), 8); }
  void Run(const void* bytes, std::size_t n) {
    if (n > 0) std::memcpy(at_, bytes, n);
    at_ += n;
  }
  void Text(std::u16string_view units) {
    at_ = reinterpret_cast<uint8_t*>(Utf16ToUtf8(units, reinterpret_cast<char*>(at_)));
  }

 private:
  void BigEndian(uint64_t bits, int width) {
    if (width == 4) {
      uint32_t v = static_cast<uint32_t>(bits);
      if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
      std::memcpy(at_, &v, 4);
    } else {
      if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
      std::memcpy(at_, &bits, 8);
    }
    at_ += width;
  }
  uint8_t* at_;
};

// The lengths of the nested forms and of the texts of the forms a thread is
// writing, kept from one writing to the next (the autosave writes the same
// forms again and again). A form is measured whole first, its nested forms
// before its texts, noting each length in the order the writing then takes
// them; every writing gives back what it noted as it ends.
namespace {

struct FormRoom {
  std::vector<int32_t> formBytes;
  std::vector<std::size_t> textBytes;
};

thread_local FormRoom formRoom;

class FormRoomTaken {
 public:
  FormRoomTaken() : formsAt(formRoom.formBytes.size()), textsAt(formRoom.textBytes.size()) {}
  ~FormRoomTaken() {
    formRoom.formBytes.resize(formsAt);
    formRoom.textBytes.resize(textsAt);
  }
  FormRoomTaken(const FormRoomTaken&) = delete;
  FormRoomTaken& operator=(const FormRoomTaken&) = delete;

  const std::size_t formsAt;
  const std::size_t textsAt;
};

// The length of the binary form of `form`, its nested forms' and texts'
// lengths noted in the room.
template <class Self>
int32_t MeasureForm(const PropertySections<Self>& form) {
  using Form = PropertySections<Self>;
  int64_t size =
      4 + 8 * int64_t{Form::TYPE_END} + 4 * int64_t{form.Size(Form::TYPE_INT)} + 8 * int64_t{form.Size(Form::TYPE_LNG)};
  for (const std::shared_ptr<Self>& p : form.pros) {
    if (!p) throw NullReferenceException("Object reference not set to an instance of an object.");
    const std::size_t at = formRoom.formBytes.size();
    formRoom.formBytes.push_back(0);
    const int32_t nested = MeasureForm<Self>(*p);
    formRoom.formBytes[at] = nested;
    size += 4 + int64_t{nested};
  }
  // Texts are measured here and encoded straight into the form.
  for (const String& text : form.strs) {
    if (text.IsNull()) throw ArgumentNullException("Value cannot be null.");
    if (Config::SAVEDATA_LOCALIZE) StreamUtil::WriteTranslate(text);
    formRoom.textBytes.push_back(Utf8Length(text.view()));
    size += 4 + static_cast<int64_t>(formRoom.textBytes.back());
  }
  for (const ByteArray& b : form.bins) size += 4 + (b.IsNull() ? 0 : b.Length());
  if (size > INT32_MAX) throw IOException("Property: the binary form exceeds 2 GiB");
  return static_cast<int32_t>(size);
}

// Writes the form MeasureForm measured, taking its lengths from the room
// from `form`/`text` on, in the same order.
template <class Self>
void WriteForm(const PropertySections<Self>& form, FormWriter& w, std::size_t& nextForm, std::size_t& nextText) {
  using Form = PropertySections<Self>;
  w.Int(Form::TYPE_END);
  w.Int(Form::TYPE_PRO);
  w.Int(form.Size(Form::TYPE_PRO));
  for (const std::shared_ptr<Self>& p : form.pros) {
    w.Int(formRoom.formBytes[nextForm++]);
    WriteForm<Self>(*p, w, nextForm, nextText);
  }
  w.Int(Form::TYPE_INT);
  w.Int(form.Size(Form::TYPE_INT));
  for (int32_t v : form.ints) w.Int(v);
  w.Int(Form::TYPE_LNG);
  w.Int(form.Size(Form::TYPE_LNG));
  for (int64_t v : form.lngs) w.Long(v);
  w.Int(Form::TYPE_STR);
  w.Int(form.Size(Form::TYPE_STR));
  for (int32_t i = 0; i < form.Size(Form::TYPE_STR); ++i) {
    w.Int(static_cast<int32_t>(formRoom.textBytes[nextText++]));
    w.Text(form.strs.data()[i].view());
  }
  w.Int(Form::TYPE_BIN);
  w.Int(form.Size(Form::TYPE_BIN));
  for (const ByteArray& b : form.bins) {
    w.Int(b.IsNull() ? -1 : b.Length());
    if (!b.IsNull()) w.Run(b.data(), static_cast<std::size_t>(b.Length()));
  }
}

// The form measured, then written into the array `take(length)` answers.
template <class Self, class Take>
ByteArray WrittenForm(const PropertySections<Self>& form, Take&& take) {
  const FormRoomTaken taken;
  ByteArray out = take(MeasureForm<Self>(form));
  std::size_t nextForm = taken.formsAt, nextText = taken.textsAt;
  FormWriter w(out.data());
  WriteForm<Self>(form, w, nextForm, nextText);
  return out;
}

}  // namespace

// The same bytes as ToByteArray(os), written straight into an array of the
// form's exact length, measured first with its nested forms and texts.
template <class Self>
ByteArray PropertySections<Self>::ToByteArray() const {
  return WrittenForm<Self>(*this, [](int32_t length) { return ByteArray(length); });
}

template <class Self>
ByteArray PropertySections<Self>::ToByteArray(io::FileRoom& room) const {
  return WrittenForm<Self>(*this, [&room](int32_t length) { return room.Take(length); });
}

template <class Self>
void PropertySections<Self>::ToByteArray(OutputStream& os) const {
  StreamUtil::WriteInt(os, TYPE_END);
  for (int32_t type = 0; type < TYPE_END; ++type) {
    StreamUtil::WriteInt(os, type);
    StreamUtil::WriteInt(os, Size(type));
    WriteSection(os, type);
  }
}

template <class Self>
void PropertySections<Self>::WriteSection(OutputStream& os, int32_t type) const {
  switch (type) {
    case TYPE_PRO:
      if (pros.IsNull()) return;
      for (const std::shared_ptr<Self>& p : pros) {
        if (!p) throw NullReferenceException("Object reference not set to an instance of an object.");
        StreamUtil::Write(os, p->ToByteArray(), true);
      }
      break;
    case TYPE_INT:
      if (ints.IsNull()) return;
      for (int32_t v : ints) StreamUtil::WriteInt(os, v);
      break;
    case TYPE_LNG:
      if (lngs.IsNull()) return;
      for (int64_t v : lngs) StreamUtil::WriteLong(os, v);
      break;
    case TYPE_STR:
      if (strs.IsNull()) return;
      for (const String& s : strs) WriteText(os, s);
      break;
    case TYPE_BIN:
      if (bins.IsNull()) return;
      for (const ByteArray& b : bins) StreamUtil::Write(os, b, true);
      break;
    default:
      break;
  }
}

template <class Self>
int32_t PropertySections<Self>::Size(int32_t type) const {
  switch (type) {
    case TYPE_PRO:
      return pros.IsNull() ? 0 : pros.Length();
    case TYPE_INT:
      return ints.IsNull() ? 0 : ints.Length();
    case TYPE_LNG:
      return lngs.IsNull() ? 0 : lngs.Length();
    case TYPE_STR:
      return strs.IsNull() ? 0 : strs.Length();
    case TYPE_BIN:
      return bins.IsNull() ? 0 : bins.Length();
    default:
      return 0;
  }
}

template <class Self>
void PropertySections<Self>::DisposeBin() {
  for (ByteArray& b : bins) b = ByteArray(0);
}

template class PropertySections<Property>;
template class PropertySections<SecureProperty>;

}  // namespace ardel::stage::util
