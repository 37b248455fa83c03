// A record store, as the program's real start finds it, whose system save has
// seen the first start's notice (the boot shows that notice before the
// title), for the tests that start the whole program on the bundled data.
#pragma once

#include <filesystem>
#include <functional>

#include "framework/io/codec/Encrypter.h"
#include "framework/io/serial/Property.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "game/main/AppSetup.h"
#include "game/state/AppData.h"

namespace ardel::testing {

// Writes store 0 under `folder` (its six records, the system save with the
// notice seen); `edit` changes the system save before it is written. The
// data folder stays set to `folder`.
inline void WriteSeenNoticeStore(const std::filesystem::path& folder,
                                 const std::function<void(stage::util::Property&)>& edit = nullptr) {
  stage::io::DataFolder::Set(folder);
  stage::io::RecordStore::Setup();
  stage::util::Encrypter::SetEncryptionKey(game::AppSetup::RecordKey());
  auto store = stage::io::RecordStore::OpenRecordStore(0);
  for (int32_t i = 0; i < 6; ++i) store->AddRecord(0);
  stage::util::Property save = game::AppData::NewSystemSave();
  save.ints[game::AppData::SYSSAVEI_ATTENTION] = 1;
  if (edit) edit(save);
  stage::io::RecordStore::WriteRecord(0, game::AppData::RSSYS_SYSSAVE, save.ToByteArray());
  stage::io::RecordStore::ResetToDefaults();
}

}  // namespace ardel::testing
