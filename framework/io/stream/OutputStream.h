// The output side of the stream family: OutputStream writes to a platform
// stream (its sink), or hands every byte to Write(int) when it has none;
// ByteArrayOutputStream collects the bytes in a growable buffer.
//
// When the sink is a WrappedSystemStream that carries an output stream, the
// single-byte and block writes go straight to that inner stream.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/stream/SystemStream.h"

namespace ardel::java::io {

class WrappedSystemStream;

class OutputStream {
 public:
  // No sink: a subclass takes the bytes through Write(int).
  OutputStream() = default;
  explicit OutputStream(std::unique_ptr<SystemStream> sink);
  virtual ~OutputStream();
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;

  // A new output stream whose sink is `stream`.
  static std::unique_ptr<OutputStream> Wrap(std::unique_ptr<SystemStream> stream);
  // A new adapter presenting this stream as a platform stream; it refers to
  // this stream, which must outlive it.
  std::unique_ptr<WrappedSystemStream> GetWrappedStream();

  virtual void Dispose() { Close(); }
  virtual void Close();
  virtual void Flush();
  // The low 8 bits of `b` as one byte; no sink: NotImplementedException.
  virtual void Write(int32_t b);
  void Write(const ByteArray& b);
  // b[offset .. offset + len - 1]; the range must lie inside `b`
  // (ArgumentOutOfRangeException).
  void Write(const ByteArray& b, int32_t offset, int32_t len);

  // The block write behind Write(b, offset, len), over raw memory.
  virtual void WriteBlock(const uint8_t* b, int32_t len);

  // The in-memory stream every write of this stream goes to unchanged, when
  // there is one (a ByteArrayOutputStream's buffer): a writer of many small
  // numbers may append to it directly, with the same effect as writing them.
  MemorySystemStream* Direct() const { return direct_; }

 protected:
  SystemStream* Wrapped() const { return wrapped_.get(); }
  MemorySystemStream* direct_ = nullptr;

 private:
  std::unique_ptr<SystemStream> wrapped_;
  OutputStream* inner_ = nullptr;
};

// Bytes written are kept in memory and stay readable after Close().
class ByteArrayOutputStream : public OutputStream {
 public:
  ByteArrayOutputStream();
  explicit ByteArrayOutputStream(int32_t bufferSize);

  int64_t Size() const;
  // A copy of every byte written.
  ByteArray ToByteArray() const;
  // Every byte written, without a copy where the buffer is nearly full; the
  // stream is empty after.
  ByteArray TakeByteArray();
  // The bytes written, decoded as UTF-8.
  String ToString() const;
  // Discards everything written.
  void Reset();
  // Does nothing: the bytes stay readable.
  void Close() override {}

  using OutputStream::Write;
  void Write(int32_t b) override;
  void WriteBlock(const uint8_t* b, int32_t len) override;

 private:
  MemorySystemStream* memory_;
};

}  // namespace ardel::java::io
