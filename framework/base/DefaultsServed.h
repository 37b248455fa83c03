// The process's record of the built-in defaults that answered: each time
// Service<T>::Get() falls back to T's default it counts under "T", and each
// default member body of a services class counts under "T::member" (the
// marker ARDEL_DEFAULT_SERVED() as its first statement). Service<T>::Install
// also keeps, per T, whether T is installed now, so a whole-program test can
// tell an intended default from a seam left unwired. A counter is made once
// per key under a lock; every later count is one relaxed atomic increment.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace ardel {

class DefaultsServed {
 public:
  using Counter = std::atomic<uint64_t>;

  // The counter of `key`, made on first use; it lives as long as the
  // process.
  static Counter& CounterOf(std::string_view key) {
    Table& t = TheTable();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.counters.find(key);
    if (it == t.counters.end()) {
      t.store.emplace_back(0);
      it = t.counters.emplace(std::string(key), &t.store.back()).first;
    }
    return *it->second;
  }

  // Every key counted so far (served at least once since the last Reset).
  static std::map<std::string, uint64_t> Served() {
    Table& t = TheTable();
    std::lock_guard<std::mutex> hold(t.lock);
    std::map<std::string, uint64_t> out;
    for (const auto& [key, counter] : t.counters) {
      const uint64_t n = counter->load(std::memory_order_relaxed);
      if (n > 0) out.emplace(key, n);
    }
    return out;
  }
  // Sets every count back to 0 (the counters stay).
  static void Reset() {
    Table& t = TheTable();
    std::lock_guard<std::mutex> hold(t.lock);
    for (auto& counter : t.store) counter.store(0, std::memory_order_relaxed);
  }

  // Keeps `installed`, which answers whether the seam `name` is installed
  // now (Service<T> registers it on its first Install).
  static void AddSeam(std::string_view name, std::function<bool()> installed) {
    Table& t = TheTable();
    std::lock_guard<std::mutex> hold(t.lock);
    t.seams.emplace(std::string(name), std::move(installed));
  }
  // The seams that were ever installed in this process, and whether each is
  // installed now.
  static std::map<std::string, bool> Seams() {
    std::map<std::string, std::function<bool()>> seams;
    {
      Table& t = TheTable();
      std::lock_guard<std::mutex> hold(t.lock);
      seams = t.seams;
    }
    std::map<std::string, bool> out;
    for (const auto& [name, installed] : seams) out.emplace(name, installed());
    return out;
  }

  // "Class::member" of a member function's __PRETTY_FUNCTION__
  // ("virtual int32_t ardel::game::TownServices::CitizenCount() const" gives
  // "TownServices::CitizenCount"); the whole text when it has no such form.
  static std::string MemberKey(std::string_view pretty) {
    std::string_view s = pretty;
    if (const size_t with = s.rfind(" ["); with != std::string_view::npos && s.back() == ']') s = s.substr(0, with);
    const size_t close = s.rfind(')');
    if (close == std::string_view::npos) return std::string(pretty);
    int depth = 0;
    size_t open = close;
    for (size_t i = close + 1; i-- > 0;) {
      if (s[i] == ')') ++depth;
      if (s[i] == '(' && --depth == 0) {
        open = i;
        break;
      }
    }
    size_t begin = open;
    while (begin > 0 && (IsNameChar(s[begin - 1]) || s[begin - 1] == ':' || s[begin - 1] == '~')) --begin;
    const std::string_view qualified = s.substr(begin, open - begin);
    const size_t last = qualified.rfind("::");
    if (last == std::string_view::npos) return std::string(qualified);
    const size_t before = last == 0 ? std::string_view::npos : qualified.rfind("::", last - 1);
    return std::string(before == std::string_view::npos ? qualified : qualified.substr(before + 2));
  }
  // The unqualified name of T in the __PRETTY_FUNCTION__ of a member of a
  // template of T ("... [with T = ardel::game::TownServices]" or
  // "... [T = ardel::game::TownServices]" give "TownServices").
  static std::string TypeKey(std::string_view pretty) {
    size_t at = pretty.find("[with T = ");
    size_t skip = 10;
    if (at == std::string_view::npos) at = pretty.find("[T = "), skip = 5;
    if (at == std::string_view::npos) return std::string(pretty);
    std::string_view type = pretty.substr(at + skip);
    type = type.substr(0, type.find_first_of(";]"));
    const size_t last = type.rfind("::");
    return std::string(last == std::string_view::npos ? type : type.substr(last + 2));
  }

 private:
  struct Table {
    std::mutex lock;
    std::deque<Counter> store;
    std::map<std::string, Counter*, std::less<>> counters;
    std::map<std::string, std::function<bool()>> seams;
  };
  // Never destroyed: defaults may still be served while statics are torn
  // down at exit.
  static Table& TheTable() {
    static Table* const table = new Table();
    return *table;
  }
  static bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }
};

}  // namespace ardel

// The first statement of every default member body of a services class:
// counts one serving of "Class::member".
#define ARDEL_DEFAULT_SERVED()                                                                       \
  do {                                                                                               \
    static ::ardel::DefaultsServed::Counter& ardelDefaultServed_ =                                   \
        ::ardel::DefaultsServed::CounterOf(::ardel::DefaultsServed::MemberKey(__PRETTY_FUNCTION__)); \
    ardelDefaultServed_.fetch_add(1, std::memory_order_relaxed);                                     \
  } while (false)
