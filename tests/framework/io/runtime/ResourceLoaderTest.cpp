// The background resource loader: tasks fill fields with packs on a worker
// while the caller waits; progress; the first failure raised after all have
// run; replacing tasks; filled fields left alone; the field selector's
// messages; packs whose loading needs the UI thread; and packs read from the
// records of record store 1.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/io/reflect/ClassBuilder.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/ResourceLoader.h"
#include "framework/io/runtime/ResourceManager.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

namespace resource_loader_test {

using namespace ardel;
using ardel::stage::io::RecordStore;
using ardel::stage::ui::IApplication;
using ardel::stage::ui::ResourceManager;
using ardel::stage::ui::ResourcePackServices;
using ardel::stage::ui::TestHost;
using namespace ardel::stage::util;
using namespace storage_test;

namespace {

// Records which folders were loaded, on which thread, and fails for "broken".
class FakePacks : public ResourcePackServices {
 public:
  void Load(ResourceManager& pack, const String& directory, int32_t version) override {
    if (throughUiThread) {
      IApplication::RunOnUiThread([] {}, true);
    }
    std::lock_guard<std::mutex> hold(lock);
    loads.push_back(directory);
    versions.push_back(version);
    threads.push_back(std::this_thread::get_id());
    packs.push_back(&pack);
    if (directory == failing) throw IOException(String(u"cannot read ") + directory);
  }
  void Load(ResourceManager& pack, const ByteArray& bytes, int32_t version) override {
    std::lock_guard<std::mutex> hold(lock);
    archives.push_back(bytes);
    versions.push_back(version);
    packs.push_back(&pack);
  }
  std::mutex lock;
  std::vector<String> loads;
  std::vector<ByteArray> archives;
  std::vector<int32_t> versions;
  std::vector<std::thread::id> threads;
  std::vector<ResourceManager*> packs;
  String failing = u"broken";
  bool throughUiThread = false;
};

struct Images {
  static inline std::shared_ptr<ResourceManager> list_;
  static inline std::shared_ptr<ResourceManager> icons_;
  static inline std::shared_ptr<ResourceManager> maps_;
  std::shared_ptr<ResourceManager> pack_;
};

void RegisterOnce() {
  static const bool done = [] {
    ClassBuilder<Images>(u"LoaderGame", u"Game.Boot.Images")
        .StaticField(u"list_", &Images::list_)
        .StaticField(u"icons_", &Images::icons_)
        .StaticField(u"maps_", &Images::maps_, MemberFlags().NonPublic())
        .Field(u"pack_", &Images::pack_, MemberFlags().NonPublic())
        .Register();
    return true;
  }();
  (void)done;
}

std::shared_ptr<ResourceManager> NewPack() {
  return std::make_shared<ResourceManager>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

const FieldSelector LIST(u"Game.Boot.Images", u"list_", u"images.list_");
const FieldSelector ICONS(u"Game.Boot.Images", u"icons_", u"images.icons_");
const FieldSelector MAPS(u"Game.Boot.Images", u"maps_", u"images.maps_");
const FieldSelector PACK(u"Game.Boot.Images", u"pack_", u"boot.images.pack_");

// Every test gets a temporary data folder and asset root for the records.
class ResourceLoaderTest : public StorageFixture {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<ResourcePackServices> packsScope_;
  void SetUp() override {
    StorageFixture::SetUp();
    RegisterOnce();
    Service<ResourcePackServices>::Install(packs_);
    Images::list_ = nullptr;
    Images::icons_ = nullptr;
    Images::maps_ = nullptr;
    game_ = std::make_unique<TestHost>();
    game_->entryAssembly.name = u"LoaderGame";
  }
  void TearDown() override {
    game_.reset();
    StorageFixture::TearDown();
  }

  // Runs StartLoading on a thread of its own (not the shell's UI thread),
  // draining the UI queue meanwhile; answers the failure's message, if any.
  // The failure itself is kept in failure_.
  String StartOnWorker(ResourceLoader& loader) {
    std::atomic<bool> done{false};
    String failure;
    failure_ = nullptr;
    std::thread caller([&] {
      try {
        loader.StartLoading();
      } catch (const Exception& e) {
        failure = e.Message();
        failure_ = std::current_exception();
      }
      done.store(true);
    });
    while (!done.load()) {
      game_->DrainUiTasks();
      std::this_thread::yield();
    }
    caller.join();
    return failure;
  }

  std::shared_ptr<FakePacks> packs_ = std::make_shared<FakePacks>();
  std::unique_ptr<TestHost> game_;
  std::exception_ptr failure_;
};

TEST_F(ResourceLoaderTest, AnEmptyLoaderReportsNothingAndReturns) {
  ResourceLoader loader;
  EXPECT_EQ(loader.Progress(), 0);
  EXPECT_EQ(StartOnWorker(loader), String());
}

TEST_F(ResourceLoaderTest, OneFailingTaskOfThreeReports66AndRaisesItsFailure) {
  ResourceLoader loader;
  std::vector<String> ran;
  loader.Add(LIST, u"img/list.pack");
  loader.Add(ICONS, u"broken");
  loader.Add([&](const String& name) { ran.push_back(name); }, u"warm-up");

  EXPECT_EQ(StartOnWorker(loader), u"cannot read broken");
  EXPECT_EQ(loader.Progress(), 66);
  ASSERT_EQ(loader.Tasks().size(), 3u);
  EXPECT_EQ(loader.Tasks()[0]->State(), LoadTask::States::Complete);
  EXPECT_EQ(loader.Tasks()[1]->State(), LoadTask::States::Failure);
  EXPECT_NE(loader.Tasks()[1]->Error(), nullptr);
  EXPECT_EQ(loader.Tasks()[2]->State(), LoadTask::States::Complete);
  EXPECT_EQ(ran, std::vector<String>{u"warm-up"});
  ASSERT_NE(Images::list_, nullptr);
  EXPECT_EQ(Images::icons_, nullptr);
  EXPECT_EQ(packs_->loads, (std::vector<String>{u"img/list.pack", u"broken"}));
  EXPECT_EQ(packs_->versions, (std::vector<int32_t>{3, 3}));
  // Not on the caller's thread, and all on one worker.
  EXPECT_NE(packs_->threads[0], std::this_thread::get_id());
  EXPECT_EQ(packs_->threads[0], packs_->threads[1]);

  // A second run loads only the failed task.
  packs_->failing = String();
  EXPECT_EQ(StartOnWorker(loader), String());
  EXPECT_EQ(loader.Progress(), 100);
  EXPECT_EQ(packs_->loads, (std::vector<String>{u"img/list.pack", u"broken", u"broken"}));
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(loader.Tasks()[1]->Error(), nullptr);
}

TEST_F(ResourceLoaderTest, ATaskForTheSameFieldOrNameReplacesTheFirstInPlace) {
  ResourceLoader loader;
  loader.Add(LIST, u"first");
  loader.Add([](const String&) {}, u"step");
  loader.Add(ICONS, u"icons");
  loader.Add(LIST, u"second");
  int calls = 0;
  loader.Add([&](const String&) { ++calls; }, u"step");
  ASSERT_EQ(loader.Tasks().size(), 3u);
  EXPECT_EQ(loader.Tasks()[0]->ResDirectory, u"second");
  EXPECT_EQ(StartOnWorker(loader), String());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(packs_->loads, (std::vector<String>{u"second", u"icons"}));
}

TEST_F(ResourceLoaderTest, AFilledFieldIsNotLoadedAgain) {
  auto existing = NewPack();
  Images::list_ = existing;
  ResourceLoader loader;
  loader.Add(LIST, u"img");
  EXPECT_EQ(StartOnWorker(loader), String());
  EXPECT_EQ(loader.Tasks()[0]->State(), LoadTask::States::Complete);
  EXPECT_EQ(Images::list_, existing);
  EXPECT_TRUE(packs_->loads.empty());
}

TEST_F(ResourceLoaderTest, InstanceFieldsAndGivenPackObjects) {
  auto images = std::make_shared<Images>();
  auto given = NewPack();
  ResourceLoader loader;
  loader.Add(PACK, u"boot", images);
  loader.Add(
      std::make_shared<LoadTask>(&ResourceLoader::GetField(ObjectRef(), MAPS), String(u"maps"), ObjectRef(), given));
  EXPECT_EQ(StartOnWorker(loader), String());
  ASSERT_NE(images->pack_, nullptr);
  EXPECT_EQ(Images::maps_, given);
  EXPECT_EQ(packs_->packs[1], given.get());
}

TEST_F(ResourceLoaderTest, PacksMayLoadThroughTheUiThread) {
  packs_->throughUiThread = true;
  ResourceLoader loader;
  loader.Add(LIST, u"a");
  loader.Add(ICONS, u"b");
  EXPECT_EQ(StartOnWorker(loader), String());
  EXPECT_EQ(loader.Progress(), 100);
}

TEST_F(ResourceLoaderTest, TheUiThreadOfARunningShellIsRefused) {
  ResourceLoader loader;
  loader.Add(LIST, u"a");
  EXPECT_THROW(loader.StartLoading(), InvalidOperationException);
  EXPECT_EQ(loader.Tasks()[0]->State(), LoadTask::States::None);
  // Without a shell every thread counts as the UI thread and work runs at once.
  game_.reset();
  loader.StartLoading();
  EXPECT_EQ(loader.Progress(), 100);
}

TEST_F(ResourceLoaderTest, RecordTasksLoadThePayloadOfARecordOfStoreOne) {
  const ByteArray archive = Bytes({'A', 'R', 'C', 0, 1, 2, 0xFF});
  RecordStore::WriteRecord(1, 2, archive);
  auto given = NewPack();
  ResourceLoader loader;
  loader.Add(LIST, 2);
  loader.Add(ICONS, 2, ObjectRef(), given);
  EXPECT_EQ(StartOnWorker(loader), String());
  EXPECT_EQ(loader.Progress(), 100);
  EXPECT_TRUE(packs_->loads.empty());
  ASSERT_EQ(packs_->archives.size(), 2u);
  // The payload, without its check value and unscrambled.
  EXPECT_TRUE(ElementsEqual(packs_->archives[0], archive));
  EXPECT_TRUE(ElementsEqual(packs_->archives[1], archive));
  EXPECT_EQ(packs_->versions, (std::vector<int32_t>{3, 3}));
  ASSERT_NE(Images::list_, nullptr);
  EXPECT_EQ(packs_->packs[0], Images::list_.get());
  EXPECT_EQ(Images::icons_, given);
  EXPECT_EQ(packs_->packs[1], given.get());
}

TEST_F(ResourceLoaderTest, TheResourceStoreHandsOverItsPackagedArchiveRaw) {
  PutAsset("Data/system.dat", "raw archive");
  RecordStore::SetResourceFiles(Array<String>{u"system"});
  ResourceLoader loader;
  loader.Add(LIST, 0);
  EXPECT_EQ(StartOnWorker(loader), String());
  ASSERT_EQ(packs_->archives.size(), 1u);
  EXPECT_TRUE(ElementsEqual(packs_->archives[0], BytesOf("raw archive")));
  EXPECT_NE(Images::list_, nullptr);
}

TEST_F(ResourceLoaderTest, ADamagedRecordFailsItsOwnTaskOnly) {
  RecordStore::WriteRecord(1, 4, Bytes({9}));
  WriteFileText(RecordFolder() / "1005", "bad");  // too short for its check value
  ResourceLoader loader;
  loader.Add(LIST, 5);
  loader.Add(ICONS, 4);
  StartOnWorker(loader);
  ASSERT_NE(failure_, nullptr);
  EXPECT_THROW(std::rethrow_exception(failure_), IllegalFileException);
  EXPECT_EQ(loader.Tasks()[0]->State(), LoadTask::States::Failure);
  EXPECT_EQ(loader.Tasks()[1]->State(), LoadTask::States::Complete);
  EXPECT_EQ(Images::list_, nullptr);
  ASSERT_EQ(packs_->archives.size(), 1u);
  EXPECT_TRUE(ElementsEqual(packs_->archives[0], Bytes({9})));
}

TEST_F(ResourceLoaderTest, SelectorsNameTheirMissingPart) {
  auto message = [](const FieldSelector& s) {
    try {
      ResourceLoader::GetField(ObjectRef(), s);
    } catch (const Exception& e) {
      return e.Message();
    }
    return String(u"(found)");
  };
  EXPECT_EQ(message(FieldSelector(u"Game.Boot.Images", u"missing_")), u"見つかりません");
  EXPECT_EQ(message(FieldSelector(u"Game.Boot.Images", u"pack_", u"images.pack_")),
            u"images を引数 obj に渡して下さい。");
  EXPECT_EQ(message(PACK), u"images を引数 obj に渡して下さい。");
  EXPECT_EQ(message(FieldSelector(u"Game.Boot.Images", u"pack_")), u"this を引数 obj に渡して下さい。");
  EXPECT_EQ(message(FieldSelector(u"Game.Boot.Other", u"pack_")), u"クラスが見つかりません:Game.Boot.Other");
  EXPECT_EQ(message(MAPS), u"(found)");  // non-public static fields are found too
  // The class must be in the game's module.
  game_->entryAssembly.name = u"OtherGame";
  EXPECT_EQ(message(LIST), u"クラスが見つかりません:Game.Boot.Images");
}

}  // namespace

}  // namespace resource_loader_test
