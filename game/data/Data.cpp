// The registry: reading the 71 tables, placing records at their ids, and the
// start-up pass that compacts tables and builds the per-type indexes.
#include "game/data/Data.h"

#include <algorithm>
#include <string>

#include "framework/base/String.h"
#include "framework/io/archive/JarInflater.h"
#include "game/data/DataErrors.h"

namespace ardel::game {

namespace {

// Ids above this have no slot: a table line with such an id is refused
// rather than placed in a table of that many slots.
constexpr int32_t MAX_RECORD_ID = 999999;

std::string LinePrefix(const char* file, int32_t line) {
  return std::string(file) + " line " + std::to_string(line) + ", ";
}

class ArchiveSource : public TableSource {
 public:
  explicit ArchiveSource(const stage::util::JarInflater& archive) : archive_(archive) {}
  std::optional<std::string> Read(const char* name) const override {
    const String n = String::FromUtf8(name);
    if (!archive_.Exist(n)) return std::nullopt;
    const ByteArray bytes = archive_.GetData(n);
    if (bytes == nullptr) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(bytes.Length()));
  }

 private:
  const stage::util::JarInflater& archive_;
};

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

template <class T>
std::vector<std::shared_ptr<T>> Data::ParseTable(const char* file, std::string_view text) {
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF) {
    text.remove_prefix(3);
  }
  // The table's records live in one block (a reference to a record keeps
  // the block): one allocation per table instead of one per line.
  size_t lines = 0;  // the non-empty lines
  for (size_t i = 0; i < text.size(); ++i) lines += text[i] != '\n' && (i + 1 == text.size() || text[i + 1] == '\n');
  auto block = std::make_shared<std::vector<T>>();
  block->reserve(lines);
  std::vector<std::shared_ptr<T>> records;
  records.reserve(lines);
  StringArrayStream stream;
  int32_t maxId = 0;
  int32_t lineNo = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (line.empty()) continue;
    stream.Reset(line);
    T& record = block->emplace_back();  // within the reserved room: records never move
    try {
      record.Read(stream);
    } catch (const DataFieldException& e) {
      throw DataLoadException(LinePrefix(file, lineNo) + e.Message().ToUtf8());
    }
    if (record.id_ < 0 || record.id_ > MAX_RECORD_ID) {
      throw DataLoadException(LinePrefix(file, lineNo) + "field id, the id " + std::to_string(record.id_) +
                              (record.id_ < 0 ? " is negative" : " is too large"));
    }
    maxId = std::max(maxId, record.id_);
    records.push_back(std::shared_ptr<T>(block, &record));
  }
  std::vector<std::shared_ptr<T>> slots(static_cast<size_t>(maxId) + 1);
  for (auto& r : records) slots[static_cast<size_t>(r->id_)] = std::move(r);
  return slots;
}

#define ARDEL_DATA_PARSE(n, Class, accessor, file) \
  template std::vector<std::shared_ptr<Class>> Data::ParseTable<Class>(const char*, std::string_view);
ARDEL_MASTER_TABLES(ARDEL_DATA_PARSE)
#undef ARDEL_DATA_PARSE

void Data::Load(const stage::util::JarInflater& archive, int32_t& progress) {
  Load(ArchiveSource(archive), progress);
}

void Data::Load(const ByteArray& archiveBytes, int32_t& progress) {
  stage::util::JarInflater archive(archiveBytes);
  Load(archive, progress);
}

void Data::Load(const TableSource& source, int32_t& progress) {
  std::vector<std::optional<std::string>> texts(num);
  for (int32_t i = 0; i < num; ++i) texts[i] = source.Read(FileName(i));
  Data staged;
  auto parse = [&](int32_t i, auto& table, const char* file) {
    using Table = std::remove_reference_t<decltype(table)>;
    using Record = typename Table::Ptr::element_type;
    if (!texts[i]) throw DataLoadException(std::string(file) + ": the table is missing from the data archive");
    table = Table(file, ParseTable<Record>(file, *texts[i]));
    texts[i].reset();
    ++progress;
  };
#define ARDEL_DATA_LOAD(n, Class, accessor, file) parse(n, staged.accessor##_, file);
  ARDEL_MASTER_TABLES(ARDEL_DATA_LOAD)
#undef ARDEL_DATA_LOAD
  *this = std::move(staged);
}

void Data::InitAllData() {
  ++initPass_;
  // The pass walks the tables as they stood before it: the hooks of the
  // compacted tables replace the registry's table as they go.
#define ARDEL_DATA_INIT(n, Class, accessor, file)   \
  {                                                 \
    const MasterTable<Class> captured = accessor##_; \
    for (const auto& record : captured) {           \
      if (record) record->NewGame();                \
    }                                               \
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
  for (auto& l : lists) l.clear();
  for (const auto& r : table) {
    if (r && r->type_ >= 0 && static_cast<size_t>(r->type_) < N) lists[static_cast<size_t>(r->type_)].push_back(r);
  }
  // The table is in id order already; the lists keep it.
}

}  // namespace

void Data::CompactChipModels() {
  chipModelData_ = chipModelData_.Compacted();
  BuildTypeLists(chipModelData_, chipModelTypes_);
}

void Data::CompactCitizens() {
  citizenData_ = citizenData_.Compacted();
  BuildTypeLists(citizenData_, citizenTypes_);
}

void Data::CompactProducts() {
  productData_ = productData_.Compacted();
  BuildTypeLists(productData_, productTypes_);
}

// The nine hooks that rebuild their table.
void TalkData::NewGame() {
  if (FirstInPass(7)) Data::GetInstance().talkData_ = Data::GetInstance().talkData_.Compacted();
}
void EventData::NewGame() {
  if (FirstInPass(10)) Data::GetInstance().eventData_ = Data::GetInstance().eventData_.Compacted();
}
void MissionData::NewGame() {
  if (FirstInPass(12)) Data::GetInstance().missionData_ = Data::GetInstance().missionData_.Compacted();
}
void ShopData::NewGame() {
  if (FirstInPass(17)) Data::GetInstance().shopData_ = Data::GetInstance().shopData_.Compacted();
}
void FukidashiData::NewGame() {
  if (FirstInPass(26)) Data::GetInstance().fukidashiData_ = Data::GetInstance().fukidashiData_.Compacted();
}
void ChipModelData::NewGame() {
  if (FirstInPass(27)) Data::GetInstance().CompactChipModels();
}
void CitizenData::NewGame() {
  if (FirstInPass(37)) Data::GetInstance().CompactCitizens();
}
void MotionData::NewGame() {
  if (FirstInPass(40)) Data::GetInstance().motionData_ = Data::GetInstance().motionData_.Compacted();
}
void ProductData::NewGame() {
  if (FirstInPass(50)) Data::GetInstance().CompactProducts();
}

}  // namespace ardel::game
