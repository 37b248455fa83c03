// Services on named scene objects: object names, finding and creating the
// object under the framework root, shipped field values read line by line
// (bad lines logged and skipped), and marked fields pushed into properties or
// accessors in the creation and start passes; by default the shipped values
// come from the packaged assets.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/base/type/EngineColor.h"
#include "framework/io/reflect/ClassBuilder.h"
#include "framework/io/reflect/InterfaceBase.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/EngineRect.h"
#include "framework/io/runtime/Log.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

namespace interface_base_test {

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::ui::EngineColor;
using ardel::stage::ui::EngineRect;
using namespace ardel::stage::util;

namespace {

// Takes two services through their life on a scene: object and component are created, shipped text
// is loaded into fields, and marked fields are pushed on in a creation pass and a start pass. The
// setters and the accessor of ArdelSoundInterface record what they receive and leave the fields
// alone, so a test can tell a loaded value from a pushed one. OnCreate loads the text and then
// runs the creation pass; Scene::StartComponents runs the start pass. Scene, Config and Log are
// process-wide, so the fixtures reset or detach them around each test.
class ArdelSoundInterface : public InterfaceBase<ArdelSoundInterface> {
 public:
  float volume_ = 1.0f;
  int32_t level_ = 0;
  String title_ = u"";
  bool muted_ = false;
  int64_t big_ = 0;
  double ratio_ = 0.0;
  EngineRect area_;
  EngineColor tint_;
  std::shared_ptr<GameObject> target_;
  int16_t small_ = 0;
  // Marked for the creation pass, but the class has neither a property nor an accessor for it, so
  // the pass has to report it.
  int32_t orphan_ = 0;
  int32_t shown_ = 0;  // public: shipped texts do not set it

  int32_t Level() const { return level_; }
  void SetLevel(int32_t v) { levelsPushed.push_back(v); }
  String Title() const { return title_; }
  void SetTitle(String v) { titlesPushed.push_back(v); }

  // muted_ has no registered property, so its value is pushed through this accessor, which is
  // found by the name of the field and not by a property name.
  void OnInitFieldAccessor() override {
    Add(
        u"muted_", [this] { return Object(muted_); },
        [this](const Object& v) { mutedPushed.push_back(v.Cast<bool>()); });
  }

  std::vector<int32_t> levelsPushed;
  std::vector<String> titlesPushed;
  std::vector<bool> mutedPushed;
};

class SoundService : public InterfaceBase<SoundService> {
 public:
  int32_t level_ = 0;
};

// The last argument chooses the pass: true pushes the field during creation, false at the start.
std::shared_ptr<const FieldMark> Mark(bool onCreate) {
  return std::make_shared<ArdelFrameworkFieldAttribute>(u"Sound", u"summary", false, onCreate);
}

void RegisterOnce() {
  static const bool done = [] {
    // Shipped texts set non-public fields alone, so each field a text may fill carries this flag,
    // and shown_ goes without it. hidden is const: Marked returns new flags and leaves hidden
    // unmarked for the next field.
    const MemberFlags hidden = MemberFlags().NonPublic();
    ClassBuilder<ArdelSoundInterface>(u"ardel", u"ardel.framework.sound.ArdelSoundInterface")
        .Field(u"volume_", &ArdelSoundInterface::volume_, hidden)
        .Field(u"level_", &ArdelSoundInterface::level_, hidden.Marked(Mark(false)))
        .Field(u"title_", &ArdelSoundInterface::title_, hidden.Marked(Mark(true)))
        .Field(u"muted_", &ArdelSoundInterface::muted_, hidden.Marked(Mark(true)))
        .Field(u"big_", &ArdelSoundInterface::big_, hidden)
        .Field(u"ratio_", &ArdelSoundInterface::ratio_, hidden)
        .Field(u"area_", &ArdelSoundInterface::area_, hidden)
        .Field(u"tint_", &ArdelSoundInterface::tint_, hidden)
        .Field(u"target_", &ArdelSoundInterface::target_, hidden)
        .Field(u"small_", &ArdelSoundInterface::small_, hidden)
        .Field(u"orphan_", &ArdelSoundInterface::orphan_, hidden.Marked(Mark(true)))
        .Field(u"shown_", &ArdelSoundInterface::shown_)
        .Property(u"Level", &ArdelSoundInterface::Level, &ArdelSoundInterface::SetLevel)
        .Property(u"Title", &ArdelSoundInterface::Title, &ArdelSoundInterface::SetTitle)
        .Register();
    ClassBuilder<SoundService>(u"Game", u"Game.Audio.SoundService")
        .Field(u"level_", &SoundService::level_, MemberFlags().NonPublic())
        .Register();
    return true;
  }();
  (void)done;
}

class RecordingSink : public DebugLogSink {
 public:
  // Kept as UTF-8 so that Any can search the entries for ordinary string literals, Japanese ones
  // included.
  void Write(const String& entry) override { entries.push_back(entry.ToUtf8()); }
  bool Any(const std::string& part) const {
    for (const auto& e : entries) {
      if (e.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> entries;
};

// A second way out of the log beside the debug sink. The report of a missing property is checked
// here.
class RecordingListener : public LogListener {
 public:
  void OnRecvLog(const String& text) override { lines.push_back(text); }
  std::vector<String> lines;
};

class InterfaceBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterOnce();
    Config::ResetToDefaults();
    // Has to follow the reset, which would otherwise set the flag again. With the editor flag on,
    // OnCreate does not load the shipped text.
    Config::STAGE_EDITOR = false;
    Scene::Clear();
    // An unknown path gives an absent String, which the scene takes as no shipped text. The
    // function holds a pointer to the fixture, so TearDown must remove it before the fixture is
    // gone.
    Scene::SetTextAssetSource([this](const String& path) {
      auto it = assets_.find(path);
      return it == assets_.end() ? String() : it->second;
    });
    Log::SetDebugLogSink(sink_);
    Log::SetListener(listener_);
  }
  void TearDown() override {
    Scene::Clear();
    Scene::SetTextAssetSource(nullptr);
    Log::SetDebugLogSink(nullptr);
    Log::SetListener(nullptr);
    Config::ResetToDefaults();
  }

  std::map<String, String> assets_;
  std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
  std::shared_ptr<RecordingListener> listener_ = std::make_shared<RecordingListener>();
};

TEST_F(InterfaceBaseTest, ObjectNamesComeFromTheClassName) {
  EXPECT_EQ(ArdelSoundInterface::Name(), u"Sound");
  EXPECT_EQ(SoundService::Name(), u"SoundService");
  // What stands between "Ardel" and "Interface" is taken, even with text around them. With nothing
  // in between, as in "ArdelInterface", the whole name stays.
  EXPECT_EQ(InterfaceBaseCore::ObjectName(u"MyArdelNetInterfaceX"), u"Net");
  EXPECT_EQ(InterfaceBaseCore::ObjectName(u"ArdelInterface"), u"ArdelInterface");
}

TEST_F(InterfaceBaseTest, FrameworkServicesAreCreatedOnceUnderTheRoot) {
  EXPECT_FALSE(ArdelSoundInterface::Exist());
  // Looking for the service does not create it; Instantiate does.
  EXPECT_EQ(ArdelSoundInterface::GetInstance(), nullptr);

  auto object = ArdelSoundInterface::Instantiate();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), u"Sound");
  auto root = Scene::Find(u"ArdelFramework");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(object->Parent(), root);
  auto service = ArdelSoundInterface::GetInstance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GetGameObject(), object);

  // A second call finds the object by its name and adds neither another object nor another
  // component.
  EXPECT_EQ(ArdelSoundInterface::Instantiate(), object);
  EXPECT_EQ(object->GetComponents().size(), 1u);
  EXPECT_EQ(Scene::Children(root).size(), 1u);

  // A game service has no root.
  auto game = SoundService::Instantiate();
  EXPECT_EQ(game->Parent(), nullptr);
  EXPECT_EQ(Scene::Children(nullptr).size(), 2u);  // the root and the game service
}

TEST_F(InterfaceBaseTest, AnObjectWithoutComponentsGetsOneWithItsShippedValues) {
  assets_[u"SerializedObjects/SoundService"] = u"level_ = 4";
  auto placed = Scene::Create(u"SoundService");
  // The object placed by hand is found and used, and the missing component is added to it. Neither
  // OnCreate nor the start pass is called here, yet the values are loaded by the time the service
  // is read.
  EXPECT_EQ(SoundService::Instantiate(), placed);
  auto service = SoundService::GetInstance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->level_, 4);
}

TEST_F(InterfaceBaseTest, ShippedLinesSetFieldsAndBadLinesAreSkipped) {
  // The path uses the class name, although the scene object is called "Sound". Lines are taken in
  // order, and a bad one does not stop those after it, so good and bad lines are mixed here.
  assets_[u"SerializedObjects/ArdelSoundInterface"] =
      u"volume_ = 0.5\n"
      u"no equals here\n"
      u"missing_ = 3\n"
      u"level_=7\r\n"
      u"big_ = -9000000000\n"
      u"ratio_ = -1,234.5\n"
      u"title_ =  こんにちは \n"
      u"area_ = (x:1.5, y:2.00, width:30, height:40.25)\n"
      u"tint_ = 4278190335\n"
      u"muted_ = TRUE\n"
      u"target_ = Camera\n"
      u"small_ = 5\n"
      u"shown_ = 5\n"
      u"big_ = 1e5";
  auto object = Scene::Create(u"Sound");
  auto service = object->AddComponent<ArdelSoundInterface>();
  service->LoadSerializedObjects();

  EXPECT_EQ(service->volume_, 0.5f);
  // This line has no spaces around the equals sign and ends in \r\n; neither gets into the value.
  EXPECT_EQ(service->level_, 7);
  // The field is named twice. The last line, "big_ = 1e5", is no integer text, so it is logged and
  // the value of the earlier line stays.
  EXPECT_EQ(service->big_, -9000000000);
  // The comma is read as a group separator and dropped.
  EXPECT_EQ(service->ratio_, -1234.5);
  EXPECT_EQ(service->title_, u"こんにちは");
  EXPECT_EQ(service->area_, (EngineRect{1.5f, 2.0f, 30.0f, 40.25f}));
  // From the top, the bytes FF, 00, 00, FF are alpha, red, green and blue, which gives opaque
  // blue.
  EXPECT_EQ(service->tint_, (EngineColor{0.0f, 0.0f, 1.0f, 1.0f}));  // 0xFF0000FF
  EXPECT_TRUE(service->muted_);
  EXPECT_EQ(service->small_, 0);  // a type shipped texts do not set: left alone
  EXPECT_EQ(service->shown_, 0);  // public fields are not set

  EXPECT_TRUE(sink_->Any("no equals here"));
  EXPECT_TRUE(sink_->Any("フィールド名が見つかりません:ardel.framework.sound.ArdelSoundInterface.missing_"));
  EXPECT_TRUE(sink_->Any("un suppoerted type"));
  EXPECT_TRUE(sink_->Any("shown_ = 5"));
  EXPECT_TRUE(sink_->Any("big_ = 1e5"));
  // A skipped line is not always reported: small_ stays out of the log, while shown_ above is
  // logged with its whole line.
  EXPECT_FALSE(sink_->Any("small_"));
  EXPECT_FALSE(sink_->Any("volume_"));
}

TEST_F(InterfaceBaseTest, MarkedFieldsArePushedInTheirPass) {
  assets_[u"SerializedObjects/ArdelSoundInterface"] = u"level_ = 3\ntitle_ = Shore\nmuted_ = true";
  auto object = Scene::Create(u"Sound");
  auto service = object->AddComponent<ArdelSoundInterface>();

  service->OnCreate();  // loads the values, then the creation pass
  EXPECT_EQ(service->level_, 3);
  EXPECT_EQ(service->titlesPushed, std::vector<String>{u"Shore"});
  EXPECT_EQ(service->mutedPushed, std::vector<bool>{true});
  // level_ is marked for the start pass, so creation loads its 3 but pushes nothing.
  EXPECT_TRUE(service->levelsPushed.empty());
  ASSERT_EQ(listener_->lines.size(), 1u);
  // The property name is derived from the field name: orphan_ loses its underscore and gets a
  // capital, giving Orphan.
  EXPECT_EQ(listener_->lines[0], u"プロパティ「Orphan」が見つかりません");

  service->level_ = 5;  // the start pass pushes the field's current value
  Scene::StartComponents();
  EXPECT_EQ(service->levelsPushed, std::vector<int32_t>{5});
  // The start pass leaves the fields marked for creation alone, so the title is not pushed a
  // second time.
  EXPECT_EQ(service->titlesPushed.size(), 1u);
  service->OnCreate();  // once only
  EXPECT_EQ(service->titlesPushed.size(), 1u);
  Scene::StartComponents();  // started once only
  EXPECT_EQ(service->levelsPushed.size(), 1u);
}

TEST_F(InterfaceBaseTest, StartWithoutCreationLoadsTheShippedValuesFirst) {
  assets_[u"SerializedObjects/ArdelSoundInterface"] = u"level_ = 9";
  ArdelSoundInterface::Instantiate();
  Scene::StartComponents();
  auto service = ArdelSoundInterface::GetInstance();
  // The pushed value is 9 and not the initial 0, so the text was loaded before the pass ran.
  EXPECT_EQ(service->levelsPushed, std::vector<int32_t>{9});
  EXPECT_TRUE(service->titlesPushed.empty());  // the creation pass did not run
}

TEST_F(InterfaceBaseTest, InTheEditorCreationKeepsTheEditorValues) {
  Config::STAGE_EDITOR = true;
  assets_[u"SerializedObjects/ArdelSoundInterface"] = u"level_ = 9";
  auto service = Scene::Create(u"Sound")->AddComponent<ArdelSoundInterface>();
  service->OnCreate();
  // The text offers 9, but in the editor the value already in the field wins.
  EXPECT_EQ(service->level_, 0);
}

TEST_F(InterfaceBaseTest, AServiceWithoutShippedTextKeepsItsValues) {
  auto service = Scene::Create(u"Sound")->AddComponent<ArdelSoundInterface>();
  service->LoadSerializedObjects();
  EXPECT_EQ(service->volume_, 1.0f);
  // A missing text is a normal case and leaves no log entry.
  EXPECT_TRUE(sink_->entries.empty());
}

TEST_F(InterfaceBaseTest, TheSceneRefusesCycles) {
  auto a = Scene::Create(u"A");
  auto b = Scene::Create(u"B");
  b->SetParent(a);
  // a is already the parent of b, so placing a under b would close a loop; the next line tries the
  // shortest loop, an object under itself.
  EXPECT_THROW(a->SetParent(b), ArgumentException);
  EXPECT_THROW(a->SetParent(a), ArgumentException);
  auto c = b->AddComponent<SoundService>();
  // The component already belongs to b, and a second object may not take it.
  EXPECT_THROW(a->Attach(c), ArgumentException);
}

// Without an installed source the scene reads "SerializedObjects/<class>"
// from the packaged asset store, outside the "Data/" folder of the asset
// reader.
class InterfaceBaseAssetTest : public storage_test::StorageFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first, and the settings below are applied on top of it; TearDown goes
    // the other way round.
    StorageFixture::SetUp();
    RegisterOnce();
    Config::STAGE_EDITOR = false;
    Scene::Clear();
    // Null does not leave the scene without a source: it selects the packaged assets.
    Scene::SetTextAssetSource(nullptr);
    Log::SetDebugLogSink(sink_);
  }
  void TearDown() override {
    Scene::Clear();
    Log::SetDebugLogSink(nullptr);
    StorageFixture::TearDown();
  }

  std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
};

TEST_F(InterfaceBaseAssetTest, ShippedValuesComeFromThePackagedAssets) {
  // The stored file ends in .txt, while the scene asks for the path without an ending.
  PutAsset("SerializedObjects/ArdelSoundInterface.txt", "volume_ = 0.25\nlevel_ = 6\ntitle_ = 浜辺\n");
  // Under the asset reader's folder: not a shipped text of the scene.
  PutAsset("Data/SerializedObjects/SoundService.txt", "level_ = 8");

  ArdelSoundInterface::Instantiate();
  auto sound = ArdelSoundInterface::GetInstance();
  ASSERT_NE(sound, nullptr);
  sound->OnCreate();
  EXPECT_EQ(sound->volume_, 0.25f);
  EXPECT_EQ(sound->level_, 6);
  EXPECT_EQ(sound->titlesPushed, std::vector<String>{u"浜辺"});

  // The first service may have logged during its creation pass, so the entries are cleared and the
  // last check covers the second service alone.
  sink_->entries.clear();
  auto game = Scene::Create(u"SoundService")->AddComponent<SoundService>();
  game->LoadSerializedObjects();
  EXPECT_EQ(game->level_, 0);
  EXPECT_TRUE(Scene::LoadTextAsset(u"SerializedObjects/SoundService").IsNull());
  EXPECT_TRUE(sink_->entries.empty());
}

TEST_F(InterfaceBaseAssetTest, AnInstalledSourceReplacesThePackagedOneUntilRemoved) {
  PutAsset("SerializedObjects/SoundService.txt", "level_ = 2");
  // This source ignores the path and gives the same text for any name.
  Scene::SetTextAssetSource([](const String&) { return String(u"level_ = 5"); });
  EXPECT_EQ(Scene::LoadTextAsset(u"SerializedObjects/SoundService"), u"level_ = 5");
  Scene::SetTextAssetSource(nullptr);
  // The packaged text is back at once, so the 5 read before was not kept for this path.
  EXPECT_EQ(Scene::LoadTextAsset(u"SerializedObjects/SoundService"), u"level_ = 2");
}

}  // namespace

}  // namespace interface_base_test
