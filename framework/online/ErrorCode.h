// The numbered error codes that the maker's services answer with (the number
// after "NG" in an error reply), by name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace ardel::stage::system {

// Pairs the constants with a two-way lookup: NameOf and CodeOf both walk ALL from the front, so a
// code missing from that table has no name even if its constant exists. Both are constexpr and can
// run at compile time.
class ErrorCode {
 public:
  ErrorCode() = delete;

  static constexpr int32_t ERROR_NG = 1;
  static constexpr int32_t ERROR_MAINTENANCE = 2;
  static constexpr int32_t ERROR_CHECK_SUM = 3;
  static constexpr int32_t ERROR_VERSIONUP = 4;
  static constexpr int32_t ERROR_PARAM_MISSING = 5;
  static constexpr int32_t ERROR_PARAM_NG = 6;
  static constexpr int32_t ERROR_USER_AGENT = 7;
  // 8 has no constant, so NameOf(8) gives an empty name.
  static constexpr int32_t ERROR_WRITE_FILE = 9;
  static constexpr int32_t ERROR_READ_FILE = 10;
  static constexpr int32_t ERROR_MAKE_DIR = 11;
  // The numbers come in groups: general ones up to 11, database ones from 100, friend ones from
  // 200 and the gift one at 210.
  static constexpr int32_t ERROR_DB_CONNECT = 100;
  static constexpr int32_t ERROR_DB_TRANSACTION = 101;
  static constexpr int32_t ERROR_DB_COMMIT = 102;
  static constexpr int32_t ERROR_DB_ROLLBACK = 103;
  static constexpr int32_t ERROR_DB_QUERY = 104;
  static constexpr int32_t ERROR_FRIEND_FULL = 200;
  static constexpr int32_t ERROR_FRIEND_APPLY_FULL = 201;
  static constexpr int32_t ERROR_FRIEND_ALREADY_APPLY = 202;
  static constexpr int32_t ERROR_FRIEND_ALREADY_FRIEND = 203;
  static constexpr int32_t ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
  static constexpr int32_t ERROR_FRIEND_FAILE_APPROBE = 205;
  static constexpr int32_t ERROR_FRIEND_CONNECTION = 206;
  // A code added here also needs a row in ALL and a larger array size. One row too many does not
  // compile, while a size set too large adds rows with an empty name and code 0.
  static constexpr int32_t ERROR_GIFT_NOT_FOUND = 210;

  // Every code with its name, in number order.
  static constexpr std::array<std::pair<std::string_view, int32_t>, 23> ALL{{
      {"ERROR_NG", ERROR_NG},
      {"ERROR_MAINTENANCE", ERROR_MAINTENANCE},
      {"ERROR_CHECK_SUM", ERROR_CHECK_SUM},
      {"ERROR_VERSIONUP", ERROR_VERSIONUP},
      {"ERROR_PARAM_MISSING", ERROR_PARAM_MISSING},
      {"ERROR_PARAM_NG", ERROR_PARAM_NG},
      {"ERROR_USER_AGENT", ERROR_USER_AGENT},
      {"ERROR_WRITE_FILE", ERROR_WRITE_FILE},
      {"ERROR_READ_FILE", ERROR_READ_FILE},
      {"ERROR_MAKE_DIR", ERROR_MAKE_DIR},
      {"ERROR_DB_CONNECT", ERROR_DB_CONNECT},
      {"ERROR_DB_TRANSACTION", ERROR_DB_TRANSACTION},
      {"ERROR_DB_COMMIT", ERROR_DB_COMMIT},
      {"ERROR_DB_ROLLBACK", ERROR_DB_ROLLBACK},
      {"ERROR_DB_QUERY", ERROR_DB_QUERY},
      {"ERROR_FRIEND_FULL", ERROR_FRIEND_FULL},
      {"ERROR_FRIEND_APPLY_FULL", ERROR_FRIEND_APPLY_FULL},
      {"ERROR_FRIEND_ALREADY_APPLY", ERROR_FRIEND_ALREADY_APPLY},
      {"ERROR_FRIEND_ALREADY_FRIEND", ERROR_FRIEND_ALREADY_FRIEND},
      {"ERROR_FRIEND_SEARCH_NOT_FOUND", ERROR_FRIEND_SEARCH_NOT_FOUND},
      {"ERROR_FRIEND_FAILE_APPROBE", ERROR_FRIEND_FAILE_APPROBE},
      {"ERROR_FRIEND_CONNECTION", ERROR_FRIEND_CONNECTION},
      {"ERROR_GIFT_NOT_FOUND", ERROR_GIFT_NOT_FOUND},
  }};

  // The name of `code` (empty for a code of no name), and the code of a
  // name (0 for none).
  static constexpr std::string_view NameOf(int32_t code) {
    for (const auto& [name, c] : ALL) {
      // The view points into a string literal, so it stays valid for the whole run. NameOf(204)
      // gives ERROR_FRIEND_SEARCH_NOT_FOUND.
      if (c == code) return name;
    }
    return {};
  }
  static constexpr int32_t CodeOf(std::string_view name) {
    for (const auto& [n, c] : ALL) {
      // The whole name must match, case included: "ERROR_MAKE_DIR" gives 11, "MAKE_DIR" gives 0.
      if (n == name) return c;
    }
    // No constant is 0, so the result cannot be taken for a real code.
    return 0;
  }
};

}  // namespace ardel::stage::system
