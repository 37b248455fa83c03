// Outlined, shadowed and width-limited text: how many copies are drawn and
// where, the ring dropped on dense displays, and the band of a negative width.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/graphics/services/GuiLabelServices.h"

namespace ardel::stage::ui {
namespace {

struct Labels : GuiLabelServices {
  std::vector<GuiLabel> drawn;
  void DrawLabel(const GuiLabel& label) override { drawn.push_back(label); }
};

struct Box {
  float x, y, width;
  int32_t h, color, anchor;
};
struct Layout : FontLayoutServices {
  std::vector<Box> boxes;
  float DrawBox(Graphics&, const String&, float x, float y, float width, int32_t h, int32_t color, int32_t,
                int32_t anchor) override {
    boxes.push_back({x, y, width, h, color, anchor});
    return width / 2;
  }
};

struct DenseDisplay : FontEngineServices {
  float dpi = 96;
  float Dpi() override { return dpi; }
};

class GraphicsTextDecorTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Graphics::SetOutlineQuality(0);
    Graphics::SetOutlineWidth(1);
  }
  std::shared_ptr<Labels> labels_ = std::make_shared<Labels>();
  std::shared_ptr<Layout> layout_ = std::make_shared<Layout>();
  std::shared_ptr<DenseDisplay> display_ = std::make_shared<DenseDisplay>();
  ScopedService<GuiLabelServices> labelScope_{labels_};
  ScopedService<FontLayoutServices> layoutScope_{layout_};
  ScopedService<FontEngineServices> engineScope_{display_};
};

TEST_F(GraphicsTextDecorTest, BoldTextMakesEightCopiesAndTheText) {
  Graphics g;
  g.SetColor(Graphics::WHITE);
  EXPECT_EQ(g.DrawTextBold(u"x", 10, 20, 100, Graphics::RED, 16 | 1), 50);
  ASSERT_EQ(layout_->boxes.size(), 9u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(layout_->boxes[i].color, Graphics::RED);
  EXPECT_EQ(layout_->boxes[0].x, 9);
  EXPECT_EQ(layout_->boxes[0].y, 19);
  EXPECT_EQ(layout_->boxes[8].x, 10);
  EXPECT_EQ(layout_->boxes[8].color, Graphics::WHITE);
  // Middle anchor with an odd used size moves up by the integer half and keeps the anchor.
  layout_->boxes.clear();
  g.PushFont(25);
  g.DrawTextBold(u"x", 10, 20, 100, Graphics::RED, 33);
  EXPECT_EQ(layout_->boxes.back().y, 8);
  EXPECT_EQ(layout_->boxes.back().anchor, 33);
}

TEST_F(GraphicsTextDecorTest, DenseDisplaysDropARing) {
  struct Case {
    float dpi;
    int32_t quality;
    size_t draws;
  } cases[] = {{96, 0, 9}, {96, 1, 17}, {320, 1, 9}, {320, 0, 9}};
  for (const Case& c : cases) {
    display_->dpi = c.dpi;
    Graphics::SetOutlineQuality(c.quality);
    labels_->drawn.clear();
    Graphics g;
    g.DrawStringBold(u"x", 50, 50, Graphics::RED);
    EXPECT_EQ(labels_->drawn.size(), c.draws) << c.dpi << " " << c.quality;
  }
  labels_->drawn.clear();
  Graphics g;
  g.DrawStringShadow(u"x", 50, 50, Graphics::RED);
  ASSERT_EQ(labels_->drawn.size(), 4u);
  EXPECT_EQ(labels_->drawn[0].x, 51);
  EXPECT_EQ(labels_->drawn[1].y, 51);
}

TEST_F(GraphicsTextDecorTest, NegativeWidthLaysOutInTheBandToTheLeft) {
  Graphics g;
  g.DrawText(u"text", 200, 0, -100, 16 | 1);
  ASSERT_EQ(layout_->boxes.size(), 1u);
  EXPECT_EQ(layout_->boxes[0].x, 100);
  EXPECT_EQ(layout_->boxes[0].width, 100);
  // No vertical bit: the layout centres the block itself.
  g.DrawText(u"text", 0, 0, 100, 1);
  EXPECT_EQ(layout_->boxes[1].anchor, 33);
}

}  // namespace
}  // namespace ardel::stage::ui
