// Field snapshots: which fields are kept, how changed ones are put back (texts,
// arrays as copies, nulls of other types, a resource pack disposed first), the
// "[RESTORE FIELDS]" log entry, object snapshots and the whole game module.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/app/TestHost.h"
#include "framework/io/reflect/ClassBuilder.h"
#include "framework/io/reflect/FieldInitializer.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/ResourceManager.h"

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::ui::ResourceManager;
using ardel::stage::ui::ResourcePackServices;
using ardel::stage::ui::TestHost;
using ardel::stage::util::ClassBuilder;
using ardel::stage::util::DebugLogSink;
using ardel::stage::util::FieldInitializer;
using ardel::stage::util::Log;
using ardel::stage::util::MemberFlags;
using ardel::stage::util::ReflectedType;

namespace {

// Takes snapshots of static settings and of player objects through FieldInitializer, changes the
// fields and checks what comes back and what is logged. Both classes are registered once per
// process under the module SnapGame, while the fixture resets the static fields, the
// configuration, the log sink and the pack service for each test. Log entries end up in
// RecordingSink and pack disposals in CountingLoader. Execute saves when there is no snapshot yet
// and restores when there is one; BackupFields and RestoreFields do one half each.
class RecordingSink : public DebugLogSink {
 public:
  void Write(const String& entry) override {
    // The lock covers writers alone. The tests read entries without it, so a test that logs from
    // another thread must join that thread before reading.
    std::lock_guard<std::mutex> hold(lock_);
    entries.push_back(entry);
  }
  std::mutex lock_;
  std::vector<String> entries;
};

class CountingLoader : public ResourcePackServices {
 public:
  // Counts the request and leaves the manager untouched, since the pack test builds its manager
  // from null pointers.
  void Dispose(ResourceManager&) override { ++disposed; }
  int disposed = 0;
};

// Stands for a type that is neither text, number nor array: a snapshot keeps such a field if it is
// null and leaves it out if it holds an object.
struct Marker {
  int32_t id = 0;
};

// Static settings of a game class.
struct Settings {
  static inline int32_t count_ = 3;
  static inline String name_ = u"abc";
  static inline Array<int32_t> levels_ = {1, 2, 3};
  static inline std::shared_ptr<Marker> marker_;
  // SetUp gives this field an object before each test, which keeps it out of the snapshot.
  static inline std::shared_ptr<Marker> keptMarker_;
  // Registered as read-only, and for that reason never put back.
  static inline int32_t fixed_ = 9;
  static inline float ratio_ = 0.0f;
  static inline std::shared_ptr<ResourceManager> pack_;
};

// An object of a game class.
struct Player {
  int32_t hp_ = 10;
  bool alive_ = true;
  Array<String> tags_ = {u"a", u"b"};
  double speed_ = 1.5;
};

// Null until RegisterOnce has run. The tests dereference it, which works because SetUp registers
// first.
const ReflectedType* settingsType = nullptr;

void RegisterOnce() {
  // The static initializer runs the lambda on the first call alone. The registry refuses a class
  // it already holds, so registering again for each test would throw.
  static const bool done = [] {
    // The log lists changed fields in this order, count_ before name_. count_ is registered as
    // non-public and is saved and restored all the same.
    settingsType = &ClassBuilder<Settings>(u"SnapGame", u"Game.State.Settings")
                        .StaticField(u"count_", &Settings::count_, MemberFlags().NonPublic())
                        .StaticField(u"name_", &Settings::name_)
                        .StaticField(u"levels_", &Settings::levels_)
                        .StaticField(u"marker_", &Settings::marker_)
                        .StaticField(u"keptMarker_", &Settings::keptMarker_)
                        .StaticField(u"fixed_", &Settings::fixed_, MemberFlags().ReadOnly())
                        .StaticField(u"ratio_", &Settings::ratio_)
                        .StaticField(u"pack_", &Settings::pack_)
                        .Register();
    ClassBuilder<Player>(u"SnapGame", u"Game.State.Player")
        .Field(u"hp_", &Player::hp_)
        .Field(u"alive_", &Player::alive_)
        .Field(u"tags_", &Player::tags_)
        .Field(u"speed_", &Player::speed_)
        .Register();
    return true;
  }();
  (void)done;
}

class FieldInitializerTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<ResourcePackServices> packsScope_;
  void SetUp() override {
    RegisterOnce();
    Config::ResetToDefaults();
    Log::SetDebugLogSink(sink_);
    Service<ResourcePackServices>::Install(loader_);
    // Static fields outlive a test, so each one is set again here. Otherwise the fixed_ of 1 or
    // the NaN in ratio_ left by one test would be the starting value of the next.
    Settings::count_ = 3;
    Settings::name_ = u"abc";
    Settings::levels_ = {1, 2, 3};
    Settings::marker_ = nullptr;
    Settings::keptMarker_ = std::make_shared<Marker>();
    Settings::fixed_ = 9;
    Settings::ratio_ = 0.0f;
    Settings::pack_ = nullptr;
  }
  void TearDown() override {
    // The log holds the sink beyond the fixture's life, so it is detached here and later entries
    // do not go to this test's recorder.
    Log::SetDebugLogSink(nullptr);
    Config::ResetToDefaults();
  }

  std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
  std::shared_ptr<CountingLoader> loader_ = std::make_shared<CountingLoader>();
};

TEST_F(FieldInitializerTest, RestoresChangedStaticFieldsAndLogsThem) {
  FieldInitializer::BackupFields(*settingsType);
  ASSERT_TRUE(FieldInitializer::IsBackupFields(*settingsType));
  // Saving writes no log entry; restoring does, and only if something changed.
  EXPECT_TRUE(sink_->entries.empty());

  Settings::count_ = 5;
  Settings::name_ = String();
  FieldInitializer::Execute(*settingsType);  // a snapshot exists: restores

  EXPECT_EQ(Settings::count_, 3);
  EXPECT_EQ(Settings::name_, u"abc");
  ASSERT_EQ(sink_->entries.size(), 1u);
  // The header gives the class name without its namespace and the number of fields put back. Each
  // line then shows type, name and the change from the current value to the saved one; a null text
  // is printed as null.
  EXPECT_EQ(sink_->entries[0],
            u"[RESTORE FIELDS]  Settings (2)\n"
            u"int             : count_               ( 5 ⇒ 3 )\n"
            u"string          : name_                ( null ⇒ abc )");

  // Nothing changed since: no entry.
  FieldInitializer::RestoreFields(*settingsType);
  EXPECT_EQ(sink_->entries.size(), 1u);
}

TEST_F(FieldInitializerTest, ArraysAreKeptAndPutBackAsCopies) {
  FieldInitializer::BackupFields(*settingsType);
  Settings::levels_[0] = 7;  // the snapshot holds its own copy
  FieldInitializer::RestoreFields(*settingsType);
  EXPECT_EQ(Settings::levels_[0], 1);
  ASSERT_EQ(sink_->entries.size(), 1u);
  // For an array the entry shows the restored elements alone, without the 7 they replaced.
  EXPECT_EQ(sink_->entries[0],
            u"[RESTORE FIELDS]  Settings (1)\n"
            u"int[]           : levels_              ( {1, 2, 3} )");

  // The restored array is a fresh copy: changing it does not reach the snapshot.
  Settings::levels_[1] = 8;
  FieldInitializer::RestoreFields(*settingsType);
  EXPECT_EQ(Settings::levels_[1], 2);
  // A shorter array differs too.
  Settings::levels_ = {1, 2};
  // {1, 2} agrees with the saved {1, 2, 3} in each element it has, so the difference can be seen
  // in the length alone.
  FieldInitializer::RestoreFields(*settingsType);
  EXPECT_EQ(Settings::levels_.Length(), 3);
}

TEST_F(FieldInitializerTest, NullsOfOtherTypesAreKeptAndObjectsAreLeftOut) {
  FieldInitializer::BackupFields(*settingsType);
  auto placed = std::make_shared<Marker>();
  auto replacement = std::make_shared<Marker>();
  Settings::marker_ = placed;           // was null: set back to null
  Settings::keptMarker_ = replacement;  // held an object: not in the snapshot
  Settings::fixed_ = 1;                 // read-only: not in the snapshot
  FieldInitializer::RestoreFields(*settingsType);
  EXPECT_EQ(Settings::marker_, nullptr);
  EXPECT_EQ(Settings::keptMarker_, replacement);
  EXPECT_EQ(Settings::fixed_, 1);
  // Three fields were changed but one is counted: keptMarker_ and fixed_ are not in the snapshot.
  // The line for marker_ has a type and a name but no values.
  ASSERT_EQ(sink_->entries.size(), 1u);
  EXPECT_EQ(sink_->entries[0],
            u"[RESTORE FIELDS]  Settings (1)\n"
            u"Marker          : marker_             ");
}

TEST_F(FieldInitializerTest, APackPutBackToNullIsDisposedFirst) {
  FieldInitializer::BackupFields(*settingsType);
  Settings::pack_ = std::make_shared<ResourceManager>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  FieldInitializer::RestoreFields(*settingsType);
  EXPECT_EQ(Settings::pack_, nullptr);
  // The request goes through the installed ResourcePackServices, which is why the counting loader
  // sees it, and exactly once.
  EXPECT_EQ(loader_->disposed, 1);
}

TEST_F(FieldInitializerTest, NotANumberCountsAsUnchanged) {
  // The value is set before the backup, so saved and current value are both NaN. NaN is unequal to
  // itself under ==, and a plain comparison would restore and log the field on each call.
  Settings::ratio_ = std::numeric_limits<float>::quiet_NaN();
  FieldInitializer::BackupFields(*settingsType);
  FieldInitializer::RestoreFields(*settingsType);
  EXPECT_TRUE(sink_->entries.empty());
}

TEST_F(FieldInitializerTest, ObjectSnapshotsBelongToTheirObject) {
  auto one = std::make_shared<Player>();
  auto two = std::make_shared<Player>();
  FieldInitializer::Execute(std::shared_ptr<Player>());  // null: nothing
  EXPECT_FALSE(FieldInitializer::IsBackupFields(std::shared_ptr<Player>()));

  // The first call for this object saves it and leaves the other player without a snapshot, though
  // both are of one class.
  FieldInitializer::Execute(one);
  EXPECT_TRUE(FieldInitializer::IsBackupFields(one));
  EXPECT_FALSE(FieldInitializer::IsBackupFields(two));
  FieldInitializer::RestoreFields(two);  // no snapshot: nothing
  one->hp_ = 1;
  one->alive_ = false;
  one->tags_[0] = u"z";
  two->hp_ = 2;
  FieldInitializer::Execute(one);
  EXPECT_EQ(one->hp_, 10);
  EXPECT_TRUE(one->alive_);
  EXPECT_EQ(one->tags_[0], u"a");
  // Restoring the first player must not touch the second, which keeps the 2 set above.
  EXPECT_EQ(two->hp_, 2);
  // Neither the null object, nor the player without a snapshot, nor the saving call has logged.
  // The one entry counts three fields, since speed_ kept its value.
  ASSERT_EQ(sink_->entries.size(), 1u);
  EXPECT_EQ(sink_->entries[0],
            u"[RESTORE FIELDS]  Player (3)\n"
            u"int             : hp_                  ( 1 ⇒ 10 )\n"
            u"bool            : alive_               ( False ⇒ True )\n"
            u"string[]        : tags_                ( {a, b} )");
}

// The module's saved flag is one-way process state: the case runs in a
// process of its own.
TEST_F(FieldInitializerTest, TheWholeGameModuleIsSavedThenRestored) {
  // In this style the child process starts the test binary afresh and runs this test from its
  // beginning, so SetUp and the registration have taken place there too.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A failed EXPECT in the child would not reach the parent, so the checks are gathered in ok and
  // handed over as the exit code. The entry assembly's name selects SnapGame as the module to
  // save; count_ then goes from 40 back to 3. The empty pattern accepts whatever the child prints.
  EXPECT_EXIT(
      {
        TestHost host;
        host.entryAssembly.name = u"SnapGame";
        bool ok = !FieldInitializer::IsBackupAllFields();
        FieldInitializer::ExecuteAll();  // saves
        ok = ok && FieldInitializer::IsBackupAllFields() && FieldInitializer::IsBackupFields(*settingsType);
        Settings::count_ = 40;
        FieldInitializer::ExecuteAll();  // restores
        ok = ok && Settings::count_ == 3;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
