// A library the heap test preloads into a program (the plain build only): as
// the program ends, it frees a run of small blocks and writes how many bytes
// the C library's fast lists then hold to the file ARDEL_HEAP_PROBE_FILE
// names.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((destructor)) void ReportFastLists() {
  const char* file = std::getenv("ARDEL_HEAP_PROBE_FILE");
  if (file == nullptr) return;
  // More blocks of one small size than the thread's cache keeps (seven a
  // size), so that the rest go to the fast lists when those are on.
  void* volatile blocks[32];
  for (auto& block : blocks) block = std::malloc(40);
  for (auto& block : blocks) std::free(block);
  const size_t fast = mallinfo2().fsmblks;
  FILE* out = std::fopen(file, "w");
  if (out == nullptr) return;
  std::fprintf(out, "%zu\n", fast);
  std::fclose(out);
}

}  // namespace
