// Pictures: made from file bytes, packaged files, sizes and other pictures;
// formats and GIF palettes; pixel rows; the expiry sweep by draw passes and
// capacity eviction (never of locked or created pictures); alpha types;
// resampling; the failures the bad inputs get; decoding again after running
// out of memory; and what Dispose leaves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/stream/InputStream.h"
#include "platform/image/StbImageCodec.h"
#include "tests/platform/image/ImageBytes.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::stage::Config;

namespace {

RgbaPixels Pixels(int32_t w, int32_t h, uint32_t (*rgba)(int32_t x, int32_t y)) {
  RgbaPixels p;
  p.width = w;
  p.height = h;
  p.data = ByteArray(w * h * 4);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t c = rgba(x, y);
      uint8_t* px = p.data.data() + p.Offset(x, y);
      px[0] = static_cast<uint8_t>(c >> 24), px[1] = static_cast<uint8_t>(c >> 16);
      px[2] = static_cast<uint8_t>(c >> 8), px[3] = static_cast<uint8_t>(c);
    }
  }
  return p;
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>());
    stage::util::StageEngine::Install(std::make_shared<stage::util::StageEngine>(nullptr, codec_));
    assets_ = std::filesystem::temp_directory_path() / ("ardel-image-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets_);
    stage::io::PackagedAssetStore::SetRoot(assets_);
    Image::SetSourceImageMaxCount(0);
    Image::SetSourceImageMaxPixels(0);
    Image::SetSourceImageValidateFrames(0);
  }
  void TearDown() override {
    Image::SetSourceImageMaxCount(0);
    Image::SetSourceImageMaxPixels(0);
    Image::SetSourceImageValidateFrames(0);
    stage::io::PackagedAssetStore::SetRoot({});
    std::filesystem::remove_all(assets_);
    stage::util::StageEngine::Install(nullptr);
    backend::RenderBackend::Install(nullptr);
    Config::ResetToDefaults();
  }

  ByteArray Png(const RgbaPixels& p) const { return codec_->EncodePng(p); }
  // A file of the packaged assets (under "Data/" and the root folder).
  void WriteAsset(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path folder = assets_ / ("Data/" + Config::ROOT_FOLDER.ToUtf8());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> Vec(const ByteArray& b) { return std::vector<uint8_t>(b.data(), b.data() + b.Length()); }

  std::shared_ptr<platform::StbImageCodec> codec_ = std::make_shared<platform::StbImageCodec>();
  std::filesystem::path assets_;
};

uint32_t Gradient(int32_t x, int32_t y) {
  return static_cast<uint32_t>(x * 40) << 24 | static_cast<uint32_t>(y * 50) << 16 | 0x80FF;
}

}  // namespace

TEST_F(ImageTest, PicturesFromBytesFilesSizesAndOtherPictures) {
  const ByteArray png = Png(Pixels(5, 3, Gradient));
  struct Case {
    const char* what;
    std::shared_ptr<Image> image;
    int32_t widthBefore, heightBefore;  // before the first use
    int32_t width, height;              // after it
    int32_t alphaType;
  };
  WriteAsset("pic.png", Vec(png));
  const uint8_t palette[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  const imagebytes::Bytes gif = imagebytes::Gif(2, 2, palette, {1, 2, 3, 0}, 0);
  // clang-format off
  Case cases[] = {
      {"png bytes", std::make_shared<Image>(png, Image::Format::Default, Image::Filter::Default), 5, 3, 5, 3, -1},
      {"gif bytes", std::make_shared<Image>(ByteArray::FromVector(gif), Image::Format::Default, Image::Filter::Default),
       2, 2, 2, 2, 1},
      {"packaged file", std::make_shared<Image>(String(u"pic.png"), Image::Format::Default, Image::Filter::Default),
       240, 240, 5, 3, -1},
      {"created", Image::CreateImage(7, 9, Image::Format::Default, Image::Filter::Default), 7, 9, 7, 9, -1},
  };
  // clang-format on
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.image->GetWidth(), c.widthBefore);
    EXPECT_EQ(c.image->GetHeight(), c.heightBefore);
    c.image->CheckUse();
    ASSERT_TRUE(c.image->GetTexture2D());
    EXPECT_EQ(c.image->GetWidth(), c.width);
    EXPECT_EQ(c.image->GetHeight(), c.height);
    if (c.alphaType >= 0) {
      EXPECT_EQ(c.image->GetAlphaType(), c.alphaType);
    }
  }
  // Rows: the first row of the file is the top of the picture.
  const auto& fromBytes = cases[0].image;
  EXPECT_EQ(static_cast<uint32_t>(fromBytes->GetARGBPixel(4, 2)), 0xFFA06480u);
  EXPECT_EQ(fromBytes->GetTexture2D()->GetPixel(4, 0), fromBytes->GetPixel(4, 2));  // texture row 0 is the bottom
  // A picture that wraps another's texture shares it.
  auto wrapper = std::make_shared<Image>(fromBytes->GetImage());
  EXPECT_EQ(wrapper->GetWidth(), 5);
  EXPECT_EQ(wrapper->GetImage(), fromBytes->GetImage());
  // GIF: the transparent index decodes transparent, the others to their colours.
  const auto& fromGif = cases[1].image;
  EXPECT_EQ(static_cast<uint32_t>(fromGif->GetARGBPixel(0, 0)), 0xFFFF0000u);
  EXPECT_EQ(fromGif->GetARGBPixel(1, 1) >> 24 & 0xFF, 0);
}

TEST_F(ImageTest, APaletteFileReplacesTheGifColoursOnEveryLoad) {
  const uint8_t palette[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  WriteAsset("tile.gif", imagebytes::Gif(2, 1, palette, {1, 2}));
  // Packaged assets are found by their name without extension, so the palette has a name of its own.
  WriteAsset("tilecolours.pal", {0, 0, 0, 10, 20, 30});  // replaces colours 0 and 1 only
  auto image = std::make_shared<Image>(String(u"tile.gif"), String(u"tilecolours.pal"), Image::Format::Default,
                                       Image::Filter::Default);
  image->Use();
  EXPECT_EQ(static_cast<uint32_t>(image->GetARGBPixel(0, 0)), 0xFF0A141Eu);
  EXPECT_EQ(static_cast<uint32_t>(image->GetARGBPixel(1, 0)), 0xFF00FF00u);
  image->Unuse();
  EXPECT_FALSE(image->GetImage());
  image->Use();
  EXPECT_EQ(static_cast<uint32_t>(image->GetARGBPixel(0, 0)), 0xFF0A141Eu);
}

TEST_F(ImageTest, ExpiryByDrawPasses) {
  Image::SetSourceImageValidateFrames(10);
  auto image = std::make_shared<Image>(Png(Pixels(2, 2, Gradient)), Image::Format::Default, Image::Filter::Default);
  Config::checkCount_ = 100;
  image->Use();
  for (int32_t pass = 101; pass <= 110; ++pass) {
    Config::checkCount_ = pass;
    Image::UnuseExpirationImages();
    ASSERT_TRUE(image->GetImage()) << pass;
  }
  Config::checkCount_ = 111;
  Image::UnuseExpirationImages();
  EXPECT_FALSE(image->GetImage());
  EXPECT_FALSE(image->IsDisposed());
  image->CheckUse();  // loads again on the next draw
  EXPECT_TRUE(image->GetImage());

  // A created picture stays until it is given an expiry, and is then disposed.
  auto created = Image::CreateImage(3, 3, Image::Format::Default, Image::Filter::Default);
  Config::checkCount_ = 500;
  Image::UnuseExpirationImages();
  EXPECT_TRUE(created->GetImage());
  created->SetExpiration(true, 5);
  Config::checkCount_ = 506;
  Image::UnuseExpirationImages();
  EXPECT_TRUE(created->IsDisposed());
  EXPECT_EQ(created->GetWidth(), 0);

  // A picture decoded at once has nothing to read it from again: it refuses
  // an expiry and keeps its texture however long it goes undrawn.
  auto decoded = Image::Load(Png(Pixels(2, 2, Gradient)), Image::Format::Default, Image::Filter::Default);
  ASSERT_TRUE(decoded->GetImage());
  decoded->SetExpiration(true, 5);
  Config::checkCount_ = 600;
  Image::UnuseExpirationImages();
  EXPECT_FALSE(decoded->IsDisposed());
  EXPECT_TRUE(decoded->GetImage());
  EXPECT_EQ(decoded->GetWidth(), 2);
}

// The screen's steady frames at the game's validity of 10 passes: a picture
// drawn in every pass keeps the texture it was first given (drawing renews
// it), one drawn only once is let go after its 10 passes and loads again,
// as a new upload into its GPU texture (kept without storage), when it is
// drawn again.
TEST_F(ImageTest, APictureDrawnEveryPassIsNeverReloadedAndAnUndrawnOneIsLetGo) {
  using Kind = backend::RecordedCall::Kind;
  auto recording = std::make_shared<backend::RecordingBackend>(32, 32);
  backend::RenderBackend::Install(recording);
  Image::SetSourceImageValidateFrames(10);
  auto every = std::make_shared<Image>(Png(Pixels(2, 2, Gradient)), Image::Format::Default, Image::Filter::Default);
  auto once = std::make_shared<Image>(Png(Pixels(3, 3, Gradient)), Image::Format::Default, Image::Filter::Default);
  Graphics g;
  g.ResetRender();
  recording->ClearCalls();
  std::shared_ptr<Texture> first;
  for (int32_t pass = 1; pass <= 60; ++pass) {
    Config::checkCount_ = pass;
    g.BeginPaint(-1);
    g.DrawImage(every, 0, 0);
    if (pass == 1) g.DrawImage(once, 4, 4);
    g.EndPaint(-1);
    Image::UnuseExpirationImages();
    if (pass == 1) first = every->GetImage();
    ASSERT_EQ(every->GetImage(), first) << "pass " << pass;
    EXPECT_EQ(once->GetImage() != nullptr, pass <= 11) << "pass " << pass;
  }
  // Two textures were made, one for each picture; none for a reload.
  EXPECT_EQ(recording->CallsOf({Kind::CreateTexture}).size(), 2u);
  const size_t uploads = recording->CallsOf({Kind::Upload}).size();
  Config::checkCount_ = 61;
  g.BeginPaint(-1);
  g.DrawImage(once, 4, 4);
  g.EndPaint(-1);
  EXPECT_TRUE(once->GetImage());
  EXPECT_EQ(recording->CallsOf({Kind::Upload}).size(), uploads + 1) << "the undrawn picture loads again";
  EXPECT_EQ(recording->CallsOf({Kind::CreateTexture}).size(), 2u) << "into the GPU texture it had";
  // The expiry cache is the process's: the pictures leave it.
  every->Dispose();
  once->Dispose();
  backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>());
}

// A block-optimised picture drawn every pass, over many times its validity:
// it and the picture its part is cut from are each loaded once.
TEST_F(ImageTest, ABlockOptimisedPictureDrawnEveryPassAndItsPartsPictureAreLoadedOnce) {
  using Kind = backend::RecordedCall::Kind;
  auto recording = std::make_shared<backend::RecordingBackend>(32, 32);
  backend::RenderBackend::Install(recording);
  Image::SetSourceImageValidateFrames(10);
  auto sheet = std::make_shared<Image>(Png(Pixels(8, 8, Gradient)), Image::Format::Default, Image::Filter::Default);
  auto cut = std::make_shared<Image>(Png(Pixels(4, 4, Gradient)), Image::Format::Default, Image::Filter::Default);
  std::vector<std::shared_ptr<Image>> pack{sheet};
  // One 4 x 4 block made of the sheet's pixels from (2, 2): block width and
  // height, blocks across and down, then the block's one part (REF, X, Y,
  // SRCX, SRCY, SRCW, SRCH as 16-bit values).
  std::vector<uint8_t> opt{4, 4, 1, 1, 1};
  for (int32_t v : {0, 0, 0, 2, 2, 4, 4})
    opt.push_back(static_cast<uint8_t>(v >> 8)), opt.push_back(static_cast<uint8_t>(v));
  cut->LoadOptimize(ByteArray::FromVector(opt), &pack);
  ASSERT_TRUE(cut->HasOptimize());
  Graphics g;
  g.ResetRender();
  recording->ClearCalls();
  const int64_t loads = Image::SourceLoads();
  for (int32_t pass = 1; pass <= 60; ++pass) {
    Config::checkCount_ = pass;
    g.BeginPaint(-1);
    g.DrawImage(cut, 0, 0);
    g.EndPaint(-1);
    Image::UnuseExpirationImages();
    ASSERT_TRUE(sheet->GetImage()) << "pass " << pass;
    ASSERT_TRUE(cut->GetImage()) << "pass " << pass;
  }
  EXPECT_EQ(Image::SourceLoads() - loads, 2) << "each picture decoded once";
  EXPECT_FALSE(recording->CallsOf({Kind::Draw, Kind::DrawMesh}).empty()) << "the part was drawn";
  // Left undrawn, both go after their validity.
  Config::checkCount_ = 72;
  Image::UnuseExpirationImages();
  EXPECT_FALSE(sheet->GetImage());
  EXPECT_FALSE(cut->GetImage());
  sheet->Dispose();
  cut->Dispose();
  backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>());
}

// A picture the expiry let go (a walker gone into a house, a passing
// effect) and drawn again takes back the pixels it decoded: its file is not
// read again (here it is gone by then) and only the GPU copy is uploaded
// anew.
// Pixels changed while it was loaded are not kept: the next load reads the
// file as the picture did before, and so does one after an explicit Unuse.
TEST_F(ImageTest, APictureTheExpiryLetGoIsDrawnAgainFromItsDecodedPixelsWithoutReadingItsFile) {
  using Kind = backend::RecordedCall::Kind;
  auto recording = std::make_shared<backend::RecordingBackend>(32, 32);
  backend::RenderBackend::Install(recording);
  Image::SetSourceImageValidateFrames(10);
  const ByteArray png = Png(Pixels(3, 2, Gradient));
  WriteAsset("walker.png", Vec(png));
  const std::filesystem::path file = assets_ / ("Data/" + Config::ROOT_FOLDER.ToUtf8()) / "walker.png";
  auto picture = std::make_shared<Image>(String(u"walker.png"), Image::Format::Default, Image::Filter::Default);
  Graphics g;
  g.ResetRender();
  const auto drawAt = [&](int32_t pass) {
    Config::checkCount_ = pass;
    g.BeginPaint(-1);
    g.DrawImage(picture, 0, 0);
    g.EndPaint(-1);
    Image::UnuseExpirationImages();
  };
  const auto sweepAt = [](int32_t pass) {
    Config::checkCount_ = pass;
    Image::UnuseExpirationImages();
  };
  const uint32_t expected = static_cast<uint32_t>(Gradient(2, 1) >> 8 | Gradient(2, 1) << 24);  // RGBA to ARGB
  recording->ClearCalls();
  const int64_t loads = Image::SourceLoads();
  drawAt(1);
  sweepAt(12);
  ASSERT_FALSE(picture->GetImage()) << "let go after its 10 passes";
  std::filesystem::remove(file);
  drawAt(40);
  ASSERT_TRUE(picture->GetImage()) << "drawn again without its file";
  EXPECT_EQ(static_cast<uint32_t>(picture->GetARGBPixel(2, 1)), expected);
  EXPECT_EQ(Image::SourceLoads() - loads, 1) << "decoded once";
  EXPECT_EQ(recording->CallsOf({Kind::Upload}).size(), 2u) << "its pixels uploaded again for the second draw";
  EXPECT_EQ(recording->CallsOf({Kind::CreateTexture}).size(), 1u) << "into the GPU texture it had";

  // An explicit Unuse gives the pixels up: without its file the picture has none.
  picture->Unuse();
  picture->CheckUse();
  EXPECT_FALSE(picture->GetImage());

  // Pixels changed while loaded go with the expiry: the file is read again.
  WriteAsset("walker.png", Vec(png));
  drawAt(100);
  picture->SetARGBPixel(2, 1, static_cast<int32_t>(0xFF102030u));
  sweepAt(111);
  ASSERT_FALSE(picture->GetImage());
  drawAt(112);
  EXPECT_EQ(static_cast<uint32_t>(picture->GetARGBPixel(2, 1)), expected) << "as the file has it";
  EXPECT_EQ(Image::SourceLoads() - loads, 3);
  picture->Dispose();
  backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>());
}

TEST_F(ImageTest, CapacityEvictionTakesTheLongestUndrawnAndAtEqualAgeTheSmallerLockedOrNotButNeverCreatedPictures) {
  auto make = [this](int32_t w, int32_t h) {
    return std::make_shared<Image>(Png(Pixels(w, h, Gradient)), Image::Format::Default, Image::Filter::Default);
  };
  auto held = Image::CreateImage(50, 50, Image::Format::Default, Image::Filter::Default);  // created: held by a screen
  auto a = make(100, 100), b = make(10, 10), c = make(20, 20);
  Config::checkCount_ = 5;
  a->Use();
  b->Use();
  Image::SetSourceImageMaxCount(3);
  Config::checkCount_ = 9;
  c->Use();  // four in the cache: one must go
  EXPECT_TRUE(a->GetImage());
  EXPECT_FALSE(b->GetImage()) << "as old as a and smaller";
  EXPECT_TRUE(c->GetImage());
  EXPECT_TRUE(held->GetImage());
  EXPECT_EQ(Image::SourceImages().size(), 3u);
  Image::SetSourceImageMaxCount(0);
  a->Unuse();
  c->Unuse();

  // Locked pictures are candidates too: the limit holds however many are locked.
  std::vector<std::shared_ptr<Image>> locked;
  for (int32_t i = 0; i < 4; ++i) {
    locked.push_back(make(4 + i, 4));
    Config::checkCount_ = 10 + i;
    locked.back()->Use();
    locked.back()->SetExpiration(false, -1);
  }
  Image::SetSourceImageMaxCount(3);
  Config::checkCount_ = 20;
  auto d = make(2, 2);
  d->Use();
  EXPECT_EQ(Image::SourceImages().size(), 3u) << "the limit held with four locked pictures";
  EXPECT_TRUE(held->GetImage()) << "a created picture stays";
  EXPECT_FALSE(held->IsDisposed());
  EXPECT_FALSE(locked[0]->GetImage()) << "the longest undrawn, locked or not, goes first";
  EXPECT_FALSE(locked[1]->GetImage());
  EXPECT_FALSE(locked[2]->GetImage());
  EXPECT_TRUE(locked[3]->GetImage());
  EXPECT_FALSE(locked[3]->IsExpiration()) << "still locked for the expiry sweep";
  locked[0]->CheckUse();
  EXPECT_TRUE(locked[0]->GetImage()) << "an evicted locked picture loads again when drawn";
  // With only created pictures left to choose from, nothing is evicted and nothing hangs.
  Image::SetSourceImageMaxCount(1);
  auto e = make(2, 2);
  e->Use();
  EXPECT_TRUE(held->GetImage());
  EXPECT_TRUE(e->GetImage());
  EXPECT_EQ(Image::SourceImages().size(), 2u);
}

// The list of live pictures stays exact whatever order pictures are
// disposed or destroyed in (a pack disposes thousands at once).
TEST_F(ImageTest, TheListOfLivePicturesFollowsDisposalsInAnyOrder) {
  const std::size_t before = Image::All().size();
  std::vector<std::shared_ptr<Image>> pictures;
  for (int i = 0; i < 40; ++i)
    pictures.push_back(std::make_shared<Image>(String(u"p.png"), Image::Format::Default, Image::Filter::Default));
  auto live = [&] {
    const std::vector<Image*>& all = Image::All();
    std::size_t count = 0;
    for (const auto& p : pictures) {
      if (!p || p->IsDisposed()) continue;
      ++count;
      if (std::count(all.begin(), all.end(), p.get()) != 1) return false;
    }
    return all.size() == before + count;
  };
  ASSERT_TRUE(live());
  for (int i : {0, 39, 17, 18, 5}) pictures[static_cast<std::size_t>(i)]->Dispose();
  EXPECT_TRUE(live());
  for (int i : {1, 38, 20, 17}) pictures[static_cast<std::size_t>(i)].reset();  // 17 already disposed
  EXPECT_TRUE(live());
  pictures[2]->Dispose();
  pictures[2]->Dispose();  // twice: no effect
  EXPECT_TRUE(live());
  pictures.clear();
  EXPECT_EQ(Image::All().size(), before);
}

TEST_F(ImageTest, AlphaTypes) {
  auto withAlpha = [](uint32_t (*rgba)(int32_t, int32_t)) {
    auto image = Image::CreateImage(4, 2, Image::Format::ARGB32, Image::Filter::Point);
    image->GetTexture2D()->Upload(Pixels(4, 2, rgba));
    return image->GetAlphaType();
  };
  EXPECT_EQ(withAlpha([](int32_t, int32_t) -> uint32_t { return 0xFFFFFF80; }), Image::ALPHATYPE_TRANSPARENT);
  EXPECT_EQ(withAlpha([](int32_t x, int32_t) -> uint32_t { return x < 2 ? 0xFFFFFFFF : 0xFFFFFF80; }),
            Image::ALPHATYPE_OPATRANS);
  EXPECT_EQ(withAlpha([](int32_t x, int32_t) -> uint32_t { return x < 2 ? 0xFFFFFFFF : 0xFFFFFF00; }),
            Image::ALPHATYPE_ALPHATEST);
  EXPECT_EQ(withAlpha([](int32_t, int32_t) -> uint32_t { return 0x102030FF; }), Image::ALPHATYPE_OPAQUE);
  auto faded = Image::CreateImage(2, 2, Image::Format::ARGB32, Image::Filter::Point);
  faded->SetAlpha(0);
  EXPECT_EQ(faded->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
  EXPECT_EQ(Image::GetAlphaType(ByteArray{0xFF, 0xD8}), 0);
}

TEST_F(ImageTest, ResizeAndPixelBlocks) {
  auto image = Image::CreateImage(101, 33, Image::Format::ARGB32, Image::Filter::Bilinear);
  image->Resize(50);
  EXPECT_EQ(image->GetWidth(), 50);
  EXPECT_EQ(image->GetHeight(), 16);
  EXPECT_EQ(image->GetTexture2D()->TextureWidth(), 50);

  auto blocks = Image::CreateImage(3, 2, Image::Format::ARGB32, Image::Filter::Point);
  blocks->SetARGBPixels(0, 0, 3, 2, Array<int32_t>{1, 2, 3, 4, 5, 6}, 0);
  const Array<int32_t> back = blocks->GetARGBPixels(1, 0, 2, 2, Array<int32_t>(), 0);
  EXPECT_EQ(back[0], 2);
  EXPECT_EQ(back[3], 6);
  EXPECT_EQ(blocks->GetARGBPixel(0, 1), 4);
  // Native order: the bottom row first.
  EXPECT_EQ(Graphics::ColorToArgb(blocks->GetNativePixels(0, 0, 3, 2)[0]), 4);
  EXPECT_THROW(blocks->SetARGBPixels(0, 0, 3, 2, Array<int32_t>{9, 9, 9}, 0), ArgumentException);
  EXPECT_EQ(blocks->GetARGBPixel(0, 0), 1);  // nothing written
}

TEST_F(ImageTest, BadInputGetsItsFailures) {
  // A decoder failure leaves the picture without a texture; it draws nothing.
  const ByteArray garbage{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0};
  auto broken = std::make_shared<Image>(garbage, Image::Format::Default, Image::Filter::Default);
  EXPECT_EQ(broken->GetWidth(), 0);
  broken->CheckUse();
  EXPECT_FALSE(broken->GetImage());
  EXPECT_EQ(static_cast<uint32_t>(broken->GetARGBPixel(0, 0)), 0xFFFFFFFFu);
  EXPECT_FALSE(Image::Load(garbage, Image::Format::Default, Image::Filter::Default)->GetImage());
  // A missing file: nothing loads.
  auto missing = std::make_shared<Image>(String(u"none.png"), Image::Format::Default, Image::Filter::Default);
  missing->CheckUse();
  EXPECT_FALSE(missing->GetImage());
  // Too few colour values: no picture.
  const std::size_t before = Image::All().size();
  EXPECT_THROW(Image(Array<int32_t>{1, 2, 3}, 2, 2, Image::Format::Default, Image::Filter::Default), ArgumentException);
  EXPECT_EQ(Image::All().size(), before);
  // A render texture is no Texture2D.
  auto layer = std::make_shared<Image>(std::make_shared<RenderTexture>(8, 8, 24));
  try {
    layer->GetTexture2D();
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), String(u"Texture2D 以外を引数に呼び出されました"));
  }
  // A picture in an atlas is not resampled.
  auto inAtlas = Image::CreateImage(8, 8, Image::Format::Default, Image::Filter::Default);
  inAtlas->SetAtlasRegion(std::make_shared<Image::AtlasRegion>());
  try {
    inAtlas->Resize(4, 4);
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), String(u"アトラス化されています"));
  }
}

TEST_F(ImageTest, APictureThatTookOverAnothersTextureKeepsItWhenTheOtherIsDisposed) {
  auto owner = Image::CreateImage(2, 2, Image::Format::ARGB32, Image::Filter::Point);
  owner->SetARGBPixel(0, 0, static_cast<int32_t>(0xFF112233u));
  auto taker = std::make_shared<Image>();
  taker->TakeOver(*owner);
  owner->Dispose();
  EXPECT_TRUE(owner->IsDisposed());
  ASSERT_TRUE(taker->GetTexture2D());
  EXPECT_EQ(static_cast<uint32_t>(taker->GetARGBPixel(0, 0)), 0xFF112233u);
  EXPECT_TRUE(taker->GetTexture2D()->Gpu());
}

// Load from a stream decodes the rest of its bytes; an out-of-memory failure
// of the decoder is met by a further decode, up to a bounded count.
TEST_F(ImageTest, LoadReadsAStreamAndDecodesAgainAfterRunningOutOfMemory) {
  const ByteArray png = Png(Pixels(5, 3, Gradient));
  java::io::ByteArrayInputStream stream(png);
  const auto fromStream = Image::Load(stream, Image::Format::Default, Image::Filter::Default);
  ASSERT_TRUE(fromStream->GetTexture2D());
  EXPECT_EQ(fromStream->GetWidth(), 5);

  struct Starved : IImageCodec {
    explicit Starved(std::shared_ptr<platform::StbImageCodec> c) : codec(std::move(c)) {}
    std::shared_ptr<platform::StbImageCodec> codec;
    mutable int32_t failures = 0, decodes = 0;
    ByteArray EncodePng(const RgbaPixels& p) const override { return codec->EncodePng(p); }
    void WritePng(const RgbaPixels& p, const String& path) const override { codec->WritePng(p, path); }
    RgbaPixels Decode(const ByteArray& bytes) const override {
      ++decodes;
      if (failures-- > 0) throw std::bad_alloc();
      return codec->Decode(bytes);
    }
  };
  struct Case {
    int32_t failures;
    bool loads;
  } cases[] = {{0, true}, {Image::DECODE_ATTEMPTS - 1, true}, {Image::DECODE_ATTEMPTS, false}};
  for (const Case& c : cases) {
    auto starved = std::make_shared<Starved>(codec_);
    starved->failures = c.failures;
    stage::util::StageEngine::Install(std::make_shared<stage::util::StageEngine>(nullptr, starved));
    if (c.loads) {
      const auto p = Image::Load(png, Image::Format::Default, Image::Filter::Default);
      EXPECT_TRUE(p->GetTexture2D()) << c.failures;
      EXPECT_EQ(starved->decodes, c.failures + 1);
    } else {
      EXPECT_THROW(Image::Load(png, Image::Format::Default, Image::Filter::Default), std::bad_alloc);
      EXPECT_EQ(starved->decodes, Image::DECODE_ATTEMPTS);
    }
  }
  EXPECT_TRUE(Image::IsCopeOutOfMemoryEnable());
  Image::SetCopeOutOfMemoryEnable(false);
  EXPECT_FALSE(Image::IsCopeOutOfMemoryEnable());
  Image::SetCopeOutOfMemoryEnable(true);
}

TEST_F(ImageTest, DisposeZeroesTheQueuedTaskCounts) {
  auto p = Image::CreateImage(4, 4, Image::Format::Default, Image::Filter::Default);
  p->AddTextRenderTask({});
  p->AddBalloonRenderTask({});
  ASSERT_EQ(p->TextRenderTasksNum(), 1);
  ASSERT_EQ(p->BalloonRenderTasksNum(), 1);
  p->Dispose();
  EXPECT_EQ(p->TextRenderTasksNum(), 0);
  EXPECT_EQ(p->BalloonRenderTasksNum(), 0);
  EXPECT_TRUE(p->IsDisposed());
}

// The transparent colour: switched on, pixels of that colour become
// transparent (a picture without alpha gets an ARGB32 texture, its other
// pixels opaque); switched off, the picture is kept without alpha.
TEST_F(ImageTest, TransparentColourOnAndOff) {
  struct Case {
    const char* what;
    Image::Format format;
    bool enabled;
    bool alphaAfter;      // the texture has alpha afterwards
    uint32_t key, other;  // the two pixels read back
    int32_t alphaType;
  } cases[] = {
      {"alpha picture, on", Image::Format::ARGB32, true, true, 0x00FF00FFu, 0x80102030u, 1},
      {"opaque picture, on", Image::Format::RGB24, true, true, 0x00FF00FFu, 0xFF102030u, 1},
      {"alpha picture, off", Image::Format::ARGB32, false, false, 0xFFFF00FFu, 0xFF102030u, 0},
      {"opaque picture, off", Image::Format::RGB24, false, false, 0xFFFF00FFu, 0xFF102030u, 0},
  };
  for (const Case& c : cases) {
    auto p = Image::CreateImage(2, 1, c.format, Image::Filter::Point);
    Array<int32_t> px(2);
    px[0] = static_cast<int32_t>(0xFFFF00FFu);
    px[1] = static_cast<int32_t>(0x80102030u);
    p->SetARGBPixels(0, 0, 2, 1, px, 0);
    p->SetAlphaType(0);
    p->SetTransparentColor(static_cast<int32_t>(0x00FF00FFu));  // only the colour bits count
    p->SetTransparentEnabled(c.enabled);
    ASSERT_TRUE(p->GetTexture2D()) << c.what;
    EXPECT_EQ(p->GetTexture2D()->HasAlpha(), c.alphaAfter) << c.what;
    EXPECT_EQ(static_cast<uint32_t>(p->GetARGBPixel(0, 0)), c.key) << c.what;
    EXPECT_EQ(static_cast<uint32_t>(p->GetARGBPixel(1, 0)), c.other) << c.what;
    EXPECT_EQ(p->GetAlphaType(), c.alphaType) << c.what;
  }
}
