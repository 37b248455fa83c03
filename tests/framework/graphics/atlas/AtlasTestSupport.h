// Pictures and a clean atlas manager for the atlas tests: solid pictures of a
// size (their own texture, a colour per picture), the recording back end, and
// every atlas disposed and the manager enabled again after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/Image.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/Config.h"

namespace ardel::test {

// A picture of w × h filled with `argb`, named `name`.
inline std::shared_ptr<stage::ui::Image> SolidPicture(int32_t w, int32_t h, uint32_t argb, const String& name) {
  auto picture = stage::ui::Image::CreateImage(w, h, stage::ui::Image::Format::ARGB32, stage::ui::Image::Filter::Point);
  picture->Clear(static_cast<int32_t>(argb));
  picture->SetName(name);
  return picture;
}

class AtlasSuite : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
    stage::ui::backend::RenderBackend::Install(std::make_shared<stage::ui::backend::RecordingBackend>());
    Manager().SetEnable(true);
  }
  void TearDown() override {
    Manager().Dispose();
    Manager().SetEnable(true);
    stage::ui::backend::RenderBackend::Install(nullptr);
  }
  static stage::ui::ImageAtlasManager& Manager() { return stage::ui::ImageAtlasManager::GetInstance(); }
};

}  // namespace ardel::test
