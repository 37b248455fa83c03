// The engine version test over this build's engine version and others that
// the tests put in its place, and the entries the image and screen operations
// take by version, over a recording engine with an in-memory screen, textures
// and codec.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/runtime/StageUtil.h"

using namespace ardel;
using ardel::stage::util::BuildSettings;
using ardel::stage::util::StageUtil;

namespace {

class StageUtilTest : public ::testing::Test {
 protected:
  void TearDown() override { StageUtil::SetStageVersion(String()); }
};

TEST_F(StageUtilTest, ThisBuildIsEngine2021_3_11f1) { EXPECT_EQ(StageUtil::StageVersion(), u"2021.3.11f1"); }

TEST_F(StageUtilTest, VersionsAreComparedComponentByComponent) {
  struct Case {
    const char16_t* engine;
    const char16_t* version;
    bool atLeast;
  };
  // clang-format off
  const Case cases[] = {
      {u"2021.3.11f1", u"2021.3.11", true},
      {u"2021.3.11f1", u"2018.1.0", true},
      {u"2021.3.11f1", u"2021.3", true},
      {u"2021.3.11f1", u"2021.3.12", false},
      {u"2021.3.11f1", u"2022", false},
      {u"2021.3.11f1", u"5.6.4", true},
      {u"2021.3.11f1", u"2021.3.11.5", true},  // the shorter list decides nothing
      {u"2021.3.10f1", u"2021.3.11", false},
      {u"2021.10.1", u"2021.9.30", true},     // numbers, not texts
      {u"5.6.3p2", u"5.6.4", false},
      {u"5.6.4", u"5.6.4", true},
      {u" 2018.1.0b3 ", u"  2018.1", true},
      {u"2017.4.40f1", u"2018.1.0", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    StageUtil::SetStageVersion(c.engine);
    EXPECT_EQ(StageUtil::CheckStageVersion(c.version), c.atLeast)
        << String(c.engine).ToUtf8() << " vs " << String(c.version).ToUtf8();
  }
}

TEST_F(StageUtilTest, AnswersAreCachedPerTextUntilTheEngineChanges) {
  StageUtil::SetStageVersion(u"2021.3.11f1");
  EXPECT_TRUE(StageUtil::CheckStageVersion(u"2021.3.11"));
  EXPECT_TRUE(StageUtil::CheckStageVersion(u"2021.3.11"));
  StageUtil::SetStageVersion(u"2021.3.10f1");
  EXPECT_FALSE(StageUtil::CheckStageVersion(u"2021.3.11"));
}

TEST_F(StageUtilTest, TextsWithoutNumbersFailAsNumberParses) {
  EXPECT_THROW(StageUtil::CheckStageVersion(u"f1"), FormatException);
  EXPECT_THROW(StageUtil::CheckStageVersion(u""), FormatException);
  EXPECT_THROW(StageUtil::CheckStageVersion(u"2021..3"), FormatException);
  EXPECT_THROW(StageUtil::CheckStageVersion(String()), ArgumentNullException);
  // A failed test is not cached: the same text fails again.
  EXPECT_THROW(StageUtil::CheckStageVersion(u"f1"), FormatException);
}

}  // namespace

// ---- Image and screen operations ----

namespace {

using ardel::stage::ui::ImageFormatException;
using ardel::stage::ui::ITexture;
using ardel::stage::ui::RgbaPixels;
using ardel::stage::util::StageEngine;

RgbaPixels Solid(int32_t width, int32_t height, uint8_t value) {
  RgbaPixels p{width, height, ByteArray(width * height * 4)};
  for (int32_t i = 0; i < p.data.Length(); ++i) p.data[i] = value;
  return p;
}

class MemoryTexture : public ITexture {
 public:
  MemoryTexture(int32_t width, int32_t height) : pixels_(Solid(width, height, 0)) {}
  int32_t Width() const override { return pixels_.width; }
  int32_t Height() const override { return pixels_.height; }
  void Upload(const RgbaPixels& pixels) override { pixels_ = pixels; }
  RgbaPixels ReadPixels() const override { return pixels_; }
  void Resize(int32_t width, int32_t height) override {
    if (width < 1 || height < 1) throw ArgumentOutOfRangeException("size");
    pixels_ = Solid(width, height, pixels_.data.Length() > 0 ? pixels_.data[0] : 0);
  }

 private:
  RgbaPixels pixels_;
};

class SolidScreen : public stage::ui::IGraphicsDevice {
 public:
  int32_t Width() const override { return 4; }
  int32_t Height() const override { return 2; }
  void Clear(float, float, float, float) override {}
  RgbaPixels ReadScreen() override { return Solid(4, 2, 7); }
  void Present() override {}
  std::shared_ptr<ITexture> CreateTexture(int32_t width, int32_t height) override {
    return std::make_shared<MemoryTexture>(width, height);
  }
};

// "PNG" followed by width, height and the first byte; decodes only what it wrote.
class TinyCodec : public stage::ui::IImageCodec {
 public:
  ByteArray EncodePng(const RgbaPixels& pixels) const override {
    pixels.CheckShape();
    return {'P', 'N', 'G', static_cast<uint8_t>(pixels.width), static_cast<uint8_t>(pixels.height), pixels.data[0]};
  }
  void WritePng(const RgbaPixels& pixels, const String& path) const override {
    const ByteArray bytes = EncodePng(pixels);
    std::ofstream(path.ToUtf8(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.Length());
  }
  RgbaPixels Decode(const ByteArray& bytes) const override {
    if (bytes.Length() != 6 || bytes[0] != 'P') throw ImageFormatException("not a picture");
    return Solid(bytes[3], bytes[4], bytes[5]);
  }
};

// Records the entry of every call, then does the work.
class RecordingEngine : public StageEngine {
 public:
  RecordingEngine() : StageEngine(std::make_shared<SolidScreen>(), std::make_shared<TinyCodec>()) {}
  void CaptureScreenshotByScreenCapture(const String& path) override {
    entries.push_back("capture:module");
    StageEngine::CaptureScreenshotByScreenCapture(path);
  }
  void CaptureScreenshotByApplication(const String& path) override {
    entries.push_back("capture:application");
    StageEngine::CaptureScreenshotByApplication(path);
  }
  ByteArray EncodeToPNGByImageConversion(const std::shared_ptr<ITexture>& tex) override {
    entries.push_back("encode:module");
    return StageEngine::EncodeToPNGByImageConversion(tex);
  }
  ByteArray EncodeToPNGByTexture(const std::shared_ptr<ITexture>& tex) override {
    entries.push_back("encode:texture");
    return StageEngine::EncodeToPNGByTexture(tex);
  }
  bool LoadImageByImageConversion(const std::shared_ptr<ITexture>& tex, const ByteArray& data) override {
    entries.push_back("load:module");
    return StageEngine::LoadImageByImageConversion(tex, data);
  }
  bool LoadImageByTexture(const std::shared_ptr<ITexture>& tex, const ByteArray& data) override {
    entries.push_back("load:texture");
    return StageEngine::LoadImageByTexture(tex, data);
  }
  bool ReinitializeTexture(const std::shared_ptr<ITexture>& tex, int32_t w, int32_t h) override {
    entries.push_back("resize:reinitialize");
    return StageEngine::ReinitializeTexture(tex, w, h);
  }
  bool ResizeTexture(const std::shared_ptr<ITexture>& tex, int32_t w, int32_t h) override {
    entries.push_back("resize:resize");
    return StageEngine::ResizeTexture(tex, w, h);
  }
  std::vector<std::string> entries;
};

class LineSink : public stage::util::DebugLogSink {
 public:
  void Write(const String& entry) override { lines.push_back(entry.ToUtf8()); }
  std::vector<std::string> lines;
};

class StageUtilImageTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<StageEngine> engineScope_;
  void SetUp() override {
    StageEngine::Install(engine);
    stage::util::Log::SetDebugLogSink(sink);
    folder = std::filesystem::temp_directory_path() / ("stage-util-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    stage::util::Log::SetDebugLogSink(nullptr);
    StageUtil::SetStageVersion(String());
    std::filesystem::remove_all(folder);
  }

  std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
  std::shared_ptr<LineSink> sink = std::make_shared<LineSink>();
  std::filesystem::path folder;
};

TEST_F(StageUtilImageTest, EachEngineVersionTakesItsEntries) {
  struct Case {
    const char16_t* engineVersion;
    std::vector<std::string> entries;
  };
  // clang-format off
  const Case cases[] = {
      {u"2017.4.40f1", {"capture:application", "encode:texture", "load:texture", "resize:resize"}},
      {u"2018.1.0f2", {"capture:module", "encode:module", "load:module", "resize:resize"}},
      {u"2021.3.10f1", {"capture:module", "encode:module", "load:module", "resize:resize"}},
      {u"2021.3.11f1", {"capture:module", "encode:module", "load:module", "resize:reinitialize"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    StageUtil::SetStageVersion(c.engineVersion);
    engine->entries.clear();
    auto tex = std::make_shared<MemoryTexture>(2, 2);
    StageUtil::CaptureScreenshot(String::FromUtf8((folder / "shot.png").string()));
    StageUtil::EncodeToPNG(tex);
    StageUtil::LoadImage(tex, ByteArray{'P', 'N', 'G', 1, 1, 0});
    StageUtil::Resize(tex, 3, 3);
    EXPECT_EQ(engine->entries, c.entries) << String(c.engineVersion).ToUtf8();
  }
  EXPECT_EQ(sink->lines.front(), "StageUtil.CaptureScreenshot: application object");
  EXPECT_EQ(sink->lines.back(), "StageUtil.CaptureScreenshot: screen capture module");
}

TEST_F(StageUtilImageTest, CaptureScreenshotWritesTheScreenAsAPngFile) {
  const std::filesystem::path path = folder / "capture.png";
  StageUtil::CaptureScreenshot(String::FromUtf8(path.string()));
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, (std::vector<char>{'P', 'N', 'G', 4, 2, 7}));
  EXPECT_THROW(StageUtil::CaptureScreenshot(String::Empty()), ArgumentException);
}

TEST_F(StageUtilImageTest, TexturesEncodeLoadAndResize) {
  auto tex = std::make_shared<MemoryTexture>(1, 1);
  tex->Upload(Solid(5, 3, 9));
  EXPECT_EQ(StageUtil::EncodeToPNG(tex).ToVector(), (std::vector<uint8_t>{'P', 'N', 'G', 5, 3, 9}));

  auto target = std::make_shared<MemoryTexture>(2, 2);
  EXPECT_TRUE(StageUtil::LoadImage(target, ByteArray{'P', 'N', 'G', 6, 4, 1}));
  EXPECT_EQ(target->Width(), 6);
  EXPECT_EQ(target->Height(), 4);
  // Bytes that are no picture: false, and the texture keeps what it had.
  EXPECT_FALSE(StageUtil::LoadImage(target, ByteArray{'G', 'I', 'F'}));
  EXPECT_EQ(target->Width(), 6);
  EXPECT_THROW(StageUtil::LoadImage(target, ByteArray()), ArgumentNullException);
  EXPECT_THROW(StageUtil::LoadImage(nullptr, ByteArray{'P'}), ArgumentNullException);

  EXPECT_TRUE(StageUtil::Resize(target, 10, 20));
  EXPECT_EQ(target->Width(), 10);
  EXPECT_EQ(target->Height(), 20);
  // A size the texture refuses stays the texture's error.
  EXPECT_THROW(StageUtil::Resize(target, 0, 20), ArgumentOutOfRangeException);
}

TEST_F(StageUtilImageTest, WithoutDeviceOrCodecTheOperationsAreNotSupported) {
  StageEngine::Install(nullptr);
  auto tex = std::make_shared<MemoryTexture>(2, 2);
  EXPECT_THROW(StageUtil::CaptureScreenshot(u"/tmp/never.png"), NotSupportedException);
  EXPECT_THROW(StageUtil::EncodeToPNG(tex), NotSupportedException);
  EXPECT_THROW(StageUtil::LoadImage(tex, ByteArray{1}), NotSupportedException);
  // Resizing needs only the texture.
  EXPECT_TRUE(StageUtil::Resize(tex, 3, 1));
  EXPECT_EQ(tex->Width(), 3);
  EXPECT_EQ(StageUtil::GetHeapSize(), 0);
  EXPECT_EQ(StageUtil::GetUsedHeapSize(), 0);
}

class StageUtilBuildSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { StageUtil::ResetBuildSettings(); }
  void TearDown() override {
    StageUtil::SetStageVersion(String());
    StageUtil::ResetBuildSettings();
  }
};

// Every build-setting operation once; the record shows the entries taken.
void ApplyEveryBuildSetting() {
  StageUtil::SetBundleIdentifier(u"jp.example.town");
  StageUtil::SetShowStageSplashScreen(false);
  StageUtil::SetiPhoneBundleIdentifier(u"jp.example.town.ios");
  StageUtil::SetScriptingBackend(7, 1);
  StageUtil::SetAndroidArchitecture(3);
  StageUtil::SwitchActiveBuildTarget(13);
  StageUtil::SetiPhoneTargetOSVersion(4, 24);
}

TEST_F(StageUtilBuildSettingsTest, EachOperationTakesTheEntryOfTheRunningVersion) {
  BuildSettings newest;  // 2018.1.0 and later
  newest.applicationIdentifier = u"jp.example.town";
  newest.splashScreenShow = false;
  newest.groupIdentifier[4] = u"jp.example.town.ios";
  newest.scriptingBackend[7] = 1;
  newest.androidTargetArchitectures = 3;
  newest.activeBuildTarget = 13;
  newest.activeBuildTargetGroup = 7;
  newest.iOSTargetOSVersionString = u"7.0";
  newest.architecture[4] = 2;

  BuildSettings middle = newest;  // 5.6.4 up to 2018.1.0: no Android architectures
  middle.androidTargetArchitectures.reset();

  BuildSettings oldest;  // before 5.6.4
  oldest.bundleIdentifier = u"jp.example.town";
  oldest.playerShowSplashScreen = false;
  oldest.iPhoneBundleIdentifier = u"jp.example.town.ios";
  oldest.scriptingBackendProperty[7] = 1;
  oldest.activeBuildTarget = 13;
  oldest.iOSTargetOSVersion = 24;

  struct Case {
    const char16_t* engine;
    const BuildSettings& expected;
    bool architectureSet;
  };
  const Case cases[] = {
      {u"5.6.3", oldest, false},   {u"5.6.4", middle, true},       {u"2017.4.9f1", middle, true},
      {u"2018.1.0", newest, true}, {u"2021.3.11f1", newest, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.engine).ToUtf8());
    StageUtil::SetStageVersion(c.engine);
    StageUtil::ResetBuildSettings();
    ApplyEveryBuildSetting();
    EXPECT_EQ(StageUtil::SetArchitecture(4, 2), c.architectureSet);
    EXPECT_TRUE(StageUtil::Settings() == c.expected);
    EXPECT_EQ(StageUtil::bundleIdentifier(), u"jp.example.town");
    EXPECT_FALSE(StageUtil::showStageSplashScreen());
  }
}

TEST_F(StageUtilBuildSettingsTest, TargetGroupsOsVersionsAndTheAndroidIdentifier) {
  struct Target {
    int32_t buildTarget;
    int32_t group;
  };
  for (const Target& t : {Target{38, 27}, Target{13, 7}, Target{9, 4}, Target{19, -1}, Target{-5, -1}}) {
    StageUtil::SwitchActiveBuildTarget(t.buildTarget);
    EXPECT_EQ(StageUtil::Settings().activeBuildTarget, t.buildTarget);
    EXPECT_EQ(StageUtil::Settings().activeBuildTargetGroup, t.group) << t.buildTarget;
  }
  for (int32_t os : {23, 25, 0}) {
    StageUtil::SetiPhoneTargetOSVersion(4, os);
    EXPECT_EQ(StageUtil::Settings().iOSTargetOSVersionString, u"8.0");
  }

  // The Android identifier is target group 7's from 5.6.4 on, the older
  // identifier property before.
  StageUtil::Settings().groupIdentifier[7] = u"jp.example.android";
  StageUtil::Settings().bundleIdentifier = u"jp.example.old";
  EXPECT_EQ(StageUtil::AndroidBundleIdentifier(), u"jp.example.android");
  StageUtil::SetStageVersion(u"5.6.3");
  EXPECT_EQ(StageUtil::AndroidBundleIdentifier(), u"jp.example.old");
  EXPECT_FALSE(StageUtil::SetArchitecture(7, 1));
  EXPECT_TRUE(StageUtil::Settings().architecture.empty());
}

}  // namespace
