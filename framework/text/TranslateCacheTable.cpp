// The translate cache with its 20-frame expiry.
#include "framework/text/TranslateCacheTable.h"

namespace ardel::stage::util {

// Caches translation results under source, arguments and device, and drops those that have gone
// unused. This lookup wraps the one with Hit, which stamps the entry with the frame so that
// RemoveExpired spares it. Store overwrites an equal key, or else builds its entry in a spare node
// that RemoveExpired set aside, when there is one. One mutex guards both the table and the spare
// nodes, and each public operation takes it once.
std::optional<String> TranslateCacheTable::Find(const String& source, const String& args, InputDevices device,
                                                int32_t frame) {
  String stored;
  switch (Find(source, args, device, frame, stored)) {
    case Hit::SOURCE:
      return source;
    case Hit::STORED:
      return stored;
    case Hit::MISS:
      break;
  }
  return std::nullopt;
}

TranslateCacheTable::Hit TranslateCacheTable::Find(const String& source, const String& args, InputDevices device,
                                                   int32_t frame, String& into) {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = entries_.find(Probe{source, args, device});
  if (it == entries_.end()) return Hit::MISS;
  it->second.frame_ = frame;
  // `into` is written only for STORED; on SOURCE and MISS it keeps its old content.
  if (it->second.result_ == source) return Hit::SOURCE;
  into = it->second.result_;
  return Hit::STORED;
}

void TranslateCacheTable::Store(const String& source, const String& args, InputDevices device, const String& result,
                                int32_t frame) {
  // The entry is filled before the lock is taken, which keeps these assignments out of the locked
  // part.
  TranslateCache entry;
  entry.device_ = device;
  entry.source_ = source;
  entry.result_ = result;
  entry.args_ = args;
  entry.frame_ = frame;
  std::lock_guard<std::mutex> guard(lock_);
  if (auto it = entries_.find(Probe{source, args, device}); it != entries_.end()) {
    it->second = std::move(entry);
    return;
  }
  if (spareNodes_.empty()) {
    entries_.emplace(Key{source, args, device}, std::move(entry));
    return;
  }
  Entries::node_type node = std::move(spareNodes_.back());
  spareNodes_.pop_back();
  // A key may be changed only while its node is outside the map; inserting the node then files it
  // under the new hash.
  node.key() = Key{source, args, device};
  node.mapped() = std::move(entry);
  entries_.insert(std::move(node));
}

void TranslateCacheTable::RemoveExpired(int32_t frame) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 100 stays through frame 119 and goes in 120, where the
    // difference reaches 20.
    if (frame - it->second.frame_ < EXPIRY_FRAMES) {
      ++it;
      continue;
    }
    if (spareNodes_.size() == SPARE_NODES) {
      it = entries_.erase(it);
      continue;
    }
    if (spareNodes_.capacity() < SPARE_NODES) spareNodes_.reserve(SPARE_NODES);
    // The iterator moves on before its node is taken out, since extraction invalidates iterators
    // to that element.
    Entries::node_type node = entries_.extract(it++);
    // The texts it held are let go of now, as an erased entry's are.
    node.key() = Key{};
    node.mapped() = TranslateCache{};
    spareNodes_.push_back(std::move(node));
  }
}

void TranslateCacheTable::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  entries_.clear();
  spareNodes_.clear();
}

size_t TranslateCacheTable::Size() {
  std::lock_guard<std::mutex> guard(lock_);
  return entries_.size();
}

}  // namespace ardel::stage::util
