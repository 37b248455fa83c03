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
using ardel::stage::util::StageUtil;

namespace {

class StageUtilTest : public ::testing::Test {
 protected:
  void TearDown() override { StageUtil::SetStageVersion(String()); }
};

TEST_F(StageUtilTest, ThisBuildIsEngine2021_3_11f1) {
  EXPECT_EQ(StageUtil::StageVersion(), u"2021.3.11f1");
}

TEST_F(StageUtilTest, VersionsAreComparedComponentByComponent) {
  struct Case {
    const char16_t* engine;
    const char16_t* version;
    bool atLeast;
  };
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
  const Case cases[] = {
      {u"2017.4.40f1", {"capture:application", "encode:texture", "load:texture", "resize:resize"}},
      {u"2018.1.0f2", {"capture:module", "encode:module", "load:module", "resize:resize"}},
      {u"2021.3.10f1", {"capture:module", "encode:module", "load:module", "resize:resize"}},
      {u"2021.3.11f1", {"capture:module", "encode:module", "load:module", "resize:reinitialize"}},
  };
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

}  // namespace
