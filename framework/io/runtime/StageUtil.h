// Hides the differences between versions of the game engine that hosts the
// system: the version test, and the image and screen operations whose engine
// entry moved between versions (the entries are StageEngine's).
//
// The running engine is this build's own platform layer; its version text is
// the constant STAGE_VERSION ("2021.3.11f1"), the newest of the versions the
// framework tells apart. Tests and tools pick another with SetStageVersion.
//
// Main thread only (the engine's image and texture operations need it); the
// answer cache has no lock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/services/IGraphicsDevice.h"

namespace ardel::stage::util {

class StageUtil {
 public:
  // The engine version of this build.
  static constexpr const char16_t* STAGE_VERSION = u"2021.3.11f1";

  StageUtil() = delete;

  // Whether the running engine version is at least `version`: both texts
  // are trimmed and cut to their leading run of digits and dots, split at
  // "." and compared component by component over the shorter list, each as
  // a decimal int32; all compared components equal is true. The answer for
  // each text is cached. A component that is no decimal number (a text
  // without a leading digit, an empty part): number-format error; an absent
  // text: argument-null error.
  static bool CheckStageVersion(const String& version);

  // Writes the screen as a PNG file at `path` (complete once it exists under
  // that name): from 2018.1.0 by the screen-capture module, before it by the
  // application object. Logs the entry it is about to use first.
  static void CaptureScreenshot(const String& path);
  // The PNG bytes of the texture: from 2018.1.0 by the image-conversion
  // module, before it by the texture's own encoder.
  static ByteArray EncodeToPNG(const std::shared_ptr<ui::ITexture>& tex);
  // Fills the texture from the bytes of a picture file; false when they are
  // no picture. From 2018.1.0 by the image-conversion module, before it by
  // the texture's own loader.
  static bool LoadImage(const std::shared_ptr<ui::ITexture>& tex, const ByteArray& data);
  // Gives the texture the new size: from 2021.3.11 by the re-initialise
  // call, before it by the resize call.
  static bool Resize(const std::shared_ptr<ui::ITexture>& tex, int32_t width, int32_t height);

  // The engine's heap figures: not reported, always 0.
  static int64_t GetHeapSize() { return 0; }
  static int64_t GetUsedHeapSize() { return 0; }

  // The running engine's version text.
  static String StageVersion() { return stageVersion_; }
  // Makes `version` the running engine's version (absent: STAGE_VERSION)
  // and forgets the cached answers.
  static void SetStageVersion(const String& version);

 private:
  static inline std::map<String, bool> checkStageVersionCache;
  static inline String stageVersion_ = STAGE_VERSION;
};

}  // namespace ardel::stage::util
