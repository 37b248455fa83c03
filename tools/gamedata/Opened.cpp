// What the bundled action rows open: every row kind that shows a screen or
// sets an unlock, and every menu flag an entry of the main menu waits for,
// must be used by some action script of the tables, or be named in the data
// README's list of what no bundled row opens (with the reason). A screen or
// menu entry that only a row can reach would otherwise be built and never
// met by a player.
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

#include "framework/base/String.h"
#include "game/data/Data.h"
#include "game/data/Script.h"
#include "tools/gamedata/GameDataTool.h"

namespace ardel::tools::gamedata {

namespace {

using T = game::Script::Type;

// The row kinds that show a screen or the town in a mode of its own, or
// unlock something the player meets.
constexpr int32_t kOpeningKinds[] = {
    T::Money,
    T::Point,
    T::Talk,
    T::EventMsg,
    T::News,
    T::UnlockMenu,
    T::ChipModel,
    T::Item,
    T::UnlockTourist,
    T::FindCitizen,
    T::UnlockBuildCost,
    T::UnlockRanking,
    T::RankingForm,
    T::UnlockTownRank,
    T::OpenTownRankForm,
    T::OpenPtsPurchaseForm,
    T::FindTownRevitalization,
    T::OpenYearlyEventForm,
    T::OpenStockPrice,
    T::UnlockRecruit,
    T::UnlockWorkOut,
    T::OwnerDeal,
    T::OpenGetRentPriceForm,
    T::UnlockAchievement,
    T::FindMission,
    T::WidenArea,
    T::Invite,
    T::UnlockDestroy,
    T::UnlockReplace,
    T::UnlockChangeLayer,
    T::OpenShopForm,
    T::StartTownRevitalization,
    T::GenderGreeting,
    T::itemPurhcaseFrom,
    T::ReviewForm,
    T::UnlockAnalytics,
};

// The menu flags the main menu's entries wait for, by their names.
struct MenuFlag {
  int32_t flag;
  const char* name;
};
constexpr MenuFlag kEntryFlags[] = {
    {0, "STOCK_PRICE"}, {2, "SHOP"},      {4, "MISSION"},         {6, "RETIRE_LIST"},
    {7, "HIGH_SCORE"},  {8, "TOWN_RANK"}, {9, "REBUILDING_LIST"}, {10, "CITIZEN_REQUEST_LIST"},
};

// The action scripts are the fields named "...execScript..." (an event's
// execScript, a mission's findExecScript_ and compExecScript_, a contest's
// execScriptFailed_ and so on); the others are conditions or lists.
bool IsActionScript(const char16_t* name) {
  std::string n = String(name).ToUtf8();
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return n.find("execscript") != std::string::npos;
}

struct Used {
  std::set<int32_t> kinds;
  std::set<int32_t> flags;
  void Add(const Array<Array<int32_t>>& script) {
    if (script.IsNull()) return;
    for (const Array<int32_t>& row : script) {
      if (row.IsNull() || row.Length() == 0) continue;
      kinds.insert(row[0]);
      if (row[0] == T::UnlockMenu && row.Length() > 1) flags.insert(row[1]);
      // The yearly report unlocks the high score itself.
      if (row[0] == T::OpenYearlyEventForm) flags.insert(7);
    }
  }
};

template <class C>
void Collect(const game::MasterTable<C>& table, Used& used) {
  for (const auto& rec : table) {
    if (!rec) continue;
    auto visit = [&](const char16_t* name, auto C::*field, const MemberFlags& = {}) {
      using V = std::remove_cvref_t<decltype((*rec).*field)>;
      if constexpr (std::is_same_v<V, Array<Array<int32_t>>>) {
        if (IsActionScript(name)) used.Add((*rec).*field);
      }
    };
    C::DescribeFields(visit);
  }
}

// The names listed in the README's section "What no bundled row opens":
// the first backquoted word of each "- " line.
std::set<std::string> Listed(const std::string& readme) {
  std::set<std::string> names;
  std::istringstream in(readme);
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## What no bundled row opens";
    if (!inSection || line.rfind("- `", 0) != 0) continue;
    const size_t end = line.find('`', 3);
    if (end != std::string::npos) names.insert(line.substr(3, end - 3));
  }
  return names;
}

}  // namespace

Problems CheckOpened(const std::string& readme) {
  Used used;
  const game::Data& d = game::Data::GetInstance();
#define ARDEL_TOOL_COLLECT(n, Class, accessor, file) Collect(d.accessor(), used);
  ARDEL_MASTER_TABLES(ARDEL_TOOL_COLLECT)
#undef ARDEL_TOOL_COLLECT
  const std::set<std::string> listed = Listed(readme);
  Problems problems;
  for (const int32_t kind : kOpeningKinds) {
    const std::string name = String(game::Script::TypeName(kind)).ToUtf8();
    if (!used.kinds.contains(kind) && !listed.contains(name)) {
      problems.push_back("row kind " + name + " (" + std::to_string(kind) +
                         ") opens or unlocks what a player meets, yet no action script of the tables uses it "
                         "and the data README does not list it under \"What no bundled row opens\"");
    }
  }
  for (const MenuFlag& f : kEntryFlags) {
    if (!used.flags.contains(f.flag) && !listed.contains(f.name)) {
      problems.push_back(std::string("menu flag ") + f.name + " (" + std::to_string(f.flag) +
                         ") holds back a menu entry, yet no UnlockMenu row of the tables unlocks it and the data "
                         "README does not list it under \"What no bundled row opens\"");
    }
  }
  return problems;
}

}  // namespace ardel::tools::gamedata
