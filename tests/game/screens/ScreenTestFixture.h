// What the screens' tests start from: the common screens' stand-ins, a
// resource service that answers blank pictures and notes every picture
// asked for by pack and id, and the draw list of a frame (each element
// drawn, with its place, size, alpha and sprite frame) to compare with what
// a screen's description says at chosen frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/Texture.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "tests/game/forms/common/CommonScreenFixture.h"

namespace ardel::game::testing {

class FakeResources : public LayoutResourceServices {
 public:
  std::vector<std::string> asked;  // "WINDOW 33", in order
  ImageRef blank = std::make_shared<stage::ui::Image>(
      std::make_shared<stage::ui::Texture2D>(32, 32, stage::ui::TextureFormat::ARGB32));
  ImageRef GetImage(PACK pack, int32_t id) override {
    asked.push_back(Name(pack) + " " + std::to_string(id));
    return blank;
  }
  int32_t frames = 4;
  int32_t SpriteFrameCount(PACK pack, int32_t sebId) override { return (void)pack, (void)sebId, frames; }
  static std::string Name(PACK pack) {
    static const char* names[] = {"WINDOW", "EVENT", "GAME", "HUMAN", "EFFECT", "CHIPS", "NUM", "COM", "FORM_EDITOR"};
    const int i = static_cast<int>(pack);
    return i >= 0 && i < 9 ? names[i] : "DEFAULT";
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& a : asked) n += a == name;
    return n;
  }
};

class GameScreenTest : public CommonScreenTest {
 protected:
  std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
  ScopedService<LayoutResourceServices> resourcesScope{resources};

  // Draws `s` once (registering its areas) and answers its draw list: one
  // line per element drawn, "uid x,y wxh aA" (and " fF" for sprites).
  std::vector<std::string> DrawList(LayoutScreen& s) {
    BeginFrame();
    resources->asked.clear();
    s.Draw(g);
    std::vector<std::string> out;
    for (const auto& e : s.Elements()) {
      if (!e.shownThisFrame) continue;
      char line[96];
      std::snprintf(line, sizeof line, "%d %d,%d %dx%d a%d", e.def->uid, e.x, e.y, e.drawn.width, e.drawn.height,
                    e.drawn.alpha);
      std::string l = line;
      if (e.def->kind == layout::KIND::SPRITE) l += " f" + std::to_string(e.drawn.frame);
      out.push_back(l);
    }
    return out;
  }
  // The uids of the elements drawn in the last frame.
  static std::vector<int32_t> Shown(const LayoutScreen& s) {
    std::vector<int32_t> out;
    for (const auto& e : s.Elements())
      if (e.shownThisFrame) out.push_back(e.def->uid);
    return out;
  }
  static bool Has(const std::vector<int32_t>& v, int32_t uid) {
    for (int32_t x : v)
      if (x == uid) return true;
    return false;
  }
  // The drawing calls of one frame of `s` (registering its areas).
  std::vector<std::string> DrawCalls(LayoutScreen& s) {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s.Draw(rg);
    return rg.Calls();
  }
  // The texts `s` draws in one frame, each once, in drawing order.
  std::vector<std::string> DrawnTexts(LayoutScreen& s) {
    std::vector<std::string> out;
    for (const auto& c : DrawCalls(s)) {
      if (c.rfind("DrawString(", 0) != 0) continue;
      // "DrawString(text,x,y,anchor) ...": the text ends before the last three commas.
      size_t end = c.rfind(')');
      for (int i = 0; i < 3 && end != std::string::npos && end > 0; ++i) end = c.rfind(',', end - 1);
      if (end == std::string::npos) continue;
      std::string t = c.substr(11, end - 11);
      if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(std::move(t));
    }
    return out;
  }
  // Presses each step's key (Left or Right) on the paged screen `s` and
  // checks that the next frame draws each of the step's texts, and that each
  // of its text layouts (by uid) shows the step's text: a keyboard player
  // turns the pages with the arrows alone.
  struct ArrowStep {
    KeyID key;
    std::vector<std::string> drawn;
    std::vector<std::pair<int32_t, std::string>> laidOut = {};
  };
  void ExpectArrowsTurnThePages(LayoutScreen& s, const std::vector<ArrowStep>& steps) {
    Frame(s);
    int n = 0;
    for (const auto& step : steps) {
      SCOPED_TRACE("step " + std::to_string(++n) + (step.key == KeyID::LEFT ? ", left" : ", right"));
      Frame(s, Mask(step.key));
      Frame(s);
      const auto texts = DrawnTexts(s);
      std::string all;
      for (const auto& t : texts) all += " \"" + t + "\"";
      for (const auto& t : step.drawn)
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), t) != texts.end())
            << "\"" << t << "\" not drawn; drawn:" << all;
      for (const auto& [uid, t] : step.laidOut) {
        const auto& e = s.Elem(uid);
        EXPECT_TRUE(e.shownThisFrame && e.shown.ToUtf8() == t) << uid << " shows \"" << e.shown.ToUtf8() << "\"";
      }
    }
  }
};

}  // namespace ardel::game::testing
