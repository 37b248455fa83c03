// An adapter that presents a member of the stream family as a platform
// stream: for reading over an InputStream, for writing over an OutputStream.
// It refers to that member without owning it (the member must outlive the
// adapter); closing the adapter closes the member.
#pragma once

#include <cstdint>

#include "framework/io/stream/SystemStream.h"

namespace ardel::java::io {

class InputStream;
class OutputStream;

class WrappedSystemStream final : public SystemStream {
 public:
  explicit WrappedSystemStream(InputStream* ist) : ist(ist) {}
  explicit WrappedSystemStream(OutputStream* ost) : ost(ost) {}

  InputStream* GetInputStream() const { return ist; }
  OutputStream* GetOutputStream() const { return ost; }

  bool CanRead() const override { return ist != nullptr; }
  bool CanWrite() const override { return ost != nullptr; }
  bool CanSeek() const override { return true; }

  // Not supported: NotSupportedException.
  int64_t Length() const override;
  void SetLength(int64_t value) override;
  // The reading stream's position when its source can seek; otherwise the
  // bytes moved through this adapter.
  int64_t Position() const override;
  // Nothing when `value` is the current count; the marked count resets the
  // reading stream; otherwise a seekable reading source is moved, anything
  // else fails with NotSupportedException.
  void SetPosition(int64_t value) override;
  // From the end fails (no length); an unknown origin does not move.
  int64_t Seek(int64_t offset, SeekOrigin origin) override;

  int32_t Read(uint8_t* buffer, int32_t count) override;
  int32_t ReadByte() override;
  void Write(const uint8_t* buffer, int32_t count) override;
  void WriteByte(uint8_t value) override;
  void Flush() override;
  void Close() override;

  using SystemStream::Read;
  using SystemStream::Write;

  // Remembers the current count as the marked one and marks the reading stream.
  void OnMark(int32_t nb);

 private:
  InputStream* ist = nullptr;
  OutputStream* ost = nullptr;
  int32_t position = 0;
  int32_t markedPosition = 0;
};

}  // namespace ardel::java::io
