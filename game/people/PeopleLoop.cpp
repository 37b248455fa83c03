// The prospective residents carried to the next playthrough.
#include "game/people/PeopleLoop.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/state/AppData.h"
#include "game/state/BaseGame.h"
#include "game/state/Loop.h"

namespace ardel::game {

// Carries the prospective residents' progress from one game to the next. Save makes fresh records
// from the current list, Write and Read stream them under one list number and pass other numbers
// to the wrapped lists, and Restore matches them to the new game's entries by the id of their
// data. When the lists given are of another type, Save has no earlier marks to merge and Restore
// changes nothing.
void PeopleLoopLists::Write(int32_t list, java::io::OutputStream& os) const {
  if (list == PRE_CITIZEN) {
    BaseGame::WriteField(os, preCitizens);
  } else {
    inner_->Write(list, os);
  }
}

void PeopleLoopLists::Read(int32_t list, java::io::InputStream& stream) {
  if (list == PRE_CITIZEN) {
    BaseGame::ReadField(stream, preCitizens);
  } else {
    inner_->Read(list, stream);
  }
}

namespace {

const PreCitizen* EntryOf(const std::vector<std::shared_ptr<PreCitizen>>& list, int32_t id) {
  for (const auto& e : list) {
    if (e && e->data_ && e->data_->id_ == id) return e.get();
  }
  return nullptr;
}

// A carried level: the top level comes back as the one below it.
std::shared_ptr<CitizenLevelData> CarriedLevel(const std::shared_ptr<CitizenLevelData>& level) {
  const auto& table = Data::GetInstance().citizenLevelData();
  if (!level || table.Length() < 2) return level;
  int32_t top = -1;
  for (const auto& l : table.Slots()) {
    if (l) top = std::max(top, l->id_);
  }
  // With levels 0 to 4, level 2 is kept and level 4 comes back as 3.
  if (level->id_ < top) return level;
  std::shared_ptr<CitizenLevelData> below;
  for (const auto& l : table.Slots()) {
    if (l && l->id_ < top && (!below || l->id_ > below->id_)) below = l;
  }
  return below ? below : level;
}

}  // namespace

namespace people_loop {

void Save(PeopleLoopLists& to, const LoopLists& previous) {
  AppData& app = AppData::GetInstance();
  const auto* before = dynamic_cast<const PeopleLoopLists*>(&previous);
  std::vector<std::shared_ptr<PreCitizen>> list;
  for (const auto& p : app.preCitizenList_) {
    if (!p || !p->data_) continue;
    auto n = std::make_shared<PreCitizen>();
    n->Init(p->data_);
    const PreCitizen* old = before ? EntryOf(before->preCitizens, p->data_->id_) : nullptr;
    // Restore puts the carried mark into isVisible_, not isFind_, so a kind found earlier but not
    // in this game would lose its mark without the old record.
    n->isFind_ = p->isFind_ || (old && old->isFind_);
    n->levelData_ = p->levelData_;
    n->trophyData_ = p->trophyData_;
    n->isHappinessMax_ = p->isHappinessMax_;
    list.push_back(std::move(n));
  }
  // The list is built aside and moved in only now, so the old records stay readable above even if
  // `previous` is `to` itself.
  to.preCitizens = std::move(list);
  // The kinds living in the town join the loop's resident records.
  if (app.loop_) {
    auto& records = app.loop_->citizenDataList_;
    for (const auto& p : app.preCitizenList_) {
      // The search compares pointers, and a kind already recorded is not added twice.
      if (p && p->data_ && p->isLiving_ && std::find(records.begin(), records.end(), p->data_) == records.end()) {
        records.push_back(p->data_);
      }
    }
  }
}

void Restore(const LoopLists& lists) {
  const auto* from = dynamic_cast<const PeopleLoopLists*>(&lists);
  if (!from) return;
  for (const auto& p : AppData::GetInstance().preCitizenList_) {
    if (!p || !p->data_) continue;
    const PreCitizen* e = EntryOf(from->preCitizens, p->data_->id_);
    if (!e) continue;
    p->isVisible_ = e->isFind_;
    p->levelData_ = CarriedLevel(e->levelData_);
    p->trophyData_ = e->trophyData_;
    p->isHappinessMax_ = e->isHappinessMax_;
  }
}

}  // namespace people_loop

}  // namespace ardel::game
