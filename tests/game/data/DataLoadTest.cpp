// Loading the registry: line splitting per file, placement at ids, the
// start-up compaction and per-type indexes, the failures and their messages,
// and the bundled data set as the boot step loads it.
#include "game/data/Data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/io/archive/JarInflater.h"
#include "game/data/CitizenTables.h"
#include "game/data/DataCheck.h"
#include "game/data/EventTables.h"
#include "tests/game/data/DataFixture.h"
#include "tools/gamedata/GameDataTool.h"

namespace ardel::game {
namespace {

using testing::MemoryTables;

std::string LoadError(const TableSource& source, int32_t& progress) {
  progress = 0;
  try {
    Data::GetInstance().Load(source, progress);
  } catch (const DataLoadException& e) {
    return e.Message().ToUtf8();
  }
  return "no error";
}

TEST(DataLoad, CrlfLoadsLikeLfAndATrailingLfAddsNoRecord) {
  const std::string lf = "0\t1\tハイ\n1\t0\tいいえ\n";
  const std::string crlf =
      "\xEF\xBB\xBF"
      "0\t1\tハイ\r\n1\t0\tいいえ\r\n\n";
  const std::string noEnd = "0\t1\tハイ\n1\t0\tいいえ";
  for (const std::string& text : {lf, crlf, noEnd}) {
    testing::LoadAndInit(MemoryTables().Set("Dialog.txt", text));
    const auto& dialogs = Data::GetInstance().dialogData();
    ASSERT_EQ(dialogs.Length(), 2);
    EXPECT_FALSE(dialogs[0].warnSe_);
    EXPECT_TRUE(dialogs[1].warnSe_);
    EXPECT_EQ(dialogs[1].text_, u"いいえ");
  }
}

TEST(DataLoad, RecordsSitAtTheirIdsAndCompactedTablesLoseTheGaps) {
  testing::LoadAndInit(MemoryTables()
                           .Set("Toast.txt", "5\tf\n0\ta\n2\tc\n2\tlast wins\n")
                           .Set("Talk.txt",
                                "5\t1\t0\t\t-1\t\t-1\t1\t-1\t0\n0\t1\t0\t\t-1\t\t-1\t1\t-1\t0\n"
                                "2\t1\t0\t\t-1\t\t-1\t1\t-1\t0\n"));
  const auto& toasts = Data::GetInstance().toastData();
  ASSERT_EQ(toasts.Length(), 6);
  for (int32_t empty : {1, 3, 4}) EXPECT_EQ(toasts.TryAt(empty), nullptr) << empty;
  EXPECT_EQ(toasts[2].text_, u"last wins");
  EXPECT_THROW(toasts[3], MasterDataException);
  EXPECT_THROW(ToastData::GetData(9), MasterDataException);
  const auto& talks = Data::GetInstance().talkData();
  ASSERT_EQ(talks.Length(), 3);
  EXPECT_EQ(talks[0].id_, 0);
  EXPECT_EQ(talks[1].id_, 2);
  EXPECT_EQ(talks[2].id_, 5);
  EXPECT_EQ(TalkData::GetData(5).id_, 5);
  EXPECT_THROW(TalkData::GetData(1), MasterDataException);
  // A table without lines is one empty slot.
  EXPECT_EQ(Data::GetInstance().popUpData().Length(), 1);
  EXPECT_EQ(Data::GetInstance().popUpData().TryAt(0), nullptr);
}

// Tables with far more slots than records keep where their records lie; the
// start-up walk and compaction then visit only those. Whatever the order of
// the lines and however often an id comes back, they must visit the records
// the slots hold, in id order, as a pass over every slot finds them.
TEST(DataLoad, SparseTablesWalkAndCompactAsAPassOverEverySlot) {
  auto talk = [](int32_t id, const char* word) {
    return std::to_string(id) + "\t1\t0\t\t-1\t\t-1\t1\t" + word + "\t0\n";
  };
  const struct {
    const char* name;
    std::string text;
    std::vector<int32_t> ids;  // the compacted table's, in order
  } cases[] = {
      {"in id order", talk(3, "a") + talk(400, "b") + talk(900, "c"), {3, 400, 900}},
      {"out of order", talk(900, "c") + talk(3, "a") + talk(400, "b"), {3, 400, 900}},
      {"an id again", talk(900, "first") + talk(5, "a") + talk(900, "last"), {5, 900}},
      {"one record", talk(700, "x"), {700}},
      {"no record", "", {}},
      {"dense", talk(1, "b") + talk(0, "a") + talk(2, "c"), {0, 1, 2}},
  };
  for (const auto& c : cases) {
    Data::ParseScratch scratch;
    const MasterTable<TalkData> kept = Data::ParseMasterTable<TalkData>("Talk.txt", c.text, scratch);
    const MasterTable<TalkData> plain("Talk.txt", Data::ParseTable<TalkData>("Talk.txt", c.text));
    ASSERT_EQ(kept.Length(), plain.Length()) << c.name;
    std::vector<int32_t> walked;
    kept.ForEachRecord([&](const auto& r) {
      EXPECT_EQ(kept.TryAt(r->id_), r.get()) << c.name << ": the walk hands out the slot's own record";
      walked.push_back(r->id_);
    });
    EXPECT_EQ(walked, c.ids) << c.name;
    std::vector<int32_t> plainWalk;
    plain.ForEachRecord([&](const auto& r) { plainWalk.push_back(r->id_); });
    EXPECT_EQ(plainWalk, c.ids) << c.name;
    const MasterTable<TalkData> copied = kept.Compacted();
    MasterTable<TalkData> moving = kept;
    const MasterTable<TalkData> moved = std::move(moving).Compacted();
    EXPECT_EQ(moving.Length(), 0) << c.name << ": the moved-from table is left without slots";
    for (const MasterTable<TalkData>* t : {&copied, &moved}) {
      ASSERT_EQ(t->Length(), static_cast<int32_t>(c.ids.size())) << c.name;
      for (int32_t i = 0; i < t->Length(); ++i) {
        EXPECT_EQ((*t)[i].id_, c.ids[static_cast<size_t>(i)]) << c.name;
        EXPECT_EQ(&(*t)[i], kept.TryAt(c.ids[static_cast<size_t>(i)])) << c.name;
      }
    }
  }
  // Through the loader and the start-up pass: an id's last line is the one kept.
  testing::LoadAndInit(MemoryTables().Set("Talk.txt", talk(900, "first") + talk(5, "a") + talk(900, "last")));
  const auto& talks = Data::GetInstance().talkData();
  ASSERT_EQ(talks.Length(), 2);
  EXPECT_EQ(talks[0].id_, 5);
  EXPECT_EQ(talks[1].id_, 900);
  EXPECT_EQ(talks[1].word_, u"last");
}

TEST(DataLoad, PerTypeIndexesOfBuildingTypes) {
  testing::LoadBundled();
  // The bundled set's lists hold 10 grounds, 8 houses (an empty and a lived-in
  // one of each size), buildings of every size.
  const auto& lists = ChipModelData::typeDataList_();
  ASSERT_EQ(lists.size(), 21u);
  EXPECT_EQ(lists[ChipModelData::TYPE::HOUSE].size(), 8u);
  EXPECT_EQ(lists[ChipModelData::TYPE::BUILDING_4x4].size(), 4u);
  EXPECT_EQ(&ChipModelData::GetData(6003), lists[ChipModelData::TYPE::BUILDING_4x4][3].get());
  EXPECT_EQ(ChipModelData::GetData(1001).name_, u"住宅");
  EXPECT_EQ(&ChipModelData::GetData(1001), lists[1][1].get());
  EXPECT_EQ(lists[13].size(), 0u);
  EXPECT_THROW(ChipModelData::GetData(1008), MasterDataException);
  EXPECT_THROW(ChipModelData::GetData(-1), MasterDataException);
  EXPECT_THROW(ChipModelData::GetData(21000), MasterDataException);
}

TEST(DataLoad, ThreeTypesOfBuildingTypesFromLines) {
  // ids 1000, 1001 and 3000: lists 1 = [1000, 1001], 3 = [3000].
  testing::LoadBundled();
  std::string text;
  for (int32_t id : {3000, 1001, 1000}) {
    ChipModelData c = ChipModelData::GetData(id);
    text += testing::ToLine(c) + "\n";
  }
  testing::LoadAndInit(MemoryTables().Set("ChipModel.txt", text));
  const auto& lists = ChipModelData::typeDataList_();
  ASSERT_EQ(lists[1].size(), 2u);
  EXPECT_EQ(lists[1][0]->id_, 1000);
  EXPECT_EQ(lists[1][1]->id_, 1001);
  ASSERT_EQ(lists[3].size(), 1u);
  EXPECT_EQ(lists[3][0]->id_, 3000);
  EXPECT_EQ(Data::GetInstance().chipModelData().Length(), 3);
  EXPECT_EQ(ChipModelData::GetData(1001).id_, 1001);
  EXPECT_EQ(ChipModelData::GetEmptyHouseModel()->id_, 1000);
  EXPECT_EQ(ChipModelData::GetSeaModel(), nullptr);
}

TEST(DataLoad, GetDataByNumber) {
  testing::LoadBundled();
  EXPECT_TRUE(Data::GetInstance().GetData(71) == nullptr);
  EXPECT_TRUE(Data::GetInstance().GetData(-1) == nullptr);
  const auto toasts = Data::GetInstance().GetData(3);
  ASSERT_FALSE(toasts == nullptr);
  EXPECT_EQ(toasts.Length(), 38);
  EXPECT_EQ(toasts[3]->id_, 3);
  EXPECT_STREQ(Data::FileName(38), "CitizenPersonaliry.txt");
  EXPECT_EQ(Data::FileName(71), nullptr);
}

TEST(DataLoad, FailuresNameTheFileTheLineAndTheFieldAndCountTheTablesDone) {
  struct Case {
    const char* file;
    const char* text;
    int32_t progress;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {"Dialog.txt", "0\t1\tok\n1\tx\tbad", 1, "Dialog.txt line 2, field warnSe_, column 2 is not a decimal number: \"x\""},
      {"Dialog.txt", "0\t\tok", 1, "Dialog.txt line 1, field warnSe_, column 2 is not a decimal number: \"\""},
      {"Toast.txt", "0\tok\n\r\n", 3, "Toast.txt line 2, field id, column 1 is missing"},
      {"Toast.txt", "-4\tminus", 3, "Toast.txt line 1, field id, the id -4 is negative"},
      {"Point.txt", "0\tコイン\t0", 56, "Point.txt line 1, field price_, column 4 is missing"},
      {"TownRank.txt", "0\tname\tx", 20, "TownRank.txt line 1, field condList_, column 3 is not a decimal number"},
      {"Owner.txt", "0\tn\t0\t0\t0\t0\t0\t0\t-1\ttext\t1\t-1", 14, "Owner.txt line 1, field baseStockPrice_, column 12 is a negative count"},
  };
  // clang-format on
  for (const Case& c : cases) {
    int32_t progress = -1;
    const std::string m = LoadError(MemoryTables().Set(c.file, c.text), progress);
    EXPECT_EQ(m.rfind(c.message, 0), 0u) << m;
    EXPECT_EQ(progress, c.progress) << c.file;
  }
  int32_t progress = -1;
  EXPECT_EQ(LoadError(MemoryTables().Missing("Area.txt"), progress),
            "Area.txt: the table is missing from the data archive");
  EXPECT_EQ(progress, 68);
}

TEST(DataLoad, AFailedLoadKeepsTheTablesTheRegistryHad) {
  testing::LoadBundled();
  int32_t progress = 0;
  EXPECT_THROW(Data::GetInstance().Load(MemoryTables().Set("Area.txt", "x"), progress), DataLoadException);
  EXPECT_EQ(progress, 68);
  EXPECT_EQ(Data::GetInstance().toastData().Length(), 38);
}

// A very large table's slots are bounded by its own size: one line at a
// far id is refused with the table's name instead of making a table of that
// many slots, while a table within the bound loads at its ids. A saved id
// is found at its slot.
TEST(DataLoad, ATableOfAFewLinesAtFarIdsIsRefusedInsteadOfSizedAfterThem) {
  int32_t progress = -1;
  const std::string far = LoadError(MemoryTables().Set("Toast.txt", "999999\tfar\n"), progress);
  EXPECT_EQ(
      far.rfind("Toast.txt: the id 999999 needs 1000000 slots, more than a table of 1 records may have (131072)", 0),
      0u)
      << far;
  EXPECT_EQ(progress, 3);
  const std::string many = LoadError(MemoryTables().Set("Toast.txt", "0\ta\n1\tb\n400000\tc\n"), progress);
  EXPECT_NE(many.find("Toast.txt: the id 400000"), std::string::npos) << many;
  // Within the bound: placed at their ids.
  testing::LoadAndInit(MemoryTables().Set("Toast.txt", "16383\tlast\n0\tfirst\n"));
  const auto& toasts = Data::GetInstance().toastData();
  ASSERT_EQ(toasts.Length(), 16384);
  EXPECT_EQ(toasts[16383].text_, u"last");
  EXPECT_EQ(toasts.FindPtr(16383).get(), toasts.TryAt(16383));
  EXPECT_EQ(toasts.FindPtr(5), nullptr);
  EXPECT_EQ(Data::ParseTable<ToastData>("Toast.txt", "131071\tt\n").size(), 131072u);
  // A table of 3000 records may reach 192,000 slots.
  std::string lines;
  for (int32_t i = 0; i < 3000; ++i) lines += std::to_string(i * 64) + "\tt\n";
  EXPECT_EQ(Data::ParseTable<ToastData>("Toast.txt", lines).size(), 2999u * 64 + 1);
  EXPECT_THROW(Data::ParseTable<ToastData>("Toast.txt", lines + "200000\tover\n"), DataLoadException);
}

// A table of a few records with one at an id of tens of thousands is no
// damage: the load places it at its id and the start-up pass finds it.
TEST(DataLoad, AFewRecordsWithOneAtAFarIdLoad) {
  testing::LoadAndInit(MemoryTables().Set("Toast.txt", "0\ta\n1\tb\n2\tc\n3\td\n4\te\n5\tf\n20000\tfar\n"));
  const auto& toasts = Data::GetInstance().toastData();
  ASSERT_EQ(toasts.Length(), 20001);
  EXPECT_EQ(toasts[20000].text_, u"far");
  EXPECT_EQ(ToastData::GetData(20000).text_, u"far");
  EXPECT_EQ(toasts.TryAt(19999), nullptr);
}

TEST(DataLoad, TrailingTextsMayBeMissingButOtherFieldsMayNot) {
  testing::LoadAndInit(MemoryTables().Set("EventMsg.txt", "0\t3").Set("Character.txt", "0\tname\tres\t5\textra\t9"));
  EXPECT_EQ(EventMsgData::GetData(0).text_, u"");
  EXPECT_EQ(EventMsgData::GetData(0).args_, u"");
  EXPECT_EQ(CharacterData::GetData(0).imgId_, 5);
  int32_t progress = 0;
  EXPECT_EQ(LoadError(MemoryTables().Set("Character.txt", "0\tname\tres"), progress),
            "Character.txt line 1, field imgId_, column 4 is missing (the line has 3 fields)");
}

TEST(DataLoad, TheRoadLineOfTheDataPageReadsEveryColumn) {
  // The road record written column by column for the 123 fields: reading it
  // must use exactly its 181 columns.
  const std::string road =
      "1\tRoad\t0\t0\t0\t5\t-1\t-1\t\t0\t-1\t4\t1\t-1\t-1\t-1\t-1\t-1\t0\t1\t0\t0\t-"
      "1\t1\t0\t0\t1\t1\t0\t1\t1\t1\t1\t1\t1"
      "\t1\t1\t1\t-1\t1\t0\t0\t0\t3\t0\t0\t0\t0\t0\t0\t0\t0\t0\t3\t0\t0\t0\t3\t-1\t-1\t-1\t1\t1\t0\t-1\t0\t-1\t0\t0\t-1"
      "\t0\t1\t0\t0\t0\t3\t0\t0\t0\t-1\t0\t0\t0\t0\t4\t2\t0\t0\t2\t0\t0\t2\t0\t0\t2\t0\t0\t0\t0\t1\t1\t1\t0\t0\t2\t0\t0"
      "\t0\t4\t0\t0\t0\t0\t4\t2\t0\t0\t2\t0\t0\t2\t0\t0\t2\t0\t0\t-1\t0\t0\t-1\t0\t0\t-1\t-1\t0\t-1\t0\t0\t0\t0\t-1\t-1"
      "\t1\t0\t0\t0\t0\t1\t0\t-1\t0\t-1\t-1\t\t-1\t-1\t0\t\t-1\t-1\t0\t-1\t-"
      "1\t4\t2\t0\t0\t2\t0\t0\t2\t0\t0\t2\t0\t0\t0\t0"
      "\t-1\tA road.\t1";
  StringArrayStream s(road);
  ChipModelData c;
  c.Read(s);
  EXPECT_EQ(s.Count(), 181);
  EXPECT_EQ(s.pos(), 181);
  EXPECT_EQ(c.id_, 1);
  EXPECT_EQ(c.classification_, 5);
  EXPECT_EQ(c.group_, EnumData::Group::MAX_ID);
  EXPECT_TRUE(c.isWalkable_);
  EXPECT_FALSE(c.move_);
  EXPECT_EQ(c.img_.Length(), 4);
  EXPECT_TRUE(c.rotateImg_ == nullptr);
  EXPECT_EQ(c.visitChemistryList_.Length(), 4);
  EXPECT_EQ(c.intro_, u"A road.");
  EXPECT_FALSE(c.isDummy_);
  EXPECT_EQ(c.GetGroundInPreview(), nullptr);
}

TEST(DataLoad, TheBundledSetLoadsFromTheArchiveAndPassesTheValidator) {
  EXPECT_EQ(testing::LoadBundled(), Data::num);
  EXPECT_TRUE(tools::gamedata::Validate().empty());
  EXPECT_EQ(Data::GetInstance().toastData().Length(), 38);
  EXPECT_EQ(Data::GetInstance().motionData().Length(), 28);
  EXPECT_EQ(ProductData::GetData(324).name_, u"手紙");
  // The same tables read from the tool's folder (the test-only switch).
  std::string before;
  for (const auto& p : Data::GetInstance().chipModelData()) before += testing::ToLine(*p) + "\n";
  testing::LoadAndInit(testing::FolderTables(ARDEL_GAME_TABLES));
  std::string after;
  for (const auto& p : Data::GetInstance().chipModelData()) after += testing::ToLine(*p) + "\n";
  EXPECT_EQ(before, after);
}

// The boot's check of the loaded tables: what the code needs is refused by
// the table's name, at load as in the data tool.
TEST(DataLoad, TablesLackingWhatTheCodeNeedsAreRefusedByName) {
  const testing::FolderTables bundled(ARDEL_GAME_TABLES);
  const std::string chips = *bundled.Read("ChipModel.txt");
  struct Case {
    const char* what;
    std::function<void(testing::MemoryTables&)> damage;
    std::function<void()> edit;
    const char* starts;
  };
  // clang-format off
  const Case cases[] = {
      // A building-type table of one record: the town would be bare grass.
      {"one building type", [&](testing::MemoryTables& t) { t.Set("ChipModel.txt", chips.substr(0, chips.find('\n') + 1)); },
       nullptr, "ChipModel.txt record 1: this fixed ground id is missing"},
      {"no personality", [](testing::MemoryTables& t) { t.Set("CitizenPersonaliry.txt", ""); }, nullptr,
       "CitizenPersonaliry.txt"},
      // A size the building-site pictures and ground blocks do not have.
      {"size 4", nullptr, [] { ChipModelData::FindData(3000)->size_ = 4; },
       "ChipModel.txt record 3000, field size_: must be 0..3"},
      {"size -1", nullptr, [] { ChipModelData::FindData(3000)->size_ = -1; },
       "ChipModel.txt record 3000, field size_: must be 0..3"},
      // A mission row showing a resident kind the tables lack.
      {"a mission's resident kind", nullptr,
       [] {
         MissionData& m = MissionData::GetData(14);
         m.humanType_ = MissionData::HUMAN_TYPE::CITIZEN, m.humanDataId_ = 999;
       },
       "Mission.txt record 14, field humanDataId_: names Citizen.txt id 999, which is missing"},
  };
  // clang-format on
  for (const Case& c : cases) {
    testing::MemoryTables tables;
    for (int32_t n = 0; n < Data::num; ++n) tables.Set(Data::FileName(n), *bundled.Read(Data::FileName(n)));
    if (c.damage) c.damage(tables);
    testing::LoadAndInit(tables);
    if (c.edit) c.edit();
    std::string message = "no error";
    try {
      RequireCompleteData();
    } catch (const DataLoadException& e) {
      message = e.Message().ToUtf8();
    }
    EXPECT_EQ(message.rfind(c.starts, 0), 0u) << c.what << ": " << message;
  }
  testing::LoadBundled();
  EXPECT_NO_THROW(RequireCompleteData()) << "the bundled set has all it needs";
}

TEST(DataLoad, EveryBundledRecordWritesBackToTheLineItWasReadFrom) {
  testing::LoadBundled();
  const Data& d = Data::GetInstance();
  const auto folder = testing::FolderTables(ARDEL_GAME_TABLES);
  auto check = [&](const auto& table) {
    std::string written;
    for (const auto& p : table) {
      if (p) written += testing::ToLine(*p) + "\n";
    }
    const std::string stored = *folder.Read(table.File());
    // Records in id order equal the stored lines in file order (our files
    // are in id order).
    EXPECT_EQ(written, stored) << table.File();
  };
#define ARDEL_CHECK_TABLE(n, Class, accessor, file) check(d.accessor());
  ARDEL_MASTER_TABLES(ARDEL_CHECK_TABLE)
#undef ARDEL_CHECK_TABLE
}

// A digest of all the registry holds: every table's slots in order, each
// record's id, flags and listed fields with absent texts and arrays told from
// empty ones, and the per-type indexes by id.
class RegistryDigest {
 public:
  uint64_t value = 14695981039346656037ull;  // FNV-1a, 64 bits

  template <class C>
  void Table(const MasterTable<C>& table) {
    Add(table.Length());
    for (const auto& p : table) {
      Add(p != nullptr);
      if (!p) continue;
      Add(p->id_);
      Add(p->flag_);
      Fields<C> fields{*this, *p};
      C::DescribeFields(fields);
    }
  }
  template <class Lists>
  void Index(const Lists& lists) {
    for (const auto& list : lists) {
      Add(static_cast<int32_t>(list.size()));
      for (const auto& r : list) Add(r->id_);
    }
  }

 private:
  template <class C>
  struct Fields {
    RegistryDigest& d;
    const C& record;
    template <class T>
    void operator()(const char16_t*, T C::*member, const MemberFlags& = {}) {
      d.Add(record.*member);
    }
  };
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i) value = (value ^ b[i]) * 1099511628211ull;
  }
  void Add(int32_t v) { Bytes(&v, sizeof v); }
  void Add(bool v) { Add(static_cast<int32_t>(v ? 1 : 0)); }
  template <class E>
  requires std::is_enum_v<E>
  void Add(E v) { Add(static_cast<int32_t>(v)); }
  void Add(const String& s) {
    Add(s.IsNull());
    if (s.IsNull()) return;
    Add(s.Length());
    Bytes(s.str().data(), s.str().size() * sizeof(char16_t));
  }
  template <class T>
  void Add(const Array<T>& a) {
    Add(a.IsNull());
    if (a.IsNull()) return;
    Add(a.Length());
    for (const T& e : a) Add(e);
  }
};

uint64_t DigestOfRegistry(bool indexes) {
  const Data& d = Data::GetInstance();
  RegistryDigest digest;
#define ARDEL_DIGEST_TABLE(n, Class, accessor, file) digest.Table(d.accessor());
  ARDEL_MASTER_TABLES(ARDEL_DIGEST_TABLE)
#undef ARDEL_DIGEST_TABLE
  if (indexes) {
    digest.Index(d.chipModelTypes());
    digest.Index(d.citizenTypes());
    digest.Index(d.productTypes());
  }
  return digest.value;
}

// The bundled set loads to the same records, and the start-up pass makes the
// same tables and indexes, as the loader that these digests were taken from
// (the loader of commit 730b66f2's plain build, before its copies were cut,
// gave the first; they were taken anew, with the same loader, when the event
// table grew, when the residents' parameters and the items' texts were
// renamed and when the drinks, the rice ball, the drill, the encyclopedia and
// the town's festival set and book tokens were given the parameters their
// names suggest, and when four notices' texts were mended to name what they
// are given, and when the event table's free ids took the later
// openings (the ranking, the achievements, the sales, the invitation and the
// lists), and when the get-together waited for the town's second baby, and
// when the achievements came with the first town rank and the flower
// campaign with a winter afternoon the day's hours reach, and when the
// secretary's talks took her own portrait, and when the building ranks
// were given the six ranks above the first: this
// test prints the digest it got when they differ); a
// second load and pass over the loaded registry give them again. A change of
// the bundled tables' sources changes them too: take them anew then, from the
// loader as it was before.
TEST(DataLoad, TheBundledSetLoadsToTheRecordsItAlwaysHad) {
  constexpr uint64_t kLoaded = 0xd42cf4cb63206922ull;
  constexpr uint64_t kStarted = 0xe6b0a9375fc66d8full;
  for (int32_t round = 0; round < 2; ++round) {
    int32_t progress = 0;
    Data::GetInstance().Load(testing::ReadBytes(ARDEL_GAME_XLS), progress);
    EXPECT_EQ(DigestOfRegistry(false), kLoaded) << std::hex << DigestOfRegistry(false) << " round " << round;
    Data::GetInstance().InitAllData();
    EXPECT_EQ(DigestOfRegistry(true), kStarted) << std::hex << DigestOfRegistry(true) << " round " << round;
  }
}

// The bundled set's four parameters carry the labels the resident screens
// show, and every item that raises a parameter (of one resident or of all)
// says which by that parameter's label and by no other's; each raises the
// one its name suggests to a player (drinks and food strength, books and
// drills intelligence, a mirror and perfume charm, a charm and a bouquet
// talent, and the town's sets alike).
TEST(DataLoad, EveryBundledItemThatRaisesAParameterNamesItByItsLabel) {
  int32_t progress = 0;
  Data::GetInstance().Load(testing::ReadBytes(ARDEL_GAME_XLS), progress);
  Data::GetInstance().InitAllData();
  const auto& params = Data::GetInstance().citizenParamData();
  const char* kLabels[4] = {"知性", "筋力", "魅力", "才能"};
  for (int32_t p = 0; p < 4; ++p) {
    ASSERT_NE(params.Find(p), nullptr) << "parameter " << p;
    EXPECT_EQ(params.Find(p)->name_.ToUtf8(), kLabels[p]) << "parameter " << p;
  }
  struct Raises {
    int32_t id;
    const char* name;
    int32_t param;
  };
  // clang-format off
  const Raises kRaises[] = {
      {3, "算数ドリル", 0},    {7, "百科事典", 0},     {15, "町の図書券", 0},                            // 知性
      {1, "元気ドリンク", 1},  {2, "おにぎり", 1},     {6, "栄養ドリンク", 1}, {14, "町のお祭りセット", 1},  // 筋力
      {4, "手鏡", 2},          {8, "香水", 2},         {17, "町の交流会", 2},                            // 魅力
      {5, "お守り", 3},        {9, "手作りの花束", 3}, {16, "町のアート展", 3},                          // 才能
  };
  // clang-format on
  std::map<int32_t, int32_t> wanted;
  for (const Raises& r : kRaises) {
    wanted[r.id] = r.param;
    const ItemData* item = Data::GetInstance().itemData().Find(r.id);
    ASSERT_NE(item, nullptr) << r.name;
    EXPECT_EQ(item->name_.ToUtf8(), r.name) << "item " << r.id;
  }
  using CAT = ItemData::CATEGORY;
  int32_t raising = 0;
  for (const auto& item : Data::GetInstance().itemData().Slots()) {
    if (!item) continue;
    const int32_t c = item->category_;
    int32_t raised = -1;
    if (c >= CAT::CITIZEN_PARAM_1 && c <= CAT::CITIZEN_PARAM_4) raised = c - CAT::CITIZEN_PARAM_1;
    if (c >= CAT::ALL_CITIZEN_PARAM_1 && c <= CAT::ALL_CITIZEN_PARAM_4) raised = c - CAT::ALL_CITIZEN_PARAM_1;
    if (raised < 0) continue;
    ++raising;
    const auto want = wanted.find(item->id_);
    EXPECT_TRUE(want != wanted.end() && want->second == raised)
        << "item " << item->id_ << " " << item->name_.ToUtf8() << " raises " << kLabels[raised];
    const std::string intro = item->intro_.ToUtf8();
    for (int32_t p = 0; p < 4; ++p)
      EXPECT_EQ(intro.find(kLabels[p]) != std::string::npos, p == raised)
          << "item " << item->id_ << " \"" << intro << "\" raises parameter " << raised << "; label " << kLabels[p];
  }
  EXPECT_EQ(raising, 13) << "the nine snacks and the town's four sets";
}

}  // namespace
}  // namespace ardel::game

namespace ardel::game {
namespace {

TEST(BaseRecord, LoadsALineAndJoinsReplaceWords) {
  DialogData d;
  EXPECT_EQ(d.id_, -1);
  EXPECT_EQ(d.flag_, 0);
  EXPECT_EQ(d.Load(u""), &d);
  EXPECT_EQ(d.id_, -1);
  d.Load(u"3\t0\tはい\tignored");
  EXPECT_EQ(d.id_, 3);
  EXPECT_TRUE(d.warnSe_);
  EXPECT_EQ(d.text_, u"はい");
  EXPECT_FALSE(d.Check(1));
  EXPECT_EQ(BaseData::GetReplaceWords(Array<String>{u"a", u"", u"b"}), u"a\tb");
  EXPECT_EQ(BaseData::GetReplaceWords(Array<String>{u"", u""}), u"");
}

TEST(BaseRecord, BytesThatAreNoArchiveFailWithATypedError) {
  int32_t progress = 0;
  EXPECT_THROW(Data::GetInstance().Load(ByteArray{1, 2, 3}, progress), Exception);
  EXPECT_EQ(progress, 0);
}

}  // namespace
}  // namespace ardel::game
