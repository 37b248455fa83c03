// The merge of a layer's mesh lists by render queue: each list is sorted by
// queue; repeatedly the list whose next item has the smallest queue (the
// lowest list number on equal queues) draws its whole run of items with that
// queue. Between two drawn items of different layer numbers the depth buffer
// is cleared; items without indices are passed over (and clear nothing).
#pragma once

#include <cstdint>
#include <limits>
#include <span>

namespace ardel::stage::ui {

struct LayerMergeItem {
  int32_t queue = 0;
  int32_t layer = 0;
  bool drawable = true;
};

// `item(entry, index)` answers a LayerMergeItem; `draw(entry, index,
// clearDepthFirst)` draws one. Answers the number of depth clears.
template <typename ItemOf, typename DrawItem>
int32_t MergeLayerMeshes(std::span<const int32_t> lengths, std::span<int32_t> indices, ItemOf&& item, DrawItem&& draw) {
  const int32_t n = static_cast<int32_t>(lengths.size());
  for (int32_t e = 0; e < n; ++e) indices[static_cast<size_t>(e)] = 0;
  int32_t lastLayer = std::numeric_limits<int32_t>::min();
  bool anyDrawn = false;
  int32_t clears = 0;
  for (;;) {
    int32_t best = -1, bestQueue = 0;
    for (int32_t e = 0; e < n; ++e) {
      const int32_t i = indices[static_cast<size_t>(e)];
      if (i >= lengths[static_cast<size_t>(e)]) continue;
      const int32_t q = item(e, i).queue;
      if (best < 0 || q < bestQueue) best = e, bestQueue = q;
    }
    if (best < 0) return clears;
    int32_t& i = indices[static_cast<size_t>(best)];
    while (i < lengths[static_cast<size_t>(best)]) {
      const LayerMergeItem it = item(best, i);
      if (it.queue != bestQueue) break;
      if (it.drawable) {
        const bool clear = anyDrawn && it.layer != lastLayer;
        if (clear) ++clears;
        lastLayer = it.layer;
        anyDrawn = true;
        draw(best, i, clear);
      }
      ++i;
    }
  }
}

}  // namespace ardel::stage::ui
