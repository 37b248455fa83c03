// A template screen under test: the menu fixture's pictures and pointer, a
// mouse placed in game units, screens made and opened on top, and the
// picture pieces each drawing sends to the recording back end (as top-left
// boxes in game units, with their mirroring and alpha).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "framework/app/services/PointerHostServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "tests/game/forms/templates/MenuFixture.h"

namespace ardel::game::testing {

class MouseAt : public stage::ui::PointerHostServices {
 public:
  stage::ui::HostMouse mouse;
  stage::ui::HostMouse Mouse() override { return mouse; }
};

// One picture piece drawn: its box and whether its texture runs right to
// left (a mirrored piece).
struct Piece {
  int32_t x, y, w, h;
  bool mirrored;
  float alpha;
  friend bool operator==(const Piece&, const Piece&) = default;
  friend void PrintTo(const Piece& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << " " << p.w << "x" << p.h << (p.mirrored ? " mirrored" : "") << " a" << p.alpha
        << ")";
  }
};

class TemplateScreenTest : public MenuTest {
 protected:
  // Form-editor pictures: the finger and the focus frame.
  static constexpr int32_t FINGER_W = 16, FINGER_H = 12;
  std::shared_ptr<stage::ui::backend::RecordingBackend> recording =
      std::make_shared<stage::ui::backend::RecordingBackend>(240, 481);
  std::shared_ptr<MouseAt> mouse = std::make_shared<MouseAt>();
  ScopedService<stage::ui::PointerHostServices> mouseScope{mouse};

  void SetUp() override {
    MenuTest::SetUp();
    stage::ui::backend::RenderBackend::Install(recording);
    stage::ui::Graphics::SetImageExpand(0);
    g.ResetRender();
    pictures->pictures[5] = PictureData::Picture(FINGER_W, FINGER_H);
    pictures->pictures[3] = PictureData::Picture(20, 20);
  }
  void TearDown() override {
    SubFormEx::IsForceDisableMouseOver = false;
    stage::ui::Graphics::SetImageExpand(stage::ui::Graphics::DefaultImageExpand);
    stage::ui::backend::RenderBackend::Install(nullptr);
    MenuTest::TearDown();
  }

  // A new screen (its Init run) on top of the form stack.
  template <class T, class... A>
  std::shared_ptr<T> MakeScreen(A&&... args) {
    auto s = SubForm::Create<T>(std::forward<A>(args)...);
    s->subFormName_ = u"Template";
    pointer->top = s;
    return s;
  }
  // The same, stepped until its buttons have opened.
  template <class T, class... A>
  std::shared_ptr<T> OpenScreen(A&&... args) {
    auto s = MakeScreen<T>(std::forward<A>(args)...);
    OpenMenu(*s);
    return s;
  }
  // Puts the mouse on that game point (the view at scale 100 in the corner);
  // the screen's next update reads it.
  void PointAt(int32_t x, int32_t y) {
    mouse->mouse = {false, false, static_cast<float>(x), static_cast<float>(pointer->screenHeight - y), true};
  }
  // Steps frames until `done` holds (at most 64).
  template <class Done>
  void FrameUntil(SubFormEx& s, Done done) {
    for (int i = 0; i < 64 && !done(); ++i) Frame(s);
    ASSERT_TRUE(done());
  }
  // A drawing of the screen alone, and the pieces it drew.
  std::vector<Piece> DrawPieces(SubFormEx& s) {
    BeginFrame();
    recording->ClearCalls();
    s.Draw(g);
    return Drawn();
  }
  // The picture pieces drawn since the last call, in order.
  std::vector<Piece> Drawn() {
    using Kind = stage::ui::backend::RecordedCall::Kind;
    std::vector<Piece> out;
    for (const auto& c : recording->CallsOf({Kind::Draw})) {
      if (c.texture == 0 || c.label.find("Clear/") != std::string::npos) continue;
      for (size_t q = 0; q + 6 <= c.vertices.size(); q += 6) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, uAtX0 = 0, uAtX1 = 0;
        for (size_t k = q; k < q + 6; ++k) {
          const auto& p = c.vertices[k];
          if (p.x < x0) x0 = p.x, uAtX0 = p.u;
          if (p.x > x1) x1 = p.x, uAtX1 = p.u;
          y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // The back end's y runs upwards: the top is the negated largest y.
        out.push_back({static_cast<int32_t>(std::lround(x0)), static_cast<int32_t>(std::lround(-y1)),
                       static_cast<int32_t>(std::lround(x1 - x0)), static_cast<int32_t>(std::lround(y1 - y0)),
                       uAtX1 < uAtX0, c.vertices[q].a});
      }
    }
    recording->ClearCalls();
    return out;
  }
  static std::vector<Piece> OfSize(const std::vector<Piece>& pieces, int32_t w, int32_t h) {
    std::vector<Piece> out;
    for (const auto& p : pieces)
      if (p.w == w && p.h == h) out.push_back(p);
    return out;
  }
  static std::vector<Piece> Fingers(const std::vector<Piece>& pieces) { return OfSize(pieces, FINGER_W, FINGER_H); }
  // The box around the four 8 x 8 corners of a focus frame, or none.
  static std::array<int32_t, 4> FrameBox(const std::vector<Piece>& pieces) {
    const auto corners = OfSize(pieces, 8, 8);
    if (corners.size() != 4) return {0, 0, 0, 0};
    int32_t x0 = corners[0].x, y0 = corners[0].y, x1 = x0 + 8, y1 = y0 + 8;
    for (const auto& c : corners) {
      x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
      x1 = std::max(x1, c.x + 8), y1 = std::max(y1, c.y + 8);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace ardel::game::testing
