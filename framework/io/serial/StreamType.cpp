#include "framework/io/serial/StreamType.h"

#include <mutex>
#include <utility>
#include <vector>

namespace ardel::stage::util {

namespace {

std::mutex& TypesLock() {
  static std::mutex lock;
  return lock;
}

std::vector<std::pair<String, const StreamType*>>& Types() {
  static std::vector<std::pair<String, const StreamType*>> types;
  return types;
}

}  // namespace

void StreamType::RegisterType(const StreamType& type, const String& fullName) {
  RegisterTypeName(type.Type(), fullName);
  std::lock_guard<std::mutex> hold(TypesLock());
  for (auto& entry : Types()) {
    if (entry.first == fullName) {
      entry.second = &type;
      return;
    }
  }
  Types().emplace_back(fullName, &type);
}

const StreamType* StreamType::Find(const String& fullName) {
  std::lock_guard<std::mutex> hold(TypesLock());
  for (const auto& entry : Types()) {
    if (entry.first == fullName) return entry.second;
  }
  return nullptr;
}

}  // namespace ardel::stage::util
