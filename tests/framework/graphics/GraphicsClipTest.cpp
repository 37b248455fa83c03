// Clipping beyond the stencil write itself: calls made while clipping is off
// (counted, rectangle still recorded, figure clip ignored), targets without a
// stencil buffer, the clip in display coordinates, the GUI group that follows
// the clip, texts queued in a GL batch and drawn at its flush under their own
// clips, and the stencil of a dynamic layer written through the layer's batch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/graphics/services/ScreenAreaServices.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/runtime/Config.h"

using namespace ardel;
using namespace ardel::stage::ui;
using Kind = backend::RecordedCall::Kind;

namespace {

// Records the GUI groups and labels in the order they come.
struct RecordingLabels : GuiLabelServices {
  std::vector<std::string> events;
  void DrawLabel(const GuiLabel& label) override { events.push_back("label " + label.text.ToUtf8()); }
  void BeginGroup(float x, float y, float w, float h) override {
    events.push_back("group " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + "," +
                     std::to_string(static_cast<int>(w)) + "," + std::to_string(static_cast<int>(h)));
  }
  void EndGroup() override { events.push_back("end"); }
};

// A layer that counts how often its batch was flushed.
struct CountingLayer : MeshOffscreen {
  int flushes = 0;
  void Flush() override { ++flushes; }
};

class GraphicsClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = std::make_shared<backend::RecordingBackend>(64, 64);
    backend::RenderBackend::Install(recording_);
    labels_ = std::make_shared<RecordingLabels>();
    Graphics::InitGUIGroup();
  }
  void TearDown() override {
    Graphics::InitGUIGroup();
    MaterialManager::GetInstance().Clear();
    backend::RenderBackend::Install(nullptr);
  }
  static GuiLabel Label(const char16_t* text) {
    GuiLabel l;
    l.text = text;
    l.size = 10;
    return l;
  }
  std::shared_ptr<backend::RecordingBackend> recording_;
  std::shared_ptr<RecordingLabels> labels_;
};

}  // namespace

TEST_F(GraphicsClipTest, CallsWhileClippingIsOffAreCountedAndTheRectangleIsStillRecorded) {
  auto picture = Image::CreateImage(16, 16, Image::Format::Default, Image::Filter::Default);
  Graphics g(picture, nullptr);
  g.ResetRender();
  ASSERT_FALSE(g.IsClipEnable());  // off on a picture after each reset
  const int32_t before = Graphics::ClipWarnings();
  g.SetClip(2, 3, 4, 5);
  EXPECT_EQ(Graphics::ClipWarnings(), before + 1);
  EXPECT_EQ(g.ClipRect(), (std::array<float, 4>{2, 3, 4, 5}));
  g.SetFigureClipBegin(false);  // ignored: draws stay plain draws
  EXPECT_EQ(Graphics::ClipWarnings(), before + 2);
  EXPECT_FALSE(g.GetDrawingState().settingShapeClip);
  g.SetFigureClipEnd();
  EXPECT_FALSE(g.IsFigureClip());
  // With clipping on nothing is counted.
  Graphics screen;
  screen.ResetRender();
  const int32_t on = Graphics::ClipWarnings();
  screen.SetClip(0, 0, 8, 8);
  EXPECT_TRUE(screen.CheckClip());
  EXPECT_EQ(Graphics::ClipWarnings(), on);
}

TEST_F(GraphicsClipTest, ATargetWithoutStencilCannotSwitchClippingOn) {
  struct Case {
    int32_t depthBits;
    bool stencil;
  } cases[] = {{24, true}, {16, true}, {0, false}};
  for (const Case& c : cases) {
    auto target = std::make_shared<Image>(std::make_shared<RenderTexture>(8, 8, c.depthBits));
    Graphics g(target, nullptr);
    g.ResetRender();
    EXPECT_EQ(g.IsStencil(), c.stencil) << c.depthBits;
    EXPECT_EQ(g.SetClipEnable(true), c.stencil) << c.depthBits;
    EXPECT_EQ(g.IsClipEnable(), c.stencil) << c.depthBits;
    g.SetClipEnable(false);
    EXPECT_EQ(g.PushClipEnable(true), c.stencil) << c.depthBits;
    g.PopClipEnable();  // the saved "off" is always taken
    EXPECT_FALSE(g.IsClipEnable()) << c.depthBits;
    EXPECT_TRUE(g.SetClipEnable(false));
  }
  // A plain picture counts as having one.
  Graphics picture(Image::CreateImage(4, 4, Image::Format::Default, Image::Filter::Default), nullptr);
  EXPECT_TRUE(picture.IsStencil());
}

namespace {

struct LimitedScreen : ScreenAreaServices {
  bool ScreenLimit() override { return true; }
  int32_t ScreenWidth() override { return 1280; }
  int32_t ScreenHeight() override { return 720; }
  int32_t CanvasWidth() override { return 960; }
  int32_t CanvasHeight() override { return 720; }
};

// A desktop window lower than the screen, with a game area of 600 rows.
struct LowWindow : ScreenAreaServices {
  int32_t ScreenWidth() override { return 800; }
  int32_t ScreenHeight() override { return 720; }
  int32_t CanvasWidth() override { return 800; }
  int32_t CanvasHeight() override { return 600; }
  int32_t DesktopWindowHeight() override { return 700; }
};

}  // namespace

TEST_F(GraphicsClipTest, GetClipTruncatesAndShiftsIntoTheGameArea) {
  Graphics g;
  g.ResetRender();
  g.SetClip(200.7f, 10.2f, 30.9f, 40.5f);
  EXPECT_EQ(g.GetClip(), (std::array<int32_t, 4>{200, 10, 30, 40}));
  ScopedService<ScreenAreaServices> limited(std::make_shared<LimitedScreen>());
  EXPECT_EQ(g.GetClip(), (std::array<int32_t, 4>{40, 10, 30, 40}));  // 200.7 - 160
}

TEST_F(GraphicsClipTest, TheApplicationsWidthIsTheInstalledCanvasOne) {
  struct LimitOnly : ScreenAreaServices {
    bool ScreenLimit() override { return true; }
    int32_t ScreenWidth() override { return 1280; }
  };
  struct Canvas960 : CanvasServices {
    int32_t GetWidth() override { return 960; }
  };
  Graphics g;
  g.ResetRender();
  g.SetClip(200, 0, 8, 8);
  ScopedService<ScreenAreaServices> limited(std::make_shared<LimitOnly>());
  EXPECT_EQ(g.GetClip()[0], 200) << "no canvas: the application fills the screen";
  ScopedService<CanvasServices> canvas(std::make_shared<Canvas960>());
  EXPECT_EQ(g.GetClip()[0], 40);
}

TEST_F(GraphicsClipTest, OnTheDesktopALowWindowShiftsTheClipUp) {
  using stage::Config;
  Graphics g;
  g.ResetRender();
  g.SetClip(5, 100.5f, 10, 10);
  ScopedService<ScreenAreaServices> low(std::make_shared<LowWindow>());
  EXPECT_EQ(g.GetClip()[1], 100);  // not the desktop platform
  Config::Fields().Find(u"editorPlatform_")->Value<int32_t>() = static_cast<int32_t>(Config::Platforms::x86);
  const bool editor = Config::STAGE_EDITOR;
  Config::STAGE_EDITOR = true;
  EXPECT_EQ(g.GetClip()[1], 40);  // 100.5 - (720 - 600) / 2
  Config::ResetToDefaults();
  Config::STAGE_EDITOR = editor;
}

TEST_F(GraphicsClipTest, TheGuiGroupFollowsTheClipAndIsReopenedOnlyWhenItChanges) {
  ScopedService<GuiLabelServices> scoped(labels_);
  Graphics g;
  g.ResetRender();
  g.SetClip(4, 6, 20, 10);
  g.UpdateGUIGroup();
  g.UpdateGUIGroup();
  g.PushClip();
  g.SetClip(0, 0, 8, 8);
  g.PopClip();
  g.UpdateGUIGroup();  // the same clip again: the open group stays
  g.SetClip(1, 1, 2, 2);
  g.UpdateGUIGroup();
  EXPECT_TRUE(Graphics::IsGUIGroupOpen());
  Graphics::EndGUIGroup();
  EXPECT_FALSE(Graphics::IsGUIGroupOpen());
  Graphics::EndGUIGroup();  // nothing open: nothing to close
  EXPECT_EQ(labels_->events, (std::vector<std::string>{"group 4,6,20,10", "end", "group 1,1,2,2", "end"}));
  // While a figure clip is in force the group is left alone.
  labels_->events.clear();
  g.SetFigureClipBegin(true);
  g.UpdateGUIGroup();
  g.SetFigureClipEnd();
  g.UpdateGUIGroup();
  EXPECT_TRUE(labels_->events.empty());
}

TEST_F(GraphicsClipTest, QueuedTextsDrawAtTheFlushUnderTheClipsTheyWereQueuedWith) {
  ScopedService<GuiLabelServices> scoped(labels_);
  Graphics g;
  g.ResetRender();
  g.BeginGLRender(false);
  g.SetClip(0, 0, 10, 10);
  g.QueueGLText(Label(u"a"));
  g.SetClip(5, 5, 10, 10);
  g.QueueGLText(Label(u"b"));
  g.FlushGLRender(true);  // meshes only: the texts wait
  EXPECT_TRUE(labels_->events.empty());
  EXPECT_EQ(g.GLTextCount(), 2);
  g.SetClip(1, 2, 3, 4);
  g.EndGLRender(false);
  EXPECT_EQ(labels_->events, (std::vector<std::string>{"group 0,0,10,10", "label a", "end", "group 5,5,10,10",
                                                       "label b", "end", "group 1,2,3,4"}));
  EXPECT_EQ(g.GLTextCount(), 0);
  EXPECT_EQ(g.ClipRect(), (std::array<float, 4>{1, 2, 3, 4}));  // the clip is put back
  // A new batch starts with an empty queue; the slots are reused.
  labels_->events.clear();
  g.BeginGLRender(false);
  g.QueueGLText(Label(u"c"));
  g.EndGLRender(true);
  EXPECT_EQ(labels_->events, (std::vector<std::string>{"label c"}));
}

TEST_F(GraphicsClipTest, ADynamicLayerWritesItsStencilThroughItsOwnBatch) {
  CountingLayer layer;
  Camera camera{32, 32};
  auto target = std::make_shared<Image>(std::make_shared<RenderTexture>(32, 32, 24));
  Graphics g(Graphics::LayerTarget{target, &camera, true, &layer});
  g.ResetRender();
  ASSERT_TRUE(g.SetClipEnable(true));
  g.SetColor(Graphics::WHITE);
  g.BeginMeshAll();
  g.SetClip(4, 4, 8, 8);
  g.FillRect(0, 0, 32, 32);
  g.FillRect(1, 1, 30, 30);
  EXPECT_EQ(layer.flushes, 2);  // once before the stencil rectangle, once to draw it
  EXPECT_EQ(g.ClipWrites(), 1);
  // The depth and stencil were cleared at once with the clear mesh.
  const auto meshes = recording_->CallsOf({Kind::DrawMesh});
  ASSERT_FALSE(meshes.empty());
  EXPECT_NE(meshes[0].label.find("Clear/"), std::string::npos);
  // The figure clip flushes the layer too.
  g.SetFigureClipBegin(true);
  g.SetFigureClipEnd();
  EXPECT_EQ(layer.flushes, 4);
  g.EndMeshAll();

  // A static layer keeps the rectangle and writes no stencil.
  CountingLayer still;
  Graphics s(Graphics::LayerTarget{target, &camera, false, &still});
  s.ResetRender();
  s.SetClipEnable(true);
  s.BeginMeshAll();
  s.SetClip(4, 4, 8, 8);
  s.FillRect(0, 0, 32, 32);
  EXPECT_EQ(still.flushes, 0);
  EXPECT_EQ(s.ClipWrites(), 0);
  s.EndMeshAll();
}
