#include "platform/gl/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "framework/io/services/IGraphicsDevice.h"
#include "platform/gl/GlCheck.h"
#include "platform/gl/GlCopyProgram.h"

namespace ardel::platform {

using stage::ui::GraphicsDeviceException;

namespace {

[[noreturn]] void SdlFailed(const char* what) {
  throw GraphicsDeviceException(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

GlContext::GlContext(const GlContextOptions& options) : headless_(options.headless) {
  // Only the first user of SDL's video picks the driver; a headless context
  // asks for the offscreen one, a windowed one for SDL's usual choice.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (headless_)
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // Interrupts stay with the process: nothing here reads SDL's quit event yet.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) SdlFailed("no video driver");
  videoStarted_ = true;
  // Without a display SDL falls back on a driver that shows nothing; a window
  // there would run on unseen. Only a driver the environment names is taken.
  if (!headless_) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool unseen = driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
    if (unseen && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
      Release();
      throw GraphicsDeviceException(
          "no display: the window cannot be shown (no X11 or Wayland display is reachable; set DISPLAY, "
          "or run with --headless)");
    }
  }

  try {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // A desktop window the player may resize and make full screen; the
    // screen follows its size.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    const std::string title = options.title.IsNull() ? std::string() : options.title.ToUtf8();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, options.width,
                               options.height, flags);
    if (!window_) SdlFailed("no window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) SdlFailed("no OpenGL 3.3 core context");
    if (SDL_GL_MakeCurrent(window_, context_) != 0) SdlFailed("OpenGL context cannot be made current");
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
      throw GraphicsDeviceException("OpenGL 3.3 is not available (got " +
                                    std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + ")");
    }

    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    maxTextureSize_ = maxSize;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    copier_ = std::make_unique<GlCopyProgram>();
    glGenFramebuffers(1, &scratchFramebuffer_);
    CheckGl("creating the context");
  } catch (...) {
    Release();
    throw;
  }
}

GlContext::~GlContext() { Release(); }

void GlContext::Release() noexcept {
  if (context_) {
    SDL_GL_MakeCurrent(window_, context_);
    copier_.reset();
    if (scratchFramebuffer_) glDeleteFramebuffers(1, &scratchFramebuffer_);
    scratchFramebuffer_ = 0;
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (videoStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
  }
}

void GlContext::MakeCurrent() {
  if (SDL_GL_GetCurrentContext() == context_) return;
  if (SDL_GL_MakeCurrent(window_, context_) != 0) SdlFailed("OpenGL context cannot be made current");
}

void GlContext::SwapWindow() { SDL_GL_SwapWindow(window_); }

void GlContext::DrawableSize(int32_t& width, int32_t& height) const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  width = w;
  height = h;
}

}  // namespace ardel::platform
