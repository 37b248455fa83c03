// The heap's policy for the whole process, chosen once by the program's main
// before anything else runs (and by the benchmark program's main in the same
// way, so that its rows time the heap the program runs on).
#pragma once

namespace ardel::platform {

// Turns off the C library allocator's fast lists for the rest of the process
// (see ProcessHeap.cpp for why). Call it first in main, before any thread
// starts. Under AddressSanitizer or ThreadSanitizer, whose own allocator
// replaces the C library's, it does nothing.
void ChooseProcessHeap();

}  // namespace ardel::platform
