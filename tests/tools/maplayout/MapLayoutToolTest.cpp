// The map source converter: cells in the layout's six fields, buildings on
// their base cells with their facing, and the refusals of a bad source.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/maplayout/MapLayoutTool.h"

namespace ardel::tools::maplayout {
namespace {

const char* kSource =
    "# two by two\n"
    "size 2 2\n"
    "ground . 0\n"
    "ground = 1\n"
    "[ground]\n"
    ".=\n"
    "==\n"
    "[height]\n"
    "01\n"
    "00\n"
    "[lock]\n"
    "..\n"
    ".3\n"
    "[buildings]\n"
    "3000 1 1 BL\n";

TEST(MapLayoutToolTest, WritesOneLinePerCellRowByRow) {
  EXPECT_EQ(Convert(kSource),
            "2\t2\n"
            "0\t-1,-1\t0\t0\t-1\t0\n"
            "1\t-1,-1\t0\t0\t-1\t1\n"
            "1\t-1,-1\t0\t0\t-1\t0\n"
            "1\t3000,-1\t1\t1\t3\t0\n");
}

TEST(MapLayoutToolTest, BadSourcesNameTheirLine) {
  const struct {
    std::string from, to, message;
  } cases[] = {
      {".=\n==\n[height]", ".x\n==\n[height]", "line 6"},
      {"01\n00\n", "01\n0\n", "line 10"},
      {"3000 1 1 BL", "3000 1 1 UP", "line 15"},
      {"3000 1 1 BL", "3000 5 1 BL", "line 15"},
      {"size 2 2", "size 0 2", "line 2"},
  };
  for (const auto& c : cases) {
    std::string source = kSource;
    source.replace(source.find(c.from), c.from.size(), c.to);
    try {
      Convert(source);
      ADD_FAILURE() << c.to;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ardel::tools::maplayout
