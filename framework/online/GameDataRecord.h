// One row of the service's game-data tables as the client sees it: the
// owner (user id and friend id), the row number, the columns to write ("set"
// entries), the columns to read ("get" entries) and what the server sent
// back for them.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/serial/ISerializable.h"

namespace ardel::stage::system {

class GameDataRecord : public util::ISerializable {
 public:
  struct Data {
    String name_;
    ByteArray value_;
    bool toset_ = false;
    bool acquired_ = false;
  };

  GameDataRecord() = default;
  GameDataRecord(int32_t friendId, int32_t number, bool insert)
      : friendId_(friendId), number_(number), isInsert_(insert) {}
  // The service's own friend id; fails with the parse error without one.
  GameDataRecord(int32_t number, bool insert);
  GameDataRecord(int32_t number, const String& list, bool insert);
  GameDataRecord(int32_t friendId, int32_t number, const String& list, bool insert);

  // "name" items become get entries, "name=value" items set entries.
  void AddList(const String& list);
  void Add(const String& name);
  void Add(const String& name, const String& value);
  void Add(const String& name, const ByteArray& data);
  void Add(const String& name, int64_t value);
  void Acquire(const String& name, const ByteArray& data);

  bool Contains(const String& name) const;
  bool TryGetData(const String& name, ByteArray& to, const ByteArray& def) const;
  bool TryGetInteger(const String& name, int32_t& to, int32_t def) const;
  bool TryGetValue(const String& name, int64_t& to, int64_t def) const;
  bool TryGetString(const String& name, String& to, const String& def) const;
  ByteArray GetData(const String& name) const;
  int32_t GetInteger(const String& name) const;
  int64_t GetValue(const String& name) const;
  String GetString(const String& name) const;
  int32_t GetUserId() const { return userId_; }
  int32_t GetFriendId() const { return friendId_; }
  int32_t GetNumber() const { return number_; }
  bool Exist() const { return exist_; }
  bool IsInsert() const { return isInsert_; }
  void SetExist(bool exist) { exist_ = exist; }
  void SetUserId(int32_t id) { userId_ = id; }
  std::vector<String> GetNames() const;
  const std::vector<Data>& Entries() const { return dataSet_; }
  String ToString() const;

  GameDataRecord Copy(bool to_set) const;
  GameDataRecord Copy() const;
  GameDataRecord Clone() const { return Copy(); }

  // The request form: owner, number, count, then per entry the name and the
  // stored form of its value (-1 for none), all big-endian.
  void Pack(java::io::OutputStream& os) const;
  void Serialize(java::io::OutputStream& stream) const override;
  void Deserialize(java::io::InputStream& stream) override;

 private:
  const Data* Find(const String& name) const;

  int32_t userId_ = -1;
  int32_t friendId_ = -1;
  int32_t number_ = 0;
  std::vector<Data> dataSet_;
  bool exist_ = true;
  bool isInsert_ = true;
};

}  // namespace ardel::stage::system
