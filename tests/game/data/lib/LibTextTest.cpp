// The helper library's money and time texts, display widths, file names,
// indexed file lists, links and lap timers.
#include <gtest/gtest.h>

#include "framework/base/DeviceTimeZone.h"
#include "framework/base/Exceptions.h"
#include "framework/base/JCalendar.h"
#include "framework/io/runtime/Config.h"
#include "game/data/lib/Lib.h"

namespace ardel::RuDoviRediro {
namespace {

// Compares the texts the library builds for players, files and stores with exact expected strings,
// including zero, negative, absent and extreme input. Most calls are pure functions of their
// arguments. The date, calendar and lap tests differ: they depend on the device time zone, a
// calendar object that is filled in, and a static lap list that is kept only while the debug
// switch is on. Tests that change a global setting set it again before they end.
TEST(LibText, MoneyAndTimes) {
  EXPECT_EQ(Lib::CommaMoney(-1000), u"-1,000G");
  EXPECT_EQ(Lib::CommaMoney(0), u"0G");
  EXPECT_EQ(Lib::CommaMoney(1234567), u"1,234,567G");
  EXPECT_EQ(Lib::CommaMoney(999), u"999G");
  // The magnitude has no positive int64_t counterpart, so the sign cannot simply be stripped by
  // negating.
  EXPECT_EQ(Lib::CommaMoney(INT64_MIN), u"-9,223,372,036,854,775,808G");
  struct Case {
    int64_t seconds;
    const char16_t* text;
  };
  // Leading units are dropped while they are zero, but once hours appear the minutes and seconds
  // stay: 3600 gives all three. Hours are not padded or limited to a day, and a negative time
  // counts as 0.
  for (const Case& c : std::initializer_list<Case>{{3725, u"1時間02分05秒"},
                                                   {65, u"01分05秒"},
                                                   {5, u"05秒"},
                                                   {0, u"00秒"},
                                                   {3600, u"1時間00分00秒"},
                                                   {-20, u"00秒"},
                                                   {36000 * 12 + 59, u"120時間00分59秒"}}) {
    EXPECT_EQ(Lib::GetTimeStr(c.seconds), c.text) << c.seconds;
  }
  EXPECT_EQ(Lib::GetYesNoStr(Lib::YES), u"YES");
  // Any answer code other than YES is meant to read as NO; 7 stands for an unknown one.
  EXPECT_EQ(Lib::GetYesNoStr(7), u"NO");
}

TEST(LibText, LocalDateText) {
  java::util::DeviceTimeZone::Use(u"Asia/Tokyo");
  EXPECT_EQ(Lib::FormatDateString(0), u"1970-01-01 09:00:00");
  // Milliseconds are cut off, not rounded: 1999 ms still shows second 01.
  EXPECT_EQ(Lib::FormatDateString(1999), u"1970-01-01 09:00:01");
  java::util::DeviceTimeZone::Use(u"Europe/Berlin");
  // The instant is midnight UTC on 1 July. Berlin is two hours ahead in summer, so an offset of
  // one hour would show 01:00.
  EXPECT_EQ(Lib::FormatDateString(1719792000000), u"2024-07-01 02:00:00") << "summer time applies";
  // The zone is set through a static call, so Berlin must not be left behind for tests that
  // follow.
  java::util::DeviceTimeZone::Use(String());
}

TEST(LibText, DisplayWidthsAndFileNames) {
  EXPECT_EQ(Lib::GetStringLength(u"ABC"), 3);
  EXPECT_EQ(Lib::GetStringLength(u"あいう"), 6);
  // Half-width katakana and ASCII take one column each, full-width characters two.
  EXPECT_EQ(Lib::GetStringLength(u"ｱｲ~"), 3);
  // The pair is two UTF-16 units; counting them separately would give 4.
  EXPECT_EQ(Lib::GetStringLength(u"\U0001F600"), 2) << "a surrogate pair is one character";
  EXPECT_EQ(Lib::GetFileName(u"a\\b/c.png"), u"c.png");
  // Only the last extension is removed.
  EXPECT_EQ(Lib::GetFileNameWithoutExtension(u"dir/x.tar.gz"), u"x.tar");
  EXPECT_EQ(Lib::GetFileNameWithoutExtension(u"plain"), u"plain");
  EXPECT_EQ(Lib::GetDirectoryName(u"c:\\data\\a.txt"), u"c:\\data");
  // Only the backslash separates directories here, although GetFileName accepts both separators.
  EXPECT_TRUE(Lib::GetDirectoryName(u"data/a.txt").IsNull());
  EXPECT_TRUE(Lib::GetFileName(String()).IsNull());

  java::util::JCalendar cal;
  Lib::setCalendar(cal, 2020, 1, 2, 3, 4, 5);
  // Field numbers follow java.util.Calendar: 1 is the year and 13 the second.
  EXPECT_EQ(cal.Get(1), 2020);
  EXPECT_EQ(cal.Get(13), 5);
}

TEST(LibText, IndexedFileLists) {
  // The number before the tab is a fixed position. Names without one fill the free places in
  // order, so a takes 0, b takes 1 and c keeps 2; the blank entry takes none.
  Array<String> in{u"2\tc", u"a", u"  ", u"b"};
  Array<String> out = Lib::AdjustIndexedFileList(in);
  ASSERT_EQ(out.Length(), 3);
  EXPECT_EQ(out[0], u"a");
  EXPECT_EQ(out[1], u"b");
  EXPECT_EQ(out[2], u"c");
  EXPECT_TRUE(in[2].IsNull()) << "the blank entry becomes absent in the input too";

  // For a repeated position the later entry wins. Position 5 stretches the result to six entries,
  // and the gaps stay absent.
  Array<String> later{u"0\tx", u"0\ty", u"5\tz"};
  Array<String> wins = Lib::AdjustIndexedFileList(later);
  ASSERT_EQ(wins.Length(), 6);
  EXPECT_EQ(wins[0], u"y");
  EXPECT_TRUE(wins[3].IsNull());
  EXPECT_EQ(wins[5], u"z");

  Array<String> full{u"0\tp", u"q"};
  Array<String> grown = Lib::AdjustIndexedFileList(full);
  ASSERT_EQ(grown.Length(), 2) << "grows by ten, then the absent tail is cut";
  EXPECT_EQ(grown[1], u"q");

  EXPECT_THROW(Lib::AdjustIndexedFileList(Array<String>{u"x\tname"}), FormatException);
  // A number that parses but is negative raises a different exception from text that is no number.
  EXPECT_THROW(Lib::AdjustIndexedFileList(Array<String>{u"-1\tname"}), ArgumentOutOfRangeException);
}

TEST(LibText, LinksEncodeWhatTheyInsert) {
  // The last part of the package name and the placement form the content value town_top. The
  // separators inside the referrer are encoded, so the store sees it as one parameter.
  EXPECT_EQ(Lib::GooglePlayLink(u"com.x.app", u"jp.maker.town", u"top"),
            u"market://details?id=com.x.app&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D"
            u"town_top%26utm_campaign%3Dbanner");
  String hostile = Lib::GooglePlayLink(u"a&b=c", u"x", u"y z&");
  EXPECT_EQ(hostile.str().find(u"a&b"), std::u16string::npos);
  EXPECT_EQ(hostile.str().find(u' '), std::u16string::npos);
  // rfind with position 0 only matches at the start, so this is a prefix check.
  EXPECT_EQ(Lib::GetNotesUrl().str().rfind(u"https://", 0), 0u);
  EXPECT_NE(Lib::GetNotesUrl().str().find(u"/policy/app_gm"), std::u16string::npos);
}

TEST(LibText, LapsAreKeptOnlyInDebugBuilds) {
  stage::Config::ResetToDefaults();
  stage::Config::DEBUG = true;
  Lib::StartCalTime();
  // Closes the running lap under this name and opens the next one, which is why one call leaves
  // two entries.
  Lib::CheckCalTime(u"load");
  ASSERT_EQ(Lib::CalTime().size(), 2u);
  EXPECT_EQ(Lib::CalTime()[0].second, u"load");
  EXPECT_EQ(Lib::CalTime()[0].first[1], 0) << "closed";
  EXPECT_GE(Lib::CalTime()[0].first[0], 0);
  EXPECT_EQ(Lib::CalTime()[1].first[1], 1) << "the next one is open";
  stage::Config::DEBUG = false;
  Lib::StartCalTime();
  // Still two entries: with the debug switch off, the call neither cleared the list nor added a
  // lap.
  EXPECT_EQ(Lib::CalTime().size(), 2u);
  stage::Config::ResetToDefaults();
}

}  // namespace
}  // namespace ardel::RuDoviRediro
