// Gauges: value handling, the bar's length and side, the source row of a
// kind, and the difference overlay drawn only beyond the bar. Sprites: the
// button's pressed frame between down and lost, clicks, and touch
// registration.
#include "game/forms/widgets/Gauge.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/forms/templates/SerialClassRegistry.h"
#include "tests/game/forms/ScreenFixture.h"
#include "tests/game/forms/widgets/SpriteDrawFixture.h"

namespace ardel::RuDoviRediro {
namespace {

using stage::surface::TouchComponent;
using stage::surface::TouchEvent;
using stage::ui::Image;
using stage::ui::Texture2D;
using stage::ui::TextureFormat;

std::shared_ptr<Image> Picture(int32_t w, int32_t h) {
  return std::make_shared<Image>(std::make_shared<Texture2D>(w, h, TextureFormat::ARGB32));
}

// A looping gauge keeps the part after the whole number, so 2.5 becomes 0.5 and 2.0 becomes 0, but
// exactly 1.0 stays a full bar. Other gauges cap at 1. Negative values pass through unchanged in
// both modes.
TEST(GaugeValueTest, ValuesAboveOneWrapOnlyOnLoopingGauges) {
  struct Case {
    float in;
    bool loop;
    float want;
  };
  const Case cases[] = {{1.0f, false, 1.0f}, {1.0f, true, 1.0f},   {2.5f, true, 0.5f},    {2.5f, false, 1.0f},
                        {2.0f, true, 0.0f},  {-0.5f, true, -0.5f}, {-3.0f, false, -3.0f}, {0.25f, false, 0.25f}};
  for (const Case& c : cases) {
    // The arguments are vertical or not, the number of kinds, and looping or not.
    Gauge gauge(false, 1, c.loop);
    gauge.SetValue(c.in);
    // Exact comparison is fine here, since all the inputs and results are representable in binary
    // floating point.
    EXPECT_EQ(gauge.GetValue(), c.want) << c.in << (c.loop ? " looping" : "");
  }
}

class GaugeDrawTest : public testing::SpriteDrawTest {
 protected:
  // The source v range (in texels of a 30-high image) of each piece drawn
  // since the last call, with its screen box.
  struct Piece {
    testing::DrawnBox box;
    float v0, v1;
  };
  // Collects the v ranges from the recorded draw calls first and then takes the screen boxes from
  // Drawn(), pairing the two by index. This relies on both listing the pieces in drawing order.
  std::vector<Piece> Pieces() {
    std::vector<Piece> out;
    using Kind = stage::ui::backend::RecordedCall::Kind;
    for (const auto& c : recording_->CallsOf({Kind::Draw})) {
      // Six vertices make one piece, two triangles to a rectangle. The bound leaves out an
      // incomplete group at the end instead of reading past the vertices.
      for (size_t q = 0; q + 6 <= c.vertices.size(); q += 6) {
        float v0 = 1e9f, v1 = -1e9f;
        // Taking the smallest and largest v makes the result independent of the order of the
        // vertices.
        for (size_t k = q; k < q + 6; ++k) v0 = std::min(v0, c.vertices[k].v), v1 = std::max(v1, c.vertices[k].v);
        out.push_back({{}, v0, v1});
      }
    }
    const auto boxes = Drawn();
    // The shorter list sets the limit; a piece without a matching box keeps its default one.
    for (size_t i = 0; i < out.size() && i < boxes.size(); ++i) out[i].box = boxes[i];
    return out;
  }
};

TEST_F(GaugeDrawTest, HalfABarOfAHundredWithMarginTwoIsFortyEightFromEitherSide) {
  for (bool left : {true, false}) {
    Gauge gauge;
    // The image holds one row for the frame and one for each kind. With the default single kind,
    // 20 pixels make two rows of 10, which is the gauge's height.
    gauge.SetImage(Picture(100, 20));
    gauge.SetPos(Pos(10, 30));
    gauge.SetMarginSize(2);
    gauge.SetAlignLeft(left);
    gauge.SetValue(0.5f);
    EXPECT_EQ(gauge.GetHeight(), 10) << "two rows of the image";
    gauge.Draw(*g_);
    const auto boxes = Drawn();
    ASSERT_EQ(boxes.size(), 2u) << "the frame and the bar, no overlay";
    EXPECT_FLOAT_EQ(boxes[0].x, 10);
    EXPECT_FLOAT_EQ(boxes[0].w, 100);
    // The bar is (100 - 2 * 2) * 0.5 = 48 long. From the left it starts at 10 + 2 = 12, from the
    // right at 10 + 100 - 48 - 1 = 61.
    EXPECT_FLOAT_EQ(boxes[1].x, left ? 12 : 61);
    EXPECT_FLOAT_EQ(boxes[1].w, 48);
    // The margin acts along the bar only: y and thickness are those of the frame.
    EXPECT_FLOAT_EQ(boxes[1].y, 30);
    EXPECT_FLOAT_EQ(boxes[1].h, 10);
  }
}

TEST_F(GaugeDrawTest, AKindReadsItsOwnRow) {
  // Two kinds and the frame share the 30 rows of the image, 10 each.
  Gauge gauge(false, 2);
  gauge.SetImage(Picture(64, 30));
  gauge.SetKindId(2);
  gauge.SetValue(1);
  gauge.Draw(*g_);
  const auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  // Texture v runs 0..1 over the 30 rows: the frame reads row 0, kind 2 rows 20-29.
  EXPECT_NEAR(pieces[0].v1 - pieces[0].v0, 10.0f / 30, 2e-3) << "texel edges are inset slightly";
  EXPECT_NEAR(pieces[1].v1 - pieces[1].v0, 10.0f / 30, 2e-3) << "texel edges are inset slightly";
  // Comparing the middles cancels an equal inset at both edges: 25/30 for the bar less 5/30 for
  // the frame is 20/30. The absolute value leaves the direction of v open.
  const float frameMid = (pieces[0].v0 + pieces[0].v1) / 2, barMid = (pieces[1].v0 + pieces[1].v1) / 2;
  EXPECT_NEAR(std::abs(barMid - frameMid), 20.0f / 30, 2e-3) << "two rows below the frame";
}

TEST_F(GaugeDrawTest, TheDifferenceOverlayShowsOnlyBeyondTheBar) {
  struct Case {
    float value, diff;
    bool left;
    size_t pieces;
    // Read only when three pieces are expected, so the zeros in the other rows are never compared.
    float overlayX, overlayW;
  };
  // Width 100, margin 0: the bar at 0.5 is 50 long.
  // clang-format off
  const Case cases[] = {
      {0.5f, 0.0f, true, 2, 0, 0},     // nothing set: no overlay of negative extent
      {0.5f, 0.25f, true, 2, 0, 0},    // below the bar
      {0.5f, 0.5f, true, 2, 0, 0},     // equal
      {0.5f, 0.75f, true, 3, 50, 25},  // beyond, after the bar
      {0.5f, 0.75f, false, 3, 24, 25}, // right-aligned: before the bar (x' - e)
  };
  // clang-format on
  for (const Case& c : cases) {
    Gauge gauge;
    gauge.SetImage(Picture(100, 20));
    gauge.SetAlignLeft(c.left);
    gauge.SetValue(c.value);
    // This value is measured from the gauge's start, not from the end of the bar: 0.75 over a bar
    // of 0.5 adds 25 pixels, not 75. Right-aligned, the bar starts at 100 - 50 - 1 = 49 and the
    // overlay at 49 - 25 = 24.
    gauge.SetDefValue(c.diff);
    gauge.Draw(*g_);
    const auto boxes = Drawn();
    ASSERT_EQ(boxes.size(), c.pieces) << c.diff;
    if (c.pieces == 3) {
      EXPECT_FLOAT_EQ(boxes[2].x, c.overlayX);
      EXPECT_FLOAT_EQ(boxes[2].w, c.overlayW);
      EXPECT_FLOAT_EQ(boxes[2].h, 10);
    }
  }
}

TEST_F(GaugeDrawTest, VerticalGaugesFillFromTheTopOrTheBottom) {
  for (bool top : {true, false}) {
    Gauge gauge(true, 1);
    gauge.SetImage(Picture(20, 100));
    gauge.SetPos(Pos(5, 40));
    // On a vertical gauge the left alignment means filling from the top.
    gauge.SetAlignLeft(top);
    gauge.SetValue(0.25f);
    // Vertical gauges split the image into columns instead of rows: 20 wide for the frame and one
    // kind gives 10.
    EXPECT_EQ(gauge.GetWidth(), 10);
    gauge.Draw(*g_);
    const auto boxes = Drawn();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FLOAT_EQ(boxes[1].h, 25);
    // From the bottom the bar starts at 114 and ends at 139, one pixel short of the frame's end,
    // as with right-aligned bars.
    EXPECT_FLOAT_EQ(boxes[1].y, top ? 40 : 40 + 100 - 25 - 1);
    EXPECT_FLOAT_EQ(boxes[1].w, 10);
  }
}

TEST_F(GaugeDrawTest, AnInvisibleOrImagelessGaugeDrawsNothing) {
  Gauge none;
  // A full value is set on both gauges, so the empty result cannot come from a bar of zero length.
  none.SetValue(1);
  none.Draw(*g_);
  EXPECT_TRUE(Drawn().empty());
  Gauge hidden;
  hidden.SetImage(Picture(100, 20));
  hidden.SetValue(1);
  hidden.SetVisible(false);
  hidden.Draw(*g_);
  EXPECT_TRUE(Drawn().empty());
}

class SpriteTouchTest : public game::testing::ScreenTest {
 protected:
  // Builds an event by hand, without going through the view. A sprite matches it on two things:
  // the id, which stands for the key state given to SetTouch, and the value given along with it.
  std::shared_ptr<TouchEvent> Event(int32_t type, int32_t id, int32_t value) {
    auto c = std::make_shared<TouchComponent>();
    c->id = id, c->value = value;
    return std::make_shared<TouchEvent>(type, c);
  }
};

TEST_F(SpriteTouchTest, AButtonShowsItsPressedStateFromDownUntilLostAndClicksOnClick) {
  MySprite sprite;
  sprite.SetTouch(Key::STATE::KEYCLICK, 7);
  MySprite::TouchEvents events;
  EXPECT_FALSE(sprite.Update(&events));
  // A plain (non-button) sprite never shows pressed.
  events = {Event(TouchEvent::TYPE_DOWN, 4, 7)};
  sprite.Update(&events);
  EXPECT_FALSE(sprite.IsPushing());

  // The third constructor argument makes the sprite a button.
  MySprite button(nullptr, {}, true);
  button.SetTouch(Key::STATE::KEYCLICK, 7);
  // The first event has the right id with a wrong value, the second the right value with a wrong
  // id. Neither may press the button, so both must match in the same event.
  events = {Event(TouchEvent::TYPE_DOWN, 4, 8), Event(TouchEvent::TYPE_DOWN, 5, 7)};
  EXPECT_FALSE(button.Update(&events));
  EXPECT_FALSE(button.IsPushing()) << "another value or another id";
  events = {Event(TouchEvent::TYPE_DOWN, 4, 7)};
  // Update reports clicks, not presses: a matching down changes IsPushing() but still returns
  // false.
  EXPECT_FALSE(button.Update(&events));
  EXPECT_TRUE(button.IsPushing());
  events = {Event(TouchEvent::TYPE_MOVE, 4, 7)};
  button.Update(&events);
  EXPECT_TRUE(button.IsPushing());
  events = {Event(TouchEvent::TYPE_CLICK, 4, 7)};
  EXPECT_TRUE(button.Update(&events));
  events = {Event(TouchEvent::TYPE_LOST, 4, 7)};
  button.Update(&events);
  EXPECT_FALSE(button.IsPushing());
  // A null event list is accepted and counts as no events.
  EXPECT_FALSE(button.Update(nullptr));
}

TEST_F(SpriteTouchTest, OnlyATouchableSpriteRegistersItsArea) {
  MySprite plain;
  // The last two arguments are the size, and the touch area registered further down takes its 30 x
  // 20 from them.
  plain.SetUV(0, 0, 30, 20);
  plain.SetPos(Pos(40, 50));
  EXPECT_FALSE(plain.Update(nullptr));
  plain.Draw(g);
  EXPECT_TRUE(view->Components().empty());
  MySprite::TouchEvents click{Event(TouchEvent::TYPE_CLICK, 9, -1)};
  EXPECT_FALSE(plain.Update(&click)) << "touch id MAX is never touchable";

  MySprite touchable;
  touchable.SetUV(0, 0, 30, 20);
  touchable.SetPos(Pos(40, 50));
  touchable.SetTouch(Key::STATE::CUSTOM_1, 3);
  // Draw is what registers the touch area, so an undrawn sprite would leave the view's components
  // empty here.
  touchable.Draw(g);
  ASSERT_EQ(view->Components().size(), 1u);
  const auto& c = view->Components()[0];
  EXPECT_EQ(c->id, 0);
  EXPECT_EQ(c->value, 3);
  EXPECT_EQ(c->width, 30);
  EXPECT_EQ(c->height, 20);
}

TEST(MySpriteSaveTest, TheSavedFieldsRoundTripInTheirOrder) {
  MySprite a;
  a.SetUV(1, 2, 3, 4);
  a.SetPos(Pos(-5, 6));
  a.SetTouch(Key::STATE::KEYENTER, 11);
  // The text is a single character that takes three bytes in UTF-8, which shows that the saved
  // length counts bytes and not characters.
  a.SetText(u"字", 0x112233, 1, 2, 40, 3, -1);
  a.SetAlpha(128);
  a.SetVisible(false);
  java::io::ByteArrayOutputStream out;
  a.SaveOrLoad(out);
  const auto bytes = out.ToByteArray();
  // 7 ints, 2 positions, touch id and value, the text (4 + 3 UTF-8 bytes),
  // colour, then bools and ints: 1+4+1+4+4+1+1+4+4+1+4+4.
  EXPECT_EQ(bytes.Length(), 7 * 4 + 16 + 8 + 7 + 4 + 33);
  // offsetX 0 first, then u = 1.
  EXPECT_EQ(bytes[11], 1);

  MySprite b;
  java::io::ByteArrayInputStream in(bytes);
  // The same method name loads from an input stream and saves to an output stream, so the two must
  // handle the fields in the same order.
  b.SaveOrLoad(in);
  EXPECT_EQ(b.GetX(), -5);
  EXPECT_EQ(b.GetY(), 6);
  EXPECT_EQ(b.GetTouchValue(), 11);
  EXPECT_EQ(b.GetAlpha(), 128);
  EXPECT_FALSE(b.IsVisible());
  EXPECT_EQ(b.GetWidth(), 3);
  // Saving the loaded sprite again and comparing the bytes also covers fields not checked one by
  // one above, such as the text and its colour.
  java::io::ByteArrayOutputStream again;
  b.SaveOrLoad(again);
  EXPECT_EQ(again.ToByteArray().ToVector(), bytes.ToVector());
}

}  // namespace
}  // namespace ardel::RuDoviRediro

namespace ardel::RuDoviRediro {
namespace {

TEST(MySpriteSaveTest, SpritesAndGaugesAreBuiltByTheirRegisteredNames) {
  // The names must be registered before Create can look them up.
  SerialClassRegistry::RegisterRuntimeClasses();
  std::shared_ptr<MySprite> s = SerialClassRegistry::Create<MySprite>(u"RuDoviRediro.Gauge");
  EXPECT_NE(dynamic_cast<Gauge*>(s.get()), nullptr);
  // typeid on a reference to a polymorphic type gives the type of the object itself, so NameOf
  // sees Gauge although the reference is to MySprite.
  const MySprite& sprite = *s;
  EXPECT_EQ(SerialClassRegistry::NameOf(typeid(sprite)), String(u"RuDoviRediro.Gauge"));
  // A Gauge can be held as a MySprite but not the other way round, so asking for a Gauge under the
  // base class's name throws.
  EXPECT_THROW(SerialClassRegistry::Create<Gauge>(u"RuDoviRediro.MySprite"), InvalidCastException);
}

}  // namespace
}  // namespace ardel::RuDoviRediro
