// Off-screen layers over a recording back end: texture sizes from layout and
// density, resizing in place, static transforms, the blur setter, disposal,
// failing callbacks, and the composition (queue merge, depth clears, depth
// offset, kept touch areas, a failure that is logged).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/graphics/ShaderManager.h"
#include "framework/graphics/layer/DeferredDestroy.h"
#include "framework/graphics/layer/FrameOrder.h"
#include "framework/graphics/layer/LayerMerge.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/services/LayerHostServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "tests/framework/graphics/mesh/MeshTestSupport.h"
#include "tests/support/CountedNew.h"

namespace offscreen_test {

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::graphics::RectangleF;
using Kind = backend::RecordedCall::Kind;
namespace test = ardel::stage::ui::test;  // not the atlas tests' helpers

namespace {

// Fixture for the layer tests. Each test starts on a fresh 64 by 64 recording back end, with the
// probe result and depth bits of Offscreen set back, because they are statics that would otherwise
// carry over from the test before. Tests that need another device install it over this one, and
// TearDown then takes that one out.
class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = std::make_shared<backend::RecordingBackend>(64, 64);
    backend::RenderBackend::Install(recording_);
    // -1 stands for "not probed yet". A test that leaves it there can tell from the value
    // afterwards whether a layout set off the probe.
    Offscreen::RESOLUTION_MAX = -1;
    Offscreen::DepthBits = 24;
  }
  void TearDown() override {
    // The layers go first, while a back end is still installed, and the statics are put back after
    // them.
    Offscreen::DisposeAll();
    Offscreen::RESOLUTION_MAX = -1;
    Offscreen::DepthBits = 24;
    Offscreen::SetLowDepthScaling(savedScaling_);
    backend::RenderBackend::Install(nullptr);
  }
  // The returned callback holds copies of w and h, so it stays valid for later layout passes, long
  // after this call has returned.
  static Offscreen::GetLayoutMethod Layout(int32_t w, int32_t h) {
    return [w, h](int32_t& width, int32_t& height, Image::Format& format, Image::Filter& filter) {
      width = w, height = h, format = Image::Format::ARGB32, filter = Image::Filter::Point;
    };
  }
  // Queues one 4 by 4 quad in material m. The depth layer is set on every call, before the builder
  // is fetched, so a quad drawn with the default goes back to layer 0 even after one on layer 1.
  static void Quad(Graphics& g, const std::shared_ptr<Material>& m, int32_t layer = 0) {
    MeshManager& mm = g.CurrentMeshManager();
    mm.SetDepthLayer(layer);
    mm.GetMeshBuilder(m).AddQuad(RectangleF(0, 0, 4, 4), 0, 0, 1, 1);
  }
  // Draw labels and "clear" for depth-only clears, in order.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    for (const auto& c : recording_->CallsOf({Kind::DrawMesh, Kind::Clear})) {
      // For a Clear call the slots of rect carry flags and not a rectangle. A clear with other
      // flags, such as one that wipes colour too, is left out of the list, so tests see just the
      // clears between draws.
      if (c.kind == Kind::DrawMesh)
        out.push_back(c.label);
      else if (c.rect[0] == 0 && c.rect[1] == 1 && c.rect[2] == 0)
        out.push_back("clear");  // depth only
    }
    return out;
  }
  std::shared_ptr<backend::RecordingBackend> recording_;
  // Read when the fixture is constructed, before SetUp and the test body run, so it holds the
  // scaling from before any change made by the test.
  float savedScaling_ = Offscreen::GetLowDepthScaling();
};

}  // namespace

TEST_F(OffscreenTest, TextureSizeFollowsLayoutAndDensity) {
  struct Case {
    int32_t w, h, density, texW, texH, stdW, stdH, useDensity;
  };
  // Sides are multiplied by the density and raised to a power of two, with 32 as the smallest seen
  // here: 480x320 at density 2 is 960x640, which becomes 1024x1024, and 10x10 becomes 32x32. The
  // standard size is the texture divided by the density, 1024 / 2 = 512, and stays 0 at density 1.
  const Case cases[] = {
      {480, 320, 2, 1024, 1024, 512, 512, 2},
      {10, 10, 1, 32, 32, 0, 0, 1},
      {100, 40, 0, 128, 64, 0, 0, 1},  // a density below 1 counts as 1
  };
  for (const Case& c : cases) {
    auto o = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(c.w, c.h), 0, c.density);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    ASSERT_TRUE(o->GetImage());
    EXPECT_EQ(o->Width(), c.texW);
    EXPECT_EQ(o->Height(), c.texH);
    EXPECT_EQ(o->GetImage()->StandardWidth(), c.stdW);
    EXPECT_EQ(o->GetImage()->StandardHeight(), c.stdH);
    EXPECT_EQ(o->UseDensity(), c.useDensity);
    EXPECT_EQ(o->GetImage()->GetName().ToUtf8(), "Offscreen");
    ASSERT_TRUE(o->Camera().Target());
    // Half the height as orthographic size, with the camera at the centre, makes the view cover
    // the texture exactly, one unit a pixel. The sides are even, so the integer halves lose
    // nothing.
    EXPECT_EQ(o->Camera().orthographicSize, c.texH / 2);
    EXPECT_EQ(o->Camera().x, c.texW / 2);
    EXPECT_EQ(o->Camera().y, c.texH / 2);
  }
  EXPECT_EQ(Offscreen::RESOLUTION_MAX, -1);  // no side passed 1024: no probe
}

// A device that renders correctly only up to 1024 pixels a side, with 2048 as
// its largest render target: the probe reads opaque magenta only there.
class SmallDevice : public backend::RecordingBackend {
 public:
  using RecordingBackend::RecordingBackend;
  int32_t MaxRenderTargetSize() const override { return 2048; }
  // Notes the width of the bound target before passing the call on, since ReadPixels has to know
  // which size is being probed. Unbinding counts as width 0.
  void SetRenderTarget(const std::shared_ptr<backend::IRenderTarget>& target) override {
    width_ = target ? target->Width() : 0;
    RecordingBackend::SetRenderTarget(target);
  }
  std::vector<uint8_t> ReadPixels(int32_t x, int32_t y, int32_t w, int32_t h) override {
    // The base class is called first so that the read is recorded; the test counts those records.
    // Below, red, blue and alpha are overwritten while green keeps what the base returned.
    std::vector<uint8_t> px = RecordingBackend::ReadPixels(x, y, w, h);
    if (width_ <= 1024)
      for (std::size_t i = 0; i + 3 < px.size(); i += 4) px[i] = 255, px[i + 2] = 255, px[i + 3] = 255;
    return px;
  }

 private:
  int32_t width_ = 0;
};

TEST_F(OffscreenTest, LargeLayoutProbesOnceAndLowersTheDensityBeyondTheLimit) {
  auto device = std::make_shared<SmallDevice>(64, 64);
  backend::RenderBackend::Install(device);
  // 600x400 at density 2 asks for 1200x800, which would need a 2048 side. That passes 1024 and
  // starts the probe. With the limit found at 1024 the density drops to 1, where 600 fits into
  // 1024.
  auto o = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(600, 400), 0, 2);
  EXPECT_EQ(Offscreen::RESOLUTION_MAX, 1024);  // 2048 failed, 1024 read back
  EXPECT_EQ(o->UseDensity(), 1);
  EXPECT_EQ(o->Width(), 1024);
  EXPECT_EQ(o->GetImage()->StandardWidth(), 0);
  EXPECT_EQ(Offscreen::List().size(), 1u);  // the probe layer is gone
  EXPECT_EQ(device->CallsOf({Kind::ReadPixels}).size(), 2u);
  // The layout size times the density is held against the limit of 1024. 500 x 2 = 1000 fits, so 2
  // is kept; 300 x 4 = 1200 does not, and 300 x 3 = 900 does, so 4 becomes 3.
  EXPECT_EQ(Offscreen::AdjustDensity(500, 500, 2), 2);
  EXPECT_EQ(Offscreen::AdjustDensity(300, 100, 4), 3);
  EXPECT_EQ(device->CallsOf({Kind::ReadPixels}).size(), 2u);  // probed once
}

TEST_F(OffscreenTest, ResizeToTheSameSizeOnlyUpdatesFilterAndAlphaType) {
  auto o = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(64, 64), 0, 1);
  const std::shared_ptr<Image> before = o->GetImage();
  const auto texture = o->Camera().Target();
  // False means that the image was kept. Size and format are the same and nothing is forced, so
  // the filter is changed on the existing texture, and pointers taken before the call stay good.
  EXPECT_FALSE(o->Resize(64, 64, Image::Format::ARGB32, Image::Filter::Bilinear, false));
  EXPECT_EQ(o->GetImage(), before);
  EXPECT_EQ(texture->Filter(), backend::TextureFilter::Bilinear);
  EXPECT_EQ(before->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);

  // True means a new image: the old one is disposed, so a caller must fetch GetImage() again, and
  // the layer counts as empty until the next paint. RGB565 has no alpha channel, hence the opaque
  // type.
  EXPECT_TRUE(o->Resize(64, 64, Image::Format::RGB565, Image::Filter::Point, false));  // another format
  EXPECT_NE(o->GetImage(), before);
  EXPECT_TRUE(before->IsDisposed());
  EXPECT_EQ(o->GetImage()->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
  EXPECT_TRUE(o->IsEmpty());
  EXPECT_TRUE(o->Resize(64, 64, Image::Format::RGB565, Image::Filter::Point, true));  // forced
  EXPECT_TRUE(o->Resize(20, 100, Image::Format::Default, Image::Filter::Default, false));
  EXPECT_EQ(o->Width(), 32);
  EXPECT_EQ(o->Height(), 128);
}

TEST_F(OffscreenTest, MultiStaticTransformGrowsWithCopiesOfTheGeneralOne) {
  auto o = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(64, 64), 0, 2);
  ASSERT_EQ(o->StaticTransforms().size(), 1u);
  // At density 2 the translation (1, 2, 3) is stored as (2, -4, -3): x and y are scaled by the
  // density, y and z change sign, and z is not scaled.
  o->SetStaticsTransform(1, 2, 3, 1.0f, 1.0f);
  const backend::Matrix4 general = o->StaticTransformGen();
  EXPECT_EQ(general.m[12], 2.0f);  // x × density
  EXPECT_EQ(general.m[13], -4.0f);
  EXPECT_EQ(general.m[14], -3.0f);
  // Index 3 needs four entries where there is one. The gap at 1 and 2 is filled with copies of
  // entry 0, so those meshes keep the general transform until they get their own. Only entry 3
  // takes the new values, with x = 10 x 2 = 20.
  o->SetMultiStaticsTransform(3, 10, 0, 0, 2.0f, 0.5f);
  ASSERT_EQ(o->StaticTransforms().size(), 4u);
  EXPECT_EQ(o->StaticTransforms()[0], general);
  EXPECT_EQ(o->StaticTransforms()[1], general);
  EXPECT_EQ(o->StaticTransforms()[2], general);
  EXPECT_EQ(o->StaticTransforms()[3].m[0], 2.0f);
  EXPECT_EQ(o->StaticTransforms()[3].m[5], 0.5f);
  EXPECT_EQ(o->StaticTransforms()[3].m[12], 20.0f);
}

// Both callbacks queue their quads in the wrong order on purpose, the higher queue first, so the
// result shows sorting within each context as well as the merge. At queue 3000 both have an item,
// and the dynamic one goes first.
TEST_F(OffscreenTest, EqualQueuesDrawTheDynamicRunFirst) {
  const auto dynA = test::QueueMaterial(3000, "DynA"), dynB = test::QueueMaterial(3500, "DynB");
  const auto sta = test::QueueMaterial(3000, "Static"), early = test::QueueMaterial(2000, "Early");
  auto o = Offscreen::CreateOffscreen(
      [&](Graphics& g, Offscreen&) {
        Quad(g, dynB);
        Quad(g, dynA);
        return true;
      },
      [&](Graphics& g, Offscreen&) {
        Quad(g, sta);
        Quad(g, early);
        return true;
      },
      Layout(64, 64), 0, 1);
  // Drops what making the layer recorded, so that the list below holds the calls of this one
  // Render.
  recording_->ClearCalls();
  o->Render();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Early", "DynA", "Static", "DynB"}));
  EXPECT_TRUE(o->StaticRendered());
  EXPECT_FALSE(o->IsEmpty());
  EXPECT_EQ(o->LastRenderMaterials().size(), 4u);
}

TEST_F(OffscreenTest, TheCompositionLogsADrawCallPerGroupAndEveryVertexWhenAsked) {
  const auto dyn = test::QueueMaterial(3000, "Dyn"), sta = test::QueueMaterial(2000, "Static");
  auto o = Offscreen::CreateOffscreen(
      [&](Graphics& g, Offscreen&) {
        Quad(g, dyn);
        return true;
      },
      [&](Graphics& g, Offscreen&) {
        Quad(g, sta);
        return true;
      },
      Layout(64, 64), 0, 1);
  using ardel::stage::util::Log;
  Log::StartLogDrawCall();
  Log::StartLogMesh();
  Log::IsLoggingDrawCall = Log::IsLoggingMesh = true;
  o->Render();
  // The flags are static, so they go off before the counts are read and do not leak logging into
  // later tests.
  Log::IsLoggingDrawCall = Log::IsLoggingMesh = false;
  int32_t calls = 0;
  // Counts come per name. They are added up because the test cares about the number of groups
  // drawn, not about how they are labelled.
  for (const auto& [name, count] : Log::EndLogDrawCall()) calls += count;
  EXPECT_EQ(calls, 2) << "one group of each material";
  const auto& vertices = Log::EndLogMesh();
  EXPECT_EQ(vertices.size(), 8u) << "the four corners of both quads";
}

TEST_F(OffscreenTest, LayerChangesBetweenItemsClearTheDepthBuffer) {
  const auto a = test::QueueMaterial(3000, "A"), b = test::QueueMaterial(3001, "B");
  // D needs a queue this high to sort behind C. C has queue 3000 but draws after B at 3001, since
  // its depth layer 1 outranks the queue. The layer then goes 0, 0, 1, 0 over A, B, C, D, which
  // makes two changes and so two clears.
  const auto c = test::QueueMaterial(3000, "C"), d = test::QueueMaterial(200000, "D");
  auto o = Offscreen::CreateOffscreen(
      [&](Graphics& g, Offscreen&) {
        Quad(g, a);
        Quad(g, b);
        Quad(g, c, 1);
        return true;
      },
      [&](Graphics& g, Offscreen&) {
        Quad(g, d);
        return true;
      },
      Layout(64, 64), 0, 1);
  recording_->ClearCalls();
  o->Render();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "clear", "C", "clear", "D"}));
  EXPECT_EQ(o->LastDepthClears(), 2);
}

TEST_F(OffscreenTest, DepthOffsetIsScaledOnALowPrecisionBuffer) {
  struct Case {
    int32_t bits;
    bool useLow;
    int32_t offset;
  };
  // The offset is scaled only when the buffer has 16 bits and the layer allows it: 1001 x 0.5 =
  // 500.5, stored as the integer 500. Either condition missing leaves 1001.
  const Case cases[] = {{16, true, 500}, {24, true, 1001}, {16, false, 1001}};
  Offscreen::SetLowDepthScaling(0.5f);
  for (const Case& c : cases) {
    Offscreen::DepthBits = c.bits;
    auto o = Offscreen::CreateOffscreen(
        [](Graphics& g, Offscreen&) {
          g.SetCameraDepth(1001);
          return true;
        },
        nullptr, Layout(32, 32), 0, 1);
    o->SetUseLowDepthScaling(c.useLow);
    o->Render();
    EXPECT_EQ(o->LastDepthOffset(), c.offset) << c.bits << " bits";
    o->Dispose();
  }
}

TEST_F(OffscreenTest, AnUnchangedFrameKeepsLastFramesTouchAreas) {
  // Captured by reference, so the test can switch between a paint that reports no change (false)
  // and one that reports new content (true).
  bool paint = false;
  auto o = Offscreen::CreateOffscreen([&](Graphics&, Offscreen&) { return paint; }, nullptr, Layout(32, 32), 0, 1);
  auto area = std::make_shared<LayerTouchComponent>();
  area->hasCount = 3;
  // The touch entry is put in by hand, with touchCount raised to match, as if the previous frame's
  // paint had queued it.
  o->Tasks().touches.push_back({nullptr, area});
  o->Tasks().touchCount = 1;
  Image::TextRenderTask text;
  text.Text = String(u"a");
  o->GetImage()->AddTextRenderTask(text);
  o->GetImage()->AddBalloonRenderTask({std::make_shared<BalloonServices>(), 1, 2, {}});
  o->Render();
  EXPECT_EQ(o->Tasks().touchCount, 1);
  EXPECT_EQ(o->GetImage()->TextRenderTasksNum(), 1);
  EXPECT_EQ(o->GetImage()->BalloonRenderTasksNum(), 1);
  EXPECT_EQ(area->hasCount, 3);

  paint = true;
  o->Render();
  // A paint that reports a change gives up last frame's entries before its own count: the one
  // entry lets go of its component, taking 3 to 2, and the text and balloon tasks are emptied with
  // it.
  EXPECT_EQ(area->hasCount, 2);
  EXPECT_EQ(o->Tasks().touchCount, 0);  // the new paint queued none
  EXPECT_EQ(o->GetImage()->TextRenderTasksNum(), 0);
  EXPECT_EQ(o->GetImage()->BalloonRenderTasksNum(), 0);
}

TEST_F(OffscreenTest, OneCompositionPerFrameUntilTheLayoutStepOrRender) {
  int32_t paints = 0;
  auto o = Offscreen::CreateOffscreen(
      [&](Graphics&, Offscreen&) {
        ++paints;
        return true;
      },
      nullptr, Layout(32, 32), 0, 1);
  std::vector<std::string> order;
  FrameOrder frame;
  frame.updates = [&] { order.push_back("updates"); };
  frame.updatedEvent = [&] { order.push_back("updated"); };
  // The paint count is written into the entry, so "repaint:1" shows that the composition had
  // already run when repaint was called.
  frame.repaint = [&] { order.push_back("repaint:" + std::to_string(paints)); };
  frame.RunFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"updates", "updated", "repaint:1"}));
  o->OnPostRender();  // the camera rendering again in the same frame
  EXPECT_EQ(paints, 1);
  // A direct Render composes again even in a frame that already had its composition, whereas
  // OnPostRender does so once until the next layout step. The frame after it still paints, which
  // gives 3.
  o->Render();
  EXPECT_EQ(paints, 2);
  frame.RunFrame();
  EXPECT_EQ(paints, 3);
}

TEST_F(OffscreenTest, CamerasRenderByDepth) {
  std::vector<int32_t> order;
  auto make = [&](int32_t id, int32_t depth) {
    // id is copied because it is a parameter of make and is gone when the callback runs; order
    // outlives the layers' paints and is taken by reference.
    return Offscreen::CreateOffscreen(
        [&order, id](Graphics&, Offscreen&) {
          order.push_back(id);
          return true;
        },
        nullptr, Layout(32, 32), depth, 1);
  };
  auto a = make(1, 5), b = make(2, -3), c = make(3, 0);
  // The layout step comes first because it allows each layer its next composition; the cameras
  // then run from the lowest depth up: -3, 0, 5.
  Offscreen::LayoutAll();
  Offscreen::RenderCameras();
  EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1}));
}

// A layer set aside is out of the frame's layers and its camera paints
// nothing; taken back it paints again, last among those of its depth as a new
// layer would be, on the texture it kept. DisposeAll disposes it either way.
TEST_F(OffscreenTest, ALayerSetAsidePaintsNothingUntilTakenBack) {
  std::vector<int32_t> order;
  auto make = [&](int32_t id) {
    return Offscreen::CreateOffscreen(
        [&order, id](Graphics&, Offscreen&) {
          order.push_back(id);
          return true;
        },
        nullptr, Layout(32, 32), 0, 1);
  };
  auto a = make(1), b = make(2), c = make(3);
  // Runs one layout and camera pass and returns a copy of the ids painted, so clearing the list
  // for the next pass does not disturb a result already taken.
  const auto frame = [&] {
    order.clear();
    Offscreen::LayoutAll();
    Offscreen::RenderCameras();
    return order;
  };
  EXPECT_EQ(frame(), (std::vector<int32_t>{1, 2, 3}));
  const auto texture = a->Camera().Target();
  a->SetAside(true);
  EXPECT_TRUE(a->IsAside());
  EXPECT_EQ(Offscreen::List(), (std::vector<std::shared_ptr<Offscreen>>{b, c}));
  EXPECT_EQ(frame(), (std::vector<int32_t>{2, 3}));
  a->SetAside(true);  // once is enough
  EXPECT_EQ(Offscreen::List().size(), 2u);
  a->SetAside(false);
  EXPECT_FALSE(a->IsAside());
  EXPECT_EQ(Offscreen::List(), (std::vector<std::shared_ptr<Offscreen>>{b, c, a}));
  EXPECT_EQ(frame(), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(a->Camera().Target(), texture) << "the texture it kept";
  // Leaves one layer aside and two in the list, so that DisposeAll has to reach both kinds.
  b->SetAside(true);
  Offscreen::DisposeAll();
  for (const auto& o : {a, b, c}) {
    EXPECT_TRUE(o->IsDisposed());
    EXPECT_FALSE(o->IsAside());
  }
  EXPECT_TRUE(Offscreen::List().empty());
  b->SetAside(false);  // a disposed layer ignores it
  EXPECT_TRUE(Offscreen::List().empty());
  auto d = make(4);
  EXPECT_EQ(frame(), (std::vector<int32_t>{4})) << "nothing of those set aside paints";
}

TEST_F(OffscreenTest, AFailingCallbackStillEndsItsPaintAndTheFailureIsLogged) {
  const auto m = test::QueueMaterial(3000, "M");
  int32_t calls = 0, staticCalls = 0;
  auto o = Offscreen::CreateOffscreen(
      [&](Graphics& g, Offscreen&) -> bool {
        ++calls;
        Quad(g, m);
        // With no return statement the lambda would deduce void and not fit the callback type,
        // hence the bool written out above.
        throw InvalidOperationException("broken paint");
      },
      [&](Graphics& g, Offscreen&) -> bool {
        Quad(g, m);
        if (++staticCalls == 1) throw InvalidOperationException("broken static");
        return true;
      },
      Layout(32, 32), 0, 1);
  // Called directly, RenderStatics lets the exception through to its caller, yet still ends the
  // paint, so the quad queued before the throw is in the mesh manager. In the composition below
  // the exception is caught and logged instead.
  EXPECT_THROW(o->RenderStatics(), InvalidOperationException);
  ASSERT_NE(o->StaticGraphics()->GetMeshManager(0), nullptr);
  EXPECT_EQ(o->StaticGraphics()->GetMeshManager(0)->LayerMeshCount(), 1);  // the paint was ended
  struct Sink : ardel::stage::util::DebugLogSink {
    std::vector<std::string> lines;
    void Write(const String& entry) override { lines.push_back(entry.ToUtf8()); }
  };
  auto sink = std::make_shared<Sink>();
  ardel::stage::util::Log::SetDebugLogSink(sink);
  const bool print = ardel::stage::Config::PRINT;
  ardel::stage::Config::PRINT = true;  // the log writes only while printing is on
  o->Render();                         // the composition logs and the frame goes on
  ardel::stage::Config::PRINT = print;
  ardel::stage::util::Log::SetDebugLogSink(nullptr);
  EXPECT_TRUE(std::any_of(sink->lines.begin(), sink->lines.end(),
                          [](const std::string& l) { return l.find("broken paint") != std::string::npos; }));
  EXPECT_EQ(calls, 1);
  // The rendering flag has to be down again after the failure, and the quad queued before the
  // throw is still composed, so the layer is not empty.
  EXPECT_FALSE(Offscreen::IsRendering());
  EXPECT_FALSE(o->IsEmpty());
  EXPECT_EQ(o->DynamicGraphics()->GetMeshManager(0)->LayerMeshCount(), 1);
}

TEST_F(OffscreenTest, ADisposedLayerIgnoresEveryCall) {
  int32_t calls = 0;
  auto o = Offscreen::CreateOffscreen(
      [&](Graphics&, Offscreen&) {
        ++calls;
        return true;
      },
      [&](Graphics&, Offscreen&) {
        ++calls;
        return true;
      },
      Layout(32, 32), 0, 1);
  o->Dispose();
  EXPECT_TRUE(o->IsDisposed());
  EXPECT_TRUE(Offscreen::List().empty());
  // Cleared after the disposal, so calls made by Dispose itself do not count against the ones that
  // must do nothing. The second Dispose and the forced Resize are among those.
  recording_->ClearCalls();
  o->Render();
  o->RenderStatics();
  o->OnPostRender();
  o->Clear(Graphics::RED);
  o->Flush();
  o->Dispose();
  EXPECT_FALSE(o->Resize(64, 64, Image::Format::ARGB32, Image::Filter::Point, true));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(recording_->Calls().empty());
}

TEST_F(OffscreenTest, BlurNeedsItsShaderAndSwitchesOffWhenNothingChanges) {
  bool paint = true;
  auto o = Offscreen::CreateOffscreen([&](Graphics&, Offscreen&) { return paint; }, nullptr, Layout(32, 32), 0, 1);
  // Shader registration is global to the process, so an earlier test may have done it already. The
  // exception is checked only while the shader is absent, and the failed setter must leave the
  // blur off.
  if (!ShaderManager::GetInstance().Find(String(BlurEffect::SHADER_NAME))) {
    EXPECT_THROW(o->SetBlur(true), FileNotFoundException);
    EXPECT_FALSE(o->Blur());
  }
  BlurEffect::RegistShader();
  Image::TextRenderTask text;
  o->GetImage()->AddTextRenderTask(text);
  o->GetImage()->AddTextRenderTask(text);
  o->GetImage()->AddBalloonRenderTask({std::make_shared<BalloonServices>(), 1, 2, {}});
  o->SetBlur(true);
  EXPECT_TRUE(o->Blur());
  EXPECT_TRUE(o->BlurEffectOn());
  EXPECT_TRUE(o->GuiSkip());
  EXPECT_EQ(o->GetImage()->TextRenderTasksNum(), 0);
  EXPECT_EQ(o->GetImage()->BalloonRenderTasksNum(), 0);
  recording_->ClearCalls();
  o->Render();
  EXPECT_EQ(recording_->CallsOf({Kind::Draw}).size(), 2u);  // there and back through the second target
  paint = false;
  for (int32_t i = 0; i < 3; ++i) o->Render();  // blur count 2: off after three unchanged frames
  EXPECT_FALSE(o->BlurEffectOn());
  // New content brings the effect back without another SetBlur call.
  paint = true;
  o->Render();
  EXPECT_TRUE(o->BlurEffectOn());
}

// Lists are merged by queue, and on a tie the earlier list goes first. In the third case 1000,
// 2000, 4000, 5000 give 0.0, 1.0, 1.2, 0.1: item 1.1 has its third field false and is passed over,
// though it still takes up an index.
TEST_F(OffscreenTest, MergeOrderTable) {
  // Entry lists of (queue, layer); the merged draw order as "entry.index", "|" for a depth clear.
  struct Case {
    std::vector<std::vector<LayerMergeItem>> lists;
    std::string order;
    // Clears fall between drawn items of different layers, so the first item drawn needs none even
    // on layer 1, as in the last case.
    int32_t clears;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {{{{3000, 0}}, {{3000, 0}}}, "0.0 1.0", 0},
      {{{{3000, 0}, {3000, 0}, {103000, 1}}, {{200000, 0}}}, "0.0 0.1 | 0.2 | 1.0", 2},
      {{{{1000, 0}, {5000, 0}}, {{2000, 0}, {2000, 0, false}, {4000, 0}}}, "0.0 1.0 1.2 0.1", 0},
      {{{}, {{10, 1}}}, "1.0", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // lengths starts empty and is filled below, while indices starts with a zero for each list, as
    // the merge's position in it. Both vectors must outlive the call, which gets spans on them.
    std::vector<int32_t> lengths, indices(c.lists.size());
    for (const auto& l : c.lists) lengths.push_back(static_cast<int32_t>(l.size()));
    std::string order;
    const int32_t clears = MergeLayerMeshes(
        std::span<const int32_t>(lengths), std::span<int32_t>(indices),
        [&](int32_t e, int32_t i) { return c.lists[static_cast<size_t>(e)][static_cast<size_t>(i)]; },
        [&](int32_t e, int32_t i, bool clear) {
          if (!order.empty()) order += " ";
          if (clear) order += "| ";
          order += std::to_string(e) + "." + std::to_string(i);
        });
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(clears, c.clears);
  }
}

TEST_F(OffscreenTest, RenderOnceCopiesTheTopOfTheLayerIntoThePicture) {
  auto picture = Image::CreateImage(20, 10, Image::Format::ARGB32, Image::Filter::Point);
  int32_t calls = 0;
  Offscreen::Render(picture, [&](Graphics&, Offscreen&) {
    ++calls;
    return true;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Offscreen::List().empty());
  const auto reads = recording_->CallsOf({Kind::ReadPixels});
  ASSERT_EQ(reads.size(), 1u);
  // The 20x10 picture gets a 32x32 layer. Pixel rows count from the bottom, so the top ten rows
  // start at 32 - 10 = 22.
  EXPECT_EQ(reads[0].rect, (std::array<int32_t, 4>{0, 32 - 10, 20, 10}));
}

TEST_F(OffscreenTest, OnePhoneModelDestroysTheLayerFiveSecondsLater) {
  struct Nexus : LayerHostServices {
    String DeviceModel() override { return String(u"motorola Nexus 6"); }
  };
  auto clock = std::make_shared<ardel::stage::util::ManualTickSource>(1000);
  // The clock is set before the disposal so that the due time comes from it: disposed at 1000, the
  // layer is due at 6000. Advancing by 4999 gives 5999, one tick short, and the destruction
  // happens in RunFrame, not when the clock moves.
  DeferredDestroy::SetTickSource(clock);
  {
    ScopedService<LayerHostServices> host(std::make_shared<Nexus>());
    auto o = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(32, 32), 0, 1);
    o->Dispose();
    EXPECT_TRUE(o->IsDisposed());
    EXPECT_TRUE(Offscreen::List().empty());
    EXPECT_TRUE(o->GetImage());  // the object is still there
    FrameOrder frame;
    clock->Advance(4999);
    frame.RunFrame();
    EXPECT_TRUE(o->GetImage());
    clock->Advance(1);
    frame.RunFrame();
    EXPECT_FALSE(o->GetImage());
    EXPECT_EQ(DeferredDestroy::Pending(), 0u);
  }
  auto now = Offscreen::CreateOffscreen(nullptr, nullptr, Layout(32, 32), 0, 1);
  now->Dispose();
  EXPECT_FALSE(now->GetImage());  // elsewhere at once
  DeferredDestroy::SetTickSource(nullptr);
}

// Elsewhere a layer goes at once, and its going allocates nothing (walkers'
// fade layers go every few seconds): nothing is queued or wrapped for it.
// The first layer's going asks the device model; the others are counted.
TEST_F(OffscreenTest, ALayerDisposedAtOnceAllocatesNothingForItsGoing) {
  std::vector<std::shared_ptr<Offscreen>> layers;
  for (int32_t i = 0; i < 3; ++i) {
    layers.push_back(Offscreen::CreateOffscreen(
        [](Graphics& g, Offscreen&) {
          g.FillRect(0, 0, 8, 8);
          return true;
        },
        nullptr, Layout(32, 32), 0, 1));
    // Rendered once, so that each layer has drawn something and holds more than an untouched one
    // when it is disposed.
    layers.back()->Render();
  }
  for (size_t i = 0; i < layers.size(); ++i) {
    const uint64_t before = ardel::testing::NewCount();
    layers[i]->Dispose();
    // Taken before the checks below, which may allocate themselves.
    const uint64_t made = ardel::testing::NewCount() - before;
    EXPECT_TRUE(layers[i]->IsDisposed());
    EXPECT_FALSE(layers[i]->GetImage()) << "gone at once";
    EXPECT_EQ(DeferredDestroy::Pending(), 0u);
    // Where allocations are not counted the difference means nothing, so the check is skipped.
    if (i > 0 && ardel::testing::NewCounted()) {
      EXPECT_EQ(made, 0u) << "layer " << i;
    }
  }
  EXPECT_TRUE(Offscreen::List().empty());
}

// The device model decides how a layer goes, and is asked of each services
// object once (its name is made anew at each ask): another services object
// is asked again, and its answer holds from then.
TEST_F(OffscreenTest, DisposalAsksTheDeviceModelOfEachServicesOnce) {
  struct Counting : LayerHostServices {
    explicit Counting(const char16_t* model) : model(model) {}
    String DeviceModel() override { return ++asked, String(model); }
    const char16_t* model;
    int32_t asked = 0;
  };
  auto clock = std::make_shared<ardel::stage::util::ManualTickSource>(1000);
  DeferredDestroy::SetTickSource(clock);
  // Returns the layers so that they outlive their disposal and GetImage() can still be asked for
  // each.
  const auto disposeThree = [&] {
    std::vector<std::shared_ptr<Offscreen>> layers;
    for (int32_t i = 0; i < 3; ++i) {
      layers.push_back(Offscreen::CreateOffscreen(nullptr, nullptr, Layout(32, 32), 0, 1));
    }
    for (const auto& o : layers) o->Dispose();
    return layers;
  };
  const auto desktop = std::make_shared<Counting>(u"Linux x86_64");
  {
    ScopedService<LayerHostServices> host(desktop);
    for (const auto& o : disposeThree()) EXPECT_FALSE(o->GetImage()) << "gone at once";
    for (const auto& o : disposeThree()) EXPECT_FALSE(o->GetImage());
  }
  EXPECT_EQ(desktop->asked, 1);
  const auto phone = std::make_shared<Counting>(u"motorola Nexus 6");
  {
    ScopedService<LayerHostServices> host(phone);
    for (const auto& o : disposeThree()) EXPECT_TRUE(o->GetImage()) << "kept five seconds";
    // The loop's vector is gone by now, so the pending queue itself keeps the three layers alive
    // until they are due.
    EXPECT_EQ(DeferredDestroy::Pending(), 3u);
    clock->Advance(5000);
    FrameOrder().RunFrame();
    EXPECT_EQ(DeferredDestroy::Pending(), 0u);
  }
  EXPECT_EQ(phone->asked, 1);
  {
    ScopedService<LayerHostServices> host(desktop);
    for (const auto& o : disposeThree()) EXPECT_FALSE(o->GetImage());
  }
  // The answer is remembered for the latest services object alone: going back to the first one
  // asks it again, 1 to 2.
  EXPECT_EQ(desktop->asked, 2) << "asked again after the other";
  DeferredDestroy::SetTickSource(nullptr);
}

TEST_F(OffscreenTest, AFailingLayoutLeavesTheOtherLayersAndTheFrame) {
  int32_t side = 32, paints = 0;
  auto bad = Offscreen::CreateOffscreen(
      nullptr, nullptr,
      [&](int32_t& w, int32_t& h, Image::Format& f, Image::Filter& m) {
        // side is read at each layout, so the test can make this layer's layout fail or change
        // size between frames.
        w = side, h = 32, f = Image::Format::ARGB32, m = Image::Filter::Point;
      },
      0, 1);
  auto good = Offscreen::CreateOffscreen(
      [&](Graphics&, Offscreen&) {
        ++paints;
        return true;
      },
      nullptr, Layout(32, 32), 1, 1);
  // With a limit already set, the oversized layout goes straight to its failure and no probe layer
  // or pixel read gets mixed into the test.
  Offscreen::RESOLUTION_MAX = 16384;  // probed already
  side = 100000;                      // beyond every texture
  FrameOrder frame;
  frame.RunFrame();
  EXPECT_EQ(bad->Width(), 32);
  EXPECT_EQ(paints, 1);
  // A resize that makes the dynamic context anew leaves the composition sound.
  side = 64;
  frame.RunFrame();
  EXPECT_EQ(bad->Width(), 64);
  frame.RunFrame();
  // A layer whose first layout fails is not made.
  EXPECT_THROW(Offscreen::CreateOffscreen(nullptr, nullptr, Layout(100000, 8), 0, 1), ArgumentOutOfRangeException);
  EXPECT_EQ(Offscreen::List().size(), 2u);
}

TEST_F(OffscreenTest, BalloonsQueuedByThePaintMoveIntoScreenSpaceWithTheDynamicTransform) {
  auto o = Offscreen::CreateOffscreen(
      [](Graphics& g, Offscreen&) {
        g.RenderTarget()->AddBalloonRenderTask({std::make_shared<BalloonServices>(), 10, 20, {}});
        return true;
      },
      nullptr, Layout(32, 32), 0, 1);
  o->SetDynamicsTransform(5, 7, 0, 1, 1);
  o->Render();
  ASSERT_EQ(o->GetImage()->BalloonRenderTasksNum(), 1);
  const Image::BalloonRenderTask& t = o->GetImage()->BalloonRenderTasks()[0];
  // (X, -Y) through the transform, y turned back down.
  float x = 10, y = -20, z = 0;
  // Map changes x, y and z in place. The expected position is worked out with the layer's own
  // transform, so what is checked is the sign handling of y around it.
  o->DynamicTransform().Map(x, y, z);
  EXPECT_EQ(t.X, x);
  EXPECT_EQ(t.Y, -y);
  // Guards against a transform that moves nothing, with which the two checks above would pass
  // without any conversion.
  EXPECT_NE(t.X, 10);
}

// The display set-up's probe reads the middle column of its render: rows
// that alternate keep 24 bits; one row equal to the row above it gives 16.
TEST_F(OffscreenTest, TheDepthProbeKeeps24BitsOnlyWhileEveryRowDiffersFromTheOneAbove) {
  struct Striped : backend::RecordingBackend {
    Striped(int32_t sameRow) : RecordingBackend(64, 64), same(sameRow) {}
    int32_t same;  // a row (from the top) painted like the one above it; -1: none
    std::vector<uint8_t> ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height) override {
      // Called for its record only; the pixels it returns are dropped and the stripes made below.
      RecordingBackend::ReadPixels(x, y, width, height);
      std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
      for (int32_t row = 0; row < height; ++row) {
        // Rows come bottom first, so the row is turned round to count from the top. Even rows are
        // red and odd ones green; with same = 7, row 7 takes the colour of row 6 and both are red.
        const int32_t fromTop = height - 1 - row;
        const bool red = (fromTop == same ? fromTop - 1 : fromTop) % 2 == 0;
        for (int32_t col = 0; col < width; ++col) {
          uint8_t* p = &px[static_cast<size_t>((row * width + col) * 4)];
          p[0] = red ? 255 : 0, p[1] = red ? 0 : 255, p[2] = 0, p[3] = 255;
        }
      }
      return px;
    }
  };
  struct Case {
    int32_t sameRow, bits;
  } cases[] = {{-1, 24}, {7, 16}, {31, 16}};
  for (const Case& c : cases) {
    backend::RenderBackend::Install(std::make_shared<Striped>(c.sameRow));
    // Zeroed before each case, so a value left by the one before cannot satisfy the check.
    Graphics::DepthBits = 0;
    Offscreen::SetUpDepthBits();
    EXPECT_EQ(Graphics::DepthBits, c.bits) << c.sameRow;
    EXPECT_EQ(Offscreen::DepthBits, c.bits) << c.sameRow;
  }
  // The last case left 16 behind, so the 24 read afterwards comes from the call made with no back
  // end.
  backend::RenderBackend::Install(nullptr);  // nothing to measure: 24 stays
  Offscreen::SetUpDepthBits();
  EXPECT_EQ(Graphics::DepthBits, 24);
  // TearDown puts back the depth bits of Offscreen but not these, so the test does it here.
  Graphics::DepthBits = 0;
}

}  // namespace offscreen_test
