// Mesh records: entries of (group, index range), deletion through the group's
// removal marks, combination by shared ranges.
#include "framework/graphics/mesh/MeshRecord.h"

#include "framework/graphics/mesh/MeshBuilder.h"

namespace ardel::stage::ui {

// Makes a disposed record live again, since the entry sets the flag that Delete checks.
void MeshRecord::Add(const std::shared_ptr<MeshGroup>& group, int32_t index, int32_t length) {
  lists_ = true;
  Groups.push_back(group);
  Indicies.push_back(std::make_shared<std::array<int32_t, 2>>(std::array<int32_t, 2>{index, length}));
}

bool MeshRecord::Delete() {
  if (!lists_) return false;
  // Groups and Indicies are parallel lists, so one counter walks both, and an empty record still
  // returns true.
  for (size_t e = Indicies.size(); e-- > 0;) {
    const std::shared_ptr<MeshGroup> group = Groups[e].lock();
    // Only a weak reference is held, so an entry whose group is gone is skipped.
    if (!group) continue;
    const auto& range = *Indicies[e];
    // The range is a start and a count: {4, 3} marks positions 4, 5 and 6.
    for (int32_t p = range[0]; p < range[0] + range[1]; ++p) group->RemoveIndex(p);
  }
  return true;
}

void MeshRecord::Combine(const MeshRecord* record) {
  lists_ = true;
  if (record == nullptr || !record->lists_) return;
  for (size_t e = 0; e < record->Indicies.size(); ++e) {
    Groups.push_back(record->Groups[e]);
    Indicies.push_back(record->Indicies[e]);
  }
}

// Merges into a and returns it, leaving b's own lists as they were; with a null a the result is b,
// which may be null too.
MeshRecord* MeshRecord::Combine(MeshRecord* a, MeshRecord* b) {
  if (a == nullptr) return b;
  if (b != nullptr) a->Combine(b);
  return a;
}

void MeshRecord::Dispose() {
  Groups.clear();
  Groups.shrink_to_fit();
  Indicies.clear();
  Indicies.shrink_to_fit();
  lists_ = false;
}

}  // namespace ardel::stage::ui
