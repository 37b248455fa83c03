// The translate cache: results by text, argument string and input device,
// each stamped with the frame it was made or last found in; an entry unused
// for 20 frames is dropped by the per-frame expiry, its storage kept for the
// next one stored. A lookup is one hash probe under the cache's one lock,
// never held while translating.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/base/String.h"
#include "framework/text/LanguageRecords.h"

namespace ardel::stage::util {

class TranslateCacheTable {
 public:
  static constexpr int32_t EXPIRY_FRAMES = 20;

  // The cached result, its frame moved to `frame`; none on a miss.
  std::optional<String> Find(const String& source, const String& args, InputDevices device, int32_t frame);
  // The same lookup without a copy where none is needed: SOURCE when the
  // cached result is the source text itself, STORED when it differs and is
  // copied into `into` (whose buffer is reused), MISS on a miss.
  enum class Hit { MISS, SOURCE, STORED };
  Hit Find(const String& source, const String& args, InputDevices device, int32_t frame, String& into);
  void Store(const String& source, const String& args, InputDevices device, const String& result, int32_t frame);
  // Drops every entry made or found 20 or more frames before `frame`.
  void RemoveExpired(int32_t frame);
  void Clear();
  size_t Size();

 private:
  struct Key {
    String source;
    String args;
    InputDevices device;
  };
  // A lookup refers to the caller's texts instead of copying them.
  struct Probe {
    const String& source;
    const String& args;
    InputDevices device;
  };
  static size_t HashOf(const String& source, const String& args, InputDevices device) noexcept {
    return source.Hash() * 31u + args.Hash() * 7u + static_cast<size_t>(device);
  }
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const Key& k) const noexcept { return HashOf(k.source, k.args, k.device); }
    size_t operator()(const Probe& k) const noexcept { return HashOf(k.source, k.args, k.device); }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
      return a.device == b.device && a.source == b.source && a.args == b.args;
    }
  };

  using Entries = std::unordered_map<Key, TranslateCache, KeyHash, KeyEqual>;
  // The most expired entries kept for the next stores.
  static constexpr size_t SPARE_NODES = 64;

  std::mutex lock_;
  Entries entries_;
  // Expired entries taken out of the table with their storage: a text that
  // changes now and then (a sum of money) stores a new entry as an old one
  // expires, and takes up the old one's.
  std::vector<Entries::node_type> spareNodes_;
};

}  // namespace ardel::stage::util
