// Loading save records into Property and SecureProperty containers, empty
// and already filled; a loaded container writes a form that loads back alike.
#include <algorithm>
#include <iterator>
#include <memory>

#include "framework/io/serial/Property.h"
#include "framework/io/serial/SecureProperty.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_property_load {

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::stage::util::Property;
using ardel::stage::util::SecureProperty;

template <class P>
std::shared_ptr<P> Sample(int depth) {
  Array<std::shared_ptr<P>> pros(depth > 0 ? 2 : 0);
  if (depth > 0) {
    pros[0] = Sample<P>(depth - 1);
    pros[1] = std::make_shared<P>();
  }
  Array<ByteArray> bins{ardel::fuzz::Bytes("\x01\x02"), ByteArray(0)};
  auto p = std::make_shared<P>(pros, Array<int32_t>{1, -2, 0x7FFFFFFF}, Array<int64_t>{-1, int64_t{1} << 40},
                               Array<String>{u"町", u"", u"広場"}, bins);
  return p;
}

ardel::fuzz::Seeds Seeds() {
  // Copying a container copies its byte blocks, which must all be present,
  // so the absent block (stored as -1) is set on the outermost one only.
  std::shared_ptr<Property> absentBlock = Sample<Property>(1);
  absentBlock->bins[1] = ByteArray();
  return {Property().ToByteArray(), Sample<Property>(0)->ToByteArray(), Sample<Property>(3)->ToByteArray(),
          absentBlock->ToByteArray(), Sample<SecureProperty>(2)->ToByteArray()};
}

// Whether the form holds the UTF-8 of U+FFFD: a stored text containing it
// reads back as Shift_JIS by design of the encoding detection, so such forms
// need not load back alike.
bool HoldsReplacement(const ByteArray& form) {
  static const uint8_t mark[] = {0xEF, 0xBF, 0xBD};
  return std::search(form.begin(), form.end(), std::begin(mark), std::end(mark)) != form.end();
}

bool Same(const ByteArray& a, const ByteArray& b) {
  return a.Length() == b.Length() && std::equal(a.begin(), a.end(), b.begin());
}

template <class P>
void Load(const ByteArray& input) {
  P empty;
  bool loaded = true;
  try {
    empty.Load(input);
  } catch (const ardel::Exception&) {
    loaded = false;
  }
  if (loaded) {
    const ByteArray form = empty.ToByteArray();
    if (!HoldsReplacement(form)) {
      P again;
      again.Load(form);
      ardel::fuzz::Check(Same(again.ToByteArray(), form), "a loaded container's form loads back alike");
    }
  }
  // Into a filled container: a failed load leaves it exactly as it was.
  std::shared_ptr<P> filled = Sample<P>(2);
  const ByteArray before = filled->ToByteArray();
  try {
    filled->Load(input);
  } catch (const ardel::Exception&) {
    ardel::fuzz::Check(Same(filled->ToByteArray(), before), "a failed load leaves the container as it was");
  }
}

void One(const ByteArray& input) {
  Load<Property>(input);
  Load<SecureProperty>(input);
  Property old;
  old.Load_iOS_OLD(input);
}

}  // namespace fuzz_property_load

ARDEL_FUZZ_TARGET(property_load, fuzz_property_load::Seeds, fuzz_property_load::One);
