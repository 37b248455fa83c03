// Hides the differences between versions of the game engine that hosts the
// system: the version test, the image and screen operations whose engine
// entry moved between versions (the entries are StageEngine's), and the
// build-setting operations over this build's settings record (BuildSettings).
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
#include "framework/io/runtime/BuildSettings.h"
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

  // Build settings (the record that Settings() answers). The application
  // identifier: from 5.6.4 the newer property, before it the older one.
  static String bundleIdentifier();
  static void SetBundleIdentifier(const String& value);
  // Whether the engine's splash screen is shown: from 5.6.4 the splash-screen
  // settings' flag, before it the player settings' flag.
  static bool showStageSplashScreen();
  static void SetShowStageSplashScreen(bool value);
  // The iOS identifier: from 5.6.4 the identifier of target group 4, before
  // it the iOS identifier property.
  static void SetiPhoneBundleIdentifier(const String& value);
  // The Android identifier: from 5.6.4 the identifier of target group 7,
  // before it the older identifier property.
  static String AndroidBundleIdentifier();
  // From 5.6.4 the group's back-end setting, before it the group's integer
  // back-end property.
  static void SetScriptingBackend(int32_t targetGroup, int32_t scriptingImplementation);
  // From 2018.1.0 the Android target architectures; before it nothing.
  static void SetAndroidArchitecture(int32_t architecture);
  // The active build target; from 5.6.4 with its target group: 27 for build
  // target 38, 7 for 13, 4 for 9, -1 for any other.
  static void SwitchActiveBuildTarget(int32_t buildTarget);
  // From 5.6.4 the version text "7.0" for osVersion 24, else "8.0"; before
  // it the enumeration value osVersion. targetGroup is not used.
  static void SetiPhoneTargetOSVersion(int32_t targetGroup, int32_t osVersion);
  // From 5.6.4 sets the group's architecture and answers true; before it
  // nothing, false.
  static bool SetArchitecture(int32_t targetGroup, int32_t architecture);
  // The build settings written so far (main thread only).
  static BuildSettings& Settings() { return buildSettings_; }
  // Back to a fresh record.
  static void ResetBuildSettings() { buildSettings_ = BuildSettings(); }

  // The running engine's version text.
  static String StageVersion() { return stageVersion_; }
  // Makes `version` the running engine's version (absent: STAGE_VERSION)
  // and forgets the cached answers.
  static void SetStageVersion(const String& version);

 private:
  static inline std::map<String, bool> checkStageVersionCache;
  static inline String stageVersion_ = STAGE_VERSION;
  static inline BuildSettings buildSettings_;
};

}  // namespace ardel::stage::util
