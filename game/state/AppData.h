// The game's state: the game save and the system save with their layouts and
// defaults, the clock, money and the property currencies, the shared numeric
// helpers, and the lists of game objects that the saves hold. One instance
// (GetInstance); it is the save recorder of the game.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/serial/Property.h"
#include "framework/io/stream/KeptBlobs.h"
#include "game/state/AppSounds.h"
#include "game/state/Event.h"
#include "game/state/SaveRecorder.h"

namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

class ChipModel;
class Map;
class Citizen;
class Matching;
class Rebuilding;
class Treasure;
class Contest;
class Product;
class Ranking;
class Report;
class YearlyScore;
class DelayEvent;
class Event;
class Fever;
class HighScore;
class Item;
class Point;
class PopUp;
class Shop;
class Medal;
class Mission;
class Owner;
class TownMeeting;
class TownRank;
class TownRevitalization;
class Tutorial;
class Loop;
class PreCitizen;
class Hobby;
class Tourist;
class Recruit;

class AppData : public SaveRecorder, public AppSoundIds {
 public:
  // ---- Record store 0 ----
  static constexpr int32_t RSSYS_SYSSAVE = 0;
  static constexpr int32_t RSSYS_SAVE1 = 1;
  static constexpr int32_t RSSYS_SAVE2 = 2;
  static constexpr int32_t RSSYS_SYSSAVE_BACKUP = 3;
  static constexpr int32_t RSSYS_SAVE1_BACKUP = 4;
  static constexpr int32_t RSSYS_SAVE2_BACKUP = 5;

  // Yes/no values of the master tables.
  static constexpr int32_t YES = 0;
  static constexpr int32_t NO = 1;

  // The version every game save records.
  static constexpr int32_t APP_VER = 148;

  // ---- Game save ----
  static constexpr int32_t SAVEP_END = 0;
  enum : int32_t {
    SAVEI_CURSOR_X,
    SAVEI_CURSOR_Y,
    SAVEI_SCALE,
    SAVEI_YEAR,
    SAVEI_MONTH,
    SAVEI_HOUR,
    SAVEI_TIME,
    SAVEI_GAME_LOOP_NUM,
    SAVEI_APP_VER,
    SAVEI_ENDING,
    SAVEI_INIT,
    SAVEI_SHOW_INSIDE_BUILDING,
    SAVEI_BUILD_ASSIST_BTN,
    SAVEI_GAME_STATE,
    SAVEI_MAP_IDX,
    SAVEI_ROTATE_IDX,
    SAVEI_HOLIDAY,
    SAVEI_UNLOCK_TOURIST,
    SAVEI_BEST_LAND_PRICE,
    SAVEI_UNLOCK_CHANGE_LAYER,
    SAVEI_SHOP_LEVEL,
    SAVEI_RETIRE_NUM,
    SAVEI_REBUILDING_NUM,
    SAVEI_HAPPINESS_MAX_NUM,
    SAVEI_TMP_HAPPINESS,
    SAVEI_MENU_UNLOCK_FLAG,
    SAVEI_MENU_NEW_FLAG,
    SAVEI_MENU_TAB,
    SAVEI_TOWN_RANK,
    SAVEI_FRIEND_NUM,
    SAVEI_GO_OUT_NUM,
    SAVEI_TOWN_MEETING_COUNT,
    SAVEI_TOWN_REVITALIZATION_COUNT,
    SAVEI_UNLOCK_WORK_OUT,
    SAVEI_TOURIST_NUM,
    SAVEI_PROPOSE_SUCCESS_NUM,
    SAVEI_WEDDING_NUM,
    SAVEI_BORN_BABY_NUM,
    SAVEI_AGING_NUM,
    SAVEI_UNLOCK_ACHIEVEMENT,
    SAVEI_CHANGE_LAND_COUNT,
    SAVEI_SHOP_LINEUP_MAX,
    SAVEI_RECRUIT_FORM,
    SAVEI_BIG_PURCHASE_NUM,
    SAVEI_UNLOCK_RANKING,
    SAVEI_UNLOCK_RECRUIT,
    SAVEI_EATING_NUM,
    SAVEI_TOTAL_SALES,
    SAVEI_WITH_PET_COUNT,
    SAVEI_USE_VEHICLE_COUNT,
    SAVEI_LIVING_COUNT,
    SAVEI_AURA_COUNT,
    SAVEI_UNLOCK_DESTROY,
    SAVEI_UNLOCK_REPLACE,
    SAVEI_COMFORTABLE_LIVING,
    SAVEI_CITIZEN_LEVEL_MAX_COUNT,
    SAVEI_CAMERA_X,
    SAVEI_CAMERA_Y,
    SAVEI_TOWN_MEETING_SUCCESS_NUM,
    SAVEI_TOWN_MEETING_FAILED_NUM,
    SAVEI_RECRUIT_UI_WAIT,
    SAVEI_PINCH_SCALE_VALUE,
    SAVEI_LEAVE_CHILD_NUM,
    SAVEI_RETURN_CHILD_NUM,
    SAVEI_OWNER_EVENT_EXECUTE_INDEX,
    SAVEI_USE_PRODUCT_COUNT,
    SAVEI_BEST_CITIZEN_GENERATION,
    SAVEI_CONTEST_WIN_COUNT,
    SAVEI_STOCK_PRICE_PURCHASE_NUM,
    SAVEI_NATURE_NUM,
    SAVEI_DECOLATION_NUM,
    SAVEI_SORT_CITIZEN_REQUEST_TYPE,
    SAVEI_UNLOCK_ANALYTICS,
    SAVEI_BEST_SEASON_SALES,
    SAVEI_END,
  };
  enum : int32_t { SAVEL_MONEY, SAVEL_HIGH_SCORE, SAVEL_END };
  enum : int32_t { SAVES_NAME, SAVES_END };
  enum : int32_t {
    SAVEB_EVENT,
    SAVEB_DELAY_EVENTS,
    SAVEB_CHIP_MODEL,
    SAVEB_MAP,
    SAVEB_MAP_FINAL,
    SAVEB_POPUP,
    SAVEB_MENU,
    SAVEB_MEDAL,
    SAVEB_POINT,
    SAVEB_TUTORIAL,
    SAVEB_ITEM,
    SAVEB_PRE_CITIZEN,
    SAVEB_HOBBY,
    SAVEB_RETIRE_CITIZEN,
    SAVEB_TREASURE,
    SAVEB_TOWN_REVITALIZATION,
    SAVEB_REPORT,
    SAVEB_YEARLY_SCORE,
    SAVEB_SHOP,
    SAVEB_TOWN_MEETING,
    SAVEB_OWNER,
    SAVEB_CONTEST,
    SAVEB_MISSION,
    SAVEB_MATCHING,
    SAVEB_TOWN_RANK,
    SAVEB_TOURIST,
    SAVEB_PRODUCT,
    SAVEB_RECRUIT,
    SAVEB_REBUILDING,
    SAVEB_CURRENT_RANKING,
    SAVEB_FEVER,
    SAVEB_RANKING,
    SAVEB_END,
  };

  // ---- System save ----
  static constexpr int32_t SYSSAVEP_END = 0;
  static constexpr int32_t SYSSAVE_FLAG_RES_DOWNLOADED = 1;
  enum : int32_t {
    SYSSAVEI_VER,
    SYSSAVEI_FLAG,
    SYSSAVEI_DLCNT,
    SYSSAVEI_BGM_LEVEL,
    SYSSAVEI_SE_LEVEL,
    SYSSAVEI_RESERVED_5,
    SYSSAVEI_SAVE1_DATE,
    SYSSAVEI_SAVE2_DATE,
    SYSSAVEI_CURRENT_SAVE,
    SYSSAVEI_GAME_LOOP_NUM,
    SYSSAVEI_SAVE1_GAME_LOOP_NUM,
    SYSSAVEI_SAVE2_GAME_LOOP_NUM,
    SYSSAVEI_QUALITY,
    SYSSAVEI_SCREEN_ORIENTATION,
    SYSSAVEI_SAVE1_ENDING,
    SYSSAVEI_SAVE2_ENDING,
    SYSSAVEI_FAST_MODE,
    SYSSAVEI_UNLOCK_FAST_MODE,
    SYSSAVEI_ATTENTION,
    SYSSAVEI_PLAY_SOUND,
    SYSSAVEI_SAVE1_TOWN_RANK,
    SYSSAVEI_SAVE2_TOWN_RANK,
    SYSSAVEI_AUTO_SAVE,
    SYSSAVEI_COMPLETE_ALL_CITIZEN_LIVING,
    SYSSAVEI_COMPLETE_ALL_CITIZEN_HAPPINESS_MAX,
    SYSSAVEI_UNLOCK_CHANGE_LAYER,
    SYSSAVEI_FINISH_REVIEW,
    SYSSAVEI_END,
  };
  static constexpr int32_t SYSSAVEL_END = 0;
  enum : int32_t {
    SYSSAVES_SAVE1_NAME,
    SYSSAVES_SAVE2_NAME,
    SYSSAVES_SAVE1_MONEY,
    SYSSAVES_SAVE2_MONEY,
    SYSSAVES_ERROR,
    SYSSAVES_END,
  };
  enum : int32_t { SYSSAVEB_GAME_LOOP_DATA, SYSSAVEB_HIGH_SCORE, SYSSAVEB_END };

  // ---- Clock ----
  static constexpr int32_t FLAG_CHG_HOUR = 1;
  static constexpr int32_t FLAG_CHG_MONTH = 2;
  static constexpr int32_t FLAG_CHG_YEAR = 4;
  static constexpr int32_t FLAG_CHG_DAILY = 8;
  static constexpr int32_t FLAG_CHG_TIME_ZONE = 16;
  struct TIME_ZONE {
    enum : int32_t { MORNING = 0, AFTERNOON = 1, EVENING = 2, NIGHT = 3, MAX = 4 };
  };
  struct HOLIDAY {
    enum : int32_t { WEEKDAY = 0, WEEKEND = 1 };
  };
  // The seasons' and time zones' names (translated where shown).
  static const Array<String>& MONTH_TEXT();
  static const Array<String>& TIME_ZONE_TEXT();

  // ---- Money and properties ----
  static constexpr int64_t MONEY_MAX = 999999999999LL;
  struct PROPERTY_TYPE {
    enum : int32_t { MONEY = 0, PTS1 = 1, PTS2 = 2, PTS3 = 3, PTS4 = 4 };
  };
  // The sound of a payment.

  AppData();
  ~AppData() override;

  // The game state; made on first use.
  static AppData& GetInstance();
  // Replaces the game state with a fresh one (the application's set-up, and
  // tests that start from it).
  static AppData& Create();

  // ---- Save records ----
  static int32_t GetSaveMax() { return 2; }
  static bool hasBackupSystem() { return true; }
  // Fresh records made from the defaults (every array a copy).
  static stage::util::Property NewGameSave();
  static stage::util::Property NewSystemSave();
  // A stored record loaded over the defaults: entries beyond a section's
  // default count are dropped, missing ones keep their defaults. Damaged
  // data fails with EOFException.
  static stage::util::Property LoadGameSave(const ByteArray& data);
  static stage::util::Property LoadSystemSave(const ByteArray& data);
  // Fails as LoadGameSave (LoadSystemSave) would on the same bytes, and
  // builds no record when the bytes alone show that it loads.
  static void CheckGameSave(const ByteArray& data);
  static void CheckSystemSave(const ByteArray& data);
  void InitSystemSaveData() { sysSave_ = NewSystemSave(); }
  // year x 10000 + season x 100 + holiday flag.
  static int32_t DateCode(int32_t year, int32_t month, int32_t holiday) { return year * 10000 + month * 100 + holiday; }

  int32_t SaveI(int32_t index) const { return save_.ints[index]; }
  void SetSaveI(int32_t index, int32_t value) { save_.ints[index] = value; }
  int32_t SysSaveI(int32_t index) const { return sysSave_.ints[index]; }
  void SetSysSaveI(int32_t index, int32_t value) { sysSave_.ints[index] = value; }

  // ---- Clock ----
  int32_t GetYear() const { return SaveI(SAVEI_YEAR); }
  int32_t GetMonth() const { return SaveI(SAVEI_MONTH); }
  int32_t GetLastMonth() const { return (GetMonth() + 3) % 4; }
  int32_t GetHour() const { return SaveI(SAVEI_HOUR); }
  int32_t GetTime() const { return SaveI(SAVEI_TIME); }
  bool isHoliday() const { return SaveI(SAVEI_HOLIDAY) == 1; }
  int32_t GetTimeZone() const;
  bool IsTimeZone(int32_t zone) const { return GetTimeZone() == zone; }
  bool IsActivityTime() const;
  static int32_t GetHourMax();
  // One logic frame of the clock; answers the change flags.
  int32_t UpdateTime(int32_t timeFrame);

  // ---- Money and properties ----
  int64_t GetMoney() const { return save_.lngs[SAVEL_MONEY]; }
  void AddMoney(int64_t money, bool isPlaySE);
  void SetMoney(int64_t money);
  void AddProperty(int32_t type, int32_t value);
  int64_t GetProperty(int32_t type) const;
  static String GetPropertyString(int32_t type, int64_t value);
  // Requests a sound effect.
  static void PlaySe(int32_t se);

  // A weighted index drawn from the shared generator; -1 for no entries or
  // all weights 0.
  static int32_t GetRandIndex(const std::vector<int32_t>& weights);
  // rate percent of value in single precision, halves away from zero.
  static int32_t GetRateValue(int32_t rate, int32_t value);
  static int64_t GetRateValue(int32_t rate, int64_t value);

  // ---- Ending ----
  // Marks the ending, records the map's high score and saves at once.
  void StartEnding(int32_t mapId);
  bool isFinishEnding() const { return SaveI(SAVEI_ENDING) == 1; }

  // ---- Event engine ----
  using FormRef = std::shared_ptr<stage::form::FormBase>;
  // The row kinds dropped from skippable events after the first playthrough.
  static const std::vector<int32_t>& SKIP_LIST();
  // The polling interval of the town screen, in logic frames.
  static constexpr int32_t COM_EVENT_CHECK_FRAME = 2;
  // One event per master event record with zero counters, no delays.
  void InitEventList();
  // The event of that master id; nullptr when none has it.
  Event* FindEvent(int32_t eventId) const;
  // One polling pass: the first fired event's screen, or none.
  FormRef ExecEvent();
  // Whether the event at that position of the list may fire now.
  bool CheckTerm(int32_t index) const;
  // Runs the event of that master id whatever its conditions say (not once
  // a once-only event has run); `arg` goes to the talk rows.
  FormRef ExecEvent(int32_t evtId, const String& arg);
  // A condition script: rows ANDed; an absent or empty script answers
  // `allowNoTerm`. Screen rows pass only with `isSubFormEvent`, comparing
  // `execNum` (the event's count of matching screen events).
  bool CheckTerm(const Array<Array<int32_t>>& script, bool allowNoTerm, bool isSubFormEvent = false,
                 int32_t execNum = 0) const;
  bool CheckTerm(const Array<int32_t>& row, bool isSubFormTerm, int32_t execNum) const;
  // val1 against val2: 0 above, 1 at least, 2 at most, 3 below, 4 equal,
  // 5 not equal; any other code fails.
  static bool Compare(int64_t val1, int64_t val2, int32_t comparer);
  // Runs an action script from row `line`; a Delay row queues the rest.
  // The screen of the last row that ran, or none.
  FormRef ExecuteScript(const Array<Array<int32_t>>& script, const String& arg = String(),
                        const Array<int32_t>& argi = Array<int32_t>(), int32_t line = 0, bool skip = false);
  // One action row.
  FormRef ExecuteScript(const Array<int32_t>& row, int32_t type, const String& arg, bool skip);
  // One run of the delay queue (once a logic frame in the town's main mode).
  void UpdateDelayEvents();
  // The screen-event hook: true when some event watches that screen event.
  bool OnSubFormEvent(const String& subFormName, const stage::form::FormBase* subForm, int32_t subformEventId);
  static bool IsTermScriptSubFormOn(const Array<Array<int32_t>>& termScript, const String& subFormName,
                                    int32_t subFormEventId);
  // A script written as text: rows at ",", fields at ":" (trimmed, empty
  // pieces dropped).
  static std::vector<std::vector<String>> ReadScript(const String& text);
  // The events and the delay queue into / out of their save blobs (a blob
  // that does not read leaves a new game's lists and fails).
  void SerializeEvents();
  void DeserializeEvents();
  // The progression objects of a new game: the events, the menu's seen
  // bits, the town rank's first conditions, the tutorial steps and the
  // revitalization projects.
  void InitProgress();
  // They into / out of their save blobs; a blob that does not read fails.
  void SerializeProgress();
  void DeserializeProgress();

  // ---- New game, load and save passes ----
  // Pass modes of the SaveProc_ members.
  static constexpr int32_t SAVE_GAME = 2;
  static constexpr int32_t FINAL_SAVE = 4;
  static constexpr int32_t SOFT_SAVE = 5;
  // Every list built from the master data for slot `slot`; with doLoop the
  // carry-over is read from the system save. Writes the system save, no slot.
  void NewGame(int32_t slot, bool doLoop);
  // Rebuilds every list from record slot + 1 of store 0, or from `data`
  // when given (untrusted: bounded counts, checked master ids). Writes the
  // system save first. A failure is thrown and leaves every list, the save
  // and the carry-over as they stood.
  void LoadGame(int32_t slot, const ByteArray& data = ByteArray());
  // The loading screen's load: the slot's record, else its backup (slot + 4),
  // which is then written back as the slot's record. False when both fail:
  // the failure text is logged and left in `failureText`, nothing changed.
  bool LoadGameOrBackup(int32_t slot, String* failureText = nullptr);
  // False when no data is given and store 0 holds no records. A record
  // that does not load (its high scores included) throws and changes
  // nothing.
  bool LoadSystem(const ByteArray& data = ByteArray());
  // Whether a record from outside loads, without keeping it: the game
  // record goes through every step of LoadGame (every list, the map's final
  // pass, the carry-over) and everything is put back afterwards; the system
  // record through LoadSystem's reads. A record that does not load throws;
  // neither writes the store.
  void CheckGameRecord(const ByteArray& record);
  static void CheckSystemRecord(const ByteArray& record);
  // Asks the recorder for an immediate manual save.
  void OnSaveGame() { SaveGame(false, true); }
  // The members, in the order every entry point calls them.
  void SaveProc_Event(int32_t type);
  void SaveProc_DelayEvent(int32_t type);
  void SaveProc_PopUp(int32_t type);
  void SaveProc_Medal(int32_t type);
  void SaveProc_Point(int32_t type);
  void SaveProc_Tutorial(int32_t type);
  void SaveProc_Item(int32_t type);
  void SaveProc_TownRevitalization(int32_t type);
  void SaveProc_Report(int32_t type);
  void SaveProc_YearlyScore(int32_t type);
  void SaveProc_Shop(int32_t type);
  void SaveProc_TownMeeting(int32_t type);
  void SaveProc_Owner(int32_t type);
  void SaveProc_Contest(int32_t type);
  void SaveProc_Mission(int32_t type);
  void SaveProc_TownRank(int32_t type);
  void SaveProc_Product(int32_t type);
  void SaveProc_CurrentRanking(int32_t type);
  void SaveProc_Fever(int32_t type);
  void SaveProc_Ranking(int32_t type);
  void SysSaveProc_Loop(int32_t type);
  void SysSaveProc_HighScore(int32_t type);
  // Swaps two entries when both indices are inside the list.
  template <class T>
  static void Replace(std::vector<std::shared_ptr<T>>& list, int32_t index1, int32_t index2) {
    const auto n = static_cast<int32_t>(list.size());
    if (index1 >= 0 && index2 >= 0 && index1 < n && index2 < n) std::swap(list[index1], list[index2]);
  }
  // Room in the game save's kept buffers for the blobs the next save packs
  // from the state as it stands (the system save's are readied from its
  // loaded lengths as it is loaded), and in the room its forms and record
  // are written into (SaveFormRoom.h). Run as a game is loaded and as the
  // town opens.
  void ReadySaveBlobs();
  // Room in the game save's kept buffers for blob `id` of `length` bytes,
  // for a blob that may grow longer than the state as it stands packs.
  void ReadySaveBlob(int32_t id, int32_t length) { saveBlobs_.Ready(id, length); }
  // "save:<n>byte (<kb>.<frac>kb)" for a save of n bytes.
  static String SaveSizeText(const char16_t* head, int32_t n);

  // ---- State ----
  stage::util::Property save_;
  stage::util::Property sysSave_;
  // Blob `id` of the game save (of the system save) written by `write(os)`
  // into the buffers kept for it: a save of blobs no longer than those the
  // load readied allocates none (the same bytes as any stream).
  template <class F>
  void PackSaveBlob(int32_t id, F&& write) {
    saveBlobs_.Pack(id, save_.bins[id], std::forward<F>(write));
  }
  template <class F>
  void PackSysSaveBlob(int32_t id, F&& write) {
    sysSaveBlobs_.Pack(id, sysSave_.bins[id], std::forward<F>(write));
  }
  int32_t timeFrame_;
  int32_t currentSaveSlot_ = 0;
  // The device's platform name (the application's "microedition.platform"),
  // set by the program's set-up; the support screen sends it.
  String platform_;

  std::vector<std::shared_ptr<ChipModel>> chipModelList_;
  std::vector<std::shared_ptr<PopUp>> popUpList_;
  std::vector<std::shared_ptr<Point>> pointList_;
  std::vector<std::shared_ptr<Item>> itemList_;
  std::vector<std::shared_ptr<Shop>> shopList_;
  std::shared_ptr<Fever> fever_;
  std::vector<std::shared_ptr<Event>> eventList_;
  std::vector<DelayEvent> delayEvents_;
  std::shared_ptr<TownRank> townRank_;
  std::vector<std::shared_ptr<Tutorial>> tutorialList_;
  std::vector<std::shared_ptr<Mission>> missionList_;
  std::vector<std::shared_ptr<Owner>> ownerList_;
  std::vector<std::shared_ptr<TownMeeting>> townMeetingList_;
  std::vector<std::shared_ptr<Medal>> medalList_;
  std::vector<std::shared_ptr<Contest>> contestList_;
  std::vector<std::shared_ptr<YearlyScore>> yearlyScoreList_;
  std::vector<std::shared_ptr<Ranking>> rankingList_;
  std::shared_ptr<Ranking> ranking_;
  std::vector<std::shared_ptr<Report>> reportList_;
  // The residents who retired, oldest first (at most RETIRE_CITIZEN_MAX);
  // the map's save pass keeps them.
  static constexpr int32_t RETIRE_CITIZEN_MAX = 30;
  std::vector<std::shared_ptr<Citizen>> retireCitizenList_;
  std::vector<std::shared_ptr<Product>> productList_;
  std::vector<std::shared_ptr<TownRevitalization>> townRevitalizationList_;
  std::vector<std::shared_ptr<HighScore>> highScoreList_;
  // The town maps (the new-game screen adds the town's map).
  std::vector<std::shared_ptr<Map>> mapList_;
  // One per matching record: whether its pair was built near each other.
  std::vector<std::shared_ptr<Matching>> matchingList_;
  // One per rebuild recipe; the items buildings handed over, waiting.
  std::vector<std::shared_ptr<Rebuilding>> rebuildingList_;
  std::vector<std::shared_ptr<Treasure>> treasureList_;
  // The carry-over to the next playthrough (always present after NewGame or
  // LoadGame).
  std::shared_ptr<game::Loop> loop_;
  // The people's records (their save passes are the people's): one per
  // resident or tourist kind, one per hobby, the tourist levels (one
  // record), and the queued interview notices.
  std::vector<std::shared_ptr<PreCitizen>> preCitizenList_;
  std::vector<std::shared_ptr<Hobby>> hobbyList_;
  std::vector<std::shared_ptr<Tourist>> touristList_;
  std::vector<std::shared_ptr<Recruit>> recruitList_;

  // ---- List blobs: int32 count, then each object's form ----
  template <class T>
  void Serialize(int32_t saveId, const std::vector<std::shared_ptr<T>>& list);
  template <class T>
  void Deserialize(int32_t saveId, std::vector<std::shared_ptr<T>>& list);

 protected:
  // The game save and the system save as records of store 0; the previous
  // record is kept as its backup when it still loads.
  void OnSaveGame(bool autoSave) override;
  void OnSaveSystem() override;

 private:
  // Every member in order, in one mode.
  void RunSaveProcs(int32_t type);
  // Every step of a game load from `record` into the fields.
  void ReadGameRecord(const ByteArray& record);

  java::io::KeptBlobs saveBlobs_, sysSaveBlobs_;
};

}  // namespace ardel::game

// ---- List blobs ----
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::game {

void CheckListCount(java::io::InputStream& stream, int32_t n);

template <class T>
void AppData::Serialize(int32_t saveId, const std::vector<std::shared_ptr<T>>& list) {
  PackSaveBlob(saveId, [&](java::io::OutputStream& os) { BaseGame::WriteList(os, list); });
}

template <class T>
void AppData::Deserialize(int32_t saveId, std::vector<std::shared_ptr<T>>& list) {
  // A list blob holds at least its count: an empty one (a record written
  // without it) fails with the end of the stream, and so does the load.
  const ByteArray bytes = save_.bins[saveId].IsNull() ? ByteArray(0) : save_.bins[saveId];
  java::io::ByteArrayInputStream stream(bytes);
  const int32_t n = stage::util::StreamUtil::ReadInt(stream);
  CheckListCount(stream, n);
  const save_detail::ArraysFromBlock arrays;
  list.reserve(list.size() + static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    auto obj = save_detail::MakeReadRecord<T>();
    obj->T::Deserialize(stream);
    list.push_back(std::move(obj));
  }
}

}  // namespace ardel::game
