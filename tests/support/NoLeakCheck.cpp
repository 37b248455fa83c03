// Linked into the test programs that open SDL's offscreen video and Mesa's
// software GL (ardel_tests ... NO_LEAK_CHECK). Under AddressSanitizer their
// leak check is off: the sanitizer's fast unwinder cannot follow the driver's
// allocations to a library name, so no suppression can name them, and the
// leak checker's thread stopper has crashed on llvmpipe's worker threads at
// exit. Every other check of the sanitizer stays on, and the rest of the
// suite keeps its leak checks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
