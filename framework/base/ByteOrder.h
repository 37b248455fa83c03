// Runs of numbers between the machine's byte order and big-endian bytes,
// as the binary forms store them.
#pragma once

#include <cstddef>

namespace ardel {

// Copies `n` numbers of `width` bytes (4 or 8) from `from` to `to`, each
// with its bytes in the other order: native numbers to big-endian bytes,
// or back (a byte swap on a little-endian machine, a copy on a big-endian
// one). The two ranges do not overlap; neither needs any alignment.
void CopyBigEndian(const void* from, void* to, std::size_t n, int width) noexcept;

}  // namespace ardel
