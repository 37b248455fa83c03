// The translate cache: results by text, argument string and input device,
// each stamped with the frame it was made or last found in; an entry unused
// for 20 frames is dropped by the per-frame expiry. A lookup is one hash
// probe under the cache's one lock, never held while translating.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "framework/base/String.h"
#include "framework/text/LanguageRecords.h"

namespace ardel::stage::util {

class TranslateCacheTable {
 public:
  static constexpr int32_t EXPIRY_FRAMES = 20;

  // The cached result, its frame moved to `frame`; none on a miss.
  std::optional<String> Find(const String& source, const String& args, InputDevices device, int32_t frame);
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
    bool operator==(const Key& o) const { return device == o.device && source == o.source && args == o.args; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const noexcept {
      return k.source.Hash() * 31u + k.args.Hash() * 7u + static_cast<size_t>(k.device);
    }
  };

  std::mutex lock_;
  std::unordered_map<Key, TranslateCache, KeyHash> entries_;
};

}  // namespace ardel::stage::util
