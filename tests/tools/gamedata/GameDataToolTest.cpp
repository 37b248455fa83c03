// The data tool: TOML sources to tab-separated lines by the record classes'
// own field lists, its refusals, and the validator on the bundled data set
// and on damaged copies of it.
#include "tools/gamedata/GameDataTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/data/Data.h"

namespace ardel::tools::gamedata {
namespace {

namespace fs = std::filesystem;

// Runs the converter on small TOML strings and compares the lines or refusals it returns, then
// does the same with the whole bundled table set. For the latter, a fixture builds the tables into
// a temporary folder for each test, and most tests damage something there and look for the
// matching problem text. CheckPacks and CheckOpened take no table folder: they work on what the
// last Check loaded, so a Check has to run before them. ConvertTable takes a table's number, which
// the lookup here finds from its file name, giving -1 when no table has that name.
int TableNumber(const std::string& txt) {
  for (int n = 0; n < game::Data::num; ++n) {
    if (TableName(n) == txt) return n;
  }
  return -1;
}

// Binary mode keeps tabs, line ends and UTF-8 bytes as they are on disk. A file that cannot be
// opened reads as an empty string, which Damage then reports as text not found.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the whole file. The stream closes on return, so a Check called next sees the full text.
void Write(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Matches a part of a message, so a case may leave out its beginning or end.
bool Mentions(const Problems& problems, const std::string& text) {
  for (const std::string& p : problems) {
    if (p.find(text) != std::string::npos) return true;
  }
  return false;
}

std::string All(const Problems& problems) {
  std::string s;
  for (const std::string& p : problems) s += p + "\n";
  return s;
}

// The columns follow the record's field list, not the source: haveStockMax_ comes first in the
// TOML but near the end of the line. A record's own value beats the default (7 over 5), and "none"
// is written as -1. Each array is preceded by its length at every level, so [[80, 120], [100]]
// becomes 2, 2, 80, 120, 1, 100 and [] becomes 0.
TEST(GameDataTool, WritesFieldsInTheRecordsOrderWithFlagsArraysAndDefaults) {
  Problems problems;
  const std::string toml = R"(
# Two owners-of-nothing.
[defaults]
haveStockMax_ = [10, 20]
stockPriceChargeRate_ = 5
stockPriceChargeBonusRate_ = 10
[[record]]
id = 0
name_ = "マスター"
chipModelId_ = 3000
characterDataId_ = 2
satisfactionMax_ = 100
citizenPrsonalityGroup_ = -1
citizenPersonalityGroup_ = 2
hobbyId_ = 0
commandCost_ = "none"
stockInfoText_ = ""
baseStockPrice_ = [[80, 120], [100]]
addSrockPriceRate_ = []
addStockPriceTwiceRate_ = 10
stockPriceChargeRate_ = 7
)";
  EXPECT_EQ(ConvertTable(TableNumber("Owner.txt"), toml, problems),
            "0\tマスター\t3000\t2\t100\t-1\t2\t0\t-1\t\t2\t2\t80\t120\t1\t100\t0\t10\t2\t10\t20\t7\t10\n");
  EXPECT_TRUE(problems.empty()) << All(problems);

  const std::string flags =
      "[[record]]\nid = 3\nwarnSe_ = true\ntext_ = \"a\"\n[[record]]\nid = 4\nwarnSe_ = false\ntext_ = \"\"\n";
  // Flags are written inverted: true gives 0 and false gives 1. An empty last text still keeps its
  // tab, so the column count stays the same.
  EXPECT_EQ(ConvertTable(TableNumber("Dialog.txt"), flags, problems), "3\t0\ta\n4\t1\t\n");
  const std::string triple = "[[record]]\nid = 0\nbehaviorDataList_ = [[[1, 0, 0]], []]\n";
  // Three levels deep: 2 outer entries, the first holding 1 list of 3 values (1, 0, 0), the second
  // holding 0 lists.
  EXPECT_EQ(ConvertTable(TableNumber("BehaviorScript.txt"), triple, problems), "0\t2\t1\t3\t1\t0\t0\t0\n");
  EXPECT_TRUE(problems.empty()) << All(problems);
}

// A refusal names the record by its id, or by its position counted from one (#1) when the id
// itself is missing. A syntax error has no record yet and gives the source line instead.
TEST(GameDataTool, RefusesWhatTheTablesCannotHold) {
  struct Case {
    const char* table;
    const char* toml;
    const char* problem;
  };
  // clang-format off
  const Case cases[] = {
      {"Dialog.txt", "[[record]]\nid = 0\nwarnSe_ = true\n", "Dialog.toml record 0, field text_: is missing"},
      {"Dialog.txt", "[[record]]\nid = 0\nwarnSe_ = 0\ntext_ = \"\"\n", "Dialog.toml record 0, field warnSe_: must be true or false"},
      {"Dialog.txt", "[[record]]\nid = 0\nwarnSe_ = true\ntext_ = \"a\\tb\"\n", "field text_: must not hold a TAB"},
      {"Dialog.txt", "[[record]]\nid = 0\nwarnSe = true\nwarnSe_ = true\ntext_ = \"\"\n", "Dialog.toml record 0: \"warnSe\" is not a field"},
      {"Dialog.txt", "[[record]]\nwarnSe_ = true\ntext_ = \"\"\n", "Dialog.toml record #1, field id: is missing"},
      {"Toast.txt", "[[record]]\nid = 5000000000\ntext_ = \"\"\n", "field id: must be an integer of 32 bits"},
      {"Area.txt", "[[record]]\nid = 0\nlocationId_ = \n", "Area.toml line 3"},
      {"Season.txt", "[[record]]\nid = 0\nweatherRate_ = 4\n", "field weatherRate_: must be an array or \"none\""},
      {"Season.txt", "oops = 1\n", "Season.toml: unknown top-level key \"oops\""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A fresh list for each case, so that a refusal from an earlier one cannot satisfy a later
    // one.
    Problems problems;
    ConvertTable(TableNumber(c.table), c.toml, problems);
    EXPECT_TRUE(Mentions(problems, c.problem)) << c.toml << "\n" << All(problems);
  }
}

class BundledData : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    work_ = fs::temp_directory_path() / ("ardel-gamedata-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(work_);
    const Problems problems =
        Build(fs::path(ARDEL_GAME_SOURCES) / "tables", work_ / "xls", fs::path(ARDEL_GAME_MAP_LAYOUTS));
    // A fatal failure here skips the test's body, while TearDown still removes the folder.
    ASSERT_TRUE(problems.empty()) << All(problems);
  }
  void TearDown() override { fs::remove_all(work_); }

  // Replaces the first occurrence of `from` in a table file.
  void Damage(const std::string& table, const std::string& from, const std::string& to) {
    const fs::path p = work_ / "xls" / table;
    std::string text = Read(p);
    const size_t at = text.find(from);
    // Stops a case whose text is no longer in the bundled data from passing unnoticed, and keeps
    // npos away from replace, which would throw. It returns from Damage only: the calling test
    // goes on with the table unchanged.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    Write(p, text);
  }
  Problems CheckCopy() { return Check(work_ / "xls"); }

  fs::path work_;
};

TEST_F(BundledData, BuildsAll71TablesAndPassesTheChecks) {
  int files = 0;
  // Each comparison adds 0 or 1, so files with other extensions are not counted.
  for (const auto& e : fs::directory_iterator(work_ / "xls")) files += e.path().extension() == ".txt";
  EXPECT_EQ(files, 71);
  EXPECT_TRUE(CheckCopy().empty());
}

TEST_F(BundledData, EveryMapLayoutMustBeInTheMapsFolder) {
  fs::create_directories(work_ / "no-maps");
  const Problems p = Build(fs::path(ARDEL_GAME_SOURCES) / "tables", work_ / "xls2", work_ / "no-maps");
  ASSERT_EQ(p.size(), 1u) << All(p);
  // A search from the back limited to position 0 can match only at the start, so this tests a
  // prefix and leaves the message's tail open.
  EXPECT_EQ(p[0].rfind("Map.toml record 0, field fileName_: no layout \"map00.txt\"", 0), 0u) << p[0];
}

TEST_F(BundledData, ADamagedCopyFailsNamingFileLineAndField) {
  // A letter in a number of the second building type line (grass is line 1).
  Damage("ChipModel.txt", "\n1\t道\t0\t", "\n1\t道\tx\t");
  Problems p = CheckCopy();
  ASSERT_EQ(p.size(), 1u);
  // Faults in reading a line name the .txt file with lines and columns counted from one: id is
  // column 1, the name 2, shape_ 3. Faults in the values, as in the cases further down, name the
  // .toml record.
  EXPECT_EQ(p[0], "ChipModel.txt line 2, field shape_, column 3 is not a decimal number: \"x\"");
}

TEST_F(BundledData, ALineWithAFieldRemovedFails) {
  // Nine columns become eight, so the last field finds nothing to read.
  Damage("Weather.txt", "0\t100\t100\t4\t10\t10\t5\t0\t0", "0\t100\t100\t4\t10\t10\t5\t0");
  Problems p = CheckCopy();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], "Weather.txt line 1, field saleRate_, column 9 is missing (the line has 8 fields)");
}

// Each damage leaves a table that still parses, so the validator's rule is what refuses it. In the
// Season case the length goes from 4 to 3 together with the dropped entry; otherwise the line
// itself would be at fault.
TEST_F(BundledData, TheValidatorNamesWhatTheCodeRelieson) {
  struct Case {
    const char* table;
    const char* from;
    const char* to;
    const char* problem;
  };
  // clang-format off
  const Case cases[] = {
      {"Vacant.txt", "0\t8000\t10", "0\t8999\t10", "Vacant.toml record 0, field chipModelId_: names building type 8999"},
      {"OwnerEvent.txt", "0\t0\t5\t0\t0", "33\t0\t5\t0\t0", "OwnerEvent.toml record 33, field once_: a once-only owner event needs an id below 32"},
      {"TownRank.txt", "4\t0\t0\t0\t1", "4\t1\t1\t1\t1", "TownRank.toml record 0, field weatherList_: season 0 has no allowed weather"},
      {"Toast.txt", "3\tポイントが足りません\n", "", "Toast.toml record 3: this fixed id is missing"},
      {"ChipModel.txt", "\n8000\t", "\n8001\t", "ChipModel.toml record 8001, field id: the ids of type 8 must run without gaps from 8000"},
      {"BuildingLevel.txt", "2\t40\t4\t2\n3\t90\t6\t3\n4\t160\t8\t4\n5\t250\t10\t5\n", "", "BuildingLevel.toml: needs at least 2 record(s)"},
      {"Map.txt", "map00.txt", "../map00.txt", "Map.toml record 0, field fileName_: must be a plain entry name"},
      {"Season.txt", "0\t4\t60\t30\t10\t0", "0\t3\t60\t30\t10", "Season.toml record 0, field weatherRate_: must hold 4 entries"},
      {"Product.txt", "\n107\t", "\n108\t", "Product.toml record 107: this fixed product id is missing"},
      {"Event.txt", "3\t2\t12\t1\t1\t1\t133", "3\t2\t13\t1\t1\t1\t133",
       "Event.toml record 13, field termScript: asks for hour 13, past the day's last hour 12"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Rebuilt for every case, since damage left from the one before would add problems of its own.
    fs::remove_all(work_ / "xls");
    Build(fs::path(ARDEL_GAME_SOURCES) / "tables", work_ / "xls");
    Damage(c.table, c.from, c.to);
    const Problems p = CheckCopy();
    EXPECT_TRUE(Mentions(p, c.problem)) << c.problem << "\n" << All(p);
  }
}

TEST_F(BundledData, EveryPictureAndSoundARecordNamesIsInThePacks) {
  // Also loads the tables into the game's Data, which the pack checks and the edits below depend
  // on.
  ASSERT_TRUE(CheckCopy().empty());
  EXPECT_TRUE(CheckPacks(ARDEL_GAME_PACKS).empty()) << All(CheckPacks(ARDEL_GAME_PACKS));
  EXPECT_TRUE(Check(work_ / "xls", ARDEL_GAME_PACKS).empty());
  // Pictures and sprite sets the art tool did not draw (the blanks filling a
  // pack), and a sound the sound tool did not write.
  game::Data& d = game::Data::GetInstance();
  // These edits change the loaded records, not the files, so CheckPacks is called on its own
  // afterwards. A check of the folder would read tables that do not hold them.
  game::ChipModelData& cafe = *game::ChipModelData::FindData(3000);
  cafe.img_[1] = 13;
  cafe.prevSeb_ = 300;
  d.citizenData().Slots()[0]->adultImgId_[2] = 972;
  for (const auto& t : d.talkData()) {
    // Slots may be empty; the first filled one is enough.
    if (t) {
      t->jingleId_ = 72;
      break;
    }
  }
  const Problems p = CheckPacks(ARDEL_GAME_PACKS);
  EXPECT_TRUE(
      Mentions(p, "ChipModel.toml record 3000, field img_: names picture 13 of the chips pack, which is not drawn"))
      << All(p);
  EXPECT_TRUE(Mentions(p, "ChipModel.toml record 3000, field prevSeb_: names sprite set 300 of the chips pack"))
      << All(p);
  EXPECT_TRUE(Mentions(p, "field adultImgId_: names picture 972 of the human pack")) << All(p);
  EXPECT_TRUE(Mentions(p, "field jingleId_: names sound 72, which the sound pack lacks")) << All(p);
}

TEST_F(BundledData, TheAmountsOfContentAreCheckedTableByTable) {
  for (const Amount& a : Amounts()) {
    // The required amount is a floor that may lie below the amount asked for; the data has to
    // reach the floor only.
    EXPECT_LE(a.required, a.asked) << a.what;
    EXPECT_GE(a.count(), a.required) << a.what;
  }
  // A hobby fewer than the data set has reached is refused by name.
  const fs::path hobbies = work_ / "xls" / "Hobby.txt";
  std::string text = Read(hobbies);
  // Cuts from the start of the row with id 2 to the end of the file, which leaves ids 0 and 1, the
  // 2 hobbies of the message. The + 1 keeps the line end of the row before.
  text.erase(text.rfind("\n2\t") + 1);
  Write(hobbies, text);
  const Problems p = CheckCopy();
  EXPECT_TRUE(Mentions(p, "Hobby.toml: 2 hobbies, at least 12 required (12 asked)")) << All(p);
}

TEST_F(BundledData, EveryWatchedScreenMustBeAScreenOfTheGame) {
  // The bundled tables watch the build menu by the name it reports, its
  // generated class's.
  const fs::path game = fs::path(ARDEL_GAME_SOURCES).parent_path().parent_path() / "game";
  // One reading of the game's headers serves the three names.
  const std::set<std::string> names = ScreenNames(game);
  EXPECT_TRUE(names.contains("SubFormChipModelList"));
  EXPECT_TRUE(names.contains("SubFormChipModelListSub"));
  EXPECT_FALSE(names.contains("SubFormBuildMenuSub"));
  // The empty path leaves the map layouts unchecked; the last argument turns on the check of
  // screen names.
  EXPECT_TRUE(Build(fs::path(ARDEL_GAME_SOURCES) / "tables", work_ / "xls2", {}, game).empty());
  // A sources folder without that screen refuses the name.
  fs::create_directories(work_ / "screens");
  Write(work_ / "screens" / "Other.h",
        "class SubFormOther : public SubFormEx {};\nclass SubFormOtherSub : public SubFormOther {};\nclass Helper : "
        "public Base {};\n");
  // SubFormOtherSub counts although it reaches SubFormEx only through SubFormOther; Helper does
  // not.
  EXPECT_EQ(ScreenNames(work_ / "screens"), (std::set<std::string>{"SubFormOther", "SubFormOtherSub"}));
  const Problems p = Build(fs::path(ARDEL_GAME_SOURCES) / "tables", work_ / "xls3", {}, work_ / "screens");
  ASSERT_EQ(p.size(), 1u) << All(p);
  EXPECT_EQ(p[0].rfind("SubForm.toml record 0, field name_: no screen \"SubFormChipModelList\"", 0), 0u) << p[0];
}

TEST_F(BundledData, EveryRowKindThatOpensAScreenOrUnlocksIsUsedOrListed) {
  const fs::path readme = fs::path(ARDEL_GAME_SOURCES) / "README.md";
  const std::string text = Read(readme);
  EXPECT_TRUE(Check(work_ / "xls", {}, readme).empty()) << All(Check(work_ / "xls", {}, readme));
  // Without the README's list, what no bundled row opens is named.
  const Problems unlisted = CheckOpened("");
  // CheckOpened takes the README's text, not its path, and judges the tables loaded by the Check
  // above.
  EXPECT_TRUE(Mentions(unlisted, "row kind UnlockBuildCost (60) opens or unlocks what a player meets"))
      << All(unlisted);
  // A bundled event unlocks the ranking, so it needs no entry in the list.
  EXPECT_FALSE(Mentions(unlisted, "UnlockRanking")) << All(unlisted);
  // A table set without a row: the ranking's unlock and the retired list's
  // menu flag taken out of their events.
  struct Case {
    const char* from;
    const char* to;
    const char* problem;
    const char* name;
  };
  // Each pair drops one entry from an event's script and lowers the leading count to match, so the
  // row still parses. The first reads 2 entries, (12, 5) and (69), each behind its own length;
  // without the second it is 1 entry, (12, 5). An entry's first value is its row kind, so (19, 6)
  // is kind 19 with menu flag 6.
  const Case cases[] = {
      {"\t2\t2\t12\t5\t1\t69\n", "\t1\t2\t12\t5\n", "row kind UnlockRanking (69)", "UnlockRanking"},
      {"\t2\t2\t12\t11\t2\t19\t6\n", "\t1\t2\t12\t11\n", "menu flag RETIRE_LIST (6)", "RETIRE_LIST"},
      {"\t5\t2\t12\t6\t1\t73\t1\t93\t1\t100\t1\t101\n", "\t4\t2\t12\t6\t1\t73\t1\t100\t1\t101\n",
       "row kind UnlockAchievement (93)", "UnlockAchievement"},
      {"\t5\t2\t12\t6\t1\t73\t1\t93\t1\t100\t1\t101\n", "\t4\t2\t12\t6\t1\t73\t1\t93\t1\t101\n",
       "row kind UnlockDestroy (100)", "UnlockDestroy"},
      {"\t5\t2\t12\t6\t1\t73\t1\t93\t1\t100\t1\t101\n", "\t4\t2\t12\t6\t1\t73\t1\t93\t1\t100\n",
       "row kind UnlockReplace (101)", "UnlockReplace"},
      {"\t5\t2\t12\t13\t2\t72\t2\t2\t113\t3\t1\t114\t1\t102\n", "\t4\t2\t12\t13\t2\t72\t2\t2\t113\t3\t1\t114\n",
       "row kind UnlockChangeLayer (102)", "UnlockChangeLayer"},
      {"\t5\t2\t12\t14\t2\t72\t3\t2\t113\t4\t1\t114\t1\t134\n", "\t4\t2\t12\t14\t2\t72\t3\t2\t113\t4\t1\t114\n",
       "row kind UnlockAnalytics (134)", "UnlockAnalytics"},
  };
  for (const Case& c : cases) {
    fs::remove_all(work_ / "xls");
    Build(fs::path(ARDEL_GAME_SOURCES) / "tables", work_ / "xls");
    Damage("Event.txt", c.from, c.to);
    const Problems p = Check(work_ / "xls", {}, readme);
    EXPECT_TRUE(Mentions(p, c.problem)) << c.problem << "\n" << All(p);
    // Listed under the README's heading with its reason, it passes.
    EXPECT_TRUE(CheckOpened(text + "- `" + c.name + "`: nothing opens it\n").empty()) << c.name;
    // A line elsewhere does not count.
    EXPECT_TRUE(Mentions(CheckOpened("## Other\n- `" + std::string(c.name) + "`: no\n" + text), c.problem));
  }
}

}  // namespace
}  // namespace ardel::tools::gamedata
