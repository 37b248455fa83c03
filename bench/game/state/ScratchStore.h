// A scratch record folder for one benchmark run: the data folder points at a
// fresh temporary folder with the default record key, and the folder goes
// when the run ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "framework/base/Array.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"

namespace ardel::bench {

class ScratchStore {
 public:
  // `name` goes into the folder's name (/tmp/ardel-<name>-XXXXXX).
  explicit ScratchStore(const char* name) {
    std::string pattern = std::string("/tmp/ardel-") + name + "-XXXXXX";
    root_ = mkdtemp(pattern.data());
    stage::io::DataFolder::Set(root_);
    stage::util::Encrypter::SetEncryptionKey(ByteArray::FromRange(stage::util::Encrypter::DEFAULT_RECORD_KEY.begin(),
                                                                  stage::util::Encrypter::DEFAULT_RECORD_KEY.end()));
    stage::io::RecordStore::Setup();
  }
  ~ScratchStore() {
    stage::io::DataFolder::Set({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ScratchStore(const ScratchStore&) = delete;
  ScratchStore& operator=(const ScratchStore&) = delete;

 private:
  std::filesystem::path root_;
};

}  // namespace ardel::bench
