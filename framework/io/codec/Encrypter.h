// A repeating-key XOR scrambler: byte i of the data is XORed with key byte
// (i mod key length), the key starting afresh for every call. Decoding is the
// same operation. Records and packaged assets are scrambled with the global
// key; other callers pass keys of their own.
//
// The global key, its stack of saved keys and the backup slot are shared by
// the whole process: a key change applies to every later scramble on any
// thread. A mutex guards that state, so concurrent calls are never a data
// race; a scramble with the global key takes the key current when it starts.
// Push and pop pairs of different threads still interleave on the one stack,
// so code that pushes a key of its own should do so on one thread.
//
// Keys are held by reference: the overloads that take unsigned bytes keep the
// caller's array itself; those that take signed bytes copy it into a new array.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/Array.h"

namespace ardel::stage::util {

class Encrypter {
 public:
  // Default value of the record key setting, the 16-byte global key under
  // which the game writes and reads its records: four 32-bit words
  // 0xC6985D43, 0x8190C93B, 0x89858B97, 0x4DB92D3B, each lowest byte first.
  // Only that setting reads this; the key is installed with SetEncryptionKey.
  // Every record file depends on the value.
  static constexpr std::array<uint8_t, 16> DEFAULT_RECORD_KEY = {0x43, 0x5D, 0x98, 0xC6, 0x3B, 0xC9, 0x90, 0x81,
                                                                 0x97, 0x8B, 0x85, 0x89, 0x3B, 0x2D, 0xB9, 0x4D};

  Encrypter() = default;

  // Makes `key` the global key and empties the key stack.
  static void SetEncryptionKey(const ByteArray& key);
  static void SetEncryptionKey(const Array<int8_t>& key);
  // Pushes the global key onto the stack, then makes `key` the global key.
  static void PushEncryptionKey(const ByteArray& key);
  static void PushEncryptionKey(const Array<int8_t>& key);
  // Pops the top of the stack into the global key; nothing when it is empty.
  static void PopEncryptionKey();
  // Keeps (the reference of) the global key in the backup slot.
  static void BackupKey();
  // Makes the key in the backup slot the global key; the slot keeps it.
  // Nothing when the slot is empty.
  static void RestoreKey();

  // Scramble `src` in place with the global key (at first a single zero byte,
  // which changes nothing).
  static void Encode(const ByteArray& src);
  static void Decode(const ByteArray& src);
  // Scramble `src` in place with `key`. A key of length 0 with non-empty data:
  // index-out-of-range error, data unchanged.
  static void Encode(const ByteArray& src, const ByteArray& key);
  static void Encode(const ByteArray& src, const Array<int8_t>& key);
  static void Decode(const ByteArray& src, const ByteArray& key);
  static void Decode(const ByteArray& src, const Array<int8_t>& key);
};

}  // namespace ardel::stage::util
