// Text flags of the layout table: a long field filling "<0>", numbers with
// thousands separators, a timed text uncovered over its own time, and a
// typing text that leaves input on.
#include <gtest/gtest.h>

#include "game/forms/layout/LayoutScreen.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

namespace layout_text_fields_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;

namespace {

enum : int16_t { F_LONG = 0, F_INT = 1 };

constexpr const char16_t* kLong = u"とても長い文がひとつずつ出てきます。とても長い文がひとつずつ出てきます。";

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::TEXT_LAYOUT, .parent = 2, .width = 100, .height = 20, .text = u"<0>pt",
     .args = {{F_LONG}}, .comma = true},
    {.uid = 4, .kind = KIND::TEXT_LAYOUT, .parent = 2, .dy = 20, .width = 100, .height = 20, .text = u"<0>",
     .args = {{F_INT}}},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 2, .dy = 40, .width = 100, .height = 20, .text = u"timed",
     .reveal = REVEAL::TIMED, .revealMillis = 1500},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 2, .dy = 60, .width = 100, .height = 20,
     .text = kLong, .reveal = REVEAL::TYPING, .speed = 20, .inputWhileTyping = true},
};
// clang-format on
constexpr Layout kFlags{.name = u"TextFlagsLayout", .elements = kRows, .elementCount = CountOf(kRows)};

class FlagsScreen : public LayoutScreen {
 public:
  int64_t total = 0;
  int32_t plain = 0;
  FlagsScreen() : LayoutScreen(kFlags) {
    Bind(F_LONG, total);
    Bind(F_INT, plain);
  }
};

using LayoutTextFieldsTest = CommonScreenTest;

TEST_F(LayoutTextFieldsTest, LongFieldsAndThousandsSeparators) {
  auto s = Open<FlagsScreen>();
  struct Case {
    int64_t total;
    int32_t plain;
    const char *shown, *plainShown;
  } cases[] = {{0, 0, "0pt", "0"},
               {1234567, 1234567, "1,234,567pt", "1234567"},
               {-9876, -9876, "-9,876pt", "-9876"},
               {int64_t{5000000000}, 7, "5,000,000,000pt", "7"}};
  for (const auto& c : cases) {
    s->total = c.total, s->plain = c.plain;
    Frame(*s);
    EXPECT_EQ(s->Elem(3).cache.shown.ToUtf8(), c.shown);
    EXPECT_EQ(s->Elem(4).cache.shown.ToUtf8(), c.plainShown);
  }
}

// The timed text is still uncovering after 1 000 ms and whole after
// 1 500; the typing text leaves input on while it types.
TEST_F(LayoutTextFieldsTest, ATimedTextsOwnTimeAndATypingTextThatLeavesInputOn) {
  auto s = Open<FlagsScreen>();
  s->Elem(5).labelStartTime = host->now;
  struct Case {
    int64_t at;
    bool gated;
  } cases[] = {{1000, true}, {1499, true}, {1500, false}};
  const int64_t start = host->now;
  for (const auto& c : cases) {
    host->now = start + c.at;
    BeginFrame();
    s->Draw(g);
    EXPECT_EQ(s->isTouchEnableEx_, !c.gated) << c.at;
    Step(*s);
    host->NextFrameInput();
  }
  EXPECT_FALSE(s->Elem(6).textLayout->IsEnd()) << "still typing, yet input was on";
}

}  // namespace

}  // namespace layout_text_fields_test
