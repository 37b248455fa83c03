// The sections and operations that Property and SecureProperty share; `Self`
// is the container class (its nested containers are of the same class).
//
// Binary form (big-endian): int32 5, then for each type 0 to 4: int32 type,
// int32 count and the items — nested containers as int32-length blocks of
// their own form, ints as int32, longs as int64, texts as int32-length UTF-8
// blocks, byte blocks as int32-length blocks (-1: an absent entry).
//
// Loading merges a stored form into the container: an array the container
// has keeps its length and its arrays; stored items overwrite entries by
// index, items beyond the length are read and dropped, entries the record
// lacks keep their values; an absent array is made with the stored count.
// Sections may come in any order and more than once; an unknown section type
// applies nothing. A load that fails leaves the container exactly as it was.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/serial/PropertyBase.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::stage::io {
class FileRoom;
}

namespace ardel::stage::util {

template <class Self>
class PropertySections : public PropertyBase {
 public:
  Array<std::shared_ptr<Self>> pros;
  Array<int32_t> ints;
  Array<int64_t> lngs;
  Array<String> strs;
  // bins: inherited.

  // Each replaces its section with a copy of `data` (absent: absent). Byte
  // blocks are copied one by one and must all be present
  // (NullReferenceException); nested containers are copied one by one, an
  // absent entry becoming an empty container.
  void SetData(const Array<int32_t>& data);
  void SetData(const Array<int64_t>& data);
  void SetData(const Array<String>& data);
  void SetData(const Array<ByteArray>& data);
  void SetData(const Array<std::shared_ptr<Self>>& data);

  // Merges a stored form (see above); data that ends early or is damaged
  // fails with EOFException (or the error of the damaged part) and changes
  // nothing. The byte-array form closes its stream also on failure.
  void Load(const ByteArray& data);
  void Load(java::io::InputStream& stream);
  // Whether `data` is a form that loads into any container without fail,
  // found in one pass that makes nothing; `ints` then gets the length of its
  // first number section (0 without one), the ints an empty container holds
  // after loading it. False says only that the pass cannot tell: Load then
  // answers.
  static bool LoadsSoundly(const ByteArray& data, int32_t& ints);

  // The binary form. An absent text fails with ArgumentNullException, an
  // absent nested container with NullReferenceException.
  ByteArray ToByteArray() const override;
  // The same bytes in room taken from `room` (see FileRoom::Take), for a
  // caller that writes the form again and again and lets go of each.
  ByteArray ToByteArray(io::FileRoom& room) const;
  void ToByteArray(java::io::OutputStream& os) const;

  // The length of section `type`; 0 when it is absent or `type` is not 0 to 4.
  int32_t Size(int32_t type) const;
  // Every byte block becomes an empty array; the count stays.
  void DisposeBin();

 protected:
  PropertySections() = default;
  // A copy: every section copied as SetData copies.
  PropertySections(const PropertySections& o);
  PropertySections(PropertySections&&) noexcept = default;
  PropertySections& operator=(const PropertySections& o);
  PropertySections& operator=(PropertySections&&) noexcept = default;

  // Applies one stored form to this container in place (a failure leaves
  // what was applied so far). `tolerant`: stops quietly before a section
  // header when no bytes are available.
  void LoadInPlace(java::io::InputStream& stream, bool tolerant);
  // Loads into a copy of the section arrays and takes the result only when
  // the whole form was read.
  void LoadStaged(java::io::InputStream& stream, bool tolerant);
  // Load (or, `tolerant`, the older loader) of a form held in memory: a form
  // that a first pass over its lengths finds whole and sound is applied in
  // place straight from the bytes; any other goes through LoadStaged over a
  // stream of the same bytes, which fails as the stream form fails.
  void LoadFromMemory(const ByteArray& data, bool tolerant);
  // Applies the `count` stored items of one section.
  void ReadSection(java::io::InputStream& stream, int32_t type, int32_t count);
  // Writes the items of one section (without its header).
  void WriteSection(java::io::OutputStream& os, int32_t type) const;

 private:
  void CopyFrom(const PropertySections& o);
};

}  // namespace ardel::stage::util
