// The registry of fuzz targets and the run of one input.
#include "tests/fuzz/support/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

#include "framework/base/Exceptions.h"

namespace ardel::fuzz {

namespace {
// Targets register from static initializers in other source files, whose order isn't fixed. A
// function-local static is built on first use, so it exists for whichever comes first.
std::vector<Target>& Registry() {
  static std::vector<Target> targets;
  return targets;
}
}  // namespace

int Register(const Target& target) {
  Registry().push_back(target);
  return static_cast<int>(Registry().size());
}

const std::vector<Target>& Targets() { return Registry(); }

ByteArray Bytes(const uint8_t* data, std::size_t size) {
  ByteArray bytes(static_cast<int32_t>(size));
  for (std::size_t i = 0; i < size; ++i) bytes[static_cast<int32_t>(i)] = data[i];
  return bytes;
}

ByteArray Bytes(const std::string& text) { return Bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }

String Units(const ByteArray& input) {
  std::u16string units(static_cast<std::size_t>(input.Length() / 2), u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    // The shift binds tighter than the or: bytes 42 30 give 0x3042.
    units[i] = static_cast<char16_t>(input[static_cast<int32_t>(2 * i)] | input[static_cast<int32_t>(2 * i + 1)] << 8);
  }
  return String(units);
}

ByteArray UnitBytes(const String& text) {
  const std::u16string& units = text.OrEmpty();
  ByteArray bytes(static_cast<int32_t>(units.size() * 2));
  for (std::size_t i = 0; i < units.size(); ++i) {
    // The cast keeps the low byte, so 0x3042 is stored as 42 30, the order Units reads.
    bytes[static_cast<int32_t>(2 * i)] = static_cast<uint8_t>(units[i]);
    bytes[static_cast<int32_t>(2 * i + 1)] = static_cast<uint8_t>(units[i] >> 8);
  }
  return bytes;
}

void RunOne(const Target& target, const ByteArray& input) {
  try {
    target.one(input);
  } catch (const ardel::Exception&) {
    // A refusal of bad bytes: the expected answer.
  }
}

// Aborts instead of throwing, so RunOne's handler can't take a failed property for a refusal.
void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace ardel::fuzz
