// The console save manager. This build has no console save service: every
// operation keeps nothing and answers its fixed "no data" result. Nothing in
// the system calls it.
#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::io {

class XGameSaveManager {
 public:
  static constexpr const char16_t* DEFAULT_BLOB_NAME = u"data";

  XGameSaveManager() = delete;

  // Both set initializeResult_ and userId_ to 0.
  static void Initialize() { Reset(); }
  static void OnResume() { Reset(); }
  static void OnSuspend() {}
  static void CheckUpdateProviderHandle() {}
  static void CloseGameSaveHandles() {}

  static void Write(const String& /*containerName*/, const ByteArray& /*data*/) {}
  static void Write(const String& /*containerName*/, const String& /*blobName*/, const ByteArray& /*data*/) {}
  static void Delete(const String& /*containerName*/) {}
  static void Delete(const String& /*containerName*/, const String& /*blobName*/) {}
  static ByteArray Read(const String& /*containerName*/) { return nullptr; }
  static ByteArray Read(const String& /*containerName*/, const String& /*blobName*/) { return nullptr; }
  static bool Exists(const String& /*containerName*/) { return false; }
  static bool Exists(const String& /*containerName*/, const String& /*blobName*/) { return false; }
  static int32_t GetSize(const String& /*containerName*/) { return -1; }
  static int32_t GetSize(const String& /*containerName*/, const String& /*blobName*/) { return -1; }
  static Array<String> GetFiles() { return files_; }

 private:
  static void Reset() {
    initializeResult_ = 0;
    userId_ = 0;
  }

  static inline uint64_t userId_ = 0;
  static inline Array<String> files_;
  static inline bool asyncWait_ = false;
  static inline int32_t asyncError_ = 0;
  static inline int32_t initializeResult_ = 0;
};

}  // namespace ardel::stage::io
