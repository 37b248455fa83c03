// The frame of the fuzz targets: each file of tests/fuzz/targets names one
// reader of stored or downloaded bytes, how our own writers make its seed
// inputs, and how one input is read. ARDEL_FUZZ_TARGET registers the pair;
// the libFuzzer main (FuzzerMain.cpp) runs the one target of its program, the
// replay main (ReplayMain.cpp) runs the seeds and the kept inputs of any
// target in the ordinary test suite.
//
// A reader may refuse an input with the framework's own exceptions
// (ardel::Exception and its kinds); the frame takes those as the expected
// answer to bad bytes. Anything else that escapes (another exception, a
// crash, a sanitizer report, a failed Check) is a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::fuzz {

using Seeds = std::vector<ByteArray>;

struct Target {
  const char* name;
  Seeds (*seeds)();
  void (*one)(const ByteArray& input);
};

// Adds a target; answers its number (only for the static registration).
int Register(const Target& target);
const std::vector<Target>& Targets();

// The input as a byte array (a fresh copy, never absent).
ByteArray Bytes(const uint8_t* data, std::size_t size);
ByteArray Bytes(const std::string& text);

// For readers of texts: the input as UTF-16 units, two bytes each, low byte
// first (an odd last byte is dropped), so every unit, lone surrogates
// included, can be reached; and the bytes of a text in that form (seeds).
String Units(const ByteArray& input);
ByteArray UnitBytes(const String& text);

// Runs one input through the target, taking the framework's refusals.
void RunOne(const Target& target, const ByteArray& input);

// A property that must hold for every input: aborts with the message
// otherwise, so the fuzzer keeps the input.
void Check(bool condition, const char* what);

}  // namespace ardel::fuzz

#define ARDEL_FUZZ_TARGET(name, seeds, one) \
  static const int ardelFuzzTarget_##name = ::ardel::fuzz::Register({#name, &seeds, &one})
