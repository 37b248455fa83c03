// Shared pieces of the storage tests: a fresh temporary data folder and asset
// root per test with every process-wide storage setting back at its default,
// and a file system that can refuse access or fail in the middle of a write.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/Storage.h"
#include "framework/plugin/DisplayMetrics.h"
#include "framework/text/Language.h"

namespace storage_test {

namespace fs = std::filesystem;
using ardel::ByteArray;

inline ByteArray Bytes(std::initializer_list<uint8_t> b) { return ByteArray(b); }

inline ByteArray BytesOf(const std::string& s) {
  return ByteArray::FromRange(reinterpret_cast<const uint8_t*>(s.data()),
                              reinterpret_cast<const uint8_t*>(s.data()) + s.size());
}

inline std::string ReadFileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFileText(const fs::path& p, const std::string& content) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << content;
}

// A file system that refuses access for the paths `deny` selects and can
// stop a write part-way (the simulated crash: some bytes written, then a
// failure).
class FaultyFileSystem : public ardel::stage::io::LocalFileSystem {
 public:
  std::function<bool(const Path&)> deny;
  // When set, WriteFile writes this many bytes of the data and then fails.
  int32_t failWriteAfter = -1;
  std::atomic<int32_t> writes{0};

  bool IsFile(const Path& p) override { return Check(p), LocalFileSystem::IsFile(p); }
  bool IsFolder(const Path& p) override { return Check(p), LocalFileSystem::IsFolder(p); }
  int64_t FileSize(const Path& p) override { return Check(p), LocalFileSystem::FileSize(p); }
  ByteArray ReadFile(const Path& p) override { return Check(p), LocalFileSystem::ReadFile(p); }
  ByteArray ReadFileInto(const Path& p, ardel::stage::io::FileRoom& room) override {
    return Check(p), LocalFileSystem::ReadFileInto(p, room);
  }
  void WriteFile(PathName p, const ByteArray& data) override {
    Check(p.ToPath());
    ++writes;
    if (failWriteAfter >= 0 && !data.IsNull() && failWriteAfter < data.Length()) {
      LocalFileSystem::WriteFile(p, ByteArray::FromRange(data.begin(), data.begin() + failWriteAfter));
      throw ardel::IOException("simulated crash in the middle of a write");
    }
    LocalFileSystem::WriteFile(p, data);
  }
  void Rename(PathName from, const Path& to) override {
    Check(to);
    LocalFileSystem::Rename(from, to);
  }
  bool RemoveFile(const Path& p) override { return Check(p), LocalFileSystem::RemoveFile(p); }
  bool RemoveFolder(const Path& p) override { return Check(p), LocalFileSystem::RemoveFolder(p); }
  void CreateFolders(const Path& p) override {
    Check(p);
    LocalFileSystem::CreateFolders(p);
  }
  std::vector<Path> ListFiles(const Path& folder) override { return Check(folder), LocalFileSystem::ListFiles(folder); }

 private:
  void Check(const Path& p) {
    if (deny && deny(p)) throw ardel::UnauthorizedAccessException("Permission denied: " + p.string());
  }
};

// Each test gets its own data folder and asset root, and leaves every
// process-wide setting of the storage layer as it found it.
class StorageFixture : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ardel::ScopedService<ardel::stage::io::FileSystem> filesScope_;
  ardel::ScopedService<ardel::stage::native::DisplayMetricsServices> densityScope_;
  ardel::ScopedService<ardel::stage::util::LanguageServices> languageScope_;
  void SetUp() override {
    Reset();
    char pattern[] = "/tmp/ardel-storage-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    dataDir_ = root_ / "data";
    assetDir_ = root_ / "assets";
    fs::create_directories(dataDir_);
    fs::create_directories(assetDir_ / "Data");
    ardel::stage::io::DataFolder::Set(dataDir_);
    ardel::stage::io::PackagedAssetStore::SetRoot(assetDir_);
    ardel::stage::util::Encrypter::SetEncryptionKey(
        ByteArray::FromRange(ardel::stage::util::Encrypter::DEFAULT_RECORD_KEY.begin(),
                             ardel::stage::util::Encrypter::DEFAULT_RECORD_KEY.end()));
  }

  void TearDown() override {
    Reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  static void Reset() {
    using namespace ardel::stage;
    Config::ResetToDefaults();
    io::DataFolder::Set({});
    io::PackagedAssetStore::SetRoot({});
    io::AssetReader::ResetToDefaults();
    io::RecordStore::ResetToDefaults();
    io::Storage::ClearHeap();
    ui::ActionReplay::SetMode(ui::ActionReplay::Modes::None);
    util::Language::langPackFolders_ = nullptr;
    util::Encrypter::SetEncryptionKey(ByteArray(1));
  }

  // Installs a faulty file system and answers it.
  std::shared_ptr<FaultyFileSystem> InstallFaulty() {
    auto faulty = std::make_shared<FaultyFileSystem>();
    ardel::stage::io::FileSystem::Install(faulty);
    return faulty;
  }

  // Puts a packaged asset (a path under the asset root, "Data/..." included).
  // The store's index is built on first use: tests put their assets first,
  // or call ReindexAssets afterwards.
  void PutAsset(const std::string& path, const std::string& content) { WriteFileText(assetDir_ / path, content); }
  void ReindexAssets() { ardel::stage::io::PackagedAssetStore::SetRoot(assetDir_); }

  fs::path RecordFolder() const { return dataDir_ / "rs"; }

  fs::path root_;
  fs::path dataDir_;
  fs::path assetDir_;
};

}  // namespace storage_test
