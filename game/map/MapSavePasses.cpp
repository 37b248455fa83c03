// The map's save passes: building types and combinations built from the
// master data and merged with the records it gained since a save, the maps
// read and written with their final pass.
#include "game/map/MapSavePasses.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "game/data/Data.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Matching.h"
#include "game/map/Rebuilding.h"
#include "game/state/AppData.h"
#include "game/state/Loop.h"
#include "game/state/services/SavePassServices.h"

namespace ardel::game {

namespace {

using stage::util::StreamUtil;

// The values of the type argument of the SaveProc_ methods. Only SaveProc_Map acts on the two
// final passes; the other methods do nothing for them.
constexpr int32_t NEW = 0, LOAD = 1, SAVE = 2, FINAL_LOAD = 3, FINAL_SAVE = 4;

// Appends a fresh object for each present record no object refers to, then
// sorts by record id (objects without a record last); only when the list is
// shorter than the table.
template <class T, class R, class Make>
void Merge(std::vector<std::shared_ptr<T>>& list, const MasterTable<R>& table, const char16_t* debugText, Make make) {
  // A list as long as the table is returned as it was read, without sorting.
  if (static_cast<int32_t>(list.size()) >= table.Length()) return;
  if (stage::Config::PRINT) stage::util::Log::Print(String(debugText));
  for (const auto& rec : table.Slots()) {
    if (!rec) continue;
    // The search also sees objects added in this same loop, so a repeated id gets one object. For
    // example, saved ids 1, 2 and 4 with a table of 1 to 5 gain 3 and 5, and the sort then gives 1
    // to 5.
    const bool held = std::any_of(list.begin(), list.end(),
                                  [&](const auto& o) { return o && o->data_ && o->data_->id_ == rec->id_; });
    if (!held) list.push_back(make(rec));
  }
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    // The key is 64 bits wide so that objects without a record sort after any 32-bit id.
    const int64_t ka = a && a->data_ ? a->data_->id_ : INT64_MAX;
    const int64_t kb = b && b->data_ ? b->data_->id_ : INT64_MAX;
    return ka < kb;
  });
}

std::shared_ptr<ChipModel> NewChipModel(const std::shared_ptr<ChipModelData>& rec) {
  auto m = std::make_shared<ChipModel>();
  m->Init(rec);
  return m;
}

std::shared_ptr<Matching> NewMatching(const std::shared_ptr<MatchingData>& rec) {
  auto m = std::make_shared<Matching>();
  m->data_ = rec;
  return m;
}

// The building types, rebuild recipes and combinations a finished town
// carries; the prospective residents are the people's.
class MapLoopLists final : public LoopLists {
 public:
  // Writes one list, chosen by its id, and leaves ids it does not know to the base class. Read
  // must pair the same ids with the same fields, or a saved list would come back in the wrong
  // place.
  void Write(int32_t list, java::io::OutputStream& os) const override {
    if (list == CHIP_MODEL) {
      BaseGame::WriteField(os, chipModels);
    } else if (list == MATCHING) {
      BaseGame::WriteField(os, matchings);
    } else if (list == REBUILDING) {
      BaseGame::WriteField(os, rebuildings);
    } else {
      LoopLists::Write(list, os);
    }
  }
  void Read(int32_t list, java::io::InputStream& stream) override {
    if (list == CHIP_MODEL) {
      BaseGame::ReadField(stream, chipModels);
    } else if (list == MATCHING) {
      BaseGame::ReadField(stream, matchings);
    } else if (list == REBUILDING) {
      BaseGame::ReadField(stream, rebuildings);
    } else {
      LoopLists::Read(list, stream);
    }
  }
  // These hold separate objects made by SaveLoop or read from a stream, not the ones in the game
  // state.
  std::vector<std::shared_ptr<ChipModel>> chipModels;
  std::vector<std::shared_ptr<Matching>> matchings;
  std::vector<std::shared_ptr<Rebuilding>> rebuildings;
};

// Returns the first entry whose record has this id, or null. The pointer is borrowed: it is good
// only while the list keeps the entry.
template <class T>
const T* EntryOf(const std::vector<std::shared_ptr<T>>& list, int32_t id) {
  for (const auto& e : list) {
    if (e && e->data_ && e->data_->id_ == id) return e.get();
  }
  return nullptr;
}

}  // namespace

// Defined here because MapLoopLists is visible only in this source. Lists of another kind, or
// without an entry for the id, count as not complete.
bool Matching::IsCompleteIn(const LoopLists& lists, int32_t id) {
  const auto* map = dynamic_cast<const MapLoopLists*>(&lists);
  if (map == nullptr) return false;
  const Matching* m = EntryOf(map->matchings, id);
  return m != nullptr && m->isComplete_;
}

namespace {

class MapSavePasses final : public SavePassServices {
 public:
  std::unique_ptr<LoopLists> NewLoopLists() override { return std::make_unique<MapLoopLists>(); }

  void SaveLoop(LoopLists& lists, const LoopLists& previous) override {
    // The static cast relies on lists having come from NewLoopLists. The previous lists are
    // checked with a dynamic cast instead, and when they are of another kind nothing is carried
    // over from them.
    auto& to = static_cast<MapLoopLists&>(lists);
    const auto* before = dynamic_cast<const MapLoopLists*>(&previous);
    AppData& app = AppData::GetInstance();
    for (const auto& m : app.chipModelList_) {
      // Types not yet found get no entry, so RestoreLoop leaves them as they are.
      if (!m || !m->data_ || !m->isFind_) continue;
      auto n = NewChipModel(m->data_);
      n->isFind_ = true;
      if (m->HasRank()) n->rankData_ = m->rankData_;
      n->levelData_ = m->levelData_;
      // The count is carried only for types that allow it; the others are stored with 0.
      n->haveNum_ = m->data_->isPossibleLoop_ ? m->GetAllHaveNum() : 0;
      n->targetIndex_ = m->targetIndex_;
      to.chipModels.push_back(std::move(n));
    }
    for (const auto& r : app.rebuildingList_) {
      if (!r || !r->data_) continue;
      auto n = std::make_shared<Rebuilding>();
      n->Init(r->data_);
      // Only the view flag is carried. The rebuild count is not copied, neither here nor in
      // RestoreLoop.
      n->isPossibleViewCond_ = r->isPossibleViewCond_;
      to.rebuildings.push_back(std::move(n));
    }
    for (const auto& m : app.matchingList_) {
      if (!m || !m->data_) continue;
      auto n = NewMatching(m->data_);
      const Matching* old = before ? EntryOf(before->matchings, m->data_->id_) : nullptr;
      // A combination completed in an earlier town stays complete: one that is false now but true
      // in the previous lists is stored as true.
      n->isComplete_ = m->isComplete_ || (old && old->isComplete_);
      to.matchings.push_back(std::move(n));
    }
  }

  // Writes into the objects already in the game state and adds none, so the building types and
  // recipes must have been created or loaded first. Combinations are not copied back; IsCompleteIn
  // reads them from the lists.
  void RestoreLoop(const LoopLists& lists) override {
    const auto* from = dynamic_cast<const MapLoopLists*>(&lists);
    if (!from) return;
    AppData& app = AppData::GetInstance();
    for (const auto& m : app.chipModelList_) {
      if (!m || !m->data_) continue;
      const ChipModel* e = EntryOf(from->chipModels, m->data_->id_);
      if (!e) continue;
      // A type found in the finished town becomes visible here, but its isFind_ is not set.
      m->isVisible_ = e->isFind_;
      if (!e->isFind_) continue;
      if (m->HasRank()) m->rankData_ = e->rankData_;
      m->levelData_ = e->levelData_;
      if (m->data_->isPossibleLoop_) m->SetHaveNum(e->haveNum_);
      // The target position is taken over only when this system flag is 1; otherwise the type
      // keeps its own.
      if (app.SysSaveI(AppData::SYSSAVEI_COMPLETE_ALL_CITIZEN_LIVING) == 1) m->targetIndex_ = e->targetIndex_;
    }
    for (const auto& r : app.rebuildingList_) {
      if (!r || !r->data_) continue;
      if (const Rebuilding* e = EntryOf(from->rebuildings, r->data_->id_))
        r->isPossibleViewCond_ = e->isPossibleViewCond_;
    }
  }

  void SaveProc_ChipModel(int32_t type) override {
    AppData& app = AppData::GetInstance();
    const auto& table = Data::GetInstance().chipModelData();
    if (type == NEW) {
      app.chipModelList_.clear();
      for (const auto& rec : table.Slots()) {
        if (rec) app.chipModelList_.push_back(NewChipModel(rec));
      }
    } else if (type == LOAD) {
      // The list is read and merged apart and moved in at the end, so the state keeps its old list
      // if reading throws.
      std::vector<std::shared_ptr<ChipModel>> list;
      app.Deserialize(AppData::SAVEB_CHIP_MODEL, list);
      Merge(list, table, u"[DBG] チップモデル増加分のマージ処理を実行", NewChipModel);
      app.chipModelList_ = std::move(list);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_CHIP_MODEL, app.chipModelList_);
    }
    // Both passes replace the list, so the total of building targets is counted again. Types with
    // 3 and 2 targets and one with none give 5. Saving changes no list and leaves the total alone.
    if (type == NEW || type == LOAD) {
      int32_t n = 0;
      for (const auto& m : app.chipModelList_) {
        if (m && m->data_ && m->data_->HasBuildingTarget()) n += m->data_->buildingTargetList_.Length();
      }
      ChipModel::allBuildingTargetNum_ = n;
    }
  }

  void SaveProc_Map(int32_t type) override {
    AppData& app = AppData::GetInstance();
    if (type == NEW) {
      app.mapList_.clear();
    } else if (type == LOAD) {
      std::vector<std::shared_ptr<Map>> list;
      app.Deserialize(AppData::SAVEB_MAP, list);
      app.mapList_ = std::move(list);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_MAP, app.mapList_);
    } else if (type == FINAL_LOAD) {
      // Runs after the LOAD pass, since it fills in the maps that pass created. Without a final
      // block the maps stay as loaded.
      const ByteArray& bytes = app.save_.bins[AppData::SAVEB_MAP_FINAL];
      if (bytes.IsNull() || bytes.Length() == 0) return;
      java::io::ByteArrayInputStream in(bytes);
      // The stored count is not used: one block per loaded map.
      (void)StreamUtil::ReadInt(in);
      for (const auto& m : app.mapList_) {
        if (m) m->FinalDeserialize(in);
      }
    } else if (type == FINAL_SAVE) {
      app.PackSaveBlob(AppData::SAVEB_MAP_FINAL, [&](java::io::OutputStream& os) {
        // The count includes empty entries, though they write no block: two entries with one empty
        // give a count of 2 and one block. The final load skips empty entries in the same way, so
        // the blocks stay matched to their maps by order.
        StreamUtil::WriteInt(os, static_cast<int32_t>(app.mapList_.size()));
        for (const auto& m : app.mapList_) {
          if (m) m->FinalSerialize(os);
        }
      });
    }
  }

  void SaveProc_Matching(int32_t type) override {
    AppData& app = AppData::GetInstance();
    const auto& table = Data::GetInstance().matchingData();
    if (type == NEW) {
      app.matchingList_.clear();
      for (const auto& rec : table.Slots()) {
        if (rec) app.matchingList_.push_back(NewMatching(rec));
      }
    } else if (type == LOAD) {
      std::vector<std::shared_ptr<Matching>> list;
      app.Deserialize(AppData::SAVEB_MATCHING, list);
      // Combinations missing from the save get fresh objects, while the loaded ones keep their
      // progress.
      Merge(list, table, u"[DBG] 組み合わせ増加分のマージ処理を実行", NewMatching);
      app.matchingList_ = std::move(list);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_MATCHING, app.matchingList_);
    }
  }

  // The rebuild recipes: one record per recipe of the table at a new game,
  // recipes added to the table since the save joined on load.
  void SaveProc_Rebuilding(int32_t type) override {
    AppData& app = AppData::GetInstance();
    if (type == NEW) {
      // This makes a record for empty table positions too, whereas the merge on load adds objects
      // for present records only.
      Rebuilding::InitList();
    } else if (type == LOAD) {
      std::vector<std::shared_ptr<Rebuilding>> list;
      app.Deserialize(AppData::SAVEB_REBUILDING, list);
      Merge(list, Data::GetInstance().rebuildingData(), u"[DBG] 建て替え増加分のマージ処理を実行",
            [](const std::shared_ptr<RebuildingData>& rec) {
              // Init is used here as in InitList, so a recipe that joins on load starts the same
              // way as one at a new game.
              auto r = std::make_shared<Rebuilding>();
              r->Init(rec);
              return r;
            });
      app.rebuildingList_ = std::move(list);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_REBUILDING, app.rebuildingList_);
    }
  }

  // The treasures waiting for the player: none at a new game.
  void SaveProc_Treasure(int32_t type) override {
    AppData& app = AppData::GetInstance();
    if (type == NEW) {
      app.treasureList_.clear();
    } else if (type == LOAD) {
      std::vector<std::shared_ptr<Treasure>> list;
      app.Deserialize(AppData::SAVEB_TREASURE, list);
      app.treasureList_ = std::move(list);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_TREASURE, app.treasureList_);
    }
  }

  // The retired residents: a new game starts without any.
  void SaveProc_RetireCitizen(int32_t type) override {
    AppData& app = AppData::GetInstance();
    if (type == NEW) {
      app.retireCitizenList_.clear();
    } else if (type == LOAD) {
      std::vector<std::shared_ptr<Citizen>> list;
      app.Deserialize(AppData::SAVEB_RETIRE_CITIZEN, list);
      app.retireCitizenList_ = std::move(list);
    } else if (type == SAVE) {
      app.Serialize(AppData::SAVEB_RETIRE_CITIZEN, app.retireCitizenList_);
    }
  }

  // The building-type count the state keeps, the retired residents, the
  // treasures and the rebuild recipes are put back with the lists.
  struct Taken {
    // The count is a static of ChipModel, not part of the game state object, so it has to be kept
    // beside the lists.
    int32_t allBuildingTargetNum = 0;
    std::vector<std::shared_ptr<Citizen>> retired;
    std::vector<std::shared_ptr<Treasure>> treasures;
    std::vector<std::shared_ptr<Rebuilding>> rebuildings;
  };
  // Copies the lists but shares their objects. Putting them back undoes additions and removals,
  // not changes made inside a resident, treasure or recipe in the meantime.
  std::shared_ptr<void> TakeLists() override {
    const AppData& app = AppData::GetInstance();
    return std::make_shared<Taken>(
        Taken{ChipModel::allBuildingTargetNum_, app.retireCitizenList_, app.treasureList_, app.rebuildingList_});
  }
  void PutBackLists(std::shared_ptr<void> lists) override {
    if (!lists) return;
    // The untyped pointer must be one that TakeLists returned, as the cast checks nothing. The
    // lists are moved out of it, so it can be put back only once; a second call would leave the
    // state's lists empty.
    auto& taken = *std::static_pointer_cast<Taken>(lists);
    AppData& app = AppData::GetInstance();
    ChipModel::allBuildingTargetNum_ = taken.allBuildingTargetNum;
    app.retireCitizenList_ = std::move(taken.retired);
    app.treasureList_ = std::move(taken.treasures);
    app.rebuildingList_ = std::move(taken.rebuildings);
  }
};

}  // namespace

// The installed object has no fields of its own: its methods work on the game state and on the
// lists passed to them.
void InstallMapSavePasses() { Service<SavePassServices>::Install(std::make_shared<MapSavePasses>()); }

}  // namespace ardel::game
