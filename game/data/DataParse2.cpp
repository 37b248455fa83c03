// The readers of master tables 36 to 53 (see DataParse.h).
#include "game/data/DataParse.h"

namespace ardel::game {
ARDEL_MASTER_TABLES_2(ARDEL_DATA_PARSE)
}  // namespace ardel::game
