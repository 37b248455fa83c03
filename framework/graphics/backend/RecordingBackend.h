// A back end that draws nothing and records every call: texture and target
// creation, uploads, program builds, target and viewport changes, clears,
// state changes and draws with their vertices (mesh draws with the mesh's
// vertices in index order). Textures keep their pixels, so uploads read back.
// Tests compare the recorded list exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/backend/IRenderBackend.h"

namespace ardel::stage::ui::backend {

struct RecordedCall {
  enum class Kind : uint8_t {
    CreateTexture,
    Upload,
    CreateTarget,
    CreateProgram,
    SetTarget,
    Viewport,
    Clear,
    State,  // the state of the next draw differs from the last draw's
    Draw,
    DrawMesh,
    ReadPixels,
    Present
  };
  Kind kind = Kind::Draw;
  std::string label;  // program or draw label
  PrimitiveType primitive = PrimitiveType::Triangles;
  RenderState state;
  int32_t texture = 0;  // texture id; the target's colour texture for SetTarget (0: the screen)
  // Sizes (an upload's: the part's size, then where it lies), viewport or
  // clear flags (colour, depth, stencil).
  std::array<int32_t, 4> rect{};
  std::array<float, 4> color{};  // clear colour
  std::vector<Vertex> vertices;
  Matrix4 matrix;
  std::vector<Uniform> uniforms;

  // One line: the kind and its arguments, vertices as "(x,y,z u,v r,g,b,a)".
  std::string Describe() const;
};

class RecordingBackend : public IRenderBackend {
 public:
  explicit RecordingBackend(int32_t screenWidth = 640, int32_t screenHeight = 480)
      : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

  int32_t ScreenWidth() const override { return screenWidth_; }
  int32_t ScreenHeight() const override { return screenHeight_; }
  std::shared_ptr<IBackendTexture> CreateTexture(int32_t width, int32_t height) override;
  std::shared_ptr<IRenderTarget> CreateRenderTarget(int32_t width, int32_t height, int32_t depthBits) override;
  std::shared_ptr<IBackendProgram> CreateProgram(const ProgramSource& source) override;
  std::shared_ptr<IBackendMesh> CreateMesh() override;
  void SetRenderTarget(const std::shared_ptr<IRenderTarget>& target) override;
  void SetViewport(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void Clear(bool color, bool depth, bool stencil, const std::array<float, 4>& rgba, float depthValue,
             int32_t stencilValue) override;
  void Draw(PrimitiveType type, std::span<const Vertex> vertices, const DrawCall& call) override;
  void DrawMesh(const IBackendMesh& mesh, const DrawCall& call) override;
  std::vector<uint8_t> ReadPixels(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void Present() override;

  const std::vector<RecordedCall>& Calls() const { return calls_; }
  // The calls of the given kinds only.
  std::vector<RecordedCall> CallsOf(std::initializer_list<RecordedCall::Kind> kinds) const;
  // Every call's Describe(), in order.
  std::vector<std::string> Lines() const;
  // Forgets the recorded calls; their storage is kept for the next ones, so
  // a steady frame records without allocating. The log then holds room for
  // half as many calls again as the frame just forgotten.
  void ClearCalls();
  // How often the log has grown its storage (entries, or a buffer larger
  // than any it had): a caller measuring steady frames warms up until this
  // stops changing.
  uint64_t LogGrowths() const { return growths_; }
  // Live textures made by this back end (those not yet destroyed).
  int32_t LiveTextures() const { return *liveTextures_; }

 private:
  // Appends `call`, keeping the reused call's buffers in the log.
  void Record(RecordedCall call);
  // A new call at the end of the log, reusing a forgotten call's storage.
  RecordedCall& NextCall(RecordedCall::Kind kind);
  // Makes new entries until the log holds `total` (at least 64 more), each
  // with room for a long label and a quad, so that the log grows seldom and
  // a frame a little busier than the busiest before finds room.
  void AddEntries(std::size_t total);
  // Gives `call`'s buffer `member` room for `count` elements, taking a large
  // enough buffer from another entry where one has it to spare: a large
  // draw that moved in the frame's order finds the buffer it had last time.
  template <class Buffer>
  void TakeRoom(RecordedCall& call, Buffer RecordedCall::*member, std::size_t count);
  // Room in `call` for a label, vertices and uniforms of these sizes: the
  // one step every recorded draw takes before its contents are copied.
  void MakeRoom(RecordedCall& call, std::size_t labelSize, std::size_t vertexCount, std::size_t uniformCount);
  void NoteState(const RenderState& state);

  int32_t screenWidth_;
  int32_t screenHeight_;
  int32_t nextId_ = 1;
  std::shared_ptr<int32_t> liveTextures_ = std::make_shared<int32_t>(0);
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // uploads record only while this lives
  bool haveState_ = false;
  RenderState lastState_;
  std::shared_ptr<IRenderTarget> target_;
  std::vector<RecordedCall> calls_;
  std::vector<RecordedCall> spare_;  // cleared calls whose buffers are reused
  uint64_t growths_ = 0;
};

}  // namespace ardel::stage::ui::backend
