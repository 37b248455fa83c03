// The game's build configuration's field table.
#include "game/main/MyConfig.h"

#include "framework/io/reflect/FieldTable.h"

namespace ardel::game {

const FieldTable& MyConfig::Table() {
  static const FieldTable table = FieldTable::Of<MyConfig>();
  return table;
}

}  // namespace ardel::game
