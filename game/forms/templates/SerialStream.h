// The stream argument of the symmetric serializer: either an input stream,
// which makes every call read, or an output stream, which makes it write.
// It only refers to the stream, which must outlive it. A handle made from a
// null pointer is a missing stream: asking it anything fails with
// NullReferenceException.
#pragma once

#include <cstddef>

#include "framework/base/Exceptions.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::RuDoviRediro {

class SerialStream {
 public:
  SerialStream(java::io::InputStream& in) : in_(&in) {}      // NOLINT(google-explicit-constructor)
  SerialStream(java::io::OutputStream& out) : out_(&out) {}  // NOLINT(google-explicit-constructor)
  SerialStream(java::io::InputStream* in) : in_(in) {}       // NOLINT(google-explicit-constructor)
  SerialStream(java::io::OutputStream* out) : out_(out) {}   // NOLINT(google-explicit-constructor)
  SerialStream(std::nullptr_t) {}                            // NOLINT(google-explicit-constructor)

  // True for an input stream, false for an output stream.
  bool IsReading() const {
    if (in_) return true;
    if (out_) return false;
    throw NullReferenceException("SaveOrLoad: the stream is missing");
  }
  java::io::InputStream& In() const {
    if (!in_) throw NullReferenceException("SaveOrLoad: the stream is missing");
    return *in_;
  }
  java::io::OutputStream& Out() const {
    if (!out_) throw NullReferenceException("SaveOrLoad: the stream is missing");
    return *out_;
  }

 private:
  java::io::InputStream* in_ = nullptr;
  java::io::OutputStream* out_ = nullptr;
};

}  // namespace ardel::RuDoviRediro
