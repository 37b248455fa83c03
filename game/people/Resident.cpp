// The rules of a resident's record.
#include "game/people/Resident.h"

#include "framework/base/StringUtil.h"
#include "framework/text/Language.h"

#include <algorithm>

#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/TownData.h"
#include "game/forms/MyFormBase.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/people/PeopleRecords.h"
#include "game/state/AppData.h"
#include "game/state/Spares.h"
#include "game/state/TownRevitalization.h"

namespace ardel::game {

namespace {

// Applies the rules that change a resident's record, as static steps on a Citizen passed in by the
// caller. The full Init settles personality before the condition and level before the parameters,
// because the later parts read the earlier ones; the daily and monthly events then tire, heal, age
// and pay the resident. Gains are held to limits, many of them read from the level row, and some
// milestones also raise save counters in AppData. ReadySpares fills pools of blank records ahead
// of time, and NewCitizen, Init and BuildParams draw on them before allocating.
constexpr int32_t kCountMax = 999;
constexpr int32_t kTotalMax = 999999999;

// Searches the table by id for its own shared pointer, so a record shares the row instead of
// copying it. Null when no row has the id.
template <class R>
std::shared_ptr<R> SharedRecord(const MasterTable<R>& table, int32_t id) {
  for (const auto& p : table.Slots()) {
    if (p && p->id_ == id) return p;
  }
  return nullptr;
}

// Adds one to a saved counter and stops at the maximum the caller gives.
void AddSaveCount(int32_t index, int32_t max) {
  AppData& ad = AppData::GetInstance();
  ad.SetSaveI(index, std::min(ad.SaveI(index) + 1, max));
}

// A blank entry: the oldest one made over when the diary is full and no one
// else holds it (it would be dropped for the new one), else one made ahead
// at the resident's arrival, else a new one.
std::shared_ptr<CitizenDiary> NewDiary(Citizen& c) {
  auto& list = c.diaryList_;
  // A use count of 1 shows that the list is the sole holder. Blanking an entry that something else
  // still holds would change it under that holder.
  if (static_cast<int32_t>(list.size()) >= Citizen::DIARY_LIST_MAX && list.front() && list.front().use_count() == 1) {
    std::shared_ptr<CitizenDiary> d = std::move(list.front());
    list.erase(list.begin());
    *d = CitizenDiary();
    return d;
  }
  if (std::shared_ptr<CitizenDiary> d = c.TakeSpareDiary()) return d;
  return Citizen::NewDiaryEntry();
}

void AddDiaryEntry(Citizen& c, std::shared_ptr<CitizenDiary> d, int32_t diaryId, int32_t addHappiness) {
  const AppData& ad = AppData::GetInstance();
  d->data_ = SharedRecord(Data::GetInstance().citizenDiaryData(), diaryId);
  d->year_ = ad.GetYear();
  d->season_ = ad.GetMonth();
  d->isHoliday_ = ad.isHoliday();
  d->addHappiness_ = addHappiness;
  // Counts the entries of the day. ExecuteTimeZoneEvent reads it at night and ExecuteDailyEvent
  // clears it.
  c.diaryCount_ = std::min(c.diaryCount_ + 1, Citizen::DIARY_LIST_MAX);
  c.diaryList_.push_back(std::move(d));
  // Needed when the oldest entry was still held elsewhere and couldn't be made over: the list then
  // grew by one and its front is dropped here.
  if (static_cast<int32_t>(c.diaryList_.size()) > Citizen::DIARY_LIST_MAX) c.diaryList_.erase(c.diaryList_.begin());
}

using ParamList = Array<std::shared_ptr<CitizenParam>>;

// Made ahead by Resident::ReadySpares and seen by no one until taken: blank
// records, lists of parameter records and conditions, each as a new one is.
std::vector<std::shared_ptr<Citizen>>& ReadyCitizens() {
  static std::vector<std::shared_ptr<Citizen>> ready;
  return ready;
}
std::vector<ParamList>& ReadyParams() {
  static std::vector<ParamList> ready;
  return ready;
}
std::vector<std::shared_ptr<CitizenCondition>>& ReadyConditions() {
  static std::vector<std::shared_ptr<CitizenCondition>> ready;
  return ready;
}

// A list of `n` parameter records as new ones are: a readied one, else new.
ParamList NewParams(size_t n) {
  auto& ready = ReadyParams();
  // Looking at the last list is enough, as ReadySpares keeps the pool at one length. A list of
  // another length stays in the pool and a new one is built.
  if (!ready.empty() && static_cast<size_t>(ready.back().Length()) == n) {
    ParamList list = std::move(ready.back());
    ready.pop_back();
    return list;
  }
  ParamList list(static_cast<int32_t>(n));
  for (auto& p : list) p = std::make_shared<CitizenParam>();
  return list;
}

// Makes one parameter per table row. With a level, the values start from that level's numbers and
// valueMax_ is 0; without one, they start at 0 with valueMax_ at VALUE_MAX.
void BuildParams(Citizen& c, const CitizenLevelData* level) {
  const auto& rows = Data::GetInstance().citizenParamData().Slots();
  c.param_ = NewParams(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    std::shared_ptr<CitizenParam>& p = c.param_[static_cast<int32_t>(i)];
    p->data_ = rows[i];
    if (level) {
      const int32_t n = level->param_.IsNull() ? 0 : level->param_.Length();
      // The level holds a pair per parameter: the starting value here, the maximum read by
      // GetParamValueMax. A row the level doesn't cover starts at 0.
      p->value_ = static_cast<int32_t>(i) < n && level->param_[static_cast<int32_t>(i)].Length() > 0
                      ? level->param_[static_cast<int32_t>(i)][0]
                      : 0;
      p->valueMax_ = 0;
    } else {
      p->value_ = 0;
      p->valueMax_ = CitizenParam::VALUE_MAX;
    }
  }
}

}  // namespace

// ---- Set-up ----

std::shared_ptr<Citizen> Resident::NewCitizen() {
  // An empty pool costs an allocation but doesn't fail the call.
  if (std::shared_ptr<Citizen> c = TakeSpare(ReadyCitizens())) return c;
  return std::make_shared<Citizen>();
}

void Resident::ReadySpares(size_t count) {
  // A larger request is cut to SPARE_CITIZEN_MAX, so the pools stay bounded.
  const size_t want = std::min(count, SPARE_CITIZEN_MAX);
  const size_t params = Data::GetInstance().citizenParamData().Slots().size();
  TopUpSpares(ReadyCitizens(), want, SPARE_CITIZEN_MAX, [] {
    auto c = std::make_shared<Citizen>();
    // Room for a GUID, the id left absent as a new record's is.
    static const String absent;
    static const std::u16string room(ID_ROOM, u'0');
    c->id_ = String(std::u16string_view(room));
    c->id_ = absent;
    return c;
  });
  auto& lists = ReadyParams();
  lists.reserve(SPARE_CITIZEN_MAX);
  // Lists of another length (the table changed) are not taken: made anew.
  if (!lists.empty() && static_cast<size_t>(lists.back().Length()) != params) lists.clear();
  // Tops the pool up to the wanted number, keeping the lists that are already there.
  while (lists.size() < want) {
    ParamList list(static_cast<int32_t>(params));
    for (auto& p : list) p = std::make_shared<CitizenParam>();
    lists.push_back(std::move(list));
  }
  TopUpSpares(ReadyConditions(), want, SPARE_CITIZEN_MAX, [] { return std::make_shared<CitizenCondition>(); });
  FamilyNameData::ReadyDraws();
  LastNameData::ReadyDraws();
}

// The short set-up: personality, condition, level and money stay as they were, and the parameters
// are built without a level.
void Resident::Init(Citizen& c, std::shared_ptr<CitizenData> data, int32_t age) {
  c.data_ = std::move(data);
  c.age_ = age;
  if (c.data_) InitName(c, *c.data_, String(), Array<String>(0));
  BuildParams(c, nullptr);
}

void Resident::Init(Citizen& c, std::shared_ptr<CitizenData> data, int32_t age, const String& id,
                    const String& familyName, std::shared_ptr<CitizenPersonaliryData> personality,
                    const Array<String>& excludeLastNameList) {
  c.id_ = id;
  c.data_ = std::move(data);
  c.age_ = age;
  c.life_ = 0;
  c.happiness_ = 0;
  if (c.data_) InitName(c, *c.data_, familyName, excludeLastNameList);
  if (!personality) {
    // The draw gives a reference, but the record holds a shared pointer, so the same row is looked
    // up again by id.
    const CitizenPersonaliryData& drawn = CitizenPersonaliryData::GetRandData();
    personality = SharedRecord(Data::GetInstance().citizenPersonaliryData(), drawn.id_);
  }
  c.citizenPersonalityData_ = std::move(personality);
  // Taken from the pool when possible. The maximum comes from the personality, which therefore has
  // to be settled first; without a personality it is 0.
  c.condition_ = TakeSpare(ReadyConditions());
  if (!c.condition_) c.condition_ = std::make_shared<CitizenCondition>();
  c.condition_->value_ = 0;
  c.condition_->max_ = c.citizenPersonalityData_ ? c.citizenPersonalityData_->conditionMax_ : 0;
  c.hobbyData_ = nullptr;
  if (c.data_) {
    c.levelData_ = SharedRecord(Data::GetInstance().citizenLevelData(), c.data_->ciizenLevel_);
    // The kind's best level so far, when higher (a kind without a record
    // keeps its default).
    auto pre = PreCitizen::Get(c.data_->id_);
    if (pre && pre->levelData_ && (!c.levelData_ || pre->levelData_->id_ > c.levelData_->id_)) {
      c.levelData_ = pre->levelData_;
    }
  }
  // These two come after the level is final, because the starting parameters are read from it.
  // Doing them earlier would miss a better level taken over from the kind's record.
  InitMoney(c);
  BuildParams(c, c.levelData_.get());
}

void Resident::InitName(Citizen& c, const CitizenData& data, const String& familyName,
                        const Array<String>& excludeLastNameList) {
  // A name in the data wins over a drawn one: entry 0 is the family name, entry 1 the last name,
  // which stays empty when there is just one entry.
  const bool hasDefault = !data.name_.IsNull() && data.name_.Length() > 0 && !data.name_[0].IsNullOrEmpty();
  if (hasDefault) {
    c.familyName_ = data.name_[0];
    c.lastName_ = data.name_.Length() > 1 ? data.name_[1] : String();
  } else {
    c.familyName_ = FamilyNameData::GetRandomName(data.GetGender());
    c.lastName_ = LastNameData::GetRandomName(data.GetGender(), excludeLastNameList);
  }
  // Applied last, so a family name passed in replaces both a fixed and a drawn one while the last
  // name stays.
  if (!familyName.IsNullOrEmpty()) c.familyName_ = familyName;
}

String Resident::GetName(const Citizen& c, int32_t language) { return c.FullName(language); }

String Resident::GetName(const Citizen& c) {
  return GetName(c, static_cast<int32_t>(stage::util::Language::GetLanguage()));
}

void Resident::Reset(Citizen& c) {
  // Marriage is read from the generation list, not from the friends. A married resident keeps its
  // partner entry and loses the other friends; an unmarried one loses them all.
  const bool married = std::any_of(c.generationList_.begin(), c.generationList_.end(),
                                   [](const auto& g) { return g && g->type_ == CitizenGeneration::TYPE::PARTNER; });
  if (married) {
    std::erase_if(c.friendList_, [](const auto& f) { return !f || !f->isPartner_; });
  } else {
    c.friendList_.clear();
  }
  if (c.condition_) {
    c.condition_->value_ = 0;
    c.condition_->sickPeriod_ = 0;
    c.condition_->tiredPeriod_ = 0;
  }
  InitMoney(c);
}

// ---- Time events ----

void Resident::ExecuteTimeZoneEvent(Citizen& c, int32_t timeZone) {
  // No diary entry by night means an empty day. This depends on the day's counter, so it has to
  // run before ExecuteDailyEvent clears it, or everyone would count as idle.
  if (timeZone == AppData::TIME_ZONE::NIGHT && c.diaryCount_ == 0) AddTmpHappiness(c, Define::CITIZEN_HAPPINESS_DOWN);
}

void Resident::ExecuteDailyEvent(Citizen& c) {
  c.isChargeHappiness_ = false;
  c.talkList_.clear();
  c.communicationList_.clear();
  if (CitizenCondition* k = c.condition_.get()) {
    // One step a day. Sick days run down first; otherwise a condition at its maximum adds a tired
    // day, and once the limit has been reached the next such day brings sickness instead. With a
    // limit of 3, three full days raise the count to 3 and the fourth starts the sickness.
    if (k->sickPeriod_ > 0) {
      k->sickPeriod_ = std::max(k->sickPeriod_ - 1, 0);
    } else if (k->value_ >= k->max_) {
      if (k->tiredPeriod_ >= Define::CITIZEN_CONDITION_TIRED_LIMIT) {
        k->sickPeriod_ = Define::CITIZEN_CONDITION_SICK_PERIOD;
        k->tiredPeriod_ = 0;
      } else {
        k->tiredPeriod_ = std::min(k->tiredPeriod_ + 1, Define::CITIZEN_CONDITION_TIRED_LIMIT);
      }
    }
    // The home acts after the check above, so its effect on the condition first counts the next
    // day. It applies to sick residents as well.
    if (auto house = Map::GetHouse(c.id_)) {
      if (house->modelData_) ConditionAddValue(*k, house->modelData_->visitConditionValue_);
    }
  }
  c.diaryCount_ = 0;
  c.eatingNum_ = 0;
  c.goOutNum_ = 0;
  c.recruitNum_ = 0;
  c.workOutNum_ = 0;
  for (const auto& f : c.friendList_) {
    if (!f) continue;
    f->letter_ = CitizenFriend::LETTER::NONE;
    // The wait before another proposal runs down by a day and stops at 0.
    f->proposeWait_ = std::max(f->proposeWait_ - 1, 0);
  }
  c.period_ = std::min(c.period_ + 1, c.PERIOD_MAX);
}

void Resident::ExecuteMonthlyEvent(Citizen& c) {
  AddLife(c);
  AddPartnerPeriod(c);
  // Goes through AddMoney, so it obeys the purse's limit and a positive amount also counts as
  // yearly income.
  if (c.age_ == CitizenData::AGE::CHILD) AddMoney(c, Define::CITIZEN_CHILD_ADD_MONEY);
}

// ---- Condition ----

void Resident::ConditionAddValue(CitizenCondition& k, int32_t value) {
  // Tests the value before the change. A decrease that starts at or below the threshold clears the
  // tired days; one that starts above it and ends below doesn't.
  if (value < 0 && k.value_ <= Define::CITIZEN_CONDITION_RESET_THRESHOLD) k.tiredPeriod_ = 0;
  // The inner max keeps the upper bound from falling below 0, since clamp needs its bounds in
  // order.
  k.value_ = std::clamp(k.value_ + value, 0, std::max(k.max_, 0));
}

bool Resident::IsTired(const CitizenCondition& k) {
  return k.value_ >= AppData::GetRateValue(CitizenCondition::CONDITION_TIRED_RATE, k.max_);
}

int32_t Resident::GetConditionId(const CitizenCondition& k) {
  // The order decides: a sick resident is often over the tired mark too and must still read as
  // sick.
  if (k.sickPeriod_ > 0) return CitizenCondition::ID::SICK;
  if (IsTired(k)) return CitizenCondition::ID::TIRED;
  if (k.value_ == 0) return CitizenCondition::ID::FINE;
  return CitizenCondition::ID::NORMAL;
}

// Leaves value_ as it is, unlike ResetBadCondition. The tired days restart so that they don't
// carry over past the sickness.
void Resident::SetBadCondition(CitizenCondition& k) {
  k.sickPeriod_ = Define::CITIZEN_CONDITION_SICK_PERIOD;
  k.tiredPeriod_ = 0;
}

void Resident::ResetBadCondition(CitizenCondition& k) {
  k.sickPeriod_ = 0;
  k.tiredPeriod_ = 0;
  k.value_ = 0;
}

// ---- Life ----

int32_t Resident::GetLifeMax(const Citizen& c) { return c.data_ ? c.data_->GetAgePeriod(c.age_) : 0; }

// Stops at the length of the current age. Without data that length is 0, so life_ stays at 0.
void Resident::AddLife(Citizen& c) { c.life_ = std::min(c.life_ + 1, GetLifeMax(c)); }

// Doesn't look at life_ first; the caller decides when an age is over. Life restarts at 0 for the
// new age, and AGED is the last one.
void Resident::Grow(Citizen& c) {
  c.life_ = 0;
  c.age_ = std::min(c.age_ + 1, static_cast<int32_t>(CitizenData::AGE::AGED));
  if (c.age_ == CitizenData::AGE::AGED) AddSaveCount(AppData::SAVEI_AGING_NUM, kCountMax);
}

void Resident::AddPartnerPeriod(Citizen& c) {
  for (const auto& f : c.friendList_) {
    if (!f || !f->isPartner_) continue;
    // With the partner not found among the residents, the time together stands still. The first
    // partner entry ends the loop either way.
    if (!Map::GetCitizen(f->citizenId_)) return;
    f->partnerPeriod_ = std::min(f->partnerPeriod_ + 1, CitizenFriend::PARTNER_PERIOD_MAX);
    return;
  }
}

// ---- Money and happiness ----

void Resident::InitMoney(Citizen& c) { c.money_ = AppData::GetRateValue(Define::CITIZEN_INIT_MONEY, c.GetMoneyMax()); }

// Only income counts towards the year; spending just lowers the purse. The year takes the full
// amount even when the purse can't: with 900 of 1000 held, a gain of 300 leaves 1000 in the purse
// and adds 300 to the year. The sums are 64-bit so they can't wrap before the limits apply.
void Resident::AddMoney(Citizen& c, int32_t money) {
  if (money > 0)
    c.yearlyMoney_ =
        static_cast<int32_t>(std::min<int64_t>(int64_t{c.yearlyMoney_} + money, Citizen::YEARLY_MONEY_MAX));
  c.money_ = static_cast<int32_t>(std::clamp<int64_t>(int64_t{c.money_} + money, 0, std::max(c.GetMoneyMax(), 0)));
}

int32_t Resident::GetHappinessMax(const Citizen& c) { return c.levelData_ ? c.levelData_->happinessMax_ : 0; }

void Resident::AddHappiness(Citizen& c, int32_t value) {
  // A resident at its maximum is left as it is, and that holds for losses as well as gains.
  if (IsHappinessMax(c)) return;
  if (value > 0) {
    // The town's bonus enlarges gains only, so it doesn't make a loss worse.
    const int32_t r = TownRevitalization::GetTownRevitalizationValue(EnumData::TownRevitalizationGroup::Happiness);
    if (r != 0) value += AppData::GetRateValue(r, value);
  }
  const int32_t max = GetHappinessMax(c);
  c.happiness_ = std::clamp(c.happiness_ + value, 0, std::max(max, 0));
  // Counted on the call that reaches the maximum; the early return above keeps a full resident
  // from being counted again.
  if (c.happiness_ >= max) AddSaveCount(AppData::SAVEI_HAPPINESS_MAX_NUM, kCountMax);
}

void Resident::AddTmpHappiness(Citizen& c, int32_t value) {
  if (IsHappinessMax(c)) return;
  // Keeps happiness_ plus the pending amount between 0 and the maximum. With 80 of 100, the
  // pending amount can run from -80 to 20.
  c.tmpHappiness_ = std::clamp(c.tmpHappiness_ + value, -c.happiness_, GetHappinessMax(c) - c.happiness_);
}

// ---- Diary and counters ----

void Resident::AddDiary(Citizen& c, int32_t diaryId, int32_t addHappiness, std::shared_ptr<ChipModelData> model,
                        int32_t value) {
  // NewDiary may take the oldest entry out of the list to reuse it, so its result must always go
  // on to AddDiaryEntry, which puts it back as the newest.
  auto d = NewDiary(c);
  d->modelData_ = std::move(model);
  d->value_ = value;
  AddDiaryEntry(c, std::move(d), diaryId, addHappiness);
}

void Resident::AddDiary(Citizen& c, int32_t diaryId, int32_t addHappiness, const String& name) {
  auto d = NewDiary(c);
  d->name_ = name;
  AddDiaryEntry(c, std::move(d), diaryId, addHappiness);
}

void Resident::AddDiary(Citizen& c, int32_t diaryId, int32_t addHappiness, std::shared_ptr<CitizenData> data,
                        int32_t age, const String& name) {
  auto d = NewDiary(c);
  d->citizenData_ = std::move(data);
  d->age_ = age;
  d->name_ = name;
  AddDiaryEntry(c, std::move(d), diaryId, addHappiness);
}

String Resident::GetDiaryText(const CitizenDiary& d) {
  if (!d.data_) return String::Empty();
  using ID = CitizenDiaryData::ID;
  const int32_t id = d.data_->id_;
  // The branches rely on the order of the ids. Those above GET_PET have a fixed text; those up to
  // RECRUIT, and FIRST_VISIT, name a building; the rest use the name stored in the entry. A new id
  // has to be placed with this in mind.
  if (id > ID::GET_PET) return d.data_->text_;
  String name;
  if (id <= ID::RECRUIT || id == ID::FIRST_VISIT) {
    const auto model = d.modelData_ ? ChipModel::GetInstance(d.modelData_->id_) : nullptr;
    name = model ? model->GetName() : String::Empty();
  } else {
    name = d.name_;
  }
  return stage::util::Language::LT(d.data_->text_, String(u"<co=0,0,255>") + name + String(u"</co>"));
}

String Resident::GetDiaryEffectText(const CitizenDiary& d) {
  using ID = CitizenDiaryData::ID;
  using stage::util::Language;
  // An entry without data becomes -1 and falls to the blank text.
  switch (d.data_ ? d.data_->id_ : -1) {
    case ID::WORK:
    case ID::OUT:
      return Language::LT(String(u"+<0>"), MyFormBase::YEN(d.value_));
    case ID::VISIT:
      // A visit that cost nothing shows a blank instead of an amount of zero.
      return d.value_ != 0 ? Language::LT(String(u"-<0>"), MyFormBase::YEN(d.value_)) : String(u" ");
    case ID::RECRUIT:
      return Language::LT(String(d.value_ != 0 ? u"不採用" : u"採用"), String());
    default:
      return String(u" ");
  }
}

// One meal raises three counters: the town's saved one, the day's, which ExecuteDailyEvent clears,
// and the resident's total.
void Resident::AddEatingNum(Citizen& c) {
  AddSaveCount(AppData::SAVEI_EATING_NUM, kTotalMax);
  c.eatingNum_ = std::min(c.eatingNum_ + 1, Citizen::EATING_MAX);
  c.totalEatingNum_ = std::min(c.totalEatingNum_ + 1, Citizen::EATING_MAX);
}

void Resident::AddGoOutNum(Citizen& c) {
  AddSaveCount(AppData::SAVEI_GO_OUT_NUM, kTotalMax);
  c.goOutNum_ = std::min(c.goOutNum_ + 1, Citizen::GO_OUT_MAX);
  c.totalGoOutNum_ = std::min(c.totalGoOutNum_ + 1, Citizen::GO_OUT_MAX);
}

bool Resident::IsActivityTime(const Citizen& c) {
  if (!c.citizenPersonalityData_) return AppData::GetInstance().IsActivityTime();
  const int32_t hour = AppData::GetInstance().GetHour();
  // The wake-up hour is included and the bedtime isn't: 7 and 22 give activity from 7 to 21. The
  // bedtime has to be the larger number for any hour to fit.
  return hour >= c.citizenPersonalityData_->wakeUpTime_ && hour < c.citizenPersonalityData_->bedtime_;
}

// ---- Parameters and levels ----

void Resident::AddParamValue(Citizen& c, int32_t id, int32_t value, bool isPersonalityOffset, int32_t itemNum) {
  if (isPersonalityOffset && c.citizenPersonalityData_) {
    const Array<int32_t>& add = c.citizenPersonalityData_->addParamList_;
    // The bonus counts once per item while value is already the whole amount: a value of 10 with 3
    // items and a bonus of 2 becomes 16. An id outside the list gets no bonus.
    if (!add.IsNull() && id >= 0 && id < add.Length()) value += itemNum * add[id];
  }
  AddParamValue(c, id, value);
}

void Resident::AddParamValue(Citizen& c, int32_t id, int32_t value) {
  CitizenParam* p = c.GetParam(id);
  // A parameter at its maximum isn't changed at all, by a negative value either.
  if (!p || IsParamValueMax(c, id)) return;
  p->value_ = std::min(p->value_ + value, GetParamValueMax(c, id));
}

int32_t Resident::GetParamValueMax(const Citizen& c, int32_t id) {
  const CitizenLevelData* level = c.levelData_.get();
  // Without a level or a matching entry the maximum is 0, so a value of 0 already counts as full
  // and AddParamValue leaves it alone.
  if (!level || level->param_.IsNull() || id < 0 || id >= level->param_.Length()) return 0;
  const Array<int32_t>& pair = level->param_[id];
  return pair.Length() > 1 ? pair[1] : 0;
}

bool Resident::IsParamValueMax(const Citizen& c, int32_t id) {
  const CitizenParam* p = c.GetParam(id);
  // A missing record answers false, so false doesn't prove that the parameter exists.
  return p && p->value_ >= GetParamValueMax(c, id);
}

int32_t Resident::GetParamAvarage(const Citizen& c) {
  int32_t sum = 0;
  for (int32_t i = 0; i < c.param_.Length(); ++i) {
    if (c.param_[i]) sum += c.param_[i]->value_;
  }
  // Divides by the fixed number of parameters, so a missing record lowers the average instead of
  // being skipped.
  return sum / CitizenParamData::ID::MAX;
}

void Resident::AddValueMax(CitizenParam& p, int32_t value) {
  p.valueMax_ = std::min(p.valueMax_ + value, CitizenParam::VALUE_MAX);
}

int32_t Resident::GetChainNum(const Citizen& c) {
  const CitizenParam* p = c.GetParam(CitizenParamData::ID::_2);
  // One step for each full 111 points, starting at 1: 110 gives 1, 111 gives 2 and 999 gives 10.
  return (p ? p->value_ : 0) / 111 + 1;
}

// Takes the levels to be numbered from 0 without gaps: five rows make 4 the top level.
int32_t Resident::GetLevelMax() { return Data::GetInstance().citizenLevelData().Length() - 1; }

void Resident::LevelUp(Citizen& c) {
  // The next row must exist, so callers need to rule out the top level first; a failed search
  // would leave the resident without a level. Parameter values stay, while their maximums follow
  // the new row.
  c.levelData_ = SharedRecord(Data::GetInstance().citizenLevelData(), c.GetLevel() + 1);
}

// ---- Hobby ----

bool Resident::AddHobby(Citizen& c, std::shared_ptr<HobbyData> hobby) {
  c.hobbyData_ = std::move(hobby);
  // Experience belongs to the hobby held, so a new one starts from 0.
  c.hobbyExp_ = 0;
  auto record = c.hobbyData_ ? Hobby::Get(c.hobbyData_->id_) : nullptr;
  if (!record) return false;
  // Read before the flag is set, so the answer tells whether the hobby was known before this call.
  // A hobby without a record also answers false.
  const bool known = record->isFind_;
  record->isFind_ = true;
  return known;
}

bool Resident::IsMatchHobby(const Citizen& c, const ChipModelData& model) {
  return c.hobbyData_ && model.hobbyDataId_ == c.hobbyData_->id_;
}

int32_t Resident::GetHobbyExpMax(const Citizen& c) {
  if (!c.hobbyData_) return 0;
  const Array<int32_t>& max = c.hobbyData_->expMax_;
  const int32_t level = c.GetLevel();
  // The limit depends on the resident's level; a level outside the list gives 0.
  return !max.IsNull() && level >= 0 && level < max.Length() ? max[level] : 0;
}

void Resident::AddHobbyExp(Citizen& c, int32_t value) {
  if (!c.hobbyData_ || IsHobbyExpMax(c)) return;
  c.hobbyExp_ = std::min(c.hobbyExp_ + value, GetHobbyExpMax(c));
}

// ---- Products and reach ----

std::vector<CitizenProduct*> Resident::GetProductList(const Citizen& c, int32_t type) {
  std::vector<CitizenProduct*> list;
  // This applies to each product type, not just vehicles. The pointers returned belong to
  // productList_ and last only while it keeps those products.
  if (!c.IsPossibleUseVehicle()) return list;
  for (const auto& p : c.productList_) {
    if (p && p->data_ && p->data_->IsType(type)) list.push_back(p.get());
  }
  return list;
}

std::vector<VehicleData*> Resident::GetVehicleList(const Citizen& c) {
  std::vector<VehicleData*> list;
  for (CitizenProduct* p : GetProductList(c, ProductData::TYPE::VEHICLE)) {
    if (VehicleData* v = p->data_->GetTypeData<VehicleData>()) list.push_back(v);
  }
  return list;
}

bool Resident::HasProduct(const Citizen& c, const ProductData& product) {
  return std::any_of(c.productList_.begin(), c.productList_.end(),
                     [&](const auto& p) { return p && p->data_ && p->data_->id_ == product.id_; });
}

bool Resident::IsProductMax(const Citizen& c) {
  const size_t n =
      GetProductList(c, ProductData::TYPE::FOOD).size() + GetProductList(c, ProductData::TYPE::GOODS).size();
  // Vehicles don't take up room, only food and goods do. Without a level the room is 0, so the
  // resident counts as full.
  return static_cast<int32_t>(n) >= (c.levelData_ ? c.levelData_->productMax_ : 0);
}

void Resident::AddProduct(Citizen& c, std::shared_ptr<ProductData> product, int32_t num) {
  if (!product) return;
  // A negative number means use, counted once per call however many pieces are used.
  if (num < 0) AddSaveCount(AppData::SAVEI_USE_PRODUCT_COUNT, kTotalMax);
  auto it = std::find_if(c.productList_.begin(), c.productList_.end(),
                         [&](const auto& p) { return p && p->data_ && p->data_->id_ == product->id_; });
  CitizenProduct* held = nullptr;
  if (it != c.productList_.end()) {
    held = it->get();
    held->AddHaveNum(num);
  } else {
    auto p = std::make_shared<CitizenProduct>();
    p->data_ = product;
    p->AddHaveNum(num);
    p->isBusy_ = false;
    held = p.get();
    c.productList_.push_back(std::move(p));
  }
  // A limited product leaves the list when its count reaches 0; others stay listed with 0. After
  // the erase, held may point to a destroyed product and must not be read.
  if (product->isLimited_ && held->haveNum_ == 0) {
    std::erase_if(c.productList_, [&](const auto& p) { return p.get() == held; });
  }
}

int32_t Resident::GetBaseDistance(const Citizen& c) {
  const int32_t base = c.levelData_ ? c.levelData_->disatance_ : 0;
  return base + TownRevitalization::GetTownRevitalizationValue(EnumData::TownRevitalizationGroup::Distance);
}

int32_t Resident::GetDistance(const Citizen& c) {
  const auto vehicles = GetVehicleList(c);
  if (vehicles.empty()) return GetBaseDistance(c);
  int32_t add = 0;
  for (const VehicleData* v : vehicles) {
    // One unlimited vehicle decides the whole answer, and -1 is the mark for it, so callers must
    // not treat the result as a plain length.
    if (v->isUnlimitedDistance()) return -1;
    // The best vehicle counts, not the sum: additions of 5 and 8 give 8.
    add = std::max(add, v->addDeistance_);
  }
  return GetBaseDistance(c) + add;
}

bool Resident::IsPossibleSky(const Citizen& c) {
  // Goes through GetVehicleList, so a resident who may not use vehicles can't cross the sky even
  // when it owns one that flies.
  const auto vehicles = GetVehicleList(c);
  return std::any_of(vehicles.begin(), vehicles.end(),
                     [](const VehicleData* v) { return v->isVehicleCategory(VehicleData::CATEGORY::SKY); });
}

}  // namespace ardel::game
