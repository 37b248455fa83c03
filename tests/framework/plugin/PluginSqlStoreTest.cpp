// The local SQL store's record packing and its calls: the record bytes of
// each tag, the round trip of every kind of value, damaged records and
// replies refused without reading past their end, and what reaches the
// plugin's class on a device, in the editor and without a bridge.
#include <gtest/gtest.h>

#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/plugin/ArdelPlugin.h"
#include "framework/plugin/SqlRecords.h"
#include "tests/framework/plugin/FakeAndroid.h"

using namespace ardel;
using namespace ardel::stage::native;
using ardel::testing::plugin::DeviceTest;

namespace {

ByteArray Bytes(std::initializer_list<uint8_t> b) { return ByteArray(b); }

}  // namespace

TEST(SqlRecordsTest, EachTagPacksToItsBytes) {
  struct Case {
    const char* what;
    SqlRow row;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"integer", {{u"id", int32_t{5}}}, {0, 0, 0, 2, 'i', 'd', 0, 0, 0, 0, 5}},
      {"null", {{u"x", std::monostate{}}}, {0, 0, 0, 1, 'x', 3}},
      {"null string", {{u"x", String()}}, {0, 0, 0, 1, 'x', 3}},
      {"string", {{u"a", String(u"hi")}}, {0, 0, 0, 1, 'a', 1, 0, 0, 0, 2, 'h', 'i'}},
      {"bytes", {{u"b", Bytes({9, 8})}}, {0, 0, 0, 1, 'b', 2, 0, 0, 0, 2, 9, 8}},
      {"null name", {{String(), int32_t{-1}}}, {0xff, 0xff, 0xff, 0xff, 0, 0xff, 0xff, 0xff, 0xff}},
      {"two entries in order",
       {{u"b", int32_t{1}}, {u"a", std::monostate{}}},
       {0, 0, 0, 1, 'b', 0, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 3}},
      {"no entries", {}, {}},
  };
  for (const Case& c : cases) {
    const ByteArray packed = ArdelPlugin::PackRecords(c.row);
    EXPECT_EQ(packed.ToVector(), c.bytes) << c.what;
    // A null string is read back as the null it was packed as.
    const bool nullString = c.row.Count() && std::holds_alternative<String>(c.row.Entries()[0].second) &&
                            std::get<String>(c.row.Entries()[0].second).IsNull();
    const SqlRow expected = nullString ? SqlRow{{u"x", std::monostate{}}} : c.row;
    EXPECT_EQ(SqlRecords::Unpack(packed), expected) << c.what << ": read back";
  }
}

TEST(SqlRecordsTest, EveryKindOfValueRoundTrips) {
  const SqlRow row{{u"int", int32_t{-2147483647 - 1}},
                   {u"text", String(u"日本語 'quoted'; DROP TABLE club_user")},
                   {u"empty", String(u"")},
                   {u"bytes", Bytes({0, 1, 255})},
                   {u"no bytes", ByteArray(0)},
                   {u"none", std::monostate{}},
                   {String(), String(u"a null name")}};
  const SqlRow back = SqlRecords::Unpack(ArdelPlugin::PackRecords(row));
  EXPECT_EQ(back, row);
  ASSERT_TRUE(back.Has(String()));
  EXPECT_EQ(std::get<String>(*back.Find(String())), u"a null name");
  // And as a reply of rows.
  const std::vector<SqlRow> rows{row, SqlRow{{u"id", int32_t{7}}}, SqlRow{}};
  EXPECT_EQ(SqlRecords::UnpackReply(SqlRecords::PackReply(rows)), rows);
}

TEST(SqlRecordsTest, OnlyThePackableKindsArePacked) {
  struct Case {
    const char* what;
    SqlValue value;
    bool packed;
  } cases[] = {
      {"32-bit integer", int32_t{3}, true},
      {"64-bit integer", int64_t{3}, false},
      {"double", 1.5, false},
      {"boolean", true, false},
      {"string", String(u"s"), true},
      {"null", std::monostate{}, true},
  };
  for (const Case& c : cases) {
    const SqlRow row{{u"ok", int32_t{1}}, {u"v", c.value}};
    if (c.packed) {
      EXPECT_NO_THROW(ArdelPlugin::PackRecords(row)) << c.what;
    } else {
      EXPECT_THROW(ArdelPlugin::PackRecords(row), InvalidCastException) << c.what;
    }
  }
}

TEST(SqlRecordsTest, ADamagedRecordIsRefusedWithoutReadingPastItsEnd) {
  const SqlRow row{{u"id", int32_t{5}}, {u"name", String(u"あいう")}, {u"blob", Bytes({1, 2, 3})}};
  const std::vector<uint8_t> whole = ArdelPlugin::PackRecords(row).ToVector();
  // Every cut that ends inside an entry fails; a cut between entries is a
  // shorter row.
  std::vector<size_t> between{0};
  for (int32_t n = 1; n <= row.Count(); ++n) {
    SqlRow part;
    for (int32_t i = 0; i < n; ++i) part.Set(row.Entries()[i].first, row.Entries()[i].second);
    between.push_back(ArdelPlugin::PackRecords(part).Length());
  }
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    // The record lies inside a larger buffer: a read past the cut would see
    // the rest of it.
    ByteArray buffer = ByteArray::FromVector(whole);
    const ByteArray record = ByteArray::FromRange(buffer.begin(), buffer.begin() + cut);
    if (std::find(between.begin(), between.end(), cut) != between.end()) {
      EXPECT_NO_THROW(SqlRecords::Unpack(record)) << cut;
    } else {
      EXPECT_THROW(SqlRecords::Unpack(record), EOFException) << "cut at " << cut;
    }
  }
  // A length far beyond the record, and a negative one that is not -1.
  EXPECT_THROW(SqlRecords::Unpack(Bytes({0x7f, 0xff, 0xff, 0xff, 'a'})), EOFException);
  EXPECT_THROW(SqlRecords::Unpack(Bytes({0, 0, 0, 1, 'a', 1, 0x7f, 0, 0, 0, 'x'})), EOFException);
  EXPECT_ANY_THROW(SqlRecords::Unpack(Bytes({0xff, 0xff, 0xff, 0xfe, 'a'})));
  // A reply whose row is longer than what follows, or whose length is cut.
  EXPECT_THROW(SqlRecords::UnpackReply(Bytes({0, 0, 0, 9, 0, 0, 0, 1, 'x', 3})), EOFException);
  EXPECT_THROW(SqlRecords::UnpackReply(Bytes({0, 0})), EOFException);
  EXPECT_THROW(SqlRecords::UnpackReply(Bytes({0xff, 0xff, 0xff, 0xff})), EOFException);
}

TEST(SqlRecordsTest, RepliesReadAsThePluginWritesThem) {
  EXPECT_TRUE(SqlRecords::UnpackReply(ByteArray(0)).empty()) << "zero bytes: no rows";
  // The same key twice keeps the second value.
  const ByteArray twice = Bytes({0, 0, 0, 1, 'k', 0, 0, 0, 0, 1, 0, 0, 0, 1, 'k', 1, 0, 0, 0, 1, 'z'});
  EXPECT_EQ(SqlRecords::Unpack(twice), (SqlRow{{u"k", String(u"z")}}));
  // An unknown tag sets nothing; the next byte starts the next key.
  const ByteArray unknown = Bytes({0, 0, 0, 1, 'u', 9, 0, 0, 0, 1, 'v', 0, 0, 0, 0, 4});
  EXPECT_EQ(SqlRecords::Unpack(unknown), (SqlRow{{u"v", int32_t{4}}}));
}

using PluginSqlStoreTest = DeviceTest;

TEST_F(PluginSqlStoreTest, TheCallsReachThePluginsClassWithThePackedRow) {
  fake_->answers["ardel.android.plugin.Utility.InsertSQL"] = JavaValue();
  fake_->answers["ardel.android.plugin.Utility.UpdateSQL"] = JavaValue();
  fake_->answers["ardel.android.plugin.Utility.DeleteSQL"] = JavaValue();
  fake_->answers["ardel.android.plugin.Utility.SelectSQL"] =
      JavaValue(SqlRecords::PackReply({SqlRow{{u"account", String(u"abc")}}, SqlRow{{u"account", String(u"d")}}}));
  Start();
  const SqlRow row{{u"id", int32_t{5}}};
  ArdelPlugin::InsertSQL(u"club_user", row);
  ArdelPlugin::UpdateSQL(u"club_user", row, u"id=?", Array<String>{u"4"});
  ArdelPlugin::DeleteSQL(u"club_user", u"id=?", Array<String>{u"5"});
  const auto rows = ArdelPlugin::SelectSQL(u"club_user", String(), String());
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ(std::get<String>(*(*rows)[1].Find(u"account")), u"d");
  EXPECT_TRUE(ArdelPlugin::ExistsSQL(u"club_user", u"account=abc"));
  const auto calls = fake_->Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].member, "ardel.android.plugin.Utility.InsertSQL");
  EXPECT_EQ(calls[0].args[0].As<String>(), u"club_user");
  EXPECT_TRUE(ElementsEqual(calls[0].args[1].As<ByteArray>(), ArdelPlugin::PackRecords(row)));
  EXPECT_EQ(calls[1].args[2].As<String>(), u"id=?");
  ASSERT_EQ(calls[1].args[3].As<Array<String>>().Length(), 1);
  EXPECT_EQ(calls[1].args[3].As<Array<String>>()[0], u"4");
  EXPECT_EQ(calls[2].args.size(), 3u);
  // The existence test asks for the column its condition names.
  EXPECT_EQ(calls[4].member, "ardel.android.plugin.Utility.SelectSQL");
  EXPECT_EQ(calls[4].args[1].As<String>(), u"account");
  EXPECT_EQ(calls[4].args[2].As<String>(), u"account=abc");
  for (const auto& c : calls) EXPECT_EQ(c.thread, std::this_thread::get_id()) << "on the UI thread";
}

TEST_F(PluginSqlStoreTest, RepliesAndRefusalsOfTheSelects) {
  Start();
  // An empty reply: no rows, yet something exists.
  fake_->answers["ardel.android.plugin.Utility.SelectSQL"] = JavaValue(ByteArray(0));
  EXPECT_TRUE(ArdelPlugin::ExistsSQL(u"club_user", String()));
  EXPECT_TRUE(ArdelPlugin::SelectSQL(u"club_user", String(), String())->empty());
  EXPECT_TRUE(fake_->Calls().back().args[1].IsNull()) << "no condition, no column";
  // No reply.
  fake_->answers["ardel.android.plugin.Utility.SelectSQL"] = JavaValue();
  EXPECT_FALSE(ArdelPlugin::ExistsSQL(u"club_user", String()));
  EXPECT_FALSE(ArdelPlugin::SelectSQL(u"club_user", String(), String()).has_value());
  // A condition without "=" and a row that cannot be packed send nothing.
  fake_->Forget();
  EXPECT_THROW(ArdelPlugin::ExistsSQL(u"club_user", u"account"), ArgumentException);
  EXPECT_THROW(ArdelPlugin::InsertSQL(u"club_user", SqlRow{{u"n", int64_t{1}}}), InvalidCastException);
  EXPECT_TRUE(fake_->Calls().empty());
  // A damaged reply is the stream's end-of-data error.
  fake_->answers["ardel.android.plugin.Utility.SelectSQL"] = JavaValue(Bytes({0, 0, 0, 5, 1}));
  EXPECT_THROW(ArdelPlugin::SelectSQL(u"club_user", String(), String()), EOFException);
}

TEST_F(PluginSqlStoreTest, TheEditorAndABuildWithoutABridgeSendNothing) {
  Start();
  stage::Config::STAGE_EDITOR = true;
  ArdelPlugin::InsertSQL(u"t", SqlRow{{u"a", int32_t{1}}});
  ArdelPlugin::UpdateSQL(u"t", SqlRow{{u"a", int32_t{1}}}, String(), Array<String>());
  ArdelPlugin::DeleteSQL(u"t", String(), Array<String>());
  EXPECT_FALSE(ArdelPlugin::ExistsSQL(u"t", String()));
  EXPECT_FALSE(ArdelPlugin::SelectSQL(u"t", String(), String()).has_value());
  EXPECT_TRUE(fake_->Calls().empty());
  stage::Config::STAGE_EDITOR = false;
  Service<JavaBridgeServices>::Install(nullptr);
  ArdelPlugin::InsertSQL(u"t", SqlRow{{u"a", int32_t{1}}});
  EXPECT_FALSE(ArdelPlugin::SelectSQL(u"t", String(), String()).has_value());
  EXPECT_TRUE(fake_->Calls().empty());
}
