// The judgement of a run against the list of intended defaults, case by
// case: what a served default or a missing screen needs, when an entry is
// stale (a gap whose seam is now installed and never served fails like any
// other), a later entry of a built subsystem, and entries that are not well
// formed. The list kept in the tests parses without errors, and its highest
// built subsystem is the highest one the source tree's areas hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "tests/program/WiringList.h"

namespace {

namespace wl = ardel::testing::wiring;

const char* const kList = R"(
built = 16
[[default]]
name = "OffServices"
reason = "off-device"
[[default]]
name = "TownServices::Invite"
reason = "gap"
mend = "issue 1"
[[default]]
name = "MoveInServices"
later = 18
[[default]]
name = "Face::Scale"
reason = "default-is-real"
[[screen]]
name = "SubFormLaterSub"
later = 19
[[screen]]
name = "SettingSub"
reason = "gap"
mend = "issue 2"
)";

// A run in which everything listed was met as listed.
wl::Run ListedRun() {
  wl::Run run;
  run.seams = {"OffServices", "TownServices", "MoveInServices"};
  run.installed = {"TownServices"};
  run.served = {{"OffServices", 3}, {"OffServices::Count", 3}, {"TownServices::Invite", 1}, {"Face::Scale", 9}};
  run.missing = {{"SettingSub", 1}, {"SubFormLaterSub", 2}};
  run.registered = {"MenuSub"};
  return run;
}

TEST(WiringListTest, ARunJudgedAgainstTheListFailsOnlyWhereItDiffers) {
  struct Case {
    const char* what;
    std::function<void(wl::Run&)> change;
    std::string fault;  // empty: no fault
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"everything as listed", [](wl::Run&) {}, ""},
      {"an unlisted default served", [](wl::Run& r) { r.served["TownServices::CameraChip"] = 2; },
       "served by default and not on the list: TownServices::CameraChip (2 times)"},
      {"an unlisted screen missing", [](wl::Run& r) { r.missing["SubFormOtherSub"] = 1; },
       "screen asked for with no maker and not on the list: SubFormOtherSub (1 times)"},
      {"a mended gap: installed, never served", [](wl::Run& r) { r.served.erase("TownServices::Invite"); },
       "stale: TownServices::Invite is installed and never served its default"},
      {"a listed seam now installed and never served",
       [](wl::Run& r) {
         r.installed.insert("OffServices");
         r.served.erase("OffServices");
         r.served.erase("OffServices::Count");
       },
       "stale: OffServices is installed and never served its default"},
      {"a face's member that no longer serves", [](wl::Run& r) { r.served.erase("Face::Scale"); },
       "stale: Face::Scale never served its default"},
      {"a listed screen now registered", [](wl::Run& r) { r.registered.insert("SubFormLaterSub"); },
       "stale: screen SubFormLaterSub is registered now"},
  };
  // clang-format on
  const wl::List list = wl::ParseList(kList);
  ASSERT_TRUE(list.errors.empty()) << list.errors.front();
  for (const Case& c : cases) {
    wl::Run run = ListedRun();
    c.change(run);
    const wl::Verdict v = wl::Judge(list, run);
    if (c.fault.empty()) {
      EXPECT_TRUE(v.faults.empty()) << c.what << ": " << v.faults.front();
    } else {
      ASSERT_EQ(v.faults.size(), 1u) << c.what;
      EXPECT_EQ(v.faults.front(), c.fault) << c.what;
    }
  }
  // An uninstalled seam's listed entries stay while it is not installed,
  // and the gaps relied on are named with their mends.
  const wl::Verdict v = wl::Judge(list, ListedRun());
  EXPECT_EQ(v.gaps, (std::vector<std::string>{"TownServices::Invite (issue 1)", "screen SettingSub (issue 2)"}));
}

TEST(WiringListTest, ALaterEntryOfABuiltSubsystemAndEntriesNotWellFormedFail) {
  struct Case {
    const char* text;
    std::string fault;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"built = 18\n[[default]]\nname = \"MoveInServices\"\nlater = 18\n",
       "MoveInServices waits for subsystem 18, which is built (built = 18)"},
      {"built = 16\n[[default]]\nname = \"A\"\nreason = \"gap\"\n", "default \"A\": a gap names what mends it (mend = ...)"},
      {"built = 16\n[[default]]\nname = \"A\"\nreason = \"because\"\n", "default \"A\": unknown reason \"because\""},
      {"built = 16\n[[default]]\nname = \"A\"\n", "default \"A\": give either a reason or later = N"},
      {"built = 16\n[[screen]]\nname = \"S\"\nlater = 20\n[[screen]]\nname = \"S\"\nlater = 20\n",
       "screen \"S\": listed twice"},
      {"[[default]]\nname = \"A\"\nreason = \"off-device\"\n", "the list names no highest built subsystem (built = N)"},
  };
  // clang-format on
  wl::Run run;
  run.seams = {"MoveInServices", "A"};
  for (const Case& c : cases) {
    const wl::Verdict v = wl::Judge(wl::ParseList(c.text), run);
    ASSERT_EQ(v.faults.size(), 1u) << c.text;
    EXPECT_EQ(v.faults.front(), c.fault) << c.text;
  }
}

// The highest subsystem an area of the order of areas
// (docs/architecture.md: "N. `folder` — subsystem N" or "subsystems N to M")
// gives to a folder the source tree has; 0 when none does.
int32_t HighestSubsystemInTheTree(const std::filesystem::path& root) {
  std::ifstream in(root / "docs" / "architecture.md");
  const std::regex area(R"(^\d+\. `([^`]+)` \S+ subsystems? (\d+)(?: to (\d+))?)");
  int32_t highest = 0;
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (!std::regex_search(line, m, area) || !std::filesystem::is_directory(root / m[1].str())) continue;
    highest = std::max(highest, std::stoi(m[m[3].matched ? 3 : 2].str()));
  }
  return highest;
}

TEST(WiringListTest, TheKeptListIsWellFormed) {
  const wl::List list = wl::ReadList(ARDEL_WIRING_LIST);
  EXPECT_TRUE(list.errors.empty()) << (list.errors.empty() ? "" : list.errors.front());
  // A list that names a lower subsystem as the highest built would let an
  // entry wait for a subsystem that is there.
  const int32_t highest = HighestSubsystemInTheTree(ARDEL_WIRING_SOURCE_ROOT);
  ASSERT_GT(highest, 0) << "the order of areas names the subsystems' folders";
  EXPECT_EQ(list.built, highest) << "the list's highest built subsystem";
}

}  // namespace
