// The translate cache with its 20-frame expiry.
#include "framework/text/TranslateCacheTable.h"

namespace ardel::stage::util {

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
  if (it->second.result_ == source) return Hit::SOURCE;
  into = it->second.result_;
  return Hit::STORED;
}

void TranslateCacheTable::Store(const String& source, const String& args, InputDevices device, const String& result,
                                int32_t frame) {
  TranslateCache entry;
  entry.device_ = device;
  entry.source_ = source;
  entry.result_ = result;
  entry.args_ = args;
  entry.frame_ = frame;
  Key key{source, args, device};
  std::lock_guard<std::mutex> guard(lock_);
  entries_.insert_or_assign(std::move(key), std::move(entry));
}

void TranslateCacheTable::RemoveExpired(int32_t frame) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto it = entries_.begin(); it != entries_.end();)
    it = frame - it->second.frame_ >= EXPIRY_FRAMES ? entries_.erase(it) : std::next(it);
}

void TranslateCacheTable::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  entries_.clear();
}

size_t TranslateCacheTable::Size() {
  std::lock_guard<std::mutex> guard(lock_);
  return entries_.size();
}

}  // namespace ardel::stage::util
