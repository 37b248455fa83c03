// The registry: reading the 71 tables and the start-up pass that compacts
// tables and builds the per-type indexes. Placing a table's records at their
// ids is DataParse.h's.
#include "game/data/Data.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

#include "framework/base/String.h"
#include "framework/io/archive/JarInflater.h"
#include "game/data/DataErrors.h"

namespace ardel::game {

namespace {

// Which pass last compacted each table, so that the nine record hooks
// rebuild their table once per pass whatever the number of records.
int64_t initPass_ = 0;
int64_t compactedPass_[Data::num] = {};

}  // namespace

Data& Data::GetInstance() {
  static Data data;
  return data;
}

const char* Data::FileName(int32_t n) {
  switch (n) {
#define ARDEL_DATA_FILE(n, Class, accessor, file) \
  case n:                                         \
    return file;
    ARDEL_MASTER_TABLES(ARDEL_DATA_FILE)
#undef ARDEL_DATA_FILE
    default:
      return nullptr;
  }
}

void Data::Load(const stage::util::JarInflater& archive, int32_t& progress) {
  // The entries' bytes are parsed where the archive keeps them (one lookup
  // each: a name the archive lacks reads as absent); nothing keeps them
  // past the load.
  // The entries' names are made once for every load.
  static const std::vector<String> names = [] {
    std::vector<String> out;
    for (int32_t i = 0; i < num; ++i) out.push_back(String::FromUtf8(FileName(i)));
    return out;
  }();
  std::vector<TableBytes> tables(num);
  for (int32_t i = 0; i < num; ++i) tables[i].bytes = archive.GetShared(names[static_cast<size_t>(i)]);
  LoadTables(tables, progress);
}

void Data::Load(const ByteArray& archiveBytes, int32_t& progress) {
  // The archive lives only for the load, while the caller holds the bytes:
  // it reads them where they are.
  stage::util::JarInflater archive(archiveBytes, stage::util::JarInflater::InPlace{});
  Load(archive, progress);
}

void Data::Load(const TableSource& source, int32_t& progress) {
  std::vector<TableBytes> tables(num);
  for (int32_t i = 0; i < num; ++i) tables[i].text = source.Read(FileName(i));
  LoadTables(tables, progress);
}

void Data::LoadTables(std::vector<TableBytes>& tables, int32_t& progress) {
  Data staged;
  ParseScratch scratch;
  auto parse = [&](int32_t i, auto& table, const char* file) {
    using Table = std::remove_reference_t<decltype(table)>;
    using Record = typename Table::Ptr::element_type;
    if (!tables[i].Present())
      throw DataLoadException(std::string(file) + ": the table is missing from the data archive");
    table = ParseMasterTable<Record>(file, tables[i].View(), scratch);
    tables[i] = TableBytes();
    ++progress;
  };
#define ARDEL_DATA_LOAD(n, Class, accessor, file) parse(n, staged.accessor##_, file);
  ARDEL_MASTER_TABLES(ARDEL_DATA_LOAD)
#undef ARDEL_DATA_LOAD
  *this = std::move(staged);
}

namespace {

// Whether a record class has a start-up hook of its own (the base's does
// nothing: a table of such records needs no walk).
template <class C>
constexpr bool OwnsStartHook = !std::is_same_v<decltype(&C::NewGame), void (BaseData::*)()>;

}  // namespace

void Data::InitAllData() {
  ++initPass_;
  // The pass walks the records of the tables as they stood before it: the
  // hooks of the compacted tables replace the registry's table as they go.
  // The hooks only move a table's references about (none drops a record),
  // so the walk holds the records by plain pointer, one list for every
  // table, without touching their reference counts.
  std::vector<BaseData*> records;
#define ARDEL_DATA_INIT(n, Class, accessor, file)                                  \
  if constexpr (OwnsStartHook<Class>) {                                            \
    records.clear();                                                               \
    accessor##_.ForEachRecord([&](const auto& r) { records.push_back(r.get()); }); \
    for (BaseData * record : records) record->NewGame();                           \
  }
  ARDEL_MASTER_TABLES(ARDEL_DATA_INIT)
#undef ARDEL_DATA_INIT
  // A compacted table without records still gets its (empty) index.
  CompactChipModels();
  CompactCitizens();
  CompactProducts();
}

Array<std::shared_ptr<BaseData>> Data::GetData(int32_t n) const {
  auto copy = [](const auto& table) {
    Array<std::shared_ptr<BaseData>> out(table.Length());
    for (int32_t i = 0; i < table.Length(); ++i) out[i] = table.Slots()[i];
    return out;
  };
  switch (n) {
#define ARDEL_DATA_GET(n, Class, accessor, file) \
  case n:                                        \
    return copy(accessor##_);
    ARDEL_MASTER_TABLES(ARDEL_DATA_GET)
#undef ARDEL_DATA_GET
    default:
      return Array<std::shared_ptr<BaseData>>();
  }
}

namespace {

// Whether table n still needs its rebuild in this pass (and marks it done).
bool FirstInPass(int32_t n) {
  if (compactedPass_[n] == initPass_) return false;
  compactedPass_[n] = initPass_;
  return true;
}

template <class T, size_t N>
void BuildTypeLists(const MasterTable<T>& table, std::array<std::vector<std::shared_ptr<T>>, N>& lists) {
  // Each list is sized once: the records of each type are counted first.
  std::array<size_t, N> counts{};
  for (const auto& r : table) {
    if (r && r->type_ >= 0 && static_cast<size_t>(r->type_) < N) ++counts[static_cast<size_t>(r->type_)];
  }
  for (size_t t = 0; t < N; ++t) {
    lists[t].clear();
    lists[t].reserve(counts[t]);
  }
  for (const auto& r : table) {
    if (r && r->type_ >= 0 && static_cast<size_t>(r->type_) < N) lists[static_cast<size_t>(r->type_)].push_back(r);
  }
  // The table is in id order already; the lists keep it.
}

}  // namespace

void Data::CompactChipModels() {
  chipModelData_ = std::move(chipModelData_).Compacted();
  BuildTypeLists(chipModelData_, chipModelTypes_);
}

void Data::CompactCitizens() {
  citizenData_ = std::move(citizenData_).Compacted();
  BuildTypeLists(citizenData_, citizenTypes_);
}

void Data::CompactProducts() {
  productData_ = std::move(productData_).Compacted();
  BuildTypeLists(productData_, productTypes_);
}

// The nine hooks that rebuild their table.
void TalkData::NewGame() {
  if (FirstInPass(7)) Data::GetInstance().talkData_ = std::move(Data::GetInstance().talkData_).Compacted();
}
void EventData::NewGame() {
  if (FirstInPass(10)) Data::GetInstance().eventData_ = std::move(Data::GetInstance().eventData_).Compacted();
}
void MissionData::NewGame() {
  if (FirstInPass(12)) Data::GetInstance().missionData_ = std::move(Data::GetInstance().missionData_).Compacted();
}
void ShopData::NewGame() {
  if (FirstInPass(17)) Data::GetInstance().shopData_ = std::move(Data::GetInstance().shopData_).Compacted();
}
void FukidashiData::NewGame() {
  if (FirstInPass(26)) Data::GetInstance().fukidashiData_ = std::move(Data::GetInstance().fukidashiData_).Compacted();
}
void ChipModelData::NewGame() {
  if (FirstInPass(27)) Data::GetInstance().CompactChipModels();
}
void CitizenData::NewGame() {
  if (FirstInPass(37)) Data::GetInstance().CompactCitizens();
}
void MotionData::NewGame() {
  if (FirstInPass(40)) Data::GetInstance().motionData_ = std::move(Data::GetInstance().motionData_).Compacted();
}
void ProductData::NewGame() {
  if (FirstInPass(50)) Data::GetInstance().CompactProducts();
}

}  // namespace ardel::game
