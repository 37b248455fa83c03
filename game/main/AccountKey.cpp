// The built-in device key: made from the system's random source, kept sealed
// in the host's preference store.
#include <exception>
#include <string>

#include "framework/io/codec/Sealer.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/PreferenceStore.h"
#include "game/main/MyConfig.h"
#include "game/main/services/AccountKeyServices.h"

namespace ardel::game {

namespace {

using stage::util::Sealer;

// Copies the configured seal bytes into a fresh array; SetKey seals with it and GetKey opens with
// it, so a change to those bytes makes keys already stored unreadable.
ByteArray SealKey() {
  ByteArray key(Sealer::KEY_BYTES);
  for (int32_t i = 0; i < Sealer::KEY_BYTES; ++i) key[i] = MyConfig::ACCOUNT_KEY_SEAL[static_cast<size_t>(i)];
  return key;
}

// Accepts just the form SetKey writes, twelve lowercase hex digits. "0a1b2c3d4e5f" passes; an
// uppercase letter or a thirteenth character fails.
bool IsDeviceKey(const std::string& text) {
  if (text.size() != 12) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

String AccountKeyServices::GetKey() {
  auto store = stage::io::PreferenceStore::Instance();
  const String stored = store->GetString(String(PREF_KEY), String::Empty());
  if (stored.IsNullOrEmpty()) return String::Empty();
  const ByteArray plain = Sealer::Open(stored, SealKey());
  // A stored text that can't be opened reads the same as no key at all: the caller gets an empty
  // string.
  if (plain.IsNull()) return String::Empty();
  const std::string text(reinterpret_cast<const char*>(plain.data()), static_cast<size_t>(plain.Length()));
  return IsDeviceKey(text) ? String::FromUtf8(text) : String::Empty();
}

void AccountKeyServices::SetKey() {
  // A version-4 GUID: 16 random bytes with the version and variant bits.
  ByteArray guid = Sealer::RandomBytes(16);
  // Keeps the low four bits and sets the high four to 4, so 0xAB becomes 0x4B.
  guid[6] = static_cast<uint8_t>((guid[6] & 0x0F) | 0x40);
  // Forces the top two bits to binary 10, so 0xFF becomes 0xBF.
  guid[8] = static_cast<uint8_t>((guid[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digits;
  for (int32_t i = 0; i < 16; ++i) {
    digits += kHex[guid[i] >> 4];
    digits += kHex[guid[i] & 0x0F];
  }
  // Two digits per byte, so these twelve come from bytes 0 to 5.
  const std::string key = digits.substr(0, 12);
  auto store = stage::io::PreferenceStore::Instance();
  store->SetString(String(PREF_KEY), Sealer::Seal(ByteArray::FromRange(key.begin(), key.end()), SealKey()));
  // A failed write is logged and not passed on, so the caller isn't told.
  try {
    store->Save();
  } catch (const std::exception& e) {
    stage::util::Log::Info(String(u"the device key could not be written: ") + stage::util::Log::ExceptionText(e));
  }
}

}  // namespace ardel::game
