// java.lang.Runtime: the C allocator's heap.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

// The heap's size, or what of it is free.
JavaValue Heap(const Call& c) {
  struct mallinfo2 mi = mallinfo2();
  auto size = static_cast<int64_t>(mi.arena + mi.hblkhd);
  auto used = std::min(size, static_cast<int64_t>(mi.uordblks + mi.hblkhd));
  if (size == 0) {
    // An allocator that keeps no such count (a sanitizer's): the
    // process's resident pages stand for the heap, none of it free.
    int64_t pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%" SCNd64 " %" SCNd64, &pages, &resident) != 2) resident = 0;
      std::fclose(f);
    }
    size = used = resident * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
  }
  return c.member == "freeMemory" ? size - used : size;
}

const Entry kRuntimeStatics[] = {
    {"getRuntime", [](const Call& c) -> JavaValue { return JavaRef(c.Make("java.lang.Runtime")); }},
};

const Entry kRuntimeMethods[] = {
    {"freeMemory", Heap},
    {"totalMemory", Heap},
};

}  // namespace

const JavaClass kRuntime{
    .name = "java.lang.Runtime", .findable = true, .statics = kRuntimeStatics, .methods = kRuntimeMethods};

}  // namespace ardel::platform::javaclass
