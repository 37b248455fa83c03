// Records let go of and kept for the next one made, so that a steady frame
// makes no new ones: a spare is taken only while no one else holds it.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace ardel::game {

// A spare that no one else holds, taken from `spares`; none without one.
template <class T>
std::shared_ptr<T> TakeSpare(std::vector<std::shared_ptr<T>>& spares) {
  if (spares.empty() || spares.back().use_count() != 1) return nullptr;
  std::shared_ptr<T> spare = std::move(spares.back());
  spares.pop_back();
  return spare;
}

// Keeps `let` among at most `max` spares when no one else holds it.
template <class T>
void KeepSpare(std::vector<std::shared_ptr<T>>& spares, std::shared_ptr<T> let, size_t max) {
  if (let && let.use_count() == 1 && spares.size() < max) spares.push_back(std::move(let));
}

}  // namespace ardel::game
