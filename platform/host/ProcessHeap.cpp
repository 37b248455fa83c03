#include "platform/host/ProcessHeap.h"

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ARDEL_SANITIZER_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ARDEL_SANITIZER_HEAP 1
#endif

namespace ardel::platform {

void ChooseProcessHeap() {
#ifndef ARDEL_SANITIZER_HEAP
  // The C library keeps a freed small block (up to 128 bytes) that its
  // thread's cache has no room for on a fast list, unmerged with its free
  // neighbours, and merges every such block at once the next time a large
  // block is asked for or freed. A loaded form or table lets go of thousands
  // of small texts, each exactly its length, together; the merge of all of
  // them then landed inside the next load or the free of the text array and
  // took about an eighth of a form's load. Without fast lists each such block
  // is merged as it is freed, spread over the frees that cause it; the
  // thread's cache (seven blocks of each small size) still serves small
  // blocks freed and asked for again at once, as a frame's are. Chosen
  // before any thread starts, so every thread's heap runs on it.
  mallopt(M_MXFAST, 0);
#endif
}

}  // namespace ardel::platform
