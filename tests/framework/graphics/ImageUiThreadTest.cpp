// Texture work of pictures runs on the UI thread: a picture created, loaded
// or read from a worker thread waits while the UI thread runs the work.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/base/Service.h"
#include "framework/graphics/Image.h"
#include "framework/io/services/UiThreadServices.h"
#include "tests/support/QueueUiThread.h"

using namespace ardel;
using namespace ardel::stage::ui;
using ardel::testing::QueueUiThread;

TEST(ImageUiThreadTest, AWorkerWaitsWhileTheUiThreadMakesAndReadsTheTexture) {
  auto ui = std::make_shared<QueueUiThread>();
  ScopedService<UiThreadServices> installed(ui);
  std::shared_ptr<Image> made;
  int32_t pixel = 0;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    made = Image::CreateImage(2, 2, Image::Format::ARGB32, Image::Filter::Point);
    made->SetARGBPixels(0, 0, 1, 1, Array<int32_t>{static_cast<int32_t>(0xFF010203u)}, 0);
    pixel = made->GetARGBPixels(0, 0, 1, 1, Array<int32_t>(), 0)[0];
    done.store(true);
  });
  int ran = 0;
  while (!done.load()) ran += ui->Drain();
  worker.join();
  ASSERT_TRUE(made);
  EXPECT_EQ(ran, 3);  // creation, the write and the read each ran on this thread
  EXPECT_EQ(static_cast<uint32_t>(pixel), 0xFF010203u);
}

TEST(ImageUiThreadTest, AnAsynchronousCreationFillsThePictureOnTheUiThreadLater) {
  auto ui = std::make_shared<QueueUiThread>();
  ScopedService<UiThreadServices> installed(ui);
  Image::asyncImageTime_ = 0;
  std::atomic<bool> ranOnUi{false};
  const std::thread::id uiThread = std::this_thread::get_id();
  std::shared_ptr<Image> picture = Image::CreateAsyncImage([&] {
    ranOnUi = std::this_thread::get_id() == uiThread;
    auto made = Image::CreateImage(3, 2, Image::Format::ARGB32, Image::Filter::Point);
    made->SetName(u"later");
    return made;
  });
  EXPECT_EQ(picture->GetWidth(), 0);  // empty at once
  EXPECT_FALSE(picture->GetImage());
  for (int i = 0; i < 5000 && !picture->GetImage(); ++i) {
    ui->Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(picture->GetImage());
  EXPECT_TRUE(ranOnUi.load());
  EXPECT_EQ(picture->GetWidth(), 3);
  EXPECT_EQ(picture->GetName(), String(u"later"));
  // The worker (detached, not ours to join) only notes its time after the UI work.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
