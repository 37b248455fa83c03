// Hosted game modules: the root state, boot by registered module only, record
// keys, the system-record transfer and the static-field backup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/base/Service.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/reflect/Scene.h"
#include "framework/io/runtime/ApplicationManager.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/HostingServices.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "tests/framework/io/runtime/RecordingLog.h"

namespace application_manager_test {

namespace {

namespace fs = std::filesystem;
using ardel::Array;
using ardel::ByteArray;
using ardel::FieldTable;
using ardel::ScopedService;
using ardel::String;
using ardel::stage::Config;
using ardel::stage::io::RecordStore;
using ardel::stage::ui::ApplicationManager;
using ardel::stage::ui::BootFlags;
using ardel::stage::ui::BootFlagsExtension;
using ardel::stage::ui::HostedModule;
using ardel::stage::ui::HostingServices;
using ardel::stage::ui::IContainerPlugin;
using ardel::stage::util::Encrypter;
using ardel::stage::util::Scene;

ByteArray Key(uint8_t seed) {
  ByteArray k(16);
  for (int i = 0; i < 16; ++i) k[i] = static_cast<uint8_t>(seed * 7 + i);
  return k;
}

class KeyPlugin : public IContainerPlugin {
 public:
  explicit KeyPlugin(ByteArray key) : key_(std::move(key)) {}
  std::map<String, ardel::java::util::Object> GetGamePlayData(const Array<String>& args) override {
    std::map<String, ardel::java::util::Object> data;
    data[u"args"] = ardel::java::util::Object(args.Length());
    data[u"folder"] = ardel::java::util::Object(Config::ROOT_FOLDER);
    return data;
  }
  ByteArray GetEncryptionKey() override {
    ++calls;
    return key_;
  }
  static inline int calls = 0;

 private:
  ByteArray key_;
};

HostedModule Module(const char16_t* name, ByteArray key) {
  HostedModule m;
  m.name = name;
  m.containerPlugin = [key] { return std::make_shared<KeyPlugin>(key); };
  return m;
}

// The host's side of a boot, recorded.
class FakeHosting : public HostingServices {
 public:
  std::vector<std::string> calls;
  void DestroyOffscreens() override { calls.push_back("offscreens"); }
  void DestroyApplication(const std::shared_ptr<ardel::stage::util::GameObject>&) override {
    calls.push_back("destroy");
  }
  MainFactory RunningApplication(const std::shared_ptr<ardel::stage::util::GameObject>&) override {
    return [this] {
      calls.push_back("root main");
      return std::shared_ptr<ardel::stage::util::Component>();
    };
  }
  void AttachApplication(const std::shared_ptr<ardel::stage::util::GameObject>&, const MainFactory& create) override {
    calls.push_back("attach");
    create();
  }
  void ReleaseAllResource() override { calls.push_back("release"); }
};

// An independent big-endian transfer block.
ByteArray Transfer(const std::vector<std::string>& records, int32_t count) {
  std::string b;
  auto put = [&b](int32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<char>((static_cast<uint32_t>(v) >> s) & 0xFF));
  };
  put(count);
  for (const std::string& r : records) {
    put(static_cast<int32_t>(r.size()));
    b += r;
  }
  return ByteArray::FromRange(b.begin(), b.end());
}
std::string Text(const ByteArray& a) { return std::string(a.begin(), a.end()); }

class ApplicationManagerTest : public ::testing::Test {
 protected:
  fs::path root_;
  std::shared_ptr<ardel::testing::RecordingLog> log_;
  void SetUp() override {
    log_ = ardel::testing::RecordingLog::Install();
    ApplicationManager::Reset();
    RecordStore::ResetToDefaults();
    char pattern[] = "/tmp/ardel-hosted-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    ardel::stage::io::DataFolder::Set(root_);
    Encrypter::SetEncryptionKey(Key(1));
    RecordStore::Setup();
  }
  void TearDown() override {
    ApplicationManager::Reset();
    Scene::Clear();
    RecordStore::ResetToDefaults();
    ardel::stage::io::DataFolder::Set({});
    Encrypter::SetEncryptionKey(ByteArray(1));
    ardel::testing::RecordingLog::Remove();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  bool Logged(const std::string& part) {
    for (const std::string& e : log_->Entries()) {
      if (e.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(ApplicationManagerTest, WithoutAHostedModuleTheApplicationIsTheRoot) {
  EXPECT_TRUE(ApplicationManager::IsRootApplication());
  EXPECT_EQ(ApplicationManager::currentAssemblyName(), String(ApplicationManager::ROOT_ASSEMBLY_NAME));
  EXPECT_EQ(ApplicationManager::BootFlag(), BootFlags::Default);
  EXPECT_TRUE(BootFlagsExtension::HasFlag(BootFlags::AdMob | BootFlags::BackToRoot, BootFlags::BackToRoot));
  EXPECT_FALSE(BootFlagsExtension::HasFlag(BootFlags::AdMob, BootFlags::AdMob | BootFlags::BackToRoot));
}

TEST_F(ApplicationManagerTest, BootTakesOnlyRegisteredModulesAndReturnsToTheRoot) {
  auto hosting = std::make_shared<FakeHosting>();
  ScopedService<HostingServices> scope(hosting);
  EXPECT_THROW(ApplicationManager::Boot(u"Mini", BootFlags::Default), ardel::InvalidOperationException);

  Scene::Create(u"Main");
  // Back to the root before any hosted game: only the flags and argument.
  ApplicationManager::Boot(u"", 7, BootFlags::Default);
  EXPECT_EQ(ApplicationManager::BootArg(), 7);
  EXPECT_TRUE(BootFlagsExtension::HasFlag(ApplicationManager::BootFlag(), BootFlags::BackToRoot));
  EXPECT_EQ(hosting->calls, (std::vector<std::string>{"offscreens"}));
  EXPECT_TRUE(ApplicationManager::IsRootApplication());

  try {
    ApplicationManager::Boot(u"../Mini", BootFlags::Default);
    FAIL() << "a module that is not registered booted";
  } catch (const ardel::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), String(u"「../Mini」のDLLが見つかりません。"));
  }
  EXPECT_THROW(ApplicationManager::RegisterModule(Module(u"../Mini", Key(2))), ardel::ArgumentException);

  HostedModule mini = Module(u"Mini", Key(2));
  mini.createMain = [] { return std::shared_ptr<ardel::stage::util::Component>(); };
  ApplicationManager::RegisterModule(mini);
  hosting->calls.clear();
  ApplicationManager::Boot(u"Mini", 3, BootFlags::AdMob);
  EXPECT_FALSE(ApplicationManager::IsRootApplication());
  EXPECT_EQ(ApplicationManager::currentAssemblyName(), String(u"Mini"));
  EXPECT_EQ(Config::ROOT_FOLDER, String(u"Mini/"));
  EXPECT_TRUE(Config::ADMOB_ENABLE);
  EXPECT_EQ(hosting->calls, (std::vector<std::string>{"offscreens", "destroy", "release", "attach"}));

  hosting->calls.clear();
  ApplicationManager::Boot(String(), BootFlags::Default);
  EXPECT_TRUE(ApplicationManager::IsRootApplication());
  EXPECT_EQ(Config::ROOT_FOLDER, String(u""));
  EXPECT_EQ(hosting->calls, (std::vector<std::string>{"offscreens", "destroy", "release", "attach", "root main"}));
}

TEST_F(ApplicationManagerTest, RegisteringAKeyTwiceKeepsTheFirst) {
  ApplicationManager::RegisterModule(Module(u"Mini", Key(2)));
  ApplicationManager::RegisterEncryptionKey(u"Mini");
  ApplicationManager::RegisterEncryptionKey(u"Mini", Key(3));
  ApplicationManager::RegisterEncryptionKey(u"Mini");
  EXPECT_EQ(ApplicationManager::GetEncryptionKey(u"Mini").ToVector(), Key(2).ToVector());
  EXPECT_EQ(KeyPlugin::calls, 1);

  ApplicationManager::RegisterEncryptionKey(u"Other", Key(4));
  ApplicationManager::RegisterEncryptionKey(u"Other", Key(5));
  EXPECT_EQ(ApplicationManager::GetEncryptionKey(u"Other").ToVector(), Key(4).ToVector());
  ApplicationManager::RegisterEncryptionKey(u"  ", Key(6));
  EXPECT_TRUE(ApplicationManager::GetEncryptionKey(u"  ").IsNull());
  EXPECT_EQ(ApplicationManager::SearchKeyAssembly(Key(4)), String(u"Other"));
  EXPECT_TRUE(ApplicationManager::SearchKeyAssembly(Key(9)).IsNull());
  // The plugin call leaves the global key as it was.
  Encrypter::SetEncryptionKey(Key(1));
  ApplicationManager::RegisterModule(Module(u"Third", Key(8)));
  ApplicationManager::RegisterEncryptionKey(u"Third");
  const std::string abc = "abc";
  ByteArray probe = ByteArray::FromRange(abc.begin(), abc.end());
  ByteArray expected = probe.Clone();
  Encrypter::Encode(expected, Key(1));
  Encrypter::Encode(probe);
  EXPECT_EQ(probe.ToVector(), expected.ToVector());
}

TEST_F(ApplicationManagerTest, TheTransferBlockRoundTripsAndRestoresTheRootState) {
  ApplicationManager::RegisterModule(Module(u"Mini", Key(2)));
  ApplicationManager::RegisterEncryptionKey(u"Mini");
  const ByteArray block = Transfer({"system", "", "slot one"}, 3);
  ApplicationManager::WriteSystemRecord(u"Mini", block);
  EXPECT_EQ(Config::ROOT_FOLDER, String(u""));
  EXPECT_TRUE(fs::is_regular_file(root_ / "rs" / "Mini" / "0000"));

  ByteArray back = ApplicationManager::ReadSystemRecord(u"Mini");
  EXPECT_EQ(Text(back), Text(block));
  // The records are stored under the module's key, not the global one.
  EXPECT_EQ(Text(RecordStore::OpenRecordStore(0, u"Mini", Key(2))->ReadRecord(2)), "slot one");
  EXPECT_THROW(RecordStore::OpenRecordStore(0, u"Mini", Key(1))->ReadRecord(0),
               ardel::stage::util::IllegalFileException);

  // No plugin: nothing.
  EXPECT_TRUE(ApplicationManager::ReadSystemRecord(u"Nobody").IsNull());
}

TEST_F(ApplicationManagerTest, ABadTransferBlockFailsAndWritesNothing) {
  ApplicationManager::RegisterModule(Module(u"Mini", Key(2)));
  struct Case {
    const char* what;
    ByteArray data;
  };
  ByteArray longLength = Transfer({"ab"}, 1);
  longLength[7] = 50;  // the length says 50, two bytes follow
  const Case cases[] = {
      {"negative count", Transfer({}, -1)},     {"count beyond the bytes", Transfer({"a"}, 2)},
      {"huge count", Transfer({}, 0x7FFFFFFF)}, {"length beyond the bytes", longLength},
      {"truncated count", ByteArray({0, 0})},   {"negative length", Transfer({}, 1 /* then a negative length */)},
  };
  for (const Case& c : cases) {
    ByteArray data = c.data;
    if (std::string(c.what) == "negative length") {
      std::vector<uint8_t> v = data.ToVector();
      v.insert(v.end(), {0xFF, 0xFF, 0xFF, 0xFE});
      data = ByteArray::FromVector(v);
    }
    EXPECT_THROW(ApplicationManager::WriteSystemRecord(u"Mini", data), ardel::IOException) << c.what;
    EXPECT_FALSE(fs::exists(root_ / "rs" / "Mini" / "0000")) << c.what;
    EXPECT_EQ(Config::ROOT_FOLDER, String(u"")) << c.what;
  }
}

TEST_F(ApplicationManagerTest, ARecordUnderAnotherRegisteredKeyIsReadByTryingTheKeysInOrder) {
  ApplicationManager::RegisterModule(Module(u"Mini", Key(2)));  // its key is never registered
  ApplicationManager::RegisterEncryptionKey(u"First", Key(4));
  ApplicationManager::RegisterEncryptionKey(u"Second", Key(5));
  RecordStore::OpenRecordStore(0, u"Mini", Key(5))->WriteRecord(0, ByteArray::FromVector({1, 2, 3}));

  ByteArray back = ApplicationManager::ReadSystemRecord(u"Mini");
  EXPECT_EQ(Text(back), Text(Transfer({std::string("\x01\x02\x03")}, 1)));
  EXPECT_TRUE(Logged("[ApplicationManager.ReadSystemRecord] Mini「Second」の暗号化キーが適用されていました。"));
  // The global key is the one from before the call.
  ByteArray probe = ByteArray::FromVector({9, 9});
  ByteArray expected = probe.Clone();
  Encrypter::Encode(expected, Key(1));
  Encrypter::Encode(probe);
  EXPECT_EQ(probe.ToVector(), expected.ToVector());

  // No key reads it: the store's decoding error, and the root state is back.
  RecordStore::OpenRecordStore(0, u"Mini", Key(9))->WriteRecord(0, ByteArray::FromVector({1}));
  EXPECT_THROW(ApplicationManager::ReadSystemRecord(u"Mini"), ardel::stage::util::IllegalFileException);
  EXPECT_EQ(Config::ROOT_FOLDER, String(u""));
}

TEST_F(ApplicationManagerTest, BeginWithTheRootNameUsesTheEmptyRootFolder) {
  HostedModule root = Module(u"", Key(2));
  ApplicationManager::SetRootModule(root);
  Config::ROOT_FOLDER = u"Before/";
  ASSERT_TRUE(ApplicationManager::BeginContainerPlugin(ApplicationManager::ROOT_ASSEMBLY_NAME));
  EXPECT_EQ(Config::ROOT_FOLDER, String(u""));
  ApplicationManager::EndAssemblyCall();
  EXPECT_EQ(Config::ROOT_FOLDER, String(u"Before/"));

  ApplicationManager::RegisterModule(Module(u"Mini", Key(2)));
  auto data = ApplicationManager::GetGamePlayData(u"Mini", Array<String>(2));
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ((*data)[u"folder"].Cast<String>(), String(u"Mini/"));
  EXPECT_EQ(Config::ROOT_FOLDER, String(u"Before/"));
  EXPECT_FALSE(ApplicationManager::GetGamePlayData(u"Nobody", Array<String>(0)).has_value());
  EXPECT_TRUE(Logged("[ApplicationManager.GetContainerPlugin] アセンブリ Nobody の読み込みに失敗しました。"));
}

TEST_F(ApplicationManagerTest, RestoredStaticArraysAreFreshCopies) {
  static Array<int32_t> table;
  static int32_t counter;
  table = Array<int32_t>({1, 2, 3});
  counter = 5;
  HostedModule root;
  root.staticFields.emplace_back(u"Game",
                                 std::make_shared<FieldTable>(FieldTable{{u"table", &table}, {u"counter", &counter}}));
  ApplicationManager::SetRootModule(root);
  EXPECT_FALSE(ApplicationManager::CheckBackupedStaticFields(String()));
  ApplicationManager::RestoreStaticFields(String());  // no backup: nothing
  EXPECT_EQ(counter, 5);

  ApplicationManager::BackupStaticFields(String());
  EXPECT_TRUE(ApplicationManager::CheckBackupedStaticFields(String()));
  table[0] = 100;
  counter = 6;
  ApplicationManager::RestoreStaticFields(String());
  EXPECT_EQ(table[0], 1);
  EXPECT_EQ(counter, 5);
  table[1] = 200;
  ApplicationManager::RestoreStaticFields(String());
  EXPECT_EQ(table[1], 2);
}

}  // namespace

}  // namespace application_manager_test
