// Parsing one master table's text into records placed at their ids. Only
// DataParse0.cpp to DataParse3.cpp include it: each compiles the readers of a
// quarter of the tables, so that the build runs them side by side.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Data.h"
#include "game/data/DataErrors.h"
#include "game/data/MasterTables.h"
#include "game/data/StringArrayStream.h"

namespace ardel::game {

namespace data_parse {

// Ids above this have no slot: a table line with such an id is refused
// rather than placed in a table of that many slots.
constexpr int32_t MAX_RECORD_ID = 999999;
// A table is sized after its highest id, however few its records, up to
// MIN_SLOTS slots (a sparse table of a few lines at ids of tens of thousands
// loads; its walks pass only its records). Only a table that would be very
// large is bounded by its own size: beyond MIN_SLOTS it may have at most
// SLOTS_PER_RECORD for each of its records, and a table whose highest id
// would need more is refused instead of sized after that id.
constexpr int64_t MIN_SLOTS = int64_t{1} << 17, SLOTS_PER_RECORD = 64;
inline int64_t SlotBound(size_t records) {
  return std::max<int64_t>(MIN_SLOTS, SLOTS_PER_RECORD * static_cast<int64_t>(records));
}

// A table with more slots than this for each record is sparse.
constexpr size_t SPARSE_SLOTS_PER_RECORD = 4;

inline std::string LinePrefix(const char* file, int32_t line) {
  return std::string(file) + " line " + std::to_string(line) + ", ";
}

}  // namespace data_parse

template <class T>
std::vector<std::shared_ptr<T>> Data::ParseTable(const char* file, std::string_view text) {
  ParseScratch scratch;
  return ParseTable<T>(file, text, scratch);
}

template <class T>
std::vector<std::shared_ptr<T>> Data::ParseTable(const char* file, std::string_view text, ParseScratch& scratch) {
  return std::move(Place<T>(file, text, scratch).slots);
}

template <class T>
MasterTable<T> Data::ParseMasterTable(const char* file, std::string_view text, ParseScratch& scratch) {
  Placed<T> placed = Place<T>(file, text, scratch);
  if (!placed.sparse) return MasterTable<T>(file, std::move(placed.slots));
  return MasterTable<T>(file, std::move(placed.slots), std::move(placed.filled));
}

template <class T>
Data::Placed<T> Data::Place(const char* file, std::string_view text, ParseScratch& scratch) {
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF) {
    text.remove_prefix(3);
  }
  // The table's records live in one block (a reference to a record keeps
  // the block): one allocation per table instead of one per line.
  auto block = std::make_shared<std::vector<T>>();
  block->reserve(StringArrayStream::NonEmptyLines(text));
  // Their arrays are cut from shared blocks too.
  StringArrayStream& stream = scratch.stream;
  stream.CutArraysFrom(&scratch.arrays);
  stream.CutListsFrom(&scratch.lists);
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
      throw DataLoadException(data_parse::LinePrefix(file, lineNo) + e.Message().ToUtf8());
    }
    if (record.id_ < 0 || record.id_ > data_parse::MAX_RECORD_ID) {
      throw DataLoadException(data_parse::LinePrefix(file, lineNo) + "field id, the id " + std::to_string(record.id_) +
                              (record.id_ < 0 ? " is negative" : " is too large"));
    }
    maxId = std::max(maxId, record.id_);
  }
  const size_t records = block->size();
  if (records != 0 && int64_t{maxId} + 1 > data_parse::SlotBound(records)) {
    throw DataLoadException(std::string(file) + ": the id " + std::to_string(maxId) + " needs " +
                            std::to_string(int64_t{maxId} + 1) + " slots, more than a table of " +
                            std::to_string(records) + " records may have (" +
                            std::to_string(data_parse::SlotBound(records)) + ")");
  }
  // In line order, so that an id's last line holds its slot.
  Placed<T> placed;
  std::vector<std::shared_ptr<T>>& slots = placed.slots;
  slots.resize(static_cast<size_t>(maxId) + 1);
  for (T& record : *block) slots[static_cast<size_t>(record.id_)] = std::shared_ptr<T>(block, &record);
  // A table with far more slots than records (the building types: ids
  // type x 1000) keeps where its records lie, its ids in increasing order
  // and each once.
  if (slots.size() > data_parse::SPARSE_SLOTS_PER_RECORD * records) {
    placed.sparse = true;
    std::vector<int32_t>& filled = placed.filled;
    filled.reserve(records);
    for (const T& record : *block) filled.push_back(record.id_);
    if (!std::is_sorted(filled.begin(), filled.end())) std::sort(filled.begin(), filled.end());
    filled.erase(std::unique(filled.begin(), filled.end()), filled.end());
  }
  return placed;
}

}  // namespace ardel::game

// Instantiates one table's reader, inside namespace ardel::game.
#define ARDEL_DATA_PARSE(n, Class, accessor, file)                                                                    \
  template std::vector<std::shared_ptr<Class>> Data::ParseTable<Class>(const char*, std::string_view);                \
  template std::vector<std::shared_ptr<Class>> Data::ParseTable<Class>(const char*, std::string_view, ParseScratch&); \
  template MasterTable<Class> Data::ParseMasterTable<Class>(const char*, std::string_view, ParseScratch&);
