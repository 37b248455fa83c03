// The desktop GL device, run headless on Mesa's software renderer: the drawing
// surface (clear, read back, present), textures (upload, read, resize), the
// life of textures and devices, and the failure to get a context.
#include <gtest/gtest.h>

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gl/GlDevice.h"
#include "platform/gl/GlRenderBackend.h"
#include "platform/gl/GlTexture.h"
#include "platform/image/StbImageCodec.h"

using namespace ardel;
using ardel::platform::GlContextOptions;
using ardel::platform::GlDevice;
using ardel::platform::GlTexture;
using ardel::platform::StbImageCodec;
using ardel::stage::ui::GraphicsDeviceException;
using ardel::stage::ui::ITexture;
using ardel::stage::ui::RgbaPixels;

namespace {

// Whatever the shell says: no display, the software renderer (the same pixels
// on every machine), no shader cache written to the home folder.
const bool kHeadlessEnvironment = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  return true;
}();

// Mesa unloads its driver when the last EGL display ends, without freeing what
// the driver still holds; LeakSanitizer would report that with stacks it can
// no longer name. One display held for the whole run keeps the driver loaded
// (and that memory reachable).
const bool kDriverPinned = [] {
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) return false;
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE;
}();

GlContextOptions Headless(int32_t width, int32_t height) {
  GlContextOptions options;
  options.width = width;
  options.height = height;
  options.headless = true;
  return options;
}

using Pixel = std::vector<uint8_t>;

Pixel At(const RgbaPixels& p, int32_t x, int32_t y) {
  const uint8_t* px = p.data.data() + p.Offset(x, y);
  return {px[0], px[1], px[2], px[3]};
}

bool AllPixels(const RgbaPixels& p, const Pixel& expected) {
  for (int32_t y = 0; y < p.height; ++y) {
    for (int32_t x = 0; x < p.width; ++x) {
      if (At(p, x, y) != expected) return false;
    }
  }
  return true;
}

RgbaPixels Pattern(int32_t w, int32_t h) {
  RgbaPixels p;
  p.width = w;
  p.height = h;
  p.data = ByteArray(w * h * 4);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      uint8_t* px = p.data.data() + p.Offset(x, y);
      px[0] = static_cast<uint8_t>(x * 41 + y);
      px[1] = static_cast<uint8_t>(y * 23 + 7);
      px[2] = static_cast<uint8_t>(x ^ y);
      px[3] = static_cast<uint8_t>((x * 3 + y) % 5 == 0 ? 0 : 255 - x - y);
    }
  }
  return p;
}

// w × h in four quadrants of one colour each: top left, top right, bottom left, bottom right.
const Pixel kQuadrant[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {255, 255, 0, 0}};

RgbaPixels Quadrants(int32_t w, int32_t h) {
  RgbaPixels p = Pattern(w, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const Pixel& c = kQuadrant[(y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1)];
      std::copy(c.begin(), c.end(), p.data.data() + p.Offset(x, y));
    }
  }
  return p;
}

}  // namespace

TEST(GlDeviceTest, ClearedScreenReadsBackAndSurvivesAPngFile) {
  GlDevice device(Headless(64, 48));
  ASSERT_EQ(device.Width(), 64);
  ASSERT_EQ(device.Height(), 48);
  device.Clear(0.2f, 0.4f, 0.6f, 1.0f);
  const RgbaPixels screen = device.ReadScreen();
  ASSERT_EQ(screen.width, 64);
  ASSERT_EQ(screen.height, 48);
  EXPECT_TRUE(AllPixels(screen, {51, 102, 153, 255}));

  const StbImageCodec codec;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ardel-gl-" + std::to_string(::getpid()) + ".png");
  codec.WritePng(screen, String::FromUtf8(file.string()));
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  const RgbaPixels decoded = codec.Decode(ByteArray::FromVector(bytes));
  ASSERT_EQ(decoded.width, 64);
  ASSERT_EQ(decoded.height, 48);
  EXPECT_TRUE(ElementsEqual(decoded.data, screen.data));
}

TEST(GlDeviceTest, ReadScreenGivesTheTopRowFirst) {
  GlDevice device(Headless(8, 6));
  device.Clear(0, 0, 0, 1);
  // GL's y axis points up: this is the top left quarter of the screen.
  device.BindScreen();
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 3, 4, 3);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  const RgbaPixels screen = device.ReadScreen();
  EXPECT_EQ(At(screen, 0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(screen, 3, 2), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(screen, 4, 0), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(At(screen, 0, 3), (Pixel{0, 0, 0, 255}));
}

TEST(GlDeviceTest, ClearTakesComponentsAsAnEightBitTargetDoes) {
  GlDevice device(Headless(4, 4));
  device.Clear(-1.0f, 2.0f, std::nanf(""), 1.0f);
  EXPECT_TRUE(AllPixels(device.ReadScreen(), {0, 255, 0, 255}));
}

TEST(GlDeviceTest, PresentLeavesTheSurfaceAsItWas) {
  GlDevice device(Headless(16, 16));
  device.Clear(0.0f, 1.0f, 1.0f, 1.0f);
  device.Present();
  device.Present();
  EXPECT_TRUE(AllPixels(device.ReadScreen(), {0, 255, 255, 255}));
}

TEST(GlDeviceTest, UploadedTextureReadsBackIdentical) {
  GlDevice device(Headless(8, 8));
  const int32_t sizes[][2] = {{1, 1}, {3, 5}, {64, 64}, {257, 3}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
    std::shared_ptr<ITexture> texture = device.CreateTexture(size[0], size[1]);
    EXPECT_TRUE(AllPixels(texture->ReadPixels(), {0, 0, 0, 0}));
    const RgbaPixels pixels = Pattern(size[0], size[1]);
    texture->Upload(pixels);
    const RgbaPixels back = texture->ReadPixels();
    ASSERT_EQ(back.width, size[0]);
    ASSERT_EQ(back.height, size[1]);
    EXPECT_TRUE(ElementsEqual(back.data, pixels.data));
  }
}

TEST(GlDeviceTest, UploadOfAnotherSizeReplacesTheSize) {
  GlDevice device(Headless(8, 8));
  std::shared_ptr<ITexture> texture = device.CreateTexture(2, 2);
  const RgbaPixels pixels = Pattern(7, 3);
  texture->Upload(pixels);
  EXPECT_EQ(texture->Width(), 7);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_TRUE(ElementsEqual(texture->ReadPixels().data, pixels.data));
}

TEST(GlDeviceTest, ResizeScalesThePictureKeepingItsOrientation) {
  GlDevice device(Headless(8, 8));
  std::shared_ptr<ITexture> texture = device.CreateTexture(4, 4);
  texture->Upload(Quadrants(4, 4));

  // Doubled: away from the borders between quadrants every pixel keeps its colour.
  texture->Resize(8, 8);
  ASSERT_EQ(texture->Width(), 8);
  ASSERT_EQ(texture->Height(), 8);
  RgbaPixels big = texture->ReadPixels();
  ASSERT_EQ(big.width, 8);
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 3; ++x) {
      EXPECT_EQ(At(big, x, y), kQuadrant[0]);
      EXPECT_EQ(At(big, 7 - x, y), kQuadrant[1]);
      EXPECT_EQ(At(big, x, 7 - y), kQuadrant[2]);
      EXPECT_EQ(At(big, 7 - x, 7 - y), kQuadrant[3]);
    }
  }
  // Halved back to one pixel a quadrant.
  texture->Resize(2, 2);
  const RgbaPixels small = texture->ReadPixels();
  ASSERT_EQ(small.width, 2);
  ASSERT_EQ(small.height, 2);
  EXPECT_EQ(At(small, 0, 0), kQuadrant[0]);
  EXPECT_EQ(At(small, 1, 0), kQuadrant[1]);
  EXPECT_EQ(At(small, 0, 1), kQuadrant[2]);
  EXPECT_EQ(At(small, 1, 1), kQuadrant[3]);

  // A uniform picture stays uniform at any size.
  std::shared_ptr<ITexture> plain = device.CreateTexture(5, 5);
  RgbaPixels grey = Pattern(5, 5);
  for (int32_t i = 0; i < grey.data.Length(); ++i) grey.data[i] = (i % 4 == 3) ? 200 : 90;
  plain->Upload(grey);
  plain->Resize(37, 11);
  EXPECT_TRUE(AllPixels(plain->ReadPixels(), {90, 90, 90, 200}));
}

TEST(GlDeviceTest, SizesAndPixelDataAreChecked) {
  GlDevice device(Headless(8, 8));
  EXPECT_THROW(device.CreateTexture(0, 1), ArgumentOutOfRangeException);
  EXPECT_THROW(device.CreateTexture(1, -1), ArgumentOutOfRangeException);
  EXPECT_THROW(device.CreateTexture(GlTexture::MAX_SIDE + 1, 1), ArgumentOutOfRangeException);
  std::shared_ptr<ITexture> texture = device.CreateTexture(2, 2);
  RgbaPixels wrong = Pattern(2, 2);
  wrong.width = 3;
  EXPECT_THROW(texture->Upload(wrong), ArgumentException);
  RgbaPixels absent;
  absent.width = 1;
  absent.height = 1;
  EXPECT_THROW(texture->Upload(absent), ArgumentNullException);
  EXPECT_THROW(texture->Resize(0, 4), ArgumentOutOfRangeException);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_THROW(GlDevice(Headless(0, 10)), ArgumentOutOfRangeException);
  EXPECT_THROW(GlDevice(Headless(10, GlTexture::MAX_SIDE + 1)), ArgumentOutOfRangeException);
}

TEST(GlDeviceTest, TwoDevicesKeepTheirOwnContexts) {
  GlDevice a(Headless(4, 4));
  GlDevice b(Headless(6, 2));
  std::shared_ptr<ITexture> ta = a.CreateTexture(3, 3);
  std::shared_ptr<ITexture> tb = b.CreateTexture(3, 3);
  const RgbaPixels pa = Pattern(3, 3);
  const RgbaPixels pb = Quadrants(3, 3);
  // Each call follows one on the other device.
  a.Clear(1, 0, 0, 1);
  b.Clear(0, 0, 1, 1);
  ta->Upload(pa);
  EXPECT_TRUE(AllPixels(b.ReadScreen(), {0, 0, 255, 255}));
  tb->Upload(pb);
  EXPECT_TRUE(ElementsEqual(ta->ReadPixels().data, pa.data));
  EXPECT_TRUE(ElementsEqual(tb->ReadPixels().data, pb.data));
  EXPECT_TRUE(AllPixels(a.ReadScreen(), {255, 0, 0, 255}));
  tb->Resize(6, 6);
  EXPECT_TRUE(AllPixels(a.ReadScreen(), {255, 0, 0, 255}));
  EXPECT_EQ(At(tb->ReadPixels(), 0, 0), kQuadrant[0]);
}

TEST(GlDeviceTest, TextureOutlivingItsDeviceFailsCleanly) {
  std::shared_ptr<ITexture> texture;
  {
    GlDevice device(Headless(4, 4));
    texture = device.CreateTexture(5, 3);
  }
  EXPECT_EQ(texture->Width(), 5);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_THROW(texture->ReadPixels(), InvalidOperationException);
  EXPECT_THROW(texture->Upload(Pattern(5, 3)), InvalidOperationException);
  EXPECT_THROW(texture->Resize(2, 2), InvalidOperationException);
  texture.reset();

  // A new device after the old one works from scratch.
  GlDevice again(Headless(4, 4));
  again.Clear(0, 1, 0, 1);
  EXPECT_TRUE(AllPixels(again.ReadScreen(), {0, 255, 0, 255}));
}

TEST(GlDeviceTest, NoContextIsAnErrorNotACrash) {
  // A windowed device takes the video driver that the environment names.
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  GlContextOptions windowed = Headless(32, 32);
  windowed.headless = false;
  try {
    GlDevice device(windowed);
    ADD_FAILURE() << "a device was made without a video driver";
  } catch (const GraphicsDeviceException& e) {
    EXPECT_FALSE(e.Message().ToUtf8().empty());
  }
  // With no display and no driver named, SDL's fallback shows nothing: that
  // is no window either.
  unsetenv("SDL_VIDEODRIVER");
  const char* display = std::getenv("DISPLAY");
  const std::string keptDisplay = display ? display : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  try {
    GlDevice device(windowed);
    ADD_FAILURE() << "a window was made without a display";
  } catch (const GraphicsDeviceException& e) {
    EXPECT_NE(e.Message().ToUtf8().find("no display"), std::string::npos) << e.Message().ToUtf8();
  }
  if (display) setenv("DISPLAY", keptDisplay.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);

  // Nothing is left behind: the next device starts normally.
  GlDevice device(Headless(4, 4));
  device.Clear(1, 1, 1, 1);
  EXPECT_TRUE(AllPixels(device.ReadScreen(), {255, 255, 255, 255}));
}

TEST(GlDeviceTest, DeviceOnABackEndSharesItsScreen) {
  auto backend = std::make_shared<ardel::platform::GlRenderBackend>(Headless(8, 6));
  GlDevice device(backend);
  EXPECT_EQ(device.Width(), 8);
  EXPECT_EQ(device.Height(), 6);
  // What the drawing layer clears on the screen is what the device reads.
  backend->SetRenderTarget(nullptr);
  backend->Clear(true, true, true, {1, 0, 0, 1}, 1.0f, 0);
  EXPECT_TRUE(AllPixels(device.ReadScreen(), {255, 0, 0, 255}));
  // The device's clear and read are the screen's even while draws go elsewhere.
  std::shared_ptr<stage::ui::backend::IRenderTarget> target = backend->CreateRenderTarget(4, 4, 24);
  backend->SetRenderTarget(target);
  backend->Clear(true, false, false, {0, 0, 1, 1}, 1.0f, 0);
  device.Clear(0, 1, 0, 1);
  EXPECT_TRUE(AllPixels(device.ReadScreen(), {0, 255, 0, 255}));
  EXPECT_EQ(backend->ReadPixels(0, 0, 1, 1), (std::vector<uint8_t>{0, 0, 255, 255})) << "the target keeps its pixels";
  backend->SetRenderTarget(nullptr);
  // A new screen size reaches both.
  backend->ResizeScreen(5, 3);
  EXPECT_EQ(device.Width(), 5);
  EXPECT_EQ(device.ReadScreen().height, 3);
  EXPECT_THROW(backend->ResizeScreen(0, 3), ArgumentOutOfRangeException);
  EXPECT_EQ(device.Width(), 5);
}
