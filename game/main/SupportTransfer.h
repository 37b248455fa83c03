// The support screen's transfer: the upload of the information text and the
// support package in items, and the download of a package by its inquiry
// code, each carried out by one transfer thread over the online client. A
// failed request leaves its item first in the list, so a retry (a new
// thread without clearing the items) goes on from there.
//
// The thread publishes its outcome (succeeded, error code) before it clears
// its running flag; the screen reads the outcome only after it has seen the
// flag cleared, and between threads it alone touches the fields.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/online/Http.h"
#include "game/main/SupportPackage.h"

namespace ardel::game {

class SupportTransfer {
 public:
  enum class Mode { NONE, SEND, RECV };
  // The code of an "NG" reply for an inquiry code without data.
  static constexpr int32_t ERROR_NO_DATA = -200;
  // The code while a thread works and after an "NG" reply without a code.
  static constexpr int32_t ERROR_WORKING = -2;
  // The application version sent with every request.
  static constexpr int32_t APPLI_VERSION = 148;

  // The support address of the online client (ServiceClient::URL_SP): the
  // settings Config::SUPPORT_HOST and Config::SUPPORT_PATH_TOKEN,
  // "save_debug.php" in debug builds and replays (else "save.php"), "?pid="
  // and the product id.
  static String SupportUrl();

  explicit SupportTransfer(std::shared_ptr<stage::system::HttpTransport> transport);
  ~SupportTransfer();

  // ---- what the screen sets between threads ----
  String baseUrl_;            // the support URL (SupportUrl() unless a test sets its own)
  String date_;               // the screen's start, "yyyy.MM.dd_HH.mm.ss"
  bool crashReport_ = false;  // every upload item carries "&err=-1"
  int32_t commandId_ = SupportPackage::KIND_ALL;
  String recvDataId_ = String::Empty();  // the inquiry code
  Mode mode_ = Mode::NONE;
  String device_ = String::Empty();    // the device model
  String errorLog_ = String::Empty();  // the error log as sent (cleaned)
  int32_t startDelayMs_ = 100;         // the pause before a thread's first request

  // Clears the work items for a new operation.
  void Reset();
  // Starts a thread over the items left (building them when there are none).
  void Start();
  bool Running() const { return running_.load(); }
  // Waits for a running thread.
  void Join();
  // The thread's body, also callable on the calling thread.
  void Run();

  bool Succeeded() const { return succeed_.load(); }
  int32_t ErrorCode() const { return errorCode_.load(); }
  int32_t TaskMax() const { return taskMax_.load(); }
  // Items still to do; -1 while none were built.
  int32_t ItemsLeft() const;
  // (taskMax - items left) x 100 / taskMax; 0 while taskMax is 0.
  int32_t Percent() const;
  // The downloaded package (read once the thread has ended).
  const ByteArray& Received() const { return recv_; }
  // The upload items left (read once the thread has ended).
  const std::optional<std::vector<SupportItem>>& SendItems() const { return sendTask_; }

  // The URL parts.
  String CommonUrl() const;
  String LoadPart() const;
  // The whole record store and the information text, as the upload sends
  // them; a record that fails its check value fails the building.
  std::vector<SupportItem> MakeSendDataTask();

 private:
  struct Chunk {
    int32_t position;
    int32_t length;
  };
  void Download();
  void Upload();
  [[noreturn]] void FailWithReply(const ByteArray& reply);

  stage::system::Http http_;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<bool> succeed_{false};
  std::atomic<int32_t> errorCode_{0};
  std::atomic<int32_t> taskMax_{0};
  mutable std::mutex taskLock_;
  std::optional<std::vector<SupportItem>> sendTask_;
  std::optional<std::vector<Chunk>> recvTask_;
  ByteArray recv_;
  bool codedFailure_ = false;
};

}  // namespace ardel::game
