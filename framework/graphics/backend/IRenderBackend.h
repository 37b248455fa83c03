// The seam between the drawing layer and the GPU. The drawing layer makes
// textures, render targets, shader programs and meshes through the installed
// back end and draws with them; it never sees the graphics API. Two back ends
// exist: the OpenGL 3.3 one of the platform, and RecordingBackend, which keeps
// every call as a list for tests.
//
// Pixel rows cross this seam bottom row first (GL's order); pixels are RGBA
// with 8 bits per channel. A back end and everything it made belong to the
// thread that drives it (the UI thread). Objects made by a back end stay
// harmless after it is gone: they answer their size and do nothing else.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/graphics/backend/Matrix4.h"
#include "framework/graphics/backend/RenderState.h"
#include "framework/graphics/backend/Vertex.h"

namespace ardel::stage::ui::backend {

enum class TextureFilter : uint8_t { Point, Bilinear };
enum class TextureWrap : uint8_t { Clamp, Repeat };

// A rectangle of a texture's pixels, rows from the bottom as the pixels cross.
struct TextureRegion {
  int32_t x = 0, y = 0, width = 0, height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  // Grows to hold the rectangle (x, y, w, h) too; an empty one adds nothing.
  void Add(int32_t ax, int32_t ay, int32_t aw, int32_t ah) {
    if (aw <= 0 || ah <= 0) return;
    if (Empty()) {
      *this = {ax, ay, aw, ah};
      return;
    }
    const int64_t x1 = std::max<int64_t>(static_cast<int64_t>(x) + width, static_cast<int64_t>(ax) + aw);
    const int64_t y1 = std::max<int64_t>(static_cast<int64_t>(y) + height, static_cast<int64_t>(ay) + ah);
    x = std::min(x, ax);
    y = std::min(y, ay);
    width = static_cast<int32_t>(x1 - x);
    height = static_cast<int32_t>(y1 - y);
  }
  // The part inside a texture of that size (empty where none is).
  TextureRegion Within(int32_t textureWidth, int32_t textureHeight) const {
    const int64_t x0 = std::max(0, x), y0 = std::max(0, y);
    const int64_t x1 = std::min<int64_t>(textureWidth, static_cast<int64_t>(x) + width);
    const int64_t y1 = std::min<int64_t>(textureHeight, static_cast<int64_t>(y) + height);
    if (Empty() || x1 <= x0 || y1 <= y0) return {};
    return {static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1 - x0),
            static_cast<int32_t>(y1 - y0)};
  }
};

// A GPU texture, RGBA8.
class IBackendTexture {
 public:
  virtual ~IBackendTexture() = default;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  // Replaces size and pixels: width × height × 4 bytes, bottom row first.
  virtual void Upload(int32_t width, int32_t height, const uint8_t* rgba) = 0;
  // Replaces the pixels of one rectangle and leaves the rest as they are:
  // `rgba` holds the whole texture (Width() × Height() × 4 bytes, bottom row
  // first) and only the rectangle's rows of it are read. The rectangle is
  // cut to the texture; a texture without storage (after Discard) takes
  // nothing: only an Upload gives it pixels again.
  virtual void UploadRegion(const TextureRegion& region, const uint8_t* rgba) = 0;
  // Frees the pixels' storage where the back end has storage of its own to
  // free (a GPU's); the texture stays usable, size 0 until the next Upload
  // gives it storage again. Drawing it before that draws nothing of it.
  virtual void Discard() {}
  // All pixels, bottom row first.
  virtual std::vector<uint8_t> ReadBack() const = 0;
  virtual void SetSampling(TextureFilter filter, TextureWrap wrap) = 0;
  // A number that names the texture in recorded draw lists (0 for none).
  virtual int32_t Id() const = 0;
};

// A texture that can be drawn into, with a depth and stencil buffer.
class IRenderTarget {
 public:
  virtual ~IRenderTarget() = default;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  // The colour texture, drawable like any other texture.
  virtual std::shared_ptr<IBackendTexture> Color() const = 0;
};

// The GLSL 330 core source of one program. Vertex inputs: location 0 `aPosition`
// (vec3), 1 `aTexCoord` (vec2), 2 `aColor` (vec4); uniforms: `uMatrix` (mat4)
// and `_MainTex` (sampler2D, unit 0), and any the source declares itself.
struct ProgramSource {
  std::string name;
  std::string vertex;
  std::string fragment;
};

// A compiled and linked program.
class IBackendProgram {
 public:
  virtual ~IBackendProgram() = default;
  virtual const std::string& Name() const = 0;
};

// A value for a uniform of a program: 1, 4 or 16 floats, or an int.
struct Uniform {
  enum class Kind : uint8_t { Float, Int, Vector4, Matrix4 };
  std::string name;
  Kind kind = Kind::Float;
  std::array<float, 16> values{};
  int32_t intValue = 0;
};

// Vertices and indices kept on the GPU, drawn as triangles.
class IBackendMesh {
 public:
  virtual ~IBackendMesh() = default;
  virtual void SetData(std::span<const Vertex> vertices, std::span<const uint32_t> indices) = 0;
  virtual int32_t VertexCount() const = 0;
  virtual int32_t IndexCount() const = 0;
};

// What one draw binds: the program and its state, the main texture, the
// transform to clip space and further uniforms. `label` names the draw in
// recorded lists (the material's name); it is only read during the call.
struct DrawCall {
  std::string_view label;
  const IBackendProgram* program = nullptr;
  const IBackendTexture* texture = nullptr;
  RenderState state;
  Matrix4 matrix;
  std::span<const Uniform> uniforms;
  // Only the pixels of this box {x, y, width, height} of the target (from
  // its bottom left) are drawn; a negative width draws wherever the
  // primitives cover.
  std::array<int32_t, 4> scissor{0, 0, -1, -1};
};

class IRenderBackend {
 public:
  virtual ~IRenderBackend() = default;

  // Size of the screen's drawing surface in pixels.
  virtual int32_t ScreenWidth() const = 0;
  virtual int32_t ScreenHeight() const = 0;

  // A texture of that size, transparent black. Sizes below 1 or beyond the
  // device's limit are an argument-out-of-range error.
  virtual std::shared_ptr<IBackendTexture> CreateTexture(int32_t width, int32_t height) = 0;
  // Room made ahead for `count` textures made later, so that a picture first
  // drawn in a steady frame makes its texture without allocating (a back
  // end that keeps none ignores it).
  virtual void ReadyTextures(std::size_t count) { (void)count; }
  // A render target with a colour texture of that size and a depth buffer of
  // `depthBits` (16 or 24) with 8 stencil bits.
  virtual std::shared_ptr<IRenderTarget> CreateRenderTarget(int32_t width, int32_t height, int32_t depthBits) = 0;
  // Compiles and links; a source that does not build is a GraphicsDeviceException
  // naming the program and carrying the compiler's log.
  virtual std::shared_ptr<IBackendProgram> CreateProgram(const ProgramSource& source) = 0;
  virtual std::shared_ptr<IBackendMesh> CreateMesh() = 0;
  // Makes the device ready to draw with `program` in `state` into the
  // screen and the targets CreateRenderTarget makes, sampling textures of
  // any size with the pictures' sampling (point, clamped), so that the
  // first such draw in a frame prepares nothing. The back end draws into a
  // small target of its own for it: no pixel of the screen or of another
  // target changes, and the current target, viewport and draw counts stay as
  // they were. A back end that prepares nothing on a first draw ignores it.
  virtual void ReadyProgram(const IBackendProgram& program, const RenderState& state) {
    (void)program;
    (void)state;
  }

  // Draws go to `target` from now on; none is the screen. The viewport
  // becomes the whole target.
  virtual void SetRenderTarget(const std::shared_ptr<IRenderTarget>& target) = 0;
  virtual void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  // The size of the current target (the screen's while none is set); {0, 0}
  // from a back end that does not tell, whose clears then stay drawn quads.
  virtual std::array<int32_t, 2> TargetSize() const { return {0, 0}; }
  // Clears the chosen buffers of the current target (all of it).
  virtual void Clear(bool color, bool depth, bool stencil, const std::array<float, 4>& rgba, float depthValue,
                     int32_t stencilValue) = 0;
  // Draws vertices streamed for this call only.
  virtual void Draw(PrimitiveType type, std::span<const Vertex> vertices, const DrawCall& call) = 0;
  virtual void DrawMesh(const IBackendMesh& mesh, const DrawCall& call) = 0;
  // The pixels of a rectangle of the current target, bottom row first.
  virtual std::vector<uint8_t> ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  // The box {x, y, width, height} of `target`'s colour (none: the screen)
  // that draws may have changed since its last clear; every pixel outside
  // it holds that clear's colour. The whole target where the back end does
  // not keep track.
  virtual std::array<int32_t, 4> ChangedColour(const std::shared_ptr<IRenderTarget>& target) const {
    return target ? std::array<int32_t, 4>{0, 0, target->Width(), target->Height()}
                  : std::array<int32_t, 4>{0, 0, ScreenWidth(), ScreenHeight()};
  }
  // Shows the screen (a window's next frame); nothing headless.
  virtual void Present() = 0;
  // The largest side of a render target that the device draws into: the
  // smallest of its texture, renderbuffer and viewport limits.
  virtual int32_t MaxRenderTargetSize() const { return 16384; }
};

// The process-wide back end: the platform installs its own at start-up; tests
// install a RecordingBackend. None while nothing is installed: textures then
// live on the CPU only and draws go nowhere.
class RenderBackend {
 public:
  static IRenderBackend* Current() { return current_.get(); }
  static std::shared_ptr<IRenderBackend> Shared() { return current_; }
  // Installs `backend` (none: back to no back end). Main thread only.
  static void Install(std::shared_ptr<IRenderBackend> backend) {
    current_ = std::move(backend);
    ++generation_;
  }
  // Changes with every installation: objects built on one back end compare it.
  static uint64_t Generation() { return generation_; }

 private:
  static inline std::shared_ptr<IRenderBackend> current_;
  static inline uint64_t generation_ = 0;
};

}  // namespace ardel::stage::ui::backend
