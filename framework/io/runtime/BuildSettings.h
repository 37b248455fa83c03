// The editor's player and build settings that StageUtil's build-setting
// operations write, as a packaging step reads them. An engine entry that
// moved between engine versions keeps a field of its own, so the record
// shows which entry the running version took. Target groups, build targets,
// architectures and back ends are the engine's enumeration values as ints.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "framework/base/String.h"

namespace ardel::stage::util {

struct BuildSettings {
  // The application identifier: the newer single property (5.6.4 on), the
  // older one (before), the per-target-group identifiers (5.6.4 on) and the
  // older iOS identifier property.
  String applicationIdentifier = u"";
  String bundleIdentifier = u"";
  std::map<int32_t, String> groupIdentifier;
  String iPhoneBundleIdentifier = u"";

  // Whether the engine's own splash screen is shown: the splash-screen
  // settings' flag (5.6.4 on), the player settings' flag (before).
  bool splashScreenShow = true;
  bool playerShowSplashScreen = true;

  // Scripting back ends by target group: the per-group setting (5.6.4 on)
  // and the integer player property of the back end for the group (before).
  std::map<int32_t, int32_t> scriptingBackend;
  std::map<int32_t, int32_t> scriptingBackendProperty;

  // The Android target architectures (2018.1.0 on).
  std::optional<int32_t> androidTargetArchitectures;

  // The active build target; its target group is given from 5.6.4 on.
  std::optional<int32_t> activeBuildTarget;
  std::optional<int32_t> activeBuildTargetGroup;

  // The iOS minimum OS version: a version text (5.6.4 on) or the engine's
  // OS-version enumeration value (before).
  String iOSTargetOSVersionString = u"";
  std::optional<int32_t> iOSTargetOSVersion;

  // The architecture by target group (5.6.4 on).
  std::map<int32_t, int32_t> architecture;

  bool operator==(const BuildSettings&) const = default;
};

}  // namespace ardel::stage::util
