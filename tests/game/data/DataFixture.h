// Shared helpers of the master-data tests: tables held in memory, the
// test-only folder reader, the bundled archive as the boot step reads it, and
// a writer of a record back into its table line.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/data/Data.h"
#include "game/data/RecordFields.h"

namespace ardel::game::testing {

// Tables in memory: every table is present and empty unless set, or missing
// when marked so.
class MemoryTables : public TableSource {
 public:
  MemoryTables& Set(const std::string& name, std::string text) {
    texts_[name] = std::move(text);
    return *this;
  }
  MemoryTables& Missing(const std::string& name) {
    missing_.insert(name);
    return *this;
  }
  std::optional<std::string> Read(const char* name) const override {
    if (missing_.count(name)) return std::nullopt;
    auto it = texts_.find(name);
    return it == texts_.end() ? std::string() : it->second;
  }

 private:
  std::map<std::string, std::string> texts_;
  std::set<std::string> missing_;
};

// The test-only switch: tables read from a folder of tab-separated files
// (production reads only the archive).
class FolderTables : public TableSource {
 public:
  explicit FolderTables(std::string dir) : dir_(std::move(dir)) {}
  std::optional<std::string> Read(const char* name) const override {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string dir_;
};

inline void LoadAndInit(const TableSource& source) {
  int32_t progress = 0;
  Data::GetInstance().Load(source, progress);
  Data::GetInstance().InitAllData();
}

inline ByteArray ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string b = s.str();
  ByteArray bytes(static_cast<int32_t>(b.size()));
  for (size_t i = 0; i < b.size(); ++i) bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(b[i]);
  return bytes;
}

// A byte array's bytes, for comparing written forms.
inline std::vector<uint8_t> Bytes(const ByteArray& a) { return std::vector<uint8_t>(a.begin(), a.end()); }

// The boot step's loading: the packed archive's bytes, then the start-up pass.
inline int32_t LoadBundled() {
  int32_t progress = 0;
  Data::GetInstance().Load(ReadBytes(ARDEL_GAME_XLS), progress);
  Data::GetInstance().InitAllData();
  return progress;
}

// Writes a record back as its table line (id, then the listed fields).
template <class C>
class LineWriter {
 public:
  explicit LineWriter(std::string& out) : out_(out) {}
  template <class T>
  void operator()(const char16_t*, T C::*member, const MemberFlags& = {}) {
    out_ += '\t';
    Put(record_->*member);
  }
  const C* record_ = nullptr;

 private:
  void Put(int32_t v) { out_ += std::to_string(v); }
  void Put(bool v) { out_ += v ? "0" : "1"; }
  void Put(const String& v) { out_ += v.IsNull() ? "" : v.ToUtf8(); }
  template <class E>
  requires std::is_enum_v<E>
  void Put(E v) {
    const int32_t n = static_cast<int32_t>(v);
    Put(n == static_cast<int32_t>(E::MAX_ID) ? -1 : n);
  }
  template <class T>
  void Put(const Array<T>& a) {
    if (a == nullptr) {
      out_ += "-1";
      return;
    }
    out_ += std::to_string(a.Length());
    for (const T& e : a) {
      out_ += '\t';
      Put(e);
    }
  }
  std::string& out_;
};

template <class C>
std::string ToLine(const C& record) {
  std::string out = std::to_string(record.id_);
  LineWriter<C> w(out);
  w.record_ = &record;
  C::DescribeFields(w);
  return out;
}

}  // namespace ardel::game::testing
