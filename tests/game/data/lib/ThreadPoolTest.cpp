// The bounded job pool and the resource list's atlas sizes and hints.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/base/Exceptions.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/ByteListOutputStream.h"
#include "game/data/lib/ThreadLoadResource.h"
#include "game/data/lib/ThreadPool.h"

namespace ardel::RuDoviRediro {
namespace {

// Runs jobs on the shared static pool and checks its limit, its counting and its error handling,
// then covers the resource list's size rules and the atlas hint data. Jobs capture test locals by
// reference, so a test has to wait until the pool is idle before it returns. This helper polls for
// that for some five seconds and then returns without reporting, leaving it to the checks after it
// to notice unfinished work. It reads GetWorkCount because IsWork throws once a job has failed.
void WaitIdle() {
  for (int32_t i = 0; i < 5000 && ThreadPool::GetWorkCount() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Runs first in this program: the pool's exceptions are never cleared.
TEST(ThreadPoolTest, JobsRunBoundedAndAreCounted) {
  ThreadPool::SetThreadCount(2);
  std::atomic<int32_t> running{0}, most{0}, done{0};
  std::atomic<bool> release{false};
  for (int32_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(ThreadPool::QueueThread([&](std::shared_ptr<java::lang::JObject>) {
      int32_t now = ++running;
      int32_t seen = most.load();
      // Raises the recorded maximum without a lock. A failed exchange reloads seen, so the loop
      // ends once this thread's number is stored or a larger one is already there.
      while (now > seen && !most.compare_exchange_weak(seen, now)) {
      }
      while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      --running;
      ++done;
    }));
  }
  // Waiting jobs count as work too: with the limit at 2 and no job released, the number is still
  // 6.
  EXPECT_EQ(ThreadPool::GetWorkCount(), 6);
  EXPECT_TRUE(ThreadPool::IsWork());
  // Gives surplus workers time to start, so that a broken limit shows up in most before the jobs
  // are released.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  release = true;
  int32_t count = 10;
  // Waits for the six jobs and adds them to the progress counter: 10 + 6 = 16.
  ThreadLoadResource::LoadWait(count, 6);
  EXPECT_EQ(count, 16);
  EXPECT_EQ(done.load(), 6);
  EXPECT_LE(most.load(), 2) << "never more workers than the limit";
  EXPECT_EQ(ThreadPool::GetWorkCount(), 0);
  EXPECT_FALSE(ThreadPool::IsWork());
  ThreadPool::SetThreadMin();
}

TEST(ThreadPoolTest, AThrowingJobIsCountedDoneAndItsErrorKept) {
  ASSERT_TRUE(ThreadPool::QueueThread(
      [](std::shared_ptr<java::lang::JObject>) { throw InvalidOperationException("atlas job failed"); }));
  WaitIdle();
  EXPECT_EQ(ThreadPool::GetWorkCount(), 0);
  EXPECT_THROW(ThreadPool::IsWork(), InvalidOperationException);
  // Rethrowing does not use the error up, and the list checked below still holds just one entry.
  EXPECT_THROW(ThreadPool::IsWork(), InvalidOperationException) << "also on every later call";
  ASSERT_EQ(ThreadPool::Exceptions().size(), 1u);
}

TEST(ThreadPoolTest, ManyCallersAddWhileWorkersRemove) {
  ThreadPool::SetThreadCount(4);
  std::atomic<int32_t> done{0};
  std::vector<std::thread> callers;
  for (int32_t c = 0; c < 4; ++c) {
    callers.emplace_back([&] {
      for (int32_t i = 0; i < 200; ++i) ThreadPool::QueueThread([&](std::shared_ptr<java::lang::JObject>) { ++done; });
    });
  }
  // The callers have to finish first; otherwise the count could touch 0 between two additions and
  // end the wait too early.
  for (std::thread& t : callers) t.join();
  WaitIdle();
  EXPECT_EQ(done.load(), 800);
  EXPECT_EQ(ThreadPool::GetWorkCount(), 0);
  ThreadPool::SetThreadMin();
}

TEST(ThreadPoolTest, ALoweredLimitStillRunsWhatIsQueued) {
  // Whether the wake-up reaches a surplus worker depends on timing, so one round could pass by
  // luck.
  for (int32_t round = 0; round < 10; ++round) {
    // Three workers exist, then the limit drops to one: the workers beyond
    // it must not take, or swallow the wake-up of, the next job.
    ThreadPool::SetThreadCount(3);
    std::atomic<int32_t> started{0};
    std::atomic<bool> release{false};
    for (int32_t i = 0; i < 3; ++i) {
      ThreadPool::QueueThread([&](std::shared_ptr<java::lang::JObject>) {
        ++started;
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      });
    }
    while (started.load() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    release = true;
    // The surplus workers must be idle before the limit drops, since the test is about who takes
    // the next job. It also keeps started and release alive until the jobs are done with them.
    WaitIdle();
    ThreadPool::SetThreadMin();
    std::atomic<bool> ran{false};
    ThreadPool::QueueThread([&](std::shared_ptr<java::lang::JObject>) { ran = true; });
    WaitIdle();
    ASSERT_TRUE(ran.load()) << "round " << round;
  }
}

TEST(ThreadPoolTest, ProcessorCountIsAskedOnce) {
  ThreadPool::SetThreadMax();
  const int32_t first = ThreadPool::ThreadMax();
  EXPECT_GE(first, 1);
  EXPECT_EQ(ThreadPool::ThreadCount(), first);
  ThreadPool::SetThreadMin();
  // Going down to the minimum and up again must give the same maximum as the first call.
  ThreadPool::SetThreadMax();
  EXPECT_EQ(ThreadPool::ThreadMax(), first);
  ThreadPool::SetThreadMin();
}

TEST(ThreadLoadResourceTest, AtlasSizesAreCheckedAndRounded) {
  struct Case {
    int32_t size, adjusted;
  };
  // Sizes round up to a power of two: 300 becomes 512 and 1025 becomes 2048. Zero and negative
  // sizes give 0.
  for (const Case& c : std::initializer_list<Case>{{256, 256}, {300, 512}, {1, 1}, {0, 0}, {-5, 0}, {1025, 2048}}) {
    EXPECT_EQ(ThreadLoadResource::AdjustImgSize(c.size), c.adjusted) << c.size;
  }
  Array<Array<int32_t>> list{Array<int32_t>{3, 300}, Array<int32_t>{4, -1}, Array<int32_t>{5, 1024}};
  ThreadLoadResource::Init(list, nullptr, nullptr);
  // Init writes the rounded size back into the caller's list. A size of -1 is a marker and stays
  // as it is.
  EXPECT_EQ(list[0][1], 512);
  EXPECT_EQ(list[1][1], -1);
  EXPECT_EQ(list[2][1], 1024);
  // 128 is a power of two, yet Init refuses it; the rounding function itself accepts even 1.
  EXPECT_THROW(ThreadLoadResource::Init(Array<Array<int32_t>>{Array<int32_t>{1, 128}}, nullptr, nullptr),
               ArgumentException);
  EXPECT_THROW(
      ThreadLoadResource::Init(Array<Array<int32_t>>{Array<int32_t>{1, -1}, Array<int32_t>{1, -1}}, nullptr, nullptr),
      ArgumentException);
  // The base comes first here, the reverse of Lib::Pow.
  EXPECT_EQ(ThreadLoadResource::pow(2, 10), 1024);
  EXPECT_EQ(ThreadLoadResource::pow(7, 0), 1);
}

TEST(ImageAtlasUtilTest, HintDataIsReadOnlyWhenItFitsTheList) {
  stage::io::ByteListOutputStream out;
  using stage::util::StreamUtil;
  StreamUtil::WriteInt(out, 1);
  StreamUtil::WriteInt(out, 2);
  StreamUtil::WriteString(out, u"2\n0,0\n1,0\n1\nicon.png,0,0,16,8,x");
  // The tail repeats the resource list the hints were made for: one row with id 7 and size 512.
  // Load compares it with the list it is given.
  StreamUtil::WriteInt(out, 1);
  StreamUtil::WriteInt(out, 7);
  StreamUtil::WriteInt(out, 512);
  ByteArray data = out.ToByteArray();

  Array<Array<int32_t>> list{Array<int32_t>{7, 512}};
  ASSERT_TRUE(ImageAtlasUtil::Load(data, list));
  ASSERT_EQ(ImageAtlasUtil::Hints().size(), 1u);
  EXPECT_EQ(ImageAtlasUtil::Hints()[0].ImgSize(), 2);
  EXPECT_EQ(ImageAtlasUtil::Hints()[0].imgInfoList[0].w, 16);
  EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex(u"icon.png"), 2);
  EXPECT_EQ(ImageAtlasUtil::GetAtlasIndex(u"other.png"), -1);
  // The same bytes are refused once the list asks for size 256, because the hints would describe
  // an atlas of another size.
  EXPECT_FALSE(ImageAtlasUtil::Load(data, Array<Array<int32_t>>{Array<int32_t>{7, 256}}));

  // The cuts end inside the first number, inside the second, shortly after the string begins, and
  // one byte before the end.
  for (int32_t cut : {1, 5, 12, data.Length() - 1}) {
    ByteArray part(cut);
    std::copy(data.begin(), data.begin() + cut, part.begin());
    EXPECT_FALSE(ImageAtlasUtil::Load(part, list)) << cut;
    // A failed load leaves no partial result, and the hints from the earlier good load are gone as
    // well.
    EXPECT_TRUE(ImageAtlasUtil::Hints().empty());
  }
  EXPECT_FALSE(ImageAtlasUtil::Load(ByteArray{0x7F, 0, 0, 0}, list)) << "a count beyond the data";
  EXPECT_FALSE(ImageAtlasUtil::Load(ByteArray(0), list));
}

}  // namespace
}  // namespace ardel::RuDoviRediro
