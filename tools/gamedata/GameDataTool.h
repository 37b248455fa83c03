// The game's data tool: turns the readable table sources (one TOML file per
// master table, every value named by its field) into the 71 tab-separated
// tables exactly as the registry reads them, and checks the result against
// what the game's code relies on.
//
// A source file holds an optional [defaults] table and the records as
// [[record]] tables, in file order. Every field of the record class must be
// given, by the record or by the defaults; a key that names no field is an
// error. Values by field kind: int and group fields are integers (-1 for no
// group), flags are booleans (written "0" for true), texts are strings
// without TAB, CR or LF, arrays are TOML arrays (nested for two- and three-
// level arrays); an array field set to the string "none" is an absent array
// (written as the count -1).
//
// The field lists are the record classes' own (game/data, docs/fields.md):
// the writer walks the same list the loader reads.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ardel::tools::gamedata {

// The problems found; empty when all is well. Each names the file, the
// record and the field where it can.
using Problems = std::vector<std::string>;

// The source and table file names of table n (0..70): "ChipModel.toml",
// "ChipModel.txt".
std::string SourceName(int n);
std::string TableName(int n);

// Converts the TOML text of table n into its tab-separated table; problems
// are added to `problems` (the text is then incomplete).
std::string ConvertTable(int n, const std::string& tomlText, Problems& problems);

// Reads every source of `sourceDir`, writes the 71 tables into `outDir`
// (created when missing), loads them as the game does and validates them;
// with a `mapDir`, every map's layout file must be there as well; with a
// `screenDir` (the game's sources), every screen that event conditions
// watch must be a screen class declared in a header there.
Problems Build(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir,
               const std::filesystem::path& mapDir = {}, const std::filesystem::path& screenDir = {});

// The screen classes declared in the headers under `dir`: every class that
// derives from another and whose name starts with "SubForm" (a generated
// screen, which reports its own class name) or ends in "Sub" ("class
// SubFormTalkSub :").
std::set<std::string> ScreenNames(const std::filesystem::path& dir);

// Loads the tab-separated tables of `tableDir` as the game does and
// validates them (a load failure is the one problem then); with a `packDir`
// (the built pack folders), every picture, sprite set and sound a record
// names must be drawn or written there (CheckPacks); with a `readme` (the
// data README), every opening row kind and menu flag must be used or listed
// there (CheckOpened).
Problems Check(const std::filesystem::path& tableDir, const std::filesystem::path& packDir = {},
               const std::filesystem::path& readme = {});

// Checks the loaded registry against the built pack folders under `packDir`
// ("<pack>/img.inf", "<pack>/seb.inf", "sound/sound_NN.ogg"): a picture or
// sprite set a record names must be one the art tool drew (not the blank
// that fills a pack up to its size), a sound one the sound tool wrote.
Problems CheckPacks(const std::filesystem::path& packDir);

// The amounts the data set is to reach: per table, what is counted, the
// count asked for a whole game and the count the checks hold it to now.
struct Amount {
  const char* table;
  const char* what;
  int asked;
  int required;
  // How many the loaded registry holds.
  int (*count)();
};
const std::vector<Amount>& Amounts();
// The amounts below what the checks require ("ChipModel.toml: 19 building
// types, 60 asked, at least 19 required").
Problems CheckAmounts();

// What the loaded registry's action scripts leave unopened: every row kind
// that shows a screen or sets an unlock, and every menu flag a main-menu
// entry waits for, that no action row of the tables uses, unless the data
// README's text `readme` lists it (by its name, as a "- `Name`" line) under
// its heading "What no bundled row opens".
Problems CheckOpened(const std::string& readme);

// Validates the registry as loaded and prepared (Data::Load, InitAllData).
Problems Validate();

}  // namespace ardel::tools::gamedata
