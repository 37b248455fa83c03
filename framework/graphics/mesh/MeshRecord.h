// A note of which index ranges of which mesh groups were added while it was
// the manager's current record, so that exactly those primitives can be
// removed again from a layer that is updated in place. Range arrays are shared
// by reference with every record they were combined into, so a removal that
// moves a range is seen by all of them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ardel::stage::ui {

class MeshGroup;

class MeshRecord {
 public:
  using Range = std::shared_ptr<std::array<int32_t, 2>>;  // [0] first position, [1] count

  MeshRecord() = default;

  void Add(const std::shared_ptr<MeshGroup>& group, int32_t index, int32_t length);
  // Marks every index of every entry for removal (last entry first). False
  // when the record is disposed.
  bool Delete();
  void Combine(const MeshRecord* record);
  static MeshRecord* Combine(MeshRecord* a, MeshRecord* b);
  void Dispose();
  bool IsDisposed() const { return !lists_; }

  int32_t Count() const { return static_cast<int32_t>(Indicies.size()); }
  std::vector<std::weak_ptr<MeshGroup>> Groups;
  std::vector<Range> Indicies;

 private:
  bool lists_ = true;
};

}  // namespace ardel::stage::ui
