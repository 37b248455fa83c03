// The diary row rule shared by the information screen's diary page and the
// whole diary list: per entry, newest first, the year, the season and the
// day, the entry's line, the change of happiness, what it brought and the
// other party's head for the entries about a person.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/ListArena.h"
#include "framework/base/String.h"

namespace ardel::game {

class CitizenDiary;

struct DiaryRows {
  // The newest `most` entries of `diary` (oldest first); -1 all of them.
  DiaryRows(const ArenaList<std::shared_ptr<CitizenDiary>>& diary, int32_t most);
  Array<int32_t> year, head;
  Array<String> season, holiday, text, happiness, effect;
  Array<bool> viewHead;
};

}  // namespace ardel::game
