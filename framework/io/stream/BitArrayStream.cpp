/*
 * Splits bytes into single bits and joins bits back into bytes. The reader walks its array with a
 * byte index and a bit index. The writer gathers bits in buf_ and passes each full byte to its
 * byte list, so pending bits reach a ToByteArray result only through MovePending.
 */
#include "framework/io/stream/BitArrayStream.h"

#include "framework/base/Exceptions.h"

namespace ardel::stage::io {

int32_t BitArrayInputStream::Read() {
  if (buf_.IsNull()) throw NullReferenceException("BitArrayInputStream: the stream is closed");
  if (index_ < 0 || index_ >= buf_.Length()) return -1;
  int32_t bit = (buf_[index_] >> bit_) & 1;
  if (++bit_ == 8) {
    bit_ = 0;
    ++index_;
  }
  return bit;
}

int64_t BitArrayInputStream::Skip(int64_t n) {
  // The count is tested before Read, so no bit beyond the n-th is consumed, and an n of 0 or less
  // reads nothing.
  int64_t done = 0;
  while (done < n && Read() != -1) ++done;
  return done;
}

void BitArrayOutputStream::Write(int32_t b) {
  if (!blos_) throw NullReferenceException("BitArrayOutputStream: the stream is closed");
  buf_ |= (b & 1) << len_;
  ++len_;
  ++count_;
  if (len_ == 8) {
    blos_->Write(buf_);
    buf_ = 0;
    len_ = 0;
  }
}

void BitArrayOutputStream::MovePending() {
  if (!blos_) throw NullReferenceException("BitArrayOutputStream: the stream is closed");
  if (len_ == 0) return;
  blos_->Write(buf_);
  // Counts the padding bits too: after the bits 1, 0, 1, buf_ is 5 and len_ is 3, so byte 5 is
  // written and count_ goes from 3 to 8.
  count_ += 8 - len_;
  buf_ = 0;
  len_ = 0;
}

ByteArray BitArrayOutputStream::ToByteArray() {
  MovePending();
  return blos_->ToByteArray();
}

ByteArray BitArrayOutputStream::ToByteArray(int32_t index, int32_t length) {
  MovePending();
  return blos_->ToByteArray(index, length);
}

ByteArray BitArrayOutputStream::ToByteArray(int32_t index, int32_t length, const ByteArray& dst) {
  MovePending();
  return blos_->ToByteArray(index, length, dst);
}

void BitArrayOutputStream::Reset() {
  if (!blos_) throw NullReferenceException("BitArrayOutputStream: the stream is closed");
  blos_->Reset();
  count_ = len_;
}

void BitArrayOutputStream::Close() {
  if (blos_) blos_->Close();
  blos_.reset();
}

}  // namespace ardel::stage::io
