// The event engine: condition scripts, the polling pass, the action runner
// with its delay queue, the screen-event hook and the saved event state.
#include <algorithm>
#include <string>

#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/Data.h"
#include "game/data/Script.h"
#include "game/state/AppData.h"
#include "game/state/Event.h"
#include "game/state/Medal.h"
#include "game/state/Menu.h"
#include "game/state/Mission.h"
#include "game/state/Owner.h"
#include "game/state/Point.h"
#include "game/state/Records.h"
#include "game/state/TownMeeting.h"
#include "game/state/TownRank.h"
#include "game/state/TownRevitalization.h"
#include "game/state/Tutorial.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

using stage::util::Log;
using stage::util::StreamUtil;
using T = Script::Type;

namespace {

// Each byte of `where` is widened on its own, so it must be plain ASCII. With "CheckTerm" the line
// starts "[AppData.CheckTerm] ".
void LogScript(const char* where, const std::u16string& what) {
  std::u16string line = u"[AppData.";
  for (const char* c = where; *c; ++c) line += static_cast<char16_t>(*c);
  line += u"] ";
  line += what;
  Log::Print(String(line));
}

// std::to_string gives ASCII digits and perhaps a minus sign, so copying char by char into UTF-16
// loses nothing.
std::u16string Num(int64_t v) {
  const std::string s = std::to_string(v);
  return std::u16string(s.begin(), s.end());
}

// The kind's name, or its number outside the kinds.
std::u16string TypeText(int32_t type) {
  return type >= 0 && type < Script::Type::COUNT ? std::u16string(Script::TypeName(type)) : Num(type);
}

// The row holds a1..a`args`; a shorter row is logged.
bool Need(const Array<int32_t>& row, int32_t args, const char* where) {
  // `args` leaves out the type in row[0], so Need(row, 3, ...) wants a length of 4 or more. The
  // log text reads row[0], so callers must have turned empty rows away first.
  if (row.Length() >= args + 1) return true;
  LogScript(where, std::u16string(u"行が短すぎます。 type = ") + TypeText(row[0]) + u" length = " + Num(row.Length()));
  return false;
}

}  // namespace

// Row types that ExecuteScript leaves out when its caller passes `skip` and the game loop number
// is at least 1.
const std::vector<int32_t>& AppData::SKIP_LIST() {
  static const std::vector<int32_t> list{T::Talk};
  return list;
}

// ---- Events ----

void AppData::InitEventList() {
  // Waiting continuations go together with the old events, so a caller that wants to keep a delay
  // queue must set it after this call, as DeserializeEvents does.
  eventList_.clear();
  delayEvents_.clear();
  for (const auto& rec : Data::GetInstance().eventData()) {
    // A null record takes no place in the list, so the events after it sit one position lower than
    // in the table. FindEvent then reaches them through its search.
    if (!rec) continue;
    auto e = std::make_shared<Event>();
    e->Init(rec);
    eventList_.push_back(std::move(e));
  }
}

// The pointer belongs to eventList_ and dangles once InitEventList has rebuilt the list, so don't
// hold it across a script. Null when no event has the id.
Event* AppData::FindEvent(int32_t eventId) const {
  // The table has no gaps, so the id is normally the position.
  if (eventId >= 0 && eventId < static_cast<int32_t>(eventList_.size())) {
    Event* e = eventList_[eventId].get();
    // The id is compared even on a position hit. If event 7 sits at position 6, position 7 holds
    // another id and the search below finds the right one.
    if (e && e->data_ && e->data_->id_ == eventId) return e;
  }
  for (const auto& e : eventList_) {
    if (e && e->data_ && e->data_->id_ == eventId) return e.get();
  }
  return nullptr;
}

// One polling pass in list order. Each event's conditions are tested just before it would run, so
// they see what earlier scripts in the pass changed. The first script that yields a form ends the
// pass, and the later events wait for the next one.
AppData::FormRef AppData::ExecEvent() {
  for (size_t i = 0; i < eventList_.size(); ++i) {
    if (!CheckTerm(static_cast<int32_t>(i))) continue;
    // The list may change under a script (a load); stop when it has.
    if (i >= eventList_.size()) break;
    if (FormRef form = ExecEvent(eventList_[i]->data_->id_, String())) return form;
  }
  return nullptr;
}

bool AppData::CheckTerm(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(eventList_.size())) return false;
  const Event* e = eventList_[index].get();
  if (!e || !e->data_) return false;
  if (e->data_->once_ && e->execNum_ > 0) return false;
  // With allowNoTerm false, an event without conditions does not start from the poll. With
  // isSubFormEvent false, a row about a screen event fails, which leaves such events to
  // OnSubFormEvent.
  return CheckTerm(e->data_->termScript, false, false, 0);
}

// Does not test the conditions: ExecEvent() and OnSubFormEvent do that before they call. An
// unknown id, or a once_ event that has already run, gives null and changes nothing.
AppData::FormRef AppData::ExecEvent(int32_t evtId, const String& arg) {
  Event* e = FindEvent(evtId);
  if (!e) return nullptr;
  if (e->data_->once_ && e->AlreadyExecute()) return nullptr;
  // Counted before the script runs, so a condition tested meanwhile already sees this event as
  // executed, and a once_ event can't be started again from within its own script.
  e->AddExeNum();
  // Copied: a script may start a new game under its own rows.
  const Array<Array<int32_t>> script = e->data_->execScript;
  const bool skip = e->data_->skip_;
  return ExecuteScript(script, arg, Array<int32_t>(), 0, skip);
}

// ---- Conditions ----

bool AppData::Compare(int64_t val1, int64_t val2, int32_t comparer) {
  switch (comparer) {
    case Script::COMPARA_OVER_UP:
      return val1 > val2;
    case Script::COMPARA_OVER:
      return val1 >= val2;
    case Script::COMPARA_UNDER:
      return val1 <= val2;
    case Script::COMPARA_LESS:
      return val1 < val2;
    case Script::COMPARA_EQUAL:
      return val1 == val2;
    case Script::COMPARA_NOT_EQUAL:
      return val1 != val2;
    default:
      return false;
  }
}

// The rows are joined by "and": the first one that fails ends the test, and there is no "or" form.
// `allowNoTerm` is the answer for a null or empty script. `execNum` matters to the screen-event
// rows alone.
bool AppData::CheckTerm(const Array<Array<int32_t>>& script, bool allowNoTerm, bool isSubFormEvent,
                        int32_t execNum) const {
  if (script.IsNull() || script.Length() == 0) return allowNoTerm;
  for (const Array<int32_t>& row : script) {
    if (!CheckTerm(row, isSubFormEvent, execNum)) return false;
  }
  return true;
}

// Judges one row. Whatever can't be judged (an empty or short row, an unknown type, an id that is
// not found) counts as not met, so a bad row keeps its event from starting instead of letting it
// through. NotExeced is the case to watch, as noted there.
bool AppData::CheckTerm(const Array<int32_t>& row, bool isSubFormTerm, int32_t execNum) const {
  static constexpr const char* kWhere = "CheckTerm";
  if (row.IsNull() || row.Length() == 0) {
    LogScript(kWhere, u"空の行です。");
    return false;
  }
  const int32_t type = row[0];
  // a1 compared with a2 / a2 with a3.
  auto cmp1 = [&](int64_t value) { return Need(row, 2, kWhere) && Compare(value, row[1], row[2]); };
  // Unlike cmp1, this does not check the length. A case that uses it must first pass Need(row, 3,
  // ...), or row[3] is read past the end of a shorter row.
  auto cmp2 = [&](int64_t value) { return Compare(value, row[2], row[3]); };
  auto saveCmp = [&](int32_t index) { return cmp1(SaveI(index)); };
  auto town = TownServices::Get();
  switch (type) {
    case T::GameYear:
      return cmp1(GetYear());
    case T::GameMonth:
      return Need(row, 1, kWhere) && GetMonth() == row[1];
    case T::GameHour:
      return cmp1(GetHour());
    case T::GameHoliday:
      return isHoliday();
    case T::GameTimeZone:
      return Need(row, 1, kWhere) && GetTimeZone() == row[1];
    case T::Money:
      return cmp1(GetMoney());
    case T::Point:
      if (!Need(row, 3, kWhere) || row[1] < 0 || row[1] >= static_cast<int32_t>(pointList_.size())) return false;
      // a1 counts from 0 while the property number is one higher: a1 = 0 asks for property 1. The
      // range test above is on a1 itself, against pointList_.
      return cmp2(GetProperty(row[1] + 1));
    case T::Weather:
      return Need(row, 1, kWhere) && town->CurrentWeatherId() == row[1];
    case T::SubFormStart:
    case T::SubFormOpened:
    case T::SubFormEnd:
      // Holds only on the path from OnSubFormEvent. The screen named by a1 is not looked at here,
      // since IsTermScriptSubFormOn has matched it beforehand. What is compared is the number of
      // earlier matches: a2 = 0 with COMPARA_EQUAL holds the first time.
      if (!isSubFormTerm || !Need(row, 3, kWhere)) return false;
      return cmp2(execNum);
    case T::TutorialExecute:
      // a1 is used as a position in tutorialList_, not searched as an id, hence the range check
      // before the index.
      return Need(row, 1, kWhere) && row[1] >= 0 && row[1] < static_cast<int32_t>(tutorialList_.size()) &&
             tutorialList_[row[1]] && tutorialList_[row[1]]->comp_;
    case T::EventExeced:
      return Need(row, 1, kWhere) && Event::isAlreadyExecute(row[1]);
    case T::EventNotExeced:
      // An id that no event has also passes here, because isAlreadyExecute answers false for it. A
      // short row still fails, since Need stands outside the negation.
      return Need(row, 1, kWhere) && !Event::isAlreadyExecute(row[1]);
    case T::UnlockMenu:
      return Need(row, 1, kWhere) && Menu::IsUnlock(row[1]);
    case T::TouristNum:
      return saveCmp(SAVEI_TOURIST_NUM);
    case T::AllCitizenNum:
      return cmp1(town->CitizenCount());
    case T::ManNum:
      return cmp1(town->CitizenCountOfGender(0));
    case T::WomanNum:
      return cmp1(town->CitizenCountOfGender(1));
    case T::AppearNotFoundPreCitizenNum:
      return cmp1(town->AppearPreCitizenWalkerCount());
    case T::PreCitizenNum:
      return cmp1(town->ApplicantGroupCount());
    case T::FindCitizen:
      return Need(row, 1, kWhere) && town->HasPreCitizen(row[1]) && town->IsPreCitizenFound(row[1]);
    case T::NotFoundCitizen:
      // Not the plain opposite of FindCitizen: for an id without a pre-citizen both rows fail,
      // because HasPreCitizen is asked first in each.
      return Need(row, 1, kWhere) && town->HasPreCitizen(row[1]) && !town->IsPreCitizenFound(row[1]);
    case T::CitizenLiving:
      return Need(row, 1, kWhere) && town->HasPreCitizen(row[1]) && town->IsPreCitizenLiving(row[1]);
    case T::AllSpawnCitizenLiving:
      return town->AllPreCitizenLiving(true);
    case T::AllCitizenLiving:
      return town->AllPreCitizenLiving(false);
    case T::LivingCount:
      return saveCmp(SAVEI_LIVING_COUNT);
    case T::CitizenSickNum:
      return cmp1(town->SickCitizenCount());
    case T::FriendNum:
      return cmp1(town->FriendPairCount());
    case T::LonelyManNum:
      return cmp1(town->LonelyCitizenCount(0));
    case T::LonelyWomanNum:
      return cmp1(town->LonelyCitizenCount(1));
    case T::TotalFriendNum:
      return saveCmp(SAVEI_FRIEND_NUM);
    case T::ProposeSuccessNum:
      return saveCmp(SAVEI_PROPOSE_SUCCESS_NUM);
    case T::WeddingNum:
      return saveCmp(SAVEI_WEDDING_NUM);
    case T::BornBabyNum:
      return saveCmp(SAVEI_BORN_BABY_NUM);
    case T::AgingNum:
      return saveCmp(SAVEI_AGING_NUM);
    case T::RetireNum:
      return saveCmp(SAVEI_RETIRE_NUM);
    case T::HappinessMaxNum:
      return saveCmp(SAVEI_HAPPINESS_MAX_NUM);
    case T::AllSpawnCitizenHappinessMax:
      return town->AllPreCitizenHappinessMax(true);
    case T::AllCitizenHappinessMax:
      return town->AllPreCitizenHappinessMax(false);
    case T::BigPurchaseNum:
      return saveCmp(SAVEI_BIG_PURCHASE_NUM);
    case T::WithPetCount:
      return saveCmp(SAVEI_WITH_PET_COUNT);
    case T::UseVehicleCount:
      return saveCmp(SAVEI_USE_VEHICLE_COUNT);
    case T::AuraCount:
      return saveCmp(SAVEI_AURA_COUNT);
    case T::EmptyHouseNum:
      return cmp1(town->EmptyHouseCount());
    case T::TheBuildingNum:
      // The HasChipModel test means that an unknown building type fails the row even when the
      // comparison is with zero, for example "equal to 0".
      return Need(row, 3, kWhere) && town->HasChipModel(row[1]) && cmp2(town->BuildingCountOfType(row[1]));
    case T::AllBuildingNum:
      return cmp1(town->BuildingCount());
    case T::BuildingNum:
      return cmp1(town->FacilityCount());
    case T::BuildingVisitNum:
      return Need(row, 3, kWhere) && town->HasChipModel(row[1]) && cmp2(town->ChipModelVisitNum(row[1]));
    case T::BuildCount:
      return Need(row, 3, kWhere) && town->HasChipModel(row[1]) && cmp2(town->ChipModelBuildCount(row[1]));
    case T::RebuildingNum:
      return saveCmp(SAVEI_REBUILDING_NUM);
    case T::BuildingLv:
      // This row has no comparer: it holds from level a2 upward, so it needs two values and not
      // three.
      return Need(row, 2, kWhere) && town->HasChipModel(row[1]) && town->ChipModelLevelId(row[1]) >= row[2];
    case T::AllBuildingLvMax:
      return town->AllChipModelLevelMax();
    case T::RecruitBuildingNum:
      return cmp1(town->RecruitBuildingCount());
    case T::LandPrice:
      return cmp1(town->AreaBonusTotal(0));
    case T::Popular:
      return cmp1(town->AreaBonusTotal(1));
    case T::ComfortableLiving:
      return cmp1(town->AreaBonusTotal(2));
    case T::Sales:
      return Need(row, 3, kWhere) && town->HasChipModel(row[1]) && cmp2(town->ChipModelTotalSales(row[1]));
    case T::TownRank: {
      if (!Need(row, 1, kWhere)) return false;
      const TownRankData* rank = TownRank::GetTownRankData();
      // Holds at rank a1 and at higher ids, so a condition met once stays met as the rank id
      // grows.
      return rank != nullptr && rank->id_ >= row[1];
    }
    case T::StockPriceRate: {
      if (!Need(row, 3, kWhere)) return false;
      const Owner* o = Owner::Get(row[1]);
      // The owner may have no stock, so stockPrice_ is tested before use; such an owner fails the
      // row whatever the comparer is.
      return o != nullptr && o->stockPrice_ && cmp2(o->stockPrice_->GetHaveStockNumRate());
    }
    case T::TownMeetingExecuted:
      return Need(row, 1, kWhere) && row[1] >= 0 && row[1] < static_cast<int32_t>(townMeetingList_.size()) &&
             townMeetingList_[row[1]] && townMeetingList_[row[1]]->isExecuted_;
    case T::TownMeetingNum:
      return saveCmp(SAVEI_TOWN_MEETING_COUNT);
    case T::TownMeetingSuccessNum:
      return saveCmp(SAVEI_TOWN_MEETING_SUCCESS_NUM);
    case T::TownMeetingFailedNum:
      return saveCmp(SAVEI_TOWN_MEETING_FAILED_NUM);
    case T::FindOwnerNum: {
      int32_t n = 0;
      for (const auto& o : ownerList_) n += o && o->isFind_ ? 1 : 0;
      return cmp1(n);
    }
    case T::OwnerPartnership: {
      if (!Need(row, 3, kWhere)) return false;
      const Owner* o = Owner::Get(row[1]);
      return o != nullptr && cmp2(o->partnership_);
    }
    case T::AllFindOwner:
      // Null entries are passed over, and an empty owner list counts as all found, as std::all_of
      // gives true for no elements.
      return std::all_of(ownerList_.begin(), ownerList_.end(), [](const auto& o) { return !o || o->isFind_; });
    case T::AllAchievementComplete:
      return Achievement::IsAllComplete();
    case T::MissionComplete: {
      if (!Need(row, 1, kWhere)) return false;
      const Mission* m = Mission::Get(row[1]);
      return m != nullptr && m->isComplete_;
    }
    case T::Medal: {
      if (!Need(row, 1, kWhere)) return false;
      const game::Medal* m = game::Medal::Get(row[1]);
      return m != nullptr && m->isReceiveReward_;
    }
    case T::NotUnlockChangeLayer:
      return SaveI(SAVEI_UNLOCK_CHANGE_LAYER) == 0;
    case T::MissionCompleteNum: {
      int32_t n = 0;
      for (const auto& m : missionList_) n += m && m->isComplete_ ? 1 : 0;
      return cmp1(n);
    }
    case T::MedalNum: {
      if (!Need(row, 3, kWhere)) return false;
      int32_t n = 0;
      // The medal list walked in place: the poll runs every second frame.
      for (const auto& m : medalList_) {
        // Dummy medals and medals whose reward has not been received are left out. The row
        // {MedalNum, 2, 10, COMPARA_OVER} holds once ten medals of rank 2 have had their reward
        // received.
        if (m && m->data_ && !m->data_->isDummy_) n += m->isReceiveReward_ && m->data_->rank_ == row[1] ? 1 : 0;
      }
      return cmp2(n);
    }
    case T::Map:
      return Need(row, 1, kWhere) && town->CurrentMapId() == row[1];
    case T::LeaveChildNum:
      return saveCmp(SAVEI_LEAVE_CHILD_NUM);
    case T::MatchingCompleteNum:
      return cmp1(town->MatchingCompleteCount());
    case T::ReturnChildNum:
      return saveCmp(SAVEI_RETURN_CHILD_NUM);
    case T::BestCitizenGeneration:
      return saveCmp(SAVEI_BEST_CITIZEN_GENERATION);
    case T::NotComplete:
      if (!Need(row, 1, kWhere)) return false;
      // a1 picks which of the two system flags must still be 0. Other values of a1 fail the row
      // without a log line.
      if (row[1] == 0) return SysSaveI(SYSSAVEI_COMPLETE_ALL_CITIZEN_LIVING) == 0;
      if (row[1] == 1) return SysSaveI(SYSSAVEI_COMPLETE_ALL_CITIZEN_HAPPINESS_MAX) == 0;
      return false;
    case T::LoopNum:
      return saveCmp(SAVEI_GAME_LOOP_NUM);
    default:
      // A type without a case fails, so its event can't start through this test. The line is
      // logged again on each later test of that row.
      LogScript(kWhere, std::u16string(u"未対応のスクリプトです。 type = ") + TypeText(type));
      return false;
  }
}

// ---- The runner ----

AppData::FormRef AppData::ExecuteScript(const Array<Array<int32_t>>& script, const String& arg,
                                        const Array<int32_t>& argi, int32_t line, bool skip) {
  // `line` may equal the length: a Delay in the last row queues the position after it, and that
  // continuation ends here without running a row.
  if (script.IsNull() || line < 0 || line >= script.Length()) return nullptr;
  // Held by value: a row may replace the record the script came from.
  const Array<Array<int32_t>> rows = script;
  // Skipping needs both the caller's flag and a loop number of at least 1, so during loop 0 the
  // Talk rows run even in an event marked skip_.
  const bool dropSkipped = skip && SaveI(SAVEI_GAME_LOOP_NUM) >= 1;
  FormRef result;
  for (int32_t i = line; i < rows.Length(); ++i) {
    const Array<int32_t>& row = rows[i];
    if (row.IsNull() || row.Length() == 0) continue;
    const int32_t t = row[0];
    // Dropped before the row is run, so it has no effect and leaves `result` as the earlier rows
    // set it.
    if (dropSkipped && std::find(SKIP_LIST().begin(), SKIP_LIST().end(), t) != SKIP_LIST().end()) continue;
    if (t == T::Delay) {
      if (!Need(row, 1, "ExecuteScript")) return result;
      // Queues the rest of the script from the row after this one and stops here: a Delay at row 2
      // continues at row 3. DelayEvent clones argi, so later changes to the caller's array don't
      // reach the entry.
      delayEvents_.emplace_back(rows, i + 1, row[1], argi);
      return result;
    }
    // Each row's result replaces the one before, so the caller gets that of the last row run, null
    // included.
    result = ExecuteScript(row, t, arg, skip);
  }
  return result;
}

// Works in two steps: due entries are first taken out of the queue, and their scripts run after it
// is whole again. A script may append to delayEvents_ through a Delay row or have it replaced by a
// load, which would upset a walk still going on.
void AppData::UpdateDelayEvents() {
  // Entries appended while this run goes on wait for the next run.
  const size_t n = delayEvents_.size();
  std::vector<DelayEvent> due;
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    DelayEvent& d = delayEvents_[i];
    // The test comes before the count goes down. A wait of 3 becomes 2, then 1, and the entry runs
    // on the third pass. Waits of 0 and 1 both run on the first pass that sees them.
    const bool run = d.wait_ <= 1;
    --d.wait_;
    if (run) {
      due.push_back(std::move(d));
    } else {
      // Closes the gaps left by due entries and keeps the queue's order. The test avoids moving an
      // entry onto itself while nothing has been taken out yet.
      if (kept != i) delayEvents_[kept] = std::move(d);
      ++kept;
    }
  }
  // Removes the moved-from tail. With 5 entries of which 2 were due, kept is 3 and positions 3 and
  // 4 are erased.
  delayEvents_.erase(delayEvents_.begin() + static_cast<std::ptrdiff_t>(kept),
                     delayEvents_.begin() + static_cast<std::ptrdiff_t>(n));
  // `due` is local, so a script that changes the queue does not disturb this loop. Entries that
  // fall due together run in the order they were queued.
  for (DelayEvent& d : due) ExecuteScript(d.script_, String(), d.argi_, d.line_, false);
}

// ---- The screen-event hook ----

bool AppData::IsTermScriptSubFormOn(const Array<Array<int32_t>>& termScript, const String& subFormName,
                                    int32_t subFormEventId) {
  // A first sieve for OnSubFormEvent: one row naming this screen and this moment is enough, and
  // the script's other conditions are not judged here.
  if (termScript.IsNull()) return false;
  const auto& subForms = Data::GetInstance().subFormData();
  for (const Array<int32_t>& row : termScript) {
    if (row.IsNull() || row.Length() < 2) continue;
    const int32_t t = row[0];
    const bool match = (t == T::SubFormStart && subFormEventId == SubFormData::EVENT::START) ||
                       (t == T::SubFormOpened && subFormEventId == SubFormData::EVENT::OPENED) ||
                       (t == T::SubFormEnd && subFormEventId == SubFormData::EVENT::END);
    if (!match) continue;
    const SubFormData* rec = subForms.Find(row[1]);
    // A row whose a1 has no screen record, or names another screen, does not end the search, since
    // a script may list several screens.
    if (rec && rec->IsScreen(subFormName)) return true;
  }
  return false;
}

// Returns whether some event was waiting for this screen moment, even when its other conditions
// failed and no script ran.
bool AppData::OnSubFormEvent(const String& subFormName, const stage::form::FormBase* subForm, int32_t subformEventId) {
  (void)subForm;
  bool matched = false;
  for (size_t i = 0; i < eventList_.size(); ++i) {
    // A copy of the shared_ptr, not a reference: the script run below may rebuild eventList_, and
    // `e` is still used afterwards to add the count.
    const std::shared_ptr<Event> e = eventList_[i];
    if (!e || !e->data_) continue;
    // A once_ event that has run is passed over before the match, so it neither counts further nor
    // makes the result true.
    if (e->data_->once_ && e->AlreadyExecute()) continue;
    if (!IsTermScriptSubFormOn(e->data_->termScript, subFormName, subformEventId)) continue;
    // The whole condition script is tested, now with the screen rows allowed. count_ is passed
    // before it is raised, so the first match is tested with 0.
    if (CheckTerm(e->data_->termScript, false, true, e->count_)) ExecEvent(e->data_->id_, String());
    // Counts matches, not runs: it goes up even when the conditions failed. A row that wants
    // exactly 2 therefore holds on the third match.
    e->AddCount();
    matched = true;
  }
  return matched;
}

// Rows are split at commas and fields at colons: "1:2, 3:4:5" gives {1, 2} and {3, 4, 5}. Empty
// fields are dropped, not kept as blanks, so "1::2" gives two fields and what follows a gap moves
// left. Null text gives no rows.
std::vector<std::vector<String>> AppData::ReadScript(const String& text) {
  std::vector<std::vector<String>> rows;
  auto split = [](const std::u16string& s, char16_t sep) {
    std::vector<std::u16string> out;
    size_t start = 0;
    while (true) {
      const size_t at = s.find(sep, start);
      // Without a further separator the piece runs to the end of the text. So a text without
      // separators gives one piece, and an empty text gives one empty piece, which the caller
      // drops.
      out.push_back(s.substr(start, at == std::u16string::npos ? std::u16string::npos : at - start));
      if (at == std::u16string::npos) break;
      start = at + 1;
    }
    return out;
  };
  auto trim = [](const std::u16string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t' || s[b] == u'\r' || s[b] == u'\n')) ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t' || s[e - 1] == u'\r' || s[e - 1] == u'\n')) --e;
    return s.substr(b, e - b);
  };
  for (const auto& r : split(text.IsNull() ? std::u16string() : text.str(), u',')) {
    const std::u16string row = trim(r);
    if (row.empty()) continue;
    std::vector<String> fields;
    for (const auto& f : split(row, u':')) {
      const std::u16string field = trim(f);
      if (!field.empty()) fields.push_back(String(field));
    }
    if (!fields.empty()) rows.push_back(std::move(fields));
  }
  return rows;
}

// ---- Saved state ----

void AppData::SerializeEvents() {
  Serialize(SAVEB_EVENT, eventList_);
  java::io::ByteArrayOutputStream os;
  // The count goes first because DeserializeEvents reads that many entries. An empty queue still
  // writes a 0, which replaces the bytes of an earlier save.
  StreamUtil::WriteInt(os, static_cast<int32_t>(delayEvents_.size()));
  for (const DelayEvent& d : delayEvents_) d.Serialize(os);
  save_.bins[SAVEB_DELAY_EVENTS] = os.ToByteArray();
}

// Both slots are read into local lists before the live state is touched, so a read that throws
// leaves the current events and queue in place. A null or empty slot leaves its list empty.
void AppData::DeserializeEvents() {
  std::vector<std::shared_ptr<Event>> loaded;
  std::vector<DelayEvent> delays;
  if (!save_.bins[SAVEB_EVENT].IsNull() && save_.bins[SAVEB_EVENT].Length() > 0) Deserialize(SAVEB_EVENT, loaded);
  if (!save_.bins[SAVEB_DELAY_EVENTS].IsNull() && save_.bins[SAVEB_DELAY_EVENTS].Length() > 0) {
    java::io::ByteArrayInputStream in(save_.bins[SAVEB_DELAY_EVENTS]);
    const int32_t n = StreamUtil::ReadInt(in);
    // The count comes from saved bytes, so it is checked against the stream before it drives the
    // loop.
    CheckListCount(in, n);
    for (int32_t i = 0; i < n; ++i) {
      DelayEvent d;
      d.Deserialize(in);
      delays.push_back(std::move(d));
    }
  }
  // Events the table gained since the save join with zero counters; saved
  // events whose record is gone are dropped.
  InitEventList();
  for (const auto& saved : loaded) {
    if (!saved || !saved->data_) continue;
    if (Event* e = FindEvent(saved->data_->id_)) {
      // Just the counters are carried over. The event keeps the record from the current table, so
      // changed conditions or scripts apply to an old save too.
      e->execNum_ = saved->execNum_;
      e->count_ = saved->count_;
    }
  }
  // Has to come after InitEventList, which clears the queue.
  delayEvents_ = std::move(delays);
}

}  // namespace ardel::game

namespace ardel::game {

namespace {

// One object per master record, in table order.
template <class Obj, class Table>
std::vector<std::shared_ptr<Obj>> OnePerRecord(const Table& table) {
  // Null records are skipped, so a position in the list equals the position in the table only
  // while the table has none before it. Conditions that index a list by a1 depend on this.
  std::vector<std::shared_ptr<Obj>> list;
  for (const auto& rec : table) {
    if (!rec) continue;
    auto o = std::make_shared<Obj>();
    o->Init(rec);
    list.push_back(std::move(o));
  }
  return list;
}

// A saved list merged over a new game's: saved objects replace the new ones
// of the same record; records added since keep their new objects.
template <class Obj>
void MergeSaved(AppData& app, int32_t saveId, std::vector<std::shared_ptr<Obj>>& list) {
  const ByteArray& bytes = app.save_.bins[saveId];
  // A save without this slot leaves the new game's objects as they are.
  if (bytes.IsNull() || bytes.Length() == 0) return;
  std::vector<std::shared_ptr<Obj>> saved;
  app.Deserialize(saveId, saved);
  for (auto& s : saved) {
    if (!s || !s->data_) continue;
    for (auto& o : list) {
      // The saved object itself takes the place, along with its own data_, unlike the events,
      // where counters are copied. The list keeps the table's order and length; a saved object
      // without a matching id is dropped, and of two with the same id the later one stays.
      if (o && o->data_ && o->data_->id_ == s->data_->id_) o = s;
    }
  }
}

}  // namespace

// Sets up the progress of a new game from the master tables, which must be loaded by then. A list
// added here also needs its line in SerializeProgress and DeserializeProgress, or it won't survive
// a save.
void AppData::InitProgress() {
  InitEventList();
  Menu::Init();
  townRank_ = std::make_shared<TownRank>();
  townRank_->Init();
  tutorialList_ = OnePerRecord<Tutorial>(Data::GetInstance().tutorialData());
  missionList_ = OnePerRecord<Mission>(Data::GetInstance().missionData());
  ownerList_ = OnePerRecord<Owner>(Data::GetInstance().ownerData());
  townMeetingList_ = OnePerRecord<TownMeeting>(Data::GetInstance().townMeetingData());
  medalList_ = OnePerRecord<game::Medal>(Data::GetInstance().medalData());
  contestList_ = OnePerRecord<Contest>(Data::GetInstance().contestData());
  yearlyScoreList_ = OnePerRecord<YearlyScore>(Data::GetInstance().yearlyScoreData());
  rankingList_ = OnePerRecord<Ranking>(Data::GetInstance().rankingData());
  // The current ranking is an object of its own, copied from the first in the list, so assigning
  // to its fields leaves the list entry alone. It is null when there are no ranking records.
  ranking_ = rankingList_.empty() ? nullptr : std::make_shared<Ranking>(*rankingList_.front());
  reportList_.clear();
  productList_ = OnePerRecord<Product>(Data::GetInstance().productData());
  townRevitalizationList_ = OnePerRecord<TownRevitalization>(Data::GetInstance().townRevitalizationData());
}

void AppData::SerializeProgress() {
  SerializeEvents();
  // Without a town rank the slot is left untouched and keeps whatever bytes it had.
  if (townRank_) {
    java::io::ByteArrayOutputStream os;
    townRank_->Serialize(os);
    save_.bins[SAVEB_TOWN_RANK] = os.ToByteArray();
  }
  Serialize(SAVEB_TUTORIAL, tutorialList_);
  Serialize(SAVEB_MISSION, missionList_);
  Serialize(SAVEB_OWNER, ownerList_);
  Serialize(SAVEB_TOWN_MEETING, townMeetingList_);
  Serialize(SAVEB_MEDAL, medalList_);
  Serialize(SAVEB_CONTEST, contestList_);
  Serialize(SAVEB_YEARLY_SCORE, yearlyScoreList_);
  Serialize(SAVEB_RANKING, rankingList_);
  Serialize(SAVEB_REPORT, reportList_);
  Serialize(SAVEB_PRODUCT, productList_);
  // Saved in its own slot because it is a separate object from the entries in rankingList_.
  if (ranking_) {
    java::io::ByteArrayOutputStream os;
    ranking_->Serialize(os);
    save_.bins[SAVEB_CURRENT_RANKING] = os.ToByteArray();
  }
  Serialize(SAVEB_TOWN_REVITALIZATION, townRevitalizationList_);
}

// The events are loaded first and take effect at once. The other lists are built as for a new
// game, merged with the save in local variables, and moved into the members at the end, after the
// last read.
void AppData::DeserializeProgress() {
  DeserializeEvents();
  auto rank = std::make_shared<TownRank>();
  const ByteArray& bytes = save_.bins[SAVEB_TOWN_RANK];
  if (!bytes.IsNull() && bytes.Length() > 0) {
    java::io::ByteArrayInputStream in(bytes);
    rank->Deserialize(in);
  }
  auto tutorials = OnePerRecord<Tutorial>(Data::GetInstance().tutorialData());
  MergeSaved(*this, SAVEB_TUTORIAL, tutorials);
  auto missions = OnePerRecord<Mission>(Data::GetInstance().missionData());
  MergeSaved(*this, SAVEB_MISSION, missions);
  auto owners = OnePerRecord<Owner>(Data::GetInstance().ownerData());
  MergeSaved(*this, SAVEB_OWNER, owners);
  auto meetings = OnePerRecord<TownMeeting>(Data::GetInstance().townMeetingData());
  MergeSaved(*this, SAVEB_TOWN_MEETING, meetings);
  auto medals = OnePerRecord<game::Medal>(Data::GetInstance().medalData());
  MergeSaved(*this, SAVEB_MEDAL, medals);
  auto contests = OnePerRecord<Contest>(Data::GetInstance().contestData());
  MergeSaved(*this, SAVEB_CONTEST, contests);
  auto yearly = OnePerRecord<YearlyScore>(Data::GetInstance().yearlyScoreData());
  MergeSaved(*this, SAVEB_YEARLY_SCORE, yearly);
  auto rankings = OnePerRecord<Ranking>(Data::GetInstance().rankingData());
  MergeSaved(*this, SAVEB_RANKING, rankings);
  auto products = OnePerRecord<Product>(Data::GetInstance().productData());
  MergeSaved(*this, SAVEB_PRODUCT, products);
  std::vector<std::shared_ptr<Report>> reports;
  // Reports have no master table to merge over, so the saved list is taken as it stands, or is
  // empty when the slot is.
  if (!save_.bins[SAVEB_REPORT].IsNull() && save_.bins[SAVEB_REPORT].Length() > 0) Deserialize(SAVEB_REPORT, reports);
  // The fallback for a save without a current ranking. It copies from the merged list, so it must
  // come after MergeSaved for the rankings.
  std::shared_ptr<Ranking> current = rankings.empty() ? nullptr : std::make_shared<Ranking>(*rankings.front());
  const ByteArray& cur = save_.bins[SAVEB_CURRENT_RANKING];
  if (!cur.IsNull() && cur.Length() > 0) {
    // Saved bytes are read into a fresh object, not over the copy made above.
    current = std::make_shared<Ranking>();
    java::io::ByteArrayInputStream in(cur);
    current->Deserialize(in);
  }
  auto projects = OnePerRecord<TownRevitalization>(Data::GetInstance().townRevitalizationData());
  MergeSaved(*this, SAVEB_TOWN_REVITALIZATION, projects);
  // From here on there are just moves and no stream reads, so damaged data in the slots above
  // can't leave these members half old and half new.
  townRank_ = std::move(rank);
  tutorialList_ = std::move(tutorials);
  missionList_ = std::move(missions);
  ownerList_ = std::move(owners);
  townMeetingList_ = std::move(meetings);
  medalList_ = std::move(medals);
  contestList_ = std::move(contests);
  yearlyScoreList_ = std::move(yearly);
  rankingList_ = std::move(rankings);
  ranking_ = std::move(current);
  reportList_ = std::move(reports);
  productList_ = std::move(products);
  townRevitalizationList_ = std::move(projects);
}

}  // namespace ardel::game
