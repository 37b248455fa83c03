// Helpers shared by the stream tests: byte arrays from lists, the bytes a
// writer produces, and a platform stream that cannot tell its length.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/io/stream/SystemStream.h"

namespace ardel::testing {

inline ByteArray Bytes(std::initializer_list<int> values) {
  ByteArray a(static_cast<int32_t>(values.size()));
  int32_t i = 0;
  for (int v : values) a[i++] = static_cast<uint8_t>(v);
  return a;
}

inline ByteArray Bytes(const std::vector<uint8_t>& values) { return ByteArray::FromVector(values); }

inline std::vector<uint8_t> Vec(const ByteArray& a) { return a.IsNull() ? std::vector<uint8_t>{} : a.ToVector(); }

// The bytes that `write` puts on a fresh byte-array output stream.
inline std::vector<uint8_t> Written(const std::function<void(java::io::OutputStream&)>& write) {
  java::io::ByteArrayOutputStream os;
  write(os);
  return os.ToByteArray().ToVector();
}

// A read-only platform stream that cannot seek and knows no length, and
// delivers at most `chunk` bytes per block read.
class ForwardOnlyStream final : public java::io::SystemStream {
 public:
  explicit ForwardOnlyStream(std::vector<uint8_t> data, int32_t chunk = 1 << 30)
      : data_(std::move(data)), chunk_(chunk) {}
  bool CanRead() const override { return true; }
  bool CanWrite() const override { return false; }
  bool CanSeek() const override { return false; }
  int64_t Length() const override { throw NotSupportedException("no length"); }
  void SetLength(int64_t) override { throw NotSupportedException("no length"); }
  int64_t Position() const override { throw NotSupportedException("no position"); }
  void SetPosition(int64_t) override { throw NotSupportedException("no position"); }
  int64_t Seek(int64_t, java::io::SeekOrigin) override { throw NotSupportedException("no seek"); }
  int32_t Read(uint8_t* buffer, int32_t count) override {
    int32_t n = static_cast<int32_t>(std::min<std::size_t>(
        {static_cast<std::size_t>(std::max(count, 0)), static_cast<std::size_t>(chunk_), data_.size() - pos_}));
    if (n > 0) std::memcpy(buffer, data_.data() + pos_, static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return n;
  }
  int32_t ReadByte() override { return pos_ < data_.size() ? data_[pos_++] : -1; }
  void Write(const uint8_t*, int32_t) override { throw NotSupportedException("read only"); }
  void WriteByte(uint8_t) override { throw NotSupportedException("read only"); }
  void Flush() override {}
  void Close() override {}
  using SystemStream::Read;
  using SystemStream::Write;

 private:
  std::vector<uint8_t> data_;
  int32_t chunk_;
  std::size_t pos_ = 0;
};

// An input stream over `data` that cannot tell how much is left.
inline std::unique_ptr<java::io::InputStream> ForwardOnly(std::vector<uint8_t> data, int32_t chunk = 1 << 30) {
  return java::io::InputStream::Wrap(std::make_unique<ForwardOnlyStream>(std::move(data), chunk));
}

}  // namespace ardel::testing
