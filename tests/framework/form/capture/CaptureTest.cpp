// The screenshot capture tool: its table, the fitting of a screenshot to a
// target size, and whole runs on a stand-in host.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "framework/app/Canvas.h"
#include "framework/app/TestHost.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/Exceptions.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/capture/CapturePicture.h"
#include "framework/form/capture/CaptureTable.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/services/ArdelPluginServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "platform/image/StbImageCodec.h"

namespace {

namespace fs = std::filesystem;
using ardel::Array;
using ardel::ByteArray;
using ardel::ScopedService;
using ardel::String;
using ardel::stage::Config;
using ardel::stage::form::CaptureEntry;
using ardel::stage::form::CaptureRect;
using ardel::stage::form::FormManagerBase;
using ardel::stage::ui::Canvas;
using ardel::stage::ui::Image;
using ardel::stage::ui::RgbaPixels;

// Builds a w x h picture whose rows above split have the colour top and the others bottom. A split
// equal to h gives a single colour, which is how the plain red screenshots are made.
RgbaPixels Solid(int32_t w, int32_t h, uint32_t top, uint32_t bottom, int32_t split) {
  RgbaPixels p;
  p.width = w, p.height = h;
  p.data = ByteArray(w * h * 4);
  for (int32_t y = 0; y < h; ++y) {
    const uint32_t c = y < split ? top : bottom;
    for (int32_t x = 0; x < w; ++x) {
      uint8_t* px = p.data.data() + p.Offset(x, y);
      // The colour is packed as 0xRRGGBBAA and stored byte by byte in that order: RED, 0xFF0000FF,
      // becomes FF 00 00 FF. The first shift needs no mask because c is an unsigned 32-bit value.
      px[0] = c >> 24, px[1] = c >> 16 & 0xFF, px[2] = c >> 8 & 0xFF, px[3] = c & 0xFF;
    }
  }
  return p;
}

// GetARGBPixel puts alpha first, so in the checks below RED reads as 0xFFFF0000 and GREEN as
// 0xFF00FF00.
constexpr uint32_t RED = 0xFF0000FFu, GREEN = 0x00FF00FFu;  // RGBA

// Blanks around the numbers and the suffix are dropped. A suffix that is empty after that, as in
// "640:480, ", comes back null and not as an empty string, and an entry without a size yields 0 x
// 0.
TEST(CaptureTable, EntriesSplitIntoSizeAndSuffix) {
  struct Case {
    const char16_t* text;
    int32_t width, height;
    const char16_t* suffix;  // nullptr: none
  } cases[] = {
      {u"2048:2732,_iPro", 2048, 2732, u"_iPro"},
      {u"  1280 : 720 , _1280_720_switch ", 1280, 720, u"_1280_720_switch"},
      {u",_whole", 0, 0, u"_whole"},
      {u"", 0, 0, nullptr},
      {u"640:480", 640, 480, nullptr},
      {u"640:480, ", 640, 480, nullptr},
  };
  for (const Case& c : cases) {
    CaptureEntry e = CaptureEntry::Parse(c.text);
    EXPECT_EQ(e.width, c.width) << String(c.text).ToUtf8();
    EXPECT_EQ(e.height, c.height) << String(c.text).ToUtf8();
    if (c.suffix) {
      EXPECT_EQ(e.suffix, String(c.suffix));
    } else {
      EXPECT_TRUE(e.suffix.IsNull()) << String(c.text).ToUtf8();
    }
  }
  // In order: no colon, no digits, a zero width, a negative width, no height, and a width above
  // the int32_t maximum of 2147483647. A size is either left out completely or given as two
  // positive numbers.
  for (const char16_t* bad : {u"2048", u"a:b", u"0:100", u"-5:100", u"100:", u"99999999999:1"}) {
    EXPECT_THROW(CaptureEntry::Parse(bad), ardel::FormatException) << String(bad).ToUtf8();
  }
}

TEST(CaptureTable, DefaultTablesByScreenAndNames) {
  using ardel::stage::form::DefaultCaptureTable;
  EXPECT_EQ(DefaultCaptureTable(1280, 720, false)[0], String(u"1280:720,_1280_720_switch"));
  EXPECT_EQ(DefaultCaptureTable(1920, 1080, true)[0], String(u"1920:1080,_1920_1080_androidLand"));
  // The same 1000 x 500 screen is asked for twice, so the flag alone decides between the landscape
  // and the portrait sizes, whatever the shape of the screen.
  Array<String> land = DefaultCaptureTable(1000, 500, true), port = DefaultCaptureTable(1000, 500, false);
  ASSERT_EQ(land.Length(), 2);
  EXPECT_EQ(land[1], String(u"2732:2048,_iPro"));
  EXPECT_EQ(port[0], String(u"1290:2796,_i67"));
  // The number is padded to at least three digits, so 25 becomes 025 while 1234 stays whole, and a
  // null suffix adds nothing. Temporary names are not padded.
  EXPECT_EQ(ardel::stage::form::CaptureFileName(25, u"_iPro"), String(u"{date}_gm025_iPro.png"));
  EXPECT_EQ(ardel::stage::form::CaptureFileName(1234, String()), String(u"{date}_gm1234.png"));
  EXPECT_EQ(ardel::stage::form::CaptureTemporaryName(7), String(u"temporary_screenshot7.png"));
  // 400 * 2732 / 2048 is 533.6, and the fraction is cut off, not rounded. The fitting tests below
  // rely on these 533 rows.
  EXPECT_EQ(ardel::stage::form::CaptureSourceHeight(400, 2048, 2732), 533);
}

// Gives each test default settings, a recording render backend, an engine with a real PNG codec
// and its own data folder under /tmp. These are process-wide, so TearDown clears them again and
// then deletes the folder.
class CaptureFixture : public ::testing::Test {
 protected:
  std::shared_ptr<ardel::platform::StbImageCodec> codec_ = std::make_shared<ardel::platform::StbImageCodec>();
  fs::path root_;
  void SetUp() override {
    Config::ResetToDefaults();
    ardel::stage::ui::backend::RenderBackend::Install(std::make_shared<ardel::stage::ui::backend::RecordingBackend>());
    ardel::stage::util::StageEngine::Install(std::make_shared<ardel::stage::util::StageEngine>(nullptr, codec_));
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/ardel-capture-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    ardel::stage::io::DataFolder::Set(root_);
  }
  void TearDown() override {
    ardel::stage::io::DataFolder::Set({});
    ardel::stage::util::StageEngine::Install(nullptr);
    ardel::stage::ui::backend::RenderBackend::Install(nullptr);
    Config::ResetToDefaults();
    // With an error code remove_all reports a failure instead of throwing, so a leftover file
    // cannot break the teardown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // Encodes the pixels to PNG and loads them back, so the fitting code gets an image that went
  // through the codec, as a screenshot file does.
  std::shared_ptr<Image> Shot(const RgbaPixels& p) {
    return Image::Load(codec_->EncodePng(p), Image::Format::ARGB32, Image::Filter::Trilinear);
  }
};

TEST_F(CaptureFixture, ATallTargetOnAWideScreenIsPaddedWithOpaqueBlackRowsBeforeScaling) {
  std::shared_ptr<Image> shot = Shot(Solid(400, 200, RED, RED, 200));
  std::shared_ptr<Image> fitted =
      ardel::stage::form::FitCapturePicture(shot, CaptureEntry::Parse(u"2048:2732,_iPro"), CaptureRect{}, 100.0f);
  ASSERT_EQ(fitted->Width(), 2048);
  ASSERT_EQ(fitted->Height(), 2732);
  // 200 of the 533 source rows are the screenshot, the rest opaque black.
  EXPECT_EQ(static_cast<uint32_t>(fitted->GetARGBPixel(1000, 100)), 0xFFFF0000u);
  EXPECT_EQ(static_cast<uint32_t>(fitted->GetARGBPixel(1000, 2700)), 0xFF000000u);
  EXPECT_EQ(static_cast<uint32_t>(fitted->GetARGBPixel(5, 500)), 0xFFFF0000u);   // source row 97
  EXPECT_EQ(static_cast<uint32_t>(fitted->GetARGBPixel(5, 1500)), 0xFF000000u);  // source row 292
  fitted->Dispose();
}

TEST_F(CaptureFixture, AHighEnoughShotIsCutToItsTopRowsAndAnEntryWithoutSizeTakesTheSurface) {
  // Rows 533 and below are green: the 400-wide cut for 2048:2732 never shows them.
  std::shared_ptr<Image> shot = Shot(Solid(400, 700, RED, GREEN, 533));
  std::shared_ptr<Image> fitted =
      ardel::stage::form::FitCapturePicture(shot, CaptureEntry::Parse(u"2048:2732"), CaptureRect{}, 100.0f);
  EXPECT_EQ(fitted->Width(), 2048);
  // Had all 700 rows been squeezed into the target, output row 2700 would come from about source
  // row 691 and be green.
  EXPECT_EQ(static_cast<uint32_t>(fitted->GetARGBPixel(1000, 2700)), 0xFFFF0000u);  // source row 527
  fitted->Dispose();

  // The surface (10, 20, 200 x 101) at scale 50: 400 x 201 from its rows but the last.
  std::shared_ptr<Image> whole = Shot(Solid(300, 200, RED, GREEN, 100));
  // At scale 50 the surface is enlarged by 100 / 50, so its 200 columns become 400. Output row 10
  // lies about 5 rows into the surface, which starts at row 20, hence source row 25.
  std::shared_ptr<Image> cut =
      ardel::stage::form::FitCapturePicture(whole, CaptureEntry::Parse(u""), CaptureRect{10, 20, 200, 101}, 50.0f);
  EXPECT_EQ(cut->Width(), 400);
  EXPECT_EQ(cut->Height(), 201);
  EXPECT_EQ(static_cast<uint32_t>(cut->GetARGBPixel(200, 10)), 0xFFFF0000u);   // source row 25
  EXPECT_EQ(static_cast<uint32_t>(cut->GetARGBPixel(200, 195)), 0xFF00FF00u);  // source row 117
  cut->Dispose();
}

// A host with a screen size and a full-screen switch.
class ScreenHost : public ardel::stage::ui::HostServices {
 public:
  // Twice as wide as high, the same shape as the pictures ShotEngine writes.
  int32_t ScreenWidth() override { return 1000; }
  int32_t ScreenHeight() override { return 500; }
};

// Writes a 400 x 200 screenshot (or nothing) and records where.
class ShotEngine : public ardel::stage::util::StageEngine {
 public:
  // The base class is initialised before the members, so it receives its copy of codec before the
  // move empties the parameter.
  ShotEngine(std::shared_ptr<ardel::stage::ui::IImageCodec> codec, bool write, int32_t size = 400)
      : StageEngine(nullptr, codec), codec_(std::move(codec)), write_(write), size_(size) {}
  // Both ways of taking a screenshot lead to Take, so a test sees the request whichever one the
  // manager picks.
  void CaptureScreenshotByScreenCapture(const String& path) override { Take(path); }
  void CaptureScreenshotByApplication(const String& path) override { Take(path); }
  // Returns a copy made under the lock, because a run has its own thread that may still be adding
  // paths.
  std::vector<std::string> Paths() {
    std::lock_guard<std::mutex> g(lock_);
    return paths_;
  }

 private:
  // The path is noted before the file is written, and also when write_ is false, so the length of
  // Paths() is the number of screenshots asked for, not of files made. The lock is released before
  // the slower encoding starts.
  void Take(const String& path) {
    {
      std::lock_guard<std::mutex> g(lock_);
      paths_.push_back(path.ToUtf8());
    }
    if (write_) codec_->WritePng(Solid(size_, size_ / 2, RED, RED, size_ / 2), path);
  }
  std::shared_ptr<ardel::stage::ui::IImageCodec> codec_;
  bool write_;
  int32_t size_;
  std::mutex lock_;
  std::vector<std::string> paths_;
};

class ToastPlugin : public ardel::stage::native::ArdelPluginServices {
 public:
  void ShowToast(const String& text) override {
    std::lock_guard<std::mutex> g(lock);
    toasts.push_back(text.ToUtf8());
  }
  std::mutex lock;
  std::vector<std::string> toasts;
};

// The members are built before SetUp runs and destroyed after TearDown, in reverse order. plugin_
// therefore has to stand before pluginScope_, which is initialised from it.
class CaptureRunTest : public CaptureFixture {
 protected:
  ardel::stage::ui::TestHost app_;
  ScopedService<ardel::stage::ui::HostServices> hostScope_{std::make_shared<ScreenHost>()};
  std::shared_ptr<ToastPlugin> plugin_ = std::make_shared<ToastPlugin>();
  ScopedService<ardel::stage::native::ArdelPluginServices> pluginScope_{plugin_};
  std::shared_ptr<Canvas> canvas_ = std::make_shared<Canvas>();
  std::shared_ptr<FormManagerBase> manager_ = std::make_shared<FormManagerBase>();

  void SetUp() override {
    CaptureFixture::SetUp();
    Canvas::Install(canvas_);
    ardel::stage::ui::IApplication::TerminateCheckEnable.store(false);
  }
  void TearDown() override {
    Canvas::Install(nullptr);
    ardel::stage::ui::IApplication::TerminateCheckEnable.store(true);
    // The timeout is static and one test lowers it to 30 ms; without this line the tests after it
    // would inherit the short wait.
    FormManagerBase::captureFileTimeoutMs_ = 5000;
    CaptureFixture::TearDown();
  }
  // Runs host frames until the run has ended.
  void RunFrames() {
    // The run needs host frames as well as time for its own thread, hence the short sleep after
    // each frame. The bound is 20000 * 200 microseconds, at least four seconds, after which a
    // stuck run fails instead of hanging.
    for (int i = 0; i < 20000 && manager_->IsCapturing(); ++i) {
      app_.HostFrame();
      usleep(200);
    }
    // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
    ASSERT_FALSE(manager_->IsCapturing());
    // The thread ends right after it cleared the flag; a few frames let it go.
    for (int i = 0; i < 5; ++i) app_.HostFrame();
  }
};

TEST_F(CaptureRunTest, ARunSavesEachEntryAndTheNextRunContinuesTheCount) {
  auto engine = std::make_shared<ShotEngine>(codec_, true);
  ardel::stage::util::StageEngine::Install(engine);
  std::vector<std::string> saved;
  int calls = 0;
  auto done = [&saved, &calls](const Array<String>& files) {
    ++calls;
    for (const String& f : files) saved.push_back(f.ToUtf8());
  };
  manager_->Capture2(nullptr, Array<String>({u"2048:2732,_iPro"}), done, false, true);
  // Checked before any host frame: Capture2 itself marks the run, pauses the manager and switches
  // to full screen before it returns.
  EXPECT_TRUE(manager_->IsCapturing());
  EXPECT_TRUE(manager_->IsPause());
  EXPECT_TRUE(canvas_->IsFullscreen());
  RunFrames();
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(saved.size(), 1u);
  const fs::path file(saved[0]);
  EXPECT_EQ(file.parent_path(), root_ / "pictures");
  // Only the end of the name is compared, since the part before it holds the date.
  EXPECT_TRUE(file.filename().string().ends_with("_gm025_iPro.png")) << file;
  EXPECT_TRUE(fs::is_regular_file(file));
  // Everything the run changed is back.
  EXPECT_FALSE(manager_->IsPause());
  EXPECT_FALSE(canvas_->IsFullscreen());
  EXPECT_FALSE(canvas_->HasAspectRatio());

  // Through the permission request (granted off the device).
  manager_->Capture(nullptr, Array<String>({u",_whole"}), done, true, false);
  EXPECT_TRUE(manager_->IsCapturing());
  RunFrames();
  // The engine and saved both keep what the first run left, so index 0 belongs to that run and
  // index 1 to this one. The temporary number goes on from 0 to 1 and does not restart.
  std::vector<std::string> paths = engine->Paths();
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_TRUE(paths[0].ends_with("/temporary_screenshot0.png")) << paths[0];
  EXPECT_TRUE(paths[1].ends_with("/temporary_screenshot1.png")) << paths[1];
  EXPECT_EQ(manager_->CaptureCount(), 2);
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(fs::path(saved[1]).parent_path(), root_ / "pictures" / "capture_tmp");
  EXPECT_FALSE(fs::exists(paths[0]));  // the temporary files are deleted
  // No surface shown: the whole screenshot, its last row left out.
  std::shared_ptr<Image> whole = Image::Load(ardel::stage::io::FileSystem::Instance()->ReadFile(saved[1]),
                                             Image::Format::ARGB32, Image::Filter::Point);
  EXPECT_EQ(whole->Width(), 400);
  EXPECT_EQ(whole->Height(), 199);
  whole->Dispose();
}

TEST_F(CaptureRunTest, AScreenshotThatNeverAppearsEndsTheRunWithAToastAndPutsEverythingBack) {
  auto engine = std::make_shared<ShotEngine>(codec_, false);
  ardel::stage::util::StageEngine::Install(engine);
  // Nothing is ever written here, so each try lasts the full timeout; a short one keeps the test
  // quick.
  FormManagerBase::captureFileTimeoutMs_ = 30;
  manager_->SetPause(true);  // paused before: stays paused
  bool called = false;
  manager_->Capture2(
      nullptr, Array<String>({u"640:480,_a", u"640:480,_b"}), [&called](const Array<String>&) { called = true; }, false,
      true);
  RunFrames();
  EXPECT_FALSE(called);
  // Two entries were given, yet the requests add up to the tries for one: the run ends at the
  // first entry that fails and does not go on to the second.
  EXPECT_EQ(engine->Paths().size(), static_cast<size_t>(FormManagerBase::CAPTURE_SCREENSHOT_TRIES));
  ASSERT_EQ(plugin_->toasts.size(), 1u);
  EXPECT_NE(plugin_->toasts[0].find("temporary_screenshot0.png"), std::string::npos);
  // The run puts back the pause state it found, which was true here; it does not simply clear it.
  EXPECT_TRUE(manager_->IsPause());
  EXPECT_FALSE(canvas_->IsFullscreen());
  EXPECT_FALSE(canvas_->HasAspectRatio());
  manager_->SetPause(false);
}

TEST_F(CaptureRunTest, ScreenshotsThatStaySmallAreTakenAgainOnlyABoundedNumberOfTimes) {
  // The files do appear this time but are too small to be accepted, so this follows the retry path
  // for small pictures and not the timeout.
  auto engine = std::make_shared<ShotEngine>(codec_, true, 80);  // 80 x 40
  ardel::stage::util::StageEngine::Install(engine);
  bool called = false;
  manager_->Capture2(
      nullptr, Array<String>({u"640:480"}), [&called](const Array<String>&) { called = true; }, false, false);
  RunFrames();
  EXPECT_FALSE(called);
  EXPECT_EQ(engine->Paths().size(), static_cast<size_t>(FormManagerBase::CAPTURE_SMALL_TRIES));
  // Each small picture uses up a number, so the count equals the tries although nothing was saved
  // and the callback did not run.
  EXPECT_EQ(manager_->CaptureCount(), FormManagerBase::CAPTURE_SMALL_TRIES);
  ASSERT_EQ(plugin_->toasts.size(), 1u);
  EXPECT_FALSE(manager_->IsPause());
}

}  // namespace
