// The kept inputs of a target: tests/fuzz/inputs/<target>/*.hex, each the
// bytes as hexadecimal digits (blanks and line breaks ignored, "#" starts a
// comment to the end of its line). Reproducers of faults found by fuzzing
// are kept there, so every build replays them.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Array.h"

namespace ardel::fuzz {

// The bytes of one kept input; a malformed file stops the program.
ByteArray ReadHexInput(const std::filesystem::path& file);

// The kept inputs of `target` under `folder` in file-name order, with their
// paths; none when the target has no folder.
std::vector<std::pair<std::filesystem::path, ByteArray>> KeptInputs(const std::filesystem::path& folder,
                                                                    const std::string& target);

}  // namespace ardel::fuzz
