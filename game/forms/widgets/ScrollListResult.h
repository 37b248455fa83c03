// What a scroll list did with a key or a touch: nothing, a new selection,
// a confirmed selection, or a change of tab. The pad focus reports it too.
#pragma once

#include <cstdint>

namespace ardel::RuDoviRediro {

enum class ScrollListResult : int32_t { NONE = 0, CHANGE_SELECT = 1, SELECTED = 2, CHANGE_TAB = 3 };

}  // namespace ardel::RuDoviRediro
