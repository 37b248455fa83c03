// The one-time set-up of the form-editor runtime: the defaults and touch ids
// of the first screen, the platform id, and the inline pictures of texts,
// registered once and never under the boot form.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>

#include "framework/graphics/seb/Seb.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/templates/ScriptEx.h"
#include "game/forms/widgets/EffectSelect.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/forms/widgets/NumImage.h"
#include "game/forms/widgets/Shape.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/game/forms/ScreenFixture.h"

namespace form_editor_initialize_test {

using namespace ardel;
using namespace ardel::RuDoviRediro;
using ardel::game::SubFormEx;
using stage::ui::TextLayout;

namespace {

// The form that runs before the game's resources exist (matched by its type name).
class BootForm : public game::MyFormBase {
 public:
  BootForm() : MyFormBase(0) {}
};

class SpriteGameData : public game::testing::FakeGameData {
 public:
  std::map<int32_t, std::shared_ptr<stage::ui::Seb>> sebs;
  std::map<int32_t, int32_t> asked;
  std::shared_ptr<stage::ui::Seb> GetGameSeb(int32_t id) override {
    ++asked[id];
    auto it = sebs.find(id);
    return it == sebs.end() ? nullptr : it->second;
  }
};

std::shared_ptr<stage::ui::Seb> Sprite() {
  std::vector<stage::ui::testing::Key> keys;
  for (int32_t f = 0; f < 4; ++f) keys.push_back({.frame = f, .tex = stage::ui::Seb::TEXID_FRECT, .w = 10, .h = 10});
  return std::make_shared<stage::ui::Seb>(stage::ui::testing::SebOf(4, {keys}));
}

class FormEditorInitializeTest : public ::testing::Test {
 protected:
  std::shared_ptr<game::testing::FakeHost> host = std::make_shared<game::testing::FakeHost>();
  std::shared_ptr<SpriteGameData> data = std::make_shared<SpriteGameData>();
  ScopedService<surface::ScreenHostServices> hostScope{host};
  ScopedService<game::GameDataServices> dataScope{data};

  void SetUp() override {
    FormEditorInitialize::ResetForTest();
    TextLayout::ClearPictographs();
    host->top = std::make_shared<game::testing::TableForm>();
  }
  void TearDown() override {
    TextLayout::ClearPictographs();
    // Later tests run with the set-up done, as the program does.
    FormEditorInitialize::Init();
  }
};

TEST_F(FormEditorInitializeTest, InitSetsTheDefaultsTouchIdsAndPlatformOnce) {
  SubFormEx::KeyIds.clear();
  SubFormEx::IsShowKeyForcusAtFirst = false;
  SubFormEx::IsReleaseKeyFocusOnTouchOther = true;
  SubFormEx::IsInputPageByFormEditor = false;
  SubFormEx::StageId = SubFormEx::STAGE_ID::PS4;
  EffectSelect::MaxFrame = 15;
  ScriptEx::SebOriginKind = ScriptEx::SEB_ORIGIN_KIND::LEFT;
  NumImage::SetDictUnitId({{1, 2}});
  FormEditorInitialize::Init();
  EXPECT_TRUE(FormEditorInitialize::IsInitialized());
  const std::map<Key::STATE, int32_t> ids{{Key::STATE::CUSTOM_1, 0}, {Key::STATE::KEYCLICK, 4},
                                          {Key::STATE::KEYPRESS, 5}, {Key::STATE::KEYDOWN, 6},
                                          {Key::STATE::KEYUP, 7},    {Key::STATE::KEYENTER, 8}};
  EXPECT_EQ(SubFormEx::KeyIds, ids);
  EXPECT_EQ(SubFormEx::StageId, SubFormEx::STAGE_ID::ANDROID);
  EXPECT_TRUE(SubFormEx::IsShowKeyForcusAtFirst);
  EXPECT_TRUE(SubFormEx::IsEnableBackKeyByAnySoftLabel);
  EXPECT_TRUE(SubFormEx::IsShowKeyFocusFinger);
  EXPECT_TRUE(SubFormEx::IsShowKeyFocusRect);
  EXPECT_TRUE(SubFormEx::IsShowKeyFocusRectInScrollList);
  EXPECT_FALSE(SubFormEx::IsReleaseKeyFocusOnTouchOther);
  EXPECT_TRUE(SubFormEx::IsInputPageByFormEditor);
  EXPECT_FALSE(SubFormEx::IsWindowPageButtonAutoMove);
  EXPECT_EQ(SubFormEx::SubFormNameYForDebug, 64);
  EXPECT_EQ(EffectSelect::MaxFrame, 20);
  EXPECT_FLOAT_EQ(Shape::ExpandNineSlice(), 0.945f);
  EXPECT_EQ(ScriptEx::SebOriginKind, ScriptEx::SEB_ORIGIN_KIND::CENTER);
  EXPECT_TRUE(NumImage::DictUnitId().empty());

  // A second run changes nothing a screen has changed since.
  EffectSelect::MaxFrame = 7;
  SubFormEx::KeyIds.erase(Key::STATE::KEYUP);
  FormEditorInitialize::Init();
  EXPECT_EQ(EffectSelect::MaxFrame, 7);
  EXPECT_EQ(SubFormEx::KeyIds.count(Key::STATE::KEYUP), 0u);
  EffectSelect::MaxFrame = 20;
  SubFormEx::KeyIds[Key::STATE::KEYUP] = 7;
}

// The boot's loader asks for the set-up on its own thread while the UI
// thread builds screens: whichever comes first does it, and neither returns
// before it is complete (ThreadSanitizer sees no race on the settings).
TEST_F(FormEditorInitializeTest, TwoThreadsAskingAtOnceBothFindTheSetUpComplete) {
  for (int32_t round = 0; round < 20; ++round) {
    FormEditorInitialize::ResetForTest();
    SubFormEx::KeyIds.clear();
    EffectSelect::MaxFrame = 15;
    size_t loaderSaw = 0;
    int32_t loaderFrames = 0;
    std::thread loader([&] {
      FormEditorInitialize::Init();
      loaderSaw = SubFormEx::KeyIds.size();
      loaderFrames = EffectSelect::MaxFrame;
    });
    FormEditorInitialize::Init();
    const size_t uiSaw = SubFormEx::KeyIds.size();
    const int32_t uiFrames = EffectSelect::MaxFrame;
    loader.join();
    EXPECT_EQ(uiSaw, 6u) << round;
    EXPECT_EQ(loaderSaw, 6u) << round;
    EXPECT_EQ(uiFrames, 20) << round;
    EXPECT_EQ(loaderFrames, 20) << round;
  }
}

TEST_F(FormEditorInitializeTest, TheFirstScreenBuiltRunsTheSetUp) {
  data->sebs = {{13, Sprite()}, {14, Sprite()}, {18, Sprite()}};
  auto screen = game::SubForm::Create<SubFormEx>();
  EXPECT_TRUE(FormEditorInitialize::IsInitialized());
  EXPECT_TRUE(FormEditorInitialize::IsAddedPictograms());
  EXPECT_NE(TextLayout::GetPictograph(u"money"), nullptr);
}

TEST_F(FormEditorInitializeTest, PicturesRegisterOnceWithTheirFramesAndOffsets) {
  data->sebs = {{13, Sprite()}, {14, Sprite()}, {18, Sprite()}};
  FormEditorInitialize::InitPictograms();
  EXPECT_TRUE(FormEditorInitialize::IsAddedPictograms());
  struct Case {
    const char16_t* key;
    int32_t seb, frame, x, y;
  } cases[] = {{u"money", 18, 0, 0, -2}, {u"pts1", 13, 0, 0, -5}, {u"pts2", 13, 1, 0, -5},
               {u"pts3", 13, 2, 0, -5},  {u"pts4", 13, 3, 0, -5}, {u"rebuilding", 14, 0, 8, 6}};
  for (const auto& c : cases) {
    const auto* p = TextLayout::GetPictograph(c.key);
    ASSERT_NE(p, nullptr) << String(c.key).ToUtf8();
    EXPECT_EQ(p->Seb, data->sebs[c.seb]) << String(c.key).ToUtf8();
    EXPECT_EQ(p->Frame, c.frame) << String(c.key).ToUtf8();
    EXPECT_EQ(p->Wait, 1);  // no animation: a wait below 2 is one frame
    EXPECT_EQ(p->X, c.x) << String(c.key).ToUtf8();
    EXPECT_EQ(p->Y, c.y) << String(c.key).ToUtf8();
    EXPECT_EQ(p->Margin, 0);
    EXPECT_EQ(p->Scale, 100);
    EXPECT_FALSE(p->EnableColor);
  }
  // A second call asks for nothing and replaces nothing.
  TextLayout::RemovePictograph(u"money");
  data->asked.clear();
  FormEditorInitialize::InitPictograms();
  EXPECT_TRUE(data->asked.empty());
  EXPECT_EQ(TextLayout::GetPictograph(u"money"), nullptr);
}

// A program run started again in the same process loads its own sprites
// (the boot disposes the earlier run's): the pictures the earlier run
// registered go at the run's start, and the first screen after the boot
// registers them from the new sprites.
TEST_F(FormEditorInitializeTest, ANewRunRegistersThePicturesFromItsOwnSprites) {
  data->sebs = {{13, Sprite()}, {14, Sprite()}, {18, Sprite()}};
  FormEditorInitialize::InitPictograms();
  TextLayout::AddPictograph(u"other", Sprite(), 0, 0, 0, 0, 0, 100, false);
  FormEditorInitialize::ForgetPictograms();
  EXPECT_FALSE(FormEditorInitialize::IsAddedPictograms());
  for (const char16_t* key : {u"money", u"pts1", u"pts4", u"rebuilding"})
    EXPECT_EQ(TextLayout::GetPictograph(key), nullptr) << String(key).ToUtf8();
  // (a picture registered by other code stays)
  EXPECT_NE(TextLayout::GetPictograph(u"other"), nullptr);
  const auto money = Sprite(), pts = Sprite();
  data->sebs = {{13, pts}, {14, Sprite()}, {18, money}};
  FormEditorInitialize::InitPictograms();
  ASSERT_NE(TextLayout::GetPictograph(u"money"), nullptr);
  EXPECT_EQ(TextLayout::GetPictograph(u"money")->Seb, money);
  ASSERT_NE(TextLayout::GetPictograph(u"pts3"), nullptr);
  EXPECT_EQ(TextLayout::GetPictograph(u"pts3")->Seb, pts);
}

TEST_F(FormEditorInitializeTest, NothingUnderTheBootFormAndTheFlagStaysUnset) {
  data->sebs = {{13, Sprite()}, {14, Sprite()}, {18, Sprite()}};
  host->current = std::make_shared<BootForm>();
  ASSERT_EQ(host->current->GetTypeName(), String(u"BootForm"));
  FormEditorInitialize::InitPictograms();
  EXPECT_FALSE(FormEditorInitialize::IsAddedPictograms());
  EXPECT_TRUE(data->asked.empty());
  EXPECT_EQ(TextLayout::GetPictograph(u"pts1"), nullptr);
  // The first call after the boot form registers them.
  host->current = nullptr;
  FormEditorInitialize::InitPictograms();
  EXPECT_TRUE(FormEditorInitialize::IsAddedPictograms());
  EXPECT_NE(TextLayout::GetPictograph(u"pts1"), nullptr);
}

TEST_F(FormEditorInitializeTest, AMissingSpriteLeavesOnlyItsPicturesOut) {
  data->sebs = {{13, Sprite()}, {18, Sprite()}};  // no rebuilding sprite
  FormEditorInitialize::InitPictograms();
  EXPECT_TRUE(FormEditorInitialize::IsAddedPictograms());
  EXPECT_EQ(TextLayout::GetPictograph(u"rebuilding"), nullptr);
  EXPECT_NE(TextLayout::GetPictograph(u"money"), nullptr);
  EXPECT_NE(TextLayout::GetPictograph(u"pts4"), nullptr);
  // Without any sprite nothing registers and nothing fails.
  FormEditorInitialize::ResetForTest();
  TextLayout::ClearPictographs();
  data->sebs.clear();
  FormEditorInitialize::InitPictograms();
  EXPECT_EQ(TextLayout::GetPictograph(u"money"), nullptr);
  EXPECT_EQ(TextLayout::GetPictograph(u"pts1"), nullptr);
}

}  // namespace

}  // namespace form_editor_initialize_test
