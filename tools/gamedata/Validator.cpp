// The validator: what the game's code relies on in the master tables (the
// rules the boot applies as well, game/data/DataCheck.h), checked on the
// registry as the game loads and prepares it. Every problem names the source
// file, the record and the field.
#include <string>

#include "game/data/DataCheck.h"
#include "tools/gamedata/GameDataTool.h"

namespace ardel::tools::gamedata {

namespace {

// A problem of the loaded tables names the table file ("ChipModel.txt ...");
// the tool names the source it was written from.
std::string ToSource(const std::string& problem) {
  const size_t dot = problem.find(".txt");
  if (dot == std::string::npos || problem.find(' ') < dot) return problem;
  return problem.substr(0, dot) + ".toml" + problem.substr(dot + 4);
}

}  // namespace

Problems Validate() {
  Problems problems;
  for (const std::string& p : game::FindDataProblems()) problems.push_back(ToSource(p));
  return problems;
}

}  // namespace ardel::tools::gamedata
