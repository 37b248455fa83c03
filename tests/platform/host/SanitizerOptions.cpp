// Leak checking is off for this test program under AddressSanitizer: it opens
// SDL's offscreen video and Mesa's software GL, whose driver allocations the
// sanitizer's fast unwinder cannot follow to a library name, so the driver
// suppressions (tests/lsan-mesa.supp) cannot name them. Every other check of
// the sanitizer stays on, and the rest of the suite keeps its leak checks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
