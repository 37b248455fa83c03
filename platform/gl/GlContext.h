// An OpenGL 3.3 core context with the SDL window it draws to, plus the few GL
// objects that every operation of the device shares (the copy program and a
// scratch framebuffer). Owned by one GL back end (and the GlDevice on it);
// textures reach it weakly, so that they outlive the device harmlessly.
//
// Headless contexts use SDL's offscreen video driver (EGL, no display needed)
// when SDL's video is not yet running; otherwise a hidden window. Either way
// the device draws into framebuffer objects of its own, never relying on the
// window's pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"

struct SDL_Window;

namespace ardel::platform {

class GlCopyProgram;

struct GlContextOptions {
  int32_t width = 640;
  int32_t height = 480;
  // No visible window: for tests, tools and runs without a display.
  bool headless = true;
  String title = String::Empty();
};

class GlContext {
 public:
  // Fails with GraphicsDeviceException when SDL's video, the window or a GL 3.3
  // core context cannot be had; nothing is left behind then.
  explicit GlContext(const GlContextOptions& options);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // Makes the context current on the calling thread (a no-op when it is).
  void MakeCurrent();
  // Shows the window's back buffer.
  void SwapWindow();
  // The window's drawable size in pixels (larger than the window on
  // high-density displays), as the window has it: on X11 the X server's size,
  // not the one SDL last reported.
  void DrawableSize(int32_t& width, int32_t& height) const;
  // The window's size in its own units (those of its pointer events), read
  // from the window as DrawableSize is; makes the context current.
  void WindowSize(int32_t& width, int32_t& height);

  bool Headless() const { return headless_; }
  // The window and its GL context, for a GUI drawn with its own GL back end.
  SDL_Window* Window() const { return window_; }
  void* NativeContext() const { return context_; }
  int32_t MaxTextureSize() const { return maxTextureSize_; }
  GlCopyProgram& Copier() { return *copier_; }
  // A framebuffer object for drawing into a texture.
  uint32_t ScratchFramebuffer() const { return scratchFramebuffer_; }

 private:
  void Release() noexcept;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool headless_ = true;
  int32_t maxTextureSize_ = 0;
  std::unique_ptr<GlCopyProgram> copier_;
  uint32_t scratchFramebuffer_ = 0;
};

}  // namespace ardel::platform
