// A stand-in "xdg-open" first on the search path for as long as it lives:
// each call appends what the shell's printf makes of the given arguments to
// the file "opened" in a folder of its own. The log's lines are collected
// meanwhile.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/io/runtime/Log.h"

namespace ardel::testing {

struct LogLines : stage::util::DebugLogSink {
  std::vector<std::string> lines;
  void Write(const String& entry) override { lines.push_back(entry.ToUtf8()); }
  bool Has(const std::string& part) const {
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

class StandInOpener {
 public:
  // `printfArguments` are shell words, e.g. "'%s\\n' \"$1\"".
  StandInOpener(const std::string& name, const std::string& printfArguments)
      : folder_(std::filesystem::temp_directory_path() / ("ardel-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    const auto script = folder_ / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf " << printfArguments << " >> \"" << (folder_ / "opened").string()
                          << "\"\n";
    ::chmod(script.c_str(), 0755);
    if (const char* p = std::getenv("PATH")) path_ = p;
    ::setenv("PATH", (folder_.string() + ":" + path_).c_str(), 1);
    stage::util::Log::SetDebugLogSink(sink_);
  }
  ~StandInOpener() {
    stage::util::Log::SetDebugLogSink(nullptr);
    ::setenv("PATH", path_.c_str(), 1);
    std::filesystem::remove_all(folder_);
  }
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // What the stand-in was given so far.
  std::string Opened() const {
    std::ifstream in(folder_ / "opened");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  const std::filesystem::path& Folder() const { return folder_; }
  const LogLines& Log() const { return *sink_; }

 private:
  std::filesystem::path folder_;
  std::string path_;
  std::shared_ptr<LogLines> sink_ = std::make_shared<LogLines>();
};

}  // namespace ardel::testing
