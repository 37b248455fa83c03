// Event run counts and the saved form of a delayed continuation.
#include "game/state/Event.h"

#include "framework/base/Exceptions.h"
#include "framework/io/serial/StreamUtil.h"
#include "game/data/lib/Lib.h"
#include "game/state/AppData.h"

namespace ardel::game {

using stage::util::StreamUtil;

bool Event::isAlreadyExecute(int32_t eventId) {
  const Event* e = apdat_().FindEvent(eventId);
  return e != nullptr && e->AlreadyExecute();
}

// Deserialize reads the fields back in this same order with no tags between them, so a change here
// needs the matching change there and alters the saved form.
void DelayEvent::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteInt(os, line_);
  StreamUtil::WriteInt(os, wait_);
  RuDoviRediro::Lib::WriteIntDoubleArray(os, script_);
  // A null argi_ is written as -1 and an empty one as 0, so the two stay distinct after a load.
  if (argi_.IsNull()) {
    StreamUtil::WriteInt(os, -1);
  } else {
    StreamUtil::WriteInt(os, argi_.Length());
    for (int32_t v : argi_) StreamUtil::WriteInt(os, v);
  }
}

void DelayEvent::Deserialize(java::io::InputStream& in) {
  line_ = StreamUtil::ReadInt(in);
  wait_ = StreamUtil::ReadInt(in);
  script_ = RuDoviRediro::Lib::ReadIntDoubleArray(in);
  const int32_t n = StreamUtil::ReadInt(in);
  if (n == -1) {
    argi_ = Array<int32_t>();
    return;
  }
  // Runs before the array is made, so a damaged count is met before room for n ints is taken.
  save_detail::CheckCount(in, n, 4);
  Array<int32_t> a(n);
  for (int32_t i = 0; i < n; ++i) a[i] = StreamUtil::ReadInt(in);
  argi_ = a;
}

}  // namespace ardel::game
