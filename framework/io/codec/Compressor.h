// The framework's own static Huffman coder. Compress builds one code tree from
// the byte counts of the whole input and writes a 32-bit big-endian count of
// bits, then one bit stream: the tree in pre-order, then the code of every
// input byte. Expand reads the tree from the data and decodes the codes.
//
// Bit k of the stream is bit (k mod 8), counting from the least significant
// bit, of byte k / 8 after the count; unused high bits of the last byte are 0.
// A tree node is written as: an inner node the bit 0, its left subtree, the
// bit 0, its right subtree; a leaf the bit 1 and its byte value, least
// significant bit first. A code is the path from the root to its leaf, 0 for a
// step to the left child and 1 for a step to the right child.
//
// The output bytes depend on the order in which nodes are joined; the order is
// fixed (see Compress in the source), so the same input always gives the same
// bytes. Stored records, app-to-app payloads and online bodies rely on that.
//
// Empty and absent input pass both operations unchanged. Every call keeps its
// working state to itself, so calls may overlap on any threads.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"

namespace ardel::stage::util {

class Compressor {
 public:
  Compressor() = delete;

  // Most leaves a tree may have (one per byte value), and the deepest level
  // at which a node may stand (the root is level 0).
  static constexpr int32_t MAX_LEAVES = 256;
  static constexpr int32_t MAX_DEPTH = 255;

  // The compressed form of `data` as a new array. An input whose codes would
  // need more bits than the 32-bit count can hold fails with
  // ArgumentOutOfRangeException.
  static ByteArray Compress(const ByteArray& data);

  // The bytes that were compressed, or absent when the data cannot be
  // decoded: codes that run past the end of the input or step to a missing
  // child, a tree whose root is a leaf (it would decode forever), a tree of
  // more than MAX_LEAVES leaves or deeper than MAX_DEPTH.
  // Input shorter than the 4-byte count fails with ArgumentException, and a
  // tree that runs past the input with IndexOutOfRangeException.
  static ByteArray Expand(const ByteArray& data);
};

}  // namespace ardel::stage::util
