// The base of every master record: its id (the first field of its line, -1
// until loaded), a flag set that no table fills, and the loading contract.
// A record class lists its line fields once with ARDEL_FIELDS and derives
// from RecordOf<itself>, which reads the id and then the listed fields in
// order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/data/RecordFields.h"
#include "game/data/StringArrayStream.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::game {

class BaseData {
 public:
  BaseData() = default;
  BaseData(const BaseData&) = default;
  BaseData& operator=(const BaseData&) = default;
  virtual ~BaseData() = default;

  // The record's id; -1 until loaded. Not saved with the game.
  int32_t id_ = -1;
  // Bits that no table field fills and no rule sets.
  int32_t flag_ = 0;

  int32_t GetId() const noexcept { return id_; }
  bool Check(int32_t bit) const noexcept { return (flag_ & bit) != 0; }

  // A record is never stored whole (the game stores its id): both do nothing.
  virtual void Serialize(java::io::OutputStream&) {}
  virtual void Deserialize(java::io::InputStream&) {}
  // Parses one table line (split at TAB) into this record and returns it;
  // an empty line leaves the record as it is.
  BaseData* Load(const String& line);
  // The same from a line reader already positioned at the id.
  virtual void Read(StringArrayStream&) {}
  // The start-up hook (Data::InitAllData); the base does nothing.
  virtual void NewGame() {}
  void OnCreate() {}

  // The non-empty texts of `list` joined with TAB (the form placeholder
  // arguments are passed in); empty when all are empty.
  static String GetReplaceWords(const Array<String>& list);
};

// Reads the id, then the fields C lists, in order.
template <class C>
class RecordOf : public BaseData {
 public:
  void Read(StringArrayStream& s) override {
    try {
      id_ = s.GetInt();
    } catch (const DataFieldException& e) {
      throw DataFieldException(String(u"field id, ") + e.Message());
    }
    FieldReader<C> reader(static_cast<C&>(*this), s);
    try {
      C::DescribeFields(reader);
    } catch (const DataFieldException& e) {
      throw DataFieldException(String(u"field ") + String(reader.Field()) + u", " + e.Message());
    }
  }
};

}  // namespace ardel::game
