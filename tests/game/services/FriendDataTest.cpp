// Friend records and the friend manager's rules: the text form of a friend
// with its name's end mark; the save block's two lists packed and read back;
// a refresh's play-time sums (a friend's minutes going down add nothing, a
// new friend adds all of its minutes, a new request none, a friend gone is
// marked); the play-time bonus at its boundaries; the play-time counter;
// the registered name's checks; the gradient's bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/services/FriendData.h"

using namespace ardel;
using ardel::game::Friend;
using ardel::game::FriendData;
using ardel::game::FriendPlayTimeData;

namespace {

std::string U(const String& s) { return s.IsNull() ? std::string("<none>") : s.ToUtf8(); }

// The text is id, name, state, minutes and updated flag, split at "|". Fields left off the end
// take defaults: "12345" alone gives an empty name, state 1 and two zeros. The name is
// percent-encoded UTF-8 with "+" for a space, and gets a "\b" end mark after decoding. "Hana%08"
// already decodes to a name ending in "\b", so no second mark is added.
TEST(FriendRecordTest, TheTextForm) {
  struct Case {
    const char* text;
    std::string id, name;
    int32_t state, minute, updated;
  } cases[] = {
      {"12345|Taro%20Y|3|120|1", "12345", "Taro Y\b", 3, 120, 1},
      {"12345", "12345", "\b", 1, 0, 0},
      {"7|%E6%BD%AE%E8%A6%8B+%E3%81%B2%E3%81%BE%E3%82%8F%E3%82%8A|1|5", "7", "潮見 ひまわり\b", 1, 5, 0},
      {"8|Hana%08|2|0|0", "8", "Hana\b", 2, 0, 0},
  };
  for (const Case& c : cases) {
    const Friend f{String::FromUtf8(c.text)};
    EXPECT_EQ(U(f.friendId_), c.id) << c.text;
    EXPECT_EQ(U(f.name_), c.name) << c.text;
    EXPECT_EQ(f.state_, c.state) << c.text;
    EXPECT_EQ(f.minute_, c.minute) << c.text;
    EXPECT_EQ(f.updated_, c.updated) << c.text;
  }
  const Friend empty;
  EXPECT_TRUE(empty.friendId_.IsNull());
  EXPECT_EQ(U(empty.name_), "") << "no end mark on an empty record";
  EXPECT_EQ(U(Friend(u"1", u"Ko\b", 3, 0, 0).name_), "Ko\b") << "an end mark is not doubled";
}

TEST(FriendRecordTest, ARecordReadBackKeepsItsStoredName) {
  Friend f(u"55", u"Mio", 3, 42, 7);
  // Set directly, past the constructor that adds the end mark. Reading back must give exactly
  // these characters, so Deserialize may not add a mark of its own.
  f.name_ = u"as stored";
  java::io::ByteArrayOutputStream out;
  f.Serialize(out);
  // Written behind the friend in the same stream: it reads back right only if Friend::Deserialize
  // takes exactly the bytes that Serialize wrote. The state of -1 also checks that the sign
  // survives.
  FriendPlayTimeData(u"55", 42, -1).Serialize(out);
  java::io::ByteArrayInputStream in(out.ToByteArray());
  Friend back;
  back.Deserialize(in);
  FriendPlayTimeData time;
  time.Deserialize(in);
  EXPECT_EQ(U(back.friendId_), "55");
  EXPECT_EQ(U(back.name_), "as stored");
  EXPECT_EQ(back.state_, 3);
  EXPECT_EQ(back.minute_, 42);
  EXPECT_EQ(back.updated_, 7);
  EXPECT_EQ(U(time.friendId_), "55");
  EXPECT_EQ(time.minute_, 42);
  EXPECT_EQ(time.state_, -1);
}

TEST(FriendBlockTest, AFreshBlockPacksTwoEmptyListsAndTheListsReadBack) {
  FriendData data;
  data.PackFriendBinalyData();
  for (int32_t b : {FriendData::FRISAVEB_FRIEND_HISTORY, FriendData::FRISAVEB_NEW_FRIEND}) {
    // An empty list still packs to four bytes, not to an empty array. The length is asserted first
    // because the next line indexes all four; their OR is 0 only when each of them is 0.
    const ByteArray& bytes = data.Save().bins[b];
    ASSERT_EQ(bytes.Length(), 4);
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);
  }
  data.friendHistory_ = {{u"10", 60, 3}, {u"11", 5, -1}};
  data.newFriendList_ = {Friend(u"10", u"Aya", 3, 60, 0)};
  data.Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL] = 65;
  // Differs from the total on purpose: a plain copy would read back as 3, while the expected value
  // after the round trip is the total, 65.
  data.Save().ints[FriendData::FRISAVEI_MINUTE_PREVIOUS] = 3;
  // The lists were changed after the last explicit pack, so Write has to pack them itself for the
  // new entries to be in the block.
  const ByteArray written = data.Write();
  FriendData back;
  back.Load(written);
  ASSERT_EQ(back.friendHistory_.size(), 2u);
  EXPECT_EQ(U(back.friendHistory_[1].friendId_), "11");
  EXPECT_EQ(back.friendHistory_[1].state_, -1);
  ASSERT_EQ(back.newFriendList_.size(), 1u);
  EXPECT_EQ(U(back.newFriendList_[0].name_), "Aya\b");
  EXPECT_EQ(back.Save().ints[FriendData::FRISAVEI_MINUTE_PREVIOUS], 65) << "the previous minutes are the total";
  // A block without lists (an older record) leaves the lists in memory.
  back.Load(ByteArray(0));
  EXPECT_EQ(back.friendHistory_.size(), 2u);
}

// A name that came with a damaged byte holds U+FFFD; the block writes it as
// UTF-8 and reads it back unchanged, again and again.
TEST(FriendBlockTest, ANameHoldingAReplacementCharacterReadsBackUnchanged) {
  FriendData data;
  data.newFriendList_ = {Friend(u"10", u"A\uFFFDya", 3, 60, 0)};
  ByteArray written = data.Write();
  // Each round loads what the round before wrote, so a name that grew, lost a character or gained
  // a second end mark would show by the third pass.
  for (int round = 0; round < 3; ++round) {
    FriendData back;
    back.Load(written);
    ASSERT_EQ(back.newFriendList_.size(), 1u);
    EXPECT_EQ(back.newFriendList_[0].name_, String(u"A\uFFFDya\b")) << round;
    written = back.Write();
  }
}

// The manager over a list set by the test instead of the server's.
class ListedFriends : public FriendData {
 public:
  std::vector<Friend> listed;
  // Splits the list as a server reply would be: requests go to applyList_, the others to
  // friendList_, which is also what is returned. Both are cleared first, so a second refresh does
  // not see entries twice.
  std::vector<Friend>& CgiGetFriendList() override {
    friendList_.clear();
    applyList_.clear();
    for (const Friend& f : listed) (f.state_ == Friend::STATE_APPLY ? applyList_ : friendList_).push_back(f);
    return friendList_;
  }
};

// Each row starts with 7 bonus minutes and a total of 9. For a friend going from 90 to 130
// minutes, 40 is added to both, giving 47 and 49. The updated flag is expected only for a friend
// or request not known before, not for changed minutes or a friend gone.
TEST(FriendRefreshTest, TheFriendsMinutesAddToTheBonusBase) {
  struct Case {
    const char* name;
    std::vector<FriendPlayTimeData> history;
    std::vector<Friend> listed;
    int32_t added;
    bool updated;
    std::vector<std::pair<int32_t, int32_t>> historyAfter;  // minute, state of each
  } cases[] = {
      {"a new friend adds all its minutes", {}, {Friend(u"1", u"A", 3, 100, 0)}, 100, true, {{100, 3}}},
      {"a new request adds nothing", {}, {Friend(u"1", u"A", 1, 100, 0)}, 0, true, {}},
      {"minutes going down add nothing and are kept",
       {{u"1", 90, 3}},
       {Friend(u"1", u"A", 3, 40, 0)},
       0,
       false,
       {{40, 3}}},
      {"minutes going up add the difference", {{u"1", 90, 3}}, {Friend(u"1", u"A", 3, 130, 0)}, 40, false, {{130, 3}}},
      {"a friend no longer listed is marked",
       {{u"1", 90, 3}, {u"2", 5, 3}},
       {Friend(u"2", u"B", 3, 5, 0)},
       0,
       false,
       {{90, -1}, {5, 3}}},
  };
  for (const Case& c : cases) {
    ListedFriends data;
    // The hook is static and a refresh saves through it; an empty one keeps the test from writing
    // anything. It is reset at the end so that other tests do not inherit it.
    FriendData::save_hook_ = [] {};
    // A refresh needs a registered name; without one it does nothing, as the last case of this
    // test shows.
    data.SetFriendName(u"me");
    data.friendHistory_ = c.history;
    data.listed = c.listed;
    // The two start values are unequal and not zero, so overwriting instead of adding, or mixing
    // up the two sums, would fail.
    data.Save().ints[FriendData::FRISAVEI_MINUTE_DIFF] = 7;
    data.Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL] = 9;
    data.RefreshFriendList();
    EXPECT_EQ(data.Save().ints[FriendData::FRISAVEI_MINUTE_DIFF], 7 + c.added) << c.name;
    EXPECT_EQ(data.Save().ints[FriendData::FRISAVEI_MINUTE_TOTAL], 9 + c.added) << c.name;
    EXPECT_EQ(data.IsFriendDataUpdated(), c.updated) << c.name;
    // Compared in order: a friend gone keeps its place and its last minutes, 90, and only its
    // state becomes -1.
    std::vector<std::pair<int32_t, int32_t>> after;
    for (const auto& h : data.friendHistory_) after.emplace_back(h.minute_, h.state_);
    EXPECT_EQ(after, c.historyAfter) << c.name;
  }
  ListedFriends unregistered;
  unregistered.listed = {Friend(u"1", u"A", 3, 100, 0)};
  unregistered.RefreshFriendList();
  EXPECT_EQ(unregistered.Save().ints[FriendData::FRISAVEI_MINUTE_DIFF], 0) << "no name: no refresh";
  FriendData::save_hook_ = nullptr;
}

// One point for each full 40 minutes, at most 20. 799 minutes give 19; 900 would give 22 but stop
// at 20.
TEST(FriendBonusTest, ThePlayTimeBonusAtItsBoundaries) {
  struct Case {
    int32_t base, bonus;
  } cases[] = {{0, 0}, {39, 0}, {40, 1}, {79, 1}, {80, 2}, {799, 19}, {800, 20}, {900, 20}};
  for (const Case& c : cases) {
    FriendData data;
    data.Save().ints[FriendData::FRISAVEI_MINUTE_DIFF] = c.base;
    EXPECT_EQ(data.GetPlayBonus(), c.bonus) << c.base;
  }
  FriendData none;
  none.Save().ints[FriendData::FRISAVEI_MINUTE_DIFF] = 900;
  // An interval of zero must give no bonus rather than a division by zero; 900 minutes would
  // otherwise earn the full 20.
  none.PLAY_BONUS_INTERVAL_MINUTE = 0;
  EXPECT_EQ(none.GetPlayBonus(), 0);
}

// A second counts once more than 1000 ms have passed since the last mark, and the mark then moves
// to the current time, dropping the rest. At 500 ms a call that is one second per three calls: 181
// calls are the starting call plus 180, so 60 seconds, or one minute and 0 seconds.
TEST(FriendBonusTest, ThePlayTimeCounter) {
  struct Case {
    int64_t every;
    int32_t calls;
    int32_t minutes;
    int64_t seconds;
  } cases[] = {
      {1001, 60, 0, 59},  // the first call only starts the count
      {1001, 61, 1, 0},   // sixty seconds counted
      {500, 3, 0, 0},     // exactly 1000 ms is not more than a second
      {500, 4, 0, 1},     // each counted second restarts the measure
      {500, 181, 1, 0},   // a second per three calls
  };
  for (const Case& c : cases) {
    FriendData data;
    int64_t now = 5000;
    // The static clock holds a reference to this pass's local time, so each pass installs its own
    // and the clock is cleared after the loop.
    FriendData::clock_ = [&now] { return now; };
    for (int32_t i = 0; i < c.calls; ++i, now += c.every) data.UpdatePlayTime();
    EXPECT_EQ(data.Save().ints[FriendData::FRISAVEI_MINUTE_MY], c.minutes) << c.every << " x " << c.calls;
    EXPECT_EQ(data.playTimeSec_, c.seconds) << c.every << " x " << c.calls;
  }
  FriendData::clock_ = nullptr;
}

// Blank names fail even with -1, which sets no limit on the names here. A limit is inclusive: ten
// characters pass at 10, eleven do not. Spaces around a name do not make it invalid, and a null
// name is refused.
TEST(FriendNameTest, ARegisteredNamesChecks) {
  struct Case {
    const char16_t* name;
    int32_t max;
    bool ok;
  } cases[] = {
      {u"", -1, false},          {u"   ", -1, false},         {u"ひまわり", -1, true},
      {u"abcdefghij", 10, true}, {u"abcdefghijk", 10, false}, {u" Taro ", -1, true},
  };
  for (const Case& c : cases) EXPECT_EQ(FriendData::IsEffectiveRegistName(c.name, c.max), c.ok) << U(c.name);
  EXPECT_FALSE(FriendData::IsEffectiveRegistName(String()));
}

TEST(FriendGradationTest, TheBands) {
  using Band = FriendData::Band;
  // Flattens the bands into plain numbers, which the test can compare and print; the colour always
  // runs from black to white.
  auto bands = [](int32_t dy, int32_t sy, int32_t h) {
    std::vector<std::vector<int32_t>> out;
    for (const Band& b : FriendData::GradationBands(dy, sy, h, 0, 0, 0, 255, 255, 255))
      out.push_back({b.y, b.height, b.r, b.g, b.b});
    return out;
  };
  // Bands are four rows high and the second colour is 255 / 3 = 85, in whole numbers.
  EXPECT_EQ(bands(10, 0, 8), (std::vector<std::vector<int32_t>>{{10, 4, 0, 0, 0}, {14, 4, 85, 85, 85}}));
  // Bands follow the source rows, not the start of the drawing: from row 2 only two rows are left
  // of the first band. The second colour is 255 / 2 = 127 here.
  EXPECT_EQ(bands(0, 2, 6), (std::vector<std::vector<int32_t>>{{0, 2, 0, 0, 0}, {2, 4, 127, 127, 127}}));
  EXPECT_EQ(bands(0, -3, 8), bands(0, 0, 8)) << "a negative start row counts as row 0";
  EXPECT_TRUE(bands(0, 0, 0).empty());
}

}  // namespace
