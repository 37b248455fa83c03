// The registry of the master tables: one object, filled once at boot from the
// packaged data archive ("xls.dat") and read-only afterwards. Each table has
// an accessor of its name; GetData(n) gives table n as base records.
//
// Loading reads all 71 entries first (a missing one fails), splits each at
// LF (a leading byte-order mark skipped, empty lines dropped), parses every
// line into a record and places the records at their ids. The first bad
// table aborts the load with a DataLoadException naming file, line and
// field; `progress` then counts the tables completed, and the registry keeps
// the tables it had. InitAllData then compacts the nine compacted tables and
// builds the three per-type indexes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/ArrayBlock.h"
#include "game/data/MasterTable.h"
#include "game/data/MasterTables.h"
#include "game/data/StringArrayStream.h"

namespace ardel::stage::util {
class JarInflater;
}

namespace ardel::game {

// Where the loader finds the table entries: the packaged archive in
// production; tests also read a folder.
class TableSource {
 public:
  virtual ~TableSource() = default;
  // The entry's bytes; nullopt when there is no such entry.
  virtual std::optional<std::string> Read(const char* name) const = 0;
};

class Data {
 public:
  // The number of tables.
  static constexpr int32_t num = 71;

  // The one registry.
  static Data& GetInstance();
  static Data& instance() { return GetInstance(); }

  // Reads and parses the tables from an open data archive (entries looked up
  // whatever their case, through the language layer); one progress step per
  // table parsed.
  void Load(const stage::util::JarInflater& archive, int32_t& progress);
  // The same from the archive's bytes.
  void Load(const ByteArray& archiveBytes, int32_t& progress);
  // The same from any source of entries.
  void Load(const TableSource& source, int32_t& progress);
  // The start-up pass: every record's NewGame hook; compacts the nine
  // compacted tables and builds the per-type indexes.
  void InitAllData();

  // Table n (0..70) as base records; absent for any other n.
  Array<std::shared_ptr<BaseData>> GetData(int32_t n) const;
  // The file name of table n; nullptr outside 0..70.
  static const char* FileName(int32_t n);

#define ARDEL_DATA_ACCESSOR(n, Class, accessor, file) \
  const MasterTable<Class>& accessor() const { return accessor##_; }
  ARDEL_MASTER_TABLES(ARDEL_DATA_ACCESSOR)
#undef ARDEL_DATA_ACCESSOR

  // The per-type indexes built by InitAllData.
  const ChipModelData::TypeLists& chipModelTypes() const { return chipModelTypes_; }
  const CitizenData::TypeLists& citizenTypes() const { return citizenTypes_; }
  const ProductData::TypeLists& productTypes() const { return productTypes_; }

  // What parsing keeps from one table to the next within a load: the line
  // reader's room and the blocks that arrays are cut from (arrays keep
  // their blocks, so tables may share them).
  struct ParseScratch {
    StringArrayStream stream;
    ArrayBlock arrays;
    ListBlocks lists;
  };

  // Parses one table's text into placed slots (the loader's step for one
  // entry; the benchmarks and the data tool's checks call it directly).
  template <class T>
  static std::vector<std::shared_ptr<T>> ParseTable(const char* file, std::string_view text);
  // The same with the room of earlier tables.
  template <class T>
  static std::vector<std::shared_ptr<T>> ParseTable(const char* file, std::string_view text, ParseScratch& scratch);
  // The same as the table the registry keeps (which, for a sparse table,
  // also knows where its records lie).
  template <class T>
  static MasterTable<T> ParseMasterTable(const char* file, std::string_view text, ParseScratch& scratch);

 private:
  Data() = default;
  friend class ChipModelData;
  friend class CitizenData;
  friend class ProductData;
  friend class TalkData;
  friend class EventData;
  friend class MissionData;
  friend class ShopData;
  friend class FukidashiData;
  friend class MotionData;

  // One table's bytes as its source handed them over, until parsed.
  struct TableBytes {
    std::optional<std::string> text;
    ByteArray bytes;
    bool Present() const noexcept { return text.has_value() || !bytes.IsNull(); }
    std::string_view View() const noexcept {
      if (text) return *text;
      return std::string_view(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(bytes.Length()));
    }
  };
  // One table's placed slots, and for a sparse table the indices of the
  // slots that hold a record, in increasing order (empty otherwise).
  template <class T>
  struct Placed {
    std::vector<std::shared_ptr<T>> slots;
    std::vector<int32_t> filled;
    bool sparse = false;
  };
  template <class T>
  static Placed<T> Place(const char* file, std::string_view text, ParseScratch& scratch);

  // Parses the tables read (one per table, in table order) into the registry.
  void LoadTables(std::vector<TableBytes>& tables, int32_t& progress);

  void CompactChipModels();
  void CompactCitizens();
  void CompactProducts();

#define ARDEL_DATA_FIELD(n, Class, accessor, file) MasterTable<Class> accessor##_{file, {}};
  ARDEL_MASTER_TABLES(ARDEL_DATA_FIELD)
#undef ARDEL_DATA_FIELD

  ChipModelData::TypeLists chipModelTypes_;
  CitizenData::TypeLists citizenTypes_;
  ProductData::TypeLists productTypes_;
};

}  // namespace ardel::game
