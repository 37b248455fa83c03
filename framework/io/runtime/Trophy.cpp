/*
 * Keeps trophy records and Steam ids in static tables and answers lock state and points from them.
 * SetData has to run before an unlock can be recorded, and calling it again replaces the records,
 * unlock dates included. SetData and StartAchievementSystem both refresh the cached platinum
 * state. That state feeds the id limit, which Unlock, IsUnlock and the single-trophy
 * GetUnlockPoint test before they touch a record.
 */
#include "framework/io/runtime/Trophy.h"

#include "framework/base/JInteger.h"
#include "framework/base/JSystem.h"
#include "framework/base/NumberText.h"
#include "framework/base/StringUtil.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::util {

using java::lang::JInteger;

void Trophy::TrophyData::Load(const String& text) {
  const Array<String> fields = StringUtil::Split(text, u"\t");
  id = JInteger::ParseInt(fields[0]);
  // Two to four fields count as an id alone. SetData passes just the id, so its records keep grade
  // 0 and empty texts.
  if (fields.Length() < 5) return;
  grade = JInteger::ParseInt(fields[1]);
  hide = JInteger::ParseInt(fields[2]) == 1;
  title = fields[3];
  explain = fields[4];
}

void Trophy::SetData(int32_t trophyMax) {
  if (trophyMax < 1) return;
  Array<std::shared_ptr<TrophyData>> datas(trophyMax);
  for (int32_t i = 0; i < trophyMax; ++i) {
    datas[i] = std::make_shared<TrophyData>();
    datas[i]->Load(FormatInt(i));
  }
  // Published only once every record is built, and before IsPlatinum, which reads the new length.
  trophyDatas = datas;
  IsPlatinum(true);
}

void Trophy::SetPoints(const Array<int32_t>& points) {
  if (!points.IsNull() && points.Length() == TROPHY_GRADE_MAX) {
    trophyPoints = points;
    return;
  }
  if (Config::PRINT) {
    const String length = points.IsNull() ? String(u"null") : FormatInt(points.Length());
    Log::Info(String(u"Trophy.SetPoints[ERROR]    points.Length = ") + length + u"(MISMATCH)");
  }
}

void Trophy::Unlock(int32_t trophyId, bool checkOnetime) {
  if (trophyId >= LimitNum() || !IsEnable()) return;
  String outcome;
  if (!HasData()) {
    outcome = u")    [ERROR]Not Set Data";
  } else {
    TrophyData& data = *trophyDatas[trophyId];
    // The first date stands either way; for an unlocked trophy checkOnetime changes only the
    // logged outcome.
    if (checkOnetime && data.getDate != -1) {
      outcome = u")    ALREADY";
    } else {
      if (data.getDate == -1) data.getDate = java::lang::JSystem::CurrentTimeMillis();
      outcome = u")";
    }
  }
  if (Config::PRINT) Log::Info(String(u"Trophy.Unlock(") + FormatInt(trophyId) + outcome);
}

bool Trophy::IsUnlock(int32_t trophyId) {
  // Ids past the limit count as unlocked on every platform, so shouldUnlock never asks for them.
  if (trophyId >= LimitNum()) return true;
  if (!IsEnable()) return false;
  if (HasData()) return trophyDatas[trophyId]->getDate != -1;
  if (Config::PRINT) Log::Info(String(u"Trophy.IsUnlock(") + FormatInt(trophyId) + u")    [ERROR]Not Set Data");
  return false;
}

// With the default points, grade 5 wraps to 1 and gives 6.
int32_t Trophy::GetGradePoint(int32_t grade) { return trophyPoints[grade % TROPHY_GRADE_MAX]; }

int32_t Trophy::GetUnlockPoint(int32_t trophyId) {
  // Needed ahead of IsUnlock, which answers true past the limit and would lead to a record lookup.
  if (trophyId >= LimitNum()) return 0;
  if (!HasData()) {
    if (Config::PRINT) {
      Log::Info(String(u"Trophy._getUnlockPoint(") + FormatInt(trophyId) + u")    [ERROR]Not Set Data");
    }
    return 0;
  }
  return IsUnlock(trophyId) ? GetGradePoint(trophyDatas[trophyId]->grade) : 0;
}

int32_t Trophy::GetUnlockPoint() {
  // The id -1 passes the limit test and ends in the branch without records, which logs once and
  // gives 0.
  if (!HasData()) return GetUnlockPoint(-1);
  int32_t sum = 0;
  // Records past the limit add 0: with 10 records and a limit of 6, records 6 to 9 do not count.
  for (int32_t i = 0; i < trophyDatas.Length(); ++i) sum += GetUnlockPoint(i);
  return sum;
}

void Trophy::StartAchievementSystem(const Array<String>& achievementIds) {
  if (!achievementIds.IsNull()) {
    // Indexes beyond the given list keep the ids they had.
    for (int32_t i = 0; i < achievementIds.Length() && i < STEAM_ACHIEVEMENT_MAX; ++i) {
      STEAM_ACHIEVEMENT_IDS[i] = achievementIds[i];
    }
  }
  IsPlatinum(true);
}

String Trophy::GetAchievementId(int32_t trophyId) {
  if (trophyId < 0 || trophyId >= STEAM_ACHIEVEMENT_MAX) return String();
  const String& id = STEAM_ACHIEVEMENT_IDS[trophyId];
  return id.IsNullOrEmpty() ? String() : id;
}

int32_t Trophy::GetAchievementIndex(const String& id) {
  for (int32_t i = 0; i < STEAM_ACHIEVEMENT_MAX; ++i) {
    if (STEAM_ACHIEVEMENT_IDS[i] == id) return i;
  }
  return -1;
}

void Trophy::ResetForTest() {
  trophyPoints = {3, 6, 18, 36};
  platinumState = PLATINUM_UNKNOWN;
  trophyDatas = nullptr;
  STEAM_ACHIEVEMENT_IDS = Array<String>(STEAM_ACHIEVEMENT_MAX);
}

int32_t Trophy::LimitNum() {
  // Platinum is tested first, so its limit of 128 outranks the Xbox one.
  if (IsPlatinum(false)) return 128;
  if (Config::IsXbox()) return 100;
  return 6;
}

bool Trophy::IsPlatinum(bool reCheck) {
  if (reCheck) platinumState = PLATINUM_UNKNOWN;
  if (platinumState == PLATINUM_UNKNOWN) {
    platinumState = PLATINUM_DISABLE;
    // Either sign is enough: exactly 19 records, or a Steam table whose index 0 is absent while
    // index 1 is filled. An empty but present text at index 0 does not count as absent.
    if (!trophyDatas.IsNull() && trophyDatas.Length() == 19) platinumState = PLATINUM_ENABLE;
    if (STEAM_ACHIEVEMENT_IDS[0].IsNull() && !STEAM_ACHIEVEMENT_IDS[1].IsNullOrEmpty()) {
      platinumState = PLATINUM_ENABLE;
    }
  }
  return platinumState == PLATINUM_ENABLE;
}

bool Trophy::IsEnable() {
  const Config::Platforms p = Config::Platform();
  return p == Config::Platforms::PS4 || p == Config::Platforms::x86;
}

}  // namespace ardel::stage::util
