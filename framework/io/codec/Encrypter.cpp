#include "framework/io/codec/Encrypter.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "framework/base/Exceptions.h"

namespace ardel::stage::util {
namespace {

struct KeyState {
  std::mutex mutex_;
  ByteArray key_ = ByteArray(1);  // the global key: one zero byte until a key is installed
  ByteArray storedKey_;           // the backup slot, absent until BackupKey
  std::vector<ByteArray> keyStack_;
};

KeyState& State() {
  static KeyState state;
  return state;
}

ByteArray CurrentKey() {
  KeyState& s = State();
  std::lock_guard lock(s.mutex_);
  return s.key_;
}

ByteArray CopyOf(const Array<int8_t>& key) {
  ByteArray copy(key.Length());
  std::transform(key.begin(), key.end(), copy.begin(), [](int8_t b) { return static_cast<uint8_t>(b); });
  return copy;
}

// out[j] ^= pattern[j] for j < n (the two may be the very same bytes).
void XorInto(uint8_t* out, const uint8_t* pattern, int32_t n) {
  int32_t j = 0;
  for (; j + 8 <= n; j += 8) {
    uint64_t a;
    uint64_t b;
    std::memcpy(&a, out + j, 8);
    std::memcpy(&b, pattern + j, 8);
    a ^= b;
    std::memcpy(out + j, &a, 8);
  }
  for (; j < n; ++j) out[j] ^= pattern[j];
}

void Scramble(const ByteArray& src, const uint8_t* key, int32_t keyLength) {
  const int32_t length = src.Length();
  if (length == 0) return;
  if (keyLength == 0) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  uint8_t* data = src.data();
  // Short keys are repeated into a block of whole key lengths, so that each
  // pass XORs a long run, eight bytes at a time.
  constexpr int32_t kBlock = 1024;
  uint8_t block[kBlock];
  const uint8_t* pattern = key;
  int32_t patternLength = keyLength;
  if (keyLength <= kBlock / 2 && length > keyLength) {
    patternLength = (kBlock / keyLength) * keyLength;
    for (int32_t i = 0; i < patternLength; ++i) block[i] = key[i % keyLength];
    pattern = block;
  }
  for (int64_t start = 0; start < length; start += patternLength) {
    XorInto(data + start, pattern, static_cast<int32_t>(std::min<int64_t>(patternLength, length - start)));
  }
}

void Scramble(const ByteArray& src, const ByteArray& key) { Scramble(src, key.data(), key.Length()); }

void Scramble(const ByteArray& src, const Array<int8_t>& key) {
  Scramble(src, reinterpret_cast<const uint8_t*>(key.data()), key.Length());
}

}  // namespace

void Encrypter::SetEncryptionKey(const ByteArray& key) {
  KeyState& s = State();
  std::lock_guard lock(s.mutex_);
  s.key_ = key;
  s.keyStack_.clear();
}

void Encrypter::SetEncryptionKey(const Array<int8_t>& key) { SetEncryptionKey(CopyOf(key)); }

void Encrypter::PushEncryptionKey(const ByteArray& key) {
  KeyState& s = State();
  std::lock_guard lock(s.mutex_);
  s.keyStack_.push_back(s.key_);
  s.key_ = key;
}

void Encrypter::PushEncryptionKey(const Array<int8_t>& key) { PushEncryptionKey(CopyOf(key)); }

void Encrypter::PopEncryptionKey() {
  KeyState& s = State();
  std::lock_guard lock(s.mutex_);
  if (s.keyStack_.empty()) return;
  s.key_ = s.keyStack_.back();
  s.keyStack_.pop_back();
}

void Encrypter::BackupKey() {
  KeyState& s = State();
  std::lock_guard lock(s.mutex_);
  s.storedKey_ = s.key_;
}

void Encrypter::RestoreKey() {
  KeyState& s = State();
  std::lock_guard lock(s.mutex_);
  if (s.storedKey_ == nullptr) return;
  s.key_ = s.storedKey_;
}

void Encrypter::Encode(const ByteArray& src) { Scramble(src, CurrentKey()); }
void Encrypter::Decode(const ByteArray& src) { Scramble(src, CurrentKey()); }
void Encrypter::Encode(const ByteArray& src, const ByteArray& key) { Scramble(src, key); }
void Encrypter::Encode(const ByteArray& src, const Array<int8_t>& key) { Scramble(src, key); }
void Encrypter::Decode(const ByteArray& src, const ByteArray& key) { Scramble(src, key); }
void Encrypter::Decode(const ByteArray& src, const Array<int8_t>& key) { Scramble(src, key); }

}  // namespace ardel::stage::util
