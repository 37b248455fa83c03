// A debug-log sink that records the entries, installed for one test and
// removed again with the configuration's defaults restored.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::testing {

class RecordingLog : public stage::util::DebugLogSink {
 public:
  void Write(const String& entry) override {
    std::lock_guard<std::mutex> hold(lock_);
    entries_.push_back(entry.ToUtf8());
  }
  std::vector<std::string> Entries() {
    std::lock_guard<std::mutex> hold(lock_);
    return entries_;
  }
  void Clear() {
    std::lock_guard<std::mutex> hold(lock_);
    entries_.clear();
  }

  // Installs a fresh recording sink over the configuration's defaults.
  static std::shared_ptr<RecordingLog> Install() {
    stage::Config::ResetToDefaults();
    auto sink = std::make_shared<RecordingLog>();
    stage::util::Log::SetDebugLogSink(sink);
    return sink;
  }
  // Back to the standard sink and the defaults.
  static void Remove() {
    stage::util::Log::SetDebugLogSink(nullptr);
    stage::Config::ResetToDefaults();
  }

 private:
  std::mutex lock_;
  std::vector<std::string> entries_;
};

}  // namespace ardel::testing
