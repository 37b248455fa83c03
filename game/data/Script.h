// The constants of the condition and action rows that several tables carry
// as two-level int arrays (each row a script row kind followed by its
// arguments): the comparison codes of compared condition rows. The row kinds
// and what the rows do belong to the event engine.
#pragma once

#include <cstdint>

namespace ardel::game {

class Script {
 public:
  Script() = delete;

  // How the live value relates to the row's target.
  static constexpr int32_t COMPARA_OVER_UP = 0;    // above
  static constexpr int32_t COMPARA_OVER = 1;       // at least
  static constexpr int32_t COMPARA_UNDER = 2;      // at most
  static constexpr int32_t COMPARA_LESS = 3;       // below
  static constexpr int32_t COMPARA_EQUAL = 4;      // equal
  static constexpr int32_t COMPARA_NOT_EQUAL = 5;  // not equal
};

}  // namespace ardel::game
