// Shared helpers of the game-state tests: a fresh game state over the
// bundled data set, the log lines and sound effects captured, and byte
// helpers for the save forms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/state/AppData.h"
#include "game/state/services/StateServices.h"
#include "tests/game/data/DataFixture.h"

namespace ardel::game::testing {

// The log lines written while it lives.
class LogCapture : public stage::util::LogListener {
 public:
  void OnRecvLog(const String& text) override { lines.push_back(text.ToUtf8()); }
  bool Has(const std::string& needle) const {
    for (const auto& l : lines) {
      if (l.find(needle) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;
};

class LogSinkCapture : public stage::util::DebugLogSink {
 public:
  explicit LogSinkCapture(std::shared_ptr<LogCapture> to) : to_(std::move(to)) {}
  void Write(const String& entry) override { to_->OnRecvLog(entry); }

 private:
  std::shared_ptr<LogCapture> to_;
};

// The debug log and the error listener, captured while it lives.
class ScopedLogCapture {
 public:
  ScopedLogCapture() : capture(std::make_shared<LogCapture>()) {
    stage::util::Log::SetListener(capture);
    stage::util::Log::SetDebugLogSink(std::make_shared<LogSinkCapture>(capture));
  }
  ~ScopedLogCapture() {
    stage::util::Log::SetListener(nullptr);
    stage::util::Log::SetDebugLogSink(nullptr);
  }
  std::shared_ptr<LogCapture> capture;
};

// The sound effects requested.
class RecordingSound : public GameSoundServices {
 public:
  void PlaySe(int32_t se, int32_t, int32_t) override { effects.push_back(se); }
  std::vector<int32_t> effects;
};

// The bundled data set and a fresh game state.
inline AppData& FreshState() {
  LoadBundled();
  return AppData::Create();
}

inline ByteArray ToByteArray(const std::vector<uint8_t>& v) { return ByteArray::FromVector(v); }

template <class T>
std::vector<uint8_t> Write(const T& obj) {
  java::io::ByteArrayOutputStream os;
  obj.Serialize(os);
  return Bytes(os.ToByteArray());
}

template <class T>
void Read(T& obj, const std::vector<uint8_t>& bytes) {
  java::io::ByteArrayInputStream in(ToByteArray(bytes));
  obj.Deserialize(in);
}

}  // namespace ardel::game::testing
