// The screen text object's drawing rules on a recording context: which of
// the block draw and the one-shot cached draw each combination of options
// takes, the bold copy beneath the text, and the page count.
#include "game/forms/widgets/MyTextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "tests/framework/text/rich/TextLayoutFixture.h"

namespace ardel::RuDoviRediro {
namespace {

// Draws short texts onto a recording graphics object and reads the recorded calls back as strings,
// so a test can compare text, y and colour in drawing order. Text() builds a layout whose text is
// already revealed, the test sets options and calls Draw, and Drawn() turns the log into strings.
// Drawn() also empties the log, so each check sees only what was drawn since the one before. The
// layout cache is static and outlives a single layout, which is why cases that look into it clear
// it first.
constexpr int32_t kOwn = static_cast<int32_t>(0xFF102030u);
constexpr int32_t kBold = static_cast<int32_t>(0xFF00FF00u);

class MyTextLayoutTest : public stage::ui::TextLayoutTest {
 protected:
  std::unique_ptr<MyTextLayout> Text(const char16_t* text, float w = 100, float h = 40) {
    auto l = std::make_unique<MyTextLayout>(false, true);
    l->SetFontSize(10);
    l->SetSize(w, h);
    l->SetColor(kOwn);
    l->SetText(text);
    l->Flush();
    return l;
  }
  // The texts drawn since the last call, with their y and colour.
  std::vector<std::string> Drawn() {
    std::vector<std::string> out;
    for (const auto& call : g_.Calls()) {
      if (call.rfind("DrawString(", 0) != 0) continue;
      // The text ends at the first comma and y lies between the second and third, so a text with a
      // comma of its own would be cut in the wrong place. 11 is the length of "DrawString(".
      const size_t a = call.find(','), b = call.find(',', a + 1), c = call.find(',', b + 1);
      out.push_back(call.substr(11, a - 11) + "@" + call.substr(b + 1, c - b - 1) + " " +
                    call.substr(call.find(')') + 2, 8));
    }
    g_.ClearCalls();
    return out;
  }
  stage::ui::RecordingGraphics g_;
};

TEST_F(MyTextLayoutTest, EachCombinationOfOptionsTakesItsOwnRule) {
  struct Case {
    const char* name;
    bool shadow, typewriter;
    int32_t bold, scroll;
    std::vector<std::string> drawn;
    bool oneShot;  // through the shared cache
  };
  const std::string own = "ff102030", bold = "ff00ff00";
  // clang-format off
  const Case cases[] = {
      {"plain", false, false, -1, -1, {"abc@0 " + own}, true},
      {"bold without shadow", false, false, kBold, -1, {"abc@0 " + own}, false},
      {"shadow without bold", true, false, -1, -1, {"abc@0 " + own}, true},
      {"bold with shadow", true, false, kBold, -1, {"abc@0.5 " + bold, "abc@0 " + own}, true},
      {"typewriter", false, true, -1, -1, {"abc@0 " + own}, false},
      {"scroll ignores the rest", true, true, kBold, 0, {"abc@0 " + own}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // All cases share text, size and colour, so the entry left by "plain" would otherwise be found
    // in "bold without shadow", which must not be cached.
    stage::ui::TextLayout::ClearCache();
    auto l = Text(u"abc");
    l->SetIsShadow(c.shadow);
    l->SetIsOneCharacterAtATime(c.typewriter);
    l->Draw(g_, 0, 0, c.bold, c.scroll);
    EXPECT_EQ(Drawn(), c.drawn) << c.name;
    const String text = u"abc";
    const bool cached = stage::ui::TextLayout::SearchCache(text, stage::ui::TextLayout::HashCode(text), 100, 40, kOwn,
                                                           l->GetLineSpace(), l->GetAnchor(), g_.GetFont().GetSize(),
                                                           g_.GetScale()) != nullptr;
    EXPECT_EQ(cached, c.oneShot) << c.name;
  }
}

TEST_F(MyTextLayoutTest, ARevealingTextShowsWhollyOnlyThroughTheShadowedBoldDraw) {
  auto l = std::make_unique<MyTextLayout>(false, true);
  l->SetFontSize(10);
  l->SetSize(100, 40);
  l->SetColor(kOwn);
  l->SetText(u"abcd");  // not flushed: nothing revealed yet
  l->SetIsOneCharacterAtATime(true);
  l->Draw(g_, 0, 0);
  EXPECT_TRUE(Drawn().empty());
  // One-character mode stays on; shadow together with a bold colour is enough to draw all four
  // characters, the bold copy first and half a pixel lower.
  l->SetIsShadow(true);
  l->Draw(g_, 0, 0, kBold);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"abcd@0.5 ff00ff00", "abcd@0 ff102030"}));
}

TEST_F(MyTextLayoutTest, PagesAreBoxHighSlicesOfTheLaidOutText) {
  auto lines = [](int n) {
    std::u16string t;
    for (int i = 0; i < n; ++i) t += i ? u"<br>a" : u"a";
    return t;
  };
  struct Case {
    int lines;
    float box;
    int32_t pages;
  };
  // 25 lines are 250 pixels and 20 lines are 200, and both give 3 pages in a box of 100: an exact
  // fit counts one more than the quotient 2. A box of zero or negative height gives 1.
  for (Case c : {Case{25, 100, 3}, Case{20, 100, 3}, Case{25, 0, 1}, Case{3, -1, 1}}) {
    auto l = Text(lines(c.lines).c_str(), 100, c.box);
    ASSERT_EQ(l->GetHeight(), c.lines * 10) << "ten pixels a line";
    EXPECT_EQ(l->GetMaxPage(), c.pages) << c.lines << " lines in " << c.box;
  }
}

}  // namespace
}  // namespace ardel::RuDoviRediro
