// The answers a resource archive has given to lookups by name, kept with what
// the names' candidate paths depended on when they were made (the asset
// reader's set-up, the language folders, the build's extension mapping): a
// name asked again under the same conditions is answered from here.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/archive/JarNameIndex.h"

namespace ardel::stage::util {

// What the candidate paths of a name depend on besides the name.
struct JarLookupContext {
  uint64_t setup = 0;  // 0: the asset reader is still to be set up
  int32_t appliType = 0;
  bool resourceLanguage = false;
  String folder;
  Array<String> packs;       // the language pack folders as they were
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
    const std::u16string_view key = name.str();
    std::lock_guard<std::mutex> hold(lock_);
    if (answers_.empty()) return false;
    const int64_t at = index_.Find(key, JarNameHash(key), KeyOf());
    if (at < 0 || !holds(context_)) return false;
    found = answers_[static_cast<std::size_t>(at)].found;
    return true;
  }

  void Put(const String& name, const JarLookupContext& context, const Info* found) {
    const std::u16string_view key = name.str();
    const uint64_t hash = JarNameHash(key);
    std::lock_guard<std::mutex> hold(lock_);
    if (!(context == context_)) {
      ClearAnswers();
      context_ = context;
    }
    const int64_t at = index_.Find(key, hash, KeyOf());
    if (at >= 0) {
      answers_[static_cast<std::size_t>(at)].found = found;
      return;
    }
    // Bounded: many distinct names start it afresh.
    if (answers_.size() >= kMaxAnswers) ClearAnswers();
    index_.Add(hash, static_cast<uint32_t>(answers_.size()));
    answers_.push_back(Answer{units_.size(), key.size(), found});
    units_.insert(units_.end(), key.begin(), key.end());
  }

  void Clear() {
    std::lock_guard<std::mutex> hold(lock_);
    ClearAnswers();
  }

 private:
  struct Answer {
    std::size_t at;  // of its name in units_
    std::size_t length;
    const Info* found;
  };
  struct KeyOfAnswer {
    const JarLookupCache* cache;
    std::u16string_view operator()(uint32_t position) const {
      const Answer& a = cache->answers_[position];
      return std::u16string_view(cache->units_.data() + a.at, a.length);
    }
  };
  KeyOfAnswer KeyOf() const { return KeyOfAnswer{this}; }

  void ClearAnswers() {
    answers_.clear();
    units_.clear();
    index_.Clear();
  }

  static constexpr std::size_t kMaxAnswers = 1 << 16;
  std::mutex lock_;
  JarLookupContext context_;
  // The names as asked, one after another in units_, found through index_.
  std::vector<Answer> answers_;
  std::vector<char16_t> units_;
  JarNameIndex index_;
};

}  // namespace ardel::stage::util
