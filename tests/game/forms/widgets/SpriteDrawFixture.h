// A pack of test animations and blank pictures drawn on the recording back
// end (filled pieces are noted by the probe context): each picture draw comes back as its screen box and whether its
// texture runs against the screen horizontally (a mirrored piece).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "tests/framework/graphics/seb/ProbeGraphics.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/game/forms/widgets/DrawnBoxes.h"

namespace ardel::RuDoviRediro::testing {

using stage::ui::testing::Key;

class TestPack : public stage::ui::ResourcePack {
 public:
  TestPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
};

class SpriteDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = std::make_shared<stage::ui::backend::RecordingBackend>(256, 256);
    stage::ui::backend::RenderBackend::Install(recording_);
    g_ = std::make_unique<stage::ui::testing::ProbeGraphics>();
    g_->ResetRender();
    g_->UpdateGLClip();
    stage::ui::Graphics::SetImageExpand(0);
    recording_->ClearCalls();
  }
  void TearDown() override {
    stage::ui::Graphics::SetImageExpand(stage::ui::Graphics::DefaultImageExpand);
    g_.reset();
    stage::ui::backend::RenderBackend::Install(nullptr);
  }
  // Adds an animation of `frames` frames from layers of keys; answers its number.
  int32_t AddSeb(int32_t frames, std::initializer_list<std::vector<Key>> layers) {
    auto seb = std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(frames, layers));
    seb->Images = &pack_;
    pack_.seb.push_back(seb);
    return static_cast<int32_t>(pack_.seb.size()) - 1;
  }
  void AddPictures(int32_t n, int32_t size = 64) {
    for (int32_t i = 0; i < n; ++i) {
      pack_.img.push_back(std::make_shared<stage::ui::Image>(
          std::make_shared<stage::ui::Texture2D>(size, size, stage::ui::TextureFormat::ARGB32)));
    }
  }
  // The picture draws since the last call, in order.
  std::vector<DrawnBox> Drawn() { return DrawnBoxes(*recording_, yUp_ ? 256 : 0); }

  std::shared_ptr<stage::ui::backend::RecordingBackend> recording_;
  std::unique_ptr<stage::ui::testing::ProbeGraphics> g_;
  TestPack pack_;
  // The back end's y grows upwards from the bottom of the 256-pixel target.
  bool yUp_ = true;
};

}  // namespace ardel::RuDoviRediro::testing
