// The readers of master tables 18 to 35 (see DataParse.h).
#include "game/data/DataParse.h"

namespace ardel::game {
ARDEL_MASTER_TABLES_1(ARDEL_DATA_PARSE)
}  // namespace ardel::game
