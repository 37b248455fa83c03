// The text flags of the layout tables: a label drawn in its key frame's
// colour (and in its own fill colour where no key frame covers the frame),
// a label drawn in the colour an int field holds, and a timed text that
// never shows the blinking arrow once it is uncovered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/graphics/Image.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/Texture.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/layout/Res.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;
using namespace ardel::game::layout;

namespace layout_text_flags_test {

enum : int16_t { F_RGB = 0 };

// clang-format off
constexpr Element kRows[] = {
    {.uid = 2, .kind = KIND::ROOT, .width = 240, .height = 240},
    {.uid = 3, .kind = KIND::TEXT, .parent = 2, .dx = 10, .dy = 10, .text = u"keyed",
     .boxFill = static_cast<int32_t>(0xFF0000FFu), .keyTextColor = true},
    {.uid = 4, .kind = KIND::TEXT, .parent = 2, .dx = 10, .dy = 30, .text = u"field", .colorRef = {F_RGB}},
    {.uid = 5, .kind = KIND::TEXT_LAYOUT, .parent = 2, .dx = 10, .dy = 50, .width = 100, .height = 20,
     .text = u"arrow", .reveal = REVEAL::TIMED},
    {.uid = 6, .kind = KIND::TEXT_LAYOUT, .parent = 2, .dx = 10, .dy = 80, .width = 100, .height = 20,
     .text = u"plain", .reveal = REVEAL::TIMED, .noEndArrow = true},
};
// clang-format on
constexpr layout::Key kKeys[] = {
    {.uid = 3, .start = 0, .length = 1, .red = 255, .green = 0, .blue = 0},
    {.uid = 3, .start = 1, .length = 2, .red = 128, .green = 128, .blue = 128},
};
constexpr Layout kFlags{.name = u"Flags",
                        .elements = kRows,
                        .elementCount = CountOf(kRows),
                        .timeLineLength = 4,
                        .keys = kKeys,
                        .keyCount = CountOf(kKeys)};

class FlagsScreen : public LayoutScreen {
 public:
  FlagsScreen() : LayoutScreen(kFlags) { Bind(F_RGB, rgb); }
  int32_t rgb = 0x00FF00;
};

// Counts the look-ups of the blinking arrow's picture, which only a drawn
// arrow asks for.
class ArrowCount : public FakeSaveData {
 public:
  int arrows = 0;
  std::shared_ptr<stage::ui::Image> GetFormEditorImage(int32_t id) override {
    if (id == Res::RESFORMEDITOR_IMG::LABEL_ARROW) ++arrows;
    return FakeSaveData::GetFormEditorImage(id);
  }
};

class LayoutTextFlagsTest : public CommonScreenTest {};

TEST_F(LayoutTextFlagsTest, LabelsTakeTheirKeyFramesOrTheirFieldsColour) {
  auto s = Open<FlagsScreen>();
  struct Case {
    int32_t frame, rgb;
    const char* keyed;  // the keyed label's colour
    const char* field;  // the field's label colour
  } cases[] = {{0, 0x00FF00, "ffff0000", "ff00ff00"},
               {1, 0x123456, "ff808080", "ff123456"},
               {3, 0xFF0000, "ff0000ff", "ffff0000"}};
  for (const Case& c : cases) {
    s->SetCurrentTimeLineFrame(c.frame, false);
    s->rgb = c.rgb;
    stage::ui::RecordingGraphics rg;
    s->Draw(rg);
    std::string keyed, field;
    for (const auto& call : rg.Calls()) {
      if (call.rfind("DrawString(keyed,", 0) == 0) keyed = call.substr(call.find(") ") + 2, 8);
      if (call.rfind("DrawString(field,", 0) == 0) field = call.substr(call.find(") ") + 2, 8);
    }
    EXPECT_EQ(keyed, c.keyed) << c.frame;
    EXPECT_EQ(field, c.field) << c.frame;
  }
}

TEST_F(LayoutTextFlagsTest, ATimedTextWithoutTheArrowNeverAsksForIt) {
  struct Case {
    bool hideArrowText;
    bool asked;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    auto counting = std::make_shared<ArrowCount>();
    ScopedService<GameDataServices> scope{counting};
    auto s = Open<FlagsScreen>();
    // Only one of the two timed texts is drawn, both shown whole at once.
    s->Elem(c.hideArrowText ? 5 : 6).isVisible = false;
    s->Elem(5).labelStartTime = s->Elem(6).labelStartTime = -2;
    counting->arrows = 0;
    for (int i = 0; i < 25; ++i) Frame(*s);
    EXPECT_EQ(counting->arrows > 0, c.asked) << c.hideArrowText;
  }
}

}  // namespace layout_text_flags_test
