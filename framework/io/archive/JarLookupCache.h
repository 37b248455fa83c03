// The answers a resource archive has given to lookups by name, kept with what
// the names' candidate paths depended on when they were made (the asset
// reader's set-up, the language folders, the build's extension mapping): a
// name asked again under the same conditions is answered from here.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

// What the candidate paths of a name depend on besides the name.
struct JarLookupContext {
  uint64_t setup = 0;  // 0: the asset reader is still to be set up
  int32_t appliType = 0;
  bool resourceLanguage = false;
  String folder;
  Array<String> packs;  // the language pack folders as they were
  Array<String> packsArray;  // the array they were read from

  bool operator==(const JarLookupContext& o) const {
    if (setup != o.setup || appliType != o.appliType || resourceLanguage != o.resourceLanguage || folder != o.folder) {
      return false;
    }
    if (!packsArray.SameAs(o.packsArray) || packs.IsNull() != o.packs.IsNull()) return false;
    if (packs.IsNull()) return true;
    if (packs.Length() != o.packs.Length()) return false;
    for (int32_t i = 0; i < packs.Length(); ++i) {
      if (packs.data()[i] != o.packs.data()[i]) return false;
    }
    return true;
  }
};

// Safe to use from several threads. A copy starts empty (its answers point
// into the table of the archive they came from), and a move leaves both
// empty (the table has moved on).
template <class Info>
class JarLookupCache {
 public:
  JarLookupCache() = default;
  JarLookupCache(const JarLookupCache&) {}
  JarLookupCache(JarLookupCache&& o) noexcept { o.Clear(); }
  JarLookupCache& operator=(const JarLookupCache&) {
    Clear();
    return *this;
  }
  JarLookupCache& operator=(JarLookupCache&& o) noexcept {
    Clear();
    if (&o != this) o.Clear();
    return *this;
  }

  // True, with the entry (nullptr: none), when `name` was answered under a
  // context for which `holds(context)` is true (it still applies).
  template <class Holds>
  bool Find(const String& name, const Holds& holds, const Info*& found) {
    std::lock_guard<std::mutex> hold(lock_);
    if (answers_.empty()) return false;
    const auto it = answers_.find(name.str());
    if (it == answers_.end() || !holds(context_)) return false;
    found = it->second;
    return true;
  }

  void Put(const String& name, const JarLookupContext& context, const Info* found) {
    std::lock_guard<std::mutex> hold(lock_);
    if (!(context == context_)) {
      answers_.clear();
      context_ = context;
    }
    // Bounded: many distinct names start it afresh.
    if (answers_.size() >= kMaxAnswers) answers_.clear();
    answers_.insert_or_assign(name.str(), found);
  }

  void Clear() {
    std::lock_guard<std::mutex> hold(lock_);
    answers_.clear();
  }

 private:
  static constexpr std::size_t kMaxAnswers = 1 << 16;
  std::mutex lock_;
  JarLookupContext context_;
  // By the plain text, whose standard hash the table keeps with each entry,
  // so a search compares only entries of the same hash.
  std::unordered_map<std::u16string, const Info*> answers_;
};

}  // namespace ardel::stage::util
