// The new game, load and save passes: every list of the game state built
// from the master data, rebuilt from the game save (merging in the records
// the master data gained since), or packed into it; the two records of
// store 0 with their backups, the slot summaries, the high scores and the
// carry-over of the system save.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string_view>
#include <vector>

#include "framework/base/JString.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/RecordStore.h"
#include "game/data/Data.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/state/AppData.h"
#include "game/state/Event.h"
#include "game/state/Fever.h"
#include "game/state/HighScore.h"
#include "game/state/Item.h"
#include "game/state/Loop.h"
#include "game/state/Medal.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/Point.h"
#include "game/state/PopUp.h"
#include "game/state/Records.h"
#include "game/state/SaveFormRoom.h"
#include "game/state/Shop.h"
#include "game/state/TownMeeting.h"
#include "game/state/TownRank.h"
#include "game/state/TownRevitalization.h"
#include "game/state/Tutorial.h"
#include "game/state/services/SavePassServices.h"

namespace ardel::game {

using stage::util::Property;
using stage::util::StreamUtil;

namespace {

constexpr int32_t NEW = 0, LOAD = 1, SAVE = 2, FINAL_LOAD = 3;

void Debug(const String& text) {
  if (stage::Config::PRINT) stage::util::Log::Print(text);
}

// One object per present record of the table, in table order: Init(record),
// or the record set directly.
template <class T, class R>
std::shared_ptr<T> Make(const std::shared_ptr<R>& record, bool init) {
  auto o = std::make_shared<T>();
  if (init) {
    o->Init(record);
  } else {
    o->data_ = record;
  }
  return o;
}

template <class T, class R>
std::vector<std::shared_ptr<T>> NewList(const MasterTable<R>& table, bool init) {
  std::vector<std::shared_ptr<T>> list;
  for (const auto& rec : table.Slots()) {
    if (rec) list.push_back(Make<T>(rec, init));
  }
  return list;
}

template <class T>
int32_t RecordId(const std::shared_ptr<T>& o) {
  return o && o->data_ ? o->data_->id_ : -1;
}

// The merge of records the table gained since the save. It runs only when
// the list is shorter than the table (its positions, or with `presentOnly`
// its present records); saved objects keep their state, new records get
// fresh objects, and the list ends in record-id order. Saved objects whose
// record is gone stay, after the others in their saved order.
template <class T, class R>
bool Merge(std::vector<std::shared_ptr<T>>& list, const MasterTable<R>& table, bool presentOnly, bool init,
           const char16_t* debugText) {
  int32_t limit = table.Length();
  if (presentOnly) {
    limit = static_cast<int32_t>(
        std::count_if(table.Slots().begin(), table.Slots().end(), [](const auto& r) { return r != nullptr; }));
  }
  if (static_cast<int32_t>(list.size()) >= limit) return false;
  Debug(String(debugText));
  for (const auto& rec : table.Slots()) {
    if (!rec) continue;
    const bool held =
        std::any_of(list.begin(), list.end(), [&](const auto& o) { return RecordId(o) == rec->id_ && o->data_; });
    if (!held) list.push_back(Make<T>(rec, init));
  }
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    const int64_t ka = a && a->data_ ? a->data_->id_ : INT64_MAX;
    const int64_t kb = b && b->data_ ? b->data_->id_ : INT64_MAX;
    return ka < kb;
  });
  return true;
}

template <class T>
void SaveSingle(AppData& app, int32_t blob, const std::shared_ptr<T>& obj) {
  if (!obj) return;
  app.PackSaveBlob(blob, [&](java::io::OutputStream& os) { obj->T::Serialize(os); });
}

// A new object read from its blob; a blob of no bytes leaves it new.
template <class T>
std::shared_ptr<T> LoadSingle(AppData& app, int32_t blob) {
  auto obj = std::make_shared<T>();
  const ByteArray& bytes = app.save_.bins[blob];
  if (!bytes.IsNull() && bytes.Length() > 0) {
    java::io::ByteArrayInputStream in(bytes);
    obj->T::Deserialize(in);
  }
  return obj;
}

// A list member that a new game leaves empty.
template <class T>
void EmptyList(AppData& app, int32_t type, int32_t blob, std::vector<std::shared_ptr<T>>& field) {
  if (type == NEW) {
    field.clear();
  } else if (type == LOAD) {
    std::vector<std::shared_ptr<T>> list;
    app.Deserialize(blob, list);
    field = std::move(list);
  } else if (type == SAVE) {
    app.Serialize(blob, field);
  }
}

// A list member that only builds, reads and packs (no merge).
template <class T, class R>
void PlainList(AppData& app, int32_t type, int32_t blob, std::vector<std::shared_ptr<T>>& field,
               const MasterTable<R>* table, bool init) {
  if (type == NEW) {
    field = NewList<T>(*table, init);
  } else {
    EmptyList(app, type, blob, field);
  }
}

// A list member with the merge.
template <class T, class R>
void MergedList(AppData& app, int32_t type, int32_t blob, std::vector<std::shared_ptr<T>>& field,
                const MasterTable<R>& table, bool presentOnly, bool init, const char16_t* debugText) {
  if (type == LOAD) {
    std::vector<std::shared_ptr<T>> list;
    app.Deserialize(blob, list);
    Merge(list, table, presentOnly, init, debugText);
    field = std::move(list);
  } else {
    PlainList(app, type, blob, field, &table, init);
  }
}

// Everything a load replaces, to put back when it fails.
struct Lists {
  Property save;
  std::vector<std::shared_ptr<Event>> events;
  std::vector<DelayEvent> delays;
  std::vector<std::shared_ptr<ChipModel>> chipModels;
  std::vector<std::shared_ptr<Map>> maps;
  std::vector<std::shared_ptr<PopUp>> popUps;
  std::vector<std::shared_ptr<Medal>> medals;
  std::vector<std::shared_ptr<Point>> points;
  std::vector<std::shared_ptr<Tutorial>> tutorials;
  std::vector<std::shared_ptr<Item>> items;
  std::vector<std::shared_ptr<TownRevitalization>> projects;
  std::vector<std::shared_ptr<Report>> reports;
  std::vector<std::shared_ptr<YearlyScore>> yearly;
  std::vector<std::shared_ptr<Shop>> shops;
  std::vector<std::shared_ptr<TownMeeting>> meetings;
  std::vector<std::shared_ptr<Owner>> owners;
  std::vector<std::shared_ptr<Contest>> contests;
  std::vector<std::shared_ptr<Mission>> missions;
  std::vector<std::shared_ptr<Matching>> matchings;
  std::shared_ptr<TownRank> townRank;
  std::vector<std::shared_ptr<Product>> products;
  std::shared_ptr<Ranking> ranking;
  std::shared_ptr<Fever> fever;
  std::vector<std::shared_ptr<Ranking>> rankings;
  std::shared_ptr<Loop> loop;
  std::shared_ptr<void> above;
};

// clang-format off
#define ARDEL_LOAD_LISTS(X)                                                                              \
  X(save, save_) X(events, eventList_) X(delays, delayEvents_) X(chipModels, chipModelList_)             \
  X(maps, mapList_) X(popUps, popUpList_) X(medals, medalList_) X(points, pointList_)                    \
  X(tutorials, tutorialList_) X(items, itemList_) X(projects, townRevitalizationList_)                    \
  X(reports, reportList_) X(yearly, yearlyScoreList_) X(shops, shopList_) X(meetings, townMeetingList_)  \
  X(owners, ownerList_) X(contests, contestList_) X(missions, missionList_) X(matchings, matchingList_)  \
  X(townRank, townRank_) X(products, productList_) X(ranking, ranking_) X(fever, fever_)                 \
  X(rankings, rankingList_) X(loop, loop_)
// clang-format on

Lists Take(AppData& app) {
  Lists l;
#define ARDEL_TAKE(mine, field) l.mine = app.field;
  ARDEL_LOAD_LISTS(ARDEL_TAKE)
#undef ARDEL_TAKE
  l.above = SavePassServices::Get()->TakeLists();
  return l;
}

void PutBack(AppData& app, Lists& l) {
#define ARDEL_PUT_BACK(mine, field) app.field = std::move(l.mine);
  ARDEL_LOAD_LISTS(ARDEL_PUT_BACK)
#undef ARDEL_PUT_BACK
  SavePassServices::Get()->PutBackLists(std::move(l.above));
}

}  // namespace

// ---- Members ----

void AppData::SaveProc_Event(int32_t type) {
  MergedList(*this, type, SAVEB_EVENT, eventList_, Data::GetInstance().eventData(), false, true,
             u"[DBG] イベント増加分のマージ処理を実行");
}

void AppData::SaveProc_DelayEvent(int32_t type) {
  if (type == NEW) {
    delayEvents_.clear();
  } else if (type == LOAD) {
    std::vector<DelayEvent> delays;
    const ByteArray& bytes = save_.bins[SAVEB_DELAY_EVENTS];
    if (!bytes.IsNull() && bytes.Length() > 0) {
      java::io::ByteArrayInputStream in(bytes);
      const int32_t n = StreamUtil::ReadInt(in);
      CheckListCount(in, n);
      for (int32_t i = 0; i < n; ++i) {
        DelayEvent d;
        d.Deserialize(in);
        delays.push_back(std::move(d));
      }
    }
    delayEvents_ = std::move(delays);
  } else if (type == SAVE) {
    PackSaveBlob(SAVEB_DELAY_EVENTS, [&](java::io::OutputStream& os) {
      StreamUtil::WriteInt(os, static_cast<int32_t>(delayEvents_.size()));
      for (const DelayEvent& d : delayEvents_) d.Serialize(os);
    });
  }
}

void AppData::SaveProc_PopUp(int32_t type) { EmptyList(*this, type, SAVEB_POPUP, popUpList_); }

void AppData::SaveProc_Medal(int32_t type) {
  MergedList(*this, type, SAVEB_MEDAL, medalList_, Data::GetInstance().medalData(), true, true,
             u"[DBG] 称号増加分のマージ処理を実行");
}

void AppData::SaveProc_Point(int32_t type) {
  PlainList(*this, type, SAVEB_POINT, pointList_, &Data::GetInstance().pointData(), true);
}

void AppData::SaveProc_Tutorial(int32_t type) {
  PlainList(*this, type, SAVEB_TUTORIAL, tutorialList_, &Data::GetInstance().tutorialData(), false);
}

void AppData::SaveProc_Item(int32_t type) {
  MergedList(*this, type, SAVEB_ITEM, itemList_, Data::GetInstance().itemData(), false, true,
             u"[DBG] アイテム増加分のマージ処理を実行");
}

void AppData::SaveProc_TownRevitalization(int32_t type) {
  PlainList(*this, type, SAVEB_TOWN_REVITALIZATION, townRevitalizationList_,
            &Data::GetInstance().townRevitalizationData(), true);
}

void AppData::SaveProc_Report(int32_t type) { EmptyList(*this, type, SAVEB_REPORT, reportList_); }

void AppData::SaveProc_YearlyScore(int32_t type) {
  PlainList(*this, type, SAVEB_YEARLY_SCORE, yearlyScoreList_, &Data::GetInstance().yearlyScoreData(), false);
}

void AppData::SaveProc_Shop(int32_t type) {
  EmptyList(*this, type, SAVEB_SHOP, shopList_);
  if (type == NEW) Shop::InitShopList();
}

void AppData::SaveProc_TownMeeting(int32_t type) {
  const auto& table = Data::GetInstance().townMeetingData();
  if (type != LOAD) {
    PlainList(*this, type, SAVEB_TOWN_MEETING, townMeetingList_, &table, false);
    return;
  }
  std::vector<std::shared_ptr<TownMeeting>> list;
  Deserialize(SAVEB_TOWN_MEETING, list);
  if (!Merge(list, table, false, false, u"[DBG] 町内会増加分のマージ処理を実行")) {
    // A topic whose record is gone takes the record at its own position.
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i] || list[i]->data_) continue;
      if (static_cast<int32_t>(i) < table.Length() && table.Slot(static_cast<int32_t>(i))) {
        list[i]->data_ = table.Slot(static_cast<int32_t>(i));
        Debug(String(u"[DBG] 町内会 ID:") + java::lang::JString::ValueOf(static_cast<int32_t>(i)));
      }
    }
  }
  townMeetingList_ = std::move(list);
}

void AppData::SaveProc_Owner(int32_t type) {
  PlainList(*this, type, SAVEB_OWNER, ownerList_, &Data::GetInstance().ownerData(), true);
  if (type != LOAD) return;
  // A found owner whose share block kept no monthly price (an older or
  // damaged save) gets its base price as this month's, so that its shares
  // are never traded at nothing.
  for (const auto& o : ownerList_) {
    if (!o || !o->isFind_ || !o->stockPrice_) continue;
    OwnerStockPrice& s = *o->stockPrice_;
    if (!s.monthlyStockPriceList_.empty() && s.monthlyStockPriceList_.back() > 0) continue;
    if (s.baseStockPrice_ <= 0) continue;
    if (s.monthlyStockPriceList_.empty())
      s.monthlyStockPriceList_.push_back(s.baseStockPrice_);
    else
      s.monthlyStockPriceList_.back() = s.baseStockPrice_;
    Debug(String(u"[DBG] share price of owner mended from its base price"));
  }
}

void AppData::SaveProc_Contest(int32_t type) {
  PlainList(*this, type, SAVEB_CONTEST, contestList_, &Data::GetInstance().contestData(), false);
}

void AppData::SaveProc_Mission(int32_t type) {
  MergedList(*this, type, SAVEB_MISSION, missionList_, Data::GetInstance().missionData(), false, true,
             u"[DBG] 要望増加分のマージ処理を実行");
}

void AppData::SaveProc_TownRank(int32_t type) {
  if (type == NEW) {
    townRank_ = std::make_shared<TownRank>();
    townRank_->Init();
  } else if (type == LOAD) {
    townRank_ = LoadSingle<TownRank>(*this, SAVEB_TOWN_RANK);
  } else if (type == SAVE) {
    SaveSingle(*this, SAVEB_TOWN_RANK, townRank_);
  }
}

void AppData::SaveProc_Product(int32_t type) {
  MergedList(*this, type, SAVEB_PRODUCT, productList_, Data::GetInstance().productData(), false, true,
             u"[DBG] 土産増加分のマージ処理を実行");
}

void AppData::SaveProc_CurrentRanking(int32_t type) {
  if (type == NEW) {
    const auto& table = Data::GetInstance().rankingData();
    ranking_ = std::make_shared<Ranking>();
    if (!table.Empty()) ranking_->data_ = table.Slot(0);
  } else if (type == LOAD) {
    ranking_ = LoadSingle<Ranking>(*this, SAVEB_CURRENT_RANKING);
  } else if (type == SAVE) {
    SaveSingle(*this, SAVEB_CURRENT_RANKING, ranking_);
  }
}

void AppData::SaveProc_Fever(int32_t type) {
  if (type == NEW) {
    fever_ = std::make_shared<Fever>();
  } else if (type == LOAD) {
    fever_ = LoadSingle<Fever>(*this, SAVEB_FEVER);
  } else if (type == SAVE) {
    SaveSingle(*this, SAVEB_FEVER, fever_);
  }
}

void AppData::SaveProc_Ranking(int32_t type) {
  PlainList(*this, type, SAVEB_RANKING, rankingList_, &Data::GetInstance().rankingData(), false);
}

void AppData::RunSaveProcs(int32_t type) {
  auto above = SavePassServices::Get();
  SaveProc_Event(type);
  SaveProc_DelayEvent(type);
  above->SaveProc_ChipModel(type);
  above->SaveProc_Map(type);
  SaveProc_PopUp(type);
  SaveProc_Medal(type);
  SaveProc_Point(type);
  SaveProc_Tutorial(type);
  SaveProc_Item(type);
  above->SaveProc_PreCitizen(type);
  above->SaveProc_Hobby(type);
  above->SaveProc_RetireCitizen(type);
  above->SaveProc_Treasure(type);
  SaveProc_TownRevitalization(type);
  SaveProc_Report(type);
  SaveProc_YearlyScore(type);
  SaveProc_Shop(type);
  SaveProc_TownMeeting(type);
  SaveProc_Owner(type);
  SaveProc_Contest(type);
  SaveProc_Mission(type);
  above->SaveProc_Matching(type);
  SaveProc_TownRank(type);
  above->SaveProc_Tourist(type);
  SaveProc_Product(type);
  above->SaveProc_Recruit(type);
  above->SaveProc_Rebuilding(type);
  SaveProc_CurrentRanking(type);
  SaveProc_Fever(type);
  SaveProc_Ranking(type);
}

// ---- System members ----

void AppData::SysSaveProc_Loop(int32_t type) {
  if (type == NEW) {
    loop_ = std::make_shared<game::Loop>();
  } else if (type == LOAD) {
    auto loop = std::make_shared<game::Loop>();
    const ByteArray& bytes = sysSave_.bins[SYSSAVEB_GAME_LOOP_DATA];
    if (!bytes.IsNull() && bytes.Length() > 0) {
      java::io::ByteArrayInputStream in(bytes);
      loop->Deserialize(in);
    }
    loop_ = std::move(loop);
  } else if (type == SAVE) {
    if (SaveI(SAVEI_ENDING) != 1) return;
    if (!loop_) loop_ = std::make_shared<game::Loop>();
    loop_->Save();
    PackSysSaveBlob(SYSSAVEB_GAME_LOOP_DATA, [&](java::io::OutputStream& os) { loop_->Serialize(os); });
  }
}

namespace {

// The high scores a system save's blob holds (an int32 count, then each
// score), read whole before any of them is handed out.
std::vector<std::shared_ptr<HighScore>> ReadHighScores(const ByteArray& bytes) {
  std::vector<std::shared_ptr<HighScore>> read;
  if (bytes.IsNull() || bytes.Length() == 0) return read;
  java::io::ByteArrayInputStream in(bytes);
  const int32_t n = StreamUtil::ReadInt(in);
  CheckListCount(in, n);
  read.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    auto h = std::make_shared<HighScore>();
    h->Deserialize(in);
    read.push_back(std::move(h));
  }
  return read;
}

}  // namespace

void AppData::SysSaveProc_HighScore(int32_t type) {
  if (type == LOAD) {
    for (auto& h : ReadHighScores(sysSave_.bins[SYSSAVEB_HIGH_SCORE])) highScoreList_.push_back(std::move(h));
  } else if (type == SAVE) {
    PackSysSaveBlob(SYSSAVEB_HIGH_SCORE, [&](java::io::OutputStream& os) {
      StreamUtil::WriteInt(os, static_cast<int32_t>(highScoreList_.size()));
      for (const auto& h : highScoreList_) h->Serialize(os);
    });
  }
}

// ---- Entry points ----

void AppData::NewGame(int32_t slot, bool doLoop) {
  currentSaveSlot_ = slot;
  SetSysSaveI(SYSSAVEI_CURRENT_SAVE, slot);
  SaveSystem();
  save_ = NewGameSave();
  if (doLoop) {
    SysSaveProc_Loop(LOAD);
    SetSaveI(SAVEI_GAME_LOOP_NUM, SysSaveI(SYSSAVEI_GAME_LOOP_NUM));
  } else {
    SysSaveProc_Loop(NEW);
  }
  Menu::Init();
  RunSaveProcs(NEW);
  surface::ScreenHostServices::Get()->SetLinearFilterEnable(SysSaveI(SYSSAVEI_QUALITY) == 1);
}

void AppData::LoadGame(int32_t slot, const ByteArray& data) {
  currentSaveSlot_ = slot;
  SetSysSaveI(SYSSAVEI_CURRENT_SAVE, slot);
  SaveSystem();
  ByteArray record = data;
  if (record.IsNull()) {
    auto store = stage::io::RecordStore::OpenRecordStore(0);
    record = store->ReadRecord(RSSYS_SAVE1 + slot);
  }
  if (record.IsNull() || record.Length() == 0) throw IOException(String(u"no game save in the slot"));
  // Read into the fields, and every field put back when any step fails.
  Lists before = Take(*this);
  try {
    ReadGameRecord(record);
  } catch (...) {
    PutBack(*this, before);
    throw;
  }
  ReadySaveBlobs();
  surface::ScreenHostServices::Get()->SetLinearFilterEnable(SysSaveI(SYSSAVEI_QUALITY) == 1);
}

namespace {

// The lengths of the blobs `bins` holds (0 for an absent one).
std::vector<int32_t> BlobLengths(const Array<ByteArray>& bins) {
  std::vector<int32_t> lengths;
  if (bins.IsNull()) return lengths;
  lengths.reserve(static_cast<size_t>(bins.Length()));
  for (const ByteArray& blob : bins) lengths.push_back(blob.IsNull() ? 0 : blob.Length());
  return lengths;
}

// Room in `kept` for blobs of those lengths.
void ReadyBlobs(java::io::KeptBlobs& kept, const std::vector<int32_t>& lengths) {
  for (size_t id = 0; id < lengths.size(); ++id) kept.Ready(static_cast<int32_t>(id), lengths[id]);
}

}  // namespace

void AppData::ReadySaveBlobs() {
  if (save_.bins.IsNull()) {
    ReadySaveFormRoom(*this);
    return;
  }
  // The blobs are packed once as the next save packs them (a list merged
  // with records the tables gained since writes a longer blob than the
  // record held), into the kept buffers only: the blobs loaded are put back,
  // and the buffers get room for those packed. The packs only read the
  // state.
  const Array<ByteArray> loaded = save_.bins.Clone();
  std::vector<int32_t> lengths;
  try {
    RunSaveProcs(SAVE);
    SavePassServices::Get()->SaveProc_Map(FINAL_SAVE);
    lengths = BlobLengths(save_.bins);
    // The forms written with them, while the packed blobs stand in the save.
    ReadySaveFormRoom(*this);
  } catch (const std::exception& e) {
    // Then the loaded sizes must do; the save itself reports the failure.
    if (stage::Config::PRINT) stage::util::Log::Error(String(u"save buffers readied from the loaded sizes"), &e);
    lengths = BlobLengths(loaded);
  }
  for (int32_t id = 0; id < loaded.Length(); ++id) save_.bins[id] = loaded[id];
  ReadyBlobs(saveBlobs_, lengths);
}

bool AppData::LoadGameOrBackup(int32_t slot, String* failureText) {
  try {
    LoadGame(slot);
    return true;
  } catch (const std::exception& first) {
    stage::util::Log::Error(String(u"game save of the slot does not load"), &first);
  }
  try {
    auto store = stage::io::RecordStore::OpenRecordStore(0);
    const ByteArray backup = store->ReadRecord(RSSYS_SAVE1_BACKUP + slot);
    if (backup.IsNull() || backup.Length() == 0) throw IOException(String(u"no backup of the game save"));
    LoadGame(slot, backup);
    store->WriteRecord(RSSYS_SAVE1 + slot, backup);
    return true;
  } catch (const std::exception& second) {
    const String text = stage::util::Log::Error(String(u"backup of the game save does not load"), &second);
    if (failureText) *failureText = text;
    return false;
  }
}

bool AppData::LoadSystem(const ByteArray& data) {
  ByteArray record = data;
  if (record.IsNull()) {
    auto store = stage::io::RecordStore::OpenRecordStore(0);
    if (store->GetNumRecords() == 0) return false;
    record = store->ReadRecord(RSSYS_SYSSAVE);
  }
  // The record and its high scores are read into scratch state and taken
  // together: a record refused at any step leaves both as they were. The
  // scores are the record's own, so loading a system save a second time
  // (the support restore's) does not list a map's score twice.
  Property loaded = LoadSystemSave(record);
  std::vector<std::shared_ptr<HighScore>> scores = ReadHighScores(loaded.bins[SYSSAVEB_HIGH_SCORE]);
  sysSave_ = std::move(loaded);
  highScoreList_ = std::move(scores);
  ReadyBlobs(sysSaveBlobs_, BlobLengths(sysSave_.bins));
  return true;
}

void AppData::ReadGameRecord(const ByteArray& record) {
  save_ = LoadGameSave(record);
  RunSaveProcs(LOAD);
  SavePassServices::Get()->SaveProc_Map(FINAL_LOAD);
  StreamUtil::ExecuteFinalDeserialize();
  SysSaveProc_Loop(SaveI(SAVEI_GAME_LOOP_NUM) != 0 ? LOAD : NEW);
}

void AppData::CheckGameRecord(const ByteArray& record) {
  if (record.IsNull() || record.Length() == 0) throw IOException(String(u"no game save in the record"));
  Lists before = Take(*this);
  try {
    ReadGameRecord(record);
  } catch (...) {
    PutBack(*this, before);
    throw;
  }
  PutBack(*this, before);
}

void AppData::CheckSystemRecord(const ByteArray& record) {
  const Property loaded = LoadSystemSave(record);
  (void)ReadHighScores(loaded.bins[SYSSAVEB_HIGH_SCORE]);
}

String AppData::SaveSizeText(const char16_t* head, int32_t n) {
  // Written into one buffer: the text is made once, not piece by piece.
  char16_t text[96];
  std::size_t at = 0;
  const auto put = [&](std::u16string_view part) {
    const std::size_t k = std::min(part.size(), std::size(text) - at);
    std::copy_n(part.data(), k, text + at);
    at += k;
  };
  const auto number = [&](int32_t v) {
    char16_t digits[12];
    std::size_t k = std::size(digits);
    int64_t left = v;
    const bool negative = left < 0;
    if (negative) left = -left;
    do {
      digits[--k] = static_cast<char16_t>(u'0' + left % 10);
      left /= 10;
    } while (left != 0);
    if (negative) digits[--k] = u'-';
    put(std::u16string_view(digits + k, std::size(digits) - k));
  };
  put(head);
  number(n);
  put(u"byte (");
  number(n / 1024);
  put(u".");
  number((n % 1024) * 100 / 1024);
  put(u"kb)");
  return String(text, at);
}

stage::io::FileRoom& SaveFormRoom() {
  thread_local stage::io::FileRoom room;
  return room;
}

void ReadySaveFormRoom(const AppData& app) {
  try {
    const ByteArray game = app.save_.ToByteArray(SaveFormRoom());
    const ByteArray system = app.sysSave_.ToByteArray(SaveFormRoom());
    // The record written after them: the backup (the record as it stood,
    // about as long) and the save itself.
    stage::io::RecordStore::ReadyWriteRoom(std::max(game.Length(), system.Length()));
  } catch (const std::exception& e) {
    if (stage::Config::PRINT) stage::util::Log::Error(String(u"save room not readied"), &e);
  }
}

void AppData::OnSaveGame(bool autoSave) {
  (void)autoSave;
  const int32_t s = currentSaveSlot_;
  auto store = stage::io::RecordStore::OpenRecordStore(0);
  // The record that stands there becomes the backup when it still loads. A
  // record that does not load is skipped and the older backup stays; a backup
  // that cannot be written ends the save before the slot is touched.
  ByteArray old;
  try {
    old = store->ReadRecord(RSSYS_SAVE1 + s);
    if (!old.IsNull() && old.Length() > 0) CheckGameSave(old);
  } catch (const std::exception& e) {
    if (stage::Config::PRINT) stage::util::Log::Error(String(u"game save backup skipped"), &e);
    old = ByteArray();
  }
  if (!old.IsNull() && old.Length() > 0) store->WriteRecord(RSSYS_SAVE1_BACKUP + s, old);
  RunSaveProcs(SAVE);
  SavePassServices::Get()->SaveProc_Map(FINAL_SAVE);
  SysSaveProc_Loop(SAVE);
  SetSaveI(SAVEI_APP_VER, APP_VER);
  const ByteArray bytes = save_.ToByteArray(SaveFormRoom());
  store->WriteRecord(RSSYS_SAVE1 + s, bytes);
  SetSysSaveI(SYSSAVEI_SAVE1_DATE + s, DateCode(GetYear(), GetMonth(), SaveI(SAVEI_HOLIDAY)));
  sysSave_.strs[SYSSAVES_SAVE1_MONEY + s] = java::lang::JString::ValueOf(GetMoney());
  sysSave_.strs[SYSSAVES_SAVE1_NAME + s] = save_.strs[SAVES_NAME];
  SetSysSaveI(SYSSAVEI_SAVE1_TOWN_RANK + s, TownRank::GetTownRank());
  SetSysSaveI(SYSSAVEI_SAVE1_GAME_LOOP_NUM + s, SaveI(SAVEI_GAME_LOOP_NUM));
  SetSysSaveI(SYSSAVEI_SAVE1_ENDING + s, SaveI(SAVEI_ENDING));
  SaveSystem();
  if (stage::Config::PRINT) Debug(SaveSizeText(u"save:", bytes.Length()));
}

void AppData::OnSaveSystem() {
  auto store = stage::io::RecordStore::OpenRecordStore(0);
  ByteArray old;
  try {
    old = store->ReadRecord(RSSYS_SYSSAVE);
    if (!old.IsNull() && old.Length() > 0) CheckSystemSave(old);
  } catch (const std::exception& e) {
    if (stage::Config::PRINT) stage::util::Log::Error(String(u"system save backup skipped"), &e);
    old = ByteArray();
  }
  if (!old.IsNull() && old.Length() > 0) store->WriteRecord(RSSYS_SYSSAVE_BACKUP, old);
  SysSaveProc_HighScore(SAVE);
  const ByteArray bytes = sysSave_.ToByteArray(SaveFormRoom());
  store->WriteRecord(RSSYS_SYSSAVE, bytes);
  if (stage::Config::PRINT) Debug(SaveSizeText(u"sysSave:", bytes.Length()));
}

}  // namespace ardel::game
