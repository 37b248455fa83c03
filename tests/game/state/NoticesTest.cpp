// Fever, toasts and the pop-up notices over the town.
#include <gtest/gtest.h>

#include "framework/form/FormBase.h"
#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/stream/OutputStream.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/state/Fever.h"
#include "game/state/PopUp.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/state/StateFixture.h"

namespace ardel::game::testing {
namespace {

// The tests cover three kinds of feedback, each driven by its own clock. A fever follows the hour
// and frame in AppData, toasts take their age from the millisecond clock of the screen host, and
// pop-ups move a step with every UpdatePopUp. Fakes stand in for the services, so tests set the
// time, the top screen and the frame height themselves. Fevers and pop-ups are also written to
// bytes and read back.
class NoticeScreens : public StateServices {
 public:
  int32_t GetPopUpWidth() override { return 100; }
  int32_t GetPopUpHeight() override { return height; }
  // Pop-ups rise 4 units an update up to this height: 20 takes five updates, while 10 goes 4, 8,
  // 10.
  int32_t height = 20;
};

// The screens made by the registered makers of these names, with the text
// each was made with.
class MadeScreens {
 public:
  explicit MadeScreens(std::vector<const char16_t*> names) : names_(std::move(names)) {
    for (const char16_t* name : names_) {
      // The maker captures this object, so it must not stay registered once the object is gone. It
      // returns a bare form, so the caller does get a screen.
      ScreenRegistry::Register(name, [this](const ScreenRequest& r) -> ScreenRegistry::FormRef {
        made.push_back(r.name.ToUtf8() + ":" + r.text.ToUtf8());
        return std::make_shared<stage::form::FormBase>(1);
      });
    }
  }
  ~MadeScreens() {
    // Registers an empty maker under the name, which drops the one that points to this object.
    for (const char16_t* name : names_) ScreenRegistry::Register(name, {});
  }
  std::vector<std::string> made;

 private:
  std::vector<const char16_t*> names_;
};

// ---- Fever ----

TEST(FeverTest, AFullGaugeStartsAFeverAtFrameTwentyOfTheFirstHour) {
  auto screens = std::make_shared<NoticeScreens>();
  ScopedService<StateServices> scoped(screens);
  AppData& app = FreshState();
  ASSERT_GT(Fever::GetMax(), 0);
  Fever fever;
  // Adds 50 more than fits; the gauge stops at its maximum.
  fever.AddValue(Fever::GetMax() + 50);
  EXPECT_EQ(fever.value_, Fever::GetMax());
  // The gauge is full, but at frame 19 the fever does not start yet.
  app.SetSaveI(AppData::SAVEI_TIME, 19);
  fever._executeFrameEvent();
  EXPECT_FALSE(fever.IsFever());
  app.SetSaveI(AppData::SAVEI_TIME, 20);
  fever._executeFrameEvent();
  EXPECT_TRUE(fever.IsFever());
  // A fever from a full gauge empties it, unlike one started by script, which leaves the value
  // alone.
  EXPECT_EQ(fever.value_, 0);
  EXPECT_EQ(fever.triggerType_, Fever::TriggerType::Happiness);
  // Registered only after the fever began, which shows that _update makes the screen and not the
  // frame event.
  MadeScreens made({u"SubFormFeverSub"});
  fever._update();
  fever._update();
  EXPECT_EQ(made.made, std::vector<std::string>{"SubFormFeverSub:町の幸福度が高まり・・・"})
      << "the notice is made once";
}

TEST(FeverTest, AFeverStartedAtHourFiveEndsAtHourFiveOfTheNextDay) {
  AppData& app = FreshState();
  app.SetSaveI(AppData::SAVEI_HOUR, 5);
  Fever fever;
  fever.AddValue(Fever::GetMax());
  fever.StartFever(Fever::TriggerType::Script);
  EXPECT_EQ(fever.value_, Fever::GetMax());
  int32_t hours = 0;
  while (fever.IsFever()) {
    // Only a change of hour counts. The clock runs frame by frame, and the fever is told of the
    // hour as it passes.
    if (app.UpdateTime(app.timeFrame_) & AppData::FLAG_CHG_HOUR) {
      fever._executeHourlyEvent();
      ++hours;
    }
  }
  // A day has the hours 0 to 12, so from 5 it takes 8 changes to reach 0 and 5 more to reach 5
  // again.
  EXPECT_EQ(hours, 13);
  EXPECT_EQ(app.GetHour(), 5);
  EXPECT_EQ(app.SaveI(AppData::SAVEI_HOLIDAY), 1);
  EXPECT_EQ(fever.triggerType_, Fever::TriggerType::None);
}

TEST(FeverTest, TheFeverIsSavedFieldByField) {
  FreshState();
  Fever fever;
  fever.value_ = 7;
  fever.StartFever(Fever::TriggerType::Script);
  fever.elapsedHours_ = 3;
  // Integers are written in four bytes, high byte first: the value 7 opens the block and the 3
  // elapsed hours close it. A change of order or width here changes what existing saves read back
  // as.
  EXPECT_EQ(Write(fever), (std::vector<uint8_t>{0, 0, 0, 7, 1, 1, 0, 0, 0, 2, 0, 0, 0, 3}));
  Fever back;
  Read(back, Write(fever));
  EXPECT_TRUE(back.isActive_);
  EXPECT_EQ(back.triggerType_, Fever::TriggerType::Script);
}

// ---- Toasts ----

class FakeHost : public surface::ScreenHostServices {
 public:
  FormRef TopForm() override { return top; }
  int64_t NowMillis() override { return now; }
  FormRef top;
  int64_t now = 1000000;
};

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The toast list is static and shared by all tests, so it is emptied before and after each
    // one.
    Toast::Clear();
    // Fixes the surface, since a toast without a position goes to its centre and a wide one is
    // held at its edge.
    surface::GameView::GetInstance()->SetSize(240, 320);
  }
  void TearDown() override { Toast::Clear(); }
  // Must stay above scoped, which is initialised from it; members are made in the order they are
  // declared.
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  ScopedService<surface::ScreenHostServices> scoped{host};
};

TEST_F(ToastTest, TheSameTextTwiceShowsOneToastRestarted) {
  Toast::Add(String(u"no"), nullptr);
  host->now += 500;
  Toast::Add(String(u"no"), nullptr);
  Toast::Add(String(u"other"), nullptr);
  ASSERT_EQ(Toast::Messages().size(), 2u);
  EXPECT_EQ(Toast::Messages()[0].Message, String(u"no"));
  // The repeated text keeps its place in the list, and only its start time moves on by the 500 ms.
  EXPECT_EQ(Toast::Messages()[0].Time, host->now);
  EXPECT_TRUE(Toast::isViewing(String(u"no")));
}

TEST_F(ToastTest, AToastRisesFadesAndExpires) {
  Toast::Add(String(u"ab"), static_cast<int32_t>(0xFFFF0000u), 100, 200, nullptr);
  // A toast rises one pixel in 100 ms, so 1750 ms lift it from 200 to 182.5.
  host->now += 1750;
  stage::ui::RecordingGraphics g;
  Toast::Draw(g);
  ASSERT_EQ(Toast::Messages().size(), 1u);
  // Three shadows and the text at half alpha, 17.5 px above the start.
  std::vector<std::string> texts;
  for (const auto& c : g.Calls()) {
    // A match of rfind at position 0 is a test for a prefix.
    if (c.rfind("DrawString", 0) == 0) texts.push_back(c);
  }
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "DrawString(ab,100,183,34) 80000000 10px");
  // The text comes last and so lies over its shadows. The red keeps its colour and only the alpha
  // drops from ff to 80.
  EXPECT_EQ(texts[3], "DrawString(ab,100,182.5,34) 80ff0000 10px");
  // Age 2001 ms: the toast has outlived its two seconds, and the next Draw removes it.
  host->now += 251;
  Toast::Draw(g);
  EXPECT_TRUE(Toast::Messages().empty());
  // Added at the centre of the game surface.
  Toast::Add(String(u"cd"), nullptr);
  EXPECT_EQ(Toast::Messages().back().X, 120);
  EXPECT_EQ(Toast::Messages().back().Y, 160);
}

TEST_F(ToastTest, AToastWiderThanTheSurfaceEndsAtItsRightEdge) {
  // 60 units of 5 px: 300 px on a surface of 240.
  Toast::Add(String(std::u16string(60, u'x')), Toast::COLOR_WHITE, 120, 100, nullptr);
  stage::ui::RecordingGraphics g;
  Toast::Draw(g);
  ASSERT_FALSE(g.Calls().empty());
  bool found = false;
  // Centred on 120 the text would reach 270, so its centre moves to 240 - 300 / 2 = 90.
  for (const auto& c : g.Calls()) found = found || c.find(",90,100,34) ffffffff") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST_F(ToastTest, AToastOfACoveredScreenDiesAtTheNextRepaint) {
  auto form = std::make_shared<stage::form::FormBase>(1);
  auto other = std::make_shared<stage::form::FormBase>(2);
  host->top = form;
  // The toast is tied to this form by its address, while the one added with nullptr belongs to no
  // screen and stays when the top one changes.
  Toast::Add(String(u"mine"), form.get());
  Toast::Add(String(u"anyone"), nullptr);
  stage::ui::RecordingGraphics g;
  Toast::Draw(g);
  EXPECT_EQ(Toast::Messages().size(), 2u);
  // Changing the top screen alone removes nothing; the toast goes in the Draw that follows.
  host->top = other;
  Toast::Draw(g);
  ASSERT_EQ(Toast::Messages().size(), 1u);
  EXPECT_EQ(Toast::Messages()[0].Message, String(u"anyone"));
}

// ---- Pop-ups ----

// The notices over a fresh game state, with the screens and the sound
// recorded.
class PopUpTest : public ::testing::Test {
 protected:
  std::shared_ptr<NoticeScreens> screens = std::make_shared<NoticeScreens>();
  ScopedService<StateServices> scoped{screens};
  std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
  ScopedService<GameSoundServices> scopedSound{sound};
  // Declared last, so the state is made when the screen and sound services are already in place.
  AppData& app = FreshState();
};

TEST_F(PopUpTest, TenNoticesComeOutThreeAtATime) {
  for (int32_t i = 0; i < 10; ++i) PopUp::Add(i % 5, String(u""), {}, false, false);
  auto& list = app.popUpList_;
  // The copied pointers keep both notices alive, so they can still be compared after the list has
  // let go of them.
  auto fourth = list[3];
  auto first = list[0];
  int32_t frames = 0;
  while (list.front() == first) {
    PopUp::UpdatePopUp();
    ++frames;
    EXPECT_EQ(fourth->y_, 0);
    // Ends the test if the first notice never leaves, where the loop would otherwise run forever.
    ASSERT_LT(frames, 1000);
  }
  // Out in 5 frames, 90 frames out, back in 5, removed one frame after.
  EXPECT_EQ(frames, 5 + 90 + 5 + 1);
  // The first three went out and back together.
  EXPECT_EQ(list.size(), 7u);
  EXPECT_EQ(list[0], fourth);
  PopUp::UpdatePopUp();
  EXPECT_EQ(fourth->y_, 4);
  // Notices of one group are staggered: the second starts 4 units behind the first, the third 8.
  // The fourth in the list has to wait for the next group.
  EXPECT_EQ(list[1]->startY_, 4);
  EXPECT_EQ(list[2]->startY_, 8);
  EXPECT_EQ(list[3]->y_, 0);
  EXPECT_EQ(sound->effects.front(), AppData::SePopUp);
}

TEST_F(PopUpTest, NoticesAreSavedAndALowFrameNeverSounds) {
  screens->height = 10;
  PopUp::Add(PopUpData::ID::SHOP_REFLESH, String(u"x"), {}, false, true);
  EXPECT_EQ(app.popUpList_[0]->startY_, 0);
  // Three updates bring the notice to 4, 8 and then 10, where it stops at the frame height.
  for (int32_t i = 0; i < 3; ++i) PopUp::UpdatePopUp();
  EXPECT_TRUE(sound->effects.empty());
  // Only the pop-up blob is written, and it is read into a separate list, so the values below come
  // from the bytes.
  app.Serialize(AppData::SAVEB_POPUP, app.popUpList_);
  std::vector<std::shared_ptr<PopUp>> back;
  app.Deserialize(AppData::SAVEB_POPUP, back);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->y_, 10);
  EXPECT_EQ(back[0]->data_->id_, PopUpData::ID::SHOP_REFLESH);
  EXPECT_TRUE(back[0]->viewLockIcon_);
  EXPECT_EQ(back[0]->arg_, String(u"x"));
}

TEST_F(PopUpTest, ANoticeGoneIsMadeOverIntoTheNextWhichSavesAsANewOne) {
  PopUp::Add(PopUpData::ID::SHOP_REFLESH, String(u"お店の品がそろいました、また来てね"),
             {PopUp::CitizenRef{std::make_shared<CitizenData>(), 2, nullptr}}, true, false);
  // Kept as a bare address for comparison only. A shared pointer here would be a second holder of
  // the notice.
  const PopUp* used = app.popUpList_.front().get();
  for (int32_t i = 0; i < 1000 && !app.popUpList_.empty(); ++i) PopUp::UpdatePopUp();
  ASSERT_TRUE(app.popUpList_.empty());
  PopUp::Add(PopUpData::ID::SHOP_REFLESH, String(u"x"), {}, false, true);
  ASSERT_EQ(app.popUpList_.size(), 1u);
  EXPECT_EQ(app.popUpList_.front().get(), used);
  PopUp fresh;
  // A notice that was never used, set up with the same arguments. Equal bytes mean that the long
  // text, the citizen and the flags of the earlier notice have left no trace in the reused one.
  fresh.Init(app.popUpList_.front()->data_, 0, String(u"x"), {}, false, true);
  const auto saved = [](const PopUp& p) {
    java::io::ByteArrayOutputStream os;
    p.Serialize(os);
    auto a = os.ToByteArray();
    return std::vector<uint8_t>(a.begin(), a.end());
  };
  EXPECT_EQ(saved(*app.popUpList_.front()), saved(fresh));
}

}  // namespace
}  // namespace ardel::game::testing
