// The services' error codes by number and by name.
#include "framework/online/ErrorCode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using ardel::stage::system::ErrorCode;

namespace {

// Each row is checked in both directions, name to number and number to name, so a swapped pair
// cannot pass.
TEST(ErrorCodeTest, EachCodeHasItsNumberAndItsName) {
  struct Case {
    const char* name;
    int32_t code;
  } cases[] = {{"ERROR_NG", 1},
               {"ERROR_MAINTENANCE", 2},
               {"ERROR_CHECK_SUM", 3},
               {"ERROR_VERSIONUP", 4},
               {"ERROR_PARAM_MISSING", 5},
               {"ERROR_PARAM_NG", 6},
               {"ERROR_USER_AGENT", 7},
               {"ERROR_WRITE_FILE", 9},
               {"ERROR_READ_FILE", 10},
               {"ERROR_MAKE_DIR", 11},
               {"ERROR_DB_CONNECT", 100},
               {"ERROR_DB_TRANSACTION", 101},
               {"ERROR_DB_COMMIT", 102},
               {"ERROR_DB_ROLLBACK", 103},
               {"ERROR_DB_QUERY", 104},
               {"ERROR_FRIEND_FULL", 200},
               {"ERROR_FRIEND_APPLY_FULL", 201},
               {"ERROR_FRIEND_ALREADY_APPLY", 202},
               {"ERROR_FRIEND_ALREADY_FRIEND", 203},
               {"ERROR_FRIEND_SEARCH_NOT_FOUND", 204},
               {"ERROR_FRIEND_FAILE_APPROBE", 205},
               {"ERROR_FRIEND_CONNECTION", 206},
               {"ERROR_GIFT_NOT_FOUND", 210}};
  // A set drops repeated numbers. Its size matches ALL only if no row is doubled and none is
  // absent, so a code added to ALL needs a row here too.
  std::set<int32_t> codes;
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorCode::CodeOf(c.name), c.code) << c.name;
    EXPECT_EQ(std::string(ErrorCode::NameOf(c.code)), c.name) << c.code;
    codes.insert(c.code);
  }
  EXPECT_EQ(codes.size(), ErrorCode::ALL.size()) << "every code once";
  // Checked while compiling, which also requires CodeOf to stay usable in constant expressions.
  static_assert(ErrorCode::CodeOf("ERROR_MAINTENANCE") == ErrorCode::ERROR_MAINTENANCE);
  // These numbers lie in the gaps and next to the ends of the groups, such as 8 between 7 and 9,
  // or 99 and 105 around 100 to 104.
  for (int32_t none : {0, 8, 12, 99, 105, 207, 211, -98}) EXPECT_TRUE(ErrorCode::NameOf(none).empty()) << none;
  // An unknown name gives 0, which is itself no code and has no name.
  EXPECT_EQ(ErrorCode::CodeOf("ERROR_UNKNOWN"), 0);
}

}  // namespace
