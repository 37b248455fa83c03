// What the game's code relies on in the master tables: the fixed ids it
// names, the ids that run without gaps, the lengths of the arrays its rules
// index and every id a record names. The data tool checks a built data set
// by these rules; the boot applies them to the tables it loaded, so that a
// table lacking records the code needs is refused by name instead of giving
// a town of bare grass.
#include "game/data/DataCheck.h"

#include <functional>
#include <set>
#include <string>

#include "game/data/Data.h"
#include "game/data/DataErrors.h"
#include "game/data/Define.h"
#include "game/data/Script.h"

namespace ardel::game {

namespace {

std::string Source(const char* file) { return file; }

// Collects every broken rule instead of stopping at the first: a check calls Add and goes on, so
// one run describes the whole data set. It reads the per-type indexes and compacted tables, so
// Data::InitAllData must have run before it; with unbuilt indexes PerType would have nothing to
// walk and would report nothing.
class Checker {
 public:
  // In the order found; RequireCompleteData puts the first one at the head of its message.
  std::vector<std::string> problems;
  // A reference to the shared registry, not a copy, so a run judges whatever tables the registry
  // holds at that moment.
  const Data& d = Data::GetInstance();

  // Builds one line such as "ChipModel.txt record 12, field size_: must be 0..3". An id below 0
  // leaves out the record part and an empty field leaves out the field part; callers pass -1 when
  // the table as a whole is at fault and there is no record to name.
  void Add(const char* file, int32_t id, const std::string& field, const std::string& what) {
    std::string p = Source(file);
    if (id >= 0) p += " record " + std::to_string(id);
    if (!field.empty()) p += ", field " + field;
    problems.push_back(p + ": " + what);
  }

  // Records at every id from `from` to the end, and at least `least` of them.
  template <class T>
  void GapFree(const MasterTable<T>& t, int32_t from = 0, int32_t least = 1) {
    // Counts the records present from `from` on. With from 1 and slots 0..3 holding ids 1 and 3,
    // id 2 is reported as a gap and the count ends at 2.
    int32_t count = 0;
    for (int32_t i = 0; i < t.Length(); ++i) {
      if (i < from) continue;
      if (!t.TryAt(i)) {
        Add(t.File(), i, "",
            "no record at this id (the table must have one at every id from " + std::to_string(from) + ")");
      } else {
        ++count;
      }
    }
    // An empty table has no slot for the loop to report, so this count is what catches it.
    if (count < least) Add(t.File(), -1, "", "needs at least " + std::to_string(least) + " record(s)");
  }

  // The fixed ids first..last the code names.
  template <class T>
  void Fixed(const MasterTable<T>& t, int32_t first, int32_t last, bool searched = false) {
    // Both ends are included, so callers with a COUNT constant pass COUNT - 1. `searched` selects
    // the lookup: Find for the motion, fukidashi and event tables, TryAt for the rest. Unlike
    // GapFree, this also reports ids past the end of the table.
    for (int32_t id = first; id <= last; ++id) {
      if (!(searched ? t.Find(id) : t.TryAt(id))) Add(t.File(), id, "", "this fixed id is missing");
    }
  }

  // Absent and empty are different here. An absent array is a problem unless mayBeAbsent is set,
  // while an array that is there must hold exactly n entries even when it could have been left
  // out.
  void Length(const char* file, int32_t id, const char* field, const Array<int32_t>& a, int32_t n,
              bool mayBeAbsent = false) {
    if (a == nullptr) {
      if (!mayBeAbsent) Add(file, id, field, "must hold " + std::to_string(n) + " entries, not be absent");
      return;
    }
    if (a.Length() != n)
      Add(file, id, field, "must hold " + std::to_string(n) + " entries, has " + std::to_string(a.Length()));
  }
  // The same rule for arrays of other element types; absent and wrong length share one message,
  // and absence is never allowed.
  template <class E>
  void LengthOf(const char* file, int32_t id, const char* field, const Array<E>& a, int32_t n) {
    if (a == nullptr || a.Length() != n) Add(file, id, field, "must hold " + std::to_string(n) + " entries");
  }
  // Checks a table of numbers inside a record, for example 4 rows of 2. The row count must be
  // right before the rows are looked at, because the loop indexes a[0] to a[rows - 1]; hence the
  // early return.
  void Rows(const char* file, int32_t id, const char* field, const Array<Array<int32_t>>& a, int32_t rows,
            int32_t cols) {
    if (a == nullptr || a.Length() != rows) {
      Add(file, id, field, "must hold " + std::to_string(rows) + " rows");
      return;
    }
    for (int32_t r = 0; r < rows; ++r) {
      if (a[r].Length() != cols)
        Add(file, id, field, "row " + std::to_string(r) + " must hold " + std::to_string(cols) + " entries");
    }
  }

  // A referenced id; -1 is allowed where `noneOk`.
  template <class T>
  void Ref(const char* file, int32_t id, const char* field, int32_t target, const MasterTable<T>& t,
           bool noneOk = true) {
    // -1 stands for "no reference". Where noneOk is false it gets no exemption and goes through
    // the lookup like any other id.
    if (target == -1 && noneOk) return;
    if (!t.TryAt(target))
      Add(file, id, field, "names " + std::string(t.File()) + " id " + std::to_string(target) + ", which is missing");
  }
  // Building types are looked up by id through ChipModelData::FindData rather than by TryAt on the
  // table, so they need their own variant of Ref.
  void RefChip(const char* file, int32_t id, const char* field, int32_t target, bool noneOk = true) {
    if (target == -1 && noneOk) return;
    if (!ChipModelData::FindData(target))
      Add(file, id, field, "names building type " + std::to_string(target) + ", which is missing");
  }
  // For tables whose records are looked up with Find; callers use it for motions, fukidashi and
  // citizens.
  void RefSearched(const char* file, int32_t id, const char* field, int32_t target, const auto& t, bool noneOk = true) {
    if (target == -1 && noneOk) return;
    if (!t.Find(target))
      Add(file, id, field, "names " + std::string(t.File()) + " id " + std::to_string(target) + ", which is missing");
  }
  // An absent list passes, and so does an entry of -1. The caller supplies the lookup, since some
  // targets need FindData and others TryAt, and therefore also the file name to print. Each bad
  // entry is reported, so an id listed twice gives two problems.
  void RefList(const char* file, int32_t id, const char* field, const Array<int32_t>& list,
               const std::function<bool(int32_t)>& exists, const char* target) {
    if (list == nullptr) return;
    for (int32_t v : list) {
      if (v != -1 && !exists(v))
        Add(file, id, field, "names " + std::string(target) + " id " + std::to_string(v) + ", which is missing");
    }
  }

  // Per-type ids type x step + k with k gap-free from 0.
  template <class Lists>
  void PerType(const char* file, const Lists& lists, int32_t step) {
    // List t holds the records of type t, and the record at position k must have id t * step + k.
    // With a step of 100, the third record of type 2 must be 202.
    for (size_t t = 0; t < lists.size(); ++t) {
      for (size_t k = 0; k < lists[t].size(); ++k) {
        const int32_t want = static_cast<int32_t>(t) * step + static_cast<int32_t>(k);
        if (lists[t][k]->id_ != want) {
          Add(file, lists[t][k]->id_, "id",
              "the ids of type " + std::to_string(t) + " must run without gaps from " +
                  std::to_string(static_cast<int32_t>(t) * step) + " (expected " + std::to_string(want) + ")");
          // One gap shifts all later records of the type: with ids 200, 202, 203 and a step of
          // 100, position 1 expects 201 and the rest would mismatch too. One report per type is
          // enough.
          break;
        }
      }
    }
  }
  // The type must agree with the id by integer division: with a step of 100, id 205 belongs to
  // type 2. The range test is separate, so a record can break both rules and be reported twice.
  template <class T>
  void TypeMatchesId(const MasterTable<T>& t, int32_t step, int32_t types) {
    for (const auto& r : t) {
      if (!r) continue;
      if (r->type_ != r->id_ / step) Add(t.File(), r->id_, "type_", "must be the id / " + std::to_string(step));
      if (r->type_ < 0 || r->type_ >= types) Add(t.File(), r->id_, "type_", "is not a known type");
    }
  }

  void Run();
  void ChipModels();
  void People();
  void Progression();
};

// Checks the building types and what hangs on them: ranks, levels, rebuilding, matching, vacant
// lots and seeds. The id rules come first, then each record's own arrays and references.
void Checker::ChipModels() {
  const auto& chips = d.chipModelData();
  PerType(chips.File(), d.chipModelTypes(), ChipModelData::ID_STEP);
  TypeMatchesId(chips, ChipModelData::ID_STEP, ChipModelData::TYPE::MAX);
  // Ground records named by id: 0 .. 9 (8 is the default ground).
  for (int32_t g = 0; g <= 9; ++g) {
    if (!ChipModelData::FindData(g)) Add(chips.File(), g, "", "this fixed ground id is missing");
  }
  // No single record can be blamed for a category that nobody has, so the problem is reported
  // against the table with id -1.
  if (!ChipModelData::GetSeaModel())
    Add(chips.File(), -1, "category_", "no ground record of category SEA (the sea tile)");
  if (!ChipModelData::GetEmptyHouseModel()) Add(chips.File(), -1, "type_", "no record of type HOUSE (the empty house)");
  for (const auto& p : chips) {
    // Dereferenced without a null test, so this loop relies on InitAllData having compacted the
    // table.
    const ChipModelData& c = *p;
    const char* f = chips.File();
    const int32_t id = c.id_;
    // size_ is the side length less one: 0 is a building of 1 by 1 cell, 3 one of 4 by 4.
    if (c.size_ < 0 || c.size_ > 3) {
      Add(f, id, "size_",
          "must be 0..3: the pictures of a building site and the ground blocks cover 1 to 4 cells a side");
    }
    Length(f, id, "img_", c.img_, 4);
    // Without a rotated picture (rotateSeb_ of -1) rotateImg_ is not looked at, whatever it holds.
    if (c.rotateSeb_ != -1) Length(f, id, "rotateImg_", c.rotateImg_, 4);
    Length(f, id, "buildCost_", c.buildCost_, 3);
    // May be left out, unlike the arrays around it, but must have three entries when given.
    Length(f, id, "areaBonusRate_", c.areaBonusRate_, 3, true);
    Length(f, id, "bootAreaBonus_", c.bootAreaBonus_, 3);
    Length(f, id, "visitPrice_", c.visitPrice_, 3);
    Length(f, id, "salary_", c.salary_, 2);
    Length(f, id, "weightParamList_", c.weightParamList_, 4);
    Rows(f, id, "getCitizenParamValueList_", c.getCitizenParamValueList_, 4, 2);
    Rows(f, id, "getPointList_", c.getPointList_, 4, 2);
    Rows(f, id, "visitChemistryList_", c.visitChemistryList_, 4, 2);
    // Targets and results are parallel lists, so a record with two targets needs exactly two
    // results. With no targets the result list may be absent or empty, but a single entry in it is
    // a problem.
    const int32_t targets = c.buildingTargetList_ == nullptr ? 0 : c.buildingTargetList_.Length();
    Length(f, id, "buildingTargetResultList_", c.buildingTargetResultList_, targets, targets == 0);
    // The record must both exist and be of type ROAD. The existence test comes first because the
    // second half reads the record's type.
    if (c.floorModel_ != -1 &&
        !(chips.TryAt(c.floorModel_) && chips[c.floorModel_].type_ == ChipModelData::TYPE::ROAD)) {
      Add(f, id, "floorModel_", "names " + std::to_string(c.floorModel_) + ", which is no ground record");
    }
    Ref(f, id, "buildingRankDataId_", c.buildingRankDataId_, d.buildingRankData());
    Ref(f, id, "behaviorScriptDataId_", c.behaviorScriptDataId_, d.behaviorScriptData());
    Ref(f, id, "productSalesRateDataId_", c.productSalesRateDataId_, d.productSalesRateData());
    Ref(f, id, "hobbyDataId_", c.hobbyDataId_, d.hobbyData());
    Ref(f, id, "lvUpBonus_", c.lvUpBonus_, d.itemData());
    // Only a building that harvests needs a valid item; with a harvestPeriod_ of 0 or less the
    // column is ignored. The two motion columns below follow the same pattern, tied to taking
    // visitors and to having workers.
    if (c.harvestPeriod_ > 0) Ref(f, id, "harvestItem_", c.harvestItem_, d.itemData());
    RefChip(f, id, "rebuildingModelId_", c.rebuildingModelId_);
    if (c.IsPossibleVisit()) RefSearched(f, id, "visitHumanMotion_", c.visitHumanMotion_, d.motionData());
    if (c.workerMax_ > 0) RefSearched(f, id, "workHumanMotion_", c.workHumanMotion_, d.motionData());
    RefSearched(f, id, "treeAgeMaxMotion_", c.treeAgeMaxMotion_, d.motionData());
    RefSearched(f, id, "visitFukidashiId_", c.visitFukidashiId_, d.fukidashiData());
    RefSearched(f, id, "workFukidashiId_", c.workFukidashiId_, d.fukidashiData());
    RefList(
        f, id, "productDataIdList_", c.productDataIdList_,
        [](int32_t v) { return ProductData::FindData(v) != nullptr; }, "Product.txt");
    RefList(
        f, id, "combinationList_", c.combinationList_,
        [&](int32_t v) { return d.combinationData().TryAt(v) != nullptr; }, "Combination.txt");
    RefList(
        f, id, "buildingTargetList_", c.buildingTargetList_,
        [&](int32_t v) { return d.buildingTargetData().TryAt(v) != nullptr; }, "BuildingTarget.txt");
    RefList(
        f, id, "buildingTargetResultList_", c.buildingTargetResultList_,
        [&](int32_t v) { return d.buildingTargetResultData().TryAt(v) != nullptr; }, "BuildingTargetResult.txt");
    if (static_cast<int32_t>(c.group_) < 0 || static_cast<int32_t>(c.group_) > 26)
      Add(f, id, "group_", "is not a group (0..25, -1 none)");
  }
  for (const auto& p : d.buildingRankData().Compacted()) {
    if (!p) continue;
    Length(d.buildingRankData().File(), p->id_, "addBonusList_", p->addBonusList_, 3);
    Length(d.buildingRankData().File(), p->id_, "value_", p->value_, 3);
    if (p->levelDataId_ < 1) Add(d.buildingRankData().File(), p->id_, "levelDataId_", "must be a level (1 or more)");
  }
  // Levels are numbered from 1, so the gap test starts there, and the smallest table that passes
  // has ids 1 and 2. This matches the rule above that a rank's levelDataId_ is at least 1.
  GapFree(d.buildingLevelData(), 1, 2);
  if (d.buildingLevelData().TryAt(0)) Add(d.buildingLevelData().File(), 0, "id", "levels count from 1");
  Fixed(d.buildingTargetResultData(), 0, 2);
  for (const auto& p : d.rebuildingData().Compacted()) {
    if (!p) continue;
    const char* f = d.rebuildingData().File();
    Length(f, p->id_, "cost_", p->cost_, 4);
    Length(f, p->id_, "cond_", p->cond_, 5);
    Length(f, p->id_, "hintCost_", p->hintCost_, 4);
    // A rebuilding needs both its start and its result, so -1 is refused for these two; the
    // condition model below may be -1.
    RefChip(f, p->id_, "beforeModelId_", p->beforeModelId_, false);
    RefChip(f, p->id_, "afterModelId_", p->afterModelId_, false);
    RefChip(f, p->id_, "condModelId_", p->condModelId_);
    RefList(
        f, p->id_, "condModelIdList_", p->condModelIdList_,
        [](int32_t v) { return ChipModelData::FindData(v) != nullptr; }, "ChipModel.txt");
  }
  for (const auto& p : d.matchingData().Compacted()) {
    if (!p) continue;
    RefList(
        d.matchingData().File(), p->id_, "modelIdList_", p->modelIdList_,
        [](int32_t v) { return ChipModelData::FindData(v) != nullptr; }, "ChipModel.txt");
  }
  for (const auto& p : d.vacantData().Compacted()) {
    if (p) RefChip(d.vacantData().File(), p->id_, "chipModelId_", p->chipModelId_, false);
  }
  // A seed must name both a building type and an item; -1 is accepted for neither.
  for (const auto& p : d.seedsData().Compacted()) {
    if (!p) continue;
    RefChip(d.seedsData().File(), p->id_, "modelId_", p->modelId_, false);
    Ref(d.seedsData().File(), p->id_, "itemId_", p->itemId_, d.itemData(), false);
  }
}

// Checks the residents and what they live by: levels, personalities, names, behavior scripts,
// motions, proposals and talks.
void Checker::People() {
  const auto& cit = d.citizenData();
  PerType(cit.File(), d.citizenTypes(), CitizenData::ID_STEP);
  TypeMatchesId(cit, CitizenData::ID_STEP, CitizenData::TYPE::MAX);
  // PerType accepts a type without records, so an empty resident list has to be caught here. Other
  // types may be empty.
  if (d.citizenTypes()[CitizenData::TYPE::CITIZEN].empty())
    Add(cit.File(), -1, "type_", "needs at least one resident type");
  for (const auto& p : cit) {
    const CitizenData& c = *p;
    const char* f = cit.File();
    LengthOf(f, c.id_, "name_", c.name_, 2);
    Length(f, c.id_, "childImgId_", c.childImgId_, 3);
    Length(f, c.id_, "adultImgId_", c.adultImgId_, 3);
    Length(f, c.id_, "agedImgId_", c.agedImgId_, 3);
    Length(f, c.id_, "headAddPos_", c.headAddPos_, 2);
    Length(f, c.id_, "jdgValue_", c.jdgValue_, 3);
    LengthOf(f, c.id_, "newCitizenTalk_", c.newCitizenTalk_, 2);
    LengthOf(f, c.id_, "inviteFinishTalk_", c.inviteFinishTalk_, 2);
    // Each person type must name a level, while the map may be -1.
    Ref(f, c.id_, "ciizenLevel_", c.ciizenLevel_, d.citizenLevelData(), false);
    Ref(f, c.id_, "mapId_", c.mapId_, d.mapData());
  }
  GapFree(d.citizenLevelData(), 0, 2);
  for (const auto& p : d.citizenLevelData().Compacted()) {
    const char* f = d.citizenLevelData().File();
    Length(f, p->id_, "livingCond_", p->livingCond_, 2);
    Rows(f, p->id_, "param_", p->param_, 4, 2);
    if (p->happinessMax_ <= 0) Add(f, p->id_, "happinessMax_", "must be above 0");
  }
  GapFree(d.citizenPersonaliryData());
  for (const auto& p : d.citizenPersonaliryData().Compacted()) {
    const char* f = d.citizenPersonaliryData().File();
    Length(f, p->id_, "getParamRateList_", p->getParamRateList_, 4);
    Length(f, p->id_, "addParamList_", p->addParamList_, 4);
    Length(f, p->id_, "recruitAddSuccessRateList_", p->recruitAddSuccessRateList_, 4);
    // Waking must come before bedtime on one scale of 0 to 12. 3 and 12 passes; 3 and 3 fails, and
    // so does a span that wraps round, such as 10 to 2. The problem is filed under wakeUpTime_
    // whichever bound was broken.
    if (!(0 <= p->wakeUpTime_ && p->wakeUpTime_ < p->bedtime_ && p->bedtime_ <= 12)) {
      Add(f, p->id_, "wakeUpTime_", "the day of activity must run within 0..12 (wakeUpTime_ < bedtime_)");
    }
    RefList(
        f, p->id_, "proposeMotionList_", p->proposeMotionList_,
        [&](int32_t v) { return d.proposeMotionData().TryAt(v) != nullptr; }, "ProposeMotion.txt");
  }
  // Both tests are needed: a table with only ids 0 to 2 has no gap but lacks fixed id 3, and one
  // with ids 0 to 3 and 5 has the fixed ids but a gap at 4.
  Fixed(d.citizenParamData(), 0, 3);
  GapFree(d.citizenParamData());
  Fixed(d.citizenResultData(), 0, 10);
  GapFree(d.citizenResultData());
  for (const auto& p : d.citizenResultData().Compacted())
    Ref(d.citizenResultData().File(), p->id_, "trophyId_", p->trophyId_, d.trophyData());
  Fixed(d.citizenDiaryData(), 0, 14);
  GapFree(d.schoolData());
  GapFree(d.hobbyData());
  for (const auto& p : d.hobbyData().Compacted()) {
    Length(d.hobbyData().File(), p->id_, "rate_", p->rate_, 3);
    RefSearched(d.hobbyData().File(), p->id_, "motionId_", p->motionId_, d.motionData());
  }
  Fixed(d.characterData(), 0, 1);
  for (int32_t g = 0; g <= 1; ++g) {
    int32_t n = 0;
    // Each matching record adds 1 and an empty slot adds 0. A gender_ of -1 counts for both
    // genders: two names of gender 0 and one of -1 make three for gender 0 but only one for gender
    // 1, which is then reported.
    for (const auto& p : d.lastNameData().Compacted()) n += p && (p->gender_ == g || p->gender_ == -1);
    if (n < 3)
      Add(d.lastNameData().File(), -1, "gender_", "needs at least 3 given names for gender " + std::to_string(g));
    int32_t m = 0;
    for (const auto& p : d.familyNameData().Compacted()) m += p && (p->gender_ == g || p->gender_ == -1);
    if (m < 1) Add(d.familyNameData().File(), -1, "gender_", "needs a family name for gender " + std::to_string(g));
  }
  for (const auto& p : d.behaviorScriptData().Compacted()) {
    if (!p) continue;
    const char* f = d.behaviorScriptData().File();
    // Once the outer list is absent or the wrong length, its steps are not examined; the continue
    // keeps the loop below from walking it.
    if (p->behaviorDataList_ == nullptr || p->behaviorDataList_.Length() != 4) {
      Add(f, p->id_, "behaviorDataList_", "must hold one step list per facing (4)");
      continue;
    }
    // Three levels deep: facing, then step, then the three numbers of the step.
    for (const auto& list : p->behaviorDataList_) {
      for (const auto& step : list) {
        if (step.Length() != 3) Add(f, p->id_, "behaviorDataList_", "every step is [id, a, b]");
      }
    }
  }
  // Motions and their fixed ids.
  Fixed(d.motionData(), 0, 27, true);
  for (const auto& p : d.motionData().Compacted()) {
    Length(d.motionData().File(), p->id_, "layer_", p->layer_, 4);
    RefSearched(d.motionData().File(), p->id_, "fukidashiId_", p->fukidashiId_, d.fukidashiData());
  }
  if (MotionData::GetHouseMotion().empty())
    Add(d.motionData().File(), -1, "isHouseMotion_", "needs at least one home motion");
  if (MotionData::GetParkMotion().empty())
    Add(d.motionData().File(), -1, "isParkMotion_", "needs at least one park motion");
  // The range comes from the enum's COUNT, so adding an id there makes the matching record
  // compulsory without a change here. The other checks that end at COUNT - 1 work the same way.
  Fixed(d.fukidashiData(), 0, FukidashiData::ID::COUNT - 1, true);
  Fixed(d.dialogData(), 0, DialogData::ID::COUNT - 1);
  Fixed(d.proposeMotionData(), 0, 0);
  GapFree(d.proposeSceneData());
  for (const auto& p : d.proposeMotionData().Compacted()) {
    if (!p) continue;
    LengthOf(d.proposeMotionData().File(), p->id_, "answerFukidashi_", p->answerFukidashi_, 2);
    RefSearched(d.proposeMotionData().File(), p->id_, "motionDataId_", p->motionDataId_, d.motionData(), false);
  }
  for (const auto& p : d.talkData().Compacted()) {
    const char* f = d.talkData().File();
    // The meaning of humanId_ depends on the talk's type: for CHARACTER it is a characterData id
    // and must exist, otherwise it is a person type, where -1 is allowed.
    if (p->type_ == TalkData::TYPE::CHARACTER) {
      Ref(f, p->id_, "humanId_", p->humanId_, d.characterData(), false);
    } else if (p->humanId_ != -1 && !CitizenData::FindData(p->humanId_)) {
      Add(f, p->id_, "humanId_", "names person type " + std::to_string(p->humanId_) + ", which is missing");
    }
  }
}

// Checks the town's progress and calendar: events, messages, missions, owners, ranks, contests,
// rankings, weather, tourists, maps, products and the shop.
void Checker::Progression() {
  Fixed(d.eventData(), 0, EventData::ID::COUNT - 1, true);
  // An hour a day never reaches keeps its event from ever running.
  int32_t lastHour = -1;
  // Hours count from 0, so the sum starts at -1: parts of the day of 4, 4 and 4 hours make 11 the
  // last hour.
  for (int32_t h : Define::TIME_HOUR) lastHour += h;
  for (const auto& p : d.eventData().Compacted()) {
    if (p->termScript.IsNull()) continue;
    for (const Array<int32_t>& row : p->termScript) {
      // Only rows that compare the game hour matter here. Reading row[0] to row[2] needs at least
      // three entries, so absent and shorter rows are passed over first.
      if (row.IsNull() || row.Length() < 3 || row[0] != Script::Type::GameHour) continue;
      const int32_t cmp = row[2];
      // The earliest hour that satisfies the row. If the last hour is 11, COMPARA_OVER_UP with 11
      // asks for 12 and is reported, while COMPARA_OVER or COMPARA_EQUAL with 11 asks for 11 and
      // passes. Other comparisons count as 0, since they set no lower bound that this check
      // follows.
      const int32_t least = cmp == Script::COMPARA_OVER_UP                                ? row[1] + 1
                            : cmp == Script::COMPARA_OVER || cmp == Script::COMPARA_EQUAL ? row[1]
                                                                                          : 0;
      if (least > lastHour)
        Add(d.eventData().File(), p->id_, "termScript",
            "asks for hour " + std::to_string(least) + ", past the day's last hour " + std::to_string(lastHour) +
                ": the event never runs");
    }
  }
  Fixed(d.toastData(), 0, ToastData::ID::COUNT - 1);
  Fixed(d.popUpData(), 0, PopUpData::ID::COUNT - 1);
  Fixed(d.eventMsgData(), 0, 0);
  // Ids 1 to 3 lie between the two fixed ranges and are not demanded.
  Fixed(d.eventMsgData(), 4, 5);
  Fixed(d.achievementData(), 0, AchievementData::ID::COUNT - 1);
  Fixed(d.pointData(), 0, 3);
  GapFree(d.pointData());
  GapFree(d.tutorialData());
  GapFree(d.itemData());
  for (const auto& p : d.itemData().Compacted())
    Length(d.itemData().File(), p->id_, "developCostList_", p->developCostList_, 4);
  // Tested apart from the GapFree call below, which by default is content with a single record.
  if (d.manualData().Length() < 2)
    Add(d.manualData().File(), -1, "", "needs at least 2 records (the last is the closing page)");
  GapFree(d.manualData());
  for (const auto& p : d.missionData().Compacted()) {
    const char* f = d.missionData().File();
    Ref(f, p->id_, "tab_", p->tab_, d.missionTabData(), false);
    RefChip(f, p->id_, "chipModelId_", p->chipModelId_);
    // humanType_ decides which table humanDataId_ points into; for types other than these two the
    // column is not checked.
    if (p->humanType_ == MissionData::HUMAN_TYPE::CHARACTER)
      Ref(f, p->id_, "humanDataId_", p->humanDataId_, d.characterData(), false);
    if (p->humanType_ == MissionData::HUMAN_TYPE::CITIZEN)
      RefSearched(f, p->id_, "humanDataId_", p->humanDataId_, d.citizenData(), false);
  }
  // Owners, ranks, meetings.
  const int32_t levels = d.ownerPartnershipData().Length();
  GapFree(d.ownerPartnershipData());
  GapFree(d.ownerData());
  for (const auto& p : d.ownerData().Compacted()) {
    const char* f = d.ownerData().File();
    Length(f, p->id_, "commandCost_", p->commandCost_, 3);
    // One row per partnership level, as haveStockMax_ has one entry per level: five
    // ownerPartnershipData records require 5 rows of 2 and 5 entries in every owner. Adding a
    // partnership level therefore means extending all owners.
    Rows(f, p->id_, "baseStockPrice_", p->baseStockPrice_, levels, 2);
    Length(f, p->id_, "addSrockPriceRate_", p->addSrockPriceRate_, 2);
    Length(f, p->id_, "haveStockMax_", p->haveStockMax_, levels);
    RefChip(f, p->id_, "chipModelId_", p->chipModelId_, false);
    Ref(f, p->id_, "characterDataId_", p->characterDataId_, d.characterData(), false);
    Ref(f, p->id_, "hobbyId_", p->hobbyId_, d.hobbyData());
  }
  GapFree(d.ownerEventData());
  for (const auto& p : d.ownerEventData().Compacted()) {
    const char* f = d.ownerEventData().File();
    // Id 33 would map to bit 1, the mark of event 1, so running either would count for both.
    // Events that may repeat can have any id.
    if (p->once_ && p->id_ >= 32)
      Add(f, p->id_, "once_", "a once-only owner event needs an id below 32 (its run mark is bit id mod 32)");
    Ref(f, p->id_, "ownerId_", p->ownerId_, d.ownerData(), false);
  }
  GapFree(d.townRankData());
  for (const auto& p : d.townRankData().Compacted()) {
    const char* f = d.townRankData().File();
    LengthOf(f, p->id_, "weatherList_", p->weatherList_, WeatherData::ID::MAX);
    RefList(
        f, p->id_, "condList_", p->condList_, [&](int32_t v) { return d.townRankCondData().TryAt(v) != nullptr; },
        "TownRankCond.txt");
    // Every season must have a weather this rank allows.
    for (const auto& s : d.seasonData()) {
      // Absent arrays are reported by the length checks on weatherList_ and weatherRate_, so here
      // they are only passed over.
      if (!s || s->weatherRate_ == nullptr || p->weatherList_ == nullptr) continue;
      bool any = false;
      // Both lengths bound the loop because a wrong length is reported without ending the run, so
      // either array may be shorter than expected.
      for (int32_t w = 0; w < s->weatherRate_.Length() && w < p->weatherList_.Length(); ++w) {
        // Weather w counts only when the rank allows it and the season gives it weight. Rates of
        // 60, 30, 10 and 0 with only weather 3 allowed leave nothing to choose from, and the pair
        // is reported.
        any = any || (p->weatherList_[w] && s->weatherRate_[w] > 0);
      }
      if (!any)
        Add(f, p->id_, "weatherList_",
            "season " + std::to_string(s->id_) + " has no allowed weather of weight above 0");
    }
  }
  GapFree(d.townMeetingData());
  for (const auto& p : d.townMeetingData().Compacted()) {
    Length(d.townMeetingData().File(), p->id_, "paramList_", p->paramList_, 4);
    RefChip(d.townMeetingData().File(), p->id_, "modelId_", p->modelId_);
  }
  GapFree(d.townRevitalizationData());
  for (const auto& p : d.townRevitalizationData().Compacted()) {
    const char* f = d.townRevitalizationData().File();
    Length(f, p->id_, "headImgIdList_", p->headImgIdList_, 4);
    Length(f, p->id_, "armImgIdList_", p->armImgIdList_, 4);
    Length(f, p->id_, "bodyImgIdList_", p->bodyImgIdList_, 4);
    Length(f, p->id_, "wHeadImgIdList_", p->wHeadImgIdList_, 4);
    Length(f, p->id_, "wArmImgIdList_", p->wArmImgIdList_, 4);
    Length(f, p->id_, "wBodyImgIdList_", p->wBodyImgIdList_, 4);
  }
  GapFree(d.contestData());
  for (const auto& p : d.contestData().Compacted()) {
    const char* f = d.contestData().File();
    Length(f, p->id_, "paramList_", p->paramList_, 4);
    Length(f, p->id_, "addParamMaxList_", p->addParamMaxList_, 4);
    // A contest must name a hobby and a citizen level, but its trophy may be -1.
    Ref(f, p->id_, "hobbyId_", p->hobbyId_, d.hobbyData(), false);
    Ref(f, p->id_, "trophyDataId_", p->trophyDataId_, d.trophyData());
    Ref(f, p->id_, "citizenLevelId_", p->citizenLevelId_, d.citizenLevelData(), false);
  }
  GapFree(d.rankingData());
  for (const auto& p : d.rankingData().Compacted()) {
    Length(d.rankingData().File(), p->id_, "landPrice_", p->landPrice_, 2);
    Length(d.rankingData().File(), p->id_, "rewardValue_", p->rewardValue_, 2);
    if (p->num_ < 1) Add(d.rankingData().File(), p->id_, "num_", "a league needs at least one rival");
  }
  Fixed(d.yearlyScoreData(), 0, YearlyScoreData::ID::COUNT - 1);
  GapFree(d.yearlyScoreRankData());
  // Calendar, maps and products.
  Fixed(d.seasonData(), 0, 3);
  for (const auto& p : d.seasonData().Compacted())
    Length(d.seasonData().File(), p->id_, "weatherRate_", p->weatherRate_, 4);
  Fixed(d.weatherData(), 0, 3);
  for (const auto& p : d.weatherData().Compacted())
    Length(d.weatherData().File(), p->id_, "useProductRate_", p->useProductRate_, 4);
  Fixed(d.touristData(), 0, 3);
  for (const auto& p : d.touristData().Compacted()) {
    const char* f = d.touristData().File();
    const int32_t models = p->modelIdList_ == nullptr ? 0 : p->modelIdList_.Length();
    // Three models need at least 4 rows, and a record without a model list needs at least 1; extra
    // rows are accepted. The absence test comes before Length, and the row widths are checked only
    // when there are enough rows.
    if (p->value_ == nullptr || p->value_.Length() < 1 + models) {
      Add(f, p->id_, "value_", "needs one row per level: at least 1 + the number of modelIdList_ entries");
    } else {
      for (const auto& row : p->value_) {
        if (row.Length() != 2) Add(f, p->id_, "value_", "every row is [weekday, holiday]");
      }
    }
    RefList(
        f, p->id_, "modelIdList_", p->modelIdList_, [](int32_t v) { return ChipModelData::FindData(v) != nullptr; },
        "ChipModel.txt");
  }
  GapFree(d.mapData());
  for (const auto& p : d.mapData().Compacted()) {
    const char* f = d.mapData().File();
    Length(f, p->id_, "pos_", p->pos_, 2);
    if (!MapData::IsArchiveEntryName(p->fileName_))
      Add(f, p->id_, "fileName_", "must be a plain entry name of the map archive");
    // May be absent; when given, each row must be a pair.
    if (p->areaPos_ != nullptr) {
      for (const auto& row : p->areaPos_) {
        if (row.Length() != 2) Add(f, p->id_, "areaPos_", "every row is [x, y]");
      }
    }
  }
  for (const auto& p : d.areaData().Compacted()) {
    if (p) Ref(d.areaData().File(), p->id_, "locationId_", p->locationId_, d.locationData(), false);
  }
  const auto& products = d.productData();
  PerType(products.File(), d.productTypes(), ProductData::ID_STEP);
  TypeMatchesId(products, ProductData::ID_STEP, ProductData::TYPE::MAX);
  // The casts give the braced list a single element type, which the loop over it needs.
  for (int32_t id : {0, static_cast<int32_t>(ProductData::ID::HELI), static_cast<int32_t>(ProductData::ID::MEDICINE),
                     static_cast<int32_t>(ProductData::ID::PHONE), static_cast<int32_t>(ProductData::ID::LETTER)}) {
    if (!ProductData::FindData(id)) Add(products.File(), id, "", "this fixed product id is missing");
  }
  for (const auto& p : products) {
    const char* f = products.File();
    Length(f, p->id_, "rate_", p->rate_, 2);
    // dataId_ points into a different table for each product type, so the type must be known
    // before the id can be checked. These four types must name an existing record; for the others
    // dataId_ is not checked.
    switch (p->type_) {
      case ProductData::TYPE::PET:
        Ref(f, p->id_, "dataId_", p->dataId_, d.petData(), false);
        break;
      case ProductData::TYPE::VEHICLE:
        Ref(f, p->id_, "dataId_", p->dataId_, d.vehicleData(), false);
        break;
      case ProductData::TYPE::FOOD:
        Ref(f, p->id_, "dataId_", p->dataId_, d.foodData(), false);
        break;
      case ProductData::TYPE::GOODS:
        Ref(f, p->id_, "dataId_", p->dataId_, d.goodsData(), false);
        break;
      default:
        break;
    }
  }
  // Looks further only if the product exists and is a vehicle; a missing one was already reported
  // among the fixed ids above.
  if (ProductData::FindData(ProductData::ID::HELI) &&
      ProductData::GetData(ProductData::ID::HELI).type_ == ProductData::TYPE::VEHICLE) {
    const ProductData& heli = ProductData::GetData(ProductData::ID::HELI);
    const VehicleData* v = d.vehicleData().TryAt(heli.dataId_);
    // A null v means the vehicle id does not exist, which the product loop above has already
    // reported.
    if (v && v->category_ != VehicleData::CATEGORY::SKY)
      Add(products.File(), heli.id_, "dataId_", "the helicopter must name a vehicle of category SKY");
  }
  for (const auto& p : d.goodsData().Compacted()) {
    if (!p) continue;
    RefSearched(d.goodsData().File(), p->id_, "motionDataId_", p->motionDataId_, d.motionData());
    Ref(d.goodsData().File(), p->id_, "hobbyDataId_", p->hobbyDataId_, d.hobbyData());
  }
  for (const auto& p : d.shopData().Compacted()) {
    const char* f = d.shopData().File();
    Ref(f, p->id_, "rality_", p->rality_, d.ralityData(), false);
    // As with products, type_ tells which table dataId_ refers to; shop entries of other types are
    // not checked.
    if (p->type_ == ShopData::TYPE::CHIPMODEL) RefChip(f, p->id_, "dataId_", p->dataId_, false);
    if (p->type_ == ShopData::TYPE::ITEM) Ref(f, p->id_, "dataId_", p->dataId_, d.itemData(), false);
  }
}

// The order of the groups is the order of the problems, so a fault in the building tables comes
// before one in the later groups.
void Checker::Run() {
  ChipModels();
  People();
  Progression();
}

}  // namespace

// Uses a fresh Checker for each call, so repeated calls do not pile up problems. An empty result
// means that every rule held. The registry must be loaded and InitAllData done beforehand.
std::vector<std::string> FindDataProblems() {
  Checker c;
  c.Run();
  return c.problems;
}

// Returns quietly when nothing is wrong, and otherwise throws the same exception type as a table
// that fails to parse, so a caller can handle both alike.
void RequireCompleteData() {
  const std::vector<std::string> problems = FindDataProblems();
  if (problems.empty()) return;
  // The first problem names the table; a few more follow, then their count.
  std::string text = problems.front();
  // Adds at most three more problems to the first. Six problems give four texts and "(6 problems
  // in all)"; exactly four are all shown, so no count follows.
  for (size_t i = 1; i < problems.size() && i < 4; ++i) text += "; " + problems[i];
  if (problems.size() > 4) text += " (" + std::to_string(problems.size()) + " problems in all)";
  throw DataLoadException(text);
}

}  // namespace ardel::game
