// The drawing layer's back end over OpenGL 3.3 core: textures, render targets
// (framebuffer objects with depth and stencil), programs built from GLSL,
// meshes, one streaming vertex buffer for immediate draws, and the mapping of
// the render state to GL (glBlendFuncSeparate / glBlendEquationSeparate,
// depth, stencil, colour mask). The screen is a framebuffer object of the
// requested size (with depth and stencil), shown by Present; the host's GPU
// face for the engine entries (GlDevice) sits on the same context and screen.
// Each target keeps what its buffers hold since their last clears, so that a
// clear leaves out the pixels that already hold its value.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/graphics/backend/IRenderBackend.h"
#include "platform/gl/GlContext.h"

namespace ardel::platform {

// Where a picture of one size is shown whole in a window of another: scaled
// by one factor to fit, centred, the rest of the window black (bands above
// and below, or at the sides, where the two shapes differ).
struct Letterbox {
  float scale = 1;
  int32_t x = 0, y = 0, width = 0, height = 0;  // the picture's place in the window
  static Letterbox Fit(int32_t pictureWidth, int32_t pictureHeight, int32_t windowWidth, int32_t windowHeight);
  // A window point in the picture's pixels.
  float PictureX(float windowX) const { return (windowX - static_cast<float>(x)) / scale; }
  float PictureY(float windowY) const { return (windowY - static_cast<float>(y)) / scale; }
};

class GlRenderBackend : public stage::ui::backend::IRenderBackend {
 public:
  // Fails with GraphicsDeviceException when no context can be had, with
  // ArgumentOutOfRangeException for a screen size outside 1 to 16384.
  explicit GlRenderBackend(const GlContextOptions& options = GlContextOptions());
  ~GlRenderBackend() override;
  GlRenderBackend(const GlRenderBackend&) = delete;
  GlRenderBackend& operator=(const GlRenderBackend&) = delete;

  int32_t ScreenWidth() const override { return width_; }
  int32_t ScreenHeight() const override { return height_; }
  int32_t MaxRenderTargetSize() const override;
  std::shared_ptr<stage::ui::backend::IBackendTexture> CreateTexture(int32_t width, int32_t height) override;
  void ReadyTextures(std::size_t count) override;
  std::shared_ptr<stage::ui::backend::IRenderTarget> CreateRenderTarget(int32_t width, int32_t height,
                                                                        int32_t depthBits) override;
  std::shared_ptr<stage::ui::backend::IBackendProgram> CreateProgram(
      const stage::ui::backend::ProgramSource& source) override;
  std::shared_ptr<stage::ui::backend::IBackendMesh> CreateMesh() override;
  void ReadyProgram(const stage::ui::backend::IBackendProgram& program,
                    const stage::ui::backend::RenderState& state) override;
  void SetRenderTarget(const std::shared_ptr<stage::ui::backend::IRenderTarget>& target) override;
  void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) override;
  std::array<int32_t, 2> TargetSize() const override;
  void Clear(bool color, bool depth, bool stencil, const std::array<float, 4>& rgba, float depthValue,
             int32_t stencilValue) override;
  void Draw(stage::ui::backend::PrimitiveType type, std::span<const stage::ui::backend::Vertex> vertices,
            const stage::ui::backend::DrawCall& call) override;
  void DrawMesh(const stage::ui::backend::IBackendMesh& mesh, const stage::ui::backend::DrawCall& call) override;
  std::vector<uint8_t> ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height) override;
  std::array<int32_t, 4> ChangedColour(const std::shared_ptr<stage::ui::backend::IRenderTarget>& target) const override;
  void Present() override;
  // The end of a frame that is not presented (a headless run): at most one
  // frame's drawing stays queued in the driver, as a window's presentation
  // keeps it. Waits for the frame before this one to be drawn (at most a
  // second), running `whileWaiting` between its looks.
  void EndUnpresentedFrame(const std::function<void()>& whileWaiting = {});

  // The screen itself, whatever target draws are going to.
  // Clears the screen's colour (components clamped to 0..1, NaN as 0) and,
  // with `all`, its depth (to 1) and stencil (to 0).
  void ClearScreen(const std::array<float, 4>& rgba, bool all);
  // The screen's pixels, bottom row first.
  std::vector<uint8_t> ReadScreen();
  // What the window shows after the last Present, bottom row first, with
  // its drawable size.
  std::vector<uint8_t> ReadWindow(int32_t& width, int32_t& height);
  // Gives the screen a new size; its pixels start transparent black.
  // ArgumentOutOfRangeException outside 1 to the texture limit.
  void ResizeScreen(int32_t width, int32_t height);
  // Makes the context current and binds the screen's framebuffer with a
  // viewport over all of it (for drawing with GL directly).
  void BindScreen();

  // Frames whose screen nobody reads (a test that looks at a few frames of a
  // long run): while set, the draws and clears of the screen are left out;
  // those of the other targets are drawn as always, as a target may be kept
  // and shown in a later frame. The screen is whole again after the next
  // clear of all its buffers made without it; reading or presenting it
  // before then is an InvalidOperationException.
  void SetScreenUnread(bool unread);
  // A run that reads the screen now and then (a test's looks between its
  // frames): while held, the draws and clears of the screen and of every
  // target wait, in the order given, and reach GL when the screen is read
  // or presented, when a target is read (its pixels, its colour texture's),
  // or as soon as something they draw with changes (a texture's pixels, a
  // program or target freed; a mesh given new data keeps the old for them).
  // Only what still shows goes to GL: work whose pixels later work covers
  // (a whole clear, a quad drawn over a box from nothing under it) before
  // anything reads them, and work only the screen's left-out frames showed,
  // is left out. Letting go issues what waits.
  void HoldScreen(bool hold);
  // Drops what the screen was given since its last whole clear, unread (a
  // frame nobody looked at): it is whole again after its next whole clear,
  // and reading or presenting it before then is an InvalidOperationException.
  void LeaveScreenOut();

  const std::shared_ptr<GlContext>& Context() const { return context_; }
  // Whether an immediate draw may join a held draw of the same binding over
  // held draws between that touch none of its pixels (on unless a test
  // compares); off, only a run of draws in a row joins.
  void SetJoinOverOtherPixels(bool join);
  // The draw calls issued (Draw and DrawMesh with something to draw) since
  // the back end was made: those on the screen and on other targets.
  int64_t DrawCalls() const;

  // Where the fragment work of the draws and clears since the back end was
  // made went: each draw counts the pixels of the box around its primitives
  // (within its viewport, scissor and target), on the screen or on another
  // target; each clear that reached the driver counts the box it cleared.
  // The draw calls that reached the driver are counted apart: held ones
  // only once they go to GL, those left out never.
  struct Coverage {
    int64_t screenDraws = 0, screenPixels = 0;
    int64_t targetDraws = 0, targetPixels = 0;
    int64_t clears = 0, clearedPixels = 0;
    int64_t issuedDraws = 0;
  };
  const Coverage& Covered() const;

 private:
  struct Impl;
  std::shared_ptr<GlContext> context_;
  std::unique_ptr<Impl> impl_;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

}  // namespace ardel::platform
