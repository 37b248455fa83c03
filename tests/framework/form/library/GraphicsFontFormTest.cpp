// The generator's frames on the headless host: the colour-coded drawing, the
// screenshot request, and the picture and hash written from a screenshot
// that a fake engine makes.
#include "framework/form/library/GraphicsFontForm.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/DialogServices.h"
#include "framework/io/services/IImageCodec.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/text/Language.h"
#include "framework/text/services/TextPictureServices.h"
#include "tests/framework/io/runtime/RecordingLog.h"

namespace ardel::stage::form {
namespace {

using util::GraphicsFont;

// Pictures as raw bytes: width and height (two bytes each), then RGBA rows.
struct RawCodec : ui::IImageCodec {
  // Sizes are stored high byte first, so a width of 300 becomes 1, 44. Two bytes hold sizes up to
  // 65535.
  ByteArray EncodePng(const ui::RgbaPixels& p) const override {
    ByteArray out(4 + p.data.Length());
    out[0] = static_cast<uint8_t>(p.width >> 8), out[1] = static_cast<uint8_t>(p.width);
    out[2] = static_cast<uint8_t>(p.height >> 8), out[3] = static_cast<uint8_t>(p.height);
    for (int32_t i = 0; i < p.data.Length(); ++i) out[4 + i] = p.data[i];
    return out;
  }
  void WritePng(const ui::RgbaPixels& p, const String& path) const override {
    const ByteArray b = EncodePng(p);
    // The header makes the array at least four bytes long, so `&b[0]` is valid even for an empty
    // picture. The temporary stream closes at the end of the statement, so the file is complete
    // when the call returns.
    std::ofstream(path.ToUtf8(), std::ios::binary).write(reinterpret_cast<const char*>(&b[0]), b.Length());
  }
  ui::RgbaPixels Decode(const ByteArray& b) const override {
    // The null test comes first because Length is called on the same array. Four bytes are the
    // least that hold both sizes.
    if (b == nullptr || b.Length() < 4) throw ui::ImageFormatException("no picture");
    ui::RgbaPixels p;
    p.width = b[0] * 256 + b[1];
    p.height = b[2] * 256 + b[3];
    // The length must match exactly; a 1x1 picture has 8 bytes. The copy loop below relies on this
    // to stay inside `b`.
    if (b.Length() != 4 + p.width * p.height * 4) throw ui::ImageFormatException("bad size");
    p.data = ByteArray(p.width * p.height * 4);
    for (int32_t i = 0; i < p.data.Length(); ++i) p.data[i] = b[4 + i];
    return p;
  }
};

// The screen the fake engine captures: blue with red blocks.
struct Screen {
  int32_t width = 200, height = 200;
  struct Block {
    int32_t x, y, w, h;
  };
  std::vector<Block> red;
  // Blocks are half-open: {40, 40, 12, 8} paints columns 40 to 51 and rows 40 to 47. Overlapping
  // blocks simply stay red, and an empty list gives a wholly blue screen.
  ui::RgbaPixels Pixels() const {
    ui::RgbaPixels p;
    p.width = width, p.height = height;
    p.data = ByteArray(width * height * 4);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        bool isRed = false;
        for (const Block& b : red) isRed = isRed || (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h);
        const int64_t o = p.Offset(x, y);
        p.data[o] = isRed ? 255 : 0, p.data[o + 1] = 0, p.data[o + 2] = isRed ? 0 : 255, p.data[o + 3] = 255;
      }
    return p;
  }
};

// The file is written before the capture call returns, so the form can find it at its next update.
// With `writes` off the request is still counted but no file appears, which plays a screenshot
// that never arrives.
class CapturingEngine : public util::StageEngine {
 public:
  // Base classes are initialised before members, so the engine receives its copy of the codec
  // before the pointer is moved into `codec_`.
  explicit CapturingEngine(std::shared_ptr<RawCodec> codec) : StageEngine(nullptr, codec), codec_(std::move(codec)) {}
  void CaptureScreenshotByScreenCapture(const String& path) override {
    ++captures;
    if (writes) codec_->WritePng(screen.Pixels(), path);
  }
  // Both ways of capturing share one path, so `captures` counts requests whichever one the form
  // chooses.
  void CaptureScreenshotByApplication(const String& path) override { CaptureScreenshotByScreenCapture(path); }
  Screen screen;
  bool writes = true;
  int32_t captures = 0;

 private:
  std::shared_ptr<RawCodec> codec_;
};

struct Scale200 : ui::ApplicationServices {
  // 200 is a percentage: one game pixel covers two screen pixels in each direction.
  float ScaleRatio(bool) const override { return 200.0f; }
};

// Dialogs are answered with OK at once, so the run never waits for a user, and title and text are
// kept as one string joined by a bar.
struct Dialogs : ui::DialogServices {
  std::vector<std::string> shown;
  int32_t ShowNative(const ui::Dialog& d, const String&) override {
    shown.push_back(d.Title().ToUtf8() + "|" + d.Text().ToUtf8());
    return ui::Dialog::BUTTON_OK;
  }
};

// Nothing is overridden: the fixture installs the interface's own default answers, so queueing a
// task needs no form manager.
struct NoForms : util::TextPictureServices {};

class GraphicsFontFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log goes in first so that messages from the rest of the setup are recorded too.
    log_ = ardel::testing::RecordingLog::Install();
    Config::PRINT = true;
    util::Language::ResetState();
    ui::backend::RenderBackend::Install(std::make_shared<ui::backend::RecordingBackend>());
    util::StageEngine::Install(engine_);
    ui::Canvas::Install(std::make_shared<ui::Canvas>());
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    project_ = std::filesystem::temp_directory_path() / ("ardel-gfont-form-" + std::to_string(::getpid()));
    std::filesystem::create_directories(project_);
    GraphicsFontForm::SetProjectFolder(project_);
    // The task queue is static. It is emptied before and after each test so that no task passes
    // from one to the next.
    GraphicsFont::Reset();
  }
  void TearDown() override {
    GraphicsFont::Reset();
    GraphicsFontForm::SetProjectFolder({});
    std::filesystem::remove_all(project_);
    ui::Canvas::Install(nullptr);
    util::StageEngine::Install(nullptr);
    ui::backend::RenderBackend::Install(nullptr);
    util::Language::ResetState();
    ardel::testing::RecordingLog::Remove();
  }

  // Queues a 12 pixel request with a yellow body, no shadow and the given number of green
  // outlines. The colours are ARGB literals too large for a signed 32-bit value, hence the casts.
  // The returned pointer keeps the task readable after it has left the queue.
  std::shared_ptr<GraphicsFont::Data> Queue(const String& file, const String& text, int32_t outlines) {
    Array<int32_t> o(outlines);
    for (int32_t i = 0; i < outlines; ++i) o[i] = static_cast<int32_t>(0xFF00FF00u);
    auto d = std::make_shared<GraphicsFont::Data>(
        file, text, 12, 0, Array<int32_t>({static_cast<int32_t>(0xFFFFFF00u)}), Array<int32_t>(), 0, o);
    GraphicsFont::Create(d, false);
    return d;
  }
  std::filesystem::path Output(const std::string& name) const {
    return project_ / "Assets/Resources/Data/graphics_font/ja-jp" / name;
  }
  bool Logged(const std::string& part) {
    // The entries are kept in one local so that both iterators belong to the same container.
    const auto e = log_->Entries();
    return std::any_of(e.begin(), e.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
  }
  // Draws and updates until the queue is empty or `limit` frames passed.
  void Run(GraphicsFontForm& form, int32_t limit) {
    // Drawing comes before updating in every frame, as in the hand-written frames of the tests.
    // The limit ends the loop when a task is never finished, so the test fails instead of hanging.
    for (int32_t i = 0; i < limit && GraphicsFont::HasTasks(); ++i) {
      form.Draw(g_);
      form.Update();
    }
  }

  std::shared_ptr<ardel::testing::RecordingLog> log_;
  std::shared_ptr<CapturingEngine> engine_ = std::make_shared<CapturingEngine>(std::make_shared<RawCodec>());
  ScopedService<ui::ApplicationServices> scale_{std::make_shared<Scale200>()};
  std::shared_ptr<Dialogs> dialogs_ = std::make_shared<Dialogs>();
  ScopedService<ui::DialogServices> dialogScope_{dialogs_};
  ScopedService<util::TextPictureServices> forms_{std::make_shared<NoForms>()};
  ui::RecordingGraphics g_;
  std::filesystem::path project_;
};

TEST_F(GraphicsFontFormTest, DrawsTheColourCodesAndTheCaptureRectangle) {
  struct Case {
    int32_t outlines;
    size_t black, white, red;
  };
  // Each outline colour code adds 24 offset copies of the text around the single red body: black
  // for the first outline, white for the second.
  for (const Case& c : std::vector<Case>{{0, 0, 0, 1}, {1, 24, 0, 1}, {2, 24, 24, 1}}) {
    // This test never updates the form, so the previous case's task would still be queued without
    // the reset.
    GraphicsFont::Reset();
    Queue(u"t", u"ab", c.outlines);
    auto form = std::make_shared<GraphicsFontForm>();
    form->Init();
    g_.ClearCalls();
    form->Draw(g_);
    size_t black = 0, white = 0, red = 0;
    for (const std::string& call : g_.Calls()) {
      // `rfind` with position 0 matches only at the start of the call, so other drawing calls in
      // the same colours are not counted.
      if (call.rfind("DrawString(", 0) != 0) continue;
      black += call.find(" ff000000 ") != std::string::npos;
      white += call.find(" ffffffff ") != std::string::npos;
      red += call.find(" ffff0000 ") != std::string::npos;
    }
    EXPECT_EQ(black, c.black) << c.outlines;
    EXPECT_EQ(white, c.white) << c.outlines;
    EXPECT_EQ(red, c.red) << c.outlines;
    EXPECT_NE(std::find(g_.Calls().begin(), g_.Calls().end(), "FillRect(0,0,2048,2048) ff0000ff"), g_.Calls().end());
    // Two units of a 12 pixel font measure 12.
    EXPECT_EQ(form->GetCaptureRect().x, 10);
    // The width comes to 33 game pixels: the measured 12 plus 21. The height adds 20 to the
    // font's.
    EXPECT_EQ(form->GetCaptureRect().w, 0 + 12 + 21);
    EXPECT_EQ(form->GetCaptureRect().h, g_.GetFont().GetHeight() + 20);
  }
}

// One step is done per frame: the first update requests nothing, the second asks for the
// screenshot, and the third reads it, writes both files, deletes the temporary picture and ends
// the task.
TEST_F(GraphicsFontFormTest, WritesThePictureAndItsHashOnTheThirdUpdate) {
  // The text's red body inside the capture rectangle (screen pixels = 2x).
  engine_->screen.red = {{40, 40, 12, 8}};
  const auto task = Queue(u"title", u"ab", 0);
  auto form = std::make_shared<GraphicsFontForm>();
  form->Init();
  form->Draw(g_);
  form->Update();
  EXPECT_EQ(engine_->captures, 0);
  form->Draw(g_);
  form->Update();
  EXPECT_EQ(engine_->captures, 1);
  EXPECT_TRUE(std::filesystem::exists(project_ / "gfont_temp.png"));
  form->Draw(g_);
  form->Update();
  EXPECT_FALSE(GraphicsFont::HasTasks());
  EXPECT_FALSE(std::filesystem::exists(project_ / "gfont_temp.png"));
  ASSERT_NE(task->image_, nullptr);
  // The result keeps the size of the red block in screen pixels, 12x8. The scale of 200 does not
  // halve it, and the blue margin is gone.
  EXPECT_EQ(task->image_->Width(), 12);
  EXPECT_EQ(task->image_->Height(), 8);
  std::ifstream hash(Output("title_hash.txt"));
  std::string text((std::istreambuf_iterator<char>(hash)), std::istreambuf_iterator<char>());
  // The file holds the decimal hash and nothing else; even a trailing line break would fail this
  // comparison.
  EXPECT_EQ(text, std::to_string(task->GetHashCode()));
  ASSERT_TRUE(std::filesystem::exists(Output("title.png.bytes")));
  const auto picture = RawCodec().Decode([&] {
    std::ifstream in(Output("title.png.bytes"), std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ByteArray a(static_cast<int32_t>(b.size()));
    // The cast turns a possibly negative `char` back into a byte from 0 to 255.
    for (size_t i = 0; i < b.size(); ++i) a[static_cast<int32_t>(i)] = static_cast<uint8_t>(b[i]);
    return a;
  }());
  EXPECT_EQ(picture.width, 12);
  // The body in the font colour (yellow), opaque.
  EXPECT_EQ(picture.data[0], 255);
  EXPECT_EQ(picture.data[1], 255);
  EXPECT_EQ(picture.data[2], 0);
  EXPECT_EQ(picture.data[3], 255);
  ASSERT_EQ(dialogs_->shown.size(), 1u);
  EXPECT_EQ(dialogs_->shown[0], "OK|グラフィックフォントを作成しました");
}

TEST_F(GraphicsFontFormTest, AnEmptyTextIsSkippedWithALogLine) {
  // With no text and no red block on the screen there is nothing to convert, so the task leaves
  // the queue without files or a dialog.
  const auto empty = Queue(u"empty", u"", 0);
  auto form = std::make_shared<GraphicsFontForm>();
  form->Init();
  Run(*form, 3);
  EXPECT_FALSE(GraphicsFont::HasTasks());
  EXPECT_TRUE(Logged("文字が描画されていません"));
  EXPECT_FALSE(std::filesystem::exists(Output("empty_hash.txt")));
  EXPECT_TRUE(dialogs_->shown.empty());
}

TEST_F(GraphicsFontFormTest, AScreenshotThatNeverAppearsDropsTheTask) {
  engine_->writes = false;
  Queue(u"lost", u"ab", 0);
  auto form = std::make_shared<GraphicsFontForm>();
  form->Init();
  // Two frames lead up to the request and SCREENSHOT_WAIT - 1 more are spent waiting, so the task
  // must still be there. One of the next two frames gives up, and Run stops as soon as the queue
  // is empty.
  Run(*form, 2 + GraphicsFontForm::SCREENSHOT_WAIT - 1);
  EXPECT_TRUE(GraphicsFont::HasTasks());
  Run(*form, 2);
  EXPECT_FALSE(GraphicsFont::HasTasks());
  EXPECT_TRUE(Logged("スクリーンショットが作成されませんでした"));
}

TEST_F(GraphicsFontFormTest, AFileNameWithAFolderIsRefused) {
  // The screen shows a usable red block, so the file name is the only reason left for the refusal.
  // The folder `sub` must not be created either.
  engine_->screen.red = {{40, 40, 12, 8}};
  Queue(u"sub/escape", u"ab", 0);
  auto form = std::make_shared<GraphicsFontForm>();
  form->Init();
  Run(*form, 3);
  EXPECT_FALSE(GraphicsFont::HasTasks());
  EXPECT_TRUE(Logged("ファイル名が不正です"));
  EXPECT_FALSE(std::filesystem::exists(Output("sub/escape_hash.txt")));
  EXPECT_FALSE(std::filesystem::exists(Output("sub")));
}

TEST_F(GraphicsFontFormTest, TheFormManagerAnswersForTheStack) {
  auto manager = std::make_shared<FormManagerBase>();
  FormManagerBase::Install(manager);
  // The service is fetched after the manager is installed, because until then the fixture's
  // NoForms answers. An empty stack reports no generator on top, and pushing one changes the
  // answer.
  auto& host = *Service<util::TextPictureServices>::Get();
  EXPECT_FALSE(host.GeneratorOnTop());
  host.PushGenerator();
  EXPECT_TRUE(host.GeneratorOnTop());
  // TearDown leaves the form manager alone, so it is removed here.
  FormManagerBase::Install(nullptr);
}

}  // namespace
}  // namespace ardel::stage::form
