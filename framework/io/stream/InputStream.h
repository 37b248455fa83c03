// The input side of the stream family: InputStream reads from a platform
// stream (its source), or from what a subclass delivers when it has none;
// ByteArrayInputStream reads a caller's byte array in place.
//
// The adapter short-circuit: when the source is a WrappedSystemStream that
// carries an input stream, Available, Mark, MarkSupported, the block read,
// Reset and Skip go straight to that inner stream, so wrapping a stream in an
// adapter and the adapter in a stream behaves like the stream inside.
//
// Streams are used by one thread at a time. A stream owns its source and
// closes it on Close(); Dispose() is Close().
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/stream/SystemStream.h"

namespace ardel::java::io {

// The end-of-data error of the stream family.
using EOFException = ardel::EOFException;

class WrappedSystemStream;

class InputStream {
 public:
  // No source: a subclass delivers the bytes through Read().
  InputStream() = default;
  explicit InputStream(std::unique_ptr<SystemStream> source);
  virtual ~InputStream();
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  // A new input stream whose source is `stream`.
  static std::unique_ptr<InputStream> Wrap(std::unique_ptr<SystemStream> stream);
  // A new adapter presenting this stream as a platform stream; it refers to
  // this stream, which must outlive it.
  std::unique_ptr<WrappedSystemStream> GetWrappedStream();

  virtual void Dispose() { Close(); }
  // Bytes that can be read without waiting: through an adapter the inner
  // stream's answer, otherwise 0 (the base knows no count).
  virtual int32_t Available();
  virtual void Close();
  // Saves the source's position (`readlimit` is not used).
  virtual void Mark(int32_t readlimit);
  virtual bool MarkSupported();
  // The next byte as 0..255, -1 at the end; no source: NotImplementedException.
  virtual int32_t Read();
  int32_t Read(const ByteArray& buf);
  // Up to `len` bytes into b[off..]; the count read, or -1 at the end (also
  // for a request of 0 bytes over a platform stream). `off` and `len` must
  // lie inside `b` (ArgumentOutOfRangeException).
  int32_t Read(const ByteArray& b, int32_t off, int32_t len);
  // Back to the marked position; no source: IOException.
  virtual void Reset();
  // Skips up to `cnt` bytes; answers the number skipped.
  virtual int64_t Skip(int64_t cnt);

  // The block read behind Read(b, off, len), over raw memory with room for
  // `len` bytes. Subclasses with their own delivery override it (or Read()).
  virtual int32_t ReadBlock(uint8_t* b, int32_t len);

  // How many bytes are certainly left before the end, or -1 when the stream
  // cannot tell. Readers of stored data ask it before they allocate for a
  // stored count.
  virtual int64_t KnownRemaining();

  bool CanSeek();
  // The source's position; no source: NotSupportedException.
  int64_t Position();
  void SetPosition(int64_t value);

  // The in-memory stream every read of this stream comes from unchanged,
  // when there is one (a ByteArrayInputStream's): a reader of many small
  // numbers may take them from it directly, with the same effect as reading
  // them.
  MemorySystemStream* Direct() const { return direct_; }

  // The data version of the record being read (0 at construction).
  int32_t Version() const { return version_; }
  void SetVersion(int32_t value) { version_ = value; }
  void PushVersion(int32_t version);
  void PopVersion();

 protected:
  // The source, or nullptr.
  SystemStream* Wrapped() const { return wrapped_.get(); }
  // The inner stream of an adapter source, or nullptr.
  InputStream* Inner() const { return inner_; }

  int64_t mark = 0;
  MemorySystemStream* direct_ = nullptr;

 private:
  std::unique_ptr<SystemStream> wrapped_;
  InputStream* inner_ = nullptr;
  std::vector<int32_t> versionStack_;
  int32_t version_ = 0;
};

// Reads data[off] .. data[off + len - 1] of the caller's array in place:
// later changes to the array show in later reads. Positions count from `off`
// as 0; marking works; reading after Close() fails (InvalidOperationException).
class ByteArrayInputStream : public InputStream {
 public:
  explicit ByteArrayInputStream(const ByteArray& data);
  ByteArrayInputStream(const ByteArray& data, int32_t off, int32_t len);

  // The bytes left after the position.
  int32_t Available() override;
  int64_t KnownRemaining() override;
  int32_t ReadBlock(uint8_t* b, int32_t len) override;

 private:
  MemorySystemStream* memory_;
};

}  // namespace ardel::java::io
