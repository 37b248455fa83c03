// What the processor the program runs on can do, asked once, for the fast
// paths compiled for a newer instruction set than the build's baseline.
#pragma once

namespace ardel {

#if defined(__x86_64__) || defined(__i386__)
// Whether the processor shuffles bytes (SSSE3's pshufb).
inline bool HasSsse3() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}
#endif

}  // namespace ardel
