// The older way of handing saved data to support, started from the boot
// error screen: a full-screen loop outside the form stack that waits for the
// decide key, then sends a text header and the data in chunks of 51200
// bytes, asking to retry a chunk that failed, and reports the result in
// framework dialogs. The service's address and the uploader id are
// settings; the address is empty in this build, so an upload ends in the
// retry question until the player answers no.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/main/SupportPackage.h"

namespace ardel::stage::system {
class HttpTransport;
}

namespace ardel::game {

class LegacyUpload {
 public:
  LegacyUpload() = delete;

  static constexpr int32_t SENDSTATE_WAIT = 0, SENDSTATE_CONNECTING = 1;
  static constexpr int32_t CHUNK_SIZE = 51200;
  static constexpr int32_t APPLI_VERSION = 148;

  // The service's base address (empty in this build) and the uploader id.
  static inline String baseUrl_ = String::Empty();
  static inline String uploaderId_ = u"VPOXHZEJSSXS";
  // The transport of the uploads (the program's libcurl one unless set).
  static inline std::shared_ptr<stage::system::HttpTransport> transport_;

  // "dev=", the device, "ver=148" and the caller's text; with allSp "AllSp".
  static String HeaderText(const String& device, const String& text, bool allSp);
  // Chunk 0 "info"/"0": the town name, a line break and the header; then the
  // data in pieces of CHUNK_SIZE as "save"/"0", "1", ...
  static std::vector<SupportItem> Chunks(const String& townName, const String& header, const ByteArray& data);
  // The address of one chunk.
  static String Address(const String& file, const String& index, const String& date);
  // Sends one chunk (a checked POST); a failure is an exception.
  static void Post(const String& file, const String& index, const String& date, const ByteArray& data);
  // The transport's last error text, or the connection hint.
  static String GetHttpErrorText();

  // The upload loop on the calling thread; returns when it ends.
  static void SendSaveData(const String& text) { SendSaveData(text, false); }
  static void SendSaveData(const String& text, bool allSp);
  static int32_t SendState() { return sendState_; }
  // Called at the start of each pass of the loop, before the keys are
  // decided (tests press keys here; nothing in the program sets it).
  static inline std::function<void()> onPass_;

 private:
  static void Draw();
  static inline int32_t sendState_ = SENDSTATE_WAIT;
  static inline String lastErrorText_;
};

}  // namespace ardel::game
