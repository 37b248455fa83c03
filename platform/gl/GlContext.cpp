#include "platform/gl/GlContext.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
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

// The X server's size of the window that the current GLX context draws to.
// SDL keeps a size of its own for an X11 window, which it sets to the
// display's when the window is made full screen; with no window manager to
// carry that out, the window keeps its size and SDL's is wrong. The window is
// the context's drawable (SDL makes the context current on the X window
// itself), asked with the core request for a window's geometry, which a live
// window always answers. The entry points are taken from the libraries that
// SDL loaded for the window and its context (none is loaded for another
// driver's or an EGL context, and then there is no answer).
struct X11Size {
  using Pointer = void* (*)();
  using Drawable = unsigned long (*)();
  using Geometry = int (*)(void*, unsigned long, unsigned long*, int*, int*, unsigned int*, unsigned int*,
                           unsigned int*, unsigned int*);
  Pointer currentContext = nullptr;
  Pointer currentDisplay = nullptr;
  Drawable currentDrawable = nullptr;
  Geometry geometry = nullptr;

  static void* Symbol(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return nullptr;
    void* symbol = dlsym(handle, name);
    // The library stays loaded by SDL as long as its video runs.
    dlclose(handle);
    return symbol;
  }

  static const X11Size& Loaded() {
    static const X11Size x11 = [] {
      X11Size x;
      x.currentContext = reinterpret_cast<Pointer>(Symbol("libGL.so.1", "glXGetCurrentContext"));
      x.currentDisplay = reinterpret_cast<Pointer>(Symbol("libGL.so.1", "glXGetCurrentDisplay"));
      x.currentDrawable = reinterpret_cast<Drawable>(Symbol("libGL.so.1", "glXGetCurrentDrawable"));
      x.geometry = reinterpret_cast<Geometry>(Symbol("libX11.so.6", "XGetGeometry"));
      return x;
    }();
    return x11;
  }

  // Whether the size was read.
  static bool Read(int32_t& width, int32_t& height) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    const X11Size& x = Loaded();
    if (!x.currentContext || !x.currentDisplay || !x.currentDrawable || !x.geometry) return false;
    if (!x.currentContext()) return false;
    void* display = x.currentDisplay();
    const unsigned long window = x.currentDrawable();
    if (!display || window == 0) return false;
    unsigned long root = 0;
    int left = 0, top = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0;
    if (x.geometry(display, window, &root, &left, &top, &w, &h, &border, &depth) == 0) return false;
    if (w == 0 || h == 0) return false;
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
  }
};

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
  if (!headless_ && SDL_GL_GetCurrentContext() == context_ && X11Size::Read(width, height)) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  width = w;
  height = h;
}

void GlContext::WindowSize(int32_t& width, int32_t& height) {
  MakeCurrent();
  // An X11 window's drawable is the window itself, pixel for pixel.
  if (!headless_ && X11Size::Read(width, height)) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  width = w;
  height = h;
}

}  // namespace ardel::platform
