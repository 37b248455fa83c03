// The game state: save record layouts and defaults, the clock, money and
// properties, the shared numeric helpers, the ending, and the writing of
// the two records with their backups.
#include "game/state/AppData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>

#include "framework/base/JString.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/text/Language.h"
#include "game/data/Define.h"
#include "game/data/LibRandom.h"
#include "game/data/services/MasterDataServices.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/state/Fever.h"
#include "game/state/HighScore.h"
#include "game/state/Item.h"
#include "game/state/Point.h"
#include "game/state/PopUp.h"
#include "game/state/Shop.h"
#include "game/state/services/StateServices.h"

namespace ardel::game {

using stage::util::Property;

namespace {

std::shared_ptr<AppData>& Instance() {
  static std::shared_ptr<AppData> instance;
  return instance;
}

// The season the seasonal pictures of the master records follow.
// The frame counts of the people's sprites are the human pack's.
class StateMasterDataServices final : public MasterDataServices {
 public:
  int32_t GetSeason() override {
    const auto& app = Instance();
    return app ? app->GetMonth() : 0;
  }
  int32_t GetHumanSebMaxFrame(int32_t sebId) override {
    return LayoutResourceServices::Get()->SpriteFrameCount(LayoutResourceServices::PACK::HUMAN, sebId);
  }
};

Array<int32_t> DefaultGameInts() {
  Array<int32_t> a(AppData::SAVEI_END);
  for (int32_t i = 0; i < a.Length(); ++i) a[i] = 0;
  a[AppData::SAVEI_SCALE] = 100;
  a[AppData::SAVEI_YEAR] = 1;
  a[AppData::SAVEI_ROTATE_IDX] = 2;
  a[AppData::SAVEI_SHOP_LEVEL] = 1;
  a[AppData::SAVEI_SHOP_LINEUP_MAX] = Define::SHOP_INIT_LINEUP_NUM;
  a[AppData::SAVEI_RECRUIT_FORM] = 1;
  return a;
}

Array<int32_t> DefaultSystemInts() {
  Array<int32_t> a(AppData::SYSSAVEI_END);
  for (int32_t i = 0; i < a.Length(); ++i) a[i] = 0;
  a[AppData::SYSSAVEI_VER] = AppData::APP_VER;
  a[AppData::SYSSAVEI_BGM_LEVEL] = 3;
  a[AppData::SYSSAVEI_SE_LEVEL] = 3;
  a[AppData::SYSSAVEI_SAVE1_DATE] = -1;
  a[AppData::SYSSAVEI_SAVE2_DATE] = -1;
  a[AppData::SYSSAVEI_SCREEN_ORIENTATION] = -1;
  a[AppData::SYSSAVEI_PLAY_SOUND] = 1;
  a[AppData::SYSSAVEI_AUTO_SAVE] = 1;
  return a;
}

Array<String> EmptyTexts(int32_t n) {
  Array<String> a(n);
  for (int32_t i = 0; i < n; ++i) a[i] = String::Empty();
  return a;
}

Array<ByteArray> EmptyBlobs(int32_t n) {
  Array<ByteArray> a(n);
  for (int32_t i = 0; i < n; ++i) a[i] = ByteArray(0);
  return a;
}

Property MakeRecord(int32_t pros, const Array<int32_t>& ints, int32_t lngs, int32_t strs, int32_t bins) {
  Array<std::shared_ptr<Property>> p(pros);
  for (int32_t i = 0; i < pros; ++i) p[i] = std::make_shared<Property>();
  Array<int64_t> l(lngs);
  for (int32_t i = 0; i < lngs; ++i) l[i] = 0;
  return Property(p, ints, l, EmptyTexts(strs), EmptyBlobs(bins));
}

}  // namespace

void CheckListCount(java::io::InputStream& stream, int32_t n) { save_detail::CheckCount(stream, n, 1); }

const Array<String>& AppData::MONTH_TEXT() {
  static const Array<String> texts{String(u"春"), String(u"夏"), String(u"秋"), String(u"冬")};
  return texts;
}

namespace {

// The time zones' names as written, and as shown (translated by each new AppData).
const char16_t* const kTimeZoneTexts[] = {u"朝", u"昼", u"夕", u"夜"};
Array<String>& TimeZoneTexts() {
  static Array<String> texts{String(kTimeZoneTexts[0]), String(kTimeZoneTexts[1]), String(kTimeZoneTexts[2]),
                             String(kTimeZoneTexts[3])};
  return texts;
}

}  // namespace

const Array<String>& AppData::TIME_ZONE_TEXT() { return TimeZoneTexts(); }

AppData::AppData()
    : SaveRecorder(true), save_(NewGameSave()), sysSave_(NewSystemSave()), timeFrame_(Define::TIME_FRAME) {
  Array<String>& texts = TimeZoneTexts();
  for (int32_t i = 0; i < texts.Length(); ++i) {
    texts[i] = stage::util::Language::TranslateText(String(kTimeZoneTexts[i]), true);
  }
}

// The background save's thread calls this class's hooks: it ends first.
AppData::~AppData() { CancelAutoSave(); }

AppData& AppData::GetInstance() {
  auto& instance = Instance();
  if (!instance) Create();
  return *instance;
}

AppData& AppData::Create() {
  static std::once_flag installed;
  std::call_once(installed, [] { Service<MasterDataServices>::Install(std::make_shared<StateMasterDataServices>()); });
  auto& instance = Instance();
  instance.reset();
  instance = std::make_shared<AppData>();
  return *instance;
}

// ---- Save records ----

Property AppData::NewGameSave() {
  Property p = MakeRecord(1, DefaultGameInts(), SAVEL_END, SAVES_END, SAVEB_END);
  p.lngs[SAVEL_MONEY] = Define::COM_INIT_MONEY;
  return p;
}

Property AppData::NewSystemSave() {
  return MakeRecord(0, DefaultSystemInts(), SYSSAVEL_END, SYSSAVES_END, SYSSAVEB_END);
}

namespace {
// A stored record's kind shows in its int section, the one section whose
// length sets the two kinds far apart (a game save has SAVEI_END ints, a
// system save SYSSAVEI_END): a record whose int count lies nearer the other
// kind's is of the other kind (a system record copied over a slot, or a slot
// over the system record) and is refused like a damaged one. Every other
// length loads as the merge does: stored entries beyond the defaults are
// dropped, indices the record lacks keep their defaults. A record without
// ints carries no mark and loads with the default ints.
bool OfOtherKind(int64_t n, int32_t ints, int32_t otherInts) {
  return n != 0 && std::abs(n - otherInts) < std::abs(n - ints);
}

void CheckRecordKind(const ByteArray& data, int32_t ints, int32_t otherInts, const char16_t* name) {
  Property stored;
  stored.Load(data);
  const int64_t n = stored.Size(Property::TYPE_INT);
  if (OfOtherKind(n, ints, otherInts)) {
    throw stage::util::IllegalFileException(String(u"not a ") + name + u" record: it holds " +
                                            String::FromUtf8(std::to_string(n)) + u" ints");
  }
}
}  // namespace

Property AppData::LoadGameSave(const ByteArray& data) {
  Property p = NewGameSave();
  CheckRecordKind(data, SAVEI_END, SYSSAVEI_END, u"game save");
  p.Load(data);
  return p;
}

Property AppData::LoadSystemSave(const ByteArray& data) {
  Property p = NewSystemSave();
  CheckRecordKind(data, SYSSAVEI_END, SAVEI_END, u"system save");
  p.Load(data);
  return p;
}

void AppData::CheckGameSave(const ByteArray& data) {
  int32_t ints = 0;
  if (Property::LoadsSoundly(data, ints) && !OfOtherKind(ints, SAVEI_END, SYSSAVEI_END)) return;
  (void)LoadGameSave(data);
}

void AppData::CheckSystemSave(const ByteArray& data) {
  int32_t ints = 0;
  if (Property::LoadsSoundly(data, ints) && !OfOtherKind(ints, SYSSAVEI_END, SAVEI_END)) return;
  (void)LoadSystemSave(data);
}

// ---- Clock ----

int32_t AppData::GetTimeZone() const {
  const int32_t hour = GetHour();
  int32_t start = 0;
  for (int32_t i = 0; i < TIME_ZONE::MAX; ++i) {
    const int32_t end = start + Define::TIME_HOUR[static_cast<size_t>(i)];
    if (start <= hour && hour < end) return i;
    start = end;
  }
  return TIME_ZONE::MAX;
}

bool AppData::IsActivityTime() const {
  const int32_t zone = GetTimeZone();
  return zone == TIME_ZONE::MORNING || zone == TIME_ZONE::AFTERNOON;
}

int32_t AppData::GetHourMax() {
  int32_t sum = 0;
  for (int32_t h : Define::TIME_HOUR) sum += h;
  return sum - 1;
}

int32_t AppData::UpdateTime(int32_t timeFrame) {
  Array<int32_t>& ints = save_.ints;
  int32_t flags = 0;
  ints[SAVEI_TIME] += 1;
  const int32_t zoneBefore = GetTimeZone();
  // A time frame of 0 (or less) never advances the hour.
  if (timeFrame > 0 && ints[SAVEI_TIME] / timeFrame >= 1) {
    ints[SAVEI_HOUR] += 1;
    ints[SAVEI_TIME] = 0;
    flags |= FLAG_CHG_HOUR;
  }
  const int32_t zone = GetTimeZone();
  if (zone != zoneBefore) flags |= FLAG_CHG_TIME_ZONE;
  if (zone == TIME_ZONE::MAX) {
    ints[SAVEI_HOUR] = 0;
    if (ints[SAVEI_HOLIDAY] == HOLIDAY::WEEKEND) {
      ints[SAVEI_HOLIDAY] = HOLIDAY::WEEKDAY;
      ints[SAVEI_MONTH] += 1;
      flags |= FLAG_CHG_MONTH | FLAG_CHG_DAILY;
    } else {
      ints[SAVEI_HOLIDAY] = HOLIDAY::WEEKEND;
      flags |= FLAG_CHG_DAILY;
    }
  }
  if (ints[SAVEI_MONTH] >= Define::TIME_MONTH_MAX) {
    ints[SAVEI_YEAR] += 1;
    ints[SAVEI_MONTH] = 0;
    flags |= FLAG_CHG_YEAR;
  }
  if (ints[SAVEI_YEAR] >= 1000) ints[SAVEI_YEAR] = 1;
  return flags;
}

// ---- Money and properties ----

void AppData::SetMoney(int64_t money) { save_.lngs[SAVEL_MONEY] = std::clamp(money, -MONEY_MAX, MONEY_MAX); }

void AppData::AddMoney(int64_t money, bool isPlaySE) {
  // Both operands are within ±MONEY_MAX after the clamp of the addend, so
  // the sum cannot overflow.
  const int64_t add = std::clamp(money, -2 * MONEY_MAX, 2 * MONEY_MAX);
  SetMoney(GetMoney() + add);
  if (isPlaySE) PlaySe(SePayMoney);
}

void AppData::PlaySe(int32_t se) { GameSoundServices::Get()->PlaySe(se, -1, 0); }

void AppData::AddProperty(int32_t type, int32_t value) {
  if (type == PROPERTY_TYPE::MONEY) {
    AddMoney(value, false);
  } else if (type >= PROPERTY_TYPE::PTS1 && type <= PROPERTY_TYPE::PTS4) {
    const size_t i = static_cast<size_t>(type - 1);
    if (i < pointList_.size() && pointList_[i]) pointList_[i]->AddValue(value);
  }
}

int64_t AppData::GetProperty(int32_t type) const {
  if (type == PROPERTY_TYPE::MONEY) return GetMoney();
  if (type >= PROPERTY_TYPE::PTS1 && type <= PROPERTY_TYPE::PTS4) {
    const size_t i = static_cast<size_t>(type - 1);
    if (i < pointList_.size() && pointList_[i]) return pointList_[i]->value_;
  }
  return 0;
}

String AppData::GetPropertyString(int32_t type, int64_t value) {
  if (type == PROPERTY_TYPE::MONEY) return String(u"<pic=money> ") + MyFormBase::YEN(value);
  if (type >= PROPERTY_TYPE::PTS1 && type <= PROPERTY_TYPE::PTS4) {
    return String(u"<pic=pts") + java::lang::JString::ValueOf(type) + String(u"> ") +
           java::lang::JString::ValueOf(value);
  }
  return String::Empty();
}

int32_t AppData::GetRandIndex(const std::vector<int32_t>& weights) {
  if (weights.empty()) return -1;
  if (weights.size() == 1) return 0;
  int64_t sum = 0;
  for (int32_t w : weights) sum += w;
  int32_t r = LibRandom::Random(static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX)));
  for (size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return static_cast<int32_t>(i);
    r -= weights[i];
  }
  return -1;
}

int32_t AppData::GetRateValue(int32_t rate, int32_t value) {
  const float f = static_cast<float>(rate) / 100.0f * static_cast<float>(value);
  return static_cast<int32_t>(std::round(f));
}

int64_t AppData::GetRateValue(int32_t rate, int64_t value) {
  const float f = static_cast<float>(rate) / 100.0f * static_cast<float>(value);
  return static_cast<int64_t>(std::round(f));
}

// ---- Ending ----

void AppData::StartEnding(int32_t mapId) {
  SetSaveI(SAVEI_ENDING, 1);
  SetSysSaveI(SYSSAVEI_UNLOCK_FAST_MODE, 1);
  const int64_t score = save_.lngs[SAVEL_HIGH_SCORE];
  auto it = std::find_if(highScoreList_.begin(), highScoreList_.end(),
                         [&](const auto& h) { return h && h->mapId_ == mapId; });
  if (it != highScoreList_.end()) {
    (*it)->value_ = std::max((*it)->value_, score);
  } else {
    auto h = std::make_shared<HighScore>();
    h->Init(mapId, score);
    highScoreList_.push_back(std::move(h));
  }
  SetSysSaveI(SYSSAVEI_GAME_LOOP_NUM, std::min(SaveI(SAVEI_GAME_LOOP_NUM) + 1, 1));
  StateServices::Get()->PushEnding();
  SaveGame(false, true);
}

}  // namespace ardel::game
