/*
 * Resolves packaged paths to files on disk through a map that is built on demand and never
 * modified once published. One mutex guards the root and the index pointer; a lookup takes its own
 * reference under it, then searches and reads without holding it. Changing the root drops the map,
 * so the next lookup lists the new folder.
 */
#include "framework/io/archive/PackagedAssetStore.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "framework/io/storage/FileSystem.h"

namespace ardel::stage::io {

namespace {

// Keys looked up by their units as well as by texts (a text's hash is its
// units' hash; keys are never absent).
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::u16string_view v) const noexcept { return std::hash<std::u16string_view>()(v); }
  // Delegates to the view overload so a stored String and a view of the same units hash alike;
  // otherwise a find by view would miss.
  std::size_t operator()(const String& s) const noexcept { return operator()(std::u16string_view(s.OrEmpty())); }
};
struct KeyEqual {
  using is_transparent = void;
  static std::u16string_view Of(std::u16string_view v) { return v; }
  static std::u16string_view Of(const String& s) { return std::u16string_view(s.OrEmpty()); }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const noexcept {
    return Of(a) == Of(b);
  }
};
using Index = std::unordered_map<String, std::filesystem::path, KeyHash, KeyEqual>;

std::mutex lock;
std::filesystem::path root;
// Null means not built yet, which differs from a built index with no entries.
std::shared_ptr<const Index> index;

std::shared_ptr<const Index> BuildIndex(const std::filesystem::path& folder) {
  auto built = std::make_shared<Index>();
  // Answers an empty index, not null, so CurrentIndex keeps it and does not build again on each
  // lookup.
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
  // Built with the lock held: simultaneous first lookups wait for one build, and the root cannot
  // change during it.
  if (!index) index = BuildIndex(root);
  return index;
}

}  // namespace

void PackagedAssetStore::SetRoot(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> hold(lock);
  root = folder;
  // Lookups already under way keep the old index alive through their own reference.
  index.reset();
}

std::filesystem::path PackagedAssetStore::Root() {
  std::lock_guard<std::mutex> hold(lock);
  return root;
}

std::optional<std::filesystem::path> PackagedAssetStore::Find(const String& path) {
  if (path.IsNull()) return std::nullopt;
  return Find(path.view());
}

std::optional<std::filesystem::path> PackagedAssetStore::Find(std::u16string_view path) {
  std::shared_ptr<const Index> current = CurrentIndex();
  auto it = current->find(path);
  if (it == current->end()) return std::nullopt;
  return it->second;
}

ByteArray PackagedAssetStore::Load(const String& path) {
  if (path.IsNull()) return nullptr;
  return Load(path.view());
}

ByteArray PackagedAssetStore::Load(std::u16string_view path) {
  // This reference keeps the iterator valid through the file read, even if SetRoot runs meanwhile.
  std::shared_ptr<const Index> current = CurrentIndex();
  auto it = current->find(path);
  if (it == current->end()) return nullptr;
  return FileSystem::Instance()->ReadFile(it->second);
}

}  // namespace ardel::stage::io
