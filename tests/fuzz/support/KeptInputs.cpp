// Reading the kept inputs of the fuzz targets.
#include "tests/fuzz/support/KeptInputs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace ardel::fuzz {

namespace {
// Answers -1 for anything else, since 0 is a digit's value.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

ByteArray ReadHexInput(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<uint8_t> bytes;
  // The first digit of a pair waiting for its second, or -1 when none waits.
  int high = -1;
  bool comment = false;
  for (char c : text) {
    if (comment) {
      // The line break ends the comment and is dropped with it.
      comment = c != '\n';
      continue;
    }
    if (c == '#') {
      comment = true;
      continue;
    }
    // Leaves a waiting digit alone, so a pair may be split: "4 f" reads like "4f".
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    const int v = HexValue(c);
    if (v < 0) {
      std::fprintf(stderr, "%s: not a hexadecimal digit: '%c'\n", file.c_str(), c);
      std::exit(2);
    }
    if (high < 0) {
      high = v;
    } else {
      // "4f" gives 4 * 16 + 15 = 79.
      bytes.push_back(static_cast<uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  if (high >= 0) {
    std::fprintf(stderr, "%s: odd number of hexadecimal digits\n", file.c_str());
    std::exit(2);
  }
  return ByteArray::FromVector(bytes);
}

std::vector<std::pair<std::filesystem::path, ByteArray>> KeptInputs(const std::filesystem::path& folder,
                                                                    const std::string& target) {
  std::vector<std::pair<std::filesystem::path, ByteArray>> inputs;
  const std::filesystem::path dir = folder / target;
  std::error_code ec;
  // With the error code, a missing folder answers false instead of throwing, and the target simply
  // has no kept inputs.
  if (!std::filesystem::is_directory(dir, ec)) return inputs;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".hex") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes every replay run alike.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) inputs.emplace_back(file, ReadHexInput(file));
  return inputs;
}

}  // namespace ardel::fuzz
