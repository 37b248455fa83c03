// Game-data rows: entries from a list, lookups, copies, the column types and
// the stored forms of values, and the requests' fixed answers offline and
// request forms over a transport that answers from a list.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/GameDataRecord.h"
#include "framework/online/ServiceClient.h"
#include "tests/framework/online/OnlineTestSupport.h"

using namespace ardel;
using namespace online_test;
using ardel::stage::Config;
using ardel::stage::system::GameDataRecord;
using ardel::stage::system::ServiceClient;

namespace {

TEST(GameDataRecordTest, AListGivesGetAndSetEntries) {
  // Commas part the entries. One without "=" becomes a get entry, one with "=" a set entry. Names
  // are trimmed but values are not, so " s_name = Cove" gives the name "s_name" and the value "
  // Cove" with its space.
  GameDataRecord r(3, 1, u"v0, s_name = Cove,d_x= data", true);
  ASSERT_EQ(r.Entries().size(), 3u);
  EXPECT_FALSE(r.Entries()[0].toset_);
  EXPECT_EQ(r.Entries()[0].name_, u"v0");
  EXPECT_EQ(r.Entries()[1].name_, u"s_name");
  EXPECT_EQ(Str(r.GetData(u"s_name")), " Cove");
  EXPECT_EQ(r.Entries()[2].name_, u"d_x");
  EXPECT_EQ(Str(r.GetData(u"d_x")), " data");
  // Adding a name again replaces the value of its set entry, and asking again for a get entry that
  // exists adds nothing, so there are still three entries.
  r.Add(u"s_name", String(u"Bay"));
  r.Add(u"v0");
  EXPECT_EQ(r.Entries().size(), 3u);
  EXPECT_EQ(r.GetString(u"s_name"), u"Bay");
  // A get entry waits for its value; a set entry of the name answers meanwhile.
  r.Add(u"v0", int64_t{12});
  EXPECT_EQ(r.GetInteger(u"v0"), 12);
  // Now v0 has both a get entry and a set entry. Once the get entry has its value it goes first:
  // 40 is answered and no longer 12.
  r.Acquire(u"v0", Bytes("40"));
  EXPECT_EQ(r.GetInteger(u"v0"), 40);
  // An absent name is answered with the smallest number of the return type. A value that is
  // present but not a number throws instead, as "bad" shows below.
  EXPECT_EQ(r.GetInteger(u"missing"), INT32_MIN);
  EXPECT_EQ(r.GetValue(u"missing"), INT64_MIN);
  r.Add(u"bad", String(u"x"));
  EXPECT_THROW(r.GetInteger(u"bad"), Exception);
  // v0 is listed once although two entries carry it, and the names keep the order in which they
  // were first added.
  EXPECT_EQ(r.GetNames(), (std::vector<String>{u"v0", u"s_name", u"d_x", u"bad"}));
  // Copies of the set entries leave out names with a ".".
  r.Add(u"a.b", String(u"1"));
  const GameDataRecord sets = r.Copy(true);
  for (const auto& d : sets.Entries()) EXPECT_NE(d.name_, u"a.b");
  // The copy took the set entries alone, so no get entries are left in it to copy. The original
  // still has one, v0.
  EXPECT_EQ(sets.Copy(false).Entries().size(), 0u);
  EXPECT_EQ(r.Copy(false).Entries().size(), 1u);
}

TEST(GameDataRecordTest, ColumnTypesFollowTheNamePrefix) {
  struct Case {
    const char16_t* table;
    const char16_t* column;
    // The type decides how a value is stored: 1 is text, 2 is data, 0 is written as it stands, and
    // -1 means the table or column has no type.
    int32_t type;
  } cases[] = {
      {u"t_gamedata", u"  s3_title  ", 1},
      {u"t_gamedata", u"s", 1},
      {u"t_gamedata", u"str_a", 1},
      {u"t_gamedata", u"country", 1},
      {u"t_gamedata", u"d_blob", 2},
      {u"t_gamedata", u"d12", 2},
      {u"t_gamedata", u"dat_x", 2},
      {u"t_gamedata", u"dx_1", 0},
      {u"t_gamedata", u"v0", 0},
      {u"t_user", u"name", 1},
      {u"t_user", u"v0", -1},
      {u"other", u"s", -1},
  };
  // Names are trimmed before they are looked at. In t_gamedata "s" or "d" may be followed by
  // digits, so "s3_title" is 1 and "d12" is 2, while "dx_1" matches no prefix and falls to 0.
  // t_user goes by its own names, so v0 is -1 there.
  for (const auto& c : cases)
    EXPECT_EQ(ServiceClient::GetColumnType(c.table, c.column), c.type) << String(c.column).ToUtf8();
  EXPECT_EQ(ServiceClient::GetColumnType(String(), u"s"), -1);
  EXPECT_THROW(ServiceClient::GetColumnType(u"t_gamedata", u"  "), Exception);
}

TEST(GameDataRecordTest, ValuesTakeTheirStoredFormsAndComeBack) {
  struct Case {
    const char16_t* column;
    std::string value;
    std::string stored;
  } cases[] = {
      {u"s_name", "it's", "'it''s'"},
      {u"s_name", " CURRENT_TIMESTAMP() ", " CURRENT_TIMESTAMP() "},
      {u"d_x", "ab", std::string(1, '\0') + "ab"},
      {u"v0", "17", "17"},
  };
  // Text is put in quotes with inner quotes doubled, except for CURRENT_TIMESTAMP(), which stays
  // bare so the database can evaluate it. Data gets a leading zero byte, built with std::string(1,
  // '\0') because a plain literal would end at that byte.
  for (const auto& c : cases) {
    EXPECT_EQ(Str(ServiceClient::ToDBValue(u"t_gamedata", c.column, Bytes(c.value))), c.stored) << c.value;
  }
  EXPECT_EQ(Str(ServiceClient::FromDBValue(u"t_gamedata", u"d_x", Bytes(std::string(1, '\0') + "ab"))), "ab");
  const std::string big(3000, 'q');
  // The long value is marked with a leading 1 where the short one had 0. FromDBValue has to undo
  // either form, so the first byte must never be dropped or changed on the way.
  const ByteArray packed = ServiceClient::ToDBValue(u"t_gamedata", u"d_x", Bytes(big));
  EXPECT_EQ(packed[0], 1);
  EXPECT_EQ(Str(ServiceClient::FromDBValue(u"t_gamedata", u"d_x", packed)), big);
  // A UTF-8 byte order mark at the start of stored text is removed on reading.
  EXPECT_EQ(Str(ServiceClient::FromDBValue(u"t_gamedata", u"s_x", Bytes("\xEF\xBB\xBFhi"))), "hi");
  EXPECT_TRUE(ServiceClient::ToDBValue(u"t_gamedata", u"s_x", ByteArray()).IsNull());
  // Items are trimmed, and only the value of a text column is quoted: v0=3 stays bare while
  // s_name<>it's becomes s_name<>'it''s'. An item without a column, "=x", passes unchanged.
  EXPECT_EQ(ServiceClient::CorrectWhereGameData(u"v0=3, s_name<>it's,=x").ToUtf8(), "v0=3,s_name<>'it''s',=x");
  EXPECT_EQ(ServiceClient::CorrectGetGameData(u" a , b ").ToUtf8(), "a,b");
}

TEST(GameDataRecordTest, TheStoredFormReadsBack) {
  GameDataRecord r(3, 4, u"v0,s_a=x", false);
  r.SetExist(false);
  java::io::ByteArrayOutputStream out;
  r.Serialize(out);
  java::io::ByteArrayInputStream in(out.ToByteArray());
  GameDataRecord back;
  back.Deserialize(in);
  // The text form leaves out the exist flag, as the expected string below shows, so the flag is
  // compared separately. A get entry still waiting for its value is written as "null".
  EXPECT_EQ(back.ToString(), r.ToString());
  EXPECT_FALSE(back.Exist());
  EXPECT_EQ(r.ToString(), u"userId [-1] friendId [3] number [4]\nget:v0:null\nset:s_a:x");
}

// Offline mode is a static switch shared by all clients, so it is turned off before and after each
// test. Each client is new, which is why the online tests log in first.
class GameDataRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    ServiceClient::SetOfflineMode(false);
    transport = std::make_shared<ListTransport>();
    client = std::make_shared<ServiceClient>(transport, u"https://h.example.invalid/");
  }
  void TearDown() override {
    ServiceClient::SetOfflineMode(false);
    Config::ResetToDefaults();
  }
  std::shared_ptr<ListTransport> transport;
  std::shared_ptr<ServiceClient> client;
};

TEST_F(GameDataRequestTest, OfflineEachRequestAnswersItsFixedValue) {
  ServiceClient::SetOfflineMode(true);
  std::vector<GameDataRecord> rows{GameDataRecord(1, 0, u"v0", true)};
  // Offline the rows come back as they were given and keep Exist true. Online, an answer without
  // data clears that flag.
  EXPECT_EQ(client->ConnectGameData(rows).size(), 1u);
  EXPECT_TRUE(client->ConnectGameData(rows)[0].Exist()) << "the rows themselves";
  EXPECT_TRUE(client->ConnectGameDataNumbers(String()).empty());
  EXPECT_TRUE(client->ConnectGameDataSearch(String(), String(), String(), String(), 0).empty());
  auto ranking = client->ConnectGameDataRanking(String(), u"1", String(), String(), u"v0", String(), true, String());
  // Both lists are present and empty here. Online, a list the reply does not hold is left unset,
  // so callers have to check the pointer before using it.
  ASSERT_TRUE(ranking[0] && ranking[1]);
  EXPECT_TRUE(ranking[0]->empty() && ranking[1]->empty());
  EXPECT_TRUE(transport->Urls().empty());
}

TEST_F(GameDataRequestTest, RowsAreSentInKeyOrderAndGroupedByKind) {
  // Replies are used up in order, so the login's own reply has to be pushed before the one for the
  // rows.
  transport->Push("OK\n148\n1700000000000\n5\n9\n7");
  ASSERT_TRUE(client->ConnectLogin(false, false));
  // v0=1 makes the first row a set row and v1 makes the second a get row. The mode names the kinds
  // in the same order as their groups stand in the body.
  std::vector<GameDataRecord> rows{GameDataRecord(1, 0, u"v0=1", true), GameDataRecord(0, 5, u"v1", true)};
  transport->Push("OK\n");
  auto back = client->ConnectGameData(rows);
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "mode"), "set,get");
  std::string body = transport->Bodies().back();
  // With POST_MARK on, four more bytes follow the body; they are cut off so that only the rows'
  // data is left.
  if (Config::POST_MARK) body.resize(body.size() - 4);
  // set: one row (1, 0); get: one row (0, 5).
  EXPECT_EQ(body.substr(0, 4), Int32(1));
  // The count of set rows comes first, and the key of the first row, its two ids 1 and 0, starts
  // at offset 8.
  EXPECT_EQ(body.substr(8, 8), Int32(1) + Int32(0));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_FALSE(back[0].Exist());
  EXPECT_FALSE(back[1].Exist());
  // A search with a range sends its midpoint.
  transport->Push("OK\n");
  client->ConnectGameDataSearch(String(), String(), String(), String(), u"v0", INT64_MIN, 10, 21, String(), 1);
  // INT64_MIN stands for no value, so the middle of the range is sent: (10 + 21) / 2 is 15 in
  // whole numbers. In the next search both ends are 10, there is no range, and the column goes
  // alone.
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "value"), "v0,15");
  transport->Push("OK\n");
  client->ConnectGameDataSearch(String(), String(), String(), String(), u"v0", INT64_MIN, 10, 10, String(), 1);
  EXPECT_EQ(QueryValue(PlainQuery(transport->Urls().back()), "value"), "v0");
  // A ranking reply of one item fills the first list only.
  transport->Push("OK\n" + Int32(4) + Int32(0));
  // The reply holds one item of 4 bytes, a count of zero. The first list is therefore there but
  // empty, and the second, which has no item, stays unset.
  auto ranking = client->ConnectGameDataRanking(String(), u"9", String(), String(), u"v0", String(), true, String());
  ASSERT_TRUE(ranking[0]);
  EXPECT_TRUE(ranking[0]->empty());
  EXPECT_FALSE(ranking[1]);
}

// Each shorter search and ranking form sends what the full form sends with
// the defaults it stands for: no table, no column, no value, no range.
TEST_F(GameDataRequestTest, TheShorterSearchAndRankingFormsSendTheFullFormsDefaults) {
  transport->Push("OK\n148\n1700000000000\n5\n9\n7");
  ASSERT_TRUE(client->ConnectLogin(false, false));
  // The first search passes a logic of -3 and expects "0", so negative values are raised to zero.
  // The range 4 to 9 gives the midpoint 6, while the explicit 77 is sent as it is. A ranking with
  // false for its order flag asks for "DESC".
  struct Case {
    const char* name;
    std::function<void()> call;
    // Only the pairs listed here are compared, so a case says nothing about the others.
    std::map<std::string, std::string> sent;  // "" for a pair left out
  } cases[] = {
      {"search (get, where, order, count, logic)",
       [&] { client->ConnectGameDataSearch(u"v1", u"v1=2", u"v1", u"5", -3); },
       {{"mode", "search"}, {"tbname", ""}, {"get", "v1"}, {"value", ""}, {"low", ""}, {"count", "5"}, {"logic", "0"}}},
      {"search with a table",
       [&] { client->ConnectGameDataSearch(u"t_other", u"v1", u"v1=2", u"v1", u"5", 2); },
       {{"mode", "search"}, {"tbname", "t_other"}, {"value", ""}, {"high", ""}, {"logic", "2"}}},
      {"search with a column and a range",
       [&] { client->ConnectGameDataSearch(u" v1 , v2 ", String(), String(), u"v1", INT64_MIN, 4, 9, String(), 1); },
       {{"tbname", ""}, {"get", "v1,v2"}, {"value", "v1,6"}, {"low", "4"}, {"high", "9"}, {"logic", "1"}}},
      {"search with a column and a value",
       [&] { client->ConnectGameDataSearch(String(), String(), String(), u"v1", 77, 0, 0, String(), 1); },
       {{"get", "friendid,number,v0"}, {"value", "v1,77"}, {"low", "0"}, {"high", "0"}}},
      {"ranking without a table",
       [&] { client->ConnectGameDataRanking(u"9", String(), String(), u"v0", String(), false, String()); },
       {{"mode", "rank"},
        {"tbname", ""},
        {"friendid", "9"},
        {"top", "0"},
        {"self", "0"},
        {"order", "DESC"},
        {"where", "pid=" + std::to_string(Config::PID) + ",ban=0,is_alive=1"}}},
  };
  for (const Case& c : cases) {
    // Each call uses up one reply, so one is pushed per case, before the call is made.
    transport->Push("OK\n");
    c.call();
    const std::string query = PlainQuery(transport->Urls().back());
    for (const auto& [key, value] : c.sent) EXPECT_EQ(QueryValue(query, key), value) << c.name << ": " << key;
  }
}

}  // namespace
