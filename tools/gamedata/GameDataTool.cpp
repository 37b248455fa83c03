// The data tool's conversion: TOML sources to tab-separated tables, written
// field by field in the record classes' own order, and the build and check
// passes around it.
#include "tools/gamedata/GameDataTool.h"

#include <toml++/toml.h>

#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <type_traits>

#include "framework/base/String.h"
#include "game/data/Data.h"
#include "game/data/DataErrors.h"
#include "game/data/RecordFields.h"

namespace ardel::tools::gamedata {

using game::FieldKind;
using game::FieldKindOf;

namespace {

// Cuts a four-character extension off the table's file name. SourceName and TableName both start
// from this, so a table's source and output share one stem.
std::string Base(int n) {
  std::string f = game::Data::FileName(n);
  return f.substr(0, f.size() - 4);
}

std::string Utf8(const char16_t* s) { return String(s).ToUtf8(); }

// Writes one record's fields as tab-separated columns.
template <class C>
class RowWriter {
 public:
  // Keeps references to the record, the defaults, the output and the problem list, so all of them
  // must outlive the writer; Convert makes a new one for each record.
  RowWriter(const toml::table& record, const toml::table* defaults, std::string where, std::string& out,
            Problems& problems)
      : record_(record), defaults_(defaults), where_(std::move(where)), out_(out), problems_(problems) {}

  // DescribeFields calls this for each field, and the order of those calls is the order of the
  // columns. The member pointer is not used, only its type V, which picks how the value is
  // written.
  template <class V>
  void operator()(const char16_t* name, V C::*, const MemberFlags& = {}) {
    const std::string key = Utf8(name);
    const toml::node* node = record_.get(key);
    // The record's own value wins; [defaults] is asked only when the record lacks the key.
    if (!node && defaults_) node = defaults_->get(key);
    field_ = key;
    // The tab goes out before the value is looked up, so a missing field still takes its column
    // and the later ones don't shift. WriteId must therefore run first, as the id has no tab
    // before it.
    out_ += '\t';
    if (!node) {
      Problem("is missing (give it in the record or in [defaults])");
      return;
    }
    Write<V>(*node);
  }

  // The id is never taken from [defaults], since a shared id would give several records the same
  // one.
  void WriteId(const toml::node* node) {
    field_ = "id";
    if (!node) {
      Problem("is missing");
      return;
    }
    Int(*node);
  }

 private:
  void Problem(const std::string& what) { problems_.push_back(where_ + ", field " + field_ + ": " + what); }

  void Int(const toml::node& n) {
    // value_exact converts nothing, so 1.0 or "1" is refused instead of being turned into 1. TOML
    // integers have 64 bits, hence the range test.
    const auto v = n.value_exact<int64_t>();
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) {
      Problem("must be an integer of 32 bits");
      return;
    }
    out_ += std::to_string(*v);
  }
  void Flag(const toml::node& n) {
    const auto v = n.value_exact<bool>();
    if (!v) {
      Problem("must be true or false");
      return;
    }
    // The tables' flags hold "0" for yes.
    out_ += *v ? "0" : "1";
  }
  void Text(const toml::node& n) {
    const auto v = n.value_exact<std::string>();
    if (!v) {
      Problem("must be a string");
      return;
    }
    // A tab separates columns and a line feed ends a record, so either one inside a text would
    // break the row apart when the table is read.
    if (v->find_first_of("\t\r\n") != std::string::npos) {
      Problem("must not hold a TAB, CR or LF (use <br> or <np>)");
      return;
    }
    out_ += *v;
  }
  // The word "none" becomes -1 where an array's count would stand, which keeps it apart from an
  // empty array, written as 0.
  bool Absent(const toml::node& n) {
    const auto s = n.value_exact<std::string>();
    if (s && *s == "none") {
      out_ += "-1";
      return true;
    }
    return false;
  }
  // Writes the count, then each item after a tab, nested arrays in the same way: [[1, 2], [3]]
  // becomes the columns 2, 2, 1, 2, 1, 3. The depth only chooses the message; "none" is accepted
  // for the outermost array alone, as Write tests it before coming here.
  template <class Item>
  void Array(const toml::node& n, int depth, Item item) {
    const toml::array* a = n.as_array();
    if (!a) {
      Problem(depth == 0 ? "must be an array or \"none\"" : "must hold arrays");
      return;
    }
    out_ += std::to_string(a->size());
    for (const toml::node& e : *a) {
      out_ += '\t';
      item(e);
    }
  }

  template <class V>
  void Write(const toml::node& n) {
    // The kind is settled at compile time from the member's type, so a field whose type changes in
    // its record class changes format here too. Plain integers, flags and texts never reach the
    // "none" test; a text "none" is written as it stands.
    constexpr FieldKind kind = FieldKindOf<V>::value;
    if constexpr (kind == FieldKind::Int || kind == FieldKind::Group) {
      Int(n);
    } else if constexpr (kind == FieldKind::Flag) {
      Flag(n);
    } else if constexpr (kind == FieldKind::Text) {
      Text(n);
    } else {
      if (Absent(n)) return;
      if constexpr (kind == FieldKind::IntArray) {
        Array(n, 0, [&](const toml::node& e) { Int(e); });
      } else if constexpr (kind == FieldKind::FlagArray) {
        Array(n, 0, [&](const toml::node& e) { Flag(e); });
      } else if constexpr (kind == FieldKind::TextArray) {
        Array(n, 0, [&](const toml::node& e) { Text(e); });
      } else if constexpr (kind == FieldKind::IntArray2) {
        Array(n, 0, [&](const toml::node& row) { Array(row, 1, [&](const toml::node& e) { Int(e); }); });
      } else if constexpr (kind == FieldKind::IntArray3) {
        Array(n, 0, [&](const toml::node& list) {
          Array(list, 1, [&](const toml::node& row) { Array(row, 2, [&](const toml::node& e) { Int(e); }); });
        });
      }
    }
  }

  const toml::table& record_;
  const toml::table* defaults_;
  std::string where_;
  // The key being written, set before any value is looked at so that Problem can name it, also
  // from inside nested arrays.
  std::string field_;
  std::string& out_;
  Problems& problems_;
};

// The names a record class lists.
template <class C>
std::set<std::string> FieldNames() {
  // The id is added by hand because WriteId handles it apart from the described fields. The rest
  // comes from the same DescribeFields that drives the writer, so the accepted keys and the
  // written columns can't drift apart.
  std::set<std::string> names{"id"};
  auto collect = [&](const char16_t* name, auto, const MemberFlags& = {}) { names.insert(Utf8(name)); };
  C::DescribeFields(collect);
  return names;
}

// Turns one TOML source into table text. A syntax error ends the work at once, but wrong keys and
// values are gathered over all records; the text returned is fit for use only if no problem was
// added.
template <class C>
std::string Convert(int n, const std::string& text, Problems& problems) {
  const std::string source = SourceName(n);
  toml::table doc;
  try {
    doc = toml::parse(text, source);
  } catch (const toml::parse_error& e) {
    std::ostringstream m;
    m << source << " line " << e.source().begin.line << ": " << e.description();
    problems.push_back(m.str());
    return {};
  }
  for (auto&& [key, value] : doc) {
    if (key.str() != "defaults" && key.str() != "record") {
      problems.push_back(source + ": unknown top-level key \"" + std::string(key.str()) +
                         "\" (only [defaults] and [[record]])");
    }
  }
  const toml::table* defaults = doc["defaults"].as_table();
  if (doc.contains("defaults") && !defaults) problems.push_back(source + ": defaults must be a table");
  const std::set<std::string> names = FieldNames<C>();
  // Without this a misspelt key would go unnoticed whenever [defaults] holds the right one, and
  // the record would quietly get the default value.
  auto unknownKeys = [&](const toml::table& t, const std::string& where) {
    for (auto&& [key, value] : t) {
      if (!names.count(std::string(key.str()))) {
        problems.push_back(where + ": \"" + std::string(key.str()) + "\" is not a field of this table");
      }
    }
  };
  if (defaults) unknownKeys(*defaults, source + " [defaults]");

  std::string out;
  const toml::node_view<toml::node> records = doc["record"];
  // A source without records is valid here and gives an empty table; whether that is too few is
  // left to CheckAmounts.
  if (!records) return out;
  const toml::array* list = records.as_array();
  // This test also guarantees that as_table below returns a table for every element.
  if (!list || !list->is_array_of_tables()) {
    problems.push_back(source + ": record must be an array of tables ([[record]])");
    return out;
  }
  int index = 0;
  for (const toml::node& node : *list) {
    ++index;
    const toml::table& record = *node.as_table();
    const toml::node* id = record.get("id");
    // Messages name a record by its id, as in "record 7"; without an integer id they use its place
    // in the file counted from one, as in "record #3".
    std::string where = source + " record " +
                        (id && id->is_integer() ? std::to_string(*id->value<int64_t>()) : "#" + std::to_string(index));
    unknownKeys(record, where);
    RowWriter<C> writer(record, defaults, where, out, problems);
    writer.WriteId(id);
    C::DescribeFields(writer);
    out += '\n';
  }
  return out;
}

// Returns nullopt only when the file can't be opened; an empty file gives an empty string. Binary
// mode keeps the bytes as they are on every platform.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The tables held in memory (the build's output before it is written).
class MemorySource : public game::TableSource {
 public:
  // The tables are held by reference and indexed by table number, so the vector must outlive the
  // source and have an element for every number below Data::num.
  explicit MemorySource(const std::vector<std::string>& tables) : tables_(tables) {}
  std::optional<std::string> Read(const char* name) const override {
    for (int n = 0; n < game::Data::num; ++n) {
      if (TableName(n) == name) return tables_[static_cast<size_t>(n)];
    }
    return std::nullopt;
  }

 private:
  const std::vector<std::string>& tables_;
};

// Reads tables from a folder on disk. A file that can't be opened gives nullopt, the same answer
// MemorySource gives for an unknown name.
class FolderSource : public game::TableSource {
 public:
  explicit FolderSource(std::filesystem::path dir) : dir_(std::move(dir)) {}
  std::optional<std::string> Read(const char* name) const override { return ReadFile(dir_ / name); }

 private:
  std::filesystem::path dir_;
};

// Fills the one shared Data instance and leaves it filled, which Build relies on when it walks the
// map and screen records afterwards. An empty packDir or readme skips that check.
Problems LoadAndValidate(const game::TableSource& source, const std::filesystem::path& packDir = {},
                         const std::filesystem::path& readme = {}) {
  int32_t progress = 0;
  try {
    game::Data::GetInstance().Load(source, progress);
    game::Data::GetInstance().InitAllData();
  } catch (const game::MasterDataException& e) {
    // A failed load is reported alone, because the checks below walk the loaded records.
    return {e.Message().ToUtf8()};
  }
  Problems problems = Validate();
  for (std::string& p : CheckAmounts()) problems.push_back(std::move(p));
  if (!packDir.empty()) {
    for (std::string& p : CheckPacks(packDir)) problems.push_back(std::move(p));
  }
  if (!readme.empty()) {
    const std::optional<std::string> text = ReadFile(readme);
    if (!text) {
      problems.push_back("cannot read " + readme.string());
    } else {
      for (std::string& p : CheckOpened(*text)) problems.push_back(std::move(p));
    }
  }
  return problems;
}

}  // namespace

std::string SourceName(int n) { return Base(n) + ".toml"; }
std::string TableName(int n) { return Base(n) + ".txt"; }

std::string ConvertTable(int n, const std::string& tomlText, Problems& problems) {
  // The table list expands to one case per table, which ties each number to its record class; a
  // table added to that list is converted without a change here.
  switch (n) {
#define ARDEL_TOOL_CONVERT(n, Class, accessor, file) \
  case n:                                            \
    return Convert<game::Class>(n, tomlText, problems);
    ARDEL_MASTER_TABLES(ARDEL_TOOL_CONVERT)
#undef ARDEL_TOOL_CONVERT
    default:
      problems.push_back("no table " + std::to_string(n));
      return {};
  }
}

std::set<std::string> ScreenNames(const std::filesystem::path& dir) {
  // Takes classes whose name starts with SubForm or ends in Sub, and only where a base class list
  // follows: "class ShopSub final :" gives ShopSub, while the forward declaration "class ShopSub;"
  // gives nothing.
  static const std::regex kClass(R"(\bclass\s+(SubForm\w*|\w+Sub)\s*(final\s*)?:)");
  std::set<std::string> names;
  // With no such folder the set is empty, so Build reports each screen record as having no screen.
  if (!std::filesystem::is_directory(dir)) return names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().extension() != ".h") continue;
    const std::optional<std::string> text = ReadFile(e.path());
    if (!text) continue;
    for (auto it = std::sregex_iterator(text->begin(), text->end(), kClass); it != std::sregex_iterator(); ++it) {
      names.insert((*it)[1].str());
    }
  }
  return names;
}

// Works in stages: convert every source, write every table, load and validate the result, then
// compare it with the map layouts and the screen classes. Problems are returned, but a table that
// can't be written throws.
Problems Build(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir,
               const std::filesystem::path& mapDir, const std::filesystem::path& screenDir) {
  Problems problems;
  // Sized in full beforehand, so each table sits at its own number even when an earlier source is
  // missing.
  std::vector<std::string> tables(game::Data::num);
  for (int n = 0; n < game::Data::num; ++n) {
    const std::optional<std::string> text = ReadFile(sourceDir / SourceName(n));
    if (!text) {
      problems.push_back(SourceName(n) + ": missing from " + sourceDir.string());
      continue;
    }
    tables[static_cast<size_t>(n)] = ConvertTable(n, *text, problems);
  }
  // Nothing has been written yet, so a source with problems leaves the tables of the last build as
  // they were.
  if (!problems.empty()) return problems;
  std::filesystem::create_directories(outDir);
  for (int n = 0; n < game::Data::num; ++n) {
    // Binary mode keeps the line feeds from becoming CR LF on Windows, so the files match the
    // tables in memory that are validated next.
    std::ofstream out(outDir / TableName(n), std::ios::binary | std::ios::trunc);
    out << tables[static_cast<size_t>(n)];
    if (!out) throw std::runtime_error("cannot write " + (outDir / TableName(n)).string());
  }
  Problems found = LoadAndValidate(MemorySource(tables));
  // Runs only after a clean load and validation, since a load that failed may have left the shared
  // Data partly filled.
  if (!mapDir.empty() && found.empty()) {
    for (const auto& map : game::Data::GetInstance().mapData()) {
      // Skips empty slots and records whose file name isn't an archive entry's, as those name no
      // layout to look for.
      if (!map || !game::MapData::IsArchiveEntryName(map->fileName_)) continue;
      if (!std::filesystem::is_regular_file(mapDir / map->fileName_.ToUtf8())) {
        found.push_back("Map.toml record " + std::to_string(map->id_) + ", field fileName_: no layout \"" +
                        map->fileName_.ToUtf8() + "\" in " + mapDir.string());
      }
    }
  }
  if (!screenDir.empty() && found.empty()) {
    const std::set<std::string> screens = ScreenNames(screenDir);
    for (const auto& rec : game::Data::GetInstance().subFormData()) {
      if (!rec) continue;
      std::string name = rec->name_.ToUtf8();
      // The names from ScreenNames consist of word characters only, so a carriage return in the
      // loaded name would keep it from ever matching.
      std::erase(name, '\r');
      if (!screens.contains(name)) {
        found.push_back("SubForm.toml record " + std::to_string(rec->id_) + ", field name_: no screen \"" + name +
                        "\" in " + screenDir.string() + " (event conditions watch screens by their class name)");
      }
    }
  }
  return found;
}

// Checks the tables as they lie in the folder, without reading the TOML sources, so it sees the
// state of the last build.
Problems Check(const std::filesystem::path& tableDir, const std::filesystem::path& packDir,
               const std::filesystem::path& readme) {
  return LoadAndValidate(FolderSource(tableDir), packDir, readme);
}

}  // namespace ardel::tools::gamedata
