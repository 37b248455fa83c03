// The event message's fields class: its message bound to the layout.
#include "game/screens/reports/SubFormEventMsg.h"

namespace ardel::game {

SubFormEventMsg::SubFormEventMsg() : LayoutScreen(layout::kSubFormEventMsg) { Bind(MSG, msg_); }

}  // namespace ardel::game
