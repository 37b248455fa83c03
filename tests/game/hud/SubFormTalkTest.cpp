// The talk window: a conversation of three pages turned by taps and keys
// (completing a page first), "<name>" and the arguments filled, leftovers
// hidden, the jingle once, the callback after the last page, an empty page
// ending the talk, the secretary's unsplit text, the resident of a type-0
// record, and the intro that waits for its pause.
#include <gtest/gtest.h>

#include "framework/app/Canvas.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/hud/SubFormTalk.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "tests/game/data/DataFixture.h"
#include "tests/game/screens/ScreenTestFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace {

// The tests rewrite talk record 0 in the shared table, create a talk window on it, make that
// window the host's top form and step it frame by frame, sending keys or a finger. They then read
// the window's own fields, such as the page text, page index and timeline frame, next to the
// sounds that were requested. The recorder below takes the place of the game's sound service while
// a test's fixture lives. The secretary's case needs neither record nor frames, and the last case
// lets the event script create the window.
class Jingles : public FakeSound {
 public:
  std::vector<int32_t> jingles;
  void PlayJingle(int32_t j, int32_t volume, int32_t wait) override {
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(wait, 20);
    jingles.push_back(j);
  }
};

class TalkTest : public GameScreenTest {
 protected:
  std::shared_ptr<Jingles> jingles = std::make_shared<Jingles>();
  // Declared after the recorder because its initializer takes that pointer; swapping the two
  // members would install a null service.
  ScopedService<GameSoundServices> jingleScope{jingles};
  static constexpr int32_t kSelect = stage::ui::Canvas::KEY_SELECT;

  static void SetUpTestSuite() { LoadBundled(); }
  void SetUp() override {
    GameScreenTest::SetUp();
    AppData& app = AppData::Create();
    // This is the text "<name>" turns into, so the expected pages below begin with it.
    app.save_.strs[AppData::SAVES_NAME] = u"みなと町";
  }
  // Record 0 rewritten for the case: a character without intro.
  TalkData& Record(std::initializer_list<String> texts, int32_t jingle = -1, bool intro = false, int32_t type = 1) {
    // The reference is to the table's own entry, so a caller can still change a field before the
    // window is created, as the resident's case does with humanId_.
    TalkData& t = TalkData::GetData(0);
    t.text_ = Array<String>(texts);
    t.jingleId_ = jingle;
    t.viewIntro_ = intro;
    t.type_ = type;
    t.word_ = u"-1";
    return t;
  }
  // Runs the opening until the loop counter passes 8. The check for a finished window keeps the
  // loop from running forever on one that ends early.
  void OpenTalk(SubFormTalkSub& s) {
    while (s.LoopCounterEx() <= 8 && !s.IsFinished()) Frame(s);
  }
  // Frames until the page is wholly revealed (bounded).
  void RevealAll(SubFormTalkSub& s) {
    // At least one frame runs before the layout is looked at, and the layout may still be null
    // then.
    for (int i = 0; i < 600; ++i) {
      Frame(s);
      const auto& l = s.Elem(7).textLayout;
      if (l && l->IsEnd()) return;
    }
    // This ends the helper alone; the calling test goes on with its next line.
    FAIL() << "the page never completed";
  }
};

TEST_F(TalkTest, ThreePagesFilledPagedAndCalledBack) {
  // The spaces around the first "<np>" and before the second are there to be trimmed from the
  // middle page.
  Record({u"<name>へようこそ。ここは海と森にかこまれた小さな島です。道を引いて家を建て、住民を呼びましょう。<np>  "
          u"<0>さんが来ました  <np><1>と<2>です"},
         5);
  int calls = 0;
  // The tab separates the arguments: "<0>" becomes ハナ and "<1>" タロウ, while "<2>" finds none and is
  // shown as ＜０＞.
  auto s = SubForm::Create<SubFormTalkSub>(0, String(u"ハナ\tタロウ"), [&] { ++calls; });
  host->top = s;
  ASSERT_EQ(s->talkTextList_.Length(), 3);
  EXPECT_EQ(s->talkText_.OrEmpty().substr(0, 9), u"みなと町へようこそ");
  OpenTalk(*s);
  ASSERT_EQ(jingles->jingles, std::vector<int32_t>{5});
  // The key below proves something only while the page is still appearing; on a complete page it
  // would turn to the next one.
  ASSERT_FALSE(s->Elem(7).textLayout->IsEnd());

  // A key while the page appears only completes it.
  Frame(*s, kSelect);
  EXPECT_EQ(s->talkTextId_, 0);
  EXPECT_TRUE(s->Elem(7).textLayout->IsEnd());
  Frame(*s, kSelect);
  EXPECT_EQ(s->talkTextId_, 1);
  EXPECT_EQ(s->talkText_, String(u"ハナさんが来ました"));  // trimmed, "<0>" filled
  RevealAll(*s);
  Frame(*s, stage::ui::Canvas::KEY_BACK);
  EXPECT_EQ(s->talkText_, String(u"タロウと＜０＞です"));  // no third argument
  RevealAll(*s);
  EXPECT_EQ(calls, 0);
  // Forgets the effects of the earlier keys, so the count of effect 7 covers the closing key
  // alone.
  jingles->se.clear();
  Frame(*s, kSelect);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(jingles->Count(7), 1);
  EXPECT_TRUE(Closing(*s));
  // Still one jingle after two page turns and the close.
  EXPECT_EQ(jingles->jingles.size(), 1u);
}

// The tap's release completes the appearing page in the layout's update; the
// soft key it becomes in the next frame turns no page then.
TEST_F(TalkTest, ATapOnAnAppearingPageOnlyCompletesIt) {
  // The first page is long so that it is still appearing once the opening has run.
  Record({u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん<np>次"});
  auto s = SubForm::Create<SubFormTalkSub>(0, String(u""), SubFormTalkSub::callback());
  host->top = s;
  OpenTalk(*s);
  ASSERT_FALSE(s->Elem(7).textLayout->IsEnd());
  PutFinger(100, 100);
  Frame(*s);
  LiftFinger();
  host->pointerUp = true;
  Frame(*s);
  EXPECT_TRUE(s->Elem(7).textLayout->IsEnd());
  host->shownLabels[1] = RuDoviRediro::SoftLabel::Text(RuDoviRediro::SoftLabel::SOFT::MODORU);
  Frame(*s, stage::ui::Canvas::KEY_SOFT2);
  EXPECT_EQ(s->talkTextId_, 0);
  // The same key one frame later does turn the page, so the tap is swallowed once and not for
  // good.
  Frame(*s, stage::ui::Canvas::KEY_SOFT2);
  EXPECT_EQ(s->talkTextId_, 1);
}

TEST_F(TalkTest, PagesAndPlaceholders) {
  struct Case {
    const char* what;
    String text, arg;
    // For 一<np><np>三 this is 一 alone: the key on the first page meets the empty second one and
    // closes the window, so 三 is never reached.
    std::vector<std::u16string> pages;  // as shown, in order
  } cases[] = {
      {"an empty page ends the talk", u"一<np><np>三", u"", {u"一"}},
      {"without arguments every index is hidden", u"<0>と<12>", u"", {u"＜０＞と＜０＞"}},
      {"the town's name in every page", u"<name><np><name>!", u"x", {u"みなと町", u"みなと町!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Record({c.text});
    auto s = SubForm::Create<SubFormTalkSub>(0, c.arg, SubFormTalkSub::callback());
    host->top = s;
    OpenTalk(*s);
    std::vector<std::u16string> seen;
    // Five pages are more than any case expects, so a window that fails to close leaves the loop
    // and fails the check after it.
    for (int page = 0; page < 5 && !Closing(*s); ++page) {
      seen.push_back(s->talkText_.OrEmpty());
      RevealAll(*s);
      Frame(*s, kSelect);
    }
    EXPECT_TRUE(Closing(*s));
    EXPECT_EQ(seen, c.pages);
  }
}

TEST_F(TalkTest, TheSecretarysTextIsNeverSplit) {
  // Creation alone must fill the fields checked here, since no frame is run.
  auto s = SubForm::Create<SubFormTalkSub>(String(u"一<np>二"));
  EXPECT_EQ(s->talkTextList_.Length(), 1);
  EXPECT_EQ(s->talkText_, String(u"一<np>二"));
  EXPECT_EQ(s->talkName_, CharacterData::GetData(CharacterData::ID::HISYO).name_);
  EXPECT_EQ(s->characterSebId_, 56);
}

TEST_F(TalkTest, ARecordOfAResidentWithoutOneShowsTheAdultUnnamed) {
  TalkData& t = Record({u"やあ"}, -1, false, 0);
  // The assignment inside the call gives the record its resident and looks up the same one for the
  // expected head picture; it has to come before the window is created.
  const CitizenData& c = CitizenData::GetData(t.humanId_ = Data::GetInstance().citizenData()[0].id_);
  auto s = SubForm::Create<SubFormTalkSub>(0, String(u""), SubFormTalkSub::callback());
  host->top = s;
  OpenTalk(*s);
  DrawList(*s);
  EXPECT_EQ(s->talkName_, String(u""));
  EXPECT_EQ(s->humanHeadImgId_, c.GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT));
  EXPECT_EQ(s->CurrentTimeLineFrame(), 18);
  EXPECT_TRUE(Has(Shown(*s), 6));
  // The character's window in the intro test shows element 8; with an empty name it stays out.
  EXPECT_FALSE(Has(Shown(*s), 8));
}

TEST_F(TalkTest, TheIntroPlaysItsJingleAndATapEndsItsPause) {
  Record({u"こんにちは"}, -1, true);
  auto s = SubForm::Create<SubFormTalkSub>(0, String(u""), SubFormTalkSub::callback());
  host->top = s;
  // The record's own jingle is -1, yet the window holds the intro's.
  EXPECT_EQ(s->jingleId_, AppData::JingleTalkIntro);
  Frame(*s);
  EXPECT_EQ(jingles->jingles, std::vector<int32_t>{51});
  // Taps while the figure walks in change nothing.
  while (s->CurrentTimeLineFrame() < 10) Frame(*s);
  // A key this early must not be kept for later either, as the timeline still has to reach frame
  // 16 and wait there.
  Frame(*s, kSelect);
  EXPECT_LT(s->CurrentTimeLineFrame(), 16);
  for (int i = 0; i < 40 && s->CurrentTimeLineFrame() != 16; ++i) Frame(*s);
  ASSERT_EQ(s->CurrentTimeLineFrame(), 16);
  Frame(*s, kSelect);
  // The key's frame and these three bring the timeline from 16 to 19.
  for (int i = 0; i < 3; ++i) Frame(*s);
  EXPECT_EQ(s->CurrentTimeLineFrame(), 19);
  DrawList(*s);
  EXPECT_TRUE(Has(Shown(*s), 8));
  EXPECT_FALSE(Has(Shown(*s), 10));
}

TEST_F(TalkTest, TheEventEnginesTalkRowOpensTheWindow) {
  // The registry is shared by the whole process, so it is emptied before and after the window's
  // screens are registered.
  ScreenRegistry::Clear();
  RegisterHudScreens();
  Record({u"<0>さん"});
  auto below = std::make_shared<TableForm>();
  host->top = below;
  auto form = AppData::GetInstance().ExecuteScript(Array<int32_t>{12, 0}, 12, String(u"ハナ"), false);
  // The script answers a general form; the cast gives null if it opened another kind.
  auto talk = std::dynamic_pointer_cast<SubFormTalkSub>(form);
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->talkText_, String(u"ハナさん"));
  ScreenRegistry::Clear();
}

}  // namespace
