// The rules of the event, mission, medal, item, point and notice tables.
#include "game/data/EventTables.h"

#include <cmath>

#include "game/data/Data.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

// Finds master records by id through the shared Data registry and turns their raw text columns
// into names, arguments and pages. The GetData methods return plain references, which do not keep
// a record alive by themselves. The remaining methods build new values and leave the record
// unchanged.
EventData& EventData::GetData(int32_t id) { return Data::GetInstance().eventData().Get(id); }

String SubFormData::GetName() const {
  // Works on a copy, with null read as empty. Table lines are cut at '\n' alone, so a CRLF file
  // can leave a '\r' that would make IsScreen's comparison fail.
  std::u16string s = name_.OrEmpty();
  std::erase(s, u'\r');
  return String(std::move(s));
}

EventMsgData& EventMsgData::GetData(int32_t id) { return Data::GetInstance().eventMsgData()[id]; }

String EventMsgData::GetArgs(const String& callerArg) const {
  // A null caller argument becomes an empty string, so the result is never null.
  if (args_.IsNullOrEmpty() || args_ == u"-1") return callerArg.IsNull() ? String::Empty() : callerArg;
  return args_;
}

MissionData& MissionData::GetData(int32_t id) { return Data::GetInstance().missionData().Get(id); }

AchievementData& AchievementData::GetData(int32_t id) { return Data::GetInstance().achievementData()[id]; }

String AchievementData::GetIntro() const { return MyFormBase::LT(intro_, static_cast<int64_t>(value_)); }

int32_t AchievementData::GetGenerationRate(int32_t bestGeneration) const {
  // Avoids a division by zero, whose float result could not be converted to an integer.
  if (value_ == 0) return 0;
  // Divides as float, so 5 of 8 gives 62.5 and then 62. There is no cap: 12 of 8 gives 150.
  return static_cast<int32_t>(std::floor(static_cast<float>(bestGeneration) / static_cast<float>(value_) * 100.0f));
}

ItemData& ItemData::GetData(int32_t id) { return Data::GetInstance().itemData()[id]; }

PointData& PointData::GetData(int32_t id) { return Data::GetInstance().pointData()[id]; }

PopUpData& PopUpData::GetData(int32_t id) { return Data::GetInstance().popUpData()[id]; }

ToastData& ToastData::GetData(int32_t id) { return Data::GetInstance().toastData()[id]; }

namespace {

std::vector<String> UpToFirstEmpty(const Array<String>& items) {
  std::vector<String> out;
  if (items == nullptr) return out;
  for (const String& t : items) {
    // Stops rather than skips: "a", "", "b" yields only "a".
    if (t.IsNullOrEmpty()) break;
    out.push_back(t);
  }
  return out;
}

}  // namespace

std::vector<String> NewsData::GetPages() const { return UpToFirstEmpty(text_); }

std::vector<String> ManualData::GetPages() const {
  std::vector<String> pages;
  for (const String& item : UpToFirstEmpty(text_)) {
    const std::u16string& s = item.str();
    size_t start = 0;
    for (;;) {
      const size_t at = s.find(u"<np>", start);
      if (at == std::u16string::npos) {
        // Runs once per item, even for an empty rest: "a<np>" yields "a" and an empty page.
        pages.emplace_back(std::u16string_view(s).substr(start));
        break;
      }
      pages.emplace_back(std::u16string_view(s).substr(start, at - start));
      // Steps over the four characters of "<np>". start may then equal the length, which find and
      // substr both accept.
      start = at + 4;
    }
  }
  return pages;
}

TrophyData& TrophyData::GetData(int32_t id) { return Data::GetInstance().trophyData()[id]; }

}  // namespace ardel::game
