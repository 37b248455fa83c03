/*
 * Forwards platform-stream calls to the input or output stream it was built over and counts the
 * bytes that pass. Reading and writing throw without the matching member, while flushing and
 * closing skip an absent one. The count advances only after the member's call returns, so a
 * transfer that throws leaves it unchanged. Seek works out an absolute target and leaves the move
 * to SetPosition.
 */
#include "framework/io/stream/WrappedSystemStream.h"

#include "framework/base/Exceptions.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::java::io {

int64_t WrappedSystemStream::Length() const {
  throw NotSupportedException("WrappedSystemStream: the length is not known");
}

void WrappedSystemStream::SetLength(int64_t) {
  throw NotSupportedException("WrappedSystemStream: the length cannot be set");
}

int64_t WrappedSystemStream::Position() const {
  if (ist && ist->CanSeek()) return ist->Position();
  return position;
}

void WrappedSystemStream::SetPosition(int64_t value) {
  if (value == position) return;
  // Tested before CanSeek, so a return to the marked count uses Reset even on a seekable source,
  // and is the one move open to a source that cannot seek.
  if (ist && value == markedPosition) {
    ist->Reset();
  } else if (ist && ist->CanSeek()) {
    ist->SetPosition(value);
  } else {
    throw NotSupportedException("WrappedSystemStream: the stream cannot seek");
  }
}

int64_t WrappedSystemStream::Seek(int64_t offset, SeekOrigin origin) {
  switch (origin) {
    case SeekOrigin::Begin:
      SetPosition(offset);
      break;
    case SeekOrigin::Current:
      SetPosition(Position() + offset);
      break;
    case SeekOrigin::End:
      SetPosition(Length() + offset);
      break;
  }
  return Position();
}

int32_t WrappedSystemStream::Read(uint8_t* buffer, int32_t count) {
  if (!ist) throw NotSupportedException("WrappedSystemStream: not a reading stream");
  int32_t n = ist->ReadBlock(buffer, count);
  // The input stream reports its end as -1, but a platform block read reports 0. Passing -1 on
  // would also take one off the count. ReadByte needs no such change, since -1 means the end on
  // both sides.
  if (n == -1) return 0;
  position += n;
  return n;
}

int32_t WrappedSystemStream::ReadByte() {
  if (!ist) throw NotSupportedException("WrappedSystemStream: not a reading stream");
  int32_t c = ist->Read();
  if (c != -1) position += 1;
  return c;
}

void WrappedSystemStream::Write(const uint8_t* buffer, int32_t count) {
  if (!ost) throw NotSupportedException("WrappedSystemStream: not a writing stream");
  ost->WriteBlock(buffer, count);
  position += count;
}

void WrappedSystemStream::WriteByte(uint8_t value) {
  if (!ost) throw NotSupportedException("WrappedSystemStream: not a writing stream");
  ost->Write(value);
  position += 1;
}

void WrappedSystemStream::Flush() {
  if (ost) ost->Flush();
}

void WrappedSystemStream::Close() {
  if (ist) ist->Close();
  if (ost) ost->Close();
}

void WrappedSystemStream::OnMark(int32_t nb) {
  // Recorded in the adapter's own count, the same measure SetPosition compares against; a later
  // mark replaces this one.
  markedPosition = position;
  if (ist) ist->Mark(nb);
}

}  // namespace ardel::java::io
