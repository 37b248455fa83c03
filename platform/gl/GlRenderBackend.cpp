// The GL back end: objects, state mapping and draws.
#include "platform/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/KeptSlots.h"
#include "framework/io/services/IGraphicsDevice.h"
#include "platform/gl/GlCheck.h"

namespace ardel::platform {

using namespace stage::ui::backend;
using stage::ui::GraphicsDeviceException;

namespace {

constexpr int32_t kMaxSide = 16384;

void CheckSize(const GlContext& context, int32_t width, int32_t height) {
  const int32_t limit = std::min(kMaxSide, context.MaxTextureSize());
  if (width < 1 || height < 1 || width > limit || height > limit) {
    throw ArgumentOutOfRangeException("texture size " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is outside 1 to " + std::to_string(limit));
  }
}

// The context made current, or none once it is gone.
std::shared_ptr<GlContext> Current(const std::weak_ptr<GlContext>& weak) {
  std::shared_ptr<GlContext> c = weak.lock();
  if (c) c->MakeCurrent();
  return c;
}

// A box of a target's pixels from its bottom left, x1 and y1 just past it;
// empty when it holds no pixel.
struct PixelBox {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  void Add(const PixelBox& o) {
    if (o.Empty()) return;
    if (Empty()) {
      *this = o;
      return;
    }
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
  }
  PixelBox Within(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool Covers(const PixelBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
  static PixelBox Of(const std::array<int32_t, 4>& xywh) {
    return {xywh[0], xywh[1], xywh[0] + xywh[2], xywh[1] + xywh[3]};
  }
};

// What one of a target's buffers holds: the value of its last clear, and
// the box that draws have written since; every pixel outside it still holds
// that value. Not known before the buffer's first clear.
struct BufferContents {
  bool known = false;
  std::array<float, 4> value{};
  PixelBox written;
};

// A target's buffers, kept so that a clear leaves out the pixels that
// already hold its value: a small menu drawn over a large screen is cleared
// around itself, and a buffer nothing wrote since it was cleared to the same
// value is not cleared again.
struct TargetContents {
  BufferContents colour, depth, stencil;
  // The colour texture's uploads when `colour` was last brought up to date
  // (an upload replaces the pixels behind the draws' backs).
  uint64_t colourUploads = 0;

  void Forget() { colour.known = depth.known = stencil.known = false; }
};

// The box around vertices in their own space.
struct VertexBounds {
  std::array<float, 3> lo{}, hi{};
  bool any = false;

  static VertexBounds Of(std::span<const Vertex> vertices) {
    VertexBounds b;
    for (const Vertex& v : vertices) {
      const std::array<float, 3> p{v.x, v.y, v.z};
      for (int i = 0; i < 3; ++i) {
        b.lo[i] = b.any ? std::min(b.lo[i], p[i]) : p[i];
        b.hi[i] = b.any ? std::max(b.hi[i], p[i]) : p[i];
      }
      b.any = true;
    }
    return b;
  }
};

// The pixels that triangles or lines within `b` can touch through the
// matrix `m` (clip space, w 1) in the viewport `vp` of a target of
// `size`: the window box of the eight corners, a pixel wider on every side
// for the lines and the pixel centres on an edge, within the viewport and
// the target. The whole viewport for a matrix that is not affine or a
// corner that is not finite.
PixelBox Reach(const VertexBounds& b, const Matrix4& m, const std::array<GLint, 4>& vp,
               const std::array<int32_t, 2>& size) {
  const PixelBox limit = PixelBox{vp[0], vp[1], vp[0] + vp[2], vp[1] + vp[3]}.Within({0, 0, size[0], size[1]});
  if (!b.any) return {};
  const std::array<float, 16>& a = m.m;
  if (a[3] != 0 || a[7] != 0 || a[11] != 0 || a[15] != 1) return limit;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const float x = corner & 1 ? b.hi[0] : b.lo[0], y = corner & 2 ? b.hi[1] : b.lo[1],
                z = corner & 4 ? b.hi[2] : b.lo[2];
    const double wx = vp[0] + (static_cast<double>(a[0] * x + a[4] * y + a[8] * z + a[12]) + 1) * 0.5 * vp[2];
    const double wy = vp[1] + (static_cast<double>(a[1] * x + a[5] * y + a[9] * z + a[13]) + 1) * 0.5 * vp[3];
    if (!std::isfinite(wx) || !std::isfinite(wy)) return limit;
    x0 = corner ? std::min(x0, wx) : wx, x1 = corner ? std::max(x1, wx) : wx;
    y0 = corner ? std::min(y0, wy) : wy, y1 = corner ? std::max(y1, wy) : wy;
  }
  auto pixel = [](double v) { return static_cast<int32_t>(std::clamp(v, -1e9, 1e9)); };
  return PixelBox{pixel(std::floor(x0)) - 1, pixel(std::floor(y0)) - 1, pixel(std::ceil(x1)) + 1,
                  pixel(std::ceil(y1)) + 1}
      .Within(limit);
}

// Issues what the back end holds before GL work that must follow it (a
// texture's upload, read or deletion, a program's deletion, a target's
// deletion; a mesh keeps the data a held draw uses): with `held`, the held draw, if
// any; and the held work of every target that draws with `object` or whose
// pixels `object` is (its colour's face or its own; none: no object of its
// own). Shared by the back end's objects; it does nothing once the back end
// is gone.
struct HeldDrawFlush {
  std::function<void(const void* object, bool held)> run;
  void operator()(const void* object, bool held) const {
    if (run) run(object, held);
  }
};
using FlushHandle = std::shared_ptr<HeldDrawFlush>;

void FlushHeld(const FlushHandle& flush, const void* object, bool held = true) {
  if (flush) (*flush)(object, held);
}

// The same from a destructor, which goes on whatever GL answers.
void FlushHeldQuietly(const FlushHandle& flush, const void* object, bool held = true) noexcept {
  try {
    FlushHeld(flush, object, held);
  } catch (...) {
  }
}

class GlProgram;
struct MeshBuffers;
class GlTarget;

class GlBackendTexture : public IBackendTexture {
 public:
  GlBackendTexture(const std::shared_ptr<GlContext>& context, int32_t width, int32_t height)
      : context_(context), width_(width), height_(height) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Cleared in bands of rows from one block of zeros, which holds a row
    // of the widest texture.
    static constexpr std::size_t kZeroBytes = static_cast<std::size_t>(kMaxSide) * 4;
    static const std::array<uint8_t, kZeroBytes> zero{};
    const int32_t band = static_cast<int32_t>(kZeroBytes / (static_cast<std::size_t>(width) * 4));
    for (int32_t y = 0; y < height; y += band) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(band, height - y), GL_RGBA, GL_UNSIGNED_BYTE,
                      zero.data());
    }
    Sampling();
    glBindTexture(GL_TEXTURE_2D, 0);
    CheckGl("creating a texture");
  }
  ~GlBackendTexture() override {
    FlushHeldQuietly(flush_, Face());
    if (std::shared_ptr<GlContext> c = Current(context_)) glDeleteTextures(1, &name_);
  }
  void SetFlush(FlushHandle flush) { flush_ = std::move(flush); }
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void Upload(int32_t width, int32_t height, const uint8_t* rgba) override {
    FlushHeld(flush_, Face());
    std::shared_ptr<GlContext> c = Current(context_);
    if (!c) return;
    CheckSize(*c, width, height);
    ++uploads_;
    glBindTexture(GL_TEXTURE_2D, name_);
    if (width != width_ || height != height_) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
      width_ = width;
      height_ = height;
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    CheckGl("uploading a texture");
  }
  void UploadRegion(const TextureRegion& region, const uint8_t* rgba) override {
    if (width_ == 0 || height_ == 0) return;  // no storage: nothing to keep a part of
    const TextureRegion r = region.Within(width_, height_);
    if (r.Empty()) return;
    FlushHeld(flush_, Face());
    std::shared_ptr<GlContext> c = Current(context_);
    if (!c) return;
    ++uploads_;
    // The rectangle's rows are read out of the whole texture's rows.
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba + (static_cast<std::size_t>(r.y) * static_cast<std::size_t>(width_) + r.x) * 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    CheckGl("uploading part of a texture");
  }
  void Discard() override {
    FlushHeld(flush_, Face());  // a held draw of it still reads its pixels
    if (!Current(context_)) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    width_ = height_ = 0;
    CheckGl("freeing a texture's storage");
  }
  std::vector<uint8_t> ReadBack() const override {
    std::vector<uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4, 0);
    FlushHeld(flush_, Face());
    if (!Current(context_)) return out;
    glBindTexture(GL_TEXTURE_2D, name_);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    CheckGl("reading a texture");
    return out;
  }
  void SetSampling(TextureFilter filter, TextureWrap wrap) override {
    filter_ = filter;
    wrap_ = wrap;
    FlushHeld(flush_, Face());
    if (!Current(context_)) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    Sampling();
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  int32_t Id() const override { return static_cast<int32_t>(name_); }
  GLuint Name() const { return name_; }
  uint64_t Uploads() const { return uploads_; }
  // The target whose colour it is, if any (while that target lives).
  GlTarget* Owner() const { return owner_; }
  void SetOwner(GlTarget* owner) { owner_ = owner; }

 private:
  // The face draws know it by.
  const void* Face() const { return static_cast<const IBackendTexture*>(this); }
  void Sampling() {
    const GLint f = filter_ == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint w = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  }

  std::weak_ptr<GlContext> context_;
  GLuint name_ = 0;
  int32_t width_;
  int32_t height_;
  TextureFilter filter_ = TextureFilter::Point;
  TextureWrap wrap_ = TextureWrap::Clamp;
  uint64_t uploads_ = 0;
  GlTarget* owner_ = nullptr;
  FlushHandle flush_;
};

// The slots textures are made in (a texture with its shared count fits
// one), kept when textures are let go of and made ahead for the pictures a
// screen will show.
struct TextureSlotTag;
using TextureSlots = KeptSlots<TextureSlotTag, 128, 64>;

// An immediate draw as the back end holds it (see the held draws below).
struct HeldDraw {
  PrimitiveType type = PrimitiveType::Triangles;
  const GlProgram* program = nullptr;
  const IBackendTexture* texture = nullptr;
  RenderState state;
  Matrix4 matrix;
  std::array<int32_t, 4> scissor{};
  std::array<GLint, 4> viewport{};
  std::vector<Uniform> uniforms;
  std::vector<Vertex> vertices;
  // The pixels its parts may touch (the box around each part's box).
  PixelBox box;
};

// A clear as the back end holds it: the buffers of `target` in a box.
struct HeldClear {
  bool active = false;
  GlTarget* target = nullptr;
  GLbitfield bits = 0;
  std::array<float, 4> rgba{};
  float depth = 1;
  int32_t stencil = 0;
  PixelBox box;
};

// One step of the held work (see HoldScreen): a held draw, a mesh drawn in
// the binding in `draw`, or a clear, as it would have reached GL, on
// `target`.
struct HeldWork {
  enum class Kind { Draw, Mesh, Clear } kind = Kind::Draw;
  HeldDraw draw;
  std::shared_ptr<const MeshBuffers> mesh;
  HeldClear clear;
  GlTarget* target = nullptr;
  // The target whose colour the draw shows, if any.
  GlTarget* shows = nullptr;
  // The box of its target whose every colour pixel the draw writes from
  // nothing of what the target held (a whole quad, no blending, no test, no
  // discard); empty for most draws.
  PixelBox covers;
  // Whether something still shows what it draws (see MarkLive).
  bool live = false;
};

// A target's share of the held work: its steps; and at the step the
// liveness walk is at, the box of its colour that counts no more (every
// other colour pixel counts) and whether its depth and stencil count
// (GL_DEPTH_BUFFER_BIT, GL_STENCIL_BUFFER_BIT).
struct TargetWork {
  std::size_t count = 0;
  PixelBox spare;
  GLbitfield needed = 0;
};

class GlTarget : public IRenderTarget {
 public:
  GlTarget(const std::shared_ptr<GlContext>& context, int32_t width, int32_t height, int32_t depthBits)
      : context_(context), color_(std::make_shared<GlBackendTexture>(context, width, height)) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Name(), 0);
    color_->SetOwner(this);
    glGenRenderbuffers(2, buffers_);
    if (depthBits > 16) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers_[0]);
    } else {
      glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers_[0]);
      glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) {
      Delete();
      throw GraphicsDeviceException("render target cannot be made (incomplete framebuffer)");
    }
    CheckGl("creating a render target");
    // The colour starts transparent black; depth and stencil are unknown.
    contents_.colour.known = true;
  }
  ~GlTarget() override {
    // The held work on it or showing it goes to GL while its framebuffer is
    // there to take it; its colour may outlive it.
    FlushHeldQuietly(flush_, static_cast<const IRenderTarget*>(this));
    color_->SetOwner(nullptr);
    if (Current(context_)) Delete();
  }
  void SetFlush(FlushHandle flush) {
    color_->SetFlush(flush);
    flush_ = std::move(flush);
  }
  int32_t Width() const override { return color_->Width(); }
  int32_t Height() const override { return color_->Height(); }
  std::shared_ptr<IBackendTexture> Color() const override { return color_; }
  GLuint Framebuffer() const { return framebuffer_; }
  // The face of its colour that draws showing it know it by.
  const void* ColorFace() const { return static_cast<const IBackendTexture*>(color_.get()); }
  TargetWork& Work() { return work_; }
  const TargetWork& Work() const { return work_; }
  // What the buffers hold, up to date.
  TargetContents& Contents() {
    if (color_->Uploads() != contents_.colourUploads) {
      contents_.colour.known = false;
      contents_.colourUploads = color_->Uploads();
    }
    return contents_;
  }

 private:
  void Delete() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, buffers_);
    framebuffer_ = 0;
  }

  std::weak_ptr<GlContext> context_;
  std::shared_ptr<GlBackendTexture> color_;
  GLuint framebuffer_ = 0;
  GLuint buffers_[2] = {0, 0};
  TargetContents contents_;
  TargetWork work_;
  FlushHandle flush_;
};

class GlProgram : public IBackendProgram {
 public:
  GlProgram(const std::shared_ptr<GlContext>& context, const ProgramSource& source)
      : context_(context), name_(source.name) {
    program_ =
        GlBuildProgram(name_, source.vertex.c_str(), source.fragment.c_str(), {"aPosition", "aTexCoord", "aColor"});
    matrix_ = glGetUniformLocation(program_, "uMatrix");
    mainTex_ = glGetUniformLocation(program_, "_MainTex");
    discards_ = source.fragment.find("discard") != std::string::npos;
  }
  ~GlProgram() override {
    FlushHeldQuietly(flush_, this);
    if (Current(context_)) glDeleteProgram(program_);
  }
  void SetFlush(FlushHandle flush) { flush_ = std::move(flush); }
  const std::string& Name() const override { return name_; }
  GLuint Program() const { return program_; }
  GLint MatrixLocation() const { return matrix_; }
  GLint MainTexLocation() const { return mainTex_; }
  // Whether its fragments may be left out by the program itself.
  bool Discards() const { return discards_; }
  GLint Location(const std::string& uniform) const {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const GLint at = glGetUniformLocation(program_, uniform.c_str());
    locations_.emplace(uniform, at);
    return at;
  }

 private:
  std::weak_ptr<GlContext> context_;
  std::string name_;
  GLuint program_ = 0;
  GLint matrix_ = -1;
  GLint mainTex_ = -1;
  bool discards_ = true;
  mutable std::unordered_map<std::string, GLint> locations_;
  FlushHandle flush_;
};

// Vertex arrays: position, texture coordinate, colour from a buffer of Vertex.
void DescribeVertices() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
}

// A mesh's data in GL: its vertex array, buffers and index count. A held
// draw of the mesh keeps the data it drew with, so that new data given
// while one does goes into buffers of its own. The data given reaches the
// buffers at the first draw that GL issues with them: a mesh drawn only in
// frames whose draws are left out (a headless run's unread frames) never
// copies its vertices into the driver.
struct MeshBuffers {
  explicit MeshBuffers(const std::shared_ptr<GlContext>& c) : context(c) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    DescribeVertices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBindVertexArray(0);
  }
  // Takes over the other's buffers and the data still to go into them.
  MeshBuffers(MeshBuffers&& o) noexcept
      : context(o.context),
        vertexArray(o.vertexArray),
        buffers{o.buffers[0], o.buffers[1]},
        indexCount(o.indexCount),
        vertices(std::move(o.vertices)),
        indices(std::move(o.indices)),
        pending(o.pending) {
    o.vertexArray = o.buffers[0] = o.buffers[1] = 0;
    o.pending = false;
  }
  ~MeshBuffers() {
    if (vertexArray == 0 || !Current(context)) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
  }
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;
  MeshBuffers& operator=(MeshBuffers&&) = delete;

  // Keeps `v` and `i` to go into the buffers at the next draw (the room of
  // the last data is reused).
  void Keep(std::span<const Vertex> v, std::span<const uint32_t> i) {
    vertices.assign(v.begin(), v.end());
    indices.assign(i.begin(), i.end());
    indexCount = static_cast<int32_t>(i.size());
    pending = true;
  }
  // Puts the data kept into the buffers, when it is not there yet (with the
  // mesh's context current).
  void Upload() const {
    if (!pending) return;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    vertices.clear();
    indices.clear();
    pending = false;
  }

  std::weak_ptr<GlContext> context;
  GLuint vertexArray = 0;
  GLuint buffers[2] = {0, 0};
  int32_t indexCount = 0;
  // The data given and not yet in the buffers.
  mutable std::vector<Vertex> vertices;
  mutable std::vector<uint32_t> indices;
  mutable bool pending = false;
};

class GlMesh : public IBackendMesh {
 public:
  explicit GlMesh(const std::shared_ptr<GlContext>& context) : context_(context), own_(context) {}
  void SetData(std::span<const Vertex> vertices, std::span<const uint32_t> indices) override {
    std::shared_ptr<GlContext> c = Current(context_);
    if (!c) return;
    if (shared_.use_count() > 1) TakeFreeBuffers(c);  // a held draw keeps the old
    Data().Keep(vertices, indices);
    vertexCount_ = static_cast<int32_t>(vertices.size());
    bounds_ = VertexBounds::Of(vertices);
  }
  int32_t VertexCount() const override { return vertexCount_; }
  int32_t IndexCount() const override { return Data().indexCount; }
  MeshBuffers& Data() const { return shared_ ? *shared_ : own_; }
  // The data for a held draw to keep: its own buffers, shared from the
  // first held draw on (a mesh never held draws allocates nothing for it).
  std::shared_ptr<const MeshBuffers> Kept() const {
    if (!shared_) shared_ = std::make_shared<MeshBuffers>(std::move(own_));
    return shared_;
  }
  // Buffers no held draw keeps, in place of those one does: buffers let go
  // of by the held draws since (their GL objects and room reused), else new
  // ones. The buffers replaced wait among the spares for their draws to go.
  void TakeFreeBuffers(const std::shared_ptr<GlContext>& c) {
    std::shared_ptr<MeshBuffers> next;
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
      if (it->use_count() == 1) {
        next = std::move(*it);
        spare_.erase(it);
        break;
      }
    }
    if (!next) next = std::make_shared<MeshBuffers>(c);
    if (spare_.size() < kSpareBuffers) spare_.push_back(std::move(shared_));
    shared_ = std::move(next);
  }
  const VertexBounds& Bounds() const { return bounds_; }

 private:
  std::weak_ptr<GlContext> context_;
  mutable MeshBuffers own_;
  mutable std::shared_ptr<MeshBuffers> shared_;
  // Buffers replaced while held draws kept them (see TakeFreeBuffers).
  static constexpr std::size_t kSpareBuffers = 2;
  std::vector<std::shared_ptr<MeshBuffers>> spare_;
  int32_t vertexCount_ = 0;
  VertexBounds bounds_;
};

GLenum Factor(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero:
      return GL_ZERO;
    case BlendFactor::One:
      return GL_ONE;
    case BlendFactor::SrcAlpha:
      return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha:
      return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
  }
  return GL_ONE;
}

GLenum Equation(BlendEquation e) { return e == BlendEquation::Add ? GL_FUNC_ADD : GL_FUNC_REVERSE_SUBTRACT; }

GLenum Compare(CompareFunction f) {
  switch (f) {
    case CompareFunction::Always:
      return GL_ALWAYS;
    case CompareFunction::Never:
      return GL_NEVER;
    case CompareFunction::Less:
      return GL_LESS;
    case CompareFunction::LessEqual:
      return GL_LEQUAL;
    case CompareFunction::Equal:
      return GL_EQUAL;
    case CompareFunction::NotEqual:
      return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual:
      return GL_GEQUAL;
    case CompareFunction::Greater:
      return GL_GREATER;
  }
  return GL_ALWAYS;
}

GLenum Operation(StencilOperation o) {
  switch (o) {
    case StencilOperation::Keep:
      return GL_KEEP;
    case StencilOperation::Replace:
      return GL_REPLACE;
    case StencilOperation::Zero:
      return GL_ZERO;
  }
  return GL_KEEP;
}

void ApplyState(const RenderState& s) {
  glDisable(GL_CULL_FACE);
  if (s.blend.enabled) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(Factor(s.blend.srcColor), Factor(s.blend.dstColor), Factor(s.blend.srcAlpha),
                        Factor(s.blend.dstAlpha));
    glBlendEquationSeparate(Equation(s.blend.colorEquation), Equation(s.blend.alphaEquation));
  } else {
    glDisable(GL_BLEND);
  }
  // GL writes no depth while the test is off, so "always" keeps the test on.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(s.depth.test ? Compare(s.depth.function) : GL_ALWAYS);
  glDepthMask(s.depth.write ? GL_TRUE : GL_FALSE);
  if (s.stencil.enabled) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(Compare(s.stencil.function), s.stencil.reference, s.stencil.readMask);
    glStencilMask(s.stencil.writeMask);
    glStencilOp(Operation(s.stencil.fail), Operation(s.stencil.fail), Operation(s.stencil.pass));
  } else {
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
  }
  glColorMask(s.colorMask.red, s.colorMask.green, s.colorMask.blue, s.colorMask.alpha);
}

}  // namespace

struct GlRenderBackend::Impl {
  std::shared_ptr<GlTarget> screen;
  std::shared_ptr<IRenderTarget> target;  // none: the screen
  GLuint streamArray = 0;
  GLuint streamBuffer = 0;
  std::size_t streamCapacity = 0;
  std::shared_ptr<GlBackendTexture> white;
  // What ReadyProgram draws with: a small target of the layers' formats,
  // a texture of each shape the driver tells apart (sides a power of two or
  // not) and a triangle over the target. Made on first use.
  struct Readying {
    std::shared_ptr<GlTarget> target;
    std::array<std::shared_ptr<GlBackendTexture>, 2> textures;
    std::shared_ptr<GlMesh> triangle;
  };
  std::optional<Readying> readying;
  // The fence after the last unpresented frame's drawing.
  GLsync frameFence = nullptr;
  Coverage covered;
  // A frame whose screen nobody reads, and whether the screen left out some
  // of its draws or clears since its last whole clear.
  bool screenUnread = false;
  bool screenLeftOut = false;
  // Whether the draws and clears of the screen and the targets wait until
  // something needs their pixels (see HoldScreen).
  bool screenHeld = false;

  // Whether a draw or clear of the current target is left out: the screen's,
  // while it is unread (what it holds is then unknown).
  bool LeavesOut() {
    if (!screenUnread || target) return false;
    LeaveScreenOut();
    return true;
  }
  void LeaveScreenOut() {
    screenLeftOut = true;
    DropStepsOn(*screen);
    screen->Contents().Forget();
  }
  void CheckScreenWhole(const char* what) const {
    if (screenLeftOut) {
      throw InvalidOperationException(std::string(what) + ": the screen was left undrawn since its last clear");
    }
  }
  // The last immediate draws, held back so that the next ones of the same
  // program, texture, state, matrix, uniforms and scissor on the same target
  // and viewport join them: a run of pictures from one texture (a row of
  // glyphs, buttons from one sheet) goes to GL as one draw. GL draws the
  // primitives of a draw in their order, so the pixels are those of the
  // separate draws. A draw may also join a held draw before the last one
  // when none of the draws held after that one reaches its pixels: the
  // draws between touch other pixels only, so every pixel still takes its
  // fragments in the order they were given (icons from one sheet with
  // counts from another beside them go as two draws, not one per icon).
  // Whatever else touches GL issues them first, in their order.
  // The held draws in the order given; `heldCount` of them are held. The
  // room is kept from draw to draw.
  static constexpr std::size_t kHeldDraws = 8;
  std::array<HeldDraw, kHeldDraws> held;
  std::size_t heldCount = 0;
  // The most room any held draw's vertices and parameters took. The places
  // are used in turn, so a frame's largest run lands in a different place
  // from one frame to the next: as soon as one place grows, every place
  // takes the same room, in the frame that grew anyway, and a later frame's
  // draws fit wherever they are held.
  std::size_t heldVertexRoom = 0, heldUniformRoom = 0;
  void MatchRoom(const HeldDraw& h) {
    if (h.vertices.capacity() > heldVertexRoom) {
      heldVertexRoom = h.vertices.capacity();
      for (HeldDraw& d : held) d.vertices.reserve(heldVertexRoom);
    }
    if (h.uniforms.capacity() > heldUniformRoom) {
      heldUniformRoom = h.uniforms.capacity();
      for (HeldDraw& d : held) d.uniforms.reserve(heldUniformRoom);
    }
  }
  // Whether a draw may join a held draw other than the last (tests compare
  // the pixels with and without).
  bool joinAcross = true;
  // The handle the back end's objects issue the held draw through; made last
  // so that it goes first.
  FlushHandle flush = std::make_shared<HeldDrawFlush>();

  static std::size_t PrimitiveSize(PrimitiveType type) { return type == PrimitiveType::Lines ? 2 : 3; }

  static bool SameUniforms(std::span<const Uniform> a, const std::vector<Uniform>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].name != b[i].name || a[i].kind != b[i].kind || a[i].values != b[i].values ||
          a[i].intValue != b[i].intValue) {
        return false;
      }
    }
    return true;
  }

  // Whether a draw of `count` vertices joins the held draw `h`: the same
  // everything, and whole primitives on both sides (so that the joined
  // vertices keep forming the same primitives).
  static bool Joins(const HeldDraw& h, PrimitiveType type, std::size_t count, const DrawCall& call,
                    const std::array<GLint, 4>& viewport) {
    const std::size_t n = PrimitiveSize(type);
    return h.viewport == viewport && h.type == type && h.vertices.size() % n == 0 && count % n == 0 &&
           h.program == call.program && h.texture == call.texture && h.state == call.state && h.matrix == call.matrix &&
           h.scissor == call.scissor && SameUniforms(call.uniforms, h.uniforms);
  }

  static bool Overlap(const PixelBox& a, const PixelBox& b) { return !a.Within(b).Empty(); }

  // The held draw that a draw reaching `box` joins: the last one that binds
  // alike, provided every draw held after it keeps off `box`; none when
  // there is no such draw.
  HeldDraw* JoinFor(PrimitiveType type, std::size_t count, const DrawCall& call, const std::array<GLint, 4>& viewport,
                    const PixelBox& box) {
    for (std::size_t i = heldCount; i-- > 0;) {
      HeldDraw& h = held[i];
      if (Joins(h, type, count, call, viewport)) return &h;
      if (!joinAcross || Overlap(h.box, box)) return nullptr;
    }
    return nullptr;
  }

  // Holds a draw after the held ones, issuing the first held draw when
  // there is no room for another.
  void Hold(PrimitiveType type, std::span<const Vertex> vertices, const GlProgram* program, const DrawCall& call,
            const std::array<GLint, 4>& viewport, const PixelBox& box) {
    if (heldCount == kHeldDraws) {
      IssueFirstHeld();
    }
    HeldDraw& h = held[heldCount++];
    h.box = box;
    h.type = type;
    TakeBinding(h, program, call, viewport);
    h.vertices.assign(vertices.begin(), vertices.end());
    MatchRoom(h);
  }
  // What a draw binds, kept in `h`.
  static void TakeBinding(HeldDraw& h, const GlProgram* program, const DrawCall& call,
                          const std::array<GLint, 4>& viewport) {
    h.viewport = viewport;
    h.program = program;
    h.texture = call.texture;
    h.state = call.state;
    h.matrix = call.matrix;
    h.scissor = call.scissor;
    h.uniforms.assign(call.uniforms.begin(), call.uniforms.end());
  }

  // A clear that reached the driver, held back likewise: the next clear of
  // the same box on the same target, with nothing between, is issued with it
  // as one (the frame's start clears the screen, and the GUI pass clears
  // its depth and stencil again at once).
  HeldClear heldClear;

  // The held work of the screen and of every target in the order it was
  // given (see HoldScreen); `stepCount` of the steps are held, and the room
  // is kept from frame to frame. One order for all keeps every pixel's
  // order, whichever target a step draws on and whichever it shows.
  std::vector<HeldWork> steps;
  std::size_t stepCount = 0;
  bool issuingSteps = false;
  // The most steps held: past it, those that show nothing any more are left
  // out, and when half of them still show, the held work goes to GL.
  static constexpr std::size_t kMostHeldSteps = 4096;

  // Whether GL work waits as held work.
  bool KeepsWork() const { return screenHeld && !issuingSteps; }
  HeldWork& NextWork(GlTarget& t, HeldWork::Kind kind) {
    if (stepCount == kMostHeldSteps) {
      Prune();
      if (stepCount > kMostHeldSteps / 2) IssueSteps(stepCount);
    }
    if (stepCount == steps.size()) steps.emplace_back();
    HeldWork& w = steps[stepCount++];
    w.kind = kind;
    w.mesh.reset();
    w.target = &t;
    w.shows = nullptr;
    w.covers = {};
    ++t.Work().count;
    return w;
  }
  void KeepMesh(GlTarget& t, const GlMesh& mesh, const GlProgram* program, const DrawCall& call,
                const std::array<GLint, 4>& viewport) {
    HeldWork& w = NextWork(t, HeldWork::Kind::Mesh);
    w.mesh = mesh.Kept();
    TakeBinding(w.draw, program, call, viewport);
    w.draw.vertices.clear();
    w.draw.box = DrawBox(call, mesh.Bounds(), viewport);
    Note(w);
  }
  // Notes what a held draw shows and what it covers of its target's colour.
  static void Note(HeldWork& w) {
    const auto* texture = dynamic_cast<const GlBackendTexture*>(w.draw.texture);
    w.shows = texture ? texture->Owner() : nullptr;
    w.covers = w.kind == HeldWork::Kind::Draw ? Covered(w.draw, *w.target) : PixelBox{};
  }
  // The box of `t` whose every colour pixel `d` writes whatever `t` held:
  // its viewport and scissor, when it is two triangles forming one upright
  // rectangle over the whole viewport, with no blending, no depth or
  // stencil test, every channel written, and a program that leaves out no
  // fragment; empty otherwise.
  static PixelBox Covered(const HeldDraw& d, const GlTarget& t) {
    const RenderState& s = d.state;
    if (d.type != PrimitiveType::Triangles || d.vertices.size() != 6 || s.blend.enabled || s.depth.test ||
        s.stencil.enabled || !(s.colorMask.red && s.colorMask.green && s.colorMask.blue && s.colorMask.alpha) ||
        d.program == nullptr || d.program->Discards()) {
      return {};
    }
    const std::array<float, 16>& m = d.matrix.m;
    if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return {};
    std::array<std::array<float, 2>, 6> p{};
    for (std::size_t i = 0; i < 6; ++i) {
      const Vertex& v = d.vertices[i];
      const float x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
      const float y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
      const float z = m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14];
      if (!std::isfinite(x) || !std::isfinite(y) || !(z >= -1 && z <= 1)) return {};
      p[i] = {x, y};
    }
    // Corners a b c and a c e: a and c opposite, b and e the other two.
    const auto &a = p[0], &b = p[1], &c = p[2], &e = p[5];
    if (p[3] != a || p[4] != c || a[0] == c[0] || a[1] == c[1]) return {};
    const std::array<float, 2> ac{a[0], c[1]}, ca{c[0], a[1]};
    if (!((b == ac && e == ca) || (b == ca && e == ac))) return {};
    if (std::min(a[0], c[0]) > -1 || std::max(a[0], c[0]) < 1 || std::min(a[1], c[1]) > -1 ||
        std::max(a[1], c[1]) < 1) {
      return {};
    }
    PixelBox box =
        PixelBox{d.viewport[0], d.viewport[1], d.viewport[0] + d.viewport[2], d.viewport[1] + d.viewport[3]}.Within(
            {0, 0, t.Width(), t.Height()});
    if (d.scissor[2] >= 0) box = box.Within(PixelBox::Of(d.scissor));
    return box.Empty() ? PixelBox{} : box;
  }
  // A box within the union of two: the union where it is one, the larger
  // of them otherwise.
  static PixelBox Joined(const PixelBox& a, const PixelBox& b) {
    if (a.Empty() || b.Covers(a)) return b;
    if (b.Empty() || a.Covers(b)) return a;
    if (a.x0 == b.x0 && a.x1 == b.x1 && a.y0 <= b.y1 && b.y0 <= a.y1) {
      return {a.x0, std::min(a.y0, b.y0), a.x1, std::max(a.y1, b.y1)};
    }
    if (a.y0 == b.y0 && a.y1 == b.y1 && a.x0 <= b.x1 && b.x0 <= a.x1) {
      return {std::min(a.x0, b.x0), a.y0, std::max(a.x1, b.x1), a.y1};
    }
    const auto area = [](const PixelBox& x) { return int64_t{x.x1 - x.x0} * (x.y1 - x.y0); };
    return area(a) >= area(b) ? a : b;
  }

  // Marks each held step live or not. Walking back from the end, where every
  // pixel of every target counts (none of the screen's once left out), a
  // step is live when it writes a pixel or buffer that counts at its place.
  // A clear, and a draw covering a box, make what came before in their box
  // count no more (depth and stencil: only when cleared whole); a live draw
  // makes count what it reads: the depth or stencil it tests and the whole
  // colour of a target it shows (the colour under a pixel it blends counts
  // where its own does).
  void MarkLive() {
    constexpr GLbitfield kDepthStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    for (std::size_t i = 0; i < stepCount; ++i) {
      TargetWork& on = steps[i].target->Work();
      on.spare = {};
      on.needed = kDepthStencil;
    }
    if (screenLeftOut) screen->Work() = {screen->Work().count, {0, 0, screen->Width(), screen->Height()}, 0};
    for (std::size_t i = stepCount; i-- > 0;) {
      HeldWork& w = steps[i];
      TargetWork& on = w.target->Work();
      if (w.kind == HeldWork::Kind::Clear) {
        const PixelBox& box = w.clear.box;
        const bool colour = (w.clear.bits & GL_COLOR_BUFFER_BIT) != 0;
        w.live = (colour && !on.spare.Covers(box)) || (w.clear.bits & on.needed) != 0;
        if (colour) on.spare = Joined(on.spare, box);
        if (box.Covers({0, 0, w.target->Width(), w.target->Height()})) on.needed &= ~w.clear.bits;
        continue;
      }
      const RenderState& s = w.draw.state;
      const PixelBox& box = w.draw.box;
      GLbitfield writes = 0;
      if (s.depth.write) writes |= GL_DEPTH_BUFFER_BIT;
      if (s.stencil.enabled && s.stencil.writeMask != 0) writes |= GL_STENCIL_BUFFER_BIT;
      w.live = (s.colorMask.Any() && !box.Empty() && !on.spare.Covers(box)) || (writes & on.needed) != 0;
      on.spare = Joined(on.spare, w.covers);
      if (!w.live) continue;
      if (s.depth.test) on.needed |= GL_DEPTH_BUFFER_BIT;
      if (s.stencil.enabled) on.needed |= GL_STENCIL_BUFFER_BIT;
      if (w.shows) w.shows->Work().spare = {};
    }
  }
  // Issues the live held steps before `end` in their order, and leaves out
  // those steps and every other that shows nothing any more.
  void IssueSteps(std::size_t end) {
    if (stepCount == 0 || issuingSteps) return;
    MarkLive();
    struct Issuing {
      Impl& impl;
      std::size_t end;
      Issuing(Impl& i, std::size_t e) : impl(i), end(e) { impl.issuingSteps = true; }
      ~Issuing() {
        impl.issuingSteps = false;
        impl.KeepSteps([this](std::size_t i, const HeldWork& w) { return i >= end && w.live; });
        glBindFramebuffer(GL_FRAMEBUFFER, impl.CurrentFramebuffer());
      }
    } issuing(*this, std::min(end, stepCount));
    for (std::size_t i = 0; i < issuing.end; ++i) {
      const HeldWork& w = steps[i];
      if (!w.live) continue;
      if (w.kind == HeldWork::Kind::Clear) {
        IssueClear(w.clear);
      } else {
        Issue(w.draw, w.mesh.get(), w.target->Framebuffer());
      }
    }
  }
  // Leaves out the held steps that show nothing any more.
  void Prune() { IssueSteps(0); }
  // Keeps the held steps `keep` answers true for, in their order; the room
  // of the others is kept behind them.
  template <typename Keep>
  void KeepSteps(const Keep& keep) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < stepCount; ++i) {
      if (keep(i, steps[i])) {
        if (kept != i) std::swap(steps[kept], steps[i]);
        ++kept;
      } else {
        --steps[i].target->Work().count;
        steps[i].mesh.reset();
      }
    }
    stepCount = kept;
  }
  // Leaves out the held steps drawing on `t`.
  void DropStepsOn(GlTarget& t) {
    if (t.Work().count == 0) return;
    KeepSteps([&t](std::size_t, const HeldWork& w) { return w.target != &t; });
  }
  // The last held step that draws with `object` (a texture's face or a
  // program), or on or showing the target whose own face or
  // colour's face `object` is; `stepCount` when there is none.
  std::size_t LastUse(const void* object) const {
    for (std::size_t i = stepCount; i-- > 0;) {
      const HeldWork& w = steps[i];
      const GlTarget* t = w.target;
      if (static_cast<const IRenderTarget*>(t) == object || t->ColorFace() == object) return i;
      if (w.shows && (static_cast<const IRenderTarget*>(w.shows) == object || w.shows->ColorFace() == object)) {
        return i;
      }
      if (w.kind != HeldWork::Kind::Clear && (w.draw.texture == object || w.draw.program == object)) return i;
    }
    return stepCount;
  }
  // Issues what the target whose face is `object` holds.
  void IssueStepsOf(const void* object) {
    const std::size_t last = LastUse(object);
    if (last < stepCount) IssueSteps(last + 1);
  }

  // Issues what is held and the held work after it: before the screen is
  // read, shown or drawn on directly.
  void IssueAll() {
    IssueHeld();
    IssueSteps(stepCount);
  }

  // Issues what is held: a draw or a clear (never both: each issues the
  // other before it is held).
  void IssueHeld() {
    IssueHeldClear();
    IssueHeldDraw();
  }

  void IssueHeldClear() {
    if (!heldClear.active) return;
    heldClear.active = false;
    if (KeepsWork()) {
      NextWork(*heldClear.target, HeldWork::Kind::Clear).clear = heldClear;
      return;
    }
    IssueClear(heldClear);
  }

  void IssueClear(const HeldClear& h) {
    glBindFramebuffer(GL_FRAMEBUFFER, h.target->Framebuffer());
    if (h.bits & GL_COLOR_BUFFER_BIT) {
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glClearColor(h.rgba[0], h.rgba[1], h.rgba[2], h.rgba[3]);
    }
    if (h.bits & GL_DEPTH_BUFFER_BIT) {
      glDepthMask(GL_TRUE);
      glClearDepth(h.depth);
    }
    if (h.bits & GL_STENCIL_BUFFER_BIT) {
      glStencilMask(0xFF);
      glClearStencil(h.stencil);
    }
    if (h.box.Covers({0, 0, h.target->Width(), h.target->Height()})) {
      glDisable(GL_SCISSOR_TEST);
    } else {
      glEnable(GL_SCISSOR_TEST);
      glScissor(h.box.x0, h.box.y0, h.box.x1 - h.box.x0, h.box.y1 - h.box.y0);
    }
    glClear(h.bits);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, CurrentFramebuffer());
    CheckGl("clearing");
  }

  // Issues the held draws, if any, in their order.
  void IssueHeldDraw() {
    for (std::size_t i = 0; i < heldCount; ++i) IssueOrKeep(held[i]);
    heldCount = 0;
  }

  // Issues the first held draw; the others move up.
  void IssueFirstHeld() {
    if (heldCount == 0) return;
    IssueOrKeep(held[0]);
    // Rotated, not copied: each keeps its room.
    std::rotate(held.begin(), held.begin() + 1, held.begin() + static_cast<std::ptrdiff_t>(heldCount));
    --heldCount;
  }

  // Issues a held draw, or keeps it with the held screen's work.
  void IssueOrKeep(const HeldDraw& h) {
    GlTarget& t = CurrentTarget();
    if (KeepsWork()) {
      HeldWork& w = NextWork(t, HeldWork::Kind::Draw);
      w.draw = h;
      Note(w);
    } else {
      Issue(h, nullptr, t.Framebuffer());
    }
  }

  // Issues a held draw's vertices into `framebuffer`, or with `mesh` that
  // mesh in its binding.
  void Issue(const HeldDraw& held, const MeshBuffers* mesh, GLuint framebuffer) {
    DrawCall call;
    call.program = held.program;
    call.texture = held.texture;
    call.state = held.state;
    call.matrix = held.matrix;
    call.uniforms = held.uniforms;
    call.scissor = held.scissor;
    // Drawn in the viewport it was given, whatever GL's is now.
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    if (viewport != held.viewport) glViewport(held.viewport[0], held.viewport[1], held.viewport[2], held.viewport[3]);
    Bind(call, framebuffer);
    ++covered.issuedDraws;
    if (mesh) {
      DrawElements(*mesh);
      if (viewport != held.viewport) glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
      CheckGl("drawing a mesh");
      return;
    }
    glBindVertexArray(streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    // Orphaning the buffer lets the driver keep drawing the previous contents.
    const std::size_t bytes = held.vertices.size() * sizeof(Vertex);
    if (bytes > streamCapacity) streamCapacity = std::max(bytes, streamCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), held.vertices.data());
    glDrawArrays(held.type == PrimitiveType::Lines ? GL_LINES : GL_TRIANGLES, 0,
                 static_cast<GLsizei>(held.vertices.size()));
    glBindVertexArray(0);
    if (viewport != held.viewport) glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    CheckGl("drawing");
  }

  // Draws a mesh's triangles in the bound state.
  static void DrawElements(const MeshBuffers& mesh) {
    mesh.Upload();
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
  }

  GLuint CurrentFramebuffer() const { return CurrentTarget().Framebuffer(); }
  GlTarget& CurrentTarget() const { return target ? static_cast<GlTarget&>(*target) : *screen; }

  void Bind(const DrawCall& call) { Bind(call, CurrentFramebuffer()); }
  void Bind(const DrawCall& call, GLuint framebuffer) {
    const auto* program = dynamic_cast<const GlProgram*>(call.program);
    if (!program) throw InvalidOperationException("a draw needs a program of this back end");
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    ApplyState(call.state);
    if (call.scissor[2] >= 0) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(call.scissor[0], call.scissor[1], call.scissor[2], std::max(call.scissor[3], 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glUseProgram(program->Program());
    if (program->MatrixLocation() >= 0)
      glUniformMatrix4fv(program->MatrixLocation(), 1, GL_FALSE, call.matrix.m.data());
    const auto* texture = dynamic_cast<const GlBackendTexture*>(call.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Name() : white->Name());
    if (program->MainTexLocation() >= 0) glUniform1i(program->MainTexLocation(), 0);
    for (const Uniform& u : call.uniforms) {
      const GLint at = program->Location(u.name);
      if (at < 0) continue;
      switch (u.kind) {
        case Uniform::Kind::Float:
          glUniform1f(at, u.values[0]);
          break;
        case Uniform::Kind::Int:
          glUniform1i(at, u.intValue);
          break;
        case Uniform::Kind::Vector4:
          glUniform4fv(at, 1, u.values.data());
          break;
        case Uniform::Kind::Matrix4:
          glUniformMatrix4fv(at, 1, GL_FALSE, u.values.data());
          break;
      }
    }
  }

  // Keeps what a draw of vertices within `bounds` may have written to the
  // current target's buffers; `joined` for vertices that joined the held
  // draw (no draw of their own).
  void Wrote(const DrawCall& call, const VertexBounds& bounds, bool joined = false) {
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    Wrote(call, bounds, viewport, joined);
  }
  void Wrote(const DrawCall& call, const VertexBounds& bounds, const std::array<GLint, 4>& viewport, bool joined) {
    Wrote(call, DrawBox(call, bounds, viewport), joined);
  }
  // The pixels of the current target that a draw of vertices within
  // `bounds` may touch.
  PixelBox DrawBox(const DrawCall& call, const VertexBounds& bounds, const std::array<GLint, 4>& viewport) const {
    const GlTarget& t = CurrentTarget();
    PixelBox box = Reach(bounds, call.matrix, viewport, {t.Width(), t.Height()});
    if (call.scissor[2] >= 0) box = box.Within(PixelBox::Of(call.scissor));
    return box;
  }
  void Wrote(const DrawCall& call, const PixelBox& box, bool joined) {
    GlTarget& t = CurrentTarget();
    const bool onScreen = &t == screen.get();
    if (!joined) ++(onScreen ? covered.screenDraws : covered.targetDraws);
    if (box.Empty()) return;
    (onScreen ? covered.screenPixels : covered.targetPixels) += int64_t{box.x1 - box.x0} * (box.y1 - box.y0);
    const RenderState& s = call.state;
    TargetContents& c = t.Contents();
    if (s.colorMask.Any()) c.colour.written.Add(box);
    if (s.depth.write) c.depth.written.Add(box);
    if (s.stencil.enabled && s.stencil.writeMask != 0 &&
        (s.stencil.pass != StencilOperation::Keep || s.stencil.fail != StencilOperation::Keep)) {
      c.stencil.written.Add(box);
    }
  }

  // Clears the asked buffers of the bound framebuffer, that of `t`, to the
  // given values. A buffer that already holds its value everywhere is left
  // out; when every buffer left held its value outside the box its draws
  // wrote, only the box around them is cleared; while held, a buffer with
  // held work is cleared whole.
  void ClearBuffers(GlTarget& t, bool color, bool depth, bool stencil, const std::array<float, 4>& rgba,
                    float depthValue, int32_t stencilValue) {
    TargetContents& c = t.Contents();
    if (KeepsWork() && t.Work().count > 0) {
      // Cleared whole, so that what the target held before shows no more
      // (what GL holds of it may be older than what it is known to hold).
      if (color) c.colour.known = false;
      if (depth) c.depth.known = false;
      if (stencil) c.stencil.known = false;
    }
    const PixelBox all{0, 0, t.Width(), t.Height()};
    GLbitfield bits = 0;
    PixelBox box;
    auto want = [&](bool asked, BufferContents& b, const std::array<float, 4>& value, GLbitfield bit) {
      if (!asked) return;
      const bool same = b.known && b.value == value;
      if (same && b.written.Empty()) return;
      bits |= bit;
      box.Add(same ? b.written : all);
      b = {true, value, {}};
    };
    want(color, c.colour, rgba, GL_COLOR_BUFFER_BIT);
    want(depth, c.depth, {depthValue, 0, 0, 0}, GL_DEPTH_BUFFER_BIT);
    want(stencil, c.stencil, {static_cast<float>(stencilValue), 0, 0, 0}, GL_STENCIL_BUFFER_BIT);
    if (bits == 0) return;
    box = box.Within(all);
    // Mesa's software renderer clears a box at about three times the cost a
    // pixel of a clear of the whole target, so a large box is cleared whole.
    const int64_t boxArea = int64_t{box.x1 - box.x0} * (box.y1 - box.y0);
    if (4 * boxArea > int64_t{all.x1} * all.y1) box = all;
    HeldClear& h = heldClear;
    const bool joins = h.active && h.target == &t && h.box.x0 == box.x0 && h.box.y0 == box.y0 && h.box.x1 == box.x1 &&
                       h.box.y1 == box.y1;
    if (!joins) {
      IssueHeldClear();
      h = HeldClear{true, &t, 0, {}, 1, 0, box};
      ++covered.clears;
      covered.clearedPixels += int64_t{box.x1 - box.x0} * (box.y1 - box.y0);
    }
    // A buffer asked again takes the later value.
    h.bits |= bits;
    if (bits & GL_COLOR_BUFFER_BIT) h.rgba = rgba;
    if (bits & GL_DEPTH_BUFFER_BIT) h.depth = depthValue;
    if (bits & GL_STENCIL_BUFFER_BIT) h.stencil = stencilValue;
  }
};

GlRenderBackend::GlRenderBackend(const GlContextOptions& options) : impl_(std::make_unique<Impl>()) {
  if (options.width < 1 || options.height < 1 || options.width > kMaxSide || options.height > kMaxSide) {
    throw ArgumentOutOfRangeException("screen size is outside 1 to 16384");
  }
  context_ = std::make_shared<GlContext>(options);
  CheckSize(*context_, options.width, options.height);
  width_ = options.width;
  height_ = options.height;
  ClearGlErrors();
  impl_->flush->run = [impl = impl_.get(), context = context_.get()](const void* object, bool held) {
    if (held && (impl->heldCount > 0 || impl->heldClear.active)) {
      context->MakeCurrent();
      impl->IssueHeld();
      glBindFramebuffer(GL_FRAMEBUFFER, impl->CurrentFramebuffer());
    }
    if (object && impl->stepCount > 0) {
      const std::size_t last = impl->LastUse(object);
      if (last < impl->stepCount) {
        context->MakeCurrent();
        impl->IssueSteps(last + 1);
      }
    }
  };
  impl_->screen = std::make_shared<GlTarget>(context_, width_, height_, 24);
  impl_->screen->SetFlush(impl_->flush);
  const uint8_t white[4] = {255, 255, 255, 255};
  impl_->white = std::make_shared<GlBackendTexture>(context_, 1, 1);
  impl_->white->Upload(1, 1, white);
  glGenVertexArrays(1, &impl_->streamArray);
  glGenBuffers(1, &impl_->streamBuffer);
  glBindVertexArray(impl_->streamArray);
  glBindBuffer(GL_ARRAY_BUFFER, impl_->streamBuffer);
  DescribeVertices();
  glBindVertexArray(0);
  SetRenderTarget(nullptr);
  CheckGl("creating the back end");
}

GlRenderBackend::~GlRenderBackend() {
  context_->MakeCurrent();
  impl_->heldCount = 0;
  impl_->heldClear.active = false;
  for (std::size_t i = 0; i < impl_->stepCount; ++i) impl_->steps[i].target->Work().count = 0;
  impl_->stepCount = 0;
  impl_->flush->run = nullptr;
  if (impl_->frameFence) glDeleteSync(impl_->frameFence);
  glDeleteVertexArrays(1, &impl_->streamArray);
  glDeleteBuffers(1, &impl_->streamBuffer);
  impl_.reset();
}

std::shared_ptr<IBackendTexture> GlRenderBackend::CreateTexture(int32_t width, int32_t height) {
  context_->MakeCurrent();
  CheckSize(*context_, width, height);
  auto texture = std::allocate_shared<GlBackendTexture>(KeptSlotAllocator<GlBackendTexture, TextureSlots>(), context_,
                                                        width, height);
  texture->SetFlush(impl_->flush);
  return texture;
}

void GlRenderBackend::ReadyTextures(std::size_t count) { TextureSlots::Ready(count); }

std::shared_ptr<IRenderTarget> GlRenderBackend::CreateRenderTarget(int32_t width, int32_t height, int32_t depthBits) {
  context_->MakeCurrent();
  CheckSize(*context_, width, height);
  auto target = std::make_shared<GlTarget>(context_, width, height, depthBits);
  target->SetFlush(impl_->flush);
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->CurrentFramebuffer());
  return target;
}

int32_t GlRenderBackend::MaxRenderTargetSize() const {
  context_->MakeCurrent();
  GLint renderbuffer = 0;
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  int32_t limit = std::min(kMaxSide, context_->MaxTextureSize());
  if (renderbuffer > 0) limit = std::min(limit, static_cast<int32_t>(renderbuffer));
  if (viewport[0] > 0) limit = std::min(limit, static_cast<int32_t>(std::min(viewport[0], viewport[1])));
  return limit;
}

std::shared_ptr<IBackendProgram> GlRenderBackend::CreateProgram(const ProgramSource& source) {
  context_->MakeCurrent();
  auto program = std::make_shared<GlProgram>(context_, source);
  program->SetFlush(impl_->flush);
  return program;
}

void GlRenderBackend::ReadyProgram(const IBackendProgram& program, const RenderState& state) {
  if (!dynamic_cast<const GlProgram*>(&program)) throw InvalidOperationException("a program of another back end");
  context_->MakeCurrent();
  if (!impl_->readying) {
    constexpr int32_t kSide = 4;
    Impl::Readying r;
    r.target = std::make_shared<GlTarget>(context_, kSide, kSide, 24);
    r.textures = {std::make_shared<GlBackendTexture>(context_, kSide, kSide),
                  std::make_shared<GlBackendTexture>(context_, kSide - 1, kSide - 1)};
    r.triangle = std::make_shared<GlMesh>(context_);
    const std::array<Vertex, 3> corners{Vertex{-1, -1, 0, 0, 0}, Vertex{3, -1, 0, 2, 0}, Vertex{-1, 3, 0, 0, 2}};
    const std::array<uint32_t, 3> indices{0, 1, 2};
    r.triangle->SetData(corners, indices);
    impl_->readying = std::move(r);
  }
  const Impl::Readying& r = *impl_->readying;
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  glViewport(0, 0, r.target->Width(), r.target->Height());
  DrawCall call;
  call.program = &program;
  call.state = state;
  for (const std::shared_ptr<GlBackendTexture>& texture : r.textures) {
    call.texture = texture.get();
    impl_->Bind(call, r.target->Framebuffer());
    Impl::DrawElements(r.triangle->Data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->CurrentFramebuffer());
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  CheckGl("readying a program");
}

std::shared_ptr<IBackendMesh> GlRenderBackend::CreateMesh() {
  context_->MakeCurrent();
  return std::make_shared<GlMesh>(context_);
}

void GlRenderBackend::SetRenderTarget(const std::shared_ptr<IRenderTarget>& target) {
  context_->MakeCurrent();
  if (target && !dynamic_cast<const GlTarget*>(target.get())) {
    throw InvalidOperationException("a render target of another back end");
  }
  impl_->IssueHeld();
  impl_->target = target;
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->CurrentFramebuffer());
  glViewport(0, 0, target ? target->Width() : width_, target ? target->Height() : height_);
}

std::array<int32_t, 2> GlRenderBackend::TargetSize() const {
  if (impl_->target) return {impl_->target->Width(), impl_->target->Height()};
  return {width_, height_};
}

void GlRenderBackend::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) {
  context_->MakeCurrent();
  // The held draw keeps its own viewport: the same one again lets the next
  // draw join it (the GUI pass sets the screen's viewport for every picture).
  glViewport(x, y, width, height);
}

void GlRenderBackend::Clear(bool color, bool depth, bool stencil, const std::array<float, 4>& rgba, float depthValue,
                            int32_t stencilValue) {
  if (impl_->LeavesOut()) return;
  context_->MakeCurrent();
  impl_->IssueHeldDraw();
  impl_->ClearBuffers(impl_->CurrentTarget(), color, depth, stencil, rgba, depthValue, stencilValue);
  CheckGl("clearing");
  if (!impl_->target && color && depth && stencil) impl_->screenLeftOut = false;
}

void GlRenderBackend::Draw(PrimitiveType type, std::span<const Vertex> vertices, const DrawCall& call) {
  if (vertices.empty() || impl_->LeavesOut()) return;
  const auto* program = dynamic_cast<const GlProgram*>(call.program);
  if (!program) throw InvalidOperationException("a draw needs a program of this back end");
  context_->MakeCurrent();
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  const VertexBounds bounds = VertexBounds::Of(vertices);
  const PixelBox box = impl_->DrawBox(call, bounds, viewport);
  if (HeldDraw* h = impl_->JoinFor(type, vertices.size(), call, viewport, box)) {
    h->vertices.insert(h->vertices.end(), vertices.begin(), vertices.end());
    impl_->MatchRoom(*h);
    h->box.Add(box);
    impl_->Wrote(call, box, true);
    return;
  }
  impl_->IssueHeldClear();
  impl_->Hold(type, vertices, program, call, viewport, box);
  impl_->Wrote(call, box, false);
}

void GlRenderBackend::DrawMesh(const IBackendMesh& mesh, const DrawCall& call) {
  const auto* glMesh = dynamic_cast<const GlMesh*>(&mesh);
  if (!glMesh) throw InvalidOperationException("a mesh of another back end");
  if (glMesh->IndexCount() == 0 || impl_->LeavesOut()) return;
  context_->MakeCurrent();
  impl_->IssueHeld();
  if (impl_->KeepsWork()) {
    const auto* program = dynamic_cast<const GlProgram*>(call.program);
    if (!program) throw InvalidOperationException("a draw needs a program of this back end");
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    impl_->KeepMesh(impl_->CurrentTarget(), *glMesh, program, call, viewport);
  } else {
    impl_->Bind(call);
    ++impl_->covered.issuedDraws;
    Impl::DrawElements(glMesh->Data());
    CheckGl("drawing a mesh");
  }
  impl_->Wrote(call, glMesh->Bounds());
}

std::vector<uint8_t> GlRenderBackend::ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!impl_->target) impl_->CheckScreenWhole("reading pixels");
  context_->MakeCurrent();
  if (width < 0 || height < 0) throw ArgumentOutOfRangeException("negative read size");
  impl_->IssueHeld();
  impl_->IssueStepsOf(static_cast<const IRenderTarget*>(&impl_->CurrentTarget()));
  std::vector<uint8_t> out(static_cast<std::size_t>(width) * height * 4, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->CurrentFramebuffer());
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  CheckGl("reading pixels");
  return out;
}

void GlRenderBackend::ClearScreen(const std::array<float, 4>& rgba, bool all) {
  if (impl_->screenUnread) return impl_->LeaveScreenOut();
  context_->MakeCurrent();
  auto component = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
  impl_->IssueHeldDraw();
  impl_->ClearBuffers(*impl_->screen, true, all, all,
                      {component(rgba[0]), component(rgba[1]), component(rgba[2]), component(rgba[3])}, 1.0f, 0);
  CheckGl("clearing the screen");
  if (all) impl_->screenLeftOut = false;
}

void GlRenderBackend::SetScreenUnread(bool unread) { impl_->screenUnread = unread; }

void GlRenderBackend::HoldScreen(bool hold) {
  context_->MakeCurrent();
  impl_->IssueAll();
  impl_->screenHeld = hold;
}

void GlRenderBackend::LeaveScreenOut() {
  context_->MakeCurrent();
  impl_->IssueHeld();
  impl_->LeaveScreenOut();
  // What only the frames left out showed shows no more.
  impl_->Prune();
}

std::vector<uint8_t> GlRenderBackend::ReadScreen() {
  impl_->CheckScreenWhole("reading the screen");
  context_->MakeCurrent();
  impl_->IssueAll();
  std::vector<uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->screen->Framebuffer());
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->CurrentFramebuffer());
  CheckGl("reading the screen");
  return out;
}

std::vector<uint8_t> GlRenderBackend::ReadWindow(int32_t& width, int32_t& height) {
  context_->MakeCurrent();
  impl_->IssueHeld();
  context_->DrawableSize(width, height);
  std::vector<uint8_t> out(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  if (!out.empty()) glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->CurrentFramebuffer());
  CheckGl("reading the window");
  return out;
}

void GlRenderBackend::ResizeScreen(int32_t width, int32_t height) {
  context_->MakeCurrent();
  CheckSize(*context_, width, height);
  if (width == width_ && height == height_) return;
  impl_->IssueHeld();
  impl_->DropStepsOn(*impl_->screen);  // the old screen's
  impl_->screen = std::make_shared<GlTarget>(context_, width, height, 24);
  impl_->screen->SetFlush(impl_->flush);
  width_ = width;
  height_ = height;
  if (!impl_->target) SetRenderTarget(nullptr);
}

std::array<int32_t, 4> GlRenderBackend::ChangedColour(const std::shared_ptr<IRenderTarget>& target) const {
  auto* kept = target ? dynamic_cast<GlTarget*>(target.get()) : impl_->screen.get();
  if (!kept) return IRenderBackend::ChangedColour(target);
  GlTarget& t = *kept;
  const BufferContents& colour = t.Contents().colour;
  if (!colour.known) return {0, 0, t.Width(), t.Height()};
  const PixelBox& box = colour.written;
  if (box.Empty()) return {0, 0, 0, 0};
  return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

const GlRenderBackend::Coverage& GlRenderBackend::Covered() const { return impl_->covered; }

void GlRenderBackend::SetJoinOverOtherPixels(bool join) {
  context_->MakeCurrent();
  impl_->IssueHeld();
  impl_->joinAcross = join;
}

int64_t GlRenderBackend::DrawCalls() const { return impl_->covered.screenDraws + impl_->covered.targetDraws; }

void GlRenderBackend::BindScreen() {
  context_->MakeCurrent();
  impl_->IssueAll();
  // Whatever is drawn next with GL directly is not seen here.
  impl_->screen->Contents().Forget();
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->screen->Framebuffer());
  glViewport(0, 0, width_, height_);
}

Letterbox Letterbox::Fit(int32_t pictureWidth, int32_t pictureHeight, int32_t windowWidth, int32_t windowHeight) {
  Letterbox box;
  if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
  box.scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(pictureWidth),
                       static_cast<float>(windowHeight) / static_cast<float>(pictureHeight));
  box.width =
      std::clamp(static_cast<int32_t>(std::lround(static_cast<float>(pictureWidth) * box.scale)), 1, windowWidth);
  box.height =
      std::clamp(static_cast<int32_t>(std::lround(static_cast<float>(pictureHeight) * box.scale)), 1, windowHeight);
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

void GlRenderBackend::EndUnpresentedFrame(const std::function<void()>& whileWaiting) {
  context_->MakeCurrent();
  impl_->IssueHeld();
  // A driver that draws on threads of its own queues every frame it is
  // given; without a presentation to wait on, the queue would grow by each
  // frame drawn faster than the driver draws, and the next read of a
  // picture in use would wait for all of it.
  if (impl_->frameFence) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    GLenum state = glClientWaitSync(impl_->frameFence, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
    while (state == GL_TIMEOUT_EXPIRED && std::chrono::steady_clock::now() < until) {
      if (whileWaiting) {
        whileWaiting();
        context_->MakeCurrent();
      }
      state = glClientWaitSync(impl_->frameFence, 0, whileWaiting ? 0 : 1'000'000);
    }
    glDeleteSync(impl_->frameFence);
    impl_->frameFence = nullptr;
  }
  impl_->frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

void GlRenderBackend::Present() {
  impl_->CheckScreenWhole("presenting");
  context_->MakeCurrent();
  impl_->IssueAll();
  int32_t dw = 0, dh = 0;
  context_->DrawableSize(dw, dh);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->screen->Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  if (dw > 0 && dh > 0) {
    // A window whose shape differs from the screen's (between a size change
    // and its event, or a screen size the game chose) shows it whole and
    // centred between black bands.
    const Letterbox box = Letterbox::Fit(width_, height_, dw, dh);
    if (box.width != dw || box.height != dh) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, width_, height_, box.x, box.y, box.x + box.width, box.y + box.height, GL_COLOR_BUFFER_BIT,
                      box.width == width_ && box.height == height_ ? GL_NEAREST : GL_LINEAR);
  }
  context_->SwapWindow();
  glBindFramebuffer(GL_FRAMEBUFFER, impl_->CurrentFramebuffer());
  CheckGl("presenting");
}

}  // namespace ardel::platform
