// The recording back end's log over repeated frames: entries and their
// buffers are reused from frame to frame, a large draw takes a buffer from
// another entry, and what each frame records is exactly what it drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/backend/RecordingBackend.h"

using namespace ardel::stage::ui::backend;

namespace {

std::vector<Vertex> Strip(int32_t count, float x) {
  std::vector<Vertex> v(count);
  for (int32_t i = 0; i < count; ++i) v[i].x = x + static_cast<float>(i);
  return v;
}

// Drawn directly, or as a mesh whose indices walk its vertices in order.
void DrawStrip(RecordingBackend& backend, const std::string& label, int32_t count, float x, bool asMesh = false) {
  DrawCall call;
  call.label = label;
  const std::vector<Vertex> v = Strip(count, x);
  if (!asMesh) {
    backend.Draw(PrimitiveType::Triangles, v, call);
    return;
  }
  std::vector<uint32_t> indices(count);
  for (int32_t i = 0; i < count; ++i) indices[i] = static_cast<uint32_t>(i);
  const auto mesh = backend.CreateMesh();
  mesh->SetData(v, indices);
  backend.DrawMesh(*mesh, call);
}

// A frame's draws: (label, vertex count) in order.
using Frame = std::vector<std::pair<std::string, int32_t>>;

}  // namespace

TEST(RecordingBackendTest, FramesWhoseLargeDrawsMoveRecordExactlyWhatTheyDrewAndSettle) {
  const std::string longLabel(70, 'L');
  // The large draws change places, labels outgrow the entries' room, and
  // the frames' sizes change, so buffers pass between entries.
  // clang-format off
  const std::vector<Frame> frames = {
      {{"a", 6}, {longLabel, 300}, {"b", 6}, {"c", 90}},
      {{longLabel, 6}, {"b", 90}, {"a", 300}},
      {{"a", 300}, {"b", 6}, {"c", 6}, {"d", 6}, {longLabel, 90}},
      {{"c", 6}, {"a", 90}, {"b", 300}, {"d", 6}},
  };
  // clang-format on
  RecordingBackend backend;
  uint64_t settled = 0;
  for (int32_t round = 0; round < 8; ++round) {
    if (round == 4) settled = backend.LogGrowths();
    for (std::size_t f = 0; f < frames.size(); ++f) {
      for (std::size_t d = 0; d < frames[f].size(); ++d) {
        DrawStrip(backend, frames[f][d].first, frames[f][d].second, static_cast<float>(100 * d), (d + round) % 2 == 1);
      }
      const auto& calls = backend.Calls();
      std::vector<std::pair<std::string, int32_t>> seen;
      for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != RecordedCall::Kind::Draw && calls[i].kind != RecordedCall::Kind::DrawMesh) continue;
        seen.emplace_back(calls[i].label, static_cast<int32_t>(calls[i].vertices.size()));
        const std::size_t d = seen.size() - 1;
        EXPECT_EQ(calls[i].vertices.front().x, static_cast<float>(100 * d)) << "frame " << f << " draw " << d;
        EXPECT_EQ(calls[i].vertices.back().x, static_cast<float>(100 * d + calls[i].vertices.size() - 1));
      }
      EXPECT_EQ(seen, frames[f]) << "round " << round << " frame " << f;
      backend.ClearCalls();
    }
  }
  // Once every frame has been met, the log has what it needs.
  EXPECT_EQ(backend.LogGrowths(), settled);
}

TEST(RecordingBackendTest, AFrameBusierThanAnyBeforeWithinHalfAgainFindsRoom) {
  RecordingBackend backend;
  for (int32_t i = 0; i < 200; ++i) DrawStrip(backend, "quad", 6, 0);
  backend.ClearCalls();
  const uint64_t growths = backend.LogGrowths();
  for (int32_t i = 0; i < 290; ++i) DrawStrip(backend, "quad", 6, 0);
  EXPECT_EQ(backend.Calls().size(), 290u);
  EXPECT_EQ(backend.LogGrowths(), growths);
}
