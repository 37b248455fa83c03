// The rules the game's code relies on in the loaded master tables (see
// DataCheck.cpp): run on the registry after Data::Load and InitAllData.
#pragma once

#include <string>
#include <vector>

namespace ardel::game {

// Every problem of the loaded registry, each naming the table file, the
// record and the field ("ChipModel.txt record 8: this fixed ground id is
// missing"); empty when the tables hold what the code needs.
std::vector<std::string> FindDataProblems();

// Throws a DataLoadException whose message starts with the first problem
// (so it names the table) when there is any.
void RequireCompleteData();

}  // namespace ardel::game
