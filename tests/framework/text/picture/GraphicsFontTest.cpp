#include "framework/text/picture/GraphicsFont.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../TranslatorFixture.h"
#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/MaterialManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/services/IImageCodec.h"
#include "framework/text/services/TextPictureServices.h"

namespace ardel::stage::util {
namespace {

// "Picture" bytes: width (two bytes) and height (one byte); decoded as that
// many transparent pixels.
struct SizeCodec : ui::IImageCodec {
  ByteArray EncodePng(const ui::RgbaPixels&) const override { return ByteArray(0); }
  void WritePng(const ui::RgbaPixels&, const String&) const override {}
  ui::RgbaPixels Decode(const ByteArray& b) const override {
    // The three bytes read below have to exist, so null or shorter input is refused first.
    if (b == nullptr || b.Length() < 3) throw ui::ImageFormatException("no picture");
    ui::RgbaPixels p;
    // The high byte comes first: 300 is stored as 1 and 44, and 1 * 256 + 44 gives 300 again.
    p.width = b[0] * 256 + b[1];
    p.height = b[2];
    p.data = ByteArray(p.width * p.height * 4);
    return p;
  }
};

struct Scale200 : ui::ApplicationServices {
  float ScaleRatio(bool) const override { return 200.0f; }
};

// Stands for the window that makes the pictures: a test sets whether it is already on top and
// counts how often it is asked to open.
struct Forms : TextPictureServices {
  bool onTop = false;
  int32_t pushes = 0;
  bool GeneratorOnTop() override { return onTop; }
  void PushGenerator() override { ++pushes; }
};

class GraphicsFontTest : public TranslatorTest {
 protected:
  void SetUp() override {
    // The base resets the language state, so English has to be chosen after it or the choice would
    // be lost.
    TranslatorTest::SetUp();
    English();
    ui::backend::RenderBackend::Install(recording_);
    ui::MaterialManager::GetInstance().Clear();
    StageEngine::Install(std::make_shared<StageEngine>(nullptr, std::make_shared<SizeCodec>()));
    // The process id in the name keeps test programs running side by side out of each other's
    // folder.
    assets_ = std::filesystem::temp_directory_path() / ("ardel-gfont-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets_);
    io::PackagedAssetStore::SetRoot(assets_);
    GraphicsFont::Reset();
  }
  void TearDown() override {
    // Pictures and materials are dropped while the recording backend is still installed; the
    // base's services go last, in the reverse order of SetUp.
    GraphicsFont::Reset();
    io::PackagedAssetStore::SetRoot({});
    std::filesystem::remove_all(assets_);
    StageEngine::Install(nullptr);
    ui::MaterialManager::GetInstance().Clear();
    ui::backend::RenderBackend::Install(nullptr);
    TranslatorTest::TearDown();
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    // The path depends on the configured root folder, so files have to be written after the base's
    // SetUp has reset the settings.
    const std::filesystem::path path = assets_ / ("Data/" + Config::ROOT_FOLDER.ToUtf8()) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Picture(const std::string& lang, const std::string& file, int32_t width, int32_t height) const {
    // The width is split into the two bytes that SizeCodec joins again. The height has a single
    // byte, so a value above 255 would be cut.
    Write("graphics_font/" + lang + "/" + file + ".png",
          {static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width & 0xFF), static_cast<uint8_t>(height)});
  }
  void Hash(const std::string& lang, const std::string& file, const std::string& text) const {
    Write("graphics_font/" + lang + "/" + file + "_hash.txt", std::vector<uint8_t>(text.begin(), text.end()));
  }

  // The widths of the pictures drawn since the last call, in target pixels.
  std::vector<float> DrawnWidths() {
    std::vector<float> widths;
    for (const auto& c : recording_->CallsOf({ui::backend::RecordedCall::Kind::Draw})) {
      // Clearing and clipping are recorded as draws too and would otherwise count as pictures.
      if (c.label.find("Clear/") != std::string::npos || c.label.find("/Clip/") != std::string::npos) continue;
      // The bounds start beyond any real coordinate, so the first vertex replaces both.
      float x0 = 1e9f, x1 = -1e9f;
      for (const auto& v : c.vertices) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
      widths.push_back(x1 - x0);
    }
    // Forgets what was measured, so the next call sees new draws alone.
    recording_->ClearCalls();
    return widths;
  }

  std::shared_ptr<ui::backend::RecordingBackend> recording_ = std::make_shared<ui::backend::RecordingBackend>(640, 480);
  std::filesystem::path assets_;
};

TEST_F(GraphicsFontTest, FolderFollowsTheLanguageInLowerCase) {
  EXPECT_EQ(GraphicsFont::GetFolder(), u"graphics_font/en-us");
  // The folder is worked out from the current language at the call, so a change shows at once.
  Language::priorityLanguage_ = 0;
  EXPECT_EQ(GraphicsFont::GetFolder(), u"graphics_font/ja-jp");
}

TEST_F(GraphicsFontTest, DrawScale) {
  struct Case {
    int32_t width, widthMax;
    float scale;
  };
  // A picture is drawn at half its size unless the limit asks for less: 300 wide gives 150, so
  // limits of 200 and 150 change nothing, while 149 gives 149 / 300. A limit of -1 means none.
  for (const Case& c : std::vector<Case>{
           {300, 100, 1.0f / 3.0f}, {300, -1, 0.5f}, {300, 200, 0.5f}, {300, 150, 0.5f}, {300, 149, 149.0f / 300.0f}}) {
    EXPECT_FLOAT_EQ(GraphicsFont::DrawScale(c.width, c.widthMax), c.scale) << c.width << " " << c.widthMax;
  }
}

TEST_F(GraphicsFontTest, RequestsCutTheFileNameAndKeepTheLanguage) {
  GraphicsFont::Data d(u"title.png", u"abc", 20, 1, Array<int32_t>({static_cast<int32_t>(0xFFFF0000u)}),
                       Array<int32_t>(), 0, Array<int32_t>());
  // The name is cut at its first dot, not its last: "title.png" becomes "title" and "a.b.c" below
  // becomes "a".
  EXPECT_EQ(d.File, u"title");
  // The request stores the language in force when it was made.
  EXPECT_EQ(d.langCode_, u"en-us");
  EXPECT_EQ(d.FontColors.Length(), 1);
  EXPECT_EQ(d.FontColors[0], (ui::EngineColor{1, 0, 0, 1}));
  EXPECT_EQ(d.OutlineColors.Length(), 0);
  // In the text form a bar separates colours and a comma their parts. The easing list allows
  // spaces, and an empty shadow gives the fully transparent colour.
  GraphicsFont::Data fromText(u"a.b.c", u"x", 12, 0, u"255,0,0|0,0,255", u"1, 2", u"", u"0,0,0");
  EXPECT_EQ(fromText.File, u"a");
  ASSERT_EQ(fromText.FontColors.Length(), 2);
  EXPECT_EQ(fromText.FontColors[1], (ui::EngineColor{0, 0, 1, 1}));
  EXPECT_EQ(fromText.FontColorEasing[1], 2);
  EXPECT_EQ(fromText.ShadowColor, (ui::EngineColor{0, 0, 0, 0}));
  // Null is refused for the font colours here and for the outline colours on the next line, unlike
  // the empty strings beside them.
  EXPECT_THROW(GraphicsFont::Data(u"a", u"x", 12, 0, String(), u"1", u"", u""), ArgumentNullException);
  EXPECT_THROW(GraphicsFont::Data(u"a", u"x", 12, 0, u"1,2,3", u"1", u"", String()), ArgumentNullException);
  GraphicsFont::Data plain;
  EXPECT_EQ(plain.FontColors.Length(), 1);
  EXPECT_EQ(plain.FontColors[0], (ui::EngineColor{0, 0, 0, 1}));
}

TEST_F(GraphicsFontTest, Colors) {
  EXPECT_EQ(GraphicsFont::GetColor(u"255,0,0"), (ui::EngineColor{1, 0, 0, 1}));
  EXPECT_EQ(GraphicsFont::GetColor(u"0,0,0,128"), (ui::EngineColor{0, 0, 0, 128.0f / 255.0f}));
  // Spaces around the numbers are ignored, parts are divided by 255 (51 becomes 0.2), and a
  // missing alpha means opaque.
  EXPECT_EQ(GraphicsFont::GetColor(u" 0 , 51 ,255 "), (ui::EngineColor{0, 0.2f, 1, 1}));
  EXPECT_EQ(GraphicsFont::GetColor(String()), (ui::EngineColor{0, 0, 0, 0}));
  EXPECT_EQ(GraphicsFont::GetColor(u""), (ui::EngineColor{0, 0, 0, 0}));
  EXPECT_THROW(GraphicsFont::GetColor(u"1,2"), FormatException);
  EXPECT_THROW(GraphicsFont::GetColor(u"1,x,3"), FormatException);
  // Null text gives a null array, not an empty one.
  EXPECT_TRUE(GraphicsFont::GetInts(String()) == nullptr);
  const Array<int32_t> ints = GraphicsFont::GetInts(u" 3,-4 ");
  ASSERT_EQ(ints.Length(), 2);
  EXPECT_EQ(ints[1], -4);
}

TEST_F(GraphicsFontTest, HashIsTheFixedStringHashOfTheRequestText) {
  EXPECT_EQ(GraphicsFont::StringHash(u""), 0);
  // Each step multiplies by 31 and adds the next character: 97, then 97 * 31 + 98 = 3105, then
  // 3105 * 31 + 99 = 96354. The sum wraps in 32 bits, so the result can be negative, as the next
  // case shows.
  EXPECT_EQ(GraphicsFont::StringHash(u"abc"), 96354);
  EXPECT_EQ(GraphicsFont::StringHash(u"polygenelubricants"), INT32_MIN);
  GraphicsFont::Data d(u"t", u"T", 12, 0, Array<int32_t>({static_cast<int32_t>(0xFF000000u)}), Array<int32_t>({3}), 0,
                       Array<int32_t>({static_cast<int32_t>(0xFFFFFFFFu)}));
  // The shadow colour comes before the font colours, their easing and the outline. The hash is
  // taken from this text, so its order and its three decimals have to stay as they are.
  EXPECT_EQ(d.RequestText(),
            u"t,T,12,0,RGBA(0.000, 0.000, 0.000, 0.000),RGBA(0.000, 0.000, 0.000, 1.000),3,"
            u"RGBA(1.000, 1.000, 1.000, 1.000)");
  EXPECT_EQ(d.GetHashCode(), GraphicsFont::StringHash(d.RequestText()));
  // A hash set by hand is returned in place of the computed one.
  d.hashCode_ = 5;
  EXPECT_EQ(d.GetHashCode(), 5);
}

TEST_F(GraphicsFontTest, DrawFindsThePictureOfTheLanguage) {
  // (The asset store is written before its first read.)
  Picture("en-us", "title", 300, 40);
  Picture("ja-jp", "title", 120, 30);
  Picture("en-us", "english", 20, 20);
  ui::Graphics g;
  g.ResetRender();
  EXPECT_FALSE(GraphicsFont::Draw(g, u"missing", 0, 0, -1, 0));
  EXPECT_TRUE(GraphicsFont::Draw(g, u"title", 10, 20, 100, 0));
  EXPECT_EQ(GraphicsFont::Search(u"title")->image_->Width(), 300);
  EXPECT_TRUE(GraphicsFont::Draw(g, u"english", 0, 0, -1, 0));
  // Draws that found a picture and one that didn't must leave the matrix stack balanced.
  EXPECT_EQ(g.PopMatrixUnderflows(), 0);
  // Another language: its own picture, or nothing.
  Language::priorityLanguage_ = 0;
  EXPECT_TRUE(GraphicsFont::Draw(g, u"title", 0, 0, -1, 0));
  // The width of 120 shows that the English picture loaded earlier under the same name wasn't
  // reused.
  EXPECT_EQ(GraphicsFont::Search(u"title")->image_->Width(), 120);
  EXPECT_FALSE(GraphicsFont::Draw(g, u"english", 0, 0, -1, 0));
}

TEST_F(GraphicsFontTest, DrawnWidthFollowsTheWidthLimit) {
  Picture("en-us", "wide", 300, 40);
  ui::Graphics g;
  g.ResetRender();
  // Setting the clip and clearing the calls beforehand leaves just the picture's own draws to be
  // measured.
  g.UpdateGLClip();
  recording_->ClearCalls();
  struct Case {
    int32_t widthMax;
    float width;
  };
  for (const Case& c : std::vector<Case>{{100, 100.0f}, {-1, 150.0f}, {200, 150.0f}}) {
    ASSERT_TRUE(GraphicsFont::Draw(g, u"wide", 10, 20, c.widthMax, 0));
    const auto widths = DrawnWidths();
    ASSERT_EQ(widths.size(), 1u) << c.widthMax;
    EXPECT_NEAR(widths[0], c.width, 0.25) << c.widthMax;  // the drawing layer widens by a fraction
  }
}

TEST_F(GraphicsFontTest, HashFiles) {
  Picture("en-us", "a", 10, 10);
  // The space and the line break around the number are ignored when it is read.
  Hash("en-us", "a", " 1234\n");
  Picture("en-us", "b", 10, 10);
  Hash("en-us", "b", "not a number");
  EXPECT_EQ(GraphicsFont::Search(u"a", 99), nullptr);  // mismatch: none
  const auto found = GraphicsFont::Search(u"a", 1234);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetHashCode(), 1234);
  // A hash of 0 asks for the picture whatever its number is. The hash file is still read, as the
  // failures for "b" with 0 show.
  EXPECT_NE(GraphicsFont::Search(u"a", 0), nullptr);
  // A loaded picture of another hash is dropped.
  EXPECT_EQ(GraphicsFont::Search(u"a", 7), nullptr);
  // The test still holds the dropped entry, but its image has been released, so holders can't
  // count on the image staying.
  EXPECT_EQ(found->image_, nullptr);
  // A hash file that is no number is a parse error, and nothing is kept.
  EXPECT_THROW(GraphicsFont::Search(u"b", 99), FormatException);
  EXPECT_THROW(GraphicsFont::Search(u"b", 0), FormatException);
  // Too large for 32 bits, which is a different error from text that is no number. The new content
  // is seen because the failed searches kept nothing.
  Hash("en-us", "b", "99999999999");
  EXPECT_THROW(GraphicsFont::Search(u"b", 0), OverflowException);
}

TEST_F(GraphicsFontTest, CreateQueuesOnlyInTheEditorAtScale200) {
  Picture("en-us", "old", 10, 10);
  auto forms = std::make_shared<Forms>();
  // Both scoped services are taken back when the test ends, also when a check fails on the way.
  ScopedService<TextPictureServices> formScope(forms);
  auto request = std::make_shared<GraphicsFont::Data>(u"new", u"x", 12, 0, Array<int32_t>(), Array<int32_t>(), 0,
                                                      Array<int32_t>());
  GraphicsFont::Create(request, false);  // scale 100 without a shell
  EXPECT_FALSE(GraphicsFont::HasTasks());
  ScopedService<ui::ApplicationServices> scale(std::make_shared<Scale200>());
  // Both conditions have to hold. The scale is now right and the editor flag alone blocks the
  // request; the first call was stopped by the scale.
  Config::STAGE_EDITOR = false;
  GraphicsFont::Create(request, false);
  EXPECT_FALSE(GraphicsFont::HasTasks());
  Config::STAGE_EDITOR = true;
  GraphicsFont::Create(request, false);
  EXPECT_EQ(GraphicsFont::FirstTask(), request);
  EXPECT_EQ(forms->pushes, 1);
  // With the window already on top, the second request is queued without asking for the window
  // again, so the count stays at 1.
  forms->onTop = true;
  auto second = std::make_shared<GraphicsFont::Data>(u"two", u"y", 12, 0, Array<int32_t>(), Array<int32_t>(), 0,
                                                     Array<int32_t>());
  GraphicsFont::Create(second, false);
  EXPECT_EQ(forms->pushes, 1);
  GraphicsFont::RemoveTask(request);
  EXPECT_EQ(GraphicsFont::FirstTask(), second);
  // An existing picture of the same request is kept unless enforced.
  GraphicsFont::RemoveTask(second);
  auto old = std::make_shared<GraphicsFont::Data>(u"old", u"z", 12, 0, Array<int32_t>(), Array<int32_t>(), 0,
                                                  Array<int32_t>());
  // The picture written at the start has no hash file and still counts as existing, so nothing is
  // queued until the call that enforces it.
  GraphicsFont::Create(old, false);
  EXPECT_FALSE(GraphicsFont::HasTasks());
  GraphicsFont::Create(old, true);
  EXPECT_EQ(GraphicsFont::FirstTask(), old);
}

}  // namespace
}  // namespace ardel::stage::util
