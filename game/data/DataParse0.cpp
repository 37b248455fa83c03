// The readers of master tables 0 to 17 (see DataParse.h).
#include "game/data/DataParse.h"

namespace ardel::game {
ARDEL_MASTER_TABLES_0(ARDEL_DATA_PARSE)
}  // namespace ardel::game
