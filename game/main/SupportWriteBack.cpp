// The checked, all-or-nothing write-back of a downloaded support package.
#include "game/main/SupportWriteBack.h"

#include <exception>
#include <optional>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JString.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/ScratchPad.h"
#include "game/main/SupportPackage.h"
#include "game/state/AppData.h"

namespace ardel::game {
namespace {

using stage::io::RecordStore;

// Writes a downloaded support package back into the store after testing it. Check turns the
// package into a plan of records or scratch pads and throws before anything is stored if a part is
// unfit. Apply then carries out the plan, keeping the old records to put back if a write throws,
// and brings the system save's slot summaries in line with the new games. Run joins the two,
// taking the record count from the store as it stands.
bool IsSystemRecord(int32_t id) { return id == AppData::RSSYS_SYSSAVE || id == AppData::RSSYS_SYSSAVE_BACKUP; }
// The backup records count as games too, so in a whole-store package a damaged backup is refused
// like a damaged save.
bool IsGameRecord(int32_t id) {
  return id == AppData::RSSYS_SAVE1 || id == AppData::RSSYS_SAVE2 || id == AppData::RSSYS_SAVE1_BACKUP ||
         id == AppData::RSSYS_SAVE2_BACKUP;
}

// A record must load as the save it replaces: a game record through a
// whole game load (every list and the map, into scratch state that is put
// back), a system record with its high scores.
void CheckRecord(int32_t id, const ByteArray& data) {
  // A missing value is refused for any record, whereas an empty one passes further down unless it
  // is the system save.
  if (data.IsNull()) throw IOException("Record " + std::to_string(id) + " is missing from the package.");
  if (id == AppData::RSSYS_SYSSAVE && data.Length() == 0) throw IOException("The package holds no system save.");
  if (data.Length() == 0) return;
  try {
    if (IsSystemRecord(id)) AppData::CheckSystemRecord(data);
    if (IsGameRecord(id)) AppData::GetInstance().CheckGameRecord(data);
  } catch (const Exception&) {
    // The loader's own error is replaced by one that names the record, which the loader is not
    // told.
    throw IOException("Record " + std::to_string(id) + " of the package does not read as a save.");
  }
}

// Stricter than CheckRecord: an empty record is an error here, because the package has nothing
// else to write.
void CheckGame(const ByteArray& data) {
  if (data.IsNull() || data.Length() == 0) throw IOException("The package holds no game record.");
  try {
    AppData::GetInstance().CheckGameRecord(data);
  } catch (const Exception&) {
    throw IOException("The game record of the package does not read as a save.");
  }
}

}  // namespace

SupportWriteBack::Plan SupportWriteBack::Check(const ByteArray& package, int32_t storeCount, int32_t appliType) {
  if (package.IsNull() || package.Length() == 0) throw IOException("The package is empty.");
  if (package.Length() > SupportPackage::MAX_PACKAGE_SIZE) throw IOException("The package is too large.");
  const SupportPackage::Contents c = SupportPackage::Read(package);
  Plan plan;
  if (c.bare) {
    // Read puts exactly one block into a bare result, so index 0 exists. Such a record names no
    // slot and goes to the first.
    CheckGame(c.blocks[0]);
    plan.records.push_back({AppData::RSSYS_SAVE1, c.blocks[0]});
    return plan;
  }
  if (c.kind >= 0) {
    if (c.blocks.size() != 1) throw IOException("A game package holds one record.");
    CheckGame(c.blocks[0]);
    // The kind of a game package is the sender's command id: 11 stands for slot 2 and leads to
    // RSSYS_SAVE2.
    plan.records.push_back({SupportPackage::GameRecordOf(c.kind), c.blocks[0]});
    return plan;
  }
  if (c.kind == SupportPackage::KIND_SCRATCH) {
    if (c.blocks.size() != 2) throw IOException("A scratch-pad package holds two blocks.");
    plan.scratchPads = c.blocks;
    return plan;
  }
  // Must stand before the general KIND_ALL case, which would take this single block for record 0
  // of the store.
  if (c.kind == SupportPackage::KIND_ALL && appliType == 0) {
    if (c.blocks.size() != 1) throw IOException("A scratch-pad package holds one block.");
    plan.scratchPads = c.blocks;
    return plan;
  }
  if (c.kind == SupportPackage::KIND_ALL) {
    // Too few blocks would leave part of the store old beside new records. Extra ones are accepted
    // and ignored: with 6 blocks and a store of 5 records, the loop below plans records 0 to 4.
    if (static_cast<int64_t>(c.blocks.size()) < storeCount) {
      throw IOException("The package holds " + std::to_string(c.blocks.size()) + " records; the store has " +
                        std::to_string(storeCount) + ".");
    }
    for (int32_t r = 0; r < storeCount; ++r) {
      CheckRecord(r, c.blocks[static_cast<size_t>(r)]);
      plan.records.push_back({r, c.blocks[static_cast<size_t>(r)]});
    }
    return plan;
  }
  // A kind this program does not know has nowhere to go: refused, so the
  // player is told and the slots stay as they are.
  throw IOException("The package's kind " + std::to_string(c.kind) + " is not one this program writes back.");
}

void SupportWriteBack::Apply(const Plan& plan) {
  for (size_t i = 0; i < plan.scratchPads.size(); ++i) {
    // The index is the number of the pad. A missing block leaves its pad as it is.
    if (!plan.scratchPads[i].IsNull())
      stage::io::ScratchPad::WriteByteArray(static_cast<int32_t>(i), 0, plan.scratchPads[i]);
  }
  // A plan of scratch pads alone ends here, without touching the record store or the system save.
  if (plan.records.empty()) return;
  auto store = RecordStore::OpenRecordStore(0);
  // What stood there, to put back when a write fails.
  std::vector<std::optional<ByteArray>> old;
  // The old values are gathered in full before the first write. Both paths add one entry, so
  // old[i] belongs to plan.records[i], which the rollback relies on.
  for (const Plan::Record& r : plan.records) {
    RecordStore::Backup(0, r.id);
    try {
      old.emplace_back(store->ReadRecord(r.id));
    } catch (const Exception&) {
      // An empty entry marks a record that could not be read; for it the rollback uses the backup
      // made just above.
      old.emplace_back(std::nullopt);
    }
  }
  // Declared outside the try block so that the handler can see it. If the third write throws, it
  // is 2, and records 0 and 1 of the plan are put back.
  size_t written = 0;
  try {
    for (; written < plan.records.size(); ++written) {
      store->WriteRecord(plan.records[written].id, plan.records[written].data);
    }
  } catch (...) {
    for (size_t i = 0; i < written; ++i) {
      // Caught per record, so that one failed restoration does not keep the others from being
      // tried.
      try {
        if (old[i]) {
          store->WriteRecord(plan.records[i].id, *old[i]);
        } else {
          RecordStore::Restore(0, plan.records[i].id);
        }
      } catch (const Exception&) {
        // The backup file stays for the player.
      }
    }
    // Passes on the original write error, so the caller learns of the failure even when the
    // rollback worked.
    throw;
  }
  AppData& app = AppData::GetInstance();
  // The system save is loaded before the slot summaries are set, because these are fields of the
  // system save and loading it afterwards would replace them.
  for (const Plan::Record& r : plan.records) {
    if (r.id == AppData::RSSYS_SYSSAVE) app.LoadSystem(r.data);
  }
  for (const Plan::Record& r : plan.records) {
    if (r.id == AppData::RSSYS_SAVE1 || r.id == AppData::RSSYS_SAVE2) UpdateSlotSummary(r.id, r.data);
  }
  // Stores the summaries set above, which until now have changed only in memory.
  app.SaveSystem();
}

void SupportWriteBack::Run(const ByteArray& package) {
  const int32_t count = RecordStore::OpenRecordStore(0)->GetNumRecords();
  // Check runs to its end before Apply is entered, so a refused package changes no record or pad.
  Apply(Check(package, count, stage::Config::APPLI_TYPE));
}

// Apply passes the record id as the slot, so this relies on the ids of the two game records being
// the slot numbers: slot 2 gives the offset 1 from the SAVE1 fields.
void SupportWriteBack::UpdateSlotSummary(int32_t slot, const ByteArray& record) {
  AppData& app = AppData::GetInstance();
  const int32_t s = slot - 1;
  if (record.IsNull() || record.Length() == 0) {
    // An empty record has no save to load, so the slot's date is set to -1 and the loader is not
    // called.
    app.SetSysSaveI(AppData::SYSSAVEI_SAVE1_DATE + s, -1);
    return;
  }
  const stage::util::Property save = AppData::LoadGameSave(record);
  app.SetSysSaveI(
      AppData::SYSSAVEI_SAVE1_DATE + s,
      save.ints[AppData::SAVEI_YEAR] * 10000 + save.ints[AppData::SAVEI_MONTH] * 100 + save.ints[AppData::SAVEI_HOUR]);
  // The system save keeps the money as text, while the game record holds it as a number.
  app.sysSave_.strs[AppData::SYSSAVES_SAVE1_MONEY + s] = java::lang::JString::ValueOf(save.lngs[AppData::SAVEL_MONEY]);
  app.sysSave_.strs[AppData::SYSSAVES_SAVE1_NAME + s] = save.strs[AppData::SAVES_NAME];
}

}  // namespace ardel::game
