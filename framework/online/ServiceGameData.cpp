// The service object's game-data requests through "gamedata.php": the
// combined write and read of given rows, the player's row numbers, a search
// over all players' rows and a ranking. Conditions on text columns go out in
// the stored form, quoted with doubled apostrophes.
#include <algorithm>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/StringUtil.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

// Reads big-endian values of one reply item; a short item fails.
class ItemReader {
 public:
  // Only a reference to the item is kept, so the array must outlive the reader; callers read from
  // an item of the reply list that they still hold.
  explicit ItemReader(const ByteArray& b) : b_(b) {}
  int32_t Int() {
    Need(4);
    const uint32_t v = (static_cast<uint32_t>(b_[at_]) << 24) | (static_cast<uint32_t>(b_[at_ + 1]) << 16) |
                       (static_cast<uint32_t>(b_[at_ + 2]) << 8) | static_cast<uint32_t>(b_[at_ + 3]);
    at_ += 4;
    return static_cast<int32_t>(v);
  }
  // A value is a four-byte length followed by that many bytes. A negative length yields a default
  // ByteArray and takes nothing further, while zero yields an empty range, so the position is
  // right for the next read in both cases.
  ByteArray Bytes() {
    const int32_t n = Int();
    if (n < 0) return ByteArray();
    Need(n);
    ByteArray out = ByteArray::FromRange(b_.data() + at_, b_.data() + at_ + n);
    at_ += n;
    return out;
  }

 private:
  // Runs before the bytes are touched and before the position moves, so a short item throws
  // instead of reading past its end.
  void Need(int32_t n) {
    if (n < 0 || b_.IsNull() || at_ + n > b_.Length()) throw IOException("A game-data reply item ends early.");
  }
  const ByteArray& b_;
  int32_t at_ = 0;
};

// A null array becomes the empty string, so callers can compare or append the result without a
// null check.
String GdReplyText(const ByteArray& b) {
  if (b.IsNull()) return String::Empty();
  return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length())));
}

String GdDecimal(int64_t v) { return String::FromUtf8(std::to_string(v)); }

// The order of the names matters: search and ranking replies carry values without names, and these
// are paired with this list by position.
std::vector<String> ColumnNames(const String& list) {
  std::vector<String> names;
  const Array<String> items = util::StringUtil::Split(list, u",");
  for (int32_t i = 0; i < items.Length(); ++i) names.push_back(items[i]);
  return names;
}

// Writes the high byte first, the same order in which ItemReader::Int reads.
void AppendInt(java::io::ByteArrayOutputStream& os, int32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v)};
  os.Write(ByteArray::FromRange(b, b + 4));
}

}  // namespace

// Null passes through, and a null item becomes empty text. Search and ranking use the result both
// for the query and for naming the reply values, so the two can't drift apart.
String ServiceClient::CorrectGetGameData(const String& get) {
  if (get.IsNull()) return get;
  const Array<String> items = util::StringUtil::Split(get, u",");
  std::u16string out;
  for (int32_t i = 0; i < items.Length(); ++i) {
    if (i > 0) out += u",";
    out += items[i].OrEmpty();
  }
  return String(out);
}

String ServiceClient::CorrectWhereGameData(const String& where) {
  if (where.IsNull()) return where;
  const Array<String> items = util::StringUtil::Split(where, u",");
  std::u16string out;
  for (int32_t i = 0; i < items.Length(); ++i) {
    std::u16string cond(items[i].OrEmpty());
    // The longer operators come first because "=" is also found inside "<=>" and "!=". For
    // "name!=Bob", trying "=" first would give the column "name!" instead of "name". A condition
    // with nothing before the operator, or one ending in its "=" like "name=", stays as it was
    // given.
    for (const char16_t* op : {u"<=>", u"<>", u"!=", u"="}) {
      const std::u16string o(op);
      const size_t p = cond.find(o);
      if (p == std::u16string::npos || p < 1 || cond.size() == p + 1) continue;
      const String column(cond.substr(0, p));
      if (GetColumnType(u"t_gamedata", column) != 1) continue;
      const std::string value = String(cond.substr(p + o.size())).ToUtf8();
      const ByteArray stored = ToDBValue(u"t_gamedata", column, ByteArray::FromRange(value.begin(), value.end()));
      cond = cond.substr(0, p) + o + std::u16string(GdReplyText(stored).OrEmpty());
      // Stops after one rewrite. Otherwise the "=" in the value of "name<>a=b" would be taken for
      // an operator on the next pass and the stored text converted again.
      break;
    }
    if (i > 0) out += u",";
    out += cond;
  }
  return String(out);
}

// Taking the front is sound because the list form returns one row for each row given, offline too.
GameDataRecord ServiceClient::ConnectGameData(const String& tbname, const GameDataRecord& gameData) {
  return ConnectGameData(tbname, std::vector<GameDataRecord>{gameData}).front();
}

std::vector<GameDataRecord> ServiceClient::ConnectGameData(const String& tbname,
                                                           const std::vector<GameDataRecord>& dataList) {
  if (dataList.empty() || OfflineMode()) return dataList;
  // Pointers are sorted rather than the rows, so the request has its own order while the result
  // keeps the caller's.
  std::vector<const GameDataRecord*> order;
  for (const GameDataRecord& r : dataList) order.push_back(&r);
  std::stable_sort(order.begin(), order.end(), [](const GameDataRecord* a, const GameDataRecord* b) {
    // The key is widened to 64 bits before multiplying, so a large friend id can't overflow.
    // Friend 7 with number 12 sorts as 7012.
    return static_cast<int64_t>(a->GetFriendId()) * 1000 + a->GetNumber() <
           static_cast<int64_t>(b->GetFriendId()) * 1000 + b->GetNumber();
  });
  // Group 0 holds inserts, 1 updates and 2 reads, matching the mode names below. One row can land
  // in a write group and in the read group; a row with no entries in either copy is not sent.
  std::vector<GameDataRecord> groups[3];
  for (const GameDataRecord* r : order) {
    GameDataRecord set = r->Copy(true);
    if (!set.Entries().empty()) groups[r->IsInsert() ? 0 : 1].push_back(std::move(set));
    GameDataRecord get = r->Copy(false);
    if (!get.Entries().empty()) groups[2].push_back(std::move(get));
  }
  static const char16_t* names[3] = {u"set", u"upd", u"get"};
  java::io::ByteArrayOutputStream body;
  std::u16string mode;
  for (int g = 0; g < 3; ++g) {
    // An empty group is left out of both the body and the mode, so the two stay in step. With one
    // update and two reads the mode is "upd,get" and the body holds 1, the updated row, 2 and the
    // two read rows.
    if (groups[g].empty()) continue;
    AppendInt(body, static_cast<int32_t>(groups[g].size()));
    for (const GameDataRecord& r : groups[g]) r.Pack(body);
    if (!mode.empty()) mode += u",";
    mode += names[g];
  }
  if (mode.empty()) return dataList;
  const std::vector<ByteArray> items =
      Request(String(u"gamedata.php") + MakeQuery(u"mode", String(mode)) + MakeQuery(u"tbname", tbname),
              body.ToByteArray(), true, true);
  std::vector<GameDataRecord> result;
  // Each row starts as not existing and is marked existing only when a reply item names it.
  for (const GameDataRecord& r : dataList) {
    result.push_back(r.Clone());
    result.back().SetExist(false);
  }
  for (const ByteArray& item : items) {
    if (item.IsNull() || item.Length() == 0) continue;
    ItemReader in(item);
    const int32_t user = in.Int(), friendId = in.Int(), number = in.Int();
    GameDataRecord* row = nullptr;
    for (GameDataRecord& r : result) {
      // The number must match together with either the user or the friend id; the first such row
      // takes the values.
      if (r.GetNumber() == number && (r.GetUserId() == user || r.GetFriendId() == friendId)) {
        row = &r;
        break;
      }
    }
    if (!row) throw IOException("The game-data reply names a row that was not asked for.");
    row->SetExist(true);
    const int32_t n = in.Int();
    for (int32_t i = 0; i < n; ++i) {
      const String name = GdReplyText(in.Bytes());
      const ByteArray value = in.Bytes();
      // Values are converted from their stored form by column here, whereas search and ranking add
      // the raw bytes.
      row->Acquire(name, FromDBValue(u"t_gamedata", name, value));
    }
  }
  return result;
}

std::vector<int32_t> ServiceClient::ConnectGameDataNumbers(const String& tbname) {
  if (OfflineMode()) return {};
  const std::vector<ByteArray> items = Request(
      String(u"gamedata.php") + MakeQuery(u"mode", u"num") + MakeQuery(u"tbname", tbname), ByteArray(), false, true);
  if (items.empty()) throw IOException("The game-data numbers came without a reply.");
  const String text = GdReplyText(items.front());
  std::vector<int32_t> numbers;
  // Empty text means no rows and returns before parsing; a reply without any item throws above.
  if (text.IsNullOrEmpty()) return numbers;
  const Array<String> parts = util::StringUtil::Split(text, u",");
  for (int32_t i = 0; i < parts.Length(); ++i) numbers.push_back(java::lang::JInteger::ParseInt(parts[i]));
  return numbers;
}

std::vector<GameDataRecord> ServiceClient::ConnectGameDataSearch(const String& tbname, const String& get,
                                                                 const String& where, const String& order,
                                                                 const String& column, int64_t value, int64_t low,
                                                                 int64_t high, const String& count, int32_t logic) {
  if (OfflineMode()) return {};
  const String condition =
      where.IsNull() ? String(u"pid=") + GdDecimal(Config::PID) + u",ban=0,is_alive=1,reg_friend=1" : where;
  const String columns = CorrectGetGameData(get.IsNull() ? String(u"friendid,number,v0") : get);
  // INT64_MIN marks a value that was not given. For logic 1 or 2 the middle of the range replaces
  // it: 10 to 15 gives 12. Adding half the distance to low avoids the overflow that low + high
  // could cause.
  if (value == INT64_MIN && !column.IsNull() && (logic == 1 || logic == 2) && high - low >= 1) {
    value = low + (high - low) / 2;
  }
  String cgi = String(u"gamedata.php") + MakeQuery(u"tbname", tbname) + MakeQuery(u"mode", u"search") +
               MakeQuery(u"get", columns) + MakeQuery(u"where", CorrectWhereGameData(condition)) +
               MakeQuery(u"order", order);
  if (!column.IsNull()) {
    // Without a value only the column name is sent; otherwise both go in one parameter, such as
    // "v0,12".
    cgi = cgi + MakeQuery(u"value", value == INT64_MIN ? column : column + u"," + GdDecimal(value)) +
          MakeQuery(u"low", GdDecimal(low)) + MakeQuery(u"high", GdDecimal(high));
  }
  cgi = cgi + MakeQuery(u"count", count) + MakeQuery(u"logic", logic < 0 ? String(u"0") : GdDecimal(logic));
  const std::vector<ByteArray> items = Request(cgi, ByteArray(), true, true);
  const std::vector<String> names = ColumnNames(columns);
  std::vector<GameDataRecord> rows;
  for (const ByteArray& item : items) {
    ItemReader in(item);
    // The row's key precedes the requested columns, so with the default list the friend id and
    // number arrive a second time as ordinary values.
    const int32_t friendId = in.Int(), number = in.Int();
    GameDataRecord row(friendId, number, true);
    for (const String& name : names) row.Add(name, in.Bytes());
    rows.push_back(std::move(row));
  }
  return rows;
}

std::array<std::optional<std::vector<GameDataRecord>>, 2> ServiceClient::ConnectGameDataRanking(
    const String& tbname, const String& friendId, const String& get, const String& where, const String& column,
    const String& top, bool self, const String& order) {
  std::array<std::optional<std::vector<GameDataRecord>>, 2> lists;
  // Offline both lists are present but empty; online, a list the reply doesn't hold stays without
  // a value.
  if (OfflineMode()) {
    lists[0].emplace();
    lists[1].emplace();
    return lists;
  }
  const String condition = where.IsNull() ? String(u"pid=") + GdDecimal(Config::PID) + u",ban=0,is_alive=1" : where;
  const String columns = CorrectGetGameData(get.IsNull() ? String(u"friendid,number,v0") : get);
  const String cgi = String(u"gamedata.php") + MakeQuery(u"tbname", tbname) + MakeQuery(u"mode", u"rank") +
                     MakeQuery(u"friendid", friendId) + MakeQuery(u"get", columns) +
                     MakeQuery(u"where", CorrectWhereGameData(condition)) + MakeQuery(u"column", column) +
                     MakeQuery(u"top", top.IsNull() ? String(u"0") : top) + MakeQuery(u"self", self ? u"1" : u"0") +
                     MakeQuery(u"order", order.IsNull() ? String(u"DESC") : order);
  const std::vector<ByteArray> items = Request(cgi, ByteArray(), true, true);
  // Checked before the loop because the item index is used directly on the array of two.
  if (items.size() > 2) throw IOException("The ranking reply holds more than two lists.");
  const std::vector<String> names = ColumnNames(columns);
  for (size_t i = 0; i < items.size(); ++i) {
    ItemReader in(items[i]);
    std::vector<GameDataRecord> rows;
    // One item here is a whole list, led by its row count, unlike the search reply with one row
    // per item.
    const int32_t n = in.Int();
    for (int32_t r = 0; r < n; ++r) {
      const int32_t f = in.Int(), number = in.Int(), rank = in.Int();
      GameDataRecord row(f, number, true);
      // The rank isn't among the requested columns, so it is added as decimal text under its own
      // name.
      row.Add(u"_rank", GdDecimal(rank));
      for (const String& name : names) row.Add(name, in.Bytes());
      rows.push_back(std::move(row));
    }
    lists[i] = std::move(rows);
  }
  return lists;
}

}  // namespace ardel::stage::system
