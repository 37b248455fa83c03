// A folder of this run for the targets whose readers read files.
#pragma once

#include <filesystem>
#include <string>

namespace ardel::fuzz {

// "<prefix><process id>", fresh and empty, in memory when the system has a
// memory file system (every write of the readers is flushed); removed at
// exit. Folders of the prefix that runs stopped by the fuzzer (a crash, a
// timeout) left behind are removed once their process is gone.
std::filesystem::path RunFolder(const std::string& prefix);

}  // namespace ardel::fuzz
