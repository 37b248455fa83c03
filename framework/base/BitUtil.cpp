/*
 * Cuts an integer into its high half at index 0 and its low half at index 1, the order Join takes
 * them in, so joining the two gives the value back.
 */
#include "framework/base/BitUtil.h"

namespace ardel::stage::util {

thread_local Array<int8_t> BitUtil::split_tmpB(2);
thread_local Array<int16_t> BitUtil::split_tmpS(2);
thread_local Array<int32_t> BitUtil::split_tmpI(2);

Array<int8_t> BitUtil::Split(int16_t value) {
  Array<int8_t>& a = split_tmpB;
  a[0] = static_cast<int8_t>(value >> 8);
  // The low half keeps its bits, not its sign: 0x12FF gives 0x12 and -1.
  a[1] = static_cast<int8_t>(value);
  return a;
}

Array<int16_t> BitUtil::Split(int32_t value) {
  Array<int16_t>& a = split_tmpS;
  a[0] = static_cast<int16_t>(value >> 16);
  a[1] = static_cast<int16_t>(value);
  return a;
}

Array<int32_t> BitUtil::Split(int64_t value) {
  Array<int32_t>& a = split_tmpI;
  a[0] = static_cast<int32_t>(value >> 32);
  a[1] = static_cast<int32_t>(value);
  return a;
}

}  // namespace ardel::stage::util
