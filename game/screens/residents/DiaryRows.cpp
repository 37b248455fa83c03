// The diary row rule.
#include "game/screens/residents/DiaryRows.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "game/data/CitizenTables.h"
#include "game/forms/MyFormBase.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Walks the diary backwards and drops null entries before the cut, so `most` counts real entries:
// of five with one null, a `most` of 3 gives the three newest that exist. The pointers are
// borrowed just for this constructor.
DiaryRows::DiaryRows(const ArenaList<std::shared_ptr<CitizenDiary>>& diary, int32_t most) {
  std::vector<const CitizenDiary*> entries;
  for (auto it = diary.rbegin(); it != diary.rend(); ++it)
    if (*it) entries.push_back(it->get());
  if (most >= 0 && entries.size() > static_cast<size_t>(most)) entries.resize(static_cast<size_t>(most));
  const auto n = static_cast<int32_t>(entries.size());
  year = Array<int32_t>(n), head = Array<int32_t>(n);
  season = Array<String>(n), holiday = Array<String>(n), text = Array<String>(n);
  happiness = Array<String>(n), effect = Array<String>(n);
  viewHead = Array<bool>(n);
  const Array<String>& months = AppData::MONTH_TEXT();
  using ID = CitizenDiaryData::ID;
  for (int32_t i = 0; i < n; ++i) {
    const CitizenDiary& d = *entries[static_cast<size_t>(i)];
    year[i] = d.year_;
    // The season is an index into the month texts; one outside the table gives an empty text
    // instead of a read out of bounds.
    season[i] = d.season_ >= 0 && d.season_ < months.Length() ? months[d.season_] : String();
    holiday[i] = MyFormBase::LT(d.isHoliday_ ? u"休日" : u"平日");
    text[i] = Resident::GetDiaryText(d);
    // A gain gets its plus sign here, while a negative number brings its own minus: 3 gives "+3",
    // 0 gives "+0" and -2 gives "-2".
    happiness[i] = d.addHappiness_ >= 0 ? MyFormBase::LT(u"+<0>", static_cast<int64_t>(d.addHappiness_))
                                        : FormatInt(d.addHappiness_);
    effect[i] = u" ";
    const int32_t id = d.data_ ? d.data_->id_ : -1;
    switch (id) {
      case ID::WORK:
      case ID::OUT:
      case ID::VISIT:
      case ID::RECRUIT:
      case ID::FIRST_VISIT:
        effect[i] = Resident::GetDiaryEffectText(d);
        break;
      case ID::COMMUNICATION:
      case ID::PROPOSE:
      case ID::PROPOSED:
      case ID::WEDDING:
      case ID::NEW_FRIEND:
      case ID::POST_LETTER:
      case ID::RCV_LETTER:
      case ID::PHONE:
        // The head is filled in only when the other party's data exists, so head[i] is to be read
        // only where viewHead[i] is true. The age is the one stored in the entry.
        viewHead[i] = d.citizenData_ != nullptr;
        if (d.citizenData_) head[i] = d.citizenData_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, d.age_);
        break;
      default:
        break;
    }
  }
}

}  // namespace ardel::game
