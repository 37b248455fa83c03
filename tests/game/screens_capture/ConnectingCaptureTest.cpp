// The connecting wait in the running program (headless host, real packs):
// while a transmission's work runs, its form draws the library pack's
// backdrop and spinner at the middle of the game area, at half size and
// turned a step every other frame (connecting.png is kept to be looked at).
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <thread>

#include "game/services/HttpForm.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace connecting_capture_test {

// The work waits until the test lets it go (or a minute has passed), so that
// the wait shows for as long as the capture runs.
std::atomic<bool> released{false};

class WaitingForm : public HttpForm {
 public:
  WaitingForm()
      : HttpForm(
            [](HttpForm&, ResultData&) {
              const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
              while (!released.load() && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
            },
            nullptr) {}
  ~WaitingForm() override { released.store(true); }
  // The form stays with the screens once the program's run has ended, so
  // the test lets its work go and waits for it there.
  void Release() {
    released.store(true);
    JoinWorker();
  }
};

class ConnectingCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  ConnectingCaptureTest() : ProgramFolderTest("connecting-capture") {}
};

TEST_F(ConnectingCaptureTest, TheWaitShowsARoundBackdropAndASpinnerOfFadingDots) {
  released.store(false);
  std::shared_ptr<WaitingForm> form;
  const auto p = ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(
      folder_, [&form] { return form = std::make_shared<WaitingForm>(); }, "connecting.png", 30));
  if (form) form->Release();
  ASSERT_EQ(p.width, 640) << "nothing was captured";
  const auto rgb = [&p](int32_t x, int32_t y) {
    const int32_t i = static_cast<int32_t>(p.Offset(x, y));
    return std::array<int32_t, 3>{p.data[i], p.data[i + 1], p.data[i + 2]};
  };
  const auto light = [&](int32_t x, int32_t y) {
    const auto c = rgb(x, y);
    return c[0] + c[1] + c[2];
  };
  // The game area is 320 x 240 drawn at twice its size, the spinner at half
  // size: one picture pixel is one screen pixel, and the middle is the
  // screen's. The backdrop is a blue-black disc 40 across: tinted at its
  // middle and 19 pixels out each way, not 21 out nor at its box's corners.
  constexpr int32_t cx = 320, cy = 240;
  const auto tinted = [&](int32_t x, int32_t y) {
    const auto c = rgb(x, y);
    return c[2] - c[0] >= 12;
  };
  const int32_t middle = light(cx, cy);
  EXPECT_TRUE(tinted(cx, cy)) << "the backdrop's middle";
  for (const auto& [dx, dy] : {std::pair{19, 0}, std::pair{-19, 0}, std::pair{0, 19}, std::pair{0, -19}}) {
    EXPECT_TRUE(tinted(cx + dx, cy + dy)) << dx << "," << dy << ": inside the disc";
    EXPECT_FALSE(tinted(cx + dx * 21 / 19, cy + dy * 21 / 19)) << dx << "," << dy << ": past its edge";
  }
  for (const auto& [dx, dy] : {std::pair{18, 18}, std::pair{-18, 18}, std::pair{18, -18}, std::pair{-18, -18}}) {
    EXPECT_FALSE(tinted(cx + dx, cy + dy)) << dx << "," << dy << ": the disc is round";
  }
  // The dots: twelve on a circle 14 pixels out, one every 30 degrees; the
  // brightest is white and the others fade, so the ring holds several
  // brightnesses and each dot is lighter than the backdrop.
  std::set<int32_t> levels;
  int32_t brightest = 0, lit = 0;
  for (int32_t k = 0; k < 12; ++k) {
    const double a = k * 30.0 * 3.14159265358979 / 180.0;
    const int32_t x = cx + static_cast<int32_t>(std::lround(14 * std::sin(a)));
    const int32_t y = cy - static_cast<int32_t>(std::lround(14 * std::cos(a)));
    const int32_t l = light(x, y);
    lit += l > middle + 40;
    brightest = std::max(brightest, l);
    levels.insert(l / 24);
  }
  EXPECT_EQ(lit, 12) << "every dot shows over the backdrop";
  EXPECT_GT(brightest, 700) << "the leading dot is white";
  EXPECT_GE(levels.size(), 5u) << "the dots fade behind the leading one";
}

}  // namespace connecting_capture_test
