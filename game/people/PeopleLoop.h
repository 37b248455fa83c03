// The people's share of the carry-over to the next playthrough: one record
// per prospective resident of the finished town (found, level, trophy and
// happiness mark), kept beside the map's carried lists.
#pragma once

#include <memory>
#include <vector>

#include "game/people/PeopleRecords.h"
#include "game/state/services/SavePassServices.h"

namespace ardel::game {

class PeopleLoopLists final : public LoopLists {
 public:
  explicit PeopleLoopLists(std::unique_ptr<LoopLists> inner) : inner_(std::move(inner)) {}
  void Write(int32_t list, java::io::OutputStream& os) const override;
  void Read(int32_t list, java::io::InputStream& stream) override;

  LoopLists& inner() { return *inner_; }
  const LoopLists& inner() const { return *inner_; }
  std::vector<std::shared_ptr<PreCitizen>> preCitizens;

 private:
  std::unique_ptr<LoopLists> inner_;
};

namespace people_loop {
// Refreshes `to` from the current game's prospective residents (`previous`:
// the loop's lists before, for the found marks of earlier playthroughs) and
// adds the kinds living in the town to the loop's resident records.
void Save(PeopleLoopLists& to, const LoopLists& previous);
// Applies the carried records to a new game's prospective residents; a kind
// that reached the top level comes back one level lower.
void Restore(const LoopLists& lists);
}  // namespace people_loop

}  // namespace ardel::game
