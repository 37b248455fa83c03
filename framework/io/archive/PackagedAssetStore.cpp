#include "framework/io/archive/PackagedAssetStore.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "framework/io/storage/FileSystem.h"

namespace ardel::stage::io {

namespace {

using Index = std::unordered_map<String, std::filesystem::path>;

std::mutex lock;
std::filesystem::path root;
std::shared_ptr<const Index> index;

std::shared_ptr<const Index> BuildIndex(const std::filesystem::path& folder) {
  auto built = std::make_shared<Index>();
  if (folder.empty()) return built;
  for (const std::filesystem::path& file : FileSystem::Instance()->ListFiles(folder)) {
    std::filesystem::path key = file;
    key.replace_extension();
    // ListFiles answers in ascending order, so the first file keeps a key.
    built->emplace(String::FromUtf8(key.generic_string()), folder / file);
  }
  return built;
}

std::shared_ptr<const Index> CurrentIndex() {
  std::lock_guard<std::mutex> hold(lock);
  if (!index) index = BuildIndex(root);
  return index;
}

}  // namespace

void PackagedAssetStore::SetRoot(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> hold(lock);
  root = folder;
  index.reset();
}

std::filesystem::path PackagedAssetStore::Root() {
  std::lock_guard<std::mutex> hold(lock);
  return root;
}

std::optional<std::filesystem::path> PackagedAssetStore::Find(const String& path) {
  if (path.IsNull()) return std::nullopt;
  std::shared_ptr<const Index> current = CurrentIndex();
  auto it = current->find(path);
  if (it == current->end()) return std::nullopt;
  return it->second;
}

ByteArray PackagedAssetStore::Load(const String& path) {
  std::optional<std::filesystem::path> file = Find(path);
  if (!file) return nullptr;
  return FileSystem::Instance()->ReadFile(*file);
}

}  // namespace ardel::stage::io
