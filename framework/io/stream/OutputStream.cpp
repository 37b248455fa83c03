/*
 * Routes written bytes to the output stream found inside the sink's adapter, to the sink itself,
 * or, with neither, to the single-byte Write that a subclass supplies. Array writes are
 * range-checked first, then pass as raw memory to the virtual WriteBlock. The in-memory variant
 * leaves ownership of its buffer to the base class and keeps a typed pointer to the same object.
 */
#include "framework/io/stream/OutputStream.h"

#include "framework/base/Exceptions.h"
#include "framework/base/Utf.h"
#include "framework/io/stream/WrappedSystemStream.h"

namespace ardel::java::io {

OutputStream::OutputStream(std::unique_ptr<SystemStream> sink) : wrapped_(std::move(sink)) {
  // The cast gives null for any other kind of sink, and an adapter over an input stream has no
  // output stream to give. Either way inner_ stays null and writes go through wrapped_.
  if (auto* adapter = dynamic_cast<WrappedSystemStream*>(wrapped_.get())) inner_ = adapter->GetOutputStream();
}

OutputStream::~OutputStream() = default;

std::unique_ptr<OutputStream> OutputStream::Wrap(std::unique_ptr<SystemStream> stream) {
  return std::make_unique<OutputStream>(std::move(stream));
}

std::unique_ptr<WrappedSystemStream> OutputStream::GetWrappedStream() {
  return std::make_unique<WrappedSystemStream>(this);
}

void OutputStream::Close() {
  if (wrapped_) wrapped_->Close();
}

void OutputStream::Flush() {
  if (wrapped_) wrapped_->Flush();
}

void OutputStream::Write(int32_t b) {
  if (inner_) {
    inner_->Write(b);
  } else if (wrapped_) {
    wrapped_->WriteByte(static_cast<uint8_t>(b));
  } else {
    throw NotImplementedException("OutputStream.Write: no stream to write to");
  }
}

void OutputStream::Write(const ByteArray& b) { Write(b, 0, b.Length()); }

void OutputStream::Write(const ByteArray& b, int32_t offset, int32_t len) {
  CheckRange(b.Length(), offset, len);
  WriteBlock(b.data() + offset, len);
}

void OutputStream::WriteBlock(const uint8_t* b, int32_t len) {
  if (inner_) {
    inner_->WriteBlock(b, len);
  } else if (wrapped_) {
    wrapped_->Write(b, len);
  } else {
    // Each byte takes the virtual Write(int32_t), so a subclass need override only that one.
    // Without an override the first byte throws, while a len of 0 passes quietly.
    for (int32_t i = 0; i < len; ++i) Write(b[i]);
  }
}

ByteArrayOutputStream::ByteArrayOutputStream() : ByteArrayOutputStream(0) {}

ByteArrayOutputStream::ByteArrayOutputStream(int32_t bufferSize)
    : OutputStream(std::make_unique<MemorySystemStream>(bufferSize)) {
  memory_ = static_cast<MemorySystemStream*>(Wrapped());
  direct_ = memory_;
}

int64_t ByteArrayOutputStream::Size() const { return memory_->Length(); }

ByteArray ByteArrayOutputStream::ToByteArray() const { return memory_->ToArray(); }

ByteArray ByteArrayOutputStream::TakeByteArray() { return memory_->TakeArray(); }

String ByteArrayOutputStream::ToString() const {
  ByteArray bytes = ToByteArray();
  return String(Utf8ToUtf16(bytes.data(), static_cast<std::size_t>(bytes.Length())));
}

void ByteArrayOutputStream::Reset() {
  // Both calls are needed: with only the length at 0, a position left at 5 would make the next
  // write put five zeros before its own bytes.
  memory_->SetLength(0);
  memory_->SetPosition(0);
}

// The buffer directly, without the sink's indirection: the same bytes.
void ByteArrayOutputStream::Write(int32_t b) { memory_->AppendByte(static_cast<uint8_t>(b)); }

void ByteArrayOutputStream::WriteBlock(const uint8_t* b, int32_t len) { memory_->Append(b, len); }

}  // namespace ardel::java::io
