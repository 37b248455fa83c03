// Whether this test build runs under AddressSanitizer or ThreadSanitizer.
// A case that repeats a whole run to compare its bytes (a second run in the
// same process, a replay played twice) takes its repeat in the plain build
// only: under the sanitizers each drawn frame costs several times its plain
// cost, and the repeat checks the run's determinism, which the plain build
// checks the same way; the first run, with every check on what it does,
// stays under the sanitizers.
#pragma once

namespace ardel::testing {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ARDEL_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ARDEL_TEST_SANITIZED 1
#endif

#ifdef ARDEL_TEST_SANITIZED
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace ardel::testing
