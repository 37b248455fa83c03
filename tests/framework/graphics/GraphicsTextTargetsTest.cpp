// Text on the other paths of the drawing context: labels queued in the GL
// batch and drawn at its flush with their clip, text tasks queued on picture
// and layer contexts, the font-texture pictures, the text format, the
// layout forms and the character-array form.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/FontTextureCache.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/services/CommonFrameService.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/graphics/services/FontLayoutServices.h"
#include "framework/graphics/services/FontTextureServices.h"
#include "framework/graphics/services/GraphicsFrameServices.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/io/runtime/Config.h"
#include "platform/fonts/FreeTypeFontEngine.h"

namespace ardel::stage::ui {
namespace graphics_text_targets_test {

// Draws text through Graphics while stub services and a recording backend note what arrives, then
// checks those notes. A draw ends in one of four places: a label, a text task kept on a picture, a
// picture from the font-texture plug-in, or the layout service. The fixture installs the stubs
// before a test body runs, and its teardown resets the process-wide state that draws leave behind,
// such as fonts, cached pictures, materials, the picture hook and the configuration. Labels are
// stored beside the group open at that moment, so a test can check clip and position together.
struct Labels : GuiLabelServices {
  std::vector<GuiLabel> drawn;
  std::vector<std::array<float, 4>> groups;  // the open group of each drawn label
  std::array<float, 4> group{};
  void DrawLabel(const GuiLabel& label) override {
    drawn.push_back(label);
    groups.push_back(group);
  }
  void BeginGroup(float x, float y, float w, float h) override { group = {x, y, w, h}; }
  // Zeroes the rectangle, so a label drawn outside a group is recorded with four zeros rather than
  // with the previous group's clip.
  void EndGroup() override { group = {}; }
};

struct Layout : FontLayoutServices {
  std::vector<String> drawn;
  // Not owned: it points at the format object of the test that made the draw, and is there to be
  // compared by address.
  const TextFormatServices* lastFormat = nullptr;
  int32_t lastColor = 0;
  bool Draw(const TextFormatServices* lf, Graphics&, const String& text, float, float, int32_t color,
            int32_t) override {
    drawn.push_back(text);
    lastFormat = lf;
    lastColor = color;
    return true;
  }
};

// Put in place for one block of the format test, because formats and font reduction take effect
// once the language is not Japanese.
struct English : util::LanguageServices {
  bool Japanese() override { return false; }
  String GetLanguageCode() override { return u"en-US"; }
};

// A format that asks for 24 pixels, moves right by 5 and centres.
struct Format : TextFormatServices {
  int32_t FontSize() const override { return 24; }
  float GetX(float x) const override { return x + 5; }
  // Ignores the anchor handed in, so a caller's 17 becomes centre and top. Together with GetX, a
  // text of width w asked for at 100 starts at 105 - w / 2.
  int32_t GetAnchor(int32_t) const override { return Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP; }
};

struct Plugin : FontTextureServices {
  // The picture size is fixed whatever the text or font size, so an expected width can be written
  // as a plain number: 40, or 20 once the drawing scale halves it.
  int32_t w = 40, h = 20;
  std::shared_ptr<Image> MakeFontTexture(const String&, int32_t, int32_t) override {
    return Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
  }
  // Drops the last two arguments and returns a new picture of the same size as the plain form. Two
  // pictures are therefore equal by pointer only when the cache handed out the same one.
  std::shared_ptr<Image> MakeFontTextureBold(const String& t, int32_t c, int32_t s, int32_t, int32_t) override {
    return MakeFontTexture(t, c, s);
  }
};

struct PictureDraw {
  std::shared_ptr<Image> picture;
  float x, y, w, h;
  int32_t op, src, dst;
};
// Lives outside the fixture because the hook that fills it is a lambda without captures. Its
// entries share ownership of the pictures, so it has to be emptied between tests.
std::vector<PictureDraw> pictureDraws;

class GraphicsTextTargetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Font::ResetGuiFonts();
    // The recording backend is 320 × 240, which is where the full-screen clip in the expectations
    // comes from.
    backend::RenderBackend::Install(recording_);
    pictureDraws.clear();
    FontTextureCache::Clear();
  }
  void TearDown() override {
    // Drawn pictures would stay in the picture cache for later tests (through
    // the recorded draws and the materials made for them).
    pictureDraws.clear();
    // Materials and cached pictures are released while the recording backend is still installed;
    // it is taken out further down.
    MaterialManager::GetInstance().Clear();
    FontTextureCache::Clear();
    // The hook is static and outlives the test. Left set, it would catch the font-texture draws of
    // later tests.
    Graphics::fontTexturePictureDraw_ = nullptr;
    backend::RenderBackend::Install(nullptr);
    Font::ResetGuiFonts();
    Config::ResetToDefaults();
  }
  std::shared_ptr<backend::RecordingBackend> recording_ = std::make_shared<backend::RecordingBackend>(320, 240);
  std::shared_ptr<Labels> labels_ = std::make_shared<Labels>();
  std::shared_ptr<Layout> layout_ = std::make_shared<Layout>();
  std::shared_ptr<platform::fonts::FreeTypeFontEngine> engine_ =
      std::make_shared<platform::fonts::FreeTypeFontEngine>();
  // The scopes must stay declared after the services they install: members are built in order of
  // declaration, so the pointers are already filled here, and on destruction the scopes end before
  // the fixture lets go of the services.
  ScopedService<GuiLabelServices> labelScope_{labels_};
  ScopedService<FontLayoutServices> layoutScope_{layout_};
  ScopedService<FontEngineServices> engineScope_{engine_};
  // Built without a service, in which case text follows the Japanese rules. The format test nests
  // an English service over it.
  ScopedService<util::LanguageServices> langScope_;
};

// Queues two texts under different clips and checks that neither is drawn until the batch ends,
// each then inside the clip that was current when it was queued.
TEST_F(GraphicsTextTargetsTest, BatchedLabelsWaitForTheFlushAndKeepTheirClip) {
  Graphics::InitGUIGroup();
  Graphics g;
  g.ResetRender();  // as every paint: the clip is the whole screen
  g.BeginGLRender(true);
  g.DrawString(u"first", 10, 10);
  g.PushClip(20, 30, 100, 50);
  g.DrawString(u"second", 40, 60);
  EXPECT_TRUE(labels_->drawn.empty());
  EXPECT_EQ(g.GLTextCount(), 2);
  g.FlushGLRender(true);  // meshes only: the texts wait
  EXPECT_TRUE(labels_->drawn.empty());
  // The clip is popped before the batch ends, so the second label can show its rectangle only if
  // the clip was stored with the queued text.
  g.PopClip();
  g.EndGLRender(false);
  ASSERT_EQ(labels_->drawn.size(), 2u);
  EXPECT_EQ(g.GLTextCount(), 0);
  EXPECT_EQ(labels_->drawn[0].text, u"first");
  EXPECT_EQ(labels_->drawn[1].text, u"second");
  // Positions are relative to the group of the clip each text was queued under.
  EXPECT_EQ(labels_->groups[0], (std::array<float, 4>{0, 0, 320, 240}));
  EXPECT_EQ(labels_->groups[1], (std::array<float, 4>{20, 30, 100, 50}));
  // Queued at (40, 60) under a clip whose corner is (20, 30), which leaves (20, 30) inside the
  // group.
  EXPECT_NEAR(labels_->drawn[1].x, 20, 0.01);
  EXPECT_NEAR(labels_->drawn[1].y, 30, 0.01);
  // The slots are reused by the next batch.
  g.BeginGLRender(true);
  g.DrawString(u"third", 0, 0);
  g.EndGLRender(false);
  EXPECT_EQ(labels_->drawn.back().text, u"third");
}

// A context made on a picture or a layer does not draw text at once: it adds a task to the
// picture, holding text, place, anchor, colour and font. No label may appear.
TEST_F(GraphicsTextTargetsTest, PictureAndLayerContextsQueueTextTasks) {
  auto picture = Image::CreateImage(64, 64, Image::Format::ARGB32, Image::Filter::Point);
  Graphics onPicture(picture, nullptr);
  onPicture.SetColor(Graphics::RED);
  onPicture.DrawString(u"task", 10, 20, 6 | 16);
  ASSERT_EQ(picture->TextRenderTasksNum(), 1);
  const Image::TextRenderTask& t = picture->TextRenderTasks()[0];
  EXPECT_EQ(t.Text, u"task");
  EXPECT_EQ(t.X, 10);
  EXPECT_EQ(t.Y, 20);
  EXPECT_EQ(t.Anchor, 6 | 16);  // carried, not applied
  EXPECT_EQ(t.Color, Graphics::RED);
  EXPECT_EQ(t.Font.GetHeight(), 12);
  EXPECT_TRUE(labels_->drawn.empty());

  auto layerPicture = Image::CreateImage(64, 64, Image::Format::ARGB32, Image::Filter::Point);
  MeshOffscreen layer;
  // The closing 2 is the layer's scale. It multiplies the place before the task is stored, so (10,
  // 20) is queued as (20, 40).
  Graphics::LayerTarget target{layerPicture, nullptr, true, &layer, 2};
  Graphics onLayer(target);
  onLayer.DrawString(u"twice", 10, 20);
  ASSERT_EQ(layerPicture->TextRenderTasksNum(), 1);
  EXPECT_EQ(layerPicture->TextRenderTasks()[0].X, 20);
  EXPECT_EQ(layerPicture->TextRenderTasks()[0].Y, 40);
  // The context stays usable after its picture's tasks are cleared: the next text starts the list
  // again at index 0.
  layerPicture->ClearTextRenderTasks();
  onLayer.DrawString(u"again", 0, 0);
  EXPECT_EQ(layerPicture->TextRenderTasksNum(), 1);
  EXPECT_EQ(layerPicture->TextRenderTasks()[0].Text, u"again");
}

// Follows a text task to the screen: drawing the picture also draws its tasks as labels, scaled
// and clipped with it, and leaves the screen context's own state as it was.
TEST_F(GraphicsTextTargetsTest, APicturesTextTasksAreDrawnOverItOnTheScreen) {
  auto picture = Image::CreateImage(64, 64, Image::Format::ARGB32, Image::Filter::Point);
  Graphics onPicture(picture, nullptr);
  onPicture.SetColor(Graphics::RED);
  onPicture.DrawString(u"over", 10, 20);
  ASSERT_EQ(picture->TextRenderTasksNum(), 1);
  Graphics::InitGUIGroup();
  Graphics g;
  g.ResetRender();
  // Differs from the task's red on purpose, so the colour checks can tell the task's colour from
  // that of the context.
  g.SetColor(Graphics::BLUE);
  g.DrawScaledImage(picture, 100, 50, 128, 128, 0, 0, 64, 64);  // twice the size
  ASSERT_EQ(labels_->drawn.size(), 1u);
  const GuiLabel& l = labels_->drawn[0];
  EXPECT_EQ(l.text, u"over");
  // The source is 64 wide and is drawn 128 wide, a factor of 2, so the 12-pixel font becomes 24.
  EXPECT_EQ(l.size, 24);
  EXPECT_EQ(labels_->groups[0], (std::array<float, 4>{100, 50, 128, 128}));  // cut to the picture
  EXPECT_NEAR(l.x, 20, 0.01);                                                // 100 + 2 × 10, from the group's corner
  EXPECT_NEAR(l.y, 40, 0.01);
  EXPECT_NEAR(l.color[0], 1, 1e-6);
  // Drawing the task switches colour, font and clip for a while. These checks show that each is
  // back, and that no localisation setting is left held.
  EXPECT_EQ(g.GetColor(), Graphics::BLUE);
  EXPECT_EQ(g.GetFont().GetHeight(), 12);
  EXPECT_EQ(g.ClipRect()[2], 320);
  EXPECT_EQ(Font::LocalizeSettingCount(), 0);
}

// With the font-texture flag on, text is drawn as a picture from the plug-in. The test goes
// through opaque, translucent and outlined text, then a draw without the hook and one without a
// plug-in.
TEST_F(GraphicsTextTargetsTest, FontTexturesDrawThePluginsPictureInsteadOfALabel) {
  auto plugin = std::make_shared<Plugin>();
  ScopedService<FontTextureServices> pluginScope(plugin);
  Graphics::fontTexturePictureDraw_ = [](Graphics& g, const std::shared_ptr<Image>& p, float x, float y, float w,
                                         float h) {
    // The render mode is read inside the hook because it is pushed for this one draw and popped
    // again before DrawString returns.
    pictureDraws.push_back({p, x, y, w, h, g.RenderOperator(), g.RenderSrcRatio(), g.RenderDstRatio()});
  };
  Graphics g;
  g.PushFontTexture(true);
  g.SetColor(Graphics::WHITE);
  g.DrawString(u"pic", 10, 20);
  ASSERT_EQ(pictureDraws.size(), 1u);
  EXPECT_TRUE(labels_->drawn.empty());
  EXPECT_EQ(pictureDraws[0].x, 10);
  EXPECT_EQ(pictureDraws[0].w, 40);
  EXPECT_EQ(pictureDraws[0].op, Graphics::OP_REPL);  // opaque: no render mode pushed
  // The same text again comes from the cache; half alpha draws it added at 127.
  g.SetColor(static_cast<int32_t>(0x80FFFFFFu));
  g.DrawString(u"pic", 10, 20);
  ASSERT_EQ(pictureDraws.size(), 2u);
  EXPECT_EQ(pictureDraws[1].picture, pictureDraws[0].picture);
  EXPECT_EQ(pictureDraws[1].op, Graphics::OP_ADD);
  // An alpha of 0x80 is 128; the tolerance of 1 also accepts 127. The destination ratio must
  // complete it to 255.
  EXPECT_NEAR(pictureDraws[1].src, 128, 1);
  EXPECT_EQ(pictureDraws[1].dst, 255 - pictureDraws[1].src);
  EXPECT_EQ(g.RenderOperator(), Graphics::OP_REPL);  // popped again
  // The outlined picture sits one outline width up and to the left; at a
  // drawing scale of 200 the picture is drawn at half its pixel size.
  g.SetColor(Graphics::WHITE);
  g.Scale(200);
  g.DrawStringBold(u"pic", 10, 20, Graphics::BLACK);
  // DrawStringBold adds two draws, the outlined picture first and the plain one over it, so
  // entries 2 and 3 belong to this call.
  ASSERT_EQ(pictureDraws.size(), 4u);
  // 10 less an outline width of 1. The drawn width of 20 is the picture's 40 pixels halved by the
  // scale.
  EXPECT_EQ(pictureDraws[2].x, 9);
  EXPECT_EQ(pictureDraws[2].y, 19);
  EXPECT_EQ(pictureDraws[2].w, 20);
  EXPECT_EQ(pictureDraws[3].x, 10);
  // Size is part of what tells cached pictures apart: the plain text at 12 pixels and at 24, the
  // latter from the doubled scale, are two entries.
  EXPECT_EQ(FontTextureCache::Size(), 3u);  // plain, and outlined, then plain at 24 pixels
  // Without a recorder the drawing layer's picture draw puts the picture on the target.
  Graphics::fontTexturePictureDraw_ = nullptr;
  // Empties the record first, so a Draw call found afterwards must come from the next text.
  recording_->ClearCalls();
  g.DrawString(u"pic", 10, 20);
  EXPECT_FALSE(recording_->CallsOf({backend::RecordedCall::Kind::Draw}).empty());
  EXPECT_TRUE(labels_->drawn.empty());
  // No picture: nothing drawn at all.
  ScopedService<FontTextureServices> none;
  // This text has not been drawn before, so the cache cannot supply a picture and the absent
  // plug-in decides the result.
  g.DrawString(u"missing", 0, 0);
  EXPECT_EQ(pictureDraws.size(), 4u);
  EXPECT_TRUE(labels_->drawn.empty());
}

// Makes the same formatted draw under both language rules, then an unformatted English draw with
// font reduction on. The context's font must be 12 again after each English draw.
TEST_F(GraphicsTextTargetsTest, AFormatRewritesSizeAndPlaceOnlyOutsideJapanese) {
  Format lf;
  Graphics g;
  g.DrawString(&lf, u"format", 100, 10, 17);
  ASSERT_EQ(labels_->drawn.size(), 1u);
  EXPECT_EQ(labels_->drawn[0].size, 12);  // Japanese: the format is ignored
  EXPECT_NEAR(labels_->drawn[0].x, 100, 0.01);
  {
    ScopedService<util::LanguageServices> english(std::make_shared<English>());
    labels_->drawn.clear();
    Graphics e;
    // Measures at 24 pixels, the size the format asks for. The context's own 12-pixel font would
    // give another width and so another centred start.
    const float w24 = [&] {
      e.PushFont(24);
      const float w = e.StringWidthF(u"format");
      e.PopFont();
      return w;
    }();
    e.DrawString(&lf, u"format", 100, 10, 17);
    ASSERT_EQ(labels_->drawn.size(), 1u);
    EXPECT_EQ(labels_->drawn[0].size, 24);
    EXPECT_NEAR(labels_->drawn[0].x, 105 - w24 / 2, 0.01);
    EXPECT_EQ(e.GetFont().GetHeight(), 12);  // put back
    // Without a format the English text is reduced and kept centred on its line.
    Config::LOCALIZE_FONT_SCALE = true;
    labels_->drawn.clear();
    e.DrawString(u"reduced", 0, 10);
    ASSERT_EQ(labels_->drawn.size(), 1u);
    EXPECT_EQ(labels_->drawn[0].size, 10);
    EXPECT_NEAR(labels_->drawn[0].y, 11, 0.01);
    EXPECT_EQ(e.GetFont().GetHeight(), 12);
    EXPECT_FALSE(Font::IsLocalizeSettingLocked());
  }
}

// DrawString2 hands its text to the layout service with the format and colour given, while
// DrawChars draws part of an array as an ordinary label.
TEST_F(GraphicsTextTargetsTest, LayoutFormsPassFormatAndColourAndCharsTakeTheirSlice) {
  Format lf;
  Graphics g;
  g.SetColor(Graphics::BLUE);
  g.DrawString2(&lf, u"laid out", 0, 0, 17, Graphics::RED);
  ASSERT_EQ(layout_->drawn.size(), 1u);
  EXPECT_EQ(layout_->lastFormat, &lf);
  // The colour argument travels with this one call. The context keeps its blue, so later draws are
  // unaffected.
  EXPECT_EQ(layout_->lastColor, Graphics::RED);
  EXPECT_EQ(g.GetColor(), Graphics::BLUE);
  g.DrawString2(String(), 0, 0);
  EXPECT_EQ(layout_->drawn.back(), u"null");

  Array<char16_t> chars(5);
  const char16_t* src = u"abcde";
  for (int32_t i = 0; i < 5; ++i) chars[i] = src[i];
  // The last two arguments are start and count: from index 1, three characters give "bcd".
  // Starting at 3, the same count would need index 5 of a five-element array, so that call throws.
  g.DrawChars(chars, 0, 0, 1, 3);
  ASSERT_EQ(labels_->drawn.size(), 1u);
  EXPECT_EQ(labels_->drawn[0].text, u"bcd");
  EXPECT_THROW(g.DrawChars(chars, 0, 0, 3, 3), IndexOutOfRangeException);
}

}  // namespace graphics_text_targets_test
}  // namespace ardel::stage::ui

namespace ardel::stage::ui {
namespace graphics_text_targets_test {

// Keeps the registered handlers without running them, so the test decides when a frame update
// happens.
struct FrameLoop : GraphicsFrameServices {
  std::vector<std::function<void()>> handlers;
  void AddUpdatedEvent(std::function<void()> handler) override { handlers.push_back(std::move(handler)); }
};

// Cached pictures are dropped by a handler that the cache's use registers on the frame loop. The
// test drives the frame number and that handler by hand.
TEST_F(GraphicsTextTargetsTest, PicturesExpireAfterFortyFramesOfTheShellsLoop) {
  auto plugin = std::make_shared<Plugin>();
  ScopedService<FontTextureServices> pluginScope(plugin);
  auto loop = std::make_shared<FrameLoop>();
  ScopedService<GraphicsFrameServices> loopScope(loop);
  int32_t frame = 100;
  // The lambda refers to the local frame number, so later assignments move the clock. It must be
  // uninstalled before the test returns, or it would refer to a variable that is gone.
  CommonFrameService::InstallTotalFrames([&frame] { return frame; });
  Graphics::fontTexturePictureDraw_ = [](Graphics&, const std::shared_ptr<Image>&, float, float, float, float) {};
  Graphics g;
  g.PushFontTexture(true);
  g.DrawString(u"kept", 0, 0);
  g.DrawString(u"dropped", 0, 0);
  ASSERT_EQ(loop->handlers.size(), 1u);  // registered once
  EXPECT_EQ(FontTextureCache::Size(), 2u);
  frame = 130;
  // Drawing from the cache renews the entry. At frame 141 this picture has been idle for 11 frames
  // and stays, while the other has been idle for 41, past the limit of 40, and goes.
  g.DrawString(u"kept", 0, 0);
  frame = 141;
  for (const auto& h : loop->handlers) h();
  EXPECT_EQ(FontTextureCache::Size(), 1u);
  CommonFrameService::InstallTotalFrames(nullptr);
}

// 12 pixels times 1e30 does not fit in 32 bits, and converting such a float to an integer is
// undefined in C++. The size must therefore be limited to the largest int32_t before the
// conversion.
TEST_F(GraphicsTextTargetsTest, AHugeScaleSaturatesTheLabelSize) {
  Graphics g;
  g.Scale(1e30f);
  g.DrawString(u"huge", 0, 0);
  ASSERT_EQ(labels_->drawn.size(), 1u);
  EXPECT_EQ(labels_->drawn[0].size, std::numeric_limits<int32_t>::max());
}

}  // namespace graphics_text_targets_test
}  // namespace ardel::stage::ui
