// The resident information screen and the renaming through the screens'
// fixture: the figures of a resident without friends, family, diary,
// vehicles or belongings; the closest eight of twelve friends; a family
// tree with grandparents, a spouse and children whose child slot turns; a
// diary longer than its page, newest first, with its happiness texts; the
// title and the stepping through one and three residents; the texts drawn
// on the pages. The renaming: the family-name lock's cases, deciding with
// and without an entry, leaving by back, and a name stored as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/graphics/RecordingGraphics.h"
#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/map/Building.h"
#include "game/map/services/Citizen.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/items/SubFormItemList.h"
#include "game/screens/residents/ResidentScreens.h"
#include "game/screens/residents/SubFormCitizenDiaryList.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/screens/residents/SubFormCitizenRankUp.h"
#include "game/screens/residents/SubFormCitizenRename.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/game/screens/construction/ConstructionFixture.h"

using namespace ardel;
using namespace ardel::game;
using namespace ardel::game::testing;

namespace citizen_info_test {

using Info = SubFormCitizenInfoSub;
using GEN = CitizenGeneration::TYPE;

// The helpers write straight into a resident's own lists, and the tests read the screen's figures
// right after Open, so a resident is completed before the screen is opened. The town's map holds
// each resident by id, which is what the makers by name look up.
class CitizenInfoTest : public ConstructionRulesTest {
 protected:
  int32_t made = 0;

  void SetUp() override {
    ConstructionRulesTest::SetUp();
    Start({});
    GameForm::current_ = town->town.get();
    Toast::Clear();
  }
  void TearDown() override {
    GameForm::current_ = nullptr;
    ScreenRegistry::Clear();
    ConstructionRulesTest::TearDown();
  }
  // The four parameters become 10, 20, 30 and 40, so each can be told from the others. No kind is
  // set in data_, and friends, family and diary are left for the helpers below to fill.
  std::shared_ptr<Citizen> Resident(const char16_t* family, const char16_t* given,
                                    int32_t age = CitizenData::AGE::ADULT) {
    auto c = std::make_shared<Citizen>();
    c->id_ = String::FromUtf8("resident-" + std::to_string(++made));
    c->familyName_ = family;
    c->lastName_ = given;
    c->age_ = age;
    map->dictionaryCitizenList_.emplace_back(c->id_, c);
    for (int32_t k = 0; k < 4; ++k) {
      c->param_[k] = std::make_shared<CitizenParam>();
      c->param_[k]->value_ = 10 * (k + 1);
    }
    return c;
  }
  // Writes one side only: `other` gets no entry for `c`. Entries stand in the order of the calls,
  // not by closeness.
  static void Befriend(Citizen& c, const Citizen& other, int32_t friendship) {
    auto f = std::make_shared<CitizenFriend>();
    f->citizenId_ = other.id_;
    f->friendship_ = friendship;
    c.friendList_.push_back(f);
  }
  // A relative is a type and a name alone; no resident is made for it. Calling this again with the
  // same type adds another entry, which is how several children are given.
  static void Relative(Citizen& c, int32_t type, const char16_t* name) {
    auto g = std::make_shared<CitizenGeneration>();
    g->type_ = type;
    g->name_ = name;
    c.generationList_.push_back(g);
  }
  // Entries are appended, so a test that wants the newest last calls this with rising years.
  static void Diary(Citizen& c, int32_t year, int32_t happiness) {
    auto d = std::make_shared<CitizenDiary>();
    d->year_ = year;
    d->addHappiness_ = happiness;
    c.diaryList_.push_back(d);
  }
  std::vector<std::string> Texts(LayoutScreen& s) {
    stage::ui::RecordingGraphics rg;
    view->ClearTouchComponent();
    view->BeginTouchRegist(rg);
    s.Draw(rg);
    std::vector<std::string> out;
    // The 11 characters of "DrawString(" are cut off, so each kept entry starts with the drawn
    // text itself, as Drew expects.
    for (const auto& c : rg.Calls())
      if (c.rfind("DrawString(", 0) == 0) out.push_back(c.substr(11));
    return out;
  }
  // The comma closes the match, so a text must be drawn whole: "貯金" is not found in an entry that
  // starts with "貯金額,".
  static bool Drew(const std::vector<std::string>& texts, const std::string& t) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& c) { return c.rfind(t + ",", 0) == 0; });
  }
  // The screen on page `page`, chosen as the tab bar chooses it.
  void ShowPage(Info& s, int32_t page) {
    // The frame after the change lets the screen take up the new page before a test reads its time
    // line or its texts.
    s.OnChangedNumByScrollBar(page, 0);
    Frame(s);
  }
};

TEST_F(CitizenInfoTest, AResidentWithoutFriendsFamilyDiaryVehiclesOrBelongings) {
  auto r = Resident(u"森", u"一人");
  auto s = Open<Info>(map, Info::Citizens{r}, r);
  EXPECT_EQ(s->citizenName_.ToUtf8(), "森 一人");
  // The title counts from 1 while pageNum_ counts from 0, so the only resident is "1 / 1" here and
  // page 0 at the end of the test.
  EXPECT_EQ(s->Title().ToUtf8(), "住民情報 1 / 1");
  EXPECT_EQ(s->totalFriendNum_, 0);
  EXPECT_TRUE(s->isCitizenFriendZero_);
  EXPECT_EQ(s->friendNameList_.Length(), 0);
  EXPECT_FALSE(s->hasPartner_);
  for (int32_t t = 0; t < SubFormCitizenInfo::SLOTS; ++t) EXPECT_FALSE(s->viewGenerationList_[t]) << t;
  EXPECT_EQ(s->diaryNameList_.Length(), 0);
  EXPECT_EQ(s->productHaveNum_, 0);
  EXPECT_EQ(s->generationCount_, 1);
  struct Page {
    int32_t page;
    std::vector<std::string> texts;
  };
  // Each page is checked by texts that must be drawn whole. The savings check in the loop expects
  // them on pages 0 to 3 and not on page 5.
  for (const Page& p : {Page{0, {"幸福度", "具合", "職場", "趣味", "性格", "なし"}},
                        Page{1, {"友達はまだいません", "恋人はまだいません", "仲の良い人 全 0人"}},
                        Page{2, {"家系図", "祖父", "外祖母", "配偶者", "自分", "1世代目"}},
                        Page{3, {"日記", "もっと見る"}}, Page{5, {"所持品", "施設を利用するとたまに入手します"}}}) {
    SCOPED_TRACE(p.page);
    ShowPage(*s, p.page);
    EXPECT_EQ(s->GetTimeLineEventId(), p.page);
    const auto texts = Texts(*s);
    for (const auto& t : p.texts) EXPECT_TRUE(Drew(texts, t)) << t;
    // The savings give way on the vehicles' and belongings' pages.
    EXPECT_EQ(Drew(texts, "貯金"), p.page < 4);
  }
  // With one resident the arrows change nothing.
  s->PlusPage();
  // The step wraps round a list of one, from index 0 back to 0.
  EXPECT_EQ(s->pageNum_, 0);
}

TEST_F(CitizenInfoTest, TheClosestEightOfTwelveFriendsNewestDiaryFirst) {
  auto r = Resident(u"森", u"友");
  for (int32_t i = 0; i < 12; ++i) {
    // The friend's number is the given name, so the order of the list can be read from the names.
    // The text made here is a temporary, and its pointer is good only for this call.
    auto f = Resident(u"町", String::FromUtf8(std::to_string(i)).OrEmpty().c_str());
    // Friendships run 0, 5, 10 up to 55, added from the least close, so the screen cannot pass by
    // keeping the order of the list.
    Befriend(*r, *f, 5 * i);
  }
  // Years 1 to 7 get +3, except year 6 with 0 and year 7 with -20. Newest first, these two lead
  // the list, so its first three entries cover a loss, a zero and a gain.
  for (int32_t i = 0; i < 7; ++i) Diary(*r, i + 1, i == 6 ? -20 : (i == 5 ? 0 : 3));
  auto s = Open<Info>(map, Info::Citizens{r}, r);
  // The total counts the friends shown, not the twelve held, and the heading drawn on page 1 gives
  // the same 8.
  EXPECT_EQ(s->totalFriendNum_, 8);
  ASSERT_EQ(s->friendNameList_.Length(), 8);
  EXPECT_EQ(s->friendNameList_[0].ToUtf8(), "町 11") << "the closest first";
  // Friend 4, with friendship 20, is the eighth from the top; friends 0 to 3 drop out.
  EXPECT_EQ(s->friendNameList_[7].ToUtf8(), "町 4");
  // Friend 11 has 5 * 11 = 55, which fills 0.55 of the gauge, so a full gauge stands for 100.
  EXPECT_FLOAT_EQ(s->friendshipGaugeList_[0], 0.55f);
  ASSERT_EQ(s->diaryNameList_.Length(), 5) << "the newest five of seven";
  EXPECT_EQ(s->diaryYearList_[0], 7);
  EXPECT_EQ(s->diaryYearList_[4], 3);
  EXPECT_EQ(s->diaryAddHappinessList_[0].ToUtf8(), "-20") << "a loss as the plain number";
  // Zero takes the plus sign like a gain; only a loss goes without an added sign.
  EXPECT_EQ(s->diaryAddHappinessList_[1].ToUtf8(), "+0");
  EXPECT_EQ(s->diaryAddHappinessList_[2].ToUtf8(), "+3");
  ShowPage(*s, 1);
  EXPECT_TRUE(Drew(Texts(*s), "仲の良い人 全 8人"));
}

TEST_F(CitizenInfoTest, AFamilyTreeWithGrandparentsASpouseAndChildrenTurnsItsChildSlot) {
  auto r = Resident(u"森", u"家");
  r->generationCount_ = 2;
  Relative(*r, GEN::FATHER_GRAND_FATHER, u"森 祖父");
  Relative(*r, GEN::MOTHER_GRAND_MOTHER, u"林 祖母");
  Relative(*r, GEN::FATHER, u"森 父");
  Relative(*r, GEN::MOTHER, u"森 母");
  Relative(*r, GEN::PARTNER, u"森 妻");
  // Three entries of the same type share the one child slot, in the order added here.
  for (const char16_t* child : {u"森 一", u"森 二", u"森 三"}) Relative(*r, GEN::CHILD, child);
  auto s = Open<Info>(map, Info::Citizens{r}, r);
  struct Slot {
    int32_t type;
    bool shown;
    const char* name;
  };
  // A slot without a relative is hidden and its name is a single space, not an empty text. The
  // child slot is left out of this table because its name changes as frames pass.
  for (const Slot& t :
       {Slot{GEN::FATHER_GRAND_FATHER, true, "森 祖父"}, Slot{GEN::FATHER_GRAND_MOTHER, false, " "},
        Slot{GEN::MOTHER_GRAND_FATHER, false, " "}, Slot{GEN::MOTHER_GRAND_MOTHER, true, "林 祖母"},
        Slot{GEN::FATHER, true, "森 父"}, Slot{GEN::MOTHER, true, "森 母"}, Slot{GEN::PARTNER, true, "森 妻"}}) {
    SCOPED_TRACE(t.type);
    EXPECT_EQ(s->viewGenerationList_[t.type], t.shown);
    EXPECT_EQ(s->generationNameList_[t.type].ToUtf8(), t.name);
  }
  EXPECT_EQ(s->generationCount_, 2);
  // This is the number of children, 3, not the highest index, 2.
  EXPECT_EQ(s->generationIndexMax_, 3);
  // The child slot: the first child, then every 21 updates the next, round.
  std::vector<std::string> children;
  std::string last;
  // Only changes of name are noted, and the empty `last` makes the first child count as one. The
  // fourth entry, the first child again, needs about 3 * 21 = 63 updates, so the limit of 84
  // leaves one turn to spare and still ends the loop if the slot stands still.
  for (int32_t i = 0; i < 21 * 4 && children.size() < 4; ++i) {
    const std::string now = s->generationNameList_[GEN::CHILD].ToUtf8();
    if (now != last) children.push_back(now), last = now;
    Frame(*s);
  }
  EXPECT_EQ(children, (std::vector<std::string>{"森 一", "森 二", "森 三", "森 一"}));
  ShowPage(*s, 2);
  EXPECT_TRUE(Drew(Texts(*s), "2世代目"));
}

TEST_F(CitizenInfoTest, TheArrowsStepThroughTheListRoundAndKeepThePage) {
  auto a = Resident(u"森", u"一"), b = Resident(u"森", u"二"), c = Resident(u"森", u"三");
  // The second of three is opened, so both a step forward and a step back have somewhere to go
  // before the list wraps.
  auto s = Open<Info>(map, Info::Citizens{a, b, c}, b);
  EXPECT_EQ(s->pageNum_, 1) << "opened on the given resident";
  EXPECT_EQ(s->Title().ToUtf8(), "住民情報 2 / 3");
  ShowPage(*s, 3);
  struct Step {
    bool right;
    const char* name;
  };
  // From index 1 the steps go to 2, round to 0, back round to 2 and then to 1, so the wrap is
  // crossed once in each direction.
  for (const Step& st : {Step{true, "森 三"}, Step{true, "森 一"}, Step{false, "森 三"}, Step{false, "森 二"}}) {
    st.right ? s->PlusPage() : s->MinusPage();
    Frame(*s);
    EXPECT_EQ(s->citizenName_.ToUtf8(), st.name);
    EXPECT_EQ(s->GetTimeLineEventId(), 3) << "the diary page stays";
  }
}

// ---- The renaming ----

class CitizenRenameTest : public CitizenInfoTest {};

TEST_F(CitizenRenameTest, TheFamilyNameIsLockedForResidentsBornInTheTownOrMarried) {
  struct Case {
    const char* what;
    int32_t generation;
    bool married, locked;
  };
  // Either reason is enough for the lock: a generation above 1 or a PARTNER entry. Only the first
  // case, with neither, may change the family name.
  for (const Case& c : {Case{"moved in, single", 1, false, false}, Case{"moved in, married", 1, true, true},
                        Case{"born in the town", 2, false, true}, Case{"born and married", 3, true, true}}) {
    SCOPED_TRACE(c.what);
    auto r = Resident(u"森", u"名");
    r->generationCount_ = c.generation;
    if (c.married) Relative(*r, GEN::PARTNER, u"森 妻");
    auto s = Open<SubFormCitizenRenameSub>(r, nullptr);
    EXPECT_EQ(s->isFamilyNameLock_, c.locked);
    s->OnClick(SubFormCitizenRename::KEY_FAMILY);
    EXPECT_EQ(!Toast::Messages().empty(), c.locked) << "toast 33 for a locked family name";
    // The answer is handed in directly, even where the click was refused, so the check after
    // deciding shows that the lock also holds when the names are written.
    s->OnFamilyNameEntered(String(u"林"));
    s->OnClick(SubFormCitizenRename::KEY_DECIDE);
    EXPECT_EQ(r->familyName_.ToUtf8(), c.locked ? "森" : "林") << "a locked family name is kept";
    // Messages outlive the screen; left in place, the toast of one locked case would satisfy the
    // check of the next.
    Toast::Clear();
  }
}

TEST_F(CitizenRenameTest, DecidingWritesBothNamesAndTellsWhetherANameWasEntered) {
  struct Case {
    const char* what;
    const char16_t* entered;  // none: no entry made
    bool told;
    std::string given;
  };
  // The text ends in a backspace character, which must come through to the stored name unchanged.
  const std::u16string typed = std::u16string(u"ひまわり") + u'\b';
  for (const Case& c :
       {Case{"no entry", nullptr, false, "名"}, Case{"the entry left by back", nullptr, false, "名"},
        Case{"a name typed", typed.c_str(), true, "ひまわり\b"}, Case{"the same name confirmed", u"名", true, "名"}}) {
    SCOPED_TRACE(c.what);
    auto r = Resident(u"森", u"名");
    // An int, not a bool, so that -1 still means the callback was never called, while 0 and 1 are
    // its two answers.
    int32_t told = -1;
    auto s = Open<SubFormCitizenRenameSub>(r, [&told](bool changed) { told = changed; });
    if (c.entered)
      s->OnGivenNameEntered(String(c.entered));
    else
      s->OnGivenNameEntered(String());
    s->OnClick(SubFormCitizenRename::KEY_DECIDE);
    // The callback tells whether a name was entered, not whether it differs: confirming the same
    // "名" still gives 1.
    EXPECT_EQ(told, c.told ? 1 : 0);
    EXPECT_EQ(r->lastName_.ToUtf8(), c.given) << "stored as typed, the end mark kept";
    EXPECT_EQ(r->familyName_.ToUtf8(), "森");
  }
  // Back writes nothing and tells nothing.
  auto r = Resident(u"森", u"名");
  // Here any call at all sets the flag, whatever its argument, because leaving by back must not
  // call it.
  bool told = false;
  auto s = Open<SubFormCitizenRenameSub>(r, [&told](bool) { told = true; });
  s->OnGivenNameEntered(String(u"別"));
  s->OnClick(SubFormEx::KeyID::BACK);
  EXPECT_FALSE(told);
  EXPECT_EQ(r->lastName_.ToUtf8(), "名");
}

}  // namespace citizen_info_test

namespace citizen_info_test {

// ---- The whole diary ----

TEST_F(CitizenInfoTest, TheDiaryListShowsTheWholeDiaryNewestFirst) {
  struct Case {
    int32_t entries;
    bool scrolls;
  };
  // The counts cover an empty diary, two that fit without a scroll bar, and one far too long for
  // the page.
  for (const Case& c : {Case{0, false}, Case{2, false}, Case{7, false}, Case{100, true}}) {
    SCOPED_TRACE(c.entries);
    auto r = Resident(u"森", u"日記");
    for (int32_t i = 0; i < c.entries; ++i) Diary(*r, i + 1, i % 2 == 0 ? 2 : -5);
    // The screen is made from the diary alone and knows nothing of whose it is.
    auto s = Open<SubFormCitizenDiaryListSub>(r->diaryList_);
    ASSERT_EQ(s->diaryNameList_.Length(), c.entries);
    // An empty diary has no first or last entry to read; its length and texts are still checked.
    if (c.entries > 0) {
      EXPECT_EQ(s->diaryYearList_[0], c.entries) << "the newest first";
      // The order is turned round: with 100 entries index 0 is year 100 and index 99 is year 1.
      EXPECT_EQ(s->diaryYearList_[c.entries - 1], 1);
    }
    const auto texts = Texts(*s);
    // This line is drawn for every count, the empty diary included.
    EXPECT_TRUE(Drew(texts, "毎日楽しく過ごしています"));
    EXPECT_EQ(s->List()->IsDrawScrollBar(), c.scrolls);
  }
}

// The information's "もっと見る" asks for the whole diary of its resident;
// the information itself is made from the roster's text (the resident, then
// the residents to step through).
TEST_F(CitizenInfoTest, TheMakersByNameOpenTheInformationAndTheWholeDiary) {
  auto a = Resident(u"森", u"一"), r = Resident(u"森", u"日記");
  for (int32_t i = 0; i < 9; ++i) Diary(*r, i + 1, 1);
  RegisterResidentScreens();
  // The text is split at tabs: the first id is the resident to show, the rest are the list to step
  // through. With r, a, r the list is a and r, so there are two pages and the screen opens at
  // index 1.
  auto info = std::dynamic_pointer_cast<Info>(ScreenRegistry::Find(u"SubFormCitizenInfoSub")(
      ScreenRequest{u"SubFormCitizenInfoSub", {}, r->id_ + u"\t" + a->id_ + u"\t" + r->id_}));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->maxPage_, 2);
  EXPECT_EQ(info->pageNum_, 1);
  EXPECT_EQ(info->citizenName_.ToUtf8(), "森 日記");
  EXPECT_EQ(ScreenRegistry::Find(u"SubFormCitizenInfoSub")(ScreenRequest{u"SubFormCitizenInfoSub", {}, u"nobody"}),
            nullptr)
      << "a resident the town does not hold opens nothing";
  ScreenRegistry::FormRef made;
  // Keeps the real maker before the name is registered again. The wrapper calls this copy; looking
  // the name up inside it would find the wrapper itself and never end.
  const auto real = ScreenRegistry::Find(u"SubFormCitizenDiaryListSub");
  ScreenRegistry::Register(u"SubFormCitizenDiaryListSub",
                           [&made, real](const ScreenRequest& q) { return made = real(q); });
  auto s = Open<Info>(map, Info::Citizens{r}, r);
  ShowPage(*s, 3);
  s->OnClick(SubFormCitizenInfo::KEY_DIARY);
  auto* diary = dynamic_cast<SubFormCitizenDiaryListSub*>(made.get());
  ASSERT_NE(diary, nullptr) << "the diary list asked for";
  // All nine entries, more than the five the information lists, show that the request led to this
  // resident's whole diary.
  EXPECT_EQ(diary->diaryNameList_.Length(), 9);
}

// A resident's screen asked for with an id the town does not hold opens
// nothing and says in the log which screen, which id and who asked.
TEST_F(CitizenInfoTest, AResidentsScreenAskedForAnUnknownIdOpensNothingAndLogsTheIdAndTheAsker) {
  RegisterResidentScreens();
  auto shown = Resident(u"森", u"一");
  auto asker = Open<Info>(map, Info::Citizens{shown}, shown);
  // The log line names the screen on top of the host as the asker, so one has to stand there
  // before the makers are called.
  host->top = asker;
  class Lines : public stage::util::DebugLogSink {
   public:
    void Write(const String& entry) override { lines.push_back(entry.ToUtf8()); }
    std::vector<std::string> lines;
  };
  for (const char16_t* name : {u"SubFormCitizenInfoSub", u"SubFormCitizenDiaryListSub", u"SubFormCitizenRankUpSub",
                               u"SubFormCitizenRenameSub"}) {
    SCOPED_TRACE(String(name).ToUtf8());
    auto sink = std::make_shared<Lines>();
    // The sink is in place only around the maker's call, so lines written elsewhere are not
    // counted. It is taken out before the checks because a failed ASSERT leaves the test at once
    // and would leave the sink set.
    stage::util::Log::SetDebugLogSink(sink);
    const auto made = ScreenRegistry::Find(name)(ScreenRequest{name, {}, u"nobody-42"});
    stage::util::Log::SetDebugLogSink(nullptr);
    EXPECT_EQ(made, nullptr);
    ASSERT_EQ(sink->lines.size(), 1u);
    const std::string& line = sink->lines[0];
    EXPECT_NE(line.find(String(name).ToUtf8()), std::string::npos) << line;
    // The id is looked for with its quotation marks, so a longer id that merely contains it would
    // not match.
    EXPECT_NE(line.find("\"nobody-42\""), std::string::npos) << line;
    EXPECT_NE(line.find("asked for by " + asker->subFormName_.ToUtf8()), std::string::npos) << line;
  }
}

// The information's item button asks for the inventory of its resident,
// which the item screens' maker opens in resident mode for that resident;
// an id the town does not hold opens nothing.
TEST_F(CitizenInfoTest, TheItemButtonOpensTheInventoryInResidentModeForTheShownResident) {
  auto a = Resident(u"森", u"一"), b = Resident(u"森", u"二");
  RegisterItemScreens();
  ScreenRegistry::FormRef made;
  const auto real = ScreenRegistry::Find(u"SubFormItemListSub");
  ASSERT_TRUE(real);
  ScreenRegistry::Register(u"SubFormItemListSub", [&made, real](const ScreenRequest& q) { return made = real(q); });
  auto s = Open<Info>(map, Info::Citizens{a, b}, a);
  // Stepping on to b makes the resident shown differ from the one the screen was opened with, so a
  // request that used the opening resident would be caught below.
  s->PlusPage();
  Frame(*s);
  ASSERT_TRUE(s->viewItemBtn_) << "an adult may be given items";
  s->OnClick(SubFormCitizenInfo::KEY_ITEM);
  // `made` keeps the form alive while the plain pointer from the cast is in use.
  auto* list = dynamic_cast<SubFormItemListSub*>(made.get());
  ASSERT_NE(list, nullptr) << "the inventory asked for";
  EXPECT_EQ(list->type_, SubFormItemListSub::TYPE::CITIZEN);
  EXPECT_EQ(list->citizen_, b) << "for the resident shown, not the first";
  EXPECT_EQ(real(ScreenRequest{u"SubFormItemListSub", {}, u"nobody"}), nullptr);
}

}  // namespace citizen_info_test

namespace citizen_info_test {

// ---- The rank-up celebration ----

TEST_F(CitizenInfoTest, TheRankUpShowsTheOldAndNewBadgesAndClosesOnlyFromItsLastFrame) {
  struct Case {
    int32_t level, prev, next;
  };
  // The new badge is the level, capped at 6, and the old one is one less, but not below 0. Level 8
  // gives 5 and 6, and level 0 gives 0 for both.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{6, 5, 6}, Case{8, 5, 6}}) {
    SCOPED_TRACE(c.level);
    auto r = Resident(u"森", u"昇");
    r->levelData_ = std::make_shared<CitizenLevelData>();
    r->levelData_->id_ = c.level;
    auto s = Open<SubFormCitizenRankUpSub>(r);
    EXPECT_EQ(s->prevRankFrame_, c.prev);
    EXPECT_EQ(s->nextRankFrame_, c.next);
    EXPECT_EQ(s->citizenName_.ToUtf8(), "森 昇");
    // A refused key returns false and leaves the screen open; the same call returns true and
    // closes it once the p2 part is reached.
    EXPECT_FALSE(s->OnTouch(SubFormEx::KeyID::SELECT)) << "the decide key waits for the last frame";
    EXPECT_FALSE(Closing(*s));
    // Waits for the time line to reach p2. The limit of 60 frames ends the loop if it never does,
    // and the ASSERT after it then stops the test.
    for (int32_t i = 0; i < 60 && s->GetTimeLineEventId() != SubFormCitizenRankUp::TimeLineEventId::p2; ++i) Frame(*s);
    ASSERT_EQ(s->GetTimeLineEventId(), SubFormCitizenRankUp::TimeLineEventId::p2) << "the scene reached frame 39";
    {
      stage::ui::RecordingGraphics rg;
      s->Draw(rg);
      const auto& calls = rg.Calls();
      EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.find("住民ランク") != std::string::npos;
      })) << "the top ribbon's text";
    }
    EXPECT_TRUE(s->OnTouch(SubFormEx::KeyID::SELECT));
    EXPECT_TRUE(Closing(*s));
  }
}

// From frame 38 the light behind the new badge turns 2 degrees an update,
// and the new badge bobs 2 pixels either way.
TEST_F(CitizenInfoTest, TheRankUpsLightTurnsAndItsNewBadgeBobs) {
  auto r = Resident(u"森", u"昇");
  auto s = Open<SubFormCitizenRankUpSub>(r);
  for (int32_t i = 0; i < 60 && s->GetTimeLineEventId() != SubFormCitizenRankUp::TimeLineEventId::p2; ++i) Frame(*s);
  std::vector<int32_t> angles, ys;
  for (int32_t i = 0; i < 24; ++i) {
    // Drawing comes before the readings, because shownThisFrame and the drawn angle belong to the
    // frame just drawn; the update that moves them on follows at the end of the loop.
    DrawList(*s);
    ASSERT_TRUE(s->Elem(SubFormCitizenRankUp::LIGHT).shownThisFrame);
    angles.push_back(s->Elem(SubFormCitizenRankUp::LIGHT).drawn.rotate);
    ys.push_back(s->Elem(SubFormCitizenRankUp::NEXT_BADGE).y);
    Frame(*s);
  }
  // Adding 360 before the remainder carries the check over a full turn: from 358 to 0 it gives (0
  // - 358 + 360) % 360 = 2, where the bare difference would be -358.
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_EQ((angles[i] - angles[i - 1] + 360) % 360, 2) << i;
  const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
  // Two pixels either way make a span of 4 at most; 24 readings must cover at least half of it, so
  // a badge that stands still fails.
  EXPECT_GE(*high - *low, 2) << "it bobs";
  EXPECT_LE(*high - *low, 4);
}

}  // namespace citizen_info_test
