// The town map's life: starting from a map layout, the view range, the
// quarter turn, the two save passes, and the grid and building queries.
#include "game/map/Map.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "game/data/DataErrors.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {

[[noreturn]] void FormatError(int32_t line, const std::string& what) {
  throw MapFormatException(String::FromUtf8("map layout line " + std::to_string(line) + ": " + what));
}

// Narrows the view without copying, so the result points into the caller's text and lives no
// longer than that text does.
std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal integer with an optional sign; anything else is a format error.
int32_t ParseInt(std::string_view field, int32_t line, const char* name) {
  std::string_view t = Trim(field);
  // `std::from_chars` takes a leading '-' but not a leading '+', so the plus is dropped by hand.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Three ways to fail: an empty field, a value that is no number or does not fit 32 bits, and
  // trailing text. "12a" parses as 12 but stops at the 'a', so `end` falls short and the field is
  // refused.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
    FormatError(line, std::string(name) + " is not a number: \"" + std::string(Trim(field)) + "\"");
  }
  return v;
}

// The TAB-separated fields of a line, each trimmed; a blank line has none.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> out;
  if (Trim(line).empty()) return out;
  size_t start = 0;
  for (;;) {
    // A line gives one field more than it has TABs: "1\t\t2" gives "1", "" and "2". The empty
    // field is kept so that later fields hold their places; `ParseInt` refuses it if a number is
    // wanted there.
    const size_t tab = line.find('\t', start);
    out.push_back(Trim(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return out;
}

}  // namespace

std::vector<std::shared_ptr<Map>>& Map::MapList() { return apdat_().mapList_; }

// The position in the map list, or -1 if the map is not in it. A null `map` gives -1 even where
// the list has an empty slot, because it is ruled out before the pointers are compared.
int64_t Map::IndexOf(const Map* map) {
  const auto& maps = MapList();
  for (size_t i = 0; i < maps.size(); ++i)
    if (map != nullptr && maps[i].get() == map) return static_cast<int64_t>(i);
  return -1;
}

// ---- Lifetime ----

void Map::Init(std::shared_ptr<MapData> mapData) {
  // A null `mapData` looks up the layout under the empty name.
  const String fileName = mapData ? mapData->fileName_ : String::Empty();
  std::optional<std::string> text = Service<MapServices>::Get()->GetSourceMap(fileName);
  if (!text) throw FileNotFoundException(u"no map layout \"" + fileName + u"\"");
  // The other `Init` takes the layout as a view, and `text` owns the characters until that call
  // returns.
  Init(std::move(mapData), *text);
}

// The order matters: the grid must stand before the view range, which is measured from its corner
// chips, and before the passes that look at cells and buildings.
void Map::Init(std::shared_ptr<MapData> mapData, std::string_view layout) {
  mapData_ = std::move(mapData);
  LoadMapFile(layout);
  InitViewRange();
  InitDirectWalkableMap();
  FindNewBuildingsInOpenArea();
  // The area bonuses of the new town, without pop-ups.
  RecomputeAllBonuses();
  // Stays null if no slot is sunny. The loop runs on after a match, so the last sunny slot would
  // win.
  weatherData_ = nullptr;
  for (const auto& w : Data::GetInstance().weatherData().Slots()) {
    if (w && w->id_ == WeatherData::ID::SUNNY) weatherData_ = w;
  }
}

// Reads and checks the whole layout before it touches `buildings` or makes a chip, so a format
// error leaves the caller's list as it was. Lines beyond the width x height cell lines are
// ignored.
MapChipGrid Map::ParseMapFile(std::string_view text, std::vector<FileBuilding>& buildings) {
  while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t lf = text.find('\n', start);
    // Splits at '\n' alone. The '\r' of a CRLF line stays in the view until `SplitFields` trims it
    // away.
    lines.push_back(text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  // The end of the last line is not a line of its own.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  // `lines[0]` exists even for an empty text, since the loop above adds a line before it can stop.
  // An empty text then has no fields and fails on the next line.
  const std::vector<std::string_view> head = SplitFields(lines[0]);
  if (head.size() < 2) FormatError(1, "the width and the height are missing");
  const int32_t w = ParseInt(head[0], 1, "the width");
  const int32_t h = ParseInt(head[1], 1, "the height");
  if (w <= 0 || h <= 0) FormatError(1, "the size must be at least 1 x 1");
  if (w > MAP_SIZE_MAX || h > MAP_SIZE_MAX) FormatError(1, "the size must be at most 100 x 100");
  const int64_t cells = static_cast<int64_t>(w) * h;
  if (static_cast<int64_t>(lines.size()) - 1 < cells) {
    FormatError(static_cast<int32_t>(lines.size()), "the layout has fewer than width x height cell lines");
  }
  // Every line is read before the grid is made.
  struct CellLine {
    int32_t model, top, deco, flip, turn, location, layer;
  };
  std::vector<CellLine> read(static_cast<size_t>(cells));
  for (int64_t i = 0; i < cells; ++i) {
    const int32_t lineNo = static_cast<int32_t>(i) + 2;
    const std::vector<std::string_view> f = SplitFields(lines[static_cast<size_t>(i) + 1]);
    if (f.empty()) FormatError(lineNo, "a blank line inside the cell lines");
    if (f.size() < 6) FormatError(lineNo, "a cell line needs six fields");
    CellLine& c = read[static_cast<size_t>(i)];
    c.model = ParseInt(f[0], lineNo, "the ground");
    // Splits at the first comma; a second one would stay in the decoration part, where `ParseInt`
    // refuses it. Spaces around either number are trimmed.
    const size_t comma = f[1].find(',');
    if (comma == std::string_view::npos) FormatError(lineNo, "the top and decoration need two numbers");
    c.top = ParseInt(f[1].substr(0, comma), lineNo, "the top model");
    c.deco = ParseInt(f[1].substr(comma + 1), lineNo, "the decoration");
    c.flip = ParseInt(f[2], lineNo, "the flip");
    c.turn = ParseInt(f[3], lineNo, "the turn");
    c.location = ParseInt(f[4], lineNo, "the location");
    c.layer = ParseInt(f[5], lineNo, "the layer");
    // -1 means that nothing stands on the cell, so there is no model to check.
    if (c.top != -1) {
      const ChipModelData* m = ChipModelData::FindData(c.top);
      if (!m) {
        throw MasterDataException(String::FromUtf8("map layout line " + std::to_string(lineNo) + ": no building type " +
                                                   std::to_string(c.top)));
      }
      // Cells come row by row: with w = 5, cell 13 is x = 3, y = 2. A building's base is the
      // corner with the highest x and y, and `size_` counts the cells beyond it, so size 1 covers
      // x 2..3 and y 1..2. The footprint can therefore leave the grid only below zero, and the
      // upper edges need no check.
      const int32_t x = static_cast<int32_t>(i % w), y = static_cast<int32_t>(i / w);
      if (x - m->size_ < 0 || y - m->size_ < 0) FormatError(lineNo, "the building's footprint leaves the grid");
    }
  }
  MapChipGrid grid(h);
  buildings.clear();
  for (int32_t y = 0; y < h; ++y) {
    grid[y] = Array<std::shared_ptr<MapChip>>(w);
    for (int32_t x = 0; x < w; ++x) {
      // The same row-by-row numbering as in the reading loop, turned round: x = 3, y = 2 at w = 5
      // is entry 13.
      const CellLine& c = read[static_cast<size_t>(y * w + x)];
      auto chip = std::make_shared<MapChip>();
      // The isometric place on screen: a step in x goes right and down, a step in y goes left and
      // down.
      chip->Init(x, y, SIZE_W, SIZE_H, x * STEP_X - y * STEP_X, y * STEP_Y + x * STEP_Y);
      chip->modelID_ = c.model;
      chip->topModelID_ = c.top;
      chip->decoModelID_ = c.deco;
      chip->flip_ = c.flip;
      chip->turn_ = c.turn;
      chip->location_ = c.location;
      chip->layer_ = c.layer;
      grid[y][x] = std::move(chip);
      // Reading order is kept here because `LoadMapFile` stands the buildings in this order, and a
      // later one may clear an earlier one.
      if (c.top != -1) buildings.push_back({x, y, c.top, c.flip, c.turn});
    }
  }
  return grid;
}

// Replaces the grid and the building list by those of a layout. Parsing comes first and may throw,
// in which case the map keeps its old grid and buildings.
void Map::LoadMapFile(std::string_view text) {
  std::vector<FileBuilding> buildings;
  MapChipGrid grid = ParseMapFile(text, buildings);
  // The top models are stood by placement, one after another in reading
  // order, so a later footprint clears an earlier one.
  for (int32_t y = 0; y < grid.Length(); ++y) {
    for (int32_t x = 0; x < grid[y].Length(); ++x) grid[y][x]->topModelID_ = -1;
  }
  // The new grid must be in place before the placement loop, whose `CheckLot` and `GetChip` calls
  // read the map's own cells.
  mapchips_ = std::move(grid);
  buildingList_.clear();
  // The list was emptied directly, not by a placement call, so the counter is raised by hand.
  ++Building::placements_;
  // Each stands as Build stands it with its final pass, in time linear in
  // the buildings: the walkability grid, which no placement reads, is made
  // once after the last. A building on free cells clears nothing, so its
  // final pass has nothing to remove, its number comes from a running count
  // of its model, and the build-count high-water marks, which only grow
  // while nothing is removed, are taken before the next building that
  // clears another and after the last. A building that clears another
  // takes Build's own steps.
  std::unordered_map<int32_t, int32_t> counts;
  // True while buildings have been stood on free cells since `UpdateBuildNum` last ran.
  bool countsPending = false;
  for (const FileBuilding& b : buildings) {
    const POS pos(b.x, b.y);
    const int32_t size = ChipModelData::GetData(b.modelId).size_;
    // Checking two opposite corners is enough, as the grid and the footprint are both rectangles.
    // The loops below then look for a cell that already has a base, which means that a building
    // covers it.
    bool free = size >= 0 && CheckLot(pos.X, pos.Y) && CheckLot(pos.X - size, pos.Y - size);
    for (int32_t i = 0; free && i <= size; ++i) {
      for (int32_t j = 0; free && j <= size; ++j) free = !GetChip(pos.X - j, pos.Y - i).basePos_;
    }
    if (!free) {
      // The marks must be taken before `Build` clears something, or the peak reached so far would
      // be lost. The running counts are dropped as well, since the clearing may lower the count of
      // a model other than `b.modelId`.
      if (countsPending) UpdateBuildNum();
      countsPending = false;
      counts.clear();
      Build(pos, size, b.modelId, false, b.flip, b.turn, false, true, false);
      continue;
    }
    auto count = counts.find(b.modelId);
    // `CountModel` walks the buildings of the maps, so it is asked once per model and the result
    // is kept until the next clearing.
    if (count == counts.end()) count = counts.emplace(b.modelId, CountModel(b.modelId)).first;
    // The last argument is the building's number among its model: with two already counted it gets
    // 3.
    SetTopModelId(MODE::BUILD, pos, size, b.modelId, false, b.flip, b.turn, nullptr, count->second + 1);
    // The count moves on only if the new building is one that `CountModel` would count, so the
    // running figure stays equal to a fresh count.
    if (IsListed(*buildingList_.back(), false)) ++count->second;
    const ChipModelData* m = ChipModelData::FindData(b.modelId);
    if (m && m->IsModelCategory(ChipModelData::CATEGORY::HARBOR)) BuildHarbor(pos, size, b.flip, b.turn);
    countsPending = true;
  }
  if (countsPending) UpdateBuildNum();
  // Made from the finished grid, after the last top model has been stood.
  InitDirectWalkableMap();
}

// The scrollable area is the box around the diamond that the grid draws. Its four extremes are
// corner cells: (0, 0) is the top, (w - 1, 0) the right, (0, h - 1) the left and (w - 1, h - 1)
// the bottom. An empty grid has no corners and leaves the range as it was.
void Map::InitViewRange() {
  const int32_t w = GetWidthNum(), h = GetHeightNum();
  if (w == 0 || h == 0) return;
  const PADDING p = Service<MapServices>::Get()->IsFullScreen() ? BASE_PADDING_WIDE() : BASE_PADDING();
  const MapChip& f = GetChip(0, 0);
  const MapChip& r = GetChip(w - 1, 0);
  const MapChip& l = GetChip(0, h - 1);
  const MapChip& b = GetChip(w - 1, h - 1);
  viewX_ = l.drawX_ - p.LEFT;
  viewY_ = f.GetDrawY() - p.TOP - 24;
  // The width is the right edge less `viewX_`, so `viewX_` must be set first. With the left corner
  // at -300, the right at 300 and paddings of 20, `viewX_` is -320 and the width 300 + 48 + 20 +
  // 320 = 688. The height depends on `viewY_` in the same way.
  viewW_ = r.drawX_ + 48 + p.RIGHT - viewX_;
  viewH_ = b.GetDrawY() + 24 + p.BTM + 24 - viewY_ - 15;
}

void Map::Rotate() {
  const int32_t w = GetWidthNum(), h = GetHeightNum();
  // A cell's new x is taken from its old y, and the new grid keeps the old width and height, so
  // the two must be equal.
  if (w != h) throw InvalidOperationException(u"only a square town grid can be rotated");
  AppData& app = apdat_();
  // Four quarter turns bring the town back to where it began, so the saved index runs 0, 1, 2, 3
  // and then 0 again.
  app.SetSaveI(AppData::SAVEI_ROTATE_IDX, (app.SaveI(AppData::SAVEI_ROTATE_IDX) + 1) % 4);
  MapChipGrid grid(h);
  for (int32_t y = 0; y < h; ++y) grid[y] = Array<std::shared_ptr<MapChip>>(w);
  // Chips with a top model are set aside and handled once the new grid is full, because a
  // building's new base cell may be one that the loop has not moved yet.
  std::vector<std::shared_ptr<MapChip>> noted;
  for (int32_t yi = 0; yi < h; ++yi) {
    for (int32_t xi = 0; xi < w; ++xi) {
      std::shared_ptr<MapChip> c = mapchips_[yi][xi];
      // The quarter turn itself: in a 4 x 4 grid the cell (1, 0) goes to (3, 1).
      const int32_t nx = h - 1 - yi, ny = xi;
      c->xi_ = nx;
      c->yi_ = ny;
      c->drawX_ = GetIsometricX(nx, ny);
      c->drawY_ = GetIsometricY(nx, ny);
      // What stands on the cell turns with it: the direction goes one step on, and is written back
      // as the flip and turn pair that stands for it.
      const auto ft = MapChipBase::GetFlipTurn((c->GetDirect() + 1) % 4);
      c->flip_ = ft[0];
      c->turn_ = ft[1];
      grid[ny][nx] = c;
      if (c->topModelID_ != -1) noted.push_back(c);
    }
  }
  for (const auto& c : noted) {
    const ChipModelData* m = c->GetTopModel();
    const int32_t s = m ? m->size_ : 0;
    // After the turn the old base cell is no longer the corner with the highest x, so the base
    // moves by the size in x. In a 4 x 4 grid a size 1 building based at (2, 1) has its old base
    // cell land on (2, 2); its cells now cover x 2..3 and y 1..2, so the new base is (3, 2).
    auto base = std::make_shared<POS>(c->xi_ + s, c->yi_);
    for (const auto& b : buildingList_) {
      if (b->modelData_ && b->modelData_->id_ == c->topModelID_ && c->basePos_ && b->pos_ &&
          b->pos_->Equals(*c->basePos_)) {
        b->pos_ = std::make_shared<POS>(*base);
        ++Building::placements_;
        break;
      }
    }
    // The top model is held by the base cell, so it moves to the new base before the old chip is
    // reset. At size 0 both are the same chip, and the reset would wipe what was just written.
    if (s > 0) {
      MapChip& nb = *grid[base->Y][base->X];
      nb.Replace(c->topModelID_, c->flip_, c->turn_, c->construct_);
      c->Reset();
    }
    for (int32_t i = 0; i <= s; ++i) {
      for (int32_t j = 0; j <= s; ++j) {
        const int32_t x = base->X - j, y = base->Y - i;
        // `CheckLot` is given the size and the chip is taken from `grid`, since `mapchips_` still
        // holds the old arrangement. The footprint's cells are given separate `POS` objects.
        if (CheckLot(x, y, w, h)) grid[y][x]->basePos_ = std::make_shared<POS>(*base);
      }
    }
  }
  // Walkability and the view range are derived from the cells, so both are made again once the
  // turned grid is in place.
  mapchips_ = std::move(grid);
  InitDirectWalkableMap();
  InitViewRange();
}

void Map::Serialize(java::io::OutputStream& os) const { OutputStream(os, *this); }

// After the fields are read, the walkers, their pets and companions, the birds and the ships are
// pointed back at this map, and the view range is worked out from the loaded grid.
void Map::Deserialize(java::io::InputStream& stream) {
  InputStream(stream, *this);
  InitViewRange();
  for (const auto& p : psnger_) {
    p->map_ = this;
    if (p->pet_) p->pet_->map_ = this;
    if (const auto& buddy = p->buddyPsnger_) buddy->map_ = this;
  }
  for (const auto& b : birdList_) b->map_ = this;
  for (const auto& b : buildingList_) {
    if (b->ship_) b->ship_->map_ = this;
  }
}

// Writes the walkers in list order with no count before them. `FinalDeserialize` reads into the
// walkers it already has, in the same order, so the list must have been restored before that pass.
void Map::FinalSerialize(java::io::OutputStream& os) const {
  for (const auto& p : psnger_) p->FinalSerialize(os);
}

// An upper bound on the bytes of the final pass, not the exact size. It reckons with the capacity
// of the walker lists, and works in 64 bits so that a huge product is cut to `INT32_MAX` and does
// not wrap.
int32_t Map::FinalSaveBytesMost() {
  int64_t walkers = 0;
  for (const auto& map : MapList()) {
    if (map) walkers += static_cast<int64_t>(std::max(map->psnger_.capacity(), map->psnger_.size()));
  }
  const int64_t bytes = 4 + walkers * Psnger::FINAL_BYTES_MOST;
  return static_cast<int32_t>(std::min<int64_t>(bytes, INT32_MAX));
}

void Map::FinalDeserialize(java::io::InputStream& stream) {
  // Every lookup of this pass goes through an index by id, so it is linear
  // in the walkers, the residents, their friends and the workers.
  // A walking resident's house: the first open-area house of the maps in
  // list order that lists them, as GetHouse finds it.
  std::unordered_map<String, std::shared_ptr<Building>> houses;
  if (!psnger_.empty()) {
    for (const auto& m : MapList()) {
      if (!m) continue;
      for (const auto& b : m->buildingList_) {
        if (!b->IsHouse() || !m->IsInOpenArea(*b)) continue;
        for (const auto& c : b->citizenList_) {
          // `try_emplace` keeps the entry already there, which is what makes the first house in
          // list order win. The index of workplaces below relies on the same rule.
          if (c) houses.try_emplace(c->id_, b);
        }
      }
    }
  }
  for (const auto& p : psnger_) p->FinalDeserialize(stream, &houses);
  // A worker's building: the first in the list that names them.
  std::unordered_map<String, std::shared_ptr<Building>> workPlace;
  workPlace.reserve(buildingList_.size());
  for (const auto& w : buildingList_) {
    for (const String& id : w->workerList_) workPlace.try_emplace(id, w);
  }
  dictionaryCitizenList_.clear();
  // A resident by id: the first entry of the dictionary with that id.
  std::unordered_map<String, std::shared_ptr<Citizen>> byId;
  byId.reserve(4 * buildingList_.size());
  for (const auto& b : buildingList_) {
    // Comes before the building's residents are read, so that the loop below sees them as this
    // call leaves them.
    b->FinalDeserialize();
    if (b->ship_) b->ship_->map_ = nullptr;
    for (const auto& c : b->citizenList_) {
      if (!c) continue;
      dictionaryCitizenList_.emplace_back(c->id_, c);
      c->ReadyDiary();
      byId.try_emplace(c->id_, c);
      // Cleared first, so a resident whom no worker list names ends up without a workplace.
      c->workBuilding_.reset();
      if (const auto w = workPlace.find(c->id_); w != workPlace.end()) c->workBuilding_ = w->second;
    }
  }
  // A loop of its own, because a friend may live in a building further down the list: `byId` has
  // to be complete before a missing id means that the friend is gone.
  for (const auto& [id, c] : dictionaryCitizenList_) {
    const size_t before = c->friendList_.size();
    std::erase_if(c->friendList_,
                  [&](const std::shared_ptr<Citizen::Friend>& f) { return !f || !byId.contains(f->citizenId_); });
    if (c->friendList_.size() != before) stage::util::Log::Error(u"[ERR] the friend of the citizen was removed.");
  }
  for (const auto& b : buildingList_) {
    const size_t before = b->workerList_.size();
    // Keeps a worker only if the resident exists and has this building as workplace. An id named
    // by two buildings stays with the first, which `workPlace` chose, and is removed from the
    // second.
    std::erase_if(b->workerList_, [&](const String& id) {
      const auto c = byId.find(id);
      return c == byId.end() || c->second->workBuilding_.lock() != b;
    });
    if (b->workerList_.size() != before) stage::util::Log::Error(u"[ERR] the worker of the building was removed.");
  }
  InitDirectWalkableMap();
}

// ---- Grid queries ----

bool Map::isSlope(int32_t x, int32_t y) const {
  // A cell outside the grid is no slope, so callers may ask about neighbours at the edge.
  if (!CheckLot(x, y)) return false;
  const ChipModelData* t = GetChip(x, y).GetTopModel();
  return t && t->isModelType(ChipModelData::TYPE::SLOPE);
}

POS Map::GetCurCellLocation() const {
  // A point given by the service goes first; without one, the cursor position kept in the save
  // values is used.
  if (auto p = Service<MapServices>::Get()->GetPointerMapPoint()) return GetCellLocation((*p)[0], (*p)[1]);
  const AppData& app = apdat_();
  return GetCellLocation(app.SaveI(AppData::SAVEI_CURSOR_X), app.SaveI(AppData::SAVEI_CURSOR_Y));
}

// The cells of a footprint from its base towards lower x and y, leaving out those outside the
// grid. Base (4, 3) with size 1 gives (4, 3), (3, 3), (4, 2), (3, 2). The pointers do not own the
// chips.
std::vector<MapChip*> Map::GetChipList(const POS& pos, int32_t size) const {
  std::vector<MapChip*> out;
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      if (CheckLot(pos.X - j, pos.Y - i)) out.push_back(&GetChip(pos.X - j, pos.Y - i));
    }
  }
  return out;
}

std::vector<MapChip*> Map::GetChipList(const Building& building) const {
  // A building without a position covers no cells.
  if (!building.pos_) return {};
  return GetChipList(*building.pos_, building.GetSize());
}

std::vector<MapChip*> Map::GetAroundChipList(const POS& pos, int32_t modelSize, int32_t range, bool exclude) const {
  std::vector<MapChip*> out;
  // The footprint widened by `range` on its four sides and cut to the grid. Base (5, 5) with size
  // 1 and range 2 spans 2..7 both ways, 36 cells, of which `exclude` takes out the 4 of the
  // footprint itself.
  const int32_t y0 = std::max(pos.Y - modelSize - range, 0), y1 = std::min(pos.Y + range, GetHeightNum() - 1);
  const int32_t x0 = std::max(pos.X - modelSize - range, 0), x1 = std::min(pos.X + range, GetWidthNum() - 1);
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      if (exclude && x >= pos.X - modelSize && x <= pos.X && y >= pos.Y - modelSize && y <= pos.Y) continue;
      MapChip& c = GetChip(x, y);
      // Cells whose location is set are passed over; -1 stands for none.
      if (c.location_ != -1) continue;
      out.push_back(&c);
    }
  }
  return out;
}

std::shared_ptr<Map::Building> Map::GetBuildingAt(int32_t x, int32_t y) const {
  const int32_t w = GetWidthNum();
  if (!CheckLot(x, y)) return nullptr;
  // The table by cell is used only when its length fits the present grid; otherwise the buildings
  // are asked in list order.
  if (cellToBuildings_.size() == static_cast<size_t>(w) * static_cast<size_t>(GetHeightNum())) {
    return cellToBuildings_[static_cast<size_t>(y * w + x)];
  }
  for (const auto& b : buildingList_) {
    if (b->CheckLot(x, y)) return b;
  }
  return nullptr;
}

std::vector<std::shared_ptr<Map::Building>> Map::GetAroundBuildingList(const POS& pos, int32_t size,
                                                                       int32_t range) const {
  std::vector<std::shared_ptr<Building>> out;
  for (MapChip* c : GetAroundChipList(pos, size, range, true)) {
    auto b = GetBuildingAt(c->xi_, c->yi_);
    // A building that covers several of the cells is met several times but listed once, in the
    // order of first meeting.
    if (b && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(std::move(b));
  }
  return out;
}

// The buildings that touch the four sides of the one based at `pos`; those that meet it at a
// corner alone are left out. `pos` must be the base cell, because the size is read from the top
// model there. With no top model the size is 0 and the four cells next to `pos` are looked at.
std::vector<std::shared_ptr<Map::Building>> Map::GetNaiborBuildingList(const POS& pos) const {
  const ChipModelData* t = CheckLot(pos.X, pos.Y) ? GetChip(pos).GetTopModel() : nullptr;
  const int32_t size = t ? t->size_ : 0;
  std::vector<POS> bases;
  auto visit = [&](int32_t x, int32_t y) {
    if (!CheckLot(x, y)) return;
    const auto& bp = GetChip(x, y).basePos_;
    if (!bp) return;
    // Cells are told apart by their base, so a large neighbour along the side counts once.
    for (const POS& p : bases) {
      if (p.Equals(*bp)) return;
    }
    bases.emplace_back(bp->X, bp->Y);
  };
  for (int32_t a = 0; a >= -size; --a) {
    // For base (5, 5) and size 1 this loop visits x = 6 and x = 3 at y 5 and 4, and the next one y
    // = 6 and y = 3 at x 5 and 4. The corner (6, 6) is not among them.
    visit(pos.X + 1, pos.Y + a);
    visit(pos.X - size - 1, pos.Y + a);
  }
  for (int32_t j = 0; j <= size; ++j) {
    visit(pos.X - j, pos.Y + 1);
    visit(pos.X - j, pos.Y - size - 1);
  }
  std::vector<std::shared_ptr<Building>> out;
  for (const POS& p : bases) {
    if (auto b = FindBuilding(p.X, p.Y)) out.push_back(std::move(b));
  }
  return out;
}

POS Map::GetCenterPos(const POS& pos) const {
  const MapChip& c = GetChip(pos);
  return POS(c.GetCenterX(), c.GetCenterY());
}

// The place among buildings of the same model, counted from 0: in a list of models A, B, A the
// last has index 1. The building is recognised by its address, so a copy gives -1.
int32_t Map::GetBuildingIndex(const Building& building) const {
  int32_t index = 0;
  for (const auto& b : buildingList_) {
    if (b.get() == &building) return index;
    if (b->modelData_ && building.modelData_ && b->modelData_->id_ == building.modelData_->id_) ++index;
  }
  return -1;
}

ChipModelData* Map::GetTopModelData(const Building& building) const {
  if (!building.pos_ || !CheckLot(building.pos_->X, building.pos_->Y)) return nullptr;
  return GetChip(*building.pos_).GetTopModel();
}

ChipModelData* Map::GetTopModelData(const POS& pos) const {
  if (!CheckLot(pos.X, pos.Y)) return nullptr;
  // Works from any cell of a footprint, by way of the base cell, which holds the top model.
  const auto& bp = GetChip(pos).basePos_;
  if (!bp || !CheckLot(bp->X, bp->Y)) return nullptr;
  return GetChip(*bp).GetTopModel();
}

// Builds a new grid of answers on each call, addressed as [y][x].
Array<Array<bool>> Map::GetWalkableMap() {
  const int32_t w = GetWidthNum(), h = GetHeightNum();
  Array<Array<bool>> out(h);
  for (int32_t y = 0; y < h; ++y) {
    out[y] = Array<bool>(w);
    for (int32_t x = 0; x < w; ++x) out[y][x] = IsWalkable(x, y);
  }
  return out;
}

// ---- Buildings ----

std::shared_ptr<Map::Building> Map::FindBuilding(int32_t x, int32_t y) const {
  for (const auto& b : buildingList_) {
    if (b->pos_ && b->pos_->Equals(x, y)) return b;
  }
  return nullptr;
}

// The base cell decides, even if other cells of the footprint lie outside the area.
bool Map::IsInOpenArea(const Building& b) const { return b.pos_ && IsArea(b.pos_->X, b.pos_->Y); }

bool Map::IsConstructing(const Building& building) const {
  return building.pos_ && CheckLot(building.pos_->X, building.pos_->Y) && GetChip(*building.pos_).isConstructing();
}

std::vector<std::shared_ptr<Map::Building>> Map::GetBuildingList(bool checkConstruct) const {
  std::vector<std::shared_ptr<Building>> out;
  GetBuildingList(checkConstruct, out);
  return out;
}

// Refills the caller's list, so one kept between calls can reuse its storage.
void Map::GetBuildingList(bool checkConstruct, std::vector<std::shared_ptr<Building>>& out) const {
  out.clear();
  for (const auto& b : buildingList_) {
    if (IsListed(*b, checkConstruct)) out.push_back(b);
  }
}

std::vector<std::shared_ptr<Map::Building>> Map::GetBuildingList(const POS& pos, int32_t size) const {
  std::vector<std::shared_ptr<Building>> out;
  for (MapChip* c : GetChipList(pos, size)) {
    auto b = GetBuildingAt(c->xi_, c->yi_);
    if (b && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(std::move(b));
  }
  return out;
}

bool Map::isBuildingMax() const {
  // Without map data there is no limit, and the answer is false.
  return mapData_ && static_cast<int32_t>(buildingList_.size()) >= mapData_->buildingMax_;
}

std::vector<std::shared_ptr<Map::Building>> Map::GetAllBuildingList(bool checkConstruct) {
  std::vector<std::shared_ptr<Building>> out;
  ForEachListedBuilding(checkConstruct, [&](const std::shared_ptr<Building>& b) { out.push_back(b); });
  return out;
}

bool Map::HasBuilding(int32_t modelId) {
  bool found = false;
  ForEachListedBuilding(false, [&](const std::shared_ptr<Building>& b) {
    // The walk is not cut short by a match, so `found` must carry an earlier hit through the
    // buildings that follow.
    found = found || (b->modelData_ && b->modelData_->id_ == modelId);
  });
  return found;
}

std::vector<std::shared_ptr<Map::Building>> Map::GetYakubaList() {
  std::vector<std::shared_ptr<Building>> out;
  ForEachListedBuilding(true, [&](const std::shared_ptr<Building>& b) {
    if (b->IsTownHall()) out.push_back(b);
  });
  return out;
}

// Asks the maps in list order, and the first that knows the id answers; null if none does.
std::shared_ptr<Citizen> Map::GetCitizen(const String& citizenId) {
  for (const auto& m : MapList()) {
    if (!m) continue;
    if (const auto* c = m->dictionaryCitizenList_.Find(citizenId)) return *c;
  }
  return nullptr;
}

std::shared_ptr<Map::Building> Map::GetHouse(const String& citizenId) {
  // The buildings of every map's open area, walked in place (asked several
  // times a frame per walker). Most buildings hold no resident and are passed
  // on that alone; whether one is a house of the open area is asked only of
  // a building that holds this resident.
  for (const auto& m : MapList()) {
    if (!m) continue;
    const auto home = [&](const std::shared_ptr<Building>& b) {
      // The cheap test on the resident list comes first, so the house and area tests run only for
      // a building that passes it.
      const bool holds = std::any_of(b->citizenList_.begin(), b->citizenList_.end(),
                                     [&](const std::shared_ptr<Citizen>& c) { return c && c->id_ == citizenId; });
      return holds && b->IsHouse() && m->IsInOpenArea(*b);
    };
    // In the map's walkers' pass only the buildings that may hold this one.
    if (const BuildingGrid& grid = m->Buildings(); grid.Answers(m->buildingList_)) {
      for (const BuildingGrid::Holder& h : grid.HoldersOf(citizenId)) {
        if (home(m->buildingList_[static_cast<size_t>(h.place)])) return m->buildingList_[static_cast<size_t>(h.place)];
      }
      // When the grid can answer for this map its answer is final: finding no home among the
      // holders leads to the next map, not to the full walk below.
      continue;
    }
    for (const auto& b : m->buildingList_) {
      if (home(b)) return b;
    }
  }
  return nullptr;
}

std::vector<std::shared_ptr<Citizen>> Map::GetAllCitizenList() {
  std::vector<std::shared_ptr<Citizen>> out;
  ForEachCitizen([&](const std::shared_ptr<Citizen>& c) { out.push_back(c); });
  return out;
}

int32_t Map::GetAllCitizenCount() {
  std::size_t n = 0;
  for (const auto& m : MapList()) {
    if (m) n += m->dictionaryCitizenList_.size();
  }
  return static_cast<int32_t>(n);
}

int32_t Map::GetAllCitizenNum() {
  // Counts the residents of the first map alone, unlike `GetAllCitizenCount`, which adds up the
  // maps.
  const auto& maps = MapList();
  return maps.empty() || !maps[0] ? 0 : static_cast<int32_t>(maps[0]->dictionaryCitizenList_.size());
}

std::vector<std::shared_ptr<Citizen>> Map::GetCitizens() const {
  std::vector<std::shared_ptr<Citizen>> out;
  ForEachHouseCitizen([&](const std::shared_ptr<Citizen>& c) { out.push_back(c); });
  return out;
}

// The same walk as `GetCitizens`, without building a list.
size_t Map::CountCitizens() const {
  size_t n = 0;
  ForEachHouseCitizen([&](const std::shared_ptr<Citizen>&) { ++n; });
  return n;
}

std::shared_ptr<Psnger> Map::GetPsnger(const String& citizenId) {
  std::shared_ptr<Psnger> found;
  for (const auto& m : MapList()) {
    if (!m) continue;
    found = nullptr;
    for (const auto& p : m->psnger_) {
      if (p->citizenId_ == citizenId) {
        found = p;
        break;
      }
    }
  }
  return found;
}

int32_t Map::GetFriendNum() {
  // Every map's house residents, in map order, in a list kept between
  // calls (asked by the town's rank checks).
  static std::vector<const Citizen*> all;
  // Emptied and refilled on each call, so raw pointers left over from the last call are not
  // followed.
  all.clear();
  for (const auto& m : MapList()) {
    if (m) m->ForEachHouseCitizen([&](const std::shared_ptr<Citizen>& c) { all.push_back(c.get()); });
  }
  auto isFriendOf = [](const Citizen& a, const String& id) { return a.HasFriend(id); };
  int32_t pairs = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    // Starting at i + 1 meets a pair once and leaves out a resident paired with themselves. Both
    // must name the other: three residents who are all friends give 3, a one-sided friendship
    // gives 0.
    for (size_t j = i + 1; j < all.size(); ++j) {
      if (isFriendOf(*all[i], all[j]->id_) && isFriendOf(*all[j], all[i]->id_)) ++pairs;
    }
  }
  return pairs;
}

int32_t Map::GetBuildingNum() const {
  int32_t n = 0;
  for (const auto& b : buildingList_) n += IsListed(*b, true) && b->IsBuilding() ? 1 : 0;
  return n;
}

std::vector<std::shared_ptr<Map::Building>> Map::GetRankingBuildingList() {
  std::vector<std::shared_ptr<Building>> out;
  for (const auto& b : GetAllBuildingList(true)) {
    if (b->modelData_ && b->modelData_->isEntryRanking_) out.push_back(b);
  }
  // Highest land price first. The sort is stable, so buildings of equal price keep the order of
  // the maps' lists.
  std::stable_sort(out.begin(), out.end(), [](const std::shared_ptr<Building>& a, const std::shared_ptr<Building>& b) {
    return a->GetBonus(ChipModel::BONUS::LAND_PRICE) > b->GetBonus(ChipModel::BONUS::LAND_PRICE);
  });
  return out;
}

int64_t Map::GetTotalYearlyTouristNum() {
  int64_t total = 0;
  for (const auto& m : MapList()) total += m ? m->yearlyTouristNum_ : 0;
  return total;
}

int64_t Map::GetMonthlySales(const ChipModelData& modelData) {
  int64_t total = 0;
  for (const auto& b : GetAllBuildingList(false)) {
    if (b->modelData_ && b->modelData_->id_ == modelData.id_) total += b->monthlySales_;
  }
  return total;
}

int32_t Map::GetTotalCost() {
  int32_t total = 0;
  ForEachListedBuilding(true, [&](const std::shared_ptr<Building>& b) { total += b->GetCost(); });
  return total;
}

int64_t Map::GetMonthlySales() {
  int64_t total = 0;
  ForEachListedBuilding(false, [&](const std::shared_ptr<Building>& b) { total += b->monthlySales_; });
  return total;
}

int64_t Map::GetTotalYearlySales() {
  int64_t total = 0;
  ForEachListedBuilding(false, [&](const std::shared_ptr<Building>& b) { total += b->yearlySales_; });
  return total;
}

// Counts the listed buildings of one model over the maps, not just on this one. `LoadMapFile`
// numbers new buildings from it.
int32_t Map::CountModel(int32_t modelId) const {
  int32_t n = 0;
  auto count = [&](const Map& m) {
    for (const auto& b : m.GetBuildingList(false)) {
      if (b->modelData_ && b->modelData_->id_ == modelId) ++n;
    }
  };
  // Remembers whether the walk has met this map, so that its buildings are counted once whether or
  // not the list holds it.
  bool listed = false;
  for (const auto& m : MapList()) {
    if (!m) continue;
    listed = listed || m.get() == this;
    count(*m);
  }
  // A map being set up before the game lists it counts its own buildings.
  if (!listed) count(*this);
  return n;
}

}  // namespace ardel::game
