/*
 * Turns bytes into a checked, scrambled text and back. Packing and unpacking run the same four
 * steps in opposite order, so a change to one side needs its mirror in the other. The check value
 * covers the compressed bytes, which means damage is found before anything is expanded.
 */
#include "framework/io/codec/IntentUtil.h"

#include "framework/base/Exceptions.h"
#include "framework/base/JSystem.h"
#include "framework/io/codec/Base64.h"
#include "framework/io/codec/CRC64.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/codec/EncodeUtil.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::util {

String IntentUtil::PackSendData(const ByteArray& sendData) {
  if (sendData.IsNull()) throw ArgumentNullException("IntentUtil.PackSendData: the data is absent");
  return EncodeSendData(AddCrcTo(Compressor::Compress(sendData)));
}

ByteArray IntentUtil::UnpackReceivedData(const String& receivedData) {
  const ByteArray compressed = RemoveCrcFrom(DecodeReceivedData(receivedData));
  ByteArray expanded;
  // An error thrown while expanding and an absent result both end in the one exception below.
  try {
    expanded = Compressor::Expand(compressed);
  } catch (const Exception&) {
    expanded = ByteArray();
  }
  if (expanded.IsNull()) throw Exception("IntentUtil.UnpackReceivedData: the payload does not expand");
  return expanded;
}

ByteArray IntentUtil::AddCrcTo(const ByteArray& data) {
  ByteArray buffer(data.Length() + CRC64::SIZE);
  // The big-endian flag here must agree with the one in RemoveCrcFrom, or no payload would pass
  // its check.
  EncodeUtil::LongToByteAry(CRC64::GetValue(data), buffer, true);
  java::lang::JSystem::Arraycopy(data, 0, buffer, CRC64::SIZE, data.Length());
  return buffer;
}

String IntentUtil::EncodeSendData(const ByteArray& data) {
  // Scrambles the caller's array in place; PackSendData hands over a fresh buffer from AddCrcTo,
  // so its own input stays unchanged.
  Encrypter::Encode(data, Key());
  return Base64::Encode(data);
}

ByteArray IntentUtil::DecodeReceivedData(const String& receivedData) {
  const ByteArray data = Base64::Decode(receivedData);
  if (data.IsNull()) throw Exception("IntentUtil.UnpackReceivedData: the payload is not Base64 text");
  Encrypter::Decode(data, Key());
  return data;
}

ByteArray IntentUtil::RemoveCrcFrom(const ByteArray& data) {
  // Keeps the array length below from going negative: a payload of 20 bytes leaves 12, one of
  // exactly 8 leaves an empty array.
  if (data.Length() < CRC64::SIZE) {
    throw Exception("IntentUtil.UnpackReceivedData: the payload is shorter than its check value");
  }
  const int64_t stored = EncodeUtil::ByteAryToLong(data, true);
  ByteArray rest(data.Length() - CRC64::SIZE);
  java::lang::JSystem::Arraycopy(data, CRC64::SIZE, rest, 0, rest.Length());
  // The check value only detects damage; it says nothing of the sender.
  if (stored != CRC64::GetValue(rest)) throw Exception();
  return rest;
}

ByteArray IntentUtil::Key() {
  const ByteArray key = Config::INTENT_KEY;
  if (key.IsNull() || key.Length() == 0) throw InvalidOperationException("the intent key setting is empty");
  return key;
}

}  // namespace ardel::stage::util
