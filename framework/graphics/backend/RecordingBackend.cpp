// The recording back end: textures with CPU pixels, and the call list.
#include "framework/graphics/backend/RecordingBackend.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "framework/base/Exceptions.h"

namespace ardel::stage::ui::backend {

namespace {

// The room each new log entry starts with.
constexpr std::size_t kFirstEntries = 64;
constexpr std::size_t kLabelRoom = 40;
constexpr std::size_t kVertexRoom = 6;
constexpr std::size_t kUniformRoom = 2;

// Both ends are valid: 1 and 16384 pass, 0 and 16385 throw. The limit also bounds a pixel buffer
// to 16384 x 16384 x 4 bytes, 1 GiB.
void CheckSize(int32_t width, int32_t height) {
  constexpr int32_t kMaxSide = 16384;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    throw ArgumentOutOfRangeException("texture size " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is outside 1 to 16384");
  }
}

class RecordedTexture : public IBackendTexture {
 public:
  // The count is shared with the back end, so a texture destroyed after it still has a counter to
  // lower. It rises in the body, once the pixel buffer exists, so a failed allocation leaves it
  // unchanged. The pixels start at zero.
  RecordedTexture(int32_t id, int32_t width, int32_t height, std::shared_ptr<int32_t> live)
      : id_(id), width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4), live_(live) {
    ++*live_;
  }
  ~RecordedTexture() override { --*live_; }
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  // The size check comes before any change, so a refused upload leaves the old size and pixels in
  // place. An upload of the whole may change the texture's size; rgba must hold width x height x 4
  // bytes, 8192 for 64 x 32.
  void Upload(int32_t width, int32_t height, const uint8_t* rgba) override {
    CheckSize(width, height);
    width_ = width;
    height_ = height;
    pixels_.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    if (onUpload) onUpload(*this, TextureRegion{0, 0, width, height});
  }
  void UploadRegion(const TextureRegion& region, const uint8_t* rgba) override {
    const TextureRegion r = region.Within(width_, height_);
    if (r.Empty()) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    for (int32_t row = r.y; row < r.y + r.height; ++row) {
      // One offset serves source and destination: rgba is laid out as the whole texture, not as
      // the region packed tight. In a texture 8 wide, row 3 from x 2 starts at 3 x 32 + 2 x 4 =
      // byte 104 of both.
      const std::size_t at = static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(r.x) * 4;
      std::copy_n(rgba + at, static_cast<std::size_t>(r.width) * 4, pixels_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (onUpload) onUpload(*this, r);
  }
  std::vector<uint8_t> ReadBack() const override { return pixels_; }
  void SetSampling(TextureFilter, TextureWrap) override {}
  int32_t Id() const override { return id_; }

  std::function<void(const RecordedTexture&, const TextureRegion&)> onUpload;

 private:
  int32_t id_;
  int32_t width_;
  int32_t height_;
  std::vector<uint8_t> pixels_;
  std::shared_ptr<int32_t> live_;
};

// Its size is read from the colour texture each time, so the two cannot disagree.
class RecordedTarget : public IRenderTarget {
 public:
  explicit RecordedTarget(std::shared_ptr<IBackendTexture> color) : color_(std::move(color)) {}
  int32_t Width() const override { return color_->Width(); }
  int32_t Height() const override { return color_->Height(); }
  std::shared_ptr<IBackendTexture> Color() const override { return color_; }

 private:
  std::shared_ptr<IBackendTexture> color_;
};

class RecordedProgram : public IBackendProgram {
 public:
  explicit RecordedProgram(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
};

class RecordedMesh : public IBackendMesh {
 public:
  // The copies grow by half again, and to no less than the room of a few
  // quads, as the builders' arrays do: a mesh that draws a quad more each
  // frame does not take new room each frame.
  void SetData(std::span<const Vertex> vertices, std::span<const uint32_t> indices) override {
    Keep(vertices_, vertices);
    Keep(indices_, indices);
  }
  int32_t VertexCount() const override { return static_cast<int32_t>(vertices_.size()); }
  int32_t IndexCount() const override { return static_cast<int32_t>(indices_.size()); }

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;

 private:
  template <class T>
  static void Keep(std::vector<T>& kept, std::span<const T> from) {
    constexpr std::size_t kFirstRoom = 96;  // the indices of sixteen quads
    // With room for 96 and 100 elements to hold, the candidates are 100, 144 and 96, so 144 is
    // reserved; a first quad's six indices reserve 96. The assign below then fits without
    // allocating.
    if (kept.capacity() < from.size())
      kept.reserve(std::max({from.size(), kept.capacity() + kept.capacity() / 2, kFirstRoom}));
    kept.assign(from.begin(), from.end());
  }
};

// %g keeps six significant digits and drops trailing zeros: 1.0 gives "1", a third gives
// "0.333333". Floats that differ only beyond that print alike.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

const char* KindName(RecordedCall::Kind kind) {
  using K = RecordedCall::Kind;
  switch (kind) {
    case K::CreateTexture:
      return "CreateTexture";
    case K::Upload:
      return "Upload";
    case K::CreateTarget:
      return "CreateTarget";
    case K::CreateProgram:
      return "CreateProgram";
    case K::SetTarget:
      return "SetTarget";
    case K::Viewport:
      return "Viewport";
    case K::Clear:
      return "Clear";
    case K::State:
      return "State";
    case K::Draw:
      return "Draw";
    case K::DrawMesh:
      return "DrawMesh";
    case K::ReadPixels:
      return "ReadPixels";
    case K::Present:
      return "Present";
  }
  return "?";
}

}  // namespace

// Each kind gives rect its own meaning, so a case here must read it as the recording method filled
// it. Matrix and uniforms are left out of the text; comparing those takes the call itself.
std::string RecordedCall::Describe() const {
  using K = Kind;
  std::string s = KindName(kind);
  switch (kind) {
    case K::CreateTexture:
    case K::Upload:
    case K::CreateTarget:
      // CreateTarget keeps its depth bits in rect[2], which is why the position below is tied to
      // Upload. An 8 x 4 part at (2, 1) of texture 3 reads "Upload #3 8x4 at 2,1".
      s += " #" + std::to_string(texture) + " " + std::to_string(rect[0]) + "x" + std::to_string(rect[1]);
      // An upload of part of the texture says where the part lies.
      if (kind == K::Upload && (rect[2] != 0 || rect[3] != 0))
        s += " at " + std::to_string(rect[2]) + "," + std::to_string(rect[3]);
      break;
    case K::CreateProgram:
      s += " " + label;
      break;
    case K::SetTarget:
      // Ids start at 1, so 0 is free to mean the screen.
      s += texture == 0 ? " screen" : " #" + std::to_string(texture);
      break;
    case K::Viewport:
    case K::ReadPixels:
      s += " " + std::to_string(rect[0]) + "," + std::to_string(rect[1]) + "," + std::to_string(rect[2]) + "," +
           std::to_string(rect[3]);
      break;
    case K::Clear:
      s += std::string(rect[0] ? " color(" + Num(color[0]) + "," + Num(color[1]) + "," + Num(color[2]) + "," +
                                     Num(color[3]) + ")"
                               : "") +
           (rect[1] ? " depth" : "") + (rect[2] ? " stencil" : "");
      break;
    case K::State:
      s += " " + state.Describe();
      break;
    case K::Draw:
    case K::DrawMesh:
      s += std::string(" ") + (primitive == PrimitiveType::Lines ? "lines" : "triangles") + " " + label +
           " tex=" + std::to_string(texture);
      for (const Vertex& v : vertices) {
        s += " (" + Num(v.x) + "," + Num(v.y) + "," + Num(v.z) + " " + Num(v.u) + "," + Num(v.v) + " " + Num(v.r) +
             "," + Num(v.g) + "," + Num(v.b) + "," + Num(v.a) + ")";
      }
      break;
    case K::Present:
      break;
  }
  return s;
}

std::shared_ptr<IBackendTexture> RecordingBackend::CreateTexture(int32_t width, int32_t height) {
  // Comes first so that a refused size uses up no id and leaves no entry.
  CheckSize(width, height);
  auto texture = std::make_shared<RecordedTexture>(nextId_++, width, height, liveTextures_);
  RecordedCall call;
  call.kind = RecordedCall::Kind::CreateTexture;
  call.texture = texture->Id();
  call.rect = {width, height, 0, 0};
  Record(std::move(call));
  // Uploads are recorded through the back end while it lives.
  std::weak_ptr<char> alive = alive_;
  texture->onUpload = [this, alive](const RecordedTexture& t, const TextureRegion& r) {
    // The texture can outlive the back end, and `this` would then dangle. alive_ goes with the
    // back end, so its expiry is tested before `this` is touched; the pixels have already been
    // stored by then.
    if (alive.expired()) return;
    RecordedCall up;
    up.kind = RecordedCall::Kind::Upload;
    up.texture = t.Id();
    up.rect = {r.width, r.height, r.x, r.y};
    Record(std::move(up));
  };
  return texture;
}

std::shared_ptr<IRenderTarget> RecordingBackend::CreateRenderTarget(int32_t width, int32_t height, int32_t depthBits) {
  CheckSize(width, height);
  // Targets take ids from the same counter as textures, so an id in the log is never shared by the
  // two.
  auto color = std::make_shared<RecordedTexture>(nextId_++, width, height, liveTextures_);
  RecordedCall call;
  call.kind = RecordedCall::Kind::CreateTarget;
  call.texture = color->Id();
  call.rect = {width, height, depthBits, 0};
  Record(std::move(call));
  return std::make_shared<RecordedTarget>(std::move(color));
}

std::shared_ptr<IBackendProgram> RecordingBackend::CreateProgram(const ProgramSource& source) {
  RecordedCall call;
  call.kind = RecordedCall::Kind::CreateProgram;
  call.label = source.name;
  Record(std::move(call));
  return std::make_shared<RecordedProgram>(source.name);
}

std::shared_ptr<IBackendMesh> RecordingBackend::CreateMesh() { return std::make_shared<RecordedMesh>(); }

void RecordingBackend::SetRenderTarget(const std::shared_ptr<IRenderTarget>& target) {
  target_ = target;
  RecordedCall call;
  call.kind = RecordedCall::Kind::SetTarget;
  call.texture = target ? target->Color()->Id() : 0;
  Record(std::move(call));
}

void RecordingBackend::SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) {
  RecordedCall call;
  call.kind = RecordedCall::Kind::Viewport;
  call.rect = {x, y, width, height};
  Record(std::move(call));
}

// The depth and stencil values are not kept, only whether each was cleared.
void RecordingBackend::Clear(bool color, bool depth, bool stencil, const std::array<float, 4>& rgba, float, int32_t) {
  RecordedCall call;
  call.kind = RecordedCall::Kind::Clear;
  call.rect = {color, depth, stencil, 0};
  call.color = rgba;
  Record(std::move(call));
}

void RecordingBackend::NoteState(const RenderState& state) {
  // haveState_ makes the first draw log its state even when that equals a default RenderState.
  // ClearCalls resets neither field, so a frame that opens in the state the last one ended in
  // starts without a State entry.
  if (haveState_ && state == lastState_) return;
  haveState_ = true;
  lastState_ = state;
  NextCall(RecordedCall::Kind::State).state = state;
}

void RecordingBackend::Draw(PrimitiveType type, std::span<const Vertex> vertices, const DrawCall& drawCall) {
  // This must come before NextCall below: the State entry goes ahead of its draw in the log, and
  // adding it later could move calls_ to new storage and leave `call` dangling.
  NoteState(drawCall.state);
  RecordedCall& call = NextCall(RecordedCall::Kind::Draw);
  call.primitive = type;
  call.state = drawCall.state;
  call.texture = drawCall.texture ? drawCall.texture->Id() : 0;
  MakeRoom(call, drawCall.label.size(), vertices.size(), drawCall.uniforms.size());
  call.label.assign(drawCall.label);
  call.vertices.assign(vertices.begin(), vertices.end());
  call.matrix = drawCall.matrix;
  call.uniforms.assign(drawCall.uniforms.begin(), drawCall.uniforms.end());
}

void RecordingBackend::DrawMesh(const IBackendMesh& mesh, const DrawCall& drawCall) {
  NoteState(drawCall.state);
  // A mesh of another back end's type throws std::bad_cast here, before a DrawMesh entry is begun.
  const auto& recorded = dynamic_cast<const RecordedMesh&>(mesh);
  RecordedCall& call = NextCall(RecordedCall::Kind::DrawMesh);
  // Room goes by the indices, since each one writes out a vertex: a quad of 4 vertices and 6
  // indices needs 6.
  MakeRoom(call, drawCall.label.size(), recorded.indices_.size(), drawCall.uniforms.size());
  call.label.assign(drawCall.label);
  call.state = drawCall.state;
  call.texture = drawCall.texture ? drawCall.texture->Id() : 0;
  for (uint32_t index : recorded.indices_) {
    if (index < recorded.vertices_.size()) call.vertices.push_back(recorded.vertices_[index]);
  }
  call.matrix = drawCall.matrix;
  call.uniforms.assign(drawCall.uniforms.begin(), drawCall.uniforms.end());
}

void RecordingBackend::Record(RecordedCall call) {
  // The reused call's buffers take the contents and go back into the log:
  // a call made whole (a clear, a target) would otherwise drop them, and a
  // draw that later falls on that place in the log would allocate anew.
  RecordedCall& slot = NextCall(call.kind);
  MakeRoom(slot, call.label.size(), call.vertices.size(), call.uniforms.size());
  slot.label.assign(call.label);
  slot.vertices.assign(call.vertices.begin(), call.vertices.end());
  slot.uniforms.assign(call.uniforms.begin(), call.uniforms.end());
  call.label.swap(slot.label);
  call.vertices.swap(slot.vertices);
  call.uniforms.swap(slot.uniforms);
  // The swaps left the filled buffers with the log's room in `call`, so this move brings them back
  // along with the plain fields. A new buffer member of RecordedCall needs its own assign and swap
  // above; a plain one is carried here.
  slot = std::move(call);
}

void RecordingBackend::AddEntries(std::size_t total) {
  // An entry is in one list or the other, so the sum is the log's size. An empty log asked for 0
  // gets 64; one with 64 in use asked for 128 gets 64 more.
  const std::size_t now = calls_.size() + spare_.size();
  total = std::max(total, now + kFirstEntries);
  ++growths_;
  // Both lists get room for the whole log, since recording moves entries to calls_ and ClearCalls
  // moves them back; neither then reallocates on the way.
  calls_.reserve(total);
  spare_.reserve(total);
  for (std::size_t i = now; i < total; ++i) {
    RecordedCall& entry = spare_.emplace_back();
    entry.label.reserve(kLabelRoom);
    entry.vertices.reserve(kVertexRoom);
    entry.uniforms.reserve(kUniformRoom);
  }
}

void RecordingBackend::MakeRoom(RecordedCall& call, std::size_t labelSize, std::size_t vertexCount,
                                std::size_t uniformCount) {
  TakeRoom(call, &RecordedCall::label, labelSize);
  TakeRoom(call, &RecordedCall::vertices, vertexCount);
  TakeRoom(call, &RecordedCall::uniforms, uniformCount);
}

template <class Buffer>
void RecordingBackend::TakeRoom(RecordedCall& call, Buffer RecordedCall::*member, std::size_t count) {
  Buffer& mine = call.*member;
  if (mine.capacity() >= count) return;
  // A forgotten entry's buffer is free to take: it gets this one instead.
  for (RecordedCall& other : spare_) {
    Buffer& theirs = other.*member;
    if (theirs.capacity() >= count) {
      mine.swap(theirs);
      mine.clear();
      return;
    }
  }
  // A recorded call whose contents fit in this buffer: they move over, and
  // its larger buffer comes here.
  for (RecordedCall& other : calls_) {
    Buffer& theirs = other.*member;
    if (&other == &call || theirs.capacity() < count || theirs.size() > mine.capacity()) continue;
    // Say 96 vertices are needed, this buffer has room for 6, and the other has room for 96 but
    // holds 4. After the swap the 4 are copied into the small buffer and this call keeps the large
    // one, with no allocation.
    mine.swap(theirs);
    theirs.assign(mine.begin(), mine.end());
    mine.clear();
    return;
  }
  ++growths_;
  mine.reserve(count);
}

RecordedCall& RecordingBackend::NextCall(RecordedCall::Kind kind) {
  if (spare_.empty()) AddEntries(calls_.size() * 2);
  calls_.push_back(std::move(spare_.back()));
  spare_.pop_back();
  RecordedCall& call = calls_.back();
  call.kind = kind;
  // The entry still carries what a forgotten call left in it, so a field added to RecordedCall
  // needs a reset here too. Buffers are cleared rather than replaced, which keeps their room;
  // assigning a fresh RecordedCall would drop it.
  call.label.clear();
  call.primitive = PrimitiveType::Triangles;
  call.state = RenderState{};
  call.texture = 0;
  call.rect = {};
  call.color = {};
  call.vertices.clear();
  call.matrix = Matrix4{};
  call.uniforms.clear();
  return call;
}

void RecordingBackend::ClearCalls() {
  // Last first: the next frame takes them back in this frame's order, so a
  // repeated frame finds every buffer large enough.
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) spare_.push_back(std::move(*it));
  // Read before clear(), while the moved-from entries still count. After 60 calls in a log of 64
  // entries, 64 is below 90, so the log grows to 128.
  const std::size_t frame = calls_.size();
  calls_.clear();
  // Room for a frame half as busy again, made twice as large when it falls
  // short: a busier frame than any before rarely needs to grow the log.
  if (spare_.size() < frame + frame / 2) AddEntries(frame * 2);
}

std::vector<uint8_t> RecordingBackend::ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height) {
  RecordedCall call;
  call.kind = RecordedCall::Kind::ReadPixels;
  call.rect = {x, y, width, height};
  Record(std::move(call));
  // Nothing was rendered, so the bytes are all zero: 2 x 3 gives 24 of them. Negative sizes count
  // as 0 and give an empty result.
  return std::vector<uint8_t>(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
}

void RecordingBackend::Present() {
  RecordedCall call;
  call.kind = RecordedCall::Kind::Present;
  Record(std::move(call));
}

std::vector<RecordedCall> RecordingBackend::CallsOf(std::initializer_list<RecordedCall::Kind> kinds) const {
  std::vector<RecordedCall> out;
  for (const RecordedCall& c : calls_) {
    for (RecordedCall::Kind k : kinds) {
      if (c.kind == k) {
        out.push_back(c);
        // Stops at the first match, so a kind listed twice still yields the call once.
        break;
      }
    }
  }
  return out;
}

std::vector<std::string> RecordingBackend::Lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const RecordedCall& c : calls_) out.push_back(c.Describe());
  return out;
}

}  // namespace ardel::stage::ui::backend
