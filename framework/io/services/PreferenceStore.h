// The host's key-value preference store: int, float and string values under
// text keys, kept until deleted and written to disk by Save. Keys are used as
// given (the framework's prefixed wrapper sits on top of this store).
//
// Each value keeps its type: a getter of another type than the stored value
// answers its default, as for a missing key. The platform layer installs the
// store of the host; until then (and in tests) the built-in store keeps the
// values in memory for the run and Save writes nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <variant>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::io {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // An absent key is an argument-null error in every operation.
  virtual bool HasKey(const String& key) = 0;
  virtual int32_t GetInt(const String& key, int32_t defaultValue) = 0;
  virtual float GetFloat(const String& key, float defaultValue) = 0;
  virtual String GetString(const String& key, const String& defaultValue) = 0;
  int32_t GetInt(const String& key) { return GetInt(key, 0); }
  float GetFloat(const String& key) { return GetFloat(key, 0.0f); }
  String GetString(const String& key) { return GetString(key, String::Empty()); }
  virtual void SetInt(const String& key, int32_t value) = 0;
  virtual void SetFloat(const String& key, float value) = 0;
  // An absent value is stored as the empty text.
  virtual void SetString(const String& key, const String& value) = 0;
  virtual void DeleteKey(const String& key) = 0;
  virtual void DeleteAll() = 0;
  // Writes the store to disk; a failure is an I/O error and the values stay.
  virtual void Save() = 0;

  // The store in force: the installed one, else the built-in in-memory store.
  static std::shared_ptr<PreferenceStore> Instance();
  // Installs the host's store (absent: back to the built-in one).
  static void Install(std::shared_ptr<PreferenceStore> store);

 private:
};

// The values in memory, guarded by a lock so that any thread may use them.
// Save does nothing; stores that persist derive from it and write Snapshot().
class MemoryPreferenceStore : public PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, String>;
  using Values = std::map<String, Value>;

  MemoryPreferenceStore() = default;
  explicit MemoryPreferenceStore(Values values) : values_(std::move(values)) {}

  bool HasKey(const String& key) override {
    std::lock_guard<std::mutex> hold(lock_);
    return values_.count(Checked(key)) != 0;
  }
  int32_t GetInt(const String& key, int32_t defaultValue) override { return Get<int32_t>(key, defaultValue); }
  float GetFloat(const String& key, float defaultValue) override { return Get<float>(key, defaultValue); }
  String GetString(const String& key, const String& defaultValue) override { return Get<String>(key, defaultValue); }
  using PreferenceStore::GetFloat;
  using PreferenceStore::GetInt;
  using PreferenceStore::GetString;
  void SetInt(const String& key, int32_t value) override { Set(key, Value(value)); }
  void SetFloat(const String& key, float value) override { Set(key, Value(value)); }
  void SetString(const String& key, const String& value) override {
    Set(key, Value(value.IsNull() ? String::Empty() : value));
  }
  void DeleteKey(const String& key) override {
    std::lock_guard<std::mutex> hold(lock_);
    values_.erase(Checked(key));
  }
  void DeleteAll() override {
    std::lock_guard<std::mutex> hold(lock_);
    values_.clear();
  }
  void Save() override {}

  // A copy of every value.
  Values Snapshot() const {
    std::lock_guard<std::mutex> hold(lock_);
    return values_;
  }

 protected:
  // Replaces every value (a store loading its file).
  void Replace(Values values) {
    std::lock_guard<std::mutex> hold(lock_);
    values_ = std::move(values);
  }

 private:
  static const String& Checked(const String& key) {
    if (key.IsNull()) throw ArgumentNullException("key");
    return key;
  }
  template <class T>
  T Get(const String& key, const T& defaultValue) {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = values_.find(Checked(key));
    if (it == values_.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
  }
  void Set(const String& key, Value value) {
    std::lock_guard<std::mutex> hold(lock_);
    values_[Checked(key)] = std::move(value);
  }

  mutable std::mutex lock_;
  Values values_;
};

}  // namespace ardel::stage::io

// Until the host's store is installed, the store keeps the values in memory.
template <>
struct ardel::ServiceDefault<ardel::stage::io::PreferenceStore> {
  using Type = ardel::stage::io::MemoryPreferenceStore;
};

namespace ardel::stage::io {

inline std::shared_ptr<PreferenceStore> PreferenceStore::Instance() { return Service<PreferenceStore>::Get(); }
inline void PreferenceStore::Install(std::shared_ptr<PreferenceStore> store) {
  Service<PreferenceStore>::Install(std::move(store));
}

}  // namespace ardel::stage::io
