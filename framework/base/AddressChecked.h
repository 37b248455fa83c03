// Whether this build runs under the address checker, as either compiler
// says so: gcc defines __SANITIZE_ADDRESS__, clang answers
// __has_feature(address_sanitizer). Storage kept for reuse (slots, blocks)
// hands out heap storage instead where this is true, so that a use after a
// release is still caught.
#pragma once

namespace ardel {

#if defined(__SANITIZE_ADDRESS__)
#define ARDEL_ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARDEL_ADDRESS_CHECKED 1
#endif
#endif

#ifdef ARDEL_ADDRESS_CHECKED
inline constexpr bool kAddressChecked = true;
#else
inline constexpr bool kAddressChecked = false;
#endif

}  // namespace ardel
