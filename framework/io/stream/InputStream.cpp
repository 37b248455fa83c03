/*
 * Routes each read operation to one of three places: the inner stream of an adapter, the platform
 * stream the object owns, or the virtual Read() of a subclass without a source. The constructor
 * picks the route once by setting inner_, and the methods test inner_ before they use the platform
 * stream. ByteArrayInputStream bypasses this choice for block reads and counts by keeping a typed
 * pointer to its memory source.
 */
#include "framework/io/stream/InputStream.h"

#include <algorithm>
#include <limits>

#include "framework/io/stream/WrappedSystemStream.h"

namespace ardel::java::io {

InputStream::InputStream(std::unique_ptr<SystemStream> source) : wrapped_(std::move(source)) {
  // inner_ is borrowed, not owned: the adapter belongs to this object, but the stream it refers to
  // must outlive it.
  if (auto* adapter = dynamic_cast<WrappedSystemStream*>(wrapped_.get())) inner_ = adapter->GetInputStream();
}

InputStream::~InputStream() = default;

std::unique_ptr<InputStream> InputStream::Wrap(std::unique_ptr<SystemStream> stream) {
  return std::make_unique<InputStream>(std::move(stream));
}

std::unique_ptr<WrappedSystemStream> InputStream::GetWrappedStream() {
  return std::make_unique<WrappedSystemStream>(this);
}

int32_t InputStream::Available() { return inner_ ? inner_->Available() : 0; }

void InputStream::Close() {
  if (wrapped_) wrapped_->Close();
}

void InputStream::Mark(int32_t readlimit) {
  if (inner_) {
    inner_->Mark(readlimit);
  } else if (wrapped_) {
    mark = wrapped_->Position();
  }
}

bool InputStream::MarkSupported() {
  if (!wrapped_) return false;
  if (inner_) return inner_->MarkSupported();
  return wrapped_->CanSeek();
}

int32_t InputStream::Read() {
  if (!wrapped_) throw NotImplementedException("InputStream.Read: no stream to read from");
  return wrapped_->ReadByte();
}

int32_t InputStream::Read(const ByteArray& buf) { return Read(buf, 0, buf.Length()); }

int32_t InputStream::Read(const ByteArray& b, int32_t off, int32_t len) {
  CheckRange(b.Length(), off, len);
  return ReadBlock(b.data() + off, len);
}

int32_t InputStream::ReadBlock(uint8_t* b, int32_t len) {
  if (inner_) return inner_->ReadBlock(b, len);
  if (wrapped_) {
    int32_t n = wrapped_->Read(b, len);
    // The platform stream reports its end as 0, while this family uses -1.
    return n < 1 ? -1 : n;
  }
  if (len < 1) return 0;
  for (int32_t i = 0; i < len; ++i) {
    // With no source the bytes come from the virtual Read(), so a subclass that overrides neither
    // method gets NotImplementedException here.
    int32_t c = Read();
    if (c == -1) return -1;
    b[i] = static_cast<uint8_t>(c);
  }
  return len;
}

void InputStream::Reset() {
  if (!wrapped_) throw IOException();
  if (inner_) {
    inner_->Reset();
  } else {
    // Without an earlier Mark, this goes back to position 0, the initial value of mark.
    wrapped_->SetPosition(mark);
  }
}

int64_t InputStream::Skip(int64_t cnt) {
  if (inner_) return inner_->Skip(cnt);
  if (cnt < 1) return 0;
  // Skipping reads and discards byte by byte, so it also works on sources that cannot seek and
  // stops at the end of the data.
  int64_t n = 0;
  while (n < cnt && Read() != -1) ++n;
  return n;
}

int64_t InputStream::KnownRemaining() {
  if (inner_) return inner_->KnownRemaining();
  if (!wrapped_ || !wrapped_->CanSeek()) return -1;
  // A position beyond the length would give a negative result, and -1 already means unknown, so
  // the result is held at 0 or more.
  return std::max<int64_t>(0, wrapped_->Length() - wrapped_->Position());
}

bool InputStream::CanSeek() { return wrapped_ && wrapped_->CanSeek(); }

int64_t InputStream::Position() {
  if (!wrapped_) throw NotSupportedException("InputStream.Position: no stream");
  return wrapped_->Position();
}

void InputStream::SetPosition(int64_t value) {
  if (!wrapped_) throw NotSupportedException("InputStream.Position: no stream");
  wrapped_->SetPosition(value);
}

void InputStream::PushVersion(int32_t version) {
  versionStack_.push_back(version);
  version_ = version;
}

void InputStream::PopVersion() {
  if (versionStack_.empty()) return;
  versionStack_.pop_back();
  // After pushes of 3 and 5, one pop restores 3 and the next gives 0. A value set by SetVersion is
  // not on the stack, so the next pop that removes an entry replaces it.
  version_ = versionStack_.empty() ? 0 : versionStack_.back();
}

ByteArrayInputStream::ByteArrayInputStream(const ByteArray& data) : ByteArrayInputStream(data, 0, data.Length()) {}

ByteArrayInputStream::ByteArrayInputStream(const ByteArray& data, int32_t off, int32_t len)
    : InputStream(std::make_unique<MemorySystemStream>(data, off, len)) {
  // The cast is valid because the constructor has just passed a MemorySystemStream to the base,
  // which owns it and never replaces it.
  memory_ = static_cast<MemorySystemStream*>(Wrapped());
  direct_ = memory_;
}

int32_t ByteArrayInputStream::Available() {
  // The remaining count is 64-bit, so it is capped before the narrowing cast.
  return static_cast<int32_t>(std::min<int64_t>(memory_->Remaining(), std::numeric_limits<int32_t>::max()));
}

int64_t ByteArrayInputStream::KnownRemaining() { return memory_->Remaining(); }

int32_t ByteArrayInputStream::ReadBlock(uint8_t* b, int32_t len) {
  int32_t n = memory_->Read(b, len);
  return n < 1 ? -1 : n;
}

}  // namespace ardel::java::io
