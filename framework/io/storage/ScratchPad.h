// The scratch pad of the old handsets: a numbered byte area kept beside the
// records. This build has none, so every operation keeps nothing: reads and
// streams are absent, numbers and sizes 0, writes do nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/io/stream/DataInputStream.h"
#include "framework/io/stream/DataOutputStream.h"
#include "framework/io/stream/InputStream.h"

namespace ardel::stage::io {

class ScratchPad {
 public:
  ScratchPad() = delete;

  static std::shared_ptr<java::io::DataInputStream> OpenDataInputStream(int32_t /*spId*/, int32_t /*pos*/) {
    return nullptr;
  }
  static std::shared_ptr<java::io::DataOutputStream> OpenDataOutputStream(int32_t /*spId*/, int32_t /*pos*/) {
    return nullptr;
  }
  static std::shared_ptr<java::io::InputStream> Open(int32_t /*spId*/, int32_t /*mode*/) { return nullptr; }
  static ByteArray ReadByteArray(int32_t /*spId*/, int32_t /*pos*/, int32_t /*length*/) { return nullptr; }
  static void WriteByteArray(int32_t /*spId*/, int32_t /*pos*/, const ByteArray& /*data*/) {}
  static int32_t ReadInt(int32_t /*spId*/, int32_t /*pos*/) { return 0; }
  static void WriteInt(int32_t /*spId*/, int32_t /*pos*/, int32_t /*data*/) {}
  static int64_t ReadLong(int32_t /*spId*/, int32_t /*pos*/) { return 0; }
  static void WriteLong(int32_t /*spId*/, int32_t /*pos*/, int64_t /*data*/) {}
  static int32_t GetSPSize(int32_t /*spId*/) { return 0; }
};

}  // namespace ardel::stage::io
