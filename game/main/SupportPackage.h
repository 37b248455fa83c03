// The support package: what the support screen uploads (the information
// text and the package of save records, cut into items) and how a package
// fetched back by an inquiry code is read and checked before anything of
// it is written.
//
// A package is "save", the byte '0', the sender's application type, the kind
// as a signed byte (-1 the whole store, -2 the two scratch pads, 0 or more a
// single game) and then blocks: a 32-bit big-endian length and that many
// bytes, -1 with no bytes for a missing value. Anything that does not begin
// with "save" (or is shorter than 7 bytes) is a bare game record.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::game {

// One upload item: its bytes, file name and index text.
struct SupportItem {
  ByteArray bytes;
  String file;
  String index;
};

class SupportPackage {
 public:
  SupportPackage() = delete;

  static constexpr int32_t KIND_ALL = -1;
  static constexpr int32_t KIND_SCRATCH = -2;
  // The most bytes one request carries or answers.
  static constexpr int32_t CHUNK_SIZE = 5120000;
  // The largest package a download accepts.
  static constexpr int32_t MAX_PACKAGE_SIZE = 16 * 1024 * 1024;
  static constexpr int32_t HEADER_SIZE = 7;

  // "system", "all", or "save"/"auto" and the slot number (command ids 10
  // to 19 are "auto").
  static String PackageName(int32_t id);
  // The game slot (1 or 2) a single-game command names: id modulo 10, plus 1.
  static int32_t SlotOf(int32_t id) { return id % 10 + 1; }
  // The record of store 0 that a single-game package carries and is
  // written back to: the named slot's game for slots 1 and 2; a slot above
  // them has no record of its own, and its package is the first slot's game.
  static int32_t GameRecordOf(int32_t id);
  // "dev=", "ver=", "err=" and the package name, joined by line feeds, no
  // line feed at the end.
  static String InfoText(const String& device, int32_t version, const String& errorLog, const String& name);
  // The error log as it is sent: absolute paths cut to their last part and
  // the user's names replaced by "<user>". `userNames` are the names to hide
  // (the login name, the home folder's name).
  static String CleanErrorLog(const String& log, const std::vector<String>& userNames);
  // The login and home-folder names of this user.
  static std::vector<String> UserNames();
  // The local date and time of the program's clock as "2026.12.19_23.05.09",
  // the stamp both the support transfer and the legacy upload send.
  static String DateStamp();

  // "save", '0', the application type, the kind, then one block for each of
  // `blocks` (an absent entry is a missing value).
  static ByteArray Pack(int32_t appliType, int32_t kind, const std::vector<ByteArray>& blocks);
  // The information item first, then the package in items of CHUNK_SIZE.
  static std::vector<SupportItem> Items(const ByteArray& info, const ByteArray& package,
                                        int32_t chunkSize = CHUNK_SIZE);

  // A package read whole: the kind and every block (absent for a missing
  // value). Bare records come back as kind 0 with one block and `bare` set.
  struct Contents {
    int32_t kind = 0;
    bool bare = false;
    std::vector<ByteArray> blocks;
  };
  // Fails with an IOException when a block or its length is cut short or a
  // length is negative (other than -1).
  static Contents Read(const ByteArray& data);
};

}  // namespace ardel::game
