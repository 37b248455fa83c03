// The window's title on the recording context: its middle 14 below the
// window's top by default, or in the middle of the table's title band.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "game/forms/layout/LayoutScreen.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

namespace layout_title_test {

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;

constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::WINDOW, .parent = 2, .width = 180, .height = 90, .text = u"題"},
};
const Layout kDefaultBand{
    .name = u"DefaultBand", .elements = kRows, .elementCount = CountOf(kRows), .windowWidth = 180, .windowHeight = 90};
const Layout kLowBand{.name = u"LowBand",
                      .elements = kRows,
                      .elementCount = CountOf(kRows),
                      .windowWidth = 180,
                      .windowHeight = 90,
                      .titleHeight = 20};

class Titled : public LayoutScreen {
 public:
  explicit Titled(const Layout& layout) : LayoutScreen(layout) {}
};

using LayoutTitleTest = CommonScreenTest;

TEST_F(LayoutTitleTest, TheTitleIsCentredInItsBand) {
  struct Case {
    const Layout* layout;
    float middle;
  } cases[] = {{&kDefaultBand, 14}, {&kLowBand, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(String(c.layout->name).ToUtf8());
    auto s = Open<Titled>(*c.layout);
    stage::ui::RecordingGraphics rg;
    BeginFrame();
    s->Draw(rg);
    // The title's strokes (its outline around it): their top, half the
    // title's 12-pixel font above its middle.
    float sum = 0;
    int n = 0;
    for (const auto& call : rg.Calls()) {
      float x = 0, y = 0;
      if (call.rfind("DrawString(題,", 0) == 0 &&
          std::sscanf(call.c_str() + std::string("DrawString(題,").size(), "%f,%f", &x, &y) == 2)
        sum += y, ++n;
    }
    ASSERT_GT(n, 0) << "the title was drawn";
    EXPECT_FLOAT_EQ(sum / static_cast<float>(n), static_cast<float>(s->Elem(3).y) + c.middle - 6);
  }
}

}  // namespace layout_title_test
