// The readers of master tables 54 to 70 (see DataParse.h).
#include "game/data/DataParse.h"

namespace ardel::game {
ARDEL_MASTER_TABLES_3(ARDEL_DATA_PARSE)
}  // namespace ardel::game
