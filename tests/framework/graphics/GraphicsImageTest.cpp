// Pictures on the screen context through the recording back end: the whole
// picture at its standard size, the image clip (per axis) with and without
// mirroring, the source passed in standard units under a clip, culling, the
// pie-slice fan, tiled draws, grey copies made once, pictures drawn from
// their atlas region, the render cache dropped when the drawing state
// changes, and the one toast for a clipped sprite-optimised picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Service.h"
#include "framework/graphics/BlockPicture.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ArdelPluginServices.h"

using namespace ardel;
using namespace ardel::stage::ui;
using Kind = backend::RecordedCall::Kind;

namespace {

constexpr float kH = 240;

// The bounding box of a draw in target pixels (top-left origin) and its texture range.
struct Drawn {
  float x = 0, y = 0, w = 0, h = 0;
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  std::vector<backend::Vertex> vertices;
};

class GraphicsImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    recording_ = std::make_shared<backend::RecordingBackend>(320, 240);
    backend::RenderBackend::Install(recording_);
    MaterialManager::GetInstance().Clear();
    g_ = std::make_unique<Graphics>();
    g_->ResetRender();
    Graphics::SetImageExpand(0);
    g_->UpdateGLClip();
    recording_->ClearCalls();
  }
  void TearDown() override {
    g_.reset();
    ImageAtlasManager::GetInstance().Dispose();
    MaterialManager::GetInstance().Clear();
    backend::RenderBackend::Install(nullptr);
  }
  std::vector<Drawn> Draws() const {
    std::vector<Drawn> out;
    for (const auto& c : recording_->CallsOf({Kind::Draw})) {
      if (c.label.find("Clear/") != std::string::npos || c.label.find("/Clip/") != std::string::npos) continue;
      Drawn d;
      d.vertices = c.vertices;
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      d.u0 = d.v0 = 1e9f, d.u1 = d.v1 = -1e9f;
      for (const auto& v : c.vertices) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, kH - v.y), y1 = std::max(y1, kH - v.y);
        d.u0 = std::min(d.u0, v.u), d.u1 = std::max(d.u1, v.u), d.v0 = std::min(d.v0, v.v), d.v1 = std::max(d.v1, v.v);
      }
      d.x = x0, d.y = y0, d.w = x1 - x0, d.h = y1 - y0;
      out.push_back(d);
    }
    return out;
  }
  static std::shared_ptr<Image> Picture(int32_t w, int32_t h, const String& name = u"pic.png") {
    auto p = Image::CreateImage(w, h, Image::Format::ARGB32, Image::Filter::Point);
    p->Clear(static_cast<int32_t>(0xFF808080u));
    p->SetName(name);
    return p;
  }
  std::shared_ptr<backend::RecordingBackend> recording_;
  std::unique_ptr<Graphics> g_;
};

}  // namespace

TEST_F(GraphicsImageTest, AWholePictureFillsItsStandardSize) {
  auto p = Picture(320, 240);
  p->SetStandardResolution(160, 120);
  g_->DrawImage(p, 10, 10);
  const auto d = Draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].x, 10);
  EXPECT_FLOAT_EQ(d[0].y, 10);
  EXPECT_FLOAT_EQ(d[0].w, 160);
  EXPECT_FLOAT_EQ(d[0].h, 120);
  EXPECT_NEAR(d[0].u0, 0, 1e-4);
  EXPECT_NEAR(d[0].u1, 1, 1e-4);
  EXPECT_NEAR(d[0].v0, 0, 1e-4);
  EXPECT_NEAR(d[0].v1, 1, 1e-4);
  EXPECT_EQ(p->CheckCount(), stage::Config::checkCount_);
}

TEST_F(GraphicsImageTest, AClippedWholePictureWithAStandardSizeCutsItsOwnShare) {
  // Half the standard width is clipped away: half the texture remains, also
  // when mirrored (the source window is the standard size, not the pixels).
  auto p = Picture(320, 240);
  p->SetStandardResolution(160, 120);
  struct Case {
    float clipX;
    int32_t flip;
    float x, u0, u1;
  } cases[] = {{10, Graphics::FLIP_NONE, 10, 0, 0.5f},
               {90, Graphics::FLIP_NONE, 90, 0.5f, 1},
               {90, Graphics::FLIP_HORIZONTAL, 90, 0, 0.5f}};
  for (const Case& c : cases) {
    recording_->ClearCalls();
    g_->SetImageClip(c.clipX, Graphics::kUnset, 80, Graphics::kUnset);
    g_->SetFlipMode(c.flip);
    g_->DrawImage(p, 10, 10);
    g_->SetFlipMode(0);
    g_->ClearImageClip();
    const auto d = Draws();
    ASSERT_EQ(d.size(), 1u) << c.clipX;
    EXPECT_NEAR(d[0].x, c.x, 1e-3) << c.clipX;
    EXPECT_NEAR(d[0].w, 80, 1e-3) << c.clipX;
    EXPECT_NEAR(d[0].h, 120, 1e-3) << c.clipX;
    EXPECT_NEAR(d[0].u0, c.u0, 1e-3) << c.clipX;
    EXPECT_NEAR(d[0].u1, c.u1, 1e-3) << c.clipX;
  }
}

TEST_F(GraphicsImageTest, ImageClipOfAScaledDrawCutsSourceInProportion) {
  auto p = Picture(100, 20);
  struct Case {
    int32_t flip;
    float u0, u1;
  } cases[] = {{Graphics::FLIP_NONE, 0, 0.05f}, {Graphics::FLIP_HORIZONTAL, 0.45f, 0.5f}};
  for (const Case& c : cases) {
    recording_->ClearCalls();
    g_->SetImageClip(0, Graphics::kUnset, 50, Graphics::kUnset);
    g_->SetFlipMode(c.flip);
    g_->DrawScaledImage(p, 40, 0, 100, 10, 0, 0, 50, 5);
    g_->SetFlipMode(0);
    const auto d = Draws();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d[0].w, 10, 1e-3);  // destination 40 .. 50
    EXPECT_NEAR(d[0].u0, c.u0, 1e-3) << c.flip;
    EXPECT_NEAR(d[0].u1, c.u1, 1e-3) << c.flip;
  }
  // Only the vertical axis: x unset, y and height set.
  recording_->ClearCalls();
  g_->SetImageClip(Graphics::kUnset, 0, Graphics::kUnset, 4);
  g_->DrawScaledImage(p, 40, 0, 100, 10, 0, 0, 100, 20);
  auto d = Draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(d[0].w, 100, 1e-3);
  EXPECT_NEAR(d[0].h, 4, 1e-3);
  // A clip that leaves nothing draws nothing; the clip value and its stack.
  recording_->ClearCalls();
  g_->SetImageClip(200, 0, 10, 10);
  g_->DrawScaledImage(p, 40, 0, 100, 10, 0, 0, 100, 20);
  EXPECT_TRUE(Draws().empty());
  g_->ClearImageClip();
  EXPECT_EQ(g_->GetImageClip(), nullptr);
  g_->PushImageClip(1, 2, 3, 4);
  g_->PopImageClip();
  EXPECT_EQ(g_->GetImageClip(), nullptr);
  g_->PopImageClip();  // nothing saved: nothing changes
  EXPECT_EQ(g_->GetImageClip(), nullptr);
}

TEST_F(GraphicsImageTest, CullingSkipsDrawsOutsideItsRectangle) {
  auto p = Picture(10, 10);
  g_->SetCulling(0, 0, 20, 20);
  g_->DrawImage(p, 30, 30);
  EXPECT_TRUE(Draws().empty());
  g_->DrawImage(p, 20, 20);  // edges touch
  EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(GraphicsImageTest, PieSlicesFanAroundTheCentre) {
  auto p = Picture(100, 100);
  auto positions = [&] {
    std::set<std::pair<float, float>> out;
    for (const auto& d : Draws())
      for (const auto& v : d.vertices) out.insert({v.x, kH - v.y});
    return out;
  };
  const std::set<std::pair<float, float>> quarter{{50, 50}, {100, 50}, {100, 0}, {50, 0}};
  g_->DrawImageArc(p, 0, 0, 0, 90);
  EXPECT_EQ(positions(), quarter);
  recording_->ClearCalls();
  g_->DrawImageArc(p, 0, 0, 90, -90);
  EXPECT_EQ(positions(), quarter);
  recording_->ClearCalls();
  g_->DrawImageArc(p, 0, 0, 0, 360);
  auto d = Draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].vertices.size(), 5u * 3u);  // start, four corners, end
  EXPECT_FLOAT_EQ(d[0].w, 100);
  EXPECT_FLOAT_EQ(d[0].h, 100);
  recording_->ClearCalls();
  g_->DrawImageArc(p, 0, 0, 0, 0.05f);
  EXPECT_TRUE(Draws().empty());
}

TEST_F(GraphicsImageTest, TiledDrawsRepeatTheTexture) {
  auto p = Picture(10, 10);
  g_->DrawImageRepeat(p, 0, 0, 0, 0, 30, 20);
  const auto d = Draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].w, 30);
  EXPECT_FLOAT_EQ(d[0].u1, 3);
  EXPECT_EQ(p->GetImage()->Wrap(), backend::TextureWrap::Repeat);
}

TEST_F(GraphicsImageTest, AGreyCopyIsMadeOncePerSourceRectangle) {
  auto p = Picture(4, 4, u"icon.png");
  p->SetARGBPixel(0, 0, static_cast<int32_t>(0xFF30C000u));
  g_->SetBlendMode(Graphics::BLEND_GRAYSCALE, 0);
  g_->DrawImage(p, 0, 0);
  ASSERT_EQ(g_->GrayscaleImages().size(), 1u);
  const auto copy = g_->GrayscaleImages()[0].Image;
  EXPECT_EQ(copy->GetName(), String(u"icon_grayscale"));
  EXPECT_EQ(static_cast<uint32_t>(copy->GetARGBPixel(0, 0)), 0xFF505050u);
  g_->DrawImage(p, 0, 0);
  ASSERT_EQ(g_->GrayscaleImages().size(), 1u);
  EXPECT_EQ(g_->GrayscaleImages()[0].Image, copy);
  g_->DrawImage(p, 0, 0, 1, 1, 2, 2);  // another rectangle: another copy
  EXPECT_EQ(g_->GrayscaleImages().size(), 2u);
  copy->Dispose();  // a disposed copy is made again
  g_->DrawImage(p, 0, 0);
  EXPECT_NE(g_->GrayscaleImages().back().Image, copy);
}

TEST_F(GraphicsImageTest, APictureInAnAtlasDrawsFromItsRegion) {
  auto a = Picture(10, 10, u"a");
  auto b = Picture(10, 10, u"b");
  ASSERT_EQ(ImageAtlasManager::GetInstance().ImageToAtlas(0, a), Image::Result::Success);
  ASSERT_EQ(ImageAtlasManager::GetInstance().ImageToAtlas(0, b), Image::Result::Success);
  const auto region = b->GetAtlasRegion();
  ASSERT_TRUE(region && region->Valid);
  g_->DrawImage(b, 0, 0);
  const auto d = Draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_FLOAT_EQ(d[0].w, 10);
  EXPECT_NEAR(d[0].u0, static_cast<float>(region->X) / 512, 1e-4);
  EXPECT_NEAR(d[0].u1, static_cast<float>(region->X + 10) / 512, 1e-4);
  EXPECT_NEAR(d[0].v1, 1, 1e-4);
}

TEST_F(GraphicsImageTest, TheRenderCacheIsDroppedWhenTheDrawingStateChanges) {
  auto p = Picture(8, 8);
  g_->BeginGLRender(false);
  g_->DrawImage(p, 0, 0);
  const auto first = g_->GetRenderCache().Materials[0];
  g_->DrawImage(p, 10, 0);
  EXPECT_FALSE(g_->GetRenderCache().Empty);
  EXPECT_EQ(g_->GetRenderCache().Materials[0], first);
  g_->SetRenderMode(Graphics::OP_ADD, 128, 128);
  g_->DrawImage(p, 20, 0);
  EXPECT_NE(g_->GetRenderCache().Materials[0], first);
  g_->EndGLRender(true);
}

TEST_F(GraphicsImageTest, ImageExpandTakesTheEditorValueOnlyThroughItsSetter) {
  const bool editor = stage::Config::STAGE_EDITOR;
  stage::Config::STAGE_EDITOR = true;
  Graphics::SetImageExpand(0.24f);
  EXPECT_FLOAT_EQ(Graphics::GetImageExpand(), 0.2f);
  g_->PushImageExpand(0.24f);
  EXPECT_FLOAT_EQ(Graphics::GetImageExpand(), 0.24f);
  g_->PopImageExpand();
  EXPECT_FLOAT_EQ(Graphics::GetImageExpand(), 0.2f);
  g_->PopImageExpand();  // nothing saved: nothing changes
  EXPECT_FLOAT_EQ(Graphics::GetImageExpand(), 0.2f);
  // The quad grows by half the value on every side.
  auto p = Picture(10, 10);
  g_->DrawImage(p, 10, 10);
  const auto d = Draws();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NEAR(d[0].x, 9.9f, 1e-4);
  EXPECT_NEAR(d[0].w, 10.2f, 1e-4);
  stage::Config::STAGE_EDITOR = editor;
}

TEST_F(GraphicsImageTest, ABlockOptimisedPictureDrawsBlockByBlockFromItsParts) {
  // 16 x 8 in two 8 x 8 blocks: block 0 shows the right half, block 1 the left.
  auto p = Picture(16, 8);
  std::vector<uint8_t> b{8, 8, 2, 1};
  for (const std::array<int32_t, 7>& part :
       {std::array<int32_t, 7>{-1, 0, 0, 8, 0, 8, 8}, std::array<int32_t, 7>{-1, 0, 0, 0, 0, 8, 8}}) {
    b.push_back(1);
    for (int32_t v : part) b.push_back(static_cast<uint8_t>(v >> 8)), b.push_back(static_cast<uint8_t>(v));
  }
  p->LoadOptimize(ByteArray::FromVector(b), nullptr);
  ASSERT_TRUE(p->HasOptimize());
  g_->DrawImage(p, 0, 0);
  const auto d = Draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FLOAT_EQ(d[0].x, 0);
  EXPECT_NEAR(d[0].u0, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(d[1].x, 8);
  EXPECT_NEAR(d[1].u1, 0.5f, 1e-3);
}

namespace {

TEST_F(GraphicsImageTest, ImmediateDrawsAreLoggedUnderThePicturesName) {
  stage::util::Log::StartLogDrawCall();
  stage::util::Log::IsLoggingDrawCall = true;
  const auto picture = Picture(16, 16, u"icon.png");
  g_->DrawImage(picture, 0, 0);
  g_->DrawImage(picture, 20, 0);
  g_->DrawPolygons(nullptr, Array<float>::FromVector({0, 0, 0, 10, 0, 0, 0, 10, 0}), Array<float>(), Array<int32_t>(),
                   Array<int32_t>::FromVector({0, 1, 2}), Array<float>());
  g_->BeginGLRender(false);
  g_->DrawImage(picture, 40, 0);  // batched: the flush logs its meshes instead
  g_->EndGLRender(true);
  stage::util::Log::IsLoggingDrawCall = false;
  const std::map<String, int32_t> table = stage::util::Log::EndLogDrawCall();
  auto it = table.find(picture->GetName());
  ASSERT_NE(it, table.end());
  EXPECT_EQ(it->second, 2) << "the two draws outside the batch";
  it = table.find(String(u"unknown"));
  ASSERT_NE(it, table.end()) << "an untextured polygon";
  EXPECT_EQ(it->second, 1);
}

}  // namespace

// A sprite-optimised picture is not cut by an image clip; the first such
// draw of the run tells the developer once, as a toast.
TEST_F(GraphicsImageTest, AnImageClipOnASpriteOptimisedPictureIsToastedOnce) {
  struct Toasts : stage::native::ArdelPluginServices {
    std::vector<String> shown;
    void ShowToast(const String& text) override { shown.push_back(text); }
  };
  auto toasts = std::make_shared<Toasts>();
  ScopedService<stage::native::ArdelPluginServices> plugin{toasts};
  stage::Config::PRINT = true;
  Graphics::imageClipWarning_ = false;
  auto sprite = Picture(16, 16);
  std::vector<std::shared_ptr<Image>> images{sprite};
  std::vector<uint8_t> b{0xFF, 1, 1, 0, 0, 16, 16};
  for (int32_t v : {0, 0, 0, 0, 0, 16, 16})
    b.push_back(static_cast<uint8_t>(v >> 8)), b.push_back(static_cast<uint8_t>(v));
  sprite->LoadOptimize(ByteArray::FromVector(b), &images);
  ASSERT_TRUE(sprite->HasOptimize() && sprite->GetOptimize()->SpriteForm());
  g_->SetImageClip(0, 0, 4, 4);
  g_->DrawImage(sprite, 0, 0);
  g_->DrawImage(sprite, 0, 0);
  ASSERT_EQ(toasts->shown.size(), 1u);
  EXPECT_EQ(toasts->shown[0], u"sebを使って最適化した画像に ImageClip は使えません。");
  EXPECT_TRUE(Graphics::imageClipWarning_);
  Graphics::imageClipWarning_ = false;
}

// A picture twice as high as the tint plane's sheet draws the window asked
// for, then the same window of its lower half multiplied by the plane's
// colour times the light already set; the picture itself keeps its colours.
// Other pictures, and any picture under the grey mode, draw once; clearing
// the plane gives back the blend mode set before.
TEST_F(GraphicsImageTest, ATintPlaneDrawsItsWindowOfTheLowerHalfInItsColour) {
  auto sheet = Picture(8, 16), plain = Picture(8, 8);
  struct Case {
    int32_t mode, light;
    bool sheet;
    size_t draws;
    float r, g, b;  // the plane's colour
  } cases[] = {
      {Graphics::BLEND_NONE, 0, true, 2, 0x80 / 255.0f, 0x40 / 255.0f, 0xC0 / 255.0f},
      {Graphics::BLEND_LIGHT, static_cast<int32_t>(0xFF808080u), true, 2, 0x40 / 255.0f, 0x20 / 255.0f, 0x60 / 255.0f},
      {Graphics::BLEND_NONE, 0, false, 1, 0, 0, 0},
      {Graphics::BLEND_GRAYSCALE, 0, true, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    recording_->ClearCalls();
    g_->SetBlendMode(c.mode, c.light);
    g_->SetTintPlane(8, static_cast<int32_t>(0xFF8040C0u));
    g_->DrawImage(c.sheet ? sheet : plain, 0, 0, 0, 2, 8, 4);
    g_->ClearTintPlane();
    EXPECT_EQ(g_->BlendMode(), c.mode);
    const auto d = Draws();
    ASSERT_EQ(d.size(), c.draws) << c.mode;
    if (c.draws < 2) continue;
    const float lightOf = c.mode == Graphics::BLEND_LIGHT ? 0x80 / 255.0f : 1.0f;
    // The texture's rows run bottom up: rows 2..6 of 16, then rows 10..14.
    EXPECT_NEAR(d[0].v0, 10 / 16.0f, 1e-3) << c.mode;
    EXPECT_NEAR(d[0].v1, 14 / 16.0f, 1e-3) << c.mode;
    EXPECT_NEAR(d[1].v0, 2 / 16.0f, 1e-3) << c.mode;
    EXPECT_NEAR(d[1].v1, 6 / 16.0f, 1e-3) << c.mode;
    EXPECT_FLOAT_EQ(d[1].x, d[0].x);
    EXPECT_FLOAT_EQ(d[1].h, 4);
    for (const auto& v : d[0].vertices) EXPECT_NEAR(v.r, lightOf, 0.01) << c.mode;
    for (const auto& v : d[1].vertices) {
      EXPECT_NEAR(v.r, c.r, 0.01) << c.mode;
      EXPECT_NEAR(v.g, c.g, 0.01) << c.mode;
      EXPECT_NEAR(v.b, c.b, 0.01) << c.mode;
    }
  }
  g_->SetBlendMode(Graphics::BLEND_NONE, 0);
}

// A picture three times as high as the second plane's sheet keeps two
// planes under it: its own sheet's in the second colour, then the next in
// the first. A colour of 0 draws no plane but keeps its height, so a hair
// of the kind's own still lets a cap take the top, and the reverse.
TEST_F(GraphicsImageTest, APictureThreeSheetsHighTakesBothPlanesColours) {
  auto capped = Picture(8, 30);
  constexpr uint32_t kTop = 0xFF8040C0u, kHair = 0xFF204060u;
  struct Case {
    uint32_t top, hair;
    std::vector<std::pair<uint32_t, float>> planes;  // each plane's colour and first row, bottom up
  } cases[] = {
      {kTop, kHair, {{kHair, 14 / 30.0f}, {kTop, 4 / 30.0f}}},
      {0, kHair, {{kHair, 14 / 30.0f}}},
      {kTop, 0, {{kTop, 4 / 30.0f}}},
  };
  for (const Case& c : cases) {
    recording_->ClearCalls();
    g_->SetTintPlane(8, static_cast<int32_t>(c.top), 10, static_cast<int32_t>(c.hair));
    g_->DrawImage(capped, 0, 0, 0, 2, 8, 4);
    g_->ClearTintPlane();
    const auto d = Draws();
    ASSERT_EQ(d.size(), 1 + c.planes.size()) << std::hex << c.top << " " << c.hair;
    EXPECT_NEAR(d[0].v0, 24 / 30.0f, 1e-3);
    for (size_t i = 0; i < c.planes.size(); ++i) {
      const auto [colour, v0] = c.planes[i];
      EXPECT_NEAR(d[i + 1].v0, v0, 1e-3) << i;
      for (const auto& v : d[i + 1].vertices) {
        EXPECT_NEAR(v.r, ((colour >> 16) & 0xFF) / 255.0f, 0.01) << i;
        EXPECT_NEAR(v.b, (colour & 0xFF) / 255.0f, 0.01) << i;
      }
    }
  }
}

// A picture three times as high as the first plane's sheet (a body in
// trousers) keeps its top's plane in the first colour, then its trousers'
// in the third; a third colour of 0 draws no trousers, and one alone still
// sets the planes. A head three times the second's keeps taking the first
// colour for its cap whatever the third.
TEST_F(GraphicsImageTest, APictureThreeTimesTheFirstSheetTakesTheThirdColourUnderItsTop) {
  auto body = Picture(8, 24), capped = Picture(8, 30);
  constexpr uint32_t kTop = 0xFF8040C0u, kHair = 0xFF204060u, kBottom = 0xFF60A020u;
  struct Case {
    bool head;
    uint32_t top, bottom;
    std::vector<std::pair<uint32_t, float>> planes;  // each plane's colour and first row, bottom up
  } cases[] = {
      {false, kTop, kBottom, {{kTop, 10 / 24.0f}, {kBottom, 2 / 24.0f}}},
      {false, kTop, 0, {{kTop, 10 / 24.0f}}},
      {false, 0, kBottom, {{kBottom, 2 / 24.0f}}},
      {true, kTop, kBottom, {{kHair, 14 / 30.0f}, {kTop, 4 / 30.0f}}},
  };
  for (const Case& c : cases) {
    recording_->ClearCalls();
    g_->SetTintPlane(8, static_cast<int32_t>(c.top), 10, c.head ? static_cast<int32_t>(kHair) : 0,
                     static_cast<int32_t>(c.bottom));
    ASSERT_TRUE(g_->HasTintPlane());
    g_->DrawImage(c.head ? capped : body, 0, 0, 0, 2, 8, 4);
    g_->ClearTintPlane();
    const auto d = Draws();
    ASSERT_EQ(d.size(), 1 + c.planes.size()) << c.head << std::hex << " " << c.top << " " << c.bottom;
    for (size_t i = 0; i < c.planes.size(); ++i) {
      const auto [colour, v0] = c.planes[i];
      EXPECT_NEAR(d[i + 1].v0, v0, 1e-3) << c.head << " " << i;
      for (const auto& v : d[i + 1].vertices) {
        EXPECT_NEAR(v.r, ((colour >> 16) & 0xFF) / 255.0f, 0.01) << c.head << " " << i;
        EXPECT_NEAR(v.g, ((colour >> 8) & 0xFF) / 255.0f, 0.01) << c.head << " " << i;
      }
    }
  }
}

// A third colour alone (a resident's own trousers, its top and hair its
// kind's own) tints nothing but a picture with a third grid under the first
// plane's sheets: a body without one, a head, a capped head and a picture of
// no sheet draw as they do untinted, in the same program and state with the
// same vertices, so that they keep the materials and the draws of the
// pictures drawn untinted beside them.
TEST_F(GraphicsImageTest, AThirdColourAloneDrawsAPictureWithoutAThirdGridAsItIsUntinted) {
  constexpr uint32_t kBottom = 0xFF60A020u;
  for (const int32_t height : {16, 20, 30, 8}) {
    auto picture = Picture(8, height);
    const auto drawn = [&](bool tinted) {
      recording_->ClearCalls();
      if (tinted) g_->SetTintPlane(8, 0, 10, 0, static_cast<int32_t>(kBottom));
      g_->DrawImage(picture, 0, 0, 0, 2, 8, 4);
      if (tinted) g_->ClearTintPlane();
      std::vector<std::string> calls;
      for (const auto& c : recording_->CallsOf({Kind::State, Kind::Draw})) calls.push_back(c.Describe());
      return calls;
    };
    drawn(false);  // the state of the untinted draw set
    const auto untinted = drawn(false);
    ASSERT_FALSE(untinted.empty()) << height;
    EXPECT_EQ(drawn(true), untinted) << "a picture " << height << " high";
    EXPECT_EQ(g_->BlendMode(), Graphics::BLEND_NONE);
  }
}

// Two planes at once, for two kinds of sheet: each picture twice as high as
// one plane's sheet takes that plane's window and colour; a plane left out
// (height 0) tints nothing.
TEST_F(GraphicsImageTest, TwoTintPlanesTintEachTheSheetsOfTheirOwnHeight) {
  auto clothes = Picture(8, 16), hair = Picture(8, 20);
  constexpr uint32_t kClothes = 0xFF8040C0u, kHair = 0xFF204060u;
  struct Case {
    bool hairSheet;
    int32_t clothesHeight;
    size_t draws;
    uint32_t colour;  // the plane's
    float v0;         // its window's first row, bottom up
  } cases[] = {
      {false, 8, 2, kClothes, 2 / 16.0f},
      {true, 8, 2, kHair, 4 / 20.0f},
      {true, 0, 2, kHair, 4 / 20.0f},
      {false, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    recording_->ClearCalls();
    g_->SetTintPlane(c.clothesHeight, static_cast<int32_t>(kClothes), 10, static_cast<int32_t>(kHair));
    g_->DrawImage(c.hairSheet ? hair : clothes, 0, 0, 0, 2, 8, 4);
    g_->ClearTintPlane();
    EXPECT_EQ(g_->BlendMode(), Graphics::BLEND_NONE);
    const auto d = Draws();
    ASSERT_EQ(d.size(), c.draws) << c.hairSheet << c.clothesHeight;
    if (c.draws < 2) continue;
    EXPECT_NEAR(d[1].v0, c.v0, 1e-3) << c.hairSheet;
    for (const auto& v : d[1].vertices) {
      EXPECT_NEAR(v.r, ((c.colour >> 16) & 0xFF) / 255.0f, 0.01) << c.hairSheet;
      EXPECT_NEAR(v.g, ((c.colour >> 8) & 0xFF) / 255.0f, 0.01) << c.hairSheet;
      EXPECT_NEAR(v.b, (c.colour & 0xFF) / 255.0f, 0.01) << c.hairSheet;
    }
  }
}
