// The plugin's local SQL store: a row's record and a select reply unpacked
// (what unpacks packs again to bytes that unpack the same), and the store's
// condition language, each condition read against a table of a few rows
// with a record of the input inserted and updated. The input is the
// condition, a zero byte, then the record.
#include <algorithm>
#include <string>

#include "framework/plugin/SqlRecords.h"
#include "platform/plugin/DesktopSqlStore.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_sql_records {

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::stage::native::SqlRecords;
using ardel::stage::native::SqlRow;

SqlRow Resident() { return {{u"id", int32_t(7)}, {u"name", String(u"潮見 春")}, {u"face", ByteArray({1, 2, 3})}}; }
SqlRow Other() { return {{u"id", int32_t(-1)}, {u"name", String()}, {String(), std::monostate()}}; }

ByteArray Input(const std::string& condition, const ByteArray& record) {
  ByteArray out = ardel::fuzz::Bytes(condition + std::string(1, '\0'));
  std::vector<uint8_t> all(out.begin(), out.end());
  all.insert(all.end(), record.begin(), record.end());
  return ByteArray::FromRange(all.begin(), all.end());
}

ardel::fuzz::Seeds Seeds() {
  const ByteArray resident = SqlRecords::Pack(Resident());
  return {Input("id = ?", resident),
          Input("NOT (name LIKE '潮%' OR id >= 3) AND face IS NOT NULL", SqlRecords::Pack({{u"id", int32_t(8)}})),
          Input("(id <> -1) and name == ?", SqlRecords::PackReply({Resident(), Resident()})),
          Input("", SqlRecords::Pack(Other())), SqlRecords::PackReply({Resident(), Other()})};
}

void One(const ByteArray& input) {
  // The records.
  try {
    const SqlRow row = SqlRecords::Unpack(input);
    try {
      ardel::fuzz::Check(SqlRecords::Unpack(SqlRecords::Pack(row)) == row, "a row packs to bytes that unpack the same");
    } catch (const ardel::Exception&) {
      // A value of a kind that cannot be packed is refused so.
    }
  } catch (const ardel::Exception&) {
  }
  try {
    const auto rows = SqlRecords::UnpackReply(input);
    ardel::fuzz::Check(rows.size() <= static_cast<size_t>(input.Length()) / 4, "each row of a reply takes bytes");
  } catch (const ardel::Exception&) {
  }
  // The store.
  const auto zero = std::find(input.begin(), input.end(), uint8_t(0));
  const String condition = String::FromUtf8(std::string(input.begin(), zero));
  const ByteArray record = zero == input.end() ? ByteArray(0) : ByteArray::FromRange(zero + 1, input.end());
  ardel::platform::DesktopSqlStore store(":memory:");
  store.Insert(u"residents", SqlRecords::Pack(Resident()));
  store.Insert(u"residents", SqlRecords::Pack({{u"id", int32_t(3)}, {u"name", String(u"x")}}));
  const Array<String> args({u"7", u"x"});
  try {
    store.Insert(u"residents", record);
  } catch (const ardel::Exception&) {
  }
  try {
    (void)SqlRecords::UnpackReply(store.Select(u"residents", u"", condition));
  } catch (const ardel::Exception&) {
  }
  try {
    (void)store.Select(u"residents", u"id,name", condition);
  } catch (const ardel::Exception&) {
  }
  for (const Array<String>& given : {Array<String>(), args}) {
    try {
      store.Update(u"residents", SqlRecords::Pack({{u"name", String(u"y")}}), condition, given);
    } catch (const ardel::Exception&) {
    }
    try {
      store.Delete(u"residents", condition, given);
    } catch (const ardel::Exception&) {
    }
  }
}

}  // namespace fuzz_sql_records

ARDEL_FUZZ_TARGET(sql_records, fuzz_sql_records::Seeds, fuzz_sql_records::One);
