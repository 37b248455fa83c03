/*
 * Routes engine operations and build settings by the version of the running engine.
 * CheckStageVersion compares the running version with a wanted one and remembers the answer, and
 * the callers ask it at one of three thresholds: 5.6.4, 2018.1.0 or 2021.3.11. Screen and texture
 * calls then go to one entry of a pair on the current StageEngine, while the settings methods work
 * on the shared buildSettings_. The choice is made again on each call, so a setting stored in one
 * version's field is not carried to the other when SetStageVersion crosses a threshold.
 */
#include "framework/io/runtime/StageUtil.h"

#include <unicode/uchar.h>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/StringUtil.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageEngine.h"

namespace ardel::stage::util {
namespace {

// The components of the leading run of digits and dots of the trimmed text
// (2021.3.11f1 gives 2021, 3, 11).
Array<int32_t> VersionParts(const String& text) {
  const std::u16string_view v = text.view();
  std::size_t begin = 0;
  while (begin < v.size() && u_isUWhiteSpace(v[begin])) ++begin;
  std::size_t end = begin;
  while (end < v.size() && ((v[end] >= u'0' && v[end] <= u'9') || v[end] == u'.')) ++end;
  const Array<String> pieces = StringUtil::Split(String(v.substr(begin, end - begin)), u".", false, false, false);
  // A text without a leading digit leaves one empty piece, which fails to parse.
  if (pieces.Length() == 0) return Array<int32_t>{java::lang::JInteger::ParseInt(String::Empty())};
  Array<int32_t> parts(pieces.Length());
  for (int32_t i = 0; i < pieces.Length(); ++i) parts[i] = java::lang::JInteger::ParseInt(pieces[i]);
  return parts;
}

}  // namespace

bool StageUtil::CheckStageVersion(const String& version) {
  if (version.IsNull()) throw ArgumentNullException("StageUtil.CheckStageVersion: the version is absent");
  // The key is the text exactly as passed, so " 5.6.4" and "5.6.4" take separate entries. A text
  // that fails to parse is never stored and throws again on the next call.
  if (auto it = checkStageVersionCache.find(version); it != checkStageVersionCache.end()) return it->second;

  const Array<int32_t> running = VersionParts(stageVersion_);
  const Array<int32_t> wanted = VersionParts(version);
  bool answer = true;
  // The first differing component decides. Running 2021.3.11 against 2018.1.0 stops at 2021 > 2018
  // and gives true; 5.6.4 against 5.6.10 gives false, since 4 and 10 are compared as numbers. A
  // running "2018" satisfies "2018.1.0", because only the first component is compared.
  for (int32_t i = 0; i < running.Length() && i < wanted.Length(); ++i) {
    if (running[i] != wanted[i]) {
      answer = running[i] > wanted[i];
      break;
    }
  }
  checkStageVersionCache[version] = answer;
  return answer;
}

void StageUtil::CaptureScreenshot(const String& path) {
  // The shared pointer keeps this engine alive for the whole call, even if another is installed
  // meanwhile.
  const std::shared_ptr<StageEngine> engine = StageEngine::Current();
  if (CheckStageVersion(u"2018.1.0")) {
    Log::Info(u"StageUtil.CaptureScreenshot: screen capture module");
    engine->CaptureScreenshotByScreenCapture(path);
  } else {
    Log::Info(u"StageUtil.CaptureScreenshot: application object");
    engine->CaptureScreenshotByApplication(path);
  }
}

ByteArray StageUtil::EncodeToPNG(const std::shared_ptr<ui::ITexture>& tex) {
  const std::shared_ptr<StageEngine> engine = StageEngine::Current();
  return CheckStageVersion(u"2018.1.0") ? engine->EncodeToPNGByImageConversion(tex) : engine->EncodeToPNGByTexture(tex);
}

bool StageUtil::LoadImage(const std::shared_ptr<ui::ITexture>& tex, const ByteArray& data) {
  const std::shared_ptr<StageEngine> engine = StageEngine::Current();
  return CheckStageVersion(u"2018.1.0") ? engine->LoadImageByImageConversion(tex, data)
                                        : engine->LoadImageByTexture(tex, data);
}

bool StageUtil::Resize(const std::shared_ptr<ui::ITexture>& tex, int32_t width, int32_t height) {
  const std::shared_ptr<StageEngine> engine = StageEngine::Current();
  // The threshold reaches down to the third component: 2021.3.10 still takes the resize call,
  // while 2021.3.11f1 counts as 2021.3.11 and takes the other.
  return CheckStageVersion(u"2021.3.11") ? engine->ReinitializeTexture(tex, width, height)
                                         : engine->ResizeTexture(tex, width, height);
}

void StageUtil::SetStageVersion(const String& version) {
  // The text is not parsed here; a malformed one shows up as a number-format error at the next
  // CheckStageVersion.
  stageVersion_ = version.IsNull() ? String(STAGE_VERSION) : version;
  // Cached answers are keyed by the wanted version alone, so they hold for one running version
  // only and would be stale after the change.
  checkStageVersionCache.clear();
}

String StageUtil::bundleIdentifier() {
  return CheckStageVersion(u"5.6.4") ? buildSettings_.applicationIdentifier : buildSettings_.bundleIdentifier;
}

void StageUtil::SetBundleIdentifier(const String& value) {
  (CheckStageVersion(u"5.6.4") ? buildSettings_.applicationIdentifier : buildSettings_.bundleIdentifier) = value;
}

bool StageUtil::showStageSplashScreen() {
  return CheckStageVersion(u"5.6.4") ? buildSettings_.splashScreenShow : buildSettings_.playerShowSplashScreen;
}

void StageUtil::SetShowStageSplashScreen(bool value) {
  (CheckStageVersion(u"5.6.4") ? buildSettings_.splashScreenShow : buildSettings_.playerShowSplashScreen) = value;
}

void StageUtil::SetiPhoneBundleIdentifier(const String& value) {
  if (CheckStageVersion(u"5.6.4")) {
    // Key 4 is the group that SwitchActiveBuildTarget selects for target 9, as key 7 in
    // AndroidBundleIdentifier is the one for target 13.
    buildSettings_.groupIdentifier[4] = value;
  } else {
    buildSettings_.iPhoneBundleIdentifier = value;
  }
}

String StageUtil::AndroidBundleIdentifier() {
  if (!CheckStageVersion(u"5.6.4")) return buildSettings_.bundleIdentifier;
  // Looked up with find, so that reading an unset identifier gives the empty text without adding
  // an entry.
  auto it = buildSettings_.groupIdentifier.find(7);
  return it == buildSettings_.groupIdentifier.end() ? String::Empty() : it->second;
}

void StageUtil::SetScriptingBackend(int32_t targetGroup, int32_t scriptingImplementation) {
  if (CheckStageVersion(u"5.6.4")) {
    buildSettings_.scriptingBackend[targetGroup] = scriptingImplementation;
  } else {
    buildSettings_.scriptingBackendProperty[targetGroup] = scriptingImplementation;
  }
}

void StageUtil::SetAndroidArchitecture(int32_t architecture) {
  // Before 2018.1.0 the value is dropped and the caller gets no sign of it.
  if (CheckStageVersion(u"2018.1.0")) buildSettings_.androidTargetArchitectures = architecture;
}

void StageUtil::SwitchActiveBuildTarget(int32_t buildTarget) {
  // The target is recorded for every version, the group only from 5.6.4; below that the group
  // keeps its previous value. Target 13 gives group 7, and a target not listed gives -1.
  buildSettings_.activeBuildTarget = buildTarget;
  if (!CheckStageVersion(u"5.6.4")) return;
  int32_t group = -1;
  switch (buildTarget) {
    case 38:
      group = 27;
      break;
    case 13:
      group = 7;
      break;
    case 9:
      group = 4;
      break;
    default:
      break;
  }
  buildSettings_.activeBuildTargetGroup = group;
}

void StageUtil::SetiPhoneTargetOSVersion(int32_t targetGroup, int32_t osVersion) {
  (void)targetGroup;
  if (CheckStageVersion(u"5.6.4")) {
    // The newer setting is a text with two outcomes: 24 gives "7.0" and any other value "8.0". The
    // older setting keeps the number itself.
    buildSettings_.iOSTargetOSVersionString = osVersion == 24 ? u"7.0" : u"8.0";
  } else {
    buildSettings_.iOSTargetOSVersion = osVersion;
  }
}

bool StageUtil::SetArchitecture(int32_t targetGroup, int32_t architecture) {
  // False tells the caller that this version stored nothing.
  if (!CheckStageVersion(u"5.6.4")) return false;
  buildSettings_.architecture[targetGroup] = architecture;
  return true;
}

}  // namespace ardel::stage::util
